// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ErrorHandler.h"
#include "app/widgets/DriveComboBox.h"
#include "app/widgets/GlyphButton.h"
#include "app/widgets/SongGrid.h"
#include "library/SongVerdict.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <atomic>
#include <functional>
#include <memory>

class cSongBackups;
struct TransferReport;
struct BatchRun;
struct SongBackupsListItem;
struct SongListItem;
class Dravelle_Info;
class MessagePresenter;
class MountWatcher;
class ShellOpener;
class VolumeSource;
class TFormBackupSongFolderName;
class TFormRestoreSongName;
class TFormCopyFiles;
class TFormAbout;
class TFormPreferences;
class QEventLoop;
class SongStatesWorker;
class QThread;
struct SongStateResult;
struct VerificationProgress;

// What the main window works with; passed in so that tests can hand their own.
struct CorvaneServices {
    cSongBackups &SongBackups;
    Dravelle_Info &CardInfo;
    MessagePresenter &Messages;
    VolumeSource &Volumes;
    ShellOpener &Shell;
    // Free bytes of the file system holding a path, -1 when unknown.
    std::function<qint64(const QString &path)> DiskFree;
    // Test seam: called on a scan's worker before each song folder or backup
    // it reads, with the card's root or the library folder being read.
    std::function<void(const QString &folder)> ScanSeam = {};
    // Whether the window makes pending second copies by itself, at start
    // and when a disk is attached; tests that do not look at it turn it off,
    // so that a disk mounted by another test starts nothing under them.
    bool MakeSecondCopiesBySelf = true;
    // Test seam: called on the song states' worker before it works out the
    // states of a request (a test holds it there).
    std::function<void()> SongStatesSeam = {};
};

// Waits up to `ms` milliseconds until no card read or library scan runs on a
// worker any more, also those whose window has gone; true when none runs.
bool WaitForScanWorkers(int ms);

// The main window: the card side on the left, the library side on the
// right, the copy button between them.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(const CorvaneServices &services, QWidget *parent = nullptr);
    ~TForm1() override;

    // Creates the other five windows, hidden, in their order; once only. The
    // program calls it just after the window's first showing has been drawn,
    // and every command that opens one of them calls it first.
    void CreateDialogs();

    // Settings
    void LoadLibraryDir();
    void SaveLibraryDir();
    void FormActivate();
    void FormClose();
    void Preferences1Click();
    // File menu: re-reads every backup against its manifest and lists what
    // is intact, damaged or without manifest. Never changes a backup.
    void VerifyLibrary1Click();
    // File menu: backs up, in one run, the card songs the user checks in a
    // list (by default those not backed up or changed since their backup).
    void BackUpNewSongs1Click();
    // File menu: restores, in one run, the backups the user checks in a
    // list (those of one card, in the order of their old song folders),
    // each into the next free slot of the card.
    void RestoreSongs1Click();
    // File menu: makes the second copies that the second place lacks, with
    // progress and Cancel. The same run starts by itself when Corvane starts
    // and when a disk is attached, if copies are pending and the place is there.
    void UpdateSecondCopy1Click();

    // Card side
    void SetupSongGrid();
    quint8 FillSongGrid();
    void UpdateCardStatus(qint64 total);
    void sgSongListMouseUp(Qt::MouseButton button, int x, int y);
    void sgSongListDrawCell(QPainter &painter, int column, int row, const QRect &rect, bool focused);

    // Library side
    void SetupBackupGrid();
    qint64 FillBackupGrid();
    void UpdateLibraryStatus();
    void sgBackupListMouseUp(Qt::MouseButton button, int x, int y);
    void sgBackupListDrawCell(QPainter &painter, int column, int row, const QRect &rect, bool focused);

    // Drive list, layout
    void DriveComboBox1Enter();
    void DriveComboBox1DropDown();
    void DriveComboBox1Change();
    // The system's volumes changed (a card plugged in or pulled out): the
    // drive list follows, a BR card that appears is read when no card is
    // shown, and a card that went away is shown as not ready. Waits while a
    // transfer runs or a dialog is open.
    void volumesChanged();
    void FormResize();
    void Splitter1Moved();
    void Exit1Click();

    // Copy button, context menus, Help menu
    void sgSongListEnter();
    void sgBackupListEnter();
    void BitBtnCopyClick();
    void OpenBRFolderinWindowsExplorerClick();
    void OpenPCFolderinWindowsExplorerClick();
    void Corvanewebsite1Click();
    void About1Click();

    // Transfers
    void CopyToPC();
    void CopyToBR();

    // Texts shown in the two status lines.
    QString cardStatusText() const { return StatusBarSongListPanel->text(); }
    QString libraryStatusText() const { return StatusBarBackupListPanel->text(); }
    // True while the card songs' states (the card grid's icons and
    // tooltips) are still being worked out.
    bool songStatesPending() const;
    // The card's verdict as shown above the card grid.
    QString verdictText() const { return LabelVerdict->text(); }
    const SongVerdict &verdict() const { return m_verdict; }
    // True until the card read and the library scan asked for last have
    // landed in their grids. Meanwhile the copy button stays disabled.
    bool scansPending() const { return m_cardScan.pending || m_libraryScan.pending; }
    bool cardScanPending() const { return m_cardScan.pending; }
    bool libraryScanPending() const { return m_libraryScan.pending; }
    // The caption of the window as built from the build date and time.
    static QString BuildCaption(const char *buildDate, const char *buildTime);

    QString SongLibraryDir;
    QString DropDownDrive;

    // Components, named as the rest of the program knows them.
    QWidget *PanelLeft = nullptr;
    QWidget *PanelTopLeft = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *ImageBR = nullptr;
    QLabel *Label1 = nullptr;
    DriveComboBox *DriveComboBox1 = nullptr;
    // The strip above the card grid: the card's verdict and, while songs
    // are not safe, the way to back them up.
    QWidget *PanelVerdict = nullptr;
    QLabel *ImageVerdict = nullptr;
    QLabel *LabelVerdict = nullptr;
    QPushButton *ButtonBackUpNewSongs = nullptr;
    SongGrid *sgSongList = nullptr;
    QStatusBar *StatusBarSongList = nullptr;
    QLabel *StatusBarSongListPanel = nullptr;
    QSplitter *Splitter1 = nullptr;
    QWidget *PanelRight = nullptr;
    QWidget *PanelMiddle = nullptr;
    GlyphButton *BitBtnCopy = nullptr;
    QWidget *PanelBackupList = nullptr;
    QWidget *PanelHeadingRight = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *ImagePC = nullptr;
    SongGrid *sgBackupList = nullptr;
    QStatusBar *StatusBarBackupList = nullptr;
    QLabel *StatusBarBackupListPanel = nullptr;
    QMenu *File1 = nullptr;
    QAction *BackUpNewSongs1 = nullptr;
    QAction *RestoreSongs1 = nullptr;
    QAction *VerifyLibrary1 = nullptr;
    QAction *UpdateSecondCopy1 = nullptr;
    QAction *Preferences1 = nullptr;
    QAction *Exit1 = nullptr;
    QMenu *Help1 = nullptr;
    QAction *Corvanewebsite1 = nullptr;
    QAction *About1 = nullptr;
    QMenu *PopupMenuBR = nullptr;
    QAction *OpeninWindowsExplorer2 = nullptr;
    QMenu *PopupMenuPC = nullptr;
    QAction *OpeninWindowsExplorer1 = nullptr;
    QList<QPixmap> ImageListBR;    // 0 unused, 1..7 models (drawn when first shown), 8 the PC
    QList<QPixmap> ImageListCopy;  // 0 arrow to the card, 1 arrow to the library

    TFormBackupSongFolderName *FormBackupSongFolderName = nullptr;
    TFormRestoreSongName *FormRestoreSongName = nullptr;
    TFormCopyFiles *FormCopyFiles = nullptr;
    TFormAbout *FormAbout = nullptr;
    TFormPreferences *FormPreferences = nullptr;

    // How long a transfer waits for the receiving side to be read again
    // before it reports anyway, in ms: a disk that hangs must not hold the
    // window for good.
    int rescanWaitMs = 20'000;

    // How long a library check runs before its progress dialog shows, in ms:
    // well within the second in which a long check must show that it runs.
    int verifyProgressDelayMs = 500;
    // Test seam: called on the check's worker with each progress report.
    std::function<void(const VerificationProgress &)> verificationSeam;
    // Test seam: called on the second copies' worker before each copy.
    std::function<void(const QString &backup)> secondCopySeam;
    // True while the window looks, off its thread, for pending second copies.
    bool lookingForSecondCopies() const { return bool(m_secondCopyLookup); }

    // A backup, restore, check or copy that took at least this long (ms)
    // and ends while the window is not active is told in a desktop notice.
    int noticeAfterMs = 10'000;
    // Test seam: takes the desktop notices instead of the desktop.
    std::function<void(const QString &title, const QString &text)> noticeSeam;

    // The index of the model shown beside "BR", 0 when hidden.
    int shownModel() const { return m_shownModel; }

signals:
    // The card read and the library scan asked for last have both landed.
    void scansLanded();
    // The card songs' states asked for last have been shown.
    void songStatesShown();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The card folder of the card grid's current row, as spelled on disk:
    // two folders can show the same trimmed name in the grid.
    QString selectedCardSongFolder() const;
    void showTransferReport(const TransferReport &report);
    // The summary of a run of several songs, as an error box when one failed.
    void showBatchReport(const BatchRun &run);
    // The records behind the grids' current rows, nullptr for an empty row.
    const SongListItem *selectedCardSong() const;
    const SongBackupsListItem *selectedBackup() const;
    void buildLayout();
    // Picks the drive the window starts on (the drive list's current entry).
    void chooseStartDrive();
    void buildCardSide();
    void buildLibrarySide();
    void connectEvents();
    void buildMenus();
    void loadPictures();
    const QPixmap &modelPicture(int model);
    void showModelPicture(int model);
    void setCardStatusText(const QString &text);
    void setCopyButtonMode(bool toLibrary);
    void watchProgramWindows();
    // Works the card songs' states out again (off the main thread) and
    // shows them as the card grid's row tooltips.
    void refreshSongStates();
    // The card and the library are read on workers, so that the window never
    // waits for a disk. Each request supersedes the one before: its result
    // is discarded, never shown. The grids are filled when a scan lands.
    // After Copy to BR the card picture stays as it was (keepModelPicture).
    void requestCardScan(const Volume &drive, bool removeLeftovers = false, bool keepModelPicture = false);
    void requestLibraryScan(bool removeLeftovers = false);
    void cardScanLanded(Dravelle_Info &scan);
    void libraryScanLanded(cSongBackups &scan);
    // The card read running is no longer wanted (the card went away).
    void discardCardScan();
    // Waits, the window taking no input, until the listing of that side
    // asked for last has landed (at most rescanWaitMs), so that a transfer's
    // report comes once the receiving grid shows the change, as it did when
    // the rescan ran on the window's thread.
    void waitForCardScan() { waitForLanding(m_cardScan); }
    void waitForLibraryScan() { waitForLanding(m_libraryScan); }
    // The user picked a row while its listing is being read: remembered by
    // folder, and made current again when the new listing lands.
    void cardRowPicked();
    void backupRowPicked();
    // The copy button and the menu entries that act on a listing are usable
    // only once it has landed.
    void updateCopyButton();
    void announceIfLanded();
    void showSongStates(const QString &songsDir, const std::vector<SongStateResult> &states);
    // Back up New Songs: with the list (`askFirst`), or at once with what the
    // list checks by default, saying nothing when no song needs a backup.
    void backUpNewSongs(bool askFirst);
    // A card was attached (plugged in, back again, or picked in the drive
    // list): once it has been read, Preferences' choice for it is carried out.
    void cardAttached(const QString &root);
    void considerAttachedCard();
    // A long job starts; when it ends, noticeIfAway tells the desktop what
    // came of it if the user has turned to another window meanwhile.
    void startLongWork() { m_longWork.start(); }
    void noticeIfAway(const QString &text);
    // Each card row's tooltip, icon and accessible description from the
    // states known, and the verdict above the grid.
    void applySongStateTips();
    void buildVerdictStrip(QWidget *parent);
    void showVerdict(const SongVerdict &verdict);
    QString verdictDetails(const SongVerdict &verdict) const;
    // Back up New Songs is offered while a card with songs is shown and no
    // transfer runs.
    void updateBackUpNewSongs1();
    // Looks off the main thread (a second disk may hang) whether the second
    // place is there and lacks copies; if so, makes them (makeSecondCopies).
    void lookForPendingSecondCopies();
    void secondCopyLookupDone();
    // The run of Update Second Copy; `automatic` when nobody asked for it:
    // then it says nothing unless it made or failed to make a copy.
    void makeSecondCopies(bool automatic);
    // Preferences: the second place typed, `before` the stored one; marked
    // and stored, or refused with a box.
    void chooseSecondPlace(const QString &before, const QString &typed);
    template <typename Work>
    void guarded(Work &&work)
    {
        RunGuarded(m_messages, std::forward<Work>(work));
    }

    cSongBackups &m_songBackups;
    Dravelle_Info &m_cardInfo;
    MessagePresenter &m_messages;
    VolumeSource &m_volumes;
    ShellOpener &m_shell;
    std::function<qint64(const QString &)> m_diskFree;
    int m_shownModel = 0;
    bool m_constructed = false;
    bool m_firstShown = false;
    bool m_transferRunning = false;
    bool m_volumesChangePending = false;
    MountWatcher *m_mountWatcher = nullptr;
    SongStatesWorker *m_songStates = nullptr;
    std::unique_ptr<QThread> m_secondCopyLookup;
    std::shared_ptr<std::atomic_int> m_secondCopiesPending;  // what the lookup found, -1: place not ready
    bool m_lookForSecondCopiesAgain = false;
    struct ScanRequest {
        quint64 generation = 0;  // of the request whose result is wanted
        bool pending = false;
        QString folder;                          // the card root or library folder asked for
        std::shared_ptr<std::atomic_bool> stop;  // set when the request is superseded
        bool keepModelPicture = false;           // the card picture stays when it lands
        // What the user did to the listing shown while it was being read,
        // done again to the new one when it lands: the headings clicked, in
        // order, and the folder of the row picked after the last of them.
        QList<int> sortClicks;
        QString pick;
    };
    void waitForLanding(const ScanRequest &request);
    // The nested loop of waitForLanding, told when a listing lands.
    QEventLoop *m_landingLoop = nullptr;
    ScanRequest m_cardScan;
    ScanRequest m_libraryScan;
    std::function<void(const QString &)> m_scanSeam;
    bool m_makeSecondCopiesBySelf = true;
    // The library folder of the listing shown, and the name order the scan
    // asked for last will have: each scan inverts it, landed or superseded.
    QString m_shownLibraryDir;
    bool m_requestedNameAscending = false;
    // The library status line before a scan said "Reading library…": a scan
    // that finds no backup leaves the line as it was.
    QString m_libraryStatusBeforeScan;
    // A grid has had the focus since the drive list last had it, so the copy
    // button is usable once both listings have landed.
    bool m_copyButtonArmed = false;
    // What the copy button does: Copy to PC (true) or Copy to BR; kept
    // apart from its caption, which is translated.
    bool m_copyToLibrary = true;
    // The last known state of each card song, by its folder's path: its
    // tooltip is shown at once when the grid is filled again, until the new
    // states are in; its icon only while they are current.
    QHash<QString, SongStateResult> m_songStateResults;
    bool m_songStatesCurrent = false;
    // The second place the states shown were worked out with.
    QString m_statesSecondPlace;
    SongVerdict m_verdict;
    // The root of the card attached last whose Preferences' choice is still
    // to be carried out; empty when none.
    QString m_attachedCard;
    QElapsedTimer m_longWork;
    // FormActivate is due at the next activation: the first one, and the one
    // after a window of the program had the focus.
    bool m_activateOnReturn = true;
};

// Where "Corvane website" leads: the user guide shipped with the program
// until the product has a web page; empty when the guide is missing.
QUrl CorvaneWebsiteUrl();
// Where the user guide lies for a program in `programDir`, as installed.
QString UserGuideLocation(const QString &programDir);
// That file's path when it is there, else "".
QString FindUserGuide(const QString &programDir);
