// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileCopy.h"
#include "platform/FolderListing.h"
#include "support/TestSupport.h"
#include "transfer/FolderCopier.h"
#include "transfer/Staging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <utility>

using TestSupport::makeDir;
using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// Typed as qint64 so that products such as 9 * MiB, and the sums built on them, are worked out in
// 64 bits.
constexpr qint64 MiB = qint64(1) << 20;

// A xorshift generator, seeded from the variant, fills the buffer with the low byte of each state.
// The same size and variant give the same bytes, so a test can build its expected content anew
// instead of keeping it, and a shorter result is the beginning of a longer one with the same
// variant.
QByteArray noiseBytes(qint64 size, int variant)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The state must not start at 0, because shifting and xoring 0 gives 0 for ever and all bytes
    // would be equal. With the small variants used here it cannot.
    quint32 state = 2463534242u + quint32(variant);
    for (qint64 i = 0; i < size; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = char(state);
    }
    return bytes;
}

// The tally of what makeTree() wrote, taken without the engine's help, so that its own counts can
// be checked against it. Folders are not counted, and an empty file adds to files but not to
// bytes.
struct TreeFacts {
    quint32 files = 0;
    qint64 bytes = 0;
};

// A song-like tree with what tends to go wrong: spaces, non-ASCII and mixed
// case in names, hidden entries, empty files and folders, files of several
// blocks.
TreeFacts makeTree(const QString &root)
{
    // The additions below come to 8 files and 9,507,827 bytes: 468 + 9,437,307 + 0 + 12 + 70,000 +
    // 17 + 18 + 5.
    TreeFacts facts;
    const auto add = [&](const QString &relative, const QByteArray &bytes) {
        writeFile(root + u'/' + relative, bytes);
        ++facts.files;
        facts.bytes += bytes.size();
    };
    add(QStringLiteral("songinf2.br0"), noiseBytes(468, 1));
    add(QStringLiteral("Take 1.wav"), noiseBytes(9 * MiB + 123, 2));
    add(QStringLiteral("empty.dat"), QByteArray());
    add(QStringLiteral(".hidden"), "hidden bytes");
    add(QStringLiteral("Sub Folder/Über Ünïcode €.BR0"), noiseBytes(70000, 3));
    // This name and the next differ only in case. Their sizes, 17 and 18 bytes, and their contents
    // differ too, so a copy that mixed the two up would show.
    add(QStringLiteral("Sub Folder/Deeper/MiXeD.cAsE"), noiseBytes(17, 4));
    add(QStringLiteral("Sub Folder/Deeper/mixed.case"), noiseBytes(18, 5));
    add(QStringLiteral(".hidden folder/inside"), noiseBytes(5, 6));
    // A folder without files appears in neither figure of the tally, so a test that cares about it
    // has to look for it by name.
    makeDir(root + QStringLiteral("/Empty Folder"));
    return facts;
}

// Both ways the engine moves a file's bytes: inside the kernel, and through
// its own buffer where the kernel cannot.
void addCopyWays()
{
    // This must be the first column a test adds, because the rows stream the kernelCopy value
    // before any other.
    QTest::addColumn<bool>("kernelCopy");
}

// Calls row once for each way, with a label for the row name and the value for copier.kernelCopy.
// A test with several cases adds all of them inside the callback, so each case runs both ways.
template <typename Row>
void forEachCopyWay(Row row)
{
    row("in the kernel", true);
    row("through the buffer", false);
}

// Lists the names directly inside root, sorted, without going into subfolders. QDir::Hidden brings
// in the dot files, and QDir::System is needed for links whose target does not exist, which QDir
// otherwise leaves out.
QStringList relativeEntries(const QString &root)
{
    QStringList names;
    const QDir base(root);
    const QFileInfoList infos =
        base.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &info : infos)
        names << info.fileName();
    return names;
}

// Holds the writing of one file and the read-back of another until both
// have got there, so that a test acts while the two run side by side. Bounded:
// an engine that never reads back while it writes fails the test instead of
// hanging it.
struct SideBySide {
    // Both semaphores start at 0. Each side releases its own before it waits for the other's; if
    // both waited first, neither would ever be released and both would run into the time limit.
    QSemaphore writerThere;
    QSemaphore readBackThere;
    // Each side found the other there while it waited; one side alone can
    // also find the other's leftover arrival after the other gave up.
    std::atomic_bool writerMet{false};
    std::atomic_bool readBackMet{false};
    // The longest either side waits, in milliseconds. After that tryAcquire() returns false, the
    // seam returns and the copy goes on, so the test ends with met() false.
    static constexpr int WaitMs = 30'000;

    // From the writing thread; true once the read-back is there too.
    bool writerArrives()
    {
        writerThere.release();
        writerMet = readBackThere.tryAcquire(1, WaitMs);
        return writerMet;
    }
    bool readBackArrives()
    {
        readBackThere.release();
        readBackMet = writerThere.tryAcquire(1, WaitMs);
        return readBackMet;
    }
    // Needs both flags. If the writer gives up after 30 seconds, its arrival stays in the
    // semaphore and a later read-back finds it at once, so readBackMet alone would wrongly say
    // that the two ran together.
    bool met() const { return writerMet && readBackMet; }
};

// Three files: the first small, the second of three blocks, the third small.
// A song of three files (small, large, small) and an empty folder to copy it
// into; a fixture step that fails fails the test.
struct ThreeFileSong {
    // Must stay the first member: members are initialised in the order they are declared, and
    // source and dest take their paths from it. Its destructor removes the folder with everything
    // in it.
    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("src"));
    const QString dest = temp.filePath(QStringLiteral("dest"));

    // The names sort as a, b, c, and the tests count on the files being copied in that order. The
    // large middle file gives the writer several blocks, so there is time to act on the first
    // file's copy while the second is still being written.
    ThreeFileSong()
    {
        writeFile(source + QStringLiteral("/a.wav"), noiseBytes(1000, 1));
        writeFile(source + QStringLiteral("/b.wav"), noiseBytes(9 * MiB, 2));
        writeFile(source + QStringLiteral("/c.wav"), noiseBytes(2000, 3));
        makeDir(dest);
    }
};

}  // namespace

// Each slot ending in _data fills the rows for the slot of the same name, which then runs once per
// row. The tests that touch the disk work in a temporary folder of their own. To act at a known
// moment of a copy they hang a callback on the engine: beforeBlock runs as a file is copied,
// beforeVerify as its copy is about to be read back.
class TestFolderCopier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void copiesTreeByteIdentical_data();
    void copiesTreeByteIdentical();
    void keepsModificationTime();
    void copiesLinksAsLinks();
    void reportsProgressWithTotals();
    void progressTotalsAboveFourGiB();
    void reportsProgressAcrossThreads();
    void cancelsInTheMiddle_data();
    void cancelsInTheMiddle();
    void failsOnMissingFolder_data();
    void failsOnMissingFolder();
    void failsOnUnreadableFile();
    void failsWhenSourceChanges_data();
    void failsWhenSourceChanges();
    void failsOnPipeWithoutHanging();
    void failsWhenCopyDoesNotMatch();
    void failsWhenDiskIsFull_data();
    void failsWhenDiskIsFull();
    void verifyFindsChangedCopy_data();
    void verifyFindsChangedCopy();
    void cancelsWhileVerifying();
    void readBackFailsWhileNextFileIsWritten();
    void writingFailsWhileFileIsReadBack();
    void cancelWhileWritingAndReadingBack();
    void flushFailsAfterReadBackPassed();
    void readsBackFromTheMedium_data();
    void readsBackFromTheMedium();
    void renameNeverReplaces_data();
    void renameNeverReplaces();
    void stagingNames_data();
    void stagingNames();
    void stagingFolderLifecycle();
    void leftoversOfOthersStayWhileInUse();
    void describesOutcome_data();
    void describesOutcome();
    void removesTreeWithoutFollowingLinks();
    void removesOnlyTheLinkGivenWithSlash();
    void removeOfMissingTreeSucceeds();

private:
    // Where failsWhenDiskIsFull() has a file system mounted at the moment; empty when nothing is
    // mounted.
    QString m_mountPoint;
};

void TestFolderCopier::initTestCase()
{
    TestSupport::initTestEnvironment();
}

// Qt Test calls this after every test function and every data row, and failsWhenDiskIsFull() also
// calls it through its scope guard. Clearing the path makes the second call do nothing, so the
// same folder is not unmounted twice.
void TestFolderCopier::cleanup()
{
    if (!m_mountPoint.isEmpty()) {
        QProcess::execute(QStringLiteral("umount"), {m_mountPoint});
        m_mountPoint.clear();
    }
}

void TestFolderCopier::copiesTreeByteIdentical_data()
{
    addCopyWays();
    forEachCopyWay([](const char *way, bool kernelCopy) { QTest::newRow(way) << kernelCopy; });
}

void TestFolderCopier::copiesTreeByteIdentical()
{
    QFETCH(bool, kernelCopy);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString source = temp.filePath(QStringLiteral("SONG0001.BR0"));
    const QString dest = temp.filePath(QStringLiteral("Backup/BR"));
    const TreeFacts facts = makeTree(source);
    // run() does not create the destination, as failsOnMissingFolder() shows, so it has to exist
    // beforehand.
    QVERIFY(makeDir(dest));

    FolderCopier copier(source, dest);
    copier.kernelCopy = kernelCopy;
    const CopyOutcome outcome = copier.run();

    QCOMPARE(outcome.status, CopyOutcome::Status::Done);
    QVERIFY(outcome.succeeded());
    // These are compared with the tally from makeTree(), not with anything the engine counted
    // earlier, so a file it overlooked from the start would show here.
    QCOMPARE(outcome.files, facts.files);
    QCOMPARE(outcome.bytes, facts.bytes);
    QString why;
    QVERIFY2(TestSupport::treesEqual(source, dest, &why), qPrintable(why));
    // Neither files nor bytes would reveal that an empty folder was left out, so it is looked for
    // by name.
    QVERIFY(QFileInfo(dest + QStringLiteral("/Empty Folder")).isDir());
    // The source is only read.
    QCOMPARE(readFile(source + QStringLiteral("/Take 1.wav")), noiseBytes(9 * MiB + 123, 2));
}

void TestFolderCopier::keepsModificationTime()
{
    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("src"));
    const QString dest = temp.filePath(QStringLiteral("dest"));
    QVERIFY(writeFile(source + QStringLiteral("/take.wav"), "abc"));
    QVERIFY(makeDir(dest));
    // A time years in the past, in whole seconds: a copy that merely got the time of its own
    // writing cannot match it, and a file system that keeps no fractions still can.
    const QDateTime recorded(QDate(2011, 2, 3), QTime(4, 5, 6));
    {
        // setFileTime() needs an open file. ReadWrite opens it without emptying it, and the inner
        // scope closes it before the copy starts.
        QFile file(source + QStringLiteral("/take.wav"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(recorded, QFileDevice::FileModificationTime));
    }

    FolderCopier copier(source, dest);
    QCOMPARE(copier.run().status, CopyOutcome::Status::Done);

    QCOMPARE(QFileInfo(dest + QStringLiteral("/take.wav")).lastModified(), recorded);
}

// Covers three kinds of link: a relative one to a file in the tree, an absolute one to a folder
// outside it, and one whose target does not exist. Each must arrive as a link with the same target
// text, and none may be followed.
void TestFolderCopier::copiesLinksAsLinks()
{
    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("src"));
    const QString dest = temp.filePath(QStringLiteral("dest"));
    const QString outside = temp.filePath(QStringLiteral("outside"));
    QVERIFY(writeFile(source + QStringLiteral("/take.wav"), "take"));
    // If the folder link were followed, these 5000 bytes would appear in the totals and a folder
    // would stand where the link belongs.
    QVERIFY(writeFile(outside + QStringLiteral("/secret.wav"), noiseBytes(5000, 9)));
    QVERIFY(makeDir(dest));
    QVERIFY(QFile::link(QStringLiteral("take.wav"), source + QStringLiteral("/file link")));
    QVERIFY(QFile::link(outside, source + QStringLiteral("/folder link")));
    QVERIFY(QFile::link(QStringLiteral("nowhere/gone.wav"), source + QStringLiteral("/dangling link")));

    FolderCopier copier(source, dest);
    CopyProgress last;
    connect(&copier, &FolderCopier::progress, this, [&last](const CopyProgress &p) { last = p; });
    const CopyOutcome outcome = copier.run();

    QCOMPARE(outcome.status, CopyOutcome::Status::Done);
    // Links count as files of their own size: the length of their target text.
    const qint64 linkBytes =
        QByteArray("take.wav").size() + outside.toUtf8().size() + QByteArray("nowhere/gone.wav").size();
    // One real file, take.wav, and the three links.
    QCOMPARE(outcome.files, 4u);
    // The 4 is the content of take.wav, "take". The links add 8 bytes for "take.wav", 16 for
    // "nowhere/gone.wav" and the length of the outside path, measured in UTF-8 because the size
    // counts bytes and not characters.
    QCOMPARE(outcome.bytes, 4 + linkBytes);
    QCOMPARE(last.filesTotal, 4u);
    QCOMPARE(last.bytesTotal, 4 + linkBytes);

    const QFileInfo fileLink(dest + QStringLiteral("/file link"));
    const QFileInfo folderLink(dest + QStringLiteral("/folder link"));
    const QFileInfo danglingLink(dest + QStringLiteral("/dangling link"));
    QVERIFY(fileLink.isSymLink());
    QVERIFY(folderLink.isSymLink());
    QVERIFY(danglingLink.isSymLink());
    // The relative target text travels unchanged, so it now points inside the copy.
    QCOMPARE(fileLink.symLinkTarget(), QFileInfo(dest + QStringLiteral("/take.wav")).absoluteFilePath());
    QCOMPARE(folderLink.symLinkTarget(), outside);
    // exists() follows the link and so is false for a missing target, while isSymLink() above
    // looks at the link itself. The two together show that the link was copied and still dangles.
    QVERIFY(!danglingLink.exists());
    QCOMPARE(danglingLink.symLinkTarget(), QDir(dest).absoluteFilePath(QStringLiteral("nowhere/gone.wav")));
    QCOMPARE(readFile(dest + QStringLiteral("/take.wav")), QByteArray("take"));
    QCOMPARE(relativeEntries(dest), relativeEntries(source));
    // The folder behind the link must not have gained anything, as it would if the copy had
    // written through the link.
    QCOMPARE(relativeEntries(outside), QStringList{QStringLiteral("secret.wav")});
}

// Collects every report of one copy and checks them as a sequence: the totals are complete from
// the first report on, the phases come in order, and each phase ends at the full figures.
void TestFolderCopier::reportsProgressWithTotals()
{
    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("src"));
    const QString dest = temp.filePath(QStringLiteral("dest"));
    const TreeFacts facts = makeTree(source);
    QVERIFY(makeDir(dest));

    FolderCopier copier(source, dest);
    QList<CopyProgress> reports;
    connect(&copier, &FolderCopier::progress, this, [&reports](const CopyProgress &p) { reports << p; });
    QStringList seenInSeam;
    // The callback runs once per block, so a large file comes by several times; the list keeps
    // each name once so that it can be compared with the files reported.
    copier.beforeBlock = [&seenInSeam](const QString &relative) {
        if (!seenInSeam.contains(relative))
            seenInSeam << relative;
    };
    QCOMPARE(copier.run().status, CopyOutcome::Status::Done);

    QVERIFY(!reports.isEmpty());
    // First every file is copied, then every file is read back and checked;
    // within each phase the figures only grow.
    QStringList started;
    QStringList verified;
    // Index of the last report of the copying phase, whose figures must equal the totals. It stays
    // -1 if no such report came.
    qsizetype lastCopyReport = -1;
    for (qsizetype i = 0; i < reports.size(); ++i) {
        const CopyProgress &p = reports.at(i);
        QCOMPARE(p.filesTotal, facts.files);
        QCOMPARE(p.bytesTotal, facts.bytes);
        QVERIFY(p.filesDone <= p.filesTotal);
        QVERIFY(p.bytesDone <= p.bytesTotal);
        const bool copying = p.phase == CopyProgress::Phase::Copying;
        // Each report is held against the one before it. The counters are compared only when both
        // belong to the same phase, because verifying counts from the beginning again; the one
        // change of phase allowed is from copying to verifying.
        if (i > 0) {
            const CopyProgress &before = reports.at(i - 1);
            QVERIFY2(!(copying && before.phase == CopyProgress::Phase::Verifying), "copying after verifying");
            if (p.phase == before.phase) {
                QVERIFY(p.filesDone >= before.filesDone);
                QVERIFY(p.bytesDone >= before.bytesDone);
            }
        }
        QStringList &seen = copying ? started : verified;
        if (!seen.contains(p.currentFile))
            seen << p.currentFile;
        if (copying)
            lastCopyReport = i;
    }
    // Every file announces itself when it starts, by its path relative to the source.
    QCOMPARE(quint32(started.size()), facts.files);
    QVERIFY(started.contains(QStringLiteral("Sub Folder/Deeper/MiXeD.cAsE")));
    QVERIFY(started.contains(QStringLiteral("empty.dat")));
    QCOMPARE(reports.first().filesDone, 0u);
    QCOMPARE(reports.first().bytesDone, 0);
    // Stops the test here if there was no copying report, since at() must not be called with -1.
    QVERIFY(lastCopyReport >= 0);
    QCOMPARE(reports.at(lastCopyReport).filesDone, facts.files);
    QCOMPARE(reports.at(lastCopyReport).bytesDone, facts.bytes);
    // And every file is verified, each named while it is.
    QCOMPARE(quint32(verified.size()), facts.files);
    QCOMPARE(reports.last().phase, CopyProgress::Phase::Verifying);
    QCOMPARE(reports.last().filesDone, facts.files);
    QCOMPARE(reports.last().bytesDone, facts.bytes);
    // The seam runs before every read, so it sees every file, the empty one too.
    QCOMPARE(seenInSeam.size(), started.size());
    QVERIFY(seenInSeam.contains(QStringLiteral("empty.dat")));
}

// Checks that sizes are carried in 64 bits all the way into the reports.
void TestFolderCopier::progressTotalsAboveFourGiB()
{
    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("src"));
    const QString dest = temp.filePath(QStringLiteral("dest"));
    // 5 GiB is 5,368,709,120 bytes, more than the 4,294,967,296 that 32 bits can count. A total
    // cut to 32 bits would arrive as 1,073,741,824 instead. The file is sparse, so it takes up
    // next to no room on the disk.
    const qint64 big = qint64(5) << 30;
    QVERIFY(writeFile(source + QStringLiteral("/a.txt"), "12345"));
    QVERIFY(TestSupport::makeSparseFile(source + QStringLiteral("/big.wav"), big));
    QVERIFY(makeDir(dest));

    FolderCopier copier(source, dest);
    QList<CopyProgress> reports;
    connect(&copier, &FolderCopier::progress, this, [&reports](const CopyProgress &p) { reports << p; });
    // Stop before the first block of the big file: only its size is wanted here.
    copier.beforeBlock = [&copier](const QString &relative) {
        if (relative == QStringLiteral("big.wav"))
            copier.cancel();
    };
    const CopyOutcome outcome = copier.run();

    QCOMPARE(outcome.status, CopyOutcome::Status::Cancelled);
    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.last().filesTotal, 2u);
    QCOMPARE(reports.last().bytesTotal, big + 5);
    // The file is announced before its first block, so the last report names it although none of
    // its bytes were copied.
    QCOMPARE(reports.last().currentFile, QStringLiteral("big.wav"));
    // Only a.txt with its 5 bytes was completed. The total reported above still includes the big
    // file, while the outcome counts what was really copied.
    QCOMPARE(outcome.files, 1u);
    QCOMPARE(outcome.bytes, 5);
}

// Runs the engine in a worker thread, the way a program with an event loop would, and receives the
// reports in the thread of the test.
void TestFolderCopier::reportsProgressAcrossThreads()
{
    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("src"));
    const QString dest = temp.filePath(QStringLiteral("dest"));
    const TreeFacts facts = makeTree(source);
    QVERIFY(makeDir(dest));

    FolderCopier copier(source, dest);
    CopyProgress last;
    QThread *receiverThread = QThread::currentThread();
    // Once false it stays false, so a single report delivered in the wrong thread is enough to
    // fail the test.
    bool receivedOnMainThread = true;
    // A queued connection hands each report to the event loop of the receiver's thread. The lambda
    // therefore runs here and not in the worker, and last needs no lock.
    connect(
        &copier, &FolderCopier::progress, this,
        [&](const CopyProgress &p) {
            receivedOnMainThread = receivedOnMainThread && QThread::currentThread() == receiverThread;
            last = p;
        },
        Qt::QueuedConnection);
    CopyOutcome outcome;
    std::unique_ptr<QThread> worker(QThread::create([&] { outcome = copier.run(); }));
    // Created before the thread starts, so that the signal cannot be missed however quickly the
    // copy ends.
    QSignalSpy finished(worker.get(), &QThread::finished);
    worker->start();
    // The wait runs the event loop, which already delivers reports. It also makes reading outcome
    // valid afterwards, because the worker has written it by the time it finishes.
    QVERIFY(finished.wait(60000));
    // Delivers reports that are still in the queue; without this, last might not be the final one.
    QCoreApplication::processEvents();

    QCOMPARE(outcome.status, CopyOutcome::Status::Done);
    QVERIFY(receivedOnMainThread);
    QCOMPARE(last.filesDone, facts.files);
    QCOMPARE(last.bytesDone, facts.bytes);
}

// cancelAtBlock counts from 1, so 1 means before anything of that file was copied. wholeFiles
// names the files that must be complete when the copy stops.
void TestFolderCopier::cancelsInTheMiddle_data()
{
    addCopyWays();
    QTest::addColumn<QString>("cancelInFile");
    QTest::addColumn<int>("cancelAtBlock");
    QTest::addColumn<QStringList>("wholeFiles");

    forEachCopyWay([](const char *way, bool kernelCopy) {
        QTest::addRow("%s: before the first block", way)
            << kernelCopy << QStringLiteral("1 first.wav") << 1 << QStringList{};
        QTest::addRow("%s: inside a large file", way)
            << kernelCopy << QStringLiteral("2 second.wav") << 2 << QStringList{QStringLiteral("1 first.wav")};
        QTest::addRow("%s: at the last file", way)
            << kernelCopy << QStringLiteral("3 third.wav") << 1
            << QStringList{QStringLiteral("1 first.wav"), QStringLiteral("2 second.wav")};
    });
}

void TestFolderCopier::cancelsInTheMiddle()
{
    QFETCH(bool, kernelCopy);
    QFETCH(QString, cancelInFile);
    QFETCH(int, cancelAtBlock);
    QFETCH(QStringList, wholeFiles);

    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("src"));
    const QString dest = temp.filePath(QStringLiteral("dest"));
    QVERIFY(writeFile(source + QStringLiteral("/1 first.wav"), noiseBytes(1000, 1)));
    QVERIFY(writeFile(source + QStringLiteral("/2 second.wav"), noiseBytes(9 * MiB, 2)));
    QVERIFY(writeFile(source + QStringLiteral("/3 third.wav"), noiseBytes(2000, 3)));
    QVERIFY(makeDir(dest));

    FolderCopier copier(source, dest);
    copier.kernelCopy = kernelCopy;
    int blocksSeen = 0;
    copier.beforeBlock = [&](const QString &relative) {
        // The && evaluates its right side only for the chosen file, so blocks of other files are
        // not counted. With "2 second.wav" and 2, the first call makes the count 1 and passes; the
        // second makes it 2 and cancels, with one block already copied.
        if (relative == cancelInFile && ++blocksSeen == cancelAtBlock)
            copier.cancel();
    };
    const CopyOutcome outcome = copier.run();

    QCOMPARE(outcome.status, CopyOutcome::Status::Cancelled);
    QVERIFY(!outcome.succeeded());
    QVERIFY(copier.cancelRequested());
    QCOMPARE(outcome.describe(), QStringLiteral("The copy was cancelled."));
    // A file that was cut short does not count: cancelling inside the second file leaves 1, not 2.
    QCOMPARE(outcome.files, quint32(wholeFiles.size()));
    for (const QString &name : wholeFiles)
        QCOMPARE(readFile(dest + u'/' + name), readFile(source + u'/' + name));
    // Nothing after the cancelled file was started.
    const QStringList all{QStringLiteral("1 first.wav"), QStringLiteral("2 second.wav"), QStringLiteral("3 third.wav")};
    // Starts behind the cancelled file. For the last file that is index 3 of 3, so the loop has
    // nothing to check.
    for (qsizetype i = all.indexOf(cancelInFile) + 1; i < all.size(); ++i)
        QVERIFY(!QFileInfo::exists(dest + u'/' + all.at(i)));
    // The engine deletes nothing itself; the partial file stays for the caller to remove.
    QVERIFY(QFileInfo::exists(dest + u'/' + cancelInFile));
    QVERIFY(QFileInfo(source + QStringLiteral("/2 second.wav")).size() == 9 * MiB);
}

void TestFolderCopier::failsOnMissingFolder_data()
{
    QTest::addColumn<bool>("sourceMissing");
    QTest::newRow("source folder") << true;
    QTest::newRow("destination folder") << false;
}

void TestFolderCopier::failsOnMissingFolder()
{
    QFETCH(bool, sourceMissing);
    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("SONG0007.BR0"));
    const QString dest = temp.filePath(QStringLiteral("Library/Song/BR"));
    // Makes only the side that is meant to exist, so the one missing folder must be the reason for
    // the failure.
    if (sourceMissing)
        QVERIFY(makeDir(dest));
    else
        QVERIFY(writeFile(source + QStringLiteral("/take.wav"), "x"));

    FolderCopier copier(source, dest);
    const CopyOutcome outcome = copier.run();

    QCOMPARE(outcome.status, CopyOutcome::Status::Failed);
    const QString missing = sourceMissing ? source : dest;
    QCOMPARE(outcome.path, missing);
    QCOMPARE(outcome.errorText, QStringLiteral("No such file or directory"));
    QCOMPARE(outcome.files, 0u);
    QCOMPARE(
        outcome.describe(),
        QStringLiteral("Could not copy \"%1\": No such file or directory.").arg(QDir::toNativeSeparators(missing)));
    // dest exists exactly when the test made it: the engine must report a missing destination and
    // not create it.
    QCOMPARE(QFileInfo::exists(dest), sourceMissing);
    if (sourceMissing)
        QVERIFY(relativeEntries(dest).isEmpty());
}

void TestFolderCopier::failsOnUnreadableFile()
{
    // The file system refuses to open one file, as it does for a file the
    // user may not read; the shim does it, so that it happens as root too.
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    // Only a process started with the shim preloaded can have its calls made to fail. Without it
    // there is nothing to test, so the test is skipped and not passed.
    if (!shim.loaded())
        QSKIP("The fault shim is not preloaded (run through ctest, which sets LD_PRELOAD): the file cannot be made "
              "unreadable");
    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("src"));
    const QString dest = temp.filePath(QStringLiteral("dest"));
    const QString locked = source + QStringLiteral("/b locked.wav");
    QVERIFY(writeFile(source + QStringLiteral("/a.wav"), "aaa"));
    QVERIFY(writeFile(locked, "bbb"));
    QVERIFY(writeFile(source + QStringLiteral("/c.wav"), "ccc"));
    QVERIFY(makeDir(dest));
    // Also runs when a check below fails and returns early, so that the fault does not stay armed
    // for the tests that follow.
    const auto disarm = qScopeGuard([&shim] { shim.arm(nullptr); });
    // The counter belongs to the shim and not to this test, so only the difference tells how often
    // this fault struck.
    const int hitsBefore = shim.hits();
    QCOMPARE(shim.arm("eacces:open:/src/b locked.wav"), 0);

    FolderCopier copier(source, dest);
    const CopyOutcome outcome = copier.run();

    // Exactly one refused open: the fault really was met, and the engine did not try the file
    // again.
    QCOMPARE(shim.hits(), hitsBefore + 1);
    QCOMPARE(outcome.status, CopyOutcome::Status::Failed);
    QCOMPARE(outcome.path, locked);
    QCOMPARE(outcome.errorText, QStringLiteral("Permission denied"));
    // Files are copied in the order of their names, and the first failure ends the copy: a.wav is
    // whole, and c.wav is never begun.
    QCOMPARE(outcome.files, 1u);
    QCOMPARE(readFile(dest + QStringLiteral("/a.wav")), QByteArray("aaa"));
    QVERIFY(!QFileInfo::exists(dest + QStringLiteral("/c.wav")));
}

void TestFolderCopier::failsWhenSourceChanges_data()
{
    addCopyWays();
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("errorText");
    forEachCopyWay([](const char *way, bool kernelCopy) {
        QTest::addRow("%s: file vanishes before it is copied", way)
            << kernelCopy << QStringLiteral("vanish") << QStringLiteral("No such file or directory");
        QTest::addRow("%s: file shrinks while it is copied", way)
            << kernelCopy << QStringLiteral("shrink")
            << QStringLiteral("The file became shorter while it was being copied");
        QTest::addRow("%s: file grows while it is copied", way)
            << kernelCopy << QStringLiteral("grow") << QStringLiteral("The file grew while it was being copied");
        // Same size, other bytes where the copy has already been: only the
        // file's time tells, and a copy of half old, half new bytes would
        // otherwise read back as checked.
        QTest::addRow("%s: file rewritten in place while it is copied", way)
            << kernelCopy << QStringLiteral("rewrite") << QStringLiteral("The file changed while it was being copied");
    });
}

// The changes are made from inside the copy, through beforeBlock, so they strike at the same point
// in every run and depend on no timing.
void TestFolderCopier::failsWhenSourceChanges()
{
    QFETCH(bool, kernelCopy);
    QFETCH(QString, change);
    QFETCH(QString, errorText);

    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("src"));
    const QString dest = temp.filePath(QStringLiteral("dest"));
    const QString changing = source + QStringLiteral("/b take.wav");
    QVERIFY(writeFile(source + QStringLiteral("/a take.wav"), noiseBytes(100, 1)));
    QVERIFY(writeFile(changing, noiseBytes(9 * MiB, 2)));
    QVERIFY(makeDir(dest));
    {
        // An old time, so that the rewrite shows however coarse the clock.
        QFile file(changing);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
    }

    FolderCopier copier(source, dest);
    copier.kernelCopy = kernelCopy;
    int blocksOfB = 0;
    // For "vanish" the second file goes while the first is being copied: the engine has already
    // found it in the folder but not yet come to it. The other changes wait for its second block,
    // when part of it has already been copied.
    copier.beforeBlock = [&](const QString &relative) {
        if (change == QStringLiteral("vanish") && relative == QStringLiteral("a take.wav"))
            QFile::remove(changing);
        if (relative == QStringLiteral("b take.wav") && ++blocksOfB == 2) {
            // Closed when it goes out of scope at the end of the callback, so buffered bytes reach
            // the file before the engine goes on. "shrink" cuts 9 MiB to 5 MiB, "grow" adds 1000
            // bytes at the end, and "rewrite" replaces the first 1000 bytes and leaves the size
            // alone.
            QFile file(changing);
            if (change == QStringLiteral("shrink"))
                file.resize(5 * MiB);
            else if (change == QStringLiteral("grow") && file.open(QIODevice::Append))
                file.write(noiseBytes(1000, 7));
            else if (change == QStringLiteral("rewrite") && file.open(QIODevice::ReadWrite))
                file.write(noiseBytes(1000, 7));
        }
    };
    const CopyOutcome outcome = copier.run();

    QCOMPARE(outcome.status, CopyOutcome::Status::Failed);
    // The original is named, not its copy, because the original is what changed.
    QCOMPARE(outcome.path, changing);
    QCOMPARE(outcome.errorText, errorText);
    QCOMPARE(outcome.files, 1u);
}

void TestFolderCopier::failsOnPipeWithoutHanging()
{
    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("src"));
    const QString dest = temp.filePath(QStringLiteral("dest"));
    QVERIFY(writeFile(source + QStringLiteral("/take.wav"), "x"));
    QVERIFY(makeDir(dest));
    // Opening a pipe for reading normally blocks until someone opens it for writing. Nobody does
    // here, so an engine that simply opened it would never come back.
    const QString pipe = source + QStringLiteral("/pipe");
    QVERIFY(TestSupport::makeFifo(pipe));

    FolderCopier copier(source, dest);
    const CopyOutcome outcome = copier.run();

    QCOMPARE(outcome.status, CopyOutcome::Status::Failed);
    QCOMPARE(outcome.path, pipe);
    // Refused before anything was copied.
    QVERIFY(relativeEntries(dest).isEmpty());
}

// A check on the whole copy: every file of the original may have arrived intact, and the copy
// still fails when the destination holds something more.
void TestFolderCopier::failsWhenCopyDoesNotMatch()
{
    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("src"));
    const QString dest = temp.filePath(QStringLiteral("dest"));
    QVERIFY(writeFile(source + QStringLiteral("/take.wav"), noiseBytes(300, 1)));
    QVERIFY(makeDir(dest));

    FolderCopier copier(source, dest);
    // Something else writes into the destination while the copy runs.
    copier.beforeBlock = [&dest](const QString &) { writeFile(dest + QStringLiteral("/stray.tmp"), "stray"); };
    const CopyOutcome outcome = copier.run();

    QCOMPARE(outcome.status, CopyOutcome::Status::Failed);
    // No single file is at fault, so the path is that of the destination folder.
    QCOMPARE(outcome.path, dest);
    // 305 is the 300 bytes of take.wav plus the 5 of "stray".
    QCOMPARE(outcome.errorText,
             QStringLiteral("The copy holds 2 files of 305 bytes, the original 1 files of 300 bytes"));
}

void TestFolderCopier::failsWhenDiskIsFull_data()
{
    addCopyWays();
    forEachCopyWay([](const char *way, bool kernelCopy) { QTest::newRow(way) << kernelCopy; });
}

// Mounts a file system of 1 MiB and copies into it a file of 1000 bytes, which fits, and one of 3
// MiB, which cannot.
void TestFolderCopier::failsWhenDiskIsFull()
{
    QFETCH(bool, kernelCopy);
    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("src"));
    const QString mountPoint = temp.filePath(QStringLiteral("tiny"));
    QVERIFY(makeDir(mountPoint));
    QVERIFY(writeFile(source + QStringLiteral("/a small.wav"), noiseBytes(1000, 1)));
    QVERIFY(writeFile(source + QStringLiteral("/b large.wav"), noiseBytes(3 * MiB, 2)));
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=1m"),
                 QStringLiteral("tmpfs"), mountPoint});
    // Mounting normally needs root. A machine that does not allow it skips the test, because
    // without the small file system nothing would run full.
    if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
        QSKIP("A 1 MiB tmpfs cannot be mounted here (needs root): no full disk to copy to");
    // Noted only once the mount has succeeded, so that cleanup() never tries to unmount a folder
    // that was not mounted.
    m_mountPoint = mountPoint;
    // Unmounted before the temporary folder goes; cleanup() is the safety net.
    const auto unmount = qScopeGuard([this] { cleanup(); });
    // A folder inside the mount and not the mount point itself, which cannot be removed while it
    // is mounted; the removal below has to succeed for the whole of dest.
    const QString dest = mountPoint + QStringLiteral("/BR");
    QVERIFY(makeDir(dest));

    FolderCopier copier(source, dest);
    copier.kernelCopy = kernelCopy;
    const CopyOutcome outcome = copier.run();

    QCOMPARE(outcome.status, CopyOutcome::Status::Failed);
    // Here the file being written is named and not the original, since it is the destination that
    // has no room.
    QCOMPARE(outcome.path, dest + QStringLiteral("/b large.wav"));
    QCOMPARE(outcome.errorText, QStringLiteral("No space left on device"));
    QCOMPARE(outcome.files, 1u);
    QCOMPARE(outcome.describe(), QStringLiteral("Could not copy \"%1\": No space left on device.").arg(outcome.path));
    // What the caller does next: remove what it created, leaving the card's side untouched.
    QVERIFY(RemoveFolderTree(dest));
    QVERIFY(!QFileInfo::exists(dest));
    QCOMPARE(readFile(source + QStringLiteral("/b large.wav")), noiseBytes(3 * MiB, 2));
}

void TestFolderCopier::verifyFindsChangedCopy_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("errorText");
    QTest::newRow("one byte flipped") << QStringLiteral("flip")
                                      << QStringLiteral("The copy read back from the medium differs from the original");
    // The sizes in this message are 5,242,879 and 5,242,880, so a loss of one byte has to be
    // noticed.
    QTest::newRow("last byte lost")
        << QStringLiteral("truncate")
        << QStringLiteral("The copy on the medium holds %1 bytes, the original %2").arg(5 * MiB - 1).arg(5 * MiB);
    QTest::newRow("copy gone") << QStringLiteral("remove") << QStringLiteral("No such file or directory");
}

void TestFolderCopier::verifyFindsChangedCopy()
{
    // What the medium keeps is read back: a copy that differs from what was
    // written, however it came to differ, is a failed copy.
    QFETCH(QString, change);
    QFETCH(QString, errorText);
    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("src"));
    const QString dest = temp.filePath(QStringLiteral("dest"));
    QVERIFY(writeFile(source + QStringLiteral("/a.wav"), noiseBytes(1000, 1)));
    QVERIFY(writeFile(source + QStringLiteral("/b.wav"), noiseBytes(5 * MiB, 2)));
    QVERIFY(makeDir(dest));
    const QString damaged = dest + QStringLiteral("/b.wav");

    FolderCopier copier(source, dest);
    QStringList checked;
    // Runs just before each copy is read back, when the file has been written but not yet checked.
    // Damage done here can be found only by reading what is on the disk.
    copier.beforeVerify = [&](const QString &relative) {
        checked << relative;
        if (relative != QLatin1String("b.wav"))
            return;
        QFile file(damaged);
        if (change == QLatin1String("flip")) {
            // Inside the callback a failing QVERIFY leaves only the callback, not the test. The
            // copy then goes on undamaged, and the checks after run() fail.
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.seek(3 * MiB);
            char byte = 0;
            file.getChar(&byte);
            // getChar() has moved the position on by one, so it is set back; otherwise the next
            // byte would be overwritten instead.
            file.seek(3 * MiB);
            // Flipping the lowest bit gives a different value whatever the byte was, so the copy
            // is sure to differ.
            file.putChar(char(byte ^ 1));
        } else if (change == QLatin1String("truncate")) {
            QVERIFY(file.resize(5 * MiB - 1));
        } else {
            QVERIFY(file.remove());
        }
    };
    QList<CopyProgress> reports;
    connect(&copier, &FolderCopier::progress, this, [&reports](const CopyProgress &p) { reports << p; });
    const CopyOutcome outcome = copier.run();

    // The read-back goes in order and reaches b.wav; a.wav, which was left alone, has passed by
    // then.
    QCOMPARE(checked, QStringList({"a.wav", "b.wav"}));
    QCOMPARE(outcome.status, CopyOutcome::Status::Failed);
    QCOMPARE(outcome.path, damaged);
    QCOMPARE(outcome.errorText, errorText);
    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.last().phase, CopyProgress::Phase::Verifying);
    QCOMPARE(reports.last().currentFile, QStringLiteral("b.wav"));
    QCOMPARE(readFile(source + QStringLiteral("/b.wav")), noiseBytes(5 * MiB, 2));
}

void TestFolderCopier::cancelsWhileVerifying()
{
    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("src"));
    const QString dest = temp.filePath(QStringLiteral("dest"));
    QVERIFY(writeFile(source + QStringLiteral("/a.wav"), noiseBytes(1000, 1)));
    QVERIFY(writeFile(source + QStringLiteral("/b.wav"), noiseBytes(2000, 2)));
    QVERIFY(makeDir(dest));
    FolderCopier copier(source, dest);
    copier.beforeVerify = [&copier](const QString &relative) {
        if (relative == QLatin1String("b.wav"))
            copier.cancel();
    };
    // By the time b.wav is to be checked it has already been written, and it is the last file. The
    // outcome must still be cancelled and not done, because the copy was not checked to its end.
    QCOMPARE(copier.run().status, CopyOutcome::Status::Cancelled);
}

void TestFolderCopier::readBackFailsWhileNextFileIsWritten()
{
    // The first file reads back wrong while the second is being written: the
    // copy fails on the first, with the read-back's reason, and neither
    // thread runs on after run() has returned.
    const ThreeFileSong song;
    const QString &source = song.source;
    const QString &dest = song.dest;
    FolderCopier copier(source, dest);
    SideBySide sides;
    std::atomic_bool returned{false};
    std::atomic_bool touchedAfterwards{false};
    // The callback keeps its own flag, hence mutable. std::exchange() returns the old value and
    // sets it to false, so the meeting takes place only at the first block of b.wav; without that,
    // each later block would wait for a read-back that does not come again.
    copier.beforeBlock = [&, first = true](const QString &relative) mutable {
        // Keeps the value once it is true. Both callbacks set it, from different threads, so it
        // and returned are atomic.
        touchedAfterwards = touchedAfterwards || returned;
        if (relative == QLatin1String("b.wav") && std::exchange(first, false))
            sides.writerArrives();
    };
    copier.beforeVerify = [&](const QString &relative) {
        touchedAfterwards = touchedAfterwards || returned;
        if (relative != QLatin1String("a.wav"))
            return;
        QFile copy(dest + QStringLiteral("/a.wav"));
        if (copy.open(QIODevice::ReadWrite)) {
            // Byte 500 is replaced by its original value xored with 0x5a. That constant is not
            // zero, so the new byte always differs from the old one.
            copy.seek(500);
            copy.putChar(char(noiseBytes(1000, 1).at(500) ^ 0x5a));
        }
        // Closed before the two sides meet, so that the wrong byte is in the file by the time the
        // engine reads it.
        copy.close();
        sides.readBackArrives();
    };
    // The failure is found in one thread while the other is in the middle of b.wav. run() has to
    // stop that one as well and wait for it before it returns.
    const CopyOutcome outcome = copier.run();
    returned = true;

    QVERIFY2(sides.met(), "the first file was not read back while the second was written");
    QCOMPARE(outcome.status, CopyOutcome::Status::Failed);
    QCOMPARE(outcome.path, dest + QStringLiteral("/a.wav"));
    QCOMPARE(outcome.errorText, QStringLiteral("The copy read back from the medium differs from the original"));
    // A failed copy lists no copied files, not even those that were written completely.
    QVERIFY(outcome.copiedFiles.empty());
    QVERIFY(!touchedAfterwards);
    QCOMPARE(readFile(source + QStringLiteral("/a.wav")), noiseBytes(1000, 1));
}

void TestFolderCopier::writingFailsWhileFileIsReadBack()
{
    // The second file fails to copy (its original shrinks) while the first is
    // being read back: the copy fails with the writer's reason, never as
    // cancelled or done.
    const ThreeFileSong song;
    const QString &source = song.source;
    const QString &dest = song.dest;
    FolderCopier copier(source, dest);
    SideBySide sides;
    QStringList readBack;
    // The writer shrinks its own original from 9 MiB to 1000 bytes, but only after the read-back
    // of a.wav has arrived. That way the failure comes while the other thread is at work.
    copier.beforeBlock = [&, first = true](const QString &relative) mutable {
        if (relative == QLatin1String("b.wav") && std::exchange(first, false) && sides.writerArrives())
            QFile::resize(source + QStringLiteral("/b.wav"), 1000);
    };
    copier.beforeVerify = [&](const QString &relative) {
        readBack << relative;
        if (relative == QLatin1String("a.wav"))
            sides.readBackArrives();
    };
    const CopyOutcome outcome = copier.run();

    QVERIFY2(sides.met(), "the first file was not read back while the second was written");
    QCOMPARE(outcome.status, CopyOutcome::Status::Failed);
    // The error of the writer wins, and it names the original that became shorter.
    QCOMPARE(outcome.path, source + QStringLiteral("/b.wav"));
    QCOMPARE(outcome.errorText, QStringLiteral("The file became shorter while it was being copied"));
    // a.wav was copied in full and counts, although the copy as a whole failed.
    QCOMPARE(outcome.files, 1u);
    // What failed to copy is never read back; the file after it never written.
    QCOMPARE(readBack, QStringList({"a.wav"}));
    QVERIFY(!QFileInfo::exists(dest + QStringLiteral("/c.wav")));
}

void TestFolderCopier::cancelWhileWritingAndReadingBack()
{
    // Cancel comes while one thread writes the second file and the other
    // reads the first back: both stop, the copy is cancelled, and nothing is
    // touched once run() has returned, so that the caller may remove it.
    const ThreeFileSong song;
    const QString &source = song.source;
    const QString &dest = song.dest;
    FolderCopier copier(source, dest);
    SideBySide sides;
    // Holds the writer inside b.wav until cancel() has been called, so it cannot finish the file
    // before the cancel arrives.
    QSemaphore cancelPressed;
    std::atomic_bool returned{false};
    std::atomic_bool touchedAfterwards{false};
    QStringList written;
    copier.beforeBlock = [&](const QString &relative) {
        touchedAfterwards = touchedAfterwards || returned;
        // Acts only at the first block of each file, so written ends up as the list of files that
        // were begun, in order.
        if (!written.contains(relative)) {
            written << relative;
            if (relative == QLatin1String("b.wav") && sides.writerArrives())
                cancelPressed.tryAcquire(1, SideBySide::WaitMs);
        }
    };
    copier.beforeVerify = [&](const QString &relative) {
        touchedAfterwards = touchedAfterwards || returned;
        if (relative == QLatin1String("a.wav") && sides.readBackArrives()) {
            copier.cancel();
            // Released after cancel(), in this order, so that the writer wakes up with the cancel
            // already in place.
            cancelPressed.release();
        }
    };
    const CopyOutcome outcome = copier.run();
    returned = true;

    QVERIFY2(sides.met(), "the first file was not read back while the second was written");
    QCOMPARE(outcome.status, CopyOutcome::Status::Cancelled);
    QVERIFY(outcome.copiedFiles.empty());
    // b.wav was begun and cut short, and c.wav must not be started after the cancel.
    QCOMPARE(written, QStringList({"a.wav", "b.wav"}));
    QVERIFY(!QFileInfo::exists(dest + QStringLiteral("/c.wav")));
    // Does what a caller does next. A thread still writing into the folder could make the removal
    // fail or bring files back; the flag is checked afterwards, so that a late callback during the
    // removal counts too.
    QVERIFY(RemoveFolderTree(dest));
    QVERIFY(!touchedAfterwards);
    QVERIFY(!QFileInfo::exists(dest));
}

void TestFolderCopier::flushFailsAfterReadBackPassed()
{
    // Every file was written and read back equal, and then the flush of the
    // whole copy fails for one file: the copy is not done, whatever the
    // read-back found.
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    if (!shim.loaded())
        QSKIP("The fault shim is not preloaded (run through ctest, which sets LD_PRELOAD): the flush cannot be made to "
              "fail");
    const ThreeFileSong song;
    const QString &source = song.source;
    const QString &dest = song.dest;
    const auto disarm = qScopeGuard([&shim] { shim.arm(nullptr); });
    const int hitsBefore = shim.hits();
    // The fault strikes the flush of one file, while writing and reading it work as usual.
    QCOMPARE(shim.arm("eio:fsync:/dest/a.wav$"), 0);
    FolderCopier copier(source, dest);
    QStringList readBack;
    copier.beforeVerify = [&](const QString &relative) { readBack << relative; };
    const CopyOutcome outcome = copier.run();

    QCOMPARE(shim.hits(), hitsBefore + 1);
    // All three copies were read back before the copy failed, so the failure comes from the flush
    // and not from a check that was cut short.
    QCOMPARE(readBack, QStringList({"a.wav", "b.wav", "c.wav"}));
    QCOMPARE(outcome.status, CopyOutcome::Status::Failed);
    QCOMPARE(outcome.path, dest + QStringLiteral("/a.wav"));
    // The system's text for EIO, the error the shim was told to return.
    QCOMPARE(outcome.errorText, QStringLiteral("Input/output error"));
    QVERIFY(outcome.copiedFiles.empty());
}

void TestFolderCopier::readsBackFromTheMedium_data()
{
    addCopyWays();
    forEachCopyWay([](const char *way, bool kernelCopy) { QTest::newRow(way) << kernelCopy; });
}

// A read-back served from the pages the copy itself left in memory proves
// nothing about the medium: each copy must be written out and its cached
// pages dropped before its bytes are read again. The shim logs the writes,
// write-outs, drops and reads in the order they ran.
void TestFolderCopier::readsBackFromTheMedium()
{
    QFETCH(bool, kernelCopy);
    const TestSupport::FaultShim shim = TestSupport::faultShim();
    QVERIFY2(shim.loaded(), "the fault shim is not preloaded");
    const ThreeFileSong song;
    // canonicalFilePath() resolves links on the way, in case the temporary folder is reached
    // through one. It returns an empty string for a path that does not exist, so the folder must
    // already have been made, as the fixture does.
    const QString dest = QFileInfo(song.dest).canonicalFilePath();
    FolderCopier copier(song.source, song.dest);
    copier.kernelCopy = kernelCopy;
    // Recording covers run() alone. The writes of the fixture before it and reads after it would
    // only confuse the order that is examined.
    shim.record(true);
    const CopyOutcome outcome = copier.run();
    shim.record(false);
    QVERIFY(outcome.succeeded());

    const QStringList calls = shim.recorded();
    // Gets the calls in order and the three copies to look at, and returns what is wrong with
    // them; an empty list means that the test passes.
    const QStringList wrong = TestSupport::readFromMemory(
        calls, {dest + QStringLiteral("/a.wav"), dest + QStringLiteral("/b.wav"), dest + QStringLiteral("/c.wav")});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n') + QStringLiteral("\n\nCalls:\n") + calls.join(u'\n')));
}

// The empty folder matters because a plain rename() on POSIX systems puts a folder in the place of
// an empty one without an error. The dangling link matters because a check that follows links
// would say that nothing is there.
void TestFolderCopier::renameNeverReplaces_data()
{
    QTest::addColumn<QString>("inTheWay");
    QTest::newRow("nothing") << QString();
    QTest::newRow("an empty folder") << QStringLiteral("folder");
    QTest::newRow("a file") << QStringLiteral("file");
    QTest::newRow("a dangling link") << QStringLiteral("link");
}

void TestFolderCopier::renameNeverReplaces()
{
    QFETCH(QString, inTheWay);
    QTemporaryDir temp;
    const QString from = temp.filePath(QStringLiteral("staged"));
    const QString to = temp.filePath(QStringLiteral("My Song"));
    // The folder to be renamed has a level below it, so the check afterwards shows that the whole
    // tree moved along.
    QVERIFY(writeFile(from + QStringLiteral("/BR/take.wav"), "take"));
    if (inTheWay == QLatin1String("folder"))
        QVERIFY(makeDir(to));
    else if (inTheWay == QLatin1String("file"))
        QVERIFY(writeFile(to, "someone else's"));
    else if (inTheWay == QLatin1String("link"))
        QVERIFY(QFile::link(QStringLiteral("nowhere"), to));

    const FileCopy::Failure failure = FileCopy::renameNoReplace(FileCopy::toNative(from), FileCopy::toNative(to));

    if (inTheWay.isEmpty()) {
        QVERIFY(!failure.failed());
        QCOMPARE(readFile(to + QStringLiteral("/BR/take.wav")), QByteArray("take"));
        QVERIFY(!QFileInfo::exists(from));
        return;
    }
    QVERIFY(failure.failed());
    // The same error for all three obstacles, so a caller can tell a taken name from other
    // failures by this one value.
    QCOMPARE(failure.systemError, EEXIST);
    QCOMPARE(failure.path, to);
    // After a refusal both sides are as they were: the staged folder still has its file, and
    // whatever was in the way keeps its content.
    QCOMPARE(readFile(from + QStringLiteral("/BR/take.wav")), QByteArray("take"));
    if (inTheWay == QLatin1String("file"))
        QCOMPARE(readFile(to), QByteArray("someone else's"));
    if (inTheWay == QLatin1String("folder"))
        QVERIFY(QDir(to).isEmpty());
}

// A library name is a dot, the prefix and 16 hex digits; a card name has no dot in front, 8 hex
// digits and .TMP at the end. Case does not matter, and the whole name must fit: one digit too
// few, a "g" or an added ".old" is enough to be refused.
void TestFolderCopier::stagingNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("library");
    QTest::addColumn<bool>("card");
    QTest::newRow("library") << ".corvane-staging-0123456789abcdef" << true << false;
    QTest::newRow("library, other case") << ".Corvane-Staging-0123456789ABCDEF" << true << false;
    QTest::newRow("card") << "CORVANE-STAGING-89ABCDEF.TMP" << false << true;
    QTest::newRow("card, lower case") << "corvane-staging-89abcdef.tmp" << false << true;
    QTest::newRow("too short") << ".corvane-staging-0123" << false << false;
    QTest::newRow("not hex") << ".corvane-staging-0123456789abcdeg" << false << false;
    QTest::newRow("something after") << "CORVANE-STAGING-89ABCDEF.TMP.old" << false << false;
    QTest::newRow("a backup named like it") << "corvane-staging-0123456789abcdef" << false << false;
    QTest::newRow("a song") << "SONG0001.BR0" << false << false;
}

void TestFolderCopier::stagingNames()
{
    QFETCH(QString, name);
    QFETCH(bool, library);
    QFETCH(bool, card);
    // Each name is tried for both places, so the rows also show that a library name is not
    // accepted on a card, nor a card name in a library.
    QCOMPARE(IsStagingName(name, StagingPlace::Library), library);
    QCOMPARE(IsStagingName(name, StagingPlace::Card), card);
}

// Follows a staging folder through both of its possible ends: destroyed without commit(), when it
// takes its content with it, and committed, when the content stays under its final name.
void TestFolderCopier::stagingFolderLifecycle()
{
    QTemporaryDir temp;
    const QString songs = temp.filePath(QStringLiteral("ROLAND/BR0"));
    QVERIFY(makeDir(songs));
    QString abandoned;
    {
        // Given with a slash at the end here and without one further down; both must work.
        StagingFolder staging(StagingPlace::Card, songs + u'/');
        QVERIFY(staging.create());
        // Kept outside the scope, since the object that knows the path is gone when the folder is
        // looked for again.
        abandoned = staging.stagingPath();
        QVERIFY(IsStagingName(QFileInfo(abandoned).fileName(), StagingPlace::Card));
        // An unfinished copy must not pass for a song, so its name may not fit the pattern by
        // which songs are found.
        QVERIFY(!MatchesPattern(QFileInfo(abandoned).fileName(), QStringLiteral("SONG*.BR0")));
        QVERIFY(QFileInfo(abandoned + u'/' + QLatin1String(StagingMarkerName)).isFile());
        // The content goes one level below the staging folder, next to the marker, so commit() can
        // move it without taking the marker along.
        QCOMPARE(QFileInfo(staging.path()).path(), abandoned);
        QVERIFY(writeFile(staging.path() + QStringLiteral("/take.wav"), "x"));
        // Messages made during the copy contain the staging path, which means nothing to a user.
        // asFinal() puts the final path in its place and leaves the rest, here "/take.wav", as it
        // is.
        QCOMPARE(staging.asFinal(QStringLiteral("Could not copy \"%1/take.wav\"").arg(staging.path()),
                                 songs + QStringLiteral("/SONG0001.BR0")),
                 QStringLiteral("Could not copy \"%1/SONG0001.BR0/take.wav\"").arg(songs));
        // Still at work: a clean-up in the meantime leaves it alone.
        QCOMPARE(RemoveStagingLeftovers(songs, StagingPlace::Card), 0);
        QVERIFY(QFileInfo::exists(staging.path() + QStringLiteral("/take.wav")));
    }
    // Never committed: gone with its owner.
    QVERIFY(!QFileInfo::exists(abandoned));

    StagingFolder staging(StagingPlace::Card, songs);
    QVERIFY(staging.create());
    QVERIFY(writeFile(staging.path() + QStringLiteral("/take.wav"), "kept"));
    QVERIFY(!staging.commit(songs + QStringLiteral("/SONG0001.BR0")).failed());
    QCOMPARE(readFile(songs + QStringLiteral("/SONG0001.BR0/take.wav")), QByteArray("kept"));
    QVERIFY(staging.remove());  // committed: nothing of it is removed any more
    // Hidden entries are listed too, so a staging folder or marker left behind by the commit would
    // be seen.
    QCOMPARE(QDir(songs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"SONG0001.BR0"}));
}

void TestFolderCopier::leftoversOfOthersStayWhileInUse()
{
    // A leftover whose owner is alive (another Corvane copying right now)
    // is in use; once its owner is gone it is a leftover and goes.
    QTemporaryDir temp;
    const QString library = temp.path();
    // The name has the full 16 hex digits, so IsStagingName() accepts it, and the folder gets a
    // marker below. The lock is then the one thing that decides whether it may go.
    const QString leftover = library + QStringLiteral("/.corvane-staging-00000000000000aa");
    QVERIFY(writeFile(leftover + QStringLiteral("/copy/BR/take.wav"), "x"));
    QVERIFY(writeFile(leftover + u'/' + QLatin1String(StagingMarkerName), "x"));
    {
        // Plays the other program. The lock is held until the end of this scope, and its release
        // is what turns the folder into a leftover.
        FileCopy::FolderLock owner;
        QCOMPARE(owner.lock(FileCopy::toNative(leftover)), FileCopy::FolderLock::State::Locked);
        QCOMPARE(RemoveStagingLeftovers(library, StagingPlace::Library), 0);
        QVERIFY(QFileInfo::exists(leftover + QStringLiteral("/copy/BR/take.wav")));
    }
    // The return value is the number of folders removed: 0 while the lock was held, 1 now, and 0
    // again for a library folder that does not exist.
    QCOMPARE(RemoveStagingLeftovers(library, StagingPlace::Library), 1);
    QVERIFY(!QFileInfo::exists(leftover));
    QCOMPARE(RemoveStagingLeftovers(library + QStringLiteral("/missing"), StagingPlace::Library), 0);
}

void TestFolderCopier::describesOutcome_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<QString>("expected");

    QTest::newRow("failed")
        << int(CopyOutcome::Status::Failed) << QStringLiteral("/media/card/ROLAND/BR0/SONG0001.BR0/TAKE.BR0")
        << QStringLiteral("Input/output error")
        << QStringLiteral("Could not copy \"/media/card/ROLAND/BR0/SONG0001.BR0/TAKE.BR0\": Input/output error.");
    // The error text already ends with a full stop, and the sentence around it must not add a
    // second one.
    QTest::newRow("no doubled full stop")
        << int(CopyOutcome::Status::Failed) << QStringLiteral("/x/y z") << QStringLiteral("Something went wrong.")
        << QStringLiteral("Could not copy \"/x/y z\": Something went wrong.");
    QTest::newRow("cancelled") << int(CopyOutcome::Status::Cancelled) << QString() << QString()
                               << QStringLiteral("The copy was cancelled.");
    QTest::newRow("done") << int(CopyOutcome::Status::Done) << QString() << QString()
                          << QStringLiteral("The copy is complete.");
}

// Fills in an outcome by hand and runs no copy, so the wording is tested on its own. The status
// travels through the table as an int and is cast back here.
void TestFolderCopier::describesOutcome()
{
    QFETCH(int, status);
    QFETCH(QString, path);
    QFETCH(QString, errorText);
    QFETCH(QString, expected);
    CopyOutcome outcome;
    outcome.status = CopyOutcome::Status(status);
    outcome.path = path;
    outcome.errorText = errorText;
    QCOMPARE(outcome.describe(), expected);
}

void TestFolderCopier::removesTreeWithoutFollowingLinks()
{
    QTemporaryDir temp;
    const QString tree = temp.filePath(QStringLiteral("Library/New Song"));
    const QString outside = temp.filePath(QStringLiteral("Other Song"));
    QVERIFY(writeFile(outside + QStringLiteral("/BR/take.wav"), "keep me"));
    QVERIFY(writeFile(outside + QStringLiteral("/notes.txt"), "keep me too"));
    // The tree brings hidden entries and an empty folder. A folder can be removed only when
    // nothing is left in it, so one overlooked entry would make the removal fail.
    makeTree(tree + QStringLiteral("/BR"));
    QVERIFY(QFile::link(outside, tree + QStringLiteral("/BR/Sub Folder/link to folder")));
    QVERIFY(QFile::link(outside + QStringLiteral("/notes.txt"), tree + QStringLiteral("/link to file")));
    QVERIFY(QFile::link(QStringLiteral("gone"), tree + QStringLiteral("/dangling")));

    QVERIFY(RemoveFolderTree(tree));

    QVERIFY(!QFileInfo::exists(tree));
    // The removal ends at the folder it was given; the parent, which may hold other songs, stays.
    QVERIFY(QFileInfo(temp.filePath(QStringLiteral("Library"))).isDir());
    QCOMPARE(readFile(outside + QStringLiteral("/BR/take.wav")), QByteArray("keep me"));
    QCOMPARE(readFile(outside + QStringLiteral("/notes.txt")), QByteArray("keep me too"));
}

// On POSIX systems a slash after the name of a link means the folder it points to. Passed on as it
// is, the path would lead the removal into the other song instead of to the link.
void TestFolderCopier::removesOnlyTheLinkGivenWithSlash()
{
    QTemporaryDir temp;
    const QString outside = temp.filePath(QStringLiteral("Other Song"));
    const QString link = temp.filePath(QStringLiteral("link"));
    QVERIFY(writeFile(outside + QStringLiteral("/take.wav"), "keep me"));
    QVERIFY(QFile::link(outside, link));

    QVERIFY(RemoveFolderTree(link + u'/'));

    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(readFile(outside + QStringLiteral("/take.wav")), QByteArray("keep me"));
}

void TestFolderCopier::removeOfMissingTreeSucceeds()
{
    QTemporaryDir temp;
    // A folder that is already gone counts as removed, so a caller can clean up without asking
    // first whether anything was created.
    QVERIFY(RemoveFolderTree(temp.filePath(QStringLiteral("never created"))));
    // An empty path and the root are refused, and false is returned. A path that was never filled
    // in must not lead to a removal.
    QVERIFY(!RemoveFolderTree(QString()));
    QVERIFY(!RemoveFolderTree(QStringLiteral("/")));
}

// Gives the tests a QCoreApplication and so an event loop, which the queued reports and QSignalSpy
// need, but no display. The include below has to stay, because a class with Q_OBJECT declared in a
// .cpp file needs its generated code there.
QTEST_GUILESS_MAIN(TestFolderCopier)
#include "tst_folderCopier.moc"
