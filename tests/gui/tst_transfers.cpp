// SPDX-License-Identifier: GPL-3.0-or-later
// Backing songs up and restoring them, through the real windows.
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/AboutForm.h"
#include "app/dialogs/CopyFilesForm.h"
#include "app/dialogs/FolderName.h"
#include "app/dialogs/RestoreSongName.h"
#include "card/SongFolderFiles.h"
#include "common/TextHelpers.h"
#include "library/SecondPlace.h"
#include "transfer/BackupJob.h"
#include "transfer/SongSlots.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

using namespace CardFixture;

namespace {
// These strings are the keys handed to world.answerer.expect, so each must match the name the
// answerer finds for the dialog that comes up.
const QString FolderNameDialog = QStringLiteral("FormBackupSongFolderName");
const QString RestoreDialog = QStringLiteral("FormRestoreSongName");

// The final box of a finished transfer; however long a loaded machine took.
bool isReport(const QString &text, const char *first)
{
    // The first line is escaped so that its full stop matches only a full stop. The pattern is
    // tied to the end of the text but not to its start: a box that goes on after the time, as one
    // naming a second copy does, fails here. Seconds run from 00 to 59, while minutes may have
    // more digits, so "62:05" passes.
    return QRegularExpression(QRegularExpression::escape(QString::fromLatin1(first))
                              + QStringLiteral("\r\n\r\nElapsed Time: \\d+:[0-5]\\d$"))
        .match(text)
        .hasMatch();
}

// Types a folder name into the Copy to PC dialog and confirms it.
ModalAnswerer::Answer typeFolderName(const QString &name, QString *seenText = nullptr, QString *seenInfo = nullptr)
{
    // The answer runs later, when the dialog comes up, so name and the two pointers are captured
    // by value. The strings the pointers lead to belong to the caller and must still exist then.
    // The cast is unchecked: use this answer only with FolderNameDialog.
    return [=](QWidget *dialog) {
        auto *form = static_cast<TFormBackupSongFolderName *>(dialog);
        // What the dialog shows is read before it is overwritten. On a first answer that is the
        // suggested name; after a refusal it is the text the last answer left there.
        if (seenText)
            *seenText = form->EditBackupSongFolderName->text();
        if (seenInfo)
            *seenInfo = form->LabelBackupInfo->text();
        // setText puts the whole text in at once, which also gets a tab into the field. Sent as a
        // key, a tab would normally move the focus instead.
        form->EditBackupSongFolderName->setText(name);
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    };
}

ModalAnswerer::Answer cancelDialog()
{
    // Escape rejects a QDialog, so the command sees the same result as when the user gives up.
    return [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); };
}

// Confirms the Copy to BR dialog, typing a new name when one is given.
ModalAnswerer::Answer confirmRestore(const QString &newName = QString(), const QString &newTitle = QString(),
                                     QString *seenName = nullptr, QString *seenTitle = nullptr)
{
    // As in typeFolderName, the values are copied because the answer outlives this call. The cast
    // is unchecked, so pair this answer only with RestoreDialog.
    return [=](QWidget *dialog) {
        auto *form = static_cast<TFormRestoreSongName *>(dialog);
        if (seenName)
            *seenName = form->EditRestoreSongName->text();
        if (seenTitle)
            *seenTitle = form->EditSongTitle->text();
        // Null, the default, means that the field is left as the dialog filled it.
        // copyToBRKeepsNameWhenUntouched relies on this to tell an untouched name from one typed
        // again.
        if (!newName.isNull()) {
            // With the old name selected, the first key replaces it; otherwise the new letters
            // would be added to it. The name is typed key by key, so it passes through the field's
            // own handling of input.
            form->EditRestoreSongName->selectAll();
            QTest::keyClicks(form->EditRestoreSongName, newName);
        }
        if (!newTitle.isNull())
            form->EditSongTitle->setText(newTitle);
        QTest::mouseClick(form->OKBtn, Qt::LeftButton);
    };
}

// A song with a subfolder, a hidden file and an empty file, as the recorder might leave it.
QString makeRichSong(const QString &songsDir, const QString &dirName, const QString &title)
{
    // With a title, makeSong leaves three files: the song information, the title file and 300,000
    // bytes of audio. The four written below make seven. With a null title there is no title file
    // and the total is six, the count progressShowsVerifying expects.
    const QString song = makeSong(songsDir, dirName, QStringLiteral("BR-800"), QStringLiteral("RICH"), title, 300'000);
    TestSupport::writeFile(song + QStringLiteral("/TAKES/TAKE0002.BR0"), QByteArray(70'000, 'x'));
    // Two folders deep, with a blank and a non-ASCII letter in the name: a copy that stops at the
    // first level or mangles names fails the tree comparison.
    TestSupport::writeFile(song + QStringLiteral("/TAKES/deeper/mix ü.wav"), QByteArray(1234, 'm'));
    TestSupport::writeFile(song + QStringLiteral("/.hidden"), QByteArray("h"));
    TestSupport::writeFile(song + QStringLiteral("/EMPTY.BR0"), QByteArray());
    return song;
}

using TestSupport::snapshot;
}  // namespace

// The window tests share one pattern: fill the card and the library, create the window, queue the
// answers to the dialogs, click the real button, wait for the scans, then compare boxes, grids and
// files. Answers have to be queued before the click, because the dialogs come up while it is being
// handled. A slot ending in _data supplies the rows for the slot of the same name without the
// ending.
class TestTransfers : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once, ahead of the first test and after QTEST_MAIN has created the
    // application object.
    void initTestCase() { TestSupport::initTestEnvironment(); }

    void copyToPCBacksUpSong();
    void copyToPCMakesTheSecondCopy();
    void copyToPCRefusesNames();
    void copyToPCRefusesControlCharacters();
    void copyToPCExistingFolderAndCancel();
    void elapsedTime_data();
    void elapsedTime();
    void slotChoice_data();
    void slotChoice();
    void copyToBRRestoresSong();
    void copyToBRKeepsNameWhenUntouched();
    void copyToBRFreeSpace_data();
    void copyToBRFreeSpace();
    void copyToBRUnreadableSongInfo();
    void copyToBRTakesTheIntactSecondCopy_data();
    void copyToBRTakesTheIntactSecondCopy();
    void progressShowsVerifying();
    void copyButtonModes();
    void contextMenusAndHelp();
    void aboutBox();
    void commandsMakeTheDialogsNotYetMade();
    void sampleCardRoundTrip();
};

void TestTransfers::copyToPCBacksUpSong()
{
    // Each window test makes its own fixture, so card, library, queued answers and recorded boxes
    // start afresh.
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-80"), QStringLiteral("OTHER"));
    const QString song = makeRichSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("My Song"));
    TForm1 &form = world.createWindow();

    // Song rows count from 1 and SONG0000 is listed first, so the rich song is in row 2. Choosing
    // the second song also shows that the button acts on the selected row and not simply on the
    // first.
    clickRow(form.sgSongList, 2);
    QCOMPARE(form.BitBtnCopy->text(), QStringLiteral("Copy to PC"));
    QVERIFY(form.BitBtnCopy->isEnabled());
    QString suggested, info;
    world.answerer.expect(FolderNameDialog, typeFolderName(QStringLiteral("My Song backup"), &suggested, &info));
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    // The grids are compared further down, so the scans that fill them have to be finished first.
    world.waitForScans();

    // An answer still pending would mean that its dialog never came up, and the strings it should
    // have filled would be empty. Checking this first gives the clearer failure.
    QVERIFY(world.answerer.pending().isEmpty());
    QCOMPARE(suggested, QStringLiteral("My Song"));
    // 468 + 15 + 300,000 + 70,000 + 1,234 + 1 + 0 bytes.
    QCOMPARE(info, QStringLiteral("Copying 7 files totalling 372 KB from folder ") + song + u'.');
    // The chosen name becomes a folder in the library, and the song's files go into BR below it,
    // so the trees are compared from there.
    const QString backup = world.libraryDir() + QStringLiteral("/My Song backup/BR");
    QString why;
    QVERIFY2(TestSupport::treesEqual(song, backup, &why), qPrintable(why));
    const RecordingPresenter::Message report = world.messages.takeOne();
    QVERIFY2(isReport(report.text, "Files copied."), qPrintable(report.text));
    QCOMPARE(report.kind, MessagePresenter::Kind::Information);
    // Cells takes the column first and then the row: this is column 0 of the first backup.
    QCOMPARE(form.sgBackupList->Cells(0, 1), QStringLiteral("My Song backup"));
    QCOMPARE(form.sgBackupList->Cells(2, 1), QStringLiteral("BR-800"));
    QCOMPARE(form.libraryStatusText().left(8), QStringLiteral(" 1 Song "));
    // The copier's own count has to agree with the seven files announced in the dialog before the
    // copy.
    QCOMPARE(world.form().FormCopyFiles->Info.Outcome.files, 7u);
}

// The second place stored in the settings gets the backup too; the box
// says where each copy is.
void TestTransfers::copyToPCMakesTheSecondCopy()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    const QString song = makeRichSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("My Song"));
    QTemporaryDir disk;
    // The folder is marked as a second place before its path is stored, and both happen before the
    // window is created and the copy begins.
    QVERIFY(MarkSecondPlace(disk.path()));
    StoreSecondPlace(disk.path());
    // A failed QVERIFY or QCOMPARE returns from the function at once, so a plain reset on the last
    // line could be skipped and the setting would leak into the tests that follow. The guard is
    // declared after disk and therefore runs before it is destroyed: the setting never names a
    // folder already deleted.
    const auto unset = qScopeGuard([] { StoreSecondPlace(QString()); });
    TForm1 &form = world.createWindow();

    clickRow(form.sgSongList, 1);
    world.answerer.expect(FolderNameDialog, typeFolderName(QStringLiteral("My Song")));
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();

    const RecordingPresenter::Message report = world.messages.takeOne();
    QCOMPARE(report.kind, MessagePresenter::Kind::Information);
    const QString copy = disk.path() + QStringLiteral("/My Song");
    // isReport does not fit here, because the line about the second copy follows the time. Start
    // and end are compared separately and the time between them is left open.
    QVERIFY2(report.text.startsWith(QStringLiteral("Files copied.\r\n\r\nElapsed Time: "))
                 && report.text.endsWith(
                     QStringLiteral("\r\n\r\nA second copy is in %1.").arg(QDir::toNativeSeparators(copy))),
             qPrintable(report.text));
    QString why;
    // The whole backup folder is compared, not just BR, so whatever the backup keeps beside the
    // song must be in the second copy too.
    QVERIFY2(TestSupport::treesEqual(world.libraryDir() + QStringLiteral("/My Song"), copy, &why), qPrintable(why));
}

void TestTransfers::copyToPCRefusesNames()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("A"),
             QStringLiteral("AC/DC cover"));
    TForm1 &form = world.createWindow();
    clickRow(form.sgSongList, 1);
    QString first, second, third;
    // One click uses up all three answers: after each refused name the dialog comes up again,
    // until the third is accepted. The answers are given in the order in which they were queued.
    world.answerer.expect(FolderNameDialog, typeFolderName(QStringLiteral(" \t "), &first));
    world.answerer.expect(FolderNameDialog, typeFolderName(QStringLiteral("AC/DC cover"), &second));
    world.answerer.expect(FolderNameDialog, typeFolderName(QStringLiteral(" AC-DC cover "), &third));
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();

    QVERIFY(world.answerer.pending().isEmpty());
    // The suggestion is the song's title as it stands, even though its slash makes it unusable as
    // a folder name.
    QCOMPARE(first, QStringLiteral("AC/DC cover"));
    QCOMPARE(second, QStringLiteral(" \t "));  // the refused text stays in the box
    // Two refusals and the report of the copy, in that order. The report holds a time that varies,
    // so it is matched on its own.
    const QStringList boxes = world.messages.takeTexts();
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes.mid(0, 2),
             QStringList({QStringLiteral("Song Folder Name cannot be blank."),
                          QStringLiteral("Folder name contains illegal characters.\r\n\r\nCannot contain any of the "
                                         "following characters:  \\ / < > : \" | ? *")}));
    QVERIFY2(isReport(boxes.last(), "Files copied."), qPrintable(boxes.last()));
    // The blanks around the name are kept on disk: only a name made up entirely of white space
    // counts as blank.
    QVERIFY(QFileInfo(world.libraryDir() + QStringLiteral("/ AC-DC cover /BR/TAKE0001.BR0")).isFile());
}

void TestTransfers::copyToPCRefusesControlCharacters()
{
    // A tab in a folder name splits every listing of the library in two.
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("A"));
    TForm1 &form = world.createWindow();
    clickRow(form.sgSongList, 1);
    // The tab stands between two words, so neither the check for a blank name nor the one for
    // illegal characters applies. The refusal has its own text.
    world.answerer.expect(FolderNameDialog, typeFolderName(QStringLiteral("Take\tone")));
    world.answerer.expect(FolderNameDialog, typeFolderName(QStringLiteral("Take one")));
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();

    QVERIFY(world.answerer.pending().isEmpty());
    const QStringList boxes = world.messages.takeTexts();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.first(),
             QStringLiteral("Folder name contains control characters.\r\n\r\nCannot contain tabs, line "
                            "breaks or other control characters."));
    QVERIFY2(isReport(boxes.last(), "Files copied."), qPrintable(boxes.last()));
    // Hidden folders are listed as well, so a working folder left behind by the copy would show up
    // here, as would one made for the refused name.
    QCOMPARE(QDir(world.libraryDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList(QStringLiteral("Take one")));
}

void TestTransfers::copyToPCExistingFolderAndCancel()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("A"));
    makeBackup(world.libraryDir(), QStringLiteral("Taken"), QStringLiteral("BR-800"), QStringLiteral("T"));
    TForm1 &form = world.createWindow();
    clickRow(form.sgSongList, 1);
    // Compared once at the end, after both attempts: neither the refused name nor the cancelled
    // dialog may add or change anything in the library.
    const QByteArray libraryBefore = snapshot(world.libraryDir());

    world.answerer.expect(FolderNameDialog, typeFolderName(QStringLiteral("Taken")));
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    QCOMPARE(world.messages.takeTexts(), QStringList(QStringLiteral("That folder already exists.")));

    world.answerer.expect(FolderNameDialog, cancelDialog());
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());
    // Cancelling is silent. The box from the first attempt was already taken out by takeTexts, so
    // any message here would come from the cancelled one.
    QVERIFY(world.messages.messages.isEmpty());
    QCOMPARE(snapshot(world.libraryDir()), libraryBefore);
}

void TestTransfers::elapsedTime_data()
{
    // 59 and 60 lie on either side of the step to a full minute. 3725 is 62 times 60 plus 5 and
    // gives "62:05": minutes run on past the hour, and seconds always have two digits.
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("7") << qint64(7) << "0:07";
    QTest::newRow("59") << qint64(59) << "0:59";
    QTest::newRow("60") << qint64(60) << "1:00";
    QTest::newRow("75") << qint64(75) << "1:15";
    QTest::newRow("3725") << qint64(3725) << "62:05";
}

void TestTransfers::elapsedTime()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(ElapsedTimeText(seconds), text);
}

void TestTransfers::slotChoice_data()
{
    // Folders and files are created in an empty directory, and slot is the name expected next. The
    // result is always in upper case, whatever the case of the names on disk.
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("slot");
    // The highest number is 41, so the next is 42; the free numbers 0 and 2 to 40 are passed over.
    QTest::newRow("above the highest, gaps left")
        << QStringList({"SONG0001.BR0", "SONG0041.BR0"}) << QStringList() << "SONG0042.BR0";
    QTest::newRow("only SONG0000") << QStringList({"SONG0000.BR0"}) << QStringList() << "SONG0001.BR0";
    QTest::newRow("none") << QStringList() << QStringList() << "SONG0000.BR0";
    // Nothing is left above 9999, so the search goes back to the lowest free number. 0, 1 and 3
    // are taken, which leaves 2.
    QTest::newRow("wraps after 9999") << QStringList({"SONG0000.BR0", "SONG0001.BR0", "SONG0003.BR0", "SONG9999.BR0"})
                                      << QStringList() << "SONG0002.BR0";
    // ABCD is not a number, so that folder neither raises the highest number nor takes up a slot:
    // 4 is followed by 5.
    QTest::newRow("SONGABCD ignored") << QStringList({"SONG0004.BR0", "SONGABCD.BR0"}) << QStringList()
                                      << "SONG0005.BR0";
    // A file called SONG0050.BR0 would be in the way of a folder of that name, so it counts like
    // one: the answer is 51, not 5.
    QTest::newRow("a plain file counts") << QStringList({"SONG0004.BR0"}) << QStringList({"SONG0050.BR0"})
                                         << "SONG0051.BR0";
    QTest::newRow("mixed case on disk") << QStringList({"song0007.br0"}) << QStringList() << "SONG0008.BR0";
}

void TestTransfers::slotChoice()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QString, slot);
    // For the row "none" both lists are empty and the directory stays empty, which gives the first
    // slot, SONG0000.BR0.
    QTemporaryDir dir;
    for (const QString &folder : folders)
        QVERIFY(TestSupport::makeDir(dir.filePath(folder)));
    for (const QString &file : files)
        QVERIFY(TestSupport::writeFile(dir.filePath(file), "x"));
    QCOMPARE(FindFreeSlot(dir.path() + u'/'), slot);
}

void TestTransfers::copyToBRRestoresSong()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    // The song already on the card fixes the target: 41 is the highest number, so the backup has
    // to arrive in SONG0042.BR0.
    makeSong(songs, QStringLiteral("SONG0041.BR0"), QStringLiteral("BR-800"), QStringLiteral("OLD"));
    const QString backupSong = makeBackup(world.libraryDir(), QStringLiteral("Backup one"), QStringLiteral("BR-800"),
                                          QStringLiteral("SAVED"), QStringLiteral("  Stored title "));
    TestSupport::writeFile(backupSong + QStringLiteral("/TAKES/TAKE0009.BR0"), QByteArray(5000, 't'));
    // Taken before the window exists, so anything the program does to the library from its start
    // onwards is covered by the comparison at the end.
    const QByteArray libraryBefore = snapshot(world.libraryDir());
    TForm1 &form = world.createWindow();

    clickRow(form.sgBackupList, 1);
    QCOMPARE(form.BitBtnCopy->text(), QStringLiteral("Copy to BR"));
    QString seenName, seenTitle;
    world.answerer.expect(
        RestoreDialog, confirmRestore(QStringLiteral("  NEW "), QStringLiteral("A title é €"), &seenName, &seenTitle));
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();

    QVERIFY(world.answerer.pending().isEmpty());
    // The dialog starts with the name and title stored in the backup. The title was stored with
    // blanks around it and is shown without them.
    QCOMPARE(seenName, QStringLiteral("SAVED"));
    QCOMPARE(seenTitle, QStringLiteral("Stored title"));
    QCOMPARE(form.FormRestoreSongName->LabelSongFolder->text(), QStringLiteral("\"Backup one\""));
    const RecordingPresenter::Message report = world.messages.takeOne();
    QCOMPARE(report.kind, MessagePresenter::Kind::Information);
    QVERIFY2(isReport(report.text, "Song restored."), qPrintable(report.text));
    const QString restored = songs + QStringLiteral("/SONG0042.BR0");
    const QByteArray info = TestSupport::readFile(restored + QStringLiteral("/songinf2.br0"));
    // The name takes up the eight bytes from offset 48. The typed "  NEW " loses its outer blanks
    // and is filled up with blanks on the right to "NEW     ".
    QCOMPARE(info.mid(48, 8), QByteArray("NEW     "));
    // The expected file is the backup's own with just those eight bytes exchanged. The new title
    // therefore must not show up in songinf2.br0; it is read back through ReadSongTitle.
    QByteArray expected = TestSupport::readFile(backupSong + QStringLiteral("/songinf2.br0"));
    expected.replace(48, 8, "NEW     ");
    QCOMPARE(info, expected);  // nothing but the name changed
    QCOMPARE(ReadSongTitle(restored), QStringLiteral("A title é €"));
    QCOMPARE(TestSupport::readFile(restored + QStringLiteral("/TAKES/TAKE0009.BR0")), QByteArray(5000, 't'));
    // The card side shows the new song; the library is unchanged.
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0041", "SONG0042"}));
    // Column 1 of the second song. The grid shows the name as it is stored, with its padding,
    // while the dialog showed the stored name trimmed.
    QCOMPARE(form.sgSongList->Cells(1, 2), QStringLiteral("NEW     "));
    QCOMPARE(form.sgSongList->Cells(3, 2), QStringLiteral("A title é €"));
    // A restore may leave its own records in the library, so this comparison sets them aside.
    // Everything else must be as it was before.
    QCOMPARE(TestSupport::snapshotBesideRestoreRecords(world.libraryDir()), libraryBefore);
}

void TestTransfers::copyToBRKeepsNameWhenUntouched()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    // A stored name with a trailing blank the dialog does not show, and no title.
    const QString backupSong = makeBackup(world.libraryDir(), QStringLiteral("  Spaced name "), QStringLiteral("BR-80"),
                                          QStringLiteral("KEEP ME "));
    TForm1 &form = world.createWindow();
    clickRow(form.sgBackupList, 1);
    QString seenTitle;
    // Both new values are null, so the dialog is confirmed exactly as it came up. The nullptr only
    // skips seenName to reach the last parameter.
    world.answerer.expect(RestoreDialog, confirmRestore(QString(), QString(), nullptr, &seenTitle));
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    const QString report = world.messages.takeOne().text;
    QVERIFY2(isReport(report, "Song restored."), qPrintable(report));
    // Without a stored title the dialog suggests the name of the backup's folder, trimmed: "
    // Spaced name " becomes "Spaced name".
    QCOMPARE(seenTitle, QStringLiteral("Spaced name"));
    const QString restored = world.songsDir() + QStringLiteral("/SONG0000.BR0");
    // The dialog does not show the trailing blank of "KEEP ME ". Writing its text back regardless
    // could alter the stored bytes, so an untouched name must leave the file identical.
    QCOMPARE(TestSupport::readFile(restored + QStringLiteral("/songinf2.br0")),
             TestSupport::readFile(backupSong + QStringLiteral("/songinf2.br0")));
    // The suggested title is written although nobody typed it: the eight-byte prefix, then the
    // title, 19 bytes in all.
    QCOMPARE(TestSupport::readFile(restored + QStringLiteral("/SongInfo.dat")), QByteArray("RAvU0.92Spaced name"));
}

void TestTransfers::copyToBRFreeSpace_data()
{
    // extra is added to the exact need. Free space equal to the need is refused and one byte more
    // is enough, so the comparison must be strict. A negative value stands for a size that could
    // not be found out, which is refused as well.
    QTest::addColumn<qint64>("extra");
    QTest::addColumn<bool>("restored");
    QTest::newRow("equal is too little") << qint64(0) << false;
    QTest::newRow("one byte more") << qint64(1) << true;
    QTest::newRow("unknown") << qint64(-1) << false;
}

void TestTransfers::copyToBRFreeSpace()
{
    QFETCH(qint64, extra);
    QFETCH(bool, restored);
    WindowFixture world;
    makeCard(world.cardRoot());
    makeBackup(world.libraryDir(), QStringLiteral("Sized"), QStringLiteral("BR-800"), QStringLiteral("S"), {}, 123'456);
    // In the card's clusters: the audio, the song information file, the
    // song folder, the title file and, while it copies, the staging folder
    // and its marker.
    const qint64 unit = AllocationUnit(world.songsDir());
    // The audio is rounded up to whole units and five single units are added. With a unit of 4,096
    // bytes, 123,456 bytes take 31 units or 126,976 bytes, and five more make 147,456.
    const qint64 needed = (123'456 + unit - 1) / unit * unit + 5 * unit;
    // The fixture reports this figure as the card's free space, so the result does not depend on
    // how full the disk of the machine is.
    world.freeBytes = extra < 0 ? -1 : needed + extra;
    TForm1 &form = world.createWindow();
    clickRow(form.sgBackupList, 1);
    world.answerer.expect(RestoreDialog, confirmRestore());
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();

    // In the refused rows the song's folder must not exist at all, so the refusal leaves no partly
    // filled slot.
    QCOMPARE(QFileInfo::exists(world.songsDir() + QStringLiteral("/SONG0000.BR0")), restored);
    const RecordingPresenter::Message box = world.messages.takeOne();
    // With extra at 0, needed and available are the same number, so one %1 used twice covers both.
    // The arg call belongs to the last literal alone; a percent sign in the card's path is not
    // touched by it.
    if (extra == 0)
        QCOMPARE(box.text,
                 QStringLiteral("Insufficent space on drive ") + world.cardRoot()
                     + QStringLiteral(".        \r\n\r\nNeeded: %1\r\nAvailable: %1").arg(FormatSize(needed, 0)));
    else if (extra < 0)
        QCOMPARE(box.text, QStringLiteral("Couldn't determine free space for drive \"") + world.cardRoot() + u'"');
    else
        QVERIFY2(isReport(box.text, "Song restored."), qPrintable(box.text));
    QCOMPARE(box.kind, restored ? MessagePresenter::Kind::Information : MessagePresenter::Kind::Error);
}

void TestTransfers::copyToBRUnreadableSongInfo()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    // The backup has an audio file but no songinf2.br0. It still appears as a row and can be
    // chosen; the trouble is found only after the click.
    TestSupport::makeDir(world.libraryDir() + QStringLiteral("/No info/BR"));
    TestSupport::writeFile(world.libraryDir() + QStringLiteral("/No info/BR/TAKE0001.BR0"), "abc");
    TForm1 &form = world.createWindow();
    clickRow(form.sgBackupList, 1);
    QVERIFY(form.BitBtnCopy->isUsable());
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);  // no dialog may come up
    world.waitForScans();
    // A dialog nobody asked for would be recorded here: the song information is read before the
    // user is asked for a name.
    QVERIFY(world.answerer.unexpected.isEmpty());
    QCOMPARE(world.messages.takeTexts(),
             QStringList(QStringLiteral("Couldn't open songinfo file in ") + world.libraryDir()
                         + QStringLiteral("/No info/BR")));
    QVERIFY(!QFileInfo::exists(world.songsDir() + QStringLiteral("/SONG0000.BR0")));
}

void TestTransfers::copyToBRTakesTheIntactSecondCopy_data()
{
    QTest::addColumn<bool>("secondDamaged");
    QTest::newRow("the second copy intact") << false;
    QTest::newRow("both copies damaged") << true;
}

// The library's copy of a backup with one byte changed (its size kept, so
// only the comparison of the bytes finds it): the song comes from the second
// copy without a question, and the box says so; with both damaged, the
// question as ever.
void TestTransfers::copyToBRTakesTheIntactSecondCopy()
{
    QFETCH(bool, secondDamaged);
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    const QString song = makeRichSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("My Song"));
    QTemporaryDir disk;
    QVERIFY(MarkSecondPlace(disk.path()));
    // The backup is made by the job itself, without a window, and the second place is handed over
    // as an argument. The setting that the window uses is stored further down, once the copies
    // have been damaged.
    const TransferResult backup =
        BackupJob({world.libraryDir(), song, QStringLiteral("Saved"), {}, {}, disk.path()}).run();
    // If the second copy had not been made, the loop below and the restore would be working with a
    // folder that does not exist.
    QVERIFY2(backup.report.secondCopyPending.isEmpty(), qPrintable(backup.report.text));
    const QString secondCopy = disk.path() + QStringLiteral("/Saved");
    // The library's copy comes first, so leaving the loop after one round keeps the second copy
    // intact. With secondDamaged both rounds run.
    for (const QString &copy : QStringList{world.libraryDir() + QStringLiteral("/Saved"), secondCopy}) {
        const QString take = copy + QStringLiteral("/BR/TAKE0001.BR0");
        QByteArray bytes = TestSupport::readFile(take);
        // Exclusive or with 0x20 flips one bit, so the byte differs whatever it was, and the size
        // stays the same. Offset 150,000 is halfway into the 300,000 bytes of audio.
        bytes[150'000] = char(bytes[150'000] ^ 0x20);
        QVERIFY(TestSupport::writeFile(take, bytes));
        if (!secondDamaged)
            break;
    }
    StoreSecondPlace(disk.path());
    const auto unset = qScopeGuard([] { StoreSecondPlace(QString()); });
    // Only the song's files in the library are compared later, because a restore may add records
    // beside them. The second place is compared as a whole.
    const QByteArray libraryBefore = snapshot(world.libraryDir() + QStringLiteral("/Saved/BR"));
    const QByteArray secondBefore = snapshot(disk.path());
    const QByteArray cardBefore = snapshot(world.cardRoot());
    TForm1 &form = world.createWindow();

    clickRow(form.sgBackupList, 1);
    world.answerer.expect(RestoreDialog, confirmRestore());
    QString asked;
    // The question is expected only when neither copy is good. With an intact second copy it must
    // not come up, and the report is checked instead.
    if (secondDamaged)
        world.answerer.expect(QStringLiteral("RestoreDamagedQuestion"), [&](QWidget *dialog) {
            asked = static_cast<QMessageBox *>(dialog)->text();
            QTest::keyClick(dialog, Qt::Key_Return);  // No, the default
        });
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());

    const RecordingPresenter::Message report = world.messages.takeOne();
    // The same line appears in the question, once for each damaged copy, and in the report of a
    // restore from the second copy.
    const QString damage = QStringLiteral("BR/TAKE0001.BR0 (content): Its bytes differ from those backed up.");
    if (secondDamaged) {
        // The question breaks its lines with \n, the boxes of a finished transfer with \r\n. Keep
        // them apart when changing either text.
        QVERIFY2(asked.startsWith(QStringLiteral("The song backup \"Saved\" is damaged: it no longer holds what it "
                                                 "held when it was made.\n\n")
                                  + damage
                                  + QStringLiteral("\n\nIts second copy in %1 is damaged too:\n\n")
                                        .arg(QDir::toNativeSeparators(secondCopy))
                                  + damage + QStringLiteral("\n\nRestore it anyway?")),
                 qPrintable(asked));
        QCOMPARE(report.kind, MessagePresenter::Kind::Error);
        QVERIFY2(
            report.text.endsWith(QStringLiteral("The song was not restored.\r\n\r\nNothing was left on the card.")),
            qPrintable(report.text));
        // The declined restore must leave the card byte for byte as it was, with no slot and no
        // working folder.
        QCOMPARE(snapshot(world.cardRoot()), cardBefore);
    } else {
        QCOMPARE(report.kind, MessagePresenter::Kind::Information);
        // The explanation follows the time, so isReport would fail; the start is matched here and
        // the end in the next check.
        QVERIFY2(QRegularExpression(QStringLiteral("^Song restored\\.\r\n\r\nElapsed Time: \\d+:[0-5]\\d\r\n\r\n"))
                     .match(report.text)
                     .hasMatch(),
                 qPrintable(report.text));
        QVERIFY2(
            report.text.endsWith(
                QStringLiteral(
                    "\r\n\r\nThe library's copy of the song backup \"Saved\" is damaged, so the song was "
                    "restored from its second copy in %1, which holds what the backup was made with."
                    "\r\n\r\n%2\r\n\r\nTo mend the library, run Verify Library (corvane-cli verify) and repair what it "
                    "finds damaged from the second copy.")
                    .arg(QDir::toNativeSeparators(secondCopy), damage)),
            qPrintable(report.text));
        // The song as it was backed up; nothing else on the card.
        QString why;
        // SONG0001 is the highest slot, so the song arrives in SONG0002. It is compared with the
        // original song on the card: one byte taken from the damaged library copy would make the
        // trees differ.
        QVERIFY2(TestSupport::treesEqual(song, songs + QStringLiteral("/SONG0002.BR0"), &why), qPrintable(why));
        // The complete list of entries, so a staging folder or marker left over from the copy
        // would be noticed.
        QCOMPARE(TestSupport::entriesOf(songs),
                 (QStringList{QStringLiteral("SONG0001.BR0"), QStringLiteral("SONG0002.BR0"),
                              QStringLiteral("diskinf2.br0")}));
        QCOMPARE(columnTexts(form.sgSongList, 0),
                 (QStringList{QStringLiteral("SONG0001"), QStringLiteral("SONG0002")}));
    }
    // Neither copy of the backup was changed.
    QCOMPARE(snapshot(world.libraryDir() + QStringLiteral("/Saved/BR")), libraryBefore);
    QCOMPARE(snapshot(disk.path()), secondBefore);
}

void TestTransfers::progressShowsVerifying()
{
    // After the copy every file is read back; the dialog says which.
    WindowFixture world;
    // A null title means no title file, hence six files to check and not seven.
    const QString song = makeRichSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QString());
    TForm1 &form = world.createWindow();
    // Without a delay the dialog comes up even for a copy as small as this, which might otherwise
    // be finished first.
    form.FormCopyFiles->progressDelayMs = 0;
    // The check of the first file waits until the dialog has been read.
    QSemaphore held, release;
    form.FormCopyFiles->prepareCopier = [&](FolderCopier &copier) {
        copier.beforeVerify = [&](const QString &) {
            // Nothing ever acquires held, so its count stays at 1 after the first file. The hook
            // therefore stops the copier once, and later files pass straight through.
            if (held.available() == 0) {
                held.release();
                release.tryAcquire(1, 60'000);  // bounded: a failed test cannot hang
            }
        };
    };
    QString shown;
    clickRow(form.sgSongList, 1);
    world.answerer.expect(FolderNameDialog, typeFolderName(QStringLiteral("Checked")));
    world.answerer.expect(QStringLiteral("CopyProgressDialog"), [&](QWidget *dialog) {
        // A failed check returns from this answer early. The guard releases the copier on that
        // path too, so it does not sit out its full minute.
        const auto letGo = qScopeGuard([&] { release.release(); });
        auto *progress = static_cast<QProgressDialog *>(dialog);
        auto *label = progress->findChild<QLabel *>();
        QVERIFY(label);
        // The order matters: first wait until the copier stands at its check, then for the label,
        // which may be updated a little later. QTRY keeps handling events while it waits, so the
        // dialog can repaint its text.
        QTRY_VERIFY_WITH_TIMEOUT(held.available() == 1, 60'000);
        QTRY_VERIFY_WITH_TIMEOUT(label->text().startsWith(QStringLiteral("Verifying ")), 60'000);
        shown = label->text();
    });
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();

    QVERIFY2(world.answerer.pending().isEmpty(), qPrintable(world.answerer.pending().join(u',')));
    // The count belongs to the checking pass and starts again at the first file, although all six
    // have been copied by then.
    QVERIFY2(shown.startsWith(QStringLiteral("Verifying ")) && shown.contains(QStringLiteral("\n\nFile 1 of 6, ")),
             qPrintable(shown));
    QCOMPARE(world.messages.takeOne().text.left(13), QStringLiteral("Files copied."));
    QString why;
    QVERIFY2(TestSupport::treesEqual(song, world.libraryDir() + QStringLiteral("/Checked/BR"), &why), qPrintable(why));
}

void TestTransfers::copyButtonModes()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("A"));
    TForm1 &form = world.createWindow();
    // Entry 1 points towards the library and entry 0 towards the card. Both are turned into QImage
    // because images can be compared by their pixels, which QPixmap does not offer.
    const QImage rightArrow = form.ImageListCopy[1].toImage();
    const QImage leftArrow = form.ImageListCopy[0].toImage();
    // Before a row is chosen the button is disabled, but it already shows the arrow for copying to
    // the PC.
    QVERIFY(!form.BitBtnCopy->isEnabled());
    QCOMPARE(form.BitBtnCopy->glyph().toImage(), rightArrow);

    clickRow(form.sgSongList, 1);
    QVERIFY(form.BitBtnCopy->isEnabled());
    QCOMPARE(form.BitBtnCopy->text(), QStringLiteral("Copy to PC"));
    QCOMPARE(form.BitBtnCopy->glyph().toImage(), rightArrow);

    // A right-click gives the library grid the focus without moving its row.
    clickRow(form.sgBackupList, 1, Qt::RightButton);
    QCOMPARE(form.BitBtnCopy->text(), QStringLiteral("Copy to BR"));
    QCOMPARE(form.BitBtnCopy->glyph().toImage(), leftArrow);
    // The right-click may have opened a context menu. As a popup it would take the mouse and
    // keyboard from the steps that follow.
    if (QApplication::activePopupWidget())
        QApplication::activePopupWidget()->close();

    // With the focus on neither grid the button is disabled but keeps its last mode, as its
    // caption shows.
    form.DriveComboBox1->setFocus();
    QVERIFY(!form.BitBtnCopy->isEnabled());
    QCOMPARE(form.BitBtnCopy->text(), QStringLiteral("Copy to BR"));

    // The button acts on its mode, never on its caption (which is
    // translated). With no row to act on, no click reaches the handler (the
    // button is disabled now): called directly, it must still refuse with a box.
    form.BitBtnCopy->setText(QStringLiteral("Something else"));
    form.sgBackupList->setCurrentCell(-1, -1);
    // Row 0 stands for no row chosen, since backups start at row 1.
    QCOMPARE(form.sgBackupList->Row(), 0);
    form.BitBtnCopyClick();
    world.waitForScans();
    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.text, QStringLiteral("Unknown button state."));
    QCOMPARE(box.kind, MessagePresenter::Kind::Error);
}

void TestTransfers::contextMenusAndHelp()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("A"));
    // The folder is in lower case on disk. The path handed to the shell must keep that spelling,
    // or it would name nothing on a file system that tells cases apart.
    makeSong(songs, QStringLiteral("song0007.br0"), QStringLiteral("BR-800"), QStringLiteral("B"));
    TForm1 &form = world.createWindow();
#ifdef Q_OS_WIN
    QCOMPARE(form.OpeninWindowsExplorer1->text(), QStringLiteral("Open in Windows Explorer"));
#else
    QCOMPARE(form.OpeninWindowsExplorer1->text(), QStringLiteral("Open in File Manager"));
    QCOMPARE(form.OpeninWindowsExplorer2->text(), QStringLiteral("Open in File Manager"));
#endif
    // The library is left empty in this test, so only the card's grid has a row to choose.
    clickRow(form.sgSongList, 2);
    form.OpeninWindowsExplorer2->trigger();
    // An empty library grid opens the library folder itself.
    form.OpeninWindowsExplorer1->trigger();
    // The fixture's shell records what it is asked to open. The first entry is the chosen song's
    // folder, the second the library's, with its closing slash.
    QCOMPARE(world.shell.explored,
             QStringList({world.songsDir() + QStringLiteral("/song0007.br0"), world.libraryDir() + u'/'}));

    form.Corvanewebsite1->trigger();
    QCOMPARE(world.shell.opened.size(), 1);
    // The website command leads to a file on this machine, so it has to exist there; a missing
    // file would otherwise go unnoticed until a user chose the command.
    QVERIFY(world.shell.opened.first().isLocalFile());
    QVERIFY2(QFileInfo::exists(world.shell.opened.first().toLocalFile()),
             qPrintable(world.shell.opened.first().toString()));
}

void TestTransfers::aboutBox()
{
    WindowFixture world;
    TForm1 &form = world.createWindow();
    QString version, compiled, caption;
    QSize pictureSize;
    // The values are copied out while the box is open and compared after the command has returned,
    // so a failed comparison cannot leave the box standing.
    world.answerer.expect(QStringLiteral("FormAbout"), [&](QWidget *dialog) {
        auto *about = static_cast<TFormAbout *>(dialog);
        caption = about->windowTitle();
        pictureSize = about->Image1->pixmap().size();
        version = about->LabelAboutVersion->text();
        compiled = about->LabelAboutCompiled->text();
        QTest::mouseClick(about->OKBtn, Qt::LeftButton);
    });
    form.About1->trigger();
    QCOMPARE(caption, QStringLiteral("About Corvane"));
    QCOMPARE(pictureSize, QSize(96, 96));  // drawn when the box is shown
    QCOMPARE(version, QStringLiteral("Version 0.92 BETA"));
    // The date has the form that __DATE__ gives, where a day below 10 is padded with a blank: "Jan
    // 5 2024" fits as well as "Jan 15 2024". The time is on the twelve-hour clock.
    QVERIFY(QRegularExpression(QStringLiteral("^Compiled [A-Z][a-z]{2} [ 0-9]\\d \\d{4} at \\d{1,2}:\\d\\d [AP]M$"))
                .match(compiled)
                .hasMatch());
    QVERIFY(form.windowTitle().startsWith(QStringLiteral("Corvane  -  version 0.92 BETA  -  ")));
}

void TestTransfers::commandsMakeTheDialogsNotYetMade()
{
    // The program makes its dialogs just after the window's first showing;
    // a command that comes first makes them itself.
    WindowFixture world;
    // Dialogs::Later holds back the call to CreateDialogs, which the test makes itself at the end.
    // The next check makes sure that the About box really is missing before the command runs.
    TForm1 &form = world.createWindow(true, WindowFixture::Scans::Wait, WindowFixture::Dialogs::Later);
    QVERIFY(!form.FormAbout);
    QString caption;
    world.answerer.expect(QStringLiteral("FormAbout"), [&](QWidget *dialog) {
        caption = dialog->windowTitle();
        QTest::mouseClick(static_cast<TFormAbout *>(dialog)->OKBtn, Qt::LeftButton);
    });
    form.About1->trigger();
    QCOMPARE(caption, QStringLiteral("About Corvane"));
    const QList<TFormAbout *> abouts = form.findChildren<TFormAbout *>();
    QCOMPARE(abouts.size(), 1);
    form.CreateDialogs();  // the program's own call, coming later: nothing new
    // The lists hold pointers, so equality means that the very same box is still there: the later
    // call neither added a second one nor replaced the first.
    QCOMPARE(form.findChildren<TFormAbout *>(), abouts);
    // The About command needed only its own box. After CreateDialogs the other four exist as well.
    QVERIFY(form.FormCopyFiles && form.FormPreferences && form.FormRestoreSongName && form.FormBackupSongFolderName);
}

void TestTransfers::sampleCardRoundTrip()
{
    // What a newcomer does with the sample card of the start command: back a
    // song up, then restore it under a new name.
    WindowFixture world;
    const QString sample = world.path(QStringLiteral("sample"));
    const QString script = QStringLiteral(CORVANE_SOURCE_DIR "/scripts/make-sample-data");
    // The fixture writer of this build, so that the script builds nothing.
    qputenv("CORVANE_MAKE_FIXTURE", CORVANE_MAKE_FIXTURE);
    // execute waits for the script to end. It also returns a value other than 0 when bash cannot
    // be started or crashes, so those cases fail here too.
    if (QProcess::execute(QStringLiteral("bash"), {script, sample}) != 0)
        QFAIL("scripts/make-sample-data failed");
    // Card and library are pointed at the sample before the window is created, so its first scans
    // already read them.
    world.cardVolume().rootPath = sample + QStringLiteral("/card/");
    world.storeLibraryDir(sample + QStringLiteral("/library"));
    TForm1 &form = world.createWindow();
    QVERIFY(form.sgSongList->Cells(0, 1).startsWith(QStringLiteral("SONG")));
    // The sample library may hold backups of its own, so the test counts the increase and not a
    // fixed number.
    const int backupsBefore = world.SongBackups.Count;

    clickRow(form.sgSongList, 1);
    world.answerer.expect(FolderNameDialog, typeFolderName(QStringLiteral("Round trip")));
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    QCOMPARE(world.messages.takeOne().text.left(13), QStringLiteral("Files copied."));
    QCOMPARE(world.SongBackups.Count, backupsBefore + 1);

    // indexOf counts from 0 and grid rows from 1. A missing name gives -1 and so row 0, which the
    // next line catches.
    const int row = columnTexts(form.sgBackupList, 0).indexOf(QStringLiteral("Round trip")) + 1;
    QVERIFY(row > 0);
    clickRow(form.sgBackupList, row);
    world.answerer.expect(RestoreDialog, confirmRestore(QStringLiteral("RETURNED")));
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    // On failure the message lists the answers never used, the dialogs nobody expected and the
    // button's caption, which shows the direction it was set to.
    QVERIFY2(world.answerer.pending().isEmpty() && world.answerer.unexpected.isEmpty(),
             qPrintable(world.answerer.pending().join(u',') + u'/' + world.answerer.unexpected.join(u',') + u'/'
                        + form.BitBtnCopy->text()));
    QCOMPARE(world.messages.takeOne().text.left(14), QStringLiteral("Song restored."));

    const QString backup = sample + QStringLiteral("/library/Round trip/BR");
    // The restored song is expected to be the last in the card's list, because a new slot gets a
    // number above the highest in use.
    const QString restored =
        IncludeTrailingPathDelimiter(world.CardInfo.SongsDir) + world.CardInfo.Songs.back().DirName;
    const QStringList names = QDir(backup).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QStringList restoredNames = QDir(restored).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QStringList expectedNames = names;
    // A restore writes the title file even when the backup has none, so this name is taken out of
    // both lists and its content is skipped in the loop.
    restoredNames.removeAll(QStringLiteral("SongInfo.dat"));
    expectedNames.removeAll(QStringLiteral("SongInfo.dat"));
    QCOMPARE(restoredNames, expectedNames);
    for (const QString &name : names) {
        QByteArray expected = TestSupport::readFile(backup + u'/' + name);
        const QByteArray actual = TestSupport::readFile(restored + u'/' + name);
        if (name.compare(QStringLiteral("SongInfo.dat"), Qt::CaseInsensitive) == 0)
            continue;
        // "RETURNED" is exactly eight bytes long and fills the name field at offset 48 without
        // padding. Every other byte of the file must match the backup.
        if (name.startsWith(QStringLiteral("songinf"), Qt::CaseInsensitive))
            expected.replace(48, 8, "RETURNED");
        QCOMPARE(actual, expected);
    }
}

// The macro supplies main and the application object. The include after it is needed because a
// class with Q_OBJECT is defined in this source file and not in a header, so its generated code
// has to be compiled along with it.
QTEST_MAIN(TestTransfers)
#include "tst_transfers.moc"
