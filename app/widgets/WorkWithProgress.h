// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QProgressDialog;

// The program's progress dialog: application-modal, a bar of 0 to 1000 that
// stays when it reaches the end, shown only once the work has taken
// `delayMs`.
void SetUpProgressDialog(QProgressDialog &dialog, const QString &objectName, const QString &title, const QString &label,
                         int delayMs);

// Runs `work` on a worker thread while the main thread keeps the windows
// alive, and returns once it has ended. However this is left, `stop` is
// called and the worker joined first, so that nothing the work writes to
// goes away under it.
void RunOnWorker(const std::function<void()> &work, const std::function<void()> &stop);
