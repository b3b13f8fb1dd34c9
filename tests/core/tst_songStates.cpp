// SPDX-License-Identifier: GPL-3.0-or-later
// Which card songs are safe in the library: backed up, changed since backup
// or not backed up, from manifests or from a listing of backups without one.
#include "support/CardFixture.h"
#include "support/TestSupport.h"

#include "card/CardInfo.h"
#include "library/BackupManifest.h"
#include "library/SongStates.h"
#include "transfer/SongTransfers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace CardFixture;

namespace {

// Every file of a tree gets the time `time`, so that times are known to the millisecond.
bool setTreeTimes(const QString &folder, const QDateTime &time)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(time, QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

bool setFileTime(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// A copy of a tree made by hand (no manifest): names, bytes and times.
bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target)
            || !setFileTime(target, QFileInfo(source).lastModified()))
            return false;
    }
    return true;
}

// A card with two songs and a library.
struct World {
    QTemporaryDir dir;
    QString root = dir.filePath(QStringLiteral("card"));
    QString songs = makeCard(root);
    QString library = dir.filePath(QStringLiteral("library"));
    QString song;
    QString other;
    const QDateTime recorded = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0), Qt::UTC);

    World()
    {
        TestSupport::makeDir(library);
        song = makeSong(songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("TAKE"),
                        QStringLiteral("Night"), 30'000);
        TestSupport::writeFile(song + QStringLiteral("/SUB/TAKE0002.BR0"), QByteArray(5'000, 's'));
        other = makeSong(songs, QStringLiteral("SONG0004.BR0"), QStringLiteral("BR-800"), QStringLiteral("OTHER"),
                         QStringLiteral("Day"), 20'000);
        setTreeTimes(songs, recorded);
    }

    bool backUp(const QString &songFolder, const QString &name)
    {
        BackupJob job(library, songFolder, name);
        job.prepare();
        return job.finish(CopyInForeground(songFolder, job.copyDestination(), {}, {}), 0).succeeded;
    }

    std::vector<SongStateResult> states(bool checksums = false)
    {
        Dravelle_Info card;
        card.ReadCard(cardVolume(root));
        SongStateOptions options;
        options.compareChecksums = checksums;
        return ComputeSongStates(card.SongsDir, card.Songs, library, options);
    }

    SongStateResult stateOf(const QString &dirName, bool checksums = false)
    {
        for (SongStateResult &result : states(checksums))
            if (result.songFolder == dirName)
                return result;
        return {};
    }
};

}  // namespace

Q_DECLARE_METATYPE(SongState)

class TestSongStates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void threeStates();
    void fatTimes_data();
    void fatTimes();
    void backupWithoutManifest_data();
    void backupWithoutManifest();
    void changedNeedsTheSameSong_data();
    void changedNeedsTheSameSong();
    void newestIdenticalBackupIsNamed();
    void checksumsCatchWhatTimesMiss();
    void cancelStops();
};

void TestSongStates::threeStates()
{
    World world;
    QVERIFY(world.backUp(world.song, QStringLiteral("Night")));
    std::vector<SongStateResult> states = world.states();
    QCOMPARE(states.size(), size_t(2));
    QCOMPARE(states[0].songFolder, QStringLiteral("SONG0003.BR0"));
    QCOMPARE(states[0].state, SongState::BackedUp);
    QCOMPARE(states[0].backupName, QStringLiteral("Night"));
    QVERIFY(states[0].backupDate.isValid());
    QVERIFY(qAbs(states[0].backupDate.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    QCOMPARE(states[1].songFolder, QStringLiteral("SONG0004.BR0"));
    QCOMPARE(states[1].state, SongState::NotBackedUp);
    QVERIFY(states[1].backupName.isEmpty());

    // A take recorded over: the backup is of this song, but not as it is now.
    QVERIFY(TestSupport::writeFile(world.song + QStringLiteral("/SUB/TAKE0002.BR0"), QByteArray(6'000, 't')));
    const SongStateResult changed = world.stateOf(QStringLiteral("SONG0003.BR0"));
    QCOMPARE(changed.state, SongState::ChangedSinceBackup);
    QCOMPARE(changed.backupName, QStringLiteral("Night"));
    QCOMPARE(SongStateText(changed.state), QStringLiteral("changed since backup"));
}

void TestSongStates::fatTimes_data()
{
    QTest::addColumn<int>("shiftMs");
    QTest::addColumn<SongState>("expected");
    QTest::newRow("same time") << 0 << SongState::BackedUp;
    QTest::newRow("one second later") << 1000 << SongState::BackedUp;
    QTest::newRow("1.9 s later") << 1900 << SongState::BackedUp;
    QTest::newRow("one second earlier") << -1000 << SongState::BackedUp;
    QTest::newRow("two seconds later") << 2000 << SongState::ChangedSinceBackup;
    QTest::newRow("two seconds earlier") << -2000 << SongState::ChangedSinceBackup;
    QTest::newRow("an hour later") << 3'600'000 << SongState::ChangedSinceBackup;
}

void TestSongStates::fatTimes()
{
    // The card is FAT: a time it keeps may differ from the one a backup
    // keeps by less than its two-second step.
    QFETCH(int, shiftMs);
    QFETCH(SongState, expected);
    World world;
    QVERIFY(world.backUp(world.song, QStringLiteral("Night")));
    QVERIFY(setFileTime(world.song + QStringLiteral("/TAKE0001.BR0"), world.recorded.addMSecs(shiftMs)));
    QCOMPARE(world.stateOf(QStringLiteral("SONG0003.BR0")).state, expected);
}

void TestSongStates::backupWithoutManifest_data()
{
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<int>("shiftMs");
    QTest::addColumn<bool>("grow");
    QTest::addColumn<SongState>("expected");
    QTest::newRow("identical") << false << 0 << false << SongState::BackedUp;
    QTest::newRow("names in another case") << true << 0 << false << SongState::BackedUp;
    QTest::newRow("times rounded by FAT") << true << -1000 << false << SongState::BackedUp;
    QTest::newRow("older times") << false << -4000 << false << SongState::NotBackedUp;
    QTest::newRow("another size") << false << 0 << true << SongState::NotBackedUp;
}

void TestSongStates::backupWithoutManifest()
{
    // Made before manifests, or by hand: compared by a listing of its BR
    // tree; without a manifest it cannot tell that it is of this song.
    QFETCH(bool, upperCase);
    QFETCH(int, shiftMs);
    QFETCH(bool, grow);
    QFETCH(SongState, expected);
    World world;
    const QString br = world.library + QStringLiteral("/By hand/BR");
    QVERIFY(copyTree(world.song, br));
    if (upperCase) {
        QVERIFY(QFile::rename(br + QStringLiteral("/songinf2.br0"), br + QStringLiteral("/SONGINF2.BR0")));
        QVERIFY(QDir(br).rename(QStringLiteral("SUB"), QStringLiteral("sub")));
        QVERIFY(QFile::rename(br + QStringLiteral("/sub/TAKE0002.BR0"), br + QStringLiteral("/sub/take0002.br0")));
    }
    QVERIFY(setTreeTimes(br, world.recorded.addMSecs(shiftMs)));
    if (grow)
        QVERIFY(TestSupport::writeFile(world.song + QStringLiteral("/TAKE0001.BR0"), QByteArray(30'001, 'a')));
    const SongStateResult result = world.stateOf(QStringLiteral("SONG0003.BR0"));
    QCOMPARE(result.state, expected);
    if (expected == SongState::BackedUp) {
        QCOMPARE(result.backupName, QStringLiteral("By hand"));
        QVERIFY(result.backupDate.isValid());
    }
}

void TestSongStates::changedNeedsTheSameSong_data()
{
    QTest::addColumn<QString>("backupFolder");
    QTest::addColumn<QString>("cardName");
    QTest::addColumn<SongState>("expected");
    QTest::newRow("same folder and name") << QStringLiteral("SONG0003.BR0") << QStringLiteral("TAKE") << SongState::ChangedSinceBackup;
    QTest::newRow("folder in another case") << QStringLiteral("song0003.br0") << QStringLiteral("TAKE") << SongState::ChangedSinceBackup;
    QTest::newRow("slot reused by another song") << QStringLiteral("SONG0003.BR0") << QStringLiteral("NEWSONG") << SongState::NotBackedUp;
    QTest::newRow("another folder") << QStringLiteral("SONG0009.BR0") << QStringLiteral("TAKE") << SongState::NotBackedUp;
}

void TestSongStates::changedNeedsTheSameSong()
{
    QFETCH(QString, backupFolder);
    QFETCH(QString, cardName);
    QFETCH(SongState, expected);
    World world;
    QVERIFY(world.backUp(world.song, QStringLiteral("Night")));
    // What the manifest says the backup was made from.
    const QString manifestFolder = world.library + QStringLiteral("/Night");
    BackupManifest manifest;
    QCOMPARE(ReadBackupManifest(manifestFolder, manifest), ManifestStatus::Read);
    manifest.songFolder = backupFolder;
    QVERIFY(QFile::remove(manifestFolder + u'/' + QLatin1String(BackupManifestName)));
    QVERIFY(WriteBackupManifest(manifestFolder, manifest));
    // The card song now differs from the backup, and carries `cardName`.
    QVERIFY(TestSupport::writeFile(world.song + QStringLiteral("/songinf2.br0"), songInfoBytes(QStringLiteral("BR-800"), cardName)));
    QVERIFY(setTreeTimes(world.song, world.recorded));
    QVERIFY(TestSupport::writeFile(world.song + QStringLiteral("/TAKE0003.BR0"), QByteArray(10, 'n')));
    const SongStateResult result = world.stateOf(QStringLiteral("SONG0003.BR0"));
    QCOMPARE(result.state, expected);
    QCOMPARE(result.backupName, expected == SongState::NotBackedUp ? QString() : QStringLiteral("Night"));
}

void TestSongStates::newestIdenticalBackupIsNamed()
{
    World world;
    QVERIFY(world.backUp(world.song, QStringLiteral("First")));
    QVERIFY(world.backUp(world.song, QStringLiteral("Second")));
    // The manifests tell which is newer, whatever the folders' times say.
    for (const QString &name : {QStringLiteral("First"), QStringLiteral("Second")}) {
        const QString folder = world.library + u'/' + name;
        BackupManifest manifest;
        QCOMPARE(ReadBackupManifest(folder, manifest), ManifestStatus::Read);
        manifest.created = QDateTime(QDate(name == QLatin1String("First") ? 2025 : 2024, 1, 1), QTime(12, 0), Qt::UTC);
        QVERIFY(QFile::remove(folder + u'/' + QLatin1String(BackupManifestName)));
        QVERIFY(WriteBackupManifest(folder, manifest));
    }
    const SongStateResult result = world.stateOf(QStringLiteral("SONG0003.BR0"));
    QCOMPARE(result.state, SongState::BackedUp);
    QCOMPARE(result.backupName, QStringLiteral("First"));
    QCOMPARE(result.backupDate, QDateTime(QDate(2025, 1, 1), QTime(12, 0), Qt::UTC));
}

void TestSongStates::checksumsCatchWhatTimesMiss()
{
    World world;
    QVERIFY(world.backUp(world.song, QStringLiteral("Night")));
    const QString byHand = world.library + QStringLiteral("/By hand/BR");
    QVERIFY(copyTree(world.other, byHand));
    QCOMPARE(world.stateOf(QStringLiteral("SONG0003.BR0"), true).state, SongState::BackedUp);
    QCOMPARE(world.stateOf(QStringLiteral("SONG0004.BR0"), true).state, SongState::BackedUp);

    // One byte changed, size and time kept: only the bytes tell.
    const QString take = world.song + QStringLiteral("/TAKE0001.BR0");
    QByteArray bytes = TestSupport::readFile(take);
    bytes[100] = char(bytes[100] ^ 0x40);
    QVERIFY(TestSupport::writeFile(take, bytes));
    QVERIFY(setFileTime(take, world.recorded));
    QByteArray otherBytes = TestSupport::readFile(byHand + QStringLiteral("/TAKE0001.BR0"));
    otherBytes[7] = char(otherBytes[7] ^ 1);
    QVERIFY(TestSupport::writeFile(byHand + QStringLiteral("/TAKE0001.BR0"), otherBytes));
    QVERIFY(setFileTime(byHand + QStringLiteral("/TAKE0001.BR0"), world.recorded));

    QCOMPARE(world.stateOf(QStringLiteral("SONG0003.BR0")).state, SongState::BackedUp);
    QCOMPARE(world.stateOf(QStringLiteral("SONG0004.BR0")).state, SongState::BackedUp);
    const SongStateResult changed = world.stateOf(QStringLiteral("SONG0003.BR0"), true);
    QCOMPARE(changed.state, SongState::ChangedSinceBackup);
    QCOMPARE(changed.backupName, QStringLiteral("Night"));
    QCOMPARE(world.stateOf(QStringLiteral("SONG0004.BR0"), true).state, SongState::NotBackedUp);
}

void TestSongStates::cancelStops()
{
    World world;
    Dravelle_Info card;
    card.ReadCard(cardVolume(world.root));
    // Cancelled while the library is read: no state at all.
    SongStateOptions options;
    options.cancelled = [] { return true; };
    QCOMPARE(ComputeSongStates(card.SongsDir, card.Songs, world.library, options).size(), size_t(0));

    // Cancelled after the first song: asked once per entry of the library,
    // once after reading it, then once before each song.
    const int libraryEntries = int(QDir(world.library).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                                                 | QDir::System).size());
    int asked = 0;
    options.cancelled = [&] { return ++asked > libraryEntries + 2; };
    const std::vector<SongStateResult> states = ComputeSongStates(card.SongsDir, card.Songs, world.library, options);
    QCOMPARE(states.size(), size_t(1));
    QCOMPARE(states[0].songFolder, QStringLiteral("SONG0003.BR0"));
}

QTEST_MAIN(TestSongStates)
#include "tst_songStates.moc"
