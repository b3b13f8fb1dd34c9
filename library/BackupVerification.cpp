// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/BackupVerification.h"

#include "library/BackupManifest.h"
#include "library/SongBackups.h"
#include "platform/FileCopy.h"
#include "platform/FolderListing.h"

#include <QElapsedTimer>
#include <QHash>
#include <algorithm>

namespace {

constexpr qint64 ProgressIntervalMs = 100;

// An entry of a backup's BR tree as found on disk.
struct FoundEntry {
    QString path;  // relative to BR
    FileCopy::NativePath nativePath;
    bool isFolder = false;
    bool isLink = false;
    qint64 size = 0;
};

FileCopy::NativePath nativePath(const FolderListing &folder, const FolderEntry &entry)
{
#ifdef CORVANE_PORTABLE_PLATFORM
    return folder.folder() + entry.name;
#else
    // The bytes on disk: a name that is not text in the locale still reads.
    return folder.nativePathOf(entry);
#endif
}

void listTree(const FolderListing &folder, const QString &prefix, QHash<QString, FoundEntry> &found)
{
    for (const FolderEntry &entry : folder.entries()) {
        const QString path = prefix + entry.name;
        if (entry.isDir) {
            listTree(FolderListing(folder, entry, FolderListing::Times::Skip), path + u'/', found);
            continue;
        }
        found.insert(path, FoundEntry{path, nativePath(folder, entry), false, entry.isSymLink, entry.size});
    }
}

struct Planned {
    QString name;
    QString folder;  // with trailing separator
    ManifestStatus status = ManifestStatus::Missing;
    QString manifestError;
    BackupManifest manifest;
    bool found = true;
};

QString sizeText(qint64 actual, qint64 expected)
{
    return QStringLiteral("It holds %1 bytes; the backup was made with %2.").arg(actual).arg(expected);
}

}  // namespace

QString VerdictText(BackupVerdict::Status status)
{
    switch (status) {
    case BackupVerdict::Status::Intact:
        return QStringLiteral("intact");
    case BackupVerdict::Status::Damaged:
        return QStringLiteral("damaged");
    case BackupVerdict::Status::WithoutManifest:
        return QStringLiteral("without manifest");
    case BackupVerdict::Status::NotFound:
        break;
    }
    return QStringLiteral("not found");
}

QString DamageKindText(FileDamage::Kind kind)
{
    switch (kind) {
    case FileDamage::Kind::Missing:
        return QStringLiteral("missing");
    case FileDamage::Kind::Size:
        return QStringLiteral("size");
    case FileDamage::Kind::Content:
        return QStringLiteral("content");
    case FileDamage::Kind::Unreadable:
        return QStringLiteral("unreadable");
    case FileDamage::Kind::Unexpected:
        return QStringLiteral("unexpected");
    case FileDamage::Kind::Manifest:
        break;
    }
    return QStringLiteral("manifest");
}

QString VerificationSummary::text() const
{
    const int checked = int(backups.size()) - notFound;
    QString text = QStringLiteral("%1 %2 checked: %3 intact, %4 damaged, %5 without manifest.")
                       .arg(checked)
                       .arg(checked == 1 ? QStringLiteral("backup") : QStringLiteral("backups"))
                       .arg(intact)
                       .arg(damaged)
                       .arg(withoutManifest);
    for (const BackupVerdict &verdict : backups) {
        if (verdict.status == BackupVerdict::Status::NotFound)
            text += QStringLiteral("\nThere is no backup \"%1\".").arg(verdict.backupName);
        for (const FileDamage &damage : verdict.damage)
            text += QStringLiteral("\n%1/%2 (%3): %4")
                        .arg(verdict.backupName, damage.path, DamageKindText(damage.kind), damage.detail);
    }
    if (cancelled)
        text += QStringLiteral("\nThe check was cancelled before every backup was checked.");
    return text;
}

VerificationSummary VerifyBackups(const QString &libraryDir, const QStringList &names,
                                  const std::function<void(const VerificationProgress &)> &progress,
                                  const std::atomic_bool *cancel)
{
    VerificationSummary summary;
    const auto cancelRequested = [cancel] { return cancel && cancel->load(); };
    const FolderListing library(libraryDir, FolderListing::Times::Skip);

    // Every manifest first, so that the progress knows the bytes to read.
    std::vector<Planned> planned;
    const auto plan = [&](const QString &name, const FolderEntry *entry) {
        Planned backup;
        backup.name = entry ? entry->name : name;
        backup.found = entry != nullptr;
        if (entry) {
            backup.folder = library.folder() + entry->name + u'/';
            backup.status = ReadBackupManifest(backup.folder, backup.manifest, &backup.manifestError);
        }
        planned.push_back(std::move(backup));
    };
    if (names.isEmpty()) {
        QList<const FolderEntry *> all;
        for (const FolderEntry &entry : library.entries()) {
            if (entry.isDir && !entry.isHidden && !entry.name.startsWith(u'.') && entry.nameRoundTrips)
                all << &entry;
        }
        std::sort(all.begin(), all.end(), [](const FolderEntry *a, const FolderEntry *b) {
            return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
        });
        for (const FolderEntry *entry : all)
            plan(entry->name, entry);
    } else {
        for (const QString &name : names) {
            const FolderEntry *entry = name.startsWith(u'.') ? nullptr : library.findFolder(name);
            plan(name, entry);
        }
    }

    VerificationProgress state;
    state.backupsTotal = int(planned.size());
    for (const Planned &backup : planned) {
        if (backup.status == ManifestStatus::Read)
            for (const ManifestFile &file : backup.manifest.files)
                state.bytesTotal += file.isLink ? 0 : file.size;
    }
    QElapsedTimer sinceProgress;
    const auto report = [&](bool fileStarts) {
        if (!progress)
            return;
        if (!fileStarts && sinceProgress.isValid() && sinceProgress.elapsed() < ProgressIntervalMs)
            return;
        sinceProgress.start();
        progress(state);
    };

    FileCopy::FileCopier reader;
    for (const Planned &backup : planned) {
        if (cancelRequested()) {
            summary.cancelled = true;
            break;
        }
        BackupVerdict verdict;
        verdict.backupName = backup.name;
        state.backupName = backup.name;
        state.currentFile.clear();
        report(true);
        if (!backup.found) {
            verdict.status = BackupVerdict::Status::NotFound;
        } else if (backup.status == ManifestStatus::Missing) {
            verdict.status = BackupVerdict::Status::WithoutManifest;
        } else if (backup.status == ManifestStatus::Unreadable) {
            verdict.damage.push_back(FileDamage{QLatin1String(BackupManifestName), FileDamage::Kind::Manifest,
                                                QStringLiteral("The manifest cannot be read: %1.")
                                                    .arg(backup.manifestError.left(1).toLower() + backup.manifestError.mid(1))});
        } else {
            QHash<QString, FoundEntry> found;
            const FolderListing folder(backup.folder, FolderListing::Times::Skip);
            if (const FolderEntry *br = folder.findFolder(QLatin1String(BackupSongFolder)))
                listTree(FolderListing(folder, *br, FolderListing::Times::Skip), QString(), found);
            const QString prefix = QLatin1String(BackupSongFolder) + u'/';
            // Names as the backup's file system spells them; FAT or NTFS
            // may have changed their case.
            QHash<QString, QString> byLowerCase;
            for (auto it = found.cbegin(); it != found.cend(); ++it)
                byLowerCase.insert(it.key().toLower(), it.key());

            bool stopped = false;
            for (const ManifestFile &file : backup.manifest.files) {
                const qint64 bytesBefore = state.bytesDone;
                state.currentFile = prefix + file.path;
                report(true);
                QString key = file.path;
                if (!found.contains(key))
                    key = byLowerCase.value(file.path.toLower());
                const auto entry = found.constFind(key);
                if (key.isEmpty() || entry == found.cend()) {
                    verdict.damage.push_back(FileDamage{prefix + file.path, FileDamage::Kind::Missing,
                                                        QStringLiteral("It is not in the backup.")});
                } else if (entry->isLink != file.isLink) {
                    verdict.damage.push_back(FileDamage{prefix + file.path, FileDamage::Kind::Content,
                                                        file.isLink ? QStringLiteral("It was a link and is not one now.")
                                                                    : QStringLiteral("It is a link now.")});
                } else if (entry->size != file.size) {
                    verdict.damage.push_back(
                        FileDamage{prefix + file.path, FileDamage::Kind::Size, sizeText(entry->size, file.size)});
                } else if (!file.isLink) {
                    FileCopy::Failure failure;
                    const auto beforeBlock = [&](qint64 bytesRead) {
                        if (cancelRequested())
                            return false;
                        state.bytesDone = bytesBefore + bytesRead;
                        report(false);
                        return true;
                    };
                    switch (reader.verify(entry->nativePath, file.size, file.xxh3, beforeBlock, failure)) {
                    case FileCopy::FileCopier::Result::Done:
                        ++verdict.filesChecked;
                        verdict.bytesChecked += file.size;
                        break;
                    case FileCopy::FileCopier::Result::Stopped:
                        stopped = true;
                        break;
                    case FileCopy::FileCopier::Result::Failed:
                        if (failure.errorText == FileCopy::FileCopier::mismatchText())
                            verdict.damage.push_back(FileDamage{prefix + file.path, FileDamage::Kind::Content,
                                                                QStringLiteral("Its bytes differ from those backed up.")});
                        else
                            verdict.damage.push_back(FileDamage{prefix + file.path, FileDamage::Kind::Unreadable,
                                                                failure.errorText + u'.'});
                        break;
                    }
                } else {
                    ++verdict.filesChecked;
                }
                if (stopped)
                    break;
                state.bytesDone = bytesBefore + (file.isLink ? 0 : file.size);
                found.remove(key);
            }
            if (stopped) {
                summary.cancelled = true;
                break;
            }
            QStringList unexpected = found.keys();
            std::sort(unexpected.begin(), unexpected.end());
            for (const QString &path : unexpected)
                verdict.damage.push_back(FileDamage{prefix + path, FileDamage::Kind::Unexpected,
                                                    QStringLiteral("It is in the backup but not in its manifest.")});
        }
        if (!verdict.damage.empty())
            verdict.status = BackupVerdict::Status::Damaged;
        switch (verdict.status) {
        case BackupVerdict::Status::Intact:
            ++summary.intact;
            break;
        case BackupVerdict::Status::Damaged:
            ++summary.damaged;
            break;
        case BackupVerdict::Status::WithoutManifest:
            ++summary.withoutManifest;
            break;
        case BackupVerdict::Status::NotFound:
            ++summary.notFound;
            break;
        }
        summary.backups.push_back(std::move(verdict));
        ++state.backupsDone;
    }
    state.currentFile.clear();
    report(true);
    return summary;
}
