// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

struct SongListItem;

// Whether a card song is safe in the library.
// Only BackedUp makes a song safe; every other state asks for a backup.
enum class SongState {
    // A backup of this song (its manifest names the song's folder or song
    // name, letter case aside), or one whose bytes are proven equal by
    // checksums, holds the same files: names (case aside), sizes and times
    // (or checksums); and it still holds every file of its manifest with the
    // recorded size.
    BackedUp,
    ChangedSinceBackup,  // no backup holds it as it is now, but one was made of this song
    NotBackedUp,         // no backup of this song at all
    // A backup holds the same names, sizes and times, but nothing tells that
    // it was made of this song (no manifest, or the manifest names another
    // song): only checksums can tell whether it holds the same bytes.
    MaybeBackedUp,
    // The backup that would hold this song has lost files, or files have
    // another size than its manifest records, or it records no file at all.
    BackupDamaged,
};

// "backed up", "changed since backup", "not backed up", "maybe backed up",
// "backup damaged".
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
    // MaybeBackedUp: the look-alike backup; BackupDamaged: the damaged
    // backup; ChangedSinceBackup: the newest backup made of this song; else empty.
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

// True only for a song that is safe in the library as it is now: every
// caller that decides whether a song needs a backup asks this.
inline bool SongIsSafe(const SongStateResult &state)
{
    return state.state == SongState::BackedUp;
}
