// SPDX-License-Identifier: GPL-3.0-or-later
// The second copy on an rclone remote: upload, read-back, rename.
#include "transfer/SecondCopy.h"

#include "common/TextHelpers.h"
#include "library/BackupManifest.h"
#include "library/RemotePlace.h"
#include "library/SongBackups.h"
#include "platform/FolderListing.h"
#include "platform/Rclone.h"
#include "transfer/SongTransfersInternal.h"
#include "transfer/Staging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

using namespace SongTransfersInternal;

namespace {

// Uploads a backup to an rclone remote and lets it take its real name only after it has been read
// back and matched with its manifest. CopyToRemotePlace() refuses a taken name, clears old staging
// folders and calls upload(). That writes a marker, copies the backup beside it, verifies what
// arrived, looks at the names again and moves the copy into place. The RemoteStaging object purges
// the staging folder however upload() ends. Progress and cancelling pass through the caller's
// hooks during both the transfer and the read-back.
QString newStagingName()
{
    return QStringLiteral(".corvane-staging-%1")
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

// The command stays first, so callers can insert further options at index 1. The "--" ends the
// options, so a path that begins with a dash is still taken as a path.
QStringList arguments(const QString &command, const QStringList &paths)
{
    QStringList list{command};
    list << Rclone::quickFailArguments() << QStringLiteral("--") << paths;
    return list;
}

// The upload's progress from rclone's statistics, which it logs as JSON.
void takeStats(const QByteArray &line, const TransferHooks &hooks, quint32 files)
{
    // A cheap text search first, so that ordinary log lines are not parsed as JSON.
    if (!hooks.uploadProgress || !line.contains("\"stats\""))
        return;
    // A line that is not valid JSON gives an empty object here and is dropped by the next test.
    const QJsonObject stats = QJsonDocument::fromJson(line).object().value(QStringLiteral("stats")).toObject();
    if (stats.isEmpty())
        return;
    CopyProgress progress;
    progress.phase = CopyProgress::Phase::Copying;
    progress.filesTotal = files;
    progress.filesDone = quint32(stats.value(QStringLiteral("transfers")).toInt());
    // Read as a double because toInt() gives 0 for a number outside the int range: 3000000000
    // bytes is already more than 2147483647.
    progress.bytesDone = qint64(stats.value(QStringLiteral("bytes")).toDouble());
    progress.bytesTotal = qint64(stats.value(QStringLiteral("totalBytes")).toDouble());
    hooks.uploadProgress(progress);
}

// The hidden staging folder of one upload: its marker first, so that what a
// cut-off upload leaves is known as Corvane's, then the copy one level down.
struct RemoteStaging {
    QString folder;   // place/.corvane-staging-...
    QString content;  // folder/NAME
    bool committed = false;
    // Runs on every return from upload(). After a success the content has been moved away, and the
    // purge takes the folder with the marker that stayed behind. The result is not looked at: a
    // folder that could not be purged is left for RemoveRemoteStagingLeftovers() to find by its
    // marker.
    ~RemoteStaging()
    {
        if (!folder.isEmpty())
            Rclone::run(arguments(QStringLiteral("purge"), {folder}));
    }
};

bool hasMarker(const QString &folder)
{
    // The failure is not examined: with no marker seen the answer is false, so a folder that
    // cannot be listed is left alone. A folder with the marker's name does not count either.
    Rclone::Failure failure;
    for (const Rclone::Entry &entry : Rclone::list(folder, &failure))
        if (!entry.isDir && entry.name == QLatin1String(StagingMarkerName))
            return true;
    return false;
}

QString uploadFailed(const QString &finalPath, const Rclone::Failure &failure)
{
    //: %1 is the path on an rclone remote that the copy was to get.
    return QCoreApplication::translate("SecondCopy", "The upload to %1 did not succeed.").arg(finalPath) + u'\n'
        + Rclone::describe(failure, finalPath)
        + QCoreApplication::translate("SecondCopy", "\r\n\r\nNothing was kept in the second place.");
}

// Uploads, reads back and names the copy; the report's text says what went wrong.
TransferReport upload(const QString &backupFolder, const QString &place, const QString &finalPath,
                      const TransferHooks &hooks)
{
    const QString name = QDir(backupFolder).dirName();
    // Read before anything is sent, because both the file count for the progress and the later
    // check depend on it.
    BackupManifest manifest;
    QString error;
    if (ReadBackupManifest(backupFolder, manifest, &error) != ManifestStatus::Read)
        //: %1 is the backup's folder, %2 the reason.
        return refusedReport(QCoreApplication::translate("SecondCopy",
                                                         "The backup %1 has no manifest Corvane can read (%2); "
                                                         "without it its second copy cannot be checked.")
                                 .arg(QDir::toNativeSeparators(backupFolder), error),
                             backupFolder);
    // Declared before the first write to the remote, so that each return below cleans up after
    // itself.
    RemoteStaging staging;
    staging.folder = Rclone::join(place, newStagingName());
    staging.content = Rclone::join(staging.folder, name);
    Rclone::RunHooks marker;
    // The marker has no local file; its text is fed to rcat, which stores its input as a file on
    // the remote.
    marker.input = StagingMarkerText;
    Rclone::Failure failure =
        Rclone::run(arguments(QStringLiteral("rcat"), {Rclone::join(staging.folder, QLatin1String(StagingMarkerName))}),
                    nullptr, marker);
    // If the marker could not be written nothing is copied, since an unmarked folder could not be
    // recognised later. The failure goes on to the checks below, which serve both commands.
    if (!failure.failed()) {
        Rclone::RunHooks copy;
        copy.cancelled = hooks.uploadCancelled;
        // One more than the manifest lists, for the manifest itself: 12 listed files make 13 to
        // transfer.
        const auto files = quint32(manifest.files.size() + 1);
        copy.errorLine = [&](const QByteArray &line) { takeStats(line, hooks, files); };
        QStringList list = arguments(QStringLiteral("copy"), {backupFolder, staging.content});
        // Makes rclone log its statistics as JSON, the form takeStats() reads; the next option
        // asks for them every half second.
        list.insert(1, QStringLiteral("--use-json-log"));
        list.insert(1, QStringLiteral("--stats=500ms"));
        failure = Rclone::run(list, nullptr, copy);
    }
    // Tested before failed(), so that a cancel is marked as such and not worded as an upload that
    // went wrong. MakePendingSecondCopies() stops its run on that mark.
    if (failure.kind == Rclone::Failure::Kind::Cancelled) {
        TransferReport report = refusedReport(Rclone::describe(failure, finalPath), finalPath);
        report.cancelled = true;
        return report;
    }
    if (failure.failed())
        return refusedReport(uploadFailed(finalPath, failure), finalPath);
    // What arrived, read back, must be what the backup was made with: the
    // manifest byte for byte, and every file of BR by its checksum.
    QByteArray manifestThere;
    QFile local(backupFolder + u'/' + QLatin1String(BackupManifestName));
    // A local manifest that cannot be opened counts as empty, so it does not match a manifest with
    // content that arrived.
    const QByteArray manifestHere = local.open(QIODevice::ReadOnly) ? local.readAll() : QByteArray();
    failure = Rclone::run(
        arguments(QStringLiteral("cat"), {Rclone::join(staging.content, QLatin1String(BackupManifestName))}),
        &manifestThere);
    RemoteReadHooks readHooks;
    readHooks.cancelled = hooks.uploadCancelled;
    // The two zeros are the file counts: the read-back reports its progress in bytes and by the
    // current file's name.
    readHooks.progress = [&](qint64 done, qint64 total, const QString &file) {
        if (hooks.uploadProgress)
            hooks.uploadProgress({CopyProgress::Phase::Verifying, file, 0, 0, done, total});
    };
    // A failed fetch of the manifest is put into the same result, so the files are not read in
    // vain and one set of checks serves both.
    RemoteReadBack readBack;
    if (failure.failed())
        readBack.failure = Rclone::describe(failure, staging.content);
    else
        readBack = ReadBackRemoteBackup(staging.content, manifest, readHooks);
    if (readBack.cancelled) {
        TransferReport report = refusedReport(QCoreApplication::translate("Rclone", "Cancelled."), finalPath);
        report.cancelled = true;
        return report;
    }
    // This is for a copy that could not be read back; one that was read but differs is handled
    // next, with another message.
    if (!readBack.failure.isEmpty())
        return refusedReport(uploadFailed(finalPath, {}) + u'\n' + readBack.failure, finalPath);
    if (!readBack.damage.isEmpty() || manifestThere != manifestHere)
        //: %1 is the backup's name; the files follow.
        return refusedReport(QCoreApplication::translate("SecondCopy",
                                                         "What arrived on the remote for \"%1\" is not what the "
                                                         "backup's manifest records; nothing was kept there. If it "
                                                         "happens again, check the library (Verify Library).")
                                     .arg(name)
                                 + QStringLiteral("\r\n\r\n") + readBack.damage,
                             finalPath);
    // Listed a second time because the upload may have taken long and the name may have been taken
    // meanwhile. Moving onto an existing folder would mix the copy with what is there.
    QStringList there;
    if (!ListRemoteFolders(place, there, &error))
        return refusedReport(error, finalPath);
    if (there.contains(name))
        //: %1 is the path on the remote.
        return refusedReport(QCoreApplication::translate(
                                 "SecondCopy", "The second place holds %1 already; Corvane replaces nothing there.")
                                 .arg(finalPath),
                             finalPath);
    // Moves only the inner folder, so the finished backup does not carry the marker.
    failure = Rclone::run(arguments(QStringLiteral("moveto"), {staging.content, finalPath}));
    if (failure.failed())
        return refusedReport(uploadFailed(finalPath, failure), finalPath);
    TransferReport report;
    report.succeeded = true;
    return report;
}

}  // namespace

int RemoveRemoteStagingLeftovers(const QString &remotePath)
{
    QStringList folders;
    // A place that cannot be listed gives 0, the same as a place with nothing to remove.
    if (!ListRemoteFolders(remotePath, folders))
        return 0;
    int removed = 0;
    for (const QString &folder : folders) {
        // The tests below run from cheap to costly: the name needs no request, the marker needs a
        // listing, and only then is the folder purged. A purge that fails is not counted.
        const QString path = Rclone::join(remotePath, folder);
        // Only a folder Corvane named and marked: never one of the user's.
        if (IsStagingName(folder, StagingPlace::Library) && hasMarker(path)
            && !Rclone::run(arguments(QStringLiteral("purge"), {path})).failed())
            ++removed;
    }
    return removed;
}

TransferResult CopyToRemotePlace(const QString &libraryBackupFolder, const SecondPlaceStatus &status,
                                 const TransferHooks &hooks)
{
    TransferResult result;
    const QString backupFolder = ExcludeTrailingPathDelimiter(libraryBackupFolder);
    const QString name = QDir(backupFolder).dirName();
    result.destination = Rclone::join(status.folder, name);
    QStringList there;
    QString error;
    // Asked before uploading, so that a taken name is refused without sending the whole backup
    // first.
    if (!ListRemoteFolders(status.folder, there, &error)) {
        result.report = refusedReport(error, status.folder);
    } else if (there.contains(name)) {
        //: %1 is the path on the remote.
        result.report =
            refusedReport(QCoreApplication::translate(
                              "SecondCopy", "The second place holds %1 already; Corvane replaces nothing there.")
                              .arg(result.destination),
                          result.destination);
    } else {
        // Must come before upload(), whose own staging folder would look like a leftover by its
        // name and marker.
        RemoveRemoteStagingLeftovers(status.folder);
        result.report = upload(backupFolder, status.folder, result.destination, hooks);
        // rclone does the copying, so only the status is filled in here, with no records of single
        // files. When one of the refusals above applies, the outcome keeps its initial state.
        result.outcome.status = result.report.succeeded ? CopyOutcome::Status::Done
            : result.report.cancelled                   ? CopyOutcome::Status::Cancelled
                                                        : CopyOutcome::Status::Failed;
        if (result.report.succeeded)
            //: %1 is the second copy's path on an rclone remote.
            result.report.text =
                QCoreApplication::translate("SecondCopy", "A second copy is uploaded to %1 and checked.")
                    .arg(result.destination);
    }
    return result;
}
