// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/BackupManifest.h"
#include "library/BackupManifestInternal.h"

#include "platform/FileCopy.h"
#include "platform/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <xxhash.h>

#include <QLocale>
#include <cmath>
#include <memory>

namespace {

// A manifest lists some dozens of files; anything far larger is not one,
// and reading it whole could stall a scan.
constexpr qint64 MaxManifestBytes = qint64(8) << 20;
constexpr qint64 ChecksumBlock = qint64(1) << 20;

// The largest size a manifest may give: a double holds every whole number
// up to it exactly, and a file is never that large.
constexpr double MaxFileSize = 9007199254740992.0;  // 2^53

// A number as short as it can be written and still read back the same:
// 1.0000001 stays 1.0000001, 1e300 is 1e+300, 3 is 3.
QString numberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString timeText(const QDateTime &time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODateWithMs) : QString();
}

QDateTime timeOf(const QJsonValue &value)
{
    return BackupManifestInternal::manifestTime(value.toString().toUtf8());
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of `count` decimal digits at `text`; -1 when one is not a digit.
int digits(const char *text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (!isDigit(text[i]))
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, as
// QDate counts them (H. Hinnant's days_from_civil).
qint64 daysFromCivil(int year, int month, int day)
{
    year -= month <= 2;
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// An entry's path that QDir::cleanPath leaves as it is and that stays
// inside BR: ASCII names between single "/", none "." or "..", nothing
// that some system reads as a drive or a resource (":") or a separator
// ("\\"). Anything else is left to the general reader's own check.
bool isPlainRelativePath(QByteArrayView path)
{
    if (path.isEmpty())
        return false;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') {
            if (path[i] == ':' || path[i] == '\\')
                return false;
            continue;
        }
        const QByteArrayView part = path.sliced(start, i - start);
        if (part.isEmpty() || part == "." || part == "..")
            return false;
        start = i + 1;
    }
    return true;
}

// 1 to 16 hex digits, as QString::toULongLong(&ok, 16) reads them.
bool readHex(QByteArrayView text, quint64 &value)
{
    if (text.isEmpty() || text.size() > 16)
        return false;
    value = 0;
    for (const char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        value = value << 4 | quint64(digit);
    }
    return true;
}

// Reads the JSON shape Corvane writes. Every method returns false at the
// first thing outside that shape; the general reader then decides, so that
// this reader never accepts what the general one would refuse or read
// otherwise.
class QuickReader
{
public:
    explicit QuickReader(QByteArrayView json) : m_at(json.data()), m_end(json.data() + json.size()) {}

    bool read(BackupManifest &manifest)
    {
        enum : unsigned { Format = 1, Created = 2, Card = 4, Song = 8, Files = 16 };
        unsigned seen = 0;
        qint64 format = 0;
        const bool read = object([&](QByteArrayView key) {
            unsigned field;
            bool ok = false;
            if (key == "format") {
                field = Format;
                ok = number(format);
            } else if (key == "created") {
                field = Created;
                ok = time(manifest.created);
            } else if (key == "card") {
                field = Card;
                unsigned cardSeen = 0;
                ok = object([&](QByteArrayView cardKey) {
                    if (cardKey == "label")
                        return once(cardSeen, 1) && text(manifest.cardLabel);
                    if (cardKey == "model")
                        return once(cardSeen, 2) && text(manifest.cardModel);
                    return false;
                });
            } else if (key == "song") {
                field = Song;
                unsigned songSeen = 0;
                ok = object([&](QByteArrayView songKey) {
                    if (songKey == "folder")
                        return once(songSeen, 1) && text(manifest.songFolder);
                    if (songKey == "name")
                        return once(songSeen, 2) && text(manifest.songName);
                    if (songKey == "title")
                        return once(songSeen, 4) && text(manifest.songTitle);
                    return false;
                });
            } else if (key == "files") {
                field = Files;
                ok = files(manifest.files);
            } else {
                return false;
            }
            if (seen & field)
                return false;
            seen |= field;
            return ok;
        });
        if (!read || !atEnd() || !(seen & Format) || !(seen & Files) || format != BackupManifestFormat)
            return false;
        manifest.format = int(format);
        return true;
    }

private:
    void skipSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    bool take(char c)
    {
        skipSpace();
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    bool atEnd()
    {
        skipSpace();
        return m_at == m_end;
    }

    // An object whose values `member` reads, given each key in turn (the
    // key is only valid until the value is read); `member` refuses a key it
    // does not know or has seen before.
    template <typename Member>
    bool object(Member member)
    {
        if (!take('{'))
            return false;
        if (take('}'))
            return true;
        do {
            QByteArrayView key;
            if (!string(key) || !take(':') || !member(key))
                return false;
        } while (take(','));
        return take('}');
    }

    // A string of printable ASCII with the simple escapes; its text stays
    // valid until the next string is read.
    bool string(QByteArrayView &text)
    {
        if (!take('"'))
            return false;
        const char *start = m_at;
        while (m_at < m_end && *m_at != '"' && *m_at != '\\') {
            if (uchar(*m_at) < 0x20 || uchar(*m_at) >= 0x80)
                return false;
            ++m_at;
        }
        if (m_at == m_end)
            return false;
        if (*m_at == '"') {
            text = QByteArrayView(start, m_at - start);
            ++m_at;
            return true;
        }
        m_buffer = QByteArray(start, m_at - start);
        while (m_at < m_end && *m_at != '"') {
            char c = *m_at++;
            if (uchar(c) < 0x20 || uchar(c) >= 0x80)
                return false;
            if (c == '\\') {
                if (m_at == m_end)
                    return false;
                switch (*m_at++) {
                case '"': c = '"'; break;
                case '\\': c = '\\'; break;
                case '/': c = '/'; break;
                case 'b': c = '\b'; break;
                case 'f': c = '\f'; break;
                case 'n': c = '\n'; break;
                case 'r': c = '\r'; break;
                case 't': c = '\t'; break;
                default: return false;  // \u and anything else
                }
            }
            m_buffer.append(c);
        }
        if (m_at == m_end)
            return false;
        ++m_at;
        text = m_buffer;
        return true;
    }

    // False when `field` was seen before: which of two values a parser
    // keeps is its own choice.
    static bool once(unsigned &seen, unsigned field)
    {
        if (seen & field)
            return false;
        seen |= field;
        return true;
    }

    bool text(QString &value)
    {
        QByteArrayView bytes;
        if (!string(bytes))
            return false;
        value = QString::fromLatin1(bytes);
        return true;
    }

    bool time(QDateTime &value)
    {
        QByteArrayView bytes;
        if (!string(bytes))
            return false;
        value = BackupManifestInternal::manifestTime(bytes);
        return true;
    }

    // A whole non-negative number that a double holds exactly, written
    // without fraction or exponent.
    bool number(qint64 &value)
    {
        skipSpace();
        const char *start = m_at;
        while (m_at < m_end && isDigit(*m_at))
            ++m_at;
        const qsizetype count = m_at - start;
        if (count == 0 || count > 15 || (count > 1 && *start == '0'))
            return false;
        if (m_at < m_end && (*m_at == '.' || *m_at == 'e' || *m_at == 'E'))
            return false;
        value = 0;
        for (const char *c = start; c < m_at; ++c)
            value = value * 10 + (*c - '0');
        return true;
    }

    bool boolean(bool &value)
    {
        skipSpace();
        if (m_end - m_at >= 4 && QByteArrayView(m_at, 4) == "true") {
            m_at += 4;
            value = true;
            return true;
        }
        if (m_end - m_at >= 5 && QByteArrayView(m_at, 5) == "false") {
            m_at += 5;
            value = false;
            return true;
        }
        return false;
    }

    bool files(std::vector<ManifestFile> &files)
    {
        if (!take('['))
            return false;
        if (take(']'))
            return true;
        do {
            ManifestFile file;
            if (!entry(file))
                return false;
            files.push_back(std::move(file));
        } while (take(','));
        return take(']');
    }

    bool entry(ManifestFile &file)
    {
        enum : unsigned { Path = 1, Size = 2, Modified = 4, Checksum = 8, Link = 16 };
        unsigned seen = 0;
        bool checksumRead = false;
        const bool read = object([&](QByteArrayView key) {
            unsigned field;
            bool ok = false;
            if (key == "path") {
                field = Path;
                QByteArrayView path;
                ok = string(path) && isPlainRelativePath(path);
                if (ok)
                    file.path = QString::fromLatin1(path);
            } else if (key == "size") {
                field = Size;
                ok = number(file.size);
            } else if (key == "modified") {
                field = Modified;
                ok = time(file.modified);
            } else if (key == "xxh3") {
                field = Checksum;
                QByteArrayView checksum;
                ok = string(checksum);
                checksumRead = ok && readHex(checksum, file.xxh3);
            } else if (key == "link") {
                field = Link;
                ok = boolean(file.isLink);
            } else {
                return false;
            }
            if (seen & field)
                return false;
            seen |= field;
            return ok;
        });
        if (!read || !(seen & Path) || !(seen & Size))
            return false;
        if (file.isLink)
            file.xxh3 = 0;  // a link has no checksum, whatever the entry says
        else if (!checksumRead)
            return false;
        return true;
    }

    const char *m_at;
    const char *m_end;
    QByteArray m_buffer;
};

}  // namespace

bool BackupManifestInternal::readFixedTime(QByteArrayView text, qint64 &msecs)
{
    // "YYYY-MM-DDTHH:MM:SSZ" or "YYYY-MM-DDTHH:MM:SS.mmmZ"
    if ((text.size() != 20 && text.size() != 24) || text.back() != 'Z')
        return false;
    const char *t = text.data();
    if (t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return false;
    const int year = digits(t, 4);
    const int month = digits(t + 5, 2);
    const int day = digits(t + 8, 2);
    const int hour = digits(t + 11, 2);
    const int minute = digits(t + 14, 2);
    const int second = digits(t + 17, 2);
    int millisecond = 0;
    if (text.size() == 24) {
        if (t[19] != '.')
            return false;
        millisecond = digits(t + 20, 3);
    }
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59
        || second < 0 || second > 59 || millisecond < 0)
        return false;
    if (day > monthDays[month - 1] + (month == 2 && isLeapYear(year)))
        return false;
    msecs = ((daysFromCivil(year, month, day) * 24 + hour) * 60 + minute) * qint64(60'000) + second * 1000 + millisecond;
    return true;
}

QDateTime BackupManifestInternal::manifestTime(QByteArrayView text)
{
    qint64 msecs = 0;
    if (readFixedTime(text, msecs))
        return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    const QDateTime time = QDateTime::fromString(QString::fromUtf8(text), Qt::ISODateWithMs);
    return time.isValid() ? time.toUTC() : QDateTime();
}

bool BackupManifestInternal::readQuickly(QByteArrayView json, BackupManifest &manifest)
{
    BackupManifest read;
    if (!QuickReader(json).read(read))
        return false;
    manifest = std::move(read);
    return true;
}

QString ChecksumText(quint64 checksum)
{
    return QStringLiteral("%1").arg(checksum, 16, 16, QLatin1Char('0'));
}

QByteArray BackupManifest::toJson() const
{
    QJsonArray fileArray;
    for (const ManifestFile &file : files) {
        QJsonObject entry{
            {QStringLiteral("path"), file.path},
            {QStringLiteral("size"), double(file.size)},
            {QStringLiteral("modified"), timeText(file.modified)},
        };
        // A checksum needs all 64 bits, which a JSON number (a double) does not keep.
        if (file.isLink)
            entry.insert(QStringLiteral("link"), true);
        else
            entry.insert(QStringLiteral("xxh3"), ChecksumText(file.xxh3));
        fileArray.append(entry);
    }
    const QJsonObject root{
        {QStringLiteral("format"), format},
        {QStringLiteral("created"), timeText(created)},
        {QStringLiteral("card"), QJsonObject{{QStringLiteral("label"), cardLabel}, {QStringLiteral("model"), cardModel}}},
        {QStringLiteral("song"), QJsonObject{{QStringLiteral("folder"), songFolder},
                                             {QStringLiteral("name"), songName},
                                             {QStringLiteral("title"), songTitle}}},
        {QStringLiteral("files"), fileArray},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool BackupManifest::fromJson(const QByteArray &json, BackupManifest &manifest, QString *error)
{
    return BackupManifestInternal::readQuickly(json, manifest)
           || BackupManifestInternal::readGenerally(json, manifest, error);
}

bool BackupManifestInternal::readGenerally(const QByteArray &json, BackupManifest &manifest, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull())
        return fail(error, QStringLiteral("It is not valid JSON (%1)").arg(parseError.errorString()));
    if (!document.isObject())
        return fail(error, QStringLiteral("It is not a backup manifest"));
    const QJsonObject root = document.object();
    const QJsonValue formatValue = root.value(QStringLiteral("format"));
    if (!formatValue.isDouble())
        return fail(error, QStringLiteral("It is not a backup manifest"));
    // A later format may mean something else by the same fields. The number
    // is given as written (as closely as a double keeps it), never rounded
    // into a format this version does read.
    if (formatValue.toDouble() != double(BackupManifestFormat))
        return fail(error, QStringLiteral("Its format %1 is not one this version of Corvane reads")
                               .arg(numberText(formatValue.toDouble())));
    const QJsonValue filesValue = root.value(QStringLiteral("files"));
    if (!filesValue.isArray())
        return fail(error, QStringLiteral("It lists no files"));

    BackupManifest read;
    read.format = formatValue.toInt();
    read.created = timeOf(root.value(QStringLiteral("created")));
    const QJsonObject card = root.value(QStringLiteral("card")).toObject();
    read.cardLabel = card.value(QStringLiteral("label")).toString();
    read.cardModel = card.value(QStringLiteral("model")).toString();
    const QJsonObject song = root.value(QStringLiteral("song")).toObject();
    read.songFolder = song.value(QStringLiteral("folder")).toString();
    read.songName = song.value(QStringLiteral("name")).toString();
    read.songTitle = song.value(QStringLiteral("title")).toString();
    for (const QJsonValue &value : filesValue.toArray()) {
        const QJsonObject entry = value.toObject();
        ManifestFile file;
        file.path = entry.value(QStringLiteral("path")).toString();
        const QJsonValue size = entry.value(QStringLiteral("size"));
        // A path that leads out of BR must never be followed by a check.
        const QString cleaned = QDir::cleanPath(file.path);
        if (file.path.isEmpty() || !size.isDouble() || cleaned != file.path
            || cleaned.startsWith(QLatin1String("../")) || cleaned == QLatin1String("..")
            || QDir::isAbsolutePath(cleaned))
            return fail(error, QStringLiteral("It lists a file it does not describe properly"));
        // Only a whole number of bytes that a file can have; anything else
        // would be turned into some other number by the conversion.
        const double bytes = size.toDouble();
        if (!(bytes >= 0 && bytes <= MaxFileSize && std::floor(bytes) == bytes))
            return fail(error, QStringLiteral("It lists the file \"%1\" with the size %2, which is not a whole number "
                                              "of bytes that a file can have").arg(file.path, numberText(bytes)));
        file.size = qint64(bytes);
        file.modified = timeOf(entry.value(QStringLiteral("modified")));
        file.isLink = entry.value(QStringLiteral("link")).toBool(false);
        if (!file.isLink) {
            bool ok = false;
            file.xxh3 = entry.value(QStringLiteral("xxh3")).toString().toULongLong(&ok, 16);
            if (!ok)
                return fail(error, QStringLiteral("It lists a file without a checksum"));
        }
        read.files.push_back(std::move(file));
    }
    manifest = std::move(read);
    return true;
}

namespace {

// The manifest's bytes from a listing of the backup folder; Missing when it
// holds none, Read when `bytes` holds them.
ManifestStatus readListedManifest(const FolderListing &folder, QByteArray &bytes, qint64 &size, QString *error)
{
    const FolderEntry *entry = folder.find(QLatin1String(BackupManifestName));
    if (!entry)
        return ManifestStatus::Missing;
    if (entry->isDir || entry->isSymLink
        || !ReadFileStart(folder.nativePathOf(*entry), MaxManifestBytes + 1, bytes, &size)) {
        fail(error, QStringLiteral("It is not a regular file that can be read"));
        return ManifestStatus::Unreadable;
    }
    return ManifestStatus::Read;
}

ManifestStatus parseManifest(const QByteArray &bytes, qint64 size, BackupManifest &manifest, QString *error)
{
    if (size > MaxManifestBytes) {
        fail(error, QStringLiteral("It is far too large to be a backup manifest"));
        return ManifestStatus::Unreadable;
    }
    if (!BackupManifest::fromJson(bytes, manifest, error))
        return ManifestStatus::Unreadable;
    return ManifestStatus::Read;
}

}  // namespace

ManifestStatus ReadBackupManifest(const QString &backupFolder, BackupManifest &manifest, QString *error)
{
    QByteArray bytes;
    qint64 size = 0;
    // The name as Corvane writes it wins over one in another case, and a
    // regular file of that name is read at once (never through a link);
    // only otherwise is the folder listed to look further.
    if (!ReadFileStart(IncludeTrailingPathDelimiter(backupFolder) + QLatin1String(BackupManifestName),
                       MaxManifestBytes + 1, bytes, &size)) {
        const ManifestStatus listed =
            readListedManifest(FolderListing(backupFolder, FolderListing::Times::Skip), bytes, size, error);
        if (listed != ManifestStatus::Read)
            return listed;
    }
    return parseManifest(bytes, size, manifest, error);
}

ManifestStatus ReadBackupManifest(const FolderListing &backupFolder, BackupManifest &manifest, QString *error)
{
    QByteArray bytes;
    qint64 size = 0;
    const QByteArray direct = backupFolder.nativeFolder() + QByteArray(BackupManifestName);
    if (!ReadFileStart(direct, MaxManifestBytes + 1, bytes, &size)) {
        const ManifestStatus listed = readListedManifest(backupFolder, bytes, size, error);
        if (listed != ManifestStatus::Read)
            return listed;
    }
    return parseManifest(bytes, size, manifest, error);
}

bool WriteBackupManifest(const QString &backupFolder, const BackupManifest &manifest, QString *error)
{
    const QString path = IncludeTrailingPathDelimiter(backupFolder) + QLatin1String(BackupManifestName);
    QFile file(path);
    // NewOnly: never through a link or over a file that is already there.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(error, file.errorString());
    const QByteArray json = manifest.toJson();
    if (file.write(json) != json.size() || !file.flush())
        return fail(error, file.errorString());
    file.close();
    // The manifest must be on the medium before the backup gets its name:
    // a backup is never listed without it.
    if (const FileCopy::Failure failure = FileCopy::syncFile(FileCopy::toNative(path)))
        return fail(error, failure.errorText);
    if (const FileCopy::Failure failure = FileCopy::syncFolder(FileCopy::toNative(ExcludeTrailingPathDelimiter(backupFolder))))
        return fail(error, failure.errorText);
    return true;
}

bool FileChecksum(const QString &path, quint64 &checksum, qint64 &size, QString *error,
                  const std::function<bool(qint64)> &stop)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return fail(error, QStringLiteral("Is a symbolic link"));
    if (!info.exists())
        return fail(error, QStringLiteral("No such file or directory"));
    if (!info.isFile())
        return fail(error, QStringLiteral("Not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(error, file.errorString());
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> hash(XXH3_createState(), &XXH3_freeState);
    if (!hash)
        return fail(error, QStringLiteral("There is not enough memory"));
    XXH3_64bits_reset(hash.get());
    QByteArray block(ChecksumBlock, Qt::Uninitialized);
    qint64 read = 0;
    for (;;) {
        if (stop && stop(read)) {
            if (error)
                error->clear();
            return false;
        }
        const qint64 got = file.read(block.data(), block.size());
        if (got < 0)
            return fail(error, file.errorString());
        if (got == 0)
            break;
        XXH3_64bits_update(hash.get(), block.constData(), size_t(got));
        read += got;
    }
    checksum = XXH3_64bits_digest(hash.get());
    size = read;
    return true;
}
