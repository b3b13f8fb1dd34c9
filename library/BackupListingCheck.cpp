// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/BackupListingCheck.h"

#include "library/BackupManifest.h"
#include "library/SongBackups.h"
#include "platform/FolderListing.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Compares what a backup's folder listing shows with what its manifest records, without opening
// the recorded files. The manifest is read first, and a folder or manifest that gives nothing to
// compare ends the check early with its own status. Otherwise the tree is flattened into a hash
// keyed by relative path, and each recorded file is looked up there and compared by kind, then
// size. Only a verdict without damage can afterwards become Rescued.
struct Held {
    bool isLink = false;
    qint64 size = 0;
};

// Every file under `folder`, by its path relative to BR.
void listTree(const FolderListing &folder, const QString &prefix, QHash<QString, Held> &held)
{
    // Folders get no entry of their own, only a longer prefix: file "b" in folder "A" is held as
    // "A/b", the form the manifest's paths are matched against.
    for (const FolderEntry &entry : folder.entries()) {
        const QString path = prefix + entry.name;
        if (entry.isDir)
            listTree(FolderListing(folder, entry, FolderListing::Times::Skip), path + u'/', held);
        else
            held.insert(path, Held{entry.isSymLink, entry.size});
    }
}

}  // namespace

void markRescued(BackupVerdict &verdict, const BackupManifest &manifest)
{
    // Damage outranks Rescued: a damaged verdict keeps its status, and its unreadableBytes is not
    // set here.
    if (verdict.status != BackupVerdict::Status::Intact || !verdict.damage.empty() || !manifest.isRescued())
        return;
    verdict.status = BackupVerdict::Status::Rescued;
    verdict.unreadableBytes = manifest.unreadableBytes();
}

BackupVerdict CheckBackupListing(const QString &backupName, const FolderListing &backupFolder)
{
    // The texts are those of the full check, which reports the same damage.
    BackupVerdict verdict;
    verdict.backupName = backupName;
    if (!backupFolder.isValid()) {
        verdict.status = BackupVerdict::Status::NotChecked;
        verdict.reason = QCoreApplication::translate("BackupVerification", "Its folder cannot be read.");
        return verdict;
    }
    BackupManifest manifest;
    QString manifestError;
    switch (ReadBackupManifest(backupFolder, manifest, &manifestError)) {
    case ManifestStatus::Missing:
        verdict.status = BackupVerdict::Status::WithoutManifest;
        return verdict;
    case ManifestStatus::Unreadable:
        verdict.status = BackupVerdict::Status::Damaged;
        verdict.damage.push_back(
            FileDamage{QLatin1String(BackupManifestName), FileDamage::Kind::Manifest,
                       //: %1 is the reason, a sentence that starts in lower case.
                       QCoreApplication::translate("BackupVerification", "The manifest cannot be read: %1.")
                           .arg(manifestError.left(1).toLower() + manifestError.mid(1))});
        return verdict;
    case ManifestStatus::Read:
        break;
    }
    // Without this return the loop below would find no damage and the verdict would be Intact.
    if (manifest.files.empty()) {
        verdict.status = BackupVerdict::Status::Empty;
        return verdict;
    }

    QHash<QString, Held> held;
    // If the folder is not found, `held` stays empty and every recorded file is reported as
    // missing.
    if (const FolderEntry *br = backupFolder.findFolder(QLatin1String(BackupSongFolder)))
        listTree(FolderListing(backupFolder, *br, FolderListing::Times::Skip), QString(), held);
    // FAT or NTFS may have changed the names' letter case.
    QHash<QString, QString> byLowerCase;
    // Of names that differ only in case, one survives here, so the exact path is tried first
    // below.
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        byLowerCase.insert(it.key().toLower(), it.key());
    // Driven by the manifest, so extra files in the backup are not reported.
    for (const ManifestFile &file : manifest.files) {
        const QString path = QLatin1String(BackupSongFolder) + u'/' + file.path;
        auto found = held.constFind(file.path);
        if (found == held.cend())
            found = held.constFind(byLowerCase.value(file.path.toLower()));
        if (found == held.cend()) {
            verdict.damage.push_back(
                FileDamage{path, FileDamage::Kind::Missing,
                           QCoreApplication::translate("BackupVerification", "It is not in the backup.")});
        } else if (found->isLink != file.isLink) {
            // Kind comes before size, so a link in a file's place is not reported as a size
            // difference.
            verdict.damage.push_back(FileDamage{
                path, FileDamage::Kind::Content,
                file.isLink ? QCoreApplication::translate("BackupVerification", "It was a link and is not one now.")
                            : QCoreApplication::translate("BackupVerification", "It is a link now.")});
        } else if (found->size != file.size) {
            verdict.damage.push_back(FileDamage{
                path, FileDamage::Kind::Size,
                //: %1 and %2 are numbers of bytes.
                QCoreApplication::translate("BackupVerification", "It holds %1 bytes; the backup was made with %2.")
                    .arg(found->size)
                    .arg(file.size)});
        } else {
            // Counts matches only: three recorded files with one missing give 2.
            ++verdict.filesChecked;
        }
    }
    verdict.status = verdict.damage.empty() ? BackupVerdict::Status::Intact : BackupVerdict::Status::Damaged;
    // Needs the final status, so it comes last.
    markRescued(verdict, manifest);
    return verdict;
}
