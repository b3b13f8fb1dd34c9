// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/PlacesVerification.h"
#include "library/SecondPlace.h"
#include "transfer/SongTransfers.h"

#include <QString>
#include <functional>
#include <vector>

// The second copy of a backup: the library's backup folder (BR and its
// manifest) copied into the second place (library/SecondPlace.h) under the
// same name, with the promises of every copy: built in a hidden staging
// folder, every byte read back from the medium, what was read from the
// library compared with the backup's manifest, flushed, and named without
// ever replacing a folder there. What failed leaves nothing that looks like
// a backup; nothing else in the second place is ever removed.
//
// Returns the result of that copy: succeeded with "A second copy is in ...",
// or not, with the reason as text (a place that is not ready, a name taken
// there, a failed copy and what was left of it).
TransferResult CopyToSecondPlace(const QString &libraryBackupFolder, const QString &secondPlace,
                                 const TransferHooks &hooks = {});

// A copy of a backup folder from one place to another (the library and the
// second place, either way), with the same promises as the second copy.
struct BackupFolderCopy {
    QString backupFolder;  // the source
    QString place;         // the folder that receives it, ready to be written
    BackupPlace into = BackupPlace::SecondPlace;
    // Called once the copy is whole and checked, just before it takes its
    // name: what it says (why it cannot go on) ends the copy with nothing
    // of it kept. A repair sets the damaged folder aside here.
    std::function<QString()> beforeCommit;
    // Called when the name could not be given after beforeCommit went
    // well, to put back what it set aside.
    std::function<void()> afterFailedCommit;
};

// Copies `copy.backupFolder` to `finalPath` in `copy.place`, which must not
// be taken (the folder set aside by beforeCommit aside); the report is
// empty when it succeeded and says what failed and what was left when not.
TransferReport CopyBackupFolder(const BackupFolderCopy &copy, const QString &finalPath, const TransferHooks &hooks,
                                CopyOutcome &outcome);

// CopyToSecondPlace for a remote second place `status` that is ready: the
// backup uploaded by rclone under a hidden staging name beside the backups,
// read back through rclone and compared with its manifest, and only then
// moved to its real name (transfer/SecondCopyRemote.cpp).
TransferResult CopyToRemotePlace(const QString &libraryBackupFolder, const SecondPlaceStatus &status,
                                 const TransferHooks &hooks);
// Removes the hidden staging folders that uploads cut off left in the
// remote place, and only those (named as Corvane names them, holding its
// marker). Returns how many went.
int RemoveRemoteStagingLeftovers(const QString &remotePath);

// The paragraph a backup's report gets for its second copy: where it is, or
// that it is pending and why. `second` is CopyToSecondPlace's result.
QString SecondCopyParagraph(const TransferResult &second);

// A backup of the library that the second place lacks: a folder with a
// manifest, listed as the library lists backups, with no folder of its name
// in the second place.
struct PendingSecondCopy {
    QString name;
    QString libraryFolder;
    bool nameRoundTrips = true;  // false: a path built from the name names no folder
};

// The pending second copies, by name; none when either folder cannot be listed.
std::vector<PendingSecondCopy> PendingSecondCopies(const QString &libraryDir, const QString &secondPlace);

struct SecondCopyRunHooks {
    // Asked before each backup; true ends the run.
    std::function<bool()> cancelled;
    // Runs one backup's copy, as TransferHooks::copy.
    std::function<CopyOutcome(const PendingSecondCopy &backup, const QString &source, const QString &destination)> copy;
    // Told of each backup as it ends.
    std::function<void(const PendingSecondCopy &backup, const TransferResult &result)> done;
    // Told how many second copies are pending, before the first is made.
    std::function<void(int pending)> planned;
    // An upload to a remote second place (no `copy`): how far it has got.
    std::function<void(const PendingSecondCopy &backup, const CopyProgress &progress)> uploadProgress;
};

struct SecondCopyRun {
    QString refusal;  // why nothing was begun (the place is not ready); empty when the run went
    int wanted = 0;
    int made = 0;
    int failed = 0;
    bool cancelled = false;
};

// Makes the pending second copies one after the other, reporting each;
// a cancel ends the copy under way (nothing of it kept) and starts no other.
SecondCopyRun MakePendingSecondCopies(const QString &libraryDir, const QString &secondPlace,
                                      const SecondCopyRunHooks &hooks = {});

bool SecondCopyRunSucceeded(const SecondCopyRun &run);
// The summary of a run: how many were made, failed or not begun.
QString SecondCopyRunText(const SecondCopyRun &run);
