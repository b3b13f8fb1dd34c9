// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Where a song restored onto the card goes: the song slots "SONG0000.BR0" to
// "SONG9999.BR0" of the card's songs folder.

// The number to start the slot search at: one above the highest numbered
// "SONG????.BR0" entry (folders and plain files alike), 0 with none, back to
// 0 after 9999.
int FirstSlotToProbe(const QString &songsDir);

// The name of the first slot from the start number on whose folder does not
// exist; the last one probed when all of them are taken.
QString FindFreeSlot(const QString &songsDir);

// The slots that restores of `count` songs, one after the other, take on
// the card as it is now, in order: the slot each restore's FindFreeSlot
// gives once the ones before it have theirs. An empty name where no slot
// is left. Restore Songs shows these before the run.
QStringList PlanSlots(const QString &songsDir, int count);

// The slot search over names held in memory: what a folder listing holds
// and what restores of the same run take before they happen.
class SlotSearch
{
public:
    explicit SlotSearch(const QString &songsDir);

    int firstToProbe() const;
    // As FindFreeSlot, for the names held.
    QString freeSlot() const;
    bool isTaken(const QString &slot) const { return m_folders.contains(slot.toUpper()); }
    // Counts `slot` as a song folder from now on.
    void take(const QString &slot);

private:
    QSet<QString> m_folders;  // folders, upper case: letter case aside, as the card compares
    int m_highest = -1;       // highest numbered slot entry, files too; -1 with none
    bool m_matched = false;   // some entry has the slot pattern
};
