// SPDX-License-Identifier: GPL-3.0-or-later
// The batch engine, both directions, as a table of runs: the order, the free
// space for the whole run, a slot taken by another program meanwhile, a
// damaged backup in the middle and a cancel in the middle.
#include "support/CardFixture.h"
#include "support/TestDoubles.h"
#include "support/TestSupport.h"

#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "common/Messages.h"
#include "transfer/BatchRestore.h"
#include "transfer/BatchTransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace CardFixture;
using TestSupport::entriesOf;

namespace {

// What disturbs a run. runs() acts on each value at a different point: Damaged before the run
// starts, LittleSpace when the engine asks for the free space, SlotTaken and Cancel during the
// second copy.
enum class Interference { None, LittleSpace, SlotTaken, Damaged, Cancel };

// One row of runs(). The rows fill it by position, so the order of the fields must stay as it is
// or all rows change with it.
struct Case {
    BatchDirection direction = BatchDirection::Restore;
    Interference interference = Interference::None;
    // What each of the three songs ends as: the folder it landed in, "" for
    // a song that failed or was cut off, "-" for one never begun.
    QStringList landed;
    int done = 0;
    // A song cut off by a cancel is not counted here: it shows as "" in landed, while failed stays
    // 0 and cancelled is true.
    int failed = 0;
    bool cancelled = false;
};

// A card of three songs and their backups (made by the engine, so each with
// its manifest), and a second, empty card to restore onto.
struct World {
    // Declared first because the paths below are built from it, and members are initialised in the
    // order of declaration.
    QTemporaryDir dir;
    QString songs = makeCard(dir.filePath(QStringLiteral("card")));
    QString emptySongs = makeCard(dir.filePath(QStringLiteral("new")));
    QString library = dir.filePath(QStringLiteral("library"));
    QString emptyLibrary = dir.filePath(QStringLiteral("empty library"));
    const QStringList names{QStringLiteral("ONE"), QStringLiteral("TWO"), QStringLiteral("THREE")};
    const QStringList titles{QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")};
    const QStringList backups{QStringLiteral("Backup 1"), QStringLiteral("Backup 2"), QStringLiteral("Backup 3")};

    World()
    {
        TestSupport::makeDir(library);
        TestSupport::makeDir(emptyLibrary);
        // The takes are 40,000, 41,000 and 42,000 bytes long, so no song can pass for another. The
        // tests that damage "Backup 2" rely on the 41,000 of the second one.
        for (int i = 0; i < 3; ++i)
            makeSong(songs, QStringLiteral("SONG000%1.BR0").arg(i), QStringLiteral("BR-800"), names[i], titles[i],
                     40'000 + 1000 * i);
    }

    // The songs of the first card as the input of a backup run. as gives the name each backup is
    // to have and needs at least three entries.
    std::vector<BatchSong> cardSongs(const QStringList &as) const
    {
        std::vector<BatchSong> list;
        for (int i = 0; i < 3; ++i) {
            BatchSong song;
            song.source = songs + QStringLiteral("/SONG000%1.BR0").arg(i);
            song.shownName = QStringLiteral("SONG000%1").arg(i);
            song.dirName = song.shownName + QStringLiteral(".BR0");
            // Measured from the folder itself, so the sizes that the free space is compared with
            // follow the files the fixture made.
            song.size = FolderSize(song.source).bytes;
            song.name = as[i];
            list.push_back(song);
        }
        return list;
    }

    // The input of a restore run. It only makes sense after a run that backed the songs up into
    // library under the names in backups, as the sources point into those folders.
    std::vector<BatchSong> backupSongs() const
    {
        std::vector<BatchSong> list;
        for (int i = 0; i < 3; ++i) {
            BatchSong song;
            // A backup keeps the song in its BR folder, with the manifest beside it; the source is
            // the song alone.
            song.source = library + u'/' + backups[i] + QStringLiteral("/BR");
            song.shownName = backups[i];
            song.size = FolderSize(song.source).bytes;
            song.name = names[i];
            song.title = titles[i];
            list.push_back(song);
        }
        return list;
    }
};

// Puts "[xx] " before every text it is asked for, after its leading line
// breaks and blanks as a translator keeps them: shows which texts are
// translated, and that nothing decides by the English words.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded no file counts as empty, and installTranslator() returns false
    // for an empty one. The test checks that return value.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural number are ignored: each text is marked in the same way,
    // wherever it comes from.
    QString translate(const char *, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        QString text = QString::fromUtf8(sourceText);
        qsizetype start = 0;
        // For "\r\n\r\nThe song was not restored." start stops at 4, and the mark lands after the
        // line breaks. A text of blanks alone gets the mark at its end.
        while (start < text.size() && text.at(start).isSpace())
            ++start;
        return text.insert(start, QStringLiteral("[xx] "));
    }
};

}  // namespace

// Lets Case and BatchDirection pass through the data tables as QVariants; for that a type must
// have a default constructor and be copyable, which the plain fields of Case give.
Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(BatchDirection)

class tst_batchTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void runs_data();
    void runs();
    void songOrder_data();
    void songOrder();
    void damagedUnderATranslation();
    void cardGoneBetweenSongs_data();
    void cardGoneBetweenSongs();
};

void tst_batchTransfer::runs_data()
{
    QTest::addColumn<Case>("c");
    // For a run refused before its first song: no song has a result, not even a failed one.
    const QStringList none{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    QTest::newRow("restore in the order given")
        << Case{BatchDirection::Restore,
                Interference::None,
                {QStringLiteral("SONG0000.BR0"), QStringLiteral("SONG0001.BR0"), QStringLiteral("SONG0002.BR0")},
                3,
                0,
                false};
    QTest::newRow("backup in the order given")
        << Case{BatchDirection::Backup,
                Interference::None,
                {QStringLiteral("Copy 1"), QStringLiteral("Copy 2"), QStringLiteral("Copy 3")},
                3,
                0,
                false};
    // No song counts as failed here. The refusal concerns the run as a whole and is reported apart
    // from the songs.
    QTest::newRow("free space too little for the whole run")
        << Case{BatchDirection::Restore, Interference::LittleSpace, none, 0, 0, false};
    // SONG0001.BR0 appears while the second song is being copied. That song has to move on to
    // SONG0002.BR0 and the third to SONG0003.BR0, and all three still succeed.
    QTest::newRow("slot taken by another program during the run")
        << Case{BatchDirection::Restore,
                Interference::SlotTaken,
                {QStringLiteral("SONG0000.BR0"), QStringLiteral("SONG0002.BR0"), QStringLiteral("SONG0003.BR0")},
                3,
                0,
                false};
    // The damaged song uses up no slot: the third song lands in SONG0001.BR0, right after the
    // first.
    QTest::newRow("damaged backup in the middle")
        << Case{BatchDirection::Restore,
                Interference::Damaged,
                {QStringLiteral("SONG0000.BR0"), QString(), QStringLiteral("SONG0001.BR0")},
                2,
                1,
                false};
    // The first song stays, the second is cut off and leaves nothing, and the third is never
    // begun, so there is one result fewer than there are songs.
    QTest::newRow("restore cancelled in the middle")
        << Case{BatchDirection::Restore,
                Interference::Cancel,
                {QStringLiteral("SONG0000.BR0"), QString(), QStringLiteral("-")},
                1,
                0,
                true};
    QTest::newRow("backup cancelled in the middle") << Case{BatchDirection::Backup,
                                                            Interference::Cancel,
                                                            {QStringLiteral("Copy 1"), QString(), QStringLiteral("-")},
                                                            1,
                                                            0,
                                                            true};
}

void tst_batchTransfer::runs()
{
    QFETCH(Case, c);
    World world;
    const bool restoring = c.direction == BatchDirection::Restore;

    // The backups to restore are made by a run of the engine too.
    BatchSetup backupSetup;
    backupSetup.direction = BatchDirection::Backup;
    backupSetup.libraryDir = world.library;
    backupSetup.cardLabel = QStringLiteral("BOSS_BR-800");
    backupSetup.cardModel = QStringLiteral("BR-800");
    // No hooks are passed, so this run copies in the engine's own way. The names in backups become
    // the folder names that backupSongs() looks for.
    const BatchRun made = RunBatch(backupSetup, world.cardSongs(world.backups));
    QCOMPARE(made.tally.copied, 3);

    if (c.interference == Interference::Damaged) {
        // The second take was 40,000 + 1000 * 1 = 41,000 bytes long, and as many are written back.
        // The size still matches the manifest, so only the content can give the damage away.
        QVERIFY(TestSupport::writeFile(world.library + QStringLiteral("/Backup 2/BR/TAKE0001.BR0"),
                                       QByteArray(41'000, 'x')));
    }

    // Both targets are filled in whatever the direction; the direction decides which one the run
    // writes to. Neither is the place the songs come from, so what is found there afterwards was
    // made by this run.
    BatchSetup setup;
    setup.direction = c.direction;
    setup.libraryDir = world.emptyLibrary;
    setup.songsDir = world.emptySongs;
    setup.driveName = QStringLiteral("/media/card");
    std::vector<BatchSong> songs = restoring
        ? world.backupSongs()
        : world.cardSongs({QStringLiteral("Copy 1"), QStringLiteral("Copy 2"), QStringLiteral("Copy 3")});
    qint64 total = 0;
    for (const BatchSong &song : songs)
        total += song.size;
    // In the tight case exactly the sum of the song sizes is free, and the run must still be
    // refused: the engine wants more than the bare bytes of the songs. Ten times the sum is
    // plenty.
    setup.freeBytes = [&] { return c.interference == Interference::LittleSpace ? total : total * 10; };

    BatchHooks hooks;
    bool cancel = false;
    int copies = 0;
    // The lambda reads cancel by reference, so setting it during a copy takes effect the next time
    // the engine or the copy asks.
    hooks.cancelled = [&] { return cancel; };
    // Takes the place of the engine's copying but does the real work through CopyInForeground(),
    // so the files truly arrive. Around it the test can step in at a known moment.
    hooks.copy = [&](const QString &source, const QString &destination,
                     const std::function<void(const CopyProgress &)> &progress) {
        ++copies;
        // The folder is made just as the second copy begins, when the run is well under way, so a
        // look at the card at the start of the run could not have known of it.
        if (copies == 2 && c.interference == Interference::SlotTaken)
            TestSupport::makeDir(world.emptySongs + QStringLiteral("/SONG0001.BR0"));
        return CopyInForeground(
            source, destination,
            [&](const CopyProgress &shown) {
                // Passed on first, so the engine hears of the progress as it would without the
                // hook.
                progress(shown);
                // Waits until some bytes of the second song have been copied. The cancel then
                // leaves half a song to be cleared away, which the comparison of the folder's
                // entries below checks.
                if (copies == 2 && c.interference == Interference::Cancel && shown.bytesDone > 0)
                    cancel = true;
            },
            hooks.cancelled);
    };
    const BatchRun run = RunBatch(setup, songs, hooks);

    QCOMPARE(run.tally.copied, c.done);
    QCOMPARE(run.tally.failed, c.failed);
    QCOMPARE(run.tally.cancelled, c.cancelled);
    const QString target = restoring ? world.emptySongs : world.emptyLibrary;
    QStringList expected;
    for (int i = 0; i < 3; ++i) {
        const QString &landed = c.landed[i];
        // A song never begun has no result, so the results must end before its index. Reading
        // results[i] here would go past the end.
        if (landed == u'-') {
            QVERIFY(size_t(i) >= run.results.size());
            continue;
        }
        QVERIFY(size_t(i) < run.results.size());
        const BatchSongResult &result = run.results[size_t(i)];
        QVERIFY2(result.report.succeeded == !landed.isEmpty(), qPrintable(result.report.text));
        // A song that failed or was cut off adds nothing to expected, so any remains of it in the
        // target make the last comparison fail.
        if (landed.isEmpty())
            continue;
        expected << landed;
        QCOMPARE(QDir(result.destination).dirName(), landed);
        // Byte for byte, with its name and title.
        const QString copy = restoring ? result.destination : result.destination + QStringLiteral("/BR");
        // Compared with the song on the first card and not with the backup, so a restore is
        // checked across both copies: out to the library and back.
        QCOMPARE(TestSupport::readFile(copy + QStringLiteral("/TAKE0001.BR0")),
                 TestSupport::readFile(world.songs + QStringLiteral("/SONG000%1.BR0/TAKE0001.BR0").arg(i)));
        RecordingMessagePresenter quiet;
        QCOMPARE(ReadSongName(copy, quiet).trimmed(), world.names[i]);
        QCOMPARE(ReadSongTitle(copy), world.titles[i]);
    }
    // The folder of the other program has to be there still, neither removed nor filled under
    // another name.
    if (c.interference == Interference::SlotTaken)
        expected << QStringLiteral("SONG0001.BR0");
    // This file lies in the songs folder beside the songs, and is expected there in each restore,
    // even the refused one. It must not be taken for something left behind.
    if (restoring)
        expected << QStringLiteral("diskinf2.br0");
    // The entries were added in the order of the songs, with the extra ones last; sorting puts
    // them into the order in which the folder is listed.
    expected.sort();
    // Nothing else: no half song, no staging folder left behind.
    QCOMPARE(entriesOf(target), expected);

    // The opening of the refusal is compared letter for letter, with its blanks and line breaks,
    // so a change to that message has to be made here too.
    if (c.interference == Interference::LittleSpace)
        QVERIFY2(
            run.refusal.startsWith(QStringLiteral("Insufficent space on drive /media/card.        \r\n\r\nNeeded: ")),
            qPrintable(run.refusal));
    if (c.interference == Interference::Damaged) {
        // The line of the summary goes straight from the name of the backup to the cause.
        QVERIFY2(BatchReportText(run).contains(QStringLiteral("\"Backup 2\": The song backup \"Backup 2\" is damaged")),
                 qPrintable(BatchReportText(run)));
    }
    if (c.interference == Interference::Cancel) {
        // The second result exists although its song was cut off, and says so by its flag; the
        // third song appears only in the tally, as not started.
        QVERIFY(run.results[1].report.cancelled);
        QCOMPARE(run.tally.notStarted, 1);
    }
}

void tst_batchTransfer::songOrder_data()
{
    // Each backup as "name|song folder|day of December"; the expected order by name.
    QTest::addColumn<QStringList>("backups");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("by song folder, not by name")
        << QStringList{QStringLiteral("A|SONG0002.BR0|1"), QStringLiteral("B|SONG0000.BR0|1"),
                       QStringLiteral("C|SONG0010.BR0|1")}
        << QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")};
    // "New" comes first in the input and in the alphabet, so only the date, the 2nd before the
    // 9th, can put "Old" ahead of it.
    QTest::newRow("one song folder twice: the older first")
        << QStringList{QStringLiteral("New|SONG0001.BR0|9"), QStringLiteral("Old|SONG0001.BR0|2"),
                       QStringLiteral("Zero|SONG0000.BR0|5")}
        << QStringList{QStringLiteral("Zero"), QStringLiteral("Old"), QStringLiteral("New")};
    // "song0003.br0" in small letters still counts as a song folder. Its date is the latest of the
    // three and it goes first all the same: the date only orders backups that have no slot.
    QTest::newRow("without a song folder: last, by date")
        << QStringList{QStringLiteral("Loose 2||3"), QStringLiteral("Loose 1||1"),
                       QStringLiteral("Kept|song0003.br0|8")}
        << QStringList{QStringLiteral("Kept"), QStringLiteral("Loose 1"), QStringLiteral("Loose 2")};
    // "TAKES.BR0" has the ending of a song folder but no slot number. "Odd" is also the older of
    // the two, so a sort by date alone would put it first.
    QTest::newRow("a folder that is no slot goes with those without")
        << QStringList{QStringLiteral("Odd|TAKES.BR0|1"), QStringLiteral("Slot|SONG9999.BR0|5")}
        << QStringList{QStringLiteral("Slot"), QStringLiteral("Odd")};
}

void tst_batchTransfer::songOrder()
{
    QFETCH(QStringList, backups);
    QFETCH(QStringList, expected);
    std::vector<RestoreCandidate> candidates;
    for (const QString &backup : backups) {
        // split() keeps empty parts, so "Loose 2||3" still gives three: the name, an empty song
        // folder and the day. parts[2] is therefore there in each row.
        const QStringList parts = backup.split(u'|');
        RestoreCandidate candidate;
        candidate.backupName = parts[0];
        candidate.songFolder = parts[1];
        // The time is the same for all, so the day alone decides between two dates.
        candidate.date = QDateTime(QDate(2026, 12, parts[2].toInt()), QTime(12, 0));
        candidates.push_back(candidate);
    }
    SortInSongOrder(candidates);
    QStringList order;
    for (const RestoreCandidate &candidate : candidates)
        order << candidate.backupName;
    QCOMPARE(order, expected);
}

// A translation changes every text; a damaged backup is still told apart
// (the flag, not the words), and the summary still leaves out the opening
// that every failure starts with.
void tst_batchTransfer::damagedUnderATranslation()
{
    World world;
    BatchSetup backupSetup;
    backupSetup.direction = BatchDirection::Backup;
    backupSetup.libraryDir = world.library;
    // Made before the translator is installed, so the backups themselves are the same as in the
    // other tests.
    QCOMPARE(RunBatch(backupSetup, world.cardSongs(world.backups)).tally.copied, 3);
    QVERIFY(
        TestSupport::writeFile(world.library + QStringLiteral("/Backup 2/BR/TAKE0001.BR0"), QByteArray(41'000, 'x')));

    MarkingTranslator translator;
    // Installed for the restore run and for the summary after it: both make texts, and a text is
    // translated when it is made.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    BatchSetup setup;
    setup.direction = BatchDirection::Restore;
    setup.songsDir = world.emptySongs;
    // The cast comes before the shift, as 1 << 40 would overflow an int. The result, 2^40 bytes,
    // keeps the free space out of this test.
    setup.freeBytes = [] { return qint64(1) << 40; };
    const BatchRun run = RunBatch(setup, world.backupSongs());
    const QString summary = BatchReportText(run);
    // Removed before the first check, since a failing check leaves the function at once. The
    // summary has already been made and keeps its marks.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(run.tally.copied, 2);
    QCOMPARE(run.tally.failed, 1);
    const TransferReport &refused = run.results[1].report;
    QVERIFY(refused.damaged);
    QVERIFY(!run.results[0].report.damaged);
    // The mark stands after the line breaks, which shows that this sentence went through the
    // translator as one text with the breaks in front of it.
    QVERIFY2(refused.text.contains(QStringLiteral("\r\n\r\n[xx] The song was not restored.")),
             qPrintable(refused.text));
    // Two marks in one line: the count of restored songs and "3 songs restored" are translated as
    // separate texts and then put together.
    QVERIFY2(summary.startsWith(QStringLiteral("[xx] 2 of [xx] 3 songs restored")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("\"Backup 2\": [xx] The song backup \"Backup 2\" is damaged")),
             qPrintable(summary));
    // Looks for the words without the mark, so the opening sentence is found whether it was
    // translated or not.
    QVERIFY2(!summary.contains(QStringLiteral("The song was not restored")), qPrintable(summary));
}

void tst_batchTransfer::cardGoneBetweenSongs_data()
{
    QTest::addColumn<BatchDirection>("direction");
    QTest::newRow("restore") << BatchDirection::Restore;
    QTest::newRow("backup") << BatchDirection::Backup;
}

// The card is pulled (here: its folder renamed away) after the first song:
// the next songs are not tried, each is reported as not done because the
// card is gone, and nothing is written where the card was.
void tst_batchTransfer::cardGoneBetweenSongs()
{
    QFETCH(BatchDirection, direction);
    const bool restoring = direction == BatchDirection::Restore;
    World world;
    BatchSetup backupSetup;
    backupSetup.direction = BatchDirection::Backup;
    backupSetup.libraryDir = world.library;
    QCOMPARE(RunBatch(backupSetup, world.cardSongs(world.backups)).tally.copied, 3);

    BatchSetup setup;
    setup.direction = direction;
    setup.libraryDir = world.emptyLibrary;
    // In a restore the card is the target of the run, in a backup its source. The card renamed
    // away further down is the one this path lies on.
    setup.songsDir = restoring ? world.emptySongs : world.songs;
    setup.driveName = QStringLiteral("/media/card");
    setup.freeBytes = [] { return qint64(1) << 40; };
    // The card's root: the folder above ROLAND/BR0.
    const QString cardRoot = QDir::cleanPath(setup.songsDir + QStringLiteral("/../.."));
    // The new name lies in the same parent folder, so the rename moves nothing and takes the whole
    // card away in one step.
    const QString pulled = cardRoot + QStringLiteral(" pulled");
    BatchHooks hooks;
    int copies = 0;
    hooks.copy = [&](const QString &source, const QString &destination,
                     const std::function<void(const CopyProgress &)> &progress) {
        // The hook only counts; the copying is left as it is. The count shows later whether the
        // engine even tried the songs after the first.
        ++copies;
        return CopyInForeground(source, destination, progress, {});
    };
    // Renames the card when the first song is finished and before the second begins. A QVERIFY
    // that fails in here marks the test as failed but only leaves the lambda, so the run goes on.
    hooks.songDone = [&](int index, const BatchSongResult &) {
        if (index == 0)
            QVERIFY(QDir().rename(cardRoot, pulled));
    };
    const BatchRun run = RunBatch(setup, restoring ? world.backupSongs() : world.cardSongs(world.names), hooks);

    QCOMPARE(copies, 1);
    QCOMPARE(run.tally.copied, 1);
    // Unlike after a cancel, the remaining songs count as failed, and each has a result with its
    // reason.
    QCOMPARE(run.tally.failed, 2);
    QCOMPARE(run.results.size(), size_t(3));
    for (size_t i = 1; i < 3; ++i)
        QVERIFY2(run.results[i].report.text.contains(QStringLiteral("The card can no longer be read")),
                 qPrintable(run.results[i].report.text));
    // The engine must not have made the card's folders anew at the old path in order to write
    // there.
    QVERIFY(!QFileInfo::exists(cardRoot));
    const QString summary = BatchReportText(run);
    QVERIFY2(summary.startsWith(restoring ? QStringLiteral("1 of 3 songs restored, 2 failed.")
                                          : QStringLiteral("1 of 3 songs backed up, 2 failed.")),
             qPrintable(summary));
    // What the first song made is where it was put, and nothing else.
    const QStringList expected = restoring ? QStringList{QStringLiteral("SONG0000.BR0"), QStringLiteral("diskinf2.br0")}
                                           : QStringList{QStringLiteral("ONE")};
    // The restored song went away with the card, so it is looked for under the new name; the
    // backup lies in the library, which the rename did not touch. "ONE" is the name that
    // cardSongs() was given.
    QCOMPARE(entriesOf(restoring ? pulled + QStringLiteral("/ROLAND/BR0") : world.emptyLibrary), expected);
}

// Runs with a QCoreApplication and no GUI. The application object is needed all the same:
// installTranslator() works through it.
QTEST_GUILESS_MAIN(tst_batchTransfer)
#include "tst_batchTransfer.moc"
