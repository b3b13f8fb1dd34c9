// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/BatchRestore.h"

#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "common/Messages.h"
#include "common/TextHelpers.h"
#include "library/BackupManifest.h"
#include "library/SongBackups.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// Keeps what the song information reader says instead of showing it: a run
// lists the reason beside the backup.
class KeptMessages : public MessagePresenter
{
public:
    void show(Kind, const QString &text) override { said = text; }
    QString said;
};

// The slot number of "SONG0003.BR0"; -1 when the name is no slot.
int slotNumber(const QString &songFolder)
{
    if (songFolder.size() < 8 || !songFolder.startsWith(QLatin1String("SONG"), Qt::CaseInsensitive))
        return -1;
    bool ok = false;
    const int number = songFolder.mid(4, 4).toInt(&ok);
    return ok && songFolder.mid(4, 4).size() == 4 ? number : -1;
}

}  // namespace

RestoreCandidate ReadRestoreCandidate(const QString &libraryDir, const QString &name, bool namesRoundTrip)
{
    RestoreCandidate candidate;
    candidate.backupName = name;
    candidate.namesRoundTrip = namesRoundTrip;
    const QString folder = IncludeTrailingPathDelimiter(libraryDir) + name;
    candidate.source = ResolveName(folder, QLatin1String(BackupSongFolder));
    candidate.date = QFileInfo(folder).lastModified();
    BackupManifest manifest;
    if (ReadBackupManifest(folder, manifest) == ManifestStatus::Read) {
        candidate.hasManifest = true;
        candidate.songFolder = manifest.songFolder;
        candidate.songName = manifest.songName;
        candidate.cardLabel = manifest.cardLabel;
        candidate.cardModel = manifest.cardModel;
        if (manifest.created.isValid())
            candidate.date = manifest.created.toLocalTime();
    }
    // A BR folder that is a link is never followed, nor read.
    if (const QString link = LinkedSongFolderText(candidate.source); !link.isEmpty()) {
        candidate.refusal = link;
        return candidate;
    }
    if (!namesRoundTrip && !DirectoryExists(candidate.source)) {
        candidate.refusal = UnreadableFolderNameText(SongFolderKind::SongBackup, name);
        return candidate;
    }
    if (!DirectoryExists(candidate.source)) {
        //: %1 is the backup's folder name.
        candidate.refusal = QCoreApplication::translate("BatchRestore", "The song backup \"%1\" holds no BR folder.").arg(name);
        return candidate;
    }
    const FolderTotals totals = FolderSize(candidate.source);
    candidate.size = totals.bytes;
    if (!totals.folderLink.isEmpty())
        candidate.refusal = BackupLinkText(QFileInfo(candidate.source).fileName() + u'/' + totals.folderLink,
                                           QFile::symLinkTarget(IncludeTrailingPathDelimiter(candidate.source) + totals.folderLink));
    candidate.createdWith = DetectCreatedWith(candidate.source);
    KeptMessages messages;
    const QString stored = ReadSongName(candidate.source, messages);
    if (stored == QLatin1String("0") && !messages.said.isEmpty())
        candidate.refusal = messages.said;
    else
        candidate.storedName = TrimControl(stored);
    const QString title = TrimControl(ReadSongTitle(candidate.source));
    candidate.defaultTitle = IsBlank(title) ? TrimControl(name) : title;
    return candidate;
}

std::vector<RestoreCandidate> ReadRestoreCandidates(const QString &libraryDir, const std::function<bool()> &cancelled)
{
    cSongBackups library;
    library.LibraryDir = libraryDir;
    library.StopRequested = cancelled;
    library.ScanBackups();
    std::vector<RestoreCandidate> candidates;
    for (const SongBackupsListItem &item : library.Items) {
        if (cancelled && cancelled())
            break;
        candidates.push_back(ReadRestoreCandidate(libraryDir, item.SongFolderName, item.NamesRoundTrip));
    }
    std::sort(candidates.begin(), candidates.end(), [](const RestoreCandidate &a, const RestoreCandidate &b) {
        return a.backupName.compare(b.backupName, Qt::CaseInsensitive) < 0;
    });
    return candidates;
}

QStringList CardsOfCandidates(const std::vector<RestoreCandidate> &candidates)
{
    QStringList labels;
    for (const RestoreCandidate &candidate : candidates) {
        if (!candidate.cardLabel.isEmpty()
            && !labels.contains(candidate.cardLabel, Qt::CaseInsensitive))
            labels << candidate.cardLabel;
    }
    labels.sort(Qt::CaseInsensitive);
    return labels;
}

bool CandidateOfCard(const RestoreCandidate &candidate, const QString &label)
{
    return !candidate.cardLabel.isEmpty() && candidate.cardLabel.compare(label, Qt::CaseInsensitive) == 0;
}

bool SongOrderBefore(const RestoreCandidate &a, const RestoreCandidate &b)
{
    const int slotA = slotNumber(a.songFolder);
    const int slotB = slotNumber(b.songFolder);
    if ((slotA < 0) != (slotB < 0))
        return slotB < 0;
    if (slotA != slotB)
        return slotA < slotB;
    if (a.date != b.date)
        return a.date < b.date;
    return a.backupName.compare(b.backupName, Qt::CaseInsensitive) < 0;
}

void SortInSongOrder(std::vector<RestoreCandidate> &candidates)
{
    std::stable_sort(candidates.begin(), candidates.end(), SongOrderBefore);
}

BatchSong RestoreSong(const RestoreCandidate &candidate, const QString &name, const QString &title,
                      bool restoreIfDamaged)
{
    BatchSong song;
    song.source = candidate.source;
    song.shownName = candidate.backupName;
    song.dirName = candidate.backupName;
    song.namesRoundTrip = candidate.namesRoundTrip;
    song.size = candidate.size;
    song.name = name;
    // As the single restore: the stored name stays unless another is typed.
    song.writeName = name != candidate.storedName;
    song.title = title;
    song.restoreIfDamaged = restoreIfDamaged;
    song.refusal = candidate.refusal;
    return song;
}
