// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/BatchTransfer.h"

#include <functional>
#include <vector>

class FolderCopier;
class QWidget;

struct BatchWindowOptions {
    QString title;  // the progress dialog's: "Backing up...", "Restoring..."
    int progressDelayMs = 700;
    // Test seam: reaches each song's copy engine before it starts.
    std::function<void(FolderCopier &)> prepareCopier;
    // Backup: asked once for the run when a card cannot give a song in
    // full (BatchHooks::rescue).
    std::function<bool(const QString &file, const QString &reason)> rescue;
};

// Runs a batch (transfer/BatchTransfer) under one progress dialog over
// `owner`: song i of n, the song and file being copied, bytes, speed, time
// left and Cancel. Each copy runs on a worker thread while the window
// paints; Cancel ends the song being copied (nothing of it kept) and starts
// no other; the songs finished stay.
BatchRun RunBatchWithProgress(QWidget *owner, const BatchSetup &setup, const std::vector<BatchSong> &songs,
                              const BatchWindowOptions &options);
