// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where a song restored onto the card goes: the song slots "SONG0000.BR0" to
// "SONG9999.BR0" of the card's songs folder.

// The number to start the slot search at: one above the highest numbered
// "SONG????.BR0" entry (folders and plain files alike), 0 with none, back to
// 0 after 9999.
int FirstSlotToProbe(const QString &songsDir);

// The name of the first slot from the start number on whose folder does not
// exist; the last one probed when all of them are taken.
QString FindFreeSlot(const QString &songsDir);
