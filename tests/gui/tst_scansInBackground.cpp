// SPDX-License-Identifier: GPL-3.0-or-later
// The window never waits for a disk: it shows before the card and the
// library have been read, says so, fills each grid when its scan lands,
// drops a scan that another one has overtaken, and closes at once while a
// scan is stuck on a slow disk.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/FolderName.h"
#include "app/dialogs/Preferences.h"
#include "app/dialogs/RestoreSongName.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>

using namespace CardFixture;

namespace {

// Holds the scans of one folder at their first song folder or backup until
// released, as a slow or sleeping disk would. Runs on the scans' workers.
class ScanGate
{
public:
    // `folder` is a card root or a library folder, as the window names it.
    void holdScansOf(const QString &folder)
    {
        const QMutexLocker lock(&m_mutex);
        m_held = QDir::cleanPath(folder);
    }
    std::function<void(const QString &)> seam()
    {
        return [this](const QString &folder) { pass(folder); };
    }
    void release() { m_release.release(1000); }
    // True once a held scan has reached the gate.
    bool reached() const { return m_reached.loadAcquire() > 0; }
    // How often a held folder's scan asked to go on, the held call included.
    int heldCalls() const { return m_heldCalls.loadAcquire(); }
    bool timedOut() const { return m_timedOut.loadAcquire() != 0; }

private:
    void pass(const QString &folder)
    {
        {
            const QMutexLocker lock(&m_mutex);
            if (m_held.isEmpty() || QDir::cleanPath(folder) != m_held)
                return;
        }
        m_heldCalls.fetchAndAddOrdered(1);
        if (m_reached.fetchAndAddOrdered(1) == 0) {
            // Bounded, so that a window that waits for its scan fails the
            // test instead of hanging it.
            if (!m_release.tryAcquire(1, 60'000))
                m_timedOut.storeRelease(1);
        }
    }

    QMutex m_mutex;
    QString m_held;
    QSemaphore m_release;
    QAtomicInt m_reached;
    QAtomicInt m_heldCalls;
    QAtomicInt m_timedOut;
};

// The worker of a scan that has been released has ended and its result
// has reached the window, if it was ever going to.
void letScansEnd()
{
    QVERIFY2(WaitForScanWorkers(60'000), "a scan went on after it was released");
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace

class TestScansInBackground : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void windowShowsBeforeSlowScan_data();
    void windowShowsBeforeSlowScan();
    void overtakenCardScanIsDiscarded();
    void overtakenLibraryScanIsDiscarded();
    void closingWhileAScanIsHeldReturnsAtOnce();
    void transferAndSongStatesWaitForTheListings();
    void pickAndSortDuringAScanHold_data();
    void pickAndSortDuringAScanHold();
    void cardRowPickedWhileASlowCardIsReadAgain();
    void headingClickedThenAnotherListingChosen_data();
    void headingClickedThenAnotherListingChosen();
};

void TestScansInBackground::windowShowsBeforeSlowScan_data()
{
    QTest::addColumn<bool>("holdCard");
    QTest::newRow("card held") << true;
    QTest::newRow("library held") << false;
}

void TestScansInBackground::windowShowsBeforeSlowScan()
{
    QFETCH(bool, holdCard);
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("FIRST"));
    makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("SECOND"));
    makeBackup(world.libraryDir(), QStringLiteral("Kept"), QStringLiteral("BR-800"), QStringLiteral("KEPT"));
    ScanGate gate;
    gate.holdScansOf(holdCard ? world.cardRoot() : world.libraryDir());
    world.scanSeam = gate.seam();
    const auto release = qScopeGuard([&gate] { gate.release(); });

    TForm1 &form = world.createWindow(true, WindowFixture::Scans::DontWait);
    QTRY_VERIFY(gate.reached());
    // Shown and usable while the scan is held; the held side says what it does.
    QVERIFY(form.isVisible());
    if (holdCard) {
        QCOMPARE(form.cardStatusText(), QStringLiteral("Reading card\u2026"));
        QVERIFY(columnTexts(form.sgSongList, 0).join(QString()).isEmpty());
        QVERIFY(!form.BackUpNewSongs1->isEnabled());
        QTRY_VERIFY(!form.libraryScanPending());
        QCOMPARE(columnTexts(form.sgBackupList, 0), QStringList({"Kept"}));
    } else {
        QCOMPARE(form.libraryStatusText(), QStringLiteral("Reading library\u2026"));
        QVERIFY(columnTexts(form.sgBackupList, 0).join(QString()).isEmpty());
        QTRY_VERIFY(!form.cardScanPending());
        QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0000", "SONG0001"}));
        // The card's listing has landed, the library's has not: no song
        // state may be worked out yet. Had one been asked for when the card
        // landed, it would be running now; once it ends, its tips would show.
        QTRY_VERIFY(!form.songStatesPending());
        for (int row = 0; row < 2; ++row)
            QCOMPARE(form.sgSongList->model()->index(row, 0).data(Qt::ToolTipRole).toString(), QString());
    }
    QVERIFY(form.scansPending());
    // Nothing can be copied from or to a listing not yet read.
    clickRow(holdCard ? form.sgBackupList : form.sgSongList, 1);
    QVERIFY(!form.BitBtnCopy->isEnabled());
    QVERIFY(!form.songStatesPending());

    gate.release();
    world.waitForScans();
    QVERIFY(!gate.timedOut());
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0000", "SONG0001"}));
    QCOMPARE(columnTexts(form.sgBackupList, 0), QStringList({"Kept"}));
    QVERIFY(form.cardStatusText().startsWith(QStringLiteral(" 2 Songs     Total Size: ")));
    QVERIFY(form.libraryStatusText().startsWith(QStringLiteral(" 1 Song ")));
    QCOMPARE(form.shownModel(), 6);
    QVERIFY(form.BitBtnCopy->isEnabled());
    QVERIFY(form.BackUpNewSongs1->isEnabled());
}

void TestScansInBackground::overtakenCardScanIsDiscarded()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("CARDA"));
    const QString secondRoot = world.path(QStringLiteral("second/"));
    const QString secondSongs = makeCard(secondRoot);
    makeSong(secondSongs, QStringLiteral("SONG0007.BR0"), QStringLiteral("BR-80"), QStringLiteral("CARDB"));
    makeSong(secondSongs, QStringLiteral("SONG0008.BR0"), QStringLiteral("BR-80"), QStringLiteral("CARDB2"));
    world.volumes.append(cardVolume(world.path(QStringLiteral("second")), QStringLiteral("BOSS_BR-80")));
    ScanGate gate;
    world.scanSeam = gate.seam();
    const auto release = qScopeGuard([&gate] { gate.release(); });
    TForm1 &form = world.createWindow();
    QCOMPARE(form.DriveComboBox1->Drive(), world.cardRoot());
    form.DriveComboBox1->setCurrentIndex(form.DriveComboBox1->findData(world.fixedRoot()));
    world.waitForScans();

    // Card A is picked and its read held; card B is picked meanwhile.
    gate.holdScansOf(world.cardRoot());
    form.DriveComboBox1->setCurrentIndex(form.DriveComboBox1->findData(world.cardRoot()));
    QTRY_VERIFY(gate.reached());
    form.DriveComboBox1->setCurrentIndex(form.DriveComboBox1->findData(secondRoot));
    world.waitForScans();
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0007", "SONG0008"}));

    // A's read ends late: it is dropped, B stays.
    gate.release();
    letScansEnd();
    QVERIFY(!gate.timedOut());
    QCOMPARE(form.DriveComboBox1->Drive(), secondRoot);
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0007", "SONG0008"}));
    QCOMPARE(columnTexts(form.sgSongList, 1), QStringList({"CARDB   ", "CARDB2  "}));
    QCOMPARE(form.shownModel(), 7);
    QVERIFY(form.cardStatusText().startsWith(QStringLiteral(" 2 Songs     Total Size: ")));
    QVERIFY(!form.scansPending());
}

void TestScansInBackground::overtakenLibraryScanIsDiscarded()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    const QString oldLibrary = world.path(QStringLiteral("old library"));
    makeBackup(oldLibrary, QStringLiteral("Old one"), QStringLiteral("BR-800"), QStringLiteral("OLD"));
    makeBackup(world.libraryDir(), QStringLiteral("New one"), QStringLiteral("BR-800"), QStringLiteral("NEW"));
    world.storeLibraryDir(oldLibrary);
    ScanGate gate;
    gate.holdScansOf(oldLibrary);
    world.scanSeam = gate.seam();
    const auto release = qScopeGuard([&gate] { gate.release(); });
    TForm1 &form = world.createWindow(true, WindowFixture::Scans::DontWait);
    QTRY_VERIFY(gate.reached());

    // Another library folder is chosen while the first is still being read.
    world.answerer.expect(QStringLiteral("FormPreferences"), [&world](QWidget *dialog) {
        auto *preferences = static_cast<TFormPreferences *>(dialog);
        preferences->EditSongLibraryPath->setText(world.libraryDir());
        preferences->accept();
    });
    form.Preferences1->trigger();
    world.waitForScans();
    QCOMPARE(columnTexts(form.sgBackupList, 0), QStringList({"New one"}));

    gate.release();
    letScansEnd();
    QVERIFY(!gate.timedOut());
    QCOMPARE(columnTexts(form.sgBackupList, 0), QStringList({"New one"}));
    QVERIFY(form.libraryStatusText().startsWith(QStringLiteral(" 1 Song ")));
}

void TestScansInBackground::closingWhileAScanIsHeldReturnsAtOnce()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    for (int i = 0; i < 40; ++i)
        makeBackup(world.libraryDir(), QStringLiteral("Backup %1").arg(i), QStringLiteral("BR-800"),
                   QStringLiteral("B%1").arg(i));
    ScanGate gate;
    gate.holdScansOf(world.libraryDir());
    world.scanSeam = gate.seam();
    const auto release = qScopeGuard([&gate] { gate.release(); });
    world.createWindow(true, WindowFixture::Scans::DontWait);
    QTRY_VERIFY(gate.reached());

    // The window goes while its library scan is stuck: it must not wait.
    world.form().close();
    world.destroyWindow();
    QVERIFY(!gate.timedOut());
    QCOMPARE(gate.heldCalls(), 1);

    // Released, the scan stops at its next backup instead of reading the rest.
    gate.release();
    letScansEnd();
    QVERIFY(!gate.timedOut());
    QVERIFY2(gate.heldCalls() <= 2, qPrintable(QStringLiteral("%1 backups read").arg(gate.heldCalls())));
}

void TestScansInBackground::transferAndSongStatesWaitForTheListings()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("FIRST"), QStringLiteral("First"));
    ScanGate gate;
    world.scanSeam = gate.seam();
    const auto release = qScopeGuard([&gate] { gate.release(); });
    TForm1 &form = world.createWindow();
    // The report does not wait for the held scan, so that the window can be
    // looked at while the library is still being read.
    form.rescanWaitMs = 0;

    // A backup: afterwards the library is read again, and while it is, no
    // second copy can start and the song's state is not worked out.
    gate.holdScansOf(world.libraryDir());
    clickRow(form.sgSongList, 1);
    world.answerer.expect(QStringLiteral("FormBackupSongFolderName"), [](QWidget *dialog) {
        auto *named = static_cast<TFormBackupSongFolderName *>(dialog);
        named->EditBackupSongFolderName->setText(QStringLiteral("First backup"));
        QTest::mouseClick(named->ButtonOK, Qt::LeftButton);
    });
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    QVERIFY(world.messages.takeTexts().value(0).startsWith(QStringLiteral("Files copied.")));
    QVERIFY(QFileInfo(world.libraryDir() + QStringLiteral("/First backup/BR")).isDir());
    QTRY_VERIFY(gate.reached());
    QCOMPARE(form.libraryStatusText(), QStringLiteral("Reading library\u2026"));
    QVERIFY(!form.BitBtnCopy->isUsable());
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);  // ignored: no dialog may come up
    // Sorting the card's songs refills their grid, which asks for the songs'
    // states; with the library still being read they must wait for it.
    clickHeading(form.sgSongList, 1);
    QVERIFY(!form.songStatesPending());

    gate.release();
    world.waitForScans();
    QCOMPARE(columnTexts(form.sgBackupList, 0), QStringList({"First backup"}));
    QTRY_VERIFY(!form.songStatesPending());
    const QString tip = form.sgSongList->model()->index(0, 0).data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.startsWith(QStringLiteral("Backed up as \"First backup\"")), qPrintable(tip));
}

void TestScansInBackground::pickAndSortDuringAScanHold_data()
{
    // What the user does while the listing is read again: "pick:NAME" clicks
    // the row showing NAME, "sort:N" the heading of column N. Then what the
    // grid shows once the listing has landed, and its current row.
    QTest::addColumn<bool>("cardSide");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("current");
    // A read again by name inverts the order: C, B, A. By size: B, C, A.
    QTest::newRow("library, row picked") << false << QStringList({"pick:A"}) << QStringList({"C", "B", "A"})
                                         << QStringLiteral("A");
    QTest::newRow("library, heading clicked")
        << false << QStringList({"sort:3"}) << QStringList({"B", "C", "A"}) << QStringLiteral("B");
    QTest::newRow("library, heading then row")
        << false << QStringList({"sort:3", "pick:A"}) << QStringList({"B", "C", "A"}) << QStringLiteral("A");
    QTest::newRow("library, row then heading")
        << false << QStringList({"pick:C", "sort:3"}) << QStringList({"B", "C", "A"}) << QStringLiteral("B");
    QTest::newRow("library, heading twice")
        << false << QStringList({"sort:3", "sort:3"}) << QStringList({"A", "C", "B"}) << QStringLiteral("A");
    // The card read again after another drive: by name ALPHA, MID, ZED.
    QTest::newRow("card, heading clicked")
        << true << QStringList({"sort:1"}) << QStringList({"SONG0001", "SONG0002", "SONG0000"})
        << QStringLiteral("SONG0001");
}

void TestScansInBackground::pickAndSortDuringAScanHold()
{
    QFETCH(bool, cardSide);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, order);
    QFETCH(QString, current);
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("ZED"));
    makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("ALPHA"));
    makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"), QStringLiteral("MID"));
    makeBackup(world.libraryDir(), QStringLiteral("A"), QStringLiteral("BR-800"), QStringLiteral("A"), QString(), 3000);
    makeBackup(world.libraryDir(), QStringLiteral("B"), QStringLiteral("BR-800"), QStringLiteral("B"), QString(), 1000);
    makeBackup(world.libraryDir(), QStringLiteral("C"), QStringLiteral("BR-800"), QStringLiteral("C"), QString(), 2000);
    ScanGate gate;
    world.scanSeam = gate.seam();
    const auto release = qScopeGuard([&gate] { gate.release(); });
    TForm1 &form = world.createWindow();
    SongGrid *grid = cardSide ? form.sgSongList : form.sgBackupList;
    if (cardSide) {
        form.DriveComboBox1->setCurrentIndex(form.DriveComboBox1->findData(world.fixedRoot()));
        world.waitForScans();
    }

    // The listing is read again and held half-way.
    gate.holdScansOf(cardSide ? world.cardRoot() : world.libraryDir());
    if (cardSide) {
        form.DriveComboBox1->setCurrentIndex(form.DriveComboBox1->findData(world.cardRoot()));
    } else {
        QCOMPARE(columnTexts(grid, 0), QStringList({"A", "B", "C"}));
        // Preferences confirmed with the same library folder.
        world.answerer.expect(QStringLiteral("FormPreferences"), [&world](QWidget *dialog) {
            auto *preferences = static_cast<TFormPreferences *>(dialog);
            preferences->EditSongLibraryPath->setText(world.libraryDir());
            preferences->accept();
        });
        form.Preferences1->trigger();
    }
    QTRY_VERIFY(gate.reached());
    QCOMPARE(cardSide ? form.cardStatusText() : form.libraryStatusText(),
             cardSide ? QStringLiteral("Reading card\u2026") : QStringLiteral("Reading library\u2026"));
    for (const QString &action : std::as_const(actions)) {
        const QString what = action.section(u':', 1);
        if (action.startsWith(QStringLiteral("sort:"))) {
            clickHeading(grid, what.toInt());
        } else {
            const int row = int(columnTexts(grid, 0).indexOf(what)) + SongGrid::FixedRows;
            QVERIFY2(row >= SongGrid::FixedRows, qPrintable(what));
            clickRow(grid, row);
        }
    }

    gate.release();
    world.waitForScans();
    QVERIFY(!gate.timedOut());
    QCOMPARE(columnTexts(grid, 0), order);
    QCOMPARE(grid->Cells(0, grid->Row()), current);
}

void TestScansInBackground::cardRowPickedWhileASlowCardIsReadAgain()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("FIRST"));
    makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("SECOND"));
    makeBackup(world.libraryDir(), QStringLiteral("Kept"), QStringLiteral("BR-800"), QStringLiteral("KEPT"));
    ScanGate gate;
    world.scanSeam = gate.seam();
    const auto release = qScopeGuard([&gate] { gate.release(); });
    TForm1 &form = world.createWindow();
    // A card too slow for the restore to wait for: the report comes first,
    // and the window is usable while the card is still being read.
    form.rescanWaitMs = 0;

    gate.holdScansOf(world.cardRoot());
    clickRow(form.sgBackupList, 1);
    world.answerer.expect(QStringLiteral("FormRestoreSongName"), [](QWidget *dialog) {
        QTest::mouseClick(static_cast<TFormRestoreSongName *>(dialog)->OKBtn, Qt::LeftButton);
    });
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    QVERIFY(world.messages.takeOne().text.startsWith(QStringLiteral("Song restored.")));
    QTRY_VERIFY(gate.reached());
    QCOMPARE(form.cardStatusText(), QStringLiteral("Reading card\u2026"));
    clickRow(form.sgSongList, 2);
    QCOMPARE(form.sgSongList->Cells(0, form.sgSongList->Row()), QStringLiteral("SONG0001"));

    gate.release();
    world.waitForScans();
    QVERIFY(!gate.timedOut());
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0000", "SONG0001", "SONG0002"}));
    QCOMPARE(form.sgSongList->Cells(0, form.sgSongList->Row()), QStringLiteral("SONG0001"));
    QCOMPARE(form.BitBtnCopy->text(), QStringLiteral("Copy to PC"));
}

void TestScansInBackground::headingClickedThenAnotherListingChosen_data()
{
    QTest::addColumn<bool>("cardSide");
    QTest::newRow("another drive") << true;
    QTest::newRow("another library") << false;
}

// The Size heading is clicked while a slow card or library is read, and
// another drive or library is chosen before it lands: the click was meant
// for the listing that never came, and the new one comes in its own order.
void TestScansInBackground::headingClickedThenAnotherListingChosen()
{
    QFETCH(bool, cardSide);
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("SLOW"));
    const QString secondRoot = world.path(QStringLiteral("second/"));
    const QString secondSongs = makeCard(secondRoot);
    // By size neither way in the order of their folders: 7, 8, 9.
    makeSong(secondSongs, QStringLiteral("SONG0007.BR0"), QStringLiteral("BR-80"), QStringLiteral("SEVEN"), QString(),
             3000);
    makeSong(secondSongs, QStringLiteral("SONG0008.BR0"), QStringLiteral("BR-80"), QStringLiteral("EIGHT"), QString(),
             1000);
    makeSong(secondSongs, QStringLiteral("SONG0009.BR0"), QStringLiteral("BR-80"), QStringLiteral("NINE"), QString(),
             2000);
    world.volumes.append(cardVolume(world.path(QStringLiteral("second")), QStringLiteral("BOSS_BR-80")));
    const QString slowLibrary = world.path(QStringLiteral("slow library"));
    makeBackup(slowLibrary, QStringLiteral("Slow"), QStringLiteral("BR-800"), QStringLiteral("SLOW"));
    // By size neither way in the order of their names: A, B, C.
    makeBackup(world.libraryDir(), QStringLiteral("A"), QStringLiteral("BR-800"), QStringLiteral("A"), QString(), 2000);
    makeBackup(world.libraryDir(), QStringLiteral("B"), QStringLiteral("BR-800"), QStringLiteral("B"), QString(), 3000);
    makeBackup(world.libraryDir(), QStringLiteral("C"), QStringLiteral("BR-800"), QStringLiteral("C"), QString(), 1000);
    if (!cardSide)
        world.storeLibraryDir(slowLibrary);
    ScanGate gate;
    gate.holdScansOf(cardSide ? world.cardRoot() : slowLibrary);
    world.scanSeam = gate.seam();
    const auto release = qScopeGuard([&gate] { gate.release(); });
    TForm1 &form = world.createWindow(true, WindowFixture::Scans::DontWait);
    QTRY_VERIFY(gate.reached());
    SongGrid *grid = cardSide ? form.sgSongList : form.sgBackupList;
    QCOMPARE(cardSide ? form.cardStatusText() : form.libraryStatusText(),
             cardSide ? QStringLiteral("Reading card\u2026") : QStringLiteral("Reading library\u2026"));
    QCOMPARE(grid->Cells(cardSide ? 2 : 3, 0), QStringLiteral("Size"));
    clickHeading(grid, cardSide ? 2 : 3);

    if (cardSide) {
        form.DriveComboBox1->setCurrentIndex(form.DriveComboBox1->findData(secondRoot));
    } else {
        world.answerer.expect(QStringLiteral("FormPreferences"), [&world](QWidget *dialog) {
            auto *preferences = static_cast<TFormPreferences *>(dialog);
            preferences->EditSongLibraryPath->setText(world.libraryDir());
            preferences->accept();
        });
        form.Preferences1->trigger();
    }
    world.waitForScans();
    // The card in the order of its folders; the library by name, inverted
    // as every read of it inverts it.
    if (cardSide)
        QCOMPARE(columnTexts(grid, 0), QStringList({"SONG0007", "SONG0008", "SONG0009"}));
    else
        QCOMPARE(columnTexts(grid, 0), QStringList({"C", "B", "A"}));

    gate.release();
    letScansEnd();
    QVERIFY(!gate.timedOut());
}

QTEST_MAIN(TestScansInBackground)
#include "tst_scansInBackground.moc"
