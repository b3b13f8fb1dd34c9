// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/SongFolderFiles.h"

#include "common/Messages.h"
#include "common/TextHelpers.h"
#include "common/Version.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"

#include <QFile>
#include <QStringConverter>
#include <algorithm>

static_assert(sizeof(CorvaneVersion) - 1 == 4, "the SongInfo.dat header holds a 4-character version");
static_assert(sizeof(SongTitleLayout::HeaderTemplate) - 1 == SongTitleLayout::HeaderLength);

namespace {

constexpr char TitleEncoding[] = "windows-1252";

// Windows-1252 bytes 0x80..0x9F; the five bytes it leaves undefined map to
// the code points of the same value, as Windows does. Used where Qt has no
// converter for the code page (a build without ICU).
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeCp1252Table(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const uchar b = uchar(byte);
        text += (b >= 0x80 && b < 0xA0) ? QChar(Cp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

char encodeCp1252Table(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return char(codePoint);
    for (int i = 0; i < 32; ++i) {
        if (Cp1252High[i] == codePoint)
            return char(0x80 + i);
    }
    return '?';
}

QString decodeTitle(const QByteArray &bytes)
{
    // Plain ASCII reads the same in the code page; building a converter for
    // it costs more than the rest of a song's scan.
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char byte) { return uchar(byte) < 0x80; }))
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(TitleEncoding);
    if (!decoder.isValid())
        return decodeCp1252Table(bytes);
    return decoder.decode(bytes);
}

// One byte per character; a character the code page cannot hold becomes "?".
QByteArray encodeTitle(const QString &title)
{
    QByteArray bytes;
    bytes.reserve(title.size());
    QStringEncoder encoder(TitleEncoding);
    QStringDecoder decoder(TitleEncoding);
    const bool useQt = encoder.isValid() && decoder.isValid();
    const QList<uint> codePoints = title.toUcs4();
    for (const uint value : codePoints) {
        const char32_t codePoint = char32_t(value);
        if (!useQt) {
            bytes += encodeCp1252Table(codePoint);
            continue;
        }
        // The converter puts its own substitute in place of a character it
        // cannot hold; accept only one byte that decodes back to the same
        // character.
        const QString one = QString::fromUcs4(&codePoint, 1);
        encoder.resetState();
        const QByteArray encoded = encoder.encode(one);
        decoder.resetState();
        const bool exact = encoded.size() == 1 && QString(decoder.decode(encoded)) == one;
        bytes += exact ? encoded.at(0) : '?';
    }
    return bytes;
}

QString withSeparator(const QString &folder)
{
    return IncludeTrailingPathDelimiter(folder);
}

// The song information file when either name exists, else an empty path.
QString existingSongInfoFile(const FolderListing &songFolder)
{
    if (songFolder.findFile(QLatin1String(SongInfoLayout::PreferredName))
        || songFolder.findFile(QLatin1String(SongInfoLayout::FallbackName)))
        return SongInfoFilePath(songFolder);
    return {};
}

}  // namespace

QString FixedText(const char *bytes, int width)
{
    int length = 0;
    while (length < width && bytes[length] != '\0')
        ++length;
    return QString::fromLatin1(bytes, length);
}

QString FixedText(const QByteArray &buffer, int offset, int width)
{
    if (offset < 0 || width <= 0 || offset >= buffer.size())
        return {};
    return FixedText(buffer.constData() + offset, int(qMin<qsizetype>(width, buffer.size() - offset)));
}

QString SongInfoFilePath(const FolderListing &songFolder)
{
    if (const FolderEntry *preferred = songFolder.findFile(QLatin1String(SongInfoLayout::PreferredName)))
        return songFolder.folder() + preferred->name;
    if (const FolderEntry *fallback = songFolder.findFile(QLatin1String(SongInfoLayout::FallbackName)))
        return songFolder.folder() + fallback->name;
    return songFolder.folder() + QLatin1String(SongInfoLayout::FallbackName);
}

bool ReadSongInfoBytes(const QString &path, QByteArray &buffer)
{
    // Cleared before every read: a short file must not leave bytes of the
    // song read before it.
    buffer = QByteArray(SongInfoLayout::ReadLength, '\0');
    // Both blocks in one read: the second block follows the first only when
    // the first is whole, which a single read of both gives as well.
    QByteArray bytes;
    if (!ReadFileStart(path, SongInfoLayout::FirstReadLength + SongInfoLayout::SecondReadLength, bytes))
        return false;
    buffer.replace(0, bytes.size(), bytes);
    return true;
}

QString ReadSongName(const QString &folder, MessagePresenter &messages)
{
    if (!DirectoryExists(folder))
        return {};
    const FolderListing listing(folder, FolderListing::Times::Skip);
    QByteArray info;
    if (!ReadSongInfoBytes(SongInfoFilePath(listing), info)) {
        messages.error(QStringLiteral("Couldn't open songinfo file in ") + folder);
        return QStringLiteral("0");
    }
    return FixedText(info, SongInfoLayout::SongNameOffset, SongInfoLayout::SongNameLength);
}

bool WriteSongName(const QString &name, const QString &folder)
{
    if (!DirectoryExists(folder))
        return false;
    const QString path = existingSongInfoFile(FolderListing(folder, FolderListing::Times::Skip));
    if (path.isEmpty())
        return false;
    const QByteArray field = TrimControl(name)
                                 .leftJustified(SongInfoLayout::SongNameLength, u' ', true)
                                 .toLatin1();
    // Update in place: the recorder's file keeps every other byte.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
    if (!file.seek(SongInfoLayout::SongNameOffset))
        return false;
    return file.write(field) == SongInfoLayout::SongNameLength && file.flush();
}

QString ReadSongTitle(const QString &folder)
{
    if (!DirectoryExists(folder))
        return {};
    return ReadSongTitle(FolderListing(folder, FolderListing::Times::Skip));
}

QString ReadSongTitle(const FolderListing &songFolder)
{
    const FolderEntry *entry = songFolder.findFile(QLatin1String(SongTitleLayout::FileName));
    if (!entry)
        return {};
    QByteArray bytes;
    qint64 length = 0;
    if (!ReadFileStart(songFolder.folder() + entry->name, -1, bytes, &length))
        return {};
    if (length <= SongTitleLayout::HeaderLength)
        return {};
    // A byte that cannot be read stays a blank.
    if (bytes.size() < length)
        bytes.append(QByteArray(length - bytes.size(), ' '));
    return decodeTitle(bytes.mid(SongTitleLayout::HeaderLength));
}

bool WriteSongTitle(const QString &folder, const QString &title)
{
    if (!DirectoryExists(folder))
        return false;
    // An existing file in another letter case is rewritten, not doubled.
    const QString path = ResolveName(folder, QLatin1String(SongTitleLayout::FileName));
    QByteArray header(SongTitleLayout::HeaderTemplate, SongTitleLayout::HeaderLength);
    header.replace(SongTitleLayout::HeaderLength - 4, 4, CorvaneVersion);
    const QByteArray bytes = header + encodeTitle(title);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size() && file.flush();
}

QString DetectCreatedWith(const QString &folder)
{
    if (!DirectoryExists(folder))
        return QStringLiteral("???");
    return DetectCreatedWith(FolderListing(withSeparator(folder), FolderListing::Times::Skip));
}

QString DetectCreatedWith(const FolderListing &songFolder)
{
    const QString path = existingSongInfoFile(songFolder);
    if (path.isEmpty())
        return QStringLiteral("???");
    QByteArray info;
    ReadSongInfoBytes(path, info);
    return DetectCreatedWith(songFolder, info);
}

QString DetectCreatedWith(const FolderListing &songFolder, const QByteArray &songInfo)
{
    if (existingSongInfoFile(songFolder).isEmpty())
        return QStringLiteral("???");
    const QString model =
        TrimControl(FixedText(songInfo, SongInfoLayout::ModelTextOffset, SongInfoLayout::ModelTextLength));
    if (model != QLatin1String("BR-900"))
        return model;
    // BR-900, BR-600 and Micro BR write the same model text; the files
    // beside it tell them apart.
    if (songFolder.findFile(QLatin1String(ModelFiles::SongPrm)) || songFolder.findFile(QLatin1String(ModelFiles::Effects3))
        || songFolder.findFile(QLatin1String(ModelFiles::Arrange3)))
        return QStringLiteral("Micro BR");
    if (const FolderEntry *effects = songFolder.findFile(QLatin1String(ModelFiles::Effects2)))
        return effects->size == ModelFiles::Effects2SizeOfBR600 ? QStringLiteral("BR-600") : QStringLiteral("BR-900");
    return QStringLiteral("BR-900/600");
}
