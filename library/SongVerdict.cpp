// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SongVerdict.h"

#include <QCoreApplication>

SongVerdict MakeSongVerdict(int songs, const std::vector<SongStateResult> &states, bool twoCopies)
{
    SongVerdict verdict;
    verdict.songs = songs;
    verdict.twoCopies = twoCopies;
    verdict.pending = int(states.size()) < songs;
    for (const SongStateResult &state : states) {
        ++verdict.byState[size_t(state.state)];
        if (SongIsSafe(state))
            ++verdict.safe;
    }
    return verdict;
}

QString SongVerdictText(const SongVerdict &verdict)
{
    if (verdict.songs <= 0)
        return QString();
    if (verdict.pending)
        //: The card's verdict while the songs' states are worked out.
        return QCoreApplication::translate("SongVerdict", "Checking whether the songs are backed up…");
    if (verdict.allSafe()) {
        if (verdict.songs == 1)
            return verdict.twoCopies
                //: The card's verdict: its one song has an intact backup in the library and in the second place.
                ? QCoreApplication::translate("SongVerdict", "The song on this card is backed up (2 copies).")
                //: The card's verdict: its one song is backed up.
                : QCoreApplication::translate("SongVerdict", "The song on this card is backed up.");
        return verdict.twoCopies
            //: The card's verdict: every song has an intact backup in the library and in the second place. %1 is
            //: the number of songs (2 or more).
            ? QCoreApplication::translate("SongVerdict", "All %1 songs are backed up (2 copies).").arg(verdict.songs)
            //: The card's verdict: every song is backed up. %1 is the number of songs (2 or more).
            : QCoreApplication::translate("SongVerdict", "All %1 songs are backed up.").arg(verdict.songs);
    }
    if (verdict.songs == 1)
        //: The card's verdict: its one song is not backed up, changed since, or its backup is damaged or lacks its
        //: second copy.
        return QCoreApplication::translate("SongVerdict", "The song on this card is not safely backed up.");
    //: The card's verdict. %1 is how many songs are not backed up, changed since, damaged or without their
    //: second copy; %2 the number of the card's songs.
    return QCoreApplication::translate("SongVerdict", "%1 of %2 songs are not safely backed up.")
        .arg(verdict.unsafe())
        .arg(verdict.songs);
}

QString SongStatePendingText()
{
    //: A song's state while it is being worked out (read aloud by screen readers).
    return QCoreApplication::translate("SongVerdict", "still being checked");
}
