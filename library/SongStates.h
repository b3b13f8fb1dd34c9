// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct SongListItem;

// Whether a card song is safe in the library.
// Only BackedUp makes a song safe; every other state asks for a backup.
enum class SongState {
    // A backup of this song holds the same files: names (case aside), sizes
    // and times (or checksums), and it still holds every file of its
    // manifest with the recorded size. "Of this song" rests on the song's
    // own bytes: the sample its manifest records (or, for an older backup,
    // the sample read from the backup's copy) matches the card's file, its
    // manifest names the song's folder or song name, and the card's volume
    // serial is the one recorded where both are known. Or a restore by
    // Corvane put the backup on this card in this slot, and the song has not
    // changed since (its restore record). With checksums, equal bytes.
    BackedUp,
    ChangedSinceBackup,  // no backup holds it as it is now, but one was made of this song
    NotBackedUp,         // no backup of this song at all
    // A backup holds the same names, sizes and times, but nothing proves it
    // was made of this song: no manifest, a manifest of another song, of
    // another card (by serial), or a sample that cannot be read. Only
    // checksums can tell whether it holds the same bytes.
    MaybeBackedUp,
    // The backup that would hold this song has lost files, or files have
    // another size than its manifest records, or it records no file at all.
    BackupDamaged,
    // Backed up, but only in a library on the card itself: initializing
    // the card erases the backup with the song.
    BackedUpOnCardOnly,
    // With a second place set: the library holds the song as BackedUp
    // says, but the second place holds no intact copy of that backup (not
    // made yet, damaged, or the place is not attached). One copy is not safe.
    SecondCopyPending,
    // No backup holds the song in full, but a rescued backup (made of a card
    // that failed to read: library/BackupManifest.h) holds what could be
    // read of it, with the rest listed as unreadable. Never safe: a backup
    // made later in full supersedes it.
    Rescued,
};

// "backed up", "changed since backup", "not backed up", "maybe backed up",
// "backup damaged", "backed up on the card only", "backed up, second copy
// pending", "rescued, not complete".
QString SongStateText(SongState state);

struct SongStateOptions {
    // Compare the files' checksums instead of their times: every card song
    // is read in full (and a backup without manifest whose names and sizes
    // match), which is slow but catches a change that kept size and time.
    bool compareChecksums = false;
    // Asked between songs; true stops the work (the states so far are kept).
    std::function<bool()> cancelled;
    // The card's volume serial; when not given it is read from the volume
    // that holds the songs (VolumeSerial), "" for a folder that is no card.
    std::optional<QString> cardSerial;
    // The second place (library/SecondPlace.h); empty when none is set.
    // When set, a song is BackedUp only when the backup that holds it has an
    // intact twin there: a folder of the same name whose manifest records
    // the same files and which still holds each of them.
    QString secondPlace;
};

struct SongStateResult {
    QString songFolder;  // the card's song folder as listed, e.g. "SONG0003.BR0"
    SongState state = SongState::NotBackedUp;
    // BackedUp: the identical backup (the newest when several are);
    // MaybeBackedUp: the look-alike backup; BackupDamaged: the damaged
    // backup; ChangedSinceBackup: the newest backup made of this song; else empty.
    QString backupName;
    QDateTime backupDate;  // when that backup was made (UTC); null when unknown
    // What made the song unreadable for the check (a file that cannot be
    // read with the checksum option); the state is then NotBackedUp.
    QString problem;
    // SecondCopyPending: why the second place lacks the copy, one sentence.
    QString secondCopyProblem;
    // Rescued: the bytes the rescued backup lacks, and in how many files.
    qint64 unreadableBytes = 0;
    int unreadableFiles = 0;
};

// "rescued, 12 KB unreadable in 2 files": a Rescued song's state with its figures.
QString RescuedStateText(const SongStateResult &state);

// The states of the card songs `songs` (DirName of each, under `songsDir`)
// compared with the backups in `libraryDir`. Cheap by default: each card song
// is listed once, each backup's manifest is read once (a backup without one
// is listed), no library file is read. One result per song, in the order of
// `songs`; fewer when cancelled.
std::vector<SongStateResult> ComputeSongStates(const QString &songsDir, const std::vector<SongListItem> &songs,
                                               const QString &libraryDir, const SongStateOptions &options = {});

// The song folder of the card in `songsDir` (e.g. "SONG0001.BR0") that a
// restore of the backup in `backupFolder` put there and that has not changed
// since, by the backup's restore records; empty when there is none. A batch
// that was cut off carries on past the backups already on the card.
QString RestoredSongOnCard(const QString &songsDir, const QString &backupFolder,
                           const std::optional<QString> &cardSerial = std::nullopt);

// The warning shown when the library folder `libraryDir` is on the BR card
// at `cardRoot`: its backups go when the card is initialized.
QString LibraryOnCardWarning(const QString &libraryDir, const QString &cardRoot);

// True only for a song that is safe in the library as it is now: every
// caller that decides whether a song needs a backup asks this.
inline bool SongIsSafe(const SongStateResult &state)
{
    return state.state == SongState::BackedUp;
}
