// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/VisibleText.h"

namespace {

// Makes control characters visible by copying the text one character at a time and putting a
// backslash escape in place of each. Both public functions run this loop and differ only in
// whether line feeds pass through.
QString escaped(const QString &text, bool keepLineFeeds)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control || (keepLineFeeds && c == u'\n')) {
            result += c;
            continue;
        }
        switch (c.unicode()) {
        case u'\t':
            result += QStringLiteral("\\t");
            break;
        case u'\n':
            result += QStringLiteral("\\n");
            break;
        case u'\r':
            result += QStringLiteral("\\r");
            break;
        default:
            // Every control character lies below U+00A0: two digits suffice.
            result += QStringLiteral("\\x%1").arg(uint(c.unicode()), 2, 16, QLatin1Char('0'));
        }
    }
    return result;
}

}  // namespace

QString VisibleText(const QString &text)
{
    return escaped(text, false);
}

QString VisibleLines(const QString &text)
{
    return escaped(text, true);
}
