// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/BatchTransfer.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class FolderEntry;
class FolderListing;

// Restoring several backups in one run (the window's "Restore Songs",
// corvane-cli restore with several names): what each backup offers, the
// order that gives a fresh card its songs back in their old slots, and the
// song each backup becomes.

struct RestoreCandidate {
    QString backupName;  // the backup folder's name in the library
    QString source;      // its BR folder
    // The backup folder as shown and as its bytes on disk (both end in "/"):
    // a folder whose name is not valid text is still read through its bytes.
    QString folder;
    QByteArray nativeFolder;
    bool namesRoundTrip = true;
    QDateTime date;       // the manifest's "made at", else the folder's time; local
    QString createdWith;  // the model the BR folder's files name
    qint64 size = 0;      // bytes under BR
    // From the manifest; blank for a backup without one.
    bool hasManifest = false;
    QString songFolder;  // "SONG0003.BR0"
    QString songName;
    QString cardLabel;
    QString cardModel;
    // The song name stored in the backup (trimmed), and the title a restore
    // gives by default: the one of SongInfo.dat, else the backup's name.
    QString storedName;
    QString defaultTitle;
    // Why it cannot be restored, found while reading it (no BR folder, song
    // information that cannot be read); empty when it can.
    QString refusal;
    // Whether its BR folder has been read (size, model, stored name, title,
    // refusal): ReadRestoreCandidates reads only the manifests.
    bool detailed = false;
};

// Reads the backup `name` of `libraryDir`, as the single restore reads it.
RestoreCandidate ReadRestoreCandidate(const QString &libraryDir, const QString &name, bool namesRoundTrip = true);
// Every backup of the library (the folders the library scan lists), in
// name order, from the library's listing and the manifests alone: which
// card each was made of and its place in the song order. Each folder is
// read through its name's bytes, so a backup whose name is not valid text
// is still known by its card (ReadRestoreDetails then refuses it with the
// reason). Stops early (and returns what it has) when `cancelled` says so.
std::vector<RestoreCandidate> ReadRestoreCandidates(const QString &libraryDir,
                                                    const std::function<bool()> &cancelled = {});
// Reads what a candidate's BR folder holds, once: its size, model, stored
// name and title, or why it cannot be restored. No file's bytes are read
// beyond the song's small information files.
void ReadRestoreDetails(RestoreCandidate &candidate);

// The cards the manifests name, by label, each once, in label order.
QStringList CardsOfCandidates(const std::vector<RestoreCandidate> &candidates);
// Whether `candidate` was made from the card `label` (letter case aside).
bool CandidateOfCard(const RestoreCandidate &candidate, const QString &label);
// The card whose backups a run offers first: the card in the drive
// (`driveLabel`) when the library holds backups of it, else the first card
// of CardsOfCandidates; empty (every backup) when no manifest names a card.
QString FirstCardOfCandidates(const std::vector<RestoreCandidate> &candidates, const QString &driveLabel);

// Orders the backups by the song folder each was made of (SONG0000 first),
// then by date, then by name; a backup without a recorded song folder goes
// after those with one. Restored in this order into the next free slots, a
// fresh card gets its songs back in their old order.
void SortInSongOrder(std::vector<RestoreCandidate> &candidates);
// The order SortInSongOrder sorts by: true when `a` goes before `b`.
bool SongOrderBefore(const RestoreCandidate &a, const RestoreCandidate &b);

// The song a run restores from `candidate`: the stored name kept (written
// only when `name` differs from it) and `title` written.
BatchSong SongToRestore(const RestoreCandidate &candidate, const QString &name, const QString &title,
                        bool restoreIfDamaged = false);
inline BatchSong SongToRestore(const RestoreCandidate &candidate)
{
    return SongToRestore(candidate, candidate.storedName, candidate.defaultTitle);
}
