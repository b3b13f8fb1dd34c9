// SPDX-License-Identifier: GPL-3.0-or-later
// Card and backup files that try to hurt: links that lead out of the song
// folder, pipes and devices named like the recorder's files, giant files,
// and folder names that are not valid in the locale's encoding.
#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "common/Messages.h"
#include "library/SongBackups.h"
#include "platform/FolderListing.h"
#include "support/CardFixture.h"
#include "support/TestDoubles.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <ftw.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>

namespace {

constexpr qint64 OneGiB = qint64(1) << 30;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Removes a tree by its bytes: QTemporaryDir cannot remove names that do not
// decode.
void removeTree(const QString &folder)
{
    ::nftw(
        native(folder).constData(), [](const char *path, const struct stat *, int, FTW *) { return ::remove(path); },
        16, FTW_DEPTH | FTW_PHYS);
}

// The process's peak resident memory in bytes.
qint64 peakMemory()
{
    struct rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

qint64 peakMemoryGrowth(qint64 before)
{
    return peakMemory() - before;
}

bool makeFifo(const QString &path)
{
    return ::mkfifo(native(path).constData(), 0644) == 0;
}

// Runs `work` on another thread and waits for it. Should it block on a pipe,
// the test fails instead of hanging: every pipe of `pipes` is then opened
// for writing and closed again, which gives a blocked reader its end of
// file, so that the thread can be joined.
bool finishesWithoutBlocking(const std::function<void()> &work, const QStringList &pipes)
{
    QSemaphore done;
    QThread *thread = QThread::create([&] {
        work();
        done.release();
    });
    thread->start();
    bool finished = false;
    for (int waited = 0; waited < 200 && !finished; ++waited)
        finished = done.tryAcquire(1, 100);
    if (!finished) {
        while (!thread->wait(100)) {
            for (const QString &pipe : pipes) {
                const int fd = ::open(native(pipe).constData(), O_RDWR | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        }
    }
    thread->wait();
    delete thread;
    return finished;
}

// The songs folder of a card with one plain song SONG0000.BR0.
QString cardWithOneSong(const QString &root)
{
    const QString songs = CardFixture::makeCard(root);
    CardFixture::makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("KEEPME"),
                          QStringLiteral("Kept title"), 1000, QStringLiteral("SONGINFO.BR0"));
    return songs;
}

}  // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }

    // A restored song whose files are links, as a crafted backup brings them
    // onto the card: writing its name and title must not reach the files the
    // links point to, neither another song of the card nor a file elsewhere.
    void writersNeverFollowLinks_data()
    {
        QTest::addColumn<QString>("linkedFile");  // the song folder's entry that is a link
        QTest::addColumn<bool>("absolute");
        QTest::newRow("song information, relative, to another song") << QStringLiteral("songinf2.br0") << false;
        QTest::newRow("song information, absolute") << QStringLiteral("songinf2.br0") << true;
        QTest::newRow("fallback song information, relative") << QStringLiteral("SONGINFO.BR0") << false;
        QTest::newRow("title, relative, to another song") << QStringLiteral("SongInfo.dat") << false;
        QTest::newRow("title, absolute") << QStringLiteral("SongInfo.dat") << true;
    }
    void writersNeverFollowLinks()
    {
        QFETCH(QString, linkedFile);
        QFETCH(bool, absolute);
        QTemporaryDir dir;
        const QString songs = cardWithOneSong(dir.path() + QStringLiteral("/card"));
        QVERIFY(TestSupport::writeFile(dir.path() + QStringLiteral("/home/important.txt"),
                                       CardFixture::songInfoBytes(QString(), QStringLiteral("PRECIOUS"))));
        const QString slot = songs + QStringLiteral("/SONG0001.BR0");
        QVERIFY(TestSupport::makeDir(slot));
        QVERIFY(TestSupport::writeFile(slot + QStringLiteral("/TAKE0001.BR0"), "audio"));
        const bool isTitle = linkedFile == QLatin1String("SongInfo.dat");
        if (isTitle) {
            QVERIFY(
                TestSupport::writeFile(slot + QStringLiteral("/SONGINFO.BR0"),
                                       CardFixture::songInfoBytes(QStringLiteral("BR-800"), QStringLiteral("OWN"))));
        }
        const QString target = absolute ? dir.path() + QStringLiteral("/home/important.txt")
                                        : QStringLiteral("../SONG0000.BR0/")
                + (isTitle ? QStringLiteral("SongInfo.dat") : QStringLiteral("SONGINFO.BR0"));
        QVERIFY(QFile::link(target, slot + u'/' + linkedFile));
        const QByteArray outside = TestSupport::snapshot(dir.path() + QStringLiteral("/home"));
        const QByteArray otherSong = TestSupport::snapshot(songs + QStringLiteral("/SONG0000.BR0"));

        QString error;
        if (isTitle) {
            QVERIFY(!WriteSongTitle(slot, QStringLiteral("A new title"), &error));
            QCOMPARE(error, QStringLiteral("Is a symbolic link"));
            // The song's own name is written as usual.
            QVERIFY(WriteSongName(QStringLiteral("NEWNAME"), slot, &error));
        } else {
            QVERIFY(!WriteSongName(QStringLiteral("NEWNAME"), slot, &error));
            QCOMPARE(error, QStringLiteral("Is a symbolic link"));
            QVERIFY(WriteSongTitle(slot, QStringLiteral("A new title"), &error));
        }
        QCOMPARE(TestSupport::snapshot(dir.path() + QStringLiteral("/home")), outside);
        QCOMPARE(TestSupport::snapshot(songs + QStringLiteral("/SONG0000.BR0")), otherSong);
        QVERIFY(QFileInfo(slot + u'/' + linkedFile).isSymLink());
    }

    // Reading for the dialogs and the scans treats a link as unreadable: no
    // byte of the file it points to shows up.
    void readersTreatLinksAsUnreadable()
    {
        QTemporaryDir dir;
        const QString songs = cardWithOneSong(dir.path() + QStringLiteral("/card"));
        QVERIFY(TestSupport::writeFile(
            dir.path() + QStringLiteral("/home/secret.txt"),
            QByteArray("RAvU0.92") + CardFixture::songInfoBytes(QStringLiteral("BR-532"), QStringLiteral("SECRET"))));
        const QString slot = songs + QStringLiteral("/SONG0001.BR0");
        QVERIFY(TestSupport::makeDir(slot));
        QVERIFY(QFile::link(QStringLiteral("../SONG0000.BR0/SONGINFO.BR0"), slot + QStringLiteral("/songinf2.br0")));
        QVERIFY(QFile::link(dir.path() + QStringLiteral("/home/secret.txt"), slot + QStringLiteral("/SongInfo.dat")));

        RecordingMessagePresenter messages;
        QCOMPARE(ReadSongName(slot, messages), QStringLiteral("0"));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(ReadSongTitle(slot), QString());
        QCOMPARE(DetectCreatedWith(slot), QString());
        QByteArray buffer;
        QVERIFY(!ReadSongInfoBytes(slot + QStringLiteral("/songinf2.br0"), buffer));
        QCOMPARE(buffer, QByteArray(SongInfoLayout::ReadLength, '\0'));

        Dravelle_Info card;
        card.ReadCard(CardFixture::cardVolume(dir.path() + QStringLiteral("/card")));
        QCOMPARE(CardFixture::songFolders(card), (QStringList{QStringLiteral("SONG0000"), QStringLiteral("SONG0001")}));
        const SongListItem &linked = card.Songs[1];
        QCOMPARE(linked.SongName, QString());
        QCOMPARE(linked.Title, QString());
        QCOMPARE(linked.CreatedWith, QString());
        QVERIFY(!linked.InfoFlag);
        QCOMPARE(card.Songs[0].SongName, QStringLiteral("KEEPME  "));
    }

    // A pipe (or a device) named like a file that Corvane reads must not
    // block any scan or read, and counts as unreadable.
    void specialFilesDoNotBlock_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("device");
        QTest::newRow("pipe SongInfo.dat") << QStringLiteral("SongInfo.dat") << false;
        QTest::newRow("pipe songinf2.br0") << QStringLiteral("songinf2.br0") << false;
        QTest::newRow("pipe SONGINFO.BR0") << QStringLiteral("SONGINFO.BR0") << false;
        QTest::newRow("pipe diskinf2.br0") << QStringLiteral("diskinf2.br0") << false;
        QTest::newRow("device songinf2.br0") << QStringLiteral("songinf2.br0") << true;
        QTest::newRow("device SongInfo.dat") << QStringLiteral("SongInfo.dat") << true;
    }
    void specialFilesDoNotBlock()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, device);
        QTemporaryDir dir;
        const QString root = dir.path() + QStringLiteral("/card");
        const QString songs = cardWithOneSong(root);
        const QString library = dir.path() + QStringLiteral("/library");
        const QString backup = CardFixture::makeBackup(library, QStringLiteral("Shared song"), QStringLiteral("BR-800"),
                                                       QStringLiteral("SHARED"), QStringLiteral("Backup title"));
        const bool onDisk = fileName == QLatin1String("diskinf2.br0");
        const QString song = songs + QStringLiteral("/SONG0001.BR0");
        QVERIFY(TestSupport::makeDir(song));
        QVERIFY(TestSupport::writeFile(song + QStringLiteral("/TAKE0001.BR0"), QByteArray(100, 't')));

        QStringList places;
        if (onDisk) {
            places << songs + u'/' + fileName;
            QVERIFY(QFile::remove(places.first()));
        } else {
            places << song + u'/' + fileName << backup + u'/' + fileName;
            QFile::remove(places.last());
        }
        for (const QString &place : places) {
            if (device) {
                // The null device: reading it gives nothing, but Corvane must
                // not read a device at all.
                if (::mknod(native(place).constData(), S_IFCHR | 0644, makedev(1, 3)) != 0)
                    QSKIP("Making a device node needs root (CAP_MKNOD)");
            } else {
                QVERIFY(makeFifo(place));
            }
        }

        Dravelle_Info card;
        cSongBackups backups;
        backups.LibraryDir = library;
        QString title, backupTitle, backupName, created;
        RecordingMessagePresenter messages;
        QVERIFY2(finishesWithoutBlocking(
                     [&] {
                         card.ReadCard(CardFixture::cardVolume(root));
                         backups.ScanBackups();
                         title = ReadSongTitle(song);
                         created = DetectCreatedWith(song);
                         backupTitle = ReadSongTitle(backup);
                         backupName = ReadSongName(backup, messages);
                     },
                     places),
                 "a read blocked on a special file");

        QCOMPARE(CardFixture::songFolders(card), (QStringList{QStringLiteral("SONG0000"), QStringLiteral("SONG0001")}));
        QCOMPARE(card.Songs[0].SongName, QStringLiteral("KEEPME  "));
        QCOMPARE(card.Songs[1].Size, qint64(100));  // a special file counts as 0 bytes
        QCOMPARE(backups.Count, 1);
        QByteArray bytes;
        for (const QString &place : places)
            QVERIFY(!ReadFileStart(place, 100, bytes));
        if (onDisk) {
            // The disk information was not read: the buffer stays as it was.
            QCOMPARE(card.DiskInfoBuf, QByteArray(DiskInfoLayout::ReadLength, '\0'));
        } else if (fileName == QLatin1String("SongInfo.dat")) {
            QCOMPARE(title, QString());
            QCOMPARE(backupTitle, QString());
            QCOMPARE(backupName, QStringLiteral("SHARED  "));
        } else {
            QCOMPARE(card.Songs[1].SongName, QString());
            QCOMPARE(card.Songs[1].CreatedWith, QString());
            QCOMPARE(created, QString());
            // The backup's own song information is the special file only
            // when it replaced the preferred name.
            if (fileName == QLatin1String("songinf2.br0"))
                QCOMPARE(backupName, QStringLiteral("0"));
        }
    }

    // A title file of 1 GiB (sparse: no disk used) is read only as far as
    // the bound: the scan returns a bounded title and the folder's true size.
    void giantFilesAreReadOnlyToTheBound()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + QStringLiteral("/card");
        const QString songs = cardWithOneSong(root);
        const QString song = songs + QStringLiteral("/SONG0001.BR0");
        QVERIFY(TestSupport::makeDir(song));
        const QString titlePath = song + QStringLiteral("/SongInfo.dat");
        const QString infoPath = song + QStringLiteral("/songinf2.br0");
        QVERIFY(TestSupport::makeSparseFile(titlePath, OneGiB));
        QVERIFY(TestSupport::makeSparseFile(infoPath, OneGiB));
        QVERIFY(TestSupport::makeSparseFile(songs + QStringLiteral("/diskinf2.br0"), OneGiB));
        {
            QFile title(titlePath);
            QVERIFY(title.open(QIODevice::ReadWrite));
            QCOMPARE(title.write("RAvU0.92Giant title"), 19);
            QFile info(infoPath);
            QVERIFY(info.open(QIODevice::ReadWrite));
            const QByteArray bytes = CardFixture::songInfoBytes(QStringLiteral("BR-800"), QStringLiteral("GIANT"));
            QCOMPARE(info.write(bytes), bytes.size());
        }

        const qint64 before = peakMemory();
        QByteArray bytes;
        qint64 size = 0;
        QVERIFY(ReadFileStart(titlePath, 4096, bytes, &size));
        QCOMPARE(bytes.size(), 4096);
        QCOMPARE(size, OneGiB);

        const QString title = ReadSongTitle(song);
        QCOMPARE(title.size(), qsizetype(SongTitleLayout::MaxTitleLength));
        QVERIFY(title.startsWith(QStringLiteral("Giant title")));

        Dravelle_Info card;
        card.ReadCard(CardFixture::cardVolume(root));
        QCOMPARE(card.Songs.size(), size_t(2));
        const SongListItem &giant = card.Songs[1];
        QCOMPARE(giant.Title, QStringLiteral("Giant title"));
        QCOMPARE(giant.SongName, QStringLiteral("GIANT   "));
        QCOMPARE(giant.CreatedWith, QStringLiteral("BR-800"));
        QCOMPARE(giant.Size, 2 * OneGiB);
        QCOMPARE(card.DiskInfoBuf, QByteArray(DiskInfoLayout::ReadLength, '\0'));
        // Reading the whole title file would have cost more than 1 GiB.
        QVERIFY2(peakMemoryGrowth(before) < 256 * 1024 * 1024, qPrintable(QString::number(peakMemoryGrowth(before))));
    }

    // Names whose bytes are not valid UTF-8 (the tests run with
    // LANG=en_US.UTF-8): the listing flags them and still reaches them.
    void listingFlagsNamesThatDoNotRoundTrip()
    {
        QTemporaryDir dir;
        const QByteArray raw = "take\xff\xfe.BR0";
        QVERIFY(TestSupport::writeFile(dir.path() + QStringLiteral("/plain.BR0"), "p"));
        QVERIFY(TestSupport::writeFile(dir.path() + QStringLiteral("/Été.BR0"), "e"));
        const int fd =
            ::open(QByteArray(native(dir.path()) + '/' + raw).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "raw bytes", 9), ssize_t(9));
        ::close(fd);

        const FolderListing listing(dir.path());
        QCOMPARE(listing.entries().size(), 3);
        QVERIFY(listing.find(QStringLiteral("plain.BR0"))->nameRoundTrips);
        QVERIFY(listing.find(QStringLiteral("Été.BR0"))->nameRoundTrips);
        const FolderEntry *odd = nullptr;
        for (const FolderEntry &entry : listing.entries()) {
            if (!entry.nameRoundTrips)
                odd = &entry;
        }
        QVERIFY(odd);
        QCOMPARE(odd->encodedName(), raw);
        QCOMPARE(odd->size, 9);
        QVERIFY(QFile::encodeName(odd->name) != raw);
        QByteArray bytes;
        QVERIFY(ReadFileStart(listing.nativePathOf(*odd), 100, bytes));
        QCOMPARE(bytes, QByteArray("raw bytes"));
        removeTree(dir.path());
    }

    // A card song and a backup under such names are listed with their size
    // and fields, and flagged, as is a song that holds such a name inside.
    void scansKeepWorkingWithNamesThatDoNotRoundTrip()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + QStringLiteral("/card");
        const QString songs = cardWithOneSong(root);
        const QByteArray rawSong = native(songs) + "/SONG\xff\x31.BR0";
        QCOMPARE(::mkdir(rawSong.constData(), 0755), 0);
        // Filled through a plain name, then given the raw one.
        CardFixture::makeSong(songs, QStringLiteral("SONG0009.BR0"), QStringLiteral("BR-80"), QStringLiteral("ODDNAME"),
                              QStringLiteral("Odd title"), 500);
        QCOMPARE(::rmdir(rawSong.constData()), 0);
        QCOMPARE(::rename(native(songs + QStringLiteral("/SONG0009.BR0")).constData(), rawSong.constData()), 0);
        // A plain song name holding a file with a raw name.
        const QString inner = CardFixture::makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"),
                                                    QStringLiteral("INNER"), QString(), 200);
        const int fd =
            ::open(QByteArray(native(inner) + "/TAKE\xe9.BR0").constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "12345", 5), ssize_t(5));
        ::close(fd);

        Dravelle_Info card;
        card.ReadCard(CardFixture::cardVolume(root));
        QCOMPARE(card.Songs.size(), size_t(3));
        const SongListItem *odd = nullptr;
        for (const SongListItem &item : card.Songs) {
            if (item.SongName == QLatin1String("ODDNAME "))
                odd = &item;
            else if (item.SongName == QLatin1String("INNER   "))
                QVERIFY(!item.NamesRoundTrip);
            else
                QVERIFY(item.NamesRoundTrip);
        }
        QVERIFY(odd);
        QVERIFY(!odd->NamesRoundTrip);
        QCOMPARE(odd->Title, QStringLiteral("Odd title"));
        QCOMPARE(odd->CreatedWith, QStringLiteral("BR-80"));
        QCOMPARE(odd->Size, qint64(468 + 8 + 9 + 500));
        QVERIFY(odd->InfoFlag);
        for (const SongListItem &item : card.Songs) {
            if (item.SongName == QLatin1String("INNER   "))
                QCOMPARE(item.Size, qint64(468 + 200 + 5));
        }

        const QString library = dir.path() + QStringLiteral("/library");
        CardFixture::makeBackup(library, QStringLiteral("Good backup"), QStringLiteral("BR-800"),
                                QStringLiteral("GOOD"));
        CardFixture::makeBackup(library, QStringLiteral("Odd backup"), QStringLiteral("BR-532"), QStringLiteral("ODD"),
                                QString(), 300);
        QCOMPARE(::rename(native(library + QStringLiteral("/Odd backup")).constData(),
                          QByteArray(native(library) + "/Odd \xff backup").constData()),
                 0);
        cSongBackups backups;
        backups.LibraryDir = library;
        QCOMPARE(backups.ScanBackups(), 2);
        for (const SongBackupsListItem &item : backups.Items) {
            if (item.SongFolderName == QLatin1String("Good backup")) {
                QVERIFY(item.NamesRoundTrip);
                continue;
            }
            QVERIFY(!item.NamesRoundTrip);
            QCOMPARE(item.CreatedWith, QStringLiteral("BR-532"));
            QCOMPARE(item.Size, qint64(468 + 300));
        }
        removeTree(dir.path());
    }
};

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "tst_hostileFiles.moc"
