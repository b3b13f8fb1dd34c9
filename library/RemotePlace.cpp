// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/RemotePlace.h"

#include "library/SongBackups.h"
#include "platform/Xxh3.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace {

// A mark is small; anything larger is not one.
constexpr qint64 RemoteMarkMaxBytes = 64 * 1024;
// Bounds what readSmallFile gathers in memory. A manifest has an entry for each file, so it is
// allowed 1024 times the size of a mark.
constexpr qint64 ManifestMaxBytes = 64 * 1024 * 1024;
// The files a damage text names; the rest are counted.
constexpr int NamedFiles = 10;

QString rcloneFailure(const Rclone::Failure &failure, const QString &remotePath)
{
    return Rclone::describe(failure, remotePath);
}

// The bytes of a small file on the remote, at most `limit`.
Rclone::Failure readSmallFile(const QString &remotePath, qint64 limit, QByteArray &bytes)
{
    Rclone::RunHooks hooks;
    // The block is added before the size is tested, so `bytes` can end up longer than `limit`. For
    // a mark, 65536 bytes still pass and 65537 do not.
    hooks.output = [&](const QByteArray &block) {
        bytes += block;
        return bytes.size() <= limit;
    };
    QStringList arguments{QStringLiteral("cat")};
    // The "--" ends the options, so a path that starts with a dash is not taken for one.
    arguments << Rclone::quickFailArguments() << QStringLiteral("--") << remotePath;
    return Rclone::run(arguments, nullptr, hooks);
}

}  // namespace

QString RemotePlaceRefusal(const QString &remotePath)
{
    Rclone::Failure failure;
    const QStringList remotes = Rclone::listRemotes(&failure);
    if (failure.failed())
        return rcloneFailure(failure, remotePath);
    // Compares the remote's name alone; whether the folder exists on it is not tested here.
    if (!remotes.contains(Rclone::remoteName(remotePath))) {
        // The listing itself succeeded, so the failure is filled in by hand to get its wording
        // from the same place as rclone's own failures.
        failure.kind = Rclone::Failure::Kind::RemoteNotFound;
        return rcloneFailure(failure, remotePath);
    }
    return {};
}

bool ListRemoteFolders(const QString &remotePath, QStringList &folders, QString *error)
{
    Rclone::Failure failure;
    const std::vector<Rclone::Entry> entries = Rclone::list(remotePath, &failure);
    if (failure.failed()) {
        if (error)
            *error = rcloneFailure(failure, remotePath);
        return false;
    }
    // Names are added to what `folders` already holds; the list is not cleared first. After a
    // failure it is left untouched.
    for (const Rclone::Entry &entry : entries)
        if (entry.isDir)
            folders.append(entry.name);
    return true;
}

SecondPlaceStatus CheckRemotePlace(const QString &remotePath)
{
    SecondPlaceStatus status;
    status.folder = remotePath;
    // Starts as not usable and turns Ready in the last branch alone, so each other way out leaves
    // a place that takes no copies.
    status.state = SecondPlaceStatus::State::Missing;
    if (const QString refusal = RemotePlaceRefusal(remotePath); !refusal.isEmpty()) {
        status.reason = refusal;
        return status;
    }
    QByteArray mark;
    const Rclone::Failure failure =
        readSmallFile(Rclone::join(remotePath, QLatin1String(SecondPlaceMarkName)), RemoteMarkMaxBytes, mark);
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(mark, &parsed);
    // The read's failure is judged before the parse result: a mark that did not arrive leaves no
    // valid JSON, and would otherwise be reported as one Corvane did not write.
    if (failure.kind == Rclone::Failure::Kind::NotFound) {
        //: %1 is a path on an rclone remote ("remote:folder"), %2 the name of Corvane's mark file.
        status.reason = QCoreApplication::translate("SecondPlace",
                                                    "%1 is not marked as Corvane's second place (it holds no %2). "
                                                    "Choose it again to mark it.")
                            .arg(remotePath, QLatin1String(SecondPlaceMarkName));
    } else if (failure.failed()) {
        status.reason = rcloneFailure(failure, remotePath);
    } else if (parsed.error != QJsonParseError::NoError || !document.isObject()
               || document.object().value(QStringLiteral("format")).toInt() < 1) {
        //: %1 is a path on an rclone remote, %2 the name of Corvane's mark file.
        status.reason = QCoreApplication::translate("SecondPlace", "The mark %2 in %1 is not a mark Corvane wrote.")
                            .arg(remotePath, QLatin1String(SecondPlaceMarkName));
    } else {
        // Reached with a JSON object whose format is 1 or higher. toInt() gives 0 for a format
        // that is absent or is text, so such a mark is refused, while a higher number is accepted.
        status.state = SecondPlaceStatus::State::Ready;
    }
    return status;
}

bool MarkRemotePlace(const QString &remotePath, QString *error)
{
    const auto fail = [&](const Rclone::Failure &failure) {
        if (error)
            *error = rcloneFailure(failure, remotePath);
        return false;
    };
    const QString markPath = Rclone::join(remotePath, QLatin1String(SecondPlaceMarkName));
    QByteArray existing;
    // Text that is not JSON gives a null document, whose object is empty and whose format is thus
    // 0, so no separate parse test is needed. Returning here keeps the time recorded in the
    // existing mark.
    if (!readSmallFile(markPath, RemoteMarkMaxBytes, existing).failed()
        && QJsonDocument::fromJson(existing).object().value(QStringLiteral("format")).toInt() >= 1)
        return true;
    QStringList mkdir{QStringLiteral("mkdir")};
    mkdir << Rclone::quickFailArguments() << QStringLiteral("--") << remotePath;
    // Comes before the mark is written, so that its folder exists. rclone's mkdir does not fail
    // for a folder that is already there.
    if (const Rclone::Failure failure = Rclone::run(mkdir); failure.failed())
        return fail(failure);
    QJsonObject mark;
    // CheckRemotePlace reads this value back and needs at least 1.
    mark.insert(QStringLiteral("format"), SecondPlaceMarkFormat);
    mark.insert(QStringLiteral("chosen"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    mark.insert(QStringLiteral("about"),
                QStringLiteral("Corvane keeps a second copy of each song backup of its library here."));
    Rclone::RunHooks hooks;
    // rcat stores what it gets on standard input, so the mark needs no local file.
    hooks.input = QJsonDocument(mark).toJson(QJsonDocument::Indented);
    QStringList rcat{QStringLiteral("rcat")};
    rcat << Rclone::quickFailArguments() << QStringLiteral("--") << markPath;
    if (const Rclone::Failure failure = Rclone::run(rcat, nullptr, hooks); failure.failed())
        return fail(failure);
    return true;
}

ManifestStatus ReadRemoteManifest(const QString &remoteBackup, BackupManifest &manifest, QString *error)
{
    QByteArray json;
    const Rclone::Failure failure =
        readSmallFile(Rclone::join(remoteBackup, QLatin1String(BackupManifestName)), ManifestMaxBytes, json);
    // Kept apart from the other failures: the remote answered and the backup has no manifest.
    // `error` is left unset in this case.
    if (failure.kind == Rclone::Failure::Kind::NotFound)
        return ManifestStatus::Missing;
    if (failure.failed()) {
        if (error)
            *error = rcloneFailure(failure, remoteBackup);
        return ManifestStatus::Unreadable;
    }
    // Bytes that arrive but are no valid manifest give Unreadable too, the same status as a failed
    // transfer.
    return BackupManifest::fromJson(json, manifest, error) ? ManifestStatus::Read : ManifestStatus::Unreadable;
}

namespace {

struct FileCheck {
    bool failed = false;
    quint64 checksum = 0;
    qint64 size = 0;
};

// One file's bytes through `rclone cat`, hashed as they stream in.
Rclone::Failure hashRemoteFile(const QString &remoteFile, FileCheck &check, const std::function<void(qint64)> &read,
                               const std::function<bool()> &cancelled)
{
    // The deleter frees the hash state on each way out of the function.
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> hash(XXH3_createState(), &XXH3_freeState);
    // A newly created state is not ready for use; XXH3 requires a reset before the first update.
    XXH3_64bits_reset(hash.get());
    Rclone::RunHooks hooks;
    // Blocks are hashed and dropped, so the file's size needs no limit here, unlike in
    // readSmallFile.
    hooks.output = [&](const QByteArray &block) {
        XXH3_64bits_update(hash.get(), block.constData(), size_t(block.size()));
        check.size += block.size();
        if (read)
            read(block.size());
        return true;
    };
    hooks.cancelled = cancelled;
    QStringList arguments{QStringLiteral("cat")};
    arguments << Rclone::quickFailArguments() << QStringLiteral("--") << remoteFile;
    const Rclone::Failure failure = Rclone::run(arguments, nullptr, hooks);
    // Taken even when the run failed, and then covers just the part that arrived. The caller must
    // look at the returned failure before it compares the checksum.
    check.checksum = XXH3_64bits_digest(hash.get());
    return failure;
}

}  // namespace

RemoteReadBack ReadBackRemoteBackup(const QString &remoteBackup, const BackupManifest &manifest,
                                    const RemoteReadHooks &hooks)
{
    RemoteReadBack result;
    const QString song = Rclone::join(remoteBackup, QLatin1String(BackupSongFolder));
    Rclone::Failure failure;
    const std::vector<Rclone::Entry> entries = Rclone::list(song, &failure, true);
    if (failure.failed()) {
        result.failure = rcloneFailure(failure, song);
        return result;
    }
    // Keyed by name for the match with the manifest's paths. Each file the manifest records is
    // removed in the loop below, so what remains are the files it does not know.
    QHash<QString, qint64> there;
    for (const Rclone::Entry &entry : entries)
        if (!entry.isDir)
            there.insert(entry.name, entry.size);
    // Includes links and missing files, which add nothing to `done`. With files of 100, 50 and 30
    // bytes and the second one missing, the progress ends at 130 of 180.
    qint64 total = 0;
    for (const ManifestFile &file : manifest.files)
        total += file.size;
    QStringList damaged;
    qint64 done = 0;
    for (const ManifestFile &file : manifest.files) {
        const bool present = there.contains(file.path);
        // Removed before any check, so a file found damaged is not listed a second time as
        // unrecorded.
        there.remove(file.path);
        // A recorded link counts as missing even when the remote holds a file at its path.
        if (file.isLink || !present) {
            //: %1 is a file's path inside the backup.
            damaged.append(QCoreApplication::translate("RemotePlace", "%1: missing").arg(file.path));
            continue;
        }
        FileCheck check;
        const qint64 before = done;
        failure = hashRemoteFile(
            Rclone::join(song, file.path), check,
            [&](qint64 bytes) {
                // `bytes` is the size of one block, not the running total of the file.
                done += bytes;
                if (hooks.progress)
                    hooks.progress(done, total, file.path);
            },
            hooks.cancelled);
        // Sets the count to the recorded size, so that a file of another length does not shift the
        // progress of those after it: 90 bytes read of a recorded 100 still move it on by 100.
        done = before + file.size;
        // Tested before failed(), so that a cancelled run is not reported as the remote's fault.
        // Damage found up to this point is not passed on.
        if (failure.kind == Rclone::Failure::Kind::Cancelled) {
            result.cancelled = true;
            return result;
        }
        // One file that cannot be read ends the whole read-back, since nothing can be said about
        // its bytes. It is a failure, not damage.
        if (failure.failed()) {
            result.failure = rcloneFailure(failure, Rclone::join(song, file.path));
            return result;
        }
        if (check.size != file.size || check.checksum != file.xxh3)
            //: %1 is a file's path inside the backup.
            damaged.append(QCoreApplication::translate("RemotePlace", "%1: does not hold the bytes it was copied with")
                               .arg(file.path));
    }
    // QHash has no fixed order, so these lines may come in a different order from run to run.
    for (auto extra = there.cbegin(); extra != there.cend(); ++extra)
        //: %1 is a file's path inside the backup.
        damaged.append(QCoreApplication::translate("RemotePlace", "%1: not recorded in the manifest").arg(extra.key()));
    if (damaged.size() > NamedFiles) {
        // Worked out before the list is cut. With 13 damaged files, 10 are named and the last line
        // counts 3 more; with exactly 10, all are named.
        const qsizetype more = damaged.size() - NamedFiles;
        damaged = damaged.mid(0, NamedFiles);
        //: %1 is a number of files.
        damaged.append(QCoreApplication::translate("RemotePlace", "and %1 more").arg(more));
    }
    // Set only after a complete pass. An empty list joins to an empty string, which sound() takes
    // as no damage.
    result.damage = damaged.join(QStringLiteral("\r\n"));
    return result;
}
