// SPDX-License-Identifier: GPL-3.0-or-later
// Cards and song folders that no recorder writes but a user's PC may hold:
// link loops, deep and wide trees, a huge title file, unusual names, files
// where folders belong. Every scan must end, and with the right figures.

#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "common/Messages.h"
#include "library/SongBackups.h"
#include "platform/FolderListing.h"
#include "support/CardFixture.h"
#include "support/TestDoubles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Sizes of the two files that makeSong writes for a song without a title, 1,468 bytes together.
// The expected totals are built from them, so they must keep in step with the fixture.
constexpr qint64 SongInfoSize = 468;
constexpr qint64 AudioSize = 1000;
constexpr qint64 DiskInfoSize = 64;  // CardFixture::makeCard

using CardFixture::cardVolume;
using CardFixture::songFolders;

// A symbolic link counts as a file of its own size: the bytes of its target.
qint64 linkSize(const QString &target)
{
    // Counts the encoded bytes and not the characters of the QString, since the file system stores
    // the target as bytes. The two differ as soon as the path holds a letter outside ASCII.
    return QFile::encodeName(target).size();
}

// What a scan that did not follow into a place must show for it.
enum class Misplaced {
    SongsFolderIsFile,  // ROLAND/BR0 is a file
    RolandIsFile,       // ROLAND is a file
    SongFolderIsFile,   // a "SONG0002.BR0" that is a file, beside a real song
    InfoFileIsFolder,   // songinf2.br0 is a folder; SONGINFO.BR0 beside it is read
    TitleFileIsFolder,  // SongInfo.dat is a folder
    DiskInfoIsFolder,   // diskinf2.br0 is a folder
};

}  // namespace

// Each test builds its tree in a temporary folder of its own, with a known number of bytes, and
// then scans it. Dravelle_Info::ReadCard gives the song list and FolderSize the plain count; where
// both are used on a song, they must arrive at the same size. A scan that followed a link or
// skipped a folder would show as a wrong total, and one that never ended would hang the test.
class TestScanStress : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test.
    void initTestCase() { TestSupport::initTestEnvironment(); }

    // Surrounds a song with links that lead back to it, to its parents and to themselves. The scan
    // must count each as one small file, follow none of them, and leave the neighbouring song
    // alone.
    void linkLoopsEndAndCountAsLinks()
    {
        QTemporaryDir dir;
        const QString songs = CardFixture::makeCard(dir.path());
        const QString song = CardFixture::makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                                   QStringLiteral("LOOPS"));
        CardFixture::makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-80"), QStringLiteral("PLAIN"));
        // Into itself, up to the card, a link to itself, a pair pointing at
        // each other, and one inside a subfolder back to the song.
        const QStringList targets = {song,
                                     dir.path(),
                                     song + QStringLiteral("/self"),
                                     song + QStringLiteral("/pong"),
                                     song + QStringLiteral("/ping"),
                                     song};
        const QStringList links = {QStringLiteral("/here"), QStringLiteral("/card"), QStringLiteral("/self"),
                                   QStringLiteral("/ping"), QStringLiteral("/pong"), QStringLiteral("/sub/back")};
        // The folder must exist before the last link can be made in it. It adds nothing to the
        // count of files.
        QVERIFY(TestSupport::makeDir(song + QStringLiteral("/sub")));
        qint64 linkBytes = 0;
        for (qsizetype i = 0; i < links.size(); ++i) {
            QVERIFY(QFile::link(targets.at(i), song + links.at(i)));
            linkBytes += linkSize(targets.at(i));
        }
        // The songs folder as a link to ROLAND: a loop one level up.
        QVERIFY(QFile::link(songs, songs + QStringLiteral("/SONG0003.BR0")));

        // Starts at -1, which no scan can give, so the check below also proves that FolderSize has
        // set the value.
        qint64 total = -1;
        // The information file, the audio file and the six links: 8. Following just one of the
        // links would raise the number.
        QCOMPARE(FolderSize(song, total), quint32(2 + links.size()));
        QCOMPARE(total, SongInfoSize + AudioSize + linkBytes);

        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        QCOMPARE(songFolders(card), (QStringList{QStringLiteral("SONG0001"), QStringLiteral("SONG0002")}));
        QCOMPARE(card.Songs[0].Size, SongInfoSize + AudioSize + linkBytes);
        // Names come back as stored, filled with blanks to 8 characters.
        QCOMPARE(card.Songs[0].SongName, QStringLiteral("LOOPS   "));
        QCOMPARE(card.Songs[1].Size, SongInfoSize + AudioSize);
    }

    // ROLAND is a link to itself, so opening it fails with too many links. The card must count as
    // one without songs, and SongsDir still gets a usable default path.
    void rolandAsLinkLoop()
    {
        QTemporaryDir dir;
        const QString roland = dir.path() + QStringLiteral("/ROLAND");
        QVERIFY(QFile::link(roland, roland));
        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        QVERIFY(!card.HasSongs);
        QVERIFY(card.Songs.empty());
        QCOMPARE(card.SongsDir, dir.path() + QStringLiteral("/Roland/BR0/"));
        // The link itself is the only entry, and it counts as one file.
        QCOMPARE(FolderSize(dir.path()).files, 1u);
    }

    // Nests folders 20 deep, each with a file as many bytes long as its depth. A level that is
    // missed or counted twice therefore changes the total by its own amount.
    void songTwentyLevelsDeep()
    {
        QTemporaryDir dir;
        const QString songs = CardFixture::makeCard(dir.path());
        const QString song = CardFixture::makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-900"),
                                                   QStringLiteral("DEEP"));
        QString level = song;
        qint64 deepBytes = 0;
        for (int depth = 1; depth <= 20; ++depth) {
            level += QStringLiteral("/level %1").arg(depth);
            // Nothing else here makes the folders, so writeFile has to create the missing ones on
            // the way.
            QVERIFY(TestSupport::writeFile(level + QStringLiteral("/TAKE.BR0"), QByteArray(depth, 'd')));
            deepBytes += depth;
        }
        // A model-telling file deep down is not beside the song information.
        QVERIFY(TestSupport::writeFile(level + QStringLiteral("/SONGPRM.BR1"), "x"));

        qint64 total = -1;
        // The 2 files of the song, 20 in the levels and the one at the bottom: 23. Their sizes add
        // up to 468 + 1,000 + 210 + 1 = 1,679 bytes.
        QCOMPARE(FolderSize(song, total), 2u + 20u + 1u);
        QCOMPARE(total, SongInfoSize + AudioSize + deepBytes + 1);
        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        QCOMPARE(card.Songs.size(), size_t(1));
        QCOMPARE(card.Songs[0].Size, total);
        // The result stays the general BR-900/600, so the SONGPRM.BR1 twenty levels down had no
        // say in the model.
        QCOMPARE(card.Songs[0].CreatedWith, QStringLiteral("BR-900/600"));
    }

    // Puts 10,000 small files beside the real ones, to check that the count, the size, the title
    // and the model are still right in a very full folder.
    void tenThousandFilesInOneSong()
    {
        QTemporaryDir dir;
        const QString songs = CardFixture::makeCard(dir.path());
        const QString song = CardFixture::makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-900"),
                                                   QStringLiteral("WIDE"), QStringLiteral("Wide song"), AudioSize,
                                                   QStringLiteral("SONGINFO.BR0"));
        constexpr int count = 10000;
        for (int i = 0; i < count; ++i) {
            // The number is padded with zeros to five digits, from T00000.BR0 to T09999.BR0. The
            // QFile is closed at the end of each round, so the data is written out before the scan
            // and open files do not pile up.
            QFile file(song + QStringLiteral("/T%1.BR0").arg(i, 5, 10, QLatin1Char('0')));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("ab"), 2);
        }
        // The files that tell the model, in another letter case, among them.
        QVERIFY(TestSupport::writeFile(song + QStringLiteral("/effects2.br0"), QByteArray(24672, 'e')));
        // A title file is an 8-byte header and the text: 8 + 9 = 17 bytes.
        const qint64 titleFile = 8 + QByteArray("Wide song").size();
        // That makes 468 + 1,000 + 17 + 20,000 + 24,672 = 46,157 bytes.
        const qint64 expected = SongInfoSize + AudioSize + titleFile + 2 * count + 24672;

        qint64 total = -1;
        // Three files from makeSong, as the title adds one, then the 10,000 and the effects file:
        // 10,004.
        QCOMPARE(FolderSize(song, total), quint32(3 + count + 1));
        QCOMPARE(total, expected);
        QCOMPARE(DetectCreatedWith(song), QStringLiteral("BR-600"));
        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        QCOMPARE(card.Songs.size(), size_t(1));
        QCOMPARE(card.Songs[0].Size, expected);
        QCOMPARE(card.Songs[0].SongName, QStringLiteral("WIDE    "));
        QCOMPARE(card.Songs[0].Title, QStringLiteral("Wide song"));
        QCOMPARE(card.Songs[0].CreatedWith, QStringLiteral("BR-600"));
    }

    // A title file of 50,000,000 bytes must be counted at its full size, while only a bounded
    // start of it is read as the title.
    void fiftyMegabyteTitleFile()
    {
        QTemporaryDir dir;
        const QString songs = CardFixture::makeCard(dir.path());
        const QString song = CardFixture::makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                                   QStringLiteral("BIG"));
        constexpr qint64 size = 50 * 1000 * 1000;
        const QString path = song + QStringLiteral("/SongInfo.dat");
        // A sparse file has its full length without taking the space on the disk, which keeps the
        // test quick and small.
        QVERIFY(TestSupport::makeSparseFile(path, size));
        {
            // Header and the first words of the title; the rest is a hole of NULs.
            QFile file(path);
            // ReadWrite keeps the length of the file. WriteOnly alone would cut it to nothing, and
            // the hole would be gone.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write("RAvU0.92  Huge title"), 20);
            // The last 4 bytes are written right up to the end, so the size stays at 50,000,000.
            // This text lies far beyond the bound and must not show in the title.
            QVERIFY(file.seek(size - 4));
            QCOMPARE(file.write("end\n"), 4);
        }

        // Only the bounded start of the title is read, whatever the file's size.
        const QString title = ReadSongTitle(song);
        QCOMPARE(title.size(), qsizetype(SongTitleLayout::MaxTitleLength));
        // The length is given because the text holds NULs: 2 blanks, 10 letters and 2 NULs are 14.
        // ReadSongTitle thus returns the title untrimmed, unlike the song list further down.
        QVERIFY(title.startsWith(QLatin1String("  Huge title\0\0", 14)));

        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        QCOMPARE(card.Songs.size(), size_t(1));
        // The NULs of the hole up to the bound are trimmed like blanks.
        QCOMPARE(card.Songs[0].Title, QStringLiteral("Huge title"));
        QCOMPARE(card.Songs[0].Size, SongInfoSize + AudioSize + size);
    }

    // Uses folder and file names in mixed letter case, with blanks and with letters outside ASCII.
    // The card is built by hand, since makeCard would give it the usual names.
    void unusualNames()
    {
        QTemporaryDir dir;
        // Folders and files in the letter case other systems give them.
        const QString songs = dir.path() + QStringLiteral("/roland/br0");
        // 56 bytes are just what DiskInfoBuf is compared with below, so the whole buffer must come
        // from this file.
        QVERIFY(TestSupport::writeFile(songs + QStringLiteral("/DISKINF2.BR0"), QByteArray(56, 'k')));
        CardFixture::makeSong(songs, QStringLiteral("song 0003.br0"), QStringLiteral("BR-800"),
                              QStringLiteral("SPACES"), QStringLiteral("Title with spaces"));
        const QString unicode =
            CardFixture::makeSong(songs, QStringLiteral("SONG Ärger €.BR0"), QStringLiteral("BR-900"),
                                  QStringLiteral("UNICODE"), QString(), AudioSize, QStringLiteral("SongInf2.Br0"));
        // The 8-byte header and four letters, 12 bytes in all. The last one is a single byte 0xE9,
        // which is é in Latin-1 but not valid UTF-8, so the title must be decoded as Latin-1 to
        // give café.
        QVERIFY(TestSupport::writeFile(unicode + QStringLiteral("/songinfo.dat"), QByteArray("RAvU0.92caf\xe9", 12)));
        // Makes the song a Micro BR, although its information file was made for a BR-900.
        QVERIFY(TestSupport::writeFile(unicode + QStringLiteral("/Effects3.br1"), "m"));
        CardFixture::makeSong(songs, QStringLiteral("Song0001.Br0"), QStringLiteral("BR-80"), QStringLiteral("MIXED"),
                              QString(), AudioSize, QStringLiteral("songinfo.BR0"));

        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        QCOMPARE(card.RolandDir, dir.path() + QStringLiteral("/roland/"));
        QCOMPARE(card.SongsDir, songs + u'/');
        QCOMPARE(card.DiskInfoBuf, QByteArray(56, 'k'));
        QCOMPARE(card.Songs.size(), size_t(3));
        // Looks at the folder name instead of the position, because the order of the list is not
        // part of this test. The last branch checks its name as well, so an unexpected entry
        // fails.
        for (const SongListItem &item : card.Songs) {
            if (item.DirName == QStringLiteral("song 0003.br0")) {
                QCOMPARE(item.SongFolder, QStringLiteral("song 0003"));
                QCOMPARE(item.SongName, QStringLiteral("SPACES  "));
                QCOMPARE(item.Title, QStringLiteral("Title with spaces"));
            } else if (item.DirName == QStringLiteral("SONG Ärger €.BR0")) {
                QCOMPARE(item.SongName, QStringLiteral("UNICODE "));
                QCOMPARE(item.Title, QStringLiteral("café"));
                QCOMPARE(item.CreatedWith, QStringLiteral("Micro BR"));
                // 468 + 1,000 + 12 for the title file + 1 for the effects file = 1,481.
                QCOMPARE(item.Size, SongInfoSize + AudioSize + 12 + 1);
            } else {
                QCOMPARE(item.DirName, QStringLiteral("Song0001.Br0"));
                QCOMPARE(item.SongName, QStringLiteral("MIXED   "));
                QCOMPARE(item.CreatedWith, QStringLiteral("BR-80"));
            }
        }
        RecordingMessagePresenter messages;
        QCOMPARE(ReadSongName(unicode, messages), QStringLiteral("UNICODE "));
        // The name was found without a message to the user, although the file is spelled
        // SongInf2.Br0.
        QVERIFY(messages.messages.isEmpty());
    }

    void nameThatIsNoTextEndsTheScan()
    {
        // A folder name in bytes that are not text in the locale's encoding
        // (a card written by another system): the scan still ends and lists
        // the other songs whole.
        QTemporaryDir dir;
        const QString songs = CardFixture::makeCard(dir.path());
        CardFixture::makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("GOOD"));
        // Joined as raw bytes, because a QString cannot carry them unchanged. 0xFF and 0xFE occur
        // nowhere in valid UTF-8.
        const QByteArray raw = QFile::encodeName(songs) + "/SONG\xff\xfe.BR0";
        // Made with the system call for the same reason: Qt's own functions take a QString and
        // would encode the name anew.
        QCOMPARE(::mkdir(raw.constData(), 0755), 0);
        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        QVERIFY(card.HasSongs);
        // Only the good song is asked for. Whether the odd folder is listed too is left open, so
        // the number of songs is not checked.
        bool good = false;
        for (const SongListItem &item : card.Songs)
            good =
                good || (item.SongFolder == QStringLiteral("SONG0001") && item.SongName == QStringLiteral("GOOD    "));
        QVERIFY(good);
        // QTemporaryDir cannot remove a name that does not decode.
        QCOMPARE(::rmdir(raw.constData()), 0);
    }

    // Each row gives the kind of damage and what the scan must show: the songs listed, the content
    // of the disk information buffer, and the bytes on the whole card.
    void fileWhereFolderBelongs_data()
    {
        QTest::addColumn<Misplaced>("misplaced");
        QTest::addColumn<QStringList>("songFolders");
        QTest::addColumn<QByteArray>("diskInfo");
        QTest::addColumn<qint64>("cardBytes");  // every file under the card's root
        // The pattern the test puts into the buffer before the scan. Finding it afterwards means
        // that nothing was read into the buffer; the other value is what the fixture's file holds.
        const QByteArray stale(56, '\x5a');
        const QByteArray read(56, 'D');
        const QStringList one{QStringLiteral("SONG0001")};
        // The song: 468 + 1,000 + a title file of 12; the disk information file: 64.
        QTest::newRow("BR0 is a file") << Misplaced::SongsFolderIsFile << QStringList() << stale << qint64(100);
        QTest::newRow("ROLAND is a file") << Misplaced::RolandIsFile << QStringList() << stale << qint64(100);
        // The stray file is 468 bytes long and counts for the card but for no song: 64 + 1,480 +
        // 468 = 2,012.
        QTest::newRow("song folder is a file") << Misplaced::SongFolderIsFile << one << read << qint64(64 + 1480 + 468);
        QTest::newRow("song information is a folder")
            << Misplaced::InfoFileIsFolder << one << read << qint64(64 + 1480 + 4);
        // Without the title file the song has 1,468 bytes, and the file inside the folder of that
        // name adds 19.
        QTest::newRow("SongInfo.dat is a folder")
            << Misplaced::TitleFileIsFolder << one << read << qint64(64 + 1468 + 19);
        QTest::newRow("diskinf2.br0 is a folder") << Misplaced::DiskInfoIsFolder << one << stale << qint64(1480);
    }

    // Builds the tree in two steps: the first switch makes the base, the second spoils one thing
    // in it and adjusts what is expected of the song.
    void fileWhereFolderBelongs()
    {
        QFETCH(Misplaced, misplaced);
        QFETCH(QStringList, songFolders);
        QFETCH(QByteArray, diskInfo);
        QFETCH(qint64, cardBytes);

        QTemporaryDir dir;
        const QString root = dir.path();
        const QString songs = root + QStringLiteral("/ROLAND/BR0");
        QString song;
        switch (misplaced) {
        case Misplaced::SongsFolderIsFile:
            // Only the songs path itself is a file; the ROLAND folder above it is created by
            // writeFile.
            QVERIFY(TestSupport::writeFile(songs, QByteArray(100, 's')));
            break;
        case Misplaced::RolandIsFile:
            QVERIFY(TestSupport::writeFile(root + QStringLiteral("/ROLAND"), QByteArray(100, 'r')));
            break;
        default:
            CardFixture::makeCard(root);
            song = CardFixture::makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                         QStringLiteral("REAL"), QStringLiteral("Real"));
            break;
        }
        // The two files of the song and a title file with an 8-byte header and the 4 letters of
        // Real: 1,480 bytes.
        qint64 expectedSize = SongInfoSize + AudioSize + 8 + 4;
        QString expectedName = QStringLiteral("REAL    ");
        QString expectedTitle = QStringLiteral("Real");
        switch (misplaced) {
        case Misplaced::SongFolderIsFile:
            // The content is proper song information, so the only thing that keeps this entry off
            // the list is that it is a file.
            QVERIFY(
                TestSupport::writeFile(songs + QStringLiteral("/SONG0002.BR0"),
                                       CardFixture::songInfoBytes(QStringLiteral("BR-800"), QStringLiteral("FILE"))));
            break;
        case Misplaced::InfoFileIsFolder:
            // Renamed first, which frees the name for the folder made in the next step. The song's
            // name must then come from SONGINFO.BR0.
            QVERIFY(QFile::rename(song + QStringLiteral("/songinf2.br0"), song + QStringLiteral("/SONGINFO.BR0")));
            QVERIFY(TestSupport::writeFile(song + QStringLiteral("/songinf2.br0/inside"), "1234"));
            expectedSize += 4;
            break;
        case Misplaced::TitleFileIsFolder:
            QVERIFY(QFile::remove(song + QStringLiteral("/SongInfo.dat")));
            // The content begins like a real title file, yet the title must stay empty. It is 8 +
            // 11 = 19 bytes long and still counts toward the size of the song.
            QVERIFY(TestSupport::writeFile(song + QStringLiteral("/SongInfo.dat/inside"), "RAvU0.92Not a title"));
            expectedSize = SongInfoSize + AudioSize + 19;
            expectedTitle.clear();
            break;
        case Misplaced::DiskInfoIsFolder:
            QVERIFY(QFile::remove(songs + QStringLiteral("/diskinf2.br0")));
            QVERIFY(TestSupport::makeDir(songs + QStringLiteral("/diskinf2.br0")));
            break;
        default:
            break;
        }

        Dravelle_Info card;
        // Must come before ReadCard. In the rows without a readable disk information file, this
        // pattern has to be still there afterwards.
        card.DiskInfoBuf.fill('\x5a');
        card.ReadCard(cardVolume(root));
        // The leading :: picks the fixture's function; the plain name is the QFETCH variable here.
        QCOMPARE(::songFolders(card), songFolders);
        QCOMPARE(card.HasSongs, !songFolders.isEmpty());
        QCOMPARE(card.DiskInfoBuf, diskInfo);
        // Holds for the two cases without a songs folder as well, so code that appends a name to
        // SongsDir needs no special case.
        QVERIFY(card.SongsDir.endsWith(u'/'));
        // The list is empty in two of the rows, and Songs[0] must not be touched there.
        if (!songFolders.isEmpty()) {
            QCOMPARE(card.Songs[0].Size, expectedSize);
            QCOMPARE(card.Songs[0].SongName, expectedName);
            QCOMPARE(card.Songs[0].Title, expectedTitle);
            QCOMPARE(card.Songs[0].CreatedWith, QStringLiteral("BR-800"));
        }
        // The whole card's size, whatever lies where.
        qint64 total = -1;
        FolderSize(root, total);
        QCOMPARE(total, cardBytes);
    }

    // One backup in the library has a file where its BR folder should be. Reading it gives empty
    // answers, writing to it is refused, and the list shows it beside the good one.
    void libraryBackupWhoseSongIsAFile()
    {
        QTemporaryDir dir;
        const QString library = dir.path() + QStringLiteral("/Boss DA River");
        CardFixture::makeBackup(library, QStringLiteral("Good backup"), QStringLiteral("BR-800"),
                                QStringLiteral("GOOD"));
        const QString brFile = library + QStringLiteral("/Broken backup/BR");
        QVERIFY(TestSupport::writeFile(brFile,
                                       CardFixture::songInfoBytes(QStringLiteral("BR-800"), QStringLiteral("FILE"))));

        qint64 total = -1;
        // A path to a file counts as a folder with nothing in it: no files and 0 bytes, not the
        // size of the file itself.
        QCOMPARE(FolderSize(brFile, total), 0u);
        QCOMPARE(total, 0);
        QCOMPARE(DetectCreatedWith(brFile), QStringLiteral("???"));
        QCOMPARE(ReadSongTitle(brFile), QString());
        RecordingMessagePresenter messages;
        QCOMPARE(ReadSongName(brFile, messages), QString());
        QVERIFY(messages.messages.isEmpty());
        // Both writes must report failure, and the comparison after them shows that the file still
        // has its old bytes. Its content is valid song information, so only the kind of entry can
        // be the reason for the refusal.
        QVERIFY(!WriteSongName(QStringLiteral("NEW"), brFile));
        QVERIFY(!WriteSongTitle(brFile, QStringLiteral("New")));
        QCOMPARE(TestSupport::readFile(brFile),
                 CardFixture::songInfoBytes(QStringLiteral("BR-800"), QStringLiteral("FILE")));

        cSongBackups backups;
        // The path is handed over with its closing slash, as ReadCard does for SongsDir.
        backups.LibraryDir = library + u'/';
        // The broken backup is counted too, so the user can see it in the list; its size of 0 and
        // the unknown model mark it.
        QCOMPARE(backups.ScanBackups(), 2);
        for (const SongBackupsListItem &item : backups.Items) {
            if (item.SongFolderName == QStringLiteral("Broken backup")) {
                QCOMPARE(item.Size, 0);
                QCOMPARE(item.CreatedWith, QStringLiteral("???"));
            } else {
                QCOMPARE(item.CreatedWith, QStringLiteral("BR-800"));
                // 1,468 bytes, as makeBackup was given no title here and so no title file adds to
                // the sum.
                QCOMPARE(item.Size, SongInfoSize + AudioSize);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestScanStress)
#include "tst_scanStress.moc"
