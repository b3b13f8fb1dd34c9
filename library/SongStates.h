// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

struct SongListItem;

// Whether a card song is safe in the library.
enum class SongState {
    BackedUp,            // a backup holds the same files: names (case aside), sizes and times
    ChangedSinceBackup,  // no backup holds it as it is now, but one was made of this song
    NotBackedUp,         // no backup of this song at all
};

// "backed up", "changed since backup", "not backed up".
QString SongStateText(SongState state);

struct SongStateOptions {
    // Compare the files' checksums instead of their times: every card song
    // is read in full (and a backup without manifest whose names and sizes
    // match), which is slow but catches a change that kept size and time.
    bool compareChecksums = false;
    // Asked between songs; true stops the work (the states so far are kept).
    std::function<bool()> cancelled;
};

struct SongStateResult {
    QString songFolder;    // the card's song folder as listed, e.g. "SONG0003.BR0"
    SongState state = SongState::NotBackedUp;
    // BackedUp: the identical backup (the newest when several are);
    // ChangedSinceBackup: the newest backup made of this song; else empty.
    QString backupName;
    QDateTime backupDate;  // when that backup was made (UTC); null when unknown
    // What made the song unreadable for the check (a file that cannot be
    // read with the checksum option); the state is then NotBackedUp.
    QString problem;
};

// The states of the card songs `songs` (DirName of each, under `songsDir`)
// compared with the backups in `libraryDir`. Cheap by default: each card song
// is listed once, each backup's manifest is read once (a backup without one
// is listed), no library file is read. One result per song, in the order of
// `songs`; fewer when cancelled.
std::vector<SongStateResult> ComputeSongStates(const QString &songsDir, const std::vector<SongListItem> &songs,
                                               const QString &libraryDir, const SongStateOptions &options = {});
