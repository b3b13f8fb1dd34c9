// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/SongSlots.h"

#include "common/TextHelpers.h"
#include "platform/FolderListing.h"

namespace {
constexpr int SlotCount = 10000;
constexpr char SlotPattern[] = "SONG????.BR0";
constexpr quint8 SlotDigitsStart = 5, SlotDigitsCount = 4;

QString slotName(int slot)
{
    // Zero-padded to four digits: slot 42 gives "SONG0042.BR0".
    return QStringLiteral("SONG%1.BR0").arg(slot, 4, 10, QLatin1Char('0'));
}
}  // namespace

SlotSearch::SlotSearch(const QString &songsDir)
{
    // One set of the folders' names, letter case aside, instead of a search
    // of the listing per slot: a full card probes ten thousand slots.
    const FolderListing listing(songsDir, FolderListing::Times::Skip);
    for (const FolderEntry &entry : listing.entries()) {
        // Comes before the filter below, so a hidden folder still blocks its slot without moving
        // the start number.
        if (entry.isDir)
            m_folders.insert(entry.name.toUpper());
        if (entry.isHidden || !MatchesPattern(entry.name, QLatin1String(SlotPattern)))
            continue;
        m_matched = true;
        // "SONGABCD.BR0" fits the pattern but has no number, so it leaves m_highest alone.
        if (IsDigits(entry.name, SlotDigitsStart, SlotDigitsCount))
            m_highest = qMax(m_highest, ParseDigits(entry.name, SlotDigitsStart, SlotDigitsCount));
    }
}

int SlotSearch::firstToProbe() const
{
    if (!m_matched)
        return 0;
    int n = qMax(m_highest, 0);
    if (n > 0)
        ++n;
    // A highest of 41 starts at 42; 9999 gives 10000, past the last slot, so the search goes back
    // to 0 for gaps.
    return n > SlotCount - 1 ? 0 : n;
}

QString SlotSearch::freeSlot() const
{
    int n = firstToProbe();
    QString name = slotName(n);
    // With every probed slot taken, the loop ends with `name` still the last one, a taken name, so
    // callers check isTaken().
    while (n < SlotCount) {
        name = slotName(n);
        if (!m_folders.contains(name))
            break;
        ++n;
    }
    return name;
}

void SlotSearch::take(const QString &slot)
{
    m_folders.insert(slot.toUpper());
    m_matched = true;
    // Moves the next search past this slot: after SONG0042.BR0 it starts at 43.
    if (IsDigits(slot, SlotDigitsStart, SlotDigitsCount))
        m_highest = qMax(m_highest, ParseDigits(slot, SlotDigitsStart, SlotDigitsCount));
}

int FirstSlotToProbe(const QString &songsDir)
{
    return SlotSearch(songsDir).firstToProbe();
}

QString FindFreeSlot(const QString &songsDir)
{
    return SlotSearch(songsDir).freeSlot();
}

QStringList PlanSlots(const QString &songsDir, int count)
{
    SlotSearch search(songsDir);
    QStringList plannedSlots;
    for (int i = 0; i < count; ++i) {
        const QString slot = search.freeSlot();
        if (search.isTaken(slot)) {
            // The empty name keeps the list at one entry per song, in step with the caller's
            // order.
            plannedSlots << QString();
            continue;
        }
        plannedSlots << slot;
        search.take(slot);
    }
    return plannedSlots;
}
