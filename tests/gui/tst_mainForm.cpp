// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a user meets it: start-up, both grids, sorting, the
// drive list, settings and Preferences.
#include "support/CardFixture.h"
#include "support/TestDoubles.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/FolderName.h"
#include "app/dialogs/Preferences.h"
#include "app/dialogs/RestoreSongName.h"
#include "common/SettingsStore.h"
#include "common/TextHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

using namespace CardFixture;

// Drives the real main window against folders and volumes built for each test. A test fills a
// WindowFixture with card songs, library backups, volumes or stored settings, creates the window,
// acts on it through clicks, the drive list or menu actions, and compares grids, status lines,
// messages and settings. What the window should find at start must exist before createWindow().
// The grids are filled by scans, so after a change of drive or library waitForScans() comes before
// the checks. Answers to dialogs are queued with the fixture's answerer before the action that
// opens them.
class TestMainForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }

    void startupPicksRemovableCardAndFillsGrid();
    void fixedDiskUsedWhenNoCard();
    void modelPictureFollowsSongs();
    void modelCounts_data();
    void modelCounts();
    void rowCountFollowsLastFill();
    void emptyAndOneSongCards_data();
    void emptyAndOneSongCards();
    void statusWithoutFreeSpace();
    void headingClickSortsAndReverses();
    void releaseOutsideHeadingSortsNothing();
    void driveNotReadyReturnsToRememberedDrive();
    void cardAttachedAfterStartAppears();
    void libraryGridDatesAndStatus();
    void libraryHeadingSortsWithoutTouchingStatus();
    void firstRunSettings();
    void placementWrittenOnlyInNormalState();
    void storedMaximisedState();
    void preferencesOkSwitchesLibrary();
    void preferencesWarnOfALibraryOnTheCard();
    void preferencesCancelKeepsEverything();
    void preferencesEmptyFolderFails();
    void unusableLibraryFolderStillOpensWindow();
    void columnsFillTheGrids();
    void layoutAtTheFirstSize();
    void buildCaption();
};

void TestMainForm::startupPicksRemovableCardAndFillsGrid()
{
    WindowFixture world;
    // The same folders on the fixed disk must not win over the card.
    const QString fixedSongs = makeCard(world.fixedRoot());
    // Has the same folder name as a song on the card but its own song name, so a window that
    // picked the wrong drive would show "FIXED".
    makeSong(fixedSongs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-600"), QStringLiteral("FIXED"));
    const QString songs = makeCard(world.cardRoot());
    // The songs are made in the order 2, 0, 1, so the expected rows show that the grid sorts by
    // folder name and does not keep the order of creation.
    makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"), QStringLiteral("LATE"),
             QStringLiteral("Last one"), 3000);
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("INTRO"),
             QStringLiteral("  First take  "), 1000);
    makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-80"), QStringLiteral("VERSE"), QString(),
             500000);

    TForm1 &form = world.createWindow();
    QCOMPARE(form.DriveComboBox1->Drive(), world.cardRoot());
    SongGrid *grid = form.sgSongList;
    // Three songs and the heading row.
    QCOMPARE(grid->RowCount(), 4);
    QCOMPARE(columnTexts(grid, 0), QStringList({"SONG0000", "SONG0001", "SONG0002"}));
    // Song names keep their fixed width of eight characters: "INTRO" is followed by three spaces.
    // The title in column 3 is trimmed instead.
    QCOMPARE(columnTexts(grid, 1), QStringList({"INTRO   ", "VERSE   ", "LATE    "}));
    // Cells takes the column first and then the row, and row 0 holds the headings, so this is the
    // title of the first song.
    QCOMPARE(grid->Cells(3, 1), QStringLiteral("First take"));
    QCOMPARE(grid->Cells(3, 2), QString());
    QCOMPARE(grid->Cells(4, 2), QStringLiteral("BR-80"));
    QCOMPARE(grid->Cells(2, 2), QStringLiteral("0.50 MB"));  // 500,000 audio + info and title files
    // 468 + 16 + 3,000 and 468 + 22 + 1,000 and 468 + 500,000 bytes; the
    // disk information file beside the songs is no song.
    QCOMPARE(form.cardStatusText(), QStringLiteral(" 3 Songs     Total Size: 505 KB     5,000 MB free."));
    // No song is selected after the start, so there is nothing to copy yet, though the button
    // already carries its caption.
    QVERIFY(!form.BitBtnCopy->isEnabled());
    QCOMPARE(form.BitBtnCopy->text(), QStringLiteral("Copy to PC"));
    QVERIFY(world.messages.messages.isEmpty());
}

void TestMainForm::fixedDiskUsedWhenNoCard()
{
    WindowFixture world;
    const QString fixedSongs = makeCard(world.fixedRoot());
    makeSong(fixedSongs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-600"), QStringLiteral("FIXED"));
    TForm1 &form = world.createWindow();
    QCOMPARE(form.DriveComboBox1->Drive(), world.fixedRoot());
    QCOMPARE(form.sgSongList->Cells(0, 1), QStringLiteral("SONG0000"));
    // In these tests shownModel() gives 4 for a card of BR-600 songs, 6 for BR-800, 7 for BR-80, 3
    // for BR-900 and 0 when no picture is shown.
    QCOMPARE(form.shownModel(), 4);
}

void TestMainForm::modelPictureFollowsSongs()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());  // labelled BOSS_BR-800
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-80"), QStringLiteral("A"));
    makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-80"), QStringLiteral("B"));
    makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"), QStringLiteral("C"));
    TForm1 &form = world.createWindow();
    // Two BR-80 songs outvote one BR-800. The card's label names the BR-800, so a picture chosen
    // by the label would give 6 here.
    QCOMPARE(form.shownModel(), 7);
    QVERIFY(form.ImageBR->isVisible());
    QVERIFY(!form.ImageBR->pixmap().isNull());
    QCOMPARE(form.ImageBR->pixmap().size(), QSize(48, 37));
    QVERIFY(!form.ImagePC->pixmap().isNull());
}

void TestMainForm::modelCounts_data()
{
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<int>("picture");
    // Three against three gives 6, the BR-800, although the BR-80 songs come first on the card:
    // the order of the songs does not settle a tie.
    QTest::newRow("tie goes to the first in the table")
        << QStringList({"BR-80", "BR-80", "BR-80", "BR-800", "BR-800", "BR-800"}) << 6;
    QTest::newRow("BR-900 told apart by its effects file")
        << QStringList({"BR-900", "BR-900", "BR-900", "BR-900"}) << 3;
    // None of these texts is counted for a model, so there is no winner and the picture stays
    // hidden.
    QTest::newRow("only uncounted texts") << QStringList({"BR-900/600", "BR-900/600", "BR-8"}) << 0;
}

void TestMainForm::modelCounts()
{
    QFETCH(QStringList, models);
    QFETCH(int, picture);
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    for (int i = 0; i < models.size(); ++i) {
        // The number is padded with zeros to four digits, so i = 3 gives SONG0003.BR0.
        const QString song = makeSong(songs, QStringLiteral("SONG%1.BR0").arg(i, 4, 10, QLatin1Char('0')), models[i],
                                      QStringLiteral("S"));
        // A BR-900 song with an EFFECTS2.BR0 of another size than the BR-600's stays a BR-900.
        if (models[i] == QLatin1String("BR-900") && picture == 3)
            TestSupport::writeFile(song + QStringLiteral("/EFFECTS2.BR0"), QByteArray(100, 'e'));
    }
    TForm1 &form = world.createWindow();
    QCOMPARE(form.shownModel(), picture);
    QCOMPARE(form.ImageBR->isVisible(), picture > 0);
}

void TestMainForm::rowCountFollowsLastFill()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    for (int i = 0; i < 20; ++i)
        makeSong(songs, QStringLiteral("SONG%1.BR0").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("BR-800"),
                 QStringLiteral("S"));
    // A copy of the fixture's card with another root folder: the drives differ by path, which is
    // also what findData() looks them up by below.
    Volume second = world.cardVolume();
    second.rootPath = world.path(QStringLiteral("second card/"));
    const QString secondSongs = makeCard(second.rootPath);
    for (int i = 0; i < 12; ++i)
        makeSong(secondSongs, QStringLiteral("SONG%1.BR0").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("BR-80"),
                 QStringLiteral("T"));
    Volume empty = world.cardVolume();
    empty.rootPath = world.path(QStringLiteral("empty card/"));
    makeCard(empty.rootPath);
    // The extra cards go behind the first one, so the window still starts on the card with 20
    // songs.
    world.volumes << second << empty;
    TForm1 &form = world.createWindow();
    QCOMPARE(form.sgSongList->RowCount(), 21);
    form.DriveComboBox1->setCurrentIndex(form.DriveComboBox1->findData(second.rootPath));
    world.waitForScans();
    // The count goes down as well as up: 20 songs and the heading gave 21 rows, 12 songs and the
    // heading give 13.
    QCOMPARE(form.sgSongList->RowCount(), 13);
    QCOMPARE(form.shownModel(), 7);
    // A card without songs empties the rows but keeps their number.
    form.DriveComboBox1->setCurrentIndex(form.DriveComboBox1->findData(empty.rootPath));
    world.waitForScans();
    QCOMPARE(form.sgSongList->RowCount(), 13);
    // Twelve blank rows under the heading, the number left by the card before. Code that reads the
    // grid must therefore not take its row count for a song count.
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList(12, QString()));
    QVERIFY(!form.ImageBR->isVisible());
}

void TestMainForm::emptyAndOneSongCards_data()
{
    QTest::addColumn<int>("songCount");
    QTest::addColumn<QString>("statusStart");
    QTest::addColumn<int>("rows");
    // A song count of -1 means that not even the songs folder is made. Both cards without songs
    // must look the same: zero songs and five rows, the heading and four blank ones, since no fill
    // has changed the number yet.
    QTest::newRow("no songs folder") << -1 << " 0 Songs     Total Size: 0.00 KB     5,000 MB free." << 5;
    QTest::newRow("empty card") << 0 << " 0 Songs     Total Size: 0.00 KB     5,000 MB free." << 5;
    // Stops before the size, which is not the point of this row; what counts is the singular
    // "Song" and the two rows, heading and song.
    QTest::newRow("one song") << 1 << " 1 Song     Total Size: " << 2;
}

void TestMainForm::emptyAndOneSongCards()
{
    QFETCH(int, songCount);
    QFETCH(QString, statusStart);
    QFETCH(int, rows);
    WindowFixture world;
    if (songCount >= 0) {
        const QString songs = makeCard(world.cardRoot());
        for (int i = 0; i < songCount; ++i)
            makeSong(songs, QStringLiteral("SONG%1.BR0").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("BR-800"),
                     QStringLiteral("ONE"));
    }
    TForm1 &form = world.createWindow();
    QVERIFY2(form.cardStatusText().startsWith(statusStart), qPrintable(form.cardStatusText()));
    QCOMPARE(form.sgSongList->RowCount(), rows);
    QCOMPARE(form.ImageBR->isVisible(), songCount > 0);
    // Checked only for the card with an empty songs folder: the four rows under the heading must
    // be there and blank.
    if (songCount == 0)
        QCOMPARE(columnTexts(form.sgSongList, 0), QStringList(4, QString()));
}

void TestMainForm::statusWithoutFreeSpace()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("A"),
             {}, 2000);
    // A negative value stands for free space that could not be found out. The status line then
    // leaves that part out instead of showing a number.
    world.freeBytes = -1;
    TForm1 &form = world.createWindow();
    QVERIFY(form.cardStatusText().startsWith(QStringLiteral(" 1 Song     Total Size: ")));
    QVERIFY(!form.cardStatusText().contains(QStringLiteral("free")));
}

void TestMainForm::headingClickSortsAndReverses()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("MIDDLE"), {}, 2'000'000);
    makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("BIG"), {}, 3'000'000);
    makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"), QStringLiteral("SMALL"), {}, 1'000'000);
    TForm1 &form = world.createWindow();
    const QString status = form.cardStatusText();

    // Column 2 is the size. The first click sorts upwards, so 1,000,000 bytes (SONG0002) comes
    // before 2,000,000 (SONG0000) and 3,000,000 (SONG0001).
    clickHeading(form.sgSongList, 2);
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0002", "SONG0000", "SONG0001"}));
    // Sorting puts the current row on the first song, whichever row was current before.
    QCOMPARE(form.sgSongList->Row(), 1);
    clickHeading(form.sgSongList, 2, Qt::RightButton);  // any button sorts
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0001", "SONG0000", "SONG0002"}));
    // A click on another heading starts upwards again. Had the reversal of the size column carried
    // over, SMALL would come first.
    clickHeading(form.sgSongList, 1);
    QCOMPARE(columnTexts(form.sgSongList, 1), QStringList({"BIG     ", "MIDDLE  ", "SMALL   "}));
    QCOMPARE(form.cardStatusText(), status);
}

void TestMainForm::releaseOutsideHeadingSortsNothing()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    // In folder order both the names (B, A) and the sizes (2000, 1000) run downwards, so an
    // unwanted upward sort by either column would swap the rows and show.
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("B"), {}, 2000);
    makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("A"), {}, 1000);
    TForm1 &form = world.createWindow();
    const QStringList before = columnTexts(form.sgSongList, 0);
    clickRow(form.sgSongList, 1);
    clickRow(form.sgSongList, 2, Qt::RightButton);
    QCOMPARE(columnTexts(form.sgSongList, 0), before);
    // -1 means that no column has been sorted by yet. It catches a sort that was recorded even if
    // the rows happened to stay in place.
    QCOMPARE(world.CardInfo.LastSortColumn, -1);
}

void TestMainForm::driveNotReadyReturnsToRememberedDrive()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("KEEP"));
    Volume gone;
    gone.rootPath = world.path(QStringLiteral("unplugged/"));  // does not exist: not ready
    gone.label = QStringLiteral("BOSS_BR-600");
    gone.removable = true;
    world.volumes.append(gone);
    TForm1 &form = world.createWindow();
    const QString status = form.cardStatusText();

    // Opens and closes the list as a user does before picking a drive, so the window goes through
    // its handling of an opened list before the index changes.
    form.DriveComboBox1->showPopup();
    form.DriveComboBox1->hidePopup();
    form.DriveComboBox1->setCurrentIndex(form.DriveComboBox1->findData(gone.rootPath));
    world.waitForScans();

    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.text, QStringLiteral("Drive '") + gone.rootPath + QStringLiteral("' not ready.\r\n\r\nNo disk?"));
    QCOMPARE(box.kind, MessagePresenter::Kind::Error);
    // After the message the list has to go back to the card by itself; otherwise it would name one
    // drive while the grid shows the songs of another.
    QCOMPARE(form.DriveComboBox1->Drive(), world.cardRoot());
    QCOMPARE(form.sgSongList->Cells(1, 1), QStringLiteral("KEEP    "));
    QCOMPARE(form.cardStatusText(), status);
}

void TestMainForm::cardAttachedAfterStartAppears()
{
    WindowFixture world;
    // The card is the last entry of the fixture's volumes, so the fixed disk is what remains.
    world.volumes.removeLast();  // start without the card
    TForm1 &form = world.createWindow();
    QCOMPARE(form.DriveComboBox1->count(), 1);
    // The volume source is asked again when the list is opened.
    FixedVolumeSource *source = &world.volumeSource();
    Volume card;
    card.rootPath = world.cardRoot();
    card.label = QStringLiteral("BOSS_BR-800");
    card.removable = true;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("NEW"));
    // Appended to the list of the source itself, because the window exists already. The drive list
    // does not show the card until it is opened.
    source->list().append(card);
    form.DriveComboBox1->showPopup();
    form.DriveComboBox1->hidePopup();
    QCOMPARE(form.DriveComboBox1->count(), 2);
    // The fixed disk keeps index 0 and the new card follows it.
    form.DriveComboBox1->setCurrentIndex(1);
    world.waitForScans();
    QCOMPARE(form.sgSongList->Cells(0, 1), QStringLiteral("SONG0003"));
    QCOMPARE(form.shownModel(), 6);
}

void TestMainForm::libraryGridDatesAndStatus()
{
    WindowFixture world;
    const QString lib = world.libraryDir();
    makeBackup(lib, QStringLiteral("Beta song"), QStringLiteral("BR-800"), QStringLiteral("B"), {}, 399'000);
    makeBackup(lib, QStringLiteral("Alpha song"), QStringLiteral("BR-80"), QStringLiteral("A"), {}, 399'000);
    makeBackup(lib, QStringLiteral("Midnight"), QStringLiteral("BR-600"), QStringLiteral("M"), {}, 399'000);
    TestSupport::makeDir(lib + QStringLiteral("/No song here"));
    const QDateTime midnight(QDate(2024, 3, 5), QTime(0, 0));
    const QDateTime afternoon(QDate(2024, 3, 6), QTime(14, 7, 31));
    // Set after the backups are complete, because adding files to a folder changes its
    // modification time.
    QVERIFY(TestSupport::setModified(lib + QStringLiteral("/Midnight"), midnight));
    QVERIFY(TestSupport::setModified(lib + QStringLiteral("/Alpha song"), afternoon));

    TForm1 &form = world.createWindow();
    SongGrid *grid = form.sgBackupList;
    QCOMPARE(columnTexts(grid, 0), QStringList({"Alpha song", "Beta song", "Midnight", "No song here"}));
    // At exactly midnight only the date is shown, without a time.
    QCOMPARE(grid->Cells(1, 3), QStringLiteral("3/5/24"));
    QCOMPARE(grid->Cells(1, 1), QStringLiteral("3/6/24 2:07:30 PM"));  // seconds rounded down to even
    QCOMPARE(grid->Cells(2, 1), QStringLiteral("BR-80"));
    QCOMPARE(grid->Cells(2, 4), QStringLiteral("???"));
    QCOMPARE(grid->Cells(3, 4), QStringLiteral("0.00 MB"));
    QCOMPARE(grid->Cells(3, 1), QStringLiteral("0.40 MB"));
    // Three backups of a little over 399,000 bytes each make about 1.2 million bytes. The total is
    // shown in whole megabytes, while a single row has two decimals (0.40 MB).
    QCOMPARE(form.libraryStatusText(), QStringLiteral(" 4 Songs     Total Size: 1 MB"));
}

void TestMainForm::libraryHeadingSortsWithoutTouchingStatus()
{
    WindowFixture world;
    const QString lib = world.libraryDir();
    makeBackup(lib, QStringLiteral("Old"), QStringLiteral("BR-800"), QStringLiteral("O"), {}, 10);
    makeBackup(lib, QStringLiteral("New"), QStringLiteral("BR-800"), QStringLiteral("N"), {}, 10);
    QVERIFY(TestSupport::setModified(lib + QStringLiteral("/Old"), QDateTime(QDate(2020, 1, 1), QTime(10, 0))));
    QVERIFY(TestSupport::setModified(lib + QStringLiteral("/New"), QDateTime(QDate(2025, 1, 1), QTime(10, 0))));
    TForm1 &form = world.createWindow();
    const QString status = form.libraryStatusText();
    // The date heading sorts upwards first, giving Old (2020) and then New (2025), the opposite of
    // the order by name the grid starts with. The middle button works as the left one does.
    clickHeading(form.sgBackupList, 1, Qt::MiddleButton);
    QCOMPARE(columnTexts(form.sgBackupList, 0), QStringList({"Old", "New"}));
    clickHeading(form.sgBackupList, 1);
    QCOMPARE(columnTexts(form.sgBackupList, 0), QStringList({"New", "Old"}));
    QCOMPARE(form.sgBackupList->Row(), 1);
    // A click on a song row must leave the order alone even after a heading has been used.
    clickRow(form.sgBackupList, 2);
    QCOMPARE(columnTexts(form.sgBackupList, 0), QStringList({"New", "Old"}));
    QCOMPARE(form.libraryStatusText(), status);
}

void TestMainForm::firstRunSettings()
{
    WindowFixture world;
    // The fixture stores a library folder of its own, so the settings are cleared after it is
    // built and before the window reads them.
    WindowFixture::clearSettings();
    const QString defaultLibrary = QDir::homePath() + QStringLiteral("/Boss DA River");
    // A folder left by an earlier run would hide whether the window creates it.
    QDir(defaultLibrary).removeRecursively();
    TForm1 &form = world.createWindow();
    QCOMPARE(form.SongLibraryDir, defaultLibrary);
    QVERIFY(QFileInfo(defaultLibrary).isDir());  // created silently: its parent exists
    QCOMPARE(form.frameGeometry().size(), QSize(1000, 460));
    QCOMPARE(form.Splitter1->sizes().value(0), 460);
    // An empty library writes no status line, and at the first start there is no earlier one to
    // keep. The grid has its heading and one blank row.
    QVERIFY(form.libraryStatusText().isEmpty());
    QCOMPARE(form.sgBackupList->RowCount(), 2);

    form.resize(900, 500);
    // The size with the window frame is what gets stored and restored, not the size of the content
    // that resize() sets.
    const QSize outer = form.frameGeometry().size();
    form.close();
    // Reads the file directly instead of through SettingsStore, so the names of the keys on disk
    // are checked as well.
    QSettings stored(WindowFixture::settingsFile(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("MainForm/Width")).toInt(), outer.width());
    QCOMPARE(stored.value(QStringLiteral("MainForm/Height")).toInt(), outer.height());
    QVERIFY(stored.contains(QStringLiteral("MainForm/Top")));
    QVERIFY(stored.contains(QStringLiteral("MainForm/Left")));
    QVERIFY(stored.contains(QStringLiteral("MainForm/Split")));
    QVERIFY(!stored.contains(QStringLiteral("MainForm/WindowState")));
    QVERIFY(!stored.contains(QStringLiteral("Paths/LibraryDir")));  // written only by Preferences
    QDir(defaultLibrary).removeRecursively();
}

void TestMainForm::placementWrittenOnlyInNormalState()
{
    WindowFixture world;
    TForm1 &form = world.createWindow();
    form.showMaximized();
    // The window system may apply the new state with a delay, so the check is repeated until it
    // holds or times out.
    QTRY_VERIFY(form.windowState() & Qt::WindowMaximized);
    form.close();
    QSettings stored(WindowFixture::settingsFile(), QSettings::IniFormat);
    // The size of a maximised window must not be stored as the normal one; the next start would
    // otherwise restore a normal window that fills the screen.
    QVERIFY(!stored.contains(QStringLiteral("MainForm/Width")));
    QVERIFY(!stored.contains(QStringLiteral("MainForm/Split")));
}

void TestMainForm::storedMaximisedState()
{
    WindowFixture world;
    {
        // The block ends the store's lifetime before the window reads the settings.
        SettingsStore store;
        // 2 stands for a maximised window and 0 for a normal one.
        store.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("WindowState"), 2);
        store.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Width"), 850);
    }
    TForm1 &form = world.createWindow();
    // Called directly, so the test does not depend on the platform activating the window.
    form.FormActivate();
    QVERIFY(form.windowState() & Qt::WindowMaximized);

    // In the normal state the stored placement is applied at every activation.
    WindowFixture::clearSettings();
    {
        SettingsStore store;
        store.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("WindowState"), 0);
        store.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Width"), 850);
        store.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Height"), 420);
        store.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Split"), 400);
    }
    form.FormActivate();
    QVERIFY(!(form.windowState() & Qt::WindowMaximized));
    // The stored 850 by 420 is the outer size, frame included, in line with what closing the
    // window writes.
    QCOMPARE(form.frameGeometry().size(), QSize(850, 420));
    QCOMPARE(form.Splitter1->sizes().value(0), 400);
}

void TestMainForm::preferencesOkSwitchesLibrary()
{
    WindowFixture world;
    makeBackup(world.libraryDir(), QStringLiteral("First library song"), QStringLiteral("BR-800"), QStringLiteral("F"));
    const QString other = world.path(QStringLiteral("other library"));
    makeBackup(other, QStringLiteral("Other song"), QStringLiteral("BR-80"), QStringLiteral("O"));
    TForm1 &form = world.createWindow();
    QVERIFY(form.FormPreferences->OKBtn->isDefault());  // Enter confirms
    QCOMPARE(form.sgBackupList->Cells(0, 1), QStringLiteral("First library song"));

    world.answerer.expect(QStringLiteral("FormPreferences"), [&](QWidget *dialog) {
        auto *prefs = static_cast<TFormPreferences *>(dialog);
        // At the first opening the field holds the default folder, although the window is already
        // using the library from the settings. Later openings show the text that was last entered.
        QCOMPARE(prefs->EditSongLibraryPath->text(), QDir::homePath() + QStringLiteral("/Boss DA River"));
        prefs->EditSongLibraryPath->setText(other);
        QTest::mouseClick(prefs->OKBtn, Qt::LeftButton);
    });
    form.Preferences1->trigger();
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());
    // The new folder has to arrive in three places: the window, the list of backups and the
    // settings. A change that misses one of them leaves the program working with two libraries.
    QCOMPARE(form.SongLibraryDir, other);
    QCOMPARE(world.SongBackups.LibraryDir, other);
    QCOMPARE(form.sgBackupList->Cells(0, 1), QStringLiteral("Other song"));
    // Eight characters with the closing space, so that " 1 Songs" would not pass.
    QCOMPARE(form.libraryStatusText().left(8), QStringLiteral(" 1 Song "));
    QCOMPARE(SettingsStore().ReadString(QStringLiteral("Paths"), QStringLiteral("LibraryDir"), QString()), other);

    // A new folder whose parent exists is created, and the text carries over to the next opening.
    const QString fresh = world.path(QStringLiteral("fresh"));
    world.answerer.expect(QStringLiteral("FormPreferences"), [&](QWidget *dialog) {
        auto *prefs = static_cast<TFormPreferences *>(dialog);
        QCOMPARE(prefs->EditSongLibraryPath->text(), other);
        prefs->EditSongLibraryPath->setText(fresh);
        QTest::mouseClick(prefs->OKBtn, Qt::LeftButton);
    });
    form.Preferences1->trigger();
    world.waitForScans();
    QVERIFY(QFileInfo(fresh).isDir());
    // columnTexts() leaves out the heading, so an empty library is a list with a single blank
    // text.
    QCOMPARE(columnTexts(form.sgBackupList, 0), QStringList(QString()));
    // An empty library leaves the previous status line standing.
    QCOMPARE(form.libraryStatusText().left(8), QStringLiteral(" 1 Song "));
    QVERIFY(world.messages.messages.isEmpty());
}

void TestMainForm::preferencesWarnOfALibraryOnTheCard()
{
    // Kept as chosen, but the user is told that initializing the card erases
    // those backups; a song backed up there never reads "backed up".
    WindowFixture world;
    makeSong(world.songsDir(), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("TAKE"));
    TForm1 &form = world.createWindow();
    // The card's root path ends with a slash, so this is a folder at the top of the card, beside
    // its own folders.
    const QString onCard = world.cardRoot() + QStringLiteral("Backups");
    world.answerer.expect(QStringLiteral("FormPreferences"), [&](QWidget *dialog) {
        auto *prefs = static_cast<TFormPreferences *>(dialog);
        prefs->EditSongLibraryPath->setText(onCard);
        QTest::mouseClick(prefs->OKBtn, Qt::LeftButton);
    });
    form.Preferences1->trigger();
    world.waitForScans();
    const RecordingMessagePresenter::Message warning = world.messages.takeOne();
    QCOMPARE(warning.kind, MessagePresenter::Kind::Error);
    QVERIFY2(warning.text.contains(QStringLiteral("is on the BR card")), qPrintable(warning.text));
    // The message is a warning and no refusal: the folder on the card becomes the library all the
    // same.
    QCOMPARE(form.SongLibraryDir, onCard);

    // Another folder of the computer: no warning.
    world.answerer.expect(QStringLiteral("FormPreferences"), [&](QWidget *dialog) {
        static_cast<TFormPreferences *>(dialog)->EditSongLibraryPath->setText(world.libraryDir());
        QTest::mouseClick(static_cast<TFormPreferences *>(dialog)->OKBtn, Qt::LeftButton);
    });
    form.Preferences1->trigger();
    world.waitForScans();
    // Also shows that the first warning was the only one; takeOne() had already removed it from
    // the list.
    QVERIFY(world.messages.take().isEmpty());
}

void TestMainForm::preferencesCancelKeepsEverything()
{
    WindowFixture world;
    TForm1 &form = world.createWindow();
    world.answerer.expect(QStringLiteral("FormPreferences"), [&](QWidget *dialog) {
        auto *prefs = static_cast<TFormPreferences *>(dialog);
        // A folder that cannot be created: if Cancel applied the text after all, the library
        // folder or the stored path would differ below.
        prefs->EditSongLibraryPath->setText(QStringLiteral("/nowhere/edited"));
        // Escape has to count as Cancel, so this covers the keyboard way out of the dialog.
        QTest::keyClick(prefs, Qt::Key_Escape);
    });
    form.Preferences1->trigger();
    world.waitForScans();
    QCOMPARE(form.SongLibraryDir, world.libraryDir());
    QCOMPARE(SettingsStore().ReadString(QStringLiteral("Paths"), QStringLiteral("LibraryDir"), QString()),
             world.libraryDir());
    // The dialog object lives as long as the window and is not reset by Cancel, so the discarded
    // text is still in the field at the next opening.
    QCOMPARE(form.FormPreferences->EditSongLibraryPath->text(), QStringLiteral("/nowhere/edited"));
}

void TestMainForm::preferencesEmptyFolderFails()
{
    WindowFixture world;
    TForm1 &form = world.createWindow();
    world.answerer.expect(QStringLiteral("FormPreferences"), [&](QWidget *dialog) {
        auto *prefs = static_cast<TFormPreferences *>(dialog);
        prefs->EditSongLibraryPath->clear();
        QTest::mouseClick(prefs->OKBtn, Qt::LeftButton);
    });
    form.Preferences1->trigger();
    world.waitForScans();
    const RecordingPresenter::Message box = world.messages.takeOne();
    // The message ends in "directory ." because the empty path stands between the space and the
    // full stop.
    QCOMPARE(box.text, QStringLiteral("Cannot create song library directory ."));
    QCOMPARE(box.kind, MessagePresenter::Kind::Application);
    // The default "x" would come back if the key were missing. The empty result shows that the
    // empty path was stored in spite of the message.
    QCOMPARE(SettingsStore().ReadString(QStringLiteral("Paths"), QStringLiteral("LibraryDir"), QStringLiteral("x")),
             QString());
}

void TestMainForm::unusableLibraryFolderStillOpensWindow()
{
    WindowFixture world;
    // The parent folder does not exist either. Only a missing last folder is created silently, so
    // this path has to fail.
    const QString unusable = world.path(QStringLiteral("unplugged disk/Songs"));
    world.storeLibraryDir(unusable);
    TForm1 &form = world.createWindow();
    QCOMPARE(world.messages.takeTexts(),
             QStringList(QStringLiteral("Cannot create song library directory ") + unusable + u'.'));
    QVERIFY(form.isVisible());
    QCOMPARE(columnTexts(form.sgBackupList, 0), QStringList(QString()));
    // The failed path stays in the settings and is not replaced by a default, so a later start
    // tries the same folder again.
    QCOMPARE(SettingsStore().ReadString(QStringLiteral("Paths"), QStringLiteral("LibraryDir"), QString()), unusable);

    // The user can reach Preferences and choose a folder that works.
    world.answerer.expect(QStringLiteral("FormPreferences"), [&](QWidget *dialog) {
        auto *prefs = static_cast<TFormPreferences *>(dialog);
        prefs->EditSongLibraryPath->setText(world.libraryDir());
        QTest::mouseClick(prefs->OKBtn, Qt::LeftButton);
    });
    form.Preferences1->trigger();
    world.waitForScans();
    QCOMPARE(world.SongBackups.LibraryDir, world.libraryDir());
    QVERIFY(world.messages.messages.isEmpty());
}

void TestMainForm::columnsFillTheGrids()
{
    WindowFixture world;
    TForm1 &form = world.createWindow();
    // The columns and the width they must fill, one pixel of grid line per column.
    const auto columnsWidth = [](const SongGrid *grid, int columns) {
        int widths = 0;
        for (int c = 0; c < columns; ++c)
            widths += grid->ColWidth(c);
        return widths;
    };
    // A resize reaches the grids through posted layout requests: handle
    // them all before looking.
    const auto settle = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    for (const QSize size : {QSize(1200, 600), QSize(900, 400)}) {
        form.resize(size);
        settle();
        // The card grid has five columns and the library grid four. Their widths have to add up to
        // the visible width less one pixel each: at 505 pixels, five columns share 500.
        QTRY_COMPARE(columnsWidth(form.sgSongList, 5), form.sgSongList->ClientWidth() - 5);
        QTRY_COMPARE(columnsWidth(form.sgBackupList, 4), form.sgBackupList->ClientWidth() - 4);
    }
    // The two sides add up to the splitter's width less 6 pixels, which are left for the handle
    // between them.
    form.Splitter1->setSizes({560, form.Splitter1->width() - 566});
    settle();
    QTRY_COMPARE(columnsWidth(form.sgSongList, 5), form.sgSongList->ClientWidth() - 5);
}

void TestMainForm::layoutAtTheFirstSize()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("A"));
    TForm1 &form = world.createWindow();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(form.Splitter1->sizes().value(0), 460);
    // The drive list is 145 wide at 208, the library's status panel 400; the
    // card's is 470, more than its bar, so it takes the whole bar.
    QCOMPARE(form.DriveComboBox1->width(), 145);
    // The list starts at 208, or 6 pixels to the right of the label if the font makes the label
    // reach further.
    QCOMPARE(form.DriveComboBox1->mapTo(form.PanelTopLeft, QPoint(0, 0)).x(),
             qMax(208, form.Label1->x() + form.Label1->sizeHint().width() + 6));
    QCOMPARE(form.StatusBarBackupListPanel->width(), 400);
    QVERIFY2(form.StatusBarSongListPanel->width() >= form.StatusBarSongList->width() - 20,
             qPrintable(QString::number(form.StatusBarSongListPanel->width())));

    // A wider card side gives the drive list the room; the status panel
    // keeps its width, its text being short.
    form.resize(1300, 460);
    form.Splitter1->setSizes({660, form.Splitter1->width() - 666});
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The card side grows from 460 to 660, and the drive list gets all 200 pixels: 145 + 200 =
    // 345. A label wider than 79 pixels takes its excess from the list.
    QTRY_COMPARE(form.DriveComboBox1->width(), 345 - qMax(0, form.Label1->width() - 79));
    QCOMPARE(form.StatusBarBackupListPanel->width(), 400);

    // File: the added entries, one separator, then Preferences and Exit together.
    const QList<QAction *> entries = form.File1->actions();
    // Four added entries, the separator, Preferences and Exit. The checks below go by position, so
    // a new entry shifts the indexes after it.
    QCOMPARE(entries.size(), 7);
    QCOMPARE(entries[0], form.BackUpNewSongs1);
    QCOMPARE(entries[1], form.RestoreSongs1);
    QCOMPARE(entries[2], form.VerifyLibrary1);
    QCOMPARE(entries[3], form.UpdateSecondCopy1);
    QVERIFY(entries[4]->isSeparator());
    QCOMPARE(entries[5], form.Preferences1);
    QCOMPARE(entries[6], form.Exit1);

    // The dialogs' labels have their layout sizes, larger only where the text needs it.
    const QList<QPair<QLabel *, QSize>> labels = {
        {form.FormBackupSongFolderName->Label1, QSize(107, 14)},
        {form.FormBackupSongFolderName->LabelFolderName, QSize(450, 25)},
        {form.FormRestoreSongName->LabelSongFolderHeading, QSize(118, 14)},
        {form.FormRestoreSongName->Label2, QSize(69, 14)},
        {form.FormRestoreSongName->Label1, QSize(98, 14)},
        {form.FormRestoreSongName->LabelTitleHelp, QSize(490, 24)},
    };
    // expandedTo() takes the larger value for width and height separately: a layout size of 107 by
    // 14 and a text needing 120 by 13 give 120 by 14.
    for (const auto &[label, layoutSize] : labels)
        QCOMPARE(label->size(), layoutSize.expandedTo(label->sizeHint()));
    QLabel *wrapped = form.FormRestoreSongName->LabelRestoreSongName;
    // This label wraps, so its width stays at 490 and only the height grows with the text, never
    // below 24.
    QCOMPARE(wrapped->size(), QSize(490, qMax(24, wrapped->heightForWidth(490))));
}

void TestMainForm::buildCaption()
{
    // The arguments have the form of the compiler's __DATE__ and __TIME__, where a day below 10 is
    // padded with a space; that is why two spaces stand before the 6. 21:49:21 becomes 9:49 PM,
    // without the seconds.
    QCOMPARE(TForm1::BuildCaption("Oct  6 2011", "21:49:21"),
             QStringLiteral("Corvane  -  version 0.92 BETA  -  Oct  6 2011 at 9:49 PM"));
    // Hour 0 has to read 12 AM.
    QCOMPARE(TForm1::BuildCaption("Jan  1 2026", "00:05:00"),
             QStringLiteral("Corvane  -  version 0.92 BETA  -  Jan  1 2026 at 12:05 AM"));
    // Hour 12 stays 12 and is already PM, the other case that plain subtraction of 12 would turn
    // into 0. The last eight characters are exactly the time.
    QCOMPARE(TForm1::BuildCaption("Jan  1 2026", "12:30:00").right(8), QStringLiteral("12:30 PM"));
}

QTEST_MAIN(TestMainForm)
#include "tst_mainForm.moc"
