// SPDX-License-Identifier: GPL-3.0-or-later
// Backups read again and compared with their manifests: intact, damaged
// (which file, and how) or without manifest; cancelled; never changed.
#include "support/CardFixture.h"
#include "support/TestSupport.h"

#include "library/BackupManifest.h"
#include "library/BackupVerification.h"
#include "transfer/SongTransfers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "library/SongBackups.h"

#include <cstdio>

using namespace CardFixture;

namespace {

// A throwaway card with one song, and a library to back it up into. The members are built in the
// order they are declared, so dir has to stay first: the paths after it are made from it.
struct World {
    QTemporaryDir dir;
    QString songs = makeCard(dir.filePath(QStringLiteral("card")));
    QString library = dir.filePath(QStringLiteral("library"));
    QString song;

    World()
    {
        // Until now library is only a path; the folder itself is made here, before the first
        // backUp().
        TestSupport::makeDir(library);
        // The first take gets 300,000 bytes, and the second, below, 50,000. The tests rely on both
        // sizes for byte totals, for the offsets they damage and for one read fault, so a change
        // here has to be carried through to them.
        song = makeSong(songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("TAKE"),
                        QStringLiteral("Night"), 300'000);
        // The second take lies one folder deeper, so a check that did not go into subfolders would
        // miss a file and count too few bytes.
        TestSupport::writeFile(song + QStringLiteral("/SUB/TAKE0002.BR0"), QByteArray(50'000, 's'));
    }

    // The qualified name is needed: this member hides the fixture's function of the same name, and
    // an unqualified call with three arguments would not compile.
    bool backUp(const QString &name) { return CardFixture::backUp(library, song, name); }
};

}  // namespace

// Lets the enum travel through the data table as a QVariant, for addColumn() and QFETCH. The macro
// has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(FileDamage::Kind)

class TestBackupVerification : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once, before the first test function.
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void intact();
    void damage_data();
    void damage();
    void withoutManifestAndNotFound();
    void cancel();
    void nameNotValidTextIsChecked();
    void emptyBackupIsNotIntact();
    void hugeManifestReportsSparingly();
    void damageInManyBackups();
    void readFaultsAreNamed_data();
    void readFaultsAreNamed();
    void readsFromTheMedium();
};

void TestBackupVerification::intact()
{
    World world;
    // "Night" is made first and "Again" second, yet the verdicts below are expected the other way
    // round: they come in order of name, not in the order the backups were made.
    QVERIFY(world.backUp(QStringLiteral("Night")));
    QVERIFY(world.backUp(QStringLiteral("Again")));
    QList<VerificationProgress> reports;
    // The empty list of names asks for the whole library. The callback keeps each progress report,
    // so that the last one can be looked at afterwards.
    const VerificationSummary summary =
        VerifyBackups(world.library, {}, [&](const VerificationProgress &progress) { reports << progress; });
    QCOMPARE(summary.backups.size(), size_t(2));
    QCOMPARE(summary.backups[0].backupName, QStringLiteral("Again"));
    QCOMPARE(summary.backups[1].backupName, QStringLiteral("Night"));
    for (const BackupVerdict &verdict : summary.backups) {
        QCOMPARE(verdict.status, BackupVerdict::Status::Intact);
        // The four are the two information files and the two takes. The manifest is not among
        // them, neither in this count nor in the bytes below.
        QCOMPARE(verdict.filesChecked, 4u);
        // 468 (song information) + 13 (SongInfo.dat) + 300,000 + 50,000 (takes).
        QCOMPARE(verdict.bytesChecked, qint64(350'481));
    }
    QCOMPARE(summary.intact, 2);
    QVERIFY(summary.allIntact());
    QCOMPARE(summary.text(), QStringLiteral("2 backups checked: 2 intact, 0 damaged, 0 without manifest."));
    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.last().backupsDone, 2);
    // The last report has to reach the end exactly, so that a progress bar fed by it finishes
    // full. For two backups that is 2 * 350,481 = 700,962 bytes.
    QCOMPARE(reports.last().bytesDone, reports.last().bytesTotal);
    QCOMPARE(reports.last().bytesTotal, qint64(2 * 350'481));
}

// harm picks the branch damage() takes, path is relative to the backup's folder, and kind is what
// the verdict must say of that path. In most rows the path is also what gets harmed; "removeBR"
// deletes the whole BR folder, and its path is just one of the files lost with it.
void TestBackupVerification::damage_data()
{
    QTest::addColumn<QString>("harm");
    QTest::addColumn<QString>("path");
    QTest::addColumn<FileDamage::Kind>("kind");
    QTest::newRow("a flipped byte") << "flip"
                                    << "BR/TAKE0001.BR0" << FileDamage::Kind::Content;
    QTest::newRow("a truncated file") << "truncate"
                                      << "BR/SUB/TAKE0002.BR0" << FileDamage::Kind::Size;
    QTest::newRow("a missing file") << "remove"
                                    << "BR/SUB/TAKE0002.BR0" << FileDamage::Kind::Missing;
    QTest::newRow("BR gone") << "removeBR"
                             << "BR/SUB/TAKE0002.BR0" << FileDamage::Kind::Missing;
    // The added file is on disk but not in the manifest, so comparing only the recorded files
    // would not find it.
    QTest::newRow("a file added") << "add"
                                  << "BR/EXTRA.BR0" << FileDamage::Kind::Unexpected;
    // Something still exists under the recorded name, but a folder is no file, so the recorded
    // file counts as missing and not as changed.
    QTest::newRow("a file made a folder") << "folder"
                                          << "BR/TAKE0001.BR0" << FileDamage::Kind::Missing;
    // The manifest lies beside BR and not in it, hence the path without "BR/".
    QTest::newRow("the manifest garbled") << "manifest"
                                          << "corvane-backup.json" << FileDamage::Kind::Manifest;
}

void TestBackupVerification::damage()
{
    QFETCH(QString, harm);
    QFETCH(QString, path);
    QFETCH(FileDamage::Kind, kind);
    World world;
    QVERIFY(world.backUp(QStringLiteral("Night")));
    // The second backup is never harmed. It sorts after "Night" and has to stay intact, which
    // shows that damage in one backup does not spill into the verdict of the next.
    QVERIFY(world.backUp(QStringLiteral("Sound")));
    const QString backup = world.library + QStringLiteral("/Night/");
    if (harm == QLatin1String("flip")) {
        QByteArray bytes = TestSupport::readFile(backup + path);
        // The exclusive or turns over one bit, so the byte differs whatever it was, and the length
        // stays at 300,000. Only a comparison of the content can notice it.
        bytes[123'456] = char(bytes[123'456] ^ 0x10);
        QVERIFY(TestSupport::writeFile(backup + path, bytes));
    } else if (harm == QLatin1String("truncate")) {
        // One byte short of the 50,000 recorded, the smallest loss that a comparison of sizes has
        // to catch.
        QVERIFY(QFile::resize(backup + path, 49'999));
    } else if (harm == QLatin1String("remove")) {
        QVERIFY(QFile::remove(backup + path));
    } else if (harm == QLatin1String("removeBR")) {
        QVERIFY(QDir(backup + QStringLiteral("BR")).removeRecursively());
    } else if (harm == QLatin1String("add")) {
        QVERIFY(TestSupport::writeFile(backup + path, "extra"));
    } else if (harm == QLatin1String("folder")) {
        // The file has to go first, since a folder cannot be made under a name that a file holds.
        QVERIFY(QFile::remove(backup + path));
        QVERIFY(TestSupport::makeDir(backup + path));
    } else if (harm == QLatin1String("manifest")) {
        // The JSON starts properly and breaks off inside the list of files, so it cannot be parsed
        // as a whole.
        QVERIFY(TestSupport::writeFile(backup + path, "{ \"format\": 1, \"files\": [ {"));
    }
    // Taken after the harm and before the check, so any difference found afterwards comes from the
    // check itself.
    const QByteArray before = TestSupport::snapshot(world.library);

    const VerificationSummary summary = VerifyBackups(world.library);
    QCOMPARE(TestSupport::snapshot(world.library), before);
    QCOMPARE(summary.backups.size(), size_t(2));
    const BackupVerdict &damaged = summary.backups[0];
    QCOMPARE(damaged.backupName, QStringLiteral("Night"));
    QCOMPARE(damaged.status, BackupVerdict::Status::Damaged);
    // The list is searched and not compared as a whole, because one harm can bring several
    // entries: with BR gone, each file in it is missing.
    bool named = false;
    for (const FileDamage &found : damaged.damage)
        named = named || (found.path == path && found.kind == kind);
    QVERIFY2(named, qPrintable(summary.text()));
    QCOMPARE(summary.backups[1].status, BackupVerdict::Status::Intact);
    QCOMPARE(summary.damaged, 1);
    QCOMPARE(summary.intact, 1);
    QVERIFY(!summary.allIntact());
    // The summary opens with the counts, and the first line after them already names the damaged
    // backup; the intact one gets no line before it.
    QVERIFY(summary.text().startsWith(
        QStringLiteral("2 backups checked: 1 intact, 1 damaged, 0 without manifest.\nNight/")));
    QVERIFY(summary.text().contains(QStringLiteral("Night/%1 (%2): ").arg(path, DamageKindText(kind))));
}

void TestBackupVerification::withoutManifestAndNotFound()
{
    World world;
    QVERIFY(world.backUp(QStringLiteral("Night")));
    // This backup comes from the fixture and not from the engine, so it has a song folder but no
    // manifest to compare it with.
    const QString byHand =
        makeBackup(world.library, QStringLiteral("By hand"), QStringLiteral("BR-800"), QStringLiteral("OLD"));
    QVERIFY(!byHand.isEmpty());
    // Two of the names are written in another case than on disk. Both must be found, and their
    // verdicts must carry the name as the library has it: "by hand" comes back as "By hand".
    const VerificationSummary summary =
        VerifyBackups(world.library, {QStringLiteral("by hand"), QStringLiteral("NIGHT"), QStringLiteral("Nowhere")});
    // The unknown name gets an entry of its own, so there are three verdicts, although the text
    // below speaks of 2 backups checked: what was not found is not counted as checked.
    QCOMPARE(summary.backups.size(), size_t(3));
    QCOMPARE(summary.backups[0].backupName, QStringLiteral("By hand"));
    QCOMPARE(summary.backups[0].status, BackupVerdict::Status::WithoutManifest);
    QCOMPARE(summary.backups[1].backupName, QStringLiteral("Night"));
    QCOMPARE(summary.backups[1].status, BackupVerdict::Status::Intact);
    QCOMPARE(summary.backups[2].status, BackupVerdict::Status::NotFound);
    QCOMPARE(summary.withoutManifest, 1);
    QCOMPARE(summary.notFound, 1);
    // A backup without manifest and a name not found each keep the whole from counting as intact,
    // though nothing was found damaged.
    QVERIFY(!summary.allIntact());
    QCOMPARE(summary.text(),
             QStringLiteral("2 backups checked: 1 intact, 0 damaged, 1 without manifest.\n"
                            "There is no backup \"Nowhere\"."));
}

void TestBackupVerification::cancel()
{
    World world;
    QVERIFY(world.backUp(QStringLiteral("A")));
    QVERIFY(world.backUp(QStringLiteral("B")));
    const QByteArray before = TestSupport::snapshot(world.library);
    // The check gets the address of this flag, so it has to live until VerifyBackups() has
    // returned.
    std::atomic_bool cancel{false};
    const VerificationSummary summary = VerifyBackups(
        world.library, {},
        [&](const VerificationProgress &progress) {
            // The cancel comes from inside the check, when it reports the first take of a backup.
            // Only the end of the name is compared, so a folder in front of it does not matter.
            if (progress.currentFile.endsWith(QLatin1String("TAKE0001.BR0")))
                cancel = true;
        },
        &cancel);
    QVERIFY(summary.cancelled);
    // The backup under way when the cancel came gets no verdict at all, neither intact nor
    // damaged, because only part of it was read.
    QVERIFY(summary.backups.empty());
    // An empty list of verdicts must not pass for "all intact": the cancel alone makes the answer
    // no.
    QVERIFY(!summary.allIntact());
    QVERIFY(summary.text().endsWith(QStringLiteral("The check was cancelled before every backup was checked.")));
    QCOMPARE(TestSupport::snapshot(world.library), before);
}

void TestBackupVerification::nameNotValidTextIsChecked()
{
    // Libraries copied from Windows or old FAT disks hold such names. The
    // backup the library lists is checked through its name's bytes, both in
    // a check of the whole library and by the name the listing showed.
    World world;
    QVERIFY(world.backUp(QStringLiteral("Night")));
    QVERIFY(world.backUp(QStringLiteral("Sound")));
    // The byte 0xE9 followed by a blank is not valid UTF-8. The name is therefore built as bytes;
    // the blank also ends the hex escape, which would otherwise take in further hex digits.
    const QByteArray odd = QFile::encodeName(world.library) + "/Caf\xe9 take";
    // std::rename() takes the bytes as they are. A QString, which Qt's own file functions want,
    // could not carry this name without changing it.
    QCOMPARE(std::rename(QFile::encodeName(world.library + QStringLiteral("/Night")).constData(), odd.constData()), 0);
    const QByteArray take = odd + "/BR/TAKE0001.BR0";
    {
        // "r+b" opens the file for writing without emptying it. One byte is replaced at offset
        // 1,000 and the length stays, so the damage expected below is Content and not Size.
        FILE *stream = std::fopen(take.constData(), "r+b");
        QVERIFY(stream);
        QCOMPARE(std::fseek(stream, 1000, SEEK_SET), 0);
        QCOMPARE(std::fputc('!', stream), int('!'));
        // Closing writes out what stdio still holds in its buffer, so it has to happen before the
        // check reads the file.
        std::fclose(stream);
    }

    // The listing is asked for the name it shows for the odd folder, since the second pass below
    // uses the name a user would see. The item wanted is the one whose NamesRoundTrip is false.
    cSongBackups listed;
    listed.LibraryDir = world.library;
    QCOMPARE(listed.ScanBackups(), 2);
    QString shownName;
    for (const SongBackupsListItem &item : listed.Items)
        if (!item.NamesRoundTrip)
            shownName = item.SongFolderName;
    QVERIFY(!shownName.isEmpty());

    // The first pass, with no names, checks the library and gives 2 verdicts; the second asks for
    // the shown name and gives 1. The odd backup is first in both, since it sorts before "Sound".
    for (const QStringList &names : {QStringList(), QStringList{shownName}}) {
        const VerificationSummary summary = VerifyBackups(world.library, names);
        QCOMPARE(summary.backups.size(), size_t(names.isEmpty() ? 2 : 1));
        const BackupVerdict &verdict = summary.backups[0];
        QCOMPARE(verdict.backupName, shownName);
        QCOMPARE(verdict.status, BackupVerdict::Status::Damaged);
        QCOMPARE(verdict.damage.size(), size_t(1));
        QCOMPARE(verdict.damage[0].path, QStringLiteral("BR/TAKE0001.BR0"));
        QCOMPARE(verdict.damage[0].kind, FileDamage::Kind::Content);
        QCOMPARE(summary.damaged, 1);
        QVERIFY(!summary.allIntact());
    }
}

void TestBackupVerification::emptyBackupIsNotIntact()
{
    // A manifest that records no file, and no song beside it: nothing to restore.
    World world;
    QVERIFY(world.backUp(QStringLiteral("Night")));
    const QString empty = world.library + QStringLiteral("/Empty");
    QVERIFY(TestSupport::makeDir(empty));
    // The manifest is well formed and its version is the usual one; only its list of files is
    // empty. So the verdict comes from the empty list and not from a manifest that cannot be read.
    QVERIFY(
        TestSupport::writeFile(empty + u'/' + QLatin1String(BackupManifestName),
                               R"({"format": 1, "song": {"folder": "SONG0003.BR0", "name": "TAKE"}, "files": []})"));
    const VerificationSummary summary = VerifyBackups(world.library);
    QCOMPARE(summary.backups.size(), size_t(2));
    QCOMPARE(summary.backups[0].backupName, QStringLiteral("Empty"));
    // With no file recorded, no file can be found wrong, and a check that only looked for damage
    // would call this backup intact. It has a status and a counter of its own instead.
    QCOMPARE(summary.backups[0].status, BackupVerdict::Status::Empty);
    QCOMPARE(VerdictText(summary.backups[0].status), QStringLiteral("empty"));
    QCOMPARE(summary.empty, 1);
    QCOMPARE(summary.intact, 1);
    QVERIFY(!summary.allIntact());
    // The part "1 empty" is in the counts here but not in the summaries of the other tests, where
    // no backup is empty.
    QCOMPARE(summary.text(),
             QStringLiteral("2 backups checked: 1 intact, 0 damaged, 1 empty, 0 without manifest.\n"
                            "Empty: It holds no song: its manifest records no file."));
}

void TestBackupVerification::hugeManifestReportsSparingly()
{
    // One manifest of 85,000 entries, none of them there: the check reports
    // as backups start and then by time, not once per entry, so that a
    // window showing the reports keeps up.
    World world;
    const QString hostile = world.library + QStringLiteral("/Hostile");
    // BR exists but holds nothing, so each recorded file is missing and the check has to go
    // through all the entries without reading any data.
    QVERIFY(TestSupport::makeDir(hostile + QStringLiteral("/BR")));
    QByteArray json = R"({"format": 1, "files": [)";
    // The comma goes before each entry but the first, as JSON allows none at the end. The running
    // number makes the paths differ: F0.BR0 up to F84999.BR0.
    for (int i = 0; i < 85'000; ++i)
        json += (i ? "," : "") + QByteArray(R"({"path": "F)") + QByteArray::number(i)
            + R"(.BR0", "size": 10, "xxh3": "0123456789abcdef"})";
    json += "]}";
    QVERIFY(TestSupport::writeFile(hostile + u'/' + QLatin1String(BackupManifestName), json));
    int reports = 0;
    QElapsedTimer timer;
    // Started right before the check, so that the time spent building the manifest does not raise
    // the allowance.
    timer.start();
    const VerificationSummary summary =
        VerifyBackups(world.library, {}, [&](const VerificationProgress &) { ++reports; });
    // Ten reports, and two more for each full tenth of a second. A check of 1,234 ms may send 10 +
    // 12 * 2 = 34. A slow machine gets more, while one report per entry would be far beyond it.
    const int allowed = 10 + int(timer.elapsed() / 100) * 2;
    QVERIFY2(reports <= allowed, qPrintable(QStringLiteral("%1 reports").arg(reports)));
    QCOMPARE(summary.backups.size(), size_t(1));
    // Sparing reports must not mean sparing results: each missing entry is still in the verdict.
    QCOMPARE(summary.backups[0].damage.size(), size_t(85'000));
    QCOMPARE(summary.backups[0].damage[0].kind, FileDamage::Kind::Missing);
}

void TestBackupVerification::damageInManyBackups()
{
    // The files of the backups after the one being checked are read in
    // ahead; each backup still gets its own verdict, and a file skipped
    // (missing, another size) leaves the files after it checked.
    World world;
    const QStringList names{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                            QStringLiteral("E")};
    for (const QString &name : names)
        QVERIFY(world.backUp(name));
    const QString library = world.library + u'/';
    QByteArray bytes = TestSupport::readFile(library + QStringLiteral("B/BR/TAKE0001.BR0"));
    // The last byte of the 300,000, so a check that stopped short of the end would miss it.
    bytes[299'999] = char(bytes[299'999] ^ 1);
    QVERIFY(TestSupport::writeFile(library + QStringLiteral("B/BR/TAKE0001.BR0"), bytes));
    QVERIFY(QFile::remove(library + QStringLiteral("C/BR/TAKE0001.BR0")));
    // One byte longer than recorded. The size alone settles this file, and the other take of the
    // same backup, harmed next, still has to be read.
    QVERIFY(QFile::resize(library + QStringLiteral("D/BR/TAKE0001.BR0"), 300'001));
    // D gets two kinds of damage at once: this take keeps its size and differs in its first byte.
    bytes = TestSupport::readFile(library + QStringLiteral("D/BR/SUB/TAKE0002.BR0"));
    bytes[0] = char(bytes[0] ^ 1);
    QVERIFY(TestSupport::writeFile(library + QStringLiteral("D/BR/SUB/TAKE0002.BR0"), bytes));

    const VerificationSummary summary = VerifyBackups(world.library);
    QCOMPARE(summary.backups.size(), size_t(5));
    // The verdicts are flattened into lines so that one comparison covers status, damage and order
    // together, and a failure shows the line that differs.
    QStringList found;
    for (const BackupVerdict &verdict : summary.backups) {
        found << verdict.backupName + u' ' + VerdictText(verdict.status);
        for (const FileDamage &damage : verdict.damage)
            found << verdict.backupName + u'/' + damage.path + u' ' + DamageKindText(damage.kind);
    }
    // The damage within a backup comes in order of path: in D, "BR/SUB/..." stands before
    // "BR/TAKE...", though the larger take was harmed first.
    QCOMPARE(found,
             (QStringList{QStringLiteral("A intact"), QStringLiteral("B damaged"),
                          QStringLiteral("B/BR/TAKE0001.BR0 content"), QStringLiteral("C damaged"),
                          QStringLiteral("C/BR/TAKE0001.BR0 missing"), QStringLiteral("D damaged"),
                          QStringLiteral("D/BR/SUB/TAKE0002.BR0 content"), QStringLiteral("D/BR/TAKE0001.BR0 size"),
                          QStringLiteral("E intact")}));
    // The file missing from C is not counted as checked, which leaves 3 of 4.
    QCOMPARE(summary.backups[2].filesChecked, 3u);
    // E comes after all the skipped files and still has its full count of bytes, so the skips did
    // not shift which data belongs to which file.
    QCOMPARE(summary.backups[4].bytesChecked, qint64(350'481));
}

// Each row gives the fault for the shim and the path that must then be named as unreadable. The
// test also looks for "/Night/" in the fault to know which of the two verdicts is the damaged one.
void TestBackupVerification::readFaultsAreNamed_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("path");
    // "Sound" is checked second: its files are opened and read in while
    // "Night" is checked.
    QTest::newRow("open fails") << "every-eio:open:/Sound/BR/SUB/TAKE0002.BR0"
                                << "BR/SUB/TAKE0002.BR0";
    QTest::newRow("first read fails") << "eio:read:/Sound/BR/TAKE0001.BR0"
                                      << "BR/TAKE0001.BR0";
    // 300000 is the length of this take, so the fault strikes after all its bytes have been read.
    // The file must still be reported as unreadable, not passed on the strength of the bytes that
    // came.
    QTest::newRow("read at the end fails") << "every-eio:read:/Sound/BR/TAKE0001.BR0:300000"
                                           << "BR/TAKE0001.BR0";
    QTest::newRow("a read in the backup checked first fails") << "eio:read:/Night/BR/songinf2.br0"
                                                              << "BR/songinf2.br0";
}

void TestBackupVerification::readFaultsAreNamed()
{
    QFETCH(QString, fault);
    QFETCH(QString, path);
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    // Without the shim no fault would happen and the test could only fail, so it is skipped.
    if (!shim.loaded())
        QSKIP("the fault shim is not preloaded (run through CTest)");
    World world;
    QVERIFY(world.backUp(QStringLiteral("Night")));
    QVERIFY(world.backUp(QStringLiteral("Sound")));
    const int hitsBefore = shim.hits();
    // Armed only once both backups are made, so that making them cannot run into the fault.
    QCOMPARE(shim.arm(fault.toUtf8().constData()), 0);
    const VerificationSummary summary = VerifyBackups(world.library);
    // Disarmed before the first comparison: a failing QCOMPARE leaves the function at once, and
    // the fault would stay armed for the tests that follow.
    shim.arm(nullptr);
    // The fault has to have struck at least once; otherwise the results below would say nothing
    // about read errors.
    QVERIFY(shim.hits() > hitsBefore);

    QCOMPARE(summary.backups.size(), size_t(2));
    const BackupVerdict &damaged = summary.backups[fault.contains(QLatin1String("/Night/")) ? 0 : 1];
    const BackupVerdict &intact = summary.backups[fault.contains(QLatin1String("/Night/")) ? 1 : 0];
    QCOMPARE(intact.status, BackupVerdict::Status::Intact);
    QCOMPARE(damaged.status, BackupVerdict::Status::Damaged);
    QCOMPARE(damaged.damage.size(), size_t(1));
    QCOMPARE(damaged.damage[0].path, path);
    QCOMPARE(damaged.damage[0].kind, FileDamage::Kind::Unreadable);
    QCOMPARE(damaged.damage[0].detail, QStringLiteral("Input/output error."));
    // The unreadable file is not counted, but the three others are: one failing file does not end
    // the check of its backup.
    QCOMPARE(damaged.filesChecked, 3u);
}

// A check that reads a backup from memory would pass a backup the medium
// lost: each file must be written out and its cached pages dropped before
// it is read (or be read past the cache). Two backups, so that files are
// also prepared ahead while others are read.
void TestBackupVerification::readsFromTheMedium()
{
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    // Here a missing shim fails the test and does not skip it, unlike in readFaultsAreNamed().
    QVERIFY2(shim.loaded(), "the fault shim is not preloaded");
    World world;
    QVERIFY(world.backUp(QStringLiteral("Night")));
    QVERIFY(world.backUp(QStringLiteral("Sound")));
    // The temporary folder may be reached through a link. The expected paths are built on the
    // resolved path of the library, which needs the library to exist already: the result is empty
    // otherwise.
    const QString library = QFileInfo(world.library).canonicalFilePath();
    QStringList files;
    for (const QString &backup : {QStringLiteral("Night"), QStringLiteral("Sound")}) {
        for (const QString &file : {QStringLiteral("BR/songinf2.br0"), QStringLiteral("BR/SongInfo.dat"),
                                    QStringLiteral("BR/TAKE0001.BR0"), QStringLiteral("BR/SUB/TAKE0002.BR0")})
            files << library + u'/' + backup + u'/' + file;
    }
    // A misspelt name in the list above is caught here, before it could confuse the comparison
    // with the recorded calls.
    for (const QString &file : std::as_const(files))
        QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));

    // Only the check itself is recorded. The calls that made the backups also touch these files
    // and would blur the picture.
    shim.record(true);
    const VerificationSummary summary = VerifyBackups(world.library);
    shim.record(false);
    // The files must have been read correctly as well; the order of calls is looked at only after
    // that.
    QCOMPARE(summary.intact, 2);

    const QStringList calls = shim.recorded();
    const QStringList wrong = TestSupport::readFromMemory(calls, files);
    // On failure the message gives the complaints first and then all recorded calls, as the order
    // of the calls is what has to be studied.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n') + QStringLiteral("\n\nCalls:\n") + calls.join(u'\n')));
}

QTEST_MAIN(TestBackupVerification)
#include "tst_backupVerification.moc"
