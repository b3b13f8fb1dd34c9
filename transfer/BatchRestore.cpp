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
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// Keeps what the song information reader says instead of showing it: a run
// lists the reason beside the backup.
class KeptMessages : public MessagePresenter
{
public:
    // A later message replaces an earlier one, so the caller sees only the last thing the reader
    // said.
    void show(Kind, const QString &text) override { said = text; }
    QString said;
};

// The slot number of "SONG0003.BR0"; -1 when the name is no slot.
int slotNumber(const QString &songFolder)
{
    if (songFolder.size() < 8 || !songFolder.startsWith(QLatin1String("SONG"), Qt::CaseInsensitive))
        return -1;
    bool ok = false;
    // Characters 4 to 7 are read as a decimal number: "SONG0012.BR0" gives "0012" and so 12,
    // whatever follows them. Letters there make toInt fail, and the name counts as no slot.
    const int number = songFolder.mid(4, 4).toInt(&ok);
    return ok && songFolder.mid(4, 4).size() == 4 ? number : -1;
}

}  // namespace

namespace {

// What a run knows of a backup before its BR folder is read: its manifest,
// read through the folder's bytes. `folderTime` is the folder's time, for a
// backup whose manifest does not say when it was made.
RestoreCandidate readCandidate(const QString &folder, const QByteArray &nativeFolder, const QString &name,
                               bool namesRoundTrip, const QDateTime &folderTime)
{
    RestoreCandidate candidate;
    candidate.backupName = name;
    candidate.namesRoundTrip = namesRoundTrip;
    candidate.folder = folder;
    candidate.nativeFolder = nativeFolder;
    candidate.date = folderTime;
    // Put together from text for now; ReadRestoreDetails replaces it with the path its folder
    // listing gives.
    candidate.source = folder + QLatin1String(BackupSongFolder);
    BackupManifest manifest;
    // With any other status the manifest fields stay blank, hasManifest stays false and the
    // folder's time remains the date, so the backup is still listed.
    if (ReadBackupManifest(FolderListing(folder, nativeFolder, FolderListing::Times::Skip), manifest)
        == ManifestStatus::Read) {
        candidate.hasManifest = true;
        candidate.songFolder = manifest.songFolder;
        candidate.songName = manifest.songName;
        candidate.cardLabel = manifest.cardLabel;
        candidate.cardModel = manifest.cardModel;
        if (manifest.created.isValid())
            candidate.date = manifest.created.toLocalTime();
    }
    return candidate;
}

}  // namespace

void ReadRestoreDetails(RestoreCandidate &candidate)
{
    if (candidate.detailed)
        return;
    // Set before the reading starts, so the early returns below count as read too: a second call
    // keeps their refusal and does not go to the disk again.
    candidate.detailed = true;
    const QString &name = candidate.backupName;
    const FolderListing listing(candidate.folder, candidate.nativeFolder, FolderListing::Times::Skip);
    candidate.source = listing.pathOf(QLatin1String(BackupSongFolder));
    // A BR folder that is a link is never followed, nor read.
    if (const QString link = LinkedSongFolderText(candidate.source); !link.isEmpty()) {
        candidate.refusal = link;
        return;
    }
    // Tested before the plain check for a missing BR folder, which would also fail here and give
    // the wrong reason. If the path does reach the folder, the backup is read like any other.
    if (!candidate.namesRoundTrip && !DirectoryExists(candidate.source)) {
        // Shown with what it holds, but a restore goes by paths, which do
        // not reach it.
        if (const FolderEntry *br = listing.findFolder(QLatin1String(BackupSongFolder))) {
            const FolderListing song(listing, *br, FolderListing::Times::Skip);
            candidate.size = FolderSize(song).bytes;
            candidate.createdWith = DetectCreatedWith(song);
        }
        candidate.refusal = UnreadableFolderNameText(SongFolderKind::SongBackup, name);
        return;
    }
    if (!DirectoryExists(candidate.source)) {
        //: %1 is the backup's folder name.
        candidate.refusal =
            QCoreApplication::translate("BatchRestore", "The song backup \"%1\" holds no BR folder.").arg(name);
        return;
    }
    // From here a refusal no longer ends the reading: a backup refused for a link inside its BR
    // folder still gets its size, model and title for the list.
    const FolderTotals totals = FolderSize(candidate.source);
    candidate.size = totals.bytes;
    if (!totals.folderLink.isEmpty())
        candidate.refusal =
            BackupLinkText(QFileInfo(candidate.source).fileName() + u'/' + totals.folderLink,
                           QFile::symLinkTarget(IncludeTrailingPathDelimiter(candidate.source) + totals.folderLink));
    candidate.createdWith = DetectCreatedWith(candidate.source);
    KeptMessages messages;
    const QString stored = ReadSongName(candidate.source, messages);
    // The reader's "0" means failure only together with a message; without one it is kept as a
    // song name. A message replaces a refusal set above for a link, and storedName then stays
    // empty.
    if (stored == QLatin1String("0") && !messages.said.isEmpty())
        candidate.refusal = messages.said;
    else
        candidate.storedName = TrimControl(stored);
    const QString title = TrimControl(ReadSongTitle(candidate.source));
    candidate.defaultTitle = IsBlank(title) ? TrimControl(name) : title;
}

RestoreCandidate ReadRestoreCandidate(const QString &libraryDir, const QString &name, bool namesRoundTrip)
{
    const QString folder = IncludeTrailingPathDelimiter(libraryDir) + name;
    // The bytes are encoded from the name's text here, while ReadRestoreCandidates takes them from
    // the library's listing.
    RestoreCandidate candidate = readCandidate(folder + u'/', QFile::encodeName(folder) + '/', name, namesRoundTrip,
                                               QFileInfo(folder).lastModified());
    ReadRestoreDetails(candidate);
    return candidate;
}

std::vector<RestoreCandidate> ReadRestoreCandidates(const QString &libraryDir, const std::function<bool()> &cancelled)
{
    std::vector<RestoreCandidate> candidates;
    const FolderListing library(libraryDir, FolderListing::Times::Epoch);
    for (const FolderEntry &entry : library.entries()) {
        // Leaves only the loop, so the backups found so far are still sorted before they are
        // returned.
        if (cancelled && cancelled())
            break;
        // What the library scan lists: real folders, not hidden ones.
        if (!entry.isDir || entry.isHidden)
            continue;
        // Without a known time the date is invalid, and it stays so unless the manifest gives one.
        const QDateTime time = entry.hasModifiedMs ? QDateTime::fromMSecsSinceEpoch(entry.modifiedMs) : QDateTime();
        candidates.push_back(readCandidate(library.folder() + entry.name + u'/', library.nativePathOf(entry) + '/',
                                           entry.name, entry.nameRoundTrips, time));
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
        // Labels that differ only in letter case are one card, shown in the spelling met first.
        if (!candidate.cardLabel.isEmpty() && !labels.contains(candidate.cardLabel, Qt::CaseInsensitive))
            labels << candidate.cardLabel;
    }
    labels.sort(Qt::CaseInsensitive);
    return labels;
}

bool CandidateOfCard(const RestoreCandidate &candidate, const QString &label)
{
    // A backup without a label belongs to no card, not even when `label` is empty too.
    return !candidate.cardLabel.isEmpty() && candidate.cardLabel.compare(label, Qt::CaseInsensitive) == 0;
}

QString FirstCardOfCandidates(const std::vector<RestoreCandidate> &candidates, const QString &driveLabel)
{
    const QStringList cards = CardsOfCandidates(candidates);
    for (const QString &card : cards) {
        // Returns the spelling the library's manifests use, which may differ from the drive's in
        // letter case.
        if (!driveLabel.isEmpty() && card.compare(driveLabel, Qt::CaseInsensitive) == 0)
            return card;
    }
    // value(0) gives an empty string for an empty list, where first() would not be allowed.
    return cards.value(0);
}

bool SongOrderBefore(const RestoreCandidate &a, const RestoreCandidate &b)
{
    const int slotA = slotNumber(a.songFolder);
    const int slotB = slotNumber(b.songFolder);
    // Exactly one of the two has a slot, and that one goes first. Without this test the -1 of the
    // other would sort before slot 0.
    if ((slotA < 0) != (slotB < 0))
        return slotB < 0;
    // Slots compare as numbers: 2, then 10, then the backups without one. Two without a slot are
    // equal here (-1 and -1) and go on to the date.
    if (slotA != slotB)
        return slotA < slotB;
    // Of several backups made from the same slot, the oldest is restored first.
    if (a.date != b.date)
        return a.date < b.date;
    return a.backupName.compare(b.backupName, Qt::CaseInsensitive) < 0;
}

void SortInSongOrder(std::vector<RestoreCandidate> &candidates)
{
    // Needs only the manifest's fields, the date and the name, so it can run before
    // ReadRestoreDetails.
    std::stable_sort(candidates.begin(), candidates.end(), SongOrderBefore);
}

BatchSong SongToRestore(const RestoreCandidate &candidate, const QString &name, const QString &title,
                        bool restoreIfDamaged)
{
    // Call ReadRestoreDetails first: until then the candidate's size is 0, its stored name is
    // empty and its refusal is not yet known.
    BatchSong song;
    song.source = candidate.source;
    song.shownName = candidate.backupName;
    song.dirName = candidate.backupName;
    song.namesRoundTrip = candidate.namesRoundTrip;
    // One that is refused is not copied, so it needs no room on the card.
    song.size = candidate.refusal.isEmpty() ? candidate.size : 0;
    song.name = name;
    // As the single restore: the stored name stays unless another is typed.
    song.writeName = name != candidate.storedName;
    song.title = title;
    song.restoreIfDamaged = restoreIfDamaged;
    song.refusal = candidate.refusal;
    // The refusal goes along with the song, so that runSong reports it as not restored instead of
    // starting a RestoreJob, and BatchSpaceRefusal leaves it out of the space needed.
    return song;
}
