// SPDX-License-Identifier: GPL-3.0-or-later
// Which card songs are safe in the library: backed up, changed since backup
// or not backed up, from manifests or from a listing of backups without one.
#include "support/CardFixture.h"
#include "support/TestSupport.h"

#include "card/CardInfo.h"
#include "library/BackupManifest.h"
#include "library/SongStates.h"
#include "transfer/BackupJob.h"
#include "transfer/RestoreJob.h"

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
        return BackupJob({library, songFolder, name, {}, {}, {}}).run().report.succeeded;
    }

    std::vector<SongStateResult> states(bool checksums = false)
    {
        Dravelle_Info card;
        card.ReadCard(cardVolume(root));
        SongStateOptions options;
        options.compareChecksums = checksums;
        std::vector<SongStateResult> results = ComputeSongStates(card.SongsDir, card.Songs, library, options);
        // Every listed song gets its state, once and in the listing's order:
        // a song left out would otherwise read as "not backed up".
        QStringList listed, stated;
        for (const SongListItem &song : card.Songs)
            listed << song.DirName;
        for (const SongStateResult &result : results)
            stated << result.songFolder;
        if (stated != listed)
            QTest::qFail(
                qPrintable(QStringLiteral("states for %1, songs listed %2").arg(stated.join(u','), listed.join(u','))),
                __FILE__, __LINE__);
        return results;
    }

    SongStateResult stateOf(const QString &dirName, bool checksums = false)
    {
        for (SongStateResult &result : states(checksums))
            if (result.songFolder == dirName)
                return result;
        QTest::qFail(qPrintable(QStringLiteral("no state for %1").arg(dirName)), __FILE__, __LINE__);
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
    void safeOnlyByWhatTheLibraryHolds_data();
    void safeOnlyByWhatTheLibraryHolds();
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
    QTest::newRow("identical") << false << 0 << false << SongState::MaybeBackedUp;
    QTest::newRow("names in another case") << true << 0 << false << SongState::MaybeBackedUp;
    QTest::newRow("times rounded by FAT") << true << -1000 << false << SongState::MaybeBackedUp;
    QTest::newRow("older times") << false << -4000 << false << SongState::NotBackedUp;
    QTest::newRow("another size") << false << 0 << true << SongState::NotBackedUp;
}

void TestSongStates::backupWithoutManifest()
{
    // Made before manifests, or by hand: compared by a listing of its BR
    // tree; without a manifest it cannot tell that it is of this song, so
    // the same names, sizes and times make it "maybe" (checksums tell).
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
    if (expected == SongState::MaybeBackedUp) {
        QCOMPARE(result.backupName, QStringLiteral("By hand"));
        QVERIFY(result.backupDate.isValid());
        QCOMPARE(world.stateOf(QStringLiteral("SONG0003.BR0"), true).state, SongState::BackedUp);
    }
}

void TestSongStates::changedNeedsTheSameSong_data()
{
    QTest::addColumn<QString>("backupFolder");
    QTest::addColumn<QString>("cardName");
    QTest::addColumn<SongState>("expected");
    QTest::newRow("same folder and name")
        << QStringLiteral("SONG0003.BR0") << QStringLiteral("TAKE") << SongState::ChangedSinceBackup;
    QTest::newRow("folder in another case")
        << QStringLiteral("song0003.br0") << QStringLiteral("TAKE") << SongState::ChangedSinceBackup;
    QTest::newRow("slot reused by another song")
        << QStringLiteral("SONG0003.BR0") << QStringLiteral("NEWSONG") << SongState::NotBackedUp;
    QTest::newRow("another folder") << QStringLiteral("SONG0009.BR0") << QStringLiteral("TAKE")
                                    << SongState::NotBackedUp;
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
    QVERIFY(TestSupport::writeFile(world.song + QStringLiteral("/songinf2.br0"),
                                   songInfoBytes(QStringLiteral("BR-800"), cardName)));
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

    // One byte changed, size and time kept, in a file the quick check does
    // not sample (it samples the largest take): only the bytes tell.
    const QString take = world.song + QStringLiteral("/SUB/TAKE0002.BR0");
    QByteArray bytes = TestSupport::readFile(take);
    bytes[100] = char(bytes[100] ^ 0x40);
    QVERIFY(TestSupport::writeFile(take, bytes));
    QVERIFY(setFileTime(take, world.recorded));
    QByteArray otherBytes = TestSupport::readFile(byHand + QStringLiteral("/songinf2.br0"));
    otherBytes[7] = char(otherBytes[7] ^ 1);
    QVERIFY(TestSupport::writeFile(byHand + QStringLiteral("/songinf2.br0"), otherBytes));
    QVERIFY(setFileTime(byHand + QStringLiteral("/songinf2.br0"), world.recorded));

    QCOMPARE(world.stateOf(QStringLiteral("SONG0003.BR0")).state, SongState::BackedUp);
    QCOMPARE(world.stateOf(QStringLiteral("SONG0004.BR0")).state, SongState::MaybeBackedUp);
    const SongStateResult changed = world.stateOf(QStringLiteral("SONG0003.BR0"), true);
    QCOMPARE(changed.state, SongState::ChangedSinceBackup);
    QCOMPARE(changed.backupName, QStringLiteral("Night"));
    QCOMPARE(world.stateOf(QStringLiteral("SONG0004.BR0"), true).state, SongState::NotBackedUp);

    // A change inside the sampled take is seen without checksums.
    const QString sampled = world.song + QStringLiteral("/TAKE0001.BR0");
    QByteArray sampledBytes = TestSupport::readFile(sampled);
    sampledBytes[100] = char(sampledBytes[100] ^ 0x40);
    QVERIFY(TestSupport::writeFile(sampled, sampledBytes));
    QVERIFY(setFileTime(sampled, world.recorded));
    QCOMPARE(world.stateOf(QStringLiteral("SONG0003.BR0")).state, SongState::ChangedSinceBackup);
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
    const int libraryEntries = int(
        QDir(world.library).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size());
    int asked = 0;
    options.cancelled = [&] { return ++asked > libraryEntries + 2; };
    const std::vector<SongStateResult> states = ComputeSongStates(card.SongsDir, card.Songs, world.library, options);
    QCOMPARE(states.size(), size_t(1));
    QCOMPARE(states[0].songFolder, QStringLiteral("SONG0003.BR0"));
}

// What happens to the library (or card) after SONG0003 was backed up as "B".
enum class Change {
    None,
    LoseEveryFile,  // every file under the backup's BR deleted by hand, the manifest kept
    LoseOneFile,
    ResizeOne,          // a file of the backup cut short
    EmptyManifest,      // the manifest records no file
    LookAlike,          // SONG0005: another song, same names, sizes and times, other bytes
    SameSongCopied,     // SONG0005: a copy of SONG0003 made on the PC (same song name, same bytes)
    RestoredToNewSlot,  // "B" restored into the next free slot
    ByHand,             // a backup of SONG0003 copied by hand, without manifest, beside "B"
    // The times the manifest records moved by -shiftMs: the card's files (in
    // whole seconds, as FAT keeps them) are shiftMs later than the backup's.
    ShiftBackupTimes,
};
Q_DECLARE_METATYPE(Change)

void TestSongStates::safeOnlyByWhatTheLibraryHolds_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("shiftMs");
    QTest::addColumn<QString>("song");
    QTest::addColumn<SongState>("quick");
    QTest::addColumn<SongState>("checksums");
    QTest::addColumn<QString>("backup");         // the backup the state names
    QTest::addColumn<QString>("byBytesBackup");  // the same with checksums
    const QString song = QStringLiteral("SONG0003.BR0");
    const QString copy = QStringLiteral("SONG0005.BR0");
    const QString b = QStringLiteral("B");
    QTest::newRow("intact backup of the song")
        << Change::None << 0 << song << SongState::BackedUp << SongState::BackedUp << b << b;
    QTest::newRow("backup lost every file")
        << Change::LoseEveryFile << 0 << song << SongState::BackupDamaged << SongState::BackupDamaged << b << b;
    QTest::newRow("backup lost one file")
        << Change::LoseOneFile << 0 << song << SongState::BackupDamaged << SongState::BackupDamaged << b << b;
    QTest::newRow("backup file cut short")
        << Change::ResizeOne << 0 << song << SongState::BackupDamaged << SongState::BackupDamaged << b << b;
    QTest::newRow("manifest records no file")
        << Change::EmptyManifest << 0 << song << SongState::BackupDamaged << SongState::BackupDamaged << b << b;
    // Its sample shows other bytes: no backup of it at all.
    QTest::newRow("another song's look-alike backup")
        << Change::LookAlike << 0 << copy << SongState::NotBackedUp << SongState::NotBackedUp << QString() << b;
    QTest::newRow("the backed-up song itself beside a look-alike")
        << Change::LookAlike << 0 << song << SongState::BackedUp << SongState::BackedUp << b << b;
    QTest::newRow("same song copied into another slot")
        << Change::SameSongCopied << 0 << copy << SongState::BackedUp << SongState::BackedUp << b << b;
    // Writing the title gave the restored song new times; the restore's
    // record ties it to its backup.
    QTest::newRow("restored into a new slot")
        << Change::RestoredToNewSlot << 0 << copy << SongState::BackedUp << SongState::BackedUp << b << b;
    QTest::newRow("copy by hand beside it")
        << Change::ByHand << 0 << song << SongState::BackedUp << SongState::BackedUp << b << QStringLiteral("By hand");
    QTest::newRow("FAT: card 1.999 s later")
        << Change::ShiftBackupTimes << 1999 << song << SongState::BackedUp << SongState::BackedUp << b << b;
    QTest::newRow("FAT: card 1.999 s earlier")
        << Change::ShiftBackupTimes << -1999 << song << SongState::BackedUp << SongState::BackedUp << b << b;
    QTest::newRow("FAT: card 2 s later") << Change::ShiftBackupTimes << 2000 << song << SongState::ChangedSinceBackup
                                         << SongState::BackedUp << b << b;
    QTest::newRow("FAT: card 2 s earlier")
        << Change::ShiftBackupTimes << -2000 << song << SongState::ChangedSinceBackup << SongState::BackedUp << b << b;
}

void TestSongStates::safeOnlyByWhatTheLibraryHolds()
{
    // "Backed up" is what a musician formats the card on: only a backup of
    // this song (or proven equal by checksums) that still holds every file
    // of its manifest may say so.
    QFETCH(Change, change);
    QFETCH(int, shiftMs);
    QFETCH(QString, song);
    QFETCH(SongState, quick);
    QFETCH(SongState, checksums);
    QFETCH(QString, backup);
    QFETCH(QString, byBytesBackup);
    World world;
    const QString copy = world.songs + QStringLiteral("/SONG0005.BR0");
    if (change == Change::LookAlike) {
        // Made before the backup, so that "B" is the newest candidate for both.
        QVERIFY(copyTree(world.song, copy));
        QVERIFY(TestSupport::writeFile(copy + QStringLiteral("/songinf2.br0"),
                                       songInfoBytes(QStringLiteral("BR-800"), QStringLiteral("LOOK"))));
        QByteArray bytes = TestSupport::readFile(copy + QStringLiteral("/TAKE0001.BR0"));
        bytes[10] = char(bytes[10] ^ 0x20);
        QVERIFY(TestSupport::writeFile(copy + QStringLiteral("/TAKE0001.BR0"), bytes));
        QVERIFY(setTreeTimes(world.songs, world.recorded));
    }
    QVERIFY(world.backUp(world.song, QStringLiteral("B")));
    const QString br = world.library + QStringLiteral("/B/BR");
    switch (change) {
    case Change::None:
    case Change::LookAlike:
        break;
    case Change::LoseEveryFile:
        QVERIFY(QDir(br).removeRecursively());
        QVERIFY(QDir().mkpath(br));
        break;
    case Change::LoseOneFile:
        QVERIFY(QFile::remove(br + QStringLiteral("/SUB/TAKE0002.BR0")));
        break;
    case Change::ResizeOne:
        QVERIFY(QFile::resize(br + QStringLiteral("/TAKE0001.BR0"), 29'999));
        break;
    case Change::EmptyManifest: {
        BackupManifest manifest;
        QCOMPARE(ReadBackupManifest(world.library + QStringLiteral("/B"), manifest), ManifestStatus::Read);
        manifest.files.clear();
        QVERIFY(QFile::remove(world.library + QStringLiteral("/B/") + QLatin1String(BackupManifestName)));
        QVERIFY(QDir(br).removeRecursively());
        QVERIFY(WriteBackupManifest(world.library + QStringLiteral("/B"), manifest));
        break;
    }
    case Change::SameSongCopied:
        QVERIFY(copyTree(world.song, copy));
        break;
    case Change::RestoredToNewSlot: {
        RestoreRequest request;
        request.songsDir = world.songs;
        request.backupSong = br;
        request.backupName = QStringLiteral("B");
        request.texts.title = QStringLiteral("Night");
        const TransferResult result = RestoreJob(request).run();
        QVERIFY(result.report.succeeded);
        QCOMPARE(QDir(result.destination).dirName(), QStringLiteral("SONG0005.BR0"));
        break;
    }
    case Change::ByHand: {
        QVERIFY(copyTree(world.song, world.library + QStringLiteral("/By hand/BR")));
        // "B" made an hour earlier, so that the copy by hand is the newest
        // backup of these bytes: the file system stamps a new folder with a
        // coarse clock that can lag behind the time "B" recorded.
        const QString folder = world.library + QStringLiteral("/B");
        BackupManifest manifest;
        QCOMPARE(ReadBackupManifest(folder, manifest), ManifestStatus::Read);
        manifest.created = manifest.created.addSecs(-3600);
        QVERIFY(QFile::remove(folder + u'/' + QLatin1String(BackupManifestName)));
        QVERIFY(WriteBackupManifest(folder, manifest));
        break;
    }
    case Change::ShiftBackupTimes: {
        const QString folder = world.library + QStringLiteral("/B");
        BackupManifest manifest;
        QCOMPARE(ReadBackupManifest(folder, manifest), ManifestStatus::Read);
        for (ManifestFile &file : manifest.files) {
            QCOMPARE(file.modified, world.recorded);
            file.modified = file.modified.addMSecs(-shiftMs);
        }
        QVERIFY(QFile::remove(folder + u'/' + QLatin1String(BackupManifestName)));
        QVERIFY(WriteBackupManifest(folder, manifest));
        break;
    }
    }

    const SongStateResult byTimes = world.stateOf(song);
    QCOMPARE(byTimes.songFolder, song);
    QCOMPARE(byTimes.state, quick);
    QCOMPARE(byTimes.backupName, backup);
    QCOMPARE(SongIsSafe(byTimes), quick == SongState::BackedUp);
    const SongStateResult byBytes = world.stateOf(song, true);
    QCOMPARE(byBytes.state, checksums);
    QCOMPARE(byBytes.backupName, checksums == SongState::NotBackedUp ? QString() : byBytesBackup);
}

QTEST_MAIN(TestSongStates)
#include "tst_songStates.moc"
