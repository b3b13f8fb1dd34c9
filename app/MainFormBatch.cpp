// SPDX-License-Identifier: GPL-3.0-or-later
// File → Back up New Songs: the card songs chosen in one list backed up in
// one run. The work is the core's (transfer/BatchBackup, SongTransfers).
#include "app/MainForm.h"
#include "app/WindowInputBlocker.h"
#include "app/dialogs/BackupNewSongsForm.h"
#include "app/dialogs/BatchRunProgress.h"
#include "app/dialogs/CopyFilesForm.h"
#include "app/widgets/WorkWithProgress.h"
#include "card/BrDrive.h"
#include "card/CardInfo.h"
#include "common/Messages.h"
#include "library/SecondPlace.h"
#include "library/SongBackups.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "transfer/Staging.h"

#include <QDir>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <atomic>
#include <exception>

namespace {

// The songs' states and default names, worked out on a worker thread while
// the window keeps painting (a large library takes a moment).
std::vector<BatchCandidate> planOffTheMainThread(const QString &songsDir, const std::vector<SongListItem> &songs,
                                                 const QString &libraryDir, const QString &secondPlace,
                                                 QString *failure)
{
    std::vector<BatchCandidate> candidates;
    std::atomic_bool stop{false};
    RunOnWorker(
        [&] {
            try {
                candidates = PlanBatchBackup(
                    songsDir, songs, libraryDir, [&stop] { return stop.load(); }, false, secondPlace);
            } catch (const std::exception &error) {
                *failure = QString::fromLocal8Bit(error.what());
            }
        },
        [&stop] { stop = true; });
    return candidates;
}

}  // namespace

void TForm1::updateBackUpNewSongs1()
{
    // The songs offered are those of the card listing that has landed.
    const bool offered = !m_transferRunning && !m_cardScan.pending && m_cardInfo.HasSongs && !m_cardInfo.Songs.empty();
    BackUpNewSongs1->setEnabled(offered);
    ButtonBackUpNewSongs->setEnabled(offered);
}

void TForm1::BackUpNewSongs1Click()
{
    backUpNewSongs(true);
}

void TForm1::backUpNewSongs(bool askFirst)
{
    // One transfer at a time; the window takes no input until this one ends.
    // The card must have been read first.
    if (m_transferRunning || m_cardScan.pending)
        return;
    CreateDialogs();
    QScopedValueRollback running(m_transferRunning, true);
    const WindowInputBlocker blocker(this);
    updateBackUpNewSongs1();
    const auto offerAgain = qScopeGuard([this] {
        m_transferRunning = false;
        updateBackUpNewSongs1();
    });

    if (!m_cardInfo.HasSongs || m_cardInfo.Songs.empty()) {
        if (askFirst)
            m_messages.information(tr("There are no songs on the card to back up."));
        return;
    }
    const QString library = m_songBackups.LibraryDir;
    if (!DirectoryExists(library)) {
        //: %1 is the library folder's path.
        m_messages.error(tr("The library folder \"%1\" cannot be found, so no song can be backed up.")
                             .arg(QDir::toNativeSeparators(library)));
        return;
    }
    const Volume drive = DriveComboBox1->SelectedVolume();
    // What an earlier transfer cut off by a crash left behind goes first.
    RemoveTransferLeftovers(library, drive.rootPath);

    // The songs as they are now: the list and the card record stay as they
    // were shown, even if the grid is filled again meanwhile.
    const std::vector<SongListItem> songs = m_cardInfo.Songs;
    const QString songsDir = m_cardInfo.SongsDir;
    const QString secondPlace = StoredSecondPlace();
    QString failure;
    std::vector<BatchCandidate> candidates = planOffTheMainThread(songsDir, songs, library, secondPlace, &failure);
    if (!failure.isEmpty() || candidates.size() != songs.size()) {
        //: %1 tells what went wrong (a sentence).
        m_messages.error(tr("The card's songs could not be compared with the library. %1").arg(failure));
        return;
    }

    std::vector<NewSongsRow> rows;
    rows.reserve(songs.size());
    for (size_t i = 0; i < songs.size(); ++i) {
        const SongListItem &song = songs[i];
        rows.push_back({song.SongFolder, song.SongName, song.Title,
                        IncludeTrailingPathDelimiter(songsDir) + song.DirName, song.DirName, song.NamesRoundTrip,
                        song.Size, std::move(candidates[i])});
    }
    std::vector<BatchSong> chosen;
    if (askFirst) {
        TFormBackupNewSongs dialog(this);
        dialog.setRows(library, std::move(rows));
        if (dialog.exec() != QDialog::Accepted)
            return;
        chosen = dialog.chosen();
    } else {
        // What the list would check, under its default names.
        chosen = DefaultNewSongs(rows);
    }
    if (chosen.empty())
        return;

    BatchSetup setup;
    setup.direction = BatchDirection::Backup;
    setup.libraryDir = library;
    setup.songsDir = songsDir;
    setup.cardLabel = drive.label;
    setup.cardModel = CreatedWithText(m_cardInfo.Model);
    setup.secondPlace = secondPlace;
    BatchWindowOptions options;
    //: The caption of the progress window.
    options.title = tr("Backing up...");
    options.progressDelayMs = FormCopyFiles->progressDelayMs;
    options.prepareCopier = FormCopyFiles->prepareCopier;
    options.rescue = [this](const QString &file, const QString &reason) { return AskRescue(this, file, reason); };
    startLongWork();
    const BatchRun run = RunBatchWithProgress(this, setup, chosen, options);

    // One rescan for the whole run; the songs' states follow it.
    UpdateLibraryStatus();
    waitForLibraryScan();
    showBatchReport(run);
}

void TForm1::showBatchReport(const BatchRun &run)
{
    noticeIfAway(BatchReportText(run));
    if (BatchSucceeded(run))
        m_messages.information(BatchReportText(run));
    else
        m_messages.error(BatchReportText(run));
}
