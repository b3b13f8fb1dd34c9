// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/SongStates.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

struct SongListItem;

// Backing up several card songs in one run (the window's "Back up New
// Songs", corvane-cli's backup --new): what they share, so that both name
// the backups alike and sum the run up in the same words.

// The folder name a card song is backed up under when the user types none:
// the song's title; when that is blank, not a valid folder name or taken,
// the song name (else the song folder) and `date`, made unique with " (2)",
// " (3)", ... A name is taken when the library holds a folder of that name
// (letter case aside, as BackupJob::nameTaken) or `alsoTaken` says so (the
// names already chosen for other songs of the same run).
QString DefaultBackupName(const QString &libraryDir, const SongListItem &song, const QString &cardSongFolder,
                          const std::function<bool(const QString &)> &alsoTaken = {},
                          const QDate &date = QDate::currentDate());

// How a run of backups or restores went, in one sentence or two: "2 of 3
// songs backed up, 1 failed." and, when the user cancelled, what that left
// undone.
struct BatchTally {
    bool restore = false;  // songs restored onto the card rather than backed up
    int wanted = 0;        // songs the run was to copy
    int copied = 0;        // songs backed up or restored
    int failed = 0;
    bool cancelled = false;
    bool cutOff = false;  // the song being copied when cancelled was not kept
    int notStarted = 0;   // songs never begun because of the cancel
    // Restore: backups that a restore by Corvane already put on the card,
    // unchanged since (a run cut off and started again): not copied twice.
    int alreadyOnCard = 0;
    // Backup: songs kept as rescued backups (the card could not give all of
    // them); neither backed up nor failed.
    int rescued = 0;
};
QString BatchSummaryText(const BatchTally &tally);

// One card song as a run of backups offers it: its state against the
// library, whether the run takes it by default (not backed up, or changed
// since its backup), and the name its backup gets unless the user types
// another.
struct BatchCandidate {
    SongStateResult state;
    bool wanted = false;
    QString defaultName;
    // The library's backup that holds the song as it is, whose second copy
    // alone is missing (SecondCopyPending): the run copies that backup to the
    // second place and reads nothing from the card. Empty otherwise.
    QString secondCopyOf;
};

// The candidates for the card songs `songs` under `songsDir`, in their
// order. Default names are given in that order, no two alike letter case
// aside, so that any choice of songs can be backed up under them. Empty
// when `cancelled` said so before every song was compared.
// `compareChecksums` and `secondPlace` as in SongStateOptions.
std::vector<BatchCandidate> PlanBatchBackup(const QString &songsDir, const std::vector<SongListItem> &songs,
                                            const QString &libraryDir, const std::function<bool()> &cancelled = {},
                                            bool compareChecksums = false, const QString &secondPlace = {});
