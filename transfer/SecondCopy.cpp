// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/SecondCopy.h"

#include "common/TextHelpers.h"
#include "library/BackupManifest.h"
#include "library/RemotePlace.h"
#include "library/SecondPlace.h"
#include "library/SongBackups.h"
#include "platform/FileCopy.h"
#include "platform/FolderListing.h"
#include "transfer/SongTransfersInternal.h"
#include "transfer/Staging.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

using namespace SongTransfersInternal;

namespace {

// Copies backup folders into another place and works out which backups still lack their second
// copy. MakePendingSecondCopies() checks the place, gets the list from PendingSecondCopies() and
// passes each backup to CopyToSecondPlace(), which hands a remote place to CopyToRemotePlace() and
// a local one to CopyBackupFolder(). That function builds the copy in a staging folder, checks it
// against the manifest and only then gives it its final name. Failures travel back as report
// texts, which the run counts and sums up.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The copy's records of the files under BR, named as the manifest names them.
CopyOutcome songPartOf(const CopyOutcome &outcome)
{
    // The slash belongs to the prefix, so a sibling folder whose name merely begins the same way
    // does not match. With "BR/" as prefix, "BR/X.DAT" becomes "X.DAT", and a file beside BR, such
    // as the manifest, is dropped.
    const QString prefix = QLatin1String(BackupSongFolder) + u'/';
    // Starts from the whole outcome so that everything but the file list stays as the copy
    // reported it.
    CopyOutcome song = outcome;
    song.copiedFiles.clear();
    for (const CopiedFileRecord &record : outcome.copiedFiles) {
        if (record.relativePath.startsWith(prefix, Qt::CaseInsensitive)) {
            song.copiedFiles.push_back(record);
            song.copiedFiles.back().relativePath = record.relativePath.mid(prefix.size());
        }
    }
    return song;
}

// The library shows a backup's folder time as its date; the second copy
// shows the same.
void takeFolderTime(const QString &from, const QString &to)
{
    // Failures here are passed over in silence: the copy is already complete and named, and only
    // its displayed date would differ.
    FileCopy::FolderTime time;
    if (FileCopy::folderTime(FileCopy::toNative(from), time).failed())
        return;
    if (!FileCopy::setFolderTime(FileCopy::toNative(to), time).failed())
        FileCopy::syncFolder(FileCopy::toNative(to));
}

// Removes what a failed copy left and says so after `text`.
QString withLeftover(const QString &text, StagingFolder &staging, const BackupFolderCopy &copy)
{
    // Taken before remove() is called, because the messages below still have to name the folder
    // afterwards.
    const QString leftover = staging.stagingPath();
    const bool library = copy.into == BackupPlace::Library;
    // A second disk pulled out takes the staging folder with it and may
    // leave its empty mount point, where the folder is not found: it is
    // known to be gone only while the marked place is still there.
    if (staging.remove() && (library || CheckSecondPlace(copy.place, SecondPlaceUse::Read).ready()))
        return text
            + (library ? QCoreApplication::translate("SecondCopy", "\r\n\r\nNothing was kept in the library.")
                       : QCoreApplication::translate("SecondCopy", "\r\n\r\nNothing was kept in the second place."));
    // Reached when the removal failed, or when it seemed to work but the second place is no longer
    // ready. The two texts differ in the occasion on which the folder is cleared away.
    if (library)
        //: %1 is the folder's path.
        return text
            + QCoreApplication::translate("SecondCopy",
                                          "\r\n\r\nThe incomplete hidden folder %1 could not be removed; Corvane "
                                          "removes it when it next copies a backup there.")
                  .arg(shown(leftover));
    //: %1 is the folder's path.
    return text
        + QCoreApplication::translate("SecondCopy",
                                      "\r\n\r\nThe incomplete hidden folder %1 could not be removed; Corvane "
                                      "removes it when it next makes a second copy there.")
              .arg(shown(leftover));
}

// Serves both a staging folder that could not be made and a failed commit. It names the final
// path, since that is the folder the user asked for.
QString cannotCreateText(const QString &finalPath, const FileCopy::Failure &failure)
{
    //: %1 is the folder's path.
    return FileCopy::withReason(
        QCoreApplication::translate("SecondCopy", "Cannot create folder %1.").arg(shown(finalPath)), failure);
}

}  // namespace

TransferReport CopyBackupFolder(const BackupFolderCopy &copy, const QString &finalPath, const TransferHooks &hooks,
                                CopyOutcome &outcome)
{
    const QString backupFolder = ExcludeTrailingPathDelimiter(copy.backupFolder);
    const QString name = QDir(backupFolder).dirName();
    // Runs before this copy has a staging folder, so the cleanup cannot meet the one about to be
    // made.
    RemoveStagingLeftovers(copy.place, StagingPlace::Library);
    StagingFolder staging(StagingPlace::Library, copy.place);
    // Shared by both steps: create() fills it when it fails, and the name is checked only when
    // create() worked. The single test below therefore covers either failure.
    FileCopy::Failure failure;
    if (staging.create(&failure))
        failure = staging.checkName(name);
    if (failure.failed())
        return refusedReport(cannotCreateText(finalPath, failure), finalPath);
    // Written to the caller's variable at once, so the caller has the copy's records even when a
    // later step refuses it. A failure before this line leaves that variable untouched.
    outcome = runCopy(hooks, backupFolder, staging.path());
    if (!outcome.succeeded()) {
        TransferReport report = failedReport(outcome, staging.asFinal(outcome.describe(), finalPath));
        report.text = withLeftover(report.text, staging, copy);
        return report;
    }
    // What the copy read from the source must be what the backup was made
    // with: a copy of a damaged backup is no copy of the song.
    if (const QString damage = DamageFound(backupFolder, name, songPartOf(outcome)); !damage.isEmpty()) {
        // Points at the source rather than finalPath, because the damage is in what was read from
        // there.
        TransferReport report = refusedReport(damage, backupFolder);
        report.text = withLeftover(report.text, staging, copy);
        return report;
    }
    // Comes after the damage check, so a bad source ends the copy before the caller has set
    // anything aside. An empty answer means go on. A refusal does not call afterFailedCommit,
    // which is kept for a commit that fails once this step has agreed.
    if (copy.beforeCommit) {
        if (const QString refusal = copy.beforeCommit(); !refusal.isEmpty()) {
            TransferReport report = refusedReport(refusal, finalPath);
            report.text = withLeftover(report.text, staging, copy);
            return report;
        }
    }
    if (const FileCopy::Failure renamed = staging.commit(finalPath); renamed.failed()) {
        // The caller puts back what it set aside first; the staging folder is cleared away after
        // that, in withLeftover().
        if (copy.afterFailedCommit)
            copy.afterFailedCommit();
        TransferReport report = refusedReport(cannotCreateText(finalPath, renamed), renamed.path);
        report.reason = renamed.errorText;
        report.text = withLeftover(report.text, staging, copy);
        return report;
    }
    // Done last because writing files into a folder changes its time, so a time set earlier would
    // be lost.
    takeFolderTime(backupFolder, finalPath);
    TransferReport report;
    // The text stays empty; callers word the success themselves, as CopyToSecondPlace() does.
    report.succeeded = true;
    return report;
}

TransferResult CopyToSecondPlace(const QString &libraryBackupFolder, const QString &secondPlace,
                                 const TransferHooks &hooks)
{
    TransferResult result;
    const QString backupFolder = ExcludeTrailingPathDelimiter(libraryBackupFolder);
    const QString name = QDir(backupFolder).dirName();
    const SecondPlaceStatus status = CheckSecondPlace(secondPlace, SecondPlaceUse::Upload);
    // Leaves before a destination is built, because a remote path is joined by rclone's rules and
    // not with a local path delimiter. A place that is not ready goes on below, where its reason
    // becomes the report.
    if (status.ready() && IsRemoteSecondPlace(status.folder))
        return CopyToRemotePlace(backupFolder, status, hooks);
    result.destination = IncludeTrailingPathDelimiter(status.folder) + name;
    RunSteps(
        result.report, [&] { return result.destination; },
        [&] {
            if (!status.ready()) {
                result.report = refusedReport(status.reason, status.folder);
            } else if (BackupFolderTaken(status.folder, name)) {
                // Never replaced: it may be the only good copy there is.
                //: %1 is the folder's path.
                result.report = refusedReport(
                    QCoreApplication::translate("SecondCopy",
                                                "The second place holds %1 already; Corvane replaces nothing there.")
                        .arg(shown(result.destination)),
                    result.destination);
            } else {
                // The two empty braces are beforeCommit and afterFailedCommit: nothing is ever set
                // aside here, since a taken name was refused above.
                result.report = CopyBackupFolder({backupFolder, status.folder, BackupPlace::SecondPlace, {}, {}},
                                                 result.destination, hooks, result.outcome);
                if (result.report.succeeded)
                    //: %1 is the second copy's folder.
                    result.report.text = QCoreApplication::translate("SecondCopy", "A second copy is in %1.")
                                             .arg(shown(result.destination));
            }
        });
    return result;
}

QString SecondCopyParagraph(const TransferResult &second)
{
    // Every result without success, whether refused, failed or cancelled, is worded as pending,
    // with its own text as the reason.
    if (second.report.succeeded)
        return second.report.text;
    //: %1 says why (one or more sentences).
    return QCoreApplication::translate("SecondCopy",
                                       "The second copy is pending. %1\r\n\r\nCorvane makes it when the second place "
                                       "is ready again (corvane-cli second-copy).")
        .arg(second.report.text);
}

std::vector<PendingSecondCopy> PendingSecondCopies(const QString &libraryDir, const QString &secondPlace)
{
    std::vector<PendingSecondCopy> pending;
    const FolderListing library(libraryDir, FolderListing::Times::Skip);
    const bool remote = IsRemoteSecondPlace(secondPlace);
    // For a remote place this listing is only a placeholder on an empty path; its validity is not
    // asked, and remoteFolders is used instead.
    const FolderListing second(remote ? QString() : secondPlace, FolderListing::Times::Skip);
    QStringList remoteFolders;
    // An unlistable place must not count as an empty one, or every backup in the library would
    // appear to lack its copy.
    if (!library.isValid() || (remote ? !ListRemoteFolders(secondPlace, remoteFolders) : !second.isValid()))
        return pending;
    const auto there = [&](const QString &name) {
        // The remote comparison is case-sensitive: a folder "Song" there does not stand for "song"
        // here.
        return remote ? remoteFolders.contains(name) : second.findFolder(name) != nullptr;
    };
    for (const FolderEntry &entry : library.entries()) {
        // As the library scan lists backups: real folders, not hidden ones.
        if (!entry.isDir || entry.isHidden || there(entry.name))
            continue;
        // Opens the backup's own folder to look for the manifest; a folder without one is not
        // listed as a backup.
        const FolderListing backup(library, entry, FolderListing::Times::Skip);
        if (!backup.findFile(QLatin1String(BackupManifestName)))
            continue;
        // A name that does not round-trip is kept in the list, so that the run can report the
        // backup as failed instead of passing over it.
        pending.push_back({entry.name, library.folder() + entry.name, entry.nameRoundTrips});
    }
    // Names that differ only in case compare as equal, and their order among themselves is not
    // fixed.
    std::sort(pending.begin(), pending.end(), [](const PendingSecondCopy &a, const PendingSecondCopy &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return pending;
}

SecondCopyRun MakePendingSecondCopies(const QString &libraryDir, const QString &secondPlace,
                                      const SecondCopyRunHooks &hooks)
{
    SecondCopyRun run;
    // Asked once up front, so that an absent place gives one refusal and not a failure for each
    // backup. CopyToSecondPlace() asks again for each copy, as the place may go away during the
    // run.
    if (const SecondPlaceStatus status = CheckSecondPlace(secondPlace, SecondPlaceUse::Upload); !status.ready()) {
        run.refusal = status.reason;
        return run;
    }
    const std::vector<PendingSecondCopy> pending = PendingSecondCopies(libraryDir, secondPlace);
    run.wanted = int(pending.size());
    // Called even when the number is 0.
    if (hooks.planned)
        hooks.planned(run.wanted);
    for (const PendingSecondCopy &backup : pending) {
        // A cancel seen here counts the waiting backup as neither made nor failed, and hooks.done
        // is not called for it.
        if (hooks.cancelled && hooks.cancelled()) {
            run.cancelled = true;
            break;
        }
        TransferResult result;
        // A path built from such a name leads to no folder, so no copy is tried; the backup still
        // counts as failed and is reported through hooks.done.
        if (!backup.nameRoundTrips) {
            result.report =
                refusedReport(UnreadableFolderNameText(SongFolderKind::SongBackup, backup.name), backup.libraryFolder);
        } else {
            TransferHooks copyHooks;
            // Wrapped only when the caller set it: a wrapper around an empty function would look
            // set to the copy code and throw when called. The references it captures stay valid
            // because copyHooks lives no longer than this pass of the loop.
            if (hooks.copy)
                copyHooks.copy = [&](const QString &source, const QString &destination) {
                    return hooks.copy(backup, source, destination);
                };
            if (hooks.uploadProgress)
                copyHooks.uploadProgress = [&](const CopyProgress &progress) {
                    hooks.uploadProgress(backup, progress);
                };
            copyHooks.uploadCancelled = hooks.cancelled;
            result = CopyToSecondPlace(backup.libraryFolder, secondPlace, copyHooks);
        }
        if (result.report.succeeded)
            ++run.made;
        else if (result.report.cancelled)
            run.cancelled = true;
        else
            ++run.failed;
        // Comes before the break below, so a backup cancelled halfway is reported too.
        if (hooks.done)
            hooks.done(backup, result);
        if (run.cancelled)
            break;
    }
    return run;
}

bool SecondCopyRunSucceeded(const SecondCopyRun &run)
{
    // A run that found nothing pending counts as a success.
    return run.refusal.isEmpty() && run.failed == 0 && !run.cancelled;
}

QString SecondCopyRunText(const SecondCopyRun &run)
{
    // Must be tested before wanted: a refused run also has wanted at 0 and would otherwise claim
    // that nothing was left to do.
    if (!run.refusal.isEmpty())
        return run.refusal;
    if (run.wanted == 0)
        return QCoreApplication::translate("SecondCopy",
                                           "Every backup of the library has its second copy; nothing to do.");
    //: %1 and %2 are numbers of backups.
    QString text =
        QCoreApplication::translate("SecondCopy", "Second copies made: %1 of %2.").arg(run.made).arg(run.wanted);
    if (run.failed > 0)
        //: %1 is a number of backups.
        text += QCoreApplication::translate("SecondCopy", " Not made: %1.").arg(run.failed);
    // The rest includes the backup under way at the cancel. With 5 wanted, 2 made, 1 failed and
    // the fourth cancelled, it says 5 - 2 - 1 = 2 not made.
    if (run.cancelled)
        //: %1 is a number of backups.
        text += QCoreApplication::translate("SecondCopy", " Cancelled; %1 not made.")
                    .arg(run.wanted - run.made - run.failed);
    return text;
}
