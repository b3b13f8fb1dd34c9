// SPDX-License-Identifier: GPL-3.0-or-later
// The rescue copy on a card that fails to read, mounted for real
// (support/FailingCard): what reads is kept byte for byte, what does not is
// zeros at its place and listed exactly, and the manifest says so in a form
// that older versions refuse.
#include "card/CardInfo.h"
#include "library/BackupManifest.h"
#include "library/BackupManifestInternal.h"
#include "library/BackupVerification.h"
#include "library/SongStates.h"
#include "platform/FileCopy.h"
#include "support/CardFixture.h"
#include "support/FailingCard.h"
#include "support/TestSupport.h"
#include "transfer/BackupJob.h"
#include "transfer/BatchTransfer.h"
#include "transfer/FolderCopier.h"
#include "transfer/RestoreJob.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using FileCopy::LostRange;
using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// Both units are qint64, so sizes and offsets built from them, such as 9 * MiB + 123, are worked
// out in 64 bits and compare directly with the byte counts the copier reports.
constexpr qint64 KiB = 1024;
constexpr qint64 MiB = qint64(1) << 20;
// Both paths are relative to the card's root, and the same text serves to write below
// card.folder(), to look up a record and to find the copy in the library. The dying-card test
// counts on Take being read before Later.
const QString Take = QStringLiteral("SONG0001.BR0/TAKE0003.BR0");
const QString Later = QStringLiteral("SONG0001.BR0/TAKE0004.BR0");

// Gives the same bytes for the same size and variant, so a failure repeats exactly. Noise is used
// because a zeroed gap or a shifted block would go unnoticed in regular data. The variant changes
// the start value, so two files of one test differ.
QByteArray noiseBytes(qint64 size, int variant)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 2463534242u + quint32(variant);
    for (qint64 i = 0; i < size; ++i) {
        // One xorshift step. The state must not be 0, which would yield 0 for good; the start
        // value plus the small variants used here stays clear of that.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = char(state);
    }
    return bytes;
}

// What the copy of `original` must hold: its bytes, zeros where lost.
QByteArray withZeros(QByteArray original, const std::vector<LostRange> &lost)
{
    // Each range is replaced by as many zeros as it is long, so the size stays the same and the
    // offsets of later ranges still fit. The array is taken by value, so the caller keeps its full
    // original to compare with.
    for (const LostRange &range : lost)
        original.replace(range.offset, range.length, QByteArray(range.length, '\0'));
    return original;
}

// Gives a pointer into outcome.copiedFiles, valid only as long as that outcome lives and its list
// is unchanged. Null means that no record has this path; the match is exact, including letter
// case.
const CopiedFileRecord *recordOf(const CopyOutcome &outcome, const QString &path)
{
    for (const CopiedFileRecord &record : outcome.copiedFiles)
        if (record.relativePath == path)
            return &record;
    return nullptr;
}

}  // namespace

// A macro and not a function, because QSKIP returns from the function it stands in; inside a
// helper it would leave only the helper and the test would run on. An empty reason means that the
// card can be mounted. The caller supplies the closing semicolon.
#define SKIP_WITHOUT_FAILING_CARD()                                                                                    \
    if (const QString reason = FailingCard::unavailableReason(); !reason.isEmpty())                                    \
    QSKIP(qPrintable(reason))

// Runs from the single copier up to the whole life of a backup. The card tests share one order:
// write files below card.folder(), declare the faults, mount, then read through card.root(), where
// the faults apply. Paths below card.folder() reach the plain files and meet no fault, so a test
// that copied from there would prove nothing. Each test makes its own card and library, and only
// the manifest test needs no card.
class tst_rescueCopy : public QObject
{
    Q_OBJECT

private slots:
    void oneBadBlockIsAllThatIsLost_data();
    void oneBadBlockIsAllThatIsLost();
    void spotThatReadsOnTheThirdTryLosesNothing();
    void cardThatDiesKeepsWhatWasRead();
    void withoutRescueTheCopyFailsAsUnreadable();
    void rescuedManifestRoundTripsAndOlderReadersRefuseIt();
    void backupAsksOnceAndKeepsARescuedBackup_data();
    void backupAsksOnceAndKeepsARescuedBackup();
    void backUpNewSongsAsksOnceForTheRun();
    void rescuedBackupIsNeverSafeAndIsCheckedRestoredAndSuperseded();
};

// Qt Test runs this first and then calls the test once per row. The column name and type must
// match the QFETCH in the test.
void tst_rescueCopy::oneBadBlockIsAllThatIsLost_data()
{
    QTest::addColumn<bool>("kernelCopy");
    QTest::newRow("splice") << true;
    QTest::newRow("through the buffer") << false;
}

// Puts one bad 4 KiB piece into a file of several blocks and demands that exactly this piece is
// lost, whichever of the two ways of copying is used. It also limits how often the bad place may
// be read, since a rescue that hammers a failing card would give the same bytes.
void tst_rescueCopy::oneBadBlockIsAllThatIsLost()
{
    SKIP_WITHOUT_FAILING_CARD();
    QFETCH(bool, kernelCopy);
    FailingCard card;
    // The extra 123 bytes give the file an end that falls on no block or page boundary, so the
    // short last read is covered as well.
    const QByteArray take = noiseBytes(9 * MiB + 123, 1);
    const QByteArray later = noiseBytes(300 * KiB, 2);
    QVERIFY(writeFile(card.folder() + u'/' + Take, take));
    QVERIFY(writeFile(card.folder() + u'/' + Later, later));
    const qint64 bad = 5 * MiB + 12 * KiB;  // in the middle of the second block
    // The range covers bytes 5,255,168 to 5,259,263. It begins on a multiple of 4 KiB, so a rescue
    // in pieces of that size can lose it without touching its neighbours.
    card.addBadRange(Take, bad, 4 * KiB);
    QVERIFY2(card.mount(), qPrintable(card.error()));

    QTemporaryDir library;
    FolderCopier copier(card.root(), library.path());
    copier.kernelCopy = kernelCopy;
    copier.rescue = true;
    const CopyOutcome outcome = copier.run();
    // With rescue on, a copy with gaps still counts as succeeded; the loss shows only in the
    // records and totals checked below.
    QVERIFY2(outcome.succeeded(), qPrintable(outcome.describe()));

    // One range of exactly this place: a wider range, or the same bytes split in two, would fail
    // the comparison.
    const std::vector<LostRange> expected{{bad, 4 * KiB}};
    const CopiedFileRecord *record = recordOf(outcome, Take);
    // Ends the test here if the file has no record, before the pointer is used.
    QVERIFY(record);
    QCOMPARE(record->lost, expected);
    // The second file is whole, which shows that the copier went on after the rescue and did not
    // carry the loss over.
    QVERIFY(recordOf(outcome, Later)->lost.empty());
    QCOMPARE(outcome.bytesLost, 4 * KiB);
    QCOMPARE(outcome.filesWithLosses, 1u);
    QVERIFY(!outcome.sourceGone);
    QCOMPARE(readFile(library.path() + u'/' + Take), withZeros(take, expected));
    QCOMPARE(readFile(library.path() + u'/' + Later), later);
    // The bad spot: read by the rescue at most the retry limit, besides the
    // block reads that met it (a read that came back short is asked again,
    // and the kernel's splice tries page by page once).
    QVERIFY2(card.readsOf(Take, bad, 4 * KiB) <= FileCopy::FileCopier::RescueTries + 3,
             qPrintable(QString::number(card.readsOf(Take, bad, 4 * KiB))));
    // Only the area around it is read again in pieces.
    QVERIFY(outcome.rescueBytesRead <= FileCopy::FileCopier::RescueSpan + 3 * 4 * KiB);
}

// A place that fails at first but then reads must leave no gap: the copy equals the original, and
// no range is recorded.
void tst_rescueCopy::spotThatReadsOnTheThirdTryLosesNothing()
{
    SKIP_WITHOUT_FAILING_CARD();
    FailingCard card;
    const QByteArray take = noiseBytes(6 * MiB, 3);
    QVERIFY(writeFile(card.folder() + u'/' + Take, take));
    // The last argument sets how often the 64 KiB fail before they read, here twice, so the third
    // try gets the data.
    card.addBadRange(Take, 2 * MiB, 64 * KiB, 2);
    QVERIFY2(card.mount(), qPrintable(card.error()));

    QTemporaryDir library;
    FolderCopier copier(card.root(), library.path());
    copier.rescue = true;
    const CopyOutcome outcome = copier.run();
    QVERIFY2(outcome.succeeded(), qPrintable(outcome.describe()));
    QCOMPARE(outcome.bytesLost, 0);
#ifndef CORVANE_PORTABLE_PLATFORM
    // The engine's own retries; Qt's file classes read again by themselves
    // after a short read, which may be the third try already.
    QVERIFY(outcome.rescueReads > 0);
#endif
    QVERIFY(recordOf(outcome, Take)->lost.empty());
    QCOMPARE(readFile(library.path() + u'/' + Take), take);
}

// The card stops answering for good in the middle of the first file. What was read up to then is
// kept, the rest of that file is one gap, and the next file is one gap from start to end.
void tst_rescueCopy::cardThatDiesKeepsWhatWasRead()
{
    SKIP_WITHOUT_FAILING_CARD();
    FailingCard card;
    const QByteArray take = noiseBytes(12 * MiB, 4);
    const QByteArray later = noiseBytes(2 * MiB, 5);
    QVERIFY(writeFile(card.folder() + u'/' + Take, take));
    QVERIFY(writeFile(card.folder() + u'/' + Later, later));
    card.diesAfter(6 * MiB);
    QVERIFY2(card.mount(), qPrintable(card.error()));

    QTemporaryDir library;
    FolderCopier copier(card.root(), library.path());
    copier.rescue = true;
    const CopyOutcome outcome = copier.run();
    QVERIFY2(outcome.succeeded(), qPrintable(outcome.describe()));
    // Tells a vanished card from a bad spot. The message shows the loss and the number of reads,
    // which help to see why the copier did not give up.
    QVERIFY2(outcome.sourceGone,
             qPrintable(QStringLiteral("%1 lost, %2 reads").arg(outcome.bytesLost).arg(outcome.rescueReads)));
    const CopiedFileRecord *record = recordOf(outcome, Take);
    // Must come before front(), which is undefined on an empty list. It also demands that the rest
    // of the file is one range and not a chain of small ones.
    QCOMPARE(record->lost.size(), size_t(1));
    const LostRange lost = record->lost.front();
    // The loss may begin up to one 4 MiB block before the point of death, because the block under
    // way may be lost as a whole. That puts the start between 2 MiB and 6 MiB.
    QVERIFY2(lost.offset >= 6 * MiB - 4 * MiB && lost.offset <= 6 * MiB, qPrintable(QString::number(lost.offset)));
    QCOMPARE(lost.offset + lost.length, take.size());
    QCOMPARE(readFile(library.path() + u'/' + Take), withZeros(take, record->lost));
    // The later file is never read: all of it is listed as lost.
    const std::vector<LostRange> allOfIt{{0, later.size()}};
    QCOMPARE(recordOf(outcome, Later)->lost, allOfIt);
    QCOMPARE(readFile(library.path() + u'/' + Later), QByteArray(later.size(), '\0'));
    // The gap of the first file plus the whole second file. If the gap begins at 4 MiB, that is 12
    // - 4 + 2 = 10 MiB.
    QCOMPARE(outcome.bytesLost, take.size() - lost.offset + later.size());
    // A dead card is not read to its end piece by piece.
    QVERIFY2(outcome.rescueReads < 400, qPrintable(QString::number(outcome.rescueReads)));
}

// Leaves copier.rescue at its default, which must therefore be off. The bad range then ends the
// copy, and the outcome names the file.
void tst_rescueCopy::withoutRescueTheCopyFailsAsUnreadable()
{
    SKIP_WITHOUT_FAILING_CARD();
    FailingCard card;
    QVERIFY(writeFile(card.folder() + u'/' + Take, noiseBytes(3 * MiB, 6)));
    card.addBadRange(Take, MiB, 4 * KiB);
    QVERIFY2(card.mount(), qPrintable(card.error()));
    QTemporaryDir library;
    FolderCopier copier(card.root(), library.path());
    const CopyOutcome outcome = copier.run();
    QCOMPARE(outcome.status, CopyOutcome::Status::Failed);
    // This flag sets a read error on the card apart from other failures; the backup test further
    // down expects it too when the user declines a rescue.
    QVERIFY(outcome.unreadable);
    QVERIFY2(outcome.path.endsWith(Take), qPrintable(outcome.path));
    QCOMPARE(outcome.rescueReads, 0);
}

// Works on manifests in memory. The manifest has no format set by the test: toJson must pick it
// from whether some file has unreadable ranges.
void tst_rescueCopy::rescuedManifestRoundTripsAndOlderReadersRefuseIt()
{
    BackupManifest manifest;
    manifest.songFolder = QStringLiteral("SONG0001.BR0");
    // Filled by position, so the order of the fields in ManifestFile matters here. Two ranges in
    // one file tell the sum of bytes, 4 + 8 = 12 KiB, from the count of files, which is 1.
    manifest.files.push_back(ManifestFile{QStringLiteral("SONG0001.BR0/TAKE0003.BR0"),
                                          9 * MiB,
                                          {},
                                          0x1234,
                                          false,
                                          {{5 * MiB, 4 * KiB}, {7 * MiB, 8 * KiB}}});
    manifest.files.push_back(ManifestFile{QStringLiteral("SONG0001.BR0/TAKE0004.BR0"), 10, {}, 0x55, false, {}});
    const QByteArray json = manifest.toJson();

    BackupManifest read;
    QVERIFY(BackupManifest::fromJson(json, read));
    QCOMPARE(read.format, BackupManifestRescuedFormat);
    QVERIFY(read.isRescued());
    QCOMPARE(read.files.front().unreadable, manifest.files.front().unreadable);
    QCOMPARE(read.unreadableBytes(), 12 * KiB);
    QCOMPARE(read.filesWithUnreadable(), 1);
    // Both readers read it alike.
    BackupManifest quick;
    // The quick reader is called directly, so that a difference between it and the general one
    // cannot stay hidden behind fromJson.
    QVERIFY(BackupManifestInternal::readQuickly(json, quick));
    QCOMPARE(quick.files.front().unreadable, manifest.files.front().unreadable);

    // The reading rules of a version that knows format 1 only: unreadable,
    // never intact.
    QString error;
    BackupManifest older;
    // The last argument is the newest format the reader accepts, so the present code can play an
    // older version.
    QVERIFY(!BackupManifestInternal::readQuickly(json, older, BackupManifestFormat));
    QVERIFY(!BackupManifestInternal::readGenerally(json, older, &error, BackupManifestFormat));
    QCOMPARE(error, QStringLiteral("Its format 2 is not one this version of Corvane reads"));

    // A complete backup keeps format 1, which every version reads.
    manifest.files.front().unreadable.clear();
    QVERIFY(BackupManifestInternal::readGenerally(manifest.toJson(), older, &error, BackupManifestFormat));
    QVERIFY(!older.isRescued());

    // Ranges outside the file are refused by both readers.
    QByteArray outside = json;
    // Turns the offset 7340032 into 9437184, which is the size of the file, so the 8 KiB range now
    // begins right at its end. This works because the offsets stand as decimal digits in the JSON.
    outside.replace(QByteArray::number(7 * MiB), QByteArray::number(9 * MiB));
    QVERIFY(!BackupManifestInternal::readQuickly(outside, older));
    QVERIFY(!BackupManifest::fromJson(outside, older, &error));
}

void tst_rescueCopy::backupAsksOnceAndKeepsARescuedBackup_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("rescue") << true;
    QTest::newRow("no rescue") << false;
}

// Runs a whole backup with both answers to the rescue question. Declining must leave the library
// empty; agreeing must keep the backup, with the gap in the report, in the manifest and in the
// file.
void tst_rescueCopy::backupAsksOnceAndKeepsARescuedBackup()
{
    SKIP_WITHOUT_FAILING_CARD();
    QFETCH(bool, answer);
    FailingCard card;
    const QString song = CardFixture::makeSong(CardFixture::makeCard(card.folder()), QStringLiteral("SONG0005.BR0"),
                                               QStringLiteral("BR-800"), QStringLiteral("WORN"));
    const QByteArray take = noiseBytes(3 * MiB, 7);
    QVERIFY(writeFile(song + QStringLiteral("/TAKE0003.BR0"), take));
    // addBadRange takes paths relative to the card's folder, while makeSong returns a full one.
    const QString onCard = QDir(card.folder()).relativeFilePath(song + QStringLiteral("/TAKE0003.BR0"));
    card.addBadRange(onCard, 2 * MiB + 8 * KiB, 8 * KiB);
    QVERIFY2(card.mount(), qPrintable(card.error()));
    // The same song seen through the mount. The job must get this path, as the one below
    // card.folder() would read without faults.
    const QString mountedSong = card.root() + u'/' + QDir(card.folder()).relativeFilePath(song);

    QTemporaryDir library;
    int asked = 0;
    QString askedFile;
    TransferHooks hooks;
    // Counts the questions and keeps the file name; it captures by reference, so the locals must
    // outlive the run.
    hooks.rescue = [&](const QString &file, const QString &) {
        ++asked;
        askedFile = file;
        return answer;
    };
    const TransferResult result =
        BackupJob({library.path(), mountedSong, QStringLiteral("Worn take"), QStringLiteral("BR"), {}, {}}).run(hooks);
    // One question, though the 8 KiB gap spans two pieces of 4 KiB.
    QCOMPARE(asked, 1);
    QVERIFY2(askedFile.endsWith(QStringLiteral("TAKE0003.BR0")), qPrintable(askedFile));
    if (!answer) {
        QVERIFY(!result.report.succeeded);
        QVERIFY(result.outcome.unreadable);
        QVERIFY(result.report.text.contains(QStringLiteral("Nothing was kept in the library.")));
        // Hidden entries are listed too, so a leftover work folder would be noticed as well.
        QCOMPARE(QDir(library.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        return;
    }
    QVERIFY(result.report.succeeded);
    QVERIFY(result.report.rescued);
    QVERIFY2(result.report.text.contains(
                 QStringLiteral("8 KB of TAKE0003.BR0 could not be read; the rest of the song was saved.")),
             qPrintable(result.report.text));
    BackupManifest manifest;
    QCOMPARE(ReadBackupManifest(library.filePath(QStringLiteral("Worn take")), manifest), ManifestStatus::Read);
    QVERIFY(manifest.isRescued());
    // The other files of the song must have no gaps. Manifest paths are relative to the song
    // folder here, without the SONG0005.BR0 part.
    for (const ManifestFile &file : manifest.files) {
        const std::vector<LostRange> expected = file.path == QStringLiteral("TAKE0003.BR0")
            ? std::vector<LostRange>{{2 * MiB + 8 * KiB, 8 * KiB}}
            : std::vector<LostRange>{};
        QCOMPARE(file.unreadable, expected);
    }
    QCOMPARE(readFile(library.filePath(QStringLiteral("Worn take/BR/TAKE0003.BR0"))),
             withZeros(take, {{2 * MiB + 8 * KiB, 8 * KiB}}));
}

// Backs up two songs that each have a bad spot. One yes must hold for the whole run, and rescued
// songs are counted apart from copied ones.
void tst_rescueCopy::backUpNewSongsAsksOnceForTheRun()
{
    SKIP_WITHOUT_FAILING_CARD();
    FailingCard card;
    const QString songs = CardFixture::makeCard(card.folder());
    std::vector<BatchSong> batch;
    for (int i = 1; i <= 2; ++i) {
        const QString dir = QStringLiteral("SONG000%1.BR0").arg(i);
        const QString song = CardFixture::makeSong(songs, dir, QStringLiteral("BR-800"), QStringLiteral("WORN"));
        QVERIFY(writeFile(song + QStringLiteral("/TAKE0001.BR0"), noiseBytes(2 * MiB, i)));
        card.addBadRange(QDir(card.folder()).relativeFilePath(song + QStringLiteral("/TAKE0001.BR0")), MiB, 4 * KiB);
        BatchSong entry;
        entry.source = card.root() + u'/' + QDir(card.folder()).relativeFilePath(song);
        // The first 8 characters drop the extension: SONG0001.BR0 becomes SONG0001, the name that
        // the report uses.
        entry.shownName = dir.left(8);
        entry.dirName = dir;
        entry.name = QStringLiteral("Worn %1").arg(i);
        entry.size = 2 * MiB;
        batch.push_back(entry);
    }
    QVERIFY2(card.mount(), qPrintable(card.error()));
    QTemporaryDir library;
    BatchSetup setup;
    setup.libraryDir = library.path();
    int asked = 0;
    BatchHooks hooks;
    hooks.rescue = [&](const QString &, const QString &) {
        ++asked;
        return true;
    };
    const BatchRun run = RunBatch(setup, batch, hooks);
    QCOMPARE(asked, 1);
    QCOMPARE(run.tally.rescued, 2);
    QCOMPARE(run.tally.copied, 0);
    // A run in which a song was only rescued is no success, even though nothing failed outright.
    QVERIFY(!BatchSucceeded(run));
    const QString text = BatchReportText(run);
    QVERIFY2(text.startsWith(QStringLiteral("0 of 2 songs backed up, 2 rescued in part.")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral(
                 "SONG0002 rescued into \"Worn 2\": 4 KB of TAKE0001.BR0 could not be read; the rest of the song was "
                 "saved.")),
             qPrintable(text));
}

// Follows one rescued backup through its life: state of the song, verification, restore, and a
// later complete backup. The steps build on each other and change the same card and library, so
// their order matters.
void tst_rescueCopy::rescuedBackupIsNeverSafeAndIsCheckedRestoredAndSuperseded()
{
    SKIP_WITHOUT_FAILING_CARD();
    FailingCard card;
    const QString songs = CardFixture::makeCard(card.folder());
    const QString song = CardFixture::makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                               QStringLiteral("WORN"), QStringLiteral("Worn"));
    const QByteArray take = noiseBytes(3 * MiB, 9);
    QVERIFY(writeFile(song + QStringLiteral("/TAKE0003.BR0"), take));
    const LostRange bad{2 * MiB + 8 * KiB, 8 * KiB};
    card.addBadRange(QDir(card.folder()).relativeFilePath(song + QStringLiteral("/TAKE0003.BR0")), bad.offset,
                     bad.length);
    QVERIFY2(card.mount(), qPrintable(card.error()));
    QTemporaryDir library;
    TransferHooks rescue;
    rescue.rescue = [](const QString &, const QString &) { return true; };
    const QString mountedSong = card.root() + u'/' + QDir(card.folder()).relativeFilePath(song);
    QVERIFY(
        BackupJob({library.path(), mountedSong, QStringLiteral("Worn take"), {}, {}, {}}).run(rescue).report.rescued);
    // The card reads in full again (a later read may succeed).
    QVERIFY(card.unmount());

    // Scans the card and the library anew at each call, so it sees the songs and backups that the
    // steps in between have added.
    const auto states = [&] {
        Dravelle_Info info;
        info.ReadCard(CardFixture::cardVolume(card.folder()));
        SongStateOptions options;
        options.cardSerial = QString();
        return ComputeSongStates(info.SongsDir, info.Songs, library.path(), options);
    };
    std::vector<SongStateResult> state = states();
    QCOMPARE(state.front().state, SongState::Rescued);
    QVERIFY(!SongIsSafe(state.front()));
    QCOMPARE(state.front().backupName, QStringLiteral("Worn take"));
    QCOMPARE(RescuedStateText(state.front()), QStringLiteral("rescued, 8 KB unreadable in 1 file"));

    // Verify reads every byte: rescued while they read as saved, damaged when one does not.
    const QString copy = library.filePath(QStringLiteral("Worn take/BR/TAKE0003.BR0"));
    VerificationSummary checked = VerifyBackups(library.path());
    QCOMPARE(checked.backups.front().status, BackupVerdict::Status::Rescued);
    QCOMPARE(checked.rescued, 1);
    QCOMPARE(checked.intact, 0);
    // At least the 3 MiB of the take were read, so the verdict does not rest on names and sizes
    // alone.
    QVERIFY(checked.backups.front().bytesChecked >= take.size());
    QByteArray flipped = readFile(copy);
    // Changes one bit at byte 10, far before the gap, so this is damage to a byte that was saved.
    // The same XOR further down puts it back; without that, the restored file would differ from
    // what is expected.
    flipped[10] = char(flipped[10] ^ 1);
    QVERIFY(writeFile(copy, flipped));
    QCOMPARE(VerifyBackups(library.path()).backups.front().status, BackupVerdict::Status::Damaged);
    flipped[10] = char(flipped[10] ^ 1);
    QVERIFY(writeFile(copy, flipped));

    // A restore asks first and says where the gaps are.
    RestoreRequest request;
    request.songsDir = songs;
    request.backupSong = library.filePath(QStringLiteral("Worn take/BR"));
    request.backupName = QStringLiteral("Worn take");
    request.texts = {false, {}, QStringLiteral("Worn")};
    // No comes first: it must leave no SONG0002.BR0 behind, and then yes creates it. In the other
    // order the folder would already be there when no is checked.
    for (const bool answer : {false, true}) {
        QString asked;
        TransferHooks hooks;
        hooks.restoreRescued = [&](const QString &gaps) {
            asked = gaps;
            return answer;
        };
        const TransferResult restored = RestoreJob(request).run(hooks);
        // The offset is 2 * 1,048,576 + 8 * 1,024 = 2,105,344, shown with thousands separators.
        QVERIFY2(asked.contains(QStringLiteral("TAKE0003.BR0: 8 KB from byte 2,105,344")), qPrintable(asked));
        QCOMPARE(restored.report.succeeded, answer);
        QCOMPARE(QFileInfo::exists(songs + QStringLiteral("/SONG0002.BR0")), answer);
    }
    QCOMPARE(readFile(songs + QStringLiteral("/SONG0002.BR0/TAKE0003.BR0")), withZeros(take, {bad}));
    // The song restored with silence in its gaps is no safe song either.
    QCOMPARE(states().back().state, SongState::Rescued);

    // A complete backup made later supersedes it; both folders stay.
    QVERIFY(BackupJob({library.path(), song, QStringLiteral("Full take"), {}, {}, {}}).run().report.succeeded);
    state = states();
    QCOMPARE(state.front().state, SongState::BackedUp);
    QCOMPARE(state.front().backupName, QStringLiteral("Full take"));
    QVERIFY(QFileInfo(library.filePath(QStringLiteral("Worn take/BR"))).isDir());
}

QTEST_GUILESS_MAIN(tst_rescueCopy)
#include "tst_rescueCopy.moc"
