// SPDX-License-Identifier: GPL-3.0-or-later
// File → Restore Songs: the backups chosen in one list restored in one run,
// in the order of the song folders they were made of. The work is the
// core's (transfer/BatchRestore, BatchTransfer).
#include "app/MainForm.h"
#include "app/WindowInputBlocker.h"
#include "app/dialogs/BatchRunProgress.h"
#include "app/dialogs/CopyFilesForm.h"
#include "app/dialogs/RestoreSongsForm.h"
#include "card/BrDrive.h"
#include "card/CardInfo.h"
#include "common/Messages.h"
#include "library/BackupVerification.h"
#include "library/SongBackups.h"
#include "platform/RunTime.h"
#include "transfer/Staging.h"

#include <QDir>
#include <QEventLoop>
#include <QHash>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QThread>
#include <atomic>
#include <exception>
#include <memory>

namespace {

// The backups with their manifests and the check of each against its
// manifest, read on a worker thread while the window keeps painting.
std::vector<RestoreRow> readRowsOffTheMainThread(const QString &libraryDir, QString *failure)
{
    std::vector<RestoreRow> rows;
    std::atomic_bool stop{false};
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            const std::vector<RestoreCandidate> candidates =
                ReadRestoreCandidates(libraryDir, [&stop] { return stop.load(); });
            QStringList names;
            for (const RestoreCandidate &candidate : candidates)
                names << candidate.backupName;
            const VerificationSummary summary = names.isEmpty() ? VerificationSummary{}
                                                                : VerifyBackups(libraryDir, names, {}, &stop);
            QHash<QString, const BackupVerdict *> verdicts;
            for (const BackupVerdict &verdict : summary.backups)
                verdicts.insert(verdict.backupName, &verdict);
            for (const RestoreCandidate &candidate : candidates) {
                RestoreRow row{candidate, BackupVerdict::Status::NotChecked, QString()};
                if (const BackupVerdict *verdict = verdicts.value(candidate.backupName)) {
                    row.state = verdict->status;
                    row.stateDetail = verdict->reason;
                    for (const FileDamage &damage : verdict->damage)
                        row.stateDetail += (row.stateDetail.isEmpty() ? QString() : QStringLiteral("\n")) + damage.path
                            + QStringLiteral(": ") + damage.detail;
                }
                rows.push_back(std::move(row));
            }
        } catch (const std::exception &error) {
            *failure = QString::fromLocal8Bit(error.what());
        }
    }));
    const auto joinWorker = qScopeGuard([&] {
        stop = true;
        worker->wait();
    });
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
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
        m_messages.error(QStringLiteral("There is no BR card to restore songs onto."));
        return;
    }
    const QString library = m_songBackups.LibraryDir;
    if (!DirectoryExists(library)) {
        m_messages.error(QStringLiteral("The library folder \"%1\" cannot be found, so no song can be restored.")
                             .arg(QDir::toNativeSeparators(library)));
        return;
    }
    // What an earlier transfer cut off by a crash left behind goes first.
    RemoveTransferLeftovers(library, drive.rootPath);

    QString failure;
    std::vector<RestoreRow> rows = readRowsOffTheMainThread(library, &failure);
    if (!failure.isEmpty()) {
        m_messages.error(QStringLiteral("The library's backups could not be read. ") + failure);
        return;
    }
    if (rows.empty()) {
        m_messages.information(QStringLiteral("There are no song backups in the library to restore."));
        return;
    }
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
    options.title = QStringLiteral("Restoring...");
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
