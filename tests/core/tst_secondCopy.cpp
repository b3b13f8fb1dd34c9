// SPDX-License-Identifier: GPL-3.0-or-later
// The second copy of a backup: a backup lands in the library and in the
// second place; a place that is not ready, a copy that fails there or a
// damaged library backup leave the library backup standing and nothing in
// the second place that looks like a backup; the pending copies come from
// the two folders.
#include "support/CardFixture.h"
#include "support/MountedImage.h"
#include "support/TestSupport.h"

#include "library/BackupManifest.h"
#include "library/BackupVerification.h"
#include "library/SecondPlace.h"
#include "transfer/BackupJob.h"
#include "transfer/BatchTransfer.h"
#include "transfer/RestoreJob.h"
#include "transfer/SecondCopy.h"
#include "transfer/Staging.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

using namespace CardFixture;
using TestSupport::entriesOf;

namespace {

// A ready second place holds this file beside its backups, so the expected folder lists below name
// it last, after the backups.
const QString Mark = QLatin1String(SecondPlaceMarkName);

// A card song of several files, an empty library and a marked second place.
struct World {
    // Members are initialised in the order they are declared: dir has to come first, because the
    // three paths below are made from it. It is also destroyed last, and takes the whole tree with
    // it.
    QTemporaryDir dir;
    QString songs = makeCard(dir.filePath(QStringLiteral("card")));
    QString library = dir.filePath(QStringLiteral("library"));
    QString second = dir.filePath(QStringLiteral("second"));
    QString song;
    World()
    {
        TestSupport::makeDir(library);
        TestSupport::makeDir(second);
        QString error;
        // A QVERIFY in a constructor would return from the constructor alone and the test would go
        // on with a half-built world, so a failure here ends the program instead.
        if (!MarkSecondPlace(second, &error))
            qFatal("%s", qPrintable(error));
        song = makeSong(songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("TAKE"),
                        QStringLiteral("Title"), 300'000);
        // A file one folder deeper, so that a copy has to go down into subfolders. It is also the
        // file the fault rows fail on and the one the restore rows remove.
        TestSupport::writeFile(song + QStringLiteral("/SUB/TAKE0002.BR0"), QByteArray(50'000, 's'));
    }
    // An empty `place` means that no second place is set: the backup then goes into the library
    // alone and becomes a pending one for any place asked about later.
    TransferResult backUp(const QString &name, const QString &place) const
    {
        return BackupJob({library, song, name, {}, {}, place}).run();
    }
    // The restore of the backup `name` onto the card, with the second place `place`.
    RestoreRequest restoreOf(const QString &name, const QString &place) const
    {
        RestoreRequest request;
        request.songsDir = songs;
        // The song itself is the BR folder inside the backup's folder; the manifest lies beside
        // BR, not in it. Comparisons with the card's song therefore add "/BR" to the backup's
        // path.
        request.backupSong = library + u'/' + name + QStringLiteral("/BR");
        request.backupName = name;
        request.texts.title = QStringLiteral("Title");
        // Empty for a restore that knows of no second place, even when a second copy exists on
        // disk.
        request.secondPlace = place;
        return request;
    }
};

// One byte of a file changed, its size kept: only a comparison of the
// bytes finds it.
void flipByte(const QString &path, qint64 offset)
{
    QByteArray bytes = TestSupport::readFile(path);
    // Exclusive-or with 0x10 turns one bit over, so the byte differs whatever it was: 0x41 becomes
    // 0x51. The offset must lie inside the file, as the byte array is not made longer here.
    bytes[offset] = char(bytes[offset] ^ 0x10);
    // A failure here marks the test as failed but returns from this helper only; the calling test
    // runs on to its next check.
    QVERIFY(TestSupport::writeFile(path, bytes));
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data first, to supply the rows
// for the test of the same name. Every test builds a World of its own, so none depends on what
// another left on disk. Three groups follow each other: second copies made with a backup, copies
// made later from the pending list, and restores that fall back on the second copy.
class TestSecondCopy : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once, before the first test, so the environment is set up before any
    // World exists.
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void backupLandsInBothPlaces();
    void placeNotReadyKeepsTheBackup_data();
    void placeNotReadyKeepsTheBackup();
    void copyFailingThereLeavesNothing_data();
    void copyFailingThereLeavesNothing();
    void diskPulledWhileCopying_data();
    void diskPulledWhileCopying();
    void damagedBackupIsNotCopied();
    void existingFolderIsNeverReplaced();
    void readOnlyPlaceIsMissing();
    void pendingComesFromTheFolders();
    void runOfBackupsMakesSecondCopies_data();
    void runOfBackupsMakesSecondCopies();
    void restoreTakesAnIntactCopy_data();
    void restoreTakesAnIntactCopy();
    void restoreReadsAReadOnlyPlace();
};

void TestSecondCopy::backupLandsInBothPlaces()
{
    World world;
    const TransferResult result = world.backUp(QStringLiteral("Night take"), world.second);

    QVERIFY2(result.report.succeeded, qPrintable(result.report.text));
    // The second copy keeps the backup's name, directly under the second place. The pattern below
    // escapes this path, since a dot or another special character in it would otherwise be read as
    // part of the expression, and it accepts any elapsed time below one minute.
    const QString copy = world.second + QStringLiteral("/Night take");
    // Today's texts first, letter for letter; then where the second copy is.
    QVERIFY2(QRegularExpression(QStringLiteral("^Files copied\\.\r\n\r\nElapsed Time: 0:[0-5][0-9]\r\n\r\n"
                                               "A second copy is in %1\\.$")
                                    .arg(QRegularExpression::escape(QDir::toNativeSeparators(copy))))
                 .match(result.report.text)
                 .hasMatch(),
             qPrintable(result.report.text));
    // The report also carries the outcome as fields: the path of the copy when it was made, or the
    // reason when it is pending. Here the first is filled and the second is empty.
    QCOMPARE(result.report.secondCopy, copy);
    QVERIFY(result.report.secondCopyPending.isEmpty());
    QString why;
    // The whole backup folders are compared, not just BR, so the manifest has to have been copied
    // along with the song.
    QVERIFY2(TestSupport::treesEqual(result.destination, copy, &why), qPrintable(why));
    BackupManifest manifest;
    QCOMPARE(ReadBackupManifest(copy, manifest), ManifestStatus::Read);
    // The file in SUB counts among the four, so a manifest that stopped at the top folder would
    // fail here.
    QCOMPARE(manifest.files.size(), size_t(4));
    // Nothing else: no staging folder left, the mark kept.
    QCOMPARE(entriesOf(world.second), (QStringList{QStringLiteral("Night take"), Mark}));
    // What is pending is worked out from the two folders, so a copy that was just made has to drop
    // out of the list without any further step.
    QVERIFY(PendingSecondCopies(world.library, world.second).empty());
}

void TestSecondCopy::placeNotReadyKeepsTheBackup_data()
{
    QTest::addColumn<QString>("place");    // relative to the test's folder; "" for none
    QTest::addColumn<QByteArray>("mark");  // what the mark holds; "-" for no mark
    QTest::addColumn<QString>("reason");   // a part of the pending text; "" for no second place at all
    QTest::newRow("none set") << "" << QByteArray("-") << "";
    QTest::newRow("folder not there") << "gone" << QByteArray("-") << "is not there.";
    // This is what an unplugged disk can look like: the folder exists and can be written to, but
    // it holds no mark. Copying into it would fill the system's own disk.
    QTest::newRow("empty mount point") << "empty" << QByteArray("-")
                                       << "is not marked as Corvane's second place (it holds no "
                                          "corvane-second-copy.json)";
    // A file with the right name is not enough; its content has to be a mark too.
    QTest::newRow("mark not Corvane's") << "other" << QByteArray("not json") << "It is not a mark Corvane wrote";
}

void TestSecondCopy::placeNotReadyKeepsTheBackup()
{
    QFETCH(QString, place);
    QFETCH(QByteArray, mark);
    QFETCH(QString, reason);
    World world;
    // The empty place stays an empty string. Passed through filePath it would become the temporary
    // folder itself, and the row would test a place that exists.
    const QString folder = place.isEmpty() ? QString() : world.dir.filePath(place);
    // Just these two rows get a folder. "gone" has to stay absent, as the last check shows that
    // the backup did not create it.
    if (place == QLatin1String("empty") || place == QLatin1String("other"))
        TestSupport::makeDir(folder);
    if (mark != "-")
        TestSupport::writeFile(folder + u'/' + Mark, mark);
    // Taken after the folder and its mark are set up and before the backup runs, so that the
    // comparison at the end shows exactly what the backup changed there.
    const QByteArray before = folder.isEmpty() ? QByteArray() : TestSupport::snapshot(folder);

    const TransferResult result = world.backUp(QStringLiteral("Night take"), folder);

    // A second place that is not ready does not make the backup fail: the job still succeeds, and
    // the report adds that the second copy is pending.
    QVERIFY2(result.report.succeeded, qPrintable(result.report.text));
    QCOMPARE(entriesOf(world.library), QStringList{QStringLiteral("Night take")});
    QVERIFY(result.report.text.startsWith(QStringLiteral("Files copied.\r\n\r\nElapsed Time: ")));
    // With no second place set, the report must not mention one at all. The checks after this
    // block are about a pending copy and do not apply to that row.
    if (reason.isEmpty()) {
        QVERIFY2(!result.report.text.contains(QStringLiteral("second")), qPrintable(result.report.text));
        return;
    }
    QVERIFY2(result.report.text.contains(QStringLiteral("\r\n\r\nThe second copy is pending. ")),
             qPrintable(result.report.text));
    QVERIFY2(result.report.text.contains(reason), qPrintable(result.report.text));
    QVERIFY(result.report.text.endsWith(QStringLiteral("(corvane-cli second-copy).")));
    QVERIFY(result.report.secondCopy.isEmpty());
    // The reason is found in the field as well as in the text, so a caller can show it without
    // taking the report apart.
    QVERIFY(result.report.secondCopyPending.contains(reason));
    // Nothing written where the disk should be.
    QCOMPARE(TestSupport::snapshot(folder), before);
    QVERIFY(!QFileInfo::exists(world.dir.filePath(QStringLiteral("gone"))));
}

void TestSecondCopy::copyFailingThereLeavesNothing_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("reason");
    // A fault names the error, the call it strikes and the file. Both rows strike the write of the
    // file in the subfolder, so the copy has already begun when it fails.
    QTest::newRow("disk error") << QByteArray("eio:write:/BR/SUB/TAKE0002.BR0") << "Input/output error";
    QTest::newRow("disk full") << QByteArray("enospc:write:/BR/SUB/TAKE0002.BR0") << "No space left on device";
}

void TestSecondCopy::copyFailingThereLeavesNothing()
{
    QFETCH(QByteArray, fault);
    QFETCH(QString, reason);
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    // Without the preloaded shim no fault can be raised, and the copy would simply succeed;
    // skipping keeps that from showing as a failure.
    if (!shim.loaded())
        QSKIP("the fault shim is not preloaded (run through CTest)");
    World world;
    // The hits are compared as a difference, so faults counted in an earlier row do not matter.
    const int hitsBefore = shim.hits();
    // Armed for the second copy only: the library's copy comes first.
    int copies = 0;
    TransferHooks hooks;
    hooks.copy = [&](const QString &source, const QString &destination) {
        // The hook runs once for each copy the job makes: call 1 is the library's, call 2 the
        // second place's. Arming at call 2 leaves the library's write of the same file alone. The
        // lambda returns a value, so it cannot use QVERIFY and ends the program if arming fails.
        if (++copies == 2 && shim.arm(fault.constData()) != 0)
            qFatal("the fault could not be armed");
        // The real copy runs in both calls, so its own error handling meets the fault.
        return CopyInForeground(source, destination, {}, {});
    };
    const TransferResult result =
        BackupJob({world.library, world.song, QStringLiteral("Night take"), {}, {}, world.second}).run(hooks);
    // Disarmed before any check: a failing check returns at once and would otherwise leave the
    // fault armed for the next row.
    shim.arm(nullptr);

    QCOMPARE(copies, 2);
    // Exactly one hit means that the failed write was not tried again.
    QCOMPARE(shim.hits(), hitsBefore + 1);
    QVERIFY2(result.report.succeeded, qPrintable(result.report.text));
    QVERIFY2(result.report.text.contains(QStringLiteral("The second copy is pending. Could not copy")),
             qPrintable(result.report.text));
    QVERIFY2(result.report.text.contains(reason), qPrintable(result.report.text));
    QVERIFY2(result.report.text.contains(QStringLiteral("Nothing was kept in the second place.")),
             qPrintable(result.report.text));
    // The library backup stands, whole; the second place holds its mark only.
    QString why;
    QVERIFY2(TestSupport::treesEqual(world.song, result.destination + QStringLiteral("/BR"), &why), qPrintable(why));
    // No partial copy and no staging folder is left. Because nothing there bears the backup's
    // name, the backup still counts as pending in the next check.
    QCOMPARE(entriesOf(world.second), QStringList{Mark});
    QCOMPARE(PendingSecondCopies(world.library, world.second).size(), size_t(1));
}

void TestSecondCopy::diskPulledWhileCopying_data()
{
    QTest::addColumn<bool>("backup");        // a backup's own second copy; else a run of pending copies
    QTest::addColumn<bool>("mountRemoved");  // the desktop took the dead mount away before the copy gave up
    // The four rows cross two choices: which code makes the copy, and whether the mount point
    // still carries the dead mount or is already a plain folder when the copy gives up. In the
    // second case a careless write would succeed, on the wrong disk.
    QTest::newRow("backup, mount dead") << true << false;
    QTest::newRow("backup, mount removed") << true << true;
    QTest::newRow("run, mount dead") << false << false;
    QTest::newRow("run, mount removed") << false << true;
}

// The second disk, a real exFAT one, pulled out in the middle of a file of a
// second copy: the library's backups stand whole with their manifests, the
// copy is pending with the reason, and nothing is written through the mount
// point left behind. Plugged in again, the disk holds no folder under a
// backup's name, only Corvane's hidden staging folder, which the next run
// removes as it makes the copies.
void TestSecondCopy::diskPulledWhileCopying()
{
    QFETCH(bool, backup);
    QFETCH(bool, mountRemoved);
    MountedImage disk(MountedImage::Kind::ExFat, QStringLiteral("SECOND"));
    MOUNT_OR_SKIP(disk);
    // The mark is written to the mounted disk, not to the folder below it, so it goes and comes
    // back with the disk.
    QVERIFY(MarkSecondPlace(disk.root()));
    World world;
    // More than one block, so that the disk goes with a file half written.
    QVERIFY(TestSupport::writeFile(world.song + QStringLiteral("/TAKE0004.BR0"),
                                   QByteArray(FileCopy::FileCopier::BlockSize + 300'000, 'l')));
    QStringList names{QStringLiteral("Night take")};
    // For a run, both backups are made first with no second place, which leaves them pending.
    // "Morning" is put in front because the run takes it first, and the checks on `done` rely on
    // that order.
    if (!backup) {
        names.prepend(QStringLiteral("Morning"));
        for (const QString &name : names)
            QVERIFY(world.backUp(name, QString()).report.succeeded);
    }
    // Used for the run rows, in which the library should merely be read. In the backup rows the
    // library is still empty at this point.
    const QByteArray libraryBefore = TestSupport::snapshot(world.library);

    // The engine's copy, the disk pulled before the second block of a file.
    QString pullError = QStringLiteral("not pulled");
    // Wraps the real copier and pulls the disk from inside it. `pullError` tells three states
    // apart: "not pulled" at the start, empty after a pull that worked, and otherwise the reason
    // it did not. Checking that it is empty thus proves that the pull took place.
    const auto copyAndPull = [&](const QString &source, const QString &destination) {
        FolderCopier copier(source, destination);
        QStringList started;
        copier.beforeBlock = [&](const QString &file) {
            // The hook is called before each block, and a file enters `started` at its first one.
            // A file already in the list is therefore at its second block: TAKE0004.BR0 is added
            // before block 1 and found before block 2. The second condition keeps the disk from
            // being pulled twice.
            if (started.contains(file) && pullError == QLatin1String("not pulled"))
                pullError = disk.pull(mountRemoved ? MountedImage::AfterPull::MountRemoved
                                                   : MountedImage::AfterPull::MountLeftDead)
                    ? QString()
                    : disk.error();
            started << file;
        };
        return copier.run();
    };
    // On a disk that has gone, the staging folder cannot be cleaned up either, so the report has
    // to say that it stays and when it will be removed.
    const QString leftText = QStringLiteral("could not be removed; Corvane removes it when it next makes a second "
                                            "copy there.");
    // The file name is left open, as the check is about the system's reason for the failure, not
    // about which file was being written.
    const QRegularExpression failed(
        QStringLiteral("Could not copy \"[^\"]*\": Transport endpoint is not connected\\."));
    if (backup) {
        int copies = 0;
        TransferHooks hooks;
        hooks.copy = [&](const QString &source, const QString &destination) {
            // As in the fault test, the first call copies into the library and runs undisturbed;
            // the second writes to the disk that is pulled.
            return ++copies == 2 ? copyAndPull(source, destination) : CopyInForeground(source, destination, {}, {});
        };
        const TransferResult result =
            BackupJob({world.library, world.song, names.first(), {}, {}, disk.root()}).run(hooks);
        QVERIFY2(pullError.isEmpty(), qPrintable(pullError));
        // The backup is done and says so; its second copy is pending, and why.
        QVERIFY2(result.report.succeeded, qPrintable(result.report.text));
        const QString &text = result.report.text;
        QVERIFY2(text.startsWith(QStringLiteral("Files copied.\r\n\r\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("The second copy is pending. Could not copy"))
                     && failed.match(text).hasMatch() && text.contains(leftText)
                     && text.endsWith(QStringLiteral("Corvane makes it when the second place is ready again "
                                                     "(corvane-cli second-copy).")),
                 qPrintable(text));
        // Together these two say that the report claims no copy and does give a reason, even
        // though the job as a whole succeeded.
        QVERIFY(result.report.secondCopy.isEmpty());
        QVERIFY(!result.report.secondCopyPending.isEmpty());
        QString why;
        QVERIFY2(TestSupport::treesEqual(world.song, result.destination + QStringLiteral("/BR"), &why),
                 qPrintable(why));
    } else {
        SecondCopyRunHooks hooks;
        hooks.copy = [&](const PendingSecondCopy &, const QString &source, const QString &destination) {
            return copyAndPull(source, destination);
        };
        QStringList done;
        // Called for each pending backup, also for one whose copy is never begun, which is why two
        // entries are expected below.
        hooks.done = [&](const PendingSecondCopy &copy, const TransferResult &result) {
            done << copy.name + QStringLiteral(": ") + result.report.text;
        };
        const SecondCopyRun run = MakePendingSecondCopies(world.library, disk.root(), hooks);
        QVERIFY2(pullError.isEmpty(), qPrintable(pullError));
        QCOMPARE(run.wanted, 2);
        QCOMPARE(run.made, 0);
        // The second backup counts as failed too, though its copy did not start: 2 wanted, 0 made,
        // 2 failed. The numbers add up for the caller.
        QCOMPARE(run.failed, 2);
        QVERIFY(!SecondCopyRunSucceeded(run));
        QCOMPARE(done.size(), 2);
        QVERIFY2(done[0].startsWith(QStringLiteral("Morning: Could not copy")) && failed.match(done[0]).hasMatch()
                     && done[0].contains(leftText),
                 qPrintable(done[0]));
        // The next one is not begun on a disk that has gone.
        QVERIFY2(done[1].startsWith(QStringLiteral("Night take: The folder ")), qPrintable(done[1]));
        // A run of second copies reads the library and must leave it as it was, also when it
        // fails.
        QCOMPARE(TestSupport::snapshot(world.library), libraryBefore);
    }
    const VerificationSummary library = VerifyBackups(world.library, names);
    // The count is checked as well, so that a backup left out of the verification cannot pass
    // unnoticed: 1 name in the backup rows, 2 in the run rows.
    QVERIFY2(library.allIntact() && library.intact == names.size(), qPrintable(library.text()));
    // The desktop takes a dead mount away; nothing was written to the mount point it leaves.
    QVERIFY2(disk.unmount(), qPrintable(disk.error()));
    // With the disk unmounted, this path shows the bare folder underneath. Any file in it would
    // have been written past the missing disk.
    QCOMPARE(entriesOf(disk.root()), QStringList());
    QVERIFY(!CheckSecondPlace(disk.root()).ready());

    // Plugged in again: the mark and Corvane's hidden staging folder, nothing named like a backup.
    QVERIFY2(disk.mount(), qPrintable(disk.error()));
    QStringList left = entriesOf(disk.root());
    // removeOne returns false when the mark is not there, so this line both checks for the mark
    // and takes it off the list.
    QVERIFY2(left.removeOne(Mark), qPrintable(left.join(u',')));
    // One staging folder in every row: in the run rows the second backup was refused before it
    // could make one.
    QCOMPARE(left.size(), 1);
    QVERIFY2(IsStagingName(left.first(), StagingPlace::Library), qPrintable(left.first()));
    // The staging folder must not be taken for a copy, so every backup is still pending.
    QCOMPARE(PendingSecondCopies(world.library, disk.root()).size(), size_t(names.size()));

    const SecondCopyRun again = MakePendingSecondCopies(world.library, disk.root());
    QVERIFY2(SecondCopyRunSucceeded(again) && again.made == names.size(), qPrintable(SecondCopyRunText(again)));
    // An exact list: the copies and the mark. The staging folder seen above has to be gone.
    QCOMPARE(entriesOf(disk.root()), names + QStringList{Mark});
    // What reached the disk, read after mounting it again.
    QVERIFY2(disk.unmount() && disk.mount(), qPrintable(disk.error()));
    QString why;
    for (const QString &name : names)
        QVERIFY2(TestSupport::treesEqual(world.library + u'/' + name, disk.root() + u'/' + name, &why),
                 qPrintable(why));
    // The second place is laid out like a library, so the same verification can read it and
    // compare each copy with the manifest it carries.
    const VerificationSummary second = VerifyBackups(disk.root(), names);
    QVERIFY2(second.allIntact() && second.intact == names.size(), qPrintable(second.text()));
}

void TestSecondCopy::damagedBackupIsNotCopied()
{
    World world;
    QVERIFY(world.backUp(QStringLiteral("Night take"), QString()).report.succeeded);
    const QString take = world.library + QStringLiteral("/Night take/BR/TAKE0001.BR0");
    QFile file(take);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // One byte is overwritten in place, so the file keeps its size and the damage shows only in
    // the content.
    QVERIFY(file.seek(1000));
    QVERIFY(file.write("X") == 1);
    // The write goes through a buffer. Closing the file brings the byte to disk before the copy
    // below reads it.
    file.close();

    // Called on its own, the copy is the whole job, so its failure makes the report fail. Within a
    // backup the same trouble would merely leave the second copy pending.
    const TransferResult result = CopyToSecondPlace(world.library + QStringLiteral("/Night take"), world.second);

    QVERIFY(!result.report.succeeded);
    QVERIFY2(result.report.text.startsWith(QStringLiteral("The song backup \"Night take\" is damaged")),
             qPrintable(result.report.text));
    QVERIFY2(result.report.text.contains(QStringLiteral("BR/TAKE0001.BR0 (content)")), qPrintable(result.report.text));
    // The damage was found without leaving anything in the second place, not even a staging
    // folder.
    QCOMPARE(entriesOf(world.second), QStringList{Mark});
}

void TestSecondCopy::existingFolderIsNeverReplaced()
{
    World world;
    // The name differs from the backup's in case alone. A case-sensitive file system could hold
    // both, but many removable disks could not, so the folder counts as taken.
    TestSupport::makeDir(world.second + QStringLiteral("/NIGHT TAKE"));
    TestSupport::writeFile(world.second + QStringLiteral("/NIGHT TAKE/mine.txt"), "the user's");
    const QByteArray before = TestSupport::snapshot(world.second);

    const TransferResult result = world.backUp(QStringLiteral("Night take"), world.second);

    QVERIFY(result.report.succeeded);
    QVERIFY2(result.report.secondCopyPending.contains(QStringLiteral("Corvane replaces nothing there")),
             qPrintable(result.report.text));
    // The user's file is untouched and nothing was added beside it.
    QCOMPARE(TestSupport::snapshot(world.second), before);
}

// A disk mounted read-only (as a system mounts one it found errors on)
// keeps its mark but takes no copy.
void TestSecondCopy::readOnlyPlaceIsMissing()
{
    if (::geteuid() != 0)
        QSKIP("mounting a file system needs root");
    World world;
    const QString place = world.dir.filePath(QStringLiteral("disk"));
    TestSupport::makeDir(place);
    // mount and umount2 take the path as bytes in the file system's encoding, not as a QString.
    const QByteArray native = QFile::encodeName(place);
    QVERIFY2(::mount("corvane-test", native.constData(), "tmpfs", 0, "size=8m") == 0, strerror(errno));
    // Declared after `world`, so it runs before the temporary folder is removed, also when a check
    // fails and returns early. MNT_DETACH takes the mount out of the tree even if something still
    // holds it open.
    const auto unmount = qScopeGuard([&] { ::umount2(native.constData(), MNT_DETACH); });
    // The mark has to be written before the remount below makes the place read-only.
    QVERIFY(MarkSecondPlace(place));
    QVERIFY2(::mount("corvane-test", native.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0,
             strerror(errno));

    // Without a second argument the check asks about making copies, so a place that cannot be
    // written to counts as missing in spite of its mark.
    const SecondPlaceStatus status = CheckSecondPlace(place);
    QCOMPARE(status.state, SecondPlaceStatus::State::Missing);
    QCOMPARE(status.reason, QStringLiteral("The folder %1 is read-only.").arg(QDir::toNativeSeparators(place)));
    const TransferResult result = world.backUp(QStringLiteral("Night take"), place);
    QVERIFY(result.report.succeeded);
    // The backup passes on the reason of the check word for word.
    QVERIFY2(result.report.secondCopyPending == status.reason, qPrintable(result.report.text));
    QCOMPARE(entriesOf(place), QStringList{Mark});
}

void TestSecondCopy::pendingComesFromTheFolders()
{
    World world;
    for (const QString &name : {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")})
        QVERIFY(world.backUp(name, QString()).report.succeeded);
    // Not backups: a folder without a manifest, a hidden one, a file.
    makeBackup(world.library, QStringLiteral("By hand"), QStringLiteral("BR-800"), QStringLiteral("HAND"));
    TestSupport::makeDir(world.library + QStringLiteral("/.hidden"));
    TestSupport::writeFile(world.library + QStringLiteral("/notes.txt"), "notes");
    // Beta gets its copy by a direct call, so one of the three real backups has to drop out of the
    // pending list.
    QVERIFY(CopyToSecondPlace(world.library + QStringLiteral("/Beta"), world.second).report.succeeded);

    // Reads both folders anew at each call, so each comparison below sees the state on disk at
    // that moment.
    const auto names = [&] {
        QStringList pending;
        for (const PendingSecondCopy &copy : PendingSecondCopies(world.library, world.second))
            pending << copy.name;
        return pending;
    };
    QCOMPARE(names(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")}));

    QStringList made;
    // The hooks are given by position: cancel, copy, done. The first two stay empty here; the
    // third collects the backups whose copy was made, in the order of the run.
    const SecondCopyRun run = MakePendingSecondCopies(
        world.library, world.second, {{}, {}, [&](const PendingSecondCopy &backup, const TransferResult &done) {
                                          if (done.report.succeeded)
                                              made << backup.name;
                                      }});
    QVERIFY(SecondCopyRunSucceeded(run));
    QCOMPARE(made, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")}));
    QCOMPARE(SecondCopyRunText(run), QStringLiteral("Second copies made: 2 of 2."));
    QCOMPARE(names(), QStringList());

    // Removed by hand from the second place: pending again.
    QVERIFY(QDir(world.second + QStringLiteral("/Gamma")).removeRecursively());
    QCOMPARE(names(), QStringList{QStringLiteral("Gamma")});

    // A cancel before the first copy makes none.
    const SecondCopyRun cancelled = MakePendingSecondCopies(world.library, world.second, {[] { return true; }, {}, {}});
    // The hook says cancel from the very first question, and Gamma has to stay pending, so a later
    // run can still make its copy.
    QVERIFY(cancelled.cancelled);
    QCOMPARE(cancelled.made, 0);
    QCOMPARE(names(), QStringList{QStringLiteral("Gamma")});
}

void TestSecondCopy::runOfBackupsMakesSecondCopies_data()
{
    QTest::addColumn<bool>("ready");
    QTest::newRow("place ready") << true;
    QTest::newRow("place unplugged") << false;
}

// Back up New Songs and backup --new: each backup of the run gets its
// second copy, and the summary says where, or which are pending and why.
void TestSecondCopy::runOfBackupsMakesSecondCopies()
{
    QFETCH(bool, ready);
    World world;
    // The unplugged place is a folder that exists but has no mark, like a mount point without its
    // disk.
    const QString place = ready ? world.second : world.dir.filePath(QStringLiteral("unplugged"));
    if (!ready)
        TestSupport::makeDir(place);
    makeSong(world.songs, QStringLiteral("SONG0004.BR0"), QStringLiteral("BR-800"), QStringLiteral("MORE"));
    std::vector<BatchSong> songs;
    for (const QString &folder : {QStringLiteral("SONG0003.BR0"), QStringLiteral("SONG0004.BR0")}) {
        BatchSong song;
        song.source = world.songs + u'/' + folder;
        song.shownName = song.dirName = folder;
        // The first eight characters drop the extension: "SONG0003.BR0" gives the backup name
        // "SONG0003".
        song.name = folder.left(8);
        songs.push_back(song);
    }
    BatchSetup setup;
    setup.libraryDir = world.library;
    setup.songsDir = world.songs;
    setup.secondPlace = place;

    const BatchRun run = RunBatch(setup, songs);

    // Holds in both rows: second copies that are pending do not make the run of backups fail.
    QVERIFY(BatchSucceeded(run));
    const QString text = BatchReportText(run);
    QVERIFY2(text.startsWith(QStringLiteral("2 of 2 songs backed up.")), qPrintable(text));
    if (ready) {
        // When every copy was made, one sentence naming the place closes the report, not one for
        // each song.
        QVERIFY2(
            text.endsWith(
                QStringLiteral("\r\n\r\nA second copy of each backup is in %1.").arg(QDir::toNativeSeparators(place))),
            qPrintable(text));
        QCOMPARE(entriesOf(place), (QStringList{QStringLiteral("SONG0003"), QStringLiteral("SONG0004"), Mark}));
    } else {
        // Backups that are pending for the same reason share one sentence, with their names listed
        // and the reason given once.
        QVERIFY2(text.contains(QStringLiteral("The second copy of \"SONG0003\", \"SONG0004\" is pending. The folder "))
                     && text.contains(QStringLiteral("is not marked as Corvane's second place")),
                 qPrintable(text));
        QCOMPARE(entriesOf(place), QStringList());
    }
    QCOMPARE(entriesOf(world.library), (QStringList{QStringLiteral("SONG0003"), QStringLiteral("SONG0004")}));
}

// Supplies main. The moc output below is included here because the Q_OBJECT class is declared in
// this source file and not in a header; the declaration has to come first, while the slots' bodies
// may follow.
QTEST_MAIN(TestSecondCopy)
#include "tst_secondCopy.moc"

void TestSecondCopy::restoreTakesAnIntactCopy_data()
{
    QTest::addColumn<QString>("library");  // what befell the library's copy: flip, remove, gone (its disk), none
    QTest::addColumn<QString>(
        "second");                     // the second copy: intact, flip, absent, noManifest, unmarked (the place), unset
    QTest::addColumn<bool>("anyway");  // the answer to "Restore it anyway?"
    QTest::addColumn<QString>("from");  // what the card gets: second, library, nothing
    // %1 and %2 stand for the second place and the copy in it. The temporary folder is not known
    // while the rows are made, so the test fills them in.
    QTest::addColumn<QString>("said");  // a part of the question, or else of the report
    const QString fromSecond = QStringLiteral("is damaged, so the song was restored from its second copy in ");
    // The answer is Yes although no question may be asked: the test counts the questions, and the
    // song has to come from the second copy regardless.
    QTest::newRow("a flipped byte, the second copy intact")
        << "flip"
        << "intact" << true << "second"
        << fromSecond
            + QStringLiteral(
                "%2, which holds what the backup was made with.\r\n\r\nBR/TAKE0001.BR0 "
                "(content): Its bytes differ from those backed up.\r\n\r\nTo mend the "
                "library, run Verify Library (corvane-cli verify) and repair what it finds damaged from the second "
                "copy.");
    QTest::newRow("a file missing, the second copy intact")
        << "remove"
        << "intact" << false << "second" << QStringLiteral("BR/SUB/TAKE0002.BR0 (missing): It is not in the backup.");
    QTest::newRow("the library's disk gone, the second copy intact")
        << "gone"
        << "intact" << false << "second"
        << QStringLiteral("could not be read, so the song was restored from its second copy in %2");
    // This row and the next have the same damage and differ in the answer alone: No leaves the
    // card as it was, Yes restores the library's damaged copy.
    QTest::newRow("both damaged, No") << "flip"
                                      << "flip" << false << "nothing"
                                      << QStringLiteral("Its second copy in %2 is damaged too:\r\n\r\nBR/TAKE0001.BR0 "
                                                        "(content): Its bytes differ from those backed up.");
    QTest::newRow("both damaged, Yes") << "flip"
                                       << "flip" << true << "library"
                                       << QStringLiteral("Its second copy in %2 is damaged too:");
    QTest::newRow("the second copy absent")
        << "flip"
        << "absent" << false << "nothing" << QStringLiteral("The second place %1 holds no copy of it.");
    QTest::newRow("the second copy without its manifest")
        << "flip"
        << "noManifest" << false << "nothing"
        << QStringLiteral("Its second copy in %2 holds no corvane-backup.json to compare it with.");
    QTest::newRow("the second place unmarked") << "flip"
                                               << "unmarked" << false << "nothing"
                                               << QStringLiteral("Its second copy cannot be reached: The folder %1 "
                                                                 "is not marked as Corvane's second place");
    // A library copy that cannot be read offers nothing to restore "anyway", so no question is
    // asked and the failed report itself tells of the second copy.
    QTest::newRow("the library's disk gone, the second copy damaged")
        << "gone"
        << "flip" << false << "nothing"
        << QStringLiteral("Nothing was left on the card.\r\n\r\nIts second copy in %2 is damaged too:");
    // The second copy does exist on disk in this row, but the restore is not told of the place, so
    // neither the question nor the report may mention it.
    QTest::newRow("no second place: as ever") << "flip"
                                              << "unset" << false << "nothing"
                                              << QStringLiteral("BR/TAKE0001.BR0 (content): Its bytes differ from "
                                                                "those backed up.");
    // The library's copy comes first. While it is intact, damage to the second copy neither stops
    // the restore nor raises a question.
    QTest::newRow("the library's copy intact, the second damaged")
        << "none"
        << "flip" << false << "library" << QStringLiteral("Song restored.");
}

void TestSecondCopy::restoreTakesAnIntactCopy()
{
    // The library's copy found damaged, by the comparison of its bytes or
    // while it is read, gives way to the second copy when that one holds
    // what the backup was made with; only when it does not is the user
    // asked, as without a second place. Neither copy is ever changed.
    QFETCH(QString, library);
    QFETCH(QString, second);
    QFETCH(bool, anyway);
    QFETCH(QString, from);
    QFETCH(QString, said);
    World world;
    const QString name = QStringLiteral("Night take");
    // Both copies are made whole and then damaged separately, so each manifest still describes the
    // undamaged song.
    QVERIFY(world.backUp(name, second == QLatin1String("absent") ? QString() : world.second).report.succeeded);
    const QString libraryCopy = world.library + u'/' + name;
    const QString secondCopy = world.second + u'/' + name;
    if (library == QLatin1String("flip"))
        flipByte(libraryCopy + QStringLiteral("/BR/TAKE0001.BR0"), 123'456);
    else if (library == QLatin1String("remove"))
        QVERIFY(QFile::remove(libraryCopy + QStringLiteral("/BR/SUB/TAKE0002.BR0")));
    // Another offset than in the library's copy, so when both are flipped the two files differ
    // from the original and from each other.
    if (second == QLatin1String("flip"))
        flipByte(secondCopy + QStringLiteral("/BR/TAKE0001.BR0"), 777);
    else if (second == QLatin1String("unmarked"))
        QVERIFY(QFile::remove(world.second + u'/' + Mark));
    else if (second == QLatin1String("noManifest"))
        QVERIFY(QFile::remove(secondCopy + u'/' + QLatin1String(BackupManifestName)));
    // All three snapshots are taken after the damage: they show that the restore neither repairs
    // nor changes a copy, and that a refused restore leaves the card alone.
    const QByteArray libraryBefore = TestSupport::snapshot(libraryCopy + QStringLiteral("/BR"));
    const QByteArray secondBefore = TestSupport::snapshot(world.second);
    const QByteArray cardBefore = TestSupport::snapshot(world.songs);
    // %1 the second place, %2 the second copy.
    said.replace(QStringLiteral("%1"), QDir::toNativeSeparators(world.second))
        .replace(QStringLiteral("%2"), QDir::toNativeSeparators(secondCopy));

    QStringList asked;
    TransferHooks hooks;
    // Keeps the text of each question, so that the test can check both how often the user was
    // asked and what was said.
    hooks.restoreDamaged = [&](const QString &damage) {
        asked << damage;
        return anyway;
    };
    // The library's disk pulled while the restore reads it.
    const QString away = world.library + QStringLiteral("/away");
    int pulled = 0;
    hooks.copy = [&](const QString &source, const QString &destination) {
        // The rename stands last in the condition, so it happens just when the row asks for it and
        // the library's copy is being read. The copy from the second place starts with another
        // path and is left alone.
        const bool pull =
            library == QLatin1String("gone") && source.startsWith(libraryCopy) && QDir().rename(libraryCopy, away);
        const CopyOutcome outcome = CopyInForeground(source, destination, {}, {});
        // The folder is put back after the failed copy, since the snapshots at the end need it.
        // `pulled` counts a full round trip, away and back.
        if (pull && QDir().rename(away, libraryCopy))
            ++pulled;
        return outcome;
    };
    const TransferResult result =
        RestoreJob(world.restoreOf(name, second == QLatin1String("unset") ? QString() : world.second)).run(hooks);
    const QString &text = result.report.text;
    const QString restored = world.songs + QStringLiteral("/SONG0004.BR0");
    // Exactly one pull also shows that the restore did not go back to the library's copy after it
    // failed.
    QCOMPARE(pulled, library == QLatin1String("gone") ? 1 : 0);
    QCOMPARE(result.report.restoredFrom, from == QLatin1String("second") ? secondCopy : QString());

    if (from == QLatin1String("nothing")) {
        QVERIFY(!result.report.succeeded);
        QCOMPARE(TestSupport::snapshot(world.songs), cardBefore);
    } else {
        QVERIFY2(result.report.succeeded, qPrintable(text));
        // SONG0003.BR0 is the song already on the card, so the restored one takes the next number.
        // The exact list also rules out a staging folder left behind.
        QCOMPARE(TestSupport::entriesOf(world.songs),
                 (QStringList{QStringLiteral("SONG0003.BR0"), QStringLiteral("SONG0004.BR0"),
                              QStringLiteral("diskinf2.br0")}));
        QString why;
        // From the second copy the card gets the song as it was before any damage. From the
        // library it gets that copy as it stands, with the flipped byte when the user said Yes.
        if (from == QLatin1String("second"))
            QVERIFY2(TestSupport::treesEqual(world.song, restored, &why), qPrintable(why));
        else
            QVERIFY2(TestSupport::treesEqual(libraryCopy + QStringLiteral("/BR"), restored, &why), qPrintable(why));
    }
    // Asked only when no sound copy was found, with the second copy's state.
    const bool askable = library != QLatin1String("gone") && library != QLatin1String("none");
    // With "flip" on both sides one question is expected; with "flip" and "intact" none, as the
    // second copy settles it.
    const bool shouldAsk = askable && from != QLatin1String("second");
    QCOMPARE(asked.size(), shouldAsk ? 1 : 0);
    // When the user was asked, the explanation is in the question, otherwise in the report.
    // value(0) gives an empty string if no question came, so the check fails with a message and
    // does not read past the list.
    const QString shown = shouldAsk ? asked.value(0) : text;
    QVERIFY2(shown.contains(said), qPrintable(shown));
    if (from != QLatin1String("second"))
        QVERIFY2(!text.contains(QStringLiteral("restored from its second copy")), qPrintable(text));
    if (second == QLatin1String("unset"))
        QVERIFY2(!shown.contains(QStringLiteral("second")), qPrintable(shown));
    QCOMPARE(TestSupport::snapshot(libraryCopy + QStringLiteral("/BR")), libraryBefore);
    QCOMPARE(TestSupport::snapshot(world.second), secondBefore);
}

// A second place mounted read-only takes no copy, but gives one back.
void TestSecondCopy::restoreReadsAReadOnlyPlace()
{
    if (::geteuid() != 0)
        QSKIP("mounting a file system needs root");
    World world;
    const QString place = world.dir.filePath(QStringLiteral("disk"));
    TestSupport::makeDir(place);
    const QByteArray native = QFile::encodeName(place);
    QVERIFY2(::mount("corvane-test", native.constData(), "tmpfs", 0, "size=8m") == 0, strerror(errno));
    const auto unmount = qScopeGuard([&] { ::umount2(native.constData(), MNT_DETACH); });
    QVERIFY(MarkSecondPlace(place));
    // The copy has to be made while the place can still be written to, and the empty pending text
    // proves that it was.
    QVERIFY(world.backUp(QStringLiteral("Night take"), place).report.secondCopyPending.isEmpty());
    QVERIFY2(::mount("corvane-test", native.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0,
             strerror(errno));
    // The library's copy must be damaged, or the restore would never turn to the second place.
    flipByte(world.library + QStringLiteral("/Night take/BR/TAKE0001.BR0"), 5);

    // The same read-only place that counts as missing for making copies is ready when it is only
    // to be read.
    QCOMPARE(CheckSecondPlace(place, SecondPlaceUse::Read).state, SecondPlaceStatus::State::Ready);
    const TransferResult result = RestoreJob(world.restoreOf(QStringLiteral("Night take"), place)).run();
    QVERIFY2(result.report.succeeded, qPrintable(result.report.text));
    QVERIFY2(result.report.text.contains(QStringLiteral("restored from its second copy in %1")
                                             .arg(QDir::toNativeSeparators(place + QStringLiteral("/Night take")))),
             qPrintable(result.report.text));
    QString why;
    // The card's new song equals the original, so the flipped byte in the library did not reach
    // it.
    QVERIFY2(TestSupport::treesEqual(world.song, result.destination, &why), qPrintable(why));
}
