// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/CardInfo.h"
#include "common/SettingsStore.h"
#include "library/SongBackups.h"
#include "support/CardFixture.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::makeDir;
using TestSupport::writeFile;

namespace {

// Keeps the order of Items, so one comparison with the result checks both which backups are listed
// and how they are sorted.
QStringList namesOf(const cSongBackups &backups)
{
    QStringList names;
    for (const SongBackupsListItem &item : backups.Items)
        names << item.SongFolderName;
    return names;
}

// Compares names exactly, letter case included, and gives null when none matches. The pointer
// leads into backups.Items, so use it before the next scan or sort changes that list.
const SongBackupsListItem *itemNamed(const cSongBackups &backups, const QString &name)
{
    for (const SongBackupsListItem &item : backups.Items) {
        if (item.SongFolderName == name)
            return &item;
    }
    return nullptr;
}

// Sets a folder's modification time, to the millisecond.
bool setFolderTime(const QString &folder, qint64 msecsSinceEpoch)
{
    return TestSupport::setModified(folder, QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch));
}

// A backup whose BR folder holds `bytes` bytes in one sparse file and no
// song information file.
void makeSizedBackup(const QString &library, const QString &name, qint64 bytes)
{
    TestSupport::makeSparseFile(library + u'/' + name + QStringLiteral("/BR/TAKE0001.BR0"), bytes);
}

}  // namespace

// Checks how cSongBackups lists the backup folders of a library and sorts them. Most tests build
// folders in a temporary directory, point LibraryDir at it and call ScanBackups, which refills
// Items and Count and leaves the list sorted by name. SortBackups then takes a column number: 0
// name, 1 date, 2 model, 3 size. Each column has its own direction flag, which is turned round
// before sorting, so the first sort by a column ascends and the next descends. A scan turns the
// name flag in the same way, so the tests depend on how many scans and sorts came before.
class TestSongBackups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void startsWithDefaultLibraryAndNoItems();
    void scanOfEmptyOrMissingLibrary_data();
    void scanOfEmptyOrMissingLibrary();
    void listsOnlyOrdinarySubFolders();
    void readsModelAndSizeOfTheSong_data();
    void readsModelAndSizeOfTheSong();
    void acceptsLibraryPathWithOrWithoutSeparator();
    void rescanReplacesItems();
    void twoScansInARowInvertNameOrder();
    void datesAreRoundedDownToEvenSeconds_data();
    void datesAreRoundedDownToEvenSeconds();
    void sortsByDateOldestFirstThenNewest();
    void sortsBySizeUsingAllSixtyFourBits_data();
    void sortsBySizeUsingAllSixtyFourBits();
    void sortsByCreatedWith();
    void namesDifferingInCaseSortTogether();
    void comparatorsFollowTheirDirectionFlag();
    void ignoresColumnsOutOfRange();
};

void TestSongBackups::initTestCase()
{
    TestSupport::initTestEnvironment();
}

void TestSongBackups::startsWithDefaultLibraryAndNoItems()
{
    const cSongBackups backups;
    QCOMPARE(backups.LibraryDir, DefaultLibraryDir());
    QVERIFY(backups.Items.empty());
    QCOMPARE(backups.Count, 0);
    // All four flags start out false because a sort flips its flag before using it: the first one
    // turns it true and so ascends.
    QVERIFY(!backups.NameAscending);
    QVERIFY(!backups.DateAscending);
    QVERIFY(!backups.CreatedWithAscending);
    QVERIFY(!backups.SizeAscending);
}

void TestSongBackups::scanOfEmptyOrMissingLibrary_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("nameAscendingAfter");
    // An existing folder was read, so the name order flips as after any scan;
    // a missing one was not, so it stays.
    QTest::newRow("empty folder") << true << true;
    QTest::newRow("missing folder") << false << false;
}

void TestSongBackups::scanOfEmptyOrMissingLibrary()
{
    QFETCH(bool, exists);
    QFETCH(bool, nameAscendingAfter);
    QTemporaryDir temp;
    const QString library = temp.filePath(QStringLiteral("Boss DA River"));
    if (exists)
        QVERIFY(makeDir(library));

    cSongBackups backups;
    backups.LibraryDir = library;
    // A leftover item and a matching Count go in first. Without them, a scan that returned early
    // on a missing folder and left the old list standing would still pass.
    backups.Items.push_back(SongBackupsListItem{QStringLiteral("stale"), QStringLiteral("BR-800"), QDateTime(), 1});
    backups.Count = 1;

    QCOMPARE(backups.ScanBackups(), 0);
    QCOMPARE(backups.Count, 0);
    QVERIFY(backups.Items.empty());
    // The flag started out false, so true means that the scan flipped it once and false that it
    // was left alone.
    QCOMPARE(backups.NameAscending, nameAscendingAfter);
}

void TestSongBackups::listsOnlyOrdinarySubFolders()
{
    QTemporaryDir temp;
    const QString library = temp.path();
    CardFixture::makeBackup(library, QStringLiteral("Bravo"), QStringLiteral("BR-800"), QStringLiteral("BRAVO"));
    CardFixture::makeBackup(library, QStringLiteral("Alpha"), QStringLiteral("BR-80"), QStringLiteral("ALPHA"));
    CardFixture::makeBackup(library, QStringLiteral(".Hidden Song"), QStringLiteral("BR-80"), QStringLiteral("HIDDEN"));
    QVERIFY(writeFile(library + QStringLiteral("/notes.txt"), "not a backup"));
    // The link leads to a real backup, so a scan that followed links would list Alpha twice.
    QVERIFY(QFile::link(library + QStringLiteral("/Alpha"), library + QStringLiteral("/Link to Alpha")));

    cSongBackups backups;
    backups.LibraryDir = library;

    // Five entries lie in the library, but the hidden folder, the text file and the link do not
    // count, which leaves Alpha and Bravo.
    QCOMPARE(backups.ScanBackups(), 2);
    QCOMPARE(backups.Count, 2);
    QCOMPARE(namesOf(backups), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Bravo")}));
}

void TestSongBackups::readsModelAndSizeOfTheSong_data()
{
    QTest::addColumn<QString>("brName");
    QTest::addColumn<bool>("withSongInfo");
    QTest::addColumn<QString>("createdWith");

    QTest::newRow("song in BR") << QStringLiteral("BR") << true << QStringLiteral("BR-800");
    // On a file system that tells letter case apart, br and BR are different names, so the scan
    // has to look for the folder without regard to case.
    QTest::newRow("song in br, other case") << QStringLiteral("br") << true << QStringLiteral("BR-800");
    QTest::newRow("BR without song information") << QStringLiteral("BR") << false << QStringLiteral("???");
    QTest::newRow("no BR folder") << QString() << false << QStringLiteral("???");
}

void TestSongBackups::readsModelAndSizeOfTheSong()
{
    QFETCH(QString, brName);
    QFETCH(bool, withSongInfo);
    QFETCH(QString, createdWith);

    QTemporaryDir temp;
    const QString backup = temp.filePath(QStringLiteral("My Song"));
    QVERIFY(makeDir(backup));
    qint64 expectedSize = 0;
    if (!brName.isEmpty()) {
        const QString song = backup + u'/' + brName;
        // Writes a file into the song folder and adds its length to the expected size, so the two
        // cannot drift apart. A QVERIFY that fails in here returns from the lambda only; the test
        // is marked as failed but runs on.
        const auto add = [&](const QString &relative, const QByteArray &bytes) {
            QVERIFY(writeFile(song + u'/' + relative, bytes));
            expectedSize += bytes.size();
        };
        if (withSongInfo)
            add(QStringLiteral("songinf2.br0"),
                CardFixture::songInfoBytes(QStringLiteral("BR-800"), QStringLiteral("MYSONG")));
        // These three files make 1234 + 10 + 4321 = 5565 bytes, to which the song information file
        // is added when present. The size must therefore take in hidden files and those in
        // subfolders.
        add(QStringLiteral("TAKE0001.BR0"), QByteArray(1234, 'a'));
        add(QStringLiteral(".hidden"), QByteArray(10, 'h'));
        add(QStringLiteral("Sub/TAKE0002.BR0"), QByteArray(4321, 'b'));
    }
    // Files beside the BR folder are not part of the song.
    QVERIFY(writeFile(backup + QStringLiteral("/readme.txt"), QByteArray(999, 'r')));

    cSongBackups backups;
    backups.LibraryDir = temp.path();
    QCOMPARE(backups.ScanBackups(), 1);

    const SongBackupsListItem &item = backups.Items.front();
    QCOMPARE(item.SongFolderName, QStringLiteral("My Song"));
    QCOMPARE(item.CreatedWith, createdWith);
    QCOMPARE(item.Size, expectedSize);
}

void TestSongBackups::acceptsLibraryPathWithOrWithoutSeparator()
{
    QTemporaryDir temp;
    CardFixture::makeBackup(temp.path(), QStringLiteral("Song"), QStringLiteral("BR-80"), QStringLiteral("SONG"));

    // Model and size are checked as well as the count, because they are read from paths below
    // LibraryDir and would show a separator that was lost or wrongly joined.
    for (const QString &library : QStringList{temp.path(), temp.path() + u'/'}) {
        cSongBackups backups;
        backups.LibraryDir = library;
        QCOMPARE(backups.ScanBackups(), 1);
        QCOMPARE(backups.Items.front().CreatedWith, QStringLiteral("BR-80"));
        QCOMPARE(backups.Items.front().Size, 468 + 1000);  // the song information file and the audio
    }
}

void TestSongBackups::rescanReplacesItems()
{
    QTemporaryDir temp;
    CardFixture::makeBackup(temp.path(), QStringLiteral("One"), QStringLiteral("BR-80"), QStringLiteral("ONE"));
    cSongBackups backups;
    backups.LibraryDir = temp.path();
    QCOMPARE(backups.ScanBackups(), 1);

    CardFixture::makeBackup(temp.path(), QStringLiteral("Two"), QStringLiteral("BR-80"), QStringLiteral("TWO"));
    QCOMPARE(backups.ScanBackups(), 2);
    // Two and not three: One was listed by the first scan already, and a scan that added to the
    // old list would hold it twice.
    QCOMPARE(int(backups.Items.size()), 2);
    QCOMPARE(backups.Count, 2);

    backups.ClearBackups();
    QVERIFY(backups.Items.empty());
}

void TestSongBackups::twoScansInARowInvertNameOrder()
{
    QTemporaryDir temp;
    // Made in neither ascending nor descending order, so that the order of creation cannot pass
    // for a sorted list.
    for (const QString &name : {QStringLiteral("Charlie"), QStringLiteral("Alpha"), QStringLiteral("Bravo")})
        QVERIFY(makeDir(temp.filePath(name)));
    cSongBackups backups;
    backups.LibraryDir = temp.path();
    const QStringList ascending{QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie")};
    const QStringList descending{QStringLiteral("Charlie"), QStringLiteral("Bravo"), QStringLiteral("Alpha")};

    // NameAscending goes from false to true here, which gives Alpha first, and back to false at
    // the next scan, which gives Charlie first.
    backups.ScanBackups();
    QCOMPARE(namesOf(backups), ascending);
    QVERIFY(backups.NameAscending);
    backups.ScanBackups();
    QCOMPARE(namesOf(backups), descending);
    QVERIFY(!backups.NameAscending);
    // A click on the name heading in between turns the next scan round again.
    backups.SortBackups(0);
    QCOMPARE(namesOf(backups), ascending);
    backups.ScanBackups();
    QCOMPARE(namesOf(backups), descending);
}

void TestSongBackups::datesAreRoundedDownToEvenSeconds_data()
{
    QTest::addColumn<qint64>("folderTimeMs");
    QTest::addColumn<qint64>("expectedSeconds");
    // Dropping the 789 milliseconds leaves 1614861297, which is odd, so the date goes down to
    // 1614861296. The next row ends in 999 milliseconds and must not be rounded up to the
    // following second.
    QTest::newRow("odd second with milliseconds") << Q_INT64_C(1614861297789) << qint64(1614861296);
    QTest::newRow("even second with milliseconds") << Q_INT64_C(1614861296999) << qint64(1614861296);
    QTest::newRow("even second") << Q_INT64_C(1614861298000) << qint64(1614861298);
    QTest::newRow("odd second") << Q_INT64_C(1614861299000) << qint64(1614861298);
}

void TestSongBackups::datesAreRoundedDownToEvenSeconds()
{
    QFETCH(qint64, folderTimeMs);
    QFETCH(qint64, expectedSeconds);
    QTemporaryDir temp;
    const QString backup = temp.filePath(QStringLiteral("Song"));
    QVERIFY(makeDir(backup));
    QVERIFY(setFolderTime(backup, folderTimeMs));

    cSongBackups backups;
    backups.LibraryDir = temp.path();
    QCOMPARE(backups.ScanBackups(), 1);

    const QDateTime date = backups.Items.front().Date;
    QCOMPARE(date.toMSecsSinceEpoch(), expectedSeconds * 1000);
    // Checked separately, because a UTC date for the same moment has the same milliseconds since
    // the epoch and would pass the comparison above.
    QCOMPARE(date.timeSpec(), Qt::LocalTime);
}

void TestSongBackups::sortsByDateOldestFirstThenNewest()
{
    QTemporaryDir temp;
    const QStringList byAge{QStringLiteral("Oldest"), QStringLiteral("Middle"), QStringLiteral("Newest")};
    // Milliseconds that fall on whole even seconds and lie 300,000,000 seconds apart, so rounding
    // to even seconds cannot change their order.
    const QList<qint64> times{Q_INT64_C(1000000000000), Q_INT64_C(1300000000000), Q_INT64_C(1600000000000)};
    // Names in another order than the dates, so that the name sort cannot pass for a date sort.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(makeDir(temp.filePath(byAge[i])));
        QVERIFY(setFolderTime(temp.filePath(byAge[i]), times[i]));
    }
    cSongBackups backups;
    backups.LibraryDir = temp.path();
    backups.ScanBackups();

    // By name the scan gave Middle, Newest, Oldest, so neither date order below can be left over
    // from it.
    backups.SortBackups(1);
    QVERIFY(backups.DateAscending);
    QCOMPARE(namesOf(backups), byAge);
    backups.SortBackups(1);
    QVERIFY(!backups.DateAscending);
    QCOMPARE(namesOf(backups), (QStringList{byAge[2], byAge[1], byAge[0]}));
    // The name direction is its own.
    QVERIFY(backups.NameAscending);
}

void TestSongBackups::sortsBySizeUsingAllSixtyFourBits_data()
{
    QTest::addColumn<qint64>("smaller");
    QTest::addColumn<qint64>("larger");
    const qint64 fourGiB = qint64(1) << 32;
    // The difference, 3221225372, is more than a signed 32-bit int can hold; cut down to one it
    // would turn negative and reverse the order.
    QTest::newRow("differ by more than 2 GiB") << qint64(100) << qint64(3) * (qint64(1) << 30);
    // 4 GiB + 100 and 8 GiB + 100 both have 100 in their low 32 bits, so a comparison of those
    // alone would call them equal.
    QTest::newRow("differ only above the low 32 bits") << fourGiB + 100 << 2 * fourGiB + 100;
    // The low 32 bits are 4294967295 for the smaller size and 1 for the larger, so an unsigned
    // comparison of those alone would put them the wrong way round.
    QTest::newRow("low 32 bits of the larger are smaller") << fourGiB - 1 << fourGiB + 1;
}

void TestSongBackups::sortsBySizeUsingAllSixtyFourBits()
{
    QFETCH(qint64, smaller);
    QFETCH(qint64, larger);
    QTemporaryDir temp;
    // The larger backup's name sorts first, so that the size sort has work to do.
    makeSizedBackup(temp.path(), QStringLiteral("A larger"), larger);
    makeSizedBackup(temp.path(), QStringLiteral("B smaller"), smaller);
    cSongBackups backups;
    backups.LibraryDir = temp.path();
    QCOMPARE(backups.ScanBackups(), 2);
    // The sizes are checked before any sorting, so a size that was cut short while scanning is not
    // mistaken for a sorting error.
    QCOMPARE(itemNamed(backups, QStringLiteral("A larger"))->Size, larger);
    QCOMPARE(itemNamed(backups, QStringLiteral("B smaller"))->Size, smaller);

    backups.SortBackups(3);
    QVERIFY(backups.SizeAscending);
    QCOMPARE(namesOf(backups), (QStringList{QStringLiteral("B smaller"), QStringLiteral("A larger")}));
    backups.SortBackups(3);
    QCOMPARE(namesOf(backups), (QStringList{QStringLiteral("A larger"), QStringLiteral("B smaller")}));
}

void TestSongBackups::sortsByCreatedWith()
{
    QTemporaryDir temp;
    CardFixture::makeBackup(temp.path(), QStringLiteral("A"), QStringLiteral("BR-800"), QStringLiteral("A"));
    CardFixture::makeBackup(temp.path(), QStringLiteral("B"), QStringLiteral("BR-532"), QStringLiteral("B"));
    QVERIFY(makeDir(temp.filePath(QStringLiteral("C"))));
    cSongBackups backups;
    backups.LibraryDir = temp.path();
    backups.ScanBackups();

    backups.SortBackups(2);
    QVERIFY(backups.CreatedWithAscending);
    QStringList models;
    for (const SongBackupsListItem &item : backups.Items)
        models << item.CreatedWith;
    QCOMPARE(models, (QStringList{QStringLiteral("???"), QStringLiteral("BR-532"), QStringLiteral("BR-800")}));
    backups.SortBackups(2);
    QCOMPARE(namesOf(backups), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

void TestSongBackups::namesDifferingInCaseSortTogether()
{
    QTemporaryDir temp;
    // Three of these names differ only in letter case, so the test needs a file system that keeps
    // them as separate folders; the count of 5 below depends on it.
    const QStringList names{QStringLiteral("song"), QStringLiteral("Zebra"), QStringLiteral("SONG"),
                            QStringLiteral("apple"), QStringLiteral("Song")};
    for (const QString &name : names)
        QVERIFY(makeDir(temp.filePath(name)));
    cSongBackups backups;
    backups.LibraryDir = temp.path();
    QCOMPARE(backups.ScanBackups(), 5);

    // Letter case decides only between names that are otherwise the same:
    // small letters first, as the English locale sorts them.
    QCOMPARE(namesOf(backups),
             (QStringList{QStringLiteral("apple"), QStringLiteral("song"), QStringLiteral("Song"),
                          QStringLiteral("SONG"), QStringLiteral("Zebra")}));
}

void TestSongBackups::comparatorsFollowTheirDirectionFlag()
{
    cSongBackups backups;
    const QDateTime earlier(QDate(2020, 1, 1), QTime(10, 0));
    // The size is 2^32, whose low 32 bits are all zero. Compared by those alone, Alpha would seem
    // smaller than Bravo with its 1 byte, and the size checks below would fail.
    const SongBackupsListItem a{QStringLiteral("Alpha"), QStringLiteral("BR-532"), earlier, qint64(1) << 32};
    const SongBackupsListItem b{QStringLiteral("Bravo"), QStringLiteral("BR-800"), earlier.addSecs(2), 1};

    // The flags are set by hand, since the comparators only read them from the object they are
    // given; no scan or sort takes part.
    backups.DateAscending = true;
    // For dates the exact values -1, 1 and 0 are expected, while unequal sizes, names and models
    // are checked by sign alone.
    QCOMPARE(CompareBackupDate(backups, a, b), -1);
    QCOMPARE(CompareBackupDate(backups, b, a), 1);
    QCOMPARE(CompareBackupDate(backups, a, a), 0);
    backups.DateAscending = false;
    QCOMPARE(CompareBackupDate(backups, a, b), 1);

    backups.SizeAscending = true;
    QVERIFY(CompareBackupSize(backups, a, b) > 0);
    QCOMPARE(CompareBackupSize(backups, a, a), 0);
    backups.SizeAscending = false;
    QVERIFY(CompareBackupSize(backups, a, b) < 0);

    backups.NameAscending = true;
    QVERIFY(CompareBackupName(backups, a, b) < 0);
    backups.NameAscending = false;
    QVERIFY(CompareBackupName(backups, a, b) > 0);

    backups.CreatedWithAscending = true;
    QVERIFY(CompareBackupCreatedWith(backups, a, b) < 0);
    backups.CreatedWithAscending = false;
    QVERIFY(CompareBackupCreatedWith(backups, a, b) > 0);
}

void TestSongBackups::ignoresColumnsOutOfRange()
{
    cSongBackups backups;
    // The valid columns run from 0 to 3, so 4 and -1 lie just outside at either end. The list is
    // empty, and the untouched flags are what shows that neither call took effect.
    backups.SortBackups(4);
    backups.SortBackups(-1);
    QVERIFY(!backups.NameAscending && !backups.DateAscending && !backups.CreatedWithAscending
            && !backups.SizeAscending);
}

QTEST_GUILESS_MAIN(TestSongBackups)
#include "tst_songBackups.moc"
