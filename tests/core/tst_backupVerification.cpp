// SPDX-License-Identifier: GPL-3.0-or-later
// Backups read again and compared with their manifests: intact, damaged
// (which file, and how) or without manifest; cancelled; never changed.
#include "support/CardFixture.h"
#include "support/TestSupport.h"

#include "library/BackupManifest.h"
#include "library/BackupVerification.h"
#include "transfer/SongTransfers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace CardFixture;

namespace {

struct World {
    QTemporaryDir dir;
    QString songs = makeCard(dir.filePath(QStringLiteral("card")));
    QString library = dir.filePath(QStringLiteral("library"));
    QString song;

    World()
    {
        TestSupport::makeDir(library);
        song = makeSong(songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("TAKE"),
                        QStringLiteral("Night"), 300'000);
        TestSupport::writeFile(song + QStringLiteral("/SUB/TAKE0002.BR0"), QByteArray(50'000, 's'));
    }

    bool backUp(const QString &name)
    {
        BackupJob job(library, song, name);
        job.prepare();
        return job.finish(CopyInForeground(song, job.copyDestination(), {}, {}), 0).succeeded;
    }
};

}  // namespace

Q_DECLARE_METATYPE(FileDamage::Kind)

class TestBackupVerification : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void intact();
    void damage_data();
    void damage();
    void withoutManifestAndNotFound();
    void cancel();
};

void TestBackupVerification::intact()
{
    World world;
    QVERIFY(world.backUp(QStringLiteral("Night")));
    QVERIFY(world.backUp(QStringLiteral("Again")));
    QList<VerificationProgress> reports;
    const VerificationSummary summary =
        VerifyBackups(world.library, {}, [&](const VerificationProgress &progress) { reports << progress; });
    QCOMPARE(summary.backups.size(), size_t(2));
    QCOMPARE(summary.backups[0].backupName, QStringLiteral("Again"));
    QCOMPARE(summary.backups[1].backupName, QStringLiteral("Night"));
    for (const BackupVerdict &verdict : summary.backups) {
        QCOMPARE(verdict.status, BackupVerdict::Status::Intact);
        QCOMPARE(verdict.filesChecked, 4u);
        QCOMPARE(verdict.bytesChecked, FolderSize(world.song).bytes);
    }
    QCOMPARE(summary.intact, 2);
    QVERIFY(summary.allIntact());
    QCOMPARE(summary.text(), QStringLiteral("2 backups checked: 2 intact, 0 damaged, 0 without manifest."));
    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.last().backupsDone, 2);
    QCOMPARE(reports.last().bytesDone, reports.last().bytesTotal);
    QCOMPARE(reports.last().bytesTotal, 2 * FolderSize(world.song).bytes);
}

void TestBackupVerification::damage_data()
{
    QTest::addColumn<QString>("harm");
    QTest::addColumn<QString>("path");
    QTest::addColumn<FileDamage::Kind>("kind");
    QTest::newRow("a flipped byte") << "flip" << "BR/TAKE0001.BR0" << FileDamage::Kind::Content;
    QTest::newRow("a truncated file") << "truncate" << "BR/SUB/TAKE0002.BR0" << FileDamage::Kind::Size;
    QTest::newRow("a missing file") << "remove" << "BR/SUB/TAKE0002.BR0" << FileDamage::Kind::Missing;
    QTest::newRow("BR gone") << "removeBR" << "BR/SUB/TAKE0002.BR0" << FileDamage::Kind::Missing;
    QTest::newRow("a file added") << "add" << "BR/EXTRA.BR0" << FileDamage::Kind::Unexpected;
    QTest::newRow("a file made a folder") << "folder" << "BR/TAKE0001.BR0" << FileDamage::Kind::Missing;
    QTest::newRow("the manifest garbled") << "manifest" << "corvane-backup.json" << FileDamage::Kind::Manifest;
}

void TestBackupVerification::damage()
{
    QFETCH(QString, harm);
    QFETCH(QString, path);
    QFETCH(FileDamage::Kind, kind);
    World world;
    QVERIFY(world.backUp(QStringLiteral("Night")));
    QVERIFY(world.backUp(QStringLiteral("Sound")));
    const QString backup = world.library + QStringLiteral("/Night/");
    if (harm == QLatin1String("flip")) {
        QByteArray bytes = TestSupport::readFile(backup + path);
        bytes[123'456] = char(bytes[123'456] ^ 0x10);
        QVERIFY(TestSupport::writeFile(backup + path, bytes));
    } else if (harm == QLatin1String("truncate")) {
        QVERIFY(QFile::resize(backup + path, 49'999));
    } else if (harm == QLatin1String("remove")) {
        QVERIFY(QFile::remove(backup + path));
    } else if (harm == QLatin1String("removeBR")) {
        QVERIFY(QDir(backup + QStringLiteral("BR")).removeRecursively());
    } else if (harm == QLatin1String("add")) {
        QVERIFY(TestSupport::writeFile(backup + path, "extra"));
    } else if (harm == QLatin1String("folder")) {
        QVERIFY(QFile::remove(backup + path));
        QVERIFY(TestSupport::makeDir(backup + path));
    } else if (harm == QLatin1String("manifest")) {
        QVERIFY(TestSupport::writeFile(backup + path, "{ \"format\": 1, \"files\": [ {"));
    }
    const QByteArray before = TestSupport::snapshot(world.library);

    const VerificationSummary summary = VerifyBackups(world.library);
    QCOMPARE(TestSupport::snapshot(world.library), before);
    QCOMPARE(summary.backups.size(), size_t(2));
    const BackupVerdict &damaged = summary.backups[0];
    QCOMPARE(damaged.backupName, QStringLiteral("Night"));
    QCOMPARE(damaged.status, BackupVerdict::Status::Damaged);
    bool named = false;
    for (const FileDamage &found : damaged.damage)
        named = named || (found.path == path && found.kind == kind);
    QVERIFY2(named, qPrintable(summary.text()));
    QCOMPARE(summary.backups[1].status, BackupVerdict::Status::Intact);
    QCOMPARE(summary.damaged, 1);
    QCOMPARE(summary.intact, 1);
    QVERIFY(!summary.allIntact());
    QVERIFY(summary.text().startsWith(QStringLiteral("2 backups checked: 1 intact, 1 damaged, 0 without manifest.\nNight/")));
    QVERIFY(summary.text().contains(QStringLiteral("Night/%1 (%2): ").arg(path, DamageKindText(kind))));
}

void TestBackupVerification::withoutManifestAndNotFound()
{
    World world;
    QVERIFY(world.backUp(QStringLiteral("Night")));
    const QString byHand = makeBackup(world.library, QStringLiteral("By hand"), QStringLiteral("BR-800"), QStringLiteral("OLD"));
    QVERIFY(!byHand.isEmpty());
    const VerificationSummary summary =
        VerifyBackups(world.library, {QStringLiteral("by hand"), QStringLiteral("NIGHT"), QStringLiteral("Nowhere")});
    QCOMPARE(summary.backups.size(), size_t(3));
    QCOMPARE(summary.backups[0].backupName, QStringLiteral("By hand"));
    QCOMPARE(summary.backups[0].status, BackupVerdict::Status::WithoutManifest);
    QCOMPARE(summary.backups[1].backupName, QStringLiteral("Night"));
    QCOMPARE(summary.backups[1].status, BackupVerdict::Status::Intact);
    QCOMPARE(summary.backups[2].status, BackupVerdict::Status::NotFound);
    QCOMPARE(summary.withoutManifest, 1);
    QCOMPARE(summary.notFound, 1);
    QVERIFY(!summary.allIntact());
    QCOMPARE(summary.text(), QStringLiteral("2 backups checked: 1 intact, 0 damaged, 1 without manifest.\n"
                                           "There is no backup \"Nowhere\"."));
}

void TestBackupVerification::cancel()
{
    World world;
    QVERIFY(world.backUp(QStringLiteral("A")));
    QVERIFY(world.backUp(QStringLiteral("B")));
    const QByteArray before = TestSupport::snapshot(world.library);
    std::atomic_bool cancel{false};
    const VerificationSummary summary = VerifyBackups(
        world.library, {},
        [&](const VerificationProgress &progress) {
            if (progress.currentFile.endsWith(QLatin1String("TAKE0001.BR0")))
                cancel = true;
        },
        &cancel);
    QVERIFY(summary.cancelled);
    QVERIFY(summary.backups.empty());
    QVERIFY(!summary.allIntact());
    QVERIFY(summary.text().endsWith(QStringLiteral("The check was cancelled before every backup was checked.")));
    QCOMPARE(TestSupport::snapshot(world.library), before);
}

QTEST_MAIN(TestBackupVerification)
#include "tst_backupVerification.moc"
