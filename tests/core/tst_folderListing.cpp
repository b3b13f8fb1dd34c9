// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFolderListing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }

    void listsEntriesOnce()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path();
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/plain.bin"), QByteArray(123, 'x')));
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/.hidden"), QByteArray(7, 'h')));
        QVERIFY(TestSupport::makeDir(root + QStringLiteral("/Sub Folder")));
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/Sub Folder/deep"), QByteArray(1000, 'd')));

        const FolderListing listing(root);
        QVERIFY(listing.isValid());
        QCOMPARE(listing.folder(), root + u'/');
        QCOMPARE(listing.entries().size(), 3);

        const FolderEntry *plain = listing.find(QStringLiteral("plain.bin"));
        QVERIFY(plain);
        QVERIFY(!plain->isDir && !plain->isSymLink && !plain->isHidden);
        QCOMPARE(plain->size, 123);
        QVERIFY(plain->lastModified.isValid());
        QCOMPARE(plain->lastModified.timeSpec(), Qt::LocalTime);

        const FolderEntry *hidden = listing.find(QStringLiteral(".hidden"));
        QVERIFY(hidden && hidden->isHidden);

        const FolderEntry *sub = listing.findFolder(QStringLiteral("sub folder"));
        QVERIFY(sub);
        QCOMPARE(sub->name, QStringLiteral("Sub Folder"));
        QVERIFY(!listing.findFile(QStringLiteral("Sub Folder")));
        QVERIFY(!listing.findFolder(QStringLiteral("plain.bin")));

        // Size scans skip the conversion of times.
        const FolderListing quick(root, FolderListing::Times::Skip);
        QCOMPARE(quick.entries().size(), 3);
        QCOMPARE(quick.find(QStringLiteral("plain.bin"))->size, 123);
        QVERIFY(quick.find(QStringLiteral("plain.bin"))->lastModified.isNull());
    }

    void nonAsciiNames()
    {
        QTemporaryDir dir;
        QVERIFY(TestSupport::writeFile(dir.path() + QStringLiteral("/Café Ünder.BR0"), "x"));
        const FolderListing listing(dir.path());
        QCOMPARE(listing.entries().size(), 1);
        QCOMPARE(listing.entries().first().name, QStringLiteral("Café Ünder.BR0"));
        QVERIFY(listing.findFile(QStringLiteral("CAFÉ ÜNDER.br0")));
    }

    void missingFolderIsInvalid()
    {
        QTemporaryDir dir;
        const FolderListing missing(dir.path() + QStringLiteral("/nothing"));
        QVERIFY(!missing.isValid());
        QVERIFY(missing.entries().isEmpty());
        QVERIFY(TestSupport::writeFile(dir.path() + QStringLiteral("/file"), "x"));
        QVERIFY(!FolderListing(dir.path() + QStringLiteral("/file")).isValid());
        QCOMPARE(missing.pathOf(QStringLiteral("A")), dir.path() + QStringLiteral("/nothing/A"));
    }

    void caseInsensitiveLookupPrefersExact()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/SONGINFO.BR0"), "upper"));
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/songinfo.br0"), "lower"));
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/Effects2.Br0"), "mixed"));
        const FolderListing listing(root);
        QCOMPARE(listing.find(QStringLiteral("SONGINFO.BR0"))->name, QStringLiteral("SONGINFO.BR0"));
        QCOMPARE(listing.find(QStringLiteral("songinfo.br0"))->name, QStringLiteral("songinfo.br0"));
        QCOMPARE(listing.findFile(QStringLiteral("EFFECTS2.BR0"))->name, QStringLiteral("Effects2.Br0"));
        QCOMPARE(listing.pathOf(QStringLiteral("effects2.br0")), root + QStringLiteral("/Effects2.Br0"));
        QCOMPARE(listing.pathOf(QStringLiteral("absent.dat")), root + QStringLiteral("/absent.dat"));
        QVERIFY(!listing.find(QStringLiteral("effects2")));
    }

    void linksAreDescribedNotFollowed()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/big"), QByteArray(5000, 'b')));
        QVERIFY(TestSupport::makeDir(root + QStringLiteral("/folder")));
        QVERIFY(QFile::link(QStringLiteral("big"), root + QStringLiteral("/toFile")));
        QVERIFY(QFile::link(QStringLiteral("folder"), root + QStringLiteral("/toFolder")));
        QVERIFY(QFile::link(QStringLiteral("gone"), root + QStringLiteral("/dangling")));

        const FolderListing listing(root);
        QCOMPARE(listing.entries().size(), 5);
        const FolderEntry *toFile = listing.find(QStringLiteral("toFile"));
        QVERIFY(toFile && toFile->isSymLink && !toFile->isDir);
        QCOMPARE(toFile->size, qint64(QByteArray("big").size()));
        const FolderEntry *toFolder = listing.find(QStringLiteral("TOFOLDER"));
        QVERIFY(toFolder && toFolder->isSymLink && !toFolder->isDir);
        QVERIFY(!listing.findFolder(QStringLiteral("toFolder")));
        const FolderEntry *dangling = listing.find(QStringLiteral("dangling"));
        QVERIFY(dangling && dangling->isSymLink);
        QCOMPARE(dangling->size, 4);
    }

    void matchesPattern_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::newRow("song") << QStringLiteral("SONG0001.BR0") << QStringLiteral("SONG*.BR0") << true;
        QTest::newRow("lower case") << QStringLiteral("song0001.br0") << QStringLiteral("SONG*.BR0") << true;
        QTest::newRow("empty star") << QStringLiteral("SONG.BR0") << QStringLiteral("SONG*.BR0") << true;
        QTest::newRow("long star") << QStringLiteral("SONG my take.BR0") << QStringLiteral("SONG*.BR0") << true;
        QTest::newRow("other extension") << QStringLiteral("SONG0001.BR1") << QStringLiteral("SONG*.BR0") << false;
        QTest::newRow("extra suffix") << QStringLiteral("SONG0001.BR0.bak") << QStringLiteral("SONG*.BR0") << false;
        QTest::newRow("prefix") << QStringLiteral("xSONG0001.BR0") << QStringLiteral("SONG*.BR0") << false;
        QTest::newRow("question marks") << QStringLiteral("SONG0012.BR0") << QStringLiteral("SONG????.BR0") << true;
        QTest::newRow("too few for ?") << QStringLiteral("SONG012.BR0") << QStringLiteral("SONG????.BR0") << false;
        QTest::newRow("star backtracks") << QStringLiteral("SONG.BR0.BR0") << QStringLiteral("SONG*.BR0") << true;
        QTest::newRow("only star") << QStringLiteral("anything") << QStringLiteral("*") << true;
        QTest::newRow("empty name") << QString() << QStringLiteral("*") << true;
        QTest::newRow("empty name, letters") << QString() << QStringLiteral("A*") << false;
        QTest::newRow("non-ASCII case") << QStringLiteral("ÉTÉ.BR0") << QStringLiteral("été.br0") << true;
    }
    void matchesPattern()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        QCOMPARE(MatchesPattern(name, pattern), matches);
    }

    void resolvesNamesAndPaths()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(TestSupport::makeDir(root + QStringLiteral("/Roland/Br0/song0001.br0")));
        QCOMPARE(ResolveName(root, QStringLiteral("ROLAND")), root + QStringLiteral("/Roland"));
        QCOMPARE(ResolveName(root + u'/', QStringLiteral("roland")), root + QStringLiteral("/Roland"));
        QCOMPARE(ResolveName(root, QStringLiteral("missing")), root + QStringLiteral("/missing"));
        QCOMPARE(ResolvePath(root, QStringLiteral("ROLAND/BR0")), root + QStringLiteral("/Roland/Br0"));
        QCOMPARE(ResolvePath(root, QStringLiteral("ROLAND/BR0/SONG0001.BR0")),
                 root + QStringLiteral("/Roland/Br0/song0001.br0"));
        QCOMPARE(ResolvePath(root, QStringLiteral("ROLAND/XX/YY")), root + QStringLiteral("/Roland/XX/YY"));
    }

    void runTimeOperations()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/file"), "abc"));
        QVERIFY(DirectoryExists(root));
        QVERIFY(!DirectoryExists(root + QStringLiteral("/file")));
        QVERIFY(FileExists(root + QStringLiteral("/file")));
        QVERIFY(!FileExists(root));
        QVERIFY(!FileExists(QString()));

        QVERIFY(CreateDir(root + QStringLiteral("/new")));
        QVERIFY(DirectoryExists(root + QStringLiteral("/new")));
        QVERIFY(!CreateDir(root + QStringLiteral("/new")));          // exists already
        QVERIFY(!CreateDir(root + QStringLiteral("/no/parent")));    // one level only
        QVERIFY(!DirectoryExists(root + QStringLiteral("/no")));

        QVERIFY(DiskFree(root) >= 0);
        QCOMPARE(DiskFree(root + QStringLiteral("/does/not/exist")), -1);
        QVERIFY(GetCurrentDir().endsWith(u'/'));
        QCOMPARE(GetCurrentDir(), QDir::currentPath() + u'/');
    }
};

QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_folderListing.moc"
