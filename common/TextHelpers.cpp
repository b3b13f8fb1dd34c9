// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextHelpers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTime>

#include <QLocale>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The locale's digits for a non-negative number, optionally grouped.
QString localeDigits(const QLocale &locale, quint64 value, bool grouped)
{
    QLocale formatter = locale;
    QLocale::NumberOptions options = formatter.numberOptions();
    if (grouped)
        options &= ~QLocale::OmitGroupSeparator;
    else
        options |= QLocale::OmitGroupSeparator;
    formatter.setNumberOptions(options);
    return formatter.toString(qulonglong(value));
}

// Pattern "#,##0": whole units, halves away from zero.
QString formatWhole(const QLocale &locale, quint64 magnitude, quint64 unit)
{
    return localeDigits(locale, (magnitude + unit / 2) / unit, true);
}

// Pattern "0.00": hundredths of the unit, halves away from zero, no grouping.
QString formatHundredths(const QLocale &locale, quint64 magnitude, quint64 unit)
{
    const quint64 whole = magnitude / unit;
    const quint64 rest = magnitude % unit;  // rest * 200 stays far below 2^64
    const quint64 hundredths = whole * 100 + (rest * 200 + unit) / (2 * unit);
    const QString fraction = localeDigits(locale, hundredths % 100, false).rightJustified(2, locale.zeroDigit().at(0));
    return localeDigits(locale, hundredths / 100, false) + locale.decimalPoint() + fraction;
}

}  // namespace

QString ZeroPad(qint32 number, int width)
{
    if (width <= 0)
        return {};
    const QString padded = QString(width, u'0') + QString::number(number);
    return padded.right(width);
}

bool IsDigits(const QString &text, quint8 first, quint8 count)
{
    for (int i = 0; i < count; ++i) {
        const qsizetype index = qsizetype(first) + i - 1;
        if (index < 0 || index >= text.size() || !isAsciiDigit(text.at(index)))
            return false;
    }
    return true;
}

qint32 ParseDigits(const QString &text, quint8 first, quint8 count)
{
    if (!IsDigits(text, first, count))
        return -1;
    qint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (text.at(qsizetype(first) + i - 1).unicode() - u'0');
    return value;
}

QString FormatSize(qint64 bytes, int mode)
{
    constexpr quint64 kilo = 1000;
    constexpr quint64 mega = 1000000;
    const QLocale locale;
    // Work on the magnitude in unsigned integers: no overflow, exact halves.
    const quint64 magnitude = bytes < 0 ? quint64(0) - quint64(bytes) : quint64(bytes);
    const QString sign = bytes < 0 ? locale.negativeSign() : QString();

    if (mode == 2) {
        if (bytes < qint64(mega))
            return sign + formatHundredths(locale, magnitude, mega) + QStringLiteral(" MB");
        return sign + formatWhole(locale, magnitude, mega) + QStringLiteral(" MB");
    }
    if (bytes < qint64(kilo))
        return sign + formatHundredths(locale, magnitude, kilo) + QStringLiteral(" KB");
    if (bytes < qint64(mega))
        return sign + formatWhole(locale, magnitude, kilo) + QStringLiteral(" KB");
    return sign + formatWhole(locale, magnitude, mega) + QStringLiteral(" MB");
}

bool IsBlank(const QString &text)
{
    for (const QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            return false;
    }
    return true;
}

bool IsValidFolderName(const QString &text)
{
    static const QString forbidden = QStringLiteral("\\/<>:\"|?*");
    for (const QChar c : text) {
        if (forbidden.contains(c))
            return false;
    }
    return true;
}

QString TrimControl(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

QString ElapsedTimeText(qint64 seconds)
{
    return QString::number(seconds / 60) + u':' + ZeroPad(qint32(seconds % 60), 2);
}

QString SongsStatusText(int songs, qint64 totalBytes)
{
    if (songs == 1)
        //: The status line under a list of songs; %1 is 1, %2 a size with its unit ("12 MB"). Keep the blanks.
        return QCoreApplication::translate("TextHelpers", " %1 Song     Total Size: %2")
            .arg(songs)
            .arg(FormatSize(totalBytes, 0));
    //: The status line under a list of songs; %1 is a number of songs other than 1, %2 a size with its unit
    //: ("12 MB"). Keep the blanks.
    return QCoreApplication::translate("TextHelpers", " %1 Songs     Total Size: %2")
        .arg(songs)
        .arg(FormatSize(totalBytes, 0));
}

QString BuildTimeText(const char *buildDate, const char *buildTime)
{
    const QString compilerDate = QString::fromLatin1(buildDate);
    const QTime time = QTime::fromString(QString::fromLatin1(buildTime), QStringLiteral("HH:mm:ss"));
    const QLocale locale;
    QString dateText = compilerDate;
    QString timeText = QLocale(QLocale::English).toString(time, QStringLiteral("h:mm AP"));
    // English keeps the compiler's date and the 12-hour time it always showed;
    // another language writes both by its own rules.
    if (locale.language() != QLocale::English && locale.language() != QLocale::C) {
        const QDate date = QLocale::c().toDate(compilerDate.simplified(), QStringLiteral("MMM d yyyy"));
        if (date.isValid())
            dateText = locale.toString(date, QLocale::ShortFormat);
        timeText = locale.toString(time, QLocale::ShortFormat);
    }
    //: When the program was built: %1 is the date ("Oct  6 2011"), %2 the time ("9:49 PM").
    return QCoreApplication::translate("TextHelpers", "%1 at %2").arg(dateText, timeText);
}

QString BackupDateText(const QDateTime &date)
{
    const QLocale locale;
    QString text = locale.toString(date.date(), QLocale::ShortFormat);
    if (date.time() != QTime(0, 0)) {
        // The long time format without its time-zone part.
        QString timeFormat = locale.timeFormat(QLocale::LongFormat);
        timeFormat.remove(QLatin1Char('t')).remove(QLatin1Char('z'));
        text += u' ' + locale.toString(date.time(), timeFormat.trimmed());
    }
    return text;
}
