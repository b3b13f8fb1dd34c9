// SPDX-License-Identifier: GPL-3.0-or-later
// Backups and restores as core jobs, without any window: done, failed (a
// fault from the preloaded shim) and cancelled, with the report's text and
// what is left on disk.
#include "support/CardFixture.h"
#include "support/TestSupport.h"

#include "card/CardInfo.h"
#include "common/CorvaneError.h"
#include "library/BackupManifest.h"
#include "library/SongBackups.h"
#include "platform/RunTime.h"
#include "transfer/SongTransfers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace CardFixture;

namespace {

using TestSupport::entriesOf;

CopyOutcome copyNow(const QString &source, const QString &destination)
{
    return CopyInForeground(source, destination, {}, {});
}

// A card with one song of several files, and an empty library.
struct World {
    QTemporaryDir dir;
    QString songs = makeCard(dir.filePath(QStringLiteral("card")));
    QString library = dir.filePath(QStringLiteral("library"));
    QString song;
    World()
    {
        TestSupport::makeDir(library);
        song = makeSong(songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("TAKE"),
                        QStringLiteral("Title"), 300'000);
        TestSupport::writeFile(song + QStringLiteral("/SUB/TAKE0002.BR0"), QByteArray(50'000, 's'));
    }
};

}  // namespace

class TestSongTransfers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void backupDone();
    void backupFailed();
    void backupCancelled();
    void backupNameRules_data();
    void backupNameRules();
    void restoreDone();
    void restoreFailed();
    void restoreCancelled();
    void restoreRefusals();
    void backupManifestRecordsTheCopy();
    void backupManifestNotFlushedKeepsNothing();
    void manifestIgnoredByScanAndRestore();
    void manifestRejectsWhatItCannotRead_data();
    void manifestRejectsWhatItCannotRead();
    void restoreChecksTheManifest_data();
    void restoreChecksTheManifest();
    void copyIsFlushedBeforeItIsNamed_data();
    void copyIsFlushedBeforeItIsNamed();
};

void TestSongTransfers::backupDone()
{
    World world;
    BackupJob job(world.library, world.song, QStringLiteral("Night take"));
    QVERIFY(!job.nameTaken());
    job.prepare();
    int progressReports = 0;
    const CopyOutcome outcome = CopyInForeground(world.song, job.copyDestination(),
                                                 [&](const CopyProgress &) { ++progressReports; }, {});
    const TransferReport report = job.finish(outcome, 75);

    QVERIFY(report.succeeded);
    QCOMPARE(report.text, QStringLiteral("Files copied.\r\n\r\nElapsed Time: 1:15"));
    QVERIFY(progressReports > 0);
    QString why;
    QVERIFY2(TestSupport::treesEqual(world.song, world.library + QStringLiteral("/Night take/BR"), &why), qPrintable(why));
    QCOMPARE(entriesOf(world.library), QStringList{QStringLiteral("Night take")});
    QVERIFY(BackupJob(world.library, world.song, QStringLiteral("NIGHT TAKE")).nameTaken());
}

void TestSongTransfers::backupFailed()
{
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    if (!shim.loaded())
        QSKIP("the fault shim is not preloaded (run through CTest)");
    World world;
    const QByteArray cardBefore = TestSupport::snapshot(world.songs);
    BackupJob job(world.library, world.song, QStringLiteral("Broken"));
    job.prepare();
    QCOMPARE(shim.arm("eio:write:/BR/SUB/TAKE0002.BR0"), 0);
    const int hitsBefore = shim.hits();
    const CopyOutcome outcome = copyNow(world.song, job.copyDestination());
    shim.arm(nullptr);
    const TransferReport report = job.finish(outcome, 0);

    QCOMPARE(shim.hits(), hitsBefore + 1);
    QVERIFY(!report.succeeded);
    QVERIFY(!report.cancelled);
    const QString copied = world.library + QStringLiteral("/Broken/BR/SUB/TAKE0002.BR0");
    QCOMPARE(report.text, QStringLiteral("The song was not backed up.\r\n\r\nCould not copy \"%1\": Input/output error."
                                         "\r\n\r\nNothing was kept in the library.")
                              .arg(QDir::toNativeSeparators(copied)));
    QCOMPARE(report.reason, QStringLiteral("Input/output error"));
    QCOMPARE(entriesOf(world.library), QStringList());
    QCOMPARE(TestSupport::snapshot(world.songs), cardBefore);
}

void TestSongTransfers::backupCancelled()
{
    World world;
    BackupJob job(world.library, world.song, QStringLiteral("Stopped"));
    job.prepare();
    bool cancel = false;
    const CopyOutcome outcome = CopyInForeground(
        world.song, job.copyDestination(), [&](const CopyProgress &progress) { cancel = progress.filesDone >= 1; },
        [&] { return cancel; });
    const TransferReport report = job.finish(outcome, 0);

    QVERIFY(!report.succeeded);
    QVERIFY(report.cancelled);
    QCOMPARE(report.text, QStringLiteral("The copy was cancelled. The song was not backed up.\r\n\r\n"
                                         "Nothing was kept in the library."));
    QCOMPARE(entriesOf(world.library), QStringList());
}

void TestSongTransfers::backupNameRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("plain") << "My song" << "";
    QTest::newRow("blank") << " \t" << "Song Folder Name cannot be blank.";
    QTest::newRow("slash") << "a/b"
                           << "Folder name contains illegal characters.\r\n\r\nCannot contain any of the following "
                              "characters:  \\ / < > : \" | ? *";
    const char *controlRefusal = "Folder name contains control characters.\r\n\r\nCannot contain tabs, line breaks or "
                                 "other control characters.";
    QTest::newRow("tab") << "Take\tone" << controlRefusal;
    QTest::newRow("line break") << "Take\none" << controlRefusal;
    QTest::newRow("escape") << "Take \x1b[2J" << controlRefusal;
    QTest::newRow("delete") << "Take\x7f" << controlRefusal;
    QTest::newRow("hidden") << ".hidden"
                            << "A song folder name cannot begin with \".\".\r\n\r\nFolders whose names begin with a dot "
                               "are hidden, and Corvane would not list the backup.";
}

void TestSongTransfers::backupNameRules()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    QCOMPARE(BackupJob::nameRefusal(name), refusal);
}

void TestSongTransfers::restoreDone()
{
    World world;
    const QString backup = makeBackup(world.library, QStringLiteral("Saved"), QStringLiteral("BR-800"),
                                      QStringLiteral("SAVED"), QStringLiteral("Old title"), 200'000);
    RestoreJob job(world.songs, backup, QStringLiteral("Saved"));
    QCOMPARE(job.backupRefusal(), QString());
    QCOMPARE(job.spaceRefusal(5'000'000'000, QStringLiteral("/media/card/"), QStringLiteral("New title")), QString());
    QCOMPARE(job.chooseSlot(), QString());
    QCOMPARE(job.destination(), world.songs + QStringLiteral("/SONG0004.BR0"));
    job.prepare();
    const TransferReport report = job.finish(copyNow(backup, job.copyDestination()), true, QStringLiteral(" NEW "),
                                             QStringLiteral("New title"), 7);

    QVERIFY(report.succeeded);
    QCOMPARE(report.text, QStringLiteral("Song restored.\r\n\r\nElapsed Time: 0:07"));
    const QString slot = world.songs + QStringLiteral("/SONG0004.BR0");
    QCOMPARE(TestSupport::readFile(slot + QStringLiteral("/songinf2.br0")).mid(48, 8), QByteArray("NEW     "));
    QCOMPARE(TestSupport::readFile(slot + QStringLiteral("/SongInfo.dat")), QByteArray("RAvU0.92New title"));
    QCOMPARE(TestSupport::readFile(slot + QStringLiteral("/TAKE0001.BR0")),
             TestSupport::readFile(backup + QStringLiteral("/TAKE0001.BR0")));
    QCOMPARE(entriesOf(world.songs), QStringList({"SONG0003.BR0", "SONG0004.BR0", "diskinf2.br0"}));
}

void TestSongTransfers::restoreFailed()
{
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    if (!shim.loaded())
        QSKIP("the fault shim is not preloaded (run through CTest)");
    World world;
    const QString backup = makeBackup(world.library, QStringLiteral("Saved"), QStringLiteral("BR-800"),
                                      QStringLiteral("SAVED"), QString(), 200'000);
    const QByteArray libraryBefore = TestSupport::snapshot(world.library);
    RestoreJob job(world.songs, backup, QStringLiteral("Saved"));
    QCOMPARE(job.chooseSlot(), QString());
    job.prepare();
    QCOMPARE(shim.arm("enospc:write:SongInfo.dat"), 0);
    const int hitsBefore = shim.hits();
    const TransferReport report = job.finish(copyNow(backup, job.copyDestination()), false, QString(),
                                             QStringLiteral("Title"), 0);
    shim.arm(nullptr);

    QCOMPARE(shim.hits(), hitsBefore + 1);
    QVERIFY(!report.succeeded);
    QCOMPARE(report.text, QStringLiteral("The song was not restored.\r\n\r\nCould not write \"%1/SONG0004.BR0/SongInfo.dat\": "
                                         "No space left on device.\r\n\r\nNothing was left on the card.")
                              .arg(QDir::toNativeSeparators(world.songs)));
    QCOMPARE(report.reason, QStringLiteral("No space left on device"));
    QCOMPARE(entriesOf(world.songs), QStringList({"SONG0003.BR0", "diskinf2.br0"}));
    QCOMPARE(TestSupport::snapshot(world.library), libraryBefore);
}

void TestSongTransfers::restoreCancelled()
{
    World world;
    const QString backup = makeBackup(world.library, QStringLiteral("Saved"), QStringLiteral("BR-800"),
                                      QStringLiteral("SAVED"), QString(), 200'000);
    RestoreJob job(world.songs, backup, QStringLiteral("Saved"));
    QCOMPARE(job.chooseSlot(), QString());
    job.prepare();
    const TransferReport report = job.finish(CopyInForeground(backup, job.copyDestination(), {}, [] { return true; }),
                                             false, QString(), QStringLiteral("Title"), 0);

    QVERIFY(report.cancelled);
    QCOMPARE(report.text, QStringLiteral("The copy was cancelled. The song was not restored.\r\n\r\n"
                                         "Nothing was left on the card."));
    QCOMPARE(entriesOf(world.songs), QStringList({"SONG0003.BR0", "diskinf2.br0"}));
}

void TestSongTransfers::restoreRefusals()
{
    World world;
    const QString backup = makeBackup(world.library, QStringLiteral("Saved"), QStringLiteral("BR-800"),
                                      QStringLiteral("SAVED"), QString(), 1'000'000);
    RestoreJob job(world.songs, backup, QStringLiteral("Saved"));
    const QString title = QStringLiteral("A title");
    QCOMPARE(job.spaceRefusal(-1, QStringLiteral("/media/card/"), title),
             QStringLiteral("Couldn't determine free space for drive \"/media/card/\""));
    // In the card's clusters: the audio, the song information, the song
    // folder and the title file written, and the staging folder and its
    // marker while the copy runs.
    const qint64 unit = AllocationUnit(world.songs);
    const qint64 needed = (1'000'000 + unit - 1) / unit * unit + 5 * unit;
    QCOMPARE(job.spaceRefusal(needed, QStringLiteral("/media/card/"), title),
             QStringLiteral("Insufficent space on drive /media/card/.        \r\n\r\nNeeded: 1 MB\r\nAvailable: 1 MB"));
    QCOMPARE(job.spaceRefusal(needed + 1, QStringLiteral("/media/card/"), title), QString());
    QCOMPARE(RestoreJob::textRefusal(false, QStringLiteral("Café"), QStringLiteral("Plain")), QString());
    QCOMPARE(RestoreJob::textRefusal(true, QStringLiteral("Café"), QStringLiteral("Plain")),
             QStringLiteral("The song name cannot hold \"é\": the recorder shows only letters, digits, blanks and the "
                            "signs of plain ASCII.\r\n\r\nPlease change the text; nothing was written."));

    // The prepared slot is gone with its job when it is never finished.
    {
        RestoreJob abandoned(world.songs, backup, QStringLiteral("Saved"));
        QCOMPARE(abandoned.chooseSlot(), QString());
        abandoned.prepare();
        QCOMPARE(entriesOf(world.songs).size(), 3);
    }
    QCOMPARE(entriesOf(world.songs), QStringList({"SONG0003.BR0", "diskinf2.br0"}));
    QVERIFY_THROWS_EXCEPTION(CorvaneError, [&] {
        RestoreJob nowhere(world.dir.filePath(QStringLiteral("missing")), backup, QStringLiteral("Saved"));
        nowhere.chooseSlot();
        nowhere.prepare();
    }());
}

void TestSongTransfers::restoreChecksTheManifest_data()
{
    QTest::addColumn<QString>("harm");
    QTest::addColumn<QString>("named");  // what the damage text must say; empty: no damage
    QTest::newRow("intact") << "" << "";
    QTest::newRow("a byte flipped") << "flip" << "BR/TAKE0001.BR0 (content): Its bytes differ from those backed up.";
    QTest::newRow("a file cut short") << "truncate"
                                      << "BR/SUB/TAKE0002.BR0 (size): It holds 49999 bytes; the backup was made with 50000.";
    QTest::newRow("a file missing") << "remove" << "BR/SUB/TAKE0002.BR0 (missing): It is not in the backup.";
    QTest::newRow("a file added") << "add" << "BR/EXTRA.BR0 (unexpected): It is in the backup but not in its manifest.";
    QTest::newRow("the manifest garbled") << "manifest" << "corvane-backup.json: The manifest cannot be read: ";
    QTest::newRow("no manifest: restored as always") << "noManifest" << "";
}

void TestSongTransfers::restoreChecksTheManifest()
{
    // The copy engine checksums every byte it reads from the backup; a
    // backup that no longer holds what its manifest records is found before
    // the copy gets a slot, and abandoning it leaves the card as it was.
    QFETCH(QString, harm);
    QFETCH(QString, named);
    World world;
    BackupJob backupJob(world.library, world.song, QStringLiteral("Saved"));
    backupJob.prepare();
    QVERIFY(backupJob.finish(copyNow(world.song, backupJob.copyDestination()), 0).succeeded);
    const QString backup = world.library + QStringLiteral("/Saved/");
    if (harm == QLatin1String("flip")) {
        QByteArray bytes = TestSupport::readFile(backup + QStringLiteral("BR/TAKE0001.BR0"));
        bytes[1000] = char(bytes[1000] ^ 0x04);
        QVERIFY(TestSupport::writeFile(backup + QStringLiteral("BR/TAKE0001.BR0"), bytes));
    } else if (harm == QLatin1String("truncate")) {
        QVERIFY(QFile::resize(backup + QStringLiteral("BR/SUB/TAKE0002.BR0"), 49'999));
    } else if (harm == QLatin1String("remove")) {
        QVERIFY(QFile::remove(backup + QStringLiteral("BR/SUB/TAKE0002.BR0")));
    } else if (harm == QLatin1String("add")) {
        QVERIFY(TestSupport::writeFile(backup + QStringLiteral("BR/EXTRA.BR0"), "extra"));
    } else if (harm == QLatin1String("manifest")) {
        QVERIFY(TestSupport::writeFile(backup + QLatin1String(BackupManifestName), "{ \"format\": 1, "));
    } else if (harm == QLatin1String("noManifest")) {
        QVERIFY(QFile::remove(backup + QLatin1String(BackupManifestName)));
    }
    const QByteArray cardBefore = TestSupport::snapshot(world.songs);
    RestoreJob job(world.songs, backup + QStringLiteral("BR"), QStringLiteral("Saved"));
    QCOMPARE(job.chooseSlot(), QString());
    job.prepare();
    const CopyOutcome outcome = copyNow(backup + QStringLiteral("BR"), job.copyDestination());
    QVERIFY(outcome.succeeded());
    const QString damage = job.damageFound(outcome);
    if (named.isEmpty()) {
        QCOMPARE(damage, QString());
        QVERIFY(job.finish(outcome, false, QString(), QStringLiteral("Title"), 0).succeeded);
        return;
    }
    QVERIFY2(damage.startsWith(QStringLiteral("The song backup \"Saved\" is damaged: it no longer holds what it held "
                                              "when it was made.\r\n\r\n") + named),
             qPrintable(damage));
    const TransferReport report = job.abandonDamaged(damage);
    QVERIFY(!report.succeeded);
    QVERIFY(report.text.endsWith(QStringLiteral("The song was not restored.\r\n\r\nNothing was left on the card.")));
    QCOMPARE(TestSupport::snapshot(world.songs), cardBefore);
}

void TestSongTransfers::copyIsFlushedBeforeItIsNamed_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("backup") << false;
    QTest::newRow("restore, renamed") << true;
}

// A copy survives a pulled plug only when every file and folder of it is on
// the medium, as last changed, before it gets its final name, and the folder
// that holds it is flushed after, so that the new name is on the medium too.
// The shim logs the changes, flushes and renames in the order they ran.
void TestSongTransfers::copyIsFlushedBeforeItIsNamed()
{
    QFETCH(bool, restore);
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    QVERIFY2(shim.loaded(), "the fault shim is not preloaded");
    World world;
    const QString backup = makeBackup(world.library, QStringLiteral("Saved"), QStringLiteral("BR-800"),
                                      QStringLiteral("SAVED"), QStringLiteral("Old title"), 200'000);
    TestSupport::writeFile(backup + QStringLiteral("/SUB/TAKE0002.BR0"), QByteArray(50'000, 's'));
    const QString songs = QFileInfo(world.songs).canonicalFilePath();
    const QString library = QFileInfo(world.library).canonicalFilePath();

    QString finalPath, parent;
    shim.record(true);
    if (restore) {
        const QString source = QFileInfo(backup).canonicalFilePath();
        RestoreJob job(songs, source, QStringLiteral("Saved"));
        QCOMPARE(job.chooseSlot(), QString());
        job.prepare();
        QVERIFY(job.finish(copyNow(source, job.copyDestination()), true,
                           QStringLiteral("NEW"), QStringLiteral("New title"), 0).succeeded);
        finalPath = songs + QStringLiteral("/SONG0004.BR0");
        parent = songs;
    } else {
        const QString song = songs + QStringLiteral("/SONG0003.BR0");
        BackupJob job(library, song, QStringLiteral("Night take"));
        job.prepare();
        QVERIFY(job.finish(copyNow(song, job.copyDestination()), 0).succeeded);
        finalPath = library + QStringLiteral("/Night take");
        parent = library;
    }
    shim.record(false);
    const QStringList calls = shim.recorded();

    const QString named = QStringLiteral(" -> ") + finalPath;
    const auto rename = std::find_if(calls.cbegin(), calls.cend(), [&](const QString &call) {
        return call.startsWith(QStringLiteral("rename ")) && call.endsWith(named);
    });
    QVERIFY2(rename != calls.cend(), qPrintable(calls.join(u'\n')));
    const QString staged = rename->mid(7, rename->size() - 7 - named.size());
    const QStringList before(calls.cbegin(), rename);
    const QStringList after(rename + 1, calls.cend());

    // The copy as it arrived, each entry under the name it had while staged.
    QStringList entries{QString()};
    QDirIterator it(finalPath, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << u'/' + QDir(finalPath).relativeFilePath(it.next());
    QVERIFY(entries.size() > 5);
    // Each entry must be flushed after its last change (its bytes written,
    // for a folder an entry made in it) and before the copy gets its name.
    const auto changes = [&](const QString &path, const QString &call) {
        const int space = call.indexOf(u' ');
        const QString what = call.left(space);
        const QString changed = call.mid(space + 1);
        if (what == QLatin1String("write"))
            return changed == path;
        if (what == QLatin1String("create"))
            return changed == path || changed.section(u'/', 0, -2) == path;
        if (what == QLatin1String("mkdir"))
            return changed.section(u'/', 0, -2) == path;
        return false;
    };
    QStringList unflushed;
    for (const QString &entry : std::as_const(entries)) {
        const QString path = staged + entry;
        qsizetype lastChange = -1;
        for (qsizetype i = 0; i < before.size(); ++i)
            if (changes(path, before[i]))
                lastChange = i;
        if (before.lastIndexOf(QStringLiteral("fsync ") + path) <= lastChange)
            unflushed << (entry.isEmpty() ? QStringLiteral("(the copy's own folder)") : entry);
    }
    QVERIFY2(unflushed.isEmpty(), qPrintable(QStringLiteral("not flushed after its last change and before the copy "
                                                            "got its name: %1\n%2")
                                                 .arg(unflushed.join(QStringLiteral(", ")), calls.join(u'\n'))));
    QVERIFY2(after.contains(QStringLiteral("fsync ") + parent),
             qPrintable(QStringLiteral("%1 not flushed after the copy got its name\n%2")
                            .arg(parent, calls.join(u'\n'))));
}

QTEST_MAIN(TestSongTransfers)

void TestSongTransfers::backupManifestRecordsTheCopy()
{
    World world;
    const QDateTime taken = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 1, 250), Qt::UTC);
    {
        QFile audio(world.song + QStringLiteral("/SUB/TAKE0002.BR0"));
        QVERIFY(audio.open(QIODevice::ReadWrite));
        QVERIFY(audio.setFileTime(taken, QFileDevice::FileModificationTime));
    }
    BackupJob job(world.library, world.song, QStringLiteral("Night take"));
    job.setCard(QStringLiteral("BOSS_BR-800"), QStringLiteral("BR-800"));
    job.prepare();
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QVERIFY(job.finish(copyNow(world.song, job.copyDestination()), 1).succeeded);

    const QString backup = world.library + QStringLiteral("/Night take");
    QCOMPARE(entriesOf(backup), (QStringList{QStringLiteral("BR"), QLatin1String(BackupManifestName)}));
    BackupManifest manifest;
    QString error;
    QCOMPARE(ReadBackupManifest(backup, manifest, &error), ManifestStatus::Read);
    QCOMPARE(manifest.format, BackupManifestFormat);
    QVERIFY(manifest.created >= before && manifest.created <= QDateTime::currentDateTimeUtc());
    QCOMPARE(manifest.created.timeSpec(), Qt::UTC);
    QCOMPARE(manifest.cardLabel, QStringLiteral("BOSS_BR-800"));
    QCOMPARE(manifest.cardModel, QStringLiteral("BR-800"));
    QCOMPARE(manifest.songFolder, QStringLiteral("SONG0003.BR0"));
    QCOMPARE(manifest.songName, QStringLiteral("TAKE"));
    QCOMPARE(manifest.songTitle, QStringLiteral("Title"));

    // Every file of BR, with what it holds now in the backup.
    QStringList paths;
    for (const ManifestFile &file : manifest.files) {
        paths << file.path;
        const QString copy = backup + QStringLiteral("/BR/") + file.path;
        quint64 checksum = 0;
        qint64 size = 0;
        QVERIFY(FileChecksum(copy, checksum, size));
        QCOMPARE(file.size, size);
        QCOMPARE(ChecksumText(file.xxh3), ChecksumText(checksum));
        QVERIFY(!file.isLink);
        QCOMPARE(file.modified, QFileInfo(world.song + u'/' + file.path).lastModified().toUTC());
    }
    QCOMPARE(paths, (QStringList{QStringLiteral("SUB/TAKE0002.BR0"), QStringLiteral("SongInfo.dat"),
                                 QStringLiteral("TAKE0001.BR0"), QStringLiteral("songinf2.br0")}));
    const auto take2 = std::find_if(manifest.files.begin(), manifest.files.end(),
                                    [](const ManifestFile &file) { return file.path.startsWith(u'S') && file.path.contains(u'/'); });
    QCOMPARE(take2->modified, taken);
    QCOMPARE(take2->size, 50'000);
}

void TestSongTransfers::backupManifestNotFlushedKeepsNothing()
{
    // The manifest is flushed before the backup gets its name: when the
    // flush fails, there is no backup at all.
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    if (!shim.loaded())
        QSKIP("the fault shim is not preloaded (run through CTest)");
    World world;
    BackupJob job(world.library, world.song, QStringLiteral("Unflushed"));
    job.prepare();
    const CopyOutcome outcome = copyNow(world.song, job.copyDestination());
    QVERIFY(outcome.succeeded());
    QCOMPARE(shim.arm("eio:fsync:/corvane-backup.json$"), 0);
    const int hitsBefore = shim.hits();
    const TransferReport report = job.finish(outcome, 0);
    shim.arm(nullptr);

    QCOMPARE(shim.hits(), hitsBefore + 1);
    QVERIFY(!report.succeeded);
    const QString manifest = world.library + QStringLiteral("/Unflushed/corvane-backup.json");
    QCOMPARE(report.text, QStringLiteral("The song was not backed up.\r\n\r\nCould not write \"%1\": Input/output error."
                                         "\r\n\r\nNothing was kept in the library.")
                              .arg(QDir::toNativeSeparators(manifest)));
    QCOMPARE(report.failedPath, manifest);
    QCOMPARE(entriesOf(world.library), QStringList());
}

void TestSongTransfers::manifestIgnoredByScanAndRestore()
{
    World world;
    BackupJob backupJob(world.library, world.song, QStringLiteral("Saved"));
    backupJob.prepare();
    QVERIFY(backupJob.finish(copyNow(world.song, backupJob.copyDestination()), 0).succeeded);
    const QString backup = world.library + QStringLiteral("/Saved");
    QVERIFY(QFile::exists(backup + u'/' + QLatin1String(BackupManifestName)));

    cSongBackups scan;
    scan.LibraryDir = world.library;
    QCOMPARE(scan.ScanBackups(), 1);
    QCOMPARE(scan.Items.front().SongFolderName, QStringLiteral("Saved"));
    // 468 (song information) + 13 (SongInfo.dat) + 300,000 + 50,000 (takes), not the manifest.
    QCOMPARE(scan.Items.front().Size, qint64(350'481));

    RestoreJob job(world.songs, backup + QStringLiteral("/BR"), QStringLiteral("Saved"));
    QCOMPARE(job.chooseSlot(), QString());
    job.prepare();
    QVERIFY(job.finish(copyNow(backup + QStringLiteral("/BR"), job.copyDestination()), false, QString(),
                       QStringLiteral("Title"), 0).succeeded);
    const QString restored = job.destination();
    QVERIFY(QFileInfo(restored).isDir());
    QString why;
    QVERIFY2(TestSupport::treesEqual(world.song, restored, &why), qPrintable(why));
}

void TestSongTransfers::manifestRejectsWhatItCannotRead_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("{ \"format\": 1, ");
    QTest::newRow("an array") << QByteArray("[1, 2]");
    QTest::newRow("a later format") << QByteArray(R"({"format": 2, "files": []})");
    QTest::newRow("no files") << QByteArray(R"({"format": 1})");
    QTest::newRow("a path out of BR") << QByteArray(R"({"format": 1, "files": [{"path": "../x", "size": 1, "xxh3": "00"}]})");
    QTest::newRow("an absolute path") << QByteArray(R"({"format": 1, "files": [{"path": "/etc/x", "size": 1, "xxh3": "00"}]})");
    QTest::newRow("no checksum") << QByteArray(R"({"format": 1, "files": [{"path": "A.BR0", "size": 1}]})");
    QTest::newRow("a negative size") << QByteArray(R"({"format": 1, "files": [{"path": "A.BR0", "size": -1, "xxh3": "00"}]})");
}

void TestSongTransfers::manifestRejectsWhatItCannotRead()
{
    QFETCH(QByteArray, json);
    QTemporaryDir dir;
    QVERIFY(TestSupport::writeFile(dir.filePath(QLatin1String(BackupManifestName)), json));
    BackupManifest manifest;
    QString error;
    QCOMPARE(ReadBackupManifest(dir.path(), manifest, &error), ManifestStatus::Unreadable);
    QVERIFY(!error.isEmpty());
}

#include "tst_songTransfers.moc"
