// SPDX-License-Identifier: GPL-3.0-or-later
// Which backup is of which song: a backup counts for a card song only when
// the song's own bytes (and, where known, the card's serial) say so, never
// by a folder name, a song name or a time alone. Recorders without a
// running clock stamp every file of every song alike, and every card has a
// SONG0000. A restore by Corvane keeps the song backed up; a FAT card read
// under another time zone is not a change.
#include "support/CardFixture.h"
#include "support/MountedImage.h"
#include "support/TestSupport.h"

#include "card/CardInfo.h"
#include "library/BackupManifest.h"
#include "library/SongStates.h"
#include "platform/VolumeSerial.h"
#include "transfer/RestoreJob.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace CardFixture;

namespace {

// The one clock of a recorder that has none running: every file gets it.
const QDateTime OneClock(QDate(2011, 1, 1), QTime(0, 0, 0), Qt::UTC);

bool setFileTime(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Moves every file time of a tree by `shiftMs`, or sets them all to `time`.
bool touchTree(const QString &folder, const std::function<QDateTime(const QDateTime &)> &newTime)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!setFileTime(path, newTime(QFileInfo(path).lastModified())))
            return false;
    }
    return true;
}

// Two cards (simulated folders) and a library. Each song's take is made
// from a number of its own, and every file gets the same time.
struct Cards {
    QTemporaryDir dir;
    QString rootA = dir.filePath(QStringLiteral("cardA"));
    QString rootB = dir.filePath(QStringLiteral("cardB"));
    QString songsA = makeCard(rootA);
    QString songsB = makeCard(rootB);
    QString library = dir.filePath(QStringLiteral("library"));

    Cards() { TestSupport::makeDir(library); }

    // A song of the recorder's shape: its information file, a take of
    // 200,000 bytes made from `take`, and SongInfo.dat.
    QString song(const QString &songs, const QString &dirName, const QString &songName, char take)
    {
        const QString folder = songs + u'/' + dirName;
        TestSupport::makeDir(folder);
        TestSupport::writeFile(folder + QStringLiteral("/songinf2.br0"),
                               songInfoBytes(QStringLiteral("BR-800"), songName));
        TestSupport::writeFile(folder + QStringLiteral("/SongInfo.dat"), QByteArray("RAvU0.92") + "Title");
        QByteArray audio(200'000, '\0');
        for (qsizetype i = 0; i < audio.size(); ++i)
            audio[i] = char(i * 7 + take);
        TestSupport::writeFile(folder + QStringLiteral("/TAKE0001.BR0"), audio);
        touchTree(folder, [](const QDateTime &) { return OneClock; });
        return folder;
    }

    // The state of `dirName` on the card at `root`, the card's serial given.
    SongStateResult stateOf(const QString &root, const QString &dirName, const QString &serial = QString(),
                            const QString &label = QStringLiteral("BOSS_BR-800"))
    {
        Dravelle_Info card;
        card.ReadCard(cardVolume(root, label));
        SongStateOptions options;
        options.cardSerial = serial;
        for (const SongStateResult &result : ComputeSongStates(card.SongsDir, card.Songs, library, options)) {
            if (result.songFolder == dirName)
                return result;
        }
        QTest::qFail(qPrintable(QStringLiteral("no state for %1").arg(dirName)), __FILE__, __LINE__);
        return {};
    }
};

// Changes one field of a backup's manifest, as a backup made elsewhere (or
// by an older version) has it.
bool editManifest(const QString &backupFolder, const std::function<void(BackupManifest &)> &edit)
{
    BackupManifest manifest;
    if (ReadBackupManifest(backupFolder, manifest) != ManifestStatus::Read)
        return false;
    edit(manifest);
    return QFile::remove(backupFolder + u'/' + QLatin1String(BackupManifestName))
        && WriteBackupManifest(backupFolder, manifest);
}

// Restores a backup onto a card into the next free slot, as Copy to BR does.
QString restore(const QString &songsDir, const QString &backupFolder, const QString &title)
{
    RestoreRequest request;
    request.songsDir = songsDir;
    request.backupSong = backupFolder + QStringLiteral("/BR");
    request.backupName = QDir(backupFolder).dirName();
    request.texts.title = title;
    const TransferResult result = RestoreJob(request).run();
    return result.report.succeeded ? result.destination : QString();
}

// What a case leaves to be asked: the card, the song and the serial.
struct Asked {
    QString root;
    QString song;
    QString serial;
};

using Scenario = std::function<Asked(Cards &)>;

}  // namespace

Q_DECLARE_METATYPE(SongState)
Q_DECLARE_METATYPE(Scenario)
Q_DECLARE_METATYPE(MountedImage::Kind)

namespace {

// What blkid, the system's own tool, reads as the file system's serial.
QString blkidSerial(const QString &mountPoint)
{
    QProcess blkid;
    blkid.start(QStringLiteral("blkid"),
                {QStringLiteral("-s"), QStringLiteral("UUID"), QStringLiteral("-o"), QStringLiteral("value"),
                 QString::fromLocal8Bit(QStorageInfo(mountPoint).device())});
    blkid.waitForFinished();
    return QString::fromLocal8Bit(blkid.readAllStandardOutput()).trimmed().toUpper();
}

}  // namespace

class TestSongIdentity : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void stateRestsOnTheSongsOwnBytes_data();
    void stateRestsOnTheSongsOwnBytes();
    void restoredSongIsFoundOnTheCard();
    void realCardsAreToldApartBySerial_data();
    void realCardsAreToldApartBySerial();
};

void TestSongIdentity::stateRestsOnTheSongsOwnBytes_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<SongState>("expected");

    // The backup of card A's SONG0000, with the default song name.
    const auto backUpA = [](Cards &cards, char take = 1, const QString &name = QStringLiteral("NEW SONG")) {
        const QString song = cards.song(cards.songsA, QStringLiteral("SONG0000.BR0"), name, take);
        return backUp(cards.library, song, QStringLiteral("A SONG0000"));
    };

    QTest::newRow("the song itself") << Scenario([&](Cards &c) {
        backUpA(c);
        return Asked{c.rootA, QStringLiteral("SONG0000.BR0"), {}};
    }) << SongState::BackedUp;
    QTest::newRow("another card's SONG0000: same name, shape and clock, other bytes") << Scenario([&](Cards &c) {
        backUpA(c);
        c.song(c.songsB, QStringLiteral("SONG0000.BR0"), QStringLiteral("NEW SONG"), 2);
        return Asked{c.rootB, QStringLiteral("SONG0000.BR0"), {}};
    }) << SongState::ChangedSinceBackup;
    QTest::newRow("another card's SONG0000 under another name") << Scenario([&](Cards &c) {
        backUpA(c);
        c.song(c.songsB, QStringLiteral("SONG0000.BR0"), QStringLiteral("OTHER"), 2);
        return Asked{c.rootB, QStringLiteral("SONG0000.BR0"), {}};
    }) << SongState::NotBackedUp;
    QTest::newRow("two songs of one card with the default name, the other backed up") << Scenario([&](Cards &c) {
        c.song(c.songsA, QStringLiteral("SONG0000.BR0"), QStringLiteral("NEW SONG"), 1);
        const QString second = c.song(c.songsA, QStringLiteral("SONG0001.BR0"), QStringLiteral("NEW SONG"), 2);
        backUp(c.library, second, QStringLiteral("C1"));
        return Asked{c.rootA, QStringLiteral("SONG0000.BR0"), {}};
    }) << SongState::NotBackedUp;
    QTest::newRow("the backed-up one of those two") << Scenario([&](Cards &c) {
        c.song(c.songsA, QStringLiteral("SONG0000.BR0"), QStringLiteral("NEW SONG"), 1);
        const QString second = c.song(c.songsA, QStringLiteral("SONG0001.BR0"), QStringLiteral("NEW SONG"), 2);
        backUp(c.library, second, QStringLiteral("C1"));
        return Asked{c.rootA, QStringLiteral("SONG0001.BR0"), {}};
    }) << SongState::BackedUp;
    QTest::newRow("a backup made before samples, of other bytes") << Scenario([&](Cards &c) {
        backUpA(c);
        editManifest(c.library + QStringLiteral("/A SONG0000"), [](BackupManifest &m) { m.sample = {}; });
        c.song(c.songsB, QStringLiteral("SONG0000.BR0"), QStringLiteral("NEW SONG"), 2);
        return Asked{c.rootB, QStringLiteral("SONG0000.BR0"), {}};
    }) << SongState::ChangedSinceBackup;
    QTest::newRow("a backup made before samples, of this song") << Scenario([&](Cards &c) {
        backUpA(c);
        editManifest(c.library + QStringLiteral("/A SONG0000"), [](BackupManifest &m) { m.sample = {}; });
        return Asked{c.rootA, QStringLiteral("SONG0000.BR0"), {}};
    }) << SongState::BackedUp;
    QTest::newRow("the same bytes on a card of another serial") << Scenario([&](Cards &c) {
        backUpA(c);
        editManifest(c.library + QStringLiteral("/A SONG0000"),
                     [](BackupManifest &m) { m.cardSerial = QStringLiteral("1A2B-3C4D"); });
        c.song(c.songsB, QStringLiteral("SONG0000.BR0"), QStringLiteral("NEW SONG"), 1);
        return Asked{c.rootB, QStringLiteral("SONG0000.BR0"), QStringLiteral("5E6F-7A8B")};
    }) << SongState::MaybeBackedUp;
    QTest::newRow("the same card by serial") << Scenario([&](Cards &c) {
        backUpA(c);
        editManifest(c.library + QStringLiteral("/A SONG0000"),
                     [](BackupManifest &m) { m.cardSerial = QStringLiteral("1A2B-3C4D"); });
        return Asked{c.rootA, QStringLiteral("SONG0000.BR0"), QStringLiteral("1a2b-3c4d")};
    }) << SongState::BackedUp;
    QTest::newRow("a library on the card itself") << Scenario([&](Cards &c) {
        c.library = c.rootA + QStringLiteral("/Backups");
        TestSupport::makeDir(c.library);
        backUpA(c);
        return Asked{c.rootA, QStringLiteral("SONG0000.BR0"), {}};
    }) << SongState::BackedUpOnCardOnly;
    QTest::newRow("restored by Corvane onto another card, unchanged") << Scenario([&](Cards &c) {
        backUpA(c);
        restore(c.songsB, c.library + QStringLiteral("/A SONG0000"), QStringLiteral("A new title"));
        return Asked{c.rootB, QStringLiteral("SONG0000.BR0"), {}};
    }) << SongState::BackedUp;
    QTest::newRow("restored, then a take changed") << Scenario([&](Cards &c) {
        backUpA(c);
        const QString slot =
            restore(c.songsB, c.library + QStringLiteral("/A SONG0000"), QStringLiteral("A new title"));
        QFile take(slot + QStringLiteral("/TAKE0001.BR0"));
        take.open(QIODevice::ReadWrite);
        take.write("recorded over");
        take.close();
        setFileTime(take.fileName(), QFileInfo(take).lastModified().addSecs(60));
        return Asked{c.rootB, QStringLiteral("SONG0000.BR0"), {}};
    }) << SongState::ChangedSinceBackup;
    QTest::newRow("restored into another slot, then changed") << Scenario([&](Cards &c) {
        backUpA(c);
        c.song(c.songsB, QStringLiteral("SONG0000.BR0"), QStringLiteral("OTHER"), 9);
        const QString slot =
            restore(c.songsB, c.library + QStringLiteral("/A SONG0000"), QStringLiteral("A new title"));
        TestSupport::writeFile(slot + QStringLiteral("/TAKE0002.BR0"), "a new take");
        return Asked{c.rootB, QStringLiteral("SONG0001.BR0"), {}};
    }) << SongState::ChangedSinceBackup;
    QTest::newRow("restored, then the same bytes with a new time") << Scenario([&](Cards &c) {
        backUpA(c);
        const QString slot =
            restore(c.songsB, c.library + QStringLiteral("/A SONG0000"), QStringLiteral("A new title"));
        setFileTime(slot + QStringLiteral("/TAKE0001.BR0"), OneClock.addDays(3));
        return Asked{c.rootB, QStringLiteral("SONG0000.BR0"), {}};
    }) << SongState::ChangedSinceBackup;
    QTest::newRow("a FAT card read an hour east") << Scenario([&](Cards &c) {
        backUpA(c);
        touchTree(c.songsA + QStringLiteral("/SONG0000.BR0"), [](const QDateTime &t) { return t.addSecs(3600); });
        return Asked{c.rootA, QStringLiteral("SONG0000.BR0"), {}};
    }) << SongState::BackedUp;
    QTest::newRow("a FAT card read eleven hours west") << Scenario([&](Cards &c) {
        backUpA(c);
        touchTree(c.songsA + QStringLiteral("/SONG0000.BR0"), [](const QDateTime &t) { return t.addSecs(-11 * 3600); });
        return Asked{c.rootA, QStringLiteral("SONG0000.BR0"), {}};
    }) << SongState::BackedUp;
    QTest::newRow("one file an hour later is a change") << Scenario([&](Cards &c) {
        backUpA(c);
        setFileTime(c.songsA + QStringLiteral("/SONG0000.BR0/SongInfo.dat"), OneClock.addSecs(3600));
        return Asked{c.rootA, QStringLiteral("SONG0000.BR0"), {}};
    }) << SongState::ChangedSinceBackup;
    QTest::newRow("every file moved by half an hour is a change") << Scenario([&](Cards &c) {
        backUpA(c);
        touchTree(c.songsA + QStringLiteral("/SONG0000.BR0"), [](const QDateTime &t) { return t.addSecs(1800); });
        return Asked{c.rootA, QStringLiteral("SONG0000.BR0"), {}};
    }) << SongState::ChangedSinceBackup;
}

void TestSongIdentity::stateRestsOnTheSongsOwnBytes()
{
    QFETCH(Scenario, scenario);
    QFETCH(SongState, expected);
    Cards cards;
    QVERIFY(cards.dir.isValid());
    const Asked asked = scenario(cards);
    const SongStateResult state = cards.stateOf(asked.root, asked.song, asked.serial);
    QCOMPARE(SongStateText(state.state), SongStateText(expected));
    // Only the backed-up states name the backup they rest on.
    if (expected == SongState::BackedUp || expected == SongState::BackedUpOnCardOnly)
        QVERIFY(!state.backupName.isEmpty());
}

void TestSongIdentity::restoredSongIsFoundOnTheCard()
{
    Cards cards;
    const QString song = cards.song(cards.songsA, QStringLiteral("SONG0000.BR0"), QStringLiteral("NEW SONG"), 1);
    QVERIFY(backUp(cards.library, song, QStringLiteral("Take")));
    const QString backup = cards.library + QStringLiteral("/Take");
    QCOMPARE(RestoredSongOnCard(cards.songsB, backup), QString());
    // Another song already in SONG0000: the restore takes SONG0001.
    cards.song(cards.songsB, QStringLiteral("SONG0000.BR0"), QStringLiteral("OTHER"), 5);
    QCOMPARE(QDir(restore(cards.songsB, backup, QStringLiteral("Take"))).dirName(), QStringLiteral("SONG0001.BR0"));
    QCOMPARE(RestoredSongOnCard(cards.songsB, backup), QStringLiteral("SONG0001.BR0"));
    // The library folder keeps its date: restores leave it as it was.
    // Not on card A (no restore went there), nor on a card of another serial.
    QCOMPARE(RestoredSongOnCard(cards.songsA, backup), QString());
    // Changed on the card: no longer the restored song.
    QVERIFY(TestSupport::writeFile(cards.songsB + QStringLiteral("/SONG0001.BR0/TAKE0002.BR0"), "more"));
    QCOMPARE(RestoredSongOnCard(cards.songsB, backup), QString());
}

void TestSongIdentity::realCardsAreToldApartBySerial_data()
{
    QTest::addColumn<MountedImage::Kind>("kind");
    // exFAT as exfat-fuse mounts it, over a loop device. (fusefat, the FAT32
    // driver the tests can mount without the kernel's, names no device in
    // the mount table, so nothing can read its serial: such a card is told
    // by its songs' bytes alone, as the other tests show.)
    QTest::newRow("exFAT") << MountedImage::Kind::ExFat;
}

// Two real cards of one label whose SONG0000 is the same song, copied with
// its times (cp -p): the backup of one is only "maybe" a backup of the other.
void TestSongIdentity::realCardsAreToldApartBySerial()
{
    QFETCH(MountedImage::Kind, kind);
    MountedImage cardA(kind, QStringLiteral("BOSS_BR-800"));
    MountedImage cardB(kind, QStringLiteral("BOSS_BR-800"));
    MOUNT_OR_SKIP(cardA);
    MOUNT_OR_SKIP(cardB);
    const QString serialA = VolumeSerial(cardA.root());
    QVERIFY2(!serialA.isEmpty(), "no serial read from the card");
    QCOMPARE(serialA, blkidSerial(cardA.root()));
    QVERIFY(VolumeSerial(cardB.root()) != serialA);
    QTemporaryDir computer;
    QCOMPARE(VolumeSerial(computer.path()), QString());  // a folder of the computer is no card

    Cards cards;
    const QString songsA = makeCard(cardA.root());
    const QString songsB = makeCard(cardB.root());
    const QString song = cards.song(songsA, QStringLiteral("SONG0000.BR0"), QStringLiteral("NEW SONG"), 1);
    QVERIFY(backUp(cards.library, song, QStringLiteral("Card A")));
    QProcess copy;
    copy.start(QStringLiteral("cp"), {QStringLiteral("-rp"), song, songsB + QStringLiteral("/SONG0000.BR0")});
    QVERIFY(copy.waitForFinished() && copy.exitCode() == 0);

    const auto stateOn = [&](const MountedImage &card) {
        Dravelle_Info info;
        info.ReadCard(card.volume());
        const std::vector<SongStateResult> states = ComputeSongStates(info.SongsDir, info.Songs, cards.library);
        return states.size() == 1 ? states.front().state : SongState::NotBackedUp;
    };
    QCOMPARE(SongStateText(stateOn(cardA)), SongStateText(SongState::BackedUp));
    QCOMPARE(SongStateText(stateOn(cardB)), SongStateText(SongState::MaybeBackedUp));
}

QTEST_GUILESS_MAIN(TestSongIdentity)
#include "tst_songIdentity.moc"
