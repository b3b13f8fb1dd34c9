// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SecondPlace.h"

#include "common/SettingsStore.h"
#include "common/TextHelpers.h"
#include "library/RemotePlace.h"
#include "platform/FileCopy.h"
#include "platform/FolderListing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>

namespace {

// Beside the library folder, as the window keeps it.
const QString PathsSection = QStringLiteral("Paths");
// StoredSecondPlace and StoreSecondPlace both use this key; under another name, a place already
// chosen would read as not set.
const QString SecondPlaceKey = QStringLiteral("SecondCopyDir");

// A mark is small; anything larger is not one.
constexpr qint64 MarkMaxBytes = 64 * 1024;

// True when `path` holds a mark Corvane wrote; `error` says why not.
bool readMark(const QString &path, QString *error)
{
    // `error` is written without a null test, so callers must pass a real string.
    QFile file(path);
    // A link is turned down before it is opened: the mark has to be a file in the folder itself.
    if (QFileInfo(path).isSymLink() || !file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QJsonParseError parsed;
    // At most 64 KiB are read. A longer file is cut there, and the cut JSON normally fails to
    // parse. A missing or non-numeric format reads as 0 and is refused, while formats above 1 are
    // accepted.
    const QJsonDocument document = QJsonDocument::fromJson(file.read(MarkMaxBytes), &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject()
        || document.object().value(QStringLiteral("format")).toInt() < 1) {
        *error = QCoreApplication::translate("SecondPlace", "It is not a mark Corvane wrote");
        return false;
    }
    return true;
}

// For messages only; the paths used for file access keep their "/" separators.
QString shown(const QString &folder)
{
    return QDir::toNativeSeparators(folder);
}

bool sameOrInside(const QString &folder, const QString &other)
{
    // An empty path would otherwise match as a prefix of others. canonicalFilePath gives one for a
    // path that does not exist.
    if (folder.isEmpty() || other.isEmpty())
        return false;
    // The closing separator makes the prefix test stop at whole folder names: "/a/lib/" is a
    // prefix of "/a/lib/x/" but not of "/a/library/". Testing both directions finds either folder
    // inside the other, and equal ones too. This compares text alone, so links are left to the
    // caller to resolve.
    const QString a = IncludeTrailingPathDelimiter(QDir::cleanPath(folder));
    const QString b = IncludeTrailingPathDelimiter(QDir::cleanPath(other));
    return a.startsWith(b) || b.startsWith(a);
}

}  // namespace

QString StoredSecondPlace()
{
    return SettingsStore().ReadString(PathsSection, SecondPlaceKey, QString());
}

// Stores the text without checking it; ChooseSecondPlace does the checking and marking first.
void StoreSecondPlace(const QString &folder)
{
    SettingsStore().WriteString(PathsSection, SecondPlaceKey, folder);
}

// Ask this before treating a place as a folder, since a remote's path means nothing to the local
// file calls.
bool IsRemoteSecondPlace(const QString &place)
{
    return Rclone::isRemotePath(place);
}

namespace {
// Atomic, so that it can be set on one thread while CheckSecondPlace reads it on another.
std::atomic<bool> remoteUploadsServed{false};
}  // namespace

void ServeRemoteUploads(bool served)
{
    remoteUploadsServed = served;
}

// The marker %1 stands in the text twice, and the single arg call fills both.
QString RemoteOnlyFromCommandLineText(const QString &place)
{
    //: %1 is a path on an rclone remote ("remote:folder").
    return QCoreApplication::translate("SecondPlace",
                                       "%1 is an rclone remote. The window does not upload to a remote; corvane-cli "
                                       "does (corvane-cli second-copy --set %1, then corvane-cli second-copy). In "
                                       "the window, choose a folder as the second place.")
        .arg(place);
}

// An empty folder returns the default status, NotSet. A remote is settled next, without touching
// the disk here, and a local folder then has to pass a chain of tests. Apart from what
// CheckRemotePlace returns, Ready is set in one place only, at the end of that chain.
SecondPlaceStatus CheckSecondPlace(const QString &folder, SecondPlaceUse use)
{
    SecondPlaceStatus status;
    if (folder.isEmpty())
        return status;
    if (IsRemoteSecondPlace(folder)) {
        // Both conditions are needed: a program that serves uploads still gets Missing when it
        // asks for Write or Read on a remote.
        if (use == SecondPlaceUse::Upload && remoteUploadsServed)
            return CheckRemotePlace(folder);
        status.folder = folder;
        status.state = SecondPlaceStatus::State::Missing;
        if (use == SecondPlaceUse::Upload) {
            status.reason = RemoteOnlyFromCommandLineText(folder);
            return status;
        }
        //: %1 is a path on an rclone remote ("remote:folder").
        status.reason = QCoreApplication::translate("SecondPlace",
                                                    "The second place %1 is an rclone remote. Corvane uploads second "
                                                    "copies there with corvane-cli (backup, second-copy); checking "
                                                    "them, repairing and restoring from them need a folder as the "
                                                    "second place.")
                            .arg(folder);
        return status;
    }
    status.folder = ExcludeTrailingPathDelimiter(folder);
    // Missing is assumed from here on, so each failing branch below only has to supply its reason.
    status.state = SecondPlaceStatus::State::Missing;
    const QFileInfo info(status.folder);
    const FolderListing listing(status.folder, FolderListing::Times::Skip);
    // `mark` belongs to `listing`, which must outlive it. The mark's path is later built from the
    // name as listed.
    const FolderEntry *mark = listing.findFile(QLatin1String(SecondPlaceMarkName));
    QString error;
    // The order of the tests picks the most fitting message: a folder that does not exist would
    // also yield no mark, and the user would then be told the wrong thing.
    if (!info.exists()) {
        //: %1 is a folder's path.
        status.reason = QCoreApplication::translate("SecondPlace",
                                                    "The folder %1 is not there. Is the disk that holds it attached?")
                            .arg(shown(status.folder));
    } else if (!listing.isValid()) {
        //: %1 is a folder's path.
        status.reason =
            QCoreApplication::translate("SecondPlace", "The folder %1 cannot be read.").arg(shown(status.folder));
    } else if (!mark) {
        // An unplugged disk leaves its mount point behind, empty: it is
        // not the place that was chosen.
        //: %1 is a folder's path, %2 the name of Corvane's mark file.
        status.reason = QCoreApplication::translate("SecondPlace",
                                                    "The folder %1 is not marked as Corvane's second place (it holds "
                                                    "no %2). Is the disk that holds it attached?")
                            .arg(shown(status.folder), QLatin1String(SecondPlaceMarkName));
    } else if (!readMark(listing.pathOf(mark->name), &error)) {
        //: %1 is a file's path, %2 the reason.
        status.reason = QCoreApplication::translate("SecondPlace", "The mark %1 cannot be read: %2.")
                            .arg(shown(listing.pathOf(mark->name)), error);
    } else if (use != SecondPlaceUse::Read && !info.isWritable()) {
        //: %1 is a folder's path.
        status.reason =
            QCoreApplication::translate("SecondPlace", "The folder %1 is read-only.").arg(shown(status.folder));
    } else {
        // Reached when the folder exists, can be listed and holds a readable mark. Write and
        // Upload also need it to be writable, so a disk mounted read-only is Ready for Read alone.
        status.state = SecondPlaceStatus::State::Ready;
    }
    return status;
}

bool MarkSecondPlace(const QString &folder, QString *error)
{
    const QString place = ExcludeTrailingPathDelimiter(folder);
    // Gives each failure the same exit: the reason is stored if the caller wants it, and the
    // result is false.
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!QFileInfo(place).isDir())
        //: %1 is a folder's path.
        return fail(QCoreApplication::translate("SecondPlace", "The folder %1 does not exist.").arg(shown(place)));
    const QString path = place + u'/' + QLatin1String(SecondPlaceMarkName);
    QString unreadable;
    // A readable mark is left untouched and keeps its "chosen" time. One that cannot be read falls
    // through and is written again, which is why `unreadable` is not reported.
    if (QFileInfo::exists(path) && readMark(path, &unreadable))
        return true;
    // Only "format" is checked when the mark is read back; "chosen" and "about" are for a person
    // who opens the file.
    QJsonObject mark;
    mark.insert(QStringLiteral("format"), SecondPlaceMarkFormat);
    mark.insert(QStringLiteral("chosen"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    mark.insert(QStringLiteral("about"),
                QStringLiteral("Corvane keeps a second copy of each song backup of its library here."));
    const QByteArray json = QJsonDocument(mark).toJson(QJsonDocument::Indented);
    QFile file(path);
    // A short write is a failure too. flush only hands the data to the system; getting it onto the
    // disk is left to the sync below.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(json) != json.size() || !file.flush())
        //: %1 is a file's path, %2 the system's reason.
        return fail(QCoreApplication::translate("SecondPlace", "Could not write \"%1\": %2.")
                        .arg(shown(path), file.errorString()));
    file.close();
    // The mark is what makes the folder a second place: it must survive a
    // pulled plug.
    FileCopy::Failure failure = FileCopy::syncFile(FileCopy::toNative(path));
    // The file's contents and its entry in the folder are synced separately; without the second,
    // the name could be lost although the data was written. The folder is skipped if the file
    // failed, so the first reason is the one reported.
    if (!failure.failed())
        failure = FileCopy::syncFolder(FileCopy::toNative(place));
    if (failure.failed())
        return fail(QCoreApplication::translate("SecondPlace", "Could not write \"%1\": %2.")
                        .arg(shown(path), failure.errorText));
    return true;
}

QString SecondPlaceRefusal(const QString &folder, const QString &libraryDir)
{
    // Remotes have rules of their own, and the comparison with the library below applies to local
    // folders only.
    if (IsRemoteSecondPlace(folder))
        return RemotePlaceRefusal(folder);
    const QString place = ExcludeTrailingPathDelimiter(folder);
    if (!QFileInfo(place).isDir())
        //: %1 is the folder's path.
        return QCoreApplication::translate("SecondPlace",
                                           "The folder %1 does not exist. Make it on the disk you mean "
                                           "(attach the disk first), then choose it again.")
            .arg(shown(place));
    // Compared once as given and once with links resolved, so "/mnt/copy" is refused when it is a
    // link into the library. If the library folder does not exist yet, its canonical path is empty
    // and only the first comparison counts.
    if (sameOrInside(place, libraryDir)
        || sameOrInside(QFileInfo(place).canonicalFilePath(), QFileInfo(libraryDir).canonicalFilePath()))
        //: %1 is the chosen folder, %2 the library's folder.
        return QCoreApplication::translate("SecondPlace",
                                           "%1 cannot be the second place: it is the song library %2, or "
                                           "inside it, or holds it. Choose a folder on another disk.")
            .arg(shown(place), shown(libraryDir));
    return {};
}

// Both branches keep the same order: refuse, mark, store. The setting is written last, so a failed
// choice leaves the previously stored place in force.
bool ChooseSecondPlace(const QString &folder, const QString &libraryDir, QString *error)
{
    if (IsRemoteSecondPlace(folder)) {
        if (const QString refusal = RemotePlaceRefusal(folder); !refusal.isEmpty()) {
            if (error)
                *error = refusal;
            return false;
        }
        if (!MarkRemotePlace(folder, error))
            return false;
        // Its name and path only: the login stays in rclone's configuration.
        StoreSecondPlace(folder);
        return true;
    }
    // Stripped once here, so the folder that is checked, marked and stored is the same text.
    const QString place = ExcludeTrailingPathDelimiter(folder);
    if (const QString refusal = SecondPlaceRefusal(place, libraryDir); !refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    // MarkSecondPlace has already put its reason in `error`, so there is nothing to add.
    if (!MarkSecondPlace(place, error))
        return false;
    StoreSecondPlace(place);
    return true;
}
