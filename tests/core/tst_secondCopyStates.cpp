// SPDX-License-Identifier: GPL-3.0-or-later
// With a second place set, a song is safe only when an intact copy of its
// backup is in both places; a run of backups then makes only what is
// missing, without reading the card for a song the library holds already.
#include "support/CardFixture.h"
#include "support/TestSupport.h"

#include "card/CardInfo.h"
#include "library/BackupManifest.h"
#include "library/SecondPlace.h"
#include "library/SongStates.h"
#include "transfer/BatchTransfer.h"
#include "transfer/SecondCopy.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/mount.h>
#include <unistd.h>

using namespace CardFixture;
using TestSupport::entriesOf;

namespace {

// A card of two songs, a library with a backup of each, a marked second place.
struct World {
    QTemporaryDir dir;
    QString root = dir.filePath(QStringLiteral("card"));
    QString songs = makeCard(root);
    QString library = dir.filePath(QStringLiteral("library"));
    QString second = dir.filePath(QStringLiteral("second"));
    QString night;
    QString day;

    World()
    {
        TestSupport::makeDir(library);
        TestSupport::makeDir(second);
        QString error;
        if (!MarkSecondPlace(second, &error))
            qFatal("%s", qPrintable(error));
        night = makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("NIGHT"),
                         QStringLiteral("Night"), 40'000);
        TestSupport::writeFile(night + QStringLiteral("/SUB/TAKE0002.BR0"), QByteArray(6'000, 'n'));
        day = makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"), QStringLiteral("DAY"),
                       QStringLiteral("Day"), 30'000);
        if (!backUp(library, night, QStringLiteral("Night")) || !backUp(library, day, QStringLiteral("Day")))
            qFatal("backup failed");
    }

    Dravelle_Info card() const
    {
        Dravelle_Info read;
        read.ReadCard(cardVolume(root));
        return read;
    }

    std::vector<SongStateResult> states(const QString &place) const
    {
        const Dravelle_Info read = card();
        SongStateOptions options;
        options.secondPlace = place;
        return ComputeSongStates(read.SongsDir, read.Songs, library, options);
    }

    bool copy(const QString &name) const { return CopyToSecondPlace(library + u'/' + name, second).report.succeeded; }
};

QString secondFile(const World &world, const QString &path)
{
    return world.second + u'/' + path;
}

}  // namespace

class TestSecondCopyStates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void statesCountBothCopies_data();
    void statesCountBothCopies();
    void readOnlyPlaceCountsItsCopies();
    void runMakesOnlyTheMissingSecondCopies();
    void secondCopyNotMadeLeavesTheSongUnsafe();
};

void TestSecondCopyStates::statesCountBothCopies_data()
{
    QTest::addColumn<bool>("placeSet");
    // Done to the second place after both backups have their second copy.
    QTest::addColumn<std::function<void(World &)>>("change");
    QTest::addColumn<QString>("nightState");
    QTest::addColumn<QString>("problem");

    const auto nothing = [](World &) {};
    QTest::newRow("no second place: as the library alone") << false << std::function<void(World &)>([](World &world) {
        QVERIFY(QDir(world.second + QStringLiteral("/Night")).removeRecursively());
    }) << "backed up"
                                                           << "";
    QTest::newRow("intact in both places") << true << std::function<void(World &)>(nothing) << "backed up"
                                           << "";
    QTest::newRow("second copy not made") << true << std::function<void(World &)>([](World &world) {
        QVERIFY(QDir(world.second + QStringLiteral("/Night")).removeRecursively());
    }) << "backed up, second copy pending"
                                          << "holds no copy of its backup yet";
    QTest::newRow("second copy lost a file") << true << std::function<void(World &)>([](World &world) {
        QVERIFY(QFile::remove(secondFile(world, QStringLiteral("Night/BR/SUB/TAKE0002.BR0"))));
    }) << "backed up, second copy pending"
                                             << "is damaged";
    QTest::newRow("second copy of another size") << true << std::function<void(World &)>([](World &world) {
        QFile file(secondFile(world, QStringLiteral("Night/BR/SUB/TAKE0002.BR0")));
        QVERIFY(file.resize(5'000));
    }) << "backed up, second copy pending"
                                                 << "is damaged";
    QTest::newRow("another backup under its name") << true << std::function<void(World &)>([](World &world) {
        QVERIFY(QDir(world.second + QStringLiteral("/Night")).removeRecursively());
        QVERIFY(QDir().rename(world.second + QStringLiteral("/Day"), world.second + QStringLiteral("/Night")));
    }) << "backed up, second copy pending"
                                                   << "holds another backup";
    QTest::newRow("place unplugged: its mount point left empty")
        << true << std::function<void(World &)>([](World &world) {
               QVERIFY(QDir(world.second).removeRecursively());
               TestSupport::makeDir(world.second);
           })
        << "backed up, second copy pending"
        << "is not marked as Corvane's second place";
    QTest::newRow("place gone") << true << std::function<void(World &)>([](World &world) {
        QVERIFY(QDir(world.second).removeRecursively());
    }) << "backed up, second copy pending"
                                << "is not there";
}

void TestSecondCopyStates::statesCountBothCopies()
{
    QFETCH(bool, placeSet);
    QFETCH(std::function<void(World &)>, change);
    QFETCH(QString, nightState);
    QFETCH(QString, problem);
    World world;
    // One copy only: neither song is safe while the place is set.
    for (const SongStateResult &state : world.states(world.second)) {
        QCOMPARE(SongStateText(state.state), QStringLiteral("backed up, second copy pending"));
        QVERIFY(!SongIsSafe(state));
    }
    QVERIFY(world.copy(QStringLiteral("Night")));
    QVERIFY(world.copy(QStringLiteral("Day")));
    change(world);

    const std::vector<SongStateResult> states = world.states(placeSet ? world.second : QString());
    QCOMPARE(states.size(), size_t(2));
    QCOMPARE(SongStateText(states[0].state), nightState);
    QCOMPARE(states[0].backupName, QStringLiteral("Night"));
    QCOMPARE(SongIsSafe(states[0]), nightState == QLatin1String("backed up"));
    QVERIFY2(states[0].secondCopyProblem.contains(problem), qPrintable(states[0].secondCopyProblem));
    QCOMPARE(states[0].secondCopyProblem.isEmpty(), problem.isEmpty());
}

// A second disk mounted read-only still holds its copies: they count, though
// nothing new can be written there.
void TestSecondCopyStates::readOnlyPlaceCountsItsCopies()
{
    if (geteuid() != 0)
        QSKIP("Needs root to mount a read-only file system over the second place.");
    World world;
    QVERIFY(world.copy(QStringLiteral("Night")));
    QVERIFY(world.copy(QStringLiteral("Day")));
    QVERIFY2(mount(qPrintable(world.second), qPrintable(world.second), nullptr, MS_BIND, nullptr) == 0,
             strerror(errno));
    const auto unmount = qScopeGuard([&] { umount2(qPrintable(world.second), MNT_DETACH); });
    QVERIFY2(mount(nullptr, qPrintable(world.second), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0,
             strerror(errno));
    QVERIFY(!CheckSecondPlace(world.second).ready());

    for (const SongStateResult &state : world.states(world.second))
        QCOMPARE(SongStateText(state.state), QStringLiteral("backed up"));
}

// Back up New Songs and backup --new: a song in the library whose second
// copy is missing gets that copy from the library, under its backup's name;
// the card is not read for it (here it is gone by the time the run starts).
void TestSecondCopyStates::runMakesOnlyTheMissingSecondCopies()
{
    World world;
    QVERIFY(world.copy(QStringLiteral("Day")));
    makeSong(world.songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("NEW"),
             QStringLiteral("New"), 20'000);
    const Dravelle_Info card = world.card();
    const std::vector<BatchCandidate> plan =
        PlanBatchBackup(card.SongsDir, card.Songs, world.library, {}, false, world.second);
    QCOMPARE(plan.size(), size_t(3));
    QVERIFY(plan[0].wanted);
    QCOMPARE(plan[0].secondCopyOf, QStringLiteral("Night"));
    QCOMPARE(plan[0].defaultName, QStringLiteral("Night"));
    QVERIFY(!plan[1].wanted);  // both copies there
    QVERIFY(plan[2].wanted);
    QVERIFY(plan[2].secondCopyOf.isEmpty());  // not in the library: backed up from the card

    std::vector<BatchSong> songs;
    for (size_t i = 0; i < plan.size(); ++i) {
        if (!plan[i].wanted)
            continue;
        songs.push_back(SongToBackUp(card.SongsDir, card.Songs[i], plan[i].defaultName));
        songs.back().secondCopyOf = plan[i].secondCopyOf;
    }
    // The song that needs only its second copy is no longer on the card.
    const QByteArray nightBefore = TestSupport::readFile(world.night + QStringLiteral("/SUB/TAKE0002.BR0"));
    QVERIFY(QDir(world.night).removeRecursively());
    BatchSetup setup;
    setup.libraryDir = world.library;
    setup.songsDir = world.songs;
    setup.secondPlace = world.second;

    const BatchRun run = RunBatch(setup, songs);

    QVERIFY2(BatchSucceeded(run), qPrintable(BatchReportText(run)));
    QVERIFY2(BatchReportText(run).startsWith(QStringLiteral("2 of 2 songs backed up.")),
             qPrintable(BatchReportText(run)));
    // No second backup of Night in the library; its copy in both places.
    QCOMPARE(entriesOf(world.library),
             (QStringList{QStringLiteral("Day"), QStringLiteral("New"), QStringLiteral("Night")}));
    QCOMPARE(entriesOf(world.second),
             (QStringList{QStringLiteral("Day"), QStringLiteral("New"), QStringLiteral("Night"),
                          QLatin1String(SecondPlaceMarkName)}));
    QCOMPARE(TestSupport::readFile(secondFile(world, QStringLiteral("Night/BR/SUB/TAKE0002.BR0"))), nightBefore);
    QString why;
    QVERIFY2(TestSupport::treesEqual(world.library + QStringLiteral("/Night"), world.second + QStringLiteral("/Night"),
                                     &why),
             qPrintable(why));
}

// The second place unplugged: the song whose only missing copy is the
// second one stays unsafe, and the run says so rather than "backed up".
void TestSecondCopyStates::secondCopyNotMadeLeavesTheSongUnsafe()
{
    World world;
    QVERIFY(QDir(world.second).removeRecursively());
    TestSupport::makeDir(world.second);  // the empty mount point
    const Dravelle_Info card = world.card();
    const std::vector<BatchCandidate> plan =
        PlanBatchBackup(card.SongsDir, card.Songs, world.library, {}, false, world.second);
    QCOMPARE(plan.size(), size_t(2));
    std::vector<BatchSong> songs;
    for (size_t i = 0; i < plan.size(); ++i) {
        QCOMPARE(plan[i].secondCopyOf, plan[i].state.backupName);
        songs.push_back(SongToBackUp(card.SongsDir, card.Songs[i], plan[i].defaultName));
        songs.back().secondCopyOf = plan[i].secondCopyOf;
    }
    BatchSetup setup;
    setup.libraryDir = world.library;
    setup.songsDir = world.songs;
    setup.secondPlace = world.second;

    const BatchRun run = RunBatch(setup, songs);

    QVERIFY(!BatchSucceeded(run));
    const QString text = BatchReportText(run);
    QVERIFY2(text.startsWith(QStringLiteral("0 of 2 songs backed up, 2 failed.")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("The second copy is pending.")), qPrintable(text));
    QCOMPARE(entriesOf(world.second), QStringList());
    QCOMPARE(entriesOf(world.library), (QStringList{QStringLiteral("Day"), QStringLiteral("Night")}));
}

QTEST_GUILESS_MAIN(TestSecondCopyStates)
#include "tst_secondCopyStates.moc"
