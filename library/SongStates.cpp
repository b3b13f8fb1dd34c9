// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SongStates.h"

#include "card/BrDrive.h"
#include "card/CardInfo.h"
#include "library/RestoreRecords.h"
#include "library/SecondPlace.h"
#include "library/SongBackups.h"
#include "library/SongSample.h"
#include "library/SongStatesLibrary.h"
#include "platform/FolderListing.h"
#include "platform/VolumeSerial.h"

#include "common/TextHelpers.h"
#include <QCoreApplication>

#include <QDir>
#include <QHash>
#include <algorithm>
#include <optional>

QString SongStateText(SongState state)
{
    switch (state) {
    case SongState::BackedUp:
        //: A song's state, shown in the narrow State column of the card's songs.
        return QCoreApplication::translate("SongStates", "backed up");
    case SongState::ChangedSinceBackup:
        //: A song's state, shown in the narrow State column of the card's songs.
        return QCoreApplication::translate("SongStates", "changed since backup");
    case SongState::MaybeBackedUp:
        //: A song's state, shown in the narrow State column of the card's songs.
        return QCoreApplication::translate("SongStates", "maybe backed up");
    case SongState::BackupDamaged:
        //: A song's state, shown in the narrow State column of the card's songs.
        return QCoreApplication::translate("SongStates", "backup damaged");
    case SongState::BackedUpOnCardOnly:
        //: A song's state, shown in the narrow State column of the card's songs: its only backup is in a library on the
        //: card itself.
        return QCoreApplication::translate("SongStates", "backed up on the card only");
    case SongState::SecondCopyPending:
        //: A song's state, shown in the narrow State column of the card's songs: one intact backup in the library, none
        //: yet in the second place.
        return QCoreApplication::translate("SongStates", "backed up, second copy pending");
    case SongState::Rescued:
        //: A song's state, shown in the narrow State column of the card's songs: its only backup was rescued from a
        //: failing card and lacks what could not be read.
        return QCoreApplication::translate("SongStates", "rescued, not complete");
    case SongState::NotBackedUp:
        break;
    }
    //: A song's state, shown in the narrow State column of the card's songs.
    return QCoreApplication::translate("SongStates", "not backed up");
}

QString RescuedStateText(const SongStateResult &state)
{
    if (state.unreadableFiles == 1)
        //: A song's state: its backup was rescued from a failing card. %1 is a size ("12 KB").
        return QCoreApplication::translate("SongStates", "rescued, %1 unreadable in 1 file")
            .arg(FormatSize(state.unreadableBytes, 0));
    //: A song's state: its backup was rescued from a failing card. %1 is a size ("12 KB"), %2 a number of files
    //: (2 or more).
    return QCoreApplication::translate("SongStates", "rescued, %1 unreadable in %2 files")
        .arg(FormatSize(state.unreadableBytes, 0))
        .arg(state.unreadableFiles);
}

// Beside the library's own parts, so that no name here meets another file's
// in a unity build.
namespace SongStatesLibrary {
namespace {

// What is known of the card as a whole.
struct CardContext {
    QString serial;  // upper case; "" when unknown
    bool holdsLibrary = false;

    // False only when both serials are known and differ: then the backup
    // was made of, or restored onto, another card.
    bool mayBe(const QString &recordedSerial) const
    {
        return serial.isEmpty() || recordedSerial.isEmpty() || recordedSerial.compare(serial, Qt::CaseInsensitive) == 0;
    }
};

// A card song's samples, read when first needed: a few blocks of one file
// each, so that a card of a hundred songs needs a few megabytes read.
class SongSamples
{
public:
    explicit SongSamples(QString songRoot) : m_root(std::move(songRoot)) { }

    // The sample of the song's file `path`; nullopt when it cannot be read.
    std::optional<quint64> of(const QString &path)
    {
        const QString key = path.toLower();
        const auto known = m_samples.constFind(key);
        if (known != m_samples.cend())
            return *known;
        quint64 sample = 0;
        std::optional<quint64> read;
        if (SongSample::readFile(m_root + path, sample))
            read = sample;
        m_samples.insert(key, read);
        return read;
    }

private:
    QString m_root;
    QHash<QString, std::optional<quint64>> m_samples;
};

enum class SampleMatch { Same, Different, Unknown };

SampleMatch compare(const std::optional<quint64> &song, const std::optional<quint64> &recorded)
{
    if (!song || !recorded)
        return SampleMatch::Unknown;
    return *song == *recorded ? SampleMatch::Same : SampleMatch::Different;
}

// Whether the song holds the bytes of the backup, by sample. The backup's
// tree has the song's names and sizes, so both sample the same file; a
// backup made before samples gives the sample of its own copy instead.
SampleMatch sampleMatch(Backup &backup, const Tree &songTree, SongSamples &song)
{
    if (!backup.sample.isEmpty())
        return compare(song.of(backup.sample.path), backup.sample.xxh3);
    const TreeFile *file = sampledFile(backup.tree);
    if (!file)
        return SampleMatch::Unknown;
    if (!backup.copySample) {
        quint64 sample = 0;
        backup.copySample =
            SongSample::readFile(backup.folder + QLatin1String(BackupSongFolder) + u'/' + file->path, sample)
            ? std::optional<quint64>(sample)
            : std::nullopt;
    }
    const TreeFile *songFile = sampledFile(songTree);
    return compare(songFile ? song.of(songFile->path) : std::nullopt, *backup.copySample);
}

// Whether a restore record describes the song as it is now: the same names,
// sizes and times as the restore left, and the same sample.
bool restoredAsItIs(const RestoreRecord &record, const Tree &tree, SongSamples &song)
{
    if (record.files.size() != tree.files.size())
        return false;
    std::vector<const RestoredFile *> files;
    files.reserve(record.files.size());
    for (const RestoredFile &file : record.files)
        files.push_back(&file);
    std::sort(files.begin(), files.end(),
              [](const RestoredFile *a, const RestoredFile *b) { return lowerKey(a->path) < lowerKey(b->path); });
    std::vector<RestoredFile> sorted;
    sorted.reserve(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        if (lowerKey(files[i]->path) != tree.files[i].key || files[i]->size != tree.files[i].size)
            return false;
        sorted.push_back(*files[i]);
    }
    return sameTimesOf(tree.files, sorted)
        && compare(song.of(record.sample.path), record.sample.xxh3) == SampleMatch::Same;
}

// The backups that hold a card song, or nearly: the song's state names one.
struct Matches {
    Backup *holding = nullptr;          // proven to hold the song as it is now, the newest such
    Backup *lookAlike = nullptr;        // the same files, but not proven to be of this song
    Backup *damagedMatch = nullptr;     // would hold the song, but is damaged
    Backup *rescuedMatch = nullptr;     // holds what a failing card still gave of the song
    Backup *restoredFrom = nullptr;     // restored into the song's slot, the song unchanged since
    Backup *restoredChanged = nullptr;  // restored into the song's slot, the song changed since
};

// One card song as it is compared.
struct CardSong {
    const SongListItem &item;
    QString songName;     // trimmed
    QString root;         // its folder, with trailing separator
    bool listed = false;  // its folder was found on the card
    Tree tree;
    SongSamples samples;
};

// Whether the backup's manifest says it was made of this song (of this card,
// when both serials are known).
bool madeOfThisSong(const Backup &backup, const CardSong &song, const CardContext &cardContext)
{
    return backup.hasManifest && cardContext.mayBe(backup.cardSerial)
        && (backup.songFolder.compare(song.item.DirName, Qt::CaseInsensitive) == 0
            || (!backup.songName.isEmpty() && backup.songName.compare(song.songName, Qt::CaseInsensitive) == 0));
}

// The backups with the song's names and sizes, newest first: the first
// backup of this song that holds it wins; a look-alike of unknown origin or a
// damaged one is remembered. With checksums, a song that cannot be read
// stops the search, its reason in `problem`.
void matchIdenticalBackups(Library &library, const CardContext &cardContext, CardSong &song,
                           const SongStateOptions &options, Matches &matches, QString &problem)
{
    const std::vector<size_t> &candidates = song.listed ? library.identicalCandidates(song.tree) : NoCandidates;
    bool songReadable = true;
    for (size_t index : candidates) {
        Backup &backup = library.backups[index];
        bool same = false;
        bool proven = false;  // the bytes are proven the song's, not only its shape
        if (options.compareChecksums) {
            if (songReadable && !readChecksums(song.root, song.tree, &problem))
                songReadable = false;
            if (!songReadable)
                break;
            // A backup without manifest has no checksums but its bytes.
            QString ignored;
            same = readChecksums(backup.folder + QLatin1String(BackupSongFolder) + u'/', backup.tree, &ignored)
                && sameChecksums(song.tree, backup.tree);
            proven = same;
        } else if (sameTimes(song.tree, backup.tree)) {
            // Equal names, sizes and times say nothing of which song it is:
            // a recorder without a clock stamps every song alike.
            const SampleMatch match = sampleMatch(backup, song.tree, song.samples);
            if (match == SampleMatch::Different)
                continue;  // other bytes: a backup of another song
            same = true;
            proven = match == SampleMatch::Same && madeOfThisSong(backup, song, cardContext);
        }
        if (!same)
            continue;
        if (isDamaged(backup)) {
            if (proven && !matches.damagedMatch)
                matches.damagedMatch = &backup;
            continue;
        }
        // Same names, sizes and times, but not the song's bytes in full.
        if (backup.rescued) {
            if (!matches.rescuedMatch)
                matches.rescuedMatch = &backup;
            continue;
        }
        if (!proven) {
            if (!matches.lookAlike)
                matches.lookAlike = &backup;
            continue;
        }
        matches.holding = &backup;
        break;
    }
}

// A restore by Corvane into this slot of this card, the song unchanged
// since: the restore rewrote the name and title, so the backup's own times
// no longer match.
void matchRestores(Library &library, const CardContext &cardContext, CardSong &song, Matches &matches)
{
    for (const RestoreRef &ref : library.restoresBySlot.value(song.item.DirName.toLower())) {
        Backup &backup = library.backups[ref.backup];
        const RestoreRecord &record = backup.restores[ref.record];
        if (!cardContext.mayBe(record.cardSerial))
            continue;
        if (restoredAsItIs(record, song.tree, song.samples)) {
            if (isDamaged(backup)) {
                if (!matches.damagedMatch)
                    matches.damagedMatch = &backup;
            } else if (backup.rescued) {
                // Restored with its gaps: the song on the card lacks them too.
                if (!matches.rescuedMatch)
                    matches.rescuedMatch = &backup;
            } else if (!matches.restoredFrom || dateOf(backup) > dateOf(*matches.restoredFrom)) {
                matches.restoredFrom = &backup;
            }
        } else if ((!cardContext.serial.isEmpty() && !record.cardSerial.isEmpty())
                   || (!backup.songName.isEmpty()
                       && backup.songName.compare(song.songName, Qt::CaseInsensitive) == 0)) {
            // This very card and slot (or the song the restore named),
            // changed after the restore.
            if (!matches.restoredChanged || dateOf(backup) > dateOf(*matches.restoredChanged))
                matches.restoredChanged = &backup;
        }
    }
}

// The newest backup made of this song, as it was before it changed; nullptr
// when there is none.
Backup *newestBackupOf(Library &library, const CardContext &cardContext, const CardSong &song, Backup *restoredChanged)
{
    Backup *newest = nullptr;
    for (size_t index : library.bySongFolder.value(song.item.DirName.toLower())) {
        Backup &backup = library.backups[index];
        if (backup.songName == song.songName && cardContext.mayBe(backup.cardSerial)
            && (!newest || dateOf(backup) > dateOf(*newest)))
            newest = &backup;
    }
    if (restoredChanged && (!newest || dateOf(*restoredChanged) > dateOf(*newest)))
        newest = restoredChanged;
    return newest;
}

// The state of one card song, listed in `card`, against the library.
SongStateResult stateOfSong(Library &library, const CardContext &cardContext, const FolderListing &card,
                            const SongListItem &item, const SongStateOptions &options)
{
    SongStateResult result;
    result.songFolder = item.DirName;
    const QString songRoot = card.folder() + item.DirName + u'/';
    CardSong song{item, item.SongName.trimmed(), songRoot, false, Tree(), SongSamples(songRoot)};
    const FolderEntry *folder = card.findFolder(item.DirName);
    song.listed = folder != nullptr;
    if (folder)
        listTree(FolderListing(card, *folder, FolderListing::Times::Epoch), QString(), song.tree);
    finishTree(song.tree);

    Matches matches;
    matchIdenticalBackups(library, cardContext, song, options, matches, result.problem);
    if (!matches.holding && song.listed)
        matchRestores(library, cardContext, song, matches);

    const auto name = [&](SongState state, Backup &backup) {
        result.state = state;
        result.backupName = backup.name;
        result.backupDate = dateTimeOf(backup);
    };
    if (Backup *safe = matches.holding ? matches.holding : matches.restoredFrom) {
        // A backup on the card goes with the song when the card is initialized.
        name(cardContext.holdsLibrary ? SongState::BackedUpOnCardOnly : SongState::BackedUp, *safe);
    } else if (matches.rescuedMatch) {
        name(SongState::Rescued, *matches.rescuedMatch);
        result.unreadableBytes = matches.rescuedMatch->unreadableBytes;
        result.unreadableFiles = matches.rescuedMatch->unreadableFiles;
    } else if (matches.damagedMatch) {
        name(SongState::BackupDamaged, *matches.damagedMatch);
    } else if (matches.lookAlike) {
        name(SongState::MaybeBackedUp, *matches.lookAlike);
    } else if (Backup *newest = newestBackupOf(library, cardContext, song, matches.restoredChanged)) {
        // Not as it is now; but a backup of this very song exists.
        name(isDamaged(*newest) ? SongState::BackupDamaged : SongState::ChangedSinceBackup, *newest);
    }
    return result;
}

// Why the second place does not hold the library's backup `backup` intact;
// empty when it does.
QString secondCopyProblem(const FolderListing &secondPlace, const Backup &backup)
{
    if (!backup.hasManifest)
        return QCoreApplication::translate("SongStates",
                                           "Its backup has no manifest, so Corvane cannot copy it to the second place; "
                                           "back the song up again.");
    switch (checkSecondCopy(secondPlace, backup)) {
    case SecondCopyCheck::Intact:
        return {};
    case SecondCopyCheck::Missing:
        return QCoreApplication::translate("SongStates", "The second place holds no copy of its backup yet.");
    case SecondCopyCheck::Damaged:
        return QCoreApplication::translate("SongStates", "The copy of its backup in the second place is damaged.");
    case SecondCopyCheck::Other:
        break;
    }
    return QCoreApplication::translate("SongStates",
                                       "The folder of its backup's name in the second place holds another backup.");
}

// With a second place set, a song is safe only with an intact copy in both
// places: the others that the library alone would call safe wait for theirs.
void countSecondCopies(Library &library, const QString &secondPlaceDir, std::vector<SongStateResult> &results)
{
    const FolderListing secondPlace(secondPlaceDir, FolderListing::Times::Skip);
    // Read-only is fine for reading; an unmarked place is not the one chosen.
    QString placeMissing;
    if (!secondPlace.isValid() || !secondPlace.findFile(QLatin1String(SecondPlaceMarkName)))
        placeMissing = CheckSecondPlace(secondPlaceDir).reason;
    for (SongStateResult &result : results) {
        if (result.state != SongState::BackedUp)
            continue;
        QString problem = placeMissing;
        if (problem.isEmpty()) {
            const auto backup = std::find_if(library.backups.begin(), library.backups.end(),
                                             [&](const Backup &b) { return b.name == result.backupName; });
            problem = backup == library.backups.end()
                ? QCoreApplication::translate("SongStates", "The second place holds no copy of its backup yet.")
                : secondCopyProblem(secondPlace, *backup);
        }
        if (!problem.isEmpty()) {
            result.state = SongState::SecondCopyPending;
            result.secondCopyProblem = problem;
        }
    }
}

// The card's root: the songs folder is <root>/ROLAND/BR0.
QString cardRootOf(const QString &songsDir)
{
    QDir root(songsDir);
    return root.cdUp() && root.cdUp() ? root.absolutePath() : QString();
}

}  // namespace
}  // namespace SongStatesLibrary

std::vector<SongStateResult> ComputeSongStates(const QString &songsDir, const std::vector<SongListItem> &songs,
                                               const QString &libraryDir, const SongStateOptions &options)
{
    using namespace SongStatesLibrary;
    std::vector<SongStateResult> results;
    Library library(readLibrary(libraryDir, options.cancelled));
    if (options.cancelled && options.cancelled())
        return results;
    CardContext cardContext;
    cardContext.serial = (options.cardSerial ? *options.cardSerial : VolumeSerial(songsDir)).toUpper();
    const QString cardRoot = cardRootOf(songsDir);
    cardContext.holdsLibrary = !cardRoot.isEmpty() && FolderIsOnCard(libraryDir, cardRoot);
    const FolderListing card(songsDir, FolderListing::Times::Skip);
    for (const SongListItem &song : songs) {
        if (options.cancelled && options.cancelled())
            break;
        results.push_back(stateOfSong(library, cardContext, card, song, options));
    }
    if (!options.secondPlace.isEmpty())
        countSecondCopies(library, options.secondPlace, results);
    return results;
}

QString LibraryOnCardWarning(const QString &libraryDir, const QString &cardRoot)
{
    //: %1 is the library folder, %2 the BR card's folder.
    return QCoreApplication::translate("SongStates",
                                       "The song library folder %1 is on the BR card %2. Initializing the card "
                                       "erases the backups in it with the songs, so Corvane never counts a song "
                                       "backed up there as safe. Choose a folder on the computer.")
        .arg(QDir::toNativeSeparators(libraryDir), QDir::toNativeSeparators(cardRoot));
}

QString RestoredSongOnCard(const QString &songsDir, const QString &backupFolder,
                           const std::optional<QString> &cardSerial)
{
    using namespace SongStatesLibrary;
    CardContext cardContext;
    cardContext.serial = (cardSerial ? *cardSerial : VolumeSerial(songsDir)).toUpper();
    const FolderListing card(songsDir, FolderListing::Times::Skip);
    for (const RestoreRecord &record : ReadRestoreRecords(backupFolder)) {
        if (!cardContext.mayBe(record.cardSerial))
            continue;
        const FolderEntry *folder = card.findFolder(record.slot);
        if (!folder)
            continue;
        Tree tree;
        listTree(FolderListing(card, *folder, FolderListing::Times::Epoch), QString(), tree);
        finishTree(tree);
        SongSamples samples(card.folder() + folder->name + u'/');
        if (restoredAsItIs(record, tree, samples))
            return folder->name;
    }
    return {};
}
