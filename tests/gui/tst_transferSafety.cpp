// SPDX-License-Identifier: GPL-3.0-or-later
// Transfers meet the unlucky and the hostile: names that hide or differ
// only in letter case, folders that look alike, links in a backup, a card
// pulled out, a double click, an error on the copy's worker, a file system
// that cannot flush folders, names the file system refuses. Through the real
// window; the fault shim (tests/faults) is preloaded.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/CopyFilesForm.h"
#include "app/dialogs/FolderName.h"
#include "app/dialogs/RestoreSongName.h"
#include "common/TextHelpers.h"
#include "transfer/BackupJob.h"
#include "transfer/Staging.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <fcntl.h>
#include <new>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace CardFixture;

namespace {

// Drives backups and restores through the copy button of the real window and compares the message
// boxes and the bytes on disk with what is expected. Each test builds its own WindowFixture and
// fills the card and the library before createWindow, because the window reads both when it
// starts. The answers to the dialogs are queued before the click that opens them, and waitForScans
// comes before the results are read. Trouble in the middle of a copy comes from hooks set on the
// copier or from the fault shim, and tests whose surroundings are missing skip themselves.
const QString FolderNameDialog = QStringLiteral("FormBackupSongFolderName");
const QString RestoreDialog = QStringLiteral("FormRestoreSongName");

using TestSupport::entriesOf;

// The returned answer runs later, once the dialog is up, so it captures the name by value; a
// reference would point to an argument that may be gone by then. The text is set in one piece
// rather than typed, so it replaces whatever the dialog proposes.
ModalAnswerer::Answer typeFolderName(const QString &name)
{
    return [=](QWidget *dialog) {
        auto *form = static_cast<TFormBackupSongFolderName *>(dialog);
        form->EditBackupSongFolderName->setText(name);
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    };
}

// Escape rejects a Qt dialog the way a user who gives up does, so the copy ends without a name.
ModalAnswerer::Answer cancelDialog()
{
    return [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); };
}

// Accepts the name and the title just as the dialog offers them. Tests that change either of them
// queue an answer of their own instead.
ModalAnswerer::Answer confirmRestore()
{
    return
        [](QWidget *dialog) { QTest::mouseClick(static_cast<TFormRestoreSongName *>(dialog)->OKBtn, Qt::LeftButton); };
}

// Backs the card song of `row` up under `name` through the copy button.
void backUp(WindowFixture &world, int row, const QString &name)
{
    // Rows count from 1, so row 1 is the first song. The grid clicked last decides the direction:
    // the same copy button backs up after a click in the song grid and restores after one in the
    // backup grid.
    clickRow(world.form().sgSongList, row);
    // This must stand before the click, since the dialog opens as a result of it. An answer that
    // no dialog used stays in pending(), which is how callers notice that the dialog never came.
    world.answerer.expect(FolderNameDialog, typeFolderName(name));
    QTest::mouseClick(world.form().BitBtnCopy, Qt::LeftButton);
    // The copy and the rescans that follow have to end before a caller looks at messages, grids or
    // folders.
    world.waitForScans();
}

// The counterpart of backUp: it selects in the backup grid, and the dialog to answer is the one
// for the song name. It suits only restores that get as far as that dialog; tests of an earlier
// refusal click for themselves and queue nothing.
void restore(WindowFixture &world, int row)
{
    clickRow(world.form().sgBackupList, row);
    world.answerer.expect(RestoreDialog, confirmRestore());
    QTest::mouseClick(world.form().BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
}

}  // namespace

// Qt Test runs the private slots in the order they are declared here and takes a slot ending in
// _data as the table for the test of the same name. A test must be declared here to run at all.
class TestTransferSafety : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the environment is ready before any window
    // exists.
    void initTestCase() { TestSupport::initTestEnvironment(); }

    void takenNameInAnotherLetterCase();
    void hidingNamesAreRefused_data();
    void hidingNamesAreRefused();
    void onlyMarkedStagingFoldersAreRemoved();
    void sameLookingFoldersBackUpTheirOwnBytes();
    void backupWithLinksIsNotRestored();
    void backupWhoseBRIsALinkIsNeverFollowed();
    void backupOfASongWithLinksSaysSo();
    void pulledCardIsNotReportedClean();
    void secondClickDuringACopyStartsNothing();
    void errorOnTheCopyWorkerIsAFailedCopy();
    void restoreWhereFoldersCannotBeFlushed();
    void nameTooLongForTheFileSystem();
    void charactersTheCardCannotStore();
    void fullCardWhenWritingTheTitle();
    void folderNameThatIsNotText();
    void damagedBackupIsRestoredOnlyWhenAsked();
    void readOnlyCard();
};

// The names "TAKEN SONG" and "Taken Song" could stand side by side on a file system that tells
// letter case apart, so the refusal has to come from the program's own comparison and not from a
// failing mkdir.
void TestTransferSafety::takenNameInAnotherLetterCase()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("NEW"));
    makeBackup(world.libraryDir(), QStringLiteral("Taken Song"), QStringLiteral("BR-800"), QStringLiteral("OLD"));
    const QByteArray before = TestSupport::snapshot(world.libraryDir());
    world.createWindow();

    backUp(world, 1, QStringLiteral("TAKEN SONG"));

    QVERIFY(world.answerer.pending().isEmpty());
    // Comparing the whole list of texts also shows that no second box followed, such as a report
    // of a copy.
    QCOMPARE(world.messages.takeTexts(), QStringList{QStringLiteral("That folder already exists.")});
    // The snapshot was taken before the attempt, so equality means that the old backup is
    // untouched and that no folder was added next to it.
    QCOMPARE(TestSupport::snapshot(world.libraryDir()), before);
}

// Each row begins with a dot, so one refusal text fits them all. The last one would otherwise name
// the folder above the library rather than a new folder inside it.
void TestTransferSafety::hidingNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("hidden") << ".hidden";
    QTest::newRow("named like a staging folder") << ".corvane-staging-0123456789abcdef";
    QTest::newRow("dot dot") << "..";
}

void TestTransferSafety::hidingNamesAreRefused()
{
    QFETCH(QString, name);
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("NEW"));
    world.createWindow();

    // The dialog comes back after the refusal; the user gives up.
    world.answerer.expect(FolderNameDialog, typeFolderName(name));
    // Answers are used in the order they were queued: the first dialog gets the refused name, the
    // second one Escape. Without this second answer the returning dialog would count as
    // unexpected.
    world.answerer.expect(FolderNameDialog, cancelDialog());
    clickRow(world.form().sgSongList, 1);
    QTest::mouseClick(world.form().BitBtnCopy, Qt::LeftButton);
    world.waitForScans();

    // An empty pending list shows that the dialog came twice, and the empty unexpected list below
    // shows that it did not come a third time.
    QVERIFY(world.answerer.pending().isEmpty());
    QVERIFY(world.answerer.unexpected.isEmpty());

    const RecordingPresenter::Message refusal = world.messages.takeOne();
    QCOMPARE(refusal.text,
             QStringLiteral("A song folder name cannot begin with \".\".\r\n\r\n"
                            "Folders whose names begin with a dot are hidden, and Corvane would not list the backup."));
    QCOMPARE(refusal.kind, MessagePresenter::Kind::Error);
    QCOMPARE(entriesOf(world.libraryDir()), QStringList());
}

// A folder is cleared away at the start only when it has both a staging name and the marker file.
// The test lays out one folder with the marker and one without it in the library, and the same
// pair on the card, where staging names take another form.
void TestTransferSafety::onlyMarkedStagingFoldersAreRemoved()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    // A user's own folder that happens to carry a staging name, and a real
    // leftover of a cut-off backup, which holds the marker.
    const QString usersFolder = world.libraryDir() + QStringLiteral("/.corvane-staging-0123456789abcdef");
    QVERIFY(TestSupport::writeFile(usersFolder + QStringLiteral("/BR/TAKE0001.BR0"), "mine"));
    const QString leftover = world.libraryDir() + QStringLiteral("/.corvane-staging-00000000000000aa");
    QVERIFY(TestSupport::writeFile(leftover + QStringLiteral("/copy/BR/TAKE0001.BR0"), "half"));
    // The marker lies directly in the staging folder, beside "copy" and not inside it, so it never
    // becomes part of the song being copied.
    QVERIFY(TestSupport::writeFile(leftover + u'/' + QLatin1String(StagingMarkerName), "x"));
    const QString cardLeftover = world.songsDir() + QStringLiteral("/CORVANE-STAGING-0000ABCD.TMP");
    QVERIFY(TestSupport::writeFile(cardLeftover + QStringLiteral("/copy/TAKE0001.BR0"), "half"));
    QVERIFY(TestSupport::writeFile(cardLeftover + u'/' + QLatin1String(StagingMarkerName), "x"));
    const QString cardUsersFolder = world.songsDir() + QStringLiteral("/CORVANE-STAGING-0000ABCE.TMP");
    QVERIFY(TestSupport::writeFile(cardUsersFolder + QStringLiteral("/TAKE0001.BR0"), "mine"));

    // Creating the window is what triggers the cleaning. The checks follow at once, so the
    // leftovers have to be gone by the time createWindow returns.
    world.createWindow();

    QCOMPARE(TestSupport::readFile(usersFolder + QStringLiteral("/BR/TAKE0001.BR0")), QByteArray("mine"));
    QVERIFY(!QFileInfo::exists(leftover));
    QVERIFY(!QFileInfo::exists(cardLeftover));
    QCOMPARE(TestSupport::readFile(cardUsersFolder + QStringLiteral("/TAKE0001.BR0")), QByteArray("mine"));
}

// Two rows with the same visible text must still lead to two different folders. If the copy found
// its folder again from the text in the grid, both backups would hold the same song.
void TestTransferSafety::sameLookingFoldersBackUpTheirOwnBytes()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    // FAT allows a blank before the extension; the grid shows both as "SONG0001".
    const QString blank =
        makeSong(songs, QStringLiteral("SONG0001 .BR0"), QStringLiteral("BR-800"), QStringLiteral("BLANK"));
    // The takes differ in length and in content, 3000 bytes of 'b' here against 2000 of 'p' below,
    // so a mix-up cannot pass the tree comparison.
    QVERIFY(TestSupport::writeFile(blank + QStringLiteral("/TAKE0001.BR0"), QByteArray(3000, 'b')));
    const QString plain =
        makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("PLAIN"));
    QVERIFY(TestSupport::writeFile(plain + QStringLiteral("/TAKE0001.BR0"), QByteArray(2000, 'p')));
    TForm1 &form = world.createWindow();
    QCOMPARE(columnTexts(form.sgSongList, 0).mid(0, 2), QStringList({"SONG0001", "SONG0001"}));
    // The names stored in the songs tell the rows apart: row 1 is the folder with the blank, row 2
    // the plain one. They are padded to eight characters, so "BLANK" shows with three blanks
    // behind it. The two backups below rely on this order.
    QCOMPARE(columnTexts(form.sgSongList, 1).mid(0, 2), QStringList({"BLANK   ", "PLAIN   "}));

    backUp(world, 1, QStringLiteral("first"));
    backUp(world, 2, QStringLiteral("second"));

    QVERIFY(world.answerer.pending().isEmpty());
    QString why;
    QVERIFY2(TestSupport::treesEqual(blank, world.libraryDir() + QStringLiteral("/first/BR"), &why), qPrintable(why));
    QVERIFY2(TestSupport::treesEqual(plain, world.libraryDir() + QStringLiteral("/second/BR"), &why), qPrintable(why));
    const QStringList reports = world.messages.takeTexts();
    QCOMPARE(reports.size(), 2);
    for (const QString &text : reports)
        QVERIFY2(text.startsWith(QStringLiteral("Files copied.")), qPrintable(text));
}

void TestTransferSafety::backupWithLinksIsNotRestored()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    const QString other = makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
                                   QStringLiteral("OTHER"), QStringLiteral("Other title"));
    const QString important = world.path(QStringLiteral("important.txt"));
    QVERIFY(TestSupport::writeFile(important, "keep me exactly"));
    // A shared backup whose title file leads outside, and whose song
    // information leads to another song of the card.
    const QString backup =
        makeBackup(world.libraryDir(), QStringLiteral("Crafted"), QStringLiteral("BR-800"), QStringLiteral("CRAFTED"));
    // A link cannot be made where a file of that name exists, so both names are cleared first. The
    // results are not checked, since makeBackup got no title and SongInfo.dat may not be there;
    // the verified links below show that the names were free.
    QFile::remove(backup + QStringLiteral("/songinf2.br0"));
    QFile::remove(backup + QStringLiteral("/SongInfo.dat"));
    QVERIFY(QFile::link(important, backup + QStringLiteral("/SongInfo.dat")));
    // A relative link is resolved from the folder that holds it. Copied as a link into a card slot
    // such as SONG0001.BR0, this one would lead to SONG0000.BR0, and writing the new song name
    // through it would change the other song.
    QVERIFY(QFile::link(QStringLiteral("../SONG0000.BR0/songinf2.br0"), backup + QStringLiteral("/songinf2.br0")));
    const QByteArray cardBefore = TestSupport::snapshot(world.cardRoot());
    world.createWindow();

    // No dialog answer is queued, because the refusal is to come without asking for a song name.
    clickRow(world.form().sgBackupList, 1);
    QTest::mouseClick(world.form().BitBtnCopy, Qt::LeftButton);
    world.waitForScans();

    const RecordingPresenter::Message refusal = world.messages.takeOne();
    // The text names each link by its path inside the song folder, so the user can find what to
    // replace.
    QCOMPARE(refusal.text,
             QStringLiteral("The song backup \"Crafted\" cannot be restored: it holds links, which a card "
                            "cannot hold.\r\n\r\nSongInfo.dat\r\nsonginf2.br0\r\n\r\n"
                            "Nothing was written to the card."));
    QCOMPARE(refusal.kind, MessagePresenter::Kind::Error);
    // Reading the outside file again shows that nothing was written through the absolute link; the
    // card snapshot below shows the same for the relative one.
    QCOMPARE(TestSupport::readFile(important), QByteArray("keep me exactly"));
    QCOMPARE(TestSupport::snapshot(world.cardRoot()), cardBefore);
    QVERIFY(QFileInfo::exists(other));
}

void TestTransferSafety::backupWhoseBRIsALinkIsNeverFollowed()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    const QString song = makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
                                  QStringLiteral("OWN"), QStringLiteral("Own title"), 5000);
    // A backup whose BR folder leads to the card's own song, the other to
    // the whole disk.
    QVERIFY(TestSupport::makeDir(world.libraryDir() + QStringLiteral("/Disk")));
    // Following this link to add up the size of the backup would walk the whole file system, so
    // the listing itself has to stop at the link, not just the restore.
    QVERIFY(QFile::link(QStringLiteral("/"), world.libraryDir() + QStringLiteral("/Disk/BR")));
    QVERIFY(TestSupport::makeDir(world.libraryDir() + QStringLiteral("/Own")));
    QVERIFY(QFile::link(song, world.libraryDir() + QStringLiteral("/Own/BR")));
    const QByteArray cardBefore = TestSupport::snapshot(world.cardRoot());
    TForm1 &form = world.createWindow();

    // Listed, with nothing counted behind the link and the reason as the tooltip.
    SongGrid &grid = *form.sgBackupList;
    QCOMPARE(grid.Cells(0, 1), QStringLiteral("Disk"));
    QCOMPARE(grid.Cells(0, 2), QStringLiteral("Own"));
    for (int row : {1, 2}) {
        QCOMPARE(grid.Cells(3, row), FormatSize(0, 2));
        QCOMPARE(grid.Cells(2, row), QStringLiteral("???"));
    }
    // The two accessors count differently: Cells takes the column first and has the first backup
    // in row 1, while item takes the row first and starts at 0. So item(0, 0) is the name cell of
    // "Disk", and item(1, 3) below is the size cell of "Own", the same cell as Cells(3, 2).
    QCOMPARE(grid.item(0, 0)->toolTip(),
             QStringLiteral("BR is a link to /, and Corvane never follows a link out of a song backup."));
    QCOMPARE(grid.item(1, 3)->toolTip(),
             QStringLiteral("BR is a link to %1, and Corvane never follows a link out of a song backup.").arg(song));

    clickRow(&grid, 2);
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    const RecordingPresenter::Message refusal = world.messages.takeOne();
    QCOMPARE(refusal.kind, MessagePresenter::Kind::Error);
    QCOMPARE(refusal.text,
             QStringLiteral("The song backup \"Own\" cannot be restored: BR is a link to %1, and Corvane never "
                            "follows a link out of a song backup.\r\n\r\nNothing was written to the card.")
                 .arg(song));
    QCOMPARE(TestSupport::snapshot(world.cardRoot()), cardBefore);
}

// A backup goes the other way from a restore: the library's file system can hold links, so the
// song is copied with them and the report names them, where a restore to the card refuses.
void TestTransferSafety::backupOfASongWithLinksSaysSo()
{
    WindowFixture world;
    const QString song = makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
                                  QStringLiteral("LINKED"));
    QVERIFY(TestSupport::makeDir(song + QStringLiteral("/TAKES")));
    // The target of the link is never created. The backup can therefore succeed only by copying
    // the link itself; opening it to read its content would fail.
    QVERIFY(QFile::link(world.path(QStringLiteral("elsewhere.wav")), song + QStringLiteral("/TAKES/mix.wav")));
    world.createWindow();

    backUp(world, 1, QStringLiteral("Linked"));

    const QString text = world.messages.takeOne().text;
    QVERIFY2(text.startsWith(QStringLiteral("Files copied.\r\n\r\nElapsed Time: ")), qPrintable(text));
    QVERIFY2(
        text.endsWith(QStringLiteral("\r\n\r\nThe song holds links, which were copied as links. The backup does not "
                                     "hold the files they lead to:\r\nTAKES/mix.wav")),
        qPrintable(text));
    // isSymLink looks at the entry itself, so it is true here even though the link leads nowhere.
    QVERIFY(QFileInfo(world.libraryDir() + QStringLiteral("/Linked/BR/TAKES/mix.wav")).isSymLink());
}

// When the card vanishes during a restore, the cleaning up fails as well. The message must then
// admit that something may be left, and the next start has to finish the job.
void TestTransferSafety::pulledCardIsNotReportedClean()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("OLD"));
    const QString backup = makeBackup(world.libraryDir(), QStringLiteral("Backup"), QStringLiteral("BR-800"),
                                      QStringLiteral("SAVED"), QString(), 200'000);
    QVERIFY(TestSupport::writeFile(backup + QStringLiteral("/TAKE0002.BR0"), QByteArray(100'000, 't')));
    TForm1 &form = world.createWindow();
    // The path of the card root already ends with a slash, so the folder name is added without
    // one.
    const QString roland = world.cardRoot() + QStringLiteral("ROLAND");
    const QString away = world.path(QStringLiteral("card-away"));
    // The card goes away in the middle of the copy, taking the staging folder with it.
    form.FormCopyFiles->prepareCopier = [&](FolderCopier &copier) {
        // The hook runs before each block that is copied, and the flag inside the lambda lets the
        // folder be moved away once. The flag is set from the result of the rename, so a move that
        // failed would be tried again at the next block.
        copier.beforeBlock = [&, moved = false](const QString &) mutable {
            if (!moved)
                moved = QDir().rename(roland, away);
        };
    };

    restore(world, 1);

    QVERIFY(world.answerer.pending().isEmpty());
    const QString text = world.messages.takeOne().text;
    QVERIFY2(text.startsWith(QStringLiteral("The song was not restored.")), qPrintable(text));
    // The sentence used after a successful cleaning must not appear: the staging folder went away
    // with the card and still exists.
    QVERIFY2(!text.contains(QStringLiteral("Nothing was left on the card.")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("could not be removed, or the card could not be reached to make sure.")),
             qPrintable(text));

    // The card comes back with the half copy on it; it is not a song, and it
    // goes at the next start.
    QVERIFY(QDir().rename(away, roland));
    const QStringList onCard = entriesOf(songs);
    QCOMPARE(onCard.size(), 3);  // diskinf2.br0, SONG0000.BR0 and the staging folder
    // Capitals sort before small letters and C before S, so the staging folder is the first of the
    // three entries.
    QVERIFY2(IsStagingName(onCard.at(0), StagingPlace::Card), qPrintable(onCard.join(u',')));
    // A new window stands for the next start of the program. It removes the staging folder by its
    // name and marker and leaves the old song alone.
    world.createWindow();
    QCOMPARE(entriesOf(songs), QStringList({"SONG0000.BR0", "diskinf2.br0"}));
}

void TestTransferSafety::secondClickDuringACopyStartsNothing()
{
    WindowFixture world;
    const QString song = makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
                                  QStringLiteral("ONCE"), QString(), 100'000);
    TForm1 &form = world.createWindow();
    // With a delay of 60 seconds no progress dialog can cover the window during this short copy.
    // The window itself has to turn the second click away.
    form.FormCopyFiles->progressDelayMs = 60'000;  // the progress dialog is not up yet
    bool clickedAgain = false;
    form.FormCopyFiles->prepareCopier = [&](FolderCopier &copier) {
        // The hook is called for block after block, but the clicks are to happen once. The flag is
        // set before they are sent and stays set, so the later backup to "Twice" passes through
        // the same hook undisturbed.
        copier.beforeBlock = [&](const QString &) {
            if (clickedAgain)
                return;
            clickedAgain = true;
            // The user's second click, and Space on the focused button, while the first copy runs.
            QMetaObject::invokeMethod(
                &form,
                [&] {
                    // These events run on the window's thread while the copy's thread waits for
                    // them to finish. The first copy is therefore certain to be under way when
                    // they arrive, which a timer could not promise.
                    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
                    QTest::keyClick(form.BitBtnCopy, Qt::Key_Space);
                    QTest::keyClick(form.sgSongList, Qt::Key_F, Qt::AltModifier);
                },
                Qt::BlockingQueuedConnection);
        };
    };

    backUp(world, 1, QStringLiteral("Once"));

    QVERIFY(clickedAgain);
    // A second copy would have opened the dialog for the folder name, for which no answer is
    // queued, and it would be listed here.
    QVERIFY2(world.answerer.unexpected.isEmpty(), qPrintable(world.answerer.unexpected.join(u',')));
    const QString report = world.messages.takeOne().text;
    QVERIFY2(report.startsWith(QStringLiteral("Files copied.")), qPrintable(report));
    QCOMPARE(entriesOf(world.libraryDir()), QStringList{QStringLiteral("Once")});
    QString why;
    QVERIFY2(TestSupport::treesEqual(song, world.libraryDir() + QStringLiteral("/Once/BR"), &why), qPrintable(why));
    // Afterwards the window takes clicks again.
    backUp(world, 1, QStringLiteral("Twice"));
    QVERIFY(world.messages.takeOne().text.startsWith(QStringLiteral("Files copied.")));
    QCOMPARE(entriesOf(world.libraryDir()), QStringList({"Once", "Twice"}));
}

// An exception that leaves a thread's function ends the whole program. The worker has to catch it
// and turn it into a failed copy with a message of its own.
void TestTransferSafety::errorOnTheCopyWorkerIsAFailedCopy()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("BIG"));
    TForm1 &form = world.createWindow();
    form.FormCopyFiles->prepareCopier = [](FolderCopier &copier) {
        copier.beforeBlock = [](const QString &) { throw std::bad_alloc(); };
    };

    backUp(world, 1, QStringLiteral("Never"));

    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.kind, MessagePresenter::Kind::Error);
    const QString text = box.text;
    // Only the beginning and the end of the text are compared, as the path of the file in between
    // depends on the temporary folder.
    QVERIFY2(text.startsWith(QStringLiteral("The song was not backed up.\r\n\r\nCould not copy \"")), qPrintable(text));
    QVERIFY2(text.endsWith(
                 QStringLiteral("\": There is not enough memory to copy it.\r\n\r\nNothing was kept in the library.")),
             qPrintable(text));
    QCOMPARE(entriesOf(world.libraryDir()), QStringList());

    // The program carries on: the next copy works.
    form.FormCopyFiles->prepareCopier = nullptr;
    // The hook was cleared just above; left in place, it would throw again in this copy.
    backUp(world, 1, QStringLiteral("Now"));
    const QString report = world.messages.takeOne().text;
    QVERIFY2(report.startsWith(QStringLiteral("Files copied.")), qPrintable(report));
}

void TestTransferSafety::restoreWhereFoldersCannotBeFlushed()
{
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    if (!shim.loaded())
        QSKIP("the fault shim is not preloaded (run through CTest)");
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    makeBackup(world.libraryDir(), QStringLiteral("Backup"), QStringLiteral("BR-800"), QStringLiteral("SAVED"),
               QStringLiteral("Title"));
    world.createWindow();
    // Some card drivers cannot flush a folder on its own; every folder the
    // restore flushes says so, files flush as usual.
    QCOMPARE(shim.arm("every-einval:fsync:/copy$"), 0);
    // The counter is read after arming and compared after the restore. Without a new hit the fault
    // never struck, and a successful restore would prove nothing.
    const int hitsBefore = shim.hits();

    restore(world, 1);
    // The fault is disarmed before the checks, so it cannot touch file work of this test or of
    // later ones, even when a check fails and leaves the function early.
    shim.arm(nullptr);

    QVERIFY(shim.hits() > hitsBefore);
    const QString report = world.messages.takeOne().text;
    QVERIFY2(report.startsWith(QStringLiteral("Song restored.")), qPrintable(report));
    QVERIFY(QFileInfo::exists(songs + QStringLiteral("/SONG0000.BR0/songinf2.br0")));
}

void TestTransferSafety::nameTooLongForTheFileSystem()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("LONG"));
    world.createWindow();
    // Linux file systems commonly allow 255 bytes in a name. At 300 the creation of the folder
    // itself fails, and the system's reason ends up in the box.
    const QString name(300, u'x');

    backUp(world, 1, name);

    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.text,
             QStringLiteral("Cannot create song folder ") + world.libraryDir() + u'/' + name
                 + QStringLiteral(".\r\n\r\nFile name too long."));
    QCOMPARE(box.kind, MessagePresenter::Kind::Application);
    QCOMPARE(entriesOf(world.libraryDir()), QStringList());
}

void TestTransferSafety::readOnlyCard()
{
    // Taking away write permission would not do as a substitute, since mounting is what yields the
    // system's own "Read-only file system" error.
    if (::geteuid() != 0)
        QSKIP("mounting a read-only card needs root");
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("OLD"));
    makeBackup(world.libraryDir(), QStringLiteral("Backup"), QStringLiteral("BR-800"), QStringLiteral("SAVED"));
    const QByteArray root = QFile::encodeName(world.cardRoot());
    // Binding the folder onto itself makes it a mount point, so it can be made read-only without
    // touching the rest of the disk.
    QVERIFY(::mount(root.constData(), root.constData(), nullptr, MS_BIND, nullptr) == 0);
    // The guard stands between the two mounts so that a failure of the second still undoes the
    // first. It is declared after the fixture and so runs before the fixture is destroyed.
    // Detaching works even if something still has the folder open.
    const auto unmount = qScopeGuard([&] { ::umount2(root.constData(), MNT_DETACH); });
    // Linux ignores the read-only flag when a bind mount is first made, so it takes this second
    // call that remounts the same place.
    QVERIFY(::mount(nullptr, root.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0);
    world.createWindow();

    restore(world, 1);

    // SONG0000.BR0 is taken, so SONG0001.BR0 is the folder the restore reports that it could not
    // create.
    QCOMPARE(world.messages.takeTexts(),
             QStringList{QStringLiteral("Cannot create BR song folder ") + songs
                         + QStringLiteral("/SONG0001.BR0.\r\n\r\n"
                                          "Read-only file system.")});
    QCOMPARE(entriesOf(songs), QStringList({"SONG0000.BR0", "diskinf2.br0"}));
}

void TestTransferSafety::charactersTheCardCannotStore()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    makeBackup(world.libraryDir(), QStringLiteral("Backup"), QStringLiteral("BR-800"), QStringLiteral("SAVED"));
    const QByteArray cardBefore = TestSupport::snapshot(world.cardRoot());
    world.createWindow();
    QByteArray cardWhileAsked;
    world.answerer.expect(RestoreDialog, [](QWidget *dialog) {
        auto *form = static_cast<TFormRestoreSongName *>(dialog);
        form->EditRestoreSongName->selectAll();
        QTest::keyClicks(form->EditRestoreSongName, QStringLiteral("Caf"));
        QTest::sendKeyEvent(QTest::Click, form->EditRestoreSongName, Qt::Key_unknown, QStringLiteral("é"),
                            Qt::NoModifier);
        // The title mixes both cases: "ö" exists in Windows-1252 and is accepted, while the
        // snowman does not. It stands here twice, yet the refusal names it once.
        form->EditSongTitle->setText(QStringLiteral("Snow \u2603 in Köln \u2603"));
        QTest::mouseClick(form->OKBtn, Qt::LeftButton);
    });
    // Told before anything is written; the dialog comes back with the texts.
    world.answerer.expect(RestoreDialog, [&](QWidget *dialog) {
        // The snapshot is taken while the dialog is open for the second time, which is after the
        // refusal and before the accepted texts are written. Compared later with cardBefore, it
        // shows that the first attempt wrote nothing.
        cardWhileAsked = TestSupport::snapshot(world.cardRoot());
        auto *form = static_cast<TFormRestoreSongName *>(dialog);
        QCOMPARE(form->EditRestoreSongName->text(), QStringLiteral("Café"));
        form->EditRestoreSongName->selectAll();
        QTest::keyClicks(form->EditRestoreSongName, QStringLiteral("Cafe"));
        form->EditSongTitle->setText(QStringLiteral("Snow in Köln"));
        QTest::mouseClick(form->OKBtn, Qt::LeftButton);
    });
    clickRow(world.form().sgBackupList, 1);
    QTest::mouseClick(world.form().BitBtnCopy, Qt::LeftButton);
    world.waitForScans();

    QVERIFY(world.answerer.pending().isEmpty());
    QCOMPARE(cardWhileAsked, cardBefore);
    const QList<RecordingPresenter::Message> boxes = world.messages.take();
    // Two boxes in this order are expected: the refusal between the two dialogs, then the report
    // of the restore.
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.first().kind, MessagePresenter::Kind::Error);
    QCOMPARE(
        boxes.first().text,
        QStringLiteral("The song name cannot hold \"é\": the recorder shows only letters, digits, blanks and the "
                       "signs of plain ASCII.\r\n\r\nThe title cannot hold \"\u2603\": the card keeps the title in "
                       "the Windows-1252 character set.\r\n\r\nPlease change the text; nothing was written."));
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Song restored.")), qPrintable(boxes.last().text));
    const QString slot = songs + QStringLiteral("/SONG0000.BR0");
    // The song name takes eight bytes from offset 48 and is filled up with blanks, so "Cafe" is
    // followed by four of them.
    QCOMPARE(TestSupport::readFile(slot + QStringLiteral("/songinf2.br0")).mid(48, 8), QByteArray("Cafe    "));
    // The title is stored with one byte for each character: "ö" is F6, where UTF-8 would need the
    // two bytes C3 B6. In the literal the escape ends at "l", which is no hexadecimal digit; a
    // letter from a to f there would be read as part of it.
    QCOMPARE(TestSupport::readFile(slot + QStringLiteral("/SongInfo.dat")), QByteArray("RAvU0.92Snow in K\xf6ln"));
}

void TestTransferSafety::fullCardWhenWritingTheTitle()
{
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    if (!shim.loaded())
        QSKIP("the fault shim is not preloaded (run through CTest)");
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    // No title file in the backup: the only write of one is the title's own.
    makeBackup(world.libraryDir(), QStringLiteral("Backup"), QStringLiteral("BR-800"), QStringLiteral("SAVED"));
    world.createWindow();
    QCOMPARE(shim.arm("enospc:write:SongInfo.dat"), 0);
    const int hitsBefore = shim.hits();

    restore(world, 1);
    shim.arm(nullptr);

    // Exactly one hit means that the title was written once and that the failed write was not
    // tried again.
    QCOMPARE(shim.hits(), hitsBefore + 1);
    QCOMPARE(world.messages.takeTexts(),
             QStringList{QStringLiteral("The song was not restored.\r\n\r\nCould not write \"") + songs
                         + QStringLiteral("/SONG0000.BR0/SongInfo.dat\": No space left on device.\r\n\r\n"
                                          "Nothing was left on the card.")});
    // The copy itself had worked by the time the title failed, so the song folder has to be taken
    // away again; a song without its title must not stay on the card.
    QCOMPARE(entriesOf(songs), QStringList{QStringLiteral("diskinf2.br0")});
}

void TestTransferSafety::folderNameThatIsNotText()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    // Bytes that are no UTF-8 text, as another system may leave them: once
    // in a song folder's own name, once only inside a song.
    const QByteArray unreadable = QFile::encodeName(songs) + "/SONG\xff\xfe.BR0";
    // The folder is made with the system call and raw bytes, because a QString cannot carry FF and
    // FE through to the file system.
    QVERIFY(::mkdir(unreadable.constData(), 0777) == 0);
    const QString inner =
        makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("INNER"));
    const QByteArray innerFile = QFile::encodeName(inner) + "/TAKE\xe9.BR0";
    const QByteArray copiedPath = QFile::encodeName(world.libraryDir()) + "/Inner/BR/TAKE\xe9.BR0";
    // Qt cannot remove what it cannot name; the temporary folder must go all the same.
    const auto removeUnreadable = qScopeGuard([&] {
        ::rmdir(unreadable.constData());
        ::unlink(innerFile.constData());
        ::unlink(copiedPath.constData());
    });
    {
        // The file is made with O_EXCL, so it must be new. Its four bytes are what the size check
        // at the end looks for.
        const int fd = ::open(innerFile.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QVERIFY(::write(fd, "take", 4) == 4);
        ::close(fd);
    }
    TForm1 &form = world.createWindow();
    // Each byte that cannot be decoded shows as one replacement character. That character sorts
    // behind the digits, so the unreadable folder is in row 2 and the song with the odd inner file
    // in row 1.
    QCOMPARE(columnTexts(form.sgSongList, 0).mid(0, 2), QStringList({"SONG0001", QStringLiteral("SONG\uFFFD\uFFFD")}));

    // Refused before the name is asked for.
    clickRow(form.sgSongList, 2);
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    QCOMPARE(world.messages.takeTexts(),
             QStringList{QStringLiteral("The name of the card folder \"SONG\uFFFD\uFFFD.BR0\" cannot be read on this "
                                        "computer: it is not valid text in the system's character encoding, so the "
                                        "song cannot be copied. Give the folder a plain name (for instance in a file "
                                        "manager) and try again.")});
    QCOMPARE(entriesOf(world.libraryDir()), QStringList());

    // A name inside a song is copied by its bytes.
    backUp(world, 1, QStringLiteral("Inner"));
    QVERIFY(world.answerer.pending().isEmpty());
    const QString report = world.messages.takeOne().text;
    QVERIFY2(report.startsWith(QStringLiteral("Files copied.")), qPrintable(report));
    struct stat st;
    // The copy is looked up by its raw bytes, since a path built as a QString would not lead to
    // it.
    QVERIFY(::stat(copiedPath.constData(), &st) == 0);
    QCOMPARE(qint64(st.st_size), qint64(4));
}

void TestTransferSafety::damagedBackupIsRestoredOnlyWhenAsked()
{
    // The restore compares what it read with the backup's manifest before
    // the song gets a slot: a damaged backup is named, and restored only
    // when the user says so (No by default).
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    const QString song = makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                  QStringLiteral("TAKE"), QStringLiteral("Take"), 40'000);
    for (const QString &name : {QStringLiteral("Damaged"), QStringLiteral("Odd")}) {
        // The backups are made by the real job rather than by the fixture, so that they carry the
        // manifest the restore compares with. The bytes are altered only afterwards.
        QVERIFY(BackupJob({world.libraryDir(), song, name, {}, {}, {}}).run().report.succeeded);
        const QString take = world.libraryDir() + u'/' + name + QStringLiteral("/BR/TAKE0001.BR0");
        QByteArray bytes = TestSupport::readFile(take);
        // One bit in the middle of the take is flipped. The file keeps its length, so only a
        // comparison of the content can notice the damage.
        bytes[20'000] = char(bytes[20'000] ^ 0x01);
        QVERIFY(TestSupport::writeFile(take, bytes));
    }
    // A folder name that is no valid text, as a library copied from Windows holds.
    const QByteArray plain = QFile::encodeName(world.libraryDir() + QStringLiteral("/Odd"));
    const QByteArray odd = QFile::encodeName(world.libraryDir()) + "/Caf\xe9 take";
    QCOMPARE(::rename(plain.constData(), odd.constData()), 0);
    // The folder gets its plain name back before the fixture goes, so the temporary folder can be
    // removed. The guard is declared after the fixture and is therefore destroyed first.
    const auto renameBack = qScopeGuard([&] { ::rename(odd.constData(), plain.constData()); });
    const QByteArray cardBefore = TestSupport::snapshot(world.cardRoot());

    TForm1 &form = world.createWindow();
    const QStringList shown = columnTexts(form.sgBackupList, 0);
    // The list counts from 0 and the grid rows from 1. A name that is missing gives -1 and so row
    // 0, which the check below rejects before any click is made.
    const int damagedRow = int(shown.indexOf(QStringLiteral("Damaged"))) + 1;
    const int oddRow = int(shown.indexOf(QFile::decodeName(QByteArray("Caf\xe9 take")))) + 1;
    QVERIFY(damagedRow > 0 && oddRow > 0);

    const QString damage =
        QStringLiteral("The song backup \"Damaged\" is damaged: it no longer holds what it held when "
                       "it was made.\r\n\r\nBR/TAKE0001.BR0 (content): Its bytes differ from those "
                       "backed up.");
    // Makes one full attempt: the name dialog is confirmed, then the question about the damage
    // gets the given answer. The inner lambda copies the answer and the pointer, so the text of
    // the box goes straight into the caller's string.
    const auto restoreAnswering = [&](QMessageBox::StandardButton answer, QString *asked) {
        clickRow(form.sgBackupList, damagedRow);
        world.answerer.expect(RestoreDialog, confirmRestore());
        world.answerer.expect(QStringLiteral("RestoreDamagedQuestion"), [=](QWidget *dialog) {
            auto *box = static_cast<QMessageBox *>(dialog);
            *asked = box->text();
            // No has to be the default, so that pressing Return without reading restores nothing.
            // The branch for No uses that very key instead of clicking the button.
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
            if (answer == QMessageBox::No)
                QTest::keyClick(box, Qt::Key_Return);  // the default
            else
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
        world.waitForScans();
        QVERIFY(world.answerer.pending().isEmpty());
    };

    // No: nothing reaches the card.
    QString asked;
    restoreAnswering(QMessageBox::No, &asked);
    // The question carries the same account of the damage as the refusal, but with plain line
    // feeds, so the carriage returns are taken out before comparing.
    QCOMPARE(asked,
             QString(damage).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                 + QStringLiteral("\n\nRestore it anyway? The card would get the song as the backup holds it now."));
    const RecordingPresenter::Message refused = world.messages.takeOne();
    QCOMPARE(refused.kind, MessagePresenter::Kind::Error);
    QCOMPARE(refused.text,
             damage + QStringLiteral("\r\n\r\nThe song was not restored.\r\n\r\nNothing was left on the card."));
    QCOMPARE(TestSupport::snapshot(world.cardRoot()), cardBefore);

    // A name that is no valid text is refused plainly, before anything is asked.
    clickRow(form.sgBackupList, oddRow);
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    // The expected text is built by the program's own function from the decoded name, so this
    // checks which refusal comes, not its wording. No answer is queued, as no dialog is to open.
    QCOMPARE(world.messages.takeTexts(),
             QStringList{
                 UnreadableFolderNameText(SongFolderKind::SongBackup, QFile::decodeName(QByteArray("Caf\xe9 take")))});
    QCOMPARE(TestSupport::snapshot(world.cardRoot()), cardBefore);

    // Yes: the song as the backup holds it now.
    restoreAnswering(QMessageBox::Yes, &asked);
    const QString report = world.messages.takeOne().text;
    QVERIFY2(report.startsWith(QStringLiteral("Song restored.")), qPrintable(report));
    // Even after a Yes the report has to repeat that the backup was damaged, so that the restore
    // does not pass for an ordinary one.
    QVERIFY2(
        report.endsWith(QStringLiteral("\r\n\r\nThe song backup \"Damaged\" was damaged: the card holds the song as "
                                       "the backup holds it now.")),
        qPrintable(report));
    // SONG0001 is the highest number on the card, so the song lands in SONG0002 although SONG0000
    // is free. The take must equal the altered one in the library, flipped bit included.
    QCOMPARE(TestSupport::readFile(songs + QStringLiteral("/SONG0002.BR0/TAKE0001.BR0")),
             TestSupport::readFile(world.libraryDir() + QStringLiteral("/Damaged/BR/TAKE0001.BR0")));
}

QTEST_MAIN(TestTransferSafety)
#include "tst_transferSafety.moc"
