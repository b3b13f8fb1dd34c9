// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/SongSlots.h"

#include "common/TextHelpers.h"
#include "platform/FolderListing.h"

#include <QSet>

namespace {
constexpr int SlotCount = 10000;
constexpr char SlotPattern[] = "SONG????.BR0";
constexpr quint8 SlotDigitsStart = 5, SlotDigitsCount = 4;

QString slotName(int slot)
{
    return QStringLiteral("SONG%1.BR0").arg(slot, 4, 10, QLatin1Char('0'));
}
}  // namespace

int FirstSlotToProbe(const QString &songsDir)
{
    const FolderListing listing(songsDir);
    int n = 0;
    bool matched = false;
    for (const FolderEntry &entry : listing.entries()) {
        if (entry.isHidden || !MatchesPattern(entry.name, QLatin1String(SlotPattern)))
            continue;
        matched = true;
        if (IsDigits(entry.name, SlotDigitsStart, SlotDigitsCount))
            n = qMax(n, ParseDigits(entry.name, SlotDigitsStart, SlotDigitsCount));
    }
    if (matched) {
        if (n > 0)
            ++n;
        if (n > SlotCount - 1)
            n = 0;
    }
    return n;
}

QString FindFreeSlot(const QString &songsDir)
{
    // One set of the folders' names, letter case aside, instead of a search
    // of the listing per slot: a full card probes ten thousand slots.
    const FolderListing listing(songsDir, FolderListing::Times::Skip);
    QSet<QString> folders;
    for (const FolderEntry &entry : listing.entries()) {
        if (entry.isDir)
            folders.insert(entry.name.toUpper());
    }
    int n = FirstSlotToProbe(songsDir);
    QString name = slotName(n);
    while (n < SlotCount) {
        name = slotName(n);
        if (!folders.contains(name))
            break;
        ++n;
    }
    return name;
}
