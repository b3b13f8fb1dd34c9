// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/SecondCopy.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// What a window run of the pending second copies did.
struct SecondCopyWindowRun {
    SecondCopyRun run;
    QStringList failures;  // one line per backup not copied: its name and why
    QString error;         // the run could not go on (out of memory, say)
};

// Makes the pending second copies of the library `libraryDir` in
// `secondPlace` on a worker thread, with a modal progress dialog over
// `owner` (backup i of n, its bytes, Cancel) that shows once the work has
// taken `progressDelayMs`. `workerSeam`, when set, is called on the worker
// before each copy (a test holds the run there).
SecondCopyWindowRun RunSecondCopiesWithProgress(QWidget *owner, const QString &libraryDir, const QString &secondPlace,
                                                int progressDelayMs,
                                                const std::function<void(const QString &backup)> &workerSeam = {});

// The text of the box that ends such a run: the summary, then the failures.
QString SecondCopyWindowRunText(const SecondCopyWindowRun &done);
