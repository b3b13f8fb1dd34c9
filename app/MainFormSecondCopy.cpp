// SPDX-License-Identifier: GPL-3.0-or-later
// File → Update Second Copy, and the same run started by itself when the
// second place is there with copies pending. The work is the core's
// (transfer/SecondCopy).
#include "app/MainForm.h"
#include "app/WindowInputBlocker.h"
#include "app/dialogs/CopyFilesForm.h"
#include "app/dialogs/SecondCopyProgress.h"
#include "common/Messages.h"
#include "library/SecondPlace.h"
#include "library/SongBackups.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

namespace {
// How long an automatic run waits for a transfer or a dialog to end.
constexpr int BusyRetryMs = 1000;
}  // namespace

void TForm1::UpdateSecondCopy1Click()
{
    if (m_transferRunning)
        return;
    if (StoredSecondPlace().isEmpty()) {
        m_messages.information(tr("No second place is set. Choose a folder on another disk in File > "
                                  "Preferences (\"Keep a second copy of every backup in:\")."));
        return;
    }
    makeSecondCopies(false);
}

void TForm1::makeSecondCopies(bool automatic)
{
    CreateDialogs();
    SecondCopyWindowRun done;
    {
        // One long job at a time; the window takes no input until it ends.
        const QScopedValueRollback running(m_transferRunning, true);
        const WindowInputBlocker blocker(this);
        updateBackUpNewSongs1();
        startLongWork();
        done = RunSecondCopiesWithProgress(this, m_songBackups.LibraryDir, StoredSecondPlace(),
                                           FormCopyFiles->progressDelayMs, secondCopySeam);
    }
    updateBackUpNewSongs1();
    refreshSongStates();
    // Nobody asked: a run that found nothing to do says nothing.
    if (automatic && done.error.isEmpty() && (done.run.wanted == 0 || !done.run.refusal.isEmpty()))
        return;
    const QString text = SecondCopyWindowRunText(done);
    noticeIfAway(text);
    if (done.error.isEmpty() && SecondCopyRunSucceeded(done.run))
        m_messages.information(text);
    else
        m_messages.error(text);
}

void TForm1::lookForPendingSecondCopies()
{
    const QString place = StoredSecondPlace();
    if (place.isEmpty())
        return;
    if (m_secondCopyLookup) {
        m_lookForSecondCopiesAgain = true;
        return;
    }
    const QString library = m_songBackups.LibraryDir;
    auto pending = std::make_shared<std::atomic_int>(-1);
    m_secondCopiesPending = pending;
    m_secondCopyLookup.reset(QThread::create([place, library, pending] {
        if (CheckSecondPlace(place).ready())
            *pending = int(PendingSecondCopies(library, place).size());
    }));
    connect(
        m_secondCopyLookup.get(), &QThread::finished, this, [this] { guarded([this] { secondCopyLookupDone(); }); },
        Qt::QueuedConnection);
    m_secondCopyLookup->start(QThread::LowPriority);
}

void TForm1::secondCopyLookupDone()
{
    if (!m_secondCopyLookup)
        return;
    m_secondCopyLookup->wait();
    m_secondCopyLookup.reset();
    if (m_lookForSecondCopiesAgain) {
        m_lookForSecondCopiesAgain = false;
        lookForPendingSecondCopies();
        return;
    }
    if (!m_secondCopiesPending || *m_secondCopiesPending <= 0)
        return;
    // Never under a transfer or a dialog the user is in: tried again once
    // they have ended.
    if (m_transferRunning || QApplication::activeModalWidget()) {
        QTimer::singleShot(BusyRetryMs, this, [this] { guarded([this] { lookForPendingSecondCopies(); }); });
        return;
    }
    makeSecondCopies(true);
}
