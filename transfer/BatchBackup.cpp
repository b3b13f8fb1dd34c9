// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/BatchBackup.h"

#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "common/TextHelpers.h"
#include "library/BackupManifest.h"
#include "platform/FolderListing.h"
#include "transfer/BackupJob.h"

#include <QCoreApplication>
#include <QSet>

QString DefaultBackupName(const QString &libraryDir, const SongListItem &song, const QString &cardSongFolder,
                          const std::function<bool(const QString &)> &alsoTaken, const QDate &date)
{
    const auto usable = [&](const QString &name) {
        return BackupJob::nameRefusal(name).isEmpty() && !(alsoTaken && alsoTaken(name))
            && !BackupJob::nameTaken(libraryDir, name);
    };
    const QString title = TrimControl(ReadSongTitle(cardSongFolder));
    if (!IsBlank(title) && usable(title))
        return title;
    QString base = TrimControl(song.SongName);
    if (IsBlank(base) || !BackupJob::nameRefusal(base).isEmpty())
        base = song.SongFolder;
    base += QStringLiteral(" ") + date.toString(Qt::ISODate);
    QString name = base;
    for (int n = 2; !usable(name); ++n)
        name = QStringLiteral("%1 (%2)").arg(base).arg(n);
    return name;
}

QString BatchSummaryText(const BatchTally &tally)
{
    const auto songs = [](int count) {
        if (count == 1)
            //: %1 is 1.
            return QCoreApplication::translate("BatchBackup", "%1 song").arg(count);
        //: %1 is a number of songs other than 1.
        return QCoreApplication::translate("BatchBackup", "%1 songs").arg(count);
    };
    if (tally.wanted == 0)
        return tally.restore
            ? QCoreApplication::translate("BatchBackup", "No backup was chosen; nothing to do.")
            : QCoreApplication::translate("BatchBackup", "Every song on the card is backed up; nothing to do.");
    QString summary;
    if (tally.restore)
        //: %1 is a number, %2 "%1 song" or "%1 songs" (how many were to be restored).
        summary = QCoreApplication::translate("BatchBackup", "%1 of %2 restored");
    else
        //: %1 is a number, %2 "%1 song" or "%1 songs" (how many were to be backed up).
        summary = QCoreApplication::translate("BatchBackup", "%1 of %2 backed up");
    summary = summary.arg(tally.copied).arg(songs(tally.wanted));
    if (tally.failed)
        //: Goes on "%1 of %2 backed up" or "... restored"; %1 is a number of songs.
        summary += QCoreApplication::translate("BatchBackup", ", %1 failed").arg(tally.failed);
    if (tally.rescued)
        //: Goes on "%1 of %2 backed up"; %1 is a number of songs the card could not give in full.
        summary += QCoreApplication::translate("BatchBackup", ", %1 rescued in part").arg(tally.rescued);
    if (tally.alreadyOnCard)
        //: Goes on "%1 of %2 restored"; %1 is a number of songs that an earlier restore put on the card.
        summary += QCoreApplication::translate("BatchBackup", ", %1 already on the card").arg(tally.alreadyOnCard);
    summary += u'.';
    if (tally.cancelled) {
        //: Follows the summary's first sentence; one of the two texts below may follow it before the full stop.
        summary += QCoreApplication::translate("BatchBackup", " Cancelled");
        if (tally.cutOff)
            //: Follows " Cancelled".
            summary += QCoreApplication::translate("BatchBackup", ": the song being copied was not kept");
        if (tally.notStarted > 0)
            //: Follows " Cancelled" or " Cancelled: the song being copied was not kept". %1 is ":" after the first
            //: and "," after the second; %2 is "%1 song" or "%1 songs".
            summary += QCoreApplication::translate("BatchBackup", "%1 %2 not started")
                           .arg(tally.cutOff ? QStringLiteral(",") : QStringLiteral(":"), songs(tally.notStarted));
        summary += u'.';
    }
    return summary;
}

namespace {

// Whether the backup folder holds a manifest: the second copy of a backup
// is checked against it, so one without cannot be copied.
bool holdsBackupManifest(const QString &backupFolder)
{
    return FolderListing(backupFolder, FolderListing::Times::Skip).findFile(QLatin1String(BackupManifestName));
}

}  // namespace

std::vector<BatchCandidate> PlanBatchBackup(const QString &songsDir, const std::vector<SongListItem> &songs,
                                            const QString &libraryDir, const std::function<bool()> &cancelled,
                                            bool compareChecksums, const QString &secondPlace)
{
    SongStateOptions options;
    options.cancelled = cancelled;
    options.compareChecksums = compareChecksums;
    options.secondPlace = secondPlace;
    const std::vector<SongStateResult> states = ComputeSongStates(songsDir, songs, libraryDir, options);
    if (states.size() != songs.size())
        return {};
    std::vector<BatchCandidate> candidates;
    candidates.reserve(songs.size());
    QSet<QString> chosen;  // case-folded
    const QString folder = IncludeTrailingPathDelimiter(songsDir);
    for (size_t i = 0; i < songs.size(); ++i) {
        if (cancelled && cancelled())
            return {};
        BatchCandidate candidate;
        candidate.state = states[i];
        candidate.wanted = !SongIsSafe(states[i]);
        if (states[i].state == SongState::SecondCopyPending
            && holdsBackupManifest(IncludeTrailingPathDelimiter(libraryDir) + states[i].backupName)) {
            // Its backup is in the library already: only the second copy is made.
            candidate.secondCopyOf = candidate.defaultName = states[i].backupName;
            chosen.insert(candidate.defaultName.toCaseFolded());
            candidates.push_back(std::move(candidate));
            continue;
        }
        candidate.defaultName =
            DefaultBackupName(libraryDir, songs[i], folder + songs[i].DirName,
                              [&chosen](const QString &name) { return chosen.contains(name.toCaseFolded()); });
        chosen.insert(candidate.defaultName.toCaseFolded());
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}
