// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/BatchBackupRun.h"

#include "app/dialogs/CopyFilesForm.h"
#include "common/CorvaneError.h"
#include "common/TextHelpers.h"
#include "platform/RunTime.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <exception>
#include <new>

namespace {

// What the user reads while the batch runs.
struct BatchProgress {
    qint64 totalBytes = 0;       // of every song of the batch
    // Grows after each song, failed ones included, so it marks where the current song's share of
    // the bar begins.
    qint64 bytesBefore = 0;      // of the songs already done with
    QElapsedTimer clock;

    // Returns the dialog's label and sets `permille` to the whole batch's progress, not the
    // song's.
    QString text(const ChosenBackup &song, int index, int count, const CopyProgress &progress, qint64 songBytes,
                 int *permille) const
    {
        const bool verifying = progress.phase == CopyProgress::Phase::Verifying;
        // Verifying starts once the bytes are copied, so the song then counts in full. The cap
        // keeps a song from adding more than its own size.
        const qint64 copied = bytesBefore + qMin(verifying ? songBytes : progress.bytesDone, songBytes);
        // Each song weighs its bytes; within a song, copying and checking as
        // in the single copy's dialog.
        const double songShare = totalBytes > 0 ? double(qMax<qint64>(songBytes, 0)) / double(totalBytes) : 1.0 / count;
        // Example: 400 of 1000 bytes are done with and a 200 byte song is halfway, so 0.4 + 0.2 *
        // 0.5 gives 0.5, or 500 permille. If all sizes are 0, each song weighs the same. The bound
        // is needed because songBytes can exceed the size that was counted into totalBytes.
        const double before = totalBytes > 0 ? double(bytesBefore) / double(totalBytes) : double(index) / count;
        const double done = qBound(0.0, before + songShare * CopyProgressPermille(progress) / 1000.0, 1.0);
        *permille = qBound(0, int(done * 1000), 999);

        const qint64 elapsedMs = clock.elapsed();
        QString rate;
        if (elapsedMs > 500)
            rate = QStringLiteral(", %1 per second").arg(FormatSize(copied * 1000 / elapsedMs, 0));
        QString left;
        // Assumes the rest goes at the pace so far: 30 seconds for a quarter gives 30 * 0.75 /
        // 0.25 = 90 seconds left. The lower limit on `done` also keeps the division away from
        // zero.
        if (elapsedMs > 1000 && done > 0.01)
            left = QStringLiteral("\nAbout %1 left").arg(ElapsedTimeText(qint64(elapsedMs * (1 - done) / done / 1000)));
        return QStringLiteral("Song %1 of %2: %3 into \"%4\"\n%5 %6 (file %7 of %8)\n\n%9 of %10%11%12")
            .arg(index + 1)
            .arg(count)
            .arg(song.songFolder, song.name, verifying ? QStringLiteral("Verifying") : QStringLiteral("Copying"),
                 progress.currentFile)
            .arg(qMin(progress.filesDone + 1, qMax(progress.filesTotal, 1u)))
            .arg(progress.filesTotal)
            .arg(FormatSize(copied, 0), FormatSize(totalBytes, 0), rate, left);
    }
};

TransferReport failedBeforeCopy(const QString &text, const QString &path)
{
    TransferReport report;
    report.text = text;
    report.failedPath = path;
    report.reason = text;
    return report;
}

// One line of the summary for a song that failed: the report without the
// sentence that every failure starts with.
QString failureLine(const BatchSongResult &result)
{
    QStringList paragraphs = result.report.text.split(QStringLiteral("\r\n\r\n"), Qt::SkipEmptyParts);
    // The opening sentence is dropped only if something follows it; alone, it is all there is to
    // tell.
    if (paragraphs.size() > 1 && paragraphs.first() == QStringLiteral("The song was not backed up."))
        paragraphs.removeFirst();
    for (QString &paragraph : paragraphs)
        paragraph.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return QStringLiteral("%1 into \"%2\": %3").arg(result.song.songFolder, result.song.name,
                                                    paragraphs.join(u' '));
}

}  // namespace

// Backs up the songs one after another under a single progress dialog. A song that fails is
// recorded and the next one still runs; only cancelling ends the batch early. Each song begun
// leaves exactly one entry in `results`, in the order of `songs`.
BatchRun RunBatchBackup(QWidget *owner, const BatchRunSetup &setup, const std::vector<ChosenBackup> &songs)
{
    BatchRun run;
    run.tally.wanted = int(songs.size());
    QProgressDialog dialog(owner);
    SetUpCopyProgressDialog(dialog, QStringLiteral("Backing up..."), setup.progressDelayMs);

    BatchProgress shown;
    // Must be complete before the first song, since every share of the bar is divided by it.
    // Negative sizes count as 0.
    for (const ChosenBackup &song : songs)
        shown.totalBytes += qMax<qint64>(song.size, 0);
    shown.clock.start();

    const int count = int(songs.size());
    for (int index = 0; index < count; ++index) {
        // Cancel pressed while the last song was being finished.
        if (dialog.wasCanceled()) {
            // Sets `cancelled` but not `cutOff`: no song was interrupted, the remaining ones just
            // do not start.
            run.tally.cancelled = true;
            break;
        }
        const ChosenBackup &song = songs[size_t(index)];
        BatchSongResult result{song, {}};
        // A name that does not survive conversion may give a path that leads nowhere; that gets
        // its own message before any job is made.
        if (!song.namesRoundTrip && !DirectoryExists(song.source)) {
            result.report =
                failedBeforeCopy(UnreadableFolderNameText(QStringLiteral("card folder"), song.dirName), song.source);
        } else {
            // Made outside the try block so that the handlers below can still name its folder.
            BackupJob job(setup.libraryDir, song.source, song.name);
            job.setCard(setup.cardLabel, setup.cardModel);
            try {
                // The name is checked before prepare(), so a refused or taken name never gets as
                // far as preparing or copying.
                if (const QString refusal = BackupJob::nameRefusal(song.name); !refusal.isEmpty()) {
                    result.report = failedBeforeCopy(refusal, job.songFolder());
                } else if (job.nameTaken()) {
                    // Made since the list was shown (by corvane-cli, say).
                    result.report = failedBeforeCopy(QStringLiteral("That folder already exists."), job.songFolder());
                } else {
                    job.prepare();
                    FolderCopier copier(song.source, job.copyDestination());
                    if (setup.prepareCopier)
                        setup.prepareCopier(copier);
                    const qint64 start = QDateTime::currentSecsSinceEpoch();
                    const CopyOutcome outcome = RunCopyWithProgress(copier, dialog, [&](const CopyProgress &progress) {
                        int permille = 0;
                        // The copier's own total wins if it is larger than the listed size, so the
                        // byte count does not stop short.
                        dialog.setLabelText(shown.text(song, index, count, progress, qMax(song.size, progress.bytesTotal),
                                                       &permille));
                        dialog.setValue(permille);
                    });
                    result.report = job.finish(outcome, QDateTime::currentSecsSinceEpoch() - start);
                }
            } catch (const CorvaneError &error) {
                result.report = failedBeforeCopy(error.message(), job.songFolder());
            } catch (const std::bad_alloc &) {
                result.report = failedBeforeCopy(QStringLiteral("There is not enough memory to copy it."), job.songFolder());
            }
        }
        shown.bytesBefore += qMax<qint64>(song.size, 0);
        // A cancelled song counts as neither backed up nor failed, yet it still goes into
        // `results`.
        if (result.report.succeeded)
            ++run.tally.backedUp;
        else if (result.report.cancelled)
            run.tally.cancelled = run.tally.cutOff = true;
        else
            ++run.tally.failed;
        run.results.push_back(std::move(result));
        if (run.tally.cutOff)
            break;
    }
    // Cancelling during the third of 5 songs leaves 3 results, so 2 were not started. Cancelling
    // just after the third gives the same 2.
    run.tally.notStarted = count - int(run.results.size());
    dialog.hide();
    return run;
}

QString BatchReportText(const BatchRun &run)
{
    QString text = BatchSummaryText(run.tally);
    QStringList failures;
    for (const BatchSongResult &result : run.results) {
        // An interrupted song is not listed as a failure; the tally passed to the summary carries
        // the cancellation.
        if (!result.report.succeeded && !result.report.cancelled)
            failures << failureLine(result);
    }
    if (!failures.isEmpty())
        text += QStringLiteral("\r\n\r\n") + failures.join(QStringLiteral("\r\n\r\n"));
    return text;
}
