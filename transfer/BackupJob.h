// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileCopy.h"
#include "transfer/SongTransfers.h"
#include "transfer/Staging.h"

#include <QString>
#include <QStringList>

// What a backup of one card song is asked to do.
struct BackupRequest {
    QString libraryDir;      // the song library
    QString cardSongFolder;  // the card's song folder (.../ROLAND/BR0/SONG0003.BR0)
    QString folderName;      // the backup's name: the folder it gets in the library
    // The card the song comes from, for the manifest: its volume label and
    // the model it was identified as ("BR-800"; "" when none).
    QString cardLabel;
    QString cardModel;
    // The second place (library/SecondPlace.h) that gets a second copy of
    // the backup once it is in the library; empty for none.
    QString secondPlace;
};

// Backing a song folder of the card up into the library as <library>/<name>/BR,
// with the backup's manifest (corvane-backup.json) beside BR. The window,
// corvane-cli and a run of several songs all do it with one call:
//
//   const TransferResult result = BackupJob(request).run(hooks);
//
// run() refuses a name that cannot be used or is taken, builds the copy in
// a hidden staging folder, copies with every byte read back from the
// medium, writes and flushes the manifest and gives the copy its name; what
// failed or was cancelled leaves nothing that looks like a backup. With a
// second place it then copies the backup there (CopyToSecondPlace); the
// backup stands whatever becomes of that copy, and the report says where
// each copy is, or why the second one is pending.
class BackupJob
{
public:
    explicit BackupJob(BackupRequest request);

    // Why a typed folder name cannot be used; empty when it can. A dialog
    // asks this as the user types; run() asks it again.
    static QString nameRefusal(const QString &folderName);
    // Why the library's file system cannot take a folder of that name (too
    // long, a character it refuses), found as a backup finds it, in a
    // staging folder that goes again. Empty when it can, or when the
    // library takes no staging folder at all (run() then says why).
    static QString fileSystemRefusal(const QString &libraryDir, const QString &folderName);
    // True when the library holds a folder of that name, letter case aside.
    static bool nameTaken(const QString &libraryDir, const QString &folderName);

    // The backup folder, <library>/<name>.
    const QString &songFolder() const { return m_songFolder; }

    // The whole backup; see above. Call once.
    TransferResult run(const TransferHooks &hooks = {});

private:
    // Makes the staging folder and the folder for the copy, and makes sure
    // the name can be given on this file system. Throws CorvaneError with
    // the text to show when it cannot.
    void prepare();
    // Where the copy goes; valid after prepare().
    QString copyDestination() const;
    // Writes the manifest beside the copy and flushes it, gives the copy its
    // name, or removes it, and says what happened.
    TransferReport finish(const CopyOutcome &outcome, qint64 elapsedSeconds);
    // Copies the finished backup to the second place and adds to `report`
    // where that copy is, or why it is pending.
    void addSecondCopy(TransferReport &report, const TransferHooks &hooks) const;
    // Removes the staging folder and adds to `report` what was left.
    void removeCopy(TransferReport &report);

    BackupRequest m_request;
    QString m_songFolder;
    QString m_cardSerial;
    QString m_songName;
    QString m_songTitle;
    QStringList m_links;
    StagingFolder m_staging;
    // The copy folder's time when the copy began: the backup's date.
    FileCopy::FolderTime m_began;
    bool m_beganKnown = false;
};
