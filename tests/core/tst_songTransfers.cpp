// SPDX-License-Identifier: GPL-3.0-or-later
// Backups and restores as core jobs, without any window: done, failed (a
// fault from the preloaded shim) and cancelled, with the report's text and
// what is left on disk.
#include "support/CardFixture.h"
#include "support/TestSupport.h"

#include "card/CardInfo.h"
#include "common/CorvaneError.h"
#include "library/BackupManifest.h"
#include "library/SecondPlace.h"
#include "library/SongBackups.h"
#include "platform/RunTime.h"
#include "transfer/BackupJob.h"
#include "transfer/RestoreJob.h"
#include "transfer/SongSlots.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace CardFixture;

namespace {

using TestSupport::entriesOf;

// A backup of `song` named `name` in `library`.
TransferResult backUpNow(const QString &library, const QString &song, const QString &name,
                         const TransferHooks &hooks = {})
{
    // The three empty fields are the card's label, the card's model and the second place, in the
    // order in which the manifest test and the flush test fill them. With no second place given,
    // the job makes one copy only.
    return BackupJob({library, song, name, {}, {}, {}}).run(hooks);
}

// A restore of the backup's BR folder `backupSong` with the title `title`,
// the stored song name kept.
RestoreRequest restoreOf(const QString &songs, const QString &backupSong, const QString &title)
{
    // The texts' writeName flag and the free-space callback stay as the request sets them by
    // default; a test that needs them changes the returned request before it builds the job. The
    // fixed backup name is the one the damage text quotes, so it has to match the folder name the
    // tests give their backups.
    RestoreRequest request;
    request.songsDir = songs;
    request.backupSong = backupSong;
    request.backupName = QStringLiteral("Saved");
    request.texts.title = title;
    return request;
}

// The copy hook that sees the copy run and may cancel it.
TransferHooks copyHook(const std::function<void(const CopyProgress &)> &progress,
                       const std::function<bool()> &cancelled)
{
    TransferHooks hooks;
    // Both functions are captured by value, so the hook may outlive this call. What they refer to
    // themselves, such as a test's local counter, must still be alive while the job runs. Either
    // function may be empty: callers pass {} for the one they do not need.
    hooks.copy = [=](const QString &source, const QString &destination) {
        return CopyInForeground(source, destination, progress, cancelled);
    };
    return hooks;
}

// A card with one song of several files, and an empty library.
struct World {
    // The temporary folder has to stay the first member. Members are initialised in the order they
    // are declared, and the paths below are built from it; it removes everything on disk when the
    // World goes out of scope.
    QTemporaryDir dir;
    QString songs = makeCard(dir.filePath(QStringLiteral("card")));
    QString library = dir.filePath(QStringLiteral("library"));
    QString song;
    World()
    {
        TestSupport::makeDir(library);
        // With the 300,000 bytes of TAKE0001.BR0 go songinf2.br0 and SongInfo.dat. SongInfo.dat is
        // 13 bytes long: eight bytes of prefix and the five of "Title". The sizes are relied on by
        // the library scan test.
        song = makeSong(songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("TAKE"),
                        QStringLiteral("Title"), 300'000);
        // A file in a subfolder makes the copies recurse, and as the song's fourth file it leaves
        // something to copy when a run is cancelled after the first one. The fault, damage and
        // manifest tests refer to it by this path and size.
        TestSupport::writeFile(song + QStringLiteral("/SUB/TAKE0002.BR0"), QByteArray(50'000, 's'));
    }
};

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot it is named after. Tests that need a card build their own World, so none depends on songs
// left by another. The fault shim is different: what is armed in it stays armed until it is
// disarmed, so each test that arms a fault clears it before its checks on the result.
class TestSongTransfers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void backupDone();
    void backupFailed();
    void backupCancelled();
    void backupNameRules_data();
    void backupNameRules();
    void restoreDone();
    void restoreFailed();
    void restoreCancelled();
    void restoreRefusals();
    void restoreTextRules_data();
    void restoreTextRules();
    void slotsOfARun_data();
    void slotsOfARun();
    void backupManifestRecordsTheCopy();
    void backupManifestNotFlushedKeepsNothing();
    void manifestIgnoredByScanAndRestore();
    void manifestRejectsWhatItCannotRead_data();
    void manifestRejectsWhatItCannotRead();
    void restoreChecksTheManifest_data();
    void restoreChecksTheManifest();
    void copyIsFlushedBeforeItIsNamed_data();
    void copyIsFlushedBeforeItIsNamed();
};

// Runs a whole backup with the progress hook in place, then asks for the same name in other letter
// case. The second run must be refused by the job itself, since backUpNow does not consult
// nameTaken first.
void TestSongTransfers::backupDone()
{
    World world;
    QVERIFY(!BackupJob::nameTaken(world.library, QStringLiteral("Night take")));
    int progressReports = 0;
    const TransferResult result = backUpNow(world.library, world.song, QStringLiteral("Night take"),
                                            copyHook([&](const CopyProgress &) { ++progressReports; }, {}));
    const TransferReport &report = result.report;

    QVERIFY(report.succeeded);
    // The time taken differs from run to run, so the pattern leaves only its digits open and fixes
    // the rest of the report, including the CRLF line breaks.
    QVERIFY2(QRegularExpression(QStringLiteral("^Files copied\\.\r\n\r\nElapsed Time: 0:[0-5][0-9]$"))
                 .match(report.text)
                 .hasMatch(),
             qPrintable(report.text));
    QCOMPARE(result.destination, world.library + QStringLiteral("/Night take"));
    QVERIFY(progressReports > 0);
    QString why;
    // The song's files go into a BR folder inside the backup, not straight into the named folder,
    // because the manifest lies beside them. Comparing with the backup's own folder would
    // therefore always find a difference.
    QVERIFY2(TestSupport::treesEqual(world.song, world.library + QStringLiteral("/Night take/BR"), &why),
             qPrintable(why));
    // The library must list the finished backup and nothing else, which also shows that no staging
    // folder stayed behind.
    QCOMPARE(entriesOf(world.library), QStringList{QStringLiteral("Night take")});
    // Names are compared without regard to letter case, so a library cannot get two backups that
    // differ only in case, even on a file system that would allow it.
    QVERIFY(BackupJob::nameTaken(world.library, QStringLiteral("NIGHT TAKE")));
    const TransferResult again = backUpNow(world.library, world.song, QStringLiteral("NIGHT TAKE"));
    QVERIFY(!again.report.succeeded);
    QCOMPARE(again.report.text, QStringLiteral("That folder already exists."));
    QCOMPARE(entriesOf(world.library), QStringList{QStringLiteral("Night take")});
}

// Makes one write fail in the middle of a copy and checks three things: the report's wording, an
// empty library and an unchanged card.
void TestSongTransfers::backupFailed()
{
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    if (!shim.loaded())
        QSKIP("the fault shim is not preloaded (run through CTest)");
    World world;
    const QByteArray cardBefore = TestSupport::snapshot(world.songs);
    // The rule gives the error, the call that fails and a part of the path. Only writing is hit,
    // so the card's file of the same name can still be read and the failure belongs to the copy.
    QCOMPARE(shim.arm("eio:write:/BR/SUB/TAKE0002.BR0"), 0);
    // The shim's count runs on across tests, so only the difference counts. Exactly one more hit
    // means that the planned fault was met and that the job did not try the write again.
    const int hitsBefore = shim.hits();
    const TransferReport report = backUpNow(world.library, world.song, QStringLiteral("Broken")).report;
    // Disarmed before the first check, because a failing QCOMPARE returns from the method at once
    // and would leave the fault active for the tests that follow.
    shim.arm(nullptr);

    QCOMPARE(shim.hits(), hitsBefore + 1);
    QVERIFY(!report.succeeded);
    QVERIFY(!report.cancelled);
    // The report names the file under the backup's final name, although the copy is staged under
    // another path until it is renamed. The user sees a path that fits the name they chose.
    const QString copied = world.library + QStringLiteral("/Broken/BR/SUB/TAKE0002.BR0");
    QCOMPARE(report.text,
             QStringLiteral("The song was not backed up.\r\n\r\nCould not copy \"%1\": Input/output error."
                            "\r\n\r\nNothing was kept in the library.")
                 .arg(QDir::toNativeSeparators(copied)));
    // The reason holds the system's error text alone, without the path or the sentence around it.
    QCOMPARE(report.reason, QStringLiteral("Input/output error"));
    QCOMPARE(entriesOf(world.library), QStringList());
    QCOMPARE(TestSupport::snapshot(world.songs), cardBefore);
}

void TestSongTransfers::backupCancelled()
{
    World world;
    // Shared by the two lambdas: the progress function sets it once a file is done and the cancel
    // function reads it. The song has four files, so the copy stops partway with something already
    // written that has to be removed again.
    bool cancel = false;
    const TransferReport report =
        backUpNow(
            world.library, world.song, QStringLiteral("Stopped"),
            copyHook([&](const CopyProgress &progress) { cancel = progress.filesDone >= 1; }, [&] { return cancel; }))
            .report;

    QVERIFY(!report.succeeded);
    // A cancelled run is reported as not succeeded and cancelled, while a failed one has cancelled
    // false. Callers can tell them apart without reading the text.
    QVERIFY(report.cancelled);
    QCOMPARE(report.text,
             QStringLiteral("The copy was cancelled. The song was not backed up.\r\n\r\n"
                            "Nothing was kept in the library."));
    QCOMPARE(entriesOf(world.library), QStringList());
}

void TestSongTransfers::backupNameRules_data()
{
    QTest::addColumn<QString>("name");
    // An empty refusal means that the name is accepted.
    QTest::addColumn<QString>("refusal");
    QTest::newRow("plain") << "My song"
                           << "";
    // This name holds a tab as well, yet the blank message is expected: blankness has to be tested
    // before control characters.
    QTest::newRow("blank") << " \t"
                           << "Song Folder Name cannot be blank.";
    // One forbidden character is enough, and the message lists the whole set whichever one was
    // found.
    QTest::newRow("slash") << "a/b"
                           << "Folder name contains illegal characters.\r\n\r\nCannot contain any of the following "
                              "characters:  \\ / < > : \" | ? *";
    const char *controlRefusal = "Folder name contains control characters.\r\n\r\nCannot contain tabs, line breaks or "
                                 "other control characters.";
    QTest::newRow("tab") << "Take\tone" << controlRefusal;
    QTest::newRow("line break") << "Take\none" << controlRefusal;
    // The hexadecimal escape ends at the bracket, which is not a hex digit, so the name holds the
    // escape character followed by the plain text "[2J".
    QTest::newRow("escape") << "Take \x1b[2J" << controlRefusal;
    // The delete character, 0x7F, lies above the printable ASCII range, so a test for codes below
    // the blank alone would let it through.
    QTest::newRow("delete") << "Take\x7f" << controlRefusal;
    QTest::newRow("hidden")
        << ".hidden"
        << "A song folder name cannot begin with \".\".\r\n\r\nFolders whose names begin with a dot "
           "are hidden, and Corvane would not list the backup.";
}

void TestSongTransfers::backupNameRules()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    QCOMPARE(BackupJob::nameRefusal(name), refusal);
}

// Restores with both texts changed and checks each where it is stored: the name inside
// songinf2.br0 and the title in SongInfo.dat. The audio must stay as it was in the backup.
void TestSongTransfers::restoreDone()
{
    World world;
    const QString backup = makeBackup(world.library, QStringLiteral("Saved"), QStringLiteral("BR-800"),
                                      QStringLiteral("SAVED"), QStringLiteral("Old title"), 200'000);
    RestoreRequest request = restoreOf(world.songs, backup, QStringLiteral("New title"));
    request.texts.writeName = true;
    // The blanks around the name are dropped and the rest is filled up to the eight bytes of the
    // field: " NEW " is stored as "NEW" and five blanks.
    request.texts.name = QStringLiteral(" NEW ");
    // The callback stands in for measuring the drive, so the outcome does not depend on the
    // machine's free space. The value does not fit in 32 bits, so sizes have to stay qint64 all
    // the way.
    request.freeBytes = [] { return qint64(5'000'000'000); };
    request.driveName = QStringLiteral("/media/card/");
    QCOMPARE(RestoreJob(request).backupRefusal(), QString());
    const TransferResult result = RestoreJob(request).run();
    const TransferReport &report = result.report;

    QVERIFY(report.succeeded);
    // The card holds SONG0003.BR0, so the new song gets the next number, 4.
    QCOMPARE(result.destination, world.songs + QStringLiteral("/SONG0004.BR0"));
    QVERIFY2(QRegularExpression(QStringLiteral("^Song restored\\.\r\n\r\nElapsed Time: 0:[0-5][0-9]$"))
                 .match(report.text)
                 .hasMatch(),
             qPrintable(report.text));
    const QString slot = world.songs + QStringLiteral("/SONG0004.BR0");
    QCOMPARE(TestSupport::readFile(slot + QStringLiteral("/songinf2.br0")).mid(48, 8), QByteArray("NEW     "));
    // The title follows the eight-byte prefix directly, with no terminator or padding after it. A
    // shorter new title must therefore leave no rest of the old one.
    QCOMPARE(TestSupport::readFile(slot + QStringLiteral("/SongInfo.dat")), QByteArray("RAvU0.92New title"));
    QCOMPARE(TestSupport::readFile(slot + QStringLiteral("/TAKE0001.BR0")),
             TestSupport::readFile(backup + QStringLiteral("/TAKE0001.BR0")));
    QCOMPARE(entriesOf(world.songs), QStringList({"SONG0003.BR0", "SONG0004.BR0", "diskinf2.br0"}));
}

void TestSongTransfers::restoreFailed()
{
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    if (!shim.loaded())
        QSKIP("the fault shim is not preloaded (run through CTest)");
    World world;
    const QString backup = makeBackup(world.library, QStringLiteral("Saved"), QStringLiteral("BR-800"),
                                      QStringLiteral("SAVED"), QString(), 200'000);
    const QByteArray libraryBefore = TestSupport::snapshot(world.library);
    // The title file is written by the restore itself, which is why the report says "Could not
    // write" where a fault during the copy says "Could not copy". The slot's folder has to be
    // removed even though the failure is not the copy's.
    QCOMPARE(shim.arm("enospc:write:SongInfo.dat"), 0);
    const int hitsBefore = shim.hits();
    const TransferReport report = RestoreJob(restoreOf(world.songs, backup, QStringLiteral("Title"))).run().report;
    shim.arm(nullptr);

    QCOMPARE(shim.hits(), hitsBefore + 1);
    QVERIFY(!report.succeeded);
    QCOMPARE(report.text,
             QStringLiteral("The song was not restored.\r\n\r\nCould not write \"%1/SONG0004.BR0/SongInfo.dat\": "
                            "No space left on device.\r\n\r\nNothing was left on the card.")
                 .arg(QDir::toNativeSeparators(world.songs)));
    QCOMPARE(report.reason, QStringLiteral("No space left on device"));
    QCOMPARE(entriesOf(world.songs), QStringList({"SONG0003.BR0", "diskinf2.br0"}));
    // A failing restore may clean up on the card only; the library it reads from has to stay byte
    // for byte the same.
    QCOMPARE(TestSupport::snapshot(world.library), libraryBefore);
}

void TestSongTransfers::restoreCancelled()
{
    World world;
    const QString backup = makeBackup(world.library, QStringLiteral("Saved"), QStringLiteral("BR-800"),
                                      QStringLiteral("SAVED"), QString(), 200'000);
    // The cancel function says yes the first time it is asked. Even this earliest stop has to
    // leave no slot folder and no staging folder on the card.
    const TransferReport report = RestoreJob(restoreOf(world.songs, backup, QStringLiteral("Title")))
                                      .run(copyHook({}, [] { return true; }))
                                      .report;

    QVERIFY(report.cancelled);
    QCOMPARE(report.text,
             QStringLiteral("The copy was cancelled. The song was not restored.\r\n\r\n"
                            "Nothing was left on the card."));
    QCOMPARE(entriesOf(world.songs), QStringList({"SONG0003.BR0", "diskinf2.br0"}));
}

// Runs one request against different amounts of free space and then against a songs folder that
// does not exist. The order matters: the last of the space checks succeeds and adds a song, so the
// check that the card is unchanged has to come before it.
void TestSongTransfers::restoreRefusals()
{
    World world;
    const QString backup = makeBackup(world.library, QStringLiteral("Saved"), QStringLiteral("BR-800"),
                                      QStringLiteral("SAVED"), QString(), 1'000'000);
    const QByteArray cardBefore = TestSupport::snapshot(world.songs);
    RestoreRequest request = restoreOf(world.songs, backup, QStringLiteral("A title"));
    request.driveName = QStringLiteral("/media/card/");
    // Gives the refusal's text, or an empty string when the restore went through. It runs the job
    // for real, so an empty answer means that the card now holds one more song.
    const auto refusalWith = [&](qint64 freeBytes) {
        request.freeBytes = [freeBytes] { return freeBytes; };
        const TransferResult result = RestoreJob(request).run();
        return result.report.succeeded ? QString() : result.report.text;
    };
    // A negative figure means that the free space could not be found out. It gets a message of its
    // own instead of being treated as a full card.
    QCOMPARE(refusalWith(-1), QStringLiteral("Couldn't determine free space for drive \"/media/card/\""));
    // In the card's clusters: the audio, the song information, the song
    // folder and the title file written, and the staging folder and its
    // marker while the copy runs.
    const qint64 unit = AllocationUnit(world.songs);
    // The audio is rounded up to whole clusters and the five small entries take one each. With
    // clusters of 4,096 bytes, 1,000,000 bytes need 245 clusters or 1,003,520 bytes; five more
    // make 1,024,000.
    const qint64 needed = (1'000'000 + unit - 1) / unit * unit + 5 * unit;
    // Exactly the needed space is still refused: the free space has to be larger than the need.
    // Both figures are shown in whole megabytes, so they look equal here.
    QCOMPARE(refusalWith(needed),
             QStringLiteral("Insufficent space on drive /media/card/.        \r\n\r\nNeeded: 1 MB\r\nAvailable: 1 MB"));
    QCOMPARE(TestSupport::snapshot(world.songs), cardBefore);
    // One byte more than the case above, which is the smallest amount that lets the restore run.
    QCOMPARE(refusalWith(needed + 1), QString());

    // A songs folder that is not there takes no song.
    const TransferResult nowhere =
        RestoreJob(restoreOf(world.dir.filePath(QStringLiteral("missing")), backup, QStringLiteral("T"))).run();
    QVERIFY(!nowhere.report.succeeded);
    QVERIFY2(nowhere.report.text.startsWith(QStringLiteral("Cannot create BR song folder ")),
             qPrintable(nowhere.report.text));
    // The refusal must not create the missing folder on the way. Otherwise a wrong path would turn
    // into an empty songs folder.
    QVERIFY(!QFileInfo::exists(world.dir.filePath(QStringLiteral("missing"))));
}

void TestSongTransfers::restoreTextRules_data()
{
    QTest::addColumn<bool>("writeName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    // Chooses whether a blank name may be written or is refused; the test turns it into the
    // BlankName value.
    QTest::addColumn<bool>("blankWritten");
    QTest::addColumn<QString>("refusal");  // its first paragraph; empty: none
    // The name would be refused for its "é", but it is not going to be written, so it is not
    // checked.
    QTest::newRow("stored name kept") << false << "Café"
                                      << "Plain" << false << "";
    QTest::newRow("name the recorder cannot show") << true << "Café"
                                                   << "Plain" << false
                                                   << "The song name cannot hold \"é\": the recorder shows only "
                                                      "letters, digits, blanks and the signs of plain ASCII.";
    QTest::newRow("blank name, run of several") << true << "  "
                                                << "Plain" << false << "The song name cannot be blank.";
    QTest::newRow("blank name, one song in the window") << true << "  "
                                                        << "Plain" << true << "";
    // The name has nine characters counting the blank, one more than the eight bytes the song
    // information keeps for it.
    QTest::newRow("name of nine") << true << "NINE CHAR"
                                  << "Plain" << false << "The song name is longer than 8 characters.";
    QTest::newRow("title outside Windows-1252")
        << false << ""
        << "TitŁe" << false
        << "The title cannot hold \"Ł\": the card keeps the title in the Windows-1252 character set.";
    // This row and the next one mark the limit from both sides: 32,768 characters are refused and
    // 32,767 are accepted.
    QTest::newRow("title longer than kept")
        << false << "" << QString(MaxTitleCharacters + 1, u'x') << false
        << "The title is longer than 32,767 characters, more than Corvane keeps of a title.";
    QTest::newRow("title as long as kept") << false << "" << QString(MaxTitleCharacters, u'x') << false << "";
}

void TestSongTransfers::restoreTextRules()
{
    QFETCH(bool, writeName);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(bool, blankWritten);
    QFETCH(QString, refusal);
    const QString said =
        RestoreJob::textRefusal({writeName, name, title}, blankWritten ? BlankName::Written : BlankName::Refused);
    // Only the first paragraph differs between rows. An accepted text gives an empty string, whose
    // first section is empty too, so both kinds of row pass through the same comparison.
    QCOMPARE(said.section(QStringLiteral("\r\n\r\n"), 0, 0), refusal);
    if (!refusal.isEmpty())
        QVERIFY(said.endsWith(QStringLiteral("\r\n\r\nPlease change the text; nothing was written.")));
}

void TestSongTransfers::slotsOfARun_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("planned");  // an empty name: no slot left
    // New songs go above the highest number in use, here 3, and not into the free numbers below
    // it.
    QTest::newRow("above the highest") << QStringList{"SONG0003.BR0"} << 2
                                       << QStringList{"SONG0004.BR0", "SONG0005.BR0"};
    // On a card that tells letter case apart, "song0001.br0" still holds slot 1.
    QTest::newRow("lower-case folder") << QStringList{"SONG0000.BR0", "song0001.br0"} << 1
                                       << QStringList{"SONG0002.BR0"};
    // After 9998 comes 9999, and then the numbering goes on from 0. SONG0002.BR0 is taken, but
    // three slots are found before it is reached.
    QTest::newRow("wraps past SONG9999") << QStringList{"SONG0002.BR0", "SONG9998.BR0"} << 3
                                         << QStringList{"SONG9999.BR0", "SONG0000.BR0", "SONG0001.BR0"};
    // The highest number is already the last one, so the search starts again at 0, finds that
    // taken and moves on to 1.
    QTest::newRow("wrapped past a taken one")
        << QStringList{"SONG0000.BR0", "SONG9999.BR0"} << 2 << QStringList{"SONG0001.BR0", "SONG0002.BR0"};
}

// Restore Songs shows the slots a run will take; each must be the one the
// restore then takes, one after the other.
void TestSongTransfers::slotsOfARun()
{
    QFETCH(QStringList, folders);
    QFETCH(int, count);
    QFETCH(QStringList, planned);
    World world;
    // The fixture's own song would count as a taken slot and shift the plan, so the card is
    // emptied down to the folders of the row.
    QVERIFY(QDir(world.songs + QStringLiteral("/SONG0003.BR0")).removeRecursively());
    for (const QString &folder : folders)
        QVERIFY(TestSupport::makeDir(world.songs + u'/' + folder));
    QCOMPARE(PlanSlots(world.songs, count), planned);
    const QString backup = makeBackup(world.library, QStringLiteral("Saved"), QStringLiteral("BR-800"),
                                      QStringLiteral("SAVED"), QString(), 1'000);
    // Each restore really fills its slot, so the next one starts from a changed card. In the
    // wrapping row the card holds 2, 9998 and 9999 after the first restore; the second then has to
    // take 0 and the third 1, as planned from the first state.
    for (const QString &slot : planned) {
        const TransferResult result = RestoreJob(restoreOf(world.songs, backup, QStringLiteral("T"))).run();
        QVERIFY2(result.report.succeeded, qPrintable(result.report.text));
        QCOMPARE(QDir(result.destination).dirName(), slot);
    }
}

void TestSongTransfers::restoreChecksTheManifest_data()
{
    QTest::addColumn<QString>("harm");
    QTest::addColumn<QString>("named");  // what the damage text must say; empty: no damage
    QTest::newRow("intact") << ""
                            << "";
    // A damage text gives the path inside the backup, the kind of difference in brackets and a
    // sentence about it.
    QTest::newRow("a byte flipped") << "flip"
                                    << "BR/TAKE0001.BR0 (content): Its bytes differ from those backed up.";
    QTest::newRow("a file cut short")
        << "truncate"
        << "BR/SUB/TAKE0002.BR0 (size): It holds 49999 bytes; the backup was made with 50000.";
    QTest::newRow("a file missing") << "remove"
                                    << "BR/SUB/TAKE0002.BR0 (missing): It is not in the backup.";
    QTest::newRow("a file added") << "add"
                                  << "BR/EXTRA.BR0 (unexpected): It is in the backup but not in its manifest.";
    // The expected text stops after the colon because the test compares only the beginning; what
    // follows is the reason found for this particular manifest.
    QTest::newRow("the manifest garbled") << "manifest"
                                          << "corvane-backup.json: The manifest cannot be read: ";
    // A backup without a manifest has nothing to be checked against and is restored without a
    // question.
    QTest::newRow("no manifest: restored as always") << "noManifest"
                                                     << "";
}

void TestSongTransfers::restoreChecksTheManifest()
{
    // The copy engine checksums every byte it reads from the backup; a
    // backup that no longer holds what its manifest records is found before
    // the copy gets a slot, and abandoning it leaves the card as it was.
    QFETCH(QString, harm);
    QFETCH(QString, named);
    World world;
    // The backup is made by a real job, so its manifest describes the files as they are before the
    // row harms them.
    QVERIFY(backUpNow(world.library, world.song, QStringLiteral("Saved")).report.succeeded);
    const QString backup = world.library + QStringLiteral("/Saved/");
    if (harm == QLatin1String("flip")) {
        QByteArray bytes = TestSupport::readFile(backup + QStringLiteral("BR/TAKE0001.BR0"));
        // One bit of one byte changes while the file keeps its length, so comparing sizes cannot
        // find it and only the checksum can.
        bytes[1000] = char(bytes[1000] ^ 0x04);
        QVERIFY(TestSupport::writeFile(backup + QStringLiteral("BR/TAKE0001.BR0"), bytes));
    } else if (harm == QLatin1String("truncate")) {
        QVERIFY(QFile::resize(backup + QStringLiteral("BR/SUB/TAKE0002.BR0"), 49'999));
    } else if (harm == QLatin1String("remove")) {
        QVERIFY(QFile::remove(backup + QStringLiteral("BR/SUB/TAKE0002.BR0")));
    } else if (harm == QLatin1String("add")) {
        QVERIFY(TestSupport::writeFile(backup + QStringLiteral("BR/EXTRA.BR0"), "extra"));
    } else if (harm == QLatin1String("manifest")) {
        QVERIFY(TestSupport::writeFile(backup + QLatin1String(BackupManifestName), "{ \"format\": 1, "));
    } else if (harm == QLatin1String("noManifest")) {
        QVERIFY(QFile::remove(backup + QLatin1String(BackupManifestName)));
    }
    const QByteArray cardBefore = TestSupport::snapshot(world.songs);
    QString damage;
    TransferHooks hooks;
    // The hook gets the damage text and answers whether to go on. False abandons the restore; the
    // text is kept for the checks below.
    hooks.restoreDamaged = [&](const QString &found) {
        damage = found;
        return false;
    };
    const TransferResult result =
        RestoreJob(restoreOf(world.songs, backup + QStringLiteral("BR"), QStringLiteral("Title"))).run(hooks);
    // The outcome tells about the copying alone, and every file could be read and written. Whether
    // the song was restored stands in the report, which can say no while the outcome is a success.
    QVERIFY(result.outcome.succeeded());
    // An undamaged backup must not ask at all: the text stays empty only if the hook was never
    // called.
    if (named.isEmpty()) {
        QCOMPARE(damage, QString());
        QVERIFY(result.report.succeeded);
        return;
    }
    QVERIFY2(damage.startsWith(QStringLiteral("The song backup \"Saved\" is damaged: it no longer holds what it held "
                                              "when it was made.\r\n\r\n")
                               + named),
             qPrintable(damage));
    const TransferReport &report = result.report;
    QVERIFY(!report.succeeded);
    QVERIFY(report.damaged);
    QVERIFY(report.text.endsWith(QStringLiteral("The song was not restored.\r\n\r\nNothing was left on the card.")));
    // By the time the damage is found, files have been copied to the card. The equal snapshot
    // shows that they were all taken away again.
    QCOMPARE(TestSupport::snapshot(world.songs), cardBefore);
}

void TestSongTransfers::copyIsFlushedBeforeItIsNamed_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("second");  // the backup's second copy, in the second place
    QTest::newRow("backup") << false << false;
    QTest::newRow("restore, renamed") << true << false;
    QTest::newRow("second copy of a backup") << false << true;
}

// A copy survives a pulled plug only when every file and folder of it is on
// the medium, as last changed, before it gets its final name, and the folder
// that holds it is flushed after, so that the new name is on the medium too.
// The shim logs the changes, flushes and renames in the order they ran.
void TestSongTransfers::copyIsFlushedBeforeItIsNamed()
{
    QFETCH(bool, restore);
    QFETCH(bool, second);
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    // Without the shim this test fails, where the fault tests skip, so it has to be run through
    // CTest.
    QVERIFY2(shim.loaded(), "the fault shim is not preloaded");
    World world;
    const QString backup = makeBackup(world.library, QStringLiteral("Saved"), QStringLiteral("BR-800"),
                                      QStringLiteral("SAVED"), QStringLiteral("Old title"), 200'000);
    TestSupport::writeFile(backup + QStringLiteral("/SUB/TAKE0002.BR0"), QByteArray(50'000, 's'));
    // The shim's log is searched by exact text. Canonical paths keep a temporary folder reached
    // through a symbolic link from being spelled differently in the log and in the test.
    const QString songs = QFileInfo(world.songs).canonicalFilePath();
    const QString library = QFileInfo(world.library).canonicalFilePath();
    const QString secondPlace = world.dir.filePath(QStringLiteral("second"));
    TestSupport::makeDir(secondPlace);
    QVERIFY(MarkSecondPlace(secondPlace));
    const QString place = QFileInfo(secondPlace).canonicalFilePath();

    QString finalPath, parent;
    // Recording starts only after the fixture has been built, so that the log holds the job's own
    // calls and none from preparing the files.
    shim.record(true);
    if (restore) {
        const QString source = QFileInfo(backup).canonicalFilePath();
        RestoreRequest request = restoreOf(songs, source, QStringLiteral("New title"));
        // Name and title are both replaced, so that the run covers files the restore writes itself
        // as well as those it only copies.
        request.texts.writeName = true;
        request.texts.name = QStringLiteral("NEW");
        QVERIFY(RestoreJob(request).run().report.succeeded);
        finalPath = songs + QStringLiteral("/SONG0004.BR0");
        parent = songs;
    } else {
        const QString song = songs + QStringLiteral("/SONG0003.BR0");
        const TransferResult done =
            BackupJob({library, song, QStringLiteral("Night take"), {}, {}, second ? place : QString()}).run();
        QVERIFY(done.report.succeeded);
        // A second copy still pending would mean that the place has not received it yet, and the
        // search for its rename below would fail without telling why.
        QVERIFY2(done.report.secondCopyPending.isEmpty(), qPrintable(done.report.text));
        parent = second ? place : library;
        finalPath = parent + QStringLiteral("/Night take");
    }
    shim.record(false);
    const QStringList calls = shim.recorded();

    const QString named = QStringLiteral(" -> ") + finalPath;
    // The rename is recognised by its target. In the row with a second copy the first copy's
    // rename is logged too, but it ends in the library's path and is passed over.
    const auto rename = std::find_if(calls.cbegin(), calls.cend(), [&](const QString &call) {
        return call.startsWith(QStringLiteral("rename ")) && call.endsWith(named);
    });
    QVERIFY2(rename != calls.cend(), qPrintable(calls.join(u'\n')));
    // Cuts out the path between "rename ", which is seven characters long, and the arrow with the
    // final path. From "rename /a/x -> /a/y", 19 characters, 19 - 7 - 8 = 4 are taken, giving
    // "/a/x".
    const QString staged = rename->mid(7, rename->size() - 7 - named.size());
    const QStringList before(calls.cbegin(), rename);
    const QStringList after(rename + 1, calls.cend());

    // The copy as it arrived, each entry under the name it had while staged.
    QStringList entries{QString()};
    // Hidden and system entries are included, so a file beginning with a dot cannot escape the
    // check. The empty string already in the list stands for the copy's own folder.
    QDirIterator it(finalPath, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << u'/' + QDir(finalPath).relativeFilePath(it.next());
    // Guards against a check that passes because it looked at almost nothing. The restored song
    // gives six entries: its own folder, SUB and four files.
    QVERIFY(entries.size() > 5);
    // Each entry must be flushed after its last change (its bytes written,
    // for a folder an entry made in it) and before the copy gets its name.
    const auto changes = [&](const QString &path, const QString &call) {
        // Only the first blank separates the call from its path, so paths that contain blanks,
        // such as "Night take", stay whole.
        const int space = call.indexOf(u' ');
        const QString what = call.left(space);
        const QString changed = call.mid(space + 1);
        if (what == QLatin1String("write"))
            return changed == path;
        // Making a file changes the file and the folder that lists it. "create /s/SUB/T" counts as
        // a change of "/s/SUB/T" and of "/s/SUB", the path without its last part.
        if (what == QLatin1String("create"))
            return changed == path || changed.section(u'/', 0, -2) == path;
        // For a new folder only its parent counts as changed. The new folder itself still has to
        // be flushed, which the comparison with -1 below takes care of.
        if (what == QLatin1String("mkdir"))
            return changed.section(u'/', 0, -2) == path;
        return false;
    };
    QStringList unflushed;
    for (const QString &entry : std::as_const(entries)) {
        const QString path = staged + entry;
        qsizetype lastChange = -1;
        for (qsizetype i = 0; i < before.size(); ++i)
            if (changes(path, before[i]))
                lastChange = i;
        // lastIndexOf gives -1 when there is no flush, so an entry never flushed is reported even
        // if no change of it was logged. With writes at 4 and 9, a flush at 7 is too early and
        // reported, while one at 10 passes.
        if (before.lastIndexOf(QStringLiteral("fsync ") + path) <= lastChange)
            unflushed << (entry.isEmpty() ? QStringLiteral("(the copy's own folder)") : entry);
    }
    QVERIFY2(unflushed.isEmpty(),
             qPrintable(QStringLiteral("not flushed after its last change and before the copy "
                                       "got its name: %1\n%2")
                            .arg(unflushed.join(QStringLiteral(", ")), calls.join(u'\n'))));
    QVERIFY2(
        after.contains(QStringLiteral("fsync ") + parent),
        qPrintable(QStringLiteral("%1 not flushed after the copy got its name\n%2").arg(parent, calls.join(u'\n'))));
}

// The macro needs only the class declaration, so the tests defined after it run as well. The moc
// file has to be included at the end because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSongTransfers)

void TestSongTransfers::backupManifestRecordsTheCopy()
{
    World world;
    // The 250 milliseconds are there on purpose: a manifest that kept whole seconds only would
    // fail the comparison at the end.
    const QDateTime taken = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 1, 250), Qt::UTC);
    {
        // The time can be set only on an open file. The inner block closes it again before the
        // backup reads it.
        QFile audio(world.song + QStringLiteral("/SUB/TAKE0002.BR0"));
        QVERIFY(audio.open(QIODevice::ReadWrite));
        QVERIFY(audio.setFileTime(taken, QFileDevice::FileModificationTime));
    }
    // The second of slack lets a creation time that was cut to whole seconds still count as not
    // before the start.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QVERIFY(BackupJob({world.library,
                       world.song,
                       QStringLiteral("Night take"),
                       QStringLiteral("BOSS_BR-800"),
                       QStringLiteral("BR-800"),
                       {}})
                .run()
                .report.succeeded);

    const QString backup = world.library + QStringLiteral("/Night take");
    QCOMPARE(entriesOf(backup), (QStringList{QStringLiteral("BR"), QLatin1String(BackupManifestName)}));
    BackupManifest manifest;
    QString error;
    QCOMPARE(ReadBackupManifest(backup, manifest, &error), ManifestStatus::Read);
    QCOMPARE(manifest.format, BackupManifestFormat);
    QVERIFY(manifest.created >= before && manifest.created <= QDateTime::currentDateTimeUtc());
    QCOMPARE(manifest.created.timeSpec(), Qt::UTC);
    QCOMPARE(manifest.cardLabel, QStringLiteral("BOSS_BR-800"));
    QCOMPARE(manifest.cardModel, QStringLiteral("BR-800"));
    QCOMPARE(manifest.songFolder, QStringLiteral("SONG0003.BR0"));
    // Name and title are not among the values given to the job, so they have to come from the
    // song's own files.
    QCOMPARE(manifest.songName, QStringLiteral("TAKE"));
    QCOMPARE(manifest.songTitle, QStringLiteral("Title"));

    // Every file of BR, with what it holds now in the backup.
    QStringList paths;
    for (const ManifestFile &file : manifest.files) {
        paths << file.path;
        const QString copy = backup + QStringLiteral("/BR/") + file.path;
        quint64 checksum = 0;
        qint64 size = 0;
        QVERIFY(FileChecksum(copy, checksum, size));
        QCOMPARE(file.size, size);
        QCOMPARE(ChecksumText(file.xxh3), ChecksumText(checksum));
        QVERIFY(!file.isLink);
        // The recorded time is compared with the file on the card, not with the copy in the
        // library: the manifest keeps when the song was last changed, not when it was backed up.
        QCOMPARE(file.modified, QFileInfo(world.song + u'/' + file.path).lastModified().toUTC());
    }
    // Paths are relative to BR, use forward slashes and are sorted by character code. Capitals
    // come before small letters, so "SUB/" precedes "SongInfo.dat" and "songinf2.br0" is last.
    QCOMPARE(paths,
             (QStringList{QStringLiteral("SUB/TAKE0002.BR0"), QStringLiteral("SongInfo.dat"),
                          QStringLiteral("TAKE0001.BR0"), QStringLiteral("songinf2.br0")}));
    const auto take2 = std::find_if(manifest.files.begin(), manifest.files.end(), [](const ManifestFile &file) {
        return file.path.startsWith(u'S') && file.path.contains(u'/');
    });
    QCOMPARE(take2->modified, taken);
    QCOMPARE(take2->size, 50'000);
}

void TestSongTransfers::backupManifestNotFlushedKeepsNothing()
{
    // The manifest is flushed before the backup gets its name: when the
    // flush fails, there is no backup at all.
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    if (!shim.loaded())
        QSKIP("the fault shim is not preloaded (run through CTest)");
    World world;
    int hitsBefore = 0;
    TransferHooks hooks;
    // Replaces the copy step with the real copy followed by arming the fault. The files' own
    // flushes are over by then and cannot use up the hit that is meant for the manifest.
    hooks.copy = [&](const QString &source, const QString &destination) {
        const CopyOutcome outcome = CopyInForeground(source, destination, {}, {});
        // Armed once the copy is done: only the manifest's flush fails.
        shim.arm("eio:fsync:/corvane-backup.json$");
        hitsBefore = shim.hits();
        return outcome;
    };
    const TransferResult result = backUpNow(world.library, world.song, QStringLiteral("Unflushed"), hooks);
    shim.arm(nullptr);
    // The copy did succeed; it is the step after it that fails. The report must still call the
    // whole backup failed and remove what was copied.
    QVERIFY(result.outcome.succeeded());
    const TransferReport &report = result.report;

    QCOMPARE(shim.hits(), hitsBefore + 1);
    QVERIFY(!report.succeeded);
    const QString manifest = world.library + QStringLiteral("/Unflushed/corvane-backup.json");
    QCOMPARE(report.text,
             QStringLiteral("The song was not backed up.\r\n\r\nCould not write \"%1\": Input/output error."
                            "\r\n\r\nNothing was kept in the library.")
                 .arg(QDir::toNativeSeparators(manifest)));
    // The failed path keeps Qt's forward slashes, while the report's text shows it with the
    // system's own separators.
    QCOMPARE(report.failedPath, manifest);
    QCOMPARE(entriesOf(world.library), QStringList());
}

void TestSongTransfers::manifestIgnoredByScanAndRestore()
{
    World world;
    QVERIFY(backUpNow(world.library, world.song, QStringLiteral("Saved")).report.succeeded);
    const QString backup = world.library + QStringLiteral("/Saved");
    QVERIFY(QFile::exists(backup + u'/' + QLatin1String(BackupManifestName)));

    cSongBackups scan;
    scan.LibraryDir = world.library;
    // The scan fills Items from LibraryDir, so the folder has to be set first. Checking the count
    // here also keeps the calls of front() below from reading an empty list.
    QCOMPARE(scan.ScanBackups(), 1);
    QCOMPARE(scan.Items.front().SongFolderName, QStringLiteral("Saved"));
    // 468 (song information) + 13 (SongInfo.dat) + 300,000 + 50,000 (takes), not the manifest.
    QCOMPARE(scan.Items.front().Size, qint64(350'481));

    // The title is the one the song had and the name is kept, so the restore changes no byte and
    // the two trees can be compared whole. A manifest copied to the card would show up as an extra
    // file.
    const TransferResult result =
        RestoreJob(restoreOf(world.songs, backup + QStringLiteral("/BR"), QStringLiteral("Title"))).run();
    QVERIFY(result.report.succeeded);
    const QString restored = result.destination;
    QVERIFY(QFileInfo(restored).isDir());
    QString why;
    QVERIFY2(TestSupport::treesEqual(world.song, restored, &why), qPrintable(why));
}

void TestSongTransfers::manifestRejectsWhatItCannotRead_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("{ \"format\": 1, ");
    QTest::newRow("an array") << QByteArray("[1, 2]");
    // The files list is well formed, so only the number can be the reason: a format newer than the
    // known ones is refused, not read as far as it goes.
    QTest::newRow("a later format") << QByteArray(R"({"format": 3, "files": []})");
    QTest::newRow("no files") << QByteArray(R"({"format": 1})");
    // Paths are joined to the BR folder when files are looked up, so one that climbs out with ".."
    // or begins at the root would refer to something outside the backup.
    QTest::newRow("a path out of BR") << QByteArray(
        R"({"format": 1, "files": [{"path": "../x", "size": 1, "xxh3": "00"}]})");
    QTest::newRow("an absolute path") << QByteArray(
        R"({"format": 1, "files": [{"path": "/etc/x", "size": 1, "xxh3": "00"}]})");
    QTest::newRow("no checksum") << QByteArray(R"({"format": 1, "files": [{"path": "A.BR0", "size": 1}]})");
    QTest::newRow("a negative size") << QByteArray(
        R"({"format": 1, "files": [{"path": "A.BR0", "size": -1, "xxh3": "00"}]})");
}

void TestSongTransfers::manifestRejectsWhatItCannotRead()
{
    QFETCH(QByteArray, json);
    QTemporaryDir dir;
    QVERIFY(TestSupport::writeFile(dir.filePath(QLatin1String(BackupManifestName)), json));
    BackupManifest manifest;
    QString error;
    // The reader takes the backup's folder, not the manifest's path, and needs no BR folder to
    // judge the manifest. A manifest that is there but unusable has to be told apart from one that
    // is absent, since a restore without a manifest goes ahead.
    QCOMPARE(ReadBackupManifest(dir.path(), manifest, &error), ManifestStatus::Unreadable);
    QVERIFY(!error.isEmpty());
}

#include "tst_songTransfers.moc"
