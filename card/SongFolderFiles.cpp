// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/SongFolderFiles.h"

#include "common/Messages.h"
#include "common/TextHelpers.h"
#include "common/Version.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"

#include <QCoreApplication>
#include <QList>
#include <QStringConverter>
#include <algorithm>
#include <cerrno>

static_assert(sizeof(CorvaneVersion) - 1 == 4, "the SongInfo.dat header holds a 4-character version");
static_assert(sizeof(SongTitleLayout::HeaderTemplate) - 1 == SongTitleLayout::HeaderLength);

namespace {

constexpr char TitleEncoding[] = "windows-1252";

// Windows-1252 bytes 0x80..0x9F; the five bytes it leaves undefined map to
// the code points of the same value, as Windows does. Used where Qt has no
// converter for the code page (a build without ICU).
// Eight a row, as code page tables are printed.
// clang-format off
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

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

// The code page's byte for a code point, or false when it has none.
bool encodeCp1252Table(char32_t codePoint, char &byte)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        byte = char(codePoint);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (Cp1252High[i] == codePoint) {
            byte = char(0x80 + i);
            return true;
        }
    }
    return false;
}

// Encodes one character at a time, so that the writer and the check of what
// cannot be stored agree on every character.
class TitleEncoder
{
public:
    TitleEncoder()
        : m_encoder(TitleEncoding)
        , m_decoder(TitleEncoding)
        , m_useQt(m_encoder.isValid() && m_decoder.isValid())
    {
    }

    bool encode(char32_t codePoint, char &byte)
    {
        if (codePoint < 0x80) {
            byte = char(codePoint);
            return true;
        }
        if (!m_useQt)
            return encodeCp1252Table(codePoint, byte);
        // The converter puts its own substitute in place of a character it
        // cannot hold; accept only one byte that decodes back to the same
        // character.
        const QString one = QString::fromUcs4(&codePoint, 1);
        m_encoder.resetState();
        const QByteArray encoded = m_encoder.encode(one);
        m_decoder.resetState();
        if (encoded.size() != 1 || QString(m_decoder.decode(encoded)) != one)
            return false;
        byte = encoded.at(0);
        return true;
    }

private:
    QStringEncoder m_encoder;
    QStringDecoder m_decoder;
    bool m_useQt;
};

// The distinct characters of `text`, in order of first appearance, for
// which `storable` is false; a character outside the BMP is kept whole.
template <typename Storable>
QString distinctCharacters(const QString &text, Storable storable)
{
    QString found;
    QList<char32_t> seen;
    for (const uint value : text.toUcs4()) {
        const char32_t codePoint = char32_t(value);
        if (storable(codePoint) || seen.contains(codePoint))
            continue;
        seen.append(codePoint);
        found += QString::fromUcs4(&codePoint, 1);
    }
    return found;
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
    TitleEncoder encoder;
    for (const uint value : title.toUcs4()) {
        char byte = '?';
        if (!encoder.encode(char32_t(value), byte))
            byte = '?';
        bytes += byte;
    }
    return bytes;
}

// The entry of the song information file, or nullptr when the folder holds
// neither name.
const FolderEntry *songInfoEntry(const FolderListing &songFolder)
{
    if (const FolderEntry *preferred = songFolder.findFile(QLatin1String(SongInfoLayout::PreferredName)))
        return preferred;
    return songFolder.findFile(QLatin1String(SongInfoLayout::FallbackName));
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
    if (const FolderEntry *entry = songInfoEntry(songFolder))
        return songFolder.folder() + entry->name;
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

bool ReadSongInfoBytes(const FolderListing &songFolder, QByteArray &buffer)
{
    buffer = QByteArray(SongInfoLayout::ReadLength, '\0');
    const FolderEntry *entry = songInfoEntry(songFolder);
    QByteArray bytes;
    if (!entry || !ReadFileStart(songFolder.nativePathOf(*entry), SongInfoLayout::ReadLength, bytes))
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
    if (!ReadSongInfoBytes(listing, info)) {
        //: %1 is the song's folder.
        messages.error(QCoreApplication::translate("SongFolderFiles", "Couldn't open songinfo file in %1").arg(folder));
        return QStringLiteral("0");
    }
    return FixedText(info, SongInfoLayout::SongNameOffset, SongInfoLayout::SongNameLength);
}

bool WriteSongName(const QString &name, const QString &folder, QString *errorText)
{
    if (!DirectoryExists(folder)) {
        if (errorText)
            *errorText = SystemErrorText(ENOENT);
        return false;
    }
    const FolderListing listing(folder, FolderListing::Times::Skip);
    const FolderEntry *entry = songInfoEntry(listing);
    if (!entry) {
        if (errorText)
            *errorText = SystemErrorText(ENOENT);
        return false;
    }
    const QByteArray field = TrimControl(name).leftJustified(SongInfoLayout::SongNameLength, u' ', true).toLatin1();
    // Updated in place: the recorder's file keeps every other byte.
    return WriteFileBytesAt(folder, entry->name, SongInfoLayout::SongNameOffset, field, errorText);
}

QString CharactersNotStorableInSongName(const QString &name)
{
    return distinctCharacters(name, [](char32_t codePoint) { return codePoint >= 0x20 && codePoint <= 0x7E; });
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
    constexpr qint64 bound = SongTitleLayout::HeaderLength + SongTitleLayout::MaxTitleLength;
    QByteArray bytes;
    qint64 length = 0;
    if (!ReadFileStart(songFolder.nativePathOf(*entry), bound, bytes, &length))
        return {};
    if (length <= SongTitleLayout::HeaderLength)
        return {};
    // A byte that cannot be read stays a blank.
    const qint64 wanted = qMin(length, bound);
    if (bytes.size() < wanted)
        bytes.append(QByteArray(wanted - bytes.size(), ' '));
    return decodeTitle(bytes.mid(SongTitleLayout::HeaderLength));
}

bool WriteSongTitle(const QString &folder, const QString &title, QString *errorText)
{
    if (!DirectoryExists(folder)) {
        if (errorText)
            *errorText = SystemErrorText(ENOENT);
        return false;
    }
    // An existing entry in another letter case is rewritten, not doubled.
    const FolderListing listing(folder, FolderListing::Times::Skip);
    const FolderEntry *existing = listing.find(QLatin1String(SongTitleLayout::FileName));
    const QString fileName = existing ? existing->name : QLatin1String(SongTitleLayout::FileName);
    QByteArray header(SongTitleLayout::HeaderTemplate, SongTitleLayout::HeaderLength);
    header.replace(SongTitleLayout::HeaderLength - 4, 4, CorvaneVersion);
    return ReplaceFileContents(folder, fileName, header + encodeTitle(title), errorText);
}

qint64 SongTitleFileSize(const QString &title)
{
    return SongTitleLayout::HeaderLength + encodeTitle(title).size();
}

QString CharactersNotStorableInTitle(const QString &title)
{
    TitleEncoder encoder;
    return distinctCharacters(title, [&encoder](char32_t codePoint) {
        char byte;
        return encoder.encode(codePoint, byte);
    });
}

QString DetectCreatedWith(const QString &folder)
{
    if (!DirectoryExists(folder))
        return QStringLiteral("???");
    return DetectCreatedWith(FolderListing(IncludeTrailingPathDelimiter(folder), FolderListing::Times::Skip));
}

QString DetectCreatedWith(const FolderListing &songFolder)
{
    if (!songInfoEntry(songFolder))
        return QStringLiteral("???");
    QByteArray info;
    ReadSongInfoBytes(songFolder, info);
    return DetectCreatedWith(songFolder, info);
}

QString DetectCreatedWith(const FolderListing &songFolder, const QByteArray &songInfo)
{
    if (!songInfoEntry(songFolder))
        return QStringLiteral("???");
    const QString model =
        TrimControl(FixedText(songInfo, SongInfoLayout::ModelTextOffset, SongInfoLayout::ModelTextLength));
    if (model != QLatin1String("BR-900"))
        return model;
    // BR-900, BR-600 and Micro BR write the same model text; the files
    // beside it tell them apart.
    if (songFolder.findFile(QLatin1String(ModelFiles::SongPrm))
        || songFolder.findFile(QLatin1String(ModelFiles::Effects3))
        || songFolder.findFile(QLatin1String(ModelFiles::Arrange3)))
        return QStringLiteral("Micro BR");
    if (const FolderEntry *effects = songFolder.findFile(QLatin1String(ModelFiles::Effects2)))
        return effects->size == ModelFiles::Effects2SizeOfBR600 ? QStringLiteral("BR-600") : QStringLiteral("BR-900");
    return QStringLiteral("BR-900/600");
}
