// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks, against real files on disk, how a folder is read into entries and how names are then
// looked up in it, along with the helpers that read the start of a file, match wildcards, resolve
// paths and query or create folders. Qt Test calls the private slots one by one, and a slot whose
// name ends in _data supplies the rows for the slot it is named after. Tests that need files build
// them in their own QTemporaryDir, which is deleted at the end of the slot, so no test depends on
// files left by another. Within a test the files come first and the FolderListing after them,
// since its entries are compared with what was on disk when it was built.
class TestFolderListing : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test recognises this name and runs it once, before the first test.
    void initTestCase() { TestSupport::initTestEnvironment(); }

    void listsEntriesOnce()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path();
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/plain.bin"), QByteArray(123, 'x')));
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/.hidden"), QByteArray(7, 'h')));
        QVERIFY(TestSupport::makeDir(root + QStringLiteral("/Sub Folder")));
        // The nested file proves that a listing covers one level: with it on disk the count below
        // is still 3, for plain.bin, .hidden and Sub Folder.
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/Sub Folder/deep"), QByteArray(1000, 'd')));

        const FolderListing listing(root);
        QVERIFY(listing.isValid());
        // The folder is kept with a trailing slash even when given without one, so a name can be
        // appended directly.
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

        // Lookup ignores case, but the entry keeps the spelling on disk: asking for "sub folder"
        // yields "Sub Folder".
        const FolderEntry *sub = listing.findFolder(QStringLiteral("sub folder"));
        QVERIFY(sub);
        QCOMPARE(sub->name, QStringLiteral("Sub Folder"));
        // findFile and findFolder also filter by kind, so a name that exists as the other kind
        // gives null, just like an absent one.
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
        // É and Ü differ in case here too, so a comparison that folds only A to Z would miss this
        // file.
        QVERIFY(listing.findFile(QStringLiteral("CAFÉ ÜNDER.br0")));
    }

    void missingFolderIsInvalid()
    {
        QTemporaryDir dir;
        const FolderListing missing(dir.path() + QStringLiteral("/nothing"));
        QVERIFY(!missing.isValid());
        QVERIFY(missing.entries().isEmpty());
        QVERIFY(TestSupport::writeFile(dir.path() + QStringLiteral("/file"), "x"));
        // A path that exists but is a plain file makes the listing invalid too, not a listing with
        // one entry.
        QVERIFY(!FolderListing(dir.path() + QStringLiteral("/file")).isValid());
        // pathOf still works on an invalid listing: with no entry to match, it joins the folder
        // and the name as asked.
        QCOMPARE(missing.pathOf(QStringLiteral("A")), dir.path() + QStringLiteral("/nothing/A"));
    }

    void caseInsensitiveLookupPrefersExact()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        // The first two names differ only in case, so this test needs a case-sensitive file
        // system. Elsewhere the second write would land in the first file and one of the exact
        // lookups would return the wrong spelling.
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/SONGINFO.BR0"), "upper"));
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/songinfo.br0"), "lower"));
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/Effects2.Br0"), "mixed"));
        const FolderListing listing(root);
        QCOMPARE(listing.find(QStringLiteral("SONGINFO.BR0"))->name, QStringLiteral("SONGINFO.BR0"));
        QCOMPARE(listing.find(QStringLiteral("songinfo.br0"))->name, QStringLiteral("songinfo.br0"));
        QCOMPARE(listing.findFile(QStringLiteral("EFFECTS2.BR0"))->name, QStringLiteral("Effects2.Br0"));
        // pathOf returns the spelling on disk when an entry matches without regard to case, and
        // the asked spelling when none does, so callers can also use it for files yet to be
        // created.
        QCOMPARE(listing.pathOf(QStringLiteral("effects2.br0")), root + QStringLiteral("/Effects2.Br0"));
        QCOMPARE(listing.pathOf(QStringLiteral("absent.dat")), root + QStringLiteral("/absent.dat"));
        // The whole name must match, extension included; "effects2" does not find Effects2.Br0.
        QVERIFY(!listing.find(QStringLiteral("effects2")));
    }

    void linksAreDescribedNotFollowed()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/big"), QByteArray(5000, 'b')));
        QVERIFY(TestSupport::makeDir(root + QStringLiteral("/folder")));
        // The target is relative and stored in the link as written, which is what the sizes
        // checked below depend on.
        QVERIFY(QFile::link(QStringLiteral("big"), root + QStringLiteral("/toFile")));
        QVERIFY(QFile::link(QStringLiteral("folder"), root + QStringLiteral("/toFolder")));
        QVERIFY(QFile::link(QStringLiteral("gone"), root + QStringLiteral("/dangling")));

        const FolderListing listing(root);
        QCOMPARE(listing.entries().size(), 5);
        const FolderEntry *toFile = listing.find(QStringLiteral("toFile"));
        QVERIFY(toFile && toFile->isSymLink && !toFile->isDir);
        // The size of a link is the length of its target text: 3 for "big", not the 5000 bytes of
        // the file it points to.
        QCOMPARE(toFile->size, qint64(QByteArray("big").size()));
        const FolderEntry *toFolder = listing.find(QStringLiteral("TOFOLDER"));
        QVERIFY(toFolder && toFolder->isSymLink && !toFolder->isDir);
        // A link to a folder is not a folder here, so code that walks down through findFolder does
        // not leave the tree or loop through links.
        QVERIFY(!listing.findFolder(QStringLiteral("toFolder")));
        const FolderEntry *dangling = listing.find(QStringLiteral("dangling"));
        QVERIFY(dangling && dangling->isSymLink);
        // A dangling link is still listed, with size 4 for the text "gone".
        QCOMPARE(dangling->size, 4);
    }

    // Without times, folders are known from the listing's own type field;
    // nothing else may change.
    void typesAreTheSameWithoutTimes()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/take.BR0"), QByteArray(300, 't')));
        QVERIFY(TestSupport::makeDir(root + QStringLiteral("/SONG0001.BR0")));
        QVERIFY(TestSupport::makeDir(root + QStringLiteral("/.hidden folder")));
        QVERIFY(QFile::link(QStringLiteral("SONG0001.BR0"), root + QStringLiteral("/toFolder")));
        QVERIFY(QFile::link(QStringLiteral("gone"), root + QStringLiteral("/dangling")));

        const FolderListing timed(root, FolderListing::Times::Read);
        const FolderListing quick(root, FolderListing::Times::Skip);
        QCOMPARE(quick.entries().size(), 5);
        QCOMPARE(timed.entries().size(), quick.entries().size());
        // Equal counts, plus every timed name being found in quick, show that both modes list the
        // same set, as no two of these names differ only in case.
        for (const FolderEntry &entry : timed.entries()) {
            const FolderEntry *same = quick.find(entry.name);
            QVERIFY2(same, qPrintable(entry.name));
            QCOMPARE(same->isDir, entry.isDir);
            QCOMPARE(same->isSymLink, entry.isSymLink);
            QCOMPARE(same->isHidden, entry.isHidden);
            QCOMPARE(same->size, entry.size);
        }
        QVERIFY(quick.findFolder(QStringLiteral("SONG0001.BR0")));
        QVERIFY(quick.find(QStringLiteral(".hidden folder"))->isHidden);
        QVERIFY(quick.find(QStringLiteral("toFolder"))->isSymLink);
        QVERIFY(!quick.findFolder(QStringLiteral("toFolder")));
    }

    // Times as numbers are the same instants as the local times, for files
    // and folders, before and after the epoch; the local time is not made.
    void epochTimesAreTheSameInstants()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        const QDateTime recent(QDate(2024, 5, 1), QTime(10, 0, 1, 250), Qt::UTC);
        // Two seconds before the epoch, so modifiedMs must be able to go negative: -2000 here.
        const QDateTime early(QDate(1969, 12, 31), QTime(23, 59, 58), Qt::UTC);
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/recent.BR0"), "r"));
        QVERIFY(TestSupport::writeFile(root + QStringLiteral("/early.BR0"), "e"));
        QVERIFY(TestSupport::makeDir(root + QStringLiteral("/SONG0001.BR0")));
        for (const auto &[name, time] :
             {std::pair{QStringLiteral("recent.BR0"), recent}, std::pair{QStringLiteral("early.BR0"), early}}) {
            QFile file(root + u'/' + name);
            // setFileTime needs an open file, and ReadWrite opens it without truncating. The file
            // closes at the end of each pass, before any listing is made.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
        }

        const FolderListing timed(root, FolderListing::Times::Read);
        const FolderListing epoch(root, FolderListing::Times::Epoch);
        const FolderListing quick(root, FolderListing::Times::Skip);
        QCOMPARE(epoch.entries().size(), 3);
        for (const FolderEntry &entry : epoch.entries()) {
            const FolderEntry *local = timed.find(entry.name);
            QVERIFY2(local, qPrintable(entry.name));
            QVERIFY(entry.lastModified.isNull());
            // Validity is a separate flag because no number can stand for "no time": zero and
            // negative values are real instants. Read fills both forms, Epoch only the number,
            // Skip neither.
            QVERIFY(entry.hasModifiedMs && local->hasModifiedMs);
            QCOMPARE(entry.modifiedMs, local->lastModified.toMSecsSinceEpoch());
            QCOMPARE(local->modifiedMs, entry.modifiedMs);
            QCOMPARE(entry.isDir, local->isDir);
            QCOMPARE(entry.size, local->size);
            QVERIFY(!quick.find(entry.name)->hasModifiedMs);
        }
        // Whole seconds at least; the second the file system keeps.
        QCOMPARE(epoch.find(QStringLiteral("recent.BR0"))->modifiedMs / 1000, recent.toSecsSinceEpoch());
        QCOMPARE(epoch.find(QStringLiteral("early.BR0"))->modifiedMs / 1000, early.toSecsSinceEpoch());
    }

    void readFileStart_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<QByteArray>("expected");

        // Four bytes replace four, so the length stays 512, and the distinct start shows that
        // reading begins at offset 0.
        const QByteArray song = QByteArray(512, 's').replace(0, 4, "SI02");
        QTest::newRow("first bytes of a longer file") << song << qint64(468) << song.left(468);
        // A file shorter than the limit counts as success, not as a failed read.
        QTest::newRow("file shorter than asked") << QByteArray("short") << qint64(468) << QByteArray("short");
        QTest::newRow("exactly as long as asked") << song.left(48) << qint64(48) << song.left(48);
        // A limit of -1 means the whole file, whereas 0 below means no bytes at all.
        QTest::newRow("whole file") << song << qint64(-1) << song;
        QTest::newRow("empty file, whole") << QByteArray() << qint64(-1) << QByteArray();
        QTest::newRow("empty file, some") << QByteArray() << qint64(10) << QByteArray();
        QTest::newRow("nothing asked") << song << qint64(0) << QByteArray();
    }

    void readFileStart()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, maxBytes);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/songinf2.br0");
        QVERIFY(TestSupport::writeFile(path, content));

        // Both outputs start with wrong values, so a call that leaves either untouched fails, even
        // in the rows that expect empty bytes.
        QByteArray bytes("left over");
        qint64 size = -1;
        QVERIFY(ReadFileStart(path, maxBytes, bytes, &size));
        QCOMPARE(bytes, expected);
        // The size reported is that of the whole file, not of the part read: 512 in the first row,
        // though only 468 bytes are returned.
        QCOMPARE(size, qint64(content.size()));
    }

    void readFileStartRefusesMissingFilesAndFolders()
    {
        QTemporaryDir dir;
        QVERIFY(TestSupport::makeDir(dir.path() + QStringLiteral("/SONGINFO.BR0")));
        QByteArray bytes("left over");
        QVERIFY(!ReadFileStart(dir.path() + QStringLiteral("/missing"), 468, bytes));
        // A failed read clears the buffer, so old content cannot be taken for the file's. The size
        // pointer is optional and left out here.
        QVERIFY(bytes.isEmpty());
        QVERIFY(!ReadFileStart(dir.path() + QStringLiteral("/SONGINFO.BR0"), 468, bytes));
        // Folders are refused with a limit and without one. On Unix a folder can be opened for
        // reading like a file, so a successful open alone proves nothing.
        QVERIFY(!ReadFileStart(dir.path() + QStringLiteral("/SONGINFO.BR0"), -1, bytes));
        QVERIFY(bytes.isEmpty());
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
        // The pattern must cover the name from its first to its last character, so neither a
        // suffix nor, in the next row, a prefix is tolerated.
        QTest::newRow("extra suffix") << QStringLiteral("SONG0001.BR0.bak") << QStringLiteral("SONG*.BR0") << false;
        QTest::newRow("prefix") << QStringLiteral("xSONG0001.BR0") << QStringLiteral("SONG*.BR0") << false;
        // Each question mark takes exactly one character: "0012" fills four, while "012" in the
        // next row leaves one unfilled.
        QTest::newRow("question marks") << QStringLiteral("SONG0012.BR0") << QStringLiteral("SONG????.BR0") << true;
        QTest::newRow("too few for ?") << QStringLiteral("SONG012.BR0") << QStringLiteral("SONG????.BR0") << false;
        // If the star takes nothing, the first ".BR0" matches but a second is left over; the
        // matcher has to go back and let the star take the first one.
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
        // Creates the missing parents as well, unlike CreateDir, which is tested further down.
        QVERIFY(TestSupport::makeDir(root + QStringLiteral("/Roland/Br0/song0001.br0")));
        QCOMPARE(ResolveName(root, QStringLiteral("ROLAND")), root + QStringLiteral("/Roland"));
        // A root with a trailing slash must not produce a double slash in the result.
        QCOMPARE(ResolveName(root + u'/', QStringLiteral("roland")), root + QStringLiteral("/Roland"));
        QCOMPARE(ResolveName(root, QStringLiteral("missing")), root + QStringLiteral("/missing"));
        QCOMPARE(ResolvePath(root, QStringLiteral("ROLAND/BR0")), root + QStringLiteral("/Roland/Br0"));
        QCOMPARE(ResolvePath(root, QStringLiteral("ROLAND/BR0/SONG0001.BR0")),
                 root + QStringLiteral("/Roland/Br0/song0001.br0"));
        // Each part is resolved in turn: ROLAND becomes Roland, then XX is not found, so it and
        // everything after it stay as asked.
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
        // The two checks exclude each other: a folder is not a file, and a file is not a folder.
        QVERIFY(!FileExists(root));
        QVERIFY(!FileExists(QString()));

        QVERIFY(CreateDir(root + QStringLiteral("/new")));
        QVERIFY(DirectoryExists(root + QStringLiteral("/new")));
        QVERIFY(!CreateDir(root + QStringLiteral("/new")));        // exists already
        QVERIFY(!CreateDir(root + QStringLiteral("/no/parent")));  // one level only
        QVERIFY(!DirectoryExists(root + QStringLiteral("/no")));

        QVERIFY(DiskFree(root) >= 0);
        // Failure is -1, not 0, which keeps it apart from a disk that is full.
        QCOMPARE(DiskFree(root + QStringLiteral("/does/not/exist")), -1);
        QVERIFY(GetCurrentDir().endsWith(u'/'));
        QCOMPARE(GetCurrentDir(), QDir::currentPath() + u'/');
    }
};

// Builds a main() with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_folderListing.moc"
