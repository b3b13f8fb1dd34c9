// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a backup's manifest: the quick reader of the text Corvane writes
// must read exactly what Qt's JSON parser reads, and leave everything else
// to it; the fixed-form time reader must agree with QDateTime's.
#include "support/TestSupport.h"

#include "library/BackupManifest.h"
#include "library/BackupManifestInternal.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <ctime>

namespace {

// What QDateTime makes of a manifest's time text: the reference.
QDateTime qtTime(const QByteArray &text)
{
    // A text without Z or offset counts as local time and is then moved to UTC: in the zone set by
    // initTestCase, 10:00:01.250 on May 1 becomes 20:00:01.250 on April 30. Whatever Qt cannot
    // read becomes a plain invalid QDateTime.
    const QDateTime time = QDateTime::fromString(QString::fromUtf8(text), Qt::ISODateWithMs);
    return time.isValid() ? time.toUTC() : QDateTime();
}

QString describe(const QDateTime &time)
{
    // The time spec is part of the text because QDateTime's == compares instants only: the same
    // moment held as local time and as UTC would count as equal there, but differs here. All
    // invalid times give the same text.
    return time.isValid() ? time.toString(Qt::ISODateWithMs) + u' ' + QString::number(int(time.timeSpec()))
                          : QStringLiteral("(invalid)");
}

// Empty when both manifests hold the same, else the first difference.
QString difference(const BackupManifest &a, const BackupManifest &b)
{
    if (a.format != b.format)
        return QStringLiteral("format");
    if (describe(a.created) != describe(b.created))
        return QStringLiteral("created: %1 / %2").arg(describe(a.created), describe(b.created));
    if (a.cardLabel != b.cardLabel || a.cardModel != b.cardModel)
        return QStringLiteral("card");
    if (a.songFolder != b.songFolder || a.songName != b.songName || a.songTitle != b.songTitle)
        return QStringLiteral("song: %1 %2 %3 / %4 %5 %6")
            .arg(a.songFolder, a.songName, a.songTitle, b.songFolder, b.songName, b.songTitle);
    // Has to come before the loop, which uses one index for both lists.
    if (a.files.size() != b.files.size())
        return QStringLiteral("file count");
    for (size_t i = 0; i < a.files.size(); ++i) {
        const ManifestFile &x = a.files[i];
        const ManifestFile &y = b.files[i];
        // Times are compared through describe, so two missing times count as equal and a time that
        // is not in UTC shows up. The order of the files matters too, as entries are paired by
        // index.
        if (x.path != y.path || x.size != y.size || x.xxh3 != y.xxh3 || x.isLink != y.isLink
            || describe(x.modified) != describe(y.modified))
            return QStringLiteral("file %1: %2 %3 %4 / %5 %6 %7")
                .arg(QString::number(i), x.path, QString::number(x.size), describe(x.modified), y.path,
                     QString::number(y.size), describe(y.modified));
    }
    return {};
}

// A manifest as a backup gets it: sub folders, a link, a title that needs escapes.
BackupManifest sample()
{
    // The format is left at its default, which the readers are expected to accept.
    BackupManifest manifest;
    manifest.created = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 1, 250), Qt::UTC);
    manifest.cardLabel = QStringLiteral("BOSS_BR-800");
    manifest.cardModel = QStringLiteral("BR-800");
    manifest.songFolder = QStringLiteral("SONG0003.BR0");
    manifest.songName = QStringLiteral("NIGHT");
    // Holds two quotes, a backslash and a tab, which JSON must escape, and a slash, which may
    // stand as it is. All are ASCII, so that the quick reader can take the text itself.
    manifest.songTitle = QStringLiteral("Say \"when\" \\ now/then\ttab");
    // The entries cover the edges of each field: an empty file with checksum 0, a file without a
    // time, a checksum that starts with a zero digit, a size of 12 digits, milliseconds of 999 and
    // 1, and a link, which carries no checksum.
    manifest.files = {
        {QStringLiteral("EFFECTS2.BR0"), 24'672, QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59, 999), Qt::UTC),
         0xf03a0afa0fcfc6c2ULL, false},
        {QStringLiteral("SUB/TAKE0002.BR0"), 0, QDateTime(QDate(1999, 2, 28), QTime(0, 0, 0), Qt::UTC), 0, false},
        {QStringLiteral("TAKE0001.BR0"), 999'999'999'999LL, QDateTime(), 0x0123456789abcdefULL, false},
        {QStringLiteral("link"), 7, QDateTime(QDate(2024, 2, 29), QTime(12, 0, 0, 1), Qt::UTC), 0, true},
    };
    return manifest;
}

QByteArray sampleJson(QJsonDocument::JsonFormat format)
{
    // Sending the text through Qt's parser and back puts the keys in the order QJsonObject keeps
    // them, sorted by name, so the result can differ from toJson in field order as well as in
    // spacing.
    return QJsonDocument::fromJson(sample().toJson()).toJson(format);
}

}  // namespace

// Each test sets a reader against a reference: Qt's own time parsing, the general reader, or the
// manifest that was written. The quick reader may decline a text, but where it accepts one it must
// give the same manifest as the general reader.
class TestManifestReading : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::initTestEnvironment();
        // Far from UTC, so that a time read in the wrong zone shows.
        qputenv("TZ", "Pacific/Kiritimati");
        // The C library takes up a changed TZ here. It has to happen before the first conversion
        // of a local time, and initTestCase runs ahead of all the tests. Kiritimati is 14 hours
        // ahead of UTC.
        tzset();
    }
    void times_data();
    void times();
    void quickReaderAgrees_data();
    void quickReaderAgrees();
    void writtenManifestsAreReadQuickly();
    void numbersInErrorsAsWritten_data();
    void numbersInErrorsAsWritten();
    void findsTheManifestFile_data();
    void findsTheManifestFile();
};

void TestManifestReading::times_data()
{
    QTest::addColumn<QByteArray>("text");
    // Whether readFixedTime takes the text itself. False does not mean that the time is invalid:
    // manifestTime must still give what QDateTime makes of it, as for the row with an offset.
    QTest::addColumn<bool>("fixedForm");
    QTest::newRow("with milliseconds") << QByteArray("2024-05-01T10:00:01.250Z") << true;
    // The fixed form has two lengths: 24 characters with milliseconds and 20 without.
    QTest::newRow("without milliseconds") << QByteArray("2024-05-01T10:00:01Z") << true;
    QTest::newRow("the epoch") << QByteArray("1970-01-01T00:00:00.000Z") << true;
    // This is -1 milliseconds since the epoch, so a negative result is a proper time and only the
    // return value can tell success from failure.
    QTest::newRow("before the epoch") << QByteArray("1969-12-31T23:59:59.999Z") << true;
    // 2000 is a leap year because 400 divides it; 2100, further down, is divided by 100 but not by
    // 400 and has no February 29.
    QTest::newRow("a leap day") << QByteArray("2000-02-29T12:00:00.000Z") << true;
    QTest::newRow("a leap day of 2024") << QByteArray("2024-02-29T23:59:59.000Z") << true;
    QTest::newRow("the first year") << QByteArray("0001-01-01T00:00:00.000Z") << true;
    QTest::newRow("the last year") << QByteArray("9999-12-31T23:59:59.999Z") << true;
    QTest::newRow("FAT's first day") << QByteArray("1980-01-01T00:00:00.000Z") << true;
    QTest::newRow("no leap day in 2100") << QByteArray("2100-02-29T12:00:00.000Z") << false;
    QTest::newRow("no leap day in 2023") << QByteArray("2023-02-29T12:00:00.000Z") << false;
    QTest::newRow("April 31") << QByteArray("2024-04-31T12:00:00.000Z") << false;
    QTest::newRow("day zero") << QByteArray("2024-04-00T12:00:00.000Z") << false;
    QTest::newRow("month 13") << QByteArray("2024-13-01T12:00:00.000Z") << false;
    QTest::newRow("month zero") << QByteArray("2024-00-01T12:00:00.000Z") << false;
    QTest::newRow("year zero") << QByteArray("0000-01-01T00:00:00.000Z") << false;
    QTest::newRow("hour 24") << QByteArray("2024-05-01T24:00:00.000Z") << false;
    QTest::newRow("minute 60") << QByteArray("2024-05-01T23:60:00.000Z") << false;
    QTest::newRow("second 60") << QByteArray("2024-05-01T23:59:60.000Z") << false;
    QTest::newRow("two digits of milliseconds") << QByteArray("2024-05-01T10:00:01.25Z") << false;
    QTest::newRow("four digits of milliseconds") << QByteArray("2024-05-01T10:00:01.2500Z") << false;
    // Without the Z this is local time. Taking it for UTC would be 14 hours off in the zone of
    // these tests.
    QTest::newRow("local time") << QByteArray("2024-05-01T10:00:01.250") << false;
    // Means 08:00:01.250 in UTC, a time that QDateTime has to work out.
    QTest::newRow("an offset") << QByteArray("2024-05-01T10:00:01.250+02:00") << false;
    QTest::newRow("a zero offset") << QByteArray("2024-05-01T10:00:01.250+00:00") << false;
    // This row and the next two have the full 24 characters and differ from the fixed form in a
    // single one, so checking the length alone would let them through.
    QTest::newRow("a small z") << QByteArray("2024-05-01T10:00:01.250z") << false;
    QTest::newRow("a space for T") << QByteArray("2024-05-01 10:00:01.250Z") << false;
    QTest::newRow("a comma for the point") << QByteArray("2024-05-01T10:00:01,250Z") << false;
    // Again 24 characters long. A general number parser would read "-50" as a number, so each
    // place has to be checked for being a digit.
    QTest::newRow("a sign in the milliseconds") << QByteArray("2024-05-01T10:00:01.-50Z") << false;
    // The second character is the letter O, not a zero.
    QTest::newRow("a letter in the year") << QByteArray("2O24-05-01T10:00:01.250Z") << false;
    QTest::newRow("one digit for the month") << QByteArray("2024-5-01T10:00:01.250Z") << false;
    QTest::newRow("a date alone") << QByteArray("2024-05-01") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("words") << QByteArray("yesterday at ten") << false;
    // Begins with a complete fixed form, followed by the two UTF-8 bytes of a no-break space: a
    // reader that stops at the Z without checking the length would accept it.
    QTest::newRow("not ASCII") << QByteArray("2024-05-01T10:00:01.250Z\xc2\xa0") << false;
}

void TestManifestReading::times()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, fixedForm);
    qint64 msecs = 0;
    QCOMPARE(BackupManifestInternal::readFixedTime(text, msecs), fixedForm);
    const QDateTime expected = qtTime(text);
    if (fixedForm) {
        QVERIFY(expected.isValid());
        // `msecs` is looked at only when the fixed form was accepted; for a refused text the test
        // asks nothing of it.
        QCOMPARE(msecs, expected.toMSecsSinceEpoch());
    }
    // Checked for each row, whether the fixed form took the text or not, so the way through
    // QDateTime is covered as well.
    const QDateTime read = BackupManifestInternal::manifestTime(text);
    // Comes before the comparison of the values because it also checks the time spec and prints a
    // readable difference.
    QCOMPARE(describe(read), describe(expected));
    QCOMPARE(read, expected);
}

void TestManifestReading::quickReaderAgrees_data()
{
    QTest::addColumn<QByteArray>("json");
    // With the next column this gives three groups of rows: read by both readers, read by the
    // general one only, and refused by both. Quick but not readable must not occur, as the quick
    // reader would then accept what the general one refuses.
    QTest::addColumn<bool>("quick");     // the quick reader reads it itself
    QTest::addColumn<bool>("readable");  // a manifest at all

    QTest::newRow("as written") << sample().toJson() << true << true;
    QTest::newRow("compact") << sampleJson(QJsonDocument::Compact) << true << true;
    // Starts with a line break and a tab, has blanks around the punctuation and puts the files
    // before the format, so the quick reader must not depend on the order of fields or on the
    // layout that toJson gives.
    QTest::newRow("fields in another order, other spaces") << QByteArray(
        "\r\n\t{ \"files\" :[ {\"size\":5,\"xxh3\":\"00\",\"path\":\"A.BR0\",\"modified\":\"2024-05-01T10:00:01Z\"} ] ,"
        "\"song\":{\"title\":\"T\",\"folder\":\"SONG0001.BR0\"},\"format\" : 1 }\n")
                                                           << true << true;
    // Card, song and time may be missing; the rows "no format" and "no files" below show that
    // these two may not.
    QTest::newRow("nothing but format and files") << QByteArray(R"({"format": 1, "files": []})") << true << true;
    // Only a link may do without a checksum: the row "no checksum" has a plain file and is
    // refused.
    QTest::newRow("a link without checksum")
        << QByteArray(R"({"format": 1, "files": [{"path": "L", "size": 3, "link": true}]})") << true << true;
    // Both readers must treat the needless checksum alike, since the comparison includes xxh3 for
    // links too.
    QTest::newRow("a link with a checksum, not kept")
        << QByteArray(R"({"format": 1, "files": [{"path": "L", "size": 3, "link": true, "xxh3": "ff"}]})") << true
        << true;
    // A link field of false needs a checksum like a plain file, here with capital hex digits.
    QTest::newRow("not a link, said so") << QByteArray(
        R"({"format": 1, "files": [{"path": "A", "size": 3, "link": false, "xxh3": "FF"}]})")
                                         << true << true;
    // The quick reader keeps the manifest although the time is not in the fixed form; the result
    // must be 10:00:00 in UTC, as the general reader has it.
    QTest::newRow("a time in another form")
        << QByteArray(R"({"format": 1, "created": "2024-05-01T12:00:00+02:00", "files": []})") << true << true;
    QTest::newRow("an empty time") << QByteArray(R"({"format": 1, "created": "", "files": []})") << true << true;
    // 2023 has no February 29, yet a bad time does not cost the whole manifest: it stays readable
    // and the file has an invalid time.
    QTest::newRow("a time that is none") << QByteArray(
        R"({"format": 1, "files": [{"path": "A", "size": 1, "xxh3": "1", "modified": "2023-02-29T00:00:00Z"}]})")
                                         << true << true;
    // Only a part that is exactly "." or ".." is refused. "...x", ".a" and "b.." merely contain
    // dots and are ordinary names.
    QTest::newRow("names with dots") << QByteArray(
        R"({"format": 1, "files": [{"path": "...x/.a/b..", "size": 1, "xxh3": "1"}]})")
                                     << true << true;

    // Left to the general reader, which reads them.
    QTest::newRow("a title not in ASCII")
        << QByteArray("{\"format\": 1, \"song\": {\"title\": \"Caf\xc3\xa9\"}, \"files\": []}") << false << true;
    // The escape stands for the letter A, so the title is "AB".
    QTest::newRow("a \\u escape") << QByteArray(R"({"format": 1, "song": {"title": "\u0041B"}, "files": []})") << false
                                  << true;
    QTest::newRow("a field of a later version")
        << QByteArray(R"({"format": 1, "note": "x", "files": []})") << false << true;
    QTest::newRow("an unknown field of a file")
        << QByteArray(R"({"format": 1, "files": [{"path": "A", "size": 1, "xxh3": "1", "mode": 420}]})") << false
        << true;
    // Which of the two names counts is for Qt's parser to say, so the quick reader must notice the
    // repetition and step back.
    QTest::newRow("a field twice") << QByteArray(R"({"format": 1, "song": {"name": "A", "name": "B"}, "files": []})")
                                   << false << true;
    // 1e3 is the whole number 1000, so the size is good; only its notation is beyond the quick
    // reader.
    QTest::newRow("a size with an exponent")
        << QByteArray(R"({"format": 1, "files": [{"path": "A", "size": 1e3, "xxh3": "1"}]})") << false << true;
    // Has 16 digits but lies below 2^53, about 9.007e15, so a double still holds it exactly and
    // the general reader can take it.
    QTest::newRow("a size beyond 15 digits")
        << QByteArray(R"({"format": 1, "files": [{"path": "A", "size": 1234567890123456, "xxh3": "1"}]})") << false
        << true;
    // The same number as 1, unlike the 1.0000001 further down, which must not be rounded to it.
    QTest::newRow("format 1.0") << QByteArray(R"({"format": 1.0, "files": []})") << false << true;
    // A wrong type in a descriptive field does not make the manifest unreadable. The same holds
    // for the next two rows.
    QTest::newRow("a label that is a number")
        << QByteArray(R"({"format": 1, "card": {"label": 5}, "files": []})") << false << true;
    QTest::newRow("a card that is text") << QByteArray(R"({"format": 1, "card": "x", "files": []})") << false << true;
    QTest::newRow("a link that is text") << QByteArray(
        R"({"format": 1, "files": [{"path": "A", "size": 1, "xxh3": "1", "link": "yes"}]})")
                                         << false << true;
    // Qt's parser is lenient here; whatever it makes of them stands.
    QTest::newRow("a control character in a text")
        << QByteArray("{\"format\": 1, \"song\": {\"title\": \"a\tb\"}, \"files\": []}") << false << true;
    QTest::newRow("an unknown escape") << QByteArray(R"({"format": 1, "song": {"title": "a\qb"}, "files": []})")
                                       << false << true;

    // Left to the general reader, which refuses them.
    QTest::newRow("not JSON") << QByteArray("{ \"format\": 1, ") << false << false;
    // Valid JSON, but a manifest has to be an object.
    QTest::newRow("an array") << QByteArray("[1, 2]") << false << false;
    QTest::newRow("text after the end") << QByteArray(R"({"format": 1, "files": []} x)") << false << false;
    QTest::newRow("a later format") << QByteArray(R"({"format": 3, "files": []})") << false << false;
    QTest::newRow("no format") << QByteArray(R"({"files": []})") << false << false;
    QTest::newRow("no files") << QByteArray(R"({"format": 1})") << false << false;
    QTest::newRow("a path out of BR") << QByteArray(
        R"({"format": 1, "files": [{"path": "../x", "size": 1, "xxh3": "00"}]})")
                                      << false << false;
    // Goes down one folder and up two, which amounts to "../x"; looking only at the start of the
    // path would miss it.
    QTest::newRow("a path out of BR, deeper")
        << QByteArray(R"({"format": 1, "files": [{"path": "a/../../x", "size": 1, "xxh3": "00"}]})") << false << false;
    QTest::newRow("an absolute path") << QByteArray(
        R"({"format": 1, "files": [{"path": "/etc/x", "size": 1, "xxh3": "00"}]})")
                                      << false << false;
    QTest::newRow("a path with a dot") << QByteArray(
        R"({"format": 1, "files": [{"path": "./A", "size": 1, "xxh3": "00"}]})")
                                       << false << false;
    // Between the two slashes lies an empty part, which is refused like the one after a slash at
    // the end.
    QTest::newRow("a path with two slashes")
        << QByteArray(R"({"format": 1, "files": [{"path": "SUB//A", "size": 1, "xxh3": "00"}]})") << false << false;
    QTest::newRow("a path ending in a slash")
        << QByteArray(R"({"format": 1, "files": [{"path": "SUB/", "size": 1, "xxh3": "00"}]})") << false << false;
    QTest::newRow("an empty path") << QByteArray(R"({"format": 1, "files": [{"path": "", "size": 1, "xxh3": "00"}]})")
                                   << false << false;
    QTest::newRow("no path") << QByteArray(R"({"format": 1, "files": [{"size": 1, "xxh3": "00"}]})") << false << false;
    QTest::newRow("no size") << QByteArray(R"({"format": 1, "files": [{"path": "A", "xxh3": "00"}]})") << false
                             << false;
    QTest::newRow("no checksum") << QByteArray(R"({"format": 1, "files": [{"path": "A.BR0", "size": 1}]})") << false
                                 << false;
    QTest::newRow("a checksum that is not hex")
        << QByteArray(R"({"format": 1, "files": [{"path": "A", "size": 1, "xxh3": "0g"}]})") << false << false;
    // One followed by 16 zeros in hex is 2^64, one more than 64 bits can hold. Sixteen digits are
    // the most that fit.
    QTest::newRow("a checksum of 17 digits")
        << QByteArray(R"({"format": 1, "files": [{"path": "A", "size": 1, "xxh3": "10000000000000000"}]})") << false
        << false;
    QTest::newRow("a size with a fraction")
        << QByteArray(R"({"format": 1, "files": [{"path": "A", "size": 1.5, "xxh3": "1"}]})") << false << false;
    // Far above the largest qint64, about 9.2e18, so it has to be refused before any conversion to
    // an integer.
    QTest::newRow("a size beyond any file")
        << QByteArray(R"({"format": 1, "files": [{"path": "A", "size": 1e300, "xxh3": "1"}]})") << false << false;
    QTest::newRow("a format nearly 1") << QByteArray(R"({"format": 1.0000001, "files": []})") << false << false;
    QTest::newRow("a negative size") << QByteArray(
        R"({"format": 1, "files": [{"path": "A.BR0", "size": -1, "xxh3": "00"}]})")
                                     << false << false;
    // JSON allows no leading zero, so this must be read neither as 12 nor as the octal 10.
    QTest::newRow("a size with a leading zero")
        << QByteArray(R"({"format": 1, "files": [{"path": "A", "size": 012, "xxh3": "1"}]})") << false << false;
    QTest::newRow("a file that is a number") << QByteArray(R"({"format": 1, "files": [3]})") << false << false;
    QTest::newRow("a text without its end") << QByteArray(R"({"format": 1, "song": {"title": "ab)") << false << false;
    QTest::newRow("a missing comma") << QByteArray(R"({"format": 1 "files": []})") << false << false;
    QTest::newRow("a trailing comma") << QByteArray(R"({"format": 1, "files": [],})") << false << false;
    QTest::newRow("empty") << QByteArray() << false << false;
}

void TestManifestReading::quickReaderAgrees()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, quick);
    QFETCH(bool, readable);

    BackupManifest general;
    QString error;
    // The general reader runs first because its result is the reference for both other readings.
    QCOMPARE(BackupManifestInternal::readGenerally(json, general, &error), readable);
    // A refusal has to give a reason, and a successful reading must leave the text empty.
    QCOMPARE(error.isEmpty(), readable);

    // Refusing leaves what the caller passed in.
    BackupManifest quickly;
    quickly.songTitle = QStringLiteral("untouched");
    QCOMPARE(BackupManifestInternal::readQuickly(json, quickly), quick);
    if (quick) {
        const QString differs = difference(quickly, general);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    } else {
        QCOMPARE(quickly.songTitle, QStringLiteral("untouched"));
        // Some rows fail in the middle of the file list, such as the size 1e3, so a half-read list
        // must not reach the caller.
        QVERIFY(quickly.files.empty());
    }

    // The one entry point gives the general reader's answer in every case.
    BackupManifest read;
    QString readError;
    QCOMPARE(BackupManifest::fromJson(json, read, &readError), readable);
    // The same text as from the general reader, so a user sees no trace of which reader looked at
    // the manifest first.
    QCOMPARE(readError, error);
    if (readable) {
        const QString differs = difference(read, general);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
}

void TestManifestReading::writtenManifestsAreReadQuickly()
{
    // What Corvane writes is read back as it was, by the quick reader.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const BackupManifest written = sample();
    QVERIFY(WriteBackupManifest(dir.path(), written));
    // The bytes are taken from the disk and given straight to the quick reader. Through
    // ReadBackupManifest a refusal by the quick reader would go unnoticed, as the general reader
    // would step in.
    const QByteArray json = TestSupport::readFile(dir.filePath(QLatin1String(BackupManifestName)));
    BackupManifest quickly;
    QVERIFY(BackupManifestInternal::readQuickly(json, quickly));
    QString differs = difference(quickly, written);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    BackupManifest read;
    QCOMPARE(ReadBackupManifest(dir.path(), read), ManifestStatus::Read);
    differs = difference(read, written);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// Lets ManifestStatus be the type of a data column. It has to stand at global scope and before the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(ManifestStatus)

void TestManifestReading::findsTheManifestFile_data()
{
    // What lies in the backup folder: "name=kind", kind being a manifest
    // that reads ("good"), text that does not ("bad"), a link to a good
    // manifest beside it, a folder, a pipe or a file far too large.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<ManifestStatus>("expected");
    const QString name = QLatin1String(BackupManifestName);
    // A second file beside the exact name, which needs a file system that tells capitals from
    // small letters.
    const QString upper = name.toUpper();
    QTest::newRow("as written") << QStringList{name + u"=good"} << ManifestStatus::Read;
    QTest::newRow("in another case") << QStringList{upper + u"=good"} << ManifestStatus::Read;
    QTest::newRow("none") << QStringList{QStringLiteral("BR=folder")} << ManifestStatus::Missing;
    QTest::newRow("not a manifest") << QStringList{name + u"=bad"} << ManifestStatus::Unreadable;
    QTest::newRow("the exact name wins") << QStringList{name + u"=good", upper + u"=bad"} << ManifestStatus::Read;
    // A bad manifest under the exact name is reported, not passed over for the good one in another
    // case.
    QTest::newRow("the exact name wins, unreadable")
        << QStringList{name + u"=bad", upper + u"=good"} << ManifestStatus::Unreadable;
    // The file behind the link is a good manifest, so the status can only come from refusing to
    // follow links.
    QTest::newRow("a link") << QStringList{QStringLiteral("target=good"), name + u"=link"}
                            << ManifestStatus::Unreadable;
    QTest::newRow("a link in another case")
        << QStringList{QStringLiteral("target=good"), upper + u"=link"} << ManifestStatus::Unreadable;
    QTest::newRow("a folder") << QStringList{name + u"=folder"} << ManifestStatus::Unreadable;
    QTest::newRow("a folder, another case readable")
        << QStringList{name + u"=folder", upper + u"=good"} << ManifestStatus::Unreadable;
    // Opening a pipe for reading normally waits for a writer, and none comes here: a reader that
    // does not look at the file type first would hang.
    QTest::newRow("a pipe") << QStringList{name + u"=pipe"} << ManifestStatus::Unreadable;
    QTest::newRow("far too large") << QStringList{name + u"=huge"} << ManifestStatus::Unreadable;
}

void TestManifestReading::findsTheManifestFile()
{
    QFETCH(QStringList, entries);
    QFETCH(ManifestStatus, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray good = sample().toJson();
    for (const QString &entry : entries) {
        // "target=good" splits into the file name before the sign and the kind after it. The
        // entries are made in the order of the list.
        const QString path = dir.filePath(entry.section(u'=', 0, 0));
        const QString kind = entry.section(u'=', 1);
        // A kind that is not in this chain makes no file, so a misspelt one in a new row would
        // look like a missing manifest. The link's target is relative and is found in the same
        // folder.
        if (kind == u"good")
            QVERIFY(TestSupport::writeFile(path, good));
        else if (kind == u"bad")
            QVERIFY(TestSupport::writeFile(path, "{ not a manifest"));
        else if (kind == u"link")
            QVERIFY(QFile::link(QStringLiteral("target"), path));
        else if (kind == u"folder")
            QVERIFY(TestSupport::makeDir(path));
        else if (kind == u"pipe")
            QVERIFY(TestSupport::makeFifo(path));
        else if (kind == u"huge")
            QVERIFY(TestSupport::makeSparseFile(path, qint64(9) << 20));
    }
    BackupManifest manifest;
    QString error;
    QCOMPARE(ReadBackupManifest(dir.path(), manifest, &error), expected);
    // A missing manifest is no error and leaves the text empty; only an unreadable one comes with
    // a reason.
    QCOMPARE(error.isEmpty(), expected != ManifestStatus::Unreadable);
    if (expected == ManifestStatus::Read) {
        const QString differs = difference(manifest, sample());
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
}

void TestManifestReading::numbersInErrorsAsWritten_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    QTest::newRow("a size of 1e300")
        << QByteArray(R"({"format": 1, "files": [{"path": "A.BR0", "size": 1e300, "xxh3": "1"}]})")
        << QStringLiteral("It lists the file \"A.BR0\" with the size 1e+300, which is not a whole number of bytes "
                          "that a file can have");
    // 2.25 has an exact binary form, so the message can repeat it digit for digit.
    QTest::newRow("a size with a fraction")
        << QByteArray(R"({"format": 1, "files": [{"path": "A.BR0", "size": 2.25, "xxh3": "1"}]})")
        << QStringLiteral("It lists the file \"A.BR0\" with the size 2.25, which is not a whole number of bytes "
                          "that a file can have");
    QTest::newRow("a negative size")
        << QByteArray(R"({"format": 1, "files": [{"path": "A.BR0", "size": -7, "xxh3": "1"}]})")
        << QStringLiteral("It lists the file \"A.BR0\" with the size -7, which is not a whole number of bytes "
                          "that a file can have");
    // With the usual six significant digits this number would be shown as 1, and the message would
    // claim that format 1 cannot be read.
    QTest::newRow("format 1.0000001") << QByteArray(R"({"format": 1.0000001, "files": []})")
                                      << QStringLiteral(
                                             "Its format 1.0000001 is not one this version of Corvane reads");
    QTest::newRow("format 3") << QByteArray(R"({"format": 3, "files": []})")
                              << QStringLiteral("Its format 3 is not one this version of Corvane reads");
    // No integer type holds this number, so the message has to be made from the double; the
    // exponent comes out with a plus sign.
    QTest::newRow("format 1e300") << QByteArray(R"({"format": 1e300, "files": []})")
                                  << QStringLiteral("Its format 1e+300 is not one this version of Corvane reads");
}

void TestManifestReading::numbersInErrorsAsWritten()
{
    // A number is never shown as another one: not rounded, not wrapped.
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    BackupManifest manifest;
    QString read;
    QVERIFY(!BackupManifest::fromJson(json, manifest, &read));
    QCOMPARE(read, error);
}

// The tests need an event loop at most and no window, so this main runs without a display.
QTEST_GUILESS_MAIN(TestManifestReading)
#include "tst_manifestReading.moc"
