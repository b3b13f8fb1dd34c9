// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a card as the program does at start-up: ReadCard on a BR-800 volume
// at the given folder. Prints the songs found and their byte total.
#include "BenchSupport.h"
#include "card/CardInfo.h"
#include "platform/Volumes.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    const BenchArguments arguments = ParseBenchArguments(argc, argv, 1, "<card root> [--repeat N]");
    Volume card;
    card.rootPath = arguments.positional.at(0);
    if (!card.rootPath.endsWith(u'/'))
        card.rootPath += u'/';
    card.label = QStringLiteral("BOSS_BR-800");
    card.removable = true;
    card.ready = true;

    Dravelle_Info cardInfo;
    for (int i = 0; i < arguments.repeat; ++i)
        cardInfo.ReadCard(card);

    qint64 total = 0;
    for (const SongListItem &song : cardInfo.Songs)
        total += song.Size;
    std::printf("%zu songs, %lld bytes, model %d\n", cardInfo.Songs.size(), static_cast<long long>(total),
                int(cardInfo.Model));
    return 0;
}
