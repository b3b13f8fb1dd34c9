// SPDX-License-Identifier: GPL-3.0-or-later
// The card read and the library scan of the main window. Both run on
// workers, so that the window shows at once and never waits for a slow or
// sleeping disk; each grid is filled when its scan lands. Only the latest
// request of each side counts: an earlier one still running is told to stop
// and its result is dropped unseen.
#include "app/MainForm.h"
#include "app/WindowInputBlocker.h"
#include "app/widgets/GridPainting.h"
#include "card/CardInfo.h"
#include "common/TextHelpers.h"
#include "library/SongBackups.h"
#include "platform/FolderListing.h"
#include "transfer/Staging.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <new>
#include <utility>

namespace {

// Scans wait on disks that may be slow or gone. A pool of their own keeps a
// scan stuck on a dead card from holding up the next one. It belongs to the
// application, whose end waits for the scans still running; they stop at
// their next folder once their window has gone.
QThreadPool &scanWorkers()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(8);
    }
    return *pool;
}

struct CardScanResult {
    Dravelle_Info card;
    QString failure;
};

struct LibraryScanResult {
    cSongBackups backups;
    QString failure;
};

// What went wrong on a worker, said on the main thread by the window's
// error handler: exceptions never cross threads.
template <typename Result, typename Work>
void runGuarded(Result &result, Work &&work)
{
    try {
        work();
    } catch (const std::bad_alloc &) {
        result.failure = TForm1::tr("There is not enough memory to read it.");
    } catch (const std::exception &error) {
        result.failure = QString::fromLocal8Bit(error.what());
    }
}

template <typename Result, typename Work>
QFuture<Result> runScan(Work work)
{
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    scanWorkers().start([promise, work = std::move(work)]() mutable {
        promise->addResult(work());
        promise->finish();
    });
    return future;
}

std::function<bool()> stopCheck(const std::function<void(const QString &)> &seam, const QString &folder,
                                const std::shared_ptr<std::atomic_bool> &stop)
{
    return [seam, folder, stop] {
        if (seam)
            seam(folder);
        return stop->load();
    };
}

}  // namespace

bool WaitForScanWorkers(int ms)
{
    return scanWorkers().waitForDone(ms);
}

void TForm1::requestCardScan(const Volume &drive, bool removeLeftovers, bool keepModelPicture)
{
    ScanRequest &request = m_cardScan;
    if (request.stop)
        request.stop->store(true);
    const auto stop = std::make_shared<std::atomic_bool>(false);
    const QString root = IncludeTrailingPathDelimiter(drive.rootPath);
    request.stop = stop;
    request.pending = true;
    request.folder = root;
    request.keepModelPicture = keepModelPicture;
    const quint64 generation = ++request.generation;

    if (m_cardInfo.RootDir != root) {
        // Another drive: the songs shown are not its songs, nor is a row
        // picked or a heading clicked while they were read meant for it.
        m_cardInfo.ClearSongs();
        m_cardInfo.HasSongs = false;
        ClearGrid(*sgSongList);
        applySongStateTips();
        showModelPicture(0);
        request.pick.clear();
        request.sortClicks.clear();
    }
    //: The card's status line while the card is read.
    setCardStatusText(tr("Reading card…"));
    updateCopyButton();

    auto *watcher = new QFutureWatcher<CardScanResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (!m_cardScan.pending || generation != m_cardScan.generation)
            return;  // superseded: never shown
        CardScanResult result = watcher->future().takeResult();
        m_cardScan.pending = false;
        m_cardScan.stop.reset();
        guarded([&] {
            cardScanLanded(result.card);
            //: %1 tells what went wrong (a sentence).
            const QString failed = tr("The card could not be read. %1");
            if (!result.failure.isEmpty())
                throw CorvaneError(failed.arg(result.failure));
        });
    });
    watcher->setFuture(runScan<CardScanResult>([drive, removeLeftovers, stop, seam = m_scanSeam] {
        CardScanResult result;
        runGuarded(result, [&] {
            // What a transfer cut off by a crash or a pulled plug left behind
            // goes before anything is scanned.
            if (removeLeftovers)
                RemoveTransferLeftovers(QString(), drive.rootPath);
            result.card.StopRequested = stopCheck(seam, drive.rootPath, stop);
            result.card.ReadCard(drive);
        });
        result.card.StopRequested = nullptr;
        return result;
    }));
}

void TForm1::cardScanLanded(Dravelle_Info &scan)
{
    // The heading-click sort state is the window's and outlives the scan.
    m_cardInfo.DiskInfoBuf = std::move(scan.DiskInfoBuf);
    m_cardInfo.SongInfoBuf = std::move(scan.SongInfoBuf);
    m_cardInfo.Model = scan.Model;
    m_cardInfo.RootDir = scan.RootDir;
    m_cardInfo.RolandDir = scan.RolandDir;
    m_cardInfo.SongsDir = scan.SongsDir;
    m_cardInfo.HasSongs = scan.HasSongs;
    m_cardInfo.Songs = std::move(scan.Songs);
    m_cardInfo.CurrentIndex = scan.CurrentIndex;
    m_cardInfo.CurrentFolder = scan.CurrentFolder;

    // Headings clicked while the card was being read sort what it found.
    for (const int column : std::as_const(m_cardScan.sortClicks))
        m_cardInfo.SortSongs(column);
    m_cardScan.sortClicks.clear();
    const quint8 model = FillSongGrid();
    if (const QString pick = std::exchange(m_cardScan.pick, QString()); !pick.isEmpty()) {
        const auto &songs = m_cardInfo.Songs;
        const auto found = std::find_if(songs.cbegin(), songs.cend(),
                                        [&pick](const SongListItem &song) { return song.DirName == pick; });
        if (found != songs.cend())
            sgSongList->SetRow(int(found - songs.cbegin()) + SongGrid::FixedRows);
    }
    Splitter1Moved();
    if (!m_cardScan.keepModelPicture)
        showModelPicture(model);
    updateCopyButton();
    announceIfLanded();
}

void TForm1::cardRowPicked()
{
    if (!m_cardScan.pending)
        return;
    const SongListItem *song = selectedCardSong();
    m_cardScan.pick = song ? song->DirName : QString();
}

void TForm1::backupRowPicked()
{
    if (!m_libraryScan.pending)
        return;
    const SongBackupsListItem *backup = selectedBackup();
    m_libraryScan.pick = backup ? backup->SongFolderName : QString();
}

void TForm1::waitForLanding(const ScanRequest &request)
{
    if (!request.pending || rescanWaitMs <= 0)
        return;
    const WindowInputBlocker blocker(this);
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(rescanWaitMs);
    QEventLoop *const outer = std::exchange(m_landingLoop, &loop);
    while (request.pending && timeout.isActive())
        loop.exec();
    m_landingLoop = outer;
}

void TForm1::discardCardScan()
{
    if (m_cardScan.stop)
        m_cardScan.stop->store(true);
    m_cardScan.stop.reset();
    m_cardScan.pending = false;
    m_cardScan.sortClicks.clear();
    m_cardScan.pick.clear();
    ++m_cardScan.generation;
    updateCopyButton();
    announceIfLanded();
}

void TForm1::UpdateLibraryStatus()
{
    requestLibraryScan();
}

void TForm1::requestLibraryScan(bool removeLeftovers)
{
    ScanRequest &request = m_libraryScan;
    if (request.stop)
        request.stop->store(true);
    // Every scan inverts the name order, also one superseded before it landed.
    const bool nameAscending = request.pending ? m_requestedNameAscending : m_songBackups.NameAscending;
    m_requestedNameAscending = !nameAscending;
    if (!request.pending)
        m_libraryStatusBeforeScan = StatusBarBackupListPanel->text();
    const auto stop = std::make_shared<std::atomic_bool>(false);
    const QString folder = m_songBackups.LibraryDir;
    request.stop = stop;
    request.pending = true;
    request.folder = folder;
    const quint64 generation = ++request.generation;

    if (folder != m_shownLibraryDir) {
        // Another library: the backups shown are not in it, nor is a row
        // picked or a heading clicked while they were read meant for it.
        m_songBackups.ClearBackups();
        m_songBackups.Count = 0;
        ClearGrid(*sgBackupList);
        request.pick.clear();
        request.sortClicks.clear();
    }
    //: The library's status line while the library is read.
    StatusBarBackupListPanel->setText(tr("Reading library…"));
    updateCopyButton();

    auto *watcher = new QFutureWatcher<LibraryScanResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (!m_libraryScan.pending || generation != m_libraryScan.generation)
            return;  // superseded: never shown
        LibraryScanResult result = watcher->future().takeResult();
        m_libraryScan.pending = false;
        m_libraryScan.stop.reset();
        guarded([&] {
            libraryScanLanded(result.backups);
            //: %1 tells what went wrong (a sentence).
            const QString failed = tr("The library could not be read. %1");
            if (!result.failure.isEmpty())
                throw CorvaneError(failed.arg(result.failure));
        });
    });
    watcher->setFuture(runScan<LibraryScanResult>([folder, nameAscending, removeLeftovers, stop, seam = m_scanSeam] {
        LibraryScanResult result;
        runGuarded(result, [&] {
            if (removeLeftovers)
                RemoveTransferLeftovers(folder, QString());
            result.backups.LibraryDir = folder;
            result.backups.NameAscending = nameAscending;
            result.backups.StopRequested = stopCheck(seam, folder, stop);
            result.backups.ScanBackups();
        });
        result.backups.StopRequested = nullptr;
        return result;
    }));
}

void TForm1::libraryScanLanded(cSongBackups &scan)
{
    // The other columns' sort directions are the window's and outlive the scan.
    m_songBackups.Items = std::move(scan.Items);
    m_songBackups.Count = scan.Count;
    m_songBackups.NameAscending = scan.NameAscending;
    m_shownLibraryDir = scan.LibraryDir;

    // Headings clicked while the library was being read sort what it found.
    for (const int column : std::as_const(m_libraryScan.sortClicks))
        m_songBackups.SortBackups(column);
    m_libraryScan.sortClicks.clear();

    // A library without backups leaves the line as it was before the scan.
    StatusBarBackupListPanel->setText(m_libraryStatusBeforeScan);
    const qint64 total = FillBackupGrid();
    if (const QString pick = std::exchange(m_libraryScan.pick, QString()); !pick.isEmpty()) {
        const auto &items = m_songBackups.Items;
        const auto found = std::find_if(items.cbegin(), items.cend(), [&pick](const SongBackupsListItem &backup) {
            return backup.SongFolderName == pick;
        });
        if (found != items.cend())
            sgBackupList->SetRow(int(found - items.cbegin()) + SongGrid::FixedRows);
    }
    refreshSongStates();
    const int n = m_songBackups.Count;
    if (n != 0)
        StatusBarBackupListPanel->setText(SongsStatusText(n, total));
    updateCopyButton();
    announceIfLanded();
}

void TForm1::updateCopyButton()
{
    const bool usable = m_copyButtonArmed && !scansPending();
    // Disabled, the button that has the focus would hand it on to the next
    // control, the library grid, whose focus-in turns the button into
    // Copy to BR. So while it has the focus it is made inert instead.
    const bool keepFocus = !usable && focusWidget() == BitBtnCopy && BitBtnCopy->isEnabled();
    BitBtnCopy->setInert(keepFocus);
    if (!keepFocus)
        BitBtnCopy->setEnabled(usable);
    updateBackUpNewSongs1();
}

void TForm1::announceIfLanded()
{
    if (m_landingLoop)
        m_landingLoop->quit();
    if (!scansPending()) {
        emit scansLanded();
        considerAttachedCard();
    }
}
