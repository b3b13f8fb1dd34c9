// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Names from a card or a library are anybody's text: a title holding an
// escape sequence would clear or recolour the terminal, a tab or a line
// break would split a listing's row. The plain-text output shows every
// control character as an escape instead: "\t", "\n", "\r", and "\xHH"
// for the others (ESC is "\x1b"). A backslash stays as it is. JSON output
// needs none of this: its strings escape control characters themselves.
QString VisibleText(const QString &text);

// The same for a text of several lines: its line feeds stay line feeds.
QString VisibleLines(const QString &text);
