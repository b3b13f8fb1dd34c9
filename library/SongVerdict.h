// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/SongStates.h"

#include <QString>
#include <array>
#include <vector>

// One answer for a whole card: are all its songs safe? Counted with
// SongIsSafe only, so that the verdict and every backup decision agree.
struct SongVerdict {
    int songs = 0;  // the card's songs
    int safe = 0;   // those SongIsSafe takes for safe
    // How many songs are in each state, indexed by SongState.
    std::array<int, 8> byState{};
    // The states of some songs are not known yet (still being worked out):
    // the verdict then never says that all are safe.
    bool pending = false;
    // A second place is set: a safe song has two copies.
    bool twoCopies = false;

    bool allSafe() const { return !pending && safe == songs; }
    int unsafe() const { return songs - safe; }
};

// The verdict of `songs` songs whose states so far are `states` (fewer than
// `songs` while they are still worked out).
SongVerdict MakeSongVerdict(int songs, const std::vector<SongStateResult> &states, bool twoCopies);

// The verdict in one sentence: "Checking whether the songs are backed up…",
// "All 6 songs are backed up (2 copies).", "2 of 6 songs are not safely
// backed up." ("" for a card without songs).
QString SongVerdictText(const SongVerdict &verdict);

// The state shown while it is still being worked out: "still being checked".
QString SongStatePendingText();
