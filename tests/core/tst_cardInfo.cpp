// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "support/CardFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

namespace {

using CardFixture::cardVolume;
using CardFixture::songFolders;
// Relative paths of a tree and their sizes (-1: a folder).
using TreeFiles = QMap<QString, qint64>;

}  // namespace

// Most tests build a card in a temporary folder, read it with ReadCard and check the record it
// fills. The others call the size functions or LocaleCompare directly, or sort a record filled by
// hand.
class TestCardInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }

    void freshRecordIsEmpty()
    {
        const Dravelle_Info card;
        // Both buffers have their full length before anything is read, so fixed offsets such as
        // mid(48, 8) are valid from the start.
        QCOMPARE(card.DiskInfoBuf, QByteArray(56, '\0'));
        QCOMPARE(card.SongInfoBuf, QByteArray(468, '\0'));
        QCOMPARE(int(card.Model), 0);
        QVERIFY(card.RootDir.isEmpty() && card.SongsDir.isEmpty());
        QVERIFY(!card.HasSongs);
        QVERIFY(card.Songs.empty());
        QVERIFY(!card.CurrentSong());
        QVERIFY(!card.SortAscending);
        // No column has the number -1, so the first SortSongs call on a real column counts as a
        // new column and sorts ascending.
        QCOMPARE(card.LastSortColumn, -1);
    }

    void folderSizeExample()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/a"), QByteArray(10, 'a')));
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/b"), QByteArray(20, 'b')));
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/sub/c"), QByteArray(5, 'c')));
        // Starts at a value no sum can have, so the check shows that the call wrote to it.
        qint64 total = -1;
        // Files are counted through all levels: a, b and sub/c make 3, with 10 + 20 + 5 = 35
        // bytes. The folder sub adds to neither number.
        QCOMPARE(FolderSize(root, total), 3u);
        QCOMPARE(total, 35);
        // The one-argument form returns both numbers in one value, and a closing slash on the path
        // changes nothing.
        QCOMPARE(FolderSize(root + u'/').bytes, 35);

        QVERIFY(TestSupport::makeDir(root + QStringLiteral("/empty/inner")));
        QCOMPARE(FolderSize(root + QStringLiteral("/empty"), total), 0u);
        QCOMPARE(total, 0);
        // Preset to 99 to show that a missing folder sets the total to 0 and does not leave the
        // caller's old value.
        total = 99;
        QCOMPARE(FolderSize(root + QStringLiteral("/missing"), total), 0u);
        QCOMPARE(total, 0);
        QCOMPARE(FolderSize(root + QStringLiteral("/a"), total), 0u);  // a file, not a folder
        QCOMPARE(total, 0);
    }

    void folderSizeCountsHiddenAndNeverFollowsLinks()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + QStringLiteral("/tree");
        // Names beginning with a dot are hidden on Unix and left out of a QDir listing unless
        // asked for. Here both the hidden file and the file inside a hidden folder must count.
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/.hidden"), QByteArray(7, 'h')));
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/.dot folder/f"), QByteArray(3, 'f')));
        QVERIFY(TestSupport::writeFile(dir.path() + QStringLiteral("/outside"), QByteArray(100000, 'o')));
        QVERIFY(TestSupport::makeDir(root + QStringLiteral("/sub")));
        // A link back up the tree, one to a big file outside, one dangling.
        QVERIFY(QFile::link(QStringLiteral(".."), root + QStringLiteral("/sub/up")));
        QVERIFY(QFile::link(QStringLiteral("../outside"), root + QStringLiteral("/big")));
        QVERIFY(QFile::link(QStringLiteral("nowhere"), root + QStringLiteral("/sub/gone")));
        // A link counts as one file whose size is the length of its target text: 2 + 10 + 7 = 19
        // bytes.
        const qint64 links = QByteArray("..").size() + QByteArray("../outside").size() + QByteArray("nowhere").size();
        qint64 total = 0;
        // Five entries: .hidden, f and the three links. The total is 7 + 3 + 19 = 29; following
        // "big" would add 100000 bytes, and following "up" would lead back into the tree.
        QCOMPARE(FolderSize(root, total), 5u);
        QCOMPARE(total, 7 + 3 + links);
    }

    // What a copy of a tree takes on a file system of clusters: `files`
    // maps a relative path to its size ("-" for a folder of its own).
    void allocatedSizeCountsClusters_data()
    {
        QTest::addColumn<qint64>("unit");
        QTest::addColumn<TreeFiles>("files");
        QTest::addColumn<qint64>("clusters");  // what the tree takes, in units
        const qint64 k32 = 32 * 1024;
        using Files = TreeFiles;
        // The tree's own folder always takes one.
        QTest::newRow("nothing in it") << k32 << Files{} << qint64(1);
        // One byte fills a whole cluster, and with the cluster of the tree's own folder that makes
        // 2.
        QTest::newRow("one byte") << k32 << Files{{QStringLiteral("A"), 1}} << qint64(2);
        QTest::newRow("exactly one cluster") << k32 << Files{{QStringLiteral("A"), k32}} << qint64(2);
        // Sizes are rounded up: 32768 bytes fit one cluster, 32769 need two. With the folder that
        // gives 2 in the row above and 3 here.
        QTest::newRow("one cluster and one byte") << k32 << Files{{QStringLiteral("A"), k32 + 1}} << qint64(3);
        // A file without content has no cluster of its own; only its entry in the folder takes
        // room, and that fits the folder's one cluster.
        QTest::newRow("empty files take none")
            << k32 << Files{{QStringLiteral("A"), 0}, {QStringLiteral("B"), 0}} << qint64(1);
        // The tree, X, Y and Z take one each and the file A one more, which makes 5. The size -1
        // marks Z as an empty folder.
        QTest::newRow("nested folders, one each")
            << k32 << Files{{QStringLiteral("X/Y/A"), 1}, {QStringLiteral("X/Z"), -1}} << qint64(5);
        // In order: the tree's folder 1, A 1, B 2 because 4097 is one byte over a cluster, and C
        // 1. That is 5 units, or 20480 bytes.
        QTest::newRow("small files on 4 KiB")
            << qint64(4096) << Files{{QStringLiteral("A"), 1}, {QStringLiteral("B"), 4097}, {QStringLiteral("C"), 468}}
            << qint64(1 + 1 + 2 + 1);
    }

    void allocatedSizeCountsClusters()
    {
        QFETCH(qint64, unit);
        QFETCH(TreeFiles, files);
        QFETCH(qint64, clusters);
        QTemporaryDir dir;
        const QString root = dir.path() + QStringLiteral("/tree");
        // Needed for the row without files: the tree would not exist otherwise, and a missing tree
        // gives 0 instead of one cluster.
        QVERIFY(TestSupport::makeDir(root));
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            // A negative size means a folder, while 0 is a real, empty file, so the test must be
            // for less than 0.
            if (it.value() < 0)
                QVERIFY(TestSupport::makeDir(root + u'/' + it.key()));
            else
                QVERIFY(TestSupport::makeSparseFile(root + u'/' + it.key(), it.value()));
        }
        // The result is in bytes, while the table counts clusters.
        QCOMPARE(AllocatedSize(root, unit), clusters * unit);
        QCOMPARE(AllocatedSize(root + u'/', unit), clusters * unit);
    }

    void allocatedSizeOfFoldersAndOddPaths()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + QStringLiteral("/tree");
        // A folder of many names outgrows one cluster: 1,000 entries of 32
        // bytes times three, and "." and "..".
        for (int i = 0; i < 1000; ++i)
            QVERIFY(TestSupport::writeFile(root + QStringLiteral("/TAKE%1.BR0").arg(i, 4, 10, QLatin1Char('0')),
                                           QByteArray()));
        // The files are empty, so the folder alone is measured: (1000 * 3 + 2) * 32 = 96064 bytes.
        // Two clusters hold 65536 and three hold 98304, so it takes three.
        QCOMPARE(AllocatedSize(root, 32 * 1024), 3 * 32 * 1024);
        QCOMPARE(AllocatedSize(dir.path() + QStringLiteral("/missing"), 4096), 0);
        // A link given as the tree is never followed.
        QVERIFY(QFile::link(root, dir.path() + QStringLiteral("/link")));
        // The target holds 1000 files, so 0 shows that the link itself was refused. FolderSize
        // treats a link given as its start in the same way, although it counts links found inside
        // a tree.
        QCOMPARE(AllocatedSize(dir.path() + QStringLiteral("/link"), 4096), 0);
        QCOMPARE(FolderSize(dir.path() + QStringLiteral("/link")).files, 0u);
    }

    void noSongsFolder()
    {
        QTemporaryDir dir;
        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        QVERIFY(!card.HasSongs);
        QVERIFY(card.Songs.empty());
        // The paths are filled in even when nothing is there, with "Roland" and "BR0" as the
        // folder names. Code that needs songs has to check HasSongs, not whether SongsDir is
        // empty.
        QCOMPARE(card.RootDir, dir.path() + u'/');
        QCOMPARE(card.RolandDir, dir.path() + QStringLiteral("/Roland/"));
        QCOMPARE(card.SongsDir, dir.path() + QStringLiteral("/Roland/BR0/"));
        // The model comes from the volume, so it is known without any songs folder.
        QCOMPARE(int(card.Model), 6);
        QCOMPARE(card.DiskInfoBuf, QByteArray(56, '\0'));
    }

    void scanSkipsWhatIsNoSongFolder()
    {
        QTemporaryDir dir;
        const QString songs = CardFixture::makeCard(dir.path());
        QVERIFY(TestSupport::writeFile(songs + QStringLiteral("/SONG0003.BR0"), "a plain file"));
        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        // The songs folder exists this time, but HasSongs stays false until at least one song
        // folder is found in it.
        QVERIFY(!card.HasSongs);
        QVERIFY(card.Songs.empty());

        // This folder and the next two each break one part of the name rule: a leading dot, the
        // ending BR1, and a beginning other than SONG. Their contents are valid, so only the name
        // can exclude them.
        CardFixture::makeSong(songs, QStringLiteral(".SONG0004.BR0"), QStringLiteral("BR-800"),
                              QStringLiteral("HIDDEN"));
        CardFixture::makeSong(songs, QStringLiteral("SONG0005.BR1"), QStringLiteral("BR-800"), QStringLiteral("OTHER"));
        CardFixture::makeSong(songs, QStringLiteral("TAKE0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("OTHER"));
        CardFixture::makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("ONLY"));
        // The link has a fitting name and leads to a real song folder. If it were accepted, the
        // same song would be listed twice.
        QVERIFY(QFile::link(QStringLiteral("SONG0001.BR0"), songs + QStringLiteral("/SONG0009.BR0")));
        card.ReadCard(cardVolume(dir.path()));
        QVERIFY(card.HasSongs);
        QCOMPARE(songFolders(card), QStringList{QStringLiteral("SONG0001")});
        // Exactly one song: nothing is selected.
        QVERIFY(!card.CurrentSong());
        QCOMPARE(card.DiskInfoBuf, QByteArray(56, 'D'));
    }

    void scanFillsItems()
    {
        QTemporaryDir dir;
        const QString songs = CardFixture::makeCard(dir.path());
        // The blanks and the line end around the title are there to be trimmed; they still count
        // in the folder's size. SONG0002 is made before SONG0001, so the order expected below is
        // not the order of creation.
        const QString first = CardFixture::makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-900"),
                                                    QStringLiteral("SECOND"), QStringLiteral("  B title\r\n"), 300);
        // This song was made as BR-900 but must be listed as BR-600. It is the only song here with
        // an EFFECTS2.BR0 file, and this one has 24672 bytes.
        QVERIFY(TestSupport::writeFile(first + QStringLiteral("/EFFECTS2.BR0"), QByteArray(24672, 'e')));
        QVERIFY(TestSupport::writeFile(first + QStringLiteral("/.hidden take"), QByteArray(28, 'h')));
        // The song information is stored under SONGINFO.BR0 here, and the scan has to find it
        // under that name as well.
        CardFixture::makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-80"), QStringLiteral("FIRST"),
                              QString(), 100, QStringLiteral("SONGINFO.BR0"));
        // Without song information, but with a title file.
        const QString bare = songs + QStringLiteral("/SONG0010.BR0");
        QVERIFY(TestSupport::writeFile(bare + QStringLiteral("/SongInfo.dat"), "RAvU0.92not shown"));
        QVERIFY(TestSupport::writeFile(bare + QStringLiteral("/TAKE.BR0"), QByteArray(50, 't')));

        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        QVERIFY(card.HasSongs);
        QCOMPARE(songFolders(card),
                 (QStringList{QStringLiteral("SONG0001"), QStringLiteral("SONG0002"), QStringLiteral("SONG0010")}));

        const SongListItem &one = card.Songs[0];
        QCOMPARE(one.DirName, QStringLiteral("SONG0001.BR0"));
        // The song name keeps the blanks that fill its 8 characters, while the title is trimmed.
        // Code comparing names must allow for the padding.
        QCOMPARE(one.SongName, QStringLiteral("FIRST   "));
        QCOMPARE(one.CreatedWith, QStringLiteral("BR-80"));
        QCOMPARE(one.Title, QString());
        // An empty title means no title file, so only the song information of 468 bytes and the
        // 100 bytes of the take count.
        QCOMPARE(one.Size, 468 + 100);
        QVERIFY(one.InfoFlag);
        // The tag is the four bytes at offsets 28 to 31 of the song information.
        QCOMPARE(one.InfoTag, CardFixture::songInfoBytes(QStringLiteral("BR-80"), QStringLiteral("FIRST")).mid(28, 4));

        const SongListItem &two = card.Songs[1];
        QCOMPARE(two.CreatedWith, QStringLiteral("BR-600"));
        QCOMPARE(two.Title, QStringLiteral("B title"));
        // The title file takes 8 bytes plus its untrimmed text of 11. The sum is 468 + 300 + 24672
        // + 28 + 8 + 11 = 25487, with the hidden take included.
        QCOMPARE(two.Size, 468 + 300 + 24672 + 28 + 8 + QByteArray("  B title\r\n").size());

        const SongListItem &empty = card.Songs[2];
        QCOMPARE(empty.SongName, QString());
        // The folder has a title file, but without song information its title is not shown. The
        // folder is still listed, and its size counts that file with 17 bytes.
        QCOMPARE(empty.Title, QString());
        QCOMPARE(empty.CreatedWith, QString());
        QVERIFY(empty.InfoTag.isEmpty());
        QVERIFY(!empty.InfoFlag);
        QCOMPARE(empty.Size, 17 + 50);

        // The first song is selected, with its song information loaded.
        QVERIFY(card.CurrentSong());
        // With several songs the first is selected after the scan; with exactly one, as in
        // scanSkipsWhatIsNoSongFolder, none is.
        QCOMPARE(card.CurrentSong()->SongFolder, QStringLiteral("SONG0001"));
        QCOMPARE(card.CurrentIndex, 0);
        // The path is built from the real folder name with its ending and closes with a slash,
        // whereas SongFolder is the name without the ending.
        QCOMPARE(card.CurrentFolder, songs + QStringLiteral("/SONG0001.BR0/"));
        QCOMPARE(card.SongInfoBuf.mid(48, 8), QByteArray("FIRST   "));
    }

    void shortInfoFileNeverShowsAnotherSong()
    {
        QTemporaryDir dir;
        const QString songs = CardFixture::makeCard(dir.path());
        CardFixture::makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                              QStringLiteral("LONGNAME"));
        const QString shortSong = songs + QStringLiteral("/SONG0002.BR0");
        // Cut after 30 bytes, so the file ends before the song name at offset 48.
        QVERIFY(TestSupport::writeFile(shortSong + QStringLiteral("/songinf2.br0"),
                                       CardFixture::songInfoBytes(QStringLiteral("BR-800"), QStringLiteral("X"), 30)));
        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        QCOMPARE(card.Songs.size(), size_t(2));
        // Whatever order the listing gave, the short file reads as zeros.
        QCOMPARE(card.Songs[0].SongName, QStringLiteral("LONGNAME"));
        // LONGNAME fills all 8 characters of the name. If the buffer were reused without clearing
        // it, that name would appear here.
        QCOMPARE(card.Songs[1].SongName, QString());
        QCOMPARE(card.Songs[1].CreatedWith, QString());
        QVERIFY(!card.Songs[1].InfoFlag);
        card.SelectSong(QStringLiteral("SONG0002"));
        // SONG0001 was loaded when the card was read, so the 438 bytes behind the short file must
        // have been set to zero by this selection.
        QCOMPARE(card.SongInfoBuf.mid(30), QByteArray(468 - 30, '\0'));
    }

    void songAbove4GiB()
    {
        QTemporaryDir dir;
        const QString songs = CardFixture::makeCard(dir.path());
        const QString folder = CardFixture::makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                                     QStringLiteral("HUGE"), QString(), 0);
        // 5 GiB + 3 bytes is 5368709123, more than 32 bits can hold; cut to 32 bits it would look
        // like 1 GiB + 3.
        const qint64 huge = Q_INT64_C(5) * 1024 * 1024 * 1024 + 3;
        // A sparse file has this size without its bytes being written. It lies in a subfolder, so
        // the size must also come from below the song folder.
        QVERIFY(TestSupport::makeSparseFile(folder + QStringLiteral("/sub/TRACK.BR0"), huge));
        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        QCOMPARE(card.Songs.size(), size_t(1));
        QCOMPARE(card.Songs[0].Size, huge + 468);
    }

    void mixedCaseFoldersOnCaseSensitiveDisk()
    {
        QTemporaryDir dir;
        // On a case-sensitive disk "Roland/Br0" is not the path "ROLAND/BR0", so the folders have
        // to be found by comparing names without regard to case.
        const QString songs = dir.path() + QStringLiteral("/Roland/Br0");
        CardFixture::makeSong(songs, QStringLiteral("song0001.br0"), QStringLiteral("BR-532"), QStringLiteral("lower"),
                              QStringLiteral("Title"));
        QVERIFY(TestSupport::writeFile(songs + QStringLiteral("/DISKINF2.BR0"), QByteArray(56, 'Q')));
        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path(), QStringLiteral("BOSS_BR-532")));
        QCOMPARE(int(card.Model), 1);
        QCOMPARE(card.RolandDir, dir.path() + QStringLiteral("/Roland/"));
        // The path keeps the spelling found on the disk. With a fixed spelling, later file access
        // would miss the folder.
        QCOMPARE(card.SongsDir, dir.path() + QStringLiteral("/Roland/Br0/"));
        QVERIFY(card.HasSongs);
        QCOMPARE(card.Songs.size(), size_t(1));
        // The ending is recognised in small letters too, and both names keep their case, which
        // matters because SelectSong compares case exactly.
        QCOMPARE(card.Songs[0].DirName, QStringLiteral("song0001.br0"));
        QCOMPARE(card.Songs[0].SongFolder, QStringLiteral("song0001"));
        QCOMPARE(card.Songs[0].SongName, QStringLiteral("lower   "));
        QCOMPARE(card.Songs[0].Title, QStringLiteral("Title"));
        QCOMPARE(card.DiskInfoBuf, QByteArray(56, 'Q'));
    }

    void titleComesFromTheScannedFolder()
    {
        QTemporaryDir dir;
        const QString songs = CardFixture::makeCard(dir.path());
        // "SONG01 .BR0" trims to "SONG01"; another folder has that name.
        CardFixture::makeSong(songs, QStringLiteral("SONG01 .BR0"), QStringLiteral("BR-800"), QStringLiteral("A"),
                              QStringLiteral("own title"));
        CardFixture::makeSong(songs, QStringLiteral("SONG01.BR0"), QStringLiteral("BR-800"), QStringLiteral("B"),
                              QStringLiteral("other title"));
        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        QCOMPARE(card.Songs.size(), size_t(2));
        // Both items have the same SongFolder, so the expected title is chosen by DirName, and the
        // test does not depend on which comes first. A title looked up through the trimmed name
        // would give both items "other title".
        for (const SongListItem &item : card.Songs) {
            QCOMPARE(item.SongFolder, QStringLiteral("SONG01"));
            QCOMPARE(item.Title,
                     item.DirName == QLatin1String("SONG01 .BR0") ? QStringLiteral("own title")
                                                                  : QStringLiteral("other title"));
        }
    }

    void diskInfoKeptWhenMissing()
    {
        QTemporaryDir dir;
        const QString songs = CardFixture::makeCard(dir.path());
        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        QCOMPARE(card.DiskInfoBuf, QByteArray(56, 'D'));
        // With the file gone, the next read leaves the buffer as it was, so the 56 bytes of the
        // first read are still there.
        QVERIFY(QFile::remove(songs + QStringLiteral("/diskinf2.br0")));
        card.ReadCard(cardVolume(dir.path()));
        QCOMPARE(card.DiskInfoBuf, QByteArray(56, 'D'));
        QVERIFY(TestSupport::writeFile(songs + QStringLiteral("/diskinf2.br0"), QByteArray(10, 'S')));
        card.ReadCard(cardVolume(dir.path()));
        // A short file does replace the old content: 10 bytes from the file, then 46 zeros, and no
        // "D" left from before.
        QCOMPARE(card.DiskInfoBuf, QByteArray(10, 'S') + QByteArray(46, '\0'));
    }

    void sortToggles()
    {
        QTemporaryDir dir;
        const QString songs = CardFixture::makeCard(dir.path());
        // Folder, name, title, size and model are spread so that the columns sorted below give
        // different orders. A mixed-up column number therefore shows in the result.
        CardFixture::makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                              QStringLiteral("CHARLIE"), QStringLiteral("b"), 300);
        CardFixture::makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-532"), QStringLiteral("ALPHA"),
                              QStringLiteral("c"), 100);
        CardFixture::makeSong(songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-864"), QStringLiteral("BRAVO"),
                              QStringLiteral("a"), 200);
        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        QCOMPARE(songFolders(card),
                 (QStringList{QStringLiteral("SONG0001"), QStringLiteral("SONG0002"), QStringLiteral("SONG0003")}));

        const QStringList byName = {QStringLiteral("SONG0002"), QStringLiteral("SONG0003"), QStringLiteral("SONG0001")};
        QStringList reversedByName = byName;
        std::reverse(reversedByName.begin(), reversedByName.end());

        // Column 1 is the name: ALPHA, BRAVO, CHARLIE stand for songs 2, 3, 1. Sorting the same
        // column again turns the direction round.
        card.SortSongs(1);
        QVERIFY(card.SortAscending);
        QCOMPARE(card.LastSortColumn, 1);
        QCOMPARE(songFolders(card), byName);
        card.SortSongs(1);
        QVERIFY(!card.SortAscending);
        QCOMPARE(songFolders(card), reversedByName);
        card.SortSongs(1);
        QCOMPARE(songFolders(card), byName);

        // Column 3 is the title. The direction is ascending before this call as well, so the order
        // a, b, c, which is songs 3, 1, 2, is what shows the new column.
        card.SortSongs(3);  // another column: ascending
        QVERIFY(card.SortAscending);
        QCOMPARE(songFolders(card),
                 (QStringList{QStringLiteral("SONG0003"), QStringLiteral("SONG0001"), QStringLiteral("SONG0002")}));
        // Column 4 is the model: BR-532, BR-800, BR-864 give songs 2, 1, 3.
        card.SortSongs(4);
        QCOMPARE(songFolders(card),
                 (QStringList{QStringLiteral("SONG0002"), QStringLiteral("SONG0001"), QStringLiteral("SONG0003")}));
        card.SortSongs(0);
        QCOMPARE(songFolders(card),
                 (QStringList{QStringLiteral("SONG0001"), QStringLiteral("SONG0002"), QStringLiteral("SONG0003")}));
        card.SortSongs(0);
        QCOMPARE(songFolders(card),
                 (QStringList{QStringLiteral("SONG0003"), QStringLiteral("SONG0002"), QStringLiteral("SONG0001")}));
        // The selection follows its song.
        QCOMPARE(card.CurrentSong()->SongFolder, QStringLiteral("SONG0001"));

        // A rescan keeps the state: the same column toggles on.
        card.ReadCard(cardVolume(dir.path()));
        QCOMPARE(card.LastSortColumn, 0);
        QVERIFY(!card.SortAscending);
        // The last sort before the rescan was descending on column 0, so this call turns it to
        // ascending. Had the rescan reset the state, the call would have counted as the first one.
        card.SortSongs(0);
        QVERIFY(card.SortAscending);
        QCOMPARE(songFolders(card),
                 (QStringList{QStringLiteral("SONG0001"), QStringLiteral("SONG0002"), QStringLiteral("SONG0003")}));

        // An unknown column must return before the state is touched. Otherwise 7 would be
        // remembered, and the next sort on column 0 would not toggle.
        card.SortSongs(7);  // no such column: nothing changes
        QCOMPARE(card.LastSortColumn, 0);
        QVERIFY(card.SortAscending);
    }

    void sortBySizeAbove2GiB()
    {
        Dravelle_Info card;
        const qint64 small = Q_INT64_C(1000);
        const qint64 big = Q_INT64_C(3) * 1024 * 1024 * 1024;
        const qint64 bigger = Q_INT64_C(7) * 1024 * 1024 * 1024;
        // The list is filled by hand, since sorting needs no card on disk. As signed 32-bit
        // numbers, 3 GiB and 7 GiB would both become -1073741824, so B and C would tie and come
        // before A.
        for (const auto &[name, size] : {std::pair{"B", big}, std::pair{"A", small}, std::pair{"C", bigger}}) {
            SongListItem item;
            item.DirName = QLatin1String(name) + QStringLiteral(".BR0");
            item.SongFolder = QLatin1String(name);
            item.Size = size;
            card.Songs.push_back(item);
        }
        card.SortSongs(2);
        QCOMPARE(songFolders(card), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        card.SortSongs(2);
        QCOMPARE(songFolders(card), (QStringList{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}));
    }

    void selectSongAndClear()
    {
        QTemporaryDir dir;
        const QString songs = CardFixture::makeCard(dir.path());
        CardFixture::makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("ONE"));
        CardFixture::makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"), QStringLiteral("TWO"));
        Dravelle_Info card;
        card.ReadCard(cardVolume(dir.path()));
        card.SelectSong(QStringLiteral("song0002"));  // letter case counts
        // No song matches, so the selection made by ReadCard stays on the first one and is not
        // cleared.
        QCOMPARE(card.CurrentIndex, 0);
        card.SelectSong(QStringLiteral("SONG0002"));
        QCOMPARE(card.CurrentIndex, 1);
        QCOMPARE(card.CurrentSong()->SongName, QStringLiteral("TWO     "));
        // Selecting also loads the song information, so the buffer and the current song always
        // change together here.
        QCOMPARE(card.SongInfoBuf.mid(48, 8), QByteArray("TWO     "));
        card.ClearSongs();
        QVERIFY(card.Songs.empty());
        // Clearing the list drops the selection too; an index left behind would point into an
        // empty list.
        QVERIFY(!card.CurrentSong());
    }

    void localeCompare_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("order");  // -1, 0 or 1
        QTest::newRow("digits") << QStringLiteral("SONG0002") << QStringLiteral("SONG0010") << -1;
        // By character code the capital would come first, as B is 66 and b is 98. The expected
        // order is the opposite.
        QTest::newRow("small letter before capital") << QStringLiteral("b") << QStringLiteral("B") << -1;
        QTest::newRow("capital after small letter") << QStringLiteral("B") << QStringLiteral("b") << 1;
        QTest::newRow("equal texts") << QStringLiteral("same") << QStringLiteral("same") << 0;
        // The letters are compared before their case, so a comes before B although its code, 97,
        // is higher than 66.
        QTest::newRow("letters before case") << QStringLiteral("apple") << QStringLiteral("Banana") << -1;
        // The accented letter counts as an e and so comes before h; by character code it would
        // follow every plain letter.
        QTest::newRow("accents follow their letter") << QStringLiteral("été") << QStringLiteral("hiver") << -1;
        // The first letters differ only in case, which alone would put the small s first. The
        // missing last letter of "Song" weighs more, so the shorter text comes first.
        QTest::newRow("case decides last") << QStringLiteral("Song") << QStringLiteral("songs") << -1;
    }

    void localeCompare()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, order);
        const int result = LocaleCompare(left, right);
        // Only the sign of the result counts: a result of -5 gives 0 - 1 = -1. Callers should not
        // rely on exactly -1 or 1.
        QCOMPARE((result > 0) - (result < 0), order);
    }
};

QTEST_GUILESS_MAIN(TestCardInfo)
#include "tst_cardInfo.moc"
