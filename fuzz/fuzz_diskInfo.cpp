// SPDX-License-Identifier: GPL-3.0-or-later
// A card whose disk information file and one song's information file hold
// any bytes. Input: one byte of choices (letter case of ROLAND, BR0 and
// diskinf2.br0; a folder or a link loop where a file or folder should be;
// the song folder's name), then the bytes of both files.

#include "FuzzSupport.h"

#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"

#include <QFile>
#include <QFileInfo>

namespace {

const char *const SongFolderNames[] = {"SONG0001.BR0", "song 0002.br0", "Song Ünïcode.Br0", "SONG0003.BR0"};
constexpr char StaleByte = '\x5a';

QString show(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// Up to the first NUL, at most `width` bytes, from the raw bytes.
QString field(const QByteArray &bytes, int offset, int width)
{
    QString text;
    for (int i = offset; i < offset + width && i < bytes.size() && bytes.at(i) != '\0'; ++i)
        text += QChar(uchar(bytes.at(i)));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input input(data, size);
    const quint8 choices = input.byte();
    const quint8 caseSeed = input.byte();
    const QByteArray content = input.rest();

    const QString root = Fuzz::freshScratchFolder() + QStringLiteral("/card");
    const QString roland = root + u'/' + Fuzz::mixCase(QStringLiteral("ROLAND"), caseSeed);
    const QString songs = roland + u'/' + Fuzz::mixCase(QStringLiteral("BR0"), caseSeed >> 2);
    const QString diskInfo = songs + u'/' + Fuzz::mixCase(QStringLiteral("diskinf2.br0"), caseSeed >> 4);
    const QString song = songs + u'/' + QLatin1String(SongFolderNames[(choices >> 4) & 3]);
    const QString songInfo = song + QStringLiteral("/songinf2.br0");

    const bool songsIsFile = choices & 1;       // ROLAND/BR0 is a file
    const bool diskInfoIsFolder = choices & 2;  // diskinf2.br0 is a folder
    const bool rolandLoops = choices & 4;       // ROLAND is a link to itself
    const bool songIsFile = choices & 8;        // the song "folder" is a file
    const bool reachable = !songsIsFile && !rolandLoops;

    FUZZ_CHECK(Fuzz::makeFolder(root), root);
    if (rolandLoops) {
        FUZZ_CHECK(QFile::link(roland, roland), roland);
    } else if (songsIsFile) {
        FUZZ_CHECK(Fuzz::makeFolder(roland) && Fuzz::writeFile(songs, content), songs);
    } else {
        FUZZ_CHECK(Fuzz::makeFolder(songs), songs);
        if (diskInfoIsFolder)
            FUZZ_CHECK(Fuzz::makeFolder(diskInfo), diskInfo);
        else
            FUZZ_CHECK(Fuzz::writeFile(diskInfo, content), diskInfo);
        if (songIsFile)
            FUZZ_CHECK(Fuzz::writeFile(song, content), song);
        else
            FUZZ_CHECK(Fuzz::makeFolder(song) && Fuzz::writeFile(songInfo, content), songInfo);
    }

    Volume volume;
    volume.rootPath = root + u'/';
    volume.label = QStringLiteral("BOSS_BR-800");
    volume.removable = true;
    volume.ready = true;

    Dravelle_Info card;
    card.DiskInfoBuf.fill(StaleByte);
    card.ReadCard(volume);

    FUZZ_CHECK(card.Model == 6, QString::number(card.Model));
    FUZZ_CHECK(card.RootDir == root + u'/', card.RootDir);
    FUZZ_CHECK(card.SongsDir.startsWith(card.RolandDir) && card.RolandDir.startsWith(card.RootDir)
                   && card.SongsDir.endsWith(u'/'),
               card.SongsDir);
    FUZZ_CHECK(card.DiskInfoBuf.size() == DiskInfoLayout::ReadLength, show(card.DiskInfoBuf));
    FUZZ_CHECK(card.SongInfoBuf.size() == SongInfoLayout::ReadLength, show(card.SongInfoBuf));
    if (reachable && !diskInfoIsFolder) {
        // The file's first 56 bytes; zeros after a short file.
        const QByteArray expected =
            content.left(DiskInfoLayout::ReadLength).leftJustified(DiskInfoLayout::ReadLength, '\0');
        FUZZ_CHECK(card.DiskInfoBuf == expected, show(card.DiskInfoBuf));
    } else {
        // Nothing opened: the buffer keeps what it held.
        FUZZ_CHECK(card.DiskInfoBuf == QByteArray(DiskInfoLayout::ReadLength, StaleByte), show(card.DiskInfoBuf));
    }

    if (!reachable || songIsFile) {
        FUZZ_CHECK(!card.HasSongs && card.Songs.empty() && !card.CurrentSong(), QString::number(card.Songs.size()));
        return 0;
    }
    FUZZ_CHECK(card.HasSongs && card.Songs.size() == 1, QString::number(card.Songs.size()));
    const SongListItem &item = card.Songs.front();
    FUZZ_CHECK(item.DirName == QFileInfo(song).fileName(), item.DirName);
    FUZZ_CHECK(item.SongFolder == item.DirName.chopped(4).trimmed(), item.SongFolder);
    FUZZ_CHECK(item.Size == content.size(), QString::number(item.Size));
    FUZZ_CHECK(item.SongName == field(content, SongInfoLayout::SongNameOffset, SongInfoLayout::SongNameLength),
               item.SongName);
    FUZZ_CHECK(item.InfoTag
                   == content.mid(SongInfoLayout::InfoTagOffset, SongInfoLayout::InfoTagLength)
                          .leftJustified(SongInfoLayout::InfoTagLength, '\0'),
               show(item.InfoTag));
    FUZZ_CHECK(
        item.InfoFlag
            == (content.size() > SongInfoLayout::InfoFlagOffset && content.at(SongInfoLayout::InfoFlagOffset) != '\0'),
        QString::number(item.InfoFlag));
    FUZZ_CHECK(item.CreatedWith == DetectCreatedWith(song), item.CreatedWith);
    FUZZ_CHECK(item.Title.isEmpty(), item.Title);
    // One song: not sorted, nothing selected.
    FUZZ_CHECK(!card.CurrentSong() && card.CurrentIndex == -1, QString::number(card.CurrentIndex));
    return 0;
}
