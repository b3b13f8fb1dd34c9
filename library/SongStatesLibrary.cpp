// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SongStatesLibrary.h"

#include "library/SongBackups.h"
#include "library/SongSample.h"
#include "platform/ReadAhead.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace SongStatesLibrary {

namespace {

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

const std::vector<size_t> NoCandidates;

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

void listTree(const FolderListing &folder, const QString &prefix, Tree &tree, FolderListing::Times times)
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
            if (at == held.files.size() || held.files[at].key != recorded.key
                || held.files[at].isLink != recorded.isLink || held.files[at].size != recorded.size) {
                damaged = true;
                break;
            }
        }
    }
    backup.damaged = damaged;
    return damaged;
}

Backup readBackup(const FolderListing &library, const FolderEntry &entry)
{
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
        backup.rescued = manifest.isRescued();
        backup.unreadableBytes = manifest.unreadableBytes();
        backup.unreadableFiles = manifest.filesWithUnreadable();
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
    return backup;
}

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
        Backup backup = readBackup(library, entry);
        backup.restores = ReadRestoreRecords(backup.folder);
        backups.push_back(std::move(backup));
    }
    return backups;
}

SecondCopyCheck checkSecondCopy(const FolderListing &secondPlace, const Backup &backup)
{
    const FolderEntry *entry = secondPlace.findFolder(backup.name);
    if (!entry || entry->isHidden || !entry->nameRoundTrips)
        return SecondCopyCheck::Missing;
    Backup twin = readBackup(secondPlace, *entry);
    if (!twin.hasManifest || isDamaged(twin))
        return SecondCopyCheck::Damaged;
    // The same backup: every file recorded alike, down to its checksum.
    const auto same = [](const TreeFile &a, const TreeFile &b) {
        return a.key == b.key && a.size == b.size && a.isLink == b.isLink && a.xxh3 == b.xxh3;
    };
    if (!std::equal(twin.tree.files.begin(), twin.tree.files.end(), backup.tree.files.begin(), backup.tree.files.end(),
                    same))
        return SecondCopyCheck::Other;
    return SecondCopyCheck::Intact;
}

bool sameTimes(const Tree &song, const Tree &backup)
{
    return sameTimesOf(song.files, backup.files);
}

const TreeFile *sampledFile(const Tree &tree)
{
    return SongSample::sampledFile(
        tree.files, [](const TreeFile &file) { return file.key; }, [](const TreeFile &file) { return file.size; },
        [](const TreeFile &file) { return file.isLink; });
}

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
                *problem = QCoreApplication::translate("SongStates", "Could not read \"%1\": %2.")
                               .arg(root + file.path, error);
            return false;
        }
        if (size != file.size) {
            if (problem)
                //: %1 is a file's path.
                *problem = QCoreApplication::translate("SongStates", "\"%1\" changed while it was read.")
                               .arg(root + file.path);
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

Library::Library(std::vector<Backup> read) : backups(std::move(read))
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

const std::vector<size_t> &Library::identicalCandidates(const Tree &tree)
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

}  // namespace SongStatesLibrary
