// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/BatchRunProgress.h"

#include "app/dialogs/CopyFilesForm.h"
#include "common/TextHelpers.h"
#include "platform/RunTime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

namespace {

// What the user reads while the batch runs.
QString progressText(const BatchProgress &at, qint64 elapsedMs, bool restoring, int *permille)
{
    const CopyProgress &progress = at.copy;
    const BatchSong &song = *at.song;
    const qint64 songBytes = qMax(song.size, progress.bytesTotal);
    const bool verifying = progress.phase == CopyProgress::Phase::Verifying;
    const qint64 copied = at.bytesBefore + qMin(verifying ? songBytes : progress.bytesDone, songBytes);
    // Each song weighs its bytes; within a song, copying and checking as in
    // the single copy's dialog.
    const double songShare =
        at.totalBytes > 0 ? double(qMax<qint64>(songBytes, 0)) / double(at.totalBytes) : 1.0 / at.count;
    const double before =
        at.totalBytes > 0 ? double(at.bytesBefore) / double(at.totalBytes) : double(at.index) / at.count;
    const double done = qBound(0.0, before + songShare * CopyProgressPermille(progress) / 1000.0, 1.0);
    *permille = qBound(0, int(done * 1000), 999);

    QString rate;
    if (elapsedMs > 500)
        //: Added after the bytes done. %1 is a size ("5 MB").
        rate = QCoreApplication::translate("BatchRunProgress", ", %1 per second")
                   .arg(FormatSize(copied * 1000 / elapsedMs, 0));
    QString left;
    if (elapsedMs > 1000 && done > 0.01)
        //: A line of its own. %1 is a time in minutes and seconds ("1:15").
        left = QCoreApplication::translate("BatchRunProgress", "\nAbout %1 left")
                   .arg(ElapsedTimeText(qint64(elapsedMs * (1 - done) / done / 1000)));
    //: The song being restored: %1 is its backup's folder name.
    const QString what = restoring
        ? QCoreApplication::translate("BatchRunProgress", "\"%1\" onto the card").arg(song.shownName)
        //: The song being backed up: %1 is its card folder ("SONG0003"), %2 its backup's folder name.
        : QCoreApplication::translate("BatchRunProgress", "%1 into \"%2\"").arg(song.shownName, song.name);
    //: %1 and %2: the song's number and the songs' count; %3 which song and where to ("SONG0003 into "Demo"");
    //: %4 the file being copied; %5 and %6: the file's number and the files' count; %7 and %8: the bytes
    //: done and in all ("12 MB"); %9 ", 5 MB per second" or nothing; %10 a line "About 1:15 left" or nothing.
    const QString verifyingText = QCoreApplication::translate(
        "BatchRunProgress", "Song %1 of %2: %3\nVerifying %4 (file %5 of %6)\n\n%7 of %8%9%10");
    //: The same while the file is copied (see the text with "Verifying").
    const QString copyingText = QCoreApplication::translate(
        "BatchRunProgress", "Song %1 of %2: %3\nCopying %4 (file %5 of %6)\n\n%7 of %8%9%10");
    return (verifying ? verifyingText : copyingText)
        .arg(at.index + 1)
        .arg(at.count)
        .arg(what, progress.currentFile)
        .arg(qMin(progress.filesDone + 1, qMax(progress.filesTotal, 1u)))
        .arg(progress.filesTotal)
        .arg(FormatSize(copied, 0), FormatSize(at.totalBytes, 0), rate, left);
}

}  // namespace

BatchRun RunBatchWithProgress(QWidget *owner, const BatchSetup &setup, const std::vector<BatchSong> &songs,
                              const BatchWindowOptions &options)
{
    QProgressDialog dialog(owner);
    SetUpCopyProgressDialog(dialog, options.title, options.progressDelayMs);
    QElapsedTimer clock;
    clock.start();
    const bool restoring = setup.direction == BatchDirection::Restore;

    BatchHooks hooks;
    // Cancel pressed while the last song was being finished.
    hooks.cancelled = [&dialog] { return dialog.wasCanceled(); };
    hooks.progress = [&](const BatchProgress &at) {
        int permille = 0;
        dialog.setLabelText(progressText(at, clock.elapsed(), restoring, &permille));
        dialog.setValue(permille);
    };
    const auto copy = [&](const QString &source, const QString &destination,
                          const std::function<void(const CopyProgress &)> &progress, bool rescue) {
        FolderCopier copier(source, destination);
        copier.rescue = rescue;
        if (options.prepareCopier)
            options.prepareCopier(copier);
        return RunCopyWithProgress(copier, dialog, progress);
    };
    hooks.copy = [&](const QString &source, const QString &destination,
                     const std::function<void(const CopyProgress &)> &progress) {
        return copy(source, destination, progress, false);
    };
    hooks.rescue = options.rescue;
    hooks.rescueCopy = [&](const QString &source, const QString &destination,
                           const std::function<void(const CopyProgress &)> &progress) {
        return copy(source, destination, progress, true);
    };
    BatchRun run = RunBatch(setup, songs, hooks);
    dialog.hide();
    return run;
}
