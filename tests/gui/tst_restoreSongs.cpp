// SPDX-License-Identifier: GPL-3.0-or-later
// File → Restore Songs through the real window: the backups of a card
// listed in their old song order, restored onto an empty card into
// SONG0000, SONG0001, ... with their names and titles, byte for byte, one
// summary box and one read of the card; a damaged backup left unchecked, one
// that cannot be restored named with the reason; the list made without
// reading the backups' bytes, which the restore compares.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/CopyFilesForm.h"
#include "app/dialogs/RestoreSongsForm.h"
#include "card/SongFolderFiles.h"
#include "common/TextHelpers.h"
#include "library/SecondPlace.h"
#include "platform/FileCopy.h"
#include "transfer/BatchRestore.h"
#include "transfer/BatchTransfer.h"
#include "transfer/SecondCopy.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMutex>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cstdio>
#include <ctime>

using namespace CardFixture;
using Col = TFormRestoreSongs::Column;

namespace {

const QString ListDialog = QStringLiteral("FormRestoreSongs");

// Five songs of an old card (each of its own size), backed up by a batch
// run under names whose alphabetical order is not the songs' order.
struct OldCard {
    QString songsDir;
    QStringList songs;
    const QStringList names{QStringLiteral("INTRO"), QStringLiteral("VERSE"), QStringLiteral("CHORUS"),
                            QStringLiteral("BRIDGE"), QStringLiteral("OUTRO")};
    const QStringList titles{QStringLiteral("Intro take"), QStringLiteral("Verse take"), QStringLiteral("Chorus take"),
                             QStringLiteral("Bridge take"), QStringLiteral("Outro take")};
    // The four lists run in parallel: index i is song i of the old card. These names fall in the
    // alphabet as the numbers rise (SONG0000 is Echo, SONG0004 is Alpha), so a list sorted by name
    // would come out exactly reversed.
    const QStringList backups{QStringLiteral("Echo"), QStringLiteral("Delta"), QStringLiteral("Charlie"),
                              QStringLiteral("Bravo"), QStringLiteral("Alpha")};

    // The old card lives in a folder of its own, apart from the card the window shows, so that one
    // stays empty and the originals remain for comparison. The songs are backed up through
    // RunBatch, which gives each backup the manifest that the list later reads.
    explicit OldCard(WindowFixture &world)
    {
        songsDir = makeCard(world.path(QStringLiteral("old card")));
        std::vector<BatchSong> batch;
        for (int i = 0; i < 5; ++i) {
            // The takes hold 30,000, 31,000, 32,000, 33,000 and 34,000 bytes, 160,000 together.
            // Charlie is index 2, hence the 32000 that the damaged-backup test expects in its
            // message.
            songs << makeSong(songsDir, QStringLiteral("SONG000%1.BR0").arg(i), QStringLiteral("BR-800"), names[i],
                              titles[i], 30'000 + 1000 * i);
            BatchSong song;
            song.source = songs.last();
            song.shownName = QStringLiteral("SONG000%1").arg(i);
            song.size = FolderSize(song.source).bytes;
            song.name = backups[i];
            batch.push_back(song);
        }
        BatchSetup setup;
        setup.direction = BatchDirection::Backup;
        setup.libraryDir = world.libraryDir();
        // This label is what the tests later find as the first choice of the dialog's card list.
        setup.cardLabel = QStringLiteral("BOSS_BR-800");
        setup.cardModel = QStringLiteral("BR-800");
        // Made last first, so that the dates do not give the order either.
        std::reverse(batch.begin(), batch.end());
        const BatchRun run = RunBatch(setup, batch);
        // Every test below builds on all five backups, so a short count is reported here together
        // with the run's own report, which tells which song failed and why.
        if (run.tally.copied != 5)
            TestSupport::failTest(QStringLiteral("The old card's backups were not made: ") + BatchReportText(run));
    }
};

// Types into a cell in place: F2, the text, Enter.
void typeInto(QTableWidget *list, int row, int column, const QString &text)
{
    list->setFocus();
    list->setCurrentCell(row, column);
    QTest::keyClick(list, Qt::Key_F2);
    QLineEdit *editor = nullptr;
    // An in-place editor is a child of the table's viewport. One closed a moment ago can still be
    // among the children until the event loop deletes it, so only a visible one counts.
    for (QLineEdit *open : list->viewport()->findChildren<QLineEdit *>()) {
        if (open->isVisible())
            editor = open;
    }
    if (!editor) {
        TestSupport::failTest(QStringLiteral("F2 opened no editor on row %1").arg(row));
        return;
    }
    // The old text is selected and deleted first, so that what is inserted replaces it instead of
    // being added to it.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    // Key clicks carry only ASCII; the rest goes in as an input method puts it.
    editor->insert(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The text reaches the cell through the event loop after Return, so the helper waits for it.
    // Without the wait, a caller could read the state of the Start button or the problem label
    // from before the edit.
    if (!QTest::qWaitFor([&] { return list->item(row, column)->text() == text; }))
        TestSupport::failTest(QStringLiteral("The text typed on row %1 did not arrive").arg(row));
}

// Clicks the check box of a row's first cell, as the user does.
void clickCheckBox(QTableWidget *list, int row)
{
    QTableWidgetItem *item = list->item(row, Col::ColBackup);
    // The rectangle taken below is in viewport coordinates, so a row out of sight must be scrolled
    // in first or the click would miss it.
    list->scrollToItem(item);
    const QRect cell = list->visualItemRect(item);
    // Ten pixels from the left edge is on the check box and not on the text beside it; a click on
    // the text would only select the row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 10, cell.center().y()));
}

// Reads a column from top to bottom, in the order the rows are shown, so the result checks the
// order as well as the texts. Each cell of the column must hold an item.
QStringList columnOf(const QTableWidget *list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts << list->item(row, column)->text();
    return texts;
}

}  // namespace

// Each test builds its own fixture and old card and queues the answer to the list before it opens
// it. The answer runs while the dialog is open, so it copies what it sees into locals of the test.
// These are compared after waitForScans, once the run is over, along with the one message taken
// and the folders on the card.
class TestRestoreSongs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The zone is set before anything else, and tzset makes the C library take it up. Local
        // times then do not depend on the computer the tests run on.
        qputenv("TZ", "UTC");
        tzset();
        TestSupport::initTestEnvironment();
    }
    void fiveSongsBackInTheirOldOrder();
    void damagedBackupIsNamedAndLeftUnchecked_data();
    void damagedBackupIsNamedAndLeftUnchecked();
    void backupThatCannotBeRestoredIsNamedWithItsReason();
    void typedNamesAndTitlesAreCheckedAndWritten();
    void tooLittleSpaceWritesNothing();
    void opensWithoutReadingBytesAndTheRestoreComparesThem();
    void bytesFoundDamagedInTheRunAreNotRestored();
    void bytesFoundDamagedComeFromTheSecondCopy();
    void cancelKeepsRestoredSongsOnly();
    void cutOffMoveShowsWhatIsOnTheCard();
};

void TestRestoreSongs::fiveSongsBackInTheirOldOrder()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    OldCard old(world);
    // Counts the song folders of the card read by the window's scans (a
    // card scan reaches the seam once per song folder, with the card's root).
    QMutex mutex;
    int cardSongReads = 0;
    const QString cardRoot = QDir::cleanPath(world.cardRoot());
    world.scanSeam = [&](const QString &folder) {
        // Both paths are cleaned before they are compared, so a trailing slash or a doubled one
        // cannot make the card's root look like another folder and leave reads uncounted.
        if (QDir::cleanPath(folder) == cardRoot) {
            const QMutexLocker locker(&mutex);
            ++cardSongReads;
        }
    };
    TForm1 &form = world.createWindow();
    // The card holds no song yet, so opening the window counts nothing. The five reads checked at
    // the end therefore all belong to the restore.
    QCOMPARE(cardSongReads, 0);
    QCOMPARE(form.RestoreSongs1->text(), QStringLiteral("Restore Songs\u2026"));
    QVERIFY(form.File1->actions().contains(form.RestoreSongs1));
    QCOMPARE(form.RestoreSongs1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+R")));

    QStringList shownBackups, shownFolders, shownStates, shownSlots, cards;
    QString label;
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        auto *list = static_cast<TFormRestoreSongs *>(dialog);
        for (int i = 0; i < list->CardChoice->count(); ++i)
            cards << list->CardChoice->itemText(i);
        // The columns are read before Start is clicked, so they show what the dialog proposes and
        // not what the run made of it.
        shownBackups = columnOf(list->BackupList, Col::ColBackup);
        shownFolders = columnOf(list->BackupList, Col::ColSongFolder);
        shownStates = columnOf(list->BackupList, Col::ColState);
        shownSlots = columnOf(list->BackupList, Col::ColSlot);
        label = list->LabelProblem->text();
        QTest::mouseClick(list->ButtonStart, Qt::LeftButton);
    });
    form.activateWindow();
    // A shortcut is delivered only to the active window, so the key press has to wait for the
    // window to become active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());

    // The card's own label comes first, so it is the choice in force when the list opens. The rows
    // below are thus those of that card and not of all backups.
    QCOMPARE(cards, (QStringList{QStringLiteral("BOSS_BR-800"), QStringLiteral("All backups")}));
    QCOMPARE(shownBackups,
             (QStringList{QStringLiteral("Echo"), QStringLiteral("Delta"), QStringLiteral("Charlie"),
                          QStringLiteral("Bravo"), QStringLiteral("Alpha")}));
    QCOMPARE(
        shownFolders,
        (QStringList{QStringLiteral("SONG0000.BR0"), QStringLiteral("SONG0001.BR0"), QStringLiteral("SONG0002.BR0"),
                     QStringLiteral("SONG0003.BR0"), QStringLiteral("SONG0004.BR0")}));
    QCOMPARE(shownStates, QStringList(5, QStringLiteral("Complete")));
    // The slots count up from the first free one, SONG0000 on this empty card, down the checked
    // rows. Here they match the old folder names; the tests that leave a backup out show where the
    // two part.
    QCOMPARE(shownSlots,
             (QStringList{QStringLiteral("SONG0000"), QStringLiteral("SONG0001"), QStringLiteral("SONG0002"),
                          QStringLiteral("SONG0003"), QStringLiteral("SONG0004")}));
    QVERIFY2(label.startsWith(QStringLiteral("5 songs to restore, ")), qPrintable(label));

    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.kind, MessagePresenter::Kind::Information);
    QCOMPARE(box.text, QStringLiteral("5 of 5 songs restored."));

    // The songs in their old order, with their names and titles, byte for byte.
    QCOMPARE(
        QDir(world.songsDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
        (QStringList{QStringLiteral("SONG0000.BR0"), QStringLiteral("SONG0001.BR0"), QStringLiteral("SONG0002.BR0"),
                     QStringLiteral("SONG0003.BR0"), QStringLiteral("SONG0004.BR0")}));
    // Song i of the old card must lie in slot i. It is compared with the original folder, not with
    // the backup, so a fault made in backing up would show here too.
    for (int i = 0; i < 5; ++i) {
        const QString slot = world.songsDir() + QStringLiteral("/SONG000%1.BR0").arg(i);
        QString why;
        QVERIFY2(TestSupport::treesEqual(old.songs[i], slot, &why), qPrintable(slot + QStringLiteral(": ") + why));
        QCOMPARE(ReadSongName(slot, world.messages).trimmed(), old.names[i]);
        QCOMPARE(ReadSongTitle(slot), old.titles[i]);
    }
    // The card was read once for the whole run, and the grid shows its songs.
    QCOMPARE(cardSongReads, 5);
    // The grid can hold empty rows, which are dropped so that only the songs' folder names are
    // compared.
    QStringList folders = columnTexts(form.sgSongList, 0);
    folders.removeAll(QString());
    QCOMPARE(folders,
             (QStringList{QStringLiteral("SONG0000"), QStringLiteral("SONG0001"), QStringLiteral("SONG0002"),
                          QStringLiteral("SONG0003"), QStringLiteral("SONG0004")}));
}

void TestRestoreSongs::damagedBackupIsNamedAndLeftUnchecked_data()
{
    // What the list sees from the listing and the manifest alone.
    QTest::addColumn<QString>("file");      // in Charlie's folder
    QTest::addColumn<QByteArray>("bytes");  // written there; empty: removed
    QTest::addColumn<QString>("named");     // in the state's tooltip
    // One thousand bytes short: Charlie's take was made with 30,000 + 2 × 1000 = 32,000 bytes and
    // 31,000 are written over it. The size alone gives it away, without a look at the content.
    QTest::newRow("cut short") << QStringLiteral("BR/TAKE0001.BR0") << QByteArray(31'000, 'x')
                               << QStringLiteral(
                                      "BR/TAKE0001.BR0: It holds 31000 bytes; the backup was made with 32000.");
    QTest::newRow("missing") << QStringLiteral("BR/TAKE0001.BR0") << QByteArray()
                             << QStringLiteral("BR/TAKE0001.BR0: It is not in the backup.");
    // The JSON breaks off after a comma, so it cannot be parsed. The expected text stops at the
    // colon, since the parser's own words follow it.
    QTest::newRow("manifest unreadable") << QStringLiteral("corvane-backup.json") << QByteArray("{\"format\": 1, ")
                                         << QStringLiteral("corvane-backup.json: The manifest cannot be read: ");
}

void TestRestoreSongs::damagedBackupIsNamedAndLeftUnchecked()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, named);
    WindowFixture world;
    makeCard(world.cardRoot());
    OldCard old(world);
    // Charlie's manifest names the card: with it unreadable, it is listed
    // under All backups only.
    const bool byCard = !file.endsWith(QLatin1String(".json"));
    const QString path = world.libraryDir() + QStringLiteral("/Charlie/") + file;
    // An empty array stands for removal, so a row of the table cannot ask for an empty file.
    // Either way the damage is done before the window is created.
    QVERIFY(bytes.isEmpty() ? QFile::remove(path) : TestSupport::writeFile(path, bytes));
    TForm1 &form = world.createWindow();

    QString state, tip;
    // It starts as Checked, the opposite of what is expected, so the comparison below fails if the
    // answer never reads the row.
    Qt::CheckState check = Qt::Checked;
    QStringList slotsShown;
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        auto *list = static_cast<TFormRestoreSongs *>(dialog);
        if (!byCard)
            list->CardChoice->setCurrentIndex(list->CardChoice->findText(QStringLiteral("All backups")));
        const int row = columnOf(list->BackupList, Col::ColBackup).indexOf(QStringLiteral("Charlie"));
        QVERIFY(row >= 0);
        state = list->BackupList->item(row, Col::ColState)->text();
        tip = list->BackupList->item(row, Col::ColState)->toolTip();
        check = list->BackupList->item(row, Col::ColBackup)->checkState();
        // Back to the card's own list before the slots are read and Start is clicked, so both
        // kinds of damage are restored from the same choice.
        list->CardChoice->setCurrentIndex(0);
        slotsShown = columnOf(list->BackupList, Col::ColSlot);
        QTest::mouseClick(list->ButtonStart, Qt::LeftButton);
    });
    form.RestoreSongs1->trigger();
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());
    QCOMPARE(state, QStringLiteral("Damaged"));
    QVERIFY2(tip.startsWith(named), qPrintable(tip));
    QCOMPARE(check, Qt::Unchecked);
    // With a readable manifest Charlie keeps its row but gets no slot: the third text is empty and
    // Bravo moves up to SONG0002. With an unreadable one it has no row under this card, so only
    // four texts are left, numbered without a gap.
    const QStringList expectedSlots = byCard
        ? QStringList{QStringLiteral("SONG0000"), QStringLiteral("SONG0001"), QString(), QStringLiteral("SONG0002"),
                      QStringLiteral("SONG0003")}
        : QStringList{QStringLiteral("SONG0000"), QStringLiteral("SONG0001"), QStringLiteral("SONG0002"),
                      QStringLiteral("SONG0003")};
    QCOMPARE(slotsShown, expectedSlots);
    // The total is four and not five: a backup left unchecked is no part of the run, so it counts
    // neither as failed nor as missing.
    QCOMPARE(world.messages.takeOne().text, QStringLiteral("4 of 4 songs restored."));
    // The third slot holds titles[3], "Bridge take" of Bravo, and not Charlie's titles[2]: the
    // songs after the damaged one close up.
    QCOMPARE(ReadSongTitle(world.songsDir() + QStringLiteral("/SONG0002.BR0")), old.titles[3]);
}

void TestRestoreSongs::backupThatCannotBeRestoredIsNamedWithItsReason()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    OldCard old(world);
    // A name copied from Windows in Latin-1: not valid text here.
    const QByteArray plain = QFile::encodeName(world.libraryDir() + QStringLiteral("/Charlie"));
    const QByteArray latin1 = QFile::encodeName(world.libraryDir()) + "/Caf\xe9";
    // The rename works on raw bytes through the C library, because a QString path would be encoded
    // anew and could not carry the lone byte 0xE9. That byte is é in Latin-1 but no complete
    // character in UTF-8.
    QCOMPARE(std::rename(plain.constData(), latin1.constData()), 0);
    // Decoding the same bytes as Qt does gives the text the row is expected to show, whatever
    // stands in for the byte that cannot be read.
    const QString shownName = QFile::decodeName(QByteArray("Caf\xe9"));
    // The size comes from the original song, index 2, which the renamed folder still holds. The
    // row must show it although the folder's name cannot be used.
    const QString expectedSize = FormatSize(FolderSize(old.songs[2]).bytes, 2);
    TForm1 &form = world.createWindow();

    // The defaults of check, checkable and found are the opposite of what the test wants, so a
    // choice under which the row is never met fails below instead of passing unnoticed.
    struct Row {
        QString state, tip, date, size, songFolder;
        Qt::CheckState check = Qt::Checked;
        bool checkable = true;
        bool found = false;
    };
    QMap<QString, Row> byCard;  // the row of "Café" under each choice of the card list
    QStringList slotsShown;
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        auto *list = static_cast<TFormRestoreSongs *>(dialog);
        // The backup is looked for under each choice of the card list, as it must be named with
        // its reason in both: its manifest is intact and still tells which card it came from.
        for (int choice = 0; choice < list->CardChoice->count(); ++choice) {
            list->CardChoice->setCurrentIndex(choice);
            Row &row = byCard[list->CardChoice->currentText()];
            for (int at = 0; at < list->BackupList->rowCount(); ++at) {
                QTableWidgetItem *name = list->BackupList->item(at, Col::ColBackup);
                if (name->text() != shownName)
                    continue;
                // A click on its box leaves it unchecked.
                clickCheckBox(list->BackupList, at);
                row = Row{list->BackupList->item(at, Col::ColState)->text(),
                          list->BackupList->item(at, Col::ColState)->toolTip(),
                          list->BackupList->item(at, Col::ColDate)->text(),
                          list->BackupList->item(at, Col::ColSize)->text(),
                          list->BackupList->item(at, Col::ColSongFolder)->text(),
                          name->checkState(),
                          bool(name->flags() & Qt::ItemIsUserCheckable),
                          true};
            }
        }
        list->CardChoice->setCurrentIndex(0);
        slotsShown = columnOf(list->BackupList, Col::ColSlot);
        QTest::mouseClick(list->ButtonStart, Qt::LeftButton);
    });
    form.RestoreSongs1->trigger();
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());

    // QMap keeps its keys sorted, so "All backups" comes before "BOSS_BR-800" here although the
    // dialog lists them the other way round.
    QCOMPARE(byCard.keys(), (QStringList{QStringLiteral("All backups"), QStringLiteral("BOSS_BR-800")}));
    for (auto row = byCard.cbegin(); row != byCard.cend(); ++row) {
        const QByteArray where = row.key().toUtf8();
        QVERIFY2(row->found, where.constData());
        // The state column gives the reason itself in place of a word such as "Damaged", and the
        // tooltip adds what the user can do about it.
        QVERIFY2(row->state.startsWith(QStringLiteral("The name of the song backup folder \"") + shownName
                                       + QStringLiteral("\" cannot be read on this computer")),
                 qPrintable(row->state));
        QVERIFY2(row->tip.contains(QStringLiteral("Give the folder a plain name")), qPrintable(row->tip));
        QCOMPARE(row->check, Qt::Unchecked);
        QVERIFY2(!row->checkable, where.constData());
        QVERIFY2(!row->date.isEmpty(), where.constData());
        QCOMPARE(row->size, expectedSize);
        QCOMPARE(row->songFolder, QStringLiteral("SONG0002.BR0"));
    }
    // The others go on in their order; Café takes no slot.
    QCOMPARE(slotsShown,
             (QStringList{QStringLiteral("SONG0000"), QStringLiteral("SONG0001"), QString(), QStringLiteral("SONG0002"),
                          QStringLiteral("SONG0003")}));
    QCOMPARE(world.messages.takeOne().text, QStringLiteral("4 of 4 songs restored."));
    // As Café is left out, the third slot holds Bravo, the old card's fourth song.
    QCOMPARE(ReadSongTitle(world.songsDir() + QStringLiteral("/SONG0002.BR0")), old.titles[3]);
}

void TestRestoreSongs::typedNamesAndTitlesAreCheckedAndWritten()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    OldCard old(world);
    TForm1 &form = world.createWindow();

    bool enabledWithBadTitle = true;
    QString problem;
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        auto *list = static_cast<TFormRestoreSongs *>(dialog);
        typeInto(list->BackupList, 0, Col::ColName, QStringLiteral("NEWNAME"));
        // Row 1 is Delta. The character U+65E5 is one a title cannot hold, so Start must be
        // disabled and the label must name the backup at fault. The é typed next is accepted,
        // which shows that the check does not simply turn away all that is not ASCII.
        typeInto(list->BackupList, 1, Col::ColTitle, QStringLiteral("Take \u65e5"));
        enabledWithBadTitle = list->ButtonStart->isEnabled();
        problem = list->LabelProblem->text();
        typeInto(list->BackupList, 1, Col::ColTitle, QStringLiteral("Caf\u00e9 take"));
        QVERIFY(list->ButtonStart->isEnabled());
        QTest::mouseClick(list->ButtonStart, Qt::LeftButton);
    });
    form.RestoreSongs1->trigger();
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());
    QVERIFY(!enabledWithBadTitle);
    QVERIFY2(problem.startsWith(QStringLiteral("Delta: The title cannot hold")), qPrintable(problem));
    QCOMPARE(world.messages.takeOne().text, QStringLiteral("5 of 5 songs restored."));
    const QString first = world.songsDir() + QStringLiteral("/SONG0000.BR0");
    const QString second = world.songsDir() + QStringLiteral("/SONG0001.BR0");
    // Each edit changes its own field alone: the first song has a new name and its old title, the
    // second its old name and a new title.
    QCOMPARE(ReadSongName(first, world.messages).trimmed(), QStringLiteral("NEWNAME"));
    QCOMPARE(ReadSongTitle(first), old.titles[0]);
    QCOMPARE(ReadSongName(second, world.messages).trimmed(), old.names[1]);
    QCOMPARE(ReadSongTitle(second), QStringLiteral("Caf\u00e9 take"));
}

void TestRestoreSongs::tooLittleSpaceWritesNothing()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    OldCard old(world);
    // The five takes alone come to 30,000 + 31,000 + 32,000 + 33,000 + 34,000 = 160,000 bytes, so
    // 100,000 free bytes cannot hold them, though they would hold the first three. The run must
    // refuse as a whole instead of starting on what fits.
    world.freeBytes = 100'000;  // less than the five songs' 160 KB
    TForm1 &form = world.createWindow();
    const QByteArray before = TestSupport::snapshot(world.cardRoot());
    QString summary;
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        // The label is read before the click, so it is what the user knew before the run refused.
        summary = static_cast<TFormRestoreSongs *>(dialog)->LabelProblem->text();
        QTest::mouseClick(static_cast<TFormRestoreSongs *>(dialog)->ButtonStart, Qt::LeftButton);
    });
    form.RestoreSongs1->trigger();
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());
    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.kind, MessagePresenter::Kind::Error);
    QVERIFY2(box.text.startsWith(QStringLiteral("Insufficent space on drive ") + world.cardVolume().rootPath
                                 + QStringLiteral(".        \r\n\r\nNeeded: ")),
             qPrintable(box.text));
    QVERIFY2(box.text.endsWith(QStringLiteral("\r\nAvailable: 100 KB")), qPrintable(box.text));
    // The list said beforehand what the refusal counts: the same clusters.
    const QString needed = box.text.section(QStringLiteral("Needed: "), 1).section(u'\r', 0, 0);
    QVERIFY2(summary == QStringLiteral("5 songs to restore, %1 needed, 100 KB free on the card.").arg(needed),
             qPrintable(summary + QStringLiteral(" / ") + needed));
    // The snapshot was taken before the list opened, so an equal one shows that nothing was
    // written to the card, not even for a short time and left behind.
    QCOMPARE(TestSupport::snapshot(world.cardRoot()), before);
}

void TestRestoreSongs::opensWithoutReadingBytesAndTheRestoreComparesThem()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    OldCard old(world);
    // Charlie's bytes go bad in place: same size, same time. Only a read
    // of its bytes can tell.
    const QString charlie = world.libraryDir() + QStringLiteral("/Charlie/BR/TAKE0001.BR0");
    QByteArray bytes = TestSupport::readFile(charlie);
    const QDateTime time = QFileInfo(charlie).lastModified();
    // XOR with a value other than zero always changes the byte, whatever it was, and leaves the
    // length as it is.
    bytes[1000] = char(bytes[1000] ^ 0x5a);
    QVERIFY(TestSupport::writeFile(charlie, bytes));
    {
        QFile touched(charlie);
        // The time is put back after the write, as writing sets a new one. The block closes the
        // file before the window is created, so the list finds the old size and the old time.
        QVERIFY(touched.open(QIODevice::ReadWrite) && touched.setFileTime(time, QFileDevice::FileModificationTime));
    }
    TForm1 &form = world.createWindow();
    // The counter is not reset between tests, so only its growth from here on is looked at.
    const qint64 readBefore = FileCopy::contentBytesRead();

    // Minus one cannot be a real count, so the check for zero fails if the dialog never opened.
    qint64 readWhenShown = -1;
    QStringList states;
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        auto *list = static_cast<TFormRestoreSongs *>(dialog);
        readWhenShown = FileCopy::contentBytesRead() - readBefore;
        states = columnOf(list->BackupList, Col::ColState);
        // Charlie alone.
        for (int row = 0; row < list->BackupList->rowCount(); ++row) {
            // All rows start checked, so a click on each of the others unchecks it and leaves
            // Charlie as the only song of the run.
            if (list->BackupList->item(row, Col::ColBackup)->text() != QLatin1String("Charlie"))
                clickCheckBox(list->BackupList, row);
        }
        // The first 19 characters are exactly "1 song to restore, "; the sizes after it are not
        // checked here.
        QCOMPARE(list->LabelProblem->text().left(19), QStringLiteral("1 song to restore, "));
        QTest::mouseClick(list->ButtonStart, Qt::LeftButton);
    });
    form.RestoreSongs1->trigger();
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());

    QCOMPARE(readWhenShown, 0);
    QCOMPARE(states, QStringList(5, QStringLiteral("Complete")));
    // The restore read it, found it damaged and left nothing on the card.
    QVERIFY(FileCopy::contentBytesRead() - readBefore >= bytes.size());
    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.kind, MessagePresenter::Kind::Error);
    QVERIFY2(box.text.startsWith(QStringLiteral("0 of 1 song restored, 1 failed.")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("BR/TAKE0001.BR0 (content): Its bytes differ from those backed up.")),
             qPrintable(box.text));
    // Hidden folders are listed too, so a staging folder left behind by the refused copy would
    // also fail this.
    QCOMPARE(QDir(world.songsDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// The list checks no backup's bytes, so a backup it shows as Complete may
// still be damaged: found so while the run copies it, in the middle of five,
// it is refused and reported, never counted as restored; the run goes on.
void TestRestoreSongs::bytesFoundDamagedInTheRunAreNotRestored()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    OldCard old(world);
    const QString charlie = world.libraryDir() + QStringLiteral("/Charlie/BR/TAKE0001.BR0");
    QByteArray bytes = TestSupport::readFile(charlie);
    const QDateTime time = QFileInfo(charlie).lastModified();
    // Offset 20,000 lies well inside the 32,000 bytes of the take, and size and time stay as they
    // were. The list has nothing to go by, and the damage comes to light only as the run reads the
    // bytes.
    bytes[20'000] = char(bytes[20'000] ^ 0x5a);
    QVERIFY(TestSupport::writeFile(charlie, bytes));
    {
        QFile touched(charlie);
        QVERIFY(touched.open(QIODevice::ReadWrite) && touched.setFileTime(time, QFileDevice::FileModificationTime));
    }
    TForm1 &form = world.createWindow();

    QString charlieState;
    // It starts as Unchecked, so the comparison with Checked proves that the row was really read.
    Qt::CheckState charlieCheck = Qt::Unchecked;
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        auto *list = static_cast<TFormRestoreSongs *>(dialog);
        const int row = columnOf(list->BackupList, Col::ColBackup).indexOf(QStringLiteral("Charlie"));
        QVERIFY(row >= 0);
        charlieState = list->BackupList->item(row, Col::ColState)->text();
        charlieCheck = list->BackupList->item(row, Col::ColBackup)->checkState();
        QTest::mouseClick(list->ButtonStart, Qt::LeftButton);
    });
    form.RestoreSongs1->trigger();
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());
    QCOMPARE(charlieState, QStringLiteral("Complete"));
    QCOMPARE(charlieCheck, Qt::Checked);

    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.kind, MessagePresenter::Kind::Error);
    // Charlie stays in the total of five here, unlike a backup left unchecked: it was part of the
    // run and failed in it.
    QVERIFY2(box.text.startsWith(QStringLiteral("4 of 5 songs restored, 1 failed.")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("Charlie")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("BR/TAKE0001.BR0 (content): Its bytes differ from those backed up.")),
             qPrintable(box.text));
    // The four others in the next free slots, in their old order; nothing
    // of Charlie on the card.
    QCOMPARE(
        QDir(world.songsDir())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name),
        (QStringList{QStringLiteral("SONG0000.BR0"), QStringLiteral("SONG0001.BR0"), QStringLiteral("SONG0002.BR0"),
                     QStringLiteral("SONG0003.BR0"), QStringLiteral("diskinf2.br0")}));
    // Maps each slot to the old song it must hold. Slot 2 holds song 3 and slot 3 holds song 4:
    // the refused song's slot is not left empty but goes to the next one.
    const int restored[] = {0, 1, 3, 4};
    for (int slot = 0; slot < 4; ++slot) {
        QString why;
        const QString folder = world.songsDir() + QStringLiteral("/SONG000%1.BR0").arg(slot);
        QVERIFY2(TestSupport::treesEqual(old.songs[restored[slot]], folder, &why), qPrintable(why));
    }
}

// With a second place, the backup found damaged in the middle of the run
// comes from its second copy, without a question: every song is restored,
// and the summary says which came from there.
void TestRestoreSongs::bytesFoundDamagedComeFromTheSecondCopy()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    OldCard old(world);
    QTemporaryDir disk;
    QVERIFY(MarkSecondPlace(disk.path()));
    const QString charlie = world.libraryDir() + QStringLiteral("/Charlie");
    // The second copy has to be made before the bytes are changed below; made later, it would be a
    // copy of the damaged file.
    const TransferResult copied = CopyToSecondPlace(charlie, disk.path());
    QVERIFY2(copied.report.succeeded, qPrintable(copied.report.text));
    StoreSecondPlace(disk.path());
    // The second place is a stored setting that outlives this test's fixture. The guard clears it
    // on every way out, a failed check included, so the tests that follow do not restore from a
    // folder that is gone.
    const auto unset = qScopeGuard([] { StoreSecondPlace(QString()); });
    const QString take = charlie + QStringLiteral("/BR/TAKE0001.BR0");
    QByteArray bytes = TestSupport::readFile(take);
    const QDateTime time = QFileInfo(take).lastModified();
    bytes[20'000] = char(bytes[20'000] ^ 0x5a);
    QVERIFY(TestSupport::writeFile(take, bytes));
    {
        QFile touched(take);
        QVERIFY(touched.open(QIODevice::ReadWrite) && touched.setFileTime(time, QFileDevice::FileModificationTime));
    }
    // Taken after the damage was done: the comparison at the end shows that the restore left the
    // damaged take as it found it. Mending the library is left to Verify Library, as the summary
    // says.
    const QByteArray charlieBefore = TestSupport::snapshot(charlie + QStringLiteral("/BR"));
    const QByteArray secondBefore = TestSupport::snapshot(disk.path());
    TForm1 &form = world.createWindow();

    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        QTest::mouseClick(static_cast<TFormRestoreSongs *>(dialog)->ButtonStart, Qt::LeftButton);
    });
    form.RestoreSongs1->trigger();
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());

    const RecordingPresenter::Message box = world.messages.takeOne();
    // The box is plain information and not an error, since all five songs reached the card; the
    // damage is told as a note.
    QCOMPARE(box.kind, MessagePresenter::Kind::Information);
    QCOMPARE(box.text,
             QStringLiteral("5 of 5 songs restored.\r\n\r\n\"Charlie\": Its copy in the library is damaged; the song "
                            "was restored from its second copy in %1.\r\n\r\nTo mend the library, run Verify Library "
                            "(corvane-cli verify) "
                            "and repair what it finds damaged from the second copy.")
                 .arg(QDir::toNativeSeparators(disk.path() + QStringLiteral("/Charlie"))));
    // Every song byte for byte in its old slot; nothing else on the card.
    QCOMPARE(
        QDir(world.songsDir())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name),
        (QStringList{QStringLiteral("SONG0000.BR0"), QStringLiteral("SONG0001.BR0"), QStringLiteral("SONG0002.BR0"),
                     QStringLiteral("SONG0003.BR0"), QStringLiteral("SONG0004.BR0"), QStringLiteral("diskinf2.br0")}));
    for (int slot = 0; slot < 5; ++slot) {
        QString why;
        const QString folder = world.songsDir() + QStringLiteral("/SONG000%1.BR0").arg(slot);
        QVERIFY2(TestSupport::treesEqual(old.songs[slot], folder, &why), qPrintable(why));
    }
    QCOMPARE(TestSupport::snapshot(charlie + QStringLiteral("/BR")), charlieBefore);
    QCOMPARE(TestSupport::snapshot(disk.path()), secondBefore);
}

void TestRestoreSongs::cancelKeepsRestoredSongsOnly()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    OldCard old(world);
    TForm1 &form = world.createWindow();
    // Without a delay the progress window shows at once; these songs are so small that a delayed
    // one might not come up in time to be clicked.
    form.FormCopyFiles->progressDelayMs = 0;

    // The third song's copy waits at its first block until the user has
    // pressed Cancel in the progress window.
    QSemaphore pressed;
    // beforeBlock is called again for later blocks. The exchange returns the old value, false for
    // the first call alone, so just one call waits and asks for the click.
    std::atomic_bool held{false};
    bool clicked = false;
    QString shownWhenCancelled;
    int copies = 0;
    // The hook is called once for each song's copy, so the counter picks out the third and also
    // tells at the end how many copies were begun.
    form.FormCopyFiles->prepareCopier = [&](FolderCopier &copier) {
        if (++copies != 3)
            return;
        copier.beforeBlock = [&](const QString &) {
            if (held.exchange(true))
                return;
            // The click is queued to the form, so it runs from the event loop of the form's thread
            // while the copy waits on the semaphore. Called directly, it would touch the widgets
            // from wherever the copy runs.
            QMetaObject::invokeMethod(
                &form,
                [&] {
                    auto *progress = form.findChild<QProgressDialog *>(QStringLiteral("CopyProgressDialog"));
                    if (!progress || !QTest::qWaitFor([progress] { return progress->isVisible(); }, 10'000)) {
                        TestSupport::failTest(QStringLiteral("The progress window did not show"));
                    } else {
                        // The label is copied before the click, since cancelling may change the
                        // text or close the window.
                        shownWhenCancelled = progress->labelText();
                        QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
                        clicked = true;
                    }
                    // Released on the failing path too, so the copy goes on at once when the
                    // progress window did not show.
                    pressed.release();
                },
                Qt::QueuedConnection);
            // The wait ends after 30 seconds at the latest, longer than the 10 allowed for the
            // progress window. If the click never comes, the test fails on its checks below
            // instead of hanging.
            pressed.tryAcquire(1, 30'000);
        };
    };
    // The progress window comes up besides the one dialog that is expected, so the answerer has to
    // be told to let it be.
    world.answerer.allowProgressDialog();
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        QTest::mouseClick(static_cast<TFormRestoreSongs *>(dialog)->ButtonStart, Qt::LeftButton);
    });
    form.RestoreSongs1->trigger();
    world.waitForScans();

    QVERIFY(held);
    QVERIFY(clicked);
    QCOMPARE(copies, 3);  // the last two never begun
    QVERIFY2(shownWhenCancelled.startsWith(QStringLiteral("Song 3 of 5: \"Charlie\" onto the card\nCopying ")),
             qPrintable(shownWhenCancelled));
    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.kind, MessagePresenter::Kind::Error);
    // The five songs add up as two restored, one given up in the middle and two never started.
    QCOMPARE(box.text,
             QStringLiteral("2 of 5 songs restored. Cancelled: the song being copied was not kept, "
                            "2 songs not started."));
    // The two finished songs, whole; nothing of the third, not even a
    // hidden staging folder.
    QCOMPARE(
        QDir(world.songsDir())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name),
        (QStringList{QStringLiteral("SONG0000.BR0"), QStringLiteral("SONG0001.BR0"), QStringLiteral("diskinf2.br0")}));
    for (int i = 0; i < 2; ++i) {
        QString why;
        const QString slot = world.songsDir() + QStringLiteral("/SONG000%1.BR0").arg(i);
        QVERIFY2(TestSupport::treesEqual(old.songs[i], slot, &why), qPrintable(why));
    }
}

void TestRestoreSongs::cutOffMoveShowsWhatIsOnTheCard()
{
    // A move cut off after two songs, opened again: those two are shown as
    // on the card, unchecked and not checkable; the run restores the rest
    // in their order.
    WindowFixture world;
    makeCard(world.cardRoot());
    OldCard old(world);
    BatchSetup setup;
    setup.direction = BatchDirection::Restore;
    setup.songsDir = world.songsDir();
    // One tebibyte free, so the space check cannot stop this run. The cast comes first because a
    // shift by 40 does not fit a plain int.
    setup.freeBytes = [] { return qint64(1) << 40; };
    std::vector<BatchSong> firstTwo;
    // Echo and Delta are songs 0 and 1 of the old card. Restored in this order onto the empty
    // card, they take SONG0000 and SONG0001, the folders named in the states below.
    for (const QString &name : {QStringLiteral("Echo"), QStringLiteral("Delta")})
        firstTwo.push_back(SongToRestore(ReadRestoreCandidate(world.libraryDir(), name)));
    // This run goes through RunBatch without a window and is finished before the window is
    // created, so the window meets a card that already holds two songs.
    QCOMPARE(RunBatch(setup, firstTwo).tally.copied, 2);
    TForm1 &form = world.createWindow();

    QStringList states, slotTexts;
    QList<Qt::CheckState> checks;
    // It starts as true, so the check below fails if the click on Echo's box is never tried.
    bool echoCheckable = true;
    world.answerer.expect(ListDialog, [&](QWidget *dialog) {
        auto *list = static_cast<TFormRestoreSongs *>(dialog);
        states = columnOf(list->BackupList, Col::ColState);
        slotTexts = columnOf(list->BackupList, Col::ColSlot);
        for (int row = 0; row < list->BackupList->rowCount(); ++row)
            checks << list->BackupList->item(row, Col::ColBackup)->checkState();
        // The check states were collected before this click, so it cannot alter them. It tries to
        // check Echo, which is already on the card and has to stay unchecked.
        clickCheckBox(list->BackupList, 0);
        echoCheckable = list->BackupList->item(0, Col::ColBackup)->checkState() == Qt::Checked;
        QVERIFY2(list->BackupList->item(0, Col::ColState)->toolTip().contains(QStringLiteral("SONG0000.BR0")),
                 qPrintable(list->BackupList->item(0, Col::ColState)->toolTip()));
        QTest::mouseClick(list->ButtonStart, Qt::LeftButton);
    });
    form.RestoreSongs1->trigger();
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());

    QCOMPARE(states.mid(0, 2),
             (QStringList{QStringLiteral("Already on the card as SONG0000.BR0"),
                          QStringLiteral("Already on the card as SONG0001.BR0")}));
    QCOMPARE(states.mid(2), QStringList(3, QStringLiteral("Complete")));
    QCOMPARE(checks, (QList<Qt::CheckState>{Qt::Unchecked, Qt::Unchecked, Qt::Checked, Qt::Checked, Qt::Checked}));
    QVERIFY(!echoCheckable);
    // The three songs left go on at the next free slot, SONG0002, which here is also where each of
    // them lay on the old card.
    QCOMPARE(slotTexts.mid(2),
             (QStringList{QStringLiteral("SONG0002"), QStringLiteral("SONG0003"), QStringLiteral("SONG0004")}));
    // The total is three: the songs already on the card are not part of the second run.
    QCOMPARE(world.messages.takeOne().text, QStringLiteral("3 of 3 songs restored."));
    // All five are compared, those of the first run as well, so the second run must have left the
    // first two untouched and filled the slots behind them in the old order.
    for (int i = 0; i < 5; ++i) {
        QString why;
        const QString slot = world.songsDir() + QStringLiteral("/SONG000%1.BR0").arg(i);
        QVERIFY2(TestSupport::treesEqual(old.songs[i], slot, &why), qPrintable(slot + QStringLiteral(": ") + why));
    }
}

QTEST_MAIN(TestRestoreSongs)
#include "tst_restoreSongs.moc"
