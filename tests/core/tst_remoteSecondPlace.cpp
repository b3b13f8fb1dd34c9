// SPDX-License-Identifier: GPL-3.0-or-later
// The second place on an rclone remote, against a real WebDAV server that
// the test starts on 127.0.0.1 (rclone serve webdav) with a configuration
// of its own: a backup's second copy is uploaded under a hidden staging
// name, read back, checked against the manifest and only then named; a
// server gone mid-way leaves nothing under the real name and the next run
// makes the copy; rclone's failures are told in words.
#include "support/CardFixture.h"
#include "support/RcloneServer.h"
#include "support/TestSupport.h"

#include "library/BackupManifest.h"
#include "library/RemotePlace.h"
#include "library/SecondPlace.h"
#include "platform/Rclone.h"
#include "transfer/BackupJob.h"
#include "transfer/SecondCopy.h"
#include "transfer/Staging.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace CardFixture;
using TestSupport::entriesOf;

namespace {

// A card song, an empty library, and a WebDAV server serving an empty folder
// as the remote "corvtest".
struct World {
    // Members are built in this order and destroyed in reverse: every path below derives from dir,
    // and server takes served, so neither may move above what it uses. Being first also makes dir
    // go last, after the server.
    QTemporaryDir dir;
    QString songs = makeCard(dir.filePath(QStringLiteral("card")));
    QString library = dir.filePath(QStringLiteral("library"));
    QString served = dir.filePath(QStringLiteral("served"));
    QString song;
    RcloneServer server{served, dir.path()};
    // The remote path corvtest:second and the folder served/second are the same place seen from
    // two sides. The jobs are given the first; onServer() reads the second straight from disk, so
    // it works even while the server is down.
    QString place = server.remote(QStringLiteral("second"));
    // The server was handed its folder before that folder exists, so both folders are made here,
    // ahead of any start().
    World()
    {
        TestSupport::makeDir(library);
        TestSupport::makeDir(served);
        song = makeSong(songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("TAKE"),
                        QStringLiteral("Title"), 300'000);
        // A second take of 2,000,000 bytes in a subfolder: the upload has to carry nested folders,
        // and damagedUploadIsNotNamed() alters the library's copy of this very file.
        TestSupport::writeFile(song + QStringLiteral("/SUB/TAKE0002.BR0"), QByteArray(2'000'000, 's'));
    }
    // Can be called again after server.kill() to bring the server back. The result says whether
    // the running test has failed at all so far, not just in this call; callers wrap it in QVERIFY
    // because a failure noted in a helper does not end the calling test.
    bool start()
    {
        QString error;
        if (!server.start(&error))
            TestSupport::failTest(error);
        return !QTest::currentTestFailed();
    }
    // Needs a running server, hence start() && choose() in the tests. Choosing stores the place in
    // the settings and leaves the mark in it that later checks look for.
    bool choose()
    {
        QString error;
        if (!ChooseSecondPlace(place, library, &error))
            TestSupport::failTest(error);
        return !QTest::currentTestFailed();
    }
    // Passes the place as the job's last field, so the upload is part of the run. Tests that want
    // a backup still waiting for its second copy build a BackupJob with that field empty instead.
    TransferResult backUp(const QString &name, const TransferHooks &hooks = {}) const
    {
        return BackupJob({library, song, name, {}, {}, place}).run(hooks);
    }
    // What the server holds at the place's top.
    QStringList onServer() const { return entriesOf(served + QStringLiteral("/second")); }
};

// Staging folders at the remote follow the same naming as those in the library, so the library's
// test for such names finds them.
QStringList stagingFolders(const QStringList &names)
{
    QStringList staging;
    for (const QString &name : names)
        if (IsStagingName(name, StagingPlace::Library))
            staging.append(name);
    return staging;
}

}  // namespace

// Each test that needs a server builds its own World, so a killed server or a wrong password ends
// with that test. The stored second place is in settings outside World, which is why tests choose
// one before relying on it.
class TestRemoteSecondPlace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::initTestEnvironment();
        // As corvane-cli, which makes the uploads.
        ServeRemoteUploads(true);
        // A skip in initTestCase() skips every test of the class, including those that need no
        // server.
        if (const QString missing = RcloneServer::missing(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
    }

    // A colon alone does not make a remote: it counts only when no slash comes before it. A dash
    // is fine inside the name, as in s3-bucket:, but not at its start, and the path after the
    // colon may be empty.
    void remotePathsAreToldFromFolders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("remote");
        QTest::newRow("remote and path") << QStringLiteral("nas:songs/backups") << true;
        QTest::newRow("remote root") << QStringLiteral("s3-bucket:") << true;
        QTest::newRow("name with a space") << QStringLiteral("my cloud:x") << true;
        QTest::newRow("absolute folder") << QStringLiteral("/media/disk/a:b") << false;
        QTest::newRow("relative with ./") << QStringLiteral("./a:b") << false;
        QTest::newRow("plain folder") << QStringLiteral("backups") << false;
        QTest::newRow("leading dash") << QStringLiteral("-x:y") << false;
    }
    void remotePathsAreToldFromFolders()
    {
        QFETCH(QString, text);
        QFETCH(bool, remote);
        QCOMPARE(IsRemoteSecondPlace(text), remote);
    }

    void backupUploadsACheckedSecondCopy()
    {
        World world;
        QVERIFY(world.start() && world.choose());
        QCOMPARE(StoredSecondPlace(), world.place);
        // Only the name and the path are stored: the settings hold no password.
        QVERIFY(
            !TestSupport::readFile(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Corvane/Corvane.conf"))
                 .contains("loopback-only"));
        QStringList phases;
        TransferHooks hooks;
        // Progress arrives many times per phase, so only a change of phase is recorded: upload,
        // upload, read back becomes two entries. The hook holds phases by reference, which must
        // therefore outlive the run.
        hooks.uploadProgress = [&](const CopyProgress &progress) {
            const QString phase = progress.phase == CopyProgress::Phase::Verifying ? QStringLiteral("read back")
                                                                                   : QStringLiteral("upload");
            if (phases.isEmpty() || phases.last() != phase)
                phases.append(phase);
        };
        const TransferResult done = world.backUp(QStringLiteral("Song A"), hooks);
        QVERIFY2(done.report.succeeded, qPrintable(done.report.text));
        QCOMPARE(done.report.secondCopy, world.place + QStringLiteral("/Song A"));
        QVERIFY2(done.report.text.contains(QStringLiteral("uploaded to corvtest:second/Song A and checked")),
                 qPrintable(done.report.text));
        QVERIFY(phases.contains(QStringLiteral("read back")));
        QString why;
        // Compared on the server's disk, not through rclone, so the result does not depend on the
        // code under test.
        QVERIFY2(TestSupport::treesEqual(world.library + QStringLiteral("/Song A"),
                                         world.served + QStringLiteral("/second/Song A"), &why),
                 qPrintable(why));
        // The exact list also shows that no staging folder is left beside the named copy.
        QCOMPARE(world.onServer(), (QStringList{QStringLiteral("Song A"), QLatin1String(SecondPlaceMarkName)}));
        QVERIFY(PendingSecondCopies(world.library, world.place).empty());
        // A second backup is pending until it is uploaded.
        const TransferResult plain = BackupJob({world.library, world.song, QStringLiteral("Song B"), {}, {}, {}}).run();
        QVERIFY(plain.report.succeeded);
        const std::vector<PendingSecondCopy> pending = PendingSecondCopies(world.library, world.place);
        // Song A is already at the place, so Song B alone is pending. A wrong size ends the test
        // here, before front() could touch an empty vector.
        QCOMPARE(pending.size(), size_t(1));
        QCOMPARE(pending.front().name, QStringLiteral("Song B"));
    }

    void serverGoneMidwayLeavesOnlyTheStagingName()
    {
        World world;
        QVERIFY(world.start() && world.choose());
        TransferHooks hooks;
        bool killed = false;
        // Gone while the upload is read back: everything is there but not yet checked.
        hooks.uploadProgress = [&](const CopyProgress &progress) {
            // The hook keeps being called while reading back; the flag makes the kill happen once.
            if (!killed && progress.phase == CopyProgress::Phase::Verifying) {
                killed = true;
                world.server.kill();
            }
        };
        const TransferResult done = world.backUp(QStringLiteral("Song A"), hooks);
        // Without this, a run that never reached the read-back would not have tested the
        // interruption at all.
        QVERIFY(killed);
        QVERIFY(done.report.succeeded);  // the library's backup stands
        QVERIFY(done.report.secondCopy.isEmpty());
        QVERIFY2(done.report.secondCopyPending.contains(QStringLiteral("cannot be reached")),
                 qPrintable(done.report.secondCopyPending));
        QVERIFY2(done.report.secondCopyPending.contains(QStringLiteral("rclone said:")),
                 qPrintable(done.report.secondCopyPending));
        QVERIFY(!world.onServer().contains(QStringLiteral("Song A")));
        // With the server gone the staging folder could not be removed remotely, so exactly one
        // remains for the next run to clear.
        QCOMPARE(stagingFolders(world.onServer()).size(), 1);

        // The server back: the next run removes the staging folder and uploads again.
        QVERIFY(world.start());
        // The failed upload needs no record to be retried: Song A is in the library but not under
        // its name at the place, which makes it pending.
        const SecondCopyRun run = MakePendingSecondCopies(world.library, world.place);
        QVERIFY2(SecondCopyRunSucceeded(run), qPrintable(SecondCopyRunText(run)));
        QCOMPARE(run.made, 1);
        QCOMPARE(world.onServer(), (QStringList{QStringLiteral("Song A"), QLatin1String(SecondPlaceMarkName)}));
        QVERIFY(TestSupport::treesEqual(world.library + QStringLiteral("/Song A"),
                                        world.served + QStringLiteral("/second/Song A")));
    }

    void damagedUploadIsNotNamed()
    {
        World world;
        QVERIFY(world.start() && world.choose());
        const TransferResult plain = BackupJob({world.library, world.song, QStringLiteral("Song A"), {}, {}, {}}).run();
        QVERIFY(plain.report.succeeded);
        // The library's copy changed after it was made, its size kept: what
        // arrives is not what the manifest records.
        const QString take = world.library + QStringLiteral("/Song A/BR/SUB/TAKE0002.BR0");
        QByteArray bytes = TestSupport::readFile(take);
        // Flips the lowest bit of one byte, turning 's' (0x73) into 'r' (0x72). The length stays
        // 2,000,000, so a check of sizes would not notice.
        bytes[1000] = char(bytes[1000] ^ 0x01);
        QVERIFY(TestSupport::writeFile(take, bytes));
        const SecondCopyRun run = MakePendingSecondCopies(world.library, world.place);
        QCOMPARE(run.failed, 1);
        // Unlike after a lost server, the staging folder is gone too: the server still answers, so
        // the failed run can clear up after itself.
        QCOMPARE(world.onServer(), QStringList{QLatin1String(SecondPlaceMarkName)});
    }

    // The steps build on each other and are not undone: first the server works, then the login is
    // wrong, then nothing answers. Moving the kill up would make the earlier reasons unreachable.
    void failuresAreToldInWords()
    {
        World world;
        QVERIFY(world.start() && world.choose());
        // No remote of that name in the configuration.
        SecondPlaceStatus status = CheckSecondPlace(QStringLiteral("elsewhere:x"), SecondPlaceUse::Upload);
        QVERIFY(!status.ready());
        QVERIFY2(status.reason.contains(QStringLiteral("rclone has no remote named elsewhere")),
                 qPrintable(status.reason));
        QString error;
        QVERIFY(!ChooseSecondPlace(QStringLiteral("elsewhere:x"), world.library, &error));
        // A refused choice leaves the earlier one stored.
        QCOMPARE(StoredSecondPlace(), world.place);
        // A place without the mark.
        status = CheckSecondPlace(world.server.remote(QStringLiteral("other")), SecondPlaceUse::Upload);
        // This path is on the same working server but was never chosen, so it carries no mark.
        QVERIFY2(status.reason.contains(QStringLiteral("is not marked")), qPrintable(status.reason));
        // The wrong password.
        QVERIFY(world.server.useWrongPassword());
        status = CheckSecondPlace(world.place, SecondPlaceUse::Upload);
        QVERIFY2(status.reason.contains(QStringLiteral("refused Corvane's login")), qPrintable(status.reason));
        QVERIFY2(status.reason.contains(QStringLiteral("rclone said:")), qPrintable(status.reason));
        // No server.
        world.server.kill();
        status = CheckSecondPlace(world.place, SecondPlaceUse::Upload);
        // The password is still wrong here, but with no server left to refuse it the reason
        // changes.
        QVERIFY2(status.reason.contains(QStringLiteral("cannot be reached")), qPrintable(status.reason));
        const QByteArray libraryBefore = TestSupport::snapshot(world.library);
        const TransferResult done = world.backUp(QStringLiteral("Song A"));
        QVERIFY(done.report.succeeded);
        QVERIFY2(done.report.secondCopyPending.contains(QStringLiteral("cannot be reached")),
                 qPrintable(done.report.secondCopyPending));
        QVERIFY(libraryBefore != TestSupport::snapshot(world.library));  // the backup itself landed
    }

    void withoutRcloneFoldersStillServe()
    {
        QTemporaryDir dir;
        const QString library = dir.filePath(QStringLiteral("library"));
        const QString folder = dir.filePath(QStringLiteral("disk"));
        QVERIFY(TestSupport::makeDir(library) && TestSupport::makeDir(folder));
        const QByteArray path = qgetenv("PATH");
        // Set up before PATH is changed, so it is restored even when a QVERIFY below returns
        // early; PATH belongs to the whole process.
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
        // The temporary folder holds just the two folders made above, so no rclone can be found
        // through PATH.
        qputenv("PATH", dir.path().toLocal8Bit());
        QString error;
        QVERIFY(!ChooseSecondPlace(QStringLiteral("nas:songs"), library, &error));
        QVERIFY2(error.contains(QStringLiteral("rclone is not installed")), qPrintable(error));
        QVERIFY2(ChooseSecondPlace(folder, library, &error), qPrintable(error));
        QCOMPARE(StoredSecondPlace(), folder);
    }
};

QTEST_MAIN(TestRemoteSecondPlace)
#include "tst_remoteSecondPlace.moc"
