// SPDX-License-Identifier: GPL-3.0-or-later
// File → Restore Songs: the backups chosen in one list restored in one run,
// in the order of the song folders they were made of. The work is the
// core's (transfer/BatchRestore, BatchTransfer).
#include "app/MainForm.h"
#include "app/WindowInputBlocker.h"
#include "app/dialogs/BatchRunProgress.h"
#include "app/dialogs/CopyFilesForm.h"
#include "app/widgets/WorkWithProgress.h"
#include "app/dialogs/RestoreSongsForm.h"
#include "app/dialogs/VerifyLibraryForm.h"
#include "card/BrDrive.h"
#include "card/CardInfo.h"
#include "common/Messages.h"
#include "library/BackupVerification.h"
#include "library/SongBackups.h"
#include "platform/RunTime.h"
#include "transfer/Staging.h"

#include <QDir>
#include <QHash>
#include <QScopedValueRollback>
#include <atomic>
#include <exception>

namespace {

// The backups with what their manifests record, read on a worker thread
// while the window keeps painting.
std::vector<RestoreCandidate> readCandidatesOffTheMainThread(const QString &libraryDir, QString *failure)
{
    std::vector<RestoreCandidate> candidates;
    std::atomic_bool stop{false};
    RunOnWorker(
        [&] {
            try {
                candidates = ReadRestoreCandidates(libraryDir, [&stop] { return stop.load(); });
            } catch (const std::exception &error) {
                *failure = QString::fromLocal8Bit(error.what());
            }
        },
        [&stop] { stop = true; });
    return candidates;
}

// Each backup with what the check against its manifest found. A backup the
// check did not reach (the user cancelled it) is shown as not checked but
// offered as usual: its restore still compares every byte it reads.
std::vector<RestoreRow> rowsOf(std::vector<RestoreCandidate> candidates, const VerificationSummary &summary)
{
    QHash<QString, const BackupVerdict *> verdicts;
    for (const BackupVerdict &verdict : summary.backups)
        verdicts.insert(verdict.backupName, &verdict);
    std::vector<RestoreRow> rows;
    for (RestoreCandidate &candidate : candidates) {
        RestoreRow row;
        row.candidate = std::move(candidate);
        if (const BackupVerdict *verdict = verdicts.value(row.candidate.backupName)) {
            row.state = verdict->status;
            row.stateDetail = verdict->reason;
            for (const FileDamage &damage : verdict->damage)
                row.stateDetail += (row.stateDetail.isEmpty() ? QString() : QStringLiteral("\n")) + damage.path
                    + QStringLiteral(": ") + damage.detail;
        } else {
            row.state = BackupVerdict::Status::NotChecked;
            row.stateDetail = TForm1::tr("The check was cancelled before it reached this backup.");
            row.checkCancelled = true;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

void TForm1::RestoreSongs1Click()
{
    // One transfer at a time; the window takes no input until this one ends.
    if (m_transferRunning || m_cardScan.pending)
        return;
    CreateDialogs();
    QScopedValueRollback running(m_transferRunning, true);
    const WindowInputBlocker blocker(this);

    const Volume drive = DriveComboBox1->SelectedVolume();
    const QString songsDir = m_cardInfo.SongsDir;
    if (songsDir.isEmpty() || !DirectoryExists(songsDir)) {
        m_messages.error(tr("There is no BR card to restore songs onto."));
        return;
    }
    const QString library = m_songBackups.LibraryDir;
    if (!DirectoryExists(library)) {
        //: %1 is the library folder's path.
        m_messages.error(tr("The library folder \"%1\" cannot be found, so no song can be restored.")
                             .arg(QDir::toNativeSeparators(library)));
        return;
    }
    // What an earlier transfer cut off by a crash left behind goes first.
    RemoveTransferLeftovers(library, drive.rootPath);

    QString failure;
    std::vector<RestoreCandidate> candidates = readCandidatesOffTheMainThread(library, &failure);
    if (!failure.isEmpty()) {
        //: %1 tells what went wrong (a sentence).
        m_messages.error(tr("The library's backups could not be read. %1").arg(failure));
        return;
    }
    if (candidates.empty()) {
        m_messages.information(tr("There are no song backups in the library to restore."));
        return;
    }
    // Each backup read back against its manifest, under the progress window
    // of Verify Library (Cancel there leaves the rest unchecked).
    const VerificationSummary summary =
        RunLibraryVerification(this, library, verifyProgressDelayMs, verificationSeam, &failure);
    if (!failure.isEmpty()) {
        m_messages.error(tr("The library could not be checked. %1").arg(failure));
        return;
    }
    std::vector<RestoreRow> rows = rowsOf(std::move(candidates), summary);
    TFormRestoreSongs dialog(this);
    dialog.setRows(std::move(rows), songsDir, m_diskFree(drive.rootPath), drive.label);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<BatchSong> chosen = dialog.chosen();
    if (chosen.empty())
        return;

    BatchSetup setup;
    setup.direction = BatchDirection::Restore;
    setup.songsDir = songsDir;
    setup.freeBytes = [&] { return m_diskFree(drive.rootPath); };
    setup.driveName = drive.rootPath;
    BatchWindowOptions options;
    //: The caption of the progress window.
    options.title = tr("Restoring...");
    options.progressDelayMs = FormCopyFiles->progressDelayMs;
    options.prepareCopier = FormCopyFiles->prepareCopier;
    const BatchRun run = RunBatchWithProgress(this, setup, chosen, options);

    // One rescan of the card for the whole run.
    if (!run.results.empty()) {
        requestCardScan(drive, false, true);
        waitForCardScan();
    }
    const QString text = BatchReportText(run);
    if (run.refusal.isEmpty() && run.tally.failed == 0 && !run.tally.cancelled)
        m_messages.information(text);
    else
        m_messages.error(text);
}
