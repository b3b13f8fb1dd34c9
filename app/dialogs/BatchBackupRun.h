// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs/BackupNewSongsForm.h"
#include "transfer/BatchBackup.h"
#include "transfer/SongTransfers.h"

#include <functional>
#include <vector>

class FolderCopier;
class QWidget;

struct BatchRunSetup {
    QString libraryDir;
    QString cardLabel;  // for the backups' manifests
    QString cardModel;
    int progressDelayMs = 700;
    // Test seam: reaches each song's copy engine before it starts.
    std::function<void(FolderCopier &)> prepareCopier;
};

struct BatchSongResult {
    ChosenBackup song;
    TransferReport report;
};

struct BatchRun {
    std::vector<BatchSongResult> results;  // the songs begun, in order
    BatchTally tally;
};

// Backs the songs up one after the other, each as Copy to PC does (a
// staging folder, the verified copy on a worker thread, the manifest, the
// name), under one progress dialog over `owner`: the song and file being
// copied, song i of n, bytes, speed, time left and Cancel. Cancel ends the
// song being copied as a cancelled transfer (nothing of it kept) and starts
// no other; the songs finished stay.
BatchRun RunBatchBackup(QWidget *owner, const BatchRunSetup &setup, const std::vector<ChosenBackup> &songs);

// The summary box: how many songs were backed up, whether the run was
// cancelled, and each failure with its song, the file and the reason.
QString BatchReportText(const BatchRun &run);
