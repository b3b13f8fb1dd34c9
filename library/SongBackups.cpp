// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SongBackups.h"

#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "common/SettingsStore.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// The folder listing's time with the seconds rounded down to an even number
// and no milliseconds, as the backups have always been dated. Time zones
// differ from UTC by whole minutes, so an even count of seconds since the
// epoch is an even seconds field on the local clock.
QDateTime EvenSecondTime(const QDateTime &time)
{
    if (!time.isValid())
        return time;
    qint64 seconds = time.toSecsSinceEpoch();
    const qint64 odd = ((seconds % 2) + 2) % 2;
    // Each local time built costs a time-zone lookup; an even one needs none.
    if (odd == 0 && time.time().msec() == 0)
        return time;
    return QDateTime::fromSecsSinceEpoch(seconds - odd, Qt::LocalTime);
}

// The backup's "BR" folder. Nearly always spelled as the program writes it,
// so that spelling is opened first; the case-insensitive lookup, which costs
// a listing of the backup folder, serves the rest. The backup folder is
// reached through its name's own bytes, so that a name the locale cannot
// decode is still scanned.
// A BR folder that is a link is not listed: `linkText` says why
// (BackupLinkText) and the listing is empty.
FolderListing listBackupSong(const FolderListing &library, const FolderEntry &backup, QString &linkText)
{
    const QString songName = QLatin1String(BackupSongFolder);
    const QString shownFolder = library.folder() + backup.name + u'/';
    const QByteArray nativeFolder = library.nativePathOf(backup) + '/';
    linkText = BackupSongLinkText(nativeFolder);
    if (!linkText.isEmpty())
        return {};
    FolderListing song(shownFolder + songName, nativeFolder + BackupSongFolder, FolderListing::Times::Skip);
    if (song.isValid())
        return song;
    const FolderListing backupFolder(library, backup, FolderListing::Times::Skip);
    const FolderEntry *other = backupFolder.find(songName);
    if (!other || other->name == songName)
        return song;
    if (other->isSymLink) {
        linkText = BackupLinkText(other->name, QFile::symLinkTarget(backupFolder.folder() + other->name));
        return {};
    }
    return FolderListing(backupFolder, *other, FolderListing::Times::Skip);
}

// The name of the song folder listed, as spelled on disk ("BR").
QString songFolderName(const FolderListing &song)
{
    return QDir(song.folder()).dirName();
}

template <typename Key>
int CompareKeys(const Key &a, const Key &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

cSongBackups::cSongBackups() : LibraryDir(DefaultLibraryDir()) { }

cSongBackups::~cSongBackups()
{
    ClearBackups();
}

void cSongBackups::ClearBackups()
{
    Items.clear();
}

int cSongBackups::ScanBackups()
{
    ClearBackups();
    const FolderListing library(LibraryDir);
    if (!library.isValid()) {
        Count = 0;
        return 0;
    }
    for (const FolderEntry &entry : library.entries()) {
        // Links are not backups: the library holds only what was copied into it.
        if (!entry.isDir || entry.isHidden)
            continue;
        if (StopRequested && StopRequested())
            break;
        // Listed once for both the model and the size; times are not shown.
        SongBackupsListItem item;
        const FolderListing song = listBackupSong(library, entry, item.Refusal);
        item.SongFolderName = entry.name;
        item.Date = EvenSecondTime(entry.lastModified);
        item.CreatedWith = DetectCreatedWith(song);
        const FolderTotals totals = FolderSize(song);
        item.Size = totals.bytes;
        if (item.Refusal.isEmpty() && !totals.folderLink.isEmpty())
            item.Refusal = BackupLinkText(songFolderName(song) + u'/' + totals.folderLink,
                                          QFile::symLinkTarget(song.folder() + totals.folderLink));
        // A name inside the backup folder but beside BR is not copied to the
        // card, so only the folder's own name and the song's names count.
        item.NamesRoundTrip = entry.nameRoundTrips && totals.unreadableNames == 0;
        Items.push_back(std::move(item));
    }
    NameAscending = !NameAscending;
    std::sort(Items.begin(), Items.end(), [this](const SongBackupsListItem &a, const SongBackupsListItem &b) {
        return CompareBackupName(*this, a, b) < 0;
    });
    Count = qint32(Items.size());
    return Count;
}

void cSongBackups::SortBackups(int column)
{
    int (*compare)(const cSongBackups &, const SongBackupsListItem &, const SongBackupsListItem &) = nullptr;
    switch (column) {
    case 0:
        NameAscending = !NameAscending;
        compare = CompareBackupName;
        break;
    case 1:
        DateAscending = !DateAscending;
        compare = CompareBackupDate;
        break;
    case 2:
        CreatedWithAscending = !CreatedWithAscending;
        compare = CompareBackupCreatedWith;
        break;
    case 3:
        SizeAscending = !SizeAscending;
        compare = CompareBackupSize;
        break;
    default:
        return;
    }
    std::sort(Items.begin(), Items.end(), [this, compare](const SongBackupsListItem &a, const SongBackupsListItem &b) {
        return compare(*this, a, b) < 0;
    });
}

int CompareBackupName(const cSongBackups &backups, const SongBackupsListItem &a, const SongBackupsListItem &b)
{
    return backups.NameAscending ? LocaleCompare(a.SongFolderName, b.SongFolderName)
                                 : LocaleCompare(b.SongFolderName, a.SongFolderName);
}

int CompareBackupDate(const cSongBackups &backups, const SongBackupsListItem &a, const SongBackupsListItem &b)
{
    return backups.DateAscending ? CompareKeys(a.Date, b.Date) : CompareKeys(b.Date, a.Date);
}

int CompareBackupCreatedWith(const cSongBackups &backups, const SongBackupsListItem &a, const SongBackupsListItem &b)
{
    return backups.CreatedWithAscending ? LocaleCompare(a.CreatedWith, b.CreatedWith)
                                        : LocaleCompare(b.CreatedWith, a.CreatedWith);
}

int CompareBackupSize(const cSongBackups &backups, const SongBackupsListItem &a, const SongBackupsListItem &b)
{
    return backups.SizeAscending ? CompareKeys(a.Size, b.Size) : CompareKeys(b.Size, a.Size);
}

QString BackupLinkText(const QString &path, const QString &target)
{
    //: %1 is a folder of a song backup ("BR", "BR/TAKES"), %2 where its link leads ("/").
    return QCoreApplication::translate("SongBackups",
                                       "%1 is a link to %2, and Corvane never follows a link out of a song backup.")
        .arg(path, QDir::toNativeSeparators(target));
}

QString BackupSongLinkText(const QByteArray &nativeBackupFolder)
{
    const QByteArray song = nativeBackupFolder + BackupSongFolder;
    if (!IsSymLink(song))
        return {};
    return BackupLinkText(QLatin1String(BackupSongFolder), QFile::symLinkTarget(QFile::decodeName(song)));
}

QString LinkedSongFolderText(const QString &songFolder)
{
    const QString path = ExcludeTrailingPathDelimiter(songFolder);
    if (!IsSymLink(QFile::encodeName(path)))
        return {};
    return BackupLinkText(QFileInfo(path).fileName(), QFile::symLinkTarget(path));
}

QString CannotCreateLibraryText(const QString &libraryDir)
{
    //: %1 is the folder's path.
    return QCoreApplication::translate("SongBackups", "Cannot create song library directory %1.").arg(libraryDir);
}

bool BackupFolderTaken(const QString &libraryDir, const QString &folderName)
{
    // The library may be on a file system that tells letter case apart; the
    // user does not: "TAKEN SONG" is the backup "Taken Song".
    const FolderListing library(libraryDir, FolderListing::Times::Skip);
    const FolderEntry *existing = library.find(folderName);
    return existing && (existing->isDir || DirectoryExists(library.folder() + existing->name));
}
