// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/SongFolderFiles.h"
#include "common/Messages.h"
#include "platform/FolderListing.h"
#include "support/CardFixture.h"
#include "support/TestDoubles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QScopeGuard>

#include <sys/mount.h>
#include <sys/stat.h>

namespace {

// Builds an information file whose seven model bytes, 32 to 38, are set raw. Rows can thus hold
// blanks, NULs or a full seven characters, whatever the fixture would do with a model string. A
// field longer than seven bytes is cut.
QByteArray infoWithModelField(const QByteArray &field)
{
    QByteArray bytes = CardFixture::songInfoBytes(QString(), QStringLiteral("NAME"));
    // The loop runs over the whole field and not just the given bytes, so a short value ends in
    // NUL: "BR-900" fills 32 to 37 and 38 becomes zero, while "BR-9000" leaves no terminator.
    for (int i = 0; i < 7; ++i)
        bytes[32 + i] = i < field.size() ? field[i] : '\0';
    return bytes;
}

}  // namespace

// Tests the readers and writers for a song folder's information and title files. Qt Test runs the
// private slots and feeds a slot from the one of the same name ending in _data. Tests that touch
// the disk build their own temporary folder, so they share no state and none depends on another
// having run.
class TestSongFolderFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test.
    void initTestCase() { TestSupport::initTestEnvironment(); }

    // The text ends at the first NUL or after the given length, whichever comes first. Trailing
    // blanks belong to the text, which is why names read later in these tests still carry their
    // padding.
    void fixedText()
    {
        QCOMPARE(FixedText("AB\0\0\0\0\0\0", 8), QStringLiteral("AB"));
        QCOMPARE(FixedText("ABCDEF  ", 8), QStringLiteral("ABCDEF  "));
        QCOMPARE(FixedText("ABCDEFGHIJ", 8), QStringLiteral("ABCDEFGH"));
        // A NUL in the first place gives an empty text, whatever follows it.
        QCOMPARE(FixedText("\0ABC", 4), QString());
        // The length is passed because the literal holds a NUL; without it the array would end
        // after "900" and the "yy" behind it would be lost.
        const QByteArray buffer("xxBR-900\0yy", 11);
        // Offset 2 and length 7 cover bytes 2 to 8, the last of which is the NUL, so six
        // characters remain.
        QCOMPARE(FixedText(buffer, 2, 7), QStringLiteral("BR-900"));
        QCOMPARE(FixedText(buffer, 9, 7), QStringLiteral("yy"));  // cut at the buffer's end
    }

    // The two files hold different models and names, so each result shows which of them was used.
    // Reading, detecting and writing have to pick the same one.
    void bothInfoNamesPreferSonginf2()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        QVERIFY(TestSupport::writeFile(folder + QStringLiteral("/songinf2.br0"),
                                       CardFixture::songInfoBytes(QStringLiteral("BR-800"), QStringLiteral("TWO"))));
        QVERIFY(TestSupport::writeFile(folder + QStringLiteral("/SONGINFO.BR0"),
                                       CardFixture::songInfoBytes(QStringLiteral("BR-532"), QStringLiteral("ONE"))));
        RecordingMessagePresenter messages;
        QCOMPARE(SongInfoFilePath(FolderListing(folder)), folder + QStringLiteral("/songinf2.br0"));
        QCOMPARE(ReadSongName(folder, messages), QStringLiteral("TWO     "));
        QCOMPARE(DetectCreatedWith(folder), QStringLiteral("BR-800"));
        QVERIFY(WriteSongName(QStringLiteral("NEW"), folder));
        // The name field is the eight bytes from offset 48, padded with blanks.
        QCOMPARE(TestSupport::readFile(folder + QStringLiteral("/songinf2.br0")).mid(48, 8), QByteArray("NEW     "));
        // The file that was not picked keeps its old name; a write does not bring the two into
        // line.
        QCOMPARE(TestSupport::readFile(folder + QStringLiteral("/SONGINFO.BR0")).mid(48, 8), QByteArray("ONE     "));
        QVERIFY(messages.messages.isEmpty());
    }

    void infoNamesIgnoreLetterCase()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        QVERIFY(TestSupport::writeFile(folder + QStringLiteral("/SongInf2.BR0"),
                                       CardFixture::songInfoBytes(QStringLiteral("BR-864"), QStringLiteral("MIXED"))));
        RecordingMessagePresenter messages;
        // The folder is given with a trailing slash here, which must not upset the lookup.
        QCOMPARE(ReadSongName(folder + u'/', messages), QStringLiteral("MIXED   "));
        QCOMPARE(DetectCreatedWith(folder), QStringLiteral("BR-864"));
        // A folder named like the information file is not one.
        QTemporaryDir other;
        // The preferred name is taken by a folder, so the lookup has to pass over it and go on to
        // SONGINFO.BR0.
        QVERIFY(TestSupport::makeDir(other.path() + QStringLiteral("/songinf2.br0")));
        QVERIFY(
            TestSupport::writeFile(other.path() + QStringLiteral("/SONGINFO.BR0"),
                                   CardFixture::songInfoBytes(QStringLiteral("BR-600"), QStringLiteral("FALLBACK"))));
        QCOMPARE(ReadSongName(other.path(), messages), QStringLiteral("FALLBACK"));
    }

    // The folder exists but has no information file. That is reported to the user, unlike a folder
    // that does not exist at all, which missingFolder() expects to pass in silence.
    void folderWithoutInfoFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/empty song");
        QVERIFY(TestSupport::makeDir(folder));
        RecordingMessagePresenter messages;
        // "0" is the result for a missing file; an empty string would mean a file was read and its
        // name field is blank with NULs.
        QCOMPARE(ReadSongName(folder, messages), QStringLiteral("0"));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].kind, MessagePresenter::Kind::Error);
        QCOMPARE(messages.messages[0].text, QStringLiteral("Couldn't open songinfo file in ") + folder);
        QVERIFY(!WriteSongName(QStringLiteral("NAME"), folder));
        // A failed write must not leave anything behind. The Hidden filter makes a leftover dot
        // file count too.
        QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QCOMPARE(DetectCreatedWith(folder), QStringLiteral("???"));
    }

    // With no folder the name is empty instead of "0" and no message is shown, so callers can tell
    // the two cases apart.
    void missingFolder()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/nothing");
        RecordingMessagePresenter messages;
        QCOMPARE(ReadSongName(folder, messages), QString());
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(ReadSongTitle(folder), QString());
        QCOMPARE(DetectCreatedWith(folder), QStringLiteral("???"));
        QVERIFY(!WriteSongName(QStringLiteral("X"), folder));
        QVERIFY(!WriteSongTitle(folder, QStringLiteral("X")));
        // Neither writer may create the folder in order to store its file.
        QVERIFY(!QFileInfo::exists(folder));
    }

    void songNameField_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("eight letters with blanks") << QByteArray("AB CD   ") << QStringLiteral("AB CD   ");
        // The explicit size keeps the NULs; without it the array would be two bytes long and the
        // replace in the test would shorten the file.
        QTest::newRow("NUL terminated") << QByteArray("AB\0\0\0\0\0\0", 8) << QStringLiteral("AB");
        QTest::newRow("all NUL") << QByteArray(8, '\0') << QString();
    }
    void songNameField()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, name);
        QTemporaryDir dir;
        QByteArray bytes = CardFixture::songInfoBytes(QStringLiteral("BR-800"), QString());
        // The raw field goes in after the file is built, as the fixture pads a name with blanks
        // and could not give the NUL rows. Each row is eight bytes long, so the offsets behind the
        // field stay put.
        bytes.replace(48, 8, field);
        QVERIFY(TestSupport::writeFile(dir.path() + QStringLiteral("/songinf2.br0"), bytes));
        RecordingMessagePresenter messages;
        QCOMPARE(ReadSongName(dir.path(), messages), name);
    }

    // The stored name is trimmed at both ends, cut to eight characters and padded with blanks. The
    // lengths vary to show that the size of the file does not matter as long as the field fits.
    void writeSongNameChangesOnlyTheField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<int>("length");
        QTest::newRow("trimmed and padded") << QStringLiteral("  AB ") << QByteArray("AB      ") << 468;
        QTest::newRow("cut to eight") << QStringLiteral("ABCDEFGHIJ") << QByteArray("ABCDEFGH") << 468;
        QTest::newRow("empty") << QString() << QByteArray("        ") << 468;
        // Tab, carriage return and line feed go as white space at the ends. At 2000 bytes the file
        // is longer than the 468 that ReadSongInfoBytes() returns, so a writer that stored only
        // that buffer would lose the rest.
        QTest::newRow("control characters") << QStringLiteral("\tX\r\n") << QByteArray("X       ") << 2000;
        // 56 is 48 + 8, the shortest file that holds the whole name field. It must not grow to 468
        // bytes.
        QTest::newRow("file of 56 bytes") << QStringLiteral("SHORT") << QByteArray("SHORT   ") << 56;
    }
    void writeSongNameChangesOnlyTheField()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        QFETCH(int, length);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/SONGINFO.BR0");
        QByteArray before = CardFixture::songInfoBytes(QStringLiteral("BR-900"), QStringLiteral("OLDNAME!"), length);
        // Bytes past 468 get a running pattern, so lost or shifted data shows up in the
        // comparison. The value wraps at 256: byte 468 becomes 212. For lengths of 468 and 56 the
        // loop does nothing.
        for (int i = 468; i < length; ++i)
            before[i] = char(i);
        QVERIFY(TestSupport::writeFile(path, before));
        QVERIFY(WriteSongName(name, dir.path()));
        const QByteArray after = TestSupport::readFile(path);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.mid(48, 8), field);
        // Everything before byte 48 and from byte 56 on must be the same as before the write.
        QCOMPARE(after.left(48), before.left(48));
        QCOMPARE(after.mid(56), before.mid(56));
    }

    // A file shorter than 468 bytes is still read successfully, and the part it lacks comes back
    // as zeros.
    void shortInfoFileLeavesZeros()
    {
        QTemporaryDir dir;
        const QString longSong = dir.path() + QStringLiteral("/long");
        const QString shortSong = dir.path() + QStringLiteral("/short");
        QVERIFY(
            TestSupport::writeFile(longSong + QStringLiteral("/songinf2.br0"),
                                   CardFixture::songInfoBytes(QStringLiteral("BR-800"), QStringLiteral("LONGNAME"))));
        // 30 bytes: the model and name fields are missing.
        QVERIFY(
            TestSupport::writeFile(shortSong + QStringLiteral("/songinf2.br0"),
                                   CardFixture::songInfoBytes(QStringLiteral("BR-800"), QStringLiteral("SHORT"), 30)));

        // One buffer serves both reads, the long file first. Were it not cleared, LONGNAME would
        // still stand at offset 48 after the short file was read.
        QByteArray buffer;
        QVERIFY(ReadSongInfoBytes(longSong + QStringLiteral("/songinf2.br0"), buffer));
        QCOMPARE(buffer.size(), 468);
        QCOMPARE(buffer.mid(48, 8), QByteArray("LONGNAME"));
        QVERIFY(ReadSongInfoBytes(shortSong + QStringLiteral("/songinf2.br0"), buffer));
        QCOMPARE(buffer.size(), 468);
        // 468 - 30 = 438 bytes were not in the file and have to be zero.
        QCOMPARE(buffer.mid(30), QByteArray(438, '\0'));

        RecordingMessagePresenter messages;
        QCOMPARE(ReadSongName(longSong, messages), QStringLiteral("LONGNAME"));
        QCOMPARE(DetectCreatedWith(longSong), QStringLiteral("BR-800"));
        QCOMPARE(ReadSongName(shortSong, messages), QString());
        QCOMPARE(DetectCreatedWith(shortSong), QString());

        QVERIFY(!ReadSongInfoBytes(dir.path() + QStringLiteral("/none"), buffer));
        // A failed read also leaves a zeroed buffer of full size, not the bytes of the previous
        // file.
        QCOMPARE(buffer, QByteArray(468, '\0'));
    }

    // Only a model of exactly "BR-900" is refined by looking at the other files in the folder. Any
    // other model is returned as stored, without the blanks around it.
    void detectCreatedWith_data()
    {
        QTest::addColumn<QByteArray>("modelField");
        QTest::addColumn<QStringList>("files");
        // Size of EFFECTS2.BR0 where a row lists it; the other files are there for their names
        // only.
        QTest::addColumn<qint64>("effects2Size");
        QTest::addColumn<QString>("expected");
        const QStringList none;
        const QStringList effects2 = {QStringLiteral("EFFECTS2.BR0")};
        // Both marks are present here, which fixes the order of the checks: the Micro BR files
        // come before the size of EFFECTS2.BR0.
        QTest::newRow("SONGPRM wins over BR-600 effects")
            << QByteArray("BR-900") << QStringList{QStringLiteral("SONGPRM.BR1"), QStringLiteral("EFFECTS2.BR0")}
            << qint64(24672) << QStringLiteral("Micro BR");
        QTest::newRow("EFFECTS3") << QByteArray("BR-900") << QStringList{QStringLiteral("EFFECTS3.BR1")} << qint64(0)
                                  << QStringLiteral("Micro BR");
        QTest::newRow("ARRANGE3 lower case") << QByteArray("BR-900") << QStringList{QStringLiteral("arrange3.br1")}
                                             << qint64(0) << QStringLiteral("Micro BR");
        QTest::newRow("BR-600 effects") << QByteArray("BR-900") << effects2 << qint64(24672)
                                        << QStringLiteral("BR-600");
        // 24672 bytes means BR-600, one byte less means BR-900. Without EFFECTS2.BR0 the two can't
        // be told apart, hence "BR-900/600" in the next row.
        QTest::newRow("one byte shorter")
            << QByteArray("BR-900") << effects2 << qint64(24671) << QStringLiteral("BR-900");
        QTest::newRow("none of the files") << QByteArray("BR-900") << none << qint64(0) << QStringLiteral("BR-900/600");
        QTest::newRow("BR-800 whatever files")
            << QByteArray("BR-800") << QStringList{QStringLiteral("SONGPRM.BR1"), QStringLiteral("EFFECTS2.BR0")}
            << qint64(24672) << QStringLiteral("BR-800");
        // An empty model stays empty even though the effects file would match a BR-600.
        QTest::newRow("NUL model field") << QByteArray(7, '\0') << effects2 << qint64(24672) << QString();
        QTest::newRow("blank padded") << QByteArray(" BR-80 ") << none << qint64(0) << QStringLiteral("BR-80");
        // The model is compared with letter case, unlike the file names, so this one is not
        // refined.
        QTest::newRow("lower case br-900")
            << QByteArray("br-900") << effects2 << qint64(24672) << QStringLiteral("br-900");
        // All seven bytes are used and there is no NUL. A comparison of the first six characters
        // alone would take this for a BR-900.
        QTest::newRow("seven characters") << QByteArray("BR-9000") << none << qint64(0) << QStringLiteral("BR-9000");
    }
    void detectCreatedWith()
    {
        QFETCH(QByteArray, modelField);
        QFETCH(QStringList, files);
        QFETCH(qint64, effects2Size);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString folder = dir.path();
        QVERIFY(TestSupport::writeFile(folder + QStringLiteral("/SONGINFO.BR0"), infoWithModelField(modelField)));
        for (const QString &file : files) {
            // Files other than EFFECTS2.BR0 get ten bytes, as their presence alone decides.
            const qint64 size =
                file.compare(QLatin1String("EFFECTS2.BR0"), Qt::CaseInsensitive) == 0 ? effects2Size : 10;
            QVERIFY(TestSupport::writeFile(folder + u'/' + file, QByteArray(size, 'e')));
        }
        QCOMPARE(DetectCreatedWith(folder), expected);
        const FolderListing listing(folder);
        // The three overloads take a path, a listing, or a listing with the information bytes
        // already read. They must agree for every row.
        QCOMPARE(DetectCreatedWith(listing), expected);
        QByteArray info;
        QVERIFY(ReadSongInfoBytes(SongInfoFilePath(listing), info));
        QCOMPARE(DetectCreatedWith(listing, info), expected);
    }

    // Each character in these rows is one UTF-16 unit and one Windows-1252 byte. The size check in
    // the test relies on that, so a row with, say, an emoji would fail there.
    void titleRoundTrip_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain") << QStringLiteral("Demo take");
        QTest::newRow("blanks kept") << QStringLiteral("  spaced out  ");
        QTest::newRow("accents and euro") << QStringLiteral("Café au lait – 5 € “quoted” ÿ");
        QTest::newRow("line breaks") << QStringLiteral("line one\r\nline two");
    }
    void titleRoundTrip()
    {
        QFETCH(QString, title);
        QTemporaryDir dir;
        QVERIFY(WriteSongTitle(dir.path(), title));
        const QByteArray bytes = TestSupport::readFile(dir.path() + QStringLiteral("/SongInfo.dat"));
        QCOMPARE(bytes.left(8), QByteArray("RAvU0.92"));
        // An eight byte header and then one byte per character: "Demo take" gives 8 + 9 = 17. An
        // empty title still writes the header.
        QCOMPARE(bytes.size(), 8 + title.size());
        QCOMPARE(ReadSongTitle(dir.path()), title);
    }

    void titleBytesAreWindows1252()
    {
        QTemporaryDir dir;
        // The euro sign tells Windows-1252 from Latin-1: it is byte 0x80 in the first and does not
        // exist in the second.
        QVERIFY(WriteSongTitle(dir.path(), QStringLiteral("é€")));
        QCOMPARE(TestSupport::readFile(dir.path() + QStringLiteral("/SongInfo.dat")), QByteArray("RAvU0.92\xE9\x80"));

        // What the Windows program wrote, any header.
        QVERIFY(TestSupport::writeFile(dir.path() + QStringLiteral("/SongInfo.dat"),
                                       QByteArray("SBaR0.90Caf\xE9 \x80 \x93ok\x94")));
        // The header is skipped by its length and its text is not compared, so a title behind
        // another header is read as well.
        QCOMPARE(ReadSongTitle(dir.path()), QStringLiteral("Café € “ok”"));
    }

    void unencodableCharactersBecomeQuestionMarks()
    {
        QTemporaryDir dir;
        // The second character is a surrogate pair in the string, yet it must become a single "?".
        // The escapes take exactly four and eight digits, so the B and C behind them are letters
        // of the title.
        QVERIFY(WriteSongTitle(dir.path(), QStringLiteral("A\u4E2DB\U0001F3B8C")));
        QCOMPARE(TestSupport::readFile(dir.path() + QStringLiteral("/SongInfo.dat")), QByteArray("RAvU0.92A?B?C"));
    }

    // A file shorter than the header, or one with nothing behind it, gives an empty title and not
    // an error.
    void titleFileEdgeCases()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/SongInfo.dat");
        QVERIFY(TestSupport::writeFile(path, "12345"));
        QCOMPARE(ReadSongTitle(dir.path()), QString());
        QVERIFY(TestSupport::writeFile(path, "12345678"));
        QCOMPARE(ReadSongTitle(dir.path()), QString());
        // Eight header bytes and three of title make 11. The title runs to the end of the file, so
        // a NUL inside it is kept, whereas FixedText() would stop there.
        QVERIFY(TestSupport::writeFile(path, QByteArray("xxxxxxxxA\0B", 11)));
        QCOMPARE(ReadSongTitle(dir.path()), QStringLiteral("A") + QChar(0) + QStringLiteral("B"));
        QCOMPARE(ReadSongTitle(dir.path() + u'/'), QStringLiteral("A") + QChar(0) + QStringLiteral("B"));
    }

    void titleFileInOtherLetterCase()
    {
        QTemporaryDir dir;
        QVERIFY(TestSupport::writeFile(dir.path() + QStringLiteral("/SONGINFO.DAT"), "RAvU0.92old title"));
        QCOMPARE(ReadSongTitle(dir.path()), QStringLiteral("old title"));
        // The writer has to reuse the file that is there; on a file system with case-sensitive
        // names a fixed spelling would leave two title files. The new title is also shorter than
        // the old one, so leftover bytes would show in the last check.
        QVERIFY(WriteSongTitle(dir.path(), QStringLiteral("new")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("SONGINFO.DAT")});
        QCOMPARE(ReadSongTitle(dir.path()), QStringLiteral("new"));
    }

    // Storable characters are those from blank to "~". The result names each other character once,
    // in the order it first appears.
    void charactersNotStorableInSongName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notStorable");
        QTest::newRow("plain") << QStringLiteral("MY SONG") << QString();
        QTest::newRow("every printable") << QStringLiteral(" ~!09AZaz{}") << QString();
        QTest::newRow("empty") << QString() << QString();
        // The capital and the small letter count as two characters, the repeated "é" as one.
        QTest::newRow("accents, once each") << QStringLiteral("Été été") << QStringLiteral("Éé");
        QTest::newRow("order of appearance") << QStringLiteral("ü-ß-ü-é") << QStringLiteral("üßé");
        QTest::newRow("tab and DEL") << QStringLiteral("A\tB\x7F") << QStringLiteral("\t\x7F");
        QTest::newRow("Latin-1 byte range") << QStringLiteral("\u00A0x\u00FF") << QStringLiteral("\u00A0\u00FF");
        // The result must hold the whole surrogate pair; working by QChar could report its halves
        // separately.
        QTest::newRow("outside the BMP, kept whole")
            << QStringLiteral("A\U0001F3B8B\U0001F3B8") << QStringLiteral("\U0001F3B8");
    }
    void charactersNotStorableInSongName()
    {
        QFETCH(QString, name);
        QFETCH(QString, notStorable);
        QCOMPARE(CharactersNotStorableInSongName(name), notStorable);
    }

    // Titles allow more than song names: whatever has a Windows-1252 byte, control characters
    // included.
    void charactersNotStorableInTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("notStorable");
        QTest::newRow("ASCII") << QStringLiteral("A song, take 2") << QString();
        QTest::newRow("code page letters") << QStringLiteral("Café “ok” € – ÿ") << QString();
        QTest::newRow("control characters are bytes") << QStringLiteral("a\tb\r\n") << QString();
        QTest::newRow("CJK once") << QStringLiteral("A\u4E2DB\u4E2D") << QStringLiteral("\u4E2D");
        QTest::newRow("order of appearance") << QStringLiteral("\u0416é\u4E2D\u0416") << QStringLiteral("\u0416\u4E2D");
        QTest::newRow("outside the BMP, kept whole") << QStringLiteral("x\U0001F3B8y") << QStringLiteral("\U0001F3B8");
    }
    void charactersNotStorableInTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, notStorable);
        QCOMPARE(CharactersNotStorableInTitle(title), notStorable);
        // The check agrees with what the writer stores: every character it
        // does not name reads back unchanged, every one it names is a "?".
        QTemporaryDir dir;
        QVERIFY(WriteSongTitle(dir.path(), title));
        QString expected;
        for (const uint value : title.toUcs4()) {
            const char32_t codePoint = char32_t(value);
            const QString one = QString::fromUcs4(&codePoint, 1);
            expected += notStorable.contains(one) ? QStringLiteral("?") : one;
        }
        QCOMPARE(ReadSongTitle(dir.path()), expected);
    }

    // Why a write failed, in the system's words, for what a caller can meet.
    void writersReportTheReason_data()
    {
        QTest::addColumn<QString>("entry");  // what stands where the file belongs
        QTest::addColumn<QString>("nameReason");
        QTest::addColumn<QString>("titleReason");
        const QString missing = QStringLiteral("No such file or directory");
        QTest::newRow("no folder") << QStringLiteral("no folder") << missing << missing;
        // A folder named like the song information file is no such file.
        QTest::newRow("a folder of that name")
            << QStringLiteral("folder") << missing << QStringLiteral("Is a directory");
        QTest::newRow("a link") << QStringLiteral("link") << QStringLiteral("Is a symbolic link")
                                << QStringLiteral("Is a symbolic link");
        QTest::newRow("a pipe") << QStringLiteral("pipe") << QStringLiteral("Not a regular file")
                                << QStringLiteral("Not a regular file");
    }
    void writersReportTheReason()
    {
        QFETCH(QString, entry);
        QFETCH(QString, nameReason);
        QFETCH(QString, titleReason);
        QTemporaryDir dir;
        QString folder = dir.path() + QStringLiteral("/song");
        // Target of the link, kept outside the song folder. A writer that followed the link would
        // change its text, which the last check would notice.
        QVERIFY(TestSupport::writeFile(dir.path() + QStringLiteral("/target"), "untouched"));
        // Captures by reference, so it uses the value that folder has at the time of the call.
        const auto place = [&](const QString &name) {
            const QString path = folder + u'/' + name;
            if (entry == QLatin1String("folder"))
                return TestSupport::makeDir(path);
            // A relative link is resolved from the folder it stands in, so "../target" leads from
            // song to the file beside it.
            if (entry == QLatin1String("link"))
                return QFile::link(QStringLiteral("../target"), path);
            // Opening a pipe for writing normally waits for a reader. A writer that did so would
            // hang here instead of reporting a reason.
            return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
        };
        if (entry == QLatin1String("no folder")) {
            folder = dir.path() + QStringLiteral("/missing");
        } else {
            QVERIFY(TestSupport::makeDir(folder));
            QVERIFY(place(QStringLiteral("songinf2.br0")));
            QVERIFY(place(QStringLiteral("SongInfo.dat")));
        }
        QString nameError;
        QVERIFY(!WriteSongName(QStringLiteral("NEW"), folder, &nameError));
        QCOMPARE(nameError, nameReason);
        QString titleError;
        QVERIFY(!WriteSongTitle(folder, QStringLiteral("Title"), &titleError));
        QCOMPARE(titleError, titleReason);
        QCOMPARE(TestSupport::readFile(dir.path() + QStringLiteral("/target")), QByteArray("untouched"));
    }

    // A full card and a read-only card, on a 1 MiB tmpfs.
    void writersReportDiskFullAndReadOnly()
    {
        QTemporaryDir dir;
        const QString card = dir.path() + QStringLiteral("/card");
        QVERIFY(TestSupport::makeDir(card));
        const QByteArray mountPoint = QFile::encodeName(card);
        if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("A 1 MiB tmpfs cannot be mounted here (needs root): no full or read-only card to write to");
        // Declared after dir and so run before it is destroyed: the mount is gone by the time the
        // temporary folder is removed. It also runs when a failed check returns early.
        const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
        const QString song = card + QStringLiteral("/SONG0001.BR0");
        QVERIFY(TestSupport::makeDir(song));
        const QByteArray info = CardFixture::songInfoBytes(QStringLiteral("BR-800"), QStringLiteral("OLD"));
        // The information file has to be stored before the card is filled up.
        QVERIFY(TestSupport::writeFile(song + QStringLiteral("/SONGINFO.BR0"), info));
        {
            QFile filler(card + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(64 * 1024, 'f');
            // flush() hands the block to the system; write() alone may only fill QFile's buffer
            // and not notice that the space has run out. The enclosing block then closes the file,
            // as a file open for writing would make the read-only remount fail.
            while (filler.write(block) == block.size() && filler.flush()) { }
        }
        QString error;
        QVERIFY(!WriteSongTitle(song, QStringLiteral("A title"), &error));
        QCOMPARE(error, QStringLiteral("No space left on device"));

        // A remount ignores the source and the type, so both may be null.
        QCOMPARE(::mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT | MS_RDONLY, "size=1m"), 0);
        QVERIFY(!WriteSongName(QStringLiteral("NEW"), song, &error));
        // The string still held the reason from the full card, so this also shows that a new
        // failure replaces the old text.
        QCOMPARE(error, QStringLiteral("Read-only file system"));
        QVERIFY(!WriteSongTitle(song, QStringLiteral("A title"), &error));
        QCOMPARE(error, QStringLiteral("Read-only file system"));
        // The refused name write must leave the file exactly as it was.
        QCOMPARE(TestSupport::readFile(song + QStringLiteral("/SONGINFO.BR0")), info);
    }

    void writersLeaveTheReasonAloneOnSuccess()
    {
        QTemporaryDir dir;
        QVERIFY(TestSupport::writeFile(dir.path() + QStringLiteral("/SONGINFO.BR0"),
                                       CardFixture::songInfoBytes(QStringLiteral("BR-800"), QStringLiteral("OLD"))));
        // Shared by both writers; it stays empty only if neither touches it on success.
        QString error;
        QVERIFY(WriteSongName(QStringLiteral("NEW"), dir.path(), &error));
        QVERIFY(WriteSongTitle(dir.path(), QStringLiteral("Title"), &error));
        QVERIFY(error.isEmpty());
        RecordingMessagePresenter messages;
        QCOMPARE(ReadSongName(dir.path(), messages), QStringLiteral("NEW     "));
        QCOMPARE(ReadSongTitle(dir.path()), QStringLiteral("Title"));
    }
};

// Provides a main() with a QCoreApplication, so the test needs no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSongFolderFiles)
#include "tst_songFolderFiles.moc"
