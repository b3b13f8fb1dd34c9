// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

// Re-reads backups and compares them with their manifests. Only reads: a
// backup is never changed, whatever is found.

// One thing wrong with one file of a backup.
struct FileDamage {
    enum class Kind {
        Missing,     // in the manifest, not in the backup
        Size,        // another size than the manifest's
        Content,     // the same size, other bytes (checksum differs)
        Unreadable,  // could not be read (the system's reason in detail)
        Unexpected,  // in the backup, not in the manifest
        Manifest,    // the manifest itself cannot be read
    };
    QString path;  // relative to the backup folder, e.g. "BR/TAKE0001.BR0"
    Kind kind = Kind::Missing;
    QString detail;  // one sentence for the user
};

struct BackupVerdict {
    // Empty: the manifest records no file and the backup holds none, so it
    // holds no song. NotChecked: the backup folder could not be read.
    enum class Status { Intact, Damaged, WithoutManifest, NotFound, Empty, NotChecked };
    QString backupName;
    Status status = Status::Intact;
    QString reason;                  // NotChecked only: why, one sentence
    std::vector<FileDamage> damage;  // Damaged only
    quint32 filesChecked = 0;
    qint64 bytesChecked = 0;
};

// "intact", "damaged", "without manifest", "not found", "empty",
// "could not be checked".
QString VerdictText(BackupVerdict::Status status);
// "missing", "size", "content", "unreadable", "unexpected", "manifest".
QString DamageKindText(FileDamage::Kind kind);

struct VerificationProgress {
    QString backupName;
    QString currentFile;  // relative to the backup folder
    int backupsDone = 0;
    int backupsTotal = 0;
    qint64 bytesDone = 0;   // over all backups
    qint64 bytesTotal = 0;  // the manifests' byte total
};

struct VerificationSummary {
    std::vector<BackupVerdict> backups;  // in the order checked; the cancelled one is left out
    bool cancelled = false;
    int intact = 0;
    int damaged = 0;
    int withoutManifest = 0;
    int notFound = 0;
    int empty = 0;
    int notChecked = 0;

    // "3 backups checked: 2 intact, 1 damaged, 0 without manifest." (with
    // ", 1 empty" and ", 1 could not be checked" when there are such) and
    // the damaged files one per line; says so when cancelled.
    QString heading() const;
    QString text() const;
    bool allIntact() const { return !cancelled && damaged == 0 && notFound == 0 && empty == 0 && notChecked == 0; }
};

// Verifies the backups named `names` in `libraryDir` (names looked up without
// regard to case), or every backup there when `names` is empty: every folder
// the library scan lists, names that are not valid text included (read
// through their bytes). `progress` (may be empty) is called as each backup
// and each file read starts, and at most every 100 ms in between (a file
// found missing or of another size is not read, so a manifest of a hundred
// thousand entries that are not there costs a few reports); setting
// `cancel` stops the work soon after.
VerificationSummary VerifyBackups(const QString &libraryDir, const QStringList &names = {},
                                  const std::function<void(const VerificationProgress &)> &progress = {},
                                  const std::atomic_bool *cancel = nullptr);
