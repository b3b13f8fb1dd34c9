// SPDX-License-Identifier: GPL-3.0-or-later
// File → Restore Songs: the backups chosen in one list restored in one run,
// in the order of the song folders they were made of. The work is the
// core's (transfer/BatchRestore, BatchTransfer).
#include "app/MainForm.h"
#include "app/WindowInputBlocker.h"
#include "app/dialogs/BatchRunProgress.h"
#include "app/dialogs/CopyFilesForm.h"
#include "app/dialogs/RestoreSongsForm.h"
#include "app/widgets/WorkWithProgress.h"
#include "card/BrDrive.h"
#include "card/CardInfo.h"
#include "common/Messages.h"
#include "library/SecondPlace.h"
#include "library/SongBackups.h"
#include "platform/RunTime.h"
#include "transfer/Staging.h"

#include <QDir>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <atomic>
#include <exception>

namespace {

// The backups with what their manifests record, and the rows of the card
// offered first read as far as the list shows them, on a worker thread
// while the window keeps painting. No backup's bytes are read: a restore
// compares every byte it reads with the manifest.
std::vector<RestoreRow> readRowsOffTheMainThread(const QString &libraryDir, const QString &driveLabel, QString *failure)
{
    std::vector<RestoreRow> rows;
    std::atomic_bool stop{false};
    RunOnWorker(
        [&] {
            try {
                rows = ReadRestoreRows(libraryDir, driveLabel, [&stop] { return stop.load(); });
            } catch (const std::exception &error) {
                *failure = QString::fromLocal8Bit(error.what());
            }
        },
        [&stop] { stop = true; });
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
    // Back up New Songs is offered again once this has ended.
    const auto offerAgain = qScopeGuard([this] {
        m_transferRunning = false;
        updateBackUpNewSongs1();
    });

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
    std::vector<RestoreRow> rows = readRowsOffTheMainThread(library, drive.label, &failure);
    if (!failure.isEmpty()) {
        //: %1 tells what went wrong (a sentence).
        m_messages.error(tr("The library's backups could not be read. %1").arg(failure));
        return;
    }
    if (rows.empty()) {
        m_messages.information(tr("There are no song backups in the library to restore."));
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
    setup.secondPlace = StoredSecondPlace();
    BatchWindowOptions options;
    //: The caption of the progress window.
    options.title = tr("Restoring...");
    options.progressDelayMs = FormCopyFiles->progressDelayMs;
    options.prepareCopier = FormCopyFiles->prepareCopier;
    startLongWork();
    const BatchRun run = RunBatchWithProgress(this, setup, chosen, options);

    // One rescan of the card for the whole run.
    if (!run.results.empty()) {
        requestCardScan(drive, false, true);
        waitForCardScan();
    }
    showBatchReport(run);
}
