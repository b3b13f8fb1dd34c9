// SPDX-License-Identifier: GPL-3.0-or-later
// The check of both places and the repair of one from the other: a copy
// damaged or missing in one place is named and mended from the intact one,
// the damaged folder set aside byte for byte and never listed as a backup;
// a second place that is missing is said, never passed; a source that is
// not intact itself is refused and changes nothing; a real exFAT disk as
// the second place.
#include "support/CardFixture.h"
#include "support/MountedImage.h"
#include "support/TestSupport.h"

#include "library/PlacesVerification.h"
#include "library/SecondPlace.h"
#include "transfer/BackupJob.h"
#include "transfer/BackupRepair.h"
#include "transfer/SecondCopy.h"
#include "transfer/Staging.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

using namespace CardFixture;
using TestSupport::entriesOf;
using TestSupport::snapshot;

namespace {

// Used as an entry name in the root of the second place; the library has no such entry, so
// listings of the two places are expected to differ by it.
const QString Mark = QLatin1String(SecondPlaceMarkName);
// Starts with a slash because it is appended straight to a backup folder's path.
const QString Take = QStringLiteral("/BR/TAKE0001.BR0");

// A card song, and two backups of it made with their second copies.
struct World {
    // Declared first on purpose: members are initialised in declaration order, and `songs` and
    // `library` already ask it for paths. Being first it is also destroyed last, and takes the
    // whole tree with it.
    QTemporaryDir dir;
    QString songs = makeCard(dir.filePath(QStringLiteral("card")));
    QString library = dir.filePath(QStringLiteral("library"));
    QString second;
    QString song;

    // Without an argument the second place is an ordinary folder beside the library in the
    // temporary folder; a test that needs a real file system passes the root of its mounted disk
    // instead.
    explicit World(const QString &secondPlace = {})
    {
        second = secondPlace.isEmpty() ? dir.filePath(QStringLiteral("second")) : secondPlace;
        TestSupport::makeDir(library);
        TestSupport::makeDir(second);
        QString error;
        // The mark has to be there before the backups are made: a folder without it is not
        // accepted as a second place, as the "empty mount point" row below shows.
        if (!MarkSecondPlace(second, &error))
            TestSupport::failTest(error);
        song = makeSong(songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("TAKE"),
                        QStringLiteral("Title"), 300'000);
        // A file one folder deeper, so that copies and tree comparisons have to descend and not
        // just handle the top of the song.
        TestSupport::writeFile(song + QStringLiteral("/SUB/TAKE0002.BR0"), QByteArray(50'000, 's'));
        // "Night take" is the backup the tests damage; "Other" stays whole as the control, except
        // in the read-only test, which removes its second copy.
        for (const QString &name : {QStringLiteral("Night take"), QStringLiteral("Other")}) {
            const TransferResult result = BackupJob({library, song, name, {}, {}, second}).run();
            // A backup can succeed while reporting no second copy, so both are asked for;
            // otherwise the tests would start from a world already missing what they mean to harm.
            if (!result.report.succeeded || result.report.secondCopy.isEmpty())
                TestSupport::failTest(QStringLiteral("Fixture: ") + result.report.text);
        }
    }
    QString in(BackupPlace place) const { return place == BackupPlace::Library ? library : second; }
    PlacesVerification verify() const { return VerifyLibraryAndSecondPlace(library, second); }
};

// Changes one bit and leaves the size alone, so only a comparison of contents can notice it: 0x73
// becomes 0x72, and a second flip at the same offset would undo it. The offset must lie inside the
// file, or getChar fails. A failed QVERIFY leaves only this helper; the calling test is marked
// failed but runs on.
void flipByte(const QString &path, qint64 offset)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(offset));
    char byte = 0;
    QVERIFY(file.getChar(&byte));
    // getChar moved the position one byte on; without going back, the changed value would
    // overwrite the neighbouring byte.
    QVERIFY(file.seek(offset));
    QVERIFY(file.putChar(char(byte ^ 0x01)));
}

// The result points into `found.backups`, so `found` must outlive it and its list must not change
// while the pointer is in use. It is null when no verdict carries the name.
const PlacedVerdict *verdictOf(const PlacesVerification &found, const QString &name)
{
    for (const PlacedVerdict &verdict : found.backups) {
        if (verdict.backupName == name)
            return &verdict;
    }
    return nullptr;
}

// A copy of the tree `from` at `to`, to compare with later.
void keepCopy(const QString &from, const QString &to)
{
    // Hidden entries are asked for explicitly, since QDir leaves them out by default and the kept
    // copy would then lack files the comparison looks for.
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QVERIFY(TestSupport::makeDir(to));
    while (it.hasNext()) {
        const QString path = it.next();
        // Cutting off the length of `from` keeps the separating slash: "/x/Night
        // take/BR/TAKE0001.BR0" leaves "/BR/TAKE0001.BR0" to append to `to`. This holds as long as
        // `from` has no trailing slash.
        const QString target = to + path.mid(from.size());
        if (it.fileInfo().isDir())
            QVERIFY(TestSupport::makeDir(target));
        else
            QVERIFY(TestSupport::writeFile(target, TestSupport::readFile(path)));
    }
}

// The hidden folders a repair set aside in `folder`.
QStringList setAside(const QString &folder)
{
    QStringList aside;
    for (const QString &name : entriesOf(folder)) {
        // Only the fixed start of the name is matched, as the rest after "damaged " is chosen by
        // the repair. The names come back without their folder.
        if (name.startsWith(QStringLiteral(".Night take (damaged ")))
            aside << name;
    }
    return aside;
}

}  // namespace

// Lets the test table carry these enums as column types. The macro specialises a Qt template and
// so has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(BackupPlace)
Q_DECLARE_METATYPE(PlacedVerdict::State)

class TestBackupRepair : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    // Qt Test pairs a slot with the one of the same name ending in _data: it fills the table, and
    // the test then runs once for each row.
    void mendedFromTheOtherPlace_data();
    void mendedFromTheOtherPlace();
    void progressCoversBothPlaces();
    void missingPlaceIsSaidNotPassed_data();
    void missingPlaceIsSaidNotPassed();
    void damagedSourceIsRefused();
    void damagedInBothCannotBeMended();
    void mendedOnARealExFatDisk();
    void readOnlyPlaceIsCheckedAndGivesCopiesBack();
};

void TestBackupRepair::mendedFromTheOtherPlace_data()
{
    // Names the place that is harmed and, by the same value, the place the verdict must offer to
    // repair.
    QTest::addColumn<BackupPlace>("harmed");
    QTest::addColumn<bool>("removed");  // false: a byte flipped
    QTest::addColumn<PlacedVerdict::State>("state");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("second copy flipped")
        << BackupPlace::SecondPlace << false << PlacedVerdict::State::DamagedInSecond
        << "Night take: damaged in the second place, intact in the library; it can be repaired from the library.";
    QTest::newRow("library copy flipped")
        << BackupPlace::Library << false << PlacedVerdict::State::DamagedInLibrary
        << "Night take: damaged in the library, intact in the second place; it can be repaired from the second place.";
    QTest::newRow("second copy missing")
        << BackupPlace::SecondPlace << true << PlacedVerdict::State::MissingInSecond
        << "Night take: intact in the library, not in the second place: its second copy is pending; it can be "
           "copied there.";
    QTest::newRow("only in the second place")
        << BackupPlace::Library << true << PlacedVerdict::State::OnlyInSecond
        << "Night take: found only in the second place, intact; it can be restored from there or copied back to "
           "the library.";
}

void TestBackupRepair::mendedFromTheOtherPlace()
{
    QFETCH(BackupPlace, harmed);
    QFETCH(bool, removed);
    QFETCH(PlacedVerdict::State, state);
    QFETCH(QString, sentence);
    // Built anew for each row, so the harm done in one row never reaches the next.
    World world;
    const QString copy = world.in(harmed) + QStringLiteral("/Night take");
    const BackupPlace other = harmed == BackupPlace::Library ? BackupPlace::SecondPlace : BackupPlace::Library;
    const QString intact = world.in(other) + QStringLiteral("/Night take");
    if (removed)
        QVERIFY(QDir(copy).removeRecursively());
    else
        flipByte(copy + Take, 123'456);
    // Kept beside the two places and not inside either, so it can't turn up in their listings or
    // be checked as a backup.
    const QString damaged = world.dir.filePath(QStringLiteral("as damaged"));
    if (!removed)
        keepCopy(copy, damaged);

    PlacesVerification found = world.verify();
    QVERIFY(!found.allIntact());
    // The newline in front ties the sentence to the start of its own line, so a match in the
    // middle of another line doesn't count.
    QVERIFY2(found.text().contains(u'\n' + sentence), qPrintable(found.text()));
    const PlacedVerdict *verdict = verdictOf(found, QStringLiteral("Night take"));
    QVERIFY(verdict);
    QCOMPARE(verdict->state(true), state);
    QCOMPARE(verdict->repairs(true), std::optional<BackupPlace>(harmed));
    QCOMPARE(verdictOf(found, QStringLiteral("Other"))->state(true), PlacedVerdict::State::Intact);
    // One of the two backups is harmed; the count must not include the intact "Other". The run's
    // text below follows the same count: "1 of 1", not "1 of 2".
    QCOMPARE(found.repairable(), 1);
    if (!removed)
        QVERIFY2(found.text().contains(QStringLiteral("Night take/BR/TAKE0001.BR0 (content)")),
                 qPrintable(found.text()));

    const RepairRun run = RepairBackups(found);
    QVERIFY2(RepairRunSucceeded(run), qPrintable(RepairRunText(run)));
    QCOMPARE(RepairRunText(run), QStringLiteral("Backups repaired: 1 of 1."));
    QCOMPARE(run.results.size(), size_t(1));
    const BackupRepairResult &result = run.results.front();
    QCOMPARE(result.destination, copy);
    QCOMPARE(result.source, intact);
    QString why;
    QVERIFY2(TestSupport::treesEqual(intact, copy, &why), qPrintable(why));
    // The damaged folder is set aside, byte for byte, under a hidden name
    // that no check, list or clean-up takes for a backup.
    const QStringList aside = setAside(world.in(harmed));
    // A removed copy leaves nothing to set aside, so the repair must neither make such a folder
    // nor report one.
    QCOMPARE(aside.size(), removed ? 0 : 1);
    QVERIFY(result.setAside.isEmpty() == removed);
    if (!removed) {
        QCOMPARE(result.setAside, world.in(harmed) + u'/' + aside.front());
        // Compared with the copy kept before the repair, because the folder's former path now
        // holds the mended backup.
        QVERIFY2(TestSupport::treesEqual(damaged, result.setAside, &why), qPrintable(why));
        QVERIFY2(result.report.text.contains(QStringLiteral("set aside as the hidden folder ")
                                             + QDir::toNativeSeparators(result.setAside)),
                 qPrintable(result.report.text));
        QCOMPARE(RemoveStagingLeftovers(world.in(harmed), StagingPlace::Library), 0);
        // Compared once more after the clean-up: a returned 0 alone would not show that the
        // folder's contents are still complete.
        QVERIFY2(TestSupport::treesEqual(damaged, result.setAside, &why), qPrintable(why));
    }
    QStringList expected{QStringLiteral("Night take"), QStringLiteral("Other")};
    if (harmed == BackupPlace::SecondPlace)
        expected << Mark;
    // The whole listing is compared, so anything left over from copying would show up too. The
    // order matters: the set-aside name begins with a dot and comes first, and the mark comes
    // last.
    QCOMPARE(entriesOf(world.in(harmed)), aside + expected);

    // What the dialog shows next, and a check read anew, agree: intact.
    TakeRepairs(found, run);
    // The same object was not intact before the repair, so this can hold only if TakeRepairs has
    // carried the results of the run into it.
    QVERIFY2(found.allIntact(), qPrintable(found.text()));
    QCOMPARE(found.library.intact, 2);
    QCOMPARE(found.second.intact, 2);
    const PlacesVerification again = world.verify();
    QVERIFY2(again.allIntact(), qPrintable(again.text()));
    // Two and not three: the folder set aside is not counted as a backup by a check that reads the
    // disk again.
    QCOMPARE(again.backups.size(), size_t(2));
    QCOMPARE(again.repairable(), 0);
    QCOMPARE(RepairRunText(RepairBackups(again)),
             QStringLiteral("Every backup is intact in both places; nothing to repair."));
}

void TestBackupRepair::progressCoversBothPlaces()
{
    World world;
    std::vector<VerificationProgress> reports;
    const PlacesVerification found = VerifyLibraryAndSecondPlace(
        world.library, world.second, {}, [&](const VerificationProgress &progress) { reports.push_back(progress); });
    QVERIFY(found.allIntact());
    QVERIFY(!reports.empty());
    // One run: the totals of both places from the first report on.
    const qint64 bytes = found.library.backups[0].bytesChecked * 4;
    for (const VerificationProgress &progress : reports) {
        QCOMPARE(progress.backupsTotal, 4);
        QCOMPARE(progress.bytesTotal, bytes);
    }
    // The folder index is 0 for the library and 1 for the second place, while the counts of
    // backups and bytes run on across both: 4 at the end, not 2.
    QCOMPARE(reports.front().folder, 0);
    QCOMPARE(reports.back().folder, 1);
    QCOMPARE(reports.back().backupsDone, 4);
    QCOMPARE(reports.back().bytesDone, bytes);

    // Cancelled in the second place: not intact, and nothing called missing.
    std::atomic_bool cancel{false};
    const PlacesVerification cancelled = VerifyLibraryAndSecondPlace(
        world.library, world.second, {},
        [&](const VerificationProgress &progress) {
            // The flag is raised from within the callback at the first report from the second
            // place, so the stop falls in the middle of the run at a known point and does not
            // depend on timing.
            if (progress.folder == 1)
                cancel = true;
        },
        &cancel);
    QVERIFY(cancelled.cancelled());
    QVERIFY(!cancelled.allIntact());
    QCOMPARE(cancelled.repairable(), 0);
    // Backups the check had not reached must not be taken for absent: "pending" would announce a
    // missing second copy that is in fact there.
    QVERIFY2(!cancelled.text().contains(QStringLiteral("pending")), qPrintable(cancelled.text()));
}

void TestBackupRepair::missingPlaceIsSaidNotPassed_data()
{
    QTest::addColumn<QString>("place");  // "" for none set
    QTest::addColumn<QString>("reason");
    QTest::newRow("none set") << ""
                              << "";
    QTest::newRow("disk not attached") << "gone"
                                       << "is not there. Is the disk that holds it attached?";
    QTest::newRow("empty mount point") << "empty"
                                       << "is not marked as Corvane's second place";
}

void TestBackupRepair::missingPlaceIsSaidNotPassed()
{
    QFETCH(QString, place);
    QFETCH(QString, reason);
    World world;
    // The world's own second folder still exists with its copies, but is not passed on, so the
    // check has to judge by the path it is given. "gone" is never created; "empty" is created
    // without the mark.
    const QString folder = place.isEmpty() ? QString() : world.dir.filePath(place);
    if (place == QLatin1String("empty"))
        QVERIFY(TestSupport::makeDir(folder));
    const QByteArray library = snapshot(world.library);

    const PlacesVerification found = VerifyLibraryAndSecondPlace(world.library, folder);

    QCOMPARE(found.library.intact, 2);
    QCOMPARE(found.second.backups.size(), size_t(0));
    if (reason.isEmpty()) {
        // As it always was, letter for letter.
        QVERIFY(found.allIntact());
        QCOMPARE(found.text(), found.library.text());
        QCOMPARE(found.text(), QStringLiteral("2 backups checked: 2 intact, 0 damaged, 0 without manifest."));
        return;
    }
    QVERIFY(!found.allIntact());
    QVERIFY2(found.heading().startsWith(QStringLiteral("2 backups checked: 2 intact, 0 damaged, 0 without manifest.\n"
                                                       "The second place was not checked, only the library: ")),
             qPrintable(found.heading()));
    QVERIFY2(found.heading().contains(reason), qPrintable(found.heading()));
    const RepairRun run = RepairBackups(found);
    // The library is wholly intact here, yet the run must not count as a success, since the place
    // it would compare with was never read.
    QVERIFY(!RepairRunSucceeded(run));
    QVERIFY2(RepairRunText(run).contains(reason), qPrintable(RepairRunText(run)));
    QCOMPARE(snapshot(world.library), library);
    // The exact listing shows that neither check nor repair creates the absent folder: for "gone"
    // only card, library and second remain. For "empty" the name is added and sorted in between
    // card and library.
    QStringList made{QStringLiteral("card"), QStringLiteral("library"), QStringLiteral("second")};
    if (place == QLatin1String("empty"))
        made << place;
    made.sort();
    QCOMPARE(entriesOf(world.dir.path()), made);
}

// The library copy was intact when checked and is damaged by the time of
// the repair: the bytes read while copying betray it, and neither place
// changes.
void TestBackupRepair::damagedSourceIsRefused()
{
    World world;
    flipByte(world.second + QStringLiteral("/Night take") + Take, 1'000);
    const PlacesVerification found = world.verify();
    QCOMPARE(found.repairable(), 1);
    // Done after the check, so `found` is out of date and still offers the library as the intact
    // source. The snapshots follow this flip, so they hold both damages as the state to be
    // preserved.
    flipByte(world.library + QStringLiteral("/Night take") + Take, 2'000);
    const QByteArray library = snapshot(world.library);
    const QByteArray second = snapshot(world.second);

    const RepairRun run = RepairBackups(found);

    QVERIFY(!RepairRunSucceeded(run));
    QCOMPARE(run.failed, 1);
    const TransferReport &report = run.results.front().report;
    QVERIFY2(report.text.startsWith(QStringLiteral("The song backup \"Night take\" is damaged")),
             qPrintable(report.text));
    QVERIFY2(report.text.contains(QStringLiteral("BR/TAKE0001.BR0 (content)")), qPrintable(report.text));
    QVERIFY2(report.text.endsWith(QStringLiteral("Nothing was kept in the second place.")), qPrintable(report.text));
    // The damaged second copy was not moved away either: it gives up its place only for a source
    // that proved intact.
    QVERIFY(run.results.front().setAside.isEmpty());
    QCOMPARE(snapshot(world.library), library);
    QCOMPARE(snapshot(world.second), second);
}

void TestBackupRepair::damagedInBothCannotBeMended()
{
    World world;
    flipByte(world.second + QStringLiteral("/Night take") + Take, 1'000);
    // The offsets differ, so each copy is good where the other is bad. The repair still treats a
    // copy as a whole and does not piece one together from two.
    flipByte(world.library + QStringLiteral("/Night take") + Take, 2'000);
    const QByteArray library = snapshot(world.library);
    const QByteArray second = snapshot(world.second);

    const PlacesVerification found = world.verify();
    QCOMPARE(verdictOf(found, QStringLiteral("Night take"))->state(true), PlacedVerdict::State::NotIntact);
    QCOMPARE(found.repairable(), 0);
    QVERIFY2(found.text().contains(
                 QStringLiteral("\nNight take: not intact in both places (library: damaged; second place: damaged).")),
             qPrintable(found.text()));
    const RepairRun run = RepairBackups(found);
    QVERIFY(!RepairRunSucceeded(run));
    // Counted apart from `failed`: no repair was attempted, as no verdict offered one.
    QCOMPARE(run.unrepairable, 1);
    QCOMPARE(RepairRunText(run),
             QStringLiteral("Backups that cannot be repaired, with no intact copy in either place: 1."));
    QCOMPARE(snapshot(world.library), library);
    QCOMPARE(snapshot(world.second), second);
}

void TestBackupRepair::mendedOnARealExFatDisk()
{
    // 16 shifted left by 20 is 16,777,216 bytes, or 16 MiB; the disk has to hold both backups and,
    // after the repair, the damaged folder as well.
    MountedImage disk(MountedImage::Kind::ExFat, QStringLiteral("BACKUPS"), qint64(16) << 20);
    MOUNT_OR_SKIP(disk);
    // Created after the disk and so destroyed before it, while the root it was given still belongs
    // to the mounted image.
    World world(disk.root());
    const QString copy = disk.root() + QStringLiteral("/Night take");
    flipByte(copy + Take, 77'777);
    const QString damaged = world.dir.filePath(QStringLiteral("as damaged"));
    keepCopy(copy, damaged);
    // Mounting again makes the check read the flipped byte from the disk and not from cached
    // pages. `copy` and the world's second path were taken earlier and stay in use, so the disk
    // must come back at the same root.
    QVERIFY2(disk.unmount() && disk.mount(), qPrintable(disk.error()));

    PlacesVerification found = world.verify();
    QCOMPARE(verdictOf(found, QStringLiteral("Night take"))->state(true), PlacedVerdict::State::DamagedInSecond);
    const RepairRun run = RepairBackups(found);
    QVERIFY2(RepairRunSucceeded(run),
             qPrintable(run.results.empty() ? RepairRunText(run) : run.results[0].report.text));

    // What reached the disk, read after mounting it again.
    QVERIFY2(disk.unmount() && disk.mount(), qPrintable(disk.error()));
    QVERIFY2(world.verify().allIntact(), qPrintable(world.verify().text()));
    QString why;
    QVERIFY2(TestSupport::treesEqual(world.library + QStringLiteral("/Night take"), copy, &why), qPrintable(why));
    const QStringList aside = setAside(disk.root());
    QCOMPARE(aside.size(), 1);
    QVERIFY2(TestSupport::treesEqual(damaged, disk.root() + u'/' + aside.front(), &why), qPrintable(why));
}

// A second disk mounted read-only is checked like any other (checking only
// reads), and its intact copy still mends the library; what would have to be
// written there fails with the reason.
void TestBackupRepair::readOnlyPlaceIsCheckedAndGivesCopiesBack()
{
    if (geteuid() != 0)
        QSKIP("Needs root to mount a read-only file system over the second place.");
    World world;
    // One harm for each direction: mending "Night take" writes to the library, while copying
    // "Other" would write to the second place. Both are done before the mount turns read-only.
    flipByte(world.library + QStringLiteral("/Night take") + Take, 1'000);
    QVERIFY(QDir(world.second + QStringLiteral("/Other")).removeRecursively());
    // Binding the folder onto itself gives it a mount of its own, which can be made read-only
    // without touching the rest of the file system. It takes two calls because Linux ignores the
    // read-only flag on the first bind.
    QVERIFY2(mount(qPrintable(world.second), qPrintable(world.second), nullptr, MS_BIND, nullptr) == 0,
             strerror(errno));
    // Set between the two mounts, so a failed remount is still undone. As it is declared after
    // `world` it runs before the temporary folder is removed, which would otherwise meet a
    // read-only mount. MNT_DETACH lets go even if something still holds the folder open.
    const auto unmount = qScopeGuard([&] { umount2(qPrintable(world.second), MNT_DETACH); });
    QVERIFY2(mount(nullptr, qPrintable(world.second), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0,
             strerror(errno));
    const QByteArray secondBefore = snapshot(world.second);

    const PlacesVerification found = world.verify();
    QVERIFY2(found.secondChecked(), qPrintable(found.heading()));
    QCOMPARE(verdictOf(found, QStringLiteral("Night take"))->state(true), PlacedVerdict::State::DamagedInLibrary);
    QCOMPARE(verdictOf(found, QStringLiteral("Other"))->state(true), PlacedVerdict::State::MissingInSecond);

    const RepairRun run = RepairBackups(found);
    // The two repairs are independent: the one that fails does not keep the other from being done,
    // though the run as a whole does not count as a success.
    QCOMPARE(run.repaired, 1);
    QCOMPARE(run.failed, 1);
    QVERIFY(!RepairRunSucceeded(run));
    QString why;
    QVERIFY2(TestSupport::treesEqual(world.library + QStringLiteral("/Night take"),
                                     world.second + QStringLiteral("/Night take"), &why),
             qPrintable(why));
    // Looked up by name, so the test does not rely on the order of the results.
    for (const BackupRepairResult &result : run.results) {
        if (result.backupName == QLatin1String("Other"))
            QVERIFY2(result.report.text.contains(QStringLiteral("is read-only")), qPrintable(result.report.text));
    }
    QCOMPARE(snapshot(world.second), secondBefore);
}

QTEST_MAIN(TestBackupRepair)
#include "tst_backupRepair.moc"
