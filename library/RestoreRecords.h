// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/BackupManifest.h"

#include <QDateTime>
#include <QString>
#include <vector>

// What a restore leaves beside the backup it restored: which card and slot
// the song went to and how its files looked there afterwards. Writing the
// song name and the title gives the restored song new file times, so
// without the record a song restored and never touched would read "changed
// since backup", and a batch cut off half-way could not tell which backups
// are already on the card.
inline constexpr char RestoreRecordsName[] = "corvane-restores.json";

struct RestoredFile {
    QString path;  // relative to the song folder, "/" between folders
    qint64 size = 0;
    qint64 modifiedMs = 0;
    bool hasTime = false;
    bool isLink = false;
};

struct RestoreRecord {
    QDateTime restored;     // UTC
    QString cardSerial;     // "" when the card's serial could not be read
    QString slot;           // the song folder it was given, e.g. "SONG0001.BR0"
    ManifestSample sample;  // of the song as restored
    std::vector<RestoredFile> files;
};

// The records of the backup in `backupFolder`; none when it has no file of
// them or the file cannot be read (a record only spares work; without it a
// restored song reads "changed since backup", which is never unsafe).
std::vector<RestoreRecord> ReadRestoreRecords(const QString &backupFolder);

// The record of the song just restored into `songFolder` on the card, whose
// serial is `cardSerial`: its files as listed now and its sample. False,
// with the reason, when the song cannot be read.
bool RecordOfRestoredSong(const QString &songFolder, const QString &cardSerial, RestoreRecord &record,
                          QString *error = nullptr);

// Adds `record` to the backup's records, replacing one of the same card and
// slot; the file is replaced whole (QSaveFile) and the backup folder keeps
// its time (the library shows it as the backup's date). False with the
// system's reason when it cannot be written.
bool AddRestoreRecord(const QString &backupFolder, const RestoreRecord &record, QString *error = nullptr);
