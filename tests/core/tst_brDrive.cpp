// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/BrDrive.h"
#include "support/CardFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a volume record by hand, so the tests need no real drive. A root gets one closing slash
// if it lacks it: "/media/x" becomes "/media/x/". An empty root stays empty, because adding the
// slash would turn it into "/", the top of the file system.
Volume volumeAt(const QString &root, bool removable, const QString &label = QString())
{
    Volume volume;
    volume.rootPath = root.isEmpty() || root.endsWith(u'/') ? root : root + u'/';
    volume.label = label;
    volume.removable = removable;
    // Set even for folders that do not exist, so the finders below can reject such an entry only
    // by looking at the disk.
    volume.ready = true;
    volume.freeBytes = 0;
    return volume;
}

}  // namespace

// The tests build lists of volumes over temporary folders and compare the list indexes that the
// finders return, with -1 for no card. The order of a list is therefore part of each expected
// value.
class TestBrDrive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }

    void identifyBRDrive_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<int>("model");
        QTest::newRow("BR-532") << QStringLiteral("BOSS_BR-532") << true << 1;
        QTest::newRow("BR-864") << QStringLiteral("BOSS_BR-864") << true << 2;
        QTest::newRow("BR-900") << QStringLiteral("BOSS_BR-900") << true << 3;
        QTest::newRow("BR-600") << QStringLiteral("BOSS_BR-600") << true << 4;
        QTest::newRow("Micro BR") << QStringLiteral("MICRO_BR") << true << 5;
        QTest::newRow("BR-800") << QStringLiteral("BOSS_BR-800") << true << 6;
        QTest::newRow("BR-80 eBand") << QStringLiteral("BR-80 eBand") << true << 7;
        // Two labels lead to model 7, so a model number does not tell which label the card had.
        QTest::newRow("BOSS_BR-80") << QStringLiteral("BOSS_BR-80") << true << 7;
        // The label must match in letter case too, unlike the search in cardsOfOneLabel.
        QTest::newRow("lower case") << QStringLiteral("boss_br-800") << true << 0;
        QTest::newRow("eband upper case") << QStringLiteral("BR-80 EBAND") << true << 0;
        // The whole label is compared. BOSS_BR-80 is itself the beginning of BOSS_BR-800, so
        // matching beginnings would confuse models 7 and 6.
        QTest::newRow("only begins with") << QStringLiteral("BOSS_BR-8000") << true << 0;
        QTest::newRow("trailing blank") << QStringLiteral("BOSS_BR-800 ") << true << 0;
        QTest::newRow("no label") << QString() << true << 0;
        // The same label gives 6 on a removable volume; on a fixed one the answer is 0.
        QTest::newRow("fixed disk") << QStringLiteral("BOSS_BR-800") << false << 0;
        QTest::newRow("fixed BR-80") << QStringLiteral("BOSS_BR-80") << false << 0;
    }
    void identifyBRDrive()
    {
        QFETCH(QString, label);
        QFETCH(bool, removable);
        QFETCH(int, model);
        QCOMPARE(int(IdentifyBRDrive(volumeAt(QStringLiteral("/media/x"), removable, label))), model);
    }

    void driveReady()
    {
        QTemporaryDir dir;
        QVERIFY(DriveReady(dir.path()));
        QVERIFY(DriveReady(QString()));  // the current folder
        QVERIFY(!DriveReady(dir.path() + QStringLiteral("/no medium")));
    }

    // Volumes A (fixed, empty), C (fixed, with the folders), E (removable,
    // without), F (removable, with, in another letter case), G (not ready).
    void findersPreferTheRemovableCard()
    {
        QTemporaryDir dir;
        const QString base = dir.path();
        for (const char *name : {"A", "C", "E", "F"})
            QVERIFY(TestSupport::makeDir(base + u'/' + QLatin1String(name)));
        CardFixture::makeCard(base + QStringLiteral("/C"));
        QVERIFY(TestSupport::makeDir(base + QStringLiteral("/F/Roland/Br0")));
        // E is removable, has a known label and comes before F, but lacks the folder inside
        // ROLAND. A finder going by label alone would stop here.
        QVERIFY(TestSupport::makeDir(base + QStringLiteral("/E/ROLAND")));
        const QList<Volume> volumes = {
            volumeAt(base + QStringLiteral("/A"), false),
            volumeAt(base + QStringLiteral("/C"), false),
            volumeAt(base + QStringLiteral("/E"), true, QStringLiteral("BOSS_BR-800")),
            volumeAt(base + QStringLiteral("/F"), true, QStringLiteral("BOSS_BR-800")),
        };
        // C at 1 is skipped as a fixed disk and E at 2 for its missing folder, which leaves F at
        // 3.
        QCOMPARE(FindBRDriveRemovable(volumes), 3);
        // Fixed disks count here, so C at 1 is returned although F at 3 has the folders too.
        QCOMPARE(FindBRDrive(volumes), 1);
    }

    void findersSkipVolumesThatAreNotReady()
    {
        QTemporaryDir dir;
        const QString base = dir.path();
        const QList<Volume> volumes = {
            volumeAt(base + QStringLiteral("/gone"), true),
            volumeAt(QString(), true),
        };
        QCOMPARE(FindBRDriveRemovable(volumes), -1);
        QCOMPARE(FindBRDrive(volumes), -1);
        // The card appears later: the list entry is the same, the answer changes.
        CardFixture::makeCard(base + QStringLiteral("/gone"));
        // Only the disk has changed since the calls above, so the finder has to look again on each
        // call.
        QCOMPARE(FindBRDriveRemovable(volumes), 0);
    }

    void findersWithoutAnyCard()
    {
        QTemporaryDir dir;
        QVERIFY(TestSupport::makeDir(dir.path() + QStringLiteral("/x/ROLAND")));
        // BR0 exists here but as a file; the name alone must not count.
        QVERIFY(TestSupport::writeFile(dir.path() + QStringLiteral("/y/ROLAND/BR0"), "a file, not a folder"));
        const QList<Volume> volumes = {volumeAt(dir.path() + QStringLiteral("/x"), true),
                                       volumeAt(dir.path() + QStringLiteral("/y"), true)};
        QCOMPARE(FindBRDriveRemovable(volumes), -1);
        QCOMPARE(FindBRDrive(volumes), -1);
        QCOMPARE(FindBRDrive({}), -1);
    }

    void cardsOfOneLabel()
    {
        // Two cards labelled MICRO_BR (one in lower case), one of another
        // label, one MICRO_BR without the songs folder, one not ready.
        QTemporaryDir dir;
        const QString base = dir.path();
        for (const char *name : {"one", "two", "other"})
            CardFixture::makeCard(base + u'/' + QLatin1String(name));
        QVERIFY(TestSupport::makeDir(base + QStringLiteral("/empty")));
        const QList<Volume> volumes = {
            volumeAt(base + QStringLiteral("/one"), true, QStringLiteral("MICRO_BR")),
            volumeAt(base + QStringLiteral("/other"), true, QStringLiteral("BOSS_BR-800")),
            volumeAt(base + QStringLiteral("/empty"), true, QStringLiteral("MICRO_BR")),
            volumeAt(base + QStringLiteral("/gone"), true, QStringLiteral("MICRO_BR")),
            volumeAt(base + QStringLiteral("/two"), false, QStringLiteral("micro_br")),
        };
        // Index 4 matches despite its small letters and although it is a fixed disk. Indexes 2 and
        // 3 have the label but no songs folder.
        QCOMPARE(FindBRDrivesLabelled(volumes, QStringLiteral("MICRO_BR")), (QList<int>{0, 4}));
        QCOMPARE(FindBRDrivesLabelled(volumes, QStringLiteral("boss_br-800")), (QList<int>{1}));
        QVERIFY(FindBRDrivesLabelled(volumes, QStringLiteral("BR-80 eBand")).isEmpty());
    }

    void volumeOfCurrentDir()
    {
        QTemporaryDir dir;
        // The temporary path may run through a symbolic link, while the system reports the current
        // folder with links resolved. Without this the two paths might not share a beginning.
        const QString canonical = QDir(dir.path()).canonicalPath();
        QVERIFY(TestSupport::makeDir(canonical + QStringLiteral("/inner/deeper")));
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(canonical + QStringLiteral("/inner/deeper")));
        // The current folder lies below both "/" and "/inner/", and the deeper root has to win.
        // "/in" is a beginning of "/inner" as text, but not a folder above it; the closing slash
        // tells them apart.
        const QList<Volume> volumes = {
            volumeAt(QStringLiteral("/"), false),
            volumeAt(canonical + QStringLiteral("/inner"), true),
            volumeAt(canonical + QStringLiteral("/in"), true),
        };
        const int found = VolumeOfCurrentDir(volumes);
        // Restored before the comparison, because a failing QCOMPARE leaves the method at once and
        // the current folder belongs to the whole process.
        QDir::setCurrent(saved);
        QCOMPARE(found, 1);
        QCOMPARE(VolumeOfCurrentDir({volumeAt(canonical + QStringLiteral("/elsewhere"), true)}), -1);
    }
};

QTEST_GUILESS_MAIN(TestBrDrive)
#include "tst_brDrive.moc"
