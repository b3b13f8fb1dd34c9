// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/BackupManifest.h"
#include "library/RestoreRecords.h"
#include "platform/FolderListing.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The song library as the song states (SongStates.cpp) compare card songs
// with it: the trees of files of songs and backups, how two trees compare,
// and every backup read once, grouped by tree. Not for use outside
// SongStates.cpp.
namespace SongStatesLibrary {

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
    QString path;  // relative, as listed
    QString key;   // path in lower case: names compare without regard to case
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
QString lowerKey(const QString &path);

// Sorts the files by key and computes the signature.
void finishTree(Tree &tree);

// Adds every file under `folder` to `tree` (not finished), its path
// starting with `prefix`.
void listTree(const FolderListing &folder, const QString &prefix, Tree &tree,
              FolderListing::Times times = FolderListing::Times::Epoch);

bool sameNamesAndSizes(const Tree &song, const Tree &backup);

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

bool sameTimes(const Tree &song, const Tree &backup);

// The file of a tree that its sample is taken of; nullptr when it holds
// no regular file.
const TreeFile *sampledFile(const Tree &tree);

// Fills in the checksums of a tree's files read from `root`; false with the
// reason when a file cannot be read.
bool readChecksums(const QString &root, Tree &tree, QString *problem);

bool sameChecksums(const Tree &song, const Tree &backup);

struct Backup {
    QString name;
    QString folder;  // with trailing separator
    bool hasManifest = false;
    bool hasSong = false;     // a manifest or a BR folder: something to compare
    QByteArray nativeFolder;  // the folder's bytes on disk, with trailing separator
    // Its manifest cannot be read, records no file, or lists a file that
    // the backup no longer holds with the recorded size: it makes no song
    // safe. Found out when first needed (isDamaged).
    std::optional<bool> damaged;
    // Rescued from a failing card: the song's bytes are not all there.
    bool rescued = false;
    qint64 unreadableBytes = 0;
    int unreadableFiles = 0;
    QString songFolder;
    QString songName;
    QString cardSerial;     // "" when not recorded
    ManifestSample sample;  // empty for manifests made before samples
    // For a backup without a recorded sample: the sample read from its own
    // copy of the file when first needed; nullopt when it cannot be read.
    std::optional<std::optional<quint64>> copySample;
    std::optional<qint64> dateMs;  // when it was made; read when first needed
    Tree tree;
    std::vector<RestoreRecord> restores;
};

// Milliseconds since the epoch: compared many times while candidates are sorted.
qint64 dateOf(Backup &backup);
QDateTime dateTimeOf(Backup &backup);

// Whether a backup with a manifest no longer holds every file the manifest
// records (its tree) with the recorded size and kind, from a listing of its
// BR tree (no file is read). A manifest that records no file is no backup of
// a song. Listed only for the backups a song's state depends on: most
// backups of a library never need it.
bool isDamaged(Backup &backup);

// The backup in the folder `entry` of `library`, with its manifest or its
// listed BR tree; its restore records are not read.
Backup readBackup(const FolderListing &library, const FolderEntry &entry);

// Every backup of the library, with its manifest or its listed BR tree;
// stops early (and the caller gives up) when `cancelled` says so, since a
// library on a slow disk can take long to read.
std::vector<Backup> readLibrary(const QString &libraryDir, const std::function<bool()> &cancelled);

// What the second place holds of a backup of the library (with a manifest):
// a folder of the same name whose manifest records the very same files
// (names, sizes, checksums) and which still holds each of them with its size.
enum class SecondCopyCheck { Intact, Missing, Damaged, Other };
SecondCopyCheck checkSecondCopy(const FolderListing &secondPlace, const Backup &backup);

// Backups whose trees have the very same names and sizes.
struct Group {
    std::vector<size_t> backups;  // indexes, in library order until sorted
    bool sorted = false;
};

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
    QHash<QString, std::vector<size_t>> bySongFolder;        // manifests' song folders, in lower case
    QHash<QString, std::vector<RestoreRef>> restoresBySlot;  // restore records' slots, in lower case

    explicit Library(std::vector<Backup> read);

    // The backups whose tree is the song's (names and sizes), newest first.
    const std::vector<size_t> &identicalCandidates(const Tree &tree);
};

// No backup: what identicalCandidates returns for a tree no backup has.
extern const std::vector<size_t> NoCandidates;

}  // namespace SongStatesLibrary
