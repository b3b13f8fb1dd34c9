// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Volumes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class FolderListing;

// One song folder of the card.
struct SongListItem {
    QString DirName;     // folder name as listed, ".BR0" included
    QString SongFolder;  // DirName less ".BR0", trimmed; shown in the grid
    QString SongName;    // 8-byte name field, untrimmed
    QString Title;       // SongInfo.dat title, trimmed
    qint64 Size = 0;     // bytes of every file in the folder tree
    bool InfoFlag = false;
    QString CreatedWith;  // model text, see DetectCreatedWith
    QByteArray InfoTag;   // song information bytes 28..31, taken whole
    // False when the folder's name, or the name of anything inside it, is
    // not valid in the locale's encoding (FolderEntry::nameRoundTrips): the
    // song is listed as far as it can be read, but a path built from DirName
    // names no folder, so it cannot be copied.
    bool NamesRoundTrip = true;
};

// Bytes and files of a folder tree (FolderSize).
struct FolderTotals {
    quint32 files = 0;
    qint64 bytes = 0;
    // Entries of the tree (files and folders) whose names do not round-trip
    // through the locale's encoding; they are counted all the same.
    quint32 unreadableNames = 0;
    // The first link in the tree that leads to a folder (its path relative
    // to the tree), counted as a link and never followed; empty when none.
    QString folderLink;
};

// The number of files in the tree under `folder` (any depth, hidden ones
// included; folders not counted), with their byte total in `total`. A
// symbolic link counts as one file of its own size and is never followed.
// A missing folder, and a link given as `folder`, give 0 and 0.
quint32 FolderSize(const QString &folder, qint64 &total);
FolderTotals FolderSize(const QString &folder);
// The same on a listing already read (its top level is not listed again).
FolderTotals FolderSize(const FolderListing &listing);

// The bytes a copy of the tree under `folder` takes on a file system that
// allocates `unit` bytes at a time (its cluster; AllocationUnit tells it):
// each file rounded up to whole units (an empty file takes none), and each
// folder, `folder` itself included, the room of its entries rounded up, at
// least one unit (FAT and exFAT store a folder in clusters, as a file).
// Links are counted as files of their own size and never followed; a
// missing folder, and a link given as `folder`, take 0.
qint64 AllocatedSize(const QString &folder, qint64 unit);
// The room a folder of `entryNames` takes, rounded up to `unit`, at least
// one unit: per name two 32-byte directory entries and one more for each 13
// characters (exFAT takes two and one for each 15, FAT32 one and one for
// each 13), and the two entries of "." and "..".
qint64 FolderEntriesSize(const QStringList &entryNames, qint64 unit);
// `bytes` rounded up to whole units of `unit`.
qint64 RoundUpToUnit(qint64 bytes, qint64 unit);

// The scanned card: its folders, model and songs.
class Dravelle_Info
{
public:
    Dravelle_Info();

    // Rebuilds everything from the selected volume: paths, model, songs.
    void ReadCard(const Volume &selectedDrive);
    // Rebuilds Songs from SongsDir and sorts it by song folder.
    void ScanSongs();
    // Selects the first song whose SongFolder equals `name` exactly.
    void SelectSong(const QString &name);
    void ClearSongs();
    // Re-sorts Songs by a card grid column (0..4), toggling the direction
    // when the same column is sorted again.
    void SortSongs(int column);
    // The model of the selected volume; also stored in Model.
    quint8 DetectModel(const Volume &selectedDrive);

    const SongListItem *CurrentSong() const;

    QByteArray DiskInfoBuf;  // 56 bytes of diskinf2.br0, not interpreted
    QByteArray SongInfoBuf;  // 468 bytes of the last song information read
    quint8 Model = 0;
    QString RootDir;    // ends in "/"
    QString RolandDir;  // RootDir + "Roland/" (as spelled on disk when present)
    QString SongsDir;   // RolandDir + "BR0/" (as spelled on disk when present)
    bool HasSongs = false;
    std::vector<SongListItem> Songs;
    qint32 CurrentIndex = -1;
    QString CurrentFolder;

    // Heading-click sort state; survives rescans.
    bool SortAscending = false;
    int LastSortColumn = -1;

    // Asked before each song folder is read. When it answers true the scan
    // stops where it is and leaves Songs incomplete, for a caller that no
    // longer wants the result (a window closed, another drive picked).
    std::function<bool()> StopRequested;
};

// The model that created most of the songs: the highest count wins, a tie
// goes to the model first in the model table; ModelNone when no song counts
// for a model.
quint8 MostFrequentModel(const std::vector<SongListItem> &songs);

// Locale comparison of the user's default locale, letter case counting:
// negative, zero or positive.
int LocaleCompare(const QString &a, const QString &b);
