// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

// One song backup: a folder of the library.
struct SongBackupsListItem {
    QString SongFolderName;  // folder name in the library
    QString CreatedWith;     // DetectCreatedWith of its BR folder; "???" without song information
    QDateTime Date;          // folder's last-modified time, local, seconds rounded down to even
    qint64 Size = 0;         // bytes under its BR folder; 0 without one
    // False when the backup folder's name, or a name inside it, is not valid
    // in the locale's encoding (FolderEntry::nameRoundTrips): listed with its
    // size and model as far as they can be read, but a path built from
    // SongFolderName names no folder, so it cannot be copied.
    bool NamesRoundTrip = true;
};

inline constexpr char BackupSongFolder[] = "BR";  // the song inside a backup folder

// "Cannot create song library directory <folder>.", at start-up and after Preferences.
QString CannotCreateLibraryText(const QString &libraryDir);

// The scanned song library.
class cSongBackups
{
public:
    cSongBackups();
    ~cSongBackups();

    // Rebuilds Items from LibraryDir and sorts them by name (inverting
    // NameAscending). Returns the number found, also kept in Count.
    int ScanBackups();
    void ClearBackups();
    // Inverts the column's direction flag and sorts Items by it (0..3).
    void SortBackups(int column);

    QString LibraryDir;
    std::vector<SongBackupsListItem> Items;
    qint32 Count = 0;
    bool NameAscending = false;
    bool DateAscending = false;
    bool CreatedWithAscending = false;
    bool SizeAscending = false;

    // Asked before each backup folder is read. When it answers true the
    // scan stops where it is and leaves Items incomplete, for a caller that
    // no longer wants the result (a window closed, another folder chosen).
    std::function<bool()> StopRequested;
};

// The comparators of the four library columns, reading their direction from
// `backups`; negative, zero or positive.
int CompareBackupName(const cSongBackups &backups, const SongBackupsListItem &a, const SongBackupsListItem &b);
int CompareBackupDate(const cSongBackups &backups, const SongBackupsListItem &a, const SongBackupsListItem &b);
int CompareBackupCreatedWith(const cSongBackups &backups, const SongBackupsListItem &a, const SongBackupsListItem &b);
int CompareBackupSize(const cSongBackups &backups, const SongBackupsListItem &a, const SongBackupsListItem &b);
