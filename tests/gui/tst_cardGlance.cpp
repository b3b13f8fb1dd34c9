// SPDX-License-Identifier: GPL-3.0-or-later
// The card's songs at a glance: each row shows its song's state as an icon
// before the song folder (its accessible description says it in words), and
// one verdict above the grid answers whether the card can be wiped. Through
// the real window.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/DesktopNotice.h"
#include "app/dialogs/BackupNewSongsForm.h"
#include "app/dialogs/CopyFilesForm.h"
#include "app/dialogs/FolderName.h"
#include "app/dialogs/Preferences.h"
#include "app/widgets/StateIcons.h"
#include "common/SettingsStore.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <atomic>

using namespace CardFixture;

namespace {

// A song's folder copied by hand into the library, with its files' times and
// no manifest: nothing tells that it was made of this song.
bool copyByHand(const QString &song, const QString &backupBr)
{
    QDirIterator files(song, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString to = backupBr + u'/' + QDir(song).relativeFilePath(from);
        if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to))
            return false;
        QFile copy(to);
        if (!copy.open(QIODevice::ReadWrite)
            || !copy.setFileTime(QFileInfo(from).lastModified(), QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

// What a screen reader is told about a data row (1..): the accessible
// description of its first cell, asked of the grid's accessible table as
// an assistive tool asks for it (in this process: the tests run without an
// accessibility bus).
QString spokenState(SongGrid *grid, int row)
{
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    if (!table || !table->tableInterface())
        return QStringLiteral("<no accessible table>");
    QAccessibleInterface *cell = table->tableInterface()->cellAt(row - SongGrid::FixedRows, 0);
    return cell ? cell->text(QAccessible::Description) : QStringLiteral("<no accessible cell>");
}

// Each listed row's icon and spoken state, "icon: words".
QStringList rowStates(SongGrid *grid, int rows)
{
    QStringList states;
    for (int row = SongGrid::FixedRows; row <= rows; ++row)
        states << grid->RowStateIcon(row) + QStringLiteral(": ") + spokenState(grid, row);
    return states;
}

}  // namespace

class TestCardGlance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::initTestEnvironment();
        QAccessible::setActive(true);
    }
    void everyRowShowsItsStateAndTheCardItsVerdict();
    void verdictWaitsForEveryState();
    void cardAttachedIsBackedUpAtOnce();
    void cardAttachedGetsItsVerdictSaid();
    void preferencesChooseWhatAnAttachedCardGets();
    void longWorkEndedAwayIsNoticed();
};

void TestCardGlance::everyRowShowsItsStateAndTheCardItsVerdict()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    const QString kept = makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                  QStringLiteral("KEPT"), QStringLiteral("Kept"));
    const QString changed = makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"),
                                     QStringLiteral("CHANGED"), QStringLiteral("Changed"));
    makeSong(songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("NEW"));
    const QString lookAlike = makeSong(songs, QStringLiteral("SONG0004.BR0"), QStringLiteral("BR-800"),
                                       QStringLiteral("ALIKE"), QStringLiteral("Alike"));
    const QString damaged = makeSong(songs, QStringLiteral("SONG0005.BR0"), QStringLiteral("BR-800"),
                                     QStringLiteral("BROKEN"), QStringLiteral("Broken"), 20'000);
    QVERIFY(backUp(world.libraryDir(), kept, QStringLiteral("Kept take")));
    QVERIFY(backUp(world.libraryDir(), changed, QStringLiteral("First mix")));
    QVERIFY(TestSupport::writeFile(changed + QStringLiteral("/TAKE0001.BR0"), QByteArray(2'000, 'n')));
    QVERIFY(copyByHand(lookAlike, world.libraryDir() + QStringLiteral("/By hand/BR")));
    QVERIFY(backUp(world.libraryDir(), damaged, QStringLiteral("Broken take")));
    QVERIFY(QDir(world.libraryDir() + QStringLiteral("/Broken take/BR")).removeRecursively());

    TForm1 &form = world.createWindow();
    QTRY_VERIFY(!form.songStatesPending());
    QTRY_COMPARE(form.verdictText(), QStringLiteral("4 of 5 songs are not safely backed up."));
    QCOMPARE(rowStates(form.sgSongList, 5),
             (QStringList{QStringLiteral("backed-up: backed up"), QStringLiteral("changed: changed since backup"),
                          QStringLiteral("not-backed-up: not backed up"), QStringLiteral("maybe: maybe backed up"),
                          QStringLiteral("damaged: backup damaged")}));
    // Five states, five different pictures.
    QSet<qint64> pictures;
    for (int row = 1; row <= 5; ++row)
        pictures << StateIconPixmap(StateIconNamed(form.sgSongList->RowStateIcon(row)), 12, Qt::black).cacheKey();
    QCOMPARE(pictures.size(), 5);
    // The columns, texts and tooltips stay.
    QCOMPARE(form.sgSongList->columnCount(), 5);
    QCOMPARE(columnTexts(form.sgSongList, 0).mid(0, 2),
             (QStringList{QStringLiteral("SONG0001"), QStringLiteral("SONG0002")}));
    QVERIFY(form.sgSongList->model()
                ->index(0, 0)
                .data(Qt::ToolTipRole)
                .toString()
                .startsWith(QStringLiteral("Backed up as \"Kept take\"")));
    QCOMPARE(form.ImageVerdict->property("stateIcon").toString(), QStringLiteral("not-backed-up"));

    // The strip's button opens Back up New Songs; its default run backs up
    // the four songs that are not safe.
    QVERIFY(form.ButtonBackUpNewSongs->isVisible());
    QStringList listed;
    world.answerer.expect(QStringLiteral("FormBackupNewSongs"), [&listed](QWidget *dialog) {
        auto *list = static_cast<TFormBackupNewSongs *>(dialog);
        for (int row = 0; row < list->SongList->rowCount(); ++row)
            listed << list->SongList->item(row, TFormBackupNewSongs::ColState)->data(StateIconRole).toString();
        QTest::mouseClick(list->ButtonStart, Qt::LeftButton);
    });
    QTest::mouseClick(form.ButtonBackUpNewSongs, Qt::LeftButton);
    world.waitForScans();
    QCOMPARE(world.messages.takeOne().text, QStringLiteral("4 of 4 songs backed up."));
    // The list showed the same icons as the grid.
    QCOMPARE(listed,
             (QStringList{QStringLiteral("backed-up"), QStringLiteral("changed"), QStringLiteral("not-backed-up"),
                          QStringLiteral("maybe"), QStringLiteral("damaged")}));
    QTRY_VERIFY(!form.songStatesPending());
    QTRY_COMPARE(form.verdictText(), QStringLiteral("All 5 songs are backed up."));
    for (const QString &state : rowStates(form.sgSongList, 5))
        QCOMPARE(state, QStringLiteral("backed-up: backed up"));
    QVERIFY(!form.ButtonBackUpNewSongs->isVisible());
    QCOMPARE(form.ImageVerdict->property("stateIcon").toString(), QStringLiteral("backed-up"));
}

void TestCardGlance::verdictWaitsForEveryState()
{
    // The states' worker is held: until it answers, every row says it is
    // being checked and the verdict never says the card is backed up.
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    const QString one =
        makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("ONE"));
    const QString two =
        makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"), QStringLiteral("TWO"));
    QVERIFY(backUp(world.libraryDir(), one, QStringLiteral("One")));
    QVERIFY(backUp(world.libraryDir(), two, QStringLiteral("Two")));
    auto held = std::make_shared<QSemaphore>(0);
    auto reached = std::make_shared<std::atomic_int>(0);
    world.songStatesSeam = [held, reached] {
        ++*reached;
        held->acquire();
    };
    TForm1 &form = world.createWindow();
    QTRY_COMPARE(reached->load(), 1);
    QCOMPARE(form.verdictText(), QStringLiteral("Checking whether the songs are backed up…"));
    QCOMPARE(rowStates(form.sgSongList, 2),
             (QStringList{QStringLiteral("checking: still being checked"),
                          QStringLiteral("checking: still being checked")}));
    QVERIFY(!form.ButtonBackUpNewSongs->isVisible());
    held->release();
    QTRY_COMPARE(form.verdictText(), QStringLiteral("All 2 songs are backed up."));

    // Sorted again, the states are asked for again: held, the verdict waits.
    clickHeading(form.sgSongList, 1);
    QTRY_COMPARE(reached->load(), 2);
    QTest::qWait(50);
    QCOMPARE(form.verdictText(), QStringLiteral("Checking whether the songs are backed up…"));
    QCOMPARE(form.sgSongList->RowStateIcon(1), QStringLiteral("checking"));
    QVERIFY(!form.verdict().allSafe());
    held->release();
    QTRY_COMPARE(form.verdictText(), QStringLiteral("All 2 songs are backed up."));
    QCOMPARE(form.sgSongList->RowStateIcon(2), QStringLiteral("backed-up"));
    held->release(100);  // no later request waits for good
}

void TestCardGlance::cardAttachedIsBackedUpAtOnce()
{
    // Preferences: back up new songs at once. The card plugged in is backed
    // up without a click, once; plugged in again, nothing is backed up and
    // nothing is said.
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    const QString kept = makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                  QStringLiteral("KEPT"), QStringLiteral("Kept"));
    makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"), QStringLiteral("FRESH"),
             QStringLiteral("Fresh"));
    QVERIFY(backUp(world.libraryDir(), kept, QStringLiteral("Kept")));
    StoreCardAttachedAction(CardAttachedAction::BackUpNewSongs);
    const Volume card = world.cardVolume();
    world.volumes.removeLast();
    TForm1 &form = world.createWindow();
    QVERIFY(form.DriveComboBox1->Drive() != world.cardRoot());
    QCOMPARE(QDir(world.libraryDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Kept"});

    world.volumeSource().list().append(card);
    world.mountsChange();
    world.waitForScans();
    QTRY_COMPARE(world.messages.messages.size(), 1);
    QCOMPARE(world.messages.takeOne().text, QStringLiteral("1 of 1 song backed up."));
    QCOMPARE(QDir(world.libraryDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("Fresh"), QStringLiteral("Kept")}));
    QTRY_COMPARE(form.verdictText(), QStringLiteral("All 2 songs are backed up."));
    const QByteArray after = TestSupport::snapshot(world.libraryDir());

    // Pulled out and plugged in again.
    world.volumeSource().list().removeLast();
    world.mountsChange();
    world.volumeSource().list().append(card);
    world.mountsChange();
    world.waitForScans();
    QTRY_COMPARE(form.verdictText(), QStringLiteral("All 2 songs are backed up."));
    QTest::qWait(300);
    QVERIFY(world.messages.messages.isEmpty());
    QCOMPARE(TestSupport::snapshot(world.libraryDir()), after);
}

void TestCardGlance::cardAttachedGetsItsVerdictSaid()
{
    // Preferences: say whether its songs are backed up. Picked in the drive
    // list, the card counts as attached: once every state is in, a box says
    // the verdict; nothing is backed up.
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    const QString kept = makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                  QStringLiteral("KEPT"), QStringLiteral("Kept"));
    makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"), QStringLiteral("FRESH"));
    QVERIFY(backUp(world.libraryDir(), kept, QStringLiteral("Kept")));
    StoreCardAttachedAction(CardAttachedAction::ShowVerdict);
    const Volume card = world.cardVolume();
    world.volumes.removeLast();
    TForm1 &form = world.createWindow();
    QTest::qWait(100);
    QVERIFY(world.messages.messages.isEmpty());
    const QByteArray before = TestSupport::snapshot(world.libraryDir());

    // There when the drive list is opened (no mount event seen), and picked.
    world.volumeSource().list().append(card);
    form.DriveComboBox1DropDown();
    QCOMPARE(form.DriveComboBox1->count(), 2);
    form.DriveComboBox1->setCurrentIndex(1);
    world.waitForScans();
    QTRY_COMPARE(world.messages.messages.size(), 1);
    QCOMPARE(world.messages.takeOne().text, QStringLiteral("1 of 2 songs are not safely backed up."));
    QCOMPARE(TestSupport::snapshot(world.libraryDir()), before);
}

void TestCardGlance::preferencesChooseWhatAnAttachedCardGets()
{
    WindowFixture world;
    TForm1 &form = world.createWindow();
    QCOMPARE(StoredCardAttachedAction(), CardAttachedAction::Nothing);
    QString shown;
    QRect choice;
    QRect frame;
    QRect ok;
    QSize size;
    world.answerer.expect(QStringLiteral("FormPreferences"), [&](QWidget *dialog) {
        auto *preferences = static_cast<TFormPreferences *>(dialog);
        shown = preferences->ComboCardAttached->currentText();
        choice = preferences->ComboCardAttached->geometry();
        frame = preferences->Bevel1->geometry();
        ok = preferences->OKBtn->geometry();
        size = preferences->size();
        preferences->ComboCardAttached->setCurrentIndex(2);
        QTest::mouseClick(preferences->OKBtn, Qt::LeftButton);
    });
    form.Preferences1->trigger();
    QCOMPARE(shown, QStringLiteral("Only list its songs"));
    QCOMPARE(StoredCardAttachedAction(), CardAttachedAction::BackUpNewSongs);
    // Below the controls that were there, inside the frame, above OK.
    QCOMPARE(size, QSize(572, 430));
    QCOMPARE(choice.topLeft(), QPoint(26, 332));
    QVERIFY(frame.contains(choice));
    QCOMPARE(ok.topLeft(), QPoint(208, 396));
    QVERIFY(frame.bottom() < ok.top());
}

void TestCardGlance::longWorkEndedAwayIsNoticed()
{
    // A backup that ends while the user works in another window is told on
    // the desktop; one that ends in front of the user is not.
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("ONE"));
    makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"), QStringLiteral("TWO"));
    TForm1 &form = world.createWindow();
    form.noticeAfterMs = 0;
    QStringList notices;
    form.noticeSeam = [&notices](const QString &title, const QString &text) { notices << title + u'|' + text; };

    // In front: the box, no notice.
    form.activateWindow();
    QTRY_VERIFY(form.isActiveWindow());
    clickRow(form.sgSongList, 1);
    world.answerer.expect(QStringLiteral("FormBackupSongFolderName"), [](QWidget *dialog) {
        auto *folderName = static_cast<TFormBackupSongFolderName *>(dialog);
        folderName->EditBackupSongFolderName->setText(QStringLiteral("One"));
        QTest::mouseClick(folderName->ButtonOK, Qt::LeftButton);
    });
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    const QString copied = world.messages.takeOne().text;
    QVERIFY2(copied.startsWith(QStringLiteral("Files copied.")), qPrintable(copied));
    QCOMPARE(notices, QStringList());

    // Another window in front while Back up New Songs runs.
    QTRY_VERIFY(form.ButtonBackUpNewSongs->isVisible());
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // Once the copy has started (the list has handed the focus back by
    // then), the user turns to the other window.
    form.FormCopyFiles->prepareCopier = [&other](FolderCopier &) { other.activateWindow(); };
    world.answerer.expect(QStringLiteral("FormBackupNewSongs"), [](QWidget *dialog) {
        QTest::mouseClick(static_cast<TFormBackupNewSongs *>(dialog)->ButtonStart, Qt::LeftButton);
    });
    QTest::mouseClick(form.ButtonBackUpNewSongs, Qt::LeftButton);
    world.waitForScans();
    QCOMPARE(world.messages.takeOne().text, QStringLiteral("1 of 1 song backed up."));
    QCOMPARE(notices, QStringList{QStringLiteral("Corvane has finished|1 of 1 song backed up.")});
    QVERIFY(!form.isActiveWindow());
    // The desktop's own way, where the tests have no session bus: nothing
    // shows, nothing waits, nothing fails.
    SendDesktopNotice(QStringLiteral("Corvane has finished"), QStringLiteral("1 of 1 song backed up."));
}

QTEST_MAIN(TestCardGlance)
#include "tst_cardGlance.moc"
