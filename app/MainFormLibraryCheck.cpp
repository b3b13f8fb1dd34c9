// SPDX-License-Identifier: GPL-3.0-or-later
// File → Verify Library: every backup read again and compared with what was
// verified when it was made. The work is the core's (library/BackupVerification).
#include "app/MainForm.h"
#include "app/WindowInputBlocker.h"
#include "app/dialogs/VerifyLibraryForm.h"
#include "common/Messages.h"
#include "library/SongBackups.h"
#include "platform/RunTime.h"

#include <QScopedValueRollback>

void TForm1::VerifyLibrary1Click()
{
    // One long job at a time: a check does not start during a transfer.
    if (m_transferRunning)
        return;
    const QScopedValueRollback running(m_transferRunning, true);
    const WindowInputBlocker blocker(this);

    const QString library = m_songBackups.LibraryDir;
    if (!DirectoryExists(library)) {
        //: %1 is the library folder's path.
        m_messages.error(tr("The library folder \"%1\" cannot be found, so no backup can be checked.").arg(library));
        return;
    }
    QString failure;
    const VerificationSummary summary =
        RunLibraryVerification(this, library, verifyProgressDelayMs, verificationSeam, &failure);
    if (!failure.isEmpty()) {
        //: %1 tells what went wrong (a sentence).
        m_messages.error(tr("The library could not be checked. %1").arg(failure));
        return;
    }
    if (summary.backups.empty() && !summary.cancelled) {
        m_messages.information(tr("The library holds no backups to check."));
        return;
    }
    TFormVerifyLibrary dialog(this);
    dialog.showSummary(summary);
    dialog.exec();
}
