// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/BatchTransfer.h"

#include "card/CardInfo.h"
#include "common/TextHelpers.h"
#include "library/SongStates.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "transfer/BackupJob.h"
#include "transfer/RestoreJob.h"
#include "transfer/SecondCopy.h"
#include "transfer/SongTransfersInternal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <optional>

using SongTransfersInternal::refusedReport;

namespace {

// The second copy alone of a song the library holds already. Until it is
// made the song is not safe, so a copy not made fails the song.

void copyToSecondPlace(const BatchSetup &setup, BatchSongResult &result, const TransferHooks &hooks)
{
    const TransferResult done =
        CopyToSecondPlace(IncludeTrailingPathDelimiter(setup.libraryDir) + result.song.secondCopyOf, setup.secondPlace,
                          SecondCopyHooks(hooks));
    result.report = done.report;
    if (done.report.succeeded)
        result.report.secondCopy = done.destination;
    else if (!done.report.cancelled)
        result.report.text = SecondCopyParagraph(done);
    result.outcome = done.outcome;
    result.destination = done.destination;
}

void backUp(const BatchSetup &setup, BatchSongResult &result, const TransferHooks &hooks)
{
    const BatchSong &song = result.song;
    if (!song.secondCopyOf.isEmpty()) {
        copyToSecondPlace(setup, result, hooks);
        return;
    }
    const TransferResult done =
        BackupJob({setup.libraryDir, song.source, song.name, setup.cardLabel, setup.cardModel, setup.secondPlace})
            .run(hooks);
    result.report = done.report;
    result.outcome = done.outcome;
    result.destination = done.destination;
}

void restore(const BatchSetup &setup, BatchSongResult &result, const TransferHooks &copy)
{
    const BatchSong &song = result.song;
    RestoreRequest request;
    request.songsDir = setup.songsDir;
    request.backupSong = song.source;
    request.backupName = song.shownName;
    request.texts = {song.writeName, song.name, song.title};
    request.secondPlace = setup.secondPlace;
    // The whole run's space was checked before it began.
    TransferHooks hooks;
    hooks.copy = copy.copy;
    // Chosen knowing it is damaged, or not at all.
    hooks.restoreDamaged = [&song](const QString &) { return song.restoreIfDamaged; };
    hooks.restoreRescued = [&song](const QString &) { return song.restoreIfRescued; };
    const TransferResult done = RestoreJob(request).run(hooks);
    result.report = done.report;
    result.outcome = done.outcome;
    result.destination = done.destination;
}

// Why no more songs can be copied when the card's songs folder is gone or
// cannot be listed (the card was pulled: a FAT card's folders may still
// answer from the system's cache while its listing fails); empty while the
// card is there, or when the run names no songs folder.
QString cardGoneText(const BatchSetup &setup)
{
    if (setup.songsDir.isEmpty() || FolderListing(setup.songsDir, FolderListing::Times::Skip).isValid())
        return {};
    const QString folder = QDir::toNativeSeparators(ExcludeTrailingPathDelimiter(setup.songsDir));
    if (setup.direction == BatchDirection::Restore)
        //: %1 is the card's songs folder (.../ROLAND/BR0).
        return QCoreApplication::translate(
                   "BatchTransfer",
                   "The card can no longer be read: its folder %1 is gone or cannot be read. "
                   "Was the card removed? Attach it again, then restore the songs that were not restored.")
            .arg(folder);
    //: %1 is the card's songs folder (.../ROLAND/BR0).
    return QCoreApplication::translate(
               "BatchTransfer",
               "The card can no longer be read: its folder %1 is gone or cannot be read. "
               "Was the card removed? Attach it again, then back up the songs that were not backed up.")
        .arg(folder);
}

// One line of the summary for a song that failed: the report without the
// sentence that every failure starts with (a paragraph of its own, made by
// the same function in whatever language).
QString failureLine(const BatchSongResult &result, bool restoring)
{
    QStringList paragraphs = result.report.text.split(QStringLiteral("\r\n\r\n"), Qt::SkipEmptyParts);
    paragraphs.removeAll(SongNotTransferredText(restoring));
    for (QString &paragraph : paragraphs)
        paragraph.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    if (restoring)
        return QStringLiteral("\"%1\": %2").arg(result.song.shownName, paragraphs.join(u' '));
    //: A song that failed to be backed up: %1 is the card's song folder, %2 the backup's name, %3 what went wrong.
    return QCoreApplication::translate("BatchTransfer", "%1 into \"%2\": %3")
        .arg(result.song.shownName, result.song.name, paragraphs.join(u' '));
}

// A paragraph on the second copies of a run's backups: where they are, or
// which are pending and why; empty when the run made none and has none pending.
QString secondCopiesText(const BatchRun &run)
{
    QStringList pending;
    QString reason;
    QString madeIn;
    for (const BatchSongResult &result : run.results) {
        if (!result.report.succeeded || !result.alreadyOnCard.isEmpty())
            continue;
        if (!result.report.secondCopyPending.isEmpty()) {
            pending << QStringLiteral("\"%1\"").arg(result.song.name);
            if (reason.isEmpty())
                reason = result.report.secondCopyPending.split(QStringLiteral("\r\n\r\n")).first();
        } else if (!result.report.secondCopy.isEmpty()) {
            madeIn = QFileInfo(ExcludeTrailingPathDelimiter(result.report.secondCopy)).path();
        }
    }
    if (!pending.isEmpty())
        //: %1 lists backup names, %2 says why (a sentence or two).
        return QCoreApplication::translate("BatchTransfer",
                                           "The second copy of %1 is pending. %2\r\n\r\nCorvane makes it when the "
                                           "second place is ready again (corvane-cli second-copy).")
            .arg(pending.join(QStringLiteral(", ")), reason);
    if (!madeIn.isEmpty())
        //: %1 is the second place's folder.
        return QCoreApplication::translate("BatchTransfer", "A second copy of each backup is in %1.")
            .arg(QDir::toNativeSeparators(madeIn));
    return {};
}

// A paragraph on the backups of a restore run that came from their second
// copies, the library's being damaged; empty when none did.
QString restoredFromSecondText(const BatchRun &run)
{
    QStringList lines;
    for (const BatchSongResult &result : run.results) {
        if (result.report.succeeded && !result.report.restoredFrom.isEmpty())
            //: %1 is a backup's name, %2 the folder of its second copy.
            lines << QCoreApplication::translate("BatchTransfer",
                                                 "\"%1\": Its copy in the library is damaged; the song was restored "
                                                 "from its second copy in %2.")
                         .arg(result.song.shownName, QDir::toNativeSeparators(result.report.restoredFrom));
    }
    if (lines.isEmpty())
        return {};
    return lines.join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n\r\n") + RepairFromSecondCopyText();
}

}  // namespace

BatchSong SongToBackUp(const QString &songsDir, const SongListItem &song, const QString &name)
{
    BatchSong item;
    item.source = IncludeTrailingPathDelimiter(songsDir) + song.DirName;
    item.shownName = song.SongFolder;
    item.dirName = song.DirName;
    item.namesRoundTrip = song.NamesRoundTrip;
    item.size = song.Size;
    item.name = name;
    return item;
}

QString BatchSpaceRefusal(const std::vector<BatchSong> &songs, qint64 freeBytes, const QString &driveName,
                          const QString &songsDir)
{
    // One song is copied at a time: its staging folder goes when it has its slot.
    const qint64 unit = AllocationUnit(songsDir);
    qint64 needed = StagingFolderSize(unit);
    for (const BatchSong &song : songs) {
        if (song.refusal.isEmpty())
            needed += RestoredSongSize(song.source, song.title, unit);
    }
    return SpaceRefusal(needed, freeBytes, driveName);
}

namespace {

// Restore: the song folder each backup of `songs` already has on the card
// (empty where none), and the run's refusal when what is left to copy does
// not fit. The run is refused before anything is written.
QString checkRestoreRun(const BatchSetup &setup, const std::vector<BatchSong> &songs, std::vector<QString> &onCard)
{
    std::vector<BatchSong> toCopy;
    for (size_t i = 0; i < songs.size(); ++i) {
        if (songs[i].refusal.isEmpty() && songs[i].namesRoundTrip)
            onCard[i] =
                RestoredSongOnCard(setup.songsDir, QFileInfo(ExcludeTrailingPathDelimiter(songs[i].source)).path());
        if (onCard[i].isEmpty())
            toCopy.push_back(songs[i]);
    }
    return BatchSpaceRefusal(toCopy, setup.freeBytes ? setup.freeBytes() : -1, setup.driveName, setup.songsDir);
}

// One song of the run: not tried (the card is gone, it was refused when
// chosen, its name cannot be reached), found on the card already, or copied.
void runSong(const BatchSetup &setup, const QString &cardGone, const QString &onCard, const TransferHooks &hooks,
             BatchSongResult &result)
{
    const BatchSong &song = result.song;
    const bool restoring = setup.direction == BatchDirection::Restore;
    // A second copy is made from the library: the card is not needed.
    if (!cardGone.isEmpty() && song.secondCopyOf.isEmpty()) {
        result.report = refusedReport(cardGone, setup.songsDir);
    } else if (!onCard.isEmpty()) {
        result.alreadyOnCard = onCard;
        result.destination = IncludeTrailingPathDelimiter(setup.songsDir) + onCard;
        result.report.succeeded = true;
        //: %1 is the card's song folder ("SONG0001.BR0") that an earlier restore of the backup made.
        result.report.text =
            QCoreApplication::translate("BatchTransfer", "Already on the card as %1; not copied again.").arg(onCard);
    } else if (!song.refusal.isEmpty()) {
        result.report = refusedReport(song.refusal, song.source);
    } else if (!song.namesRoundTrip && !DirectoryExists(song.source)) {
        result.report = refusedReport(
            UnreadableFolderNameText(restoring ? SongFolderKind::SongBackup : SongFolderKind::Card, song.dirName),
            song.source);
    } else if (restoring) {
        restore(setup, result, hooks);
    } else {
        backUp(setup, result, hooks);
    }
}

void count(const BatchSongResult &result, BatchTally &tally)
{
    if (!result.alreadyOnCard.isEmpty())
        ++tally.alreadyOnCard;
    else if (result.report.rescued)
        ++tally.rescued;
    else if (result.report.succeeded)
        ++tally.copied;
    else if (result.report.cancelled)
        tally.cancelled = tally.cutOff = true;
    else
        ++tally.failed;
}

}  // namespace

BatchRun RunBatch(const BatchSetup &setup, const std::vector<BatchSong> &songs, const BatchHooks &hooks)
{
    BatchRun run;
    run.tally.restore = setup.direction == BatchDirection::Restore;
    run.tally.wanted = int(songs.size());
    if (songs.empty())
        return run;
    std::vector<QString> onCard(songs.size());
    if (run.tally.restore)
        run.refusal = checkRestoreRun(setup, songs, onCard);
    if (!run.refusal.isEmpty()) {
        run.tally.notStarted = run.tally.wanted;
        return run;
    }

    BatchProgress shown;
    shown.count = int(songs.size());
    for (const BatchSong &song : songs)
        shown.totalBytes += qMax<qint64>(song.size, 0);
    const auto reported = [&](const CopyProgress &progress) {
        shown.copy = progress;
        if (hooks.progress)
            hooks.progress(shown);
    };
    TransferHooks copy;
    copy.copy = [&](const QString &source, const QString &destination) {
        if (hooks.copy)
            return hooks.copy(source, destination, reported);
        return CopyInForeground(source, destination, reported, hooks.cancelled);
    };
    copy.uploadProgress = [&](const CopyProgress &progress) {
        reported(progress);
        if (hooks.uploadProgress)
            hooks.uploadProgress(progress);
    };
    copy.uploadCancelled = hooks.cancelled;
    // Asked once for the run; the answer holds for the songs after.
    std::optional<bool> rescueAnswer;
    if (hooks.rescue)
        copy.rescue = [&](const QString &file, const QString &reason) {
            if (!rescueAnswer)
                rescueAnswer = hooks.rescue(file, reason);
            return *rescueAnswer;
        };
    copy.rescueAtOnce = hooks.rescueAtOnce;
    copy.rescueCopy = [&](const QString &source, const QString &destination) {
        if (hooks.rescueCopy)
            return hooks.rescueCopy(source, destination, reported);
        return CopyInForeground(source, destination, reported, hooks.cancelled, true);
    };

    // Once the card is gone, no song is tried any more: each is reported
    // as not done for that reason.
    QString cardGone;
    for (int index = 0; index < shown.count && !run.tally.cutOff; ++index) {
        if (hooks.cancelled && hooks.cancelled()) {
            run.tally.cancelled = true;
            break;
        }
        if (cardGone.isEmpty())
            cardGone = cardGoneText(setup);
        const BatchSong &song = songs[size_t(index)];
        shown.index = index;
        shown.song = &song;
        shown.copy = CopyProgress{};
        BatchSongResult result{song, {}, {}, {}, {}};
        runSong(setup, cardGone, onCard[size_t(index)], copy, result);
        shown.bytesBefore += qMax<qint64>(song.size, 0);
        count(result, run.tally);
        if (hooks.songDone)
            hooks.songDone(index, result);
        run.results.push_back(std::move(result));
    }
    run.tally.notStarted = run.tally.wanted - int(run.results.size());
    return run;
}

bool BatchSucceeded(const BatchRun &run)
{
    // A rescued song is kept, but not backed up.
    return run.refusal.isEmpty() && run.tally.failed == 0 && run.tally.rescued == 0 && !run.tally.cancelled;
}

QString BatchReportText(const BatchRun &run)
{
    if (!run.refusal.isEmpty())
        return run.refusal;
    QString text = BatchSummaryText(run.tally);
    QStringList failures;
    for (const BatchSongResult &result : run.results) {
        if (!result.report.succeeded && !result.report.cancelled)
            failures << failureLine(result, run.tally.restore);
        else if (result.report.rescued)
            //: A song the card could not give in full: %1 is the card's song folder, %2 the backup's name, %3
            //: what could not be read.
            failures << QCoreApplication::translate("BatchTransfer", "%1 rescued into \"%2\": %3")
                            .arg(result.song.shownName, result.song.name,
                                 RescueLossText(result.outcome).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    }
    if (!failures.isEmpty())
        text += QStringLiteral("\r\n\r\n") + failures.join(QStringLiteral("\r\n\r\n"));
    if (const QString second = secondCopiesText(run); !second.isEmpty())
        text += QStringLiteral("\r\n\r\n") + second;
    if (const QString restored = restoredFromSecondText(run); !restored.isEmpty())
        text += QStringLiteral("\r\n\r\n") + restored;
    return text;
}
