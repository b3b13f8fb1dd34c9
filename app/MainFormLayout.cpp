// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout: its two sides, the copy button between them,
// the menus and the wiring of the components' events.
#include "app/MainForm.h"

#include "app/widgets/DriveComboBox.h"
#include "app/widgets/GlyphButton.h"
#include "app/widgets/SongGrid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Builds the main window's widgets and menus and routes their signals to TForm1's handlers.
// buildLayout() sets the window's size, has each side built into a splitter, then connects the
// events, which needs the widgets of both sides to exist. buildMenus() stands apart but uses both
// grids, so it has to run after buildLayout(). The widgets are kept in members of TForm1, through
// which handlers such as showVerdict() and setCopyButtonMode() later change what is set up here.
// On the first show the size is corrected once for the window frame.
constexpr int InitialWidth = 1000;
constexpr int InitialHeight = 460;
constexpr int InitialSplit = 460;
constexpr int SplitterWidth = 6;
constexpr int CopyButtonWidth = 63;
constexpr int HeadingPanelHeight = 40;
// The x at which the drive list starts in the heading row: margin 12, heading 38, picture 60 and
// gap 13 make 123, then at least 79 for the label and a gap of 6 give 208. Change one of those
// widths and this has to follow.
constexpr int DriveListLeft = 208;
constexpr int DriveListWidth = 145;
constexpr int CardStatusPanelWidth = 470;
constexpr int LibraryStatusPanelWidth = 400;

// A status bar panel as wide as the layout says (when the bar has the room)
// or as its text needs, whichever is more.
class StatusPanel : public QLabel
{
public:
    StatusPanel(int width, QWidget *parent) : QLabel(parent), m_width(width) { }
    QSize sizeHint() const override
    {
        // Only the preferred width is raised: with a width of 470, a text needing 300 asks for 470
        // and one needing 520 asks for 520. The minimum stays QLabel's own, so a narrow bar can
        // still squeeze the panel below that width.
        const QSize text = QLabel::sizeHint();
        return QSize(qMax(text.width(), m_width), text.height());
    }

private:
    int m_width;
};

QFont headingFont()
{
    QFont font(QStringLiteral("Ubuntu"));
    // Sized in pixels, not points, because the headings sit in labels of a fixed 38 pixels and a
    // panel of a fixed height, which do not grow with the font.
    font.setPixelSize(21);
    font.setBold(true);
    return font;
}

}  // namespace

// Order matters here: both panels must be built before they are added to the splitter, and both
// sides must be complete before connectEvents() uses their widgets. Each object gets a parent, so
// Qt deletes it along with the window.
void TForm1::buildLayout()
{
    resize(InitialWidth, InitialHeight);
    setMinimumWidth(800);
    // Centring uses rect(), so the resize has to come first. On a screen with 1920 x 1040
    // available from 0,0 the centre is 959,519; less the window's own 499,229 that puts it at
    // 460,290. Without a primary screen the position is left to the system.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(SplitterWidth);
    Splitter1->setOpaqueResize(true);
    // Keeps the handle from being dragged so far that one side vanishes.
    Splitter1->setChildrenCollapsible(false);
    setCentralWidget(Splitter1);

    buildCardSide();
    buildLibrarySide();
    // The order of these two calls fixes the positions that the stretch factors and sizes below
    // refer to: 0 is the card side, 1 the library side.
    Splitter1->addWidget(PanelLeft);
    Splitter1->addWidget(PanelRight);
    // When the window grows, the library side takes the extra width and the card side keeps its
    // own.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    // 460 for the card side and 1000 - 460 - 6 = 534 for the library side, so that with the handle
    // they fill the initial width exactly.
    Splitter1->setSizes({InitialSplit, InitialWidth - InitialSplit - SplitterWidth});
    connectEvents();
    DriveComboBox1->setFocus(Qt::OtherFocusReason);
}

// Stacks the heading row, the verdict strip, the card grid and the status bar from top to bottom.
// Only the grid has a stretch factor, so it alone takes the height that is left over.
void TForm1::buildCardSide()
{
    PanelLeft = new QWidget(Splitter1);
    PanelLeft->setObjectName(QStringLiteral("PanelLeft"));
    auto *leftLayout = new QVBoxLayout(PanelLeft);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);

    PanelTopLeft = new QWidget(PanelLeft);
    PanelTopLeft->setObjectName(QStringLiteral("PanelTopLeft"));
    PanelTopLeft->setFixedHeight(HeadingPanelHeight);
    auto *topLayout = new QHBoxLayout(PanelTopLeft);
    topLayout->setContentsMargins(12, 0, 0, 0);
    // No automatic spacing: the gaps are added one by one below, so that the widths add up to the
    // x positions the constants assume.
    topLayout->setSpacing(0);
    //: Heading of the card side: the BR recorder. Narrow (38 pixels).
    Label6 = new QLabel(tr("BR"), PanelTopLeft);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setFont(headingFont());
    Label6->setFixedWidth(38);
    ImageBR = new QLabel(PanelTopLeft);
    ImageBR->setObjectName(QStringLiteral("ImageBR"));
    ImageBR->setFixedSize(60, 40);
    ImageBR->setAlignment(Qt::AlignCenter);
    // Hidden when no model is known, it still holds its place.
    QSizePolicy imagePolicy = ImageBR->sizePolicy();
    imagePolicy.setRetainSizeWhenHidden(true);
    // sizePolicy() returned a copy, so the changed flag counts only once the policy is set back.
    ImageBR->setSizePolicy(imagePolicy);
    Label1 = new QLabel(tr("Select BR drive:"), PanelTopLeft);
    Label1->setObjectName(QStringLiteral("Label1"));
    // From x = 123 to the drive list at 208, wider only when its text needs it.
    Label1->setMinimumWidth(qMax(DriveListLeft - 123 - 6, Label1->sizeHint().width()));
    // Fixed holds the label at its minimum width. A text needing 95 pixels instead of the planned
    // 79 moves the drive list from 208 to 123 + 95 + 6 = 224.
    Label1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    DriveComboBox1 = new DriveComboBox(PanelTopLeft);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    // 145 wide in the card side's first width; a wider side gives the list
    // the room beyond it, so that long mount points stay readable.
    DriveComboBox1->setMinimumWidth(DriveListWidth);
    DriveComboBox1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    topLayout->addWidget(Label6);
    topLayout->addWidget(ImageBR);
    topLayout->addSpacing(13);
    topLayout->addWidget(Label1);
    topLayout->addSpacing(6);
    topLayout->addWidget(DriveComboBox1, 1);
    // Fills the rest of the row at its first width: 460 - 208 - 145 = 107. It has no stretch
    // factor while the list has 1, so added width goes to the list, and it may shrink when the
    // label needs more room.
    topLayout->addSpacerItem(new QSpacerItem(InitialSplit - DriveListLeft - DriveListWidth, 0, QSizePolicy::Preferred,
                                             QSizePolicy::Minimum));
    leftLayout->addWidget(PanelTopLeft);
    // Creates PanelVerdict, so it has to come before the line that places it.
    buildVerdictStrip(PanelLeft);
    leftLayout->addWidget(PanelVerdict);

    // Five columns, matching the SongColumn values 0 to 4 in MainFormCardGrid.cpp; a column added
    // there needs a higher count here.
    sgSongList = new SongGrid(5, PanelLeft);
    sgSongList->setObjectName(QStringLiteral("sgSongList"));
    // Makes the grid emit customContextMenuRequested, which buildMenus() answers with the card's
    // popup menu.
    sgSongList->setContextMenuPolicy(Qt::CustomContextMenu);
    leftLayout->addWidget(sgSongList, 1);

    StatusBarSongList = new QStatusBar(PanelLeft);
    StatusBarSongList->setObjectName(QStringLiteral("StatusBarSongList"));
    // This bar ends at the splitter, not at the window's corner; the size grip belongs to the
    // library side's bar.
    StatusBarSongList->setSizeGripEnabled(false);
    StatusBarSongListPanel = new StatusPanel(CardStatusPanelWidth, StatusBarSongList);
    StatusBarSongListPanel->setObjectName(QStringLiteral("StatusBarSongListPanel"));
    StatusBarSongList->addWidget(StatusBarSongListPanel);
    leftLayout->addWidget(StatusBarSongList);
}

// Lays out the icon, text and button that showVerdict() fills in. Nothing is shown in them until
// it has run.
void TForm1::buildVerdictStrip(QWidget *parent)
{
    PanelVerdict = new QWidget(parent);
    PanelVerdict->setObjectName(QStringLiteral("PanelVerdict"));
    auto *layout = new QHBoxLayout(PanelVerdict);
    // The margins of 2 above and 4 below are the 6 added last to the fixed height. With a line
    // spacing of 17 and a button 30 high, that height is max(30, 2 * 17 + 6) + 6 = 46.
    layout->setContentsMargins(12, 2, 6, 4);
    layout->setSpacing(6);
    ImageVerdict = new QLabel(PanelVerdict);
    ImageVerdict->setObjectName(QStringLiteral("ImageVerdict"));
    // A fixed width keeps the left edge of the text in place whichever icon is shown, or none.
    ImageVerdict->setFixedWidth(16);
    LabelVerdict = new QLabel(PanelVerdict);
    LabelVerdict->setObjectName(QStringLiteral("LabelVerdict"));
    LabelVerdict->setTextFormat(Qt::PlainText);
    LabelVerdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long translation wraps onto a second line rather than being cut.
    LabelVerdict->setWordWrap(true);
    // Ignored means the text's own width has no say in the layout: a long verdict wraps in the
    // room it gets instead of forcing the card side wider.
    LabelVerdict->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ButtonBackUpNewSongs = new QPushButton(tr("Back up New Songs…"), PanelVerdict);
    ButtonBackUpNewSongs->setObjectName(QStringLiteral("ButtonBackUpNewSongs"));
    ButtonBackUpNewSongs->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // showVerdict() reveals it only for a finished verdict in which some song is not safe.
    ButtonBackUpNewSongs->hide();
    layout->addWidget(ImageVerdict);
    layout->addWidget(LabelVerdict, 1);
    layout->addWidget(ButtonBackUpNewSongs);
    // As high with the button as without it, and room for two lines of the
    // verdict: the grid never jumps.
    PanelVerdict->setFixedHeight(
        qMax(ButtonBackUpNewSongs->sizeHint().height(), 2 * LabelVerdict->fontMetrics().lineSpacing() + 6) + 6);
}

// Puts the copy button's narrow panel to the left of the backup list, which takes the remaining
// width. The button thus sits between the two grids and moves with the splitter.
void TForm1::buildLibrarySide()
{
    PanelRight = new QWidget(Splitter1);
    PanelRight->setObjectName(QStringLiteral("PanelRight"));
    auto *rightLayout = new QHBoxLayout(PanelRight);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);

    PanelMiddle = new QWidget(PanelRight);
    PanelMiddle->setObjectName(QStringLiteral("PanelMiddle"));
    BitBtnCopy = new GlyphButton(PanelMiddle);
    BitBtnCopy->setObjectName(QStringLiteral("BitBtnCopy"));
    QFont buttonFont(QStringLiteral("Liberation Sans"));
    buttonFont.setPixelSize(9);
    // The captions are measured in this same font below; a different font on the button would make
    // the computed width wrong.
    BitBtnCopy->setFont(buttonFont);
    // 63 wide, or as wide as the longer of its two captions needs (a
    // translation may be longer), with the panel around it.
    const QFontMetrics captions(buttonFont);
    // Both captions count because setCopyButtonMode() swaps them while the width stays. Captions
    // of 58 and 80 pixels give max(63, 80 + 4) = 84.
    const int buttonWidth =
        qMax(CopyButtonWidth,
             qMax(captions.horizontalAdvance(tr("Copy to PC")), captions.horizontalAdvance(tr("Copy to BR"))) + 4);
    // PanelMiddle has no layout, so the button is placed by hand. The 6 pixels on its left are
    // matched on its right by the 12 added to the panel's width: 63 gives 75, 84 gives 96.
    BitBtnCopy->setGeometry(6, 70, buttonWidth, 38);
    PanelMiddle->setFixedWidth(buttonWidth + 12);
    // Only the first caption. setCopyButtonMode() replaces it and sets the flag that decides which
    // way BitBtnCopyClick() copies.
    BitBtnCopy->setText(tr("Copy to PC"));
    BitBtnCopy->setToolTip(tr("Copy Song"));
    rightLayout->addWidget(PanelMiddle);

    PanelBackupList = new QWidget(PanelRight);
    PanelBackupList->setObjectName(QStringLiteral("PanelBackupList"));
    auto *backupLayout = new QVBoxLayout(PanelBackupList);
    backupLayout->setContentsMargins(0, 0, 0, 0);
    backupLayout->setSpacing(0);
    PanelHeadingRight = new QWidget(PanelBackupList);
    PanelHeadingRight->setObjectName(QStringLiteral("PanelHeadingRight"));
    PanelHeadingRight->setFixedHeight(HeadingPanelHeight);
    auto *headingLayout = new QHBoxLayout(PanelHeadingRight);
    headingLayout->setContentsMargins(12, 0, 0, 0);
    headingLayout->setSpacing(0);
    //: Heading of the library side: this computer. Narrow (38 pixels).
    Label5 = new QLabel(tr("PC"), PanelHeadingRight);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(headingFont());
    Label5->setFixedWidth(38);
    ImagePC = new QLabel(PanelHeadingRight);
    ImagePC->setObjectName(QStringLiteral("ImagePC"));
    ImagePC->setFixedSize(50, 40);
    ImagePC->setAlignment(Qt::AlignCenter);
    headingLayout->addWidget(Label5);
    headingLayout->addWidget(ImagePC);
    // Takes the spare width, so the heading and its picture stay at the left.
    headingLayout->addStretch(1);
    backupLayout->addWidget(PanelHeadingRight);

    // Column 0 has to hold the backup's folder name: selectedBackup() and the command that opens
    // the folder read it from there.
    sgBackupList = new SongGrid(4, PanelBackupList);
    sgBackupList->setObjectName(QStringLiteral("sgBackupList"));
    sgBackupList->setContextMenuPolicy(Qt::CustomContextMenu);
    sgBackupList->horizontalHeader()->setDefaultSectionSize(130);
    backupLayout->addWidget(sgBackupList, 1);

    StatusBarBackupList = new QStatusBar(PanelBackupList);
    StatusBarBackupList->setObjectName(QStringLiteral("StatusBarBackupList"));
    StatusBarBackupList->setSizeGripEnabled(true);
    StatusBarBackupListPanel = new StatusPanel(LibraryStatusPanelWidth, StatusBarBackupList);
    StatusBarBackupListPanel->setObjectName(QStringLiteral("StatusBarBackupListPanel"));
    StatusBarBackupList->addWidget(StatusBarBackupListPanel);
    backupLayout->addWidget(StatusBarBackupList);
    rightLayout->addWidget(PanelBackupList, 1);
}

// Call it once, after both sides are built: a second call would connect everything again and run
// each handler twice. The window is the context object of the connections, so they end with it.
void TForm1::connectEvents()
{
    connect(DriveComboBox1, &DriveComboBox::entered, this, [this] { guarded([this] { DriveComboBox1Enter(); }); });
    connect(DriveComboBox1, &DriveComboBox::dropDown, this, [this] { guarded([this] { DriveComboBox1DropDown(); }); });
    // Qt emits this for a change made by code as well as by the user, so filling the list or
    // selecting a drive in code also runs DriveComboBox1Change().
    connect(DriveComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { DriveComboBox1Change(); }); });
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { guarded([this] { Splitter1Moved(); }); });

    // The drawing handlers are called directly, not through guarded() as the click handlers are.
    sgSongList->setDrawCellHandler([this](QPainter &painter, int column, int row, const QRect &rect, bool focused) {
        sgSongListDrawCell(painter, column, row, rect, focused);
    });
    sgBackupList->setDrawCellHandler([this](QPainter &painter, int column, int row, const QRect &rect, bool focused) {
        sgBackupListDrawCell(painter, column, row, rect, focused);
    });
    // The handler works out the cell from the position and acts only on the heading row, where a
    // click sorts the songs.
    connect(sgSongList, &SongGrid::mouseUp, this, [this](Qt::MouseButton button, const QPoint &pos) {
        guarded([&] { sgSongListMouseUp(button, pos.x(), pos.y()); });
    });
    connect(sgBackupList, &SongGrid::mouseUp, this, [this](Qt::MouseButton button, const QPoint &pos) {
        guarded([&] { sgBackupListMouseUp(button, pos.x(), pos.y()); });
    });
    // Entering a grid sets the copy direction: the card grid turns the button to "Copy to PC", the
    // backup grid to "Copy to BR".
    connect(sgSongList, &SongGrid::entered, this, [this] { guarded([this] { sgSongListEnter(); }); });
    connect(sgBackupList, &SongGrid::entered, this, [this] { guarded([this] { sgBackupListEnter(); }); });
    connect(BitBtnCopy, &QPushButton::clicked, this, [this] { guarded([this] { BitBtnCopyClick(); }); });
    // The same handler as the menu entry, so both ways show the list of songs before anything is
    // backed up.
    connect(ButtonBackUpNewSongs, &QPushButton::clicked, this, [this] { guarded([this] { BackUpNewSongs1Click(); }); });
    connect(sgSongList, &SongGrid::rowPicked, this, &TForm1::cardRowPicked);
    connect(sgBackupList, &SongGrid::rowPicked, this, &TForm1::backupRowPicked);
    // An inert copy button that loses the focus is disabled like any other.
    BitBtnCopy->installEventFilter(this);

    // Columns follow the grids' client widths, which settle after the window's own resize.
    sgSongList->viewport()->installEventFilter(this);
    sgBackupList->viewport()->installEventFilter(this);
}

// Needs both grids, as it connects to the card grid's model and to the context menu requests of
// both.
void TForm1::buildMenus()
{
    File1 = menuBar()->addMenu(tr("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    BackUpNewSongs1 = File1->addAction(tr("Back up New Songs…"));
    BackUpNewSongs1->setObjectName(QStringLiteral("BackUpNewSongs1"));
    BackUpNewSongs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    RestoreSongs1 = File1->addAction(tr("Restore Songs…"));
    RestoreSongs1->setObjectName(QStringLiteral("RestoreSongs1"));
    RestoreSongs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    VerifyLibrary1 = File1->addAction(tr("Verify Library…"));
    VerifyLibrary1->setObjectName(QStringLiteral("VerifyLibrary1"));
    UpdateSecondCopy1 = File1->addAction(tr("Update Second Copy…"));
    UpdateSecondCopy1->setObjectName(QStringLiteral("UpdateSecondCopy1"));
    File1->addSeparator();
    Preferences1 = File1->addAction(tr("Preferences"));
    Preferences1->setObjectName(QStringLiteral("Preferences1"));
    // On macOS, Qt moves entries into the application menu by their role. Setting it outright
    // keeps that from depending on the translated caption.
    Preferences1->setMenuRole(QAction::PreferencesRole);
    Exit1 = File1->addAction(tr("E&xit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    Exit1->setMenuRole(QAction::QuitRole);
    Help1 = menuBar()->addMenu(tr("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Corvanewebsite1 = Help1->addAction(tr("Corvane website"));
    Corvanewebsite1->setObjectName(QStringLiteral("Corvanewebsite1"));
    About1 = Help1->addAction(tr("&About..."));
    About1->setObjectName(QStringLiteral("About1"));
    About1->setMenuRole(QAction::AboutRole);

#ifdef Q_OS_WIN
    const QString exploreCaption = tr("Open in Windows Explorer");
#else
    const QString exploreCaption = tr("Open in File Manager");
#endif
    PopupMenuBR = new QMenu(this);
    PopupMenuBR->setObjectName(QStringLiteral("PopupMenuBR"));
    // Mind the numbers: the entry ending in 2 opens the card song's folder, the one ending in 1
    // the backup's folder.
    OpeninWindowsExplorer2 = PopupMenuBR->addAction(exploreCaption);
    OpeninWindowsExplorer2->setObjectName(QStringLiteral("OpeninWindowsExplorer2"));
    PopupMenuPC = new QMenu(this);
    PopupMenuPC->setObjectName(QStringLiteral("PopupMenuPC"));
    OpeninWindowsExplorer1 = PopupMenuPC->addAction(exploreCaption);
    OpeninWindowsExplorer1->setObjectName(QStringLiteral("OpeninWindowsExplorer1"));

    connect(BackUpNewSongs1, &QAction::triggered, this, [this] { guarded([this] { BackUpNewSongs1Click(); }); });
    // The card grid is filled whenever the card shown changes.
    connect(sgSongList->model(), &QAbstractItemModel::dataChanged, this, &TForm1::updateBackUpNewSongs1);
    // The model's signals are only the cue: updateBackUpNewSongs1() looks at the card record and
    // the running flags, not at the grid. It merely enables or disables two widgets, so being
    // called many times during one fill does no harm.
    connect(sgSongList->model(), &QAbstractItemModel::rowsInserted, this, &TForm1::updateBackUpNewSongs1);
    connect(sgSongList->model(), &QAbstractItemModel::rowsRemoved, this, &TForm1::updateBackUpNewSongs1);
    // Looks again just before the menu opens, since a scan or transfer can start or end without
    // the grid changing. The model's signals above are still needed, because the shortcut works
    // with the menu closed and follows the action's enabled state.
    connect(File1, &QMenu::aboutToShow, this, &TForm1::updateBackUpNewSongs1);
    connect(RestoreSongs1, &QAction::triggered, this, [this] { guarded([this] { RestoreSongs1Click(); }); });
    connect(VerifyLibrary1, &QAction::triggered, this, [this] { guarded([this] { VerifyLibrary1Click(); }); });
    connect(UpdateSecondCopy1, &QAction::triggered, this, [this] { guarded([this] { UpdateSecondCopy1Click(); }); });
    connect(Preferences1, &QAction::triggered, this, [this] { guarded([this] { Preferences1Click(); }); });
    connect(Exit1, &QAction::triggered, this, [this] { guarded([this] { Exit1Click(); }); });
    connect(Corvanewebsite1, &QAction::triggered, this, [this] { guarded([this] { Corvanewebsite1Click(); }); });
    connect(About1, &QAction::triggered, this, [this] { guarded([this] { About1Click(); }); });
    connect(OpeninWindowsExplorer2, &QAction::triggered, this,
            [this] { guarded([this] { OpenBRFolderinWindowsExplorerClick(); }); });
    connect(OpeninWindowsExplorer1, &QAction::triggered, this,
            [this] { guarded([this] { OpenPCFolderinWindowsExplorerClick(); }); });
    // For a scrolling view the position is relative to the viewport, so it is mapped from there;
    // mapping from the grid would be off by the headings. The chosen command then works on the
    // grid's current row, not on this position.
    connect(sgSongList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenuBR->popup(sgSongList->viewport()->mapToGlobal(pos)); });
    connect(sgBackupList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenuPC->popup(sgBackupList->viewport()->mapToGlobal(pos)); });
}

// Runs on every show, but the size is corrected only on the first, so a size the user has chosen
// later is kept when the window is hidden and shown again.
void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_firstShown) {
        // The first size is the outer size; the frame is known only now.
        m_firstShown = true;
        // With a frame adding 2 x 30, a client area of 1000 x 460 measures 1002 x 490 outside and
        // is cut to 998 x 430, which makes the outside 1000 x 460. If the window no longer has its
        // initial size, or the system reports no frame, nothing is changed.
        const QSize frameExtra = frameGeometry().size() - size();
        if (frameExtra.isValid() && !frameExtra.isNull()
            && frameGeometry().size() == QSize(InitialWidth, InitialHeight) + frameExtra)
            resize(size() - frameExtra);
    }
}
