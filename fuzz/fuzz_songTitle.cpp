// SPDX-License-Identifier: GPL-3.0-or-later
// SongInfo.dat as any program may have left it. Input: one byte of choices
// (letter case of the file name, whether it is a folder), one byte giving
// the length of a second title, then the file; the second title is the
// file's last bytes read as UTF-8.

#include "FuzzSupport.h"

#include "card/SongFolderFiles.h"
#include "platform/FolderListing.h"

#include <QStringDecoder>

namespace {

const char *const TitleFileNames[] = {"SongInfo.dat", "SONGINFO.DAT", "songinfo.dat", "sONGiNFO.DaT"};
constexpr char Header[] = "RAvU0.92";

QString show(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toHex(' '));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace SongTitleLayout;
    Fuzz::Input input(data, size);
    const quint8 choices = input.byte();
    const int secondLength = input.byte() % 40;
    const QByteArray content = input.rest();

    const QString folder = Fuzz::freshScratchFolder() + QStringLiteral("/BR");
    FUZZ_CHECK(Fuzz::makeFolder(folder), folder);
    const QString path = folder + u'/' + QLatin1String(TitleFileNames[choices & 3]);

    if (choices & 4) {
        // A folder where the title file should be is no title, and is left alone.
        FUZZ_CHECK(Fuzz::makeFolder(path), path);
        FUZZ_CHECK(ReadSongTitle(folder).isEmpty(), ReadSongTitle(folder));
        return 0;
    }
    FUZZ_CHECK(Fuzz::writeFile(path, content), path);

    const QString title = ReadSongTitle(folder);
    FUZZ_CHECK(title == ReadSongTitle(FolderListing(folder + u'/')), title);
    if (content.size() <= HeaderLength) {
        FUZZ_CHECK(title.isEmpty(), show(title));
    } else {
        // One character per byte, whatever the bytes; line breaks and NULs
        // kept; no more than the bound.
        const QByteArray bytes = content.mid(HeaderLength, MaxTitleLength);
        FUZZ_CHECK(title.size() == bytes.size(), show(title));
        QStringDecoder decoder("windows-1252");
        if (decoder.isValid())
            FUZZ_CHECK(title == QString(decoder.decode(bytes)), show(title));
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const uchar b = uchar(bytes.at(i));
            if (b < 0x80 || b >= 0xA0)
                FUZZ_CHECK(title.at(i).unicode() == b, show(title));
        }
    }

    // What was read is written back byte for byte and reads back the same.
    FUZZ_CHECK(WriteSongTitle(folder, title), path);
    const QByteArray written = Fuzz::readFile(path);
    FUZZ_CHECK(written.startsWith(Header), QString::fromLatin1(written.left(8)));
    FUZZ_CHECK(written.size() == HeaderLength + title.size(), QString::number(written.size()));
    if (content.size() > HeaderLength)
        FUZZ_CHECK(written.mid(HeaderLength) == content.mid(HeaderLength, MaxTitleLength),
                   QString::fromLatin1(written.toHex(' ')));
    FUZZ_CHECK(ReadSongTitle(folder) == title, show(ReadSongTitle(folder)));
    FUZZ_CHECK(FolderListing(folder).entries().size() == 1, QStringLiteral("title file doubled"));

    // Any text: one byte per character, "?" for what the code page lacks;
    // Latin-1 letters and ASCII always come back.
    const QString second = QString::fromUtf8(content.right(secondLength));
    FUZZ_CHECK(WriteSongTitle(folder, second), path);
    const QList<uint> codePoints = second.toUcs4();
    const QString readBack = ReadSongTitle(folder);
    FUZZ_CHECK(Fuzz::readFile(path).size() == HeaderLength + codePoints.size(), show(second));
    FUZZ_CHECK(readBack.size() == codePoints.size(), show(readBack));
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const uint c = codePoints.at(i);
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
            FUZZ_CHECK(readBack.at(i).unicode() == c, show(readBack));
        else
            FUZZ_CHECK(readBack.at(i) == u'?' || readBack.at(i).unicode() == c, show(readBack));
    }
    return 0;
}
