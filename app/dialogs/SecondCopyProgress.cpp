// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/SecondCopyProgress.h"

#include "app/widgets/WorkWithProgress.h"
#include "common/TextHelpers.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QProgressDialog>
#include <atomic>
#include <exception>
#include <new>

namespace {

// Where the run is, left by the worker for the dialog.
struct Shown {
    QString backup;
    int index = 0;  // from 0
    // Stays 0 until the first report, which the showing takes as nothing to draw yet.
    int count = 0;
    CopyProgress copy;
};

// Blank-line breaks go first: replacing single breaks first would turn each of them into two
// spaces.
QString oneLine(QString text)
{
    return text.replace(QStringLiteral("\r\n\r\n"), QStringLiteral(" "))
        .replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

QString progressText(const Shown &shown)
{
    //: %1 is a backup's name, %2 and %3 count the backups, %4 and %5 are sizes ("1.2 MB").
    return QCoreApplication::translate("SecondCopyProgress", "Copying \"%1\" to the second place (%2 of %3)\n%4 of %5")
        .arg(shown.backup)
        .arg(shown.index + 1)
        .arg(shown.count)
        .arg(FormatSize(shown.copy.bytesDone, 0), FormatSize(shown.copy.bytesTotal, 0));
}

}  // namespace

SecondCopyWindowRun RunSecondCopiesWithProgress(QWidget *owner, const QString &libraryDir, const QString &secondPlace,
                                                int progressDelayMs,
                                                const std::function<void(const QString &backup)> &workerSeam)
{
    QProgressDialog dialog(owner);
    //: The caption of the progress window.
    SetUpProgressDialog(
        dialog, QStringLiteral("SecondCopyProgressDialog"),
        QCoreApplication::translate("SecondCopyProgress", "Updating Second Copy..."),
        QCoreApplication::translate("SecondCopyProgress", "Looking for backups without a second copy..."),
        progressDelayMs);
    // Set in the main thread by the dialog and read by the worker between and during copies, hence
    // atomic.
    std::atomic_bool cancel{false};
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        cancel = true;
        dialog.setLabelText(QCoreApplication::translate("SecondCopyProgress", "Cancelling..."));
    });

    // As the library check does: the worker leaves its latest progress, and
    // at most one showing of it waits in the main thread's queue.
    QMutex latestLock;
    Shown latest;
    std::atomic_bool showQueued{false};
    const auto show = [&] {
        // Cleared before the progress is read: a report that comes after the read then queues
        // another showing. Cleared afterwards, the last report could stay undrawn.
        showQueued = false;
        Shown shown;
        {
            const QMutexLocker locker(&latestLock);
            shown = latest;
        }
        // After Cancel the label must keep its "Cancelling..." text; a count of 0 would also
        // divide by zero below.
        if (cancel || shown.count == 0)
            return;
        dialog.setLabelText(progressText(shown));
        const qint64 within = shown.copy.bytesTotal > 0 ? shown.copy.bytesDone * 1000 / shown.copy.bytesTotal : 0;
        // Each backup weighs the same whatever its size: half way through the second of four, (1 *
        // 1000 + 500) / 4 sets 375.
        dialog.setValue(qBound(0, int((shown.index * 1000 + within) / shown.count), 999));
    };
    const auto report = [&](const Shown &shown) {
        {
            const QMutexLocker locker(&latestLock);
            latest = shown;
        }
        // Only the report that turns the flag from false to true posts a showing; later ones just
        // replace what it will read.
        if (!showQueued.exchange(true))
            QMetaObject::invokeMethod(&dialog, show, Qt::QueuedConnection);
    };

    SecondCopyWindowRun done;
    SecondCopyRunHooks hooks;
    hooks.cancelled = [&cancel] { return cancel.load(); };
    // Plain ints will do, as only the hooks use them; the main thread gets their values through
    // the locked copy.
    int index = 0;
    int count = 0;
    hooks.planned = [&count](int pending) { count = pending; };
    hooks.copy = [&](const PendingSecondCopy &backup, const QString &source, const QString &destination) {
        if (workerSeam)
            workerSeam(backup.name);
        // Keeps the total from falling below the backup's own number and above 0, so the showing
        // never drops it.
        Shown shown{backup.name, index, qMax(count, index + 1), CopyProgress{}};
        // Names the backup before its first bytes are copied.
        report(shown);
        return CopyInForeground(
            source, destination,
            [&](const CopyProgress &progress) {
                shown.copy = progress;
                report(shown);
            },
            [&cancel] { return cancel.load(); });
    };
    hooks.done = [&](const PendingSecondCopy &backup, const TransferResult &result) {
        // Failed and cancelled copies count too, so the next backup gets its own number.
        ++index;
        if (!result.report.succeeded && !result.report.cancelled)
            //: A backup whose second copy was not made: %1 is its name, %2 why.
            done.failures << QCoreApplication::translate("SecondCopyProgress", "\"%1\": %2")
                                 .arg(backup.name, oneLine(result.report.text));
    };
    // The work uses this function's locals by reference and its result is read right after, so
    // this call must not return before the work has ended.
    RunOnWorker(
        [&] {
            // bad_alloc is itself a std::exception, so its handler has to come first to give its
            // own text.
            try {
                done.run = MakePendingSecondCopies(libraryDir, secondPlace, hooks);
            } catch (const std::bad_alloc &) {
                done.error = QCoreApplication::translate("SecondCopyProgress",
                                                         "There is not enough memory to make the second copies.");
            } catch (const std::exception &e) {
                done.error = QString::fromLocal8Bit(e.what());
            }
        },
        [&cancel] { cancel = true; });
    // A showing still queued is discarded with the dialog, its context object.
    dialog.hide();
    return done;
}

QString SecondCopyWindowRunText(const SecondCopyWindowRun &done)
{
    // When an exception ended the run, its summary was never assigned, so the error is told
    // instead.
    if (!done.error.isEmpty())
        //: %1 tells what went wrong (a sentence).
        return QCoreApplication::translate("SecondCopyProgress", "The second copies could not be made. %1")
            .arg(done.error);
    QString text = SecondCopyRunText(done.run);
    if (!done.failures.isEmpty())
        text += QStringLiteral("\r\n\r\n") + done.failures.join(QStringLiteral("\r\n\r\n"));
    return text;
}
