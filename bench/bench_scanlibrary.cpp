// SPDX-License-Identifier: GPL-3.0-or-later
// Scans a song library as the program does at start-up (ScanBackups).
// Prints the backups found and their byte total.
#include "BenchSupport.h"
#include "library/SongBackups.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    const BenchArguments arguments = ParseBenchArguments(argc, argv, 1, "<library folder> [--repeat N]");
    cSongBackups backups;
    backups.LibraryDir = arguments.positional.at(0);
    for (int i = 0; i < arguments.repeat; ++i)
        backups.ScanBackups();

    qint64 total = 0;
    for (const SongBackupsListItem &item : backups.Items)
        total += item.Size;
    std::printf("%d backups, %lld bytes\n", backups.Count, static_cast<long long>(total));
    return 0;
}
