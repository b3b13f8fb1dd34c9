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
    // Rescued: as intact (every byte read back as the rescue wrote it), but
    // made of a card that failed to read: unreadableBytes are zeros in it.
    enum class Status { Intact, Damaged, WithoutManifest, NotFound, Empty, NotChecked, Rescued };
    QString backupName;
    Status status = Status::Intact;
    QString reason;                  // NotChecked only: why, one sentence
    std::vector<FileDamage> damage;  // Damaged only
    quint32 filesChecked = 0;
    qint64 bytesChecked = 0;
    qint64 unreadableBytes = 0;  // Rescued only
};

// "intact", "damaged", "without manifest", "not found", "empty",
// "could not be checked", "rescued".
QString VerdictText(BackupVerdict::Status status);

struct BackupManifest;
// A verdict that found nothing wrong with a rescued backup (its manifest
// lists unreadable bytes) becomes Rescued, never Intact.
void markRescued(BackupVerdict &verdict, const BackupManifest &manifest);
// "missing", "size", "content", "unreadable", "unexpected", "manifest".
QString DamageKindText(FileDamage::Kind kind);

struct VerificationProgress {
    QString backupName;
    QString currentFile;  // relative to the backup folder
    int backupsDone = 0;
    int backupsTotal = 0;
    qint64 bytesDone = 0;   // over all backups
    qint64 bytesTotal = 0;  // the manifests' byte total
    int folder = 0;         // VerifyBackupsIn: the index of the folder being read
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
    int rescued = 0;

    // "3 backups checked: 2 intact, 1 damaged, 0 without manifest." (with
    // ", 1 empty" and ", 1 could not be checked" when there are such) and
    // the damaged files one per line; says so when cancelled.
    QString heading() const;
    QString text() const;
    // The lines of text() after the heading, each starting with a line
    // break, without the cancel: the backups not found (unless
    // `notFound` is false), empty, not checked and each damaged file, their
    // names led by `where`.
    QString details(const QString &where = {}, bool notFound = true) const;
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

// A folder laid out like the library, and the backups in it to verify (as
// VerifyBackups takes them).
struct VerificationFolder {
    QString folder;
    QStringList names;
};

// Verifies several such folders in one run (the library and its second
// place): every folder's manifests are read first, so that the progress
// counts the backups and bytes of all of them, and the folders are then
// read one after the other. A summary for each folder, in order; after a
// cancel, those not reached come back cancelled and empty.
std::vector<VerificationSummary> VerifyBackupsIn(const std::vector<VerificationFolder> &folders,
                                                 const std::function<void(const VerificationProgress &)> &progress = {},
                                                 const std::atomic_bool *cancel = nullptr);
