// SPDX-License-Identifier: GPL-3.0-or-later
// corvane-cli run as a process on small fake cards and libraries: what each
// command prints (as text and as JSON), its exit status, bad input that must
// leave everything as it was, two cards attached (of one label or two), names that would
// drive the terminal, output that cannot be written, Ctrl-C and SIGTERM
// half-way through a copy, what a killed copy leaves and who removes it,
// and two restores racing for one slot.
#include "support/CardFixture.h"
#include "support/FailingCard.h"
#include "support/MountedImage.h"
#include "support/TestDoubles.h"
#include "support/TestSupport.h"

#include "card/BrDrive.h"
#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "common/SettingsStore.h"
#include "library/BackupManifest.h"
#include "library/SecondPlace.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "transfer/Staging.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>

using namespace CardFixture;
using TestSupport::readFile;
using TestSupport::snapshot;

namespace {

// What one finished run of the program left behind. The exit code starts at -1 and stays there
// when World::run gives up waiting or the program dies of a signal, so such a run fails a
// comparison with 0, 1 or 2, the three statuses the tests expect.
struct Result {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    // Parses standard output afresh at each call. Text that is not a JSON object gives an empty
    // object, in which a lookup yields "", 0 or false; a check against one of those values
    // therefore proves little unless the exit code or a filled value is checked beside it.
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

using TestSupport::entriesOf;

// A card (BOSS_BR-800) with two songs and a library with one backup, and the
// environment that makes the card one of corvane-cli's volumes.
struct World {
    // Stands first because members are initialised in the order of their declaration and the paths
    // below are built from it. For the same reason it is destroyed last, and takes the card, the
    // library and whatever the tests put beside them with it.
    QTemporaryDir dir;
    QString cardRoot = dir.filePath(QStringLiteral("card"));
    // The folder that holds the song folders, not the root of the card. The call also makes the
    // card on disk, so the card exists before the constructor's body puts songs into it.
    QString songs = makeCard(cardRoot);
    QString library = dir.filePath(QStringLiteral("library"));
    // The folder of SONG0003 on the card, the song most tests copy. It has a take in a subfolder,
    // which SONG0001 lacks.
    QString song;
    // The folder inside the backup "Old song" that holds the takes themselves, so that audioOf()
    // can compare it directly with a slot on the card.
    QString backup;
    // A copy of this process's environment taken when the World is made: variables set earlier
    // reach the programs it starts, later ones do not. Tests change this copy, or a copy of it,
    // and so leave the other tests alone.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    // Fills the card and the library on disk, then points the program at the card. Tests rely on
    // the names, sizes and order made here, so a change to one of them shows up in expected texts
    // such as "0.50 MB" or "SONG0004.BR0".
    World()
    {
        // SONG0003 is made before SONG0001, though the listings are expected to show SONG0001
        // first; a program that merely kept the order of creation would fail there.
        song = makeSong(songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("TAKE"),
                        QStringLiteral("Night take"), 300'000);
        // A second file, in a subfolder, gives the fault shim a place half-way through the copy.
        // Since SONG0001 has no such file, a fault set on SUB/TAKE0002.BR0 in a run over the whole
        // card strikes at SONG0003, the second song.
        TestSupport::writeFile(song + QStringLiteral("/SUB/TAKE0002.BR0"), QByteArray(200'000, 's'));
        makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-600"), QStringLiteral("FIRST"),
                 QStringLiteral("Morning"), 2'000);
        // Written straight into the library and not by the program, so it has no manifest. That is
        // why verify counts it as "without manifest", --card-of passes it over and no second copy
        // of it is made.
        backup = makeBackup(library, QStringLiteral("Old song"), QStringLiteral("BR-800"), QStringLiteral("OLDSONG"),
                            QStringLiteral("Old title"), 250'000);
        TestSupport::writeFile(backup + QStringLiteral("/SUB/TAKE0002.BR0"), QByteArray(100'000, 'o'));
        // One entry in the LABEL=PATH form that ParseSimulatedVolumes() reads. Tests with two
        // cards replace the whole value with two entries joined by ";", and an empty value leaves
        // no card.
        env.insert(QStringLiteral("CORVANE_SIMULATED_VOLUMES"), QStringLiteral("BOSS_BR-800=") + cardRoot);
        // A fault left in the environment of the test run must not reach an ordinary run;
        // shimmed() puts one in where a test wants it.
        env.remove(QStringLiteral("CORVANE_FAULT"));
    }

    // Takes the list by value, so the caller's own list stays as it was, and adds the option at
    // the end, after the operands. A test can thus pass the same list to several runs.
    QStringList withLibrary(QStringList arguments) const { return arguments << QStringLiteral("--library") << library; }

    // Starts the program and returns at once, for tests that act while it runs. The caller owns
    // the process and keeps it in a unique_ptr: destroying a QProcess kills a program still
    // running, so a check that fails early leaves none behind.
    QProcess *start(const QStringList &arguments, const QProcessEnvironment &environment) const
    {
        auto *process = new QProcess;
        process->setProcessEnvironment(environment);
        // As from a terminal, whatever the test runner ignores (a run under
        // nohup ignores SIGHUP, which the program then keeps ignoring).
        process->setChildProcessModifier([] { ::signal(SIGHUP, SIG_DFL); });
        process->start(QStringLiteral(CORVANE_CLI), arguments);
        return process;
    }

    // Runs the program to its end and collects what it printed. QProcess takes in both streams
    // while it waits, so long output does not block the program on a full pipe.
    Result run(const QStringList &arguments, const QProcessEnvironment &environment) const
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(CORVANE_CLI), arguments);
        Result result;
        // The wait is limited to 120,000 ms, two minutes. After a timeout or a crash the untouched
        // Result goes back, with exit code -1 and empty streams, and the destructor of the local
        // process ends a program that still runs.
        if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }
    // Uses env as it is at the time of the call, so a test that changes world.env first, as
    // ownSettings() does, changes each later run through this overload.
    Result run(const QStringList &arguments) const { return run(arguments, env); }

    // The environment with the fault shim loaded and armed with `fault`.
    QProcessEnvironment shimmed(const QString &fault, const QString &marker = QString()) const
    {
        // Works on a copy, so world.env stays unarmed: after a run that was broken or held, a
        // plain world.run() works without the shim. The faults used here read as action, call and
        // end of path, such as "eio:write:copy/BR/SUB/TAKE0002.BR0".
        QProcessEnvironment shimEnv = env;
        shimEnv.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(CORVANE_FAULT_SHIM));
        // The address sanitizer wants its runtime loaded before other libraries and stops the
        // program when a preloaded one comes first. Switching that check off lets the shim work
        // with a sanitizer build; other builds ignore the variable.
        shimEnv.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
        shimEnv.insert(QStringLiteral("CORVANE_FAULT"), fault);
        // The hold faults need the marker. The file appears when the program has reached the named
        // call and waits there, and deleting it lets the program go on; the eio faults are armed
        // without one.
        if (!marker.isEmpty())
            shimEnv.insert(QStringLiteral("CORVANE_FAULT_MARKER"), marker);
        // The caller gets an environment of its own, which it may change further, as the test of
        // the German locale does.
        return shimEnv;
    }
};

// Changes one byte of a file and gives it back its time: a change that
// names, sizes and times do not show.
void flipByteKeepingTime(const QString &path, qint64 offset)
{
    // A QVERIFY that fails in here returns from this helper alone. The test that called it is
    // marked as failed but runs on, so its later checks may fail too.
    QFile file(path);
    // Read before the write, which would set the time to now.
    const QDateTime modified = QFileInfo(path).lastModified();
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(offset));
    char byte = 0;
    QVERIFY(file.getChar(&byte));
    // Reading the byte moved the position on by one, so without this second seek the next byte
    // would be overwritten with a value derived from this one.
    QVERIFY(file.seek(offset));
    // XOR with a value other than zero is sure to change the byte, whatever it was: 's', 0x73,
    // becomes 0x29. The length stays the same, so the change does not show in the file's size.
    QVERIFY(file.putChar(char(byte ^ 0x5a)));
    // The time is set while the file is open, as Qt requires, and after the write.
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// Finds a song of "songs --json" by the folder name as shown, "SONG0003", not by "folder", which
// is the name on disk, "SONG0003.BR0". An unknown song gives an empty object, whose "state" reads
// as "" and so fails the comparison that follows.
QJsonObject songOf(const QJsonObject &listing, const QString &songFolder)
{
    for (const QJsonValue &song : listing.value(QStringLiteral("songs")).toArray()) {
        if (song[QStringLiteral("songFolder")].toString() == songFolder)
            return song.toObject();
    }
    return {};
}

// The bytes of both takes, one after the other. The song info files are left out because a restore
// with --name or --title writes other values there, while the audio has to arrive unchanged. The
// folder may be a slot on the card or the BR folder of a backup.
QByteArray audioOf(const QString &songFolder)
{
    return readFile(songFolder + QStringLiteral("/TAKE0001.BR0"))
        + readFile(songFolder + QStringLiteral("/SUB/TAKE0002.BR0"));
}

}  // namespace

// Qt Test runs the private slots as tests in the order declared, and calls a slot ending in _data
// first to fill the table for the test of the same name. Each test makes its own World, so the
// order does not matter as long as a test that writes to the shared settings clears them again.
class TestCli : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls the slot of this name once, before the first test. What it sets in the
    // environment is therefore in place when a World copies that environment.
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void listings_data();
    void listings();
    void listingsAsJson();
    void libraryFromSettings();
    void cardByLabelOrFolder();
    void backupDone();
    void backupRescueOnlyWhenAsked();
    void backupNameFromTitle();
    void restoreDone();
    void badInput_data();
    void badInput();
    void twoCardsOfOneLabel_data();
    void twoCardsOfOneLabel();
    void twoCardsOfDifferentLabels_data();
    void twoCardsOfDifferentLabels();
    void controlCharactersShownVisibly();
    void carriageReturnsAndC1ControlsShownVisibly();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();
    void failedCopy();
    void systemReasonsInJsonStayEnglish();
    void interruptCancels();
    void terminatedTransferKeepsNothing_data();
    void terminatedTransferKeepsNothing();
    void hangUpIgnoredUnderNohup();
    void leftoverRemovedByTheNextCommand_data();
    void leftoverRemovedByTheNextCommand();
    void twoRestoresAtOnce();
    void songStates();
    void backupNew();
    void backupNewWithChecksums();
    void backupNewInterrupted();
    void cardPulledBetweenSongs();
    void verify();
    void statesFromWhatTheLibraryHolds();
    void verifyNeverSkipsAndRestoreChecks();
    void restoreSeveral_data();
    void restoreSeveral();
    void restoreSeveralGoesOnAfterAFailure();
    void cutOffMoveIsCarriedOn();
    void restoreCardOfNamesABackupItCannotRestore();
    void restoreSeveralBadInput_data();
    void restoreSeveralBadInput();
    void backupsJsonNameTheirSong();
    void restoreCountsTheCardsClusters_data();
    void restoreCountsTheCardsClusters();
    void restoreOfARunTooLargeForTheCard();
    void linksOutOfABackupAreNeverFollowed_data();
    void linksOutOfABackupAreNeverFollowed();
    void cardFolderNameNotValidText();
    void namesForCompletion();
    void namesRefused_data();
    void namesRefused();
    void optionsThatDoNotGo_data();
    void optionsThatDoNotGo();
    void secondPlaceChosenAndFilled();
    void secondPlaceWithoutItsMarkIsRefused();
    void songStatesCountBothCopies();
    void statusTellsWhetherTheCardIsSafe_data();
    void statusTellsWhetherTheCardIsSafe();
    void secondPlaceOnARealDiskUnplugged();
    void restoreTakesTheIntactSecondCopy();
    void verifyAndRepairBothPlaces_data();
    void verifyAndRepairBothPlaces();
    void repairCopiesBackWhatOnlyTheSecondPlaceHolds();
    void missingSecondPlaceIsNoPass();
    void damagedInBothIsNotRepaired();
};

// The expected texts are fragments looked for anywhere in the output, so the layout of the columns
// may change without breaking a row. The spaces inside the totals do count.
void TestCli::listings_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("cards") << QStringList{QStringLiteral("cards")}
                           << QStringList{QStringLiteral("Label"), QStringLiteral("BOSS_BR-800"),
                                          QStringLiteral("BR-800")};
    // "0.50 MB" is SONG0003 with its subfolder: 300,000 and 200,000 bytes of audio plus two small
    // info files, counted in units of 1,000,000 bytes. In units of 1,048,576 it would read 0.48.
    // "BR-600" is the model that made SONG0001.
    QTest::newRow("songs") << QStringList{QStringLiteral("songs")}
                           << QStringList{QStringLiteral("Song Folder"),
                                          QStringLiteral("Title / Description"),
                                          QStringLiteral("SONG0003"),
                                          QStringLiteral("Night take"),
                                          QStringLiteral("0.50 MB"),
                                          QStringLiteral("BR-600"),
                                          QStringLiteral(" 2 Songs     Total Size: ")};
    // 250,000 and 100,000 bytes make "0.35 MB". The total says "1 Song" here and "2 Songs" above,
    // so both the singular and the plural are covered.
    QTest::newRow("backups") << QStringList{QStringLiteral("backups")}
                             << QStringList{QStringLiteral("Song Folder Name"), QStringLiteral("Created with"),
                                            QStringLiteral("Old song"), QStringLiteral("0.35 MB"),
                                            QStringLiteral(" 1 Song     Total Size: ")};
}

void TestCli::listings()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    World world;
    // The other two commands run without --library, which shows that listing a card needs no
    // library named.
    if (arguments.first() == QLatin1String("backups"))
        arguments = world.withLibrary(arguments);
    const Result result = world.run(arguments);
    QCOMPARE(result.exitCode, 0);
    const QString out = QString::fromUtf8(result.out);
    for (const QString &text : expected)
        QVERIFY2(out.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + out));
    // A listing that works must also be silent on stderr, so a warning added to one of these
    // commands fails here.
    QVERIFY2(result.err.isEmpty(), result.err.constData());
}

void TestCli::listingsAsJson()
{
    World world;
    Result result = world.run({QStringLiteral("cards"), QStringLiteral("--json")});
    QCOMPARE(result.exitCode, 0);
    const QJsonArray cards = result.json().value(QStringLiteral("cards")).toArray();
    // The library and the temporary folder are not volumes of their own, so one simulated volume
    // gives one card, whatever is attached to the machine that runs the tests.
    QCOMPARE(cards.size(), 1);
    QCOMPARE(cards.first()[QStringLiteral("label")].toString(), QStringLiteral("BOSS_BR-800"));
    QCOMPARE(cards.first()[QStringLiteral("model")].toString(), QStringLiteral("BR-800"));
    QCOMPARE(cards.first()[QStringLiteral("songs")].toInt(), 2);
    // Volume::freeBytes is -1 when the space is unknown, so a value above zero shows that the
    // space was really read. JSON holds numbers as doubles, hence the type.
    QVERIFY(cards.first()[QStringLiteral("freeBytes")].toDouble() > 0);

    result = world.run({QStringLiteral("songs"), QStringLiteral("--json")});
    QCOMPARE(result.exitCode, 0);
    const QJsonArray songs = result.json().value(QStringLiteral("songs")).toArray();
    QCOMPARE(songs.size(), 2);
    // A song has two names in JSON: "folder" is the folder on disk with its extension,
    // "songFolder" the shorter form shown in the listing. The first two checks use one each and
    // fix the order by folder at the same time.
    QCOMPARE(songs[0][QStringLiteral("folder")].toString(), QStringLiteral("SONG0001.BR0"));
    QCOMPARE(songs[1][QStringLiteral("songFolder")].toString(), QStringLiteral("SONG0003"));
    // The song name comes as the card stores it, filled with spaces to eight characters: "TAKE"
    // and four spaces. The title in the next check has no such filling.
    QCOMPARE(songs[1][QStringLiteral("name")].toString(), QStringLiteral("TAKE    "));
    QCOMPARE(songs[1][QStringLiteral("title")].toString(), QStringLiteral("Night take"));
    // The size is the sum of the song's four files, the take in SUB included. The sizes of three
    // of them are read from disk, so the check still holds when the fixture writes its info files
    // differently.
    QCOMPARE(songs[1][QStringLiteral("size")].toInteger(),
             qint64(QFileInfo(world.song + QStringLiteral("/TAKE0001.BR0")).size() + 200'000
                    + QFileInfo(world.song + QStringLiteral("/SongInfo.dat")).size()
                    + QFileInfo(world.song + QStringLiteral("/songinf2.br0")).size()));
    QCOMPARE(songs[1][QStringLiteral("createdWith")].toString(), QStringLiteral("BR-800"));

    result = world.run(world.withLibrary({QStringLiteral("backups"), QStringLiteral("--json")}));
    QCOMPARE(result.exitCode, 0);
    const QJsonArray backups = result.json().value(QStringLiteral("backups")).toArray();
    QCOMPARE(backups.size(), 1);
    QCOMPARE(backups.first()[QStringLiteral("name")].toString(), QStringLiteral("Old song"));
    QCOMPARE(backups.first()[QStringLiteral("createdWith")].toString(), QStringLiteral("BR-800"));
    // The check is about the form: whoever reads the JSON must be able to parse the date as ISO
    // 8601.
    QVERIFY(QDateTime::fromString(backups.first()[QStringLiteral("date")].toString(), Qt::ISODate).isValid());
}

void TestCli::libraryFromSettings()
{
    // The window's own setting, in the same store.
    World world;
    // Written by the test process and read by the program, so this works as long as both use the
    // same settings file. The World is not given settings of its own here for that reason.
    SettingsStore().WriteString(QStringLiteral("Paths"), QStringLiteral("LibraryDir"), world.library);
    const Result result = world.run({QStringLiteral("backups"), QStringLiteral("--json")});
    // Cleared before the first check, because a failing QCOMPARE leaves the function at once and
    // the library of a deleted World would then stay in the settings for the tests that follow.
    SettingsStore().WriteString(QStringLiteral("Paths"), QStringLiteral("LibraryDir"), QString());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.json().value(QStringLiteral("library")).toString(), world.library);
    QCOMPARE(result.json().value(QStringLiteral("backups")).toArray().size(), 1);
}

void TestCli::cardByLabelOrFolder()
{
    World world;
    const QString otherRoot = world.dir.filePath(QStringLiteral("other"));
    // SONG0042 exists on this card alone, so a listing that shows it proves which card was read.
    makeSong(makeCard(otherRoot), QStringLiteral("SONG0042.BR0"), QStringLiteral("BR-80"), QStringLiteral("OTHER"));
    QProcessEnvironment env = world.env;
    env.insert(QStringLiteral("CORVANE_SIMULATED_VOLUMES"),
               QStringLiteral("BOSS_BR-800=%1;BR-80 eBand=%2").arg(world.cardRoot, otherRoot));
    // The card is named once by a label with a space in it and once by its path, and both must
    // lead to the same card.
    for (const QString &card : {QStringLiteral("BR-80 eBand"), otherRoot}) {
        const Result result =
            world.run({QStringLiteral("songs"), QStringLiteral("--json"), QStringLiteral("--card"), card}, env);
        QCOMPARE(result.exitCode, 0);
        const QJsonArray songs = result.json().value(QStringLiteral("songs")).toArray();
        QCOMPARE(songs.size(), 1);
        QCOMPARE(songs.first()[QStringLiteral("songFolder")].toString(), QStringLiteral("SONG0042"));
    }
    // Without --card, the first card found, as the window picks it.
    const Result result = world.run({QStringLiteral("songs"), QStringLiteral("--json")}, env);
    // The World's card, first in the variable, has two songs and the other card one, so the count
    // tells which was picked. Reading may go by this default; a transfer with two cards attached
    // is refused instead, as twoCardsOfDifferentLabels() checks.
    QCOMPARE(result.json().value(QStringLiteral("songs")).toArray().size(), 2);
}

void TestCli::backupDone()
{
    World world;
    const QByteArray cardBefore = snapshot(world.cardRoot);
    // The song is named in lower case and without ".BR0", so both liberties are covered by this
    // run.
    const Result result =
        world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("song0003"), QStringLiteral("--as"),
                                     QStringLiteral("Kept take"), QStringLiteral("--json")}));
    QCOMPARE(result.exitCode, 0);
    const QJsonObject transfer = result.json().value(QStringLiteral("transfers")).toArray().first().toObject();
    QVERIFY(transfer[QStringLiteral("succeeded")].toBool());
    QVERIFY(transfer[QStringLiteral("text")].toString().startsWith(QStringLiteral("Files copied.")));
    const QString backupFolder = world.library + QStringLiteral("/Kept take");
    // "destination" is the backup's own folder. The song lies one level deeper, in BR, with the
    // manifest beside it, which is why the trees are compared with "/BR" added.
    QCOMPARE(transfer[QStringLiteral("destination")].toString(), backupFolder);
    QString why;
    QVERIFY2(TestSupport::treesEqual(world.song, backupFolder + QStringLiteral("/BR"), &why), qPrintable(why));
    // The whole list of entries is compared, so a staging folder left in the library would fail
    // the test as surely as a missing backup.
    QCOMPARE(entriesOf(world.library), (QStringList{QStringLiteral("Kept take"), QStringLiteral("Old song")}));
    // A backup reads the card and leaves no trace there; the snapshot covers the whole card, not
    // just the song copied.
    QCOMPARE(snapshot(world.cardRoot), cardBefore);
}

void TestCli::backupRescueOnlyWhenAsked()
{
    // FailingCard needs something of the machine that not every one offers. Where it is missing,
    // the test is skipped with the reason shown and does not fail.
    if (const QString reason = FailingCard::unavailableReason(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    World world;
    FailingCard card;
    // The song is written to the plain folder behind the card before it is mounted. The program is
    // later pointed at root(), the mounted side, where the bad range takes effect.
    const QString song = makeSong(makeCard(card.folder()), QStringLiteral("SONG0005.BR0"), QStringLiteral("BR-800"),
                                  QStringLiteral("WORN"), QStringLiteral("Worn"), 300'000);
    // The take has 3,145,728 bytes and the bad range starts at 2,097,152 and is 4,096 long, so
    // 1,044,480 readable bytes follow it. A rescue that stopped at the first error would lose
    // those as well and report more than 4,096 bytes lost.
    QByteArray take(3 << 20, 'w');
    QVERIFY(TestSupport::writeFile(song + QStringLiteral("/TAKE0003.BR0"), take));
    card.addBadRange(QDir(card.folder()).relativeFilePath(song + QStringLiteral("/TAKE0003.BR0")), 2 << 20, 4096);
    QVERIFY2(card.mount(), qPrintable(card.error()));
    QProcessEnvironment env = world.env;
    env.insert(QStringLiteral("CORVANE_SIMULATED_VOLUMES"), QStringLiteral("BOSS_BR-800=") + card.root());
    const QStringList backup = world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0005")});

    // Without --rescue it fails as any read error does, nothing kept, and says how to rescue.
    const Result refused = world.run(backup, env);
    // Exit 1 means that the work was tried and did not succeed; a command refused for its input
    // ends with 2. Scripts can tell the two apart, so the distinction matters wherever a status is
    // compared here.
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("Nothing was kept in the library."), refused.err.constData());
    QVERIFY2(refused.err.contains("add --rescue."), refused.err.constData());
    QCOMPARE(entriesOf(world.library), QStringList{QStringLiteral("Old song")});

    // With it: kept as a rescued backup, which is not "backed up": exit 1.
    const Result rescued =
        world.run(QStringList(backup) << QStringLiteral("--rescue") << QStringLiteral("--json"), env);
    QCOMPARE(rescued.exitCode, 1);
    const QJsonObject transfer = rescued.json().value(QStringLiteral("transfers")).toArray().first().toObject();
    QVERIFY(!transfer[QStringLiteral("succeeded")].toBool());
    QVERIFY(transfer[QStringLiteral("rescued")].toBool());
    // Exactly the length of the bad range: the loss is not rounded up to a larger block. The text
    // gives the same amount as "4 KB".
    QCOMPARE(transfer[QStringLiteral("bytesLost")].toInteger(), 4096);
    QVERIFY2(transfer[QStringLiteral("text")].toString().contains(
                 QStringLiteral("4 KB of TAKE0003.BR0 could not be read; the rest of the song was saved.")),
             qPrintable(transfer[QStringLiteral("text")].toString()));
    BackupManifest manifest;
    // Read back with the program's own reader from the place the JSON names, so the check covers
    // the manifest as it lies on disk and not just what the command said about it.
    QCOMPARE(ReadBackupManifest(transfer[QStringLiteral("destination")].toString(), manifest), ManifestStatus::Read);
    QVERIFY(manifest.isRescued());
    QCOMPARE(manifest.unreadableBytes(), 4096);

    // Never "backed up": songs, status and verify say rescued.
    const Result songs = world.run(world.withLibrary({QStringLiteral("songs"), QStringLiteral("--json")}), env);
    const QJsonObject state = songOf(songs.json(), QStringLiteral("SONG0005"));
    QCOMPARE(state[QStringLiteral("state")].toString(), QStringLiteral("rescued, not complete"));
    QCOMPARE(state[QStringLiteral("unreadableBytes")].toInteger(), 4096);
    // SONG0005 is the one song on this card, and a rescued backup does not make it safe, so status
    // has to end with 1.
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("status")}), env).exitCode, 1);
    const Result verified = world.run(world.withLibrary({QStringLiteral("verify")}), env);
    // The summary goes to stdout when verify passes and to stderr when it does not. The text is
    // accepted on either, so this check leaves the exit status of such a verify open.
    QVERIFY2(verified.out.contains(", 1 rescued") || verified.err.contains(", 1 rescued"),
             QByteArray(verified.out + verified.err).constData());

    // Only backup and restore take it.
    const Result misplaced = world.run(world.withLibrary({QStringLiteral("songs"), QStringLiteral("--rescue")}), env);
    // Exit 2, because the option is refused with songs before anything is read.
    QCOMPARE(misplaced.exitCode, 2);
}

void TestCli::backupNameFromTitle()
{
    // The title first; when it is taken, the song name and the date, made unique.
    World world;
    const QString date = QDate::currentDate().toString(Qt::ISODate);
    // The three names expected from three runs over the same unchanged song: its title, then the
    // song name with today's date, then the same with " (2)". The last name shows that a date
    // already used is no obstacle.
    const QStringList expected{QStringLiteral("Night take"), QStringLiteral("TAKE ") + date,
                               QStringLiteral("TAKE %1 (2)").arg(date)};
    for (const QString &name : expected) {
        // A song named on the command line is copied again although the library already holds it;
        // leaving out what is safe belongs to backup --new.
        const Result result = world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003")}));
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.contains(name.toUtf8()), result.out.constData());
        // The take in the subfolder is the sign of a complete copy, as a folder with that name
        // alone would not be.
        QVERIFY(QFileInfo(world.library + u'/' + name + QStringLiteral("/BR/SUB/TAKE0002.BR0")).isFile());
    }
}

void TestCli::restoreDone()
{
    World world;
    const QByteArray libraryBefore = snapshot(world.library);
    // "old SONG" stands for "Old song": the case of a backup's name does not matter.
    const Result result = world.run(world.withLibrary(
        {QStringLiteral("restore"), QStringLiteral("old SONG"), QStringLiteral("--name"), QStringLiteral("NEWNAME"),
         QStringLiteral("--title"), QStringLiteral("Café take"), QStringLiteral("--json")}));
    QCOMPARE(result.exitCode, 0);
    const QJsonObject transfer = result.json().value(QStringLiteral("transfers")).toArray().first().toObject();
    QVERIFY(transfer[QStringLiteral("succeeded")].toBool());
    // The card holds SONG0001 and SONG0003, and the restore takes SONG0004, the number after the
    // highest in use, not the gap at SONG0002. The same rule gives SONG0043 after SONG0042, and
    // SONG0000 on a card without songs.
    QCOMPARE(transfer[QStringLiteral("slot")].toString(), QStringLiteral("SONG0004.BR0"));
    const QString slot = world.songs + QStringLiteral("/SONG0004.BR0");
    QCOMPARE(audioOf(slot), audioOf(world.backup));
    // A title with "é" survives the way to the card. badInput_data() has the other side, a
    // character the card cannot store.
    QCOMPARE(ReadSongTitle(slot), QStringLiteral("Café take"));
    QByteArray info;
    QVERIFY(ReadSongInfoBytes(FolderListing(slot), info));
    // The name is stored in a field of fixed width, so "NEWNAME", seven characters, comes back
    // with one space. Comparing without the space would fail.
    QCOMPARE(FixedText(info, SongInfoLayout::SongNameOffset, SongInfoLayout::SongNameLength),
             QStringLiteral("NEWNAME "));
    // The library gained the restore's record beside the backup, nothing else.
    QVERIFY(QFileInfo::exists(world.library + QStringLiteral("/Old song/corvane-restores.json")));
    // The record of the restore is expected in the library, so the comparison uses a snapshot that
    // leaves such records out; a plain snapshot would differ after each restore.
    QCOMPARE(TestSupport::snapshotBesideRestoreRecords(world.library), libraryBefore);

    // Without --name the stored name stays, and the title is the backup's.
    const Result again = world.run(world.withLibrary({QStringLiteral("restore"), QStringLiteral("Old song")}));
    QCOMPARE(again.exitCode, 0);
    const QString next = world.songs + QStringLiteral("/SONG0005.BR0");
    QVERIFY2(again.out.contains("Song restored."), again.out.constData());
    QCOMPARE(ReadSongTitle(next), QStringLiteral("Old title"));
    QVERIFY(ReadSongInfoBytes(FolderListing(next), info));
    QCOMPARE(FixedText(info, SongInfoLayout::SongNameOffset, SongInfoLayout::SongNameLength),
             QStringLiteral("OLDSONG "));
}

// The rows are filled in before the test makes its World, when the library's path is not yet
// known. "{library}" holds its place and badInput() puts the real path in.
void TestCli::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withCard");
    QTest::addColumn<QString>("message");
    const QString lib = QStringLiteral("{library}");
    QTest::newRow("no command") << QStringList{} << true << QStringLiteral("No command given");
    QTest::newRow("unknown command") << QStringList{QStringLiteral("copy")} << true
                                     << QStringLiteral("Unknown command \"copy\"");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("songs"), QStringLiteral("--fast")} << true
                                    << QStringLiteral("Unknown option 'fast'");
    QTest::newRow("unknown song") << QStringList{QStringLiteral("backup"), QStringLiteral("SONG0009"),
                                                 QStringLiteral("--library"), lib}
                                  << true << QStringLiteral("There is no song \"SONG0009\"");
    QTest::newRow("no song named") << QStringList{QStringLiteral("backup"), QStringLiteral("--library"), lib} << true
                                   << QStringLiteral("backup takes one song folder");
    QTest::newRow("invalid folder name") << QStringList{QStringLiteral("backup"),    QStringLiteral("SONG0003"),
                                                        QStringLiteral("--as"),      QStringLiteral("a:b"),
                                                        QStringLiteral("--library"), lib}
                                         << true << QStringLiteral("Folder name contains illegal characters.");
    QTest::newRow("hidden folder name") << QStringList{QStringLiteral("backup"),    QStringLiteral("SONG0003"),
                                                       QStringLiteral("--as"),      QStringLiteral(".hidden"),
                                                       QStringLiteral("--library"), lib}
                                        << true << QStringLiteral("A song folder name cannot begin with \".\".");
    QTest::newRow("blank folder name") << QStringList{QStringLiteral("backup"),    QStringLiteral("SONG0003"),
                                                      QStringLiteral("--as"),      QStringLiteral("  "),
                                                      QStringLiteral("--library"), lib}
                                       << true << QStringLiteral("Song Folder Name cannot be blank.");
    // "OLD SONG" collides with the existing "Old song": names that differ in case alone count as
    // the same, as they do on the file systems of cards and of Windows.
    QTest::newRow("folder name taken") << QStringList{QStringLiteral("backup"),    QStringLiteral("SONG0003"),
                                                      QStringLiteral("--as"),      QStringLiteral("OLD SONG"),
                                                      QStringLiteral("--library"), lib}
                                       << true << QStringLiteral("That folder already exists.");
    QTest::newRow("no BR card") << QStringList{QStringLiteral("songs")} << false
                                << QStringLiteral("No BR card was found");
    QTest::newRow("backup without card") << QStringList{QStringLiteral("backup"), QStringLiteral("SONG0003"),
                                                        QStringLiteral("--library"), lib}
                                         << false << QStringLiteral("No BR card was found");
    QTest::newRow("restore without card")
        << QStringList{QStringLiteral("restore"), QStringLiteral("Old song"), QStringLiteral("--library"), lib} << false
        << QStringLiteral("No BR card was found");
    // The library exists and is a folder, but has no songs folder of a card in it, so the path is
    // found and then refused for what it is.
    QTest::newRow("card not BR") << QStringList{QStringLiteral("songs"), QStringLiteral("--card"),
                                                QStringLiteral("{library}")}
                                 << true << QStringLiteral("is not a BR card");
    QTest::newRow("unknown card label") << QStringList{QStringLiteral("songs"), QStringLiteral("--card"),
                                                       QStringLiteral("MICRO_BR")}
                                        << true << QStringLiteral("No BR card has the label or folder \"MICRO_BR\"");
    // A library that is not there is refused and not created; the snapshot in badInput() would
    // show a new folder.
    QTest::newRow("library missing") << QStringList{QStringLiteral("backup"), QStringLiteral("SONG0003"),
                                                    QStringLiteral("--library"), QStringLiteral("{library}/gone")}
                                     << true << QStringLiteral("does not exist.");
    QTest::newRow("unknown backup") << QStringList{QStringLiteral("restore"), QStringLiteral("New song"),
                                                   QStringLiteral("--library"), lib}
                                    << true << QStringLiteral("There is no song backup \"New song\"");
    // The snowman has no place in Windows-1252, the encoding the title is read in, so it is
    // refused and named in the message. The "é" that restoreDone() uses does have one.
    QTest::newRow("title the card cannot store")
        << QStringList{QStringLiteral("restore"), QStringLiteral("Old song"),  QStringLiteral("--title"),
                       QStringLiteral("Take ☃"),  QStringLiteral("--library"), lib}
        << true << QStringLiteral("The title cannot hold \"☃\"");
    // The song name accepts less than the title: "É" is refused here although accented letters are
    // allowed in a title.
    QTest::newRow("name the card cannot store")
        << QStringList{QStringLiteral("restore"), QStringLiteral("Old song"),  QStringLiteral("--name"),
                       QStringLiteral("Émile"),   QStringLiteral("--library"), lib}
        << true << QStringLiteral("The song name cannot hold \"É\"");
    QTest::newRow("backup --new with a song")
        << QStringList{QStringLiteral("backup"), QStringLiteral("--new"), QStringLiteral("SONG0003"),
                       QStringLiteral("--library"), lib}
        << true << QStringLiteral("backup --new takes no operand: \"SONG0003\".");
    QTest::newRow("backup --new with a name")
        << QStringList{QStringLiteral("backup"), QStringLiteral("--new"),     QStringLiteral("--as"),
                       QStringLiteral("x"),      QStringLiteral("--library"), lib}
        << true << QStringLiteral("--as does not go with backup --new.");
    QTest::newRow("backup --new without card")
        << QStringList{QStringLiteral("backup"), QStringLiteral("--new"), QStringLiteral("--library"), lib} << false
        << QStringLiteral("No BR card was found");
    QTest::newRow("songs of a missing library")
        << QStringList{QStringLiteral("songs"), QStringLiteral("--library"), QStringLiteral("{library}/gone")} << true
        << QStringLiteral("does not exist.");
    // The first name is valid and the second is not. Since badInput() wants empty output, the
    // names have to be checked before the first backup is verified.
    QTest::newRow("unknown backup to verify")
        << QStringList{QStringLiteral("verify"), QStringLiteral("Old song"), QStringLiteral("New song"),
                       QStringLiteral("--library"), lib}
        << true << QStringLiteral("There is no song backup \"New song\"");
    // What the window's boxes would refuse or Corvane could not keep.
    const auto backupAs = [&](const QString &name) {
        // Both helpers take lib by reference and are used within this function alone. They build a
        // command that is right except for the one value under test.
        return QStringList{QStringLiteral("backup"),    QStringLiteral("SONG0003"),
                           QStringLiteral("--as"),      name,
                           QStringLiteral("--library"), lib};
    };
    const auto restoreWith = [&](const QString &option, const QString &value) {
        return QStringList{
            QStringLiteral("restore"), QStringLiteral("Old song"), option, value, QStringLiteral("--library"), lib};
    };
    // 300 characters, more than the 255 bytes the usual Linux file systems allow for one name.
    QTest::newRow("folder name too long")
        << backupAs(QString(300, u'x')) << true << QStringLiteral("File name too long.");
    QTest::newRow("folder name with a tab")
        << backupAs(QStringLiteral("Take\tone")) << true << QStringLiteral("Folder name contains control characters.");
    QTest::newRow("folder name with a line break")
        << backupAs(QStringLiteral("Take\none")) << true << QStringLiteral("Folder name contains control characters.");
    QTest::newRow("folder name with an escape") << backupAs(QStringLiteral("Take\x1b[2J")) << true
                                                << QStringLiteral("Folder name contains control characters.");
    // "TOOLONGNAME" has 11 characters, and the field on the card holds 8. It is refused and not
    // cut short, so the user is not left with a name other than the one typed.
    QTest::newRow("song name too long") << restoreWith(QStringLiteral("--name"), QStringLiteral("TOOLONGNAME")) << true
                                        << QStringLiteral("The song name is longer than 8 characters.");
    // An option given with an empty value is not the same as an option left out: without --name
    // the stored name is kept, while an empty one is an error. The next row has spaces alone,
    // which count as blank too.
    QTest::newRow("song name empty") << restoreWith(QStringLiteral("--name"), QString()) << true
                                     << QStringLiteral("The song name cannot be blank.");
    QTest::newRow("song name blank") << restoreWith(QStringLiteral("--name"), QStringLiteral("   ")) << true
                                     << QStringLiteral("The song name cannot be blank");
    // 32,768 characters, one more than the longest title allowed, so the row tests the exact
    // limit.
    QTest::newRow("title too long") << restoreWith(QStringLiteral("--title"), QString(32'768, u't')) << true
                                    << QStringLiteral("The title is longer than 32,767 characters");
    QTest::newRow("option of another command")
        << QStringList{QStringLiteral("restore"), QStringLiteral("Old song"),  QStringLiteral("--as"),
                       QStringLiteral("x"),       QStringLiteral("--library"), lib}
        << true << QStringLiteral("--as does not go with restore.");
}

// Each row has to end the same way: status 2, one line on stderr, nothing on stdout and not a byte
// changed on the card or in the library.
void TestCli::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, withCard);
    QFETCH(QString, message);
    World world;
    // QFETCH made a local copy of the row's list, so the change does not reach the table.
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("{library}"), world.library);
    QProcessEnvironment env = world.env;
    // The machine's own volumes are not listed (the tests' switch), so
    // without the simulated card there is no card at all.
    if (!withCard)
        env.insert(QStringLiteral("CORVANE_SIMULATED_VOLUMES"), QString());
    // Covers the whole temporary folder, so it also notices a file made beside the card or the
    // library.
    const QByteArray before = snapshot(world.dir.path());

    const Result result = world.run(arguments, env);

    QCOMPARE(result.exitCode, 2);
    const QString err = QString::fromUtf8(result.err);
    QVERIFY2(err.contains(message), qPrintable(err));
    // Counts the newline that ends the message, so exactly one line was printed. A usage text
    // after the message would fail here.
    QCOMPARE(err.count(u'\n'), 1);  // one line
    // Whoever pipes the output into another program must not get an error message as data.
    QVERIFY2(result.out.isEmpty(), result.out.constData());
    QCOMPARE(snapshot(world.dir.path()), before);
}

// The rows pair the default choice with the choice by label, for reading as well as for writing. A
// path is the one thing that can tell these two cards apart.
void TestCli::twoCardsOfOneLabel_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("songs, default card") << QStringList{QStringLiteral("songs")};
    // Written in lower case, so the row also shows that case is ignored when the label is
    // compared: it still matches both cards.
    QTest::newRow("songs, by label") << QStringList{QStringLiteral("songs"), QStringLiteral("--card"),
                                                    QStringLiteral("boss_br-800")};
    QTest::newRow("backup, default card")
        << QStringList{QStringLiteral("backup"), QStringLiteral("SONG0003"),  QStringLiteral("--as"),
                       QStringLiteral("New"),    QStringLiteral("--library"), QStringLiteral("{library}")};
    QTest::newRow("backup --new, by label")
        << QStringList{QStringLiteral("backup"),      QStringLiteral("--new"),     QStringLiteral("--card"),
                       QStringLiteral("BOSS_BR-800"), QStringLiteral("--library"), QStringLiteral("{library}")};
    QTest::newRow("restore, default card") << QStringList{QStringLiteral("restore"), QStringLiteral("Old song"),
                                                          QStringLiteral("--library"), QStringLiteral("{library}")};
    QTest::newRow("restore, by label") << QStringList{QStringLiteral("restore"),   QStringLiteral("Old song"),
                                                      QStringLiteral("--card"),    QStringLiteral("BOSS_BR-800"),
                                                      QStringLiteral("--library"), QStringLiteral("{library}")};
}

void TestCli::twoCardsOfOneLabel()
{
    // Two readers, each with a card labelled BOSS_BR-800: neither the label
    // nor the default pick tells which one is meant.
    QFETCH(QStringList, arguments);
    World world;
    const QString otherRoot = world.dir.filePath(QStringLiteral("other"));
    const QString otherSongs = makeCard(otherRoot);
    // A different song from those on the first card. It also sets the slot of the restore further
    // down, which comes after SONG0042.
    makeSong(otherSongs, QStringLiteral("SONG0042.BR0"), QStringLiteral("BR-800"), QStringLiteral("OTHER"));
    QProcessEnvironment env = world.env;
    env.insert(QStringLiteral("CORVANE_SIMULATED_VOLUMES"),
               QStringLiteral("BOSS_BR-800=%1;BOSS_BR-800=%2").arg(world.cardRoot, otherRoot));
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("{library}"), world.library);
    const QByteArray before = snapshot(world.dir.path());

    const Result result = world.run(arguments, env);
    QCOMPARE(result.exitCode, 2);
    const QString err = QString::fromUtf8(result.err);
    // The message gives the root of each card, with the "/" that Volume::rootPath ends in, so the
    // user can copy one of them after --card.
    QVERIFY2(
        err.contains(QStringLiteral(
                         "2 BR cards have the label \"BOSS_BR-800\": %1/, %2/. Name the one you mean with --card PATH.")
                         .arg(world.cardRoot, otherRoot)),
        qPrintable(err));
    QCOMPARE(err.count(u'\n'), 1);
    QVERIFY2(result.out.isEmpty(), result.out.constData());
    // The refusal comes before a staging folder or a backup is made on either side.
    QCOMPARE(snapshot(world.dir.path()), before);

    // Named by its path, the second card is the one written to.
    if (arguments.first() == QLatin1String("restore")) {
        const Result named = world.run(world.withLibrary({QStringLiteral("restore"), QStringLiteral("Old song"),
                                                          QStringLiteral("--card"), otherRoot}),
                                       env);
        QCOMPARE(named.exitCode, 0);
        // SONG0042 is the highest slot on that card, so the restore lands in SONG0043. The next
        // check looks at the slot the first card would have used and wants it absent.
        QCOMPARE(audioOf(otherSongs + QStringLiteral("/SONG0043.BR0")), audioOf(world.backup));
        QVERIFY(!QFileInfo::exists(world.songs + QStringLiteral("/SONG0004.BR0")));
    }
}

void TestCli::twoCardsOfDifferentLabels_data()
{
    // The backup restored first onto the card named; none for a backup.
    QTest::addColumn<QStringList>("arguments");
    // Also tells the test which way the transfer went: a name means a restore onto the card, an
    // empty text a backup from it.
    QTest::addColumn<QString>("restoredFirst");
    QTest::newRow("restore") << QStringList{QStringLiteral("restore"), QStringLiteral("Old song")}
                             << QStringLiteral("Old song");
    // "Kept take" is not one of the World's backups; the test makes it before it runs the row.
    QTest::newRow("restore several") << QStringList{QStringLiteral("restore"), QStringLiteral("Old song"),
                                                    QStringLiteral("Kept take")}
                                     << QStringLiteral("Old song");
    // The label names the backups (those of the old card), not the card written to.
    QTest::newRow("restore --card-of") << QStringList{QStringLiteral("restore"), QStringLiteral("--card-of"),
                                                      QStringLiteral("BOSS_BR-800")}
                                       << QStringLiteral("Kept take");
    // SONG0042 is on one of the two cards alone, so the program could work out which is meant. It
    // is still expected to refuse: which card is used must not depend on what the cards happen to
    // hold.
    QTest::newRow("backup") << QStringList{QStringLiteral("backup"), QStringLiteral("SONG0042"), QStringLiteral("--as"),
                                           QStringLiteral("New")}
                            << QString();
    QTest::newRow("backup --new") << QStringList{QStringLiteral("backup"), QStringLiteral("--new")} << QString();
}

void TestCli::twoCardsOfDifferentLabels()
{
    // An old BR-800 card and a new Micro BR card in two readers: a transfer
    // without --card would have to guess which card it reads or writes.
    QFETCH(QStringList, arguments);
    QFETCH(QString, restoredFirst);
    World world;
    const QString otherRoot = world.dir.filePath(QStringLiteral("other"));
    const QString otherSongs = makeCard(otherRoot);
    const QString otherSong = makeSong(otherSongs, QStringLiteral("SONG0042.BR0"), QStringLiteral("Micro BR"),
                                       QStringLiteral("OTHER"), QStringLiteral("Other take"));
    QProcessEnvironment env = world.env;
    env.insert(QStringLiteral("CORVANE_SIMULATED_VOLUMES"),
               QStringLiteral("BOSS_BR-800=%1;MICRO_BR=%2").arg(world.cardRoot, otherRoot));
    // A backup whose manifest names the BR-800 card, for --card-of.
    QCOMPARE(world
                 .run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003"), QStringLiteral("--as"),
                                         QStringLiteral("Kept take"), QStringLiteral("--card"),
                                         QStringLiteral("BOSS_BR-800")}),
                      env)
                 .exitCode,
             0);
    // Taken after the preparing backup, so "Kept take" belongs to the state that must stay as it
    // is.
    const QByteArray before = snapshot(world.dir.path());
    const QByteArray cardBefore = snapshot(world.cardRoot);
    const QByteArray otherBefore = snapshot(otherRoot);
    const QStringList libraryBefore = entriesOf(world.library);

    const Result refused = world.run(world.withLibrary(arguments), env);
    QCOMPARE(refused.exitCode, 2);
    const QString err = QString::fromUtf8(refused.err);
    // Compared as a whole and not by a fragment, so an extra line or another order of the cards
    // fails as well. Here the labels differ, so they are shown and offered as a way to choose.
    QCOMPARE(
        err,
        QStringLiteral("corvane-cli: 2 BR cards are attached: %1/ (BOSS_BR-800), %2/ (MICRO_BR). Name the one you mean "
                       "with --card PATH or --card LABEL.\n")
            .arg(world.cardRoot, otherRoot));
    QVERIFY2(refused.out.isEmpty(), refused.out.constData());
    QCOMPARE(snapshot(world.dir.path()), before);

    // Named, the Micro BR card is the one read or written, and only it.
    const Result named =
        world.run(world.withLibrary(arguments << QStringLiteral("--card") << QStringLiteral("MICRO_BR")), env);
    QVERIFY2(named.exitCode == 0, named.err.constData());
    // The first card must stay untouched whichever way the transfer goes.
    QCOMPARE(snapshot(world.cardRoot), cardBefore);
    if (!restoredFirst.isEmpty()) {
        // SONG0043 follows SONG0042. With several backups the first named goes there, and the name
        // in the row says whose audio to expect.
        QCOMPARE(audioOf(otherSongs + QStringLiteral("/SONG0043.BR0")),
                 audioOf(world.library + u'/' + restoredFirst + QStringLiteral("/BR")));
        // Names alone are compared, because a restore writes its record into the folder of the
        // backup; a full snapshot would differ.
        QCOMPARE(entriesOf(world.library), libraryBefore);
        return;
    }
    // From here on the row was a backup, which must leave the card it reads as it was.
    QCOMPARE(snapshot(otherRoot), otherBefore);
    QStringList made = entriesOf(world.library);
    // Taking away what was there before leaves the new backup. Its name differs from row to row,
    // "New" when given with --as and one the program picks with --new, so it is found and not
    // spelled out.
    for (const QString &name : libraryBefore)
        made.removeOne(name);
    QCOMPARE(made.size(), 1);
    QString why;
    QVERIFY2(TestSupport::treesEqual(otherSong, world.library + u'/' + made.first() + QStringLiteral("/BR"), &why),
             qPrintable(why));
}

void TestCli::controlCharactersShownVisibly()
{
    // A title with an escape sequence and a tab, a backup folder made by
    // hand with an escape sequence and a line break: shown as escapes in
    // the plain listings, each row on its one line; JSON keeps them as they are.
    World world;
    // Holds an escape sequence that clears the screen on many terminals, a tab and the DEL
    // character, which are three different kinds of control character.
    const QString title = QStringLiteral("Clear\x1b[2J\tall\x7f");
    makeSong(world.songs, QStringLiteral("SONG0005.BR0"), QStringLiteral("BR-800"), QStringLiteral("EVIL"), title);
    const QString backupName = QStringLiteral("Red\x1b[31m\nline");
    makeBackup(world.library, backupName, QStringLiteral("BR-800"), QStringLiteral("EVIL"));

    const Result songs = world.run(world.withLibrary({QStringLiteral("songs")}));
    QCOMPARE(songs.exitCode, 0);
    QVERIFY2(!songs.out.contains('\x1b') && !songs.out.contains('\t'), songs.out.constData());
    // In the source the doubled backslash is one backslash of text, so the output is expected to
    // show the four characters \x1b in place of the one escape character.
    QVERIFY2(songs.out.contains("Clear\\x1b[2J\\tall\\x7f"), songs.out.constData());
    // A line break or an escape that got through would change this count or the look of a row;
    // with one row per song, scripts can go through the listing by line.
    QCOMPARE(songs.out.count('\n'), 5);  // heading, three songs, status line

    const Result backups = world.run(world.withLibrary({QStringLiteral("backups")}));
    QCOMPARE(backups.exitCode, 0);
    QVERIFY2(!backups.out.contains('\x1b'), backups.out.constData());
    QVERIFY2(backups.out.contains("Red\\x1b[31m\\nline"), backups.out.constData());
    // The second backup has a line break in its name. Printed raw it would make five lines.
    QCOMPARE(backups.out.count('\n'), 4);  // heading, two backups, status line

    // A backup restored from that folder names it on one line as well.
    const Result restored = world.run(
        world.withLibrary({QStringLiteral("restore"), backupName, QStringLiteral("--title"), QStringLiteral("Plain")}));
    QCOMPARE(restored.exitCode, 0);
    // The backup was named on the command line with its real characters and found that way. The
    // escapes are a matter of display and are not needed to name it.
    QVERIFY2(restored.out.startsWith("Red\\x1b[31m\\nline -> "), restored.out.constData());

    const Result json = world.run(world.withLibrary({QStringLiteral("songs"), QStringLiteral("--json")}));
    QCOMPARE(json.exitCode, 0);
    QJsonParseError parsed;
    // Result::json() turns text it cannot parse into an empty object without a word, so the parse
    // is done once more here to see the error itself.
    QJsonDocument::fromJson(json.out, &parsed);
    QCOMPARE(parsed.error, QJsonParseError::NoError);
    QCOMPARE(songOf(json.json(), QStringLiteral("SONG0005"))[QStringLiteral("title")].toString(), title);
    const QJsonArray listed = world.run(world.withLibrary({QStringLiteral("backups"), QStringLiteral("--json")}))
                                  .json()[QStringLiteral("backups")]
                                  .toArray();
    QStringList names;
    for (const QJsonValue &backup : listed)
        names << backup[QStringLiteral("name")].toString();
    // The JSON must give the name unchanged, since a program may pass it back to restore, where
    // the escaped form would name no folder.
    QVERIFY2(names.contains(backupName), qPrintable(names.join(u'|')));
}

void TestCli::carriageReturnsAndC1ControlsShownVisibly()
{
    // A carriage return sends the cursor back over what was printed; C1
    // controls (U+0080 to U+009F) act on many terminals as ESC sequences do
    // (U+009B is CSI). Song name and title come from the card's bytes (a
    // title is read as Windows-1252, where only the bytes it leaves
    // undefined, such as 0x81 and 0x9D, stay C1 controls), a backup's name
    // from a folder made by hand.
    World world;
    const QString title = QStringLiteral("Hidden\rShown\u009d2J\u0081");
    makeSong(world.songs, QStringLiteral("SONG0005.BR0"), QStringLiteral("BR-800"), QStringLiteral("AB\u009bCD"),
             title);
    const QString backupName = QStringLiteral("Over\rwrite\u009b31m\u0090");
    makeBackup(world.library, backupName, QStringLiteral("BR-800"), QStringLiteral("NAME"), QStringLiteral("Plain"));
    // Decodes before it looks. In UTF-8 the values 0x80 to 0x9f also occur inside ordinary
    // characters, "É" being the bytes C3 89, so a search through the raw bytes would report
    // letters as controls.
    const auto rawControls = [](const QByteArray &out) {
        const QString text = QString::fromUtf8(out);
        return text.contains(u'\r') || std::any_of(text.cbegin(), text.cend(), [](QChar c) {
                   return c.unicode() >= 0x80 && c.unicode() <= 0x9f;
               });
    };

    const Result songs = world.run(world.withLibrary({QStringLiteral("songs")}));
    QCOMPARE(songs.exitCode, 0);
    // On failure the output is shown in hex: printed as it is, the very characters being looked
    // for would act on the terminal of whoever reads the test log.
    QVERIFY2(!rawControls(songs.out), songs.out.toHex(' ').constData());
    QVERIFY2(songs.out.contains("Hidden\\rShown\\x9d2J\\x81"), songs.out.constData());
    // The song name takes another way from the card to the screen than the title, so it is checked
    // by itself.
    QVERIFY2(songs.out.contains("AB\\x9bCD"), songs.out.constData());

    const Result backups = world.run(world.withLibrary({QStringLiteral("backups")}));
    QCOMPARE(backups.exitCode, 0);
    QVERIFY2(!rawControls(backups.out), backups.out.toHex(' ').constData());
    QVERIFY2(backups.out.contains("Over\\rwrite\\x9b31m\\x90"), backups.out.constData());

    const Result restored = world.run(world.withLibrary({QStringLiteral("restore"), backupName}));
    QCOMPARE(restored.exitCode, 0);
    QVERIFY2(!rawControls(restored.out), restored.out.toHex(' ').constData());
    // The line a transfer prints is built apart from the listings and needs the same treatment.
    QVERIFY2(restored.out.startsWith("Over\\rwrite\\x9b31m\\x90 -> "), restored.out.constData());
}

// Covers listings, JSON, a check and the help text, so that no way of printing reports success
// when the output was lost.
void TestCli::outputThatCannotBeWritten_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("cards") << QStringList{QStringLiteral("cards")};
    QTest::newRow("songs") << QStringList{QStringLiteral("songs"), QStringLiteral("--library"),
                                          QStringLiteral("{library}")};
    QTest::newRow("songs as JSON") << QStringList{QStringLiteral("songs"), QStringLiteral("--json")};
    QTest::newRow("backups") << QStringList{QStringLiteral("backups"), QStringLiteral("--library"),
                                            QStringLiteral("{library}")};
    QTest::newRow("verify") << QStringList{QStringLiteral("verify"), QStringLiteral("--library"),
                                           QStringLiteral("{library}")};
    QTest::newRow("help") << QStringList{QStringLiteral("--help")};
}

void TestCli::outputThatCannotBeWritten()
{
    // Every listing written to a full disk: exit 1 and why, on stderr.
    QFETCH(QStringList, arguments);
    World world;
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("{library}"), world.library);
    // World::run() reads stdout through a pipe, which does not fail, so the process is set up by
    // hand here.
    QProcess process;
    process.setProcessEnvironment(world.env);
    // /dev/full is a Linux device that refuses each write with "No space left on device", which
    // gives a full disk without having to fill one.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(CORVANE_CLI), arguments);
    QVERIFY(process.waitForFinished(120'000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QByteArray err = process.readAllStandardError();
    // The command itself may have gone well. What counts is that the reader did not get the
    // result, so a script must not see 0.
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.contains("corvane-cli: The output could not be written: No space left on device."), err.constData());
}

void TestCli::failedCopy()
{
    // A write of the copy fails: exit status 1, the file and the reason
    // named, nothing kept.
    World world;
    // Compared again after both runs, so neither a half-made backup nor a staging folder may stay
    // behind.
    const QByteArray libraryBefore = snapshot(world.library);
    const Result result =
        world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003"), QStringLiteral("--as"),
                                     QStringLiteral("Lost"), QStringLiteral("--json")}),
                  world.shimmed(QStringLiteral("eio:write:copy/BR/SUB/TAKE0002.BR0")));
    QCOMPARE(result.exitCode, 1);
    const QJsonObject transfer = result.json().value(QStringLiteral("transfers")).toArray().first().toObject();
    QVERIFY(!transfer[QStringLiteral("succeeded")].toBool());
    // The system's text for EIO, the error the shim returns. The program passes it on as a field
    // of its own, apart from the sentence in "text".
    QCOMPARE(transfer[QStringLiteral("reason")].toString(), QStringLiteral("Input/output error"));
    QVERIFY2(transfer[QStringLiteral("failedPath")].toString().endsWith(QStringLiteral("SUB/TAKE0002.BR0")),
             qPrintable(transfer[QStringLiteral("failedPath")].toString()));
    // The write fails in the staging folder, in a path that ends in copy/BR/SUB, but the message
    // names the place where the file was to end up, under "Lost". That is a path the user knows.
    QVERIFY2(transfer[QStringLiteral("text")].toString().contains(world.library
                                                                  + QStringLiteral("/Lost/BR/SUB/TAKE0002.BR0")),
             qPrintable(transfer[QStringLiteral("text")].toString()));
    QCOMPARE(snapshot(world.library), libraryBefore);

    // The same as text, on stderr.
    const Result text = world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003"),
                                                     QStringLiteral("--as"), QStringLiteral("Lost")}),
                                  world.shimmed(QStringLiteral("eio:write:copy/BR/SUB/TAKE0002.BR0")));
    QCOMPARE(text.exitCode, 1);
    // As text the report goes to stderr and adds what became of the library. The name "Lost" is
    // free again for this second run, because the first one kept nothing.
    QVERIFY2(text.err.contains("Input/output error") && text.err.contains("Nothing was kept in the library."),
             text.err.constData());
    QCOMPARE(snapshot(world.library), libraryBefore);
}

void TestCli::systemReasonsInJsonStayEnglish()
{
    // Under a German locale the system's reasons are German in the text
    // output and English in --json, which programs read.
    World world;
    // The German locale is built into the test's own folder, so the test does not depend on which
    // locales the machine has installed. It does need localedef and its sources.
    const QString locales = world.dir.filePath(QStringLiteral("locales"));
    QVERIFY(QDir().mkpath(locales));
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                     locales + QStringLiteral("/de_DE.UTF-8")});
    QVERIFY(localedef.waitForFinished(120'000));
    QVERIFY2(localedef.exitCode() == 0, localedef.readAllStandardError().constData());
    QProcessEnvironment german = world.shimmed(QStringLiteral("eio:write:copy/BR/SUB/TAKE0002.BR0"));
    // LOCPATH makes the C library look for locales in that folder, LANG chooses the one to use and
    // LANGUAGE the language of the translated messages. LANG alone would not find a locale that is
    // not installed.
    german.insert(QStringLiteral("LOCPATH"), locales);
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    const QStringList arguments = world.withLibrary(
        {QStringLiteral("backup"), QStringLiteral("SONG0003"), QStringLiteral("--as"), QStringLiteral("Lost")});

    const Result text = world.run(arguments, german);
    QCOMPARE(text.exitCode, 1);
    // "Eingabe-/Ausgabefehler" is the C library's German for "Input/output error". It also proves
    // that the locale took effect; otherwise the English found in the JSON below would show
    // nothing.
    QVERIFY2(text.err.contains("Eingabe-/Ausgabefehler"), text.err.constData());

    const Result json = world.run(arguments + QStringList{QStringLiteral("--json")}, german);
    QCOMPARE(json.exitCode, 1);
    const QJsonObject transfer = json.json().value(QStringLiteral("transfers")).toArray().first().toObject();
    QCOMPARE(transfer[QStringLiteral("reason")].toString(), QStringLiteral("Input/output error"));
    // The reason appears twice in JSON, as a field and inside the sentence, and both must stay in
    // English.
    QVERIFY2(transfer[QStringLiteral("text")].toString().contains(QStringLiteral("Input/output error")),
             qPrintable(transfer[QStringLiteral("text")].toString()));
}

void TestCli::interruptCancels()
{
    // Ctrl-C while the second file is being copied: the copy's cancel path,
    // nothing of it kept.
    World world;
    // This path lies outside the card and the library, so the marker does not disturb their
    // snapshots.
    const QString marker = world.dir.filePath(QStringLiteral("held"));
    const QByteArray libraryBefore = snapshot(world.library);
    std::unique_ptr<QProcess> process(
        world.start(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003"), QStringLiteral("--as"),
                                       QStringLiteral("Cut")}),
                    world.shimmed(QStringLiteral("hold:open:copy/BR/SUB/TAKE0002.BR0"), marker)));
    // Waits until the program stands at the opening of the second file. The signal then falls at a
    // known point of the copy, however fast or slow the machine is.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 60'000);
    // Sent while the program is held. If the marker were removed first, the copy could be finished
    // before the signal arrived.
    QCOMPARE(::kill(pid_t(process->processId()), SIGINT), 0);
    QVERIFY(QFile::remove(marker));
    QVERIFY(process->waitForFinished(60'000));
    // A normal exit means that the program caught the signal, tidied up and ended by itself.
    // Killed by the signal it would count as a crash and leave its staging folder behind.
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 1);
    const QByteArray err = process->readAllStandardError();
    QVERIFY2(err.contains("The copy was cancelled. The song was not backed up."), err.constData());
    QCOMPARE(snapshot(world.library), libraryBefore);
}

// A restore is covered as well as a backup because its staging folder lies on the card, in the
// songs folder, and has to be cleared away there.
void TestCli::terminatedTransferKeepsNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("backup, SIGTERM") << QStringLiteral("backup") << int(SIGTERM);
    QTest::newRow("backup, SIGHUP") << QStringLiteral("backup") << int(SIGHUP);
    QTest::newRow("restore, SIGTERM") << QStringLiteral("restore") << int(SIGTERM);
}

void TestCli::terminatedTransferKeepsNothing()
{
    // A shutdown or a closed terminal while the second file is being copied
    // takes the copy's cancel path, as Ctrl-C does: nothing complete-looking
    // and no staging folder is left, and the program says so with exit 1.
    QFETCH(QString, kind);
    QFETCH(int, signalNumber);
    World world;
    const bool backup = kind == QLatin1String("backup");
    const QString marker = world.dir.filePath(QStringLiteral("held"));
    const QByteArray libraryBefore = snapshot(world.library);
    const QByteArray cardBefore = snapshot(world.cardRoot);
    const QStringList arguments = backup ? QStringList{QStringLiteral("backup"), QStringLiteral("SONG0003"),
                                                       QStringLiteral("--as"), QStringLiteral("Cut")}
                                         : QStringList{QStringLiteral("restore"), QStringLiteral("Old song")};
    // The two paths differ because a backup puts the song one level down, in BR, beside the
    // manifest, while a slot on the card holds the takes directly. The ".TMP" is the end of the
    // name of the staging folder on the card.
    const QString fault = backup ? QStringLiteral("hold:open:copy/BR/SUB/TAKE0002.BR0")
                                 : QStringLiteral("hold:open:.TMP/copy/SUB/TAKE0002.BR0");
    std::unique_ptr<QProcess> process(world.start(world.withLibrary(arguments), world.shimmed(fault, marker)));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 60'000);
    QCOMPARE(::kill(pid_t(process->processId()), signalNumber), 0);
    QVERIFY(QFile::remove(marker));
    QVERIFY(process->waitForFinished(60'000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 1);
    const QByteArray err = process->readAllStandardError();
    // The part of the message common to both kinds; the sentence after it says what did not happen
    // and differs between backup and restore.
    QVERIFY2(err.contains("The copy was cancelled."), err.constData());
    // Both sides are compared whichever way the copy went. For the restore this also means that no
    // record of it was written beside the backup.
    QCOMPARE(snapshot(world.library), libraryBefore);
    QCOMPARE(snapshot(world.cardRoot), cardBefore);
}

void TestCli::hangUpIgnoredUnderNohup()
{
    // Started with SIGHUP ignored (nohup): a closed terminal does not stop
    // the copy, which finishes.
    World world;
    const QString marker = world.dir.filePath(QStringLiteral("held"));
    // Built by hand because World::start() sets SIGHUP back to its default, which is the opposite
    // of what this test needs.
    QProcess process;
    process.setProcessEnvironment(world.shimmed(QStringLiteral("hold:open:copy/BR/SUB/TAKE0002.BR0"), marker));
    // nohup does the same: the signal is ignored in the child before exec, and the program
    // inherits that. A program that set its own handler without looking would lose it.
    process.setChildProcessModifier([] { ::signal(SIGHUP, SIG_IGN); });
    process.start(QStringLiteral(CORVANE_CLI),
                  world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003"), QStringLiteral("--as"),
                                     QStringLiteral("Kept")}));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 60'000);
    // The signal is sent while the copy is held half-way, so a copy that did react to it could not
    // end with 0 and a complete tree.
    QCOMPARE(::kill(pid_t(process.processId()), SIGHUP), 0);
    QVERIFY(QFile::remove(marker));
    QVERIFY(process.waitForFinished(60'000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QString why;
    QVERIFY2(TestSupport::treesEqual(world.song, world.library + QStringLiteral("/Kept/BR"), &why), qPrintable(why));
}

// Each row pairs the side where the copy was cut off with a command that reads that side: the
// library for a backup, the card for a restore.
void TestCli::leftoverRemovedByTheNextCommand_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("next");
    QTest::newRow("backup, then backups") << QStringLiteral("backup") << QStringList{QStringLiteral("backups")};
    QTest::newRow("backup, then songs") << QStringLiteral("backup") << QStringList{QStringLiteral("songs")};
    QTest::newRow("backup, then verify") << QStringLiteral("backup") << QStringList{QStringLiteral("verify")};
    QTest::newRow("restore, then songs") << QStringLiteral("restore") << QStringList{QStringLiteral("songs")};
    QTest::newRow("restore, then cards") << QStringLiteral("restore") << QStringList{QStringLiteral("cards")};
}

void TestCli::leftoverRemovedByTheNextCommand()
{
    // A copy killed outright (SIGKILL: no cancel path) leaves its staging
    // folder; the next command that reads that side removes it, and only it.
    QFETCH(QString, kind);
    QFETCH(QStringList, next);
    World world;
    const bool backup = kind == QLatin1String("backup");
    const QString marker = world.dir.filePath(QStringLiteral("held"));
    // The folder in which the staging folder of this kind of copy is made.
    const QString side = backup ? world.library : world.songs;
    const QStringList entriesBefore = entriesOf(side);
    const QByteArray libraryBefore = snapshot(world.library);
    const QByteArray cardBefore = snapshot(world.cardRoot);
    const QStringList arguments = backup ? QStringList{QStringLiteral("backup"), QStringLiteral("SONG0003"),
                                                       QStringLiteral("--as"), QStringLiteral("Cut")}
                                         : QStringList{QStringLiteral("restore"), QStringLiteral("Old song")};
    const QString fault = backup ? QStringLiteral("hold:open:copy/BR/SUB/TAKE0002.BR0")
                                 : QStringLiteral("hold:open:.TMP/copy/SUB/TAKE0002.BR0");
    std::unique_ptr<QProcess> process(world.start(world.withLibrary(arguments), world.shimmed(fault, marker)));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 60'000);
    // Sends SIGKILL, which a program cannot catch. The marker is left where it is; the next run
    // has no shim and does not look at it.
    process->kill();
    QVERIFY(process->waitForFinished(60'000));
    // Whatever is there now and was not before is the leftover. There has to be exactly one, or
    // the test would not show that the next command removes it.
    QStringList leftovers = entriesOf(side);
    for (const QString &entry : entriesBefore)
        leftovers.removeAll(entry);
    QCOMPARE(leftovers.size(), 1);
    // Asks the program's own rule for staging names, since that rule decides what the clean-up may
    // delete. The place is part of the question, as the names on a card differ from those in a
    // library.
    QVERIFY2(IsStagingName(leftovers.first(), backup ? StagingPlace::Library : StagingPlace::Card),
             qPrintable(leftovers.first()));

    // "cards" is run as it stands, the other commands with the library of the test.
    const Result result = world.run(next.first() == QLatin1String("cards") ? next : world.withLibrary(next));
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(entriesOf(side), entriesBefore);
    // The names are back to what they were and the contents too, so the clean-up took nothing but
    // the leftover.
    QCOMPARE(snapshot(world.library), libraryBefore);
    QCOMPARE(snapshot(world.cardRoot), cardBefore);
}

void TestCli::twoRestoresAtOnce()
{
    // The first restore is held half-way after it chose SONG0004; the second
    // chooses the same slot and finishes first. The first one's staging
    // folder survives the second's clean-up (it is locked), and the first
    // then takes the next free slot.
    World world;
    const QString marker = world.dir.filePath(QStringLiteral("held"));
    std::unique_ptr<QProcess> first(world.start(
        world.withLibrary({QStringLiteral("restore"), QStringLiteral("Old song"), QStringLiteral("--json")}),
        world.shimmed(QStringLiteral("hold:open:.TMP/copy/SUB/TAKE0002.BR0"), marker)));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 60'000);
    // The name is noted now to check later that this same folder outlived the second restore, not
    // merely that some staging folder is there.
    QStringList staging;
    for (const QString &name : entriesOf(world.songs)) {
        if (IsStagingName(name, StagingPlace::Card))
            staging << name;
    }
    QCOMPARE(staging.size(), 1);

    // The title "Second" marks this copy. Both restores write the same audio, so the titles are
    // what tells later which one took which slot.
    const Result second =
        world.run(world.withLibrary({QStringLiteral("restore"), QStringLiteral("Old song"), QStringLiteral("--title"),
                                     QStringLiteral("Second"), QStringLiteral("--json")}));
    QCOMPARE(second.exitCode, 0);
    // The held restore has not taken its slot yet, as its copy still lies in the staging folder.
    // The number is therefore still free for this one.
    QCOMPARE(second.json()[QStringLiteral("transfers")].toArray().first()[QStringLiteral("slot")].toString(),
             QStringLiteral("SONG0004.BR0"));
    QVERIFY2(QFileInfo(world.songs + u'/' + staging.first()).isDir(), "the held restore's staging folder was removed");

    QVERIFY(QFile::remove(marker));
    // Only now does the first restore get to its end, where it finds SONG0004 in use and has to
    // settle for another slot without writing over it.
    QVERIFY(first->waitForFinished(60'000));
    QCOMPARE(first->exitCode(), 0);
    const QJsonObject transfer = QJsonDocument::fromJson(first->readAllStandardOutput())[QStringLiteral("transfers")]
                                     .toArray()
                                     .first()
                                     .toObject();
    QVERIFY(transfer[QStringLiteral("succeeded")].toBool());
    QCOMPARE(transfer[QStringLiteral("slot")].toString(), QStringLiteral("SONG0005.BR0"));

    QCOMPARE(audioOf(world.songs + QStringLiteral("/SONG0004.BR0")), audioOf(world.backup));
    QCOMPARE(audioOf(world.songs + QStringLiteral("/SONG0005.BR0")), audioOf(world.backup));
    QCOMPARE(ReadSongTitle(world.songs + QStringLiteral("/SONG0004.BR0")), QStringLiteral("Second"));
    QCOMPARE(ReadSongTitle(world.songs + QStringLiteral("/SONG0005.BR0")), QStringLiteral("Old title"));
    // The complete list shows that both staging folders are gone. diskinf2.br0 belongs to the card
    // and is there from the start.
    QCOMPARE(
        entriesOf(world.songs),
        (QStringList{QStringLiteral("SONG0001.BR0"), QStringLiteral("SONG0003.BR0"), QStringLiteral("SONG0004.BR0"),
                     QStringLiteral("SONG0005.BR0"), QStringLiteral("diskinf2.br0")}));
}

void TestCli::songStates()
{
    // SONG0001 backed up as it is, SONG0003 backed up and then changed,
    // SONG0005 never backed up.
    World world;
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0001")})).exitCode, 0);
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003")})).exitCode, 0);
    // A new file of ten bytes shows in the names and sizes, so the quick check sees this change
    // without reading any audio.
    TestSupport::writeFile(world.song + QStringLiteral("/TAKE0003.BR0"), QByteArray(10, 'n'));
    makeSong(world.songs, QStringLiteral("SONG0005.BR0"), QStringLiteral("BR-800"), QStringLiteral("FRESH"),
             QStringLiteral("Dawn"));

    const Result text = world.run(world.withLibrary({QStringLiteral("songs")}));
    QCOMPARE(text.exitCode, 0);
    const QStringList lines = QString::fromUtf8(text.out).split(u'\n');
    // The State column is the last one, so the rows below can be checked by how they end.
    QVERIFY2(lines.first().endsWith(QStringLiteral("Created with  State")), qPrintable(lines.first()));
    // Gives the row that starts with this song folder, or an empty text when there is none, which
    // then fails the check that uses it.
    const auto lineOf = [&](const QString &song) {
        for (const QString &line : lines) {
            if (line.startsWith(song))
                return line;
        }
        return QString();
    };
    // This row ends with the date of the backup, so it is searched for the part before the date;
    // the two others have a fixed ending.
    QVERIFY2(lineOf(QStringLiteral("SONG0001")).contains(QStringLiteral("backed up as \"Morning\" on ")),
             qPrintable(lineOf(QStringLiteral("SONG0001"))));
    QVERIFY2(lineOf(QStringLiteral("SONG0003")).endsWith(QStringLiteral("changed since backup")),
             qPrintable(lineOf(QStringLiteral("SONG0003"))));
    QVERIFY2(lineOf(QStringLiteral("SONG0005")).endsWith(QStringLiteral("not backed up")),
             qPrintable(lineOf(QStringLiteral("SONG0005"))));

    const Result json = world.run(world.withLibrary({QStringLiteral("songs"), QStringLiteral("--json")}));
    QCOMPARE(json.exitCode, 0);
    const QJsonObject listing = json.json();
    QCOMPARE(listing[QStringLiteral("library")].toString(), world.library);
    QJsonObject song = songOf(listing, QStringLiteral("SONG0001"));
    QCOMPARE(song[QStringLiteral("state")].toString(), QStringLiteral("backed up"));
    QCOMPARE(song[QStringLiteral("backup")].toString(), QStringLiteral("Morning"));
    const QDateTime made = QDateTime::fromString(song[QStringLiteral("backupDate")].toString(), Qt::ISODate);
    QVERIFY(made.isValid());
    // An hour either way is ample for a slow machine. It still catches a local time written as if
    // it were UTC wherever the two are more than an hour apart.
    QVERIFY(qAbs(made.secsTo(QDateTime::currentDateTimeUtc())) < 3600);
    song = songOf(listing, QStringLiteral("SONG0003"));
    QCOMPARE(song[QStringLiteral("state")].toString(), QStringLiteral("changed since backup"));
    QCOMPARE(song[QStringLiteral("backup")].toString(), QStringLiteral("Night take"));
    song = songOf(listing, QStringLiteral("SONG0005"));
    QCOMPARE(song[QStringLiteral("state")].toString(), QStringLiteral("not backed up"));
    // The key is left out and not set to an empty name, so a reader can test for its presence.
    QVERIFY(!song.contains(QStringLiteral("backup")));

    // A byte changed with the time kept, in a file the quick check does not
    // sample (the largest take is sampled): only the checksums see it.
    flipByteKeepingTime(world.songs + QStringLiteral("/SONG0001.BR0/songinf2.br0"), 100);
    // The quick state is still "backed up": names, sizes, times and the sampled blocks agree. The
    // next run shows what --checksum adds.
    QCOMPARE(songOf(world.run(world.withLibrary({QStringLiteral("songs"), QStringLiteral("--json")})).json(),
                    QStringLiteral("SONG0001"))[QStringLiteral("state")]
                 .toString(),
             QStringLiteral("backed up"));
    const Result checked =
        world.run(world.withLibrary({QStringLiteral("songs"), QStringLiteral("--checksum"), QStringLiteral("--json")}));
    QCOMPARE(checked.exitCode, 0);
    QCOMPARE(songOf(checked.json(), QStringLiteral("SONG0001"))[QStringLiteral("state")].toString(),
             QStringLiteral("changed since backup"));
}

void TestCli::backupNew()
{
    // Backs up the changed SONG0003 (its title is taken by its old backup:
    // song name and date) and the new SONG0005 (its title), not SONG0001.
    World world;
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0001")})).exitCode, 0);
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003")})).exitCode, 0);
    TestSupport::writeFile(world.song + QStringLiteral("/TAKE0003.BR0"), QByteArray(10, 'n'));
    const QString fresh = makeSong(world.songs, QStringLiteral("SONG0005.BR0"), QStringLiteral("BR-800"),
                                   QStringLiteral("FRESH"), QStringLiteral("Dawn"));
    // The backup of the unchanged song must not be written again, which the snapshot shows better
    // than the list of names could.
    const QByteArray morningBefore = snapshot(world.library + QStringLiteral("/Morning"));
    const QByteArray cardBefore = snapshot(world.cardRoot);

    const Result result =
        world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("--new"), QStringLiteral("--json")}));
    QCOMPARE(result.exitCode, 0);
    const QJsonObject json = result.json();
    const QJsonArray transfers = json[QStringLiteral("transfers")].toArray();
    // Two of the three songs: SONG0001 is as it was backed up and is passed over. The transfers
    // come in the order of the song folders.
    QCOMPARE(transfers.size(), 2);
    // "Night take" belongs to the earlier backup of the same song, which is kept, so the new one
    // takes the song name and the date.
    const QString changedName = QStringLiteral("TAKE ") + QDate::currentDate().toString(Qt::ISODate);
    QCOMPARE(transfers[0][QStringLiteral("song")].toString(), QStringLiteral("SONG0003"));
    QCOMPARE(transfers[0][QStringLiteral("destination")].toString(), world.library + u'/' + changedName);
    QCOMPARE(transfers[1][QStringLiteral("song")].toString(), QStringLiteral("SONG0005"));
    QCOMPARE(transfers[1][QStringLiteral("destination")].toString(), world.library + QStringLiteral("/Dawn"));
    for (const QJsonValue &transfer : transfers)
        QVERIFY(transfer[QStringLiteral("succeeded")].toBool());
    QCOMPARE(json[QStringLiteral("backedUp")].toInt(), 2);
    QCOMPARE(json[QStringLiteral("failed")].toInt(), 0);
    QCOMPARE(json[QStringLiteral("cancelled")].toBool(), false);

    // Five backups: the old state of SONG0003 stays beside the new one. A backup of a changed song
    // is added and does not replace what was there.
    QCOMPARE(entriesOf(world.library),
             (QStringList{QStringLiteral("Dawn"), QStringLiteral("Morning"), QStringLiteral("Night take"),
                          QStringLiteral("Old song"), changedName}));
    QString why;
    QVERIFY2(TestSupport::treesEqual(world.song, world.library + u'/' + changedName + QStringLiteral("/BR"), &why),
             qPrintable(why));
    QVERIFY2(TestSupport::treesEqual(fresh, world.library + QStringLiteral("/Dawn/BR"), &why), qPrintable(why));
    QCOMPARE(snapshot(world.library + QStringLiteral("/Morning")), morningBefore);
    QCOMPARE(snapshot(world.cardRoot), cardBefore);
    // The new backups carry their manifest, naming the card.
    const QJsonObject manifest =
        QJsonDocument::fromJson(readFile(world.library + QStringLiteral("/Dawn/corvane-backup.json"))).object();
    QCOMPARE(manifest[QStringLiteral("card")][QStringLiteral("label")].toString(), QStringLiteral("BOSS_BR-800"));
    QCOMPARE(manifest[QStringLiteral("card")][QStringLiteral("model")].toString(), QStringLiteral("BR-800"));

    // Every song is safe now: nothing more to do, as text.
    const QByteArray libraryBefore = snapshot(world.library);
    const Result again = world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("--new")}));
    // Nothing to do is a success, so a script can run the command daily and look at the status
    // alone.
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.out.contains("Every song on the card is backed up; nothing to do."), again.out.constData());
    QCOMPARE(snapshot(world.library), libraryBefore);
}

void TestCli::backupNewWithChecksums()
{
    // SONG0001 changed after its backup in a byte the quick comparison does
    // not sample: backup --new leaves it, backup --new --checksum backs it up.
    World world;
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0001")})).exitCode, 0);
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003")})).exitCode, 0);
    const QString changed = world.songs + QStringLiteral("/SONG0001.BR0");
    // Byte 100 of an info file, not of the audio: the quick comparison samples the largest take,
    // so a change here escapes it while the time is kept.
    flipByteKeepingTime(changed + QStringLiteral("/songinf2.br0"), 100);
    const Result states =
        world.run(world.withLibrary({QStringLiteral("songs"), QStringLiteral("--checksum"), QStringLiteral("--json")}));
    QCOMPARE(songOf(states.json(), QStringLiteral("SONG0001"))[QStringLiteral("state")].toString(),
             QStringLiteral("changed since backup"));
    // The other song is unchanged and must stay "backed up" under the full comparison too;
    // otherwise the next run with --checksum would copy both.
    QCOMPARE(songOf(states.json(), QStringLiteral("SONG0003"))[QStringLiteral("state")].toString(),
             QStringLiteral("backed up"));
    // Shown first without --checksum, which has to find nothing. That also leaves the library
    // ready for the run that does find the change.
    const Result quick = world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("--new")}));
    QCOMPARE(quick.exitCode, 0);
    QVERIFY2(quick.out.contains("Every song on the card is backed up; nothing to do."), quick.out.constData());
    const QStringList libraryBefore = entriesOf(world.library);

    const Result result = world.run(world.withLibrary(
        {QStringLiteral("backup"), QStringLiteral("--new"), QStringLiteral("--checksum"), QStringLiteral("--json")}));
    QCOMPARE(result.exitCode, 0);
    const QJsonArray transfers = result.json()[QStringLiteral("transfers")].toArray();
    QCOMPARE(transfers.size(), 1);
    QCOMPARE(transfers[0][QStringLiteral("song")].toString(), QStringLiteral("SONG0001"));
    QVERIFY(transfers[0][QStringLiteral("succeeded")].toBool());
    const QString made = transfers[0][QStringLiteral("destination")].toString();
    // The backup of the changed song gets a new folder, so the one made before the change is still
    // there.
    QVERIFY2(!libraryBefore.contains(QFileInfo(made).fileName()), qPrintable(made));
    QString why;
    QVERIFY2(TestSupport::treesEqual(changed, made + QStringLiteral("/BR"), &why), qPrintable(why));
    // With two backups of SONG0001 in the library, one of the old state and one of the new, the
    // song is safe as soon as one of them matches it.
    const Result after =
        world.run(world.withLibrary({QStringLiteral("songs"), QStringLiteral("--checksum"), QStringLiteral("--json")}));
    QCOMPARE(songOf(after.json(), QStringLiteral("SONG0001"))[QStringLiteral("state")].toString(),
             QStringLiteral("backed up"));
}

void TestCli::cardPulledBetweenSongs()
{
    // backup --new of three songs, held while the first one's manifest is
    // written; the card is pulled (its folder renamed away) meanwhile. The
    // first song is kept, the other two are not tried: each is reported as
    // not done because the card is gone.
    World world;
    makeSong(world.songs, QStringLiteral("SONG0005.BR0"), QStringLiteral("BR-800"), QStringLiteral("FRESH"),
             QStringLiteral("Dawn"));
    // No backup whose manifest the plan would look for first.
    QVERIFY(QDir(world.library + QStringLiteral("/Old song")).removeRecursively());
    // The hold is set on the opening of a manifest. The first one opened in this run is that of
    // SONG0001, whose files have all been copied by then.
    const QString marker = world.dir.filePath(QStringLiteral("held"));
    std::unique_ptr<QProcess> run(world.start(world.withLibrary({QStringLiteral("backup"), QStringLiteral("--new")}),
                                              world.shimmed(QStringLiteral("hold:open:/corvane-backup.json"), marker)));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 60'000);
    // Renaming the folder makes each path on the card fail at once, as a card pulled out would,
    // and it needs no real device.
    const QString pulled = world.cardRoot + QStringLiteral(" pulled");
    QVERIFY(QDir().rename(world.cardRoot, pulled));
    // Removed after the rename, so the card is already gone when the program goes on to its second
    // song.
    QVERIFY(QFile::remove(marker));
    QVERIFY(run->waitForFinished(60'000));

    QCOMPARE(run->exitCode(), 1);
    const QString out = QString::fromUtf8(run->readAllStandardOutput());
    const QString err = QString::fromUtf8(run->readAllStandardError());
    QVERIFY2(out.startsWith(QStringLiteral("SONG0001 -> %1/Morning\nFiles copied.").arg(world.library)),
             qPrintable(out));
    // One text for both songs. QString::arg replaces each %1 with the same argument, so the
    // message expected below contains this text twice, once under each song.
    const QString gone =
        QStringLiteral("The card can no longer be read: its folder %1/ROLAND/BR0 is gone or cannot be read. "
                       "Was the card removed? Attach it again, then back up the songs that were not backed up.")
            .arg(world.cardRoot);
    QVERIFY2(err.startsWith(QStringLiteral("SONG0003\n%1\nSONG0005\n%1\n1 of 3 songs backed up, 2 failed.").arg(gone)),
             qPrintable(err));
    // With its source gone a song must not be reported for a different reason, which would send
    // the user looking in the library.
    QVERIFY2(!err.contains(QStringLiteral("already exists")), qPrintable(err));
    // Just the finished backup: the songs that were not tried left neither a folder nor a staging
    // folder.
    QCOMPARE(entriesOf(world.library), QStringList{QStringLiteral("Morning")});
}

void TestCli::backupNewInterrupted()
{
    // Three songs to back up; Ctrl-C while the second is half-way: the first
    // is kept whole, nothing of the second is, the third is not started.
    World world;
    makeSong(world.songs, QStringLiteral("SONG0007.BR0"), QStringLiteral("BR-800"), QStringLiteral("LAST"),
             QStringLiteral("Dusk"));
    const QString marker = world.dir.filePath(QStringLiteral("held"));
    // The hold waits for SUB/TAKE0002.BR0, which SONG0001 does not have. It is first reached in
    // SONG0003, when the backup of the first song is complete.
    std::unique_ptr<QProcess> process(
        world.start(world.withLibrary({QStringLiteral("backup"), QStringLiteral("--new")}),
                    world.shimmed(QStringLiteral("hold:open:copy/BR/SUB/TAKE0002.BR0"), marker)));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 60'000);
    QCOMPARE(::kill(pid_t(process->processId()), SIGINT), 0);
    QVERIFY(QFile::remove(marker));
    QVERIFY(process->waitForFinished(60'000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 1);
    const QByteArray err = process->readAllStandardError();
    QVERIFY2(err.contains("The copy was cancelled. The song was not backed up."), err.constData());
    // The three songs are all accounted for: one done, one cancelled and not kept, one not
    // started.
    QVERIFY2(err.contains("1 of 3 songs backed up. Cancelled: the song being copied was not kept, 1 song not started."),
             err.constData());
    // What was done is reported on stdout as soon as it is done, what went wrong on stderr, so the
    // success survives the cancelled run.
    QVERIFY2(process->readAllStandardOutput().contains("SONG0001 -> "), "the first song's backup is not reported");

    QCOMPARE(entriesOf(world.library), (QStringList{QStringLiteral("Morning"), QStringLiteral("Old song")}));
    QString why;
    QVERIFY2(TestSupport::treesEqual(world.songs + QStringLiteral("/SONG0001.BR0"),
                                     world.library + QStringLiteral("/Morning/BR"), &why),
             qPrintable(why));
    // The manifest is the last thing a backup needs, and without it the song would not count as
    // one Corvane can check.
    QVERIFY(QFileInfo(world.library + QStringLiteral("/Morning/corvane-backup.json")).isFile());
}

void TestCli::verify()
{
    World world;
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0001")})).exitCode, 0);
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003")})).exitCode, 0);

    Result result = world.run(world.withLibrary({QStringLiteral("verify"), QStringLiteral("--json")}));
    QCOMPARE(result.exitCode, 0);
    QJsonObject json = result.json();
    QCOMPARE(json[QStringLiteral("intact")].toInt(), 2);
    QCOMPARE(json[QStringLiteral("damaged")].toInt(), 0);
    // "Old song" was made without a manifest. There is nothing to check it against, which is
    // reported but is no damage, so the exit status stays 0.
    QCOMPARE(json[QStringLiteral("withoutManifest")].toInt(), 1);
    QJsonArray backups = json[QStringLiteral("backups")].toArray();
    QCOMPARE(backups.size(), 3);
    QCOMPARE(backups[0][QStringLiteral("name")].toString(), QStringLiteral("Morning"));
    QCOMPARE(backups[0][QStringLiteral("status")].toString(), QStringLiteral("intact"));
    QCOMPARE(backups[1][QStringLiteral("name")].toString(), QStringLiteral("Night take"));
    // The four files of the song: two takes, SongInfo.dat and songinf2.br0.
    QCOMPARE(backups[1][QStringLiteral("filesChecked")].toInt(), 4);
    QCOMPARE(backups[2][QStringLiteral("status")].toString(), QStringLiteral("without manifest"));

    // One flipped byte, one file cut short: exit 1, each named with how.
    const QString backup = world.library + QStringLiteral("/Night take/BR");
    // The offset lies well inside the 200,000 bytes of the take, and size and time stay the same.
    // Reading the whole file is the one way to find it.
    flipByteKeepingTime(backup + QStringLiteral("/SUB/TAKE0002.BR0"), 150'000);
    // A file cut to 1,000 bytes is reported with "size" and not "content", so the two kinds of
    // damage are told apart.
    QVERIFY(QFile::resize(backup + QStringLiteral("/TAKE0001.BR0"), 1000));
    const QByteArray libraryBefore = snapshot(world.library);
    const Result text = world.run(world.withLibrary({QStringLiteral("verify")}));
    QCOMPARE(text.exitCode, 1);
    QVERIFY2(text.out.contains("Night take") && text.out.contains("damaged"), text.out.constData());
    // The same summary that goes to stdout after a clean check goes to stderr here, with the list
    // of damaged files after it. 1 + 1 + 1 adds up to the three backups.
    QVERIFY2(text.err.contains("3 backups checked: 1 intact, 1 damaged, 1 without manifest."), text.err.constData());
    QVERIFY2(text.err.contains("Night take/BR/SUB/TAKE0002.BR0 (content)"), text.err.constData());
    QVERIFY2(text.err.contains("Night take/BR/TAKE0001.BR0 (size)"), text.err.constData());

    result = world.run(
        world.withLibrary({QStringLiteral("verify"), QStringLiteral("night TAKE"), QStringLiteral("--json")}));
    QCOMPARE(result.exitCode, 1);
    json = result.json();
    QCOMPARE(json[QStringLiteral("damaged")].toInt(), 1);
    backups = json[QStringLiteral("backups")].toArray();
    // With a name given, the other backups are neither checked nor listed.
    QCOMPARE(backups.size(), 1);
    QCOMPARE(backups[0][QStringLiteral("status")].toString(), QStringLiteral("damaged"));
    const QJsonArray damage = backups[0][QStringLiteral("damage")].toArray();
    QCOMPARE(damage.size(), 2);
    // The damaged files come in the order of their paths, "BR/SUB" before "BR/TAKE", so the
    // positions in the array can be relied on.
    QCOMPARE(damage[0][QStringLiteral("path")].toString(), QStringLiteral("BR/SUB/TAKE0002.BR0"));
    QCOMPARE(damage[0][QStringLiteral("kind")].toString(), QStringLiteral("content"));
    QCOMPARE(damage[1][QStringLiteral("path")].toString(), QStringLiteral("BR/TAKE0001.BR0"));
    QCOMPARE(damage[1][QStringLiteral("kind")].toString(), QStringLiteral("size"));

    // Only one backup named, and an intact one: exit 0. Nothing was changed.
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("verify"), QStringLiteral("Morning")})).exitCode, 0);
    // Checking writes nothing into the library, not even where it finds damage.
    QCOMPARE(snapshot(world.library), libraryBefore);
}

void TestCli::statesFromWhatTheLibraryHolds()
{
    World world;
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003")})).exitCode, 0);
    // Another song with the same names, sizes and times, other bytes.
    const QString lookAlike = world.songs + QStringLiteral("/SONG0000.BR0");
    // Builds the look-alike file by file from SONG0003, with a small change in two of the four
    // files. Sizes and times are kept, so the quick check has nothing to go by.
    for (const QString &file : {QStringLiteral("songinf2.br0"), QStringLiteral("SongInfo.dat"),
                                QStringLiteral("TAKE0001.BR0"), QStringLiteral("SUB/TAKE0002.BR0")}) {
        QByteArray bytes = readFile(world.song + u'/' + file);
        // Eight bytes replaced by eight leave the size of the file as it was.
        if (file == QLatin1String("songinf2.br0"))
            bytes.replace(48, 8, "LOOK    ");
        else if (file == QLatin1String("TAKE0001.BR0"))
            bytes[100'000] = char(bytes[100'000] ^ 1);  // between the blocks the quick check samples
        QVERIFY(TestSupport::writeFile(lookAlike + u'/' + file, bytes));
        // The file is opened again after it was written, because the write gave it the present
        // time and the time has to match that of the original.
        QFile copy(lookAlike + u'/' + file);
        QVERIFY(copy.open(QIODevice::ReadWrite));
        QVERIFY(
            copy.setFileTime(QFileInfo(world.song + u'/' + file).lastModified(), QFileDevice::FileModificationTime));
    }
    // The state of one song by either check. Each call runs the program anew, so it reflects the
    // card and the library as they are at that moment.
    const auto stateOf = [&](const QString &song, bool checksums) {
        QStringList arguments{QStringLiteral("songs"), QStringLiteral("--json")};
        if (checksums)
            arguments << QStringLiteral("--checksum");
        return songOf(world.run(world.withLibrary(arguments)).json(), song)[QStringLiteral("state")].toString();
    };
    // The quick check finds nothing that speaks against the backup, yet the look-alike is not the
    // song the backup was made of, so the answer stays a "maybe". Full checksums then settle it as
    // "not backed up".
    QCOMPARE(stateOf(QStringLiteral("SONG0000"), false), QStringLiteral("maybe backed up"));
    QCOMPARE(stateOf(QStringLiteral("SONG0000"), true), QStringLiteral("not backed up"));
    QCOMPARE(stateOf(QStringLiteral("SONG0003"), false), QStringLiteral("backed up"));

    // Every file under the backup's BR deleted by hand, its manifest kept.
    const QString br = world.library + QStringLiteral("/Night take/BR");
    // The BR folder itself is made again, empty, so the backup still looks like one from outside
    // and its manifest still lists the files.
    QVERIFY(QDir(br).removeRecursively());
    QVERIFY(QDir().mkpath(br));
    // Missing files are seen without reading a byte of audio, so both checks have to agree here.
    for (const bool checksums : {false, true})
        QCOMPARE(stateOf(QStringLiteral("SONG0003"), checksums), QStringLiteral("backup damaged"));
    const Result text = world.run(world.withLibrary({QStringLiteral("songs")}));
    QVERIFY2(text.out.contains("backup damaged: \"Night take\" on "), text.out.constData());
    // A damaged look-alike of another song makes nothing even "maybe".
    QCOMPARE(stateOf(QStringLiteral("SONG0000"), false), QStringLiteral("not backed up"));

    // backup --new takes every song that is not safe, with or without checksums.
    const Result dryNew =
        world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("--new"), QStringLiteral("--json")}));
    // In spite of the variable's name the run really copies: the last loop of the test finds
    // SONG0003 safe again afterwards.
    QCOMPARE(dryNew.exitCode, 0);
    QStringList backedUp;
    for (const QJsonValue &transfer : dryNew.json()[QStringLiteral("transfers")].toArray())
        backedUp << transfer[QStringLiteral("song")].toString();
    // Sorted first, so this check is about which songs were taken and not about their order.
    // SONG0001 is among them because it has never been backed up here.
    backedUp.sort();
    QCOMPARE(backedUp,
             (QStringList{QStringLiteral("SONG0000"), QStringLiteral("SONG0001"), QStringLiteral("SONG0003")}));
    for (const bool checksums : {false, true})
        QCOMPARE(stateOf(QStringLiteral("SONG0003"), checksums), QStringLiteral("backed up"));
}

void TestCli::verifyNeverSkipsAndRestoreChecks()
{
    World world;
    QCOMPARE(world
                 .run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003"), QStringLiteral("--as"),
                                         QStringLiteral("Odd")}))
                 .exitCode,
             0);
    QCOMPARE(world
                 .run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003"), QStringLiteral("--as"),
                                         QStringLiteral("Flipped")}))
                 .exitCode,
             0);
    // Both backups get the same damage, so what differs between them below comes from their names
    // alone.
    for (const QString &name : {QStringLiteral("Odd"), QStringLiteral("Flipped")})
        flipByteKeepingTime(world.library + u'/' + name + QStringLiteral("/BR/TAKE0001.BR0"), 1000);
    // A damaged backup whose name is not valid text, and one that holds no song.
    const QByteArray plain = QFile::encodeName(world.library + QStringLiteral("/Odd"));
    // The byte 0xe9 is "é" in Latin-1 and, followed by a space, no valid UTF-8. The name is built
    // as bytes because a QString could not carry it.
    const QByteArray odd = QFile::encodeName(world.library) + "/Caf\xe9 take";
    // Renamed through the C library, which takes the bytes as they are.
    QCOMPARE(std::rename(plain.constData(), odd.constData()), 0);
    // Declared after the World, the guard runs before the World's folder is removed, also when a
    // check leaves the test early. By then the folder has a name again that Qt can spell.
    const auto renameBack = qScopeGuard([&] { std::rename(odd.constData(), plain.constData()); });
    // The text a listing shows for that name, with a replacement character where the byte could
    // not be read. The program has to accept it back as the name of the backup.
    const QString oddName = QFile::decodeName(QByteArray("Caf\xe9 take"));
    // This folder has a manifest that lists no files. Nothing in it can be damaged, yet it must
    // not pass as intact, so verify has a count of its own for it.
    QVERIFY(TestSupport::makeDir(world.library + QStringLiteral("/Empty")));
    QVERIFY(TestSupport::writeFile(world.library + QStringLiteral("/Empty/corvane-backup.json"),
                                   R"({"format": 1, "files": []})"));
    const QByteArray libraryBefore = snapshot(world.library);
    const QByteArray cardBefore = snapshot(world.cardRoot);

    const Result text = world.run(world.withLibrary({QStringLiteral("verify")}));
    QCOMPARE(text.exitCode, 1);
    // 2 + 1 + 1 makes four: the two flipped ones, the one without a song and "Old song". The
    // backup with the odd name is counted and checked like the rest.
    QVERIFY2(text.err.startsWith("4 backups checked: 0 intact, 2 damaged, 1 empty, 1 without manifest.\n"),
             text.err.constData());
    QVERIFY2(text.err.contains((oddName + QStringLiteral("/BR/TAKE0001.BR0 (content)")).toUtf8()),
             text.err.constData());
    QVERIFY2(text.err.contains("Empty: It holds no song"), text.err.constData());

    // The name the listing shows works wherever a backup is named.
    const Result byName = world.run(world.withLibrary({QStringLiteral("verify"), oddName, QStringLiteral("--json")}));
    QCOMPARE(byName.exitCode, 1);
    const QJsonArray checked = byName.json()[QStringLiteral("backups")].toArray();
    QCOMPARE(checked.size(), 1);
    QCOMPARE(checked[0][QStringLiteral("status")].toString(), QStringLiteral("damaged"));
    const Result restoreOdd = world.run(world.withLibrary({QStringLiteral("restore"), oddName}));
    // Refused for its name, with status 2, before its contents are looked at. A damaged backup
    // with a proper name ends with 1 below, because there the check had to run first.
    QCOMPARE(restoreOdd.exitCode, 2);
    QVERIFY2(restoreOdd.err.contains("is not valid text in the system's character encoding"),
             restoreOdd.err.constData());

    // A damaged backup is not restored unless asked for.
    const Result refused = world.run(world.withLibrary({QStringLiteral("restore"), QStringLiteral("Flipped")}));
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("The song backup \"Flipped\" is damaged"), refused.err.constData());
    QVERIFY2(refused.err.contains("BR/TAKE0001.BR0 (content): Its bytes differ from those backed up."),
             refused.err.constData());
    QVERIFY2(refused.err.contains("--even-if-damaged"), refused.err.constData());
    QCOMPARE(snapshot(world.cardRoot), cardBefore);
    // The refusal wrote no record either, so the library can be compared in full.
    QCOMPARE(snapshot(world.library), libraryBefore);

    const Result anyway = world.run(
        world.withLibrary({QStringLiteral("restore"), QStringLiteral("Flipped"), QStringLiteral("--even-if-damaged")}));
    // What was asked for was done, so the status is 0. The damage is still told, on stdout with
    // the result.
    QCOMPARE(anyway.exitCode, 0);
    QVERIFY2(anyway.out.contains("The song backup \"Flipped\" was damaged: the card holds the song as the backup holds "
                                 "it now."),
             anyway.out.constData());
    // The card gets the damaged bytes exactly as they are; nothing is repaired or left out on the
    // way.
    QCOMPARE(readFile(world.songs + QStringLiteral("/SONG0004.BR0/TAKE0001.BR0")),
             readFile(world.library + QStringLiteral("/Flipped/BR/TAKE0001.BR0")));
    // The option belongs to restore and is refused elsewhere with status 2, not quietly ignored.
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("songs"), QStringLiteral("--even-if-damaged")})).exitCode, 2);
}

namespace {

// The card's two songs backed up by backup --new ("Morning" of SONG0001,
// "Night take" of SONG0003, each with its manifest), then taken off the card:
// a card to move the songs back onto.
bool backUpAndEmptyTheCard(const World &world)
{
    // The result is returned and not checked here: a QVERIFY in a helper would not stop the test
    // that called it. The callers wrap the call in QVERIFY instead.
    const Result made = world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("--new")}));
    if (made.exitCode != 0)
        return false;
    // Removes the two song folders and leaves the rest of the card, so it is still recognised as
    // one and its first free slot is SONG0000.
    return QDir(world.songs + QStringLiteral("/SONG0001.BR0")).removeRecursively()
        && QDir(world.songs + QStringLiteral("/SONG0003.BR0")).removeRecursively();
}

// The titles of the card's songs, slot by slot.
QStringList titlesBySlot(const QString &songs)
{
    // Lists folders that start with SONG, by name, so neither diskinf2.br0 nor a staging folder
    // appears. An entry reads "SONG0000.BR0=Morning", which checks slot and title together.
    QStringList titles;
    for (const QString &slot : QDir(songs).entryList({QStringLiteral("SONG*")}, QDir::Dirs, QDir::Name))
        titles << slot + u'=' + ReadSongTitle(songs + u'/' + slot);
    return titles;
}

}  // namespace

// The slots start at SONG0000 because the card was emptied. The same two backups are used in each
// row, so the rows differ in the order they produce.
void TestCli::restoreSeveral_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expectedSlots");
    QTest::newRow("in the order given") << QStringList{QStringLiteral("Night take"), QStringLiteral("Morning")}
                                        << QStringList{QStringLiteral("SONG0000.BR0=Night take"),
                                                       QStringLiteral("SONG0001.BR0=Morning")};
    // The names are given the other way round. The order comes from the song folders the backups
    // were made of, SONG0001 for "Morning" and SONG0003 for "Night take".
    QTest::newRow("in song order") << QStringList{QStringLiteral("Night take"), QStringLiteral("Morning"),
                                                  QStringLiteral("--in-song-order")}
                                   << QStringList{QStringLiteral("SONG0000.BR0=Morning"),
                                                  QStringLiteral("SONG0001.BR0=Night take")};
    // A backup without manifest ("Old song") names no card, so it is left out.
    QTest::newRow("the backups of one card")
        << QStringList{QStringLiteral("--card-of"), QStringLiteral("boss_br-800")}
        << QStringList{QStringLiteral("SONG0000.BR0=Morning"), QStringLiteral("SONG0001.BR0=Night take")};
}

void TestCli::restoreSeveral()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expectedSlots);
    World world;
    QVERIFY(backUpAndEmptyTheCard(world));

    // The card is named nowhere, which is allowed because one card alone is attached.
    const Result result = world.run(
        world.withLibrary(QStringList{QStringLiteral("restore")} + arguments + QStringList{QStringLiteral("--json")}));
    QVERIFY2(result.exitCode == 0, result.err.constData());
    const QJsonObject json = result.json();
    QCOMPARE(json[QStringLiteral("restored")].toInt(), 2);
    QCOMPARE(json[QStringLiteral("failed")].toInt(), 0);
    QCOMPARE(json[QStringLiteral("text")].toString(), QStringLiteral("2 of 2 songs restored."));
    QCOMPARE(titlesBySlot(world.songs), expectedSlots);
    // Byte for byte, with the stored song names.
    RecordingMessagePresenter quiet;
    // Goes by the slot and the backup the report names, so a report that mixed them up fails here
    // even though both songs are on the card.
    for (const QJsonValue &transfer : json[QStringLiteral("transfers")].toArray()) {
        const QString slot = transfer[QStringLiteral("destination")].toString();
        const QString backup =
            world.library + u'/' + transfer[QStringLiteral("backup")].toString() + QStringLiteral("/BR");
        QCOMPARE(readFile(slot + QStringLiteral("/TAKE0001.BR0")), readFile(backup + QStringLiteral("/TAKE0001.BR0")));
        // ReadSongName() wants a place to send its messages, and the recording presenter takes
        // them without showing a dialog.
        QCOMPARE(ReadSongName(slot, quiet), ReadSongName(backup, quiet));
    }
}

void TestCli::restoreSeveralGoesOnAfterAFailure()
{
    World world;
    QVERIFY(backUpAndEmptyTheCard(world));
    // The damaged backup is the first of the three named below, so the run has to get past a
    // failure before it has done anything.
    flipByteKeepingTime(world.library + QStringLiteral("/Night take/BR/TAKE0001.BR0"), 10);

    const Result result = world.run(world.withLibrary({QStringLiteral("restore"), QStringLiteral("Night take"),
                                                       QStringLiteral("Morning"), QStringLiteral("Old song")}));
    QCOMPARE(result.exitCode, 1);
    // The failed backup uses up no slot: "Morning" gets SONG0000 and "Old song" the next, without
    // a gap.
    QCOMPARE(titlesBySlot(world.songs),
             (QStringList{QStringLiteral("SONG0000.BR0=Morning"), QStringLiteral("SONG0001.BR0=Old title")}));
    QVERIFY2(result.err.contains("2 of 3 songs restored, 1 failed."), result.err.constData());
    // In a run of several each reason is headed by the name of the backup it is about.
    QVERIFY2(result.err.contains("\"Night take\": The song backup \"Night take\" is damaged"), result.err.constData());
    QVERIFY2(result.err.contains("add --even-if-damaged"), result.err.constData());
    QCOMPARE(
        entriesOf(world.songs),
        (QStringList{QStringLiteral("SONG0000.BR0"), QStringLiteral("SONG0001.BR0"), QStringLiteral("diskinf2.br0")}));

    // Asked for, the damaged one goes on the card as it is.
    const Result anyway =
        world.run(world.withLibrary({QStringLiteral("restore"), QStringLiteral("Night take"), QStringLiteral("Morning"),
                                     QStringLiteral("--even-if-damaged")}));
    QVERIFY2(anyway.exitCode == 0, anyway.err.constData());
    // "Morning" is on the card from the first run and is not copied twice.
    QCOMPARE(titlesBySlot(world.songs).mid(2), (QStringList{QStringLiteral("SONG0002.BR0=Night take")}));
    // A run over several backups recognises what it already put on the card, by the earlier
    // restore. That makes it possible to repeat a command after a failure without filling the card
    // with doubles.
    QVERIFY2(anyway.out.contains("Already on the card as SONG0000.BR0; not copied again."), anyway.out.constData());
    // The song passed over is counted by itself, so one copied and one already there account for
    // the two asked for.
    QVERIFY2(anyway.out.contains("1 of 2 songs restored, 1 already on the card."), anyway.out.constData());
}

void TestCli::cutOffMoveIsCarriedOn()
{
    // A move of three backups killed outright while the second is copied;
    // the same command again finishes it in order, the first not twice.
    World world;
    QVERIFY(backUpAndEmptyTheCard(world));
    // Kept in a variable because the point of the test is that exactly the same command is given
    // twice.
    const QStringList move = world.withLibrary({QStringLiteral("restore"), QStringLiteral("Morning"),
                                                QStringLiteral("Night take"), QStringLiteral("Old song")});
    const QString marker = world.dir.filePath(QStringLiteral("held"));
    // "Morning" has no take in SUB, so the hold is first reached in "Night take", when the first
    // backup has its slot already.
    std::unique_ptr<QProcess> process(
        world.start(move, world.shimmed(QStringLiteral("hold:open:.TMP/copy/SUB/TAKE0002.BR0"), marker)));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 60'000);
    QCOMPARE(::kill(pid_t(process->processId()), SIGKILL), 0);
    QVERIFY(process->waitForFinished(60'000));
    // The staging folder is still on the card at this point but does not show here, since
    // titlesBySlot() looks at names starting with SONG.
    QCOMPARE(titlesBySlot(world.songs), (QStringList{QStringLiteral("SONG0000.BR0=Morning")}));

    const Result again = world.run(move);
    QVERIFY2(again.exitCode == 0, again.err.constData());
    QVERIFY2(again.out.contains("Already on the card as SONG0000.BR0; not copied again."), again.out.constData());
    QVERIFY2(again.out.contains("2 of 3 songs restored, 1 already on the card."), again.out.constData());
    // The order is that of the command, as if it had never been interrupted: the cut-off song gets
    // SONG0001, the slot it would have had.
    QCOMPARE(titlesBySlot(world.songs),
             (QStringList{QStringLiteral("SONG0000.BR0=Morning"), QStringLiteral("SONG0001.BR0=Night take"),
                          QStringLiteral("SONG0002.BR0=Old title")}));
    // No staging folder is left: the second run cleared away what the killed one could not.
    QCOMPARE(entriesOf(world.songs),
             (QStringList{QStringLiteral("SONG0000.BR0"), QStringLiteral("SONG0001.BR0"),
                          QStringLiteral("SONG0002.BR0"), QStringLiteral("diskinf2.br0")}));

    // After the move the card's songs are safe: nothing new to back up.
    const Result backup = world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("--new")}));
    // The restored songs count as backed up by the very backups they came from. Otherwise each
    // move to a new card would end in a second set of backups.
    QVERIFY2(backup.exitCode == 0, backup.err.constData());
    QVERIFY2(backup.out.contains("nothing to do"), backup.out.constData());
}

void TestCli::restoreCardOfNamesABackupItCannotRestore()
{
    World world;
    QVERIFY(backUpAndEmptyTheCard(world));
    // "Night take" copied back from Windows under a Latin-1 name: its
    // manifest still says which card it was made of.
    const QByteArray plain = QFile::encodeName(world.library + QStringLiteral("/Night take"));
    // The byte 0xe9 at the end of the name is not valid UTF-8, so the folder can be listed but not
    // spelled in a QString that leads back to it.
    const QByteArray latin1 = QFile::encodeName(world.library) + "/Caf\xe9";
    QCOMPARE(std::rename(plain.constData(), latin1.constData()), 0);
    const QString shownName = QFile::decodeName(QByteArray("Caf\xe9"));

    const Result result = world.run(
        world.withLibrary({QStringLiteral("restore"), QStringLiteral("--card-of"), QStringLiteral("BOSS_BR-800")}));
    QCOMPARE(result.exitCode, 1);
    // The other backup of the card is restored all the same and starts at SONG0000.
    QCOMPARE(titlesBySlot(world.songs), QStringList{QStringLiteral("SONG0000.BR0=Morning")});
    QVERIFY2(result.err.contains("1 of 2 songs restored, 1 failed."), result.err.constData());
    // The backup is named in the failure though the user did not type its name: --card-of chose
    // it, and leaving it out without a word would lose a song in the move.
    QVERIFY2(result.err.contains((u'"' + shownName + QStringLiteral("\": The name of the song backup folder \"")
                                  + shownName + QStringLiteral("\" cannot be read on this computer"))
                                     .toUtf8()),
             result.err.constData());
}

void TestCli::restoreSeveralBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString morning = QStringLiteral("Morning");
    const QString night = QStringLiteral("Night take");
    QTest::newRow("one name unknown") << QStringList{morning, QStringLiteral("Nope")}
                                      << QStringLiteral("There is no song backup \"Nope\"");
    // The two spellings differ in case alone and mean the same folder. Restoring it twice in one
    // run is taken for a slip and refused.
    QTest::newRow("a name twice") << QStringList{morning, QStringLiteral("MORNING")}
                                  << QStringLiteral("The song backup \"Morning\" is named twice.");
    // One name or title cannot be meant for several songs, so the options are refused with more
    // than one backup.
    QTest::newRow("--name with several") << QStringList{morning, night, QStringLiteral("--name"), QStringLiteral("X")}
                                         << QStringLiteral(
                                                "--name and --title go with the restore of one backup only.");
    QTest::newRow("--card-of with names")
        << QStringList{morning, QStringLiteral("--card-of"), QStringLiteral("BOSS_BR-800")}
        << QStringLiteral("Give either backup names or --card-of, not both.");
    // "BOSS_BR-80" is the beginning of "BOSS_BR-800". The whole label has to match, or a user with
    // two models would get the songs of the wrong one.
    QTest::newRow("--card-of of no backup") << QStringList{QStringLiteral("--card-of"), QStringLiteral("BOSS_BR-80")}
                                            << QStringLiteral("was made of the card \"BOSS_BR-80\".");
    QTest::newRow("--in-song-order alone")
        << QStringList{QStringLiteral("--in-song-order")} << QStringLiteral("restore takes one backup name or more");
    // The arguments of this row are not used: the test knows the row by its name and runs another
    // command for it.
    QTest::newRow("--card-of elsewhere") << QStringList{QStringLiteral("--card-of")}
                                         << QStringLiteral("--card-of does not go with backups.");
}

void TestCli::restoreSeveralBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    World world;
    QVERIFY(backUpAndEmptyTheCard(world));
    const QByteArray cardBefore = snapshot(world.cardRoot);
    QStringList command{QStringLiteral("restore")};
    // The tag is a C string, and comparing it with a QByteArray compares the text, not the
    // addresses.
    if (QTest::currentDataTag() == QByteArray("--card-of elsewhere"))
        command = {QStringLiteral("backups"), QStringLiteral("--card-of"), QStringLiteral("BOSS_BR-800")};
    else
        command += arguments;
    const Result result = world.run(world.withLibrary(command));
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(QString::fromUtf8(result.err).contains(message), result.err.constData());
    QCOMPARE(snapshot(world.cardRoot), cardBefore);
}

void TestCli::backupsJsonNameTheirSong()
{
    World world;
    QVERIFY(backUpAndEmptyTheCard(world));
    const Result result = world.run(world.withLibrary({QStringLiteral("backups"), QStringLiteral("--json")}));
    QCOMPARE(result.exitCode, 0);
    QStringList seen;
    for (const QJsonValue &backup : result.json()[QStringLiteral("backups")].toArray()) {
        // Five fields joined into one text per backup, so a failing comparison shows the whole row
        // and not one field of it.
        seen << QStringList{backup[QStringLiteral("name")].toString(), backup[QStringLiteral("songFolder")].toString(),
                            backup[QStringLiteral("songName")].toString(),
                            backup[QStringLiteral("cardLabel")].toString(),
                            backup[QStringLiteral("cardModel")].toString()}
                    .join(u'|');
    }
    seen.sort();
    // The song names come without the filling of spaces that "songs --json" keeps. "Old song" has
    // no manifest to say where it came from, so its four other fields are empty and just the
    // separators remain.
    QCOMPARE(seen,
             (QStringList{QStringLiteral("Morning|SONG0001.BR0|FIRST|BOSS_BR-800|BR-800"),
                          QStringLiteral("Night take|SONG0003.BR0|TAKE|BOSS_BR-800|BR-800"),
                          QStringLiteral("Old song||||")}));
}

void TestCli::cardFolderNameNotValidText()
{
    World world;
    // A song folder whose name is not valid UTF-8 (copied from an old disk).
    const QString plain = makeSong(world.songs, QStringLiteral("SONG0009.BR0"), QStringLiteral("BR-800"),
                                   QStringLiteral("ODDNAME"), QStringLiteral("Odd"), 3'000);
    // 0xff does not occur in UTF-8, so the name cannot be valid. The "9" after it is written as
    // \x39 because a plain 9 would be read as a further digit of the escape before it.
    const QByteArray raw = QFile::encodeName(world.songs) + "/SONG\xff\x39.BR0";
    QCOMPARE(::rename(QFile::encodeName(plain).constData(), raw.constData()), 0);
    QString shown;
    for (const QJsonValue &song : world.run(world.withLibrary({QStringLiteral("songs"), QStringLiteral("--json")}))
                                      .json()[QStringLiteral("songs")]
                                      .toArray()) {
        // The folder's shown name is not known in advance, so the song is found by its song name,
        // trimmed because the card fills it up with spaces.
        if (song[QStringLiteral("name")].toString().trimmed() == QLatin1String("ODDNAME"))
            shown = song[QStringLiteral("songFolder")].toString();
    }
    QVERIFY(!shown.isEmpty());
    // Used for both runs below, so the message for one song and the message within a run must
    // share these words.
    const QByteArray said = "cannot be read on this computer: it is not valid text in the system's character encoding";

    // One song: refused before anything is written.
    const QByteArray before = snapshot(world.library);
    const Result one = world.run(world.withLibrary({QStringLiteral("backup"), shown}));
    // Named alone the song is bad input, status 2. In the run with --new the same song is a
    // failure among successes, status 1.
    QCOMPARE(one.exitCode, 2);
    QVERIFY2(one.err.contains(said), one.err.constData());
    QCOMPARE(snapshot(world.library), before);

    // In a run of new songs: that one fails in the same words, the others go on.
    const Result run = world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("--new")}));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(said), run.err.constData());
    // SONG0001 and SONG0003 are the two that were backed up; one song that cannot be read does not
    // hold up the rest.
    QVERIFY2(run.err.contains("2 of 3 songs backed up, 1 failed."), run.err.constData());
}

void TestCli::namesForCompletion()
{
    // What the shell completion reads: the bare names, each ended by a NUL
    // byte, whatever they hold; and nothing changed on the card or in the
    // library, not even a leftover that the listings would remove.
    World world;
    // The name has a space before the extension. As shown, without ".BR0", it could not be told
    // from the World's SONG0003, so both have to be given by their full folder names.
    makeSong(world.songs, QStringLiteral("SONG0003 .BR0"), QStringLiteral("BR-800"), QStringLiteral("TWIN"));
    for (const QString &name :
         {QStringLiteral("It's \"late\""), QStringLiteral("two\nlines"), QStringLiteral("Take: one")})
        makeBackup(world.library, name, QStringLiteral("BR-800"), QStringLiteral("ODD"));
    // Has the form of a staging folder and, with the marker file below, the contents of one. The
    // last lines of the test prove that the program takes it for such by removing it.
    const QString leftover = world.library + QStringLiteral("/.corvane-staging-0123456789abcdef");
    QVERIFY(TestSupport::writeFile(leftover + u'/' + QLatin1String(StagingMarkerName), QByteArray()));
    QVERIFY(TestSupport::writeFile(leftover + QStringLiteral("/copy/BR/TAKE0001.BR0"), QByteArray(10, 'c')));
    // Covers the card, the library and the leftover, and is compared after three commands at once.
    const QByteArray before = snapshot(world.dir.path());

    Result result = world.run({QStringLiteral("cards"), QStringLiteral("--names")});
    QCOMPARE(result.exitCode, 0);
    // The label has 11 characters; the length of 12 takes in the NUL that ends the C string.
    // Without the length the constructor would stop before that NUL.
    QCOMPARE(result.out, QByteArray("BOSS_BR-800", 12));
    // The shown song folder, or the folder's own name where two show alike.
    result = world.run({QStringLiteral("songs"), QStringLiteral("--names"), QStringLiteral("--card"), world.cardRoot});
    QCOMPARE(result.exitCode, 0);
    QStringList songs = QString::fromUtf8(result.out).split(QChar(0));
    // Each name is ended by a NUL and not merely separated by it, so splitting gives one empty
    // piece after the last name. Taking it off here also checks that the final NUL is there.
    QCOMPARE(songs.takeLast(), QString());
    songs.sort();
    // The twins carry the extension, SONG0001 does not. The space sorts before the dot, which puts
    // the second song ahead of the World's own.
    QCOMPARE(
        songs,
        (QStringList{QStringLiteral("SONG0001"), QStringLiteral("SONG0003 .BR0"), QStringLiteral("SONG0003.BR0")}));
    result = world.run(world.withLibrary({QStringLiteral("backups"), QStringLiteral("--names")}));
    QCOMPARE(result.exitCode, 0);
    QStringList backups = QString::fromUtf8(result.out).split(QChar(0));
    QCOMPARE(backups.takeLast(), QString());
    backups.sort();
    // Quotes, a colon and a line break come through as they are. A line break in a name is the
    // reason why the names cannot be separated by lines.
    QCOMPARE(backups,
             (QStringList{QStringLiteral("It's \"late\""), QStringLiteral("Old song"), QStringLiteral("Take: one"),
                          QStringLiteral("two\nlines")}));
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    QCOMPARE(snapshot(world.dir.path()), before);

    // The plain listing does remove it: it was a leftover to remove.
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("backups")})).exitCode, 0);
    // Without this the unchanged snapshot would prove nothing, as the program might simply not
    // have known the folder for a leftover.
    QVERIFY(!QFileInfo::exists(leftover));
}

void TestCli::namesRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString names = QStringLiteral("--names");
    QTest::newRow("with backup") << QStringList{QStringLiteral("backup"), QStringLiteral("SONG0003"), names}
                                 << QStringLiteral("--names does not go with backup.");
    QTest::newRow("with verify") << QStringList{QStringLiteral("verify"), names}
                                 << QStringLiteral("--names does not go with verify.");
    QTest::newRow("with --json") << QStringList{QStringLiteral("backups"), names, QStringLiteral("--json")}
                                 << QStringLiteral("--json does not go with backups --names.");
    QTest::newRow("an operand") << QStringList{QStringLiteral("songs"), names, QStringLiteral("SONG0003")}
                                << QStringLiteral("songs takes no operand: \"SONG0003\".");
    // "/" exists, so the refusal can come from the combination of options alone and not from a
    // missing folder. The two rows after it use it the same way.
    QTest::newRow("songs, --library") << QStringList{QStringLiteral("songs"), names, QStringLiteral("--library"),
                                                     QStringLiteral("/")}
                                      << QStringLiteral("--library does not go with songs --names.");
    QTest::newRow("cards, --card") << QStringList{QStringLiteral("cards"), names, QStringLiteral("--card"),
                                                  QStringLiteral("/")}
                                   << QStringLiteral("--card does not go with cards --names.");
    QTest::newRow("backups, --card") << QStringList{QStringLiteral("backups"), names, QStringLiteral("--card"),
                                                    QStringLiteral("/")}
                                     << QStringLiteral("--card does not go with backups --names.");
    QTest::newRow("songs, --checksum") << QStringList{QStringLiteral("songs"), names, QStringLiteral("--checksum")}
                                       << QStringLiteral("--checksum does not go with songs --names.");
}

void TestCli::optionsThatDoNotGo_data()
{
    // The message names what the option conflicts with: the command, or the
    // command with the option or operand that rules the option out.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("backup --new, --as") << QStringList{QStringLiteral("backup"), QStringLiteral("--new"),
                                                       QStringLiteral("--as"), QStringLiteral("x")}
                                        << QStringLiteral("--as does not go with backup --new.");
    QTest::newRow("backup --new, a song")
        << QStringList{QStringLiteral("backup"), QStringLiteral("--new"), QStringLiteral("SONG0003")}
        << QStringLiteral("backup --new takes no operand: \"SONG0003\".");
    // The message repeats the operand, because it is the named song that rules --checksum out;
    // with --new in its place the option is allowed.
    QTest::newRow("backup of one song, --checksum")
        << QStringList{QStringLiteral("backup"), QStringLiteral("SONG0003"), QStringLiteral("--checksum")}
        << QStringLiteral("--checksum does not go with backup SONG0003.");
    // --title goes with no form of backup, so the message says "backup" and not "backup --new",
    // though --new was given.
    QTest::newRow("backup, --title") << QStringList{QStringLiteral("backup"), QStringLiteral("--new"),
                                                    QStringLiteral("--title"), QStringLiteral("x")}
                                     << QStringLiteral("--title does not go with backup.");
    QTest::newRow("songs, --as") << QStringList{QStringLiteral("songs"), QStringLiteral("--as"), QStringLiteral("x")}
                                 << QStringLiteral("--as does not go with songs.");
    QTest::newRow("restore, --checksum") << QStringList{QStringLiteral("restore"), QStringLiteral("Old song"),
                                                        QStringLiteral("--checksum")}
                                         << QStringLiteral("--checksum does not go with restore.");
    QTest::newRow("verify, --card-of") << QStringList{QStringLiteral("verify"), QStringLiteral("--card-of"),
                                                      QStringLiteral("BOSS_BR-800")}
                                       << QStringLiteral("--card-of does not go with verify.");
}

void TestCli::optionsThatDoNotGo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    World world;
    const QByteArray before = snapshot(world.dir.path());
    // The library is added in each row. The commands all accept it, so it cannot be what the
    // message is about.
    const Result result = world.run(world.withLibrary(arguments));
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    // The whole of stderr is compared, so nothing may be printed before or after the one sentence.
    QCOMPARE(QString::fromUtf8(result.err), QStringLiteral("corvane-cli: ") + message + u'\n');
    QCOMPARE(snapshot(world.dir.path()), before);
}

void TestCli::namesRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    World world;
    // No library is added here: with "songs --names" it would itself be refused, as one of the
    // rows checks.
    const Result result = world.run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(QString::fromUtf8(result.err), QStringLiteral("corvane-cli: ") + message + u'\n');
}

// One backup and a run of three are checked, because the space needed is added up for the run as a
// whole.
void TestCli::restoreCountsTheCardsClusters_data()
{
    QTest::addColumn<QStringList>("backups");
    QTest::newRow("one backup") << QStringList{QStringLiteral("Alpha")};
    QTest::newRow("three backups") << QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"),
                                                  QStringLiteral("Gamma")};
}

void TestCli::restoreCountsTheCardsClusters()
{
    QFETCH(QStringList, backups);
    // A card of 32 KiB clusters, where each small file takes a whole one.
    MountedImage image(MountedImage::Kind::ExFat, QStringLiteral("BOSS_BR-800"), qint64(16) << 20);
    // Set before the image is mounted, as the size of a cluster is fixed when a file system is
    // made.
    image.setExFatClusterSize(32 * 1024);
    MOUNT_OR_SKIP(image);
    // Without clusters of this size the test would pass or fail for other reasons, so the size is
    // confirmed on the mounted card first.
    QCOMPARE(AllocationUnit(image.root()), 32 * 1024);
    const QString songs = makeCard(image.root());
    World world;
    // Replaces the World's own card: the image has to be the one card attached, or the restore
    // would be refused for having two to choose from.
    world.env.insert(QStringLiteral("CORVANE_SIMULATED_VOLUMES"), QStringLiteral("BOSS_BR-800=") + image.root());

    // Each backup holds 30 files of one byte beside its audio; the last
    // audio makes the byte total 38,962 bytes less than the card's free
    // space, so that the bytes fit and the clusters do not.
    qint64 bytes = 0;
    QString lastAudio;
    for (const QString &name : backups) {
        const QString song =
            makeBackup(world.library, name, QStringLiteral("BR-800"), name.toUpper().left(8), name, 100'000);
        // Thirty files of one byte add 30 bytes to the sum of sizes but take 30 clusters, 983,040
        // bytes, on the card. That is far more than the 38,962 bytes left over by size, even with
        // a single backup.
        for (int i = 0; i < 30; ++i)
            QVERIFY(TestSupport::writeFile(song + QStringLiteral("/MARK%1.BR0").arg(i, 4, 10, QLatin1Char('0')), "m"));
        bytes += FolderSize(song).bytes;
        // Overwritten in each round, so after the loop it names the audio of the last backup, the
        // file that is made to grow.
        lastAudio = song + QStringLiteral("/TAKE0001.BR0");
    }
    const qint64 free = DiskFree(image.root());
    // After growing by this much, the sizes add up to the free space less 38,962 bytes. A check
    // that adds up sizes would therefore let the restore begin.
    const qint64 grow = free - 38'962 - bytes;
    QVERIFY2(grow > 0, qPrintable(QString::number(free)));
    // A sparse file has the size without its bytes being written, which keeps the test quick and
    // small on disk.
    QVERIFY(TestSupport::makeSparseFile(lastAudio, QFileInfo(lastAudio).size() + grow));
    const QByteArray cardBefore = snapshot(image.root());

    const Result result = world.run(world.withLibrary(QStringList{QStringLiteral("restore")} + backups));
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(QString::fromUtf8(result.err).contains(QStringLiteral("Insufficent space on drive ") + image.root()),
             result.err.constData());
    QCOMPARE(snapshot(image.root()), cardBefore);
    // No slot and no staging folder: the space was counted before anything was made on the card.
    QCOMPARE(entriesOf(songs), QStringList{QStringLiteral("diskinf2.br0")});
}

void TestCli::restoreOfARunTooLargeForTheCard()
{
    // Three backups, each of which fits on the card alone (two would too),
    // restored in one run onto a card with room for two: refused before a
    // byte is written, not cut off at the third.
    MountedImage image(MountedImage::Kind::ExFat, QStringLiteral("BOSS_BR-800"), qint64(16) << 20);
    MOUNT_OR_SKIP(image);
    const QString songs = makeCard(image.root());
    World world;
    world.env.insert(QStringLiteral("CORVANE_SIMULATED_VOLUMES"), QStringLiteral("BOSS_BR-800=") + image.root());
    // Measured once, with the card still empty of songs, and used below to size the audio to this
    // card.
    const qint64 free = DiskFree(image.root());
    const QStringList backups{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")};
    for (const QString &name : backups) {
        const QString song = makeBackup(world.library, name, QStringLiteral("BR-800"), name.toUpper(), name, 1000);
        // Two fifths of the free space each: one backup needs 40 percent, two need 80, three need
        // 120. So two would fit and the third would not, whatever the exact size of the card.
        QVERIFY(TestSupport::writeFile(song + QStringLiteral("/TAKE0001.BR0"), QByteArray(free * 2 / 5, 'b')));
    }
    const QByteArray cardBefore = snapshot(image.root());

    const Result result = world.run(world.withLibrary(QStringList{QStringLiteral("restore")} + backups));
    // Any failure status will do here; the checks after it settle that the card was left alone and
    // that space was the reason.
    QVERIFY2(result.exitCode != 0, result.out.constData());
    QVERIFY2(QString::fromUtf8(result.err).contains(QStringLiteral("Insufficent space on drive ") + image.root()),
             result.err.constData());
    QCOMPARE(snapshot(image.root()), cardBefore);
    QCOMPARE(entriesOf(songs), QStringList{QStringLiteral("diskinf2.br0")});
}

void TestCli::linksOutOfABackupAreNeverFollowed_data()
{
    // The link replaces the folder of this name inside the backup, so "BR" hides the whole song
    // and "BR/SUB" one take of it.
    QTest::addColumn<QString>("link");    // inside the backup "Linked"
    // The path of the card's song is not known while the table is filled in. The test sets it in,
    // and does the same for each %1 in the texts.
    QTest::addColumn<QString>("target");  // "card song": the card's own SONG0003.BR0
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("refusal");  // what a restore of it alone says
    QTest::addColumn<QString>("verdict");
    QTest::newRow("BR to the root")
        << QStringLiteral("BR") << QStringLiteral("/")
        << QStringLiteral("BR is a link to /, and Corvane never follows a link out of a song backup.")
        << QStringLiteral("The song backup \"Linked\" cannot be restored: BR is a link to /")
        << QStringLiteral("could not be checked");
    QTest::newRow("BR to the card's own song")
        << QStringLiteral("BR") << QStringLiteral("card song")
        << QStringLiteral("BR is a link to %1, and Corvane never follows a link out of a song backup.")
        << QStringLiteral("The song backup \"Linked\" cannot be restored: BR is a link to %1")
        << QStringLiteral("could not be checked");
    QTest::newRow("a folder inside BR to the root")
        << QStringLiteral("BR/SUB") << QStringLiteral("/")
        << QStringLiteral("BR/SUB is a link to /, and Corvane never follows a link out of a song backup.")
        << QStringLiteral("The song backup \"Linked\" cannot be restored: it holds links, which a card cannot hold.")
        << QStringLiteral("damaged");
}

void TestCli::linksOutOfABackupAreNeverFollowed()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QFETCH(QString, refusal);
    QFETCH(QString, verdict);
    World world;
    // Made by Corvane, with its manifest; then the folder is swapped for a link.
    QCOMPARE(world
                 .run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003"), QStringLiteral("--as"),
                                         QStringLiteral("Linked")}))
                 .exitCode,
             0);
    const QString linkPath = world.library + QStringLiteral("/Linked/") + link;
    // The folder has to go first, as a link cannot be made where something of that name exists.
    // The manifest lies beside BR and stays.
    QVERIFY(QDir(linkPath).removeRecursively());
    const QString to = target == QStringLiteral("card song") ? world.song : target;
    // The link itself is valid and its target can be read, so the program has to decline it by
    // choice and cannot rely on an error.
    QVERIFY(QFile::link(to, linkPath));
    reason.replace(QStringLiteral("%1"), to);
    refusal.replace(QStringLiteral("%1"), to);
    const QByteArray cardBefore = snapshot(world.cardRoot);

    // Listed with the reason and never followed: the disk is not its size.
    const Result listed = world.run(world.withLibrary({QStringLiteral("backups"), QStringLiteral("--json")}));
    QCOMPARE(listed.exitCode, 0);
    QJsonObject linked;
    for (const QJsonValue &backup : listed.json()[QStringLiteral("backups")].toArray()) {
        if (backup[QStringLiteral("name")].toString() == QStringLiteral("Linked"))
            linked = backup.toObject();
    }
    QCOMPARE(linked[QStringLiteral("refusal")].toString(), reason);
    // The whole backup is about 500,000 bytes and about 300,000 without the take in SUB. The limit
    // lies between the two, so it also shows that SUB was not counted through the link.
    QVERIFY2(linked[QStringLiteral("size")].toDouble() < 400'000,
             qPrintable(QString::number(linked[QStringLiteral("size")].toDouble())));
    const Result plain = world.run(world.withLibrary({QStringLiteral("backups")}));
    QCOMPARE(plain.exitCode, 0);
    // The listing still succeeds, and the warning goes to stderr, where it does not get into the
    // output a script reads.
    QVERIFY2(QString::fromUtf8(plain.err).contains(QStringLiteral("The song backup \"Linked\" is not used: ") + reason),
             plain.err.constData());

    // Refused alone and in a run; the card stays as it was.
    const Result single = world.run(world.withLibrary({QStringLiteral("restore"), QStringLiteral("Linked")}));
    // Alone, the backup is refused as bad input with 2; chosen by --card-of it is one failure in a
    // run, with 1. Its manifest still names the card, so the run does find it.
    QCOMPARE(single.exitCode, 2);
    QVERIFY2(QString::fromUtf8(single.err).contains(refusal), single.err.constData());
    const Result run = world.run(
        world.withLibrary({QStringLiteral("restore"), QStringLiteral("--card-of"), QStringLiteral("BOSS_BR-800")}));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("0 of 1 song restored, 1 failed."), run.err.constData());
    QVERIFY2(QString::fromUtf8(run.err).contains(QStringLiteral("\"Linked\": ") + reason), run.err.constData());
    QCOMPARE(snapshot(world.cardRoot), cardBefore);

    // Never proof that the song is safe, not even by checksums.
    const Result states =
        world.run(world.withLibrary({QStringLiteral("songs"), QStringLiteral("--checksum"), QStringLiteral("--json")}));
    QCOMPARE(states.exitCode, 0);
    // This matters most where BR links to the card's own song: followed, the checksums would all
    // match, and the song would pass as backed up by itself.
    QCOMPARE(songOf(states.json(), QStringLiteral("SONG0003"))[QStringLiteral("state")].toString(),
             QStringLiteral("backup damaged"));

    const Result checked =
        world.run(world.withLibrary({QStringLiteral("verify"), QStringLiteral("Linked"), QStringLiteral("--json")}));
    QCOMPARE(checked.exitCode, 1);
    const QJsonObject result = checked.json()[QStringLiteral("backups")].toArray().first().toObject();
    QCOMPARE(result[QStringLiteral("status")].toString(), verdict);
    // A link in place of BR leaves nothing to check, so a reason is given. A link deeper down
    // makes the files behind it damaged, and the others are checked as usual.
    if (verdict == QStringLiteral("could not be checked"))
        QCOMPARE(result[QStringLiteral("reason")].toString(), reason);
}

namespace {

// The world with settings of its own, so that a second place chosen here
// reaches no other test.
void ownSettings(World &world)
{
    // Qt looks for settings in this folder on Linux. It lies in the World's temporary folder and
    // disappears with it; it also keeps a second place set on the machine itself out of the test.
    world.env.insert(QStringLiteral("XDG_CONFIG_HOME"), world.dir.filePath(QStringLiteral("config")));
}

// The sentence a report ends with when the second copy was made, with the path as the program
// shows it.
QString nativeCopyText(const QString &copy)
{
    return QStringLiteral("A second copy is in %1.").arg(QDir::toNativeSeparators(copy));
}

}  // namespace

void TestCli::secondPlaceChosenAndFilled()
{
    World world;
    ownSettings(world);
    // A path only, for now: the folder is made further down, so the first command is given one
    // that does not exist.
    const QString second = world.dir.filePath(QStringLiteral("second"));

    // Nothing is made on a guess, and the library is no second place.
    Result result = world.run(world.withLibrary({QStringLiteral("second-copy"), QStringLiteral("--set"), second}));
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains("does not exist"), result.err.constData());
    QVERIFY(!QFileInfo::exists(second));
    result = world.run(world.withLibrary({QStringLiteral("second-copy"), QStringLiteral("--set"), world.library}));
    QCOMPARE(result.exitCode, 2);
    // The library would be a copy of itself on the same disk, so it is refused, and without
    // leaving a mark that a later command could take for a second place.
    QVERIFY(!QFileInfo::exists(world.library + u'/' + QLatin1String(SecondPlaceMarkName)));
    result = world.run(world.withLibrary({QStringLiteral("second-copy")}));
    QCOMPARE(result.exitCode, 2);
    // The two refused calls stored nothing, so the command still has no place to work with.
    QVERIFY2(result.err.contains("No second place is set"), result.err.constData());

    QVERIFY(QDir().mkpath(second));
    result = world.run(world.withLibrary({QStringLiteral("second-copy"), QStringLiteral("--set"), second}));
    QCOMPARE(result.exitCode, 0);
    // Choosing a place puts the mark there and copies nothing yet. The mark is what later tells
    // the right folder from an empty one at the same path.
    QCOMPARE(entriesOf(second), QStringList{QLatin1String(SecondPlaceMarkName)});
    // Looks into the settings file itself, in the folder ownSettings() named, so the choice is
    // known to outlast the command.
    QVERIFY(readFile(world.dir.filePath(QStringLiteral("config/Corvane/Corvane.ini")))
                .contains(QByteArray("SecondCopyDir=").append(second.toUtf8())));

    // The stored place gets the backup; the report says where each copy is.
    result = world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003")}));
    QCOMPARE(result.exitCode, 0);
    const QString copy = second + QStringLiteral("/Night take");
    QVERIFY2(result.out.contains(nativeCopyText(copy).toUtf8()), result.out.constData());
    QString why;
    // The whole backup folder is compared, manifest included, because the second copy has to be
    // checkable without the library.
    QVERIFY2(TestSupport::treesEqual(world.library + QStringLiteral("/Night take"), copy, &why), qPrintable(why));

    // Taken away by hand: pending again, and made by second-copy.
    QVERIFY(QDir(copy).removeRecursively());
    result = world.run(world.withLibrary({QStringLiteral("second-copy"), QStringLiteral("--json")}));
    QCOMPARE(result.exitCode, 0);
    // One copy, although the library has two backups: "Old song" has no manifest and is not
    // counted as pending.
    QCOMPARE(result.json().value(QStringLiteral("made")).toInt(), 1);
    QCOMPARE(result.json().value(QStringLiteral("transfers")).toArray().size(), 1);
    QVERIFY2(TestSupport::treesEqual(world.library + QStringLiteral("/Night take"), copy, &why), qPrintable(why));
    result = world.run(world.withLibrary({QStringLiteral("second-copy")}));
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.contains("nothing to do"), result.out.constData());
}

void TestCli::secondPlaceWithoutItsMarkIsRefused()
{
    World world;
    ownSettings(world);
    const QString other = world.dir.filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));

    Result result = world.run(world.withLibrary(
        {QStringLiteral("backup"), QStringLiteral("SONG0003"), QStringLiteral("--second-copy"), other}));
    // The backup in the library was made, so the command succeeded. A second copy that could not
    // be made is reported in its result and does not undo it.
    QCOMPARE(result.exitCode, 0);
    QVERIFY(QFileInfo::exists(world.library + QStringLiteral("/Night take/BR/TAKE0001.BR0")));
    QVERIFY2(result.out.contains("The second copy is pending.") && result.out.contains("is not marked"),
             result.out.constData());
    // Without the mark nothing is written, since the folder may be anything, such as the empty
    // mount point of a disk that is not plugged in.
    QCOMPARE(entriesOf(other), QStringList());

    result = world.run(world.withLibrary({QStringLiteral("second-copy"), QStringLiteral("--second-copy"), other}));
    // Here the second copies are all the command is for, so the same unmarked folder makes it
    // fail, where a backup still ended with 0.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("is not marked as Corvane's second place"), result.err.constData());
    QCOMPARE(entriesOf(other), QStringList());

    result = world.run(world.withLibrary({QStringLiteral("backups"), QStringLiteral("--second-copy"), other}));
    // A listing of the library has no use for a second place, and the option is refused as bad
    // input.
    QCOMPARE(result.exitCode, 2);
}

// With a second place set, songs says "backed up" only of a song whose
// backup is intact in both places; backup --new then makes the missing
// second copies alone, without backing the song up again.
void TestCli::songStatesCountBothCopies()
{
    World world;
    ownSettings(world);
    // The JSON entry of SONG0003 from a fresh run, with further options where a test needs them.
    // The default argument keeps the plain calls short.
    const auto stateOf = [&](const QStringList &extra = {}) {
        const Result result =
            world.run(world.withLibrary(QStringList{QStringLiteral("songs"), QStringLiteral("--json")} << extra));
        const QJsonArray songs = result.json().value(QStringLiteral("songs")).toArray();
        for (const QJsonValue &song : songs) {
            if (song[QStringLiteral("folder")].toString() == QLatin1String("SONG0003.BR0"))
                return song.toObject();
        }
        return QJsonObject();
    };
    Result result = world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003")}));
    QCOMPARE(result.exitCode, 0);
    // With no second place set, one intact backup in the library is enough. The same backup counts
    // for less as soon as a place is chosen below.
    QCOMPARE(stateOf().value(QStringLiteral("state")).toString(), QStringLiteral("backed up"));

    const QString second = world.dir.filePath(QStringLiteral("second"));
    QVERIFY(QDir().mkpath(second));
    result = world.run(world.withLibrary({QStringLiteral("second-copy"), QStringLiteral("--set"), second}));
    QCOMPARE(result.exitCode, 0);
    QJsonObject state = stateOf();
    // Nothing happened to the backup; setting a second place raised what is asked of it. The name
    // of the backup is still given, so the user sees that a copy exists.
    QCOMPARE(state.value(QStringLiteral("state")).toString(), QStringLiteral("backed up, second copy pending"));
    QCOMPARE(state.value(QStringLiteral("backup")).toString(), QStringLiteral("Night take"));
    QVERIFY2(state.value(QStringLiteral("secondCopyProblem")).toString().contains(QStringLiteral("no copy")),
             qPrintable(state.value(QStringLiteral("secondCopyProblem")).toString()));
    result = world.run(world.withLibrary({QStringLiteral("songs")}));
    QVERIFY2(result.out.contains("backed up as \"Night take\"")
                 && result.out.contains("second copy pending (not safe)"),
             result.out.constData());

    // backup --new: the second copy of Night take, and the other song from the card.
    result = world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("--new")}));
    QCOMPARE(result.exitCode, 0);
    // The second copy made for SONG0003 counts as a song backed up, along with the real backup of
    // SONG0001.
    QVERIFY2(result.out.contains("2 of 2 songs backed up."), result.out.constData());
    // One "Night take" and no dated twin: the missing second copy was made from the backup in the
    // library and not by copying the song from the card again.
    QCOMPARE(entriesOf(world.library),
             (QStringList{QStringLiteral("Morning"), QStringLiteral("Night take"), QStringLiteral("Old song")}));
    QString why;
    QVERIFY2(TestSupport::treesEqual(world.library + QStringLiteral("/Night take"),
                                     second + QStringLiteral("/Night take"), &why),
             qPrintable(why));
    QCOMPARE(stateOf().value(QStringLiteral("state")).toString(), QStringLiteral("backed up"));
    result = world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("--new")}));
    QCOMPARE(result.exitCode, 0);

    // Named on the command line, a folder without the mark holds no copy.
    const QString other = world.dir.filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    // The place given on the command line takes the stored one's part for this run. The stored
    // place has an intact copy, yet the state goes by the folder named here.
    state = stateOf({QStringLiteral("--second-copy"), other});
    QCOMPARE(state.value(QStringLiteral("state")).toString(), QStringLiteral("backed up, second copy pending"));
    QVERIFY2(state.value(QStringLiteral("secondCopyProblem")).toString().contains(QStringLiteral("is not marked")),
             qPrintable(state.value(QStringLiteral("secondCopyProblem")).toString()));
}

void TestCli::statusTellsWhetherTheCardIsSafe_data()
{
    // "all" backs up both songs, "one" just SONG0001, and "damaged" both, after which a take is
    // deleted from one backup.
    QTest::addColumn<QString>("made");  // what is done before status runs
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("unsafeLine");  // the song line that says why, or ""
    QTest::newRow("all safe") << QStringLiteral("all") << QStringList() << 0
                              << QStringLiteral("All 2 songs are backed up.") << QString();
    // The song line is indented by two spaces and has the song name filled to eight characters, so
    // the text after it starts in the same column for each song.
    QTest::newRow("one song not backed up")
        << QStringLiteral("one") << QStringList() << 1 << QStringLiteral("1 of 2 songs are not safely backed up.")
        << QStringLiteral("  SONG0003  TAKE      not backed up");
    // Ends before the date, which changes from day to day. The test therefore compares the
    // beginning of the line.
    QTest::newRow("a damaged backup") << QStringLiteral("damaged") << QStringList() << 1
                                      << QStringLiteral("1 of 2 songs are not safely backed up.")
                                      << QStringLiteral("  SONG0003  TAKE      backup damaged: \"Night take\" on ");
    QTest::newRow("an operand") << QStringLiteral("all") << QStringList{QStringLiteral("SONG0001")} << 2 << QString()
                                << QString();
    QTest::newRow("an option of another command")
        << QStringLiteral("all") << QStringList{QStringLiteral("--as"), QStringLiteral("X")} << 2 << QString()
        << QString();
}

void TestCli::statusTellsWhetherTheCardIsSafe()
{
    QFETCH(QString, made);
    QFETCH(QStringList, extra);
    QFETCH(int, exitCode);
    QFETCH(QString, verdict);
    QFETCH(QString, unsafeLine);
    World world;
    ownSettings(world);
    // The two ways differ in what is left undone: SONG0003, the song with two takes, stays without
    // a backup in the first.
    if (made == QLatin1String("one")) {
        QCOMPARE(world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0001")})).exitCode, 0);
    } else {
        QCOMPARE(world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("--new")})).exitCode, 0);
    }
    if (made == QLatin1String("damaged"))
        QVERIFY(QFile::remove(world.library + QStringLiteral("/Night take/BR/SUB/TAKE0002.BR0")));

    const Result text = world.run(world.withLibrary(QStringList{QStringLiteral("status")} << extra));
    QCOMPARE(text.exitCode, exitCode);
    // The refused rows end here. They have no verdict or counts to compare, and 2 keeps a mistyped
    // command apart from the answer "not safe", which is 1.
    if (exitCode == 2) {
        QVERIFY(text.out.isEmpty());
        QVERIFY(!text.err.isEmpty());
        return;
    }
    // The empty piece after the last newline is dropped, so the number of lines is that of the
    // lines printed.
    const QStringList lines = QString::fromUtf8(text.out).split(u'\n', Qt::SkipEmptyParts);
    // The verdict comes first and the songs at risk after it, so someone who reads one line gets
    // the answer.
    QCOMPARE(lines.value(0), verdict);
    if (unsafeLine.isEmpty())
        QCOMPARE(lines.size(), 1);
    else
        QVERIFY2(lines.size() == 2 && lines.at(1).startsWith(unsafeLine), qPrintable(lines.join(u'|')));

    // The counts by state in JSON, and the same exit status.
    const Result json = world.run(world.withLibrary({QStringLiteral("status"), QStringLiteral("--json")}));
    QCOMPARE(json.exitCode, exitCode);
    const QJsonObject answer = json.json();
    QCOMPARE(answer[QStringLiteral("songs")].toInt(), 2);
    QCOMPARE(answer[QStringLiteral("allSafe")].toBool(), exitCode == 0);
    const QJsonObject counts = answer[QStringLiteral("states")].toObject();
    // A state with no songs reads as 0 whether its key is there or not, so the checks that follow
    // leave open if empty states are listed.
    QCOMPARE(counts[QStringLiteral("backed up")].toInt(), exitCode == 0 ? 2 : 1);
    QCOMPARE(counts[QStringLiteral("not backed up")].toInt(), made == QLatin1String("one") ? 1 : 0);
    QCOMPARE(counts[QStringLiteral("backup damaged")].toInt(), made == QLatin1String("damaged") ? 1 : 0);
    QCOMPARE(answer[QStringLiteral("unsafeSongs")].toArray().size(), exitCode == 0 ? 0 : 1);
}

// The second place on a real disk of its own; unplugged, its mount point
// stays behind, empty, on the system disk.
void TestCli::secondPlaceOnARealDiskUnplugged()
{
    // A file system image of 16 MiB, mounted as a disk of its own. Unlike a plain folder it can be
    // taken away while its mount point stays.
    MountedImage disk(MountedImage::Kind::ExFat, QStringLiteral("BACKUPS"), qint64(16) << 20);
    MOUNT_OR_SKIP(disk);
    World world;
    ownSettings(world);
    Result result = world.run(world.withLibrary({QStringLiteral("second-copy"), QStringLiteral("--set"), disk.root()}));
    QCOMPARE(result.exitCode, 0);
    result = world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003")}));
    QCOMPARE(result.exitCode, 0);
    // Where the first backup's copy has to be while the disk is mounted, as named in the report.
    const QString first = disk.root() + QStringLiteral("/Night take");
    QVERIFY2(result.out.contains(nativeCopyText(first).toUtf8()), result.out.constData());

    // From here on the same path leads to an empty folder on the system disk. The mark went away
    // with the disk, and that is how the program notices.
    QVERIFY2(disk.unmount(), qPrintable(disk.error()));
    result = world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0001")}));
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.contains("The second copy is pending.") && result.out.contains("is not marked"),
             result.out.constData());
    QVERIFY(QFileInfo::exists(world.library + QStringLiteral("/Morning/BR")));
    // Nothing went into the empty mount point. A copy there would be hidden as soon as the disk is
    // mounted again, and would never have left the machine's own disk.
    QCOMPARE(entriesOf(disk.root()), QStringList());
    result = world.run(world.withLibrary({QStringLiteral("second-copy")}));
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(entriesOf(disk.root()), QStringList());

    // The disk returns with its mark and the first copy. Nothing has to be set again, since the
    // stored path is valid once more.
    QVERIFY2(disk.mount(), qPrintable(disk.error()));
    result = world.run(world.withLibrary({QStringLiteral("second-copy")}));
    QCOMPARE(result.exitCode, 0);
    // One copy is pending, that of "Morning", made while the disk was away. "Night take" is on the
    // disk already and is not copied again.
    QVERIFY2(result.out.contains("Second copies made: 1 of 1."), result.out.constData());
    // What reached the disk, read after mounting it again.
    QVERIFY2(disk.unmount() && disk.mount(), qPrintable(disk.error()));
    QString why;
    // Both backups are compared in full, the one copied at once and the one made up for later.
    for (const QString &name : {QStringLiteral("Night take"), QStringLiteral("Morning")})
        QVERIFY2(TestSupport::treesEqual(world.library + u'/' + name, disk.root() + u'/' + name, &why),
                 qPrintable(why));
}

// A backup whose copy in the library has one byte changed (its name, size
// and time kept) is restored from the second copy; with both damaged, as
// without a second place.
void TestCli::restoreTakesTheIntactSecondCopy()
{
    World world;
    ownSettings(world);
    const QString second = world.dir.filePath(QStringLiteral("second"));
    QVERIFY(QDir().mkpath(second));
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("second-copy"), QStringLiteral("--set"), second})).exitCode,
             0);
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003")})).exitCode, 0);
    const QString libraryCopy = world.library + QStringLiteral("/Night take");
    const QString secondCopy = second + QStringLiteral("/Night take");
    // The byte lies inside the first take of 300,000 bytes. Size and time stay the same, so the
    // restore has to read the library's copy to learn that it is damaged.
    flipByteKeepingTime(libraryCopy + QStringLiteral("/BR/TAKE0001.BR0"), 200'000);
    // BR alone, because a restore puts its record into the backup folder beside BR. The second
    // place is taken as a whole: a restore must write nothing there.
    const QByteArray libraryBefore = snapshot(libraryCopy + QStringLiteral("/BR"));
    const QByteArray secondBefore = snapshot(second);

    Result result = world.run(world.withLibrary({QStringLiteral("restore"), QStringLiteral("Night take")}));
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(
        result.out.contains(QStringLiteral("The library's copy of the song backup \"Night take\" is damaged, so the "
                                           "song was restored from its second copy in %1")
                                .arg(QDir::toNativeSeparators(secondCopy))
                                .toUtf8()),
        result.out.constData());
    // The song is restored, but the damage in the library is still named, file by file, so the
    // user can have it repaired.
    QVERIFY2(result.out.contains("BR/TAKE0001.BR0 (content): Its bytes differ from those backed up."),
             result.out.constData());
    // The advice to restore a damaged backup must not appear when an intact one was used, and a
    // success leaves stderr empty.
    QVERIFY2(!result.out.contains("--even-if-damaged") && result.err.isEmpty(), result.err.constData());
    QString why;
    // The restored slot equals the original song in each file, info files included, as neither a
    // name nor a title was given.
    QVERIFY2(TestSupport::treesEqual(world.song, world.songs + QStringLiteral("/SONG0004.BR0"), &why), qPrintable(why));
    QCOMPARE(entriesOf(world.songs),
             (QStringList{QStringLiteral("SONG0001.BR0"), QStringLiteral("SONG0003.BR0"),
                          QStringLiteral("SONG0004.BR0"), QStringLiteral("diskinf2.br0")}));

    // Named on the command line, and in JSON.
    result = world.run(world.withLibrary({QStringLiteral("restore"), QStringLiteral("Night take"),
                                          QStringLiteral("--json"), QStringLiteral("--second-copy"), second}));
    QCOMPARE(result.exitCode, 0);
    const QJsonObject done = result.json()[QStringLiteral("transfers")].toArray().first().toObject();
    QCOMPARE(done[QStringLiteral("restoredFrom")].toString(), secondCopy);
    // A second restore of the same backup takes the next slot: a backup named alone is copied
    // again, while a run of several passes over what is on the card.
    QCOMPARE(done[QStringLiteral("slot")].toString(), QStringLiteral("SONG0005.BR0"));
    QVERIFY2(TestSupport::treesEqual(world.song, world.songs + QStringLiteral("/SONG0005.BR0"), &why), qPrintable(why));
    QCOMPARE(snapshot(second), secondBefore);

    // Both damaged: refused as ever, with what the second copy holds.
    flipByteKeepingTime(secondCopy + QStringLiteral("/BR/SUB/TAKE0002.BR0"), 10);
    // Taken after the second copy was damaged as well, for the check at the end that neither
    // refusal changed it.
    const QByteArray secondDamaged = snapshot(second);
    const QByteArray cardBefore = snapshot(world.cardRoot);
    result = world.run(world.withLibrary({QStringLiteral("restore"), QStringLiteral("Night take")}));
    QCOMPARE(result.exitCode, 1);
    // Both lists of damage are shown, and the option to restore regardless is offered now, when no
    // intact copy is left to use.
    QVERIFY2(
        result.err.contains(
            QStringLiteral("Its second copy in %1 is damaged too:").arg(QDir::toNativeSeparators(secondCopy)).toUtf8())
            && result.err.contains("BR/SUB/TAKE0002.BR0 (content): Its bytes differ from those backed up.")
            && result.err.contains("--even-if-damaged"),
        result.err.constData());
    QCOMPARE(snapshot(world.cardRoot), cardBefore);

    // A place without its mark is read from no more than written to.
    const QString other = world.dir.filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    result = world.run(world.withLibrary(
        {QStringLiteral("restore"), QStringLiteral("Night take"), QStringLiteral("--second-copy"), other}));
    // The library's copy is damaged and the named folder has no mark, so there is nothing intact
    // to read from. The stored second place is not tried in its stead.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("Its second copy cannot be reached: The folder"), result.err.constData());
    QCOMPARE(snapshot(world.cardRoot), cardBefore);
    QCOMPARE(snapshot(libraryCopy + QStringLiteral("/BR")), libraryBefore);
    QCOMPARE(snapshot(second), secondDamaged);
}

namespace {

// A world whose settings name a marked second place that holds a second
// copy of "Night take" (and none of "Old song", which has no manifest).
QString withSecondPlace(World &world)
{
    // Settings come first, because the command that stores the second place below writes to them.
    ownSettings(world);
    const QString second = world.dir.filePath(QStringLiteral("second"));
    // Each step needs the one before it, and the chain stops at the first that goes wrong. The
    // last condition looks for the manifest of the copy, so a second copy that stayed pending does
    // not pass as a ready fixture.
    if (!QDir().mkpath(second)
        || world.run(world.withLibrary({QStringLiteral("second-copy"), QStringLiteral("--set"), second})).exitCode != 0
        || world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003")})).exitCode != 0
        || !QFileInfo::exists(second + QStringLiteral("/Night take/corvane-backup.json")))
        TestSupport::failTest(QStringLiteral("Fixture: no second copy was made"));
    return second;
}

// The entry of one backup in the output of "verify --json", or an empty object when it is not
// listed, in which "state" reads as "".
QJsonObject backupOf(const QJsonObject &listing, const QString &name)
{
    for (const QJsonValue &backup : listing.value(QStringLiteral("backups")).toArray()) {
        if (backup[QStringLiteral("name")].toString() == name)
            return backup.toObject();
    }
    return {};
}

// The folders a repair put aside for "Night take". Their names begin with a dot and go on with a
// changing part, so they are matched by their beginning.
QStringList hiddenAside(const QString &folder)
{
    QStringList aside;
    for (const QString &name : entriesOf(folder)) {
        if (name.startsWith(QStringLiteral(".Night take (damaged ")))
            aside << name;
    }
    return aside;
}

}  // namespace

void TestCli::verifyAndRepairBothPlaces_data()
{
    // Decides which of the two copies is harmed. The test is otherwise the same for both, which
    // shows that a repair works in either direction.
    QTest::addColumn<bool>("inSecond");  // the byte flipped in the second copy, else in the library's
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("second copy flipped")
        << true << "damaged-in-second-place"
        << "Night take: damaged in the second place, intact in the library; it can be repaired from the library.";
    QTest::newRow("library copy flipped") << false << "damaged-in-library"
                                          << "Night take: damaged in the library, intact in the second place; it "
                                             "can be repaired from the second place.";
}

void TestCli::verifyAndRepairBothPlaces()
{
    QFETCH(bool, inSecond);
    QFETCH(QString, state);
    QFETCH(QString, sentence);
    World world;
    const QString second = withSecondPlace(world);
    // From here the test speaks of the harmed and the intact copy and no longer of the two places,
    // apart from the texts that name them.
    const QString harmed = (inSecond ? second : world.library) + QStringLiteral("/Night take");
    const QString intact = (inSecond ? world.library : second) + QStringLiteral("/Night take");
    // Both copies have to be intact at the start, or the damage found below might not be the one
    // made here.
    QVERIFY(world.run(world.withLibrary({QStringLiteral("verify")})).exitCode == 0);
    flipByteKeepingTime(harmed + QStringLiteral("/BR/SUB/TAKE0002.BR0"), 150'000);
    // Kept to compare with the copy that the repair sets aside.
    const QByteArray flipped = readFile(harmed + QStringLiteral("/BR/SUB/TAKE0002.BR0"));

    Result result = world.run(world.withLibrary({QStringLiteral("verify")}));
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(sentence.toUtf8()), result.err.constData());
    // A file in the library is given from the name of its backup on, one in the second place by
    // its full path, so the same file name cannot be mistaken for the other copy. Either form is
    // accepted here.
    QVERIFY2(result.err.contains(
                 (QDir::toNativeSeparators(harmed) + QStringLiteral("/BR/SUB/TAKE0002.BR0 (content)")).toUtf8())
                 || result.err.contains("\nNight take/BR/SUB/TAKE0002.BR0 (content)"),
             result.err.constData());
    QVERIFY2(result.out.contains("Library") && result.out.contains("Second Place"), result.out.constData());
    result = world.run(world.withLibrary({QStringLiteral("verify"), QStringLiteral("--json")}));
    QCOMPARE(result.exitCode, 1);
    const QJsonObject night = backupOf(result.json(), QStringLiteral("Night take"));
    QCOMPARE(night[QStringLiteral("state")].toString(), state);
    // Names the place that would be written to, not the one read from: with the second copy harmed
    // it says "second-place".
    QCOMPARE(night[QStringLiteral("repairs")].toString(),
             inSecond ? QStringLiteral("second-place") : QStringLiteral("library"));
    // The status inside "secondPlace" is that of the second copy alone, so it reads "intact" when
    // the harm is in the library.
    QCOMPARE(night[QStringLiteral("secondPlace")][QStringLiteral("status")].toString(),
             inSecond ? QStringLiteral("damaged") : QStringLiteral("intact"));
    QCOMPARE(result.json()[QStringLiteral("secondPlace")][QStringLiteral("ready")].toBool(), true);
    QCOMPARE(result.json()[QStringLiteral("repairable")].toInt(), 1);

    result = world.run(world.withLibrary({QStringLiteral("repair")}));
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.contains("Backups repaired: 1 of 1."), result.out.constData());
    QVERIFY2(result.out.contains("The damaged copy was not deleted: it was set aside as the hidden folder "),
             result.out.constData());
    QString why;
    // The repaired copy equals the intact one in the whole backup folder, so the manifest was
    // brought along too.
    QVERIFY2(TestSupport::treesEqual(intact, harmed, &why), qPrintable(why));
    // The damaged copy is still there, byte for byte, and is no backup.
    const QStringList aside = hiddenAside(QFileInfo(harmed).path());
    QCOMPARE(aside.size(), 1);
    // The repair deletes nothing. Should the copy taken for damaged be wanted after all, its bytes
    // are still there, the flipped one included.
    QCOMPARE(readFile(QFileInfo(harmed).path() + u'/' + aside.front() + QStringLiteral("/BR/SUB/TAKE0002.BR0")),
             flipped);
    result = world.run(world.withLibrary({QStringLiteral("verify"), QStringLiteral("--json")}));
    QCOMPARE(result.exitCode, 0);
    // "Night take" and "Old song" and nothing more: the folder set aside must not be listed as a
    // backup, or verify would report its damage for ever.
    QCOMPARE(result.json()[QStringLiteral("backups")].toArray().size(), 2);
    result = world.run(world.withLibrary({QStringLiteral("repair")}));
    // Repairing again finds no damage and ends with 0, so the command can be repeated without
    // harm.
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.contains("nothing to repair"), result.out.constData());
}

void TestCli::repairCopiesBackWhatOnlyTheSecondPlaceHolds()
{
    World world;
    const QString second = withSecondPlace(world);
    // The whole backup is gone from the library, manifest included, so the second place alone can
    // tell that it ever existed.
    QVERIFY(QDir(world.library + QStringLiteral("/Night take")).removeRecursively());

    Result result = world.run(world.withLibrary({QStringLiteral("verify")}));
    // The song still has an intact copy, but one of the two is missing, and that is no pass.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("Night take: found only in the second place, intact; it can be restored from there "
                                 "or copied back to the library."),
             result.err.constData());
    // Named, it is found in the second place.
    result = world.run(
        world.withLibrary({QStringLiteral("repair"), QStringLiteral("Night take"), QStringLiteral("--json")}));
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.json()[QStringLiteral("repaired")].toInt(), 1);
    const QJsonObject transfer = result.json()[QStringLiteral("transfers")].toArray().first().toObject();
    QCOMPARE(transfer[QStringLiteral("into")].toString(), QStringLiteral("library"));
    // There was no damaged copy in the library to move out of the way, so the key is left out and
    // not set to an empty path.
    QVERIFY(!transfer.contains(QStringLiteral("setAside")));
    QString why;
    QVERIFY2(TestSupport::treesEqual(second + QStringLiteral("/Night take"),
                                     world.library + QStringLiteral("/Night take"), &why),
             qPrintable(why));
    // After the copy came back, both places are intact and the check passes again.
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("verify")})).exitCode, 0);
}

void TestCli::missingSecondPlaceIsNoPass()
{
    World world;
    ownSettings(world);
    // Without a second place: as it always was.
    QCOMPARE(world.run(world.withLibrary({QStringLiteral("backup"), QStringLiteral("SONG0003")})).exitCode, 0);
    Result result = world.run(world.withLibrary({QStringLiteral("verify")}));
    QCOMPARE(result.exitCode, 0);
    // Without a second place the summary has no sentence about one, so the output stays the same
    // for users who never chose any.
    QVERIFY2(result.out.endsWith("\n2 backups checked: 1 intact, 0 damaged, 1 without manifest.\n"),
             result.out.constData());
    QVERIFY(!result.out.contains("second"));
    result = world.run(world.withLibrary({QStringLiteral("repair")}));
    // With no second place set there is nothing a repair could read from, which is counted as a
    // command that cannot be used, status 2.
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains("No second place is set"), result.err.constData());

    // An empty folder without the mark, as a mount point looks when its disk is away.
    const QString unplugged = world.dir.filePath(QStringLiteral("unplugged"));
    QVERIFY(QDir().mkpath(unplugged));
    const QByteArray library = snapshot(world.library);
    result = world.run(world.withLibrary({QStringLiteral("verify"), QStringLiteral("--second-copy"), unplugged}));
    // The library itself is in order, as the counts show. The status is 1 all the same, because
    // half of what was to be checked was not, and a script must not take that for a pass.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("2 backups checked: 1 intact, 0 damaged, 1 without manifest.\nThe second place was "
                                 "not checked, only the library: The folder ")
                 && result.err.contains("is not marked as Corvane's second place"),
             result.err.constData());
    result = world.run(world.withLibrary(
        {QStringLiteral("verify"), QStringLiteral("--second-copy"), unplugged, QStringLiteral("--json")}));
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.json()[QStringLiteral("secondPlace")][QStringLiteral("ready")].toBool(), false);
    QVERIFY(result.json()[QStringLiteral("secondPlace")][QStringLiteral("reason")].toString().contains(
        QStringLiteral("is not marked")));
    // The results for the library are still given in full beside the reason for the missing half.
    QCOMPARE(result.json()[QStringLiteral("intact")].toInt(), 1);
    result = world.run(world.withLibrary({QStringLiteral("repair"), QStringLiteral("--second-copy"), unplugged}));
    // Status 1 and not 2: this time a second place is named but cannot be used now.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("is not marked as Corvane's second place"), result.err.constData());
    QCOMPARE(entriesOf(unplugged), QStringList());
    QCOMPARE(snapshot(world.library), library);
}

void TestCli::damagedInBothIsNotRepaired()
{
    World world;
    const QString second = withSecondPlace(world);
    // The two copies are changed at different offsets, so they differ from the manifest and from
    // each other. Neither can serve as the source for the other.
    flipByteKeepingTime(world.library + QStringLiteral("/Night take/BR/SUB/TAKE0002.BR0"), 10);
    flipByteKeepingTime(second + QStringLiteral("/Night take/BR/SUB/TAKE0002.BR0"), 20);
    const QByteArray library = snapshot(world.library);
    const QByteArray place = snapshot(second);

    const Result result = world.run(world.withLibrary({QStringLiteral("repair")}));
    // Nothing could be repaired, so the command fails and says for both places what is wrong.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("Night take: not intact in both places (library: damaged; second place: damaged)."),
             result.err.constData());
    QVERIFY2(result.err.contains("Backups that cannot be repaired, with no intact copy in either place: 1."),
             result.err.constData());
    // With no intact copy to go by, both are left exactly as they are; setting one aside or
    // copying one over the other would lose bytes that may still be of use.
    QCOMPARE(snapshot(world.library), library);
    QCOMPARE(snapshot(second), place);
}

// Supplies main() with a QCoreApplication, so the tests run on a machine without a display.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
