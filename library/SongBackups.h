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
    // Why the backup is not used: its BR folder, or a folder inside BR, is
    // a link (BackupLinkText), never followed, so Size is 0 (or what was
    // counted beside the link); empty for every other backup.
    QString Refusal;
};

inline constexpr char BackupSongFolder[] = "BR";  // the song inside a backup folder

// Why a backup is not used whose BR folder, or a folder inside BR, is a
// symbolic link: `path` relative to the backup folder ("BR", "BR/TAKES"),
// leading to `target`. Such a link may lead anywhere (the whole disk, a song
// of the card): the library scan, the sizes, the song states and the
// restores never follow it.
QString BackupLinkText(const QString &path, const QString &target);
// BackupLinkText when the BR folder (spelled "BR") of the backup folder
// `nativeBackupFolder` (its bytes on disk, with trailing separator) is a
// link; empty when it is not. One status call, nothing followed.
QString BackupSongLinkText(const QByteArray &nativeBackupFolder);
// The same for a backup's BR folder given by its path `songFolder` (as
// spelled on disk).
QString LinkedSongFolderText(const QString &songFolder);

// "Cannot create song library directory <folder>.", at start-up and after Preferences.
QString CannotCreateLibraryText(const QString &libraryDir);

// True when the library (or a second place laid out like it) holds a folder
// named `folderName`, letter case aside, or a link to one: a backup of that
// name cannot be made there.
bool BackupFolderTaken(const QString &libraryDir, const QString &folderName);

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
