// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/BatchBackup.h"
#include "transfer/SongTransfers.h"

#include <QString>
#include <functional>
#include <vector>

// Several songs copied in one run, either way: card songs backed up into
// the library, or backups restored onto the card, each into the next free
// slot. The window's batch dialogs and corvane-cli run the same loop; they
// differ only in how a copy shows its progress and how the user cancels.

enum class BatchDirection { Backup, Restore };

// One song of a run.
struct BatchSong {
    QString source;     // the card's song folder, or the backup's BR folder
    QString shownName;  // as the user knows it: the song folder ("SONG0003") or the backup's name
    QString dirName;    // the source folder's own name, for a name that is not valid text
    bool namesRoundTrip = true;
    qint64 size = 0;  // bytes, for the progress and the free space
    // Backup: the backup folder's name. Restore: the song name to write,
    // when `writeName`, and the title (always written).
    QString name;
    bool writeName = false;
    QString title;
    // Restore: put a backup onto the card even when it does not hold what
    // its manifest records (the user chose so knowing it is damaged).
    bool restoreIfDamaged = false;
    // Restore: put a backup rescued from a failing card onto the card, with
    // silence in its gaps (TransferHooks::restoreRescued).
    bool restoreIfRescued = false;
    // Backup: the library's backup that holds the song already, whose second
    // copy alone is made (BatchCandidate::secondCopyOf); the card is not read.
    QString secondCopyOf;
    // Why it cannot be copied, found when it was chosen (song information
    // that cannot be read, say): it fails with this and the others go on.
    QString refusal;
};

struct BatchSetup {
    BatchDirection direction = BatchDirection::Backup;
    QString libraryDir;  // backups go here
    // The card's ROLAND/BR0 folder: restores go here, backups come from
    // here. When it is gone or cannot be listed (the card was pulled), the
    // songs left are not tried but reported as not done for that reason.
    QString songsDir;
    QString cardLabel;  // for the backups' manifests
    QString cardModel;
    // The second place (empty for none). Backup: each backup is copied there
    // (BackupRequest). Restore: a backup damaged in the library is restored
    // from its copy there (RestoreRequest).
    QString secondPlace;
    // Restore: the card's free space in bytes (-1: unknown) and the drive
    // named in the refusal. The whole run is refused before anything is
    // written when it does not fit.
    std::function<qint64()> freeBytes;
    QString driveName;
};

// Where a run is, for its progress display.
struct BatchProgress {
    int index = 0;  // the song being copied, from 0
    int count = 0;
    const BatchSong *song = nullptr;
    CopyProgress copy;       // within that song
    qint64 bytesBefore = 0;  // of the songs already done with
    qint64 totalBytes = 0;   // of every song of the run
};

struct BatchHooks {
    // Asked before each song and during each copy; true ends the run: the
    // song being copied is not kept, the finished ones stay.
    std::function<bool()> cancelled;
    std::function<void(const BatchProgress &)> progress;
    // Runs one song's copy, reporting to `progress`; the copy on the calling
    // thread (CopyInForeground with `cancelled`) when empty.
    std::function<CopyOutcome(const QString &source, const QString &destination,
                              const std::function<void(const CopyProgress &)> &progress)>
        copy;
    // An upload of a second copy to a remote, made by rclone rather than
    // `copy`: told how far it has got, besides `progress`.
    std::function<void(const CopyProgress &)> uploadProgress;
    // Backup: a song's card could not give some of its bytes (as
    // TransferHooks::rescue). Asked once for the run: the answer holds for
    // every song after it.
    std::function<bool(const QString &file, const QString &reason)> rescue;
    // As TransferHooks::rescueAtOnce.
    bool rescueAtOnce = false;
    // Runs a rescue copy as `copy` runs a copy; on the calling thread when empty.
    std::function<CopyOutcome(const QString &source, const QString &destination,
                              const std::function<void(const CopyProgress &)> &progress)>
        rescueCopy;
    // Told of each song as it ends.
    std::function<void(int index, const struct BatchSongResult &)> songDone;
};

struct BatchSongResult {
    BatchSong song;
    TransferReport report;
    CopyOutcome outcome;
    QString destination;  // the backup folder, or the slot the song was given
    // Restore: the song folder that an earlier restore of this backup put on
    // the card, unchanged since; the backup was not copied again.
    QString alreadyOnCard;
};

struct BatchRun {
    QString refusal;                       // why nothing was begun (too little free space); empty when the run went
    std::vector<BatchSongResult> results;  // the songs begun, in order
    BatchTally tally;
};

// The card song `song` of the songs folder `songsDir` as a run backs it up,
// into a backup named `name`.
BatchSong SongToBackUp(const QString &songsDir, const SongListItem &song, const QString &name);

// Why the card whose songs folder is `songsDir` cannot take all of `songs`:
// the free space is unknown or not greater than what they take there in
// whole clusters, with one staging folder (as a single restore says it,
// with the totals). Songs refused already are left out. Empty when they fit.
QString BatchSpaceRefusal(const std::vector<BatchSong> &songs, qint64 freeBytes, const QString &driveName,
                          const QString &songsDir);

// Copies the songs one after the other in the order given, each as the
// single transfer does (the same checks of names and titles, a staging
// folder, the verified copy, the manifest or the damage check, the name or
// the slot). A song that fails is reported with its reason and the others
// go on; a cancel ends the song being copied as a cancelled transfer
// (nothing of it kept) and starts no other. A restore skips a backup that an
// earlier restore put on this card, unchanged since (by its restore record),
// so that a run cut off half-way, started again, carries on in order.
BatchRun RunBatch(const BatchSetup &setup, const std::vector<BatchSong> &songs, const BatchHooks &hooks = {});

// True when the run went and every song of it was copied (or was on the
// card already): nothing refused, failed or cancelled.
bool BatchSucceeded(const BatchRun &run);

// The summary: how many songs were copied, whether the run was cancelled,
// and each failure with its song, the file and the reason.
QString BatchReportText(const BatchRun &run);
