// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SongStates.h"

#include "card/BrDrive.h"
#include "card/CardInfo.h"
#include "library/BackupManifest.h"
#include "library/RestoreRecords.h"
#include "library/SongBackups.h"
#include "library/SongSample.h"
#include "platform/FolderListing.h"
#include "platform/ReadAhead.h"
#include "platform/VolumeSerial.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <optional>

namespace {

// FAT keeps a file's time in steps of two seconds, rounding the time it is
// given; a copy on another file system keeps the exact one.
constexpr qint64 TimeToleranceMs = 2000;
// FAT keeps local time without a zone: a card read under another time zone
// (or after a change to summer time) shows every file moved by the same
// whole number of hours. Zones lie at most 26 hours apart.
constexpr qint64 HourMs = 3600 * 1000;
constexpr qint64 MaxZoneShiftHours = 26;

// One file of a song or backup tree, as compared.
struct TreeFile {
    QString path;    // relative, as listed
    QString key;     // path in lower case: names compare without regard to case
    qint64 size = 0;
    qint64 modifiedMs = 0;
    bool hasTime = false;
    bool isLink = false;
    quint64 xxh3 = 0;
    bool hasChecksum = false;
};

struct Tree {
    std::vector<TreeFile> files;  // sorted by key
    // A hash of the keys and sizes: equal trees have equal signatures, and
    // trees of equal signature are compared in full (sameNamesAndSizes).
    size_t signature = 0;
};

// A name in lower case; names on a card and in a library are nearly always
// ASCII, which needs no look at the Unicode tables.
QString lowerKey(const QString &path)
{
    const qsizetype size = path.size();
    const QChar *from = path.constData();
    for (qsizetype i = 0; i < size; ++i) {
        if (from[i].unicode() >= 0x80)
            return path.toLower();
    }
    QString key(size, Qt::Uninitialized);
    QChar *to = key.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = from[i].unicode();
        to[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
    }
    return key;
}

void finishTree(Tree &tree)
{
    std::sort(tree.files.begin(), tree.files.end(), [](const TreeFile &a, const TreeFile &b) { return a.key < b.key; });
    size_t signature = tree.files.size();
    for (const TreeFile &file : tree.files)
        signature = qHashMulti(signature, file.key, file.size);
    tree.signature = signature;
}

bool sameNamesAndSizes(const Tree &song, const Tree &backup)
{
    if (song.files.size() != backup.files.size())
        return false;
    for (size_t i = 0; i < song.files.size(); ++i) {
        if (song.files[i].key != backup.files[i].key || song.files[i].size != backup.files[i].size)
            return false;
    }
    return true;
}

void listTree(const FolderListing &folder, const QString &prefix, Tree &tree,
              FolderListing::Times times = FolderListing::Times::Epoch)
{
    for (const FolderEntry &entry : folder.entries()) {
        const QString path = prefix + entry.name;
        if (entry.isDir) {
            listTree(FolderListing(folder, entry, times), path + u'/', tree, times);
            continue;
        }
        TreeFile file;
        file.path = path;
        file.key = lowerKey(path);
        file.size = entry.size;
        file.isLink = entry.isSymLink;
        file.hasTime = entry.hasModifiedMs;
        file.modifiedMs = entry.modifiedMs;
        tree.files.push_back(std::move(file));
    }
}

struct Backup {
    QString name;
    QString folder;  // with trailing separator
    bool hasManifest = false;
    bool hasSong = false;  // a manifest or a BR folder: something to compare
    QByteArray nativeFolder;  // the folder's bytes on disk, with trailing separator
    // Its manifest cannot be read, records no file, or lists a file that
    // the backup no longer holds with the recorded size: it makes no song
    // safe. Found out when first needed (isDamaged).
    std::optional<bool> damaged;
    QString songFolder;
    QString songName;
    QString cardSerial;  // "" when not recorded
    ManifestSample sample;  // empty for manifests made before samples
    // For a backup without a recorded sample: the sample read from its own
    // copy of the file when first needed; nullopt when it cannot be read.
    std::optional<std::optional<quint64>> copySample;
    std::optional<qint64> dateMs;  // when it was made; read when first needed
    Tree tree;
    std::vector<RestoreRecord> restores;
};

// Milliseconds since the epoch: compared many times while candidates are sorted.
qint64 dateOf(Backup &backup)
{
    if (!backup.dateMs) {
        // Without a manifest the folder's time is all there is.
        const QDateTime modified = QFileInfo(backup.folder).lastModified();
        backup.dateMs = modified.isValid() ? modified.toMSecsSinceEpoch() : 0;
    }
    return *backup.dateMs;
}

QDateTime dateTimeOf(Backup &backup)
{
    const qint64 ms = dateOf(backup);
    return ms ? QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC) : QDateTime();
}

// Whether a backup with a manifest no longer holds every file the manifest
// records (its tree) with the recorded size and kind, from a listing of its
// BR tree (no file is read). A manifest that records no file is no backup of
// a song. Listed only for the backups a song's state depends on: most
// backups of a library never need it.
bool isDamaged(Backup &backup)
{
    if (backup.damaged)
        return *backup.damaged;
    bool damaged = backup.tree.files.empty();
    const FolderListing folder(backup.folder, backup.nativeFolder, FolderListing::Times::Skip);
    const FolderEntry *br = damaged ? nullptr : folder.findFolder(QLatin1String(BackupSongFolder));
    if (!br) {
        damaged = true;
    } else {
        Tree held;
        listTree(FolderListing(folder, *br, FolderListing::Times::Skip), QString(), held, FolderListing::Times::Skip);
        finishTree(held);
        // Both sorted by key: one walk, every recorded file looked for.
        size_t at = 0;
        for (const TreeFile &recorded : backup.tree.files) {
            while (at < held.files.size() && held.files[at].key < recorded.key)
                ++at;
            if (at == held.files.size() || held.files[at].key != recorded.key || held.files[at].isLink != recorded.isLink
                || held.files[at].size != recorded.size) {
                damaged = true;
                break;
            }
        }
    }
    backup.damaged = damaged;
    return damaged;
}

// Every backup of the library, with its manifest or its listed BR tree;
// stops early (and the caller gives up) when `cancelled` says so, since a
// library on a slow disk can take long to read.
std::vector<Backup> readLibrary(const QString &libraryDir, const std::function<bool()> &cancelled)
{
    std::vector<Backup> backups;
    const FolderListing library(libraryDir, FolderListing::Times::Skip);
    for (const FolderEntry &entry : library.entries()) {
        if (cancelled && cancelled())
            break;
        // What the library scan lists: real folders, not hidden ones (the
        // staging folders of transfers under way are hidden).
        if (!entry.isDir || entry.isHidden || entry.name.startsWith(u'.') || !entry.nameRoundTrips)
            continue;
        Backup backup;
        backup.name = entry.name;
        backup.folder = library.folder() + entry.name + u'/';
        backup.nativeFolder = library.nativePathOf(entry) + '/';
        BackupManifest manifest;
        const ManifestStatus status = ReadBackupManifest(backup.folder, manifest);
        if (status == ManifestStatus::Unreadable) {
            backup.damaged = true;
        } else if (status == ManifestStatus::Read) {
            backup.hasManifest = true;
            backup.hasSong = true;
            backup.songFolder = manifest.songFolder;
            backup.songName = manifest.songName.trimmed();
            backup.cardSerial = manifest.cardSerial.toUpper();
            backup.sample = manifest.sample;
            if (manifest.created.isValid())
                backup.dateMs = manifest.created.toMSecsSinceEpoch();
            for (const ManifestFile &listed : manifest.files) {
                TreeFile file;
                file.path = listed.path;
                file.key = lowerKey(listed.path);
                file.size = listed.size;
                file.isLink = listed.isLink;
                file.hasTime = listed.modified.isValid();
                if (file.hasTime)
                    file.modifiedMs = listed.modified.toMSecsSinceEpoch();
                file.xxh3 = listed.xxh3;
                file.hasChecksum = !listed.isLink;
                backup.tree.files.push_back(std::move(file));
            }
        } else {
            // Made before manifests, or by hand: its BR tree is all there is.
            backup.damaged = false;
            const FolderListing folder(library, entry, FolderListing::Times::Skip);
            if (const FolderEntry *br = folder.findFolder(QLatin1String(BackupSongFolder))) {
                backup.hasSong = true;
                listTree(FolderListing(folder, *br, FolderListing::Times::Epoch), QString(), backup.tree);
            }
        }
        // A BR folder that is a link is never followed: the backup is not
        // compared, and it counts as damaged.
        if (backup.hasManifest && !BackupSongLinkText(backup.nativeFolder).isEmpty()) {
            backup.hasSong = false;
            backup.damaged = true;
        }
        finishTree(backup.tree);
        backup.restores = ReadRestoreRecords(backup.folder);
        backups.push_back(std::move(backup));
    }
    return backups;
}

// Times of files in the same order, allowing FAT's two seconds and one
// shift of whole hours common to every file (a time zone).
template <typename SongFile, typename OtherFile>
bool sameTimesOf(const std::vector<SongFile> &song, const std::vector<OtherFile> &other)
{
    std::optional<qint64> shift;
    for (size_t i = 0; i < song.size(); ++i) {
        const SongFile &a = song[i];
        const OtherFile &b = other[i];
        if (a.isLink != b.isLink)
            return false;
        if (a.isLink)
            continue;  // a link's own time is not kept by copies
        if (!a.hasTime || !b.hasTime)
            return false;
        const qint64 difference = a.modifiedMs - b.modifiedMs;
        if (!shift) {
            const qint64 hours = (difference + (difference < 0 ? -HourMs / 2 : HourMs / 2)) / HourMs;
            if (qAbs(hours) > MaxZoneShiftHours)
                return false;
            shift = hours * HourMs;
        }
        if (qAbs(difference - *shift) >= TimeToleranceMs)
            return false;
    }
    return true;
}

bool sameTimes(const Tree &song, const Tree &backup)
{
    return sameTimesOf(song.files, backup.files);
}

// The file of a tree that its sample is taken of; nullptr when it holds
// no regular file.
const TreeFile *sampledFile(const Tree &tree)
{
    return SongSample::sampledFile(
        tree.files, [](const TreeFile &file) { return file.key; }, [](const TreeFile &file) { return file.size; },
        [](const TreeFile &file) { return file.isLink; });
}

// Fills in the checksums of a tree's files read from `root`; false with the
// reason when a file cannot be read.
bool readChecksums(const QString &root, Tree &tree, QString *problem)
{
    // The medium reads the next files while the one before is hashed.
    FileCopy::ReadAhead ahead(FileCopy::ReadAhead::Source::Cache);
    for (const TreeFile &file : tree.files) {
        if (!file.hasChecksum && !file.isLink)
            ahead.add(FileCopy::toNative(root + file.path), file.size);
    }
    const auto readOn = [&](qint64 bytesRead) {
        ahead.progress(bytesRead);
        return false;
    };
    for (TreeFile &file : tree.files) {
        if (file.hasChecksum || file.isLink)
            continue;
        qint64 size = 0;
        QString error;
        ahead.start(FileCopy::toNative(root + file.path));
        if (!FileChecksum(root + file.path, file.xxh3, size, &error, readOn)) {
            if (problem)
                //: %1 is a file's path, %2 the system's reason.
                *problem = QCoreApplication::translate("SongStates", "Could not read \"%1\": %2.").arg(root + file.path, error);
            return false;
        }
        if (size != file.size) {
            if (problem)
                //: %1 is a file's path.
                *problem = QCoreApplication::translate("SongStates", "\"%1\" changed while it was read.").arg(root + file.path);
            return false;
        }
        file.hasChecksum = true;
    }
    return true;
}

bool sameChecksums(const Tree &song, const Tree &backup)
{
    for (size_t i = 0; i < song.files.size(); ++i) {
        const TreeFile &a = song.files[i];
        const TreeFile &b = backup.files[i];
        if (a.isLink != b.isLink || (!a.isLink && a.xxh3 != b.xxh3))
            return false;
    }
    return true;
}

// Backups whose trees have the very same names and sizes.
struct Group {
    std::vector<size_t> backups;  // indexes, in library order until sorted
    bool sorted = false;
};

// Puts backup `index` into the group of its tree among `sameSignature`
// (groups whose trees hash alike), or into a new one.
void addToGroup(std::vector<Group> &groups, std::vector<size_t> &sameSignature, const std::vector<Backup> &backups,
                size_t index)
{
    for (size_t g : sameSignature) {
        if (sameNamesAndSizes(backups[groups[g].backups.front()].tree, backups[index].tree)) {
            groups[g].backups.push_back(index);
            return;
        }
    }
    sameSignature.push_back(groups.size());
    groups.push_back(Group{{index}, false});
}

}  // namespace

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
    case SongState::NotBackedUp:
        break;
    }
    //: A song's state, shown in the narrow State column of the card's songs.
    return QCoreApplication::translate("SongStates", "not backed up");
}

namespace {

const std::vector<size_t> NoCandidates;

// A restore record of a backup, found by the slot it names.
struct RestoreRef {
    size_t backup;
    size_t record;
};

// The library as the states need it: its backups, grouped by tree.
struct Library {
    std::vector<Backup> backups;
    // Backups of the very same names and sizes, in groups; a group is
    // sorted newest first when a song first needs it.
    std::vector<Group> groups;
    QHash<size_t, std::vector<size_t>> groupsBySignature;
    QHash<QString, std::vector<size_t>> bySongFolder;  // manifests' song folders, in lower case
    QHash<QString, std::vector<RestoreRef>> restoresBySlot;  // restore records' slots, in lower case

    explicit Library(std::vector<Backup> read)
        : backups(std::move(read))
    {
        for (size_t i = 0; i < backups.size(); ++i) {
            if (backups[i].hasSong)
                addToGroup(groups, groupsBySignature[backups[i].tree.signature], backups, i);
            if (backups[i].hasManifest)
                bySongFolder[backups[i].songFolder.toLower()].push_back(i);
            for (size_t r = 0; r < backups[i].restores.size(); ++r)
                restoresBySlot[backups[i].restores[r].slot.toLower()].push_back(RestoreRef{i, r});
        }
    }

    // The backups whose tree is the song's (names and sizes), newest first.
    const std::vector<size_t> &identicalCandidates(const Tree &tree)
    {
        for (size_t g : groupsBySignature.value(tree.signature)) {
            Group &group = groups[g];
            if (!sameNamesAndSizes(tree, backups[group.backups.front()].tree))
                continue;
            if (!group.sorted) {
                std::sort(group.backups.begin(), group.backups.end(),
                          [&](size_t a, size_t b) { return dateOf(backups[a]) > dateOf(backups[b]); });
                group.sorted = true;
            }
            return group.backups;
        }
        return NoCandidates;
    }
};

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

// The state of one card song, listed in `card`, against the library.
SongStateResult stateOfSong(Library &library, const CardContext &cardContext, const FolderListing &card,
                            const SongListItem &song, const SongStateOptions &options)
{
    SongStateResult result;
    result.songFolder = song.DirName;
    Tree tree;
    const FolderEntry *folder = card.findFolder(song.DirName);
    if (folder)
        listTree(FolderListing(card, *folder, FolderListing::Times::Epoch), QString(), tree);
    finishTree(tree);
    const QString songRoot = card.folder() + song.DirName + u'/';
    SongSamples samples(songRoot);

    const std::vector<size_t> &candidates = folder ? library.identicalCandidates(tree) : NoCandidates;
    // Newest first: the first backup of this song that holds it wins;
    // a look-alike of unknown origin or a damaged one is remembered.
    const QString songName = song.SongName.trimmed();
    const auto madeOfThisSong = [&](const Backup &backup) {
        return backup.hasManifest && cardContext.mayBe(backup.cardSerial)
            && (backup.songFolder.compare(song.DirName, Qt::CaseInsensitive) == 0
                || (!backup.songName.isEmpty() && backup.songName.compare(songName, Qt::CaseInsensitive) == 0));
    };
    Backup *holding = nullptr;
    Backup *lookAlike = nullptr;
    Backup *damagedMatch = nullptr;
    bool songReadable = true;
    for (size_t index : candidates) {
        Backup &backup = library.backups[index];
        bool same = false;
        bool proven = false;  // the bytes are proven the song's, not only its shape
        if (options.compareChecksums) {
            if (songReadable && !readChecksums(songRoot, tree, &result.problem))
                songReadable = false;
            if (!songReadable)
                break;
            // A backup without manifest has no checksums but its bytes.
            QString ignored;
            same = readChecksums(backup.folder + QLatin1String(BackupSongFolder) + u'/', backup.tree, &ignored)
                && sameChecksums(tree, backup.tree);
            proven = same;
        } else if (sameTimes(tree, backup.tree)) {
            // Equal names, sizes and times say nothing of which song it is:
            // a recorder without a clock stamps every song alike.
            const SampleMatch match = sampleMatch(backup, tree, samples);
            if (match == SampleMatch::Different)
                continue;  // other bytes: a backup of another song
            same = true;
            proven = match == SampleMatch::Same && madeOfThisSong(backup);
        }
        if (!same)
            continue;
        if (isDamaged(backup)) {
            if (proven && !damagedMatch)
                damagedMatch = &backup;
            continue;
        }
        if (!proven) {
            if (!lookAlike)
                lookAlike = &backup;
            continue;
        }
        holding = &backup;
        break;
    }

    // A restore by Corvane into this slot of this card, the song unchanged
    // since: the restore rewrote the name and title, so the backup's own
    // times no longer match.
    Backup *restoredFrom = nullptr;
    Backup *restoredChanged = nullptr;
    if (!holding && folder) {
        for (const RestoreRef &ref : library.restoresBySlot.value(song.DirName.toLower())) {
            Backup &backup = library.backups[ref.backup];
            const RestoreRecord &record = backup.restores[ref.record];
            if (!cardContext.mayBe(record.cardSerial))
                continue;
            if (restoredAsItIs(record, tree, samples)) {
                if (isDamaged(backup)) {
                    if (!damagedMatch)
                        damagedMatch = &backup;
                } else if (!restoredFrom || dateOf(backup) > dateOf(*restoredFrom)) {
                    restoredFrom = &backup;
                }
            } else if ((!cardContext.serial.isEmpty() && !record.cardSerial.isEmpty())
                       || (!backup.songName.isEmpty() && backup.songName.compare(songName, Qt::CaseInsensitive) == 0)) {
                // This very card and slot (or the song the restore named),
                // changed after the restore.
                if (!restoredChanged || dateOf(backup) > dateOf(*restoredChanged))
                    restoredChanged = &backup;
            }
        }
    }

    const auto name = [&](SongState state, Backup &backup) {
        result.state = state;
        result.backupName = backup.name;
        result.backupDate = dateTimeOf(backup);
    };
    if (Backup *safe = holding ? holding : restoredFrom) {
        // A backup on the card goes with the song when the card is initialized.
        name(cardContext.holdsLibrary ? SongState::BackedUpOnCardOnly : SongState::BackedUp, *safe);
    } else if (damagedMatch) {
        name(SongState::BackupDamaged, *damagedMatch);
    } else if (lookAlike) {
        name(SongState::MaybeBackedUp, *lookAlike);
    } else {
        // Not as it is now; but a backup of this very song may exist.
        Backup *newest = nullptr;
        for (size_t index : library.bySongFolder.value(song.DirName.toLower())) {
            Backup &backup = library.backups[index];
            if (backup.songName == songName && cardContext.mayBe(backup.cardSerial)
                && (!newest || dateOf(backup) > dateOf(*newest)))
                newest = &backup;
        }
        if (restoredChanged && (!newest || dateOf(*restoredChanged) > dateOf(*newest)))
            newest = restoredChanged;
        if (newest)
            name(isDamaged(*newest) ? SongState::BackupDamaged : SongState::ChangedSinceBackup, *newest);
    }
    return result;
}

// The card's root: the songs folder is <root>/ROLAND/BR0.
QString cardRootOf(const QString &songsDir)
{
    QDir root(songsDir);
    return root.cdUp() && root.cdUp() ? root.absolutePath() : QString();
}

}  // namespace

std::vector<SongStateResult> ComputeSongStates(const QString &songsDir, const std::vector<SongListItem> &songs,
                                               const QString &libraryDir, const SongStateOptions &options)
{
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
