// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/PlacesVerification.h"
#include "transfer/SongTransfers.h"

#include <QString>
#include <functional>
#include <vector>

// Mends a backup that is damaged or missing in one place (the library or the
// second place) from its intact copy in the other. The intact copy is copied
// with the promises of every copy (CopyBackupFolder: hidden staging folder,
// every byte read back from the medium, flushed, named without replacing
// anything), and what was read from it must match its manifest: a source
// that is not intact itself is refused, and both places stay as they were.
// Only then is the damaged folder set aside, never deleted: renamed to a
// hidden folder ".<name> (damaged <date> <time>)" beside it, which neither
// the library's list, the check nor the clean-up of staging leftovers
// touches, and the copy takes the backup's name.

struct BackupRepairResult {
    QString backupName;
    BackupPlace into = BackupPlace::SecondPlace;  // the place that got the copy
    QString source;                               // the intact copy's folder
    QString destination;                          // the backup's folder in `into`
    QString setAside;                             // where the damaged folder went; empty when there was none
    TransferReport report;
    CopyOutcome outcome;
};

// Mends the backup `name` in the place `into` from its copy in the other.
BackupRepairResult RepairBackup(const QString &libraryDir, const QString &secondPlace, const QString &name,
                                BackupPlace into, const TransferHooks &hooks = {});

struct RepairRunHooks {
    // Asked before each backup; true ends the run.
    std::function<bool()> cancelled;
    // Runs one backup's copy, as TransferHooks::copy.
    std::function<CopyOutcome(const PlacedVerdict &backup, const QString &source, const QString &destination)> copy;
    // Told of each backup as it ends.
    std::function<void(const PlacedVerdict &backup, const BackupRepairResult &result)> done;
};

struct RepairRun {
    QString refusal;  // why nothing was begun (no second place, or it is missing); empty when the run went
    int wanted = 0;   // the backups that could be mended
    int repaired = 0;
    int failed = 0;
    int unrepairable = 0;  // not intact, and no intact copy to mend them from
    bool cancelled = false;
    std::vector<BackupRepairResult> results;  // in the order mended
};

// Mends, one after the other, every backup of a check (VerifyLibraryAndSecondPlace)
// that can be mended; a cancel ends the copy under way (nothing of it kept)
// and starts no other.
RepairRun RepairBackups(const PlacesVerification &found, const RepairRunHooks &hooks = {});

// True when nothing failed, nothing was cancelled and nothing is left that
// could not be mended.
bool RepairRunSucceeded(const RepairRun &run);
// The summary of a run: how many were mended, failed or not begun, and how
// many cannot be mended.
QString RepairRunText(const RepairRun &run);

// The check as it stands after `run`: each backup mended is intact in both
// places now (its copy was read back and matched its manifest).
void TakeRepairs(PlacesVerification &found, const RepairRun &run);
