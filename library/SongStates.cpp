// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SongStates.h"

#include "card/CardInfo.h"
#include "library/BackupManifest.h"
#include "library/SongBackups.h"
#include "platform/FolderListing.h"
#include "platform/ReadAhead.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <optional>

namespace {

// FAT keeps a file's time in steps of two seconds, rounding the time it is
// given; a copy on another file system keeps the exact one.
constexpr qint64 TimeToleranceMs = 2000;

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
    std::optional<qint64> dateMs;  // when it was made; read when first needed
    Tree tree;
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
        backups.push_back(std::move(backup));
    }
    return backups;
}

bool sameTimes(const Tree &song, const Tree &backup)
{
    for (size_t i = 0; i < song.files.size(); ++i) {
        const TreeFile &a = song.files[i];
        const TreeFile &b = backup.files[i];
        if (a.isLink != b.isLink)
            return false;
        if (a.isLink)
            continue;  // a link's own time is not kept by copies
        if (!a.hasTime || !b.hasTime || qAbs(a.modifiedMs - b.modifiedMs) >= TimeToleranceMs)
            return false;
    }
    return true;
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
    case SongState::NotBackedUp:
        break;
    }
    //: A song's state, shown in the narrow State column of the card's songs.
    return QCoreApplication::translate("SongStates", "not backed up");
}

namespace {

const std::vector<size_t> NoCandidates;

// The library as the states need it: its backups, grouped by tree.
struct Library {
    std::vector<Backup> backups;
    // Backups of the very same names and sizes, in groups; a group is
    // sorted newest first when a song first needs it.
    std::vector<Group> groups;
    QHash<size_t, std::vector<size_t>> groupsBySignature;
    QHash<QString, std::vector<size_t>> bySongFolder;  // manifests' song folders, in lower case

    explicit Library(std::vector<Backup> read)
        : backups(std::move(read))
    {
        for (size_t i = 0; i < backups.size(); ++i) {
            if (backups[i].hasSong)
                addToGroup(groups, groupsBySignature[backups[i].tree.signature], backups, i);
            if (backups[i].hasManifest)
                bySongFolder[backups[i].songFolder.toLower()].push_back(i);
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

    // The newest backup whose manifest says it was made of the song in
    // `songFolder` named `songName`; nullptr when there is none.
    Backup *newestMadeOf(const QString &songFolder, const QString &songName)
    {
        Backup *newest = nullptr;
        for (size_t index : bySongFolder.value(songFolder.toLower())) {
            Backup &backup = backups[index];
            if (backup.songName == songName && (!newest || dateOf(backup) > dateOf(*newest)))
                newest = &backup;
        }
        return newest;
    }
};

// The state of one card song, listed in `card`, against the library.
SongStateResult stateOfSong(Library &library, const FolderListing &card, const SongListItem &song,
                            const SongStateOptions &options)
{
    SongStateResult result;
    result.songFolder = song.DirName;
    Tree tree;
    const FolderEntry *folder = card.findFolder(song.DirName);
    if (folder)
        listTree(FolderListing(card, *folder, FolderListing::Times::Epoch), QString(), tree);
    finishTree(tree);
    const QString songRoot = card.folder() + song.DirName + u'/';

    const std::vector<size_t> &candidates = folder ? library.identicalCandidates(tree) : NoCandidates;
    // Newest first: the first backup of this song that holds it wins;
    // a look-alike of unknown origin or a damaged one is remembered.
    const QString songName = song.SongName.trimmed();
    const auto madeOfThisSong = [&](const Backup &backup) {
        return backup.hasManifest
            && (backup.songFolder.compare(song.DirName, Qt::CaseInsensitive) == 0
                || (!backup.songName.isEmpty() && backup.songName.compare(songName, Qt::CaseInsensitive) == 0));
    };
    Backup *lookAlike = nullptr;
    Backup *damagedMatch = nullptr;
    bool songReadable = true;
    for (size_t index : candidates) {
        Backup &backup = library.backups[index];
        bool same = false;
        if (options.compareChecksums) {
            if (songReadable && !readChecksums(songRoot, tree, &result.problem))
                songReadable = false;
            if (!songReadable)
                break;
            // A backup without manifest has no checksums but its bytes.
            QString ignored;
            same = readChecksums(backup.folder + QLatin1String(BackupSongFolder) + u'/', backup.tree, &ignored)
                && sameChecksums(tree, backup.tree);
        } else {
            same = sameTimes(tree, backup.tree);
        }
        if (!same)
            continue;
        // Equal checksums prove the bytes whoever the backup was made of;
        // equal times only for a backup of this very song.
        const bool ofThisSong = options.compareChecksums || madeOfThisSong(backup);
        if (isDamaged(backup)) {
            if (ofThisSong && !damagedMatch)
                damagedMatch = &backup;
            continue;
        }
        if (!ofThisSong) {
            if (!lookAlike)
                lookAlike = &backup;
            continue;
        }
        result.state = SongState::BackedUp;
        result.backupName = backup.name;
        result.backupDate = dateTimeOf(backup);
        break;
    }

    const auto name = [&](SongState state, Backup &backup) {
        result.state = state;
        result.backupName = backup.name;
        result.backupDate = dateTimeOf(backup);
    };
    if (result.state == SongState::BackedUp) {
        // safe: nothing more to look for
    } else if (damagedMatch) {
        name(SongState::BackupDamaged, *damagedMatch);
    } else if (lookAlike) {
        name(SongState::MaybeBackedUp, *lookAlike);
    } else {
        // Not as it is now; but a backup of this very song may exist.
        if (Backup *newest = library.newestMadeOf(song.DirName, songName))
            name(isDamaged(*newest) ? SongState::BackupDamaged : SongState::ChangedSinceBackup, *newest);
    }
    return result;
}

}  // namespace

std::vector<SongStateResult> ComputeSongStates(const QString &songsDir, const std::vector<SongListItem> &songs,
                                               const QString &libraryDir, const SongStateOptions &options)
{
    std::vector<SongStateResult> results;
    Library library(readLibrary(libraryDir, options.cancelled));
    if (options.cancelled && options.cancelled())
        return results;
    const FolderListing card(songsDir, FolderListing::Times::Skip);
    for (const SongListItem &song : songs) {
        if (options.cancelled && options.cancelled())
            break;
        results.push_back(stateOfSong(library, card, song, options));
    }
    return results;
}
