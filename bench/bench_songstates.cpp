// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a card and tells each song's state against a library (ReadCard, then
// ComputeSongStates), as a listing of which songs are safe does. Prints how
// many songs are in each state.
#include "BenchSupport.h"
#include "card/CardInfo.h"
#include "library/SongStates.h"
#include "platform/Volumes.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

int main(int argc, char *argv[])
{
    const BenchArguments arguments = ParseBenchArguments(argc, argv, 2, "<card root> <library folder> [--repeat N]");
    Volume card;
    card.rootPath = arguments.positional.at(0);
    if (!card.rootPath.endsWith(u'/'))
        card.rootPath += u'/';
    card.label = QStringLiteral("BOSS_BR-800");
    card.removable = true;
    card.ready = true;

    int counts[6] = {0, 0, 0, 0, 0, 0};
    size_t songs = 0;
    for (int i = 0; i < arguments.repeat; ++i) {
        Dravelle_Info cardInfo;
        cardInfo.ReadCard(card);
        const std::vector<SongStateResult> states =
            ComputeSongStates(cardInfo.SongsDir, cardInfo.Songs, arguments.positional.at(1));
        songs = states.size();
        std::fill(std::begin(counts), std::end(counts), 0);
        for (const SongStateResult &state : states)
            ++counts[int(state.state)];
    }
    std::printf("%zu songs: %d backed up, %d changed since backup, %d not backed up, %d maybe backed up, %d backup "
                "damaged, %d on the card only\n",
                songs, counts[int(SongState::BackedUp)], counts[int(SongState::ChangedSinceBackup)],
                counts[int(SongState::NotBackedUp)], counts[int(SongState::MaybeBackedUp)],
                counts[int(SongState::BackupDamaged)], counts[int(SongState::BackedUpOnCardOnly)]);
    return 0;
}
