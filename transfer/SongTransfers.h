// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/FolderCopier.h"

#include <QString>
#include <functional>

// What the two song transfers (BackupJob, RestoreJob) share: their report,
// the hooks through which a window or a terminal shows the copy and answers
// the questions only a person can answer, and the texts both use.

// What a transfer came to, in the words the user reads.
struct TransferReport {
    bool succeeded = false;
    bool cancelled = false;
    QString text;          // the final box's text: the success report or what failed and what was left
    QString failedPath;    // the file or folder that failed, when one did
    QString reason;        // the system's or Corvane's reason, when something failed
    bool damaged = false;  // a restore refused because the backup no longer holds what its manifest records
    // Ended by an error before the copy (a folder that could not be made),
    // which the window shows through its program-wide error handler.
    bool raised = false;
    // A backup with a second place: the second copy's folder when it was
    // made, or why it is pending; both empty when there is no second place.
    QString secondCopy;
    QString secondCopyPending;
    // A restore whose backup was damaged in the library: the second copy's
    // folder that it restored instead; empty otherwise.
    QString restoredFrom;
    // A backup of what a failing card still gave (succeeded, and kept as a
    // rescued backup): some bytes could not be read. Never "backed up".
    bool rescued = false;
};

// A transfer as it ended.
struct TransferResult {
    TransferReport report;
    CopyOutcome outcome;  // the copy's; empty when the transfer ended before copying
    // The backup folder, or the card slot the song was given (the one it
    // was to get when it failed); empty when it ended before one was known.
    QString destination;
};

// Copies `source` into `destination` and tells how it went.
using CopyFunction = std::function<CopyOutcome(const QString &source, const QString &destination)>;

// How a front end takes part in a transfer. Every hook may be empty.
struct TransferHooks {
    // Runs the copy, showing its progress and stopping when the user
    // cancels; a copy on the calling thread without either when empty.
    CopyFunction copy;
    // Restore: the backup does not hold what its manifest records
    // (`damage` says how, for the user). True puts it onto the card as it
    // is; false, or no hook, leaves the card as it was.
    std::function<bool(const QString &damage)> restoreDamaged;
    // An upload to a remote second place, which rclone makes rather than
    // the copy engine: told how far it and its read-back have got (on the
    // calling thread), and asked whether to stop.
    std::function<void(const CopyProgress &progress)> uploadProgress;
    std::function<bool()> uploadCancelled;
    // Backup: the card could not give some of the song's bytes (`file` on
    // the card, `reason` the system's words). True rescues what can be read
    // (a second copy that goes on past the bad places, rescueCopy); false,
    // or no hook, ends the backup as any failed copy, nothing kept. Asked
    // once per backup.
    std::function<bool(const QString &file, const QString &reason)> rescue;
    // Runs a rescue copy (FolderCopier::rescue) as `copy` runs a copy; one
    // on the calling thread when empty.
    CopyFunction rescueCopy;
    // The answer is yes before it is asked (corvane-cli --rescue): the
    // backup's one copy is a rescue copy, so that a failing card is read
    // once, not once to the first error and then again.
    bool rescueAtOnce = false;
    // Restore: the backup was rescued from a failing card (`gaps` says
    // where it lacks bytes). True restores it as it is, zeros in the gaps;
    // false, or no hook, leaves the card as it was. Asked before anything
    // is written.
    std::function<bool(const QString &gaps)> restoreRescued;
};

// What a second copy takes of a backup's hooks: the copy step and, for an
// upload to a remote second place, where its progress goes and whether it
// is to stop. It asks no question.
inline TransferHooks SecondCopyHooks(const TransferHooks &backup)
{
    TransferHooks hooks;
    hooks.copy = backup.copy;
    hooks.uploadProgress = backup.uploadProgress;
    hooks.uploadCancelled = backup.uploadCancelled;
    return hooks;
}

// "The song backup "Night take" was rescued from a failing card and is not
// complete:" and where its gaps are, file by file; empty when the backup
// in `backupFolder` (its manifest) is no rescued backup.
QString RescuedBackupText(const QString &backupFolder, const QString &backupName);

// The question a front end asks when a backup meets a read error: `file`
// is the card's file that could not be read, `reason` the system's words.
QString RescueQuestionText(const QString &file, const QString &reason);

// What a rescued backup lacks, file by file, in the user's words ("2 MB of
// TAKE0003.BR0 could not be read; the rest of the song was saved"), and
// whether the card stopped answering. Empty when nothing was lost.
QString RescueLossText(const CopyOutcome &outcome);

// "The song was not backed up." / "The song was not restored.": the opening
// of most failed transfers' texts, a paragraph of its own.
QString SongNotTransferredText(bool restoring);

// A copy on the calling thread, reporting to `progress` (may be empty) and
// stopping soon after `cancelled` returns true; both are called on the
// calling thread only.
CopyOutcome CopyInForeground(const QString &source, const QString &destination,
                             const std::function<void(const CopyProgress &)> &progress,
                             const std::function<bool()> &cancelled, bool rescue = false);

// The bytes a song restored from the backup's BR folder `backupSong`, with
// the title `title`, takes on a card that allocates `unit` bytes at a time
// (AllocationUnit): its files and folders in whole units (AllocatedSize)
// and its title file as written. A restore needs this and, while it
// copies, the staging folder (StagingFolderSize). 0 for a BR folder that
// is missing or a link.
qint64 RestoredSongSize(const QString &backupSong, const QString &title, qint64 unit);

// Why a card with `freeBytes` free (-1: unknown) cannot take `neededBytes`
// (counted in its clusters); empty when it can. `driveName` is the card's
// folder as the user knows it. One restore and a run of them say it alike.
QString SpaceRefusal(qint64 neededBytes, qint64 freeBytes, const QString &driveName);

// The kinds of folder whose name may not be valid text.
enum class SongFolderKind { Card, SongBackup };

// Why a song or backup folder whose name is not valid text in the system's
// encoding cannot be copied: a name built back from the shown text would name
// no folder. In the language loaded, as every caller shows it.
QString UnreadableFolderNameText(SongFolderKind kind, const QString &name);
