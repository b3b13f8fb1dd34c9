// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/WorkWithProgress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QThread>
#include <memory>

// Prepares a modal progress dialog and runs long work on a second thread. RunOnWorker waits in a
// local event loop, which keeps the caller's windows responsive until the thread reports its end.
void SetUpProgressDialog(QProgressDialog &dialog, const QString &objectName, const QString &title, const QString &label,
                         int delayMs)
{
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setLabelText(label);
    dialog.setMinimumWidth(460);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setRange(0, 1000);
    dialog.setMinimumDuration(delayMs);
    // Starts the clock for the delay, so range and delay are set before it.
    dialog.setValue(0);
}

void RunOnWorker(const std::function<void()> &work, const std::function<void()> &stop)
{
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create(work));
    // Declared after worker, so it runs before the thread object is destroyed, even when an
    // exception leaves the loop. It also runs after a normal end, so stop must tolerate finished
    // work.
    const auto joinWorker = qScopeGuard([&] {
        stop();
        worker->wait();
    });
    // Connected before the start, so that even work that ends at once still stops the loop.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
}
