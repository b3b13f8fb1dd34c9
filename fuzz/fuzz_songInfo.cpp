// SPDX-License-Identifier: GPL-3.0-or-later
// The song information file as the recorder may leave it: any bytes, any
// length. Input: one byte of choices (name of the file, whether a second
// file of the other name lies beside it, length of the song name to write),
// four bytes of field offsets and widths, then the file itself; its last
// bytes also give the name that WriteSongName writes.

#include "FuzzSupport.h"

#include "card/SongFolderFiles.h"
#include "common/Messages.h"
#include "platform/FolderListing.h"

#include <QFile>

namespace {

const char *const InfoFileNames[] = {"songinf2.br0", "SONGINFO.BR0", "SONGINF2.BR0", "SongInfo.Br0"};

bool isPreferredName(const QString &name)
{
    return name.compare(QLatin1String(SongInfoLayout::PreferredName), Qt::CaseInsensitive) == 0;
}

// The bytes of a field up to the first NUL, at most `width`, counted from
// the raw bytes: the model the readers are held to.
QString expectedField(const QByteArray &bytes, int offset, int width)
{
    QString text;
    for (int i = 0; i < width && offset >= 0 && offset + i < bytes.size(); ++i) {
        const char c = bytes.at(offset + i);
        if (c == '\0')
            break;
        text += QChar(uchar(c));
    }
    return text;
}

// The 8 bytes WriteSongName must write for `name`: blanks and control
// characters off both ends, cut or padded with blanks to 8, one byte per
// character ("?" where Latin-1 has none).
QByteArray expectedNameField(const QString &name)
{
    qsizetype first = 0, last = name.size();
    while (first < last && name.at(first).unicode() <= 32)
        ++first;
    while (last > first && name.at(last - 1).unicode() <= 32)
        --last;
    QByteArray field;
    for (qsizetype i = first; i < last && field.size() < SongInfoLayout::SongNameLength; ++i) {
        const char16_t c = name.at(i).unicode();
        field += c <= 0xFF ? char(c) : '?';
    }
    while (field.size() < SongInfoLayout::SongNameLength)
        field += ' ';
    return field;
}

// Keeps what would have been shown.
class RecordingMessagePresenter : public MessagePresenter
{
public:
    struct Message {
        Kind kind;
        QString text;
    };
    void show(Kind kind, const QString &text) override { messages.append({kind, text}); }
    QList<Message> messages;
};

QString lastMessage(const RecordingMessagePresenter &messages)
{
    return messages.messages.isEmpty() ? QStringLiteral("(none)") : messages.messages.last().text;
}

QString show(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace SongInfoLayout;
    Fuzz::Input input(data, size);
    const quint8 choices = input.byte();
    const int fieldOffset = qint8(input.byte()) * 4;  // reaches before, inside and past the buffer
    const int fieldWidth = qint8(input.byte());
    const int rawWidth = input.byte();
    const int nameLength = input.byte() % 24;
    const QByteArray content = input.rest();

    const QString folder = Fuzz::freshScratchFolder() + QStringLiteral("/Song ä 1.BR0");
    FUZZ_CHECK(Fuzz::makeFolder(folder), folder);
    const QString fileName = QLatin1String(InfoFileNames[choices & 3]);
    const QString infoPath = folder + u'/' + fileName;
    FUZZ_CHECK(Fuzz::writeFile(infoPath, content), infoPath);
    // A second information file under the other name, with other bytes:
    // the preferred name must win for reading and writing.
    QString otherPath;
    QByteArray otherContent;
    if (choices & 4) {
        otherPath = folder + u'/' + QLatin1String(isPreferredName(fileName) ? FallbackName : PreferredName);
        otherContent = QByteArray(ReadLength, '\x5a');
        FUZZ_CHECK(Fuzz::writeFile(otherPath, otherContent), otherPath);
    }
    const bool contentIsRead = isPreferredName(fileName) || otherPath.isEmpty();
    const QByteArray readContent = contentIsRead ? content : otherContent;
    const QString readPath = contentIsRead ? infoPath : otherPath;

    // The 468 bytes read: the file's first bytes, zeros after a short file.
    QByteArray expected = readContent.left(ReadLength);
    expected.append(QByteArray(ReadLength - expected.size(), '\0'));

    QByteArray buffer("stale bytes of an earlier song");
    FUZZ_CHECK(ReadSongInfoBytes(infoPath, buffer)
                   && buffer == content.left(ReadLength).leftJustified(ReadLength, '\0'),
               show(buffer));
    FUZZ_CHECK(ReadSongInfoBytes(readPath, buffer) && buffer == expected, show(buffer));
    FUZZ_CHECK(!ReadSongInfoBytes(folder + QStringLiteral("/missing.br0"), buffer)
                   && buffer == QByteArray(ReadLength, '\0'),
               show(buffer));
    FUZZ_CHECK(SongInfoFilePath(FolderListing(folder)) == readPath, SongInfoFilePath(FolderListing(folder)));

    // Field reads at any offset and width stay inside the buffer.
    ReadSongInfoBytes(readPath, buffer);
    FUZZ_CHECK(FixedText(buffer, fieldOffset, fieldWidth) == expectedField(buffer, fieldOffset, fieldWidth),
               FixedText(buffer, fieldOffset, fieldWidth));
    const int width = int(qMin<qsizetype>(rawWidth, content.size()));
    FUZZ_CHECK(FixedText(content.constData(), width) == expectedField(content, 0, width),
               FixedText(content.constData(), width));

    RecordingMessagePresenter messages;
    const QString songName = ReadSongName(folder, messages);
    FUZZ_CHECK(messages.messages.isEmpty(), lastMessage(messages));
    FUZZ_CHECK(songName == expectedField(expected, SongNameOffset, SongNameLength), songName);
    FUZZ_CHECK(songName == ReadSongName(folder + u'/', messages), songName);

    // The name to write comes from the end of the file, as UTF-8.
    const QString name = QString::fromUtf8(content.right(nameLength));
    const QByteArray before = Fuzz::readFile(readPath);
    FUZZ_CHECK(WriteSongName(name, folder), name);
    const QByteArray after = Fuzz::readFile(readPath);
    const QByteArray field = expectedNameField(name);
    FUZZ_CHECK(after.size() == qMax<qsizetype>(before.size(), SongNameOffset + SongNameLength),
               QString::number(after.size()));
    FUZZ_CHECK(after.mid(SongNameOffset, SongNameLength) == field, show(after.mid(SongNameOffset, SongNameLength)));
    FUZZ_CHECK(after.left(SongNameOffset) == before.left(SongNameOffset).leftJustified(SongNameOffset, '\0'),
               show(after.left(SongNameOffset)));
    FUZZ_CHECK(after.mid(SongNameOffset + SongNameLength) == before.mid(SongNameOffset + SongNameLength),
               show(after.mid(SongNameOffset + SongNameLength)));
    if (!otherPath.isEmpty()) {
        const QString untouched = contentIsRead ? otherPath : infoPath;
        FUZZ_CHECK(Fuzz::readFile(untouched) == (contentIsRead ? otherContent : content), untouched);
    }
    FUZZ_CHECK(ReadSongName(folder, messages) == expectedField(field, 0, SongNameLength),
               ReadSongName(folder, messages));
    FUZZ_CHECK(messages.messages.isEmpty(), lastMessage(messages));

    // Without any song information file: "0" and the one message; a
    // missing folder gives "" and says nothing.
    QFile::remove(infoPath);
    if (!otherPath.isEmpty())
        QFile::remove(otherPath);
    FUZZ_CHECK(ReadSongName(folder, messages) == QLatin1String("0"), QString());
    FUZZ_CHECK(messages.messages.size() == 1 && messages.messages.first().kind == MessagePresenter::Kind::Error
                   && lastMessage(messages) == QStringLiteral("Couldn't open songinfo file in ") + folder,
               lastMessage(messages));
    FUZZ_CHECK(!WriteSongName(name, folder) && !QFile::exists(infoPath)
                   && !QFile::exists(folder + u'/' + QLatin1String(FallbackName)),
               name);
    FUZZ_CHECK(ReadSongName(folder + QStringLiteral("/missing"), messages).isEmpty() && messages.messages.size() == 1,
               QString());
    return 0;
}
