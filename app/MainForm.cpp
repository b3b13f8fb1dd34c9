// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"

#include "app/ErrorHandler.h"
#include "app/SongStatesWorker.h"
#include "app/dialogs/AboutForm.h"
#include "app/dialogs/CopyFilesForm.h"
#include "app/dialogs/FolderName.h"
#include "app/dialogs/Preferences.h"
#include "app/dialogs/RestoreSongName.h"
#include "app/widgets/GridPainting.h"
#include "app/widgets/Pictures.h"
#include "card/BrDrive.h"
#include "card/CardInfo.h"
#include "common/Messages.h"
#include "common/TextHelpers.h"
#include "common/Version.h"
#include "library/SongBackups.h"
#include "platform/FolderListing.h"
#include "platform/MountWatcher.h"
#include "platform/RunTime.h"
#include "transfer/Staging.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QSize ModelPictureSize(48, 37);
// How soon a change of the volumes is looked at again while a transfer or a
// dialog holds it back.
constexpr int VolumesRetryMs = 300;

// Keeps the drive the card side shows in a fresh list of `volumes` when it
// has gone, marked not ready, where it stood in the list shown `before`:
// after the entry that came before it there and is still listed.
void keepShownDrive(QList<Volume> &volumes, const QList<Volume> &before, const Volume &shown)
{
    if (shown.rootPath.isEmpty())
        return;
    const auto byRoot = [](const QString &root) {
        return [root](const Volume &volume) { return volume.rootPath == root; };
    };
    if (std::any_of(volumes.cbegin(), volumes.cend(), byRoot(shown.rootPath)))
        return;
    Volume gone = shown;
    gone.ready = false;
    gone.freeBytes = -1;
    const auto shownBefore = std::find_if(before.cbegin(), before.cend(), byRoot(shown.rootPath));
    qsizetype at = shownBefore == before.cend() ? volumes.size() : 0;
    for (auto earlier = shownBefore; earlier != before.cbegin();) {
        --earlier;
        const auto still = std::find_if(volumes.cbegin(), volumes.cend(), byRoot(earlier->rootPath));
        if (still != volumes.cend()) {
            at = (still - volumes.cbegin()) + 1;
            break;
        }
    }
    volumes.insert(at, gone);
}

}  // namespace

QString TForm1::BuildCaption(const char *buildDate, const char *buildTime)
{
    //: The main window's caption. %1 is the version number ("0.92"), %2 when it was built.
    return tr("Corvane  -  version %1 BETA  -  %2")
        .arg(QLatin1String(CorvaneVersion), BuildTimeText(buildDate, buildTime));
}

static void initResources()
{
    // The pictures live in the static windows library and must be registered by hand.
    Q_INIT_RESOURCE(resources);
}

TForm1::TForm1(const CorvaneServices &services, QWidget *parent)
    : QMainWindow(parent)
    , m_songBackups(services.SongBackups)
    , m_cardInfo(services.CardInfo)
    , m_messages(services.Messages)
    , m_volumes(services.Volumes)
    , m_shell(services.Shell)
    , m_diskFree(services.DiskFree ? services.DiskFree : std::function<qint64(const QString &)>(DiskFree))
    , m_scanSeam(services.ScanSeam)
    , m_makeSecondCopiesBySelf(services.MakeSecondCopiesBySelf)
{
    setObjectName(QStringLiteral("Form1"));
    initResources();
    // The grids' column widths are made for a font 11 pixels high; the
    // desktop's sans-serif face at that size keeps every column readable.
    QFont windowFont = QApplication::font();
    windowFont.setPixelSize(11);
    setFont(windowFont);
    buildLayout();
    buildMenus();
    loadPictures();
    m_songStates = new SongStatesWorker(this);
    m_songStates->setSeam(services.SongStatesSeam);
    connect(m_songStates, &SongStatesWorker::ready, this, &TForm1::showSongStates);

    // 1. Caption
    setWindowTitle(BuildCaption(__DATE__, __TIME__));

    // 2. Library folder setting
    LoadLibraryDir();
    m_songBackups.LibraryDir = SongLibraryDir;

    // 3-4. Choose the drive.
    chooseStartDrive();

    // 5-6. Grids
    SetupBackupGrid();
    SetupSongGrid();

    // 7-8. Card scan, on a worker; the grid is filled when it lands. What a
    // transfer cut off by a crash or a pulled plug left behind goes first.
    requestCardScan(DriveComboBox1->SelectedVolume(), true);
    // A card there at the start is one attached for Preferences' choice.
    cardAttached(DriveComboBox1->SelectedVolume().rootPath);

    // 9. The copy button waits for a grid to get the focus.
    BitBtnCopy->setEnabled(false);

    // 10. Library folder. When it can be neither found nor created the error
    // is shown and the window still opens, with an empty library side, so
    // that another folder can be chosen in Preferences.
    bool libraryReady = DirectoryExists(m_songBackups.LibraryDir) || CreateDir(m_songBackups.LibraryDir);
    if (!libraryReady)
        ShowError(m_messages, CannotCreateLibraryText(m_songBackups.LibraryDir));

    // 11-12. The library side; the card side fills when its scan lands.
    if (libraryReady)
        requestLibraryScan(true);
    else
        FillBackupGrid();  // an empty grid: the scan of a missing folder finds nothing

    // 13-14. Pictures; the model's once the card has been read.
    showModelPicture(0);
    ImagePC->setPixmap(ImageListBR.value(PicturePC));
    PanelHeadingRight->repaint();

    // 15. Column fitting
    Splitter1Moved();
    watchProgramWindows();
    m_constructed = true;

    // A card plugged in or pulled out while the program runs.
    m_mountWatcher = new MountWatcher(this);
    connect(m_mountWatcher, &MountWatcher::mountsChanged, this, [this] {
        guarded([this] { volumesChanged(); });
        // The second disk, attached again, gets the copies it missed.
        if (m_makeSecondCopiesBySelf)
            guarded([this] { lookForPendingSecondCopies(); });
    });
    // Copies that were pending when Corvane last ran, once the window shows.
    if (m_makeSecondCopiesBySelf)
        QTimer::singleShot(0, this, [this] { guarded([this] { lookForPendingSecondCopies(); }); });
}

void TForm1::chooseStartDrive()
{
    // A removable BR card first, any BR folder tree next, else the volume
    // of the current folder.
    const QList<Volume> volumes = m_volumes.volumes();
    DriveComboBox1->setVolumes(volumes);
    {
        const QSignalBlocker blocker(DriveComboBox1);
        DriveComboBox1->setCurrentIndex(VolumeOfCurrentDir(volumes));
    }
    // Until the list is first opened, a drive that is not ready sends the
    // list back to the system drive.
    DropDownDrive = QDir::rootPath();
    int index = FindBRDriveRemovable(volumes);
    if (index < 0)
        index = FindBRDrive(volumes);
    if (index >= 0) {
        // The constructor reads the chosen card next, so the change
        // handler need not run now.
        const QSignalBlocker blocker(DriveComboBox1);
        DriveComboBox1->setCurrentIndex(index);
    }
}

TForm1::~TForm1()
{
    // Scans still running stop at their next folder; none of them touches
    // the window, so it need not wait for them.
    for (const ScanRequest *scan : {&m_cardScan, &m_libraryScan}) {
        if (scan->stop)
            scan->stop->store(true);
    }
    // The look for pending second copies only lists folders; it is waited for.
    if (m_secondCopyLookup)
        m_secondCopyLookup->wait();
}

void TForm1::CreateDialogs()
{
    if (FormCopyFiles)
        return;
    FormBackupSongFolderName = new TFormBackupSongFolderName(this);
    FormRestoreSongName = new TFormRestoreSongName(this);
    FormCopyFiles = new TFormCopyFiles(this);
    FormAbout = new TFormAbout(this);
    FormPreferences = new TFormPreferences(this);
}

void TForm1::loadPictures()
{
    // The models' pictures are drawn when a card of that model is first
    // shown: drawing all of them would hold up the window's first showing.
    ImageListBR = QList<QPixmap>(PicturePC + 1);
    ImageListBR[PicturePC] = RenderPicture(QStringLiteral(":/pictures/pc.svg"), ModelPictureSize);

    const QSize arrowSize(21, 16);
    ImageListCopy = {RenderPicture(QStringLiteral(":/pictures/arrow-left.svg"), arrowSize),
                     RenderPicture(QStringLiteral(":/pictures/arrow-right.svg"), arrowSize)};
    BitBtnCopy->setGlyph(ImageListCopy[1]);
    setWindowIcon(QIcon(RenderPicture(QStringLiteral(":/pictures/corvane.svg"), QSize(64, 64))));
}

const QPixmap &TForm1::modelPicture(int model)
{
    QPixmap &picture = ImageListBR[model];
    if (picture.isNull())
        picture = RenderPicture(QStringLiteral(":/pictures/model-%1.svg").arg(model), ModelPictureSize);
    return picture;
}

void TForm1::showModelPicture(int model)
{
    m_shownModel = model;
    if (model > 0 && model < PicturePC) {
        ImageBR->setPixmap(modelPicture(model));
        ImageBR->show();
    } else {
        ImageBR->hide();
    }
    ImageBR->repaint();
}

void TForm1::setCardStatusText(const QString &text)
{
    StatusBarSongListPanel->setText(text);
}

void TForm1::DriveComboBox1Enter()
{
    m_copyButtonArmed = false;
    updateCopyButton();
}

void TForm1::DriveComboBox1DropDown()
{
    DropDownDrive = DriveComboBox1->Drive();
    // A card attached since the list was last built appears now; a card
    // pulled out stays listed, not ready, while the card side names it, so
    // that the list always shows a drive.
    QList<Volume> volumes = m_volumes.volumes();
    keepShownDrive(volumes, DriveComboBox1->volumes(), DriveComboBox1->SelectedVolume());
    DriveComboBox1->setVolumes(volumes);
}

void TForm1::DriveComboBox1Change()
{
    const Volume drive = DriveComboBox1->SelectedVolume();
    if (!DriveReady(drive.rootPath)) {
        //: %1 is the drive's folder (mount point).
        m_messages.error(tr("Drive '%1' not ready.\r\n\r\nNo disk?").arg(drive.rootPath));
        DriveComboBox1->SetDrive(DropDownDrive);
        return;
    }
    requestCardScan(drive);
    cardAttached(drive.rootPath);
}

void TForm1::volumesChanged()
{
    // Never while a transfer runs or a dialog is open: the drive must not
    // change under them. Looked at again once they have ended.
    if (m_transferRunning || QApplication::activeModalWidget()) {
        if (!m_volumesChangePending) {
            m_volumesChangePending = true;
            QTimer::singleShot(VolumesRetryMs, this, [this] {
                m_volumesChangePending = false;
                guarded([this] { volumesChanged(); });
            });
        }
        return;
    }
    const QList<Volume> before = DriveComboBox1->volumes();
    const Volume shown = DriveComboBox1->SelectedVolume();
    QList<Volume> volumes = m_volumes.volumes();
    const auto present = [&volumes](const QString &root) {
        return std::find_if(volumes.cbegin(), volumes.cend(),
                            [&root](const Volume &volume) { return volume.rootPath == root && volume.ready; });
    };
    const bool shownIsThere = present(shown.rootPath) != volumes.cend();
    const bool shownIsCard = shownIsThere && IdentifyBRDrive(*present(shown.rootPath)) != 0;
    // Kept in the list, not ready, so that the list still names what the card side shows.
    if (!shownIsThere)
        keepShownDrive(volumes, before, shown);
    DriveComboBox1->setVolumes(volumes);

    if (shownIsThere && !shown.ready) {
        // The drive shown as not ready is back: read it again.
        DriveComboBox1Change();
        return;
    }
    if (!shownIsCard) {
        // A BR card that was not there before is read as if the user had chosen it.
        for (int index = 0; index < volumes.size(); ++index) {
            const Volume &volume = volumes[index];
            const bool isNew = std::none_of(before.cbegin(), before.cend(), [&volume](const Volume &old) {
                return old.rootPath == volume.rootPath && old.ready;
            });
            if (isNew && volume.ready && IdentifyBRDrive(volume) != 0) {
                if (DriveComboBox1->currentIndex() == index)
                    DriveComboBox1Change();  // the same entry, back again
                else
                    DriveComboBox1->setCurrentIndex(index);  // runs DriveComboBox1Change
                return;
            }
        }
    }
    const QString shownRoot = IncludeTrailingPathDelimiter(shown.rootPath);
    const bool cardSideShowsIt = m_cardScan.pending ? m_cardScan.folder == shownRoot : m_cardInfo.RootDir == shownRoot;
    // No drive shown (the folder the program started in is on none of the
    // volumes listed) is no card that went away.
    if (!shownIsThere && cardSideShowsIt && !shown.rootPath.isEmpty()) {
        // The card side says at once that the card went away; no box, since
        // no one asked. A read of it still running would only say less.
        discardCardScan();
        m_cardInfo.ReadCard(shown);
        FillSongGrid();
        showModelPicture(0);
        //: A status line. %1 is the drive's folder (mount point).
        setCardStatusText(tr("Drive '%1' not ready.  No disk?").arg(shown.rootPath));
    }
}

void TForm1::FormResize()
{
    // A pane too narrow for the fixed columns gets a stretching column of width 0.
    sgSongList->SetColWidth(3,
                            qMax(0,
                                 sgSongList->ClientWidth()
                                     - (sgSongList->ColWidth(0) + sgSongList->ColWidth(1) + sgSongList->ColWidth(2)
                                        + sgSongList->ColWidth(4))
                                     - 5));
    sgBackupList->SetColWidth(
        0,
        qMax(0,
             sgBackupList->ClientWidth()
                 - (sgBackupList->ColWidth(1) + sgBackupList->ColWidth(2) + sgBackupList->ColWidth(3)) - 4));
}

void TForm1::Splitter1Moved()
{
    FormResize();
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_constructed)
        FormResize();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == BitBtnCopy && event->type() == QEvent::FocusOut && BitBtnCopy->isInert())
        QTimer::singleShot(0, this, [this] { updateCopyButton(); });
    if (event->type() == QEvent::Resize && m_constructed
        && (watched == sgSongList->viewport() || watched == sgBackupList->viewport()))
        FormResize();
    return QMainWindow::eventFilter(watched, event);
}
