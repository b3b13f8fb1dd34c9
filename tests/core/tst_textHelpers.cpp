// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextHelpers.h"
#include "platform/FolderListing.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QTest>

// Runs the text helpers over tables of inputs and expected results: numbers, sizes, build times,
// blank and trimmed text, folder names and path endings. Qt Test calls a slot once for each row of
// the slot of the same name ending in _data, and QFETCH reads the columns by name, so names and
// types must agree in both. The slots share no fields, but the default locale belongs to the whole
// process: the size tables expect its comma grouping, and the two slots that change it restore it
// before they compare anything.
class TestTextHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }

    void zeroPad_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("padded") << 7 << 2 << QStringLiteral("07");
        QTest::newRow("exact") << 59 << 2 << QStringLiteral("59");
        // A number wider than the field loses its leading digits instead of widening the text: 123
        // in width 2 gives 23, and in width 0 nothing is left.
        QTest::newRow("cut to last digits") << 123 << 2 << QStringLiteral("23");
        QTest::newRow("zero") << 0 << 2 << QStringLiteral("00");
        QTest::newRow("width 0") << 123 << 0 << QString();
        QTest::newRow("width 0 of zero") << 0 << 0 << QString();
        QTest::newRow("wide") << 42 << 5 << QStringLiteral("00042");
    }
    void zeroPad()
    {
        QFETCH(int, number);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(ZeroPad(number, width), expected);
    }

    void parseDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("digits");
        QTest::addColumn<int>("value");
        // Positions count from 1: in SONG0012.BR0 the range starting at 5 with 4 characters is
        // 0012, which gives 12. A non-digit in the range makes the value -1.
        QTest::newRow("song slot") << QStringLiteral("SONG0012.BR0") << 5 << 4 << true << 12;
        QTest::newRow("letter inside") << QStringLiteral("SONG00A2.BR0") << 5 << 4 << false << -1;
        QTest::newRow("too short") << QStringLiteral("SONG1.BR0") << 5 << 4 << false << -1;
        QTest::newRow("dot first") << QStringLiteral("SONG.BR0") << 5 << 4 << false << -1;
        QTest::newRow("nine digits") << QStringLiteral("x999999999") << 2 << 9 << true << 999999999;
        QTest::newRow("at the end") << QStringLiteral("AB12") << 3 << 2 << true << 12;
        QTest::newRow("past the end") << QStringLiteral("AB12") << 3 << 3 << false << -1;
        // Arabic-Indic digits are digits to QChar::isDigit, yet only 0 to 9 may count here.
        QTest::newRow("non-ASCII digit") << QStringLiteral("SONG00\u0662\u0663.BR0") << 5 << 4 << false << -1;
    }
    void parseDigits()
    {
        QFETCH(QString, text);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(bool, digits);
        QFETCH(int, value);
        QCOMPARE(IsDigits(text, quint8(first), quint8(count)), digits);
        QCOMPARE(ParseDigits(text, quint8(first), quint8(count)), value);
    }

    void isDigitsCountZero()
    {
        // A range of no characters holds nothing that is not a digit, so the answer is true even
        // when the text is empty.
        QVERIFY(IsDigits(QStringLiteral("SONG"), 1, 0));
        QVERIFY(IsDigits(QString(), 1, 0));
    }

    void formatSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        // Mode 0 shows KB with two decimals below 1000 bytes, whole KB below 1000000 and whole MB
        // from there; units are powers of 1000, not 1024.
        QTest::newRow("0 mode 0") << Q_INT64_C(0) << 0 << QStringLiteral("0.00 KB");
        QTest::newRow("5 mode 0") << Q_INT64_C(5) << 0 << QStringLiteral("0.01 KB");
        QTest::newRow("510 mode 0") << Q_INT64_C(510) << 0 << QStringLiteral("0.51 KB");
        // The byte count picks the form before rounding: 999 bytes are 0.999 KB, shown as 1.00 KB,
        // while 1000 bytes drop the decimals. In the same way 999500 stays in KB and becomes 1,000
        // KB.
        QTest::newRow("999 mode 0") << Q_INT64_C(999) << 0 << QStringLiteral("1.00 KB");
        QTest::newRow("1000 mode 0") << Q_INT64_C(1000) << 0 << QStringLiteral("1 KB");
        QTest::newRow("1499 mode 0") << Q_INT64_C(1499) << 0 << QStringLiteral("1 KB");
        QTest::newRow("1500 mode 0") << Q_INT64_C(1500) << 0 << QStringLiteral("2 KB");
        QTest::newRow("999499 mode 0") << Q_INT64_C(999499) << 0 << QStringLiteral("999 KB");
        QTest::newRow("999500 mode 0") << Q_INT64_C(999500) << 0 << QStringLiteral("1,000 KB");
        QTest::newRow("999999 mode 0") << Q_INT64_C(999999) << 0 << QStringLiteral("1,000 KB");
        QTest::newRow("1000000 mode 0") << Q_INT64_C(1000000) << 0 << QStringLiteral("1 MB");
        QTest::newRow("1499999 mode 0") << Q_INT64_C(1499999) << 0 << QStringLiteral("1 MB");
        QTest::newRow("1500000 mode 0") << Q_INT64_C(1500000) << 0 << QStringLiteral("2 MB");
        QTest::newRow("4 GiB mode 0") << Q_INT64_C(4294967296) << 0 << QStringLiteral("4,295 MB");
        QTest::newRow("0 mode 2") << Q_INT64_C(0) << 2 << QStringLiteral("0.00 MB");
        QTest::newRow("4999 mode 2") << Q_INT64_C(4999) << 2 << QStringLiteral("0.00 MB");
        // Mode 2 stays in MB for small sizes, and halves go up: 5000 bytes are 0.005 MB and give
        // 0.01, while 4999 give 0.00.
        QTest::newRow("5000 mode 2") << Q_INT64_C(5000) << 2 << QStringLiteral("0.01 MB");
        QTest::newRow("510000 mode 2") << Q_INT64_C(510000) << 2 << QStringLiteral("0.51 MB");
        QTest::newRow("999999 mode 2") << Q_INT64_C(999999) << 2 << QStringLiteral("1.00 MB");
        QTest::newRow("1000000 mode 2") << Q_INT64_C(1000000) << 2 << QStringLiteral("1 MB");
        QTest::newRow("5555000000 mode 2") << Q_INT64_C(5555000000) << 2 << QStringLiteral("5,555 MB");
        // The exact value is 9223372036854.775807 MB, rounded up to end in 855. Adding half a unit
        // to the byte count before dividing would overflow qint64 here.
        QTest::newRow("largest mode 2") << std::numeric_limits<qint64>::max() << 2
                                        << QStringLiteral("9,223,372,036,855 MB");
        QTest::newRow("largest mode 0") << std::numeric_limits<qint64>::max() << 0
                                        << QStringLiteral("9,223,372,036,855 MB");
    }
    void formatSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        QCOMPARE(FormatSize(bytes, mode), expected);
    }

    void formatSizeFollowsLocale()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString big = FormatSize(Q_INT64_C(5555000000), 2);
        const QString small = FormatSize(Q_INT64_C(510000), 2);
        // Restored before the comparisons because a failing QCOMPARE returns from the slot at once
        // and would leave German set for the later ones.
        QLocale::setDefault(saved);
        QCOMPARE(big, QStringLiteral("5.555 MB"));
        QCOMPARE(small, QStringLiteral("0,51 MB"));
    }

    void buildTimeFollowsLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        // English keeps the compiler's date as it is, blanks and all.
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << QStringLiteral("Oct  6 2011 at 9:49 PM");
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                               << QStringLiteral("Oct  6 2011 at 9:49 PM");
        // The C locale has a language of its own in Qt, not English, so it needs its own row here
        // and does not take part in the morning check below.
        QTest::newRow("C") << QLocale::c() << QStringLiteral("Oct  6 2011 at 9:49 PM");
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("06.10.11 at 21:49");
        QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << QStringLiteral("2011/10/06 at 21:49");
    }
    void buildTimeFollowsLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        const QLocale saved;
        QLocale::setDefault(locale);
        // The arguments have the form of __DATE__ and __TIME__, where a one-digit day is padded
        // with a second blank.
        const QString shown = BuildTimeText("Oct  6 2011", "21:49:21");
        const QString morning = BuildTimeText("Jan 12 2026", "09:05:00");
        QLocale::setDefault(saved);
        QCOMPARE(shown, expected);
        if (locale.language() == QLocale::English)
            QCOMPARE(morning, QStringLiteral("Jan 12 2026 at 9:05 AM"));
    }

    void isBlank_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("white space") << QStringLiteral(" \t\r\n ") << true;
        QTest::newRow("letter between blanks") << QStringLiteral(" a ") << false;
        // QChar::isSpace would accept the form feed and the no-break space; of the characters
        // tried here, just the space, tab, carriage return and line feed count as blank.
        QTest::newRow("form feed") << QStringLiteral(" \f ") << false;
        QTest::newRow("other control") << QStringLiteral("\x01") << false;
        QTest::newRow("no-break space") << QStringLiteral("\u00a0") << false;
    }
    void isBlank()
    {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QCOMPARE(IsBlank(text), blank);
    }

    void isValidFolderName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("letters digits blanks") << QStringLiteral("My Song 12") << true;
        // An empty name passes, so a caller that needs a name has to test for that separately.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("non-ASCII") << QStringLiteral("Café Ünder") << true;
        QTest::newRow("trailing dot") << QStringLiteral("song.") << true;
        const QString forbidden = QStringLiteral("\\/<>:\"|?*");
        // One row for each of the nine forbidden characters, set between two letters as in a?b.
        // They are all ASCII, so the cast to char loses nothing.
        for (const QChar c : forbidden)
            QTest::addRow("with %c", char(c.unicode())) << (QStringLiteral("a") + c + QStringLiteral("b")) << false;
    }
    void isValidFolderName()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(IsValidFolderName(text), valid);
    }

    void trimControl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks") << QStringLiteral("  AB ") << QStringLiteral("AB");
        // Control characters and blanks go from both ends even when mixed, while the blank between
        // A and B stays.
        QTest::newRow("controls") << QStringLiteral("\x01\t A B\r\n\x1f") << QStringLiteral("A B");
        QTest::newRow("NUL") << QString(QChar(0)) + QStringLiteral("x") + QChar(0) << QStringLiteral("x");
        QTest::newRow("only blanks") << QStringLiteral("   ") << QString();
        QTest::newRow("no-break space kept") << QStringLiteral("\u00a0x") << QStringLiteral("\u00a0x");
    }
    void trimControl()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TrimControl(text), expected);
    }

    void pathDelimiters()
    {
        QCOMPARE(IncludeTrailingPathDelimiter(QStringLiteral("/a/b")), QStringLiteral("/a/b/"));
        QCOMPARE(IncludeTrailingPathDelimiter(QStringLiteral("/a/b/")), QStringLiteral("/a/b/"));
        QCOMPARE(IncludeTrailingPathDelimiter(QStringLiteral("C:\\x\\")), QStringLiteral("C:\\x\\"));
        QCOMPARE(ExcludeTrailingPathDelimiter(QStringLiteral("/a/b/")), QStringLiteral("/a/b"));
        QCOMPARE(ExcludeTrailingPathDelimiter(QStringLiteral("/a/b")), QStringLiteral("/a/b"));
        // The root keeps its separator, since without it the path would be empty.
        QCOMPARE(ExcludeTrailingPathDelimiter(QStringLiteral("/")), QStringLiteral("/"));
    }
};

QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_textHelpers.moc"
