// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// Small stateless helpers for showing numbers and sizes and checking names
// that the user types. Positions in texts count from 1.

// The last `width` characters of `number` padded with zeros ("07" for 7, 2).
QString ZeroPad(qint32 number, int width);

// True when the `count` characters from position `first` are all 0-9;
// stops at the first non-digit. Positions past the end count as non-digits.
bool IsDigits(const QString &text, quint8 first, quint8 count);

// The value of the `count` (1..9) digits from position `first`, -1 when they
// are not all digits.
qint32 ParseDigits(const QString &text, quint8 first, quint8 count);

// An elapsed time in whole seconds as minutes and two-digit seconds ("1:15").
QString ElapsedTimeText(qint64 seconds);

// Byte count as "n KB" / "n MB" in decimal units with the default locale's
// separators. Mode 0 picks KB or MB by size, mode 2 always shows MB.
QString FormatSize(qint64 bytes, int mode);

// True when the text holds only blanks, tabs, carriage returns and line feeds.
bool IsBlank(const QString &text);

// False when the text holds any of \ / < > : " | ? *
bool IsValidFolderName(const QString &text);

// The status line of either grid: " 3 Songs     Total Size: 12 MB".
QString SongsStatusText(int songs, qint64 totalBytes);

// A build date and time as the compiler gives them ("Oct  6 2011",
// "21:49:21"), shown as "Oct  6 2011 at 9:49 PM" in English and by the
// rules of the default locale's language otherwise ("06.10.11 um 21:49").
QString BuildTimeText(const char *buildDate, const char *buildTime);

// Leading and trailing blanks and control characters (codes up to 32) removed.
QString TrimControl(const QString &text);

// A backup's date as the library grid and the command line show it: the
// locale's short date and long time, midnight as the date alone.
QString BackupDateText(const QDateTime &date);
