// SPDX-License-Identifier: GPL-3.0-or-later
// The bare name listings of --names, which the shell completion reads: the
// cards' labels, the card's song folders, the library's backup names.
#include "cli/CommandLineInternal.h"

#include <algorithm>

namespace CommandLineInternal {

namespace {
// Each name as it is, ended by a NUL byte: no byte of a name, a line break
// included, can split it or run into the next. A failed write is told by
// outputFailure() at the end, as for every output.
void writeNames(const QStringList &names)
{
    for (const QString &name : names) {
        const QByteArray bytes = name.toLocal8Bit();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fputc('\0', stdout);
    }
}
}  // namespace

int CommandLine::names(const QString &command)
{
    // Pressing Tab must not change a card or a library: no leftovers are
    // removed here, and nothing else that reads slowly (states, manifests).
    QStringList names;
    if (command == QLatin1String("cards")) {
        for (const Volume &volume : MountedVolumes()) {
            if (isBrCard(volume) && !volume.label.isEmpty() && !names.contains(volume.label))
                names << volume.label;
        }
    } else if (command == QLatin1String("songs")) {
        Dravelle_Info card;
        card.ReadCard(cardVolume(CardUse::List));
        // The name `backup` takes: the shown song folder, or the folder's own
        // name where several show alike ("SONG0001 .BR0" and "SONG0001.BR0").
        const auto showingAs = [&](const QString &songFolder) {
            return std::count_if(card.Songs.begin(), card.Songs.end(), [&](const SongListItem &song) {
                return song.SongFolder.compare(songFolder, Qt::CaseInsensitive) == 0;
            });
        };
        for (const SongListItem &song : card.Songs)
            names << (showingAs(song.SongFolder) > 1 ? song.DirName : song.SongFolder);
    } else {
        cSongBackups library;
        library.LibraryDir = libraryDir();
        library.ScanBackups();
        for (const SongBackupsListItem &item : library.Items)
            names << item.SongFolderName;
    }
    writeNames(names);
    return ExitDone;
}

}  // namespace CommandLineInternal
