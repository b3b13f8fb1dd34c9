// SPDX-License-Identifier: GPL-3.0-or-later
// File → Back up New Songs through the real window: the list of the card's
// songs with their states and default names, names refused before anything
// starts, and runs of several songs with a failure and a cancel, ending with
// exactly the right backups, nothing half-kept and the right summary.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/BackupNewSongsForm.h"
#include "app/dialogs/CopyFilesForm.h"
#include "library/BackupManifest.h"
#include "transfer/SongTransfers.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTableWidget>
#include <QTest>
#include <atomic>
#include <ctime>

using namespace CardFixture;
using Col = TFormBackupNewSongs::Column;

namespace {

// Drives the Back up New Songs list and the runs it starts through the real main window, on a card
// and a library made for each test. A test queues a lambda under this dialog name with the
// answerer before it triggers the menu entry; the lambda reads and clicks the open list and leaves
// its findings in locals, which are checked once waitForScans() has returned. The helpers below
// turn table rows into text or work on a row with the keyboard, and report a step they cannot do
// through TestSupport::failTest. The outcome is judged by the library's entries, the backups'
// bytes and manifests, and the message shown.
const QString ListDialog = QStringLiteral("FormBackupNewSongs");

QString today()
{
    // Gives the date as in "2024-05-01", the form the list uses in default names such as "NEW
    // 2024-05-01".
    return QDate::currentDate().toString(Qt::ISODate);
}

// The library's entries, hidden ones too.
QStringList libraryEntries(const QString &library)
{
    // Hidden and System entries count too, so a leftover staging folder would show up in the
    // comparison. Leaving out "." and ".." makes an untouched library an empty list, and sorting
    // by name lets the result be compared with a literal list.
    return QDir(library).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// What one row of the list shows.
QString rowText(const QTableWidget *list, int row)
{
    QStringList cells;
    // The song column gives two parts, its check box and then its text; the other columns give
    // their text. An empty cell stays as two blanks between bars, as in "[x] | SONG0003 | NEW
    // |  | Not backed up | ...".
    cells << (list->item(row, Col::ColSong)->checkState() == Qt::Checked ? QStringLiteral("[x]")
                                                                         : QStringLiteral("[ ]"));
    for (int column = Col::ColSong; column < Col::ColumnCount; ++column)
        cells << list->item(row, column)->text();
    return cells.join(QStringLiteral(" | "));
}

QStringList rowTexts(const QTableWidget *list)
{
    // One string for each row in the order shown, so a single comparison covers the number of
    // rows, their order and their contents.
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row)
        rows << rowText(list, row);
    return rows;
}

int rowOf(const QTableWidget *list, const QString &songFolder)
{
    // Compares with the text shown, which has no ending: "SONG0001", not "SONG0001.BR0". With no
    // match the failure is reported and 0 returned, so the calling lambda can still go on to close
    // the dialog.
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->item(row, Col::ColSong)->text() == songFolder)
            return row;
    }
    TestSupport::failTest(QStringLiteral("The list shows no song %1").arg(songFolder));
    return 0;
}

// Checks or unchecks a row with the space bar, as the user does.
void toggle(QTableWidget *list, int row)
{
    // The space bar flips the box whatever its state, so success is judged against the state
    // before. Calling this twice brings the row back to where it was.
    const Qt::CheckState before = list->item(row, Col::ColSong)->checkState();
    list->setFocus();
    // The key acts on the current cell, and the check box sits in the song column, so the focus
    // and the current cell have to be set before the key is sent.
    list->setCurrentCell(row, Col::ColSong);
    QTest::keyClick(list, Qt::Key_Space);
    if (list->item(row, Col::ColSong)->checkState() == before)
        TestSupport::failTest(QStringLiteral("The space bar did not change the check box of row %1").arg(row));
}

// Types a backup name into a row in place: F2, the text, Enter.
void typeName(QTableWidget *list, int row, const QString &name)
{
    list->setFocus();
    list->setCurrentCell(row, Col::ColBackupName);
    QTest::keyClick(list, Qt::Key_F2);
    QLineEdit *editor = nullptr;
    // The view puts its in-place editor among the viewport's children, and an editor closed
    // earlier can linger there until the event loop deletes it. Only a visible one can be the
    // editor F2 has just opened.
    for (QLineEdit *open : list->viewport()->findChildren<QLineEdit *>()) {
        if (open->isVisible())
            editor = open;
    }
    if (!editor) {
        TestSupport::failTest(QStringLiteral("F2 opened no editor on row %1").arg(row));
        return;
    }
    // The old name is deleted first. For an empty name keyClicks() sends nothing, so this Delete
    // alone is what leaves the row blank.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view takes the text from the editor when it next gets to it.
    if (!QTest::qWaitFor([&] { return list->item(row, Col::ColBackupName)->text() == name; }))
        TestSupport::failTest(QStringLiteral("The name typed on row %1 did not arrive").arg(row));
}

// A backup in the library holds the card song's bytes and a manifest.
void verifyBackupOf(const QString &library, const QString &name, const QString &cardSong)
{
    QString why;
    // The copied files lie in BR inside the backup's folder, the manifest one level above, so each
    // is looked up at its own path. A failed check leaves only this helper: the test is marked
    // failed but its caller goes on.
    QVERIFY2(TestSupport::treesEqual(cardSong, library + u'/' + name + QStringLiteral("/BR"), &why),
             qPrintable(name + QStringLiteral(": ") + why));
    BackupManifest manifest;
    QCOMPARE(ReadBackupManifest(library + u'/' + name, manifest), ManifestStatus::Read);
    // The manifest keeps the folder name with its ending, for example "SONG0001.BR0".
    QCOMPARE(manifest.songFolder, QDir(cardSong).dirName());
}

// Three new songs on a card, of about 200 KB each and each of its own size
// (songs of the same files, sizes and times would count as one song's
// backups); the library starts empty.
struct ThreeNewSongs {
    // Paths of the song folders on the card, in card order: songs[0] is SONG0001, songs[1] is
    // SONG0002, songs[2] is SONG0003.
    QStringList songs;
    explicit ThreeNewSongs(WindowFixture &world)
    {
        const QString dir = makeCard(world.cardRoot());
        // The sizes add up to 603,000 bytes while one song has only about 200 KB, so the "604 KB"
        // expected in the cancel test can only be the total of the whole run.
        songs << makeSong(dir, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("FIRST"),
                          QStringLiteral("First"), 200'000)
              << makeSong(dir, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"), QStringLiteral("SECOND"),
                          QStringLiteral("Second"), 201'000)
              << makeSong(dir, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("THIRD"),
                          QStringLiteral("Third"), 202'000);
    }
};

}  // namespace

// Each test makes its own WindowFixture, so no card, library or window is carried over from one
// test to the next.
class TestBackupNewSongs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Dates in the states are local times: one zone everywhere.
        qputenv("TZ", "UTC");
        // Makes the C library take up the changed TZ. With UTC as local time, a backup made at
        // 10:30 UTC is listed as "10:30 AM" on every machine.
        tzset();
        TestSupport::initTestEnvironment();
    }
    void menuEntryAndShortcut();
    void listsEverySongWithStateAndDefaultName();
    void unusableNamesAreRefusedBeforeStarting_data();
    void unusableNamesAreRefusedBeforeStarting();
    void nothingCheckedCannotStart();
    void runWithOneFailure();
    void cancelKeepsFinishedSongsOnly();
    void backupThatLostItsFilesIsNotSafe();
};

void TestBackupNewSongs::menuEntryAndShortcut()
{
    // The card is made before the window, so the songs are there when the window first looks for
    // them.
    WindowFixture world;
    ThreeNewSongs card(world);
    TForm1 &form = world.createWindow();
    QCOMPARE(form.BackUpNewSongs1->text(), QStringLiteral("Back up New Songs\u2026"));
    QVERIFY(form.File1->actions().contains(form.BackUpNewSongs1));
    QCOMPARE(form.BackUpNewSongs1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+B")));
    // The entry can become enabled some time after createWindow() has returned, so it is polled
    // rather than checked once.
    QTRY_VERIFY(form.BackUpNewSongs1->isEnabled());

    // The shortcut opens the list; Cancel there writes nothing.
    const QByteArray before = TestSupport::snapshot(world.libraryDir());
    // Starts at 0, so the comparison with 3 also fails if the list never opened.
    int rows = 0;
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        auto *list = static_cast<TFormBackupNewSongs *>(dialog);
        rows = list->SongList->rowCount();
        QTest::mouseClick(list->ButtonCancel, Qt::LeftButton);
    });
    form.activateWindow();
    // Qt delivers a window's shortcut only while that window is active, so the key has to wait for
    // the activation.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    // The expectation stops being pending once the list has opened and been answered, which shows
    // that the shortcut reached the entry.
    QTRY_VERIFY(world.answerer.pending().isEmpty());
    QCOMPARE(rows, 3);
    QCOMPARE(TestSupport::snapshot(world.libraryDir()), before);

    // Not offered without a card.
    world.cardVolume().ready = false;
    // The volume is marked not ready and its folder removed before a second window is made. From
    // here on world.form() is asked for the window, since the reference above was taken for the
    // first one.
    QDir(world.cardRoot()).removeRecursively();
    world.createWindow();
    QTRY_VERIFY(!world.form().BackUpNewSongs1->isEnabled());
    world.messages.take();
}

void TestBackupNewSongs::listsEverySongWithStateAndDefaultName()
{
    // One song for each case: SONG0001 is backed up and unchanged, SONG0002 changed after its
    // backup, SONG0003 has no song name, SONG0004's name holds characters a folder cannot have,
    // SONG0005's name is taken in the library, and SONG0006's name is only blanks. A usable, free
    // song name becomes the default backup name; otherwise the short name and today's date are
    // used, with " (2)" added when that is already given to another row.
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    const QString kept = makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                  QStringLiteral("KEPT"), QStringLiteral("Kept"));
    const QString changed = makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"),
                                     QStringLiteral("CHANGED"), QStringLiteral("Changed"));
    makeSong(songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("NEW"));
    makeSong(songs, QStringLiteral("SONG0004.BR0"), QStringLiteral("BR-800"), QStringLiteral("ODD"),
             QStringLiteral("Verse: 1/2?"));
    makeSong(songs, QStringLiteral("SONG0005.BR0"), QStringLiteral("BR-800"), QStringLiteral("TWICE"),
             QStringLiteral("Taken Song"));
    makeSong(songs, QStringLiteral("SONG0006.BR0"), QStringLiteral("BR-800"), QStringLiteral("NEW"),
             QStringLiteral("   "));
    QVERIFY(backUp(world.libraryDir(), kept, QStringLiteral("Kept take"),
                   QDateTime(QDate(2024, 5, 1), QTime(10, 30), Qt::UTC)));
    QVERIFY(backUp(world.libraryDir(), changed, QStringLiteral("First mix"),
                   QDateTime(QDate(2023, 12, 24), QTime(18, 5), Qt::UTC)));
    // Written after the backup was made, so the card's song no longer matches it. Written before,
    // it would be part of the backup and the row would read as backed up.
    QVERIFY(TestSupport::writeFile(changed + QStringLiteral("/TAKE0001.BR0"), QByteArray(2'000, 'n')));
    // Taken in another letter case.
    makeBackup(world.libraryDir(), QStringLiteral("TAKEN SONG"), QStringLiteral("BR-800"), QStringLiteral("OTHER"),
               QString(), 3'000);
    // Taken after the whole library has been set up, so the comparison at the end shows that
    // opening and cancelling the list wrote nothing.
    const QByteArray before = TestSupport::snapshot(world.libraryDir());

    TForm1 &form = world.createWindow();
    QTRY_VERIFY(form.BackUpNewSongs1->isEnabled());
    QStringList rows;
    QString problem;
    bool startEnabled = false;
    QString stateTip;
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        auto *list = static_cast<TFormBackupNewSongs *>(dialog);
        rows = rowTexts(list->SongList);
        problem = list->LabelProblem->text();
        startEnabled = list->ButtonStart->isEnabled();
        // Row 1 is SONG0002: its cell says only "Changed since backup", while the tooltip also
        // names the backup and its time.
        stateTip = list->SongList->item(1, Col::ColState)->toolTip();
        QTest::mouseClick(list->ButtonCancel, Qt::LeftButton);
    });
    form.BackUpNewSongs1->trigger();
    world.waitForScans();

    QVERIFY(world.answerer.pending().isEmpty());
    const QString day = today();
    // The short name is shown padded to eight characters: KEPT has four blanks of its own plus the
    // one of the separator. The default name is built without the padding, as in "NEW " and the
    // day.
    QCOMPARE(
        rows,
        (QStringList{
            QStringLiteral("[ ] | SONG0001 | KEPT     | Kept | Backed up as \"Kept take\" on 5/1/24 10:30 AM | Kept"),
            QStringLiteral("[x] | SONG0002 | CHANGED  | Changed | Changed since backup | Changed"),
            QStringLiteral("[x] | SONG0003 | NEW      |  | Not backed up | NEW ") + day,
            QStringLiteral("[x] | SONG0004 | ODD      | Verse: 1/2? | Not backed up | ODD ") + day,
            QStringLiteral("[x] | SONG0005 | TWICE    | Taken Song | Not backed up | TWICE ") + day,
            // The same song name on the same day: made unique.
            QStringLiteral("[x] | SONG0006 | NEW      |  | Not backed up | NEW ") + day + QStringLiteral(" (2)"),
        }));
    QCOMPARE(stateTip, QStringLiteral("Changed since it was backed up as \"First mix\" on 12/24/23 6:05 PM"));
    // Six songs are listed but the one already backed up starts unchecked, which leaves five.
    QCOMPARE(problem, QStringLiteral("5 songs to back up."));
    QVERIFY(startEnabled);
    QCOMPARE(TestSupport::snapshot(world.libraryDir()), before);
}

// Qt Test calls this slot first and then runs the test of the same name once for each row, with a
// fresh window and library each time.
void TestBackupNewSongs::unusableNamesAreRefusedBeforeStarting_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("blank") << QString() << QStringLiteral("Song Folder Name cannot be blank.");
    QTest::newRow("illegal character") << QStringLiteral("Verse: 1")
                                       << QStringLiteral(
                                              "Folder name contains illegal characters.\n\n"
                                              "Cannot contain any of the following characters:  \\ / < > : \" | ? *");
    QTest::newRow("hidden") << QStringLiteral(".take")
                            << QStringLiteral(
                                   "A song folder name cannot begin with \".\".\n\nFolders whose names begin "
                                   "with a dot are hidden, and Corvane would not list the backup.");
    // The library holds "Old take": names that differ only in letter case count as the same.
    QTest::newRow("taken in the library, other letter case")
        << QStringLiteral("old TAKE") << QStringLiteral("That folder already exists.");
    // SONG0002 has "Second" as its default name and is checked, so "second" on SONG0001 clashes
    // with it although the library has neither.
    QTest::newRow("taken by another checked song")
        << QStringLiteral("second") << QStringLiteral("Another checked song is to be backed up under that name.");
}

void TestBackupNewSongs::unusableNamesAreRefusedBeforeStarting()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    WindowFixture world;
    ThreeNewSongs card(world);
    makeBackup(world.libraryDir(), QStringLiteral("Old take"), QStringLiteral("BR-800"), QStringLiteral("OLD"));
    const QByteArray before = TestSupport::snapshot(world.libraryDir());
    TForm1 &form = world.createWindow();
    QTRY_VERIFY(form.BackUpNewSongs1->isEnabled());

    // The flags start at the opposite of what is expected, so a lambda that never ran or stopped
    // halfway cannot pass the checks below.
    struct Seen {
        QString tip, label;
        bool startEnabled = true, stillOpen = false, startEnabledUnchecked = false, startEnabledFixed = false;
        QVariant background, backgroundFixed;
    } seen;
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        auto *list = static_cast<TFormBackupNewSongs *>(dialog);
        const int row = rowOf(list->SongList, QStringLiteral("SONG0001"));
        typeName(list->SongList, row, typed);
        seen.tip = list->SongList->item(row, Col::ColBackupName)->toolTip();
        seen.background = list->SongList->item(row, Col::ColBackupName)->data(Qt::BackgroundRole);
        seen.label = list->LabelProblem->text();
        seen.startEnabled = list->ButtonStart->isEnabled();
        // Enter presses the default button: it must not start either.
        QTest::keyClick(list->SongList, Qt::Key_Return);
        // Starting a run would close the list, so it being visible after Enter shows that the
        // refused name held the start back.
        seen.stillOpen = list->isVisible();
        // Unchecked, the name no longer matters.
        toggle(list->SongList, row);
        seen.startEnabledUnchecked = list->ButtonStart->isEnabled();
        // Checked again before the new name is typed, because an unchecked row's name is not
        // judged and the Start button would be enabled whatever it said.
        toggle(list->SongList, row);
        typeName(list->SongList, row, QStringLiteral("First take"));
        seen.startEnabledFixed =
            list->ButtonStart->isEnabled() && list->SongList->item(row, Col::ColBackupName)->toolTip().isEmpty();
        seen.backgroundFixed = list->SongList->item(row, Col::ColBackupName)->data(Qt::BackgroundRole);
        QTest::mouseClick(list->ButtonCancel, Qt::LeftButton);
    });
    form.BackUpNewSongs1->trigger();
    world.waitForScans();

    QVERIFY(world.answerer.pending().isEmpty());
    QCOMPARE(seen.tip, reason);
    // The label has room for the first line only and puts the song before it; the tooltip carries
    // the whole text. For "Verse: 1" the label reads "SONG0001: Folder name contains illegal
    // characters."
    QCOMPARE(seen.label, QStringLiteral("SONG0001: ") + reason.section(u'\n', 0, 0));
    // The refused name is shown on light red, and a usable one on the
    // list's own background again.
    QCOMPARE(seen.background.value<QColor>(), QColor(255, 214, 214));
    // An invalid value means that the cell has no background of its own any more, so the list's
    // palette applies; a cell painted white would fail here.
    QVERIFY(!seen.backgroundFixed.isValid());
    QVERIFY(!seen.startEnabled);
    QVERIFY(seen.stillOpen);
    QVERIFY(seen.startEnabledUnchecked);
    QVERIFY(seen.startEnabledFixed);
    QCOMPARE(TestSupport::snapshot(world.libraryDir()), before);
}

void TestBackupNewSongs::nothingCheckedCannotStart()
{
    WindowFixture world;
    ThreeNewSongs card(world);
    TForm1 &form = world.createWindow();
    QTRY_VERIFY(form.BackUpNewSongs1->isEnabled());
    bool enabledWithAll = false;
    bool enabledWithNone = true;
    QString label;
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        auto *list = static_cast<TFormBackupNewSongs *>(dialog);
        enabledWithAll = list->ButtonStart->isEnabled();
        // No song has a backup yet, so each row starts checked and one toggle for each leaves none
        // checked.
        for (int row = 0; row < list->SongList->rowCount(); ++row)
            toggle(list->SongList, row);
        enabledWithNone = list->ButtonStart->isEnabled();
        label = list->LabelProblem->text();
        QTest::mouseClick(list->ButtonCancel, Qt::LeftButton);
    });
    form.BackUpNewSongs1->trigger();
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());
    QVERIFY(enabledWithAll);
    QVERIFY(!enabledWithNone);
    QCOMPARE(label, QStringLiteral("No song is checked."));
    QCOMPARE(libraryEntries(world.libraryDir()), QStringList());
}

void TestBackupNewSongs::runWithOneFailure()
{
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    // The read error is made by a library preloaded into the test process; without it no read
    // would fail and the run would have nothing to show.
    if (!shim.loaded())
        QSKIP("The fault shim is not preloaded (ctest preloads it)");
    WindowFixture world;
    ThreeNewSongs card(world);
    TForm1 &form = world.createWindow();
    QTRY_VERIFY(form.BackUpNewSongs1->isEnabled());
    // The song states are worked out in the background. Waiting for them before the fault is armed
    // keeps that work apart from the one hit counted below.
    QTRY_VERIFY(!form.songStatesPending());

    int hitsBefore = 0;
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        auto *list = static_cast<TFormBackupNewSongs *>(dialog);
        // The card cannot read the second song's audio file.
        hitsBefore = shim.hits();
        QCOMPARE(shim.arm("eio:read:/SONG0002.BR0/TAKE0001.BR0"), 0);
        QTest::mouseClick(list->ButtonStart, Qt::LeftButton);
    });
    // A read error offers a rescue; without it the song fails as before.
    world.answerer.expect(QStringLiteral("RescueQuestion"),
                          [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    form.BackUpNewSongs1->trigger();
    world.waitForScans();
    // Disarmed before the checks, which read the card's songs again.
    shim.arm(nullptr);
    // Exactly one more hit: the failed read was met once and, with the rescue declined, not tried
    // again.
    QCOMPARE(shim.hits(), hitsBefore + 1);

    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.kind, MessagePresenter::Kind::Error);
    const QString failed = QDir::toNativeSeparators(card.songs[1] + QStringLiteral("/TAKE0001.BR0"));
    QCOMPARE(box.text,
             QStringLiteral("2 of 3 songs backed up, 1 failed.\r\n\r\nSONG0002 into \"Second\": Could not copy \"")
                 + failed + QStringLiteral("\": Input/output error. Nothing was kept in the library."));

    // Exactly the two songs, complete, with manifests; nothing of the third,
    // not even a hidden staging folder.
    QCOMPARE(libraryEntries(world.libraryDir()), (QStringList{QStringLiteral("First"), QStringLiteral("Third")}));
    verifyBackupOf(world.libraryDir(), QStringLiteral("First"), card.songs[0]);
    verifyBackupOf(world.libraryDir(), QStringLiteral("Third"), card.songs[2]);
    // The library side shows them, and the card side knows they are safe.
    const auto shownBackups = [&form] {
        QStringList names = columnTexts(form.sgBackupList, 0);
        // The grid's empty rows come back as empty texts and are dropped. The names are sorted
        // because the grid's order is not what is tested here.
        names.removeAll(QString());
        names.sort();
        return names;
    };
    QTRY_COMPARE(shownBackups(), (QStringList{QStringLiteral("First"), QStringLiteral("Third")}));
    QVERIFY2(form.libraryStatusText().startsWith(QStringLiteral(" 2 Songs")), qPrintable(form.libraryStatusText()));
    // The run changes the library, so the states are worked out anew; read too early, the tooltips
    // could still be those from before the run.
    QTRY_VERIFY(!form.songStatesPending());
    const QModelIndex second = form.sgSongList->model()->index(1, 0);
    QCOMPARE(second.data(Qt::ToolTipRole).toString(), QStringLiteral("Not backed up"));
    const QString first = form.sgSongList->model()->index(0, 0).data(Qt::ToolTipRole).toString();
    // Only the start is compared, since the rest is the time at which this run made the backup.
    QVERIFY2(first.startsWith(QStringLiteral("Backed up as \"First\" on ")), qPrintable(first));
}

void TestBackupNewSongs::cancelKeepsFinishedSongsOnly()
{
    WindowFixture world;
    ThreeNewSongs card(world);
    TForm1 &form = world.createWindow();
    QTRY_VERIFY(form.BackUpNewSongs1->isEnabled());
    // With no delay the progress window shows at once; a copy this small could otherwise be over
    // before it appeared.
    form.FormCopyFiles->progressDelayMs = 0;

    // The second song's copy waits at its first block until the user has
    // pressed Cancel in the progress window.
    QSemaphore pressed;
    std::atomic_bool held{false};
    bool clicked = false;
    QString shownWhenCancelled;
    bool offeredDuringRun = true;
    int copies = 0;
    form.FormCopyFiles->prepareCopier = [&](FolderCopier &copier) {
        // Called once for each song as its copy is prepared. Only the second copier gets the
        // waiting hook, so the first song finishes undisturbed, and the count still being 2 at the
        // end shows that the third was not reached.
        if (++copies != 2)
            return;
        copier.beforeBlock = [&](const QString &) {
            // exchange() returns the old value: false for the first block, which goes on to wait,
            // and true for later ones, which pass straight through.
            if (held.exchange(true))
                return;
            // Widgets may be touched only in the window's thread, so the look at the progress
            // window and the click are queued there while the copier waits.
            QMetaObject::invokeMethod(
                &form,
                [&] {
                    auto *progress = form.findChild<QProgressDialog *>(QStringLiteral("CopyProgressDialog"));
                    if (!progress || !QTest::qWaitFor([progress] { return progress->isVisible(); }, 10'000)) {
                        TestSupport::failTest(QStringLiteral("The progress window did not show"));
                    } else {
                        shownWhenCancelled = progress->labelText();
                        offeredDuringRun = form.BackUpNewSongs1->isEnabled();
                        QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
                        clicked = true;
                    }
                    // Released whether or not the window showed, so a failure does not leave the
                    // copier waiting.
                    pressed.release();
                },
                Qt::QueuedConnection);
            // The limit is longer than the 10 seconds allowed for the window to show, and it lets
            // the test end even if the queued call never runs.
            pressed.tryAcquire(1, 30'000);
        };
    };
    world.answerer.allowProgressDialog();
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        QTest::mouseClick(static_cast<TFormBackupNewSongs *>(dialog)->ButtonStart, Qt::LeftButton);
    });
    form.BackUpNewSongs1->trigger();
    world.waitForScans();

    QVERIFY(held);
    QVERIFY(clicked);
    QCOMPARE(copies, 2);  // the third song was never begun
    QVERIFY(!offeredDuringRun);
    QTRY_VERIFY(form.BackUpNewSongs1->isEnabled());
    // What the progress window said when Cancel was pressed: the song, the
    // file, song 2 of 3, the bytes of the whole run.
    QVERIFY2(shownWhenCancelled.startsWith(QStringLiteral("Song 2 of 3: SONG0002 into \"Second\"\nCopying ")),
             qPrintable(shownWhenCancelled));
    QVERIFY2(shownWhenCancelled.contains(QStringLiteral(" (file 1 of 3)\n\n")), qPrintable(shownWhenCancelled));
    QVERIFY2(shownWhenCancelled.contains(QStringLiteral(" of 604 KB")), qPrintable(shownWhenCancelled));
    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.kind, MessagePresenter::Kind::Error);
    // The three songs are all accounted for: one finished, one dropped halfway and one not
    // started.
    QCOMPARE(box.text,
             QStringLiteral("1 of 3 songs backed up. Cancelled: the song being copied was not kept, "
                            "1 song not started."));
    QCOMPARE(libraryEntries(world.libraryDir()), QStringList{QStringLiteral("First")});
    verifyBackupOf(world.libraryDir(), QStringLiteral("First"), card.songs[0]);
    // Only the first row is compared; the grid can have empty rows after it.
    QTRY_COMPARE(columnTexts(form.sgBackupList, 0).mid(0, 1), QStringList{QStringLiteral("First")});
}

void TestBackupNewSongs::backupThatLostItsFilesIsNotSafe()
{
    // Every file under the backup's BR deleted by hand, its manifest kept:
    // the song is not safe, the window says so, and a run backs it up again.
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    const QString kept = makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                  QStringLiteral("KEPT"), QStringLiteral("Kept"), 20'000);
    QVERIFY(backUp(world.libraryDir(), kept, QStringLiteral("Kept take"),
                   QDateTime(QDate(2024, 5, 1), QTime(10, 30), Qt::UTC)));
    const QString br = world.libraryDir() + QStringLiteral("/Kept take/BR");
    // BR is removed with all it holds and made again empty. The manifest lies beside it and stays,
    // so the backup is still recognised as this song's but its files are missing.
    QVERIFY(QDir(br).removeRecursively());
    QVERIFY(QDir().mkpath(br));

    TForm1 &form = world.createWindow();
    QTRY_VERIFY(form.BackUpNewSongs1->isEnabled());
    QTRY_VERIFY(!form.songStatesPending());
    // The time is the fixed one given to backUp() above, so the whole text can be compared.
    QCOMPARE(form.sgSongList->model()->index(0, 0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Its backup \"Kept take\" on 5/1/24 10:30 AM is damaged: files are missing or have another "
                            "size than when it was made. Back this song up again."));

    QStringList rows;
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        auto *list = static_cast<TFormBackupNewSongs *>(dialog);
        rows = rowTexts(list->SongList);
        QTest::mouseClick(list->ButtonStart, Qt::LeftButton);
    });
    form.BackUpNewSongs1->trigger();
    world.waitForScans();
    // A damaged backup counts as none: the row starts checked. "Kept" is offered without a date
    // because the damaged backup is called "Kept take", which leaves the song's own name free.
    QCOMPARE(rows,
             QStringList{QStringLiteral("[x] | SONG0001 | KEPT     | Kept | Backup damaged (\"Kept take\") | Kept")});
    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.text, QStringLiteral("1 of 1 song backed up."));
    verifyBackupOf(world.libraryDir(), QStringLiteral("Kept"), kept);
    QTRY_VERIFY(!form.songStatesPending());
    // Read again after the run: the state now rests on the new backup "Kept" and no longer on the
    // damaged one.
    const QString tip = form.sgSongList->model()->index(0, 0).data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.startsWith(QStringLiteral("Backed up as \"Kept\" on ")), qPrintable(tip));
}

// Supplies main(). The test class is declared in a .cpp file, so the moc output has to be included
// below for its slots to be found.
QTEST_MAIN(TestBackupNewSongs)
#include "tst_backupNewSongs.moc"
