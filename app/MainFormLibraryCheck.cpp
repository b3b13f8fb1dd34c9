// SPDX-License-Identifier: GPL-3.0-or-later
// File → Verify Library: every backup read again, in the library and in the
// second place, and compared with what was verified when it was made; Repair
// mends a copy from the intact one in the other place. The work is the
// core's (library/PlacesVerification, transfer/BackupRepair).
#include "app/MainForm.h"
#include "app/WindowInputBlocker.h"
#include "app/dialogs/CopyFilesForm.h"
#include "app/dialogs/VerifyLibraryForm.h"
#include "common/Messages.h"
#include "library/SecondPlace.h"
#include "library/SongBackups.h"
#include "platform/RunTime.h"

#include <QDir>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {

// What a repair did: the summary, then each backup's report.
QString repairReport(const RepairRun &run)
{
    QString text = RepairRunText(run);
    for (const BackupRepairResult &result : run.results)
        text += QStringLiteral("\n\n") + result.report.text;
    return text;
}

}  // namespace

void TForm1::VerifyLibrary1Click()
{
    // One long job at a time: a check does not start during a transfer.
    if (m_transferRunning)
        return;
    const QScopedValueRollback running(m_transferRunning, true);
    const WindowInputBlocker blocker(this);
    // Back up New Songs is offered again once this has ended, even when the
    // grids changed while it ran.
    const auto offerAgain = qScopeGuard([this] {
        m_transferRunning = false;
        updateBackUpNewSongs1();
    });

    const QString library = m_songBackups.LibraryDir;
    if (!DirectoryExists(library)) {
        //: %1 is the library folder's path.
        m_messages.error(tr("The library folder \"%1\" cannot be found, so no backup can be checked.").arg(library));
        return;
    }
    QString failure;
    startLongWork();
    const PlacesVerification summary =
        RunLibraryVerification(this, library, StoredSecondPlace(), verifyProgressDelayMs, verificationSeam, &failure);
    if (!failure.isEmpty()) {
        //: %1 tells what went wrong (a sentence).
        m_messages.error(tr("The library could not be checked. %1").arg(failure));
        return;
    }
    if (summary.backups.empty() && !summary.cancelled()) {
        m_messages.information(tr("The library holds no backups to check."));
        return;
    }
    //: A desktop notice when Verify Library has ended while Corvane's window was not active.
    noticeIfAway(tr("The check of the library has ended."));
    TFormVerifyLibrary dialog(this);
    dialog.showResult(summary);
    dialog.repair = [this, &dialog](PlacesVerification &result) {
        const RepairRun run = RunRepairWithProgress(&dialog, result, verifyProgressDelayMs,
                                                    FormCopyFiles ? FormCopyFiles->prepareCopier : nullptr);
        TakeRepairs(result, run);
        // The library's grid shows a backup copied back at once.
        if (run.repaired > 0) {
            UpdateLibraryStatus();
            waitForLibraryScan();
        }
        if (RepairRunSucceeded(run))
            m_messages.information(repairReport(run));
        else
            m_messages.error(repairReport(run));
    };
    dialog.exec();
}
