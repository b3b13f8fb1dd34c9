// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CardLayout.h"

#include <QString>

namespace CardLayout {

namespace {

// `text` cut to `width` bytes and padded with `pad` at `offset`.
void placeField(QByteArray &bytes, int offset, int width, const QByteArray &text, char pad)
{
    // Writes by index and does not grow the array, so callers must supply at least offset + width
    // bytes. "AB" in a blank-padded field of 8 becomes "AB" and six blanks.
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = i < text.size() ? text[i] : pad;
}

}  // namespace

void placeSongFields(QByteArray &bytes, const QByteArray &model, const QByteArray &name, char infoFlag)
{
    // The flag has the highest offset, so 81 bytes hold all three fields; a longer array keeps its
    // size and its other bytes.
    if (bytes.size() <= InfoFlagOffset)
        bytes.append(QByteArray(InfoFlagOffset + 1 - bytes.size(), '\0'));
    placeField(bytes, ModelOffset, ModelLength, model, '\0');
    placeField(bytes, NameOffset, NameLength, name, ' ');
    bytes[InfoFlagOffset] = infoFlag;
}

QByteArray recorderSongInfo(const QByteArray &model, const QByteArray &name)
{
    QByteArray bytes(RecorderSongInfoLength, '\0');
    placeField(bytes, 0, 28, "BR SONG INFORMATION", '\0');
    placeField(bytes, 28, 4, "SI02", '\0');
    placeSongFields(bytes, model, name);
    return bytes;
}

QByteArray diskInfo(const QByteArray &label)
{
    QByteArray bytes(64, '\0');
    placeField(bytes, 0, 32, "BR DISK INFORMATION", '\0');
    placeField(bytes, 32, 32, label, '\0');
    return bytes;
}

QByteArray titleFile(const QByteArray &title)
{
    return QByteArray("RAvU0.92") + title;
}

QString takeName(int n)
{
    // Four is a minimum width: 12 gives TAKE0012.BR0, while 12345 keeps its five digits.
    return QStringLiteral("TAKE%1.BR0").arg(n, 4, 10, QLatin1Char('0'));
}

}  // namespace CardLayout
