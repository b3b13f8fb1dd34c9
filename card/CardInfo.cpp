// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/CardInfo.h"

#include "card/BrDrive.h"
#include "card/SongFolderFiles.h"
#include "common/TextHelpers.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <memory>

namespace {

constexpr char SongFolderPattern[] = "SONG*.BR0";
constexpr char RolandFolderName[] = "Roland";
constexpr char SongsFolderName[] = "BR0";
constexpr int SongFolderExtensionLength = 4;  // ".BR0"

// `name` inside `parent` as spelled on disk when such a folder exists, else
// spelled as given; ends in "/".
QString childFolder(const QString &parent, const QString &name)
{
    const QString resolved = ResolveName(parent, name);
    if (DirectoryExists(resolved))
        return resolved + u'/';
    return parent + name + u'/';
}

void addTotals(FolderTotals &into, const FolderListing &listing, const QString &prefix)
{
    for (const FolderEntry &entry : listing.entries()) {
        if (!entry.nameRoundTrips)
            ++into.unreadableNames;
        if (entry.isDir) {
            // Links are never entered (isDir is false for them), so a link
            // back up the tree is counted once, as a file of its own size.
            addTotals(into, FolderListing(listing, entry, FolderListing::Times::Skip), prefix + entry.name + u'/');
        } else {
            ++into.files;
            into.bytes += entry.size;
            // Only where it leads is looked at (links are rare), never what it holds.
            if (entry.isSymLink && into.folderLink.isEmpty() && QFileInfo(listing.folder() + entry.name).isDir())
                into.folderLink = prefix + entry.name;
        }
    }
}

qint64 allocatedIn(const FolderListing &listing, qint64 unit)
{
    QStringList names;
    qint64 total = 0;
    for (const FolderEntry &entry : listing.entries()) {
        names << entry.name;
        if (entry.isDir)
            total += allocatedIn(FolderListing(listing, entry, FolderListing::Times::Skip), unit);
        else
            total += RoundUpToUnit(entry.size, unit);
    }
    return total + FolderEntriesSize(names, unit);
}

bool isLink(const QString &path)
{
    return QFileInfo(ExcludeTrailingPathDelimiter(path)).isSymLink();
}

bool isSongFolder(const FolderEntry &entry)
{
    return entry.isDir && !entry.isHidden && MatchesPattern(entry.name, QLatin1String(SongFolderPattern));
}

int compareSize(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

quint32 FolderSize(const QString &folder, qint64 &total)
{
    const FolderTotals totals = FolderSize(folder);
    total = totals.bytes;
    return totals.files;
}

FolderTotals FolderSize(const QString &folder)
{
    // A link given as the folder may lead anywhere, the whole disk included.
    if (!DirectoryExists(folder) || isLink(folder))
        return {};
    return FolderSize(FolderListing(folder, FolderListing::Times::Skip));
}

FolderTotals FolderSize(const FolderListing &listing)
{
    FolderTotals totals;
    if (listing.isValid())
        addTotals(totals, listing, QString());
    return totals;
}

qint64 RoundUpToUnit(qint64 bytes, qint64 unit)
{
    if (bytes <= 0)
        return 0;
    if (unit <= 1)
        return bytes;
    return (bytes + unit - 1) / unit * unit;
}

qint64 FolderEntriesSize(const QStringList &entryNames, qint64 unit)
{
    constexpr qint64 EntryBytes = 32;
    constexpr qint64 NameCharactersPerEntry = 13;
    qint64 bytes = 2 * EntryBytes;  // "." and ".."
    for (const QString &name : entryNames)
        bytes += EntryBytes * (2 + (qint64(name.size()) + NameCharactersPerEntry - 1) / NameCharactersPerEntry);
    return qMax(RoundUpToUnit(bytes, unit), qMax<qint64>(unit, 1));
}

qint64 AllocatedSize(const QString &folder, qint64 unit)
{
    if (!DirectoryExists(folder) || isLink(folder))
        return 0;
    const FolderListing listing(folder, FolderListing::Times::Skip);
    return listing.isValid() ? allocatedIn(listing, unit) : 0;
}

int LocaleCompare(const QString &a, const QString &b)
{
    // Building a collator is slow; keep one for as long as the default
    // locale stays the same.
    struct CachedCollator {
        QLocale locale;
        QCollator collator;
    };
    static thread_local std::unique_ptr<CachedCollator> cache;
    const QLocale current;
    if (!cache || cache->locale != current) {
        cache = std::make_unique<CachedCollator>(CachedCollator{current, QCollator(current)});
        cache->collator.setCaseSensitivity(Qt::CaseSensitive);
    }
    return cache->collator.compare(a, b);
}

Dravelle_Info::Dravelle_Info()
    : DiskInfoBuf(DiskInfoLayout::ReadLength, '\0')
    , SongInfoBuf(SongInfoLayout::ReadLength, '\0')
{
}

quint8 Dravelle_Info::DetectModel(const Volume &selectedDrive)
{
    Model = IdentifyBRDrive(selectedDrive);
    return Model;
}

void Dravelle_Info::ReadCard(const Volume &selectedDrive)
{
    DetectModel(selectedDrive);
    RootDir = IncludeTrailingPathDelimiter(selectedDrive.rootPath);
    RolandDir = childFolder(RootDir, QLatin1String(RolandFolderName));
    SongsDir = childFolder(RolandDir, QLatin1String(SongsFolderName));
    ScanSongs();
    HasSongs = !Songs.empty();

    // One bounded read of both blocks (the second follows the first only
    // when the first is whole, as a single read gives too); a pipe, a device
    // or a link of that name is not read.
    QByteArray diskInfo;
    if (ReadFileStart(ResolveName(SongsDir, QLatin1String(DiskInfoLayout::FileName)), DiskInfoLayout::ReadLength,
                      diskInfo)) {
        // Cleared first, so that a short file leaves no bytes of another card.
        DiskInfoBuf = QByteArray(DiskInfoLayout::ReadLength, '\0');
        DiskInfoBuf.replace(0, diskInfo.size(), diskInfo);
    }
}

void Dravelle_Info::ScanSongs()
{
    ClearSongs();
    const FolderListing songsFolder(SongsDir, FolderListing::Times::Skip);
    for (const FolderEntry &entry : songsFolder.entries()) {
        if (!isSongFolder(entry))
            continue;
        if (StopRequested && StopRequested())
            break;
        SongListItem item;
        item.DirName = entry.name;
        // One listing of the song folder serves the size, the choice of the
        // song information file and the model tests.
        // Listed through the name's own bytes, so that a name the locale
        // cannot decode still gets its size and fields.
        const FolderListing songFolder(songsFolder, entry, FolderListing::Times::Skip);
        const FolderTotals totals = FolderSize(songFolder);
        item.Size = totals.bytes;
        item.NamesRoundTrip = entry.nameRoundTrips && totals.unreadableNames == 0;
        item.SongFolder = TrimControl(item.DirName.chopped(SongFolderExtensionLength));
        const bool hasInfo = songFolder.findFile(QLatin1String(SongInfoLayout::PreferredName))
            || songFolder.findFile(QLatin1String(SongInfoLayout::FallbackName));
        if (hasInfo) {
            ReadSongInfoBytes(songFolder, SongInfoBuf);
            item.SongName = FixedText(SongInfoBuf, SongInfoLayout::SongNameOffset, SongInfoLayout::SongNameLength);
            item.CreatedWith = DetectCreatedWith(songFolder, SongInfoBuf);
            item.InfoTag = SongInfoBuf.mid(SongInfoLayout::InfoTagOffset, SongInfoLayout::InfoTagLength);
            item.InfoFlag = SongInfoBuf.at(SongInfoLayout::InfoFlagOffset) != '\0';
            // Read from the folder that was listed: a name rebuilt from the
            // trimmed SongFolder could name another song's folder.
            item.Title = TrimControl(ReadSongTitle(songFolder));
        }
        Songs.push_back(std::move(item));
    }
    if (Songs.size() > 1) {
        std::sort(Songs.begin(), Songs.end(), [](const SongListItem &a, const SongListItem &b) {
            return LocaleCompare(a.SongFolder, b.SongFolder) < 0;
        });
        SelectSong(Songs.front().SongFolder);
    }
}

void Dravelle_Info::SelectSong(const QString &name)
{
    const auto found =
        std::find_if(Songs.begin(), Songs.end(), [&name](const SongListItem &item) { return item.SongFolder == name; });
    if (found == Songs.end())
        return;
    CurrentIndex = qint32(found - Songs.begin());
    CurrentFolder = SongsDir + found->DirName + u'/';
    const FolderListing songFolder(CurrentFolder, FolderListing::Times::Skip);
    ReadSongInfoBytes(songFolder, SongInfoBuf);
}

void Dravelle_Info::ClearSongs()
{
    Songs.clear();
    CurrentIndex = -1;
    CurrentFolder.clear();
}

const SongListItem *Dravelle_Info::CurrentSong() const
{
    if (CurrentIndex < 0 || size_t(CurrentIndex) >= Songs.size())
        return nullptr;
    return &Songs[size_t(CurrentIndex)];
}

void Dravelle_Info::SortSongs(int column)
{
    using Key = int (*)(const SongListItem &, const SongListItem &);
    static constexpr Key comparators[] = {
        [](const SongListItem &a, const SongListItem &b) { return LocaleCompare(a.DirName, b.DirName); },
        [](const SongListItem &a, const SongListItem &b) { return LocaleCompare(a.SongName, b.SongName); },
        [](const SongListItem &a, const SongListItem &b) { return compareSize(a.Size, b.Size); },
        [](const SongListItem &a, const SongListItem &b) { return LocaleCompare(a.Title, b.Title); },
        [](const SongListItem &a, const SongListItem &b) { return LocaleCompare(a.CreatedWith, b.CreatedWith); },
    };
    if (column < 0 || column >= int(std::size(comparators)))
        return;
    SortAscending = column == LastSortColumn ? !SortAscending : true;
    const Key compare = comparators[column];
    const bool ascending = SortAscending;

    // The selection follows its song, not its place.
    const QString selectedDir = CurrentSong() ? CurrentSong()->DirName : QString();
    std::sort(Songs.begin(), Songs.end(), [compare, ascending](const SongListItem &a, const SongListItem &b) {
        return ascending ? compare(a, b) < 0 : compare(b, a) < 0;
    });
    if (!selectedDir.isNull()) {
        for (size_t i = 0; i < Songs.size(); ++i) {
            if (Songs[i].DirName == selectedDir) {
                CurrentIndex = qint32(i);
                break;
            }
        }
    }
    LastSortColumn = column;
}

quint8 MostFrequentModel(const std::vector<SongListItem> &songs)
{
    int counts[LastModel + 1] = {};
    for (const SongListItem &song : songs)
        ++counts[ModelOfCreatedWith(song.CreatedWith)];
    quint8 picked = ModelNone;
    int highest = 0;
    for (quint8 model = 1; model <= LastModel; ++model) {
        if (counts[model] > highest) {
            highest = counts[model];
            picked = model;
        }
    }
    return picked;
}
