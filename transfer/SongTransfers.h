// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/FolderCopier.h"
#include "transfer/Staging.h"

#include <QString>
#include <QStringList>
#include <functional>

// The two song transfers without a window: everything of a backup and a
// restore that is not a dialog, a box or a progress display. The window (and
// anything else that transfers songs) asks, copies, and shows the report:
//
//   BackupJob job(libraryDir, cardSongFolder, typedName);
//   if (job.nameTaken()) ...                 // "That folder already exists."
//   job.prepare();                           // throws CorvaneError
//   const CopyOutcome outcome = <copy job.source() into job.copyDestination()>;
//   const TransferReport report = job.finish(outcome, elapsedSeconds);
//
// A job that is destroyed unfinished removes what it made.

// What a transfer came to, in the words the user reads.
struct TransferReport {
    bool succeeded = false;
    bool cancelled = false;
    QString text;        // the final box's text: the success report or what failed and what was left
    QString failedPath;  // the file or folder that failed, when one did
    QString reason;      // the system's or Corvane's reason, when something failed
    bool damaged = false;  // a restore refused because the backup no longer holds what its manifest records
};

// "The song was not backed up." / "The song was not restored.": the opening
// of most failed transfers' texts, a paragraph of its own.
QString SongNotTransferredText(bool restoring);

// Copies `source` into `destination` and tells how it went; the window runs
// this with its progress dialog, other callers with CopyInForeground().
using CopyFunction = std::function<CopyOutcome(const QString &source, const QString &destination)>;

// A copy on the calling thread, reporting to `progress` (may be empty) and
// stopping soon after `cancelled` returns true; both are called on the
// calling thread only.
CopyOutcome CopyInForeground(const QString &source, const QString &destination,
                             const std::function<void(const CopyProgress &)> &progress,
                             const std::function<bool()> &cancelled);

// The bytes a song restored from the backup's BR folder `backupSong`, with
// the title `title`, takes on a card that allocates `unit` bytes at a time
// (AllocationUnit): its files and folders in whole units (AllocatedSize)
// and its title file as written. A restore needs this and, while it
// copies, the staging folder (StagingFolderSize). 0 for a BR folder that
// is missing or a link.
qint64 RestoredSongSize(const QString &backupSong, const QString &title, qint64 unit);

// The kinds of folder whose name may not be valid text.
enum class SongFolderKind { Card, SongBackup };

// Why a song or backup folder whose name is not valid text in the system's
// encoding cannot be copied: a name built back from the shown text would name
// no folder. In the language loaded, as every caller shows it.
QString UnreadableFolderNameText(SongFolderKind kind, const QString &name);

// Backing a song folder of the card up into the library as <library>/<name>/BR,
// with the backup's manifest (corvane-backup.json) beside BR.
class BackupJob
{
public:
    BackupJob(QString libraryDir, QString cardSongFolder, QString folderName);

    // The card the song comes from, for the manifest: its volume label and
    // the model it was identified as ("BR-800"; "" when none). Before finish().
    void setCard(const QString &label, const QString &model);

    // Why a typed folder name cannot be used; empty when it can.
    static QString nameRefusal(const QString &folderName);

    const QString &source() const { return m_source; }
    // The backup folder, <library>/<name>.
    const QString &songFolder() const { return m_songFolder; }
    // True when the library holds a folder of that name, letter case aside.
    bool nameTaken() const;

    // Makes the staging folder and the folder for the copy, and makes sure
    // the name can be given on this file system. Throws CorvaneError with the
    // text to show when it cannot.
    void prepare();
    // Where the copy goes; valid after prepare().
    QString copyDestination() const;

    // Writes the manifest beside the copy and flushes it, gives the copy its
    // name, or removes it, and says what happened.
    TransferReport finish(const CopyOutcome &outcome, qint64 elapsedSeconds);

private:
    QString m_libraryDir;
    QString m_source;
    QString m_folderName;
    QString m_songFolder;
    QString m_cardLabel;
    QString m_cardModel;
    QString m_cardSerial;
    QString m_songName;
    QString m_songTitle;
    QStringList m_links;
    StagingFolder m_staging;
    // The copy folder's time when the copy began: the backup's date.
    FileCopy::FolderTime m_began;
    bool m_beganKnown = false;
};

// Restoring a song backup's BR folder onto the card in the next free slot.
class RestoreJob
{
public:
    RestoreJob(QString songsDir, QString backupSongFolder, QString backupName);

    // Why the backup cannot be restored at all (it holds links, which a card
    // cannot hold); empty when it can.
    QString backupRefusal() const;
    // What the card cannot store of a song name (only when it is to be
    // written) and a title; empty when both can be stored.
    static QString textRefusal(bool writeName, const QString &name, const QString &title);
    // Why the card's free space is too little (or unknown, -1) for the song
    // with the title `title`, counted in the card's clusters; empty when it
    // suffices.
    QString spaceRefusal(qint64 freeBytes, const QString &driveName, const QString &title) const;

    // Picks the next free slot; "That folder already exists." when the one
    // found is taken, empty when it is free.
    QString chooseSlot();
    // The slot folder; after finish(), the one the song was given.
    const QString &destination() const { return m_destination; }

    // As BackupJob::prepare(), for the slot.
    void prepare();
    QString copyDestination() const { return m_staging.path(); }

    // After a copy that succeeded, before finish(): compares what the copy
    // read from the backup (the engine checksums every byte it reads) with
    // the backup's manifest, file by file. Empty when they agree or the
    // backup has no manifest; otherwise the text that says the backup is
    // damaged and names each file and what differs. The copy is still only
    // in its staging folder, which nothing takes for a song.
    QString damageFound(const CopyOutcome &outcome) const;
    // Removes the copy of a backup found damaged that is not to be restored
    // anyway, and says so with `damage` (from damageFound).
    TransferReport abandonDamaged(const QString &damage);
    // The user chose to restore a backup found damaged as it is: finish()
    // then says so beside "Song restored.".
    void restoreDamagedAnyway() { m_damagedAnyway = true; }

    // Writes the song name (when `writeName`) and the title into the copy,
    // flushes it, gives it its slot or removes it, and says what happened.
    TransferReport finish(const CopyOutcome &outcome, bool writeName, const QString &name, const QString &title,
                          qint64 elapsedSeconds);

private:
    // Gives the copy the chosen slot, or the next free one when that was
    // taken meanwhile; destination() follows.
    FileCopy::Failure commitToFreeSlot();
    // Removes the staging folder and adds to `report` what was left.
    void removeCopy(TransferReport &report);

    QString m_songsDir;
    QString m_source;
    QString m_backupName;
    QString m_destination;
    StagingFolder m_staging;
    bool m_damagedAnyway = false;
};
