// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileCopy.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <atomic>
#include <functional>
#include <vector>

// The manifest beside a backup's BR folder: where the backup came from and,
// for every file, what the copy engine verified it to hold. It lets Corvane
// tell which card songs are safe without reading the library, and tell years
// later whether a backup still holds the bytes it was made from.
inline constexpr char BackupManifestName[] = "corvane-backup.json";
inline constexpr int BackupManifestFormat = 1;
// A rescued backup's manifest (a card that failed to read): its files list
// the bytes that could not be read. A format of its own, which versions
// that know only format 1 refuse as unreadable, so that none of them ever
// calls such a backup intact. This version reads both; complete backups
// keep format 1.
inline constexpr int BackupManifestRescuedFormat = 2;

// One entry of a backup's BR tree.
struct ManifestFile {
    QString path;         // relative to BR, "/" between folders
    qint64 size = 0;      // bytes; for a link the length of its target text
    QDateTime modified;   // UTC, milliseconds; null when it could not be read
    quint64 xxh3 = 0;     // XXH3 (64 bits) of the bytes; 0 for a link
    bool isLink = false;  // a symbolic link, copied as a link
    // Rescued backups only: the bytes the card could not give, in order,
    // held as zeros in the copy ("unreadable": [[offset, length], ...]);
    // xxh3 is of the copy as it is, zeros and all.
    std::vector<FileCopy::LostRange> unreadable;
};

// A few blocks of one of the song's own files, hashed: what ties a backup to
// the song it was made of, since every card has a SONG0000 and a recorder
// without a running clock stamps every file alike. See SongSample.h.
struct ManifestSample {
    QString path;      // the sampled file, relative to BR; empty when none was taken
    quint64 xxh3 = 0;  // its sample (SongSample.h)
    bool isEmpty() const { return path.isEmpty(); }
};

struct BackupManifest {
    int format = BackupManifestFormat;
    QDateTime created;                // UTC
    QString cardLabel;                // the volume label of the card the song came from
    QString cardModel;                // the model the card was identified as ("BR-800"), "" when none
    QString cardSerial;               // the card's volume serial ("1A2B-3C4D"), "" when it could not be read
    QString songFolder;               // the card's song folder, e.g. "SONG0003.BR0"
    QString songName;                 // the recorder's 8-character song name, trimmed
    QString songTitle;                // the title of SongInfo.dat, trimmed
    ManifestSample sample;            // older manifests have none
    std::vector<ManifestFile> files;  // in path order

    // A rescue: some of the song could not be read from the card. Such a
    // backup is never "backed up".
    bool isRescued() const;
    qint64 unreadableBytes() const;
    int filesWithUnreadable() const;
    QByteArray toJson() const;
    // False, with the reason in `error`, for text that is not a manifest
    // Corvane can read (not JSON, another format, a field of the wrong type).
    static bool fromJson(const QByteArray &json, BackupManifest &manifest, QString *error = nullptr);
};

class FolderListing;

// How reading a backup's manifest went.
enum class ManifestStatus { Read, Missing, Unreadable };

// Reads <backupFolder>/corvane-backup.json (name looked up without regard
// to case; never through a link, bounded in size). `error` gets the reason
// when it is Unreadable.
ManifestStatus ReadBackupManifest(const QString &backupFolder, BackupManifest &manifest, QString *error = nullptr);
// The same from a listing of the backup folder, which reaches a folder whose
// name is not valid text through its bytes.
ManifestStatus ReadBackupManifest(const FolderListing &backupFolder, BackupManifest &manifest,
                                  QString *error = nullptr);

// Writes the manifest into `backupFolder` and flushes it to its medium.
// False with the system's reason in `error` when it could not be written.
bool WriteBackupManifest(const QString &backupFolder, const BackupManifest &manifest, QString *error = nullptr);

// The XXH3 checksum of a regular file's bytes, read through (links are not
// followed). `stop` is asked before each block and ends the read when it
// returns true. Returns false with the system's reason in `error` (or, when
// stopped, an empty `error`).
bool FileChecksum(const QString &path, quint64 &checksum, qint64 &size, QString *error = nullptr,
                  const std::function<bool(qint64 bytesRead)> &stop = {});

// 16 lowercase hex digits, as the manifest spells a checksum.
QString ChecksumText(quint64 checksum);
