// SPDX-License-Identifier: GPL-3.0-or-later
// The quick reader of backup manifests: the shape Corvane writes, read
// without a general JSON parser.
#include "library/BackupManifestInternal.h"

#include <QByteArray>
#include <QDateTime>

namespace {

// Compares against the ASCII range directly, so neither the locale nor a negative char value can
// affect the answer.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of `count` decimal digits at `text`; -1 when one is not a digit.
int digits(const char *text, int count)
{
    // Callers pass counts of 2 to 4, so an int is ample, and since a valid result is zero or more,
    // -1 can be told apart by a plain range check.
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (!isDigit(text[i]))
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Gregorian rule: 2024 is a leap year, 1900 is not (divisible by 100 but not by 400), 2000 is.
bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, as
// QDate counts them (H. Hinnant's days_from_civil).
qint64 daysFromCivil(int year, int month, int day)
{
    // Years are counted from March here, so that the leap day falls at the very end of a year.
    // January and February belong to the year before: 1970-01-01 is worked out in year 1969.
    year -= month <= 2;
    // An era is 400 years, after which the calendar repeats. The shift by 399 makes the division
    // round down for negative years too, where C++ would round towards zero.
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    // Counts days from 1 March with March as month 0; the 153/5 term yields the month starts 0,
    // 31, 61, 92 and so on. For 1 May the month is 2, and (153 * 2 + 2) / 5 gives 61, the days of
    // March and April.
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 is the count from 0000-03-01 to 1970-01-01. For
    // 2024-05-01 the era is 5 and dayOfEra 8827, so 730485 + 8827 - 719468 gives day 19844.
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
    // Runs one step past the last character, so that the end of the text closes the final part
    // just as a "/" would. A leading, doubled or trailing "/" thereby shows up as an empty part
    // and is refused.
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
    // Sixteen digits fill the 64 bits exactly; with the length capped here, the shift below cannot
    // push out a digit already read.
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
        // On a bad digit `value` is left holding the digits before it, so a caller must not use it
        // after false.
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
    // Keeps pointers into `json` without copying, so the text has to outlive the reader. A reader
    // is good for one pass, since the position only moves forward and is not put back after a
    // failure.
    QuickReader(QByteArrayView json, int newestFormat)
        : m_at(json.data())
        , m_end(json.data() + json.size())
        , m_newestFormat(newestFormat)
    {
    }

    // Walks the top-level object once, sending each key to the method that reads its value
    // straight into `manifest`. After false, `manifest` may be half filled; readQuickly passes in
    // a scratch one for that reason.
    bool read(BackupManifest &manifest)
    {
        // One bit per field, gathered in `seen`, serves both to refuse a repeated key and to check
        // at the end that the required ones came.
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
                // The nested object uses the same walker with its own `cardSeen`, so its bits are
                // independent of the outer ones. Its fields may be left out, and then stay empty
                // strings.
                ok = object([&](QByteArrayView cardKey) {
                    if (cardKey == "label")
                        return once(cardSeen, 1) && text(manifest.cardLabel);
                    if (cardKey == "model")
                        return once(cardSeen, 2) && text(manifest.cardModel);
                    if (cardKey == "serial")
                        return once(cardSeen, 4) && text(manifest.cardSerial);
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
                    if (songKey == "sample")
                        return once(songSeen, 8) && sample(manifest.sample);
                    return false;
                });
            } else if (key == "files") {
                field = Files;
                ok = files(manifest.files);
            } else {
                return false;
            }
            // The value has been read by now, so a repeated key has already overwritten or added
            // to the first value. That does no harm because the whole read is then refused.
            if (seen & field)
                return false;
            seen |= field;
            return ok;
        });
        // Judged after the object is done, because the fields may come in any order. Format 2
        // passes only when the caller allows it, which lets tests apply the rules of a version
        // that knows format 1 alone.
        const bool knownFormat = format == BackupManifestFormat
            || (format == BackupManifestRescuedFormat && m_newestFormat >= BackupManifestRescuedFormat);
        // Text after the closing brace is refused, and so is a manifest without "format" or
        // "files". The other fields may be absent and keep their defaults.
        if (!read || !atEnd() || !(seen & Format) || !(seen & Files) || !knownFormat)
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

    // Moves past the character only when it matches, apart from leading white space. This lets
    // callers try one character and, on false, go on to another, as object() does with "}" for an
    // empty object.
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
        // After a comma another key must follow, so a trailing comma as in {"size": 1,} fails in
        // string().
        do {
            QByteArrayView key;
            // The key may lie in m_buffer, which reading a string value can overwrite. `member`
            // therefore has to finish comparing the key before it reads the value.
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
        // The fast path: a string without escapes is returned as a view into the JSON text itself,
        // with no copy. A byte of 0x80 or above, as in UTF-8 names, ends the quick read.
        while (m_at < m_end && *m_at != '"' && *m_at != '\\') {
            // The cast matters where char is signed: without it such a byte would be negative and
            // the second test would not catch it.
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
        // At the first backslash the part read so far is copied, and the rest is decoded behind
        // it. For A\"B the buffer starts as A, then gains a quote and B.
        m_buffer = QByteArray(start, m_at - start);
        while (m_at < m_end && *m_at != '"') {
            char c = *m_at++;
            if (uchar(c) < 0x20 || uchar(c) >= 0x80)
                return false;
            // The character after the backslash is consumed here, so an escaped quote does not end
            // the loop as a closing one would.
            if (c == '\\') {
                if (m_at == m_end)
                    return false;
                switch (*m_at++) {
                case '"':
                    c = '"';
                    break;
                case '\\':
                    c = '\\';
                    break;
                case '/':
                    c = '/';
                    break;
                case 'b':
                    c = '\b';
                    break;
                case 'f':
                    c = '\f';
                    break;
                case 'n':
                    c = '\n';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case 't':
                    c = '\t';
                    break;
                default:
                    return false;  // \u and anything else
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
        // Called before the value is read, so the first value is still intact when a repeat is
        // refused.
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
        // Latin-1 is exact here, since string() lets only ASCII through, and it spares the UTF-8
        // decoding.
        value = QString::fromLatin1(bytes);
        return true;
    }

    bool time(QDateTime &value)
    {
        QByteArrayView bytes;
        if (!string(bytes))
            return false;
        // Text that is not a time gives a null QDateTime and still counts as read, so a bad time
        // alone does not make the manifest fail.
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
        // Fifteen digits stay below 2^53, about 9.007e15, up to which a double holds every whole
        // number. A leading zero such as 007 is not valid JSON, and a minus sign leaves the count
        // at 0, so both are refused.
        if (count == 0 || count > 15 || (count > 1 && *start == '0'))
            return false;
        // Without this, 12.5 would be taken as 12 and fail only later at the dot; the check ends
        // the read at the number itself.
        if (m_at < m_end && (*m_at == '.' || *m_at == 'e' || *m_at == 'E'))
            return false;
        value = 0;
        for (const char *c = start; c < m_at; ++c)
            value = value * 10 + (*c - '0');
        return true;
    }

    // [[offset, length], ...], at least one pair.
    bool ranges(std::vector<FileCopy::LostRange> &ranges)
    {
        if (!take('['))
            return false;
        do {
            FileCopy::LostRange range;
            if (!take('[') || !number(range.offset) || !take(',') || !number(range.length) || !take(']'))
                return false;
            // Only the shape is checked here. Order and bounds wait for entry(), because "size"
            // may come after "unreadable" in the text.
            ranges.push_back(range);
        } while (take(','));
        return take(']');
    }

    bool boolean(bool &value)
    {
        skipSpace();
        // The length is tested first so that the view does not reach past the end. Text running
        // on, as in truex, fails afterwards when the caller looks for a comma or a brace.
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

    // {"path": "...", "xxh3": "..."}, both present, as Corvane writes it.
    bool sample(ManifestSample &sample)
    {
        // Reads into locals and hands them over together, so `sample` is not left with a path but
        // no checksum.
        unsigned seen = 0;
        QString path;
        quint64 xxh3 = 0;
        const bool read = object([&](QByteArrayView key) {
            if (key == "path") {
                QByteArrayView bytes;
                if (!once(seen, 1) || !string(bytes) || !isPlainRelativePath(bytes))
                    return false;
                path = QString::fromLatin1(bytes);
                return true;
            }
            if (key == "xxh3") {
                QByteArrayView bytes;
                return once(seen, 2) && string(bytes) && readHex(bytes, xxh3);
            }
            return false;
        });
        // 3 is both bits, path (1) and checksum (2); an empty object is refused here.
        if (!read || seen != 3)
            return false;
        sample.path = path;
        sample.xxh3 = xxh3;
        return true;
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

    // Reads one file entry, then applies the rules that involve several fields at once, which
    // cannot be checked before the object is complete.
    bool entry(ManifestFile &file)
    {
        enum : unsigned { Path = 1, Size = 2, Modified = 4, Checksum = 8, Link = 16, Unreadable = 32 };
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
                // A checksum that is not hex does not fail yet: whether it matters depends on
                // "link", which may come later in the entry.
                checksumRead = ok && readHex(checksum, file.xxh3);
            } else if (key == "link") {
                field = Link;
                ok = boolean(file.isLink);
            } else if (key == "unreadable") {
                field = Unreadable;
                ok = ranges(file.unreadable);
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
        // In order, not overlapping, inside the file, as readGenerally demands.
        qint64 end = 0;
        // `end` is where the previous range stopped. With size 4096, [[0, 512], [1024, 512]]
        // passes, leaving `end` at 512 and then 1536; a second offset of 256 would be refused,
        // while 512, directly adjoining, is allowed. number() caps both values at 15 digits, so
        // their sum cannot overflow.
        for (const FileCopy::LostRange &range : file.unreadable) {
            if (range.offset < end || range.length <= 0 || range.offset + range.length > file.size)
                return false;
            end = range.offset + range.length;
        }
        // This also clears any digits a failed readHex left behind. A file that is not a link must
        // have a readable checksum.
        if (file.isLink)
            file.xxh3 = 0;  // a link has no checksum, whatever the entry says
        else if (!checksumRead)
            return false;
        return true;
    }

    const char *m_at;
    const char *m_end;
    const int m_newestFormat;
    QByteArray m_buffer;
};

}  // namespace

bool BackupManifestInternal::readFixedTime(QByteArrayView text, qint64 &msecs)
{
    // "YYYY-MM-DDTHH:MM:SSZ" or "YYYY-MM-DDTHH:MM:SS.mmmZ"
    if ((text.size() != 20 && text.size() != 24) || text.back() != 'Z')
        return false;
    // The length check above makes every fixed index below valid: 0 to 19 in the short form, 0 to
    // 23 in the long one.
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
    // Also catches the -1 that digits() returns for a non-digit. The month has to be checked
    // before the next test, which uses it as an index. A time such as 24:00:00 is left to the
    // parser in manifestTime.
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59
        || second < 0 || second > 59 || millisecond < 0)
        return false;
    // The comparison adds 1 to February in a leap year, so 2024-02-29 passes and 2023-02-29 does
    // not.
    if (day > monthDays[month - 1] + (month == 2 && isLeapYear(year)))
        return false;
    // Day 19844 at 10:00:01.250 becomes 476266 hours, then 28575960 minutes, then 1714557601250
    // milliseconds. The day count is already 64 bits wide, so the product does not overflow an
    // int.
    msecs =
        ((daysFromCivil(year, month, day) * 24 + hour) * 60 + minute) * qint64(60'000) + second * 1000 + millisecond;
    return true;
}

QDateTime BackupManifestInternal::manifestTime(QByteArrayView text)
{
    qint64 msecs = 0;
    // Times in the form the manifest writes are settled here by arithmetic alone; only others pay
    // for Qt's date parser.
    if (readFixedTime(text, msecs))
        return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    const QDateTime time = QDateTime::fromString(QString::fromUtf8(text), Qt::ISODateWithMs);
    // Converted to UTC so that a time written with an offset compares and prints like those of the
    // fixed form.
    return time.isValid() ? time.toUTC() : QDateTime();
}

bool BackupManifestInternal::readQuickly(QByteArrayView json, BackupManifest &manifest, int newestFormat)
{
    // Reads into a manifest of its own and moves it over only on success, which is how the
    // caller's one stays untouched on false. It also means that fields absent from the text get
    // their defaults, not what the caller had there before.
    BackupManifest read;
    if (!QuickReader(json, newestFormat).read(read))
        return false;
    manifest = std::move(read);
    return true;
}
