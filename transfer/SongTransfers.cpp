// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/SongTransfers.h"

#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "common/CorvaneError.h"
#include "common/TextHelpers.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "transfer/SongTransfersInternal.h"
#include "transfer/Staging.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <new>
#include <utility>

namespace SongTransfersInternal {

TransferReport refusedReport(const QString &text, const QString &path)
{
    TransferReport report;
    report.text = text;
    report.failedPath = path;
    report.reason = text;
    return report;
}

// The report of a transfer that did not finish: what failed, and whether
// anything of it was left.
TransferReport failedReport(const CopyOutcome &outcome, QString text)
{
    TransferReport report;
    report.cancelled = outcome.status == CopyOutcome::Status::Cancelled;
    report.failedPath = outcome.path;
    report.reason = outcome.errorText;
    report.text = std::move(text);
    return report;
}

// The text of a copy that failed or a name that could not be given, for the
// song backed up or restored (`restoring`) at `finalPath`.
QString failureText(const CopyOutcome &outcome, const FileCopy::Failure &renamed, const StagingFolder &staging,
                    const QString &finalPath, bool restoring)
{
    const QString notDone = SongNotTransferredText(restoring);
    if (outcome.status == CopyOutcome::Status::Cancelled)
        //: Followed by "The song was not backed up." or "The song was not restored.". Keep the blank at the end.
        return QCoreApplication::translate("SongTransfers", "The copy was cancelled. ") + notDone;
    if (!outcome.succeeded())
        return notDone + QStringLiteral("\r\n\r\n") + staging.asFinal(outcome.describe(), finalPath);
    // Corvane's own check after the rename (no system error) says all there is to say.
    if (renamed.systemError == 0)
        return notDone + QStringLiteral("\r\n\r\n") + renamed.errorText + u'.';
    if (renamed.systemError == EEXIST && restoring)
        //: %1 is the folder's path.
        return QCoreApplication::translate(
                   "SongTransfers",
                   "The song was not restored: the folder %1 appeared while the copy ran. It was left as it was.")
            .arg(finalPath);
    if (renamed.systemError == EEXIST)
        //: %1 is the folder's path.
        return QCoreApplication::translate(
                   "SongTransfers",
                   "The song was not backed up: the folder %1 appeared while the copy ran. It was left as it was.")
            .arg(finalPath);
    //: %1 is the folder's path, %2 the system's reason.
    return notDone + QStringLiteral("\r\n\r\n")
        + QCoreApplication::translate("SongTransfers", "Could not name the copy \"%1\": %2.")
              .arg(QDir::toNativeSeparators(finalPath), renamed.errorText);
}

void RunSteps(TransferReport &report, const std::function<QString()> &failedPath, const std::function<void()> &steps)
{
    try {
        steps();
    } catch (const CorvaneError &error) {
        report = refusedReport(error.message(), failedPath());
        report.raised = true;
    } catch (const std::bad_alloc &) {
        report = refusedReport(QCoreApplication::translate("SongTransfers", "There is not enough memory to copy it."),
                               failedPath());
    }
}

CopyOutcome runCopy(const TransferHooks &hooks, const QString &source, const QString &destination)
{
    if (hooks.copy)
        return hooks.copy(source, destination);
    return CopyInForeground(source, destination, {}, {});
}

qint64 elapsedSeconds(const QElapsedTimer &timer)
{
    return timer.elapsed() / 1000;
}

}  // namespace SongTransfersInternal

QString SongNotTransferredText(bool restoring)
{
    return restoring ? QCoreApplication::translate("SongTransfers", "The song was not restored.")
                     : QCoreApplication::translate("SongTransfers", "The song was not backed up.");
}

QString UnreadableFolderNameText(SongFolderKind kind, const QString &name)
{
    QString what;
    if (kind == SongFolderKind::Card)
        //: Inserted into "The name of the %1 ... cannot be read": a song folder on the recorder's card.
        what = QCoreApplication::translate("SongTransfers", "card folder");
    else
        //: Inserted into "The name of the %1 ... cannot be read": a backup's folder in the song library.
        what = QCoreApplication::translate("SongTransfers", "song backup folder");
    //: %1 is the kind of folder ("card folder", "song backup folder"), %2 its name.
    return QCoreApplication::translate(
               "SongTransfers",
               "The name of the %1 \"%2\" cannot be read on this computer: it is not valid text in the "
               "system's character encoding, so the song cannot be copied. Give the folder a plain name "
               "(for instance in a file manager) and try again.")
        .arg(what, name);
}

qint64 RestoredSongSize(const QString &backupSong, const QString &title, qint64 unit)
{
    const qint64 song = AllocatedSize(backupSong, unit);
    if (song == 0)
        return 0;
    // The title is written over the backup's SongInfo.dat, or as a new file.
    const FolderListing listing(backupSong, FolderListing::Times::Skip);
    const FolderEntry *held = listing.findFile(QLatin1String(SongTitleLayout::FileName));
    const qint64 written = RoundUpToUnit(SongTitleFileSize(title), unit);
    return song + qMax<qint64>(written - (held ? RoundUpToUnit(held->size, unit) : 0), 0);
}

CopyOutcome CopyInForeground(const QString &source, const QString &destination,
                             const std::function<void(const CopyProgress &)> &progress,
                             const std::function<bool()> &cancelled, bool rescue)
{
    FolderCopier copier(source, destination);
    copier.rescue = rescue;
    const auto cancelWhenAsked = [&] {
        if (cancelled && cancelled())
            copier.cancel();
    };
    QObject::connect(
        &copier, &FolderCopier::progress, &copier,
        [&](const CopyProgress &shown) {
            if (progress)
                progress(shown);
            cancelWhenAsked();
        },
        Qt::DirectConnection);
    // Only on the calling thread (the read-back runs on another): before
    // each block written, and with the progress, sent at least every 100 ms
    // while the copy waits for its read-back.
    copier.beforeBlock = [&](const QString &) { cancelWhenAsked(); };
    return copier.run();
}

QString SpaceRefusal(qint64 neededBytes, qint64 freeBytes, const QString &driveName)
{
    if (freeBytes == -1)
        //: %1 is the card's folder.
        return QCoreApplication::translate("SongTransfers", "Couldn't determine free space for drive \"%1\"")
            .arg(driveName);
    if (quint64(freeBytes) > quint64(neededBytes))
        return {};
    //: %1 is the card's folder, %2 and %3 sizes with their unit ("12 MB"). Keep the blanks and line breaks.
    return QCoreApplication::translate("SongTransfers",
                                       "Insufficent space on drive %1.        \r\n\r\nNeeded: %2\r\nAvailable: %3")
        .arg(driveName, FormatSize(neededBytes, 0), FormatSize(freeBytes, 0));
}
