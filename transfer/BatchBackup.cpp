// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/BatchBackup.h"

#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "common/TextHelpers.h"
#include "platform/FolderListing.h"
#include "transfer/SongTransfers.h"

#include <QSet>

QString DefaultBackupName(const QString &libraryDir, const SongListItem &song, const QString &cardSongFolder,
                          const std::function<bool(const QString &)> &alsoTaken, const QDate &date)
{
    const auto usable = [&](const QString &name) {
        return BackupJob::nameRefusal(name).isEmpty() && !(alsoTaken && alsoTaken(name))
            && !BackupJob(libraryDir, cardSongFolder, name).nameTaken();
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
        return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? QStringLiteral("song") : QStringLiteral("songs"));
    };
    if (tally.wanted == 0)
        return tally.restore ? QStringLiteral("No backup was chosen; nothing to do.")
                             : QStringLiteral("Every song on the card is backed up; nothing to do.");
    QString summary = QStringLiteral("%1 of %2 %3")
                          .arg(tally.backedUp)
                          .arg(songs(tally.wanted), tally.restore ? QStringLiteral("restored") : QStringLiteral("backed up"));
    if (tally.failed)
        summary += QStringLiteral(", %1 failed").arg(tally.failed);
    summary += u'.';
    if (tally.cancelled) {
        summary += QStringLiteral(" Cancelled");
        if (tally.cutOff)
            summary += QStringLiteral(": the song being copied was not kept");
        if (tally.notStarted > 0)
            summary += QStringLiteral("%1 %2 not started")
                           .arg(tally.cutOff ? QStringLiteral(",") : QStringLiteral(":"), songs(tally.notStarted));
        summary += u'.';
    }
    return summary;
}

std::vector<BatchCandidate> PlanBatchBackup(const QString &songsDir, const std::vector<SongListItem> &songs,
                                            const QString &libraryDir, const std::function<bool()> &cancelled,
                                            bool compareChecksums)
{
    SongStateOptions options;
    options.cancelled = cancelled;
    options.compareChecksums = compareChecksums;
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
        candidate.defaultName = DefaultBackupName(libraryDir, songs[i], folder + songs[i].DirName,
                                                  [&chosen](const QString &name) { return chosen.contains(name.toCaseFolded()); });
        chosen.insert(candidate.defaultName.toCaseFolded());
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}
