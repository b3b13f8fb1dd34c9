// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/BackupVerification.h"

#include "common/TextHelpers.h"
#include "library/BackupManifest.h"
#include "library/SongBackups.h"
#include "platform/FileCopy.h"
#include "platform/FolderListing.h"
#include "platform/ReadAhead.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr qint64 VerificationProgressIntervalMs = 100;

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
    // The backup folder, reached through its name's bytes: a name that is
    // not valid text is checked like any other.
    FolderListing folder;
    ManifestStatus status = ManifestStatus::Missing;
    QString manifestError;
    BackupManifest manifest;
    bool found = true;
};

// A backup's files as found on disk, matched with its manifest's entries.
struct Inventory {
    bool made = false;
    std::vector<std::optional<FoundEntry>> entries;  // what the backup holds for each entry, by index
    QStringList unexpected;                          // in the backup but in no entry, sorted
};

// A file whose name, kind and size match its entry is read and compared; any
// other is damaged without a read.
bool willRead(const ManifestFile &file, const FoundEntry *entry)
{
    return entry && entry->isLink == file.isLink && entry->size == file.size && !file.isLink;
}

QString sizeText(qint64 actual, qint64 expected)
{
    //: %1 and %2 are numbers of bytes.
    return QCoreApplication::translate("BackupVerification", "It holds %1 bytes; the backup was made with %2.")
        .arg(actual)
        .arg(expected);
}

}  // namespace

QString VerdictText(BackupVerdict::Status status)
{
    switch (status) {
    case BackupVerdict::Status::Intact:
        //: A backup's result of the check, shown in a narrow column.
        return QCoreApplication::translate("BackupVerification", "intact");
    case BackupVerdict::Status::Damaged:
        //: A backup's result of the check, shown in a narrow column.
        return QCoreApplication::translate("BackupVerification", "damaged");
    case BackupVerdict::Status::WithoutManifest:
        //: A backup's result of the check, shown in a narrow column.
        return QCoreApplication::translate("BackupVerification", "without manifest");
    case BackupVerdict::Status::Empty:
        //: A backup's result of the check, shown in a narrow column.
        return QCoreApplication::translate("BackupVerification", "empty");
    case BackupVerdict::Status::NotChecked:
        //: A backup's result of the check, shown in a narrow column.
        return QCoreApplication::translate("BackupVerification", "could not be checked");
    case BackupVerdict::Status::Rescued:
        //: A backup's result of the check, shown in a narrow column: made of a failing card, it lacks what could not
        //: be read, and holds the rest as it was saved.
        return QCoreApplication::translate("BackupVerification", "rescued");
    case BackupVerdict::Status::NotFound:
        break;
    }
    //: A backup's result of the check, shown in a narrow column.
    return QCoreApplication::translate("BackupVerification", "not found");
}

QString DamageKindText(FileDamage::Kind kind)
{
    switch (kind) {
    case FileDamage::Kind::Missing:
        //: What is wrong with a file of a backup, shown in brackets after its path.
        return QCoreApplication::translate("BackupVerification", "missing");
    case FileDamage::Kind::Size:
        //: What is wrong with a file of a backup, shown in brackets after its path.
        return QCoreApplication::translate("BackupVerification", "size");
    case FileDamage::Kind::Content:
        //: What is wrong with a file of a backup, shown in brackets after its path.
        return QCoreApplication::translate("BackupVerification", "content");
    case FileDamage::Kind::Unreadable:
        //: What is wrong with a file of a backup, shown in brackets after its path.
        return QCoreApplication::translate("BackupVerification", "unreadable");
    case FileDamage::Kind::Unexpected:
        //: What is wrong with a file of a backup, shown in brackets after its path.
        return QCoreApplication::translate("BackupVerification", "unexpected");
    case FileDamage::Kind::Manifest:
        break;
    }
    //: What is wrong with a file of a backup, shown in brackets after its path: its manifest cannot be read.
    return QCoreApplication::translate("BackupVerification", "manifest");
}

QString VerificationSummary::heading() const
{
    const int checked = int(backups.size()) - notFound;
    QString text;
    if (checked == 1)
        //: %1 is 1; %2 and %3 are numbers of backups. The sentence goes on with the counts that follow.
        text = QCoreApplication::translate("BackupVerification", "%1 backup checked: %2 intact, %3 damaged");
    else
        //: %1 is a number of backups other than 1; %2 and %3 are numbers of backups. The sentence goes on with the
        //: counts that follow.
        text = QCoreApplication::translate("BackupVerification", "%1 backups checked: %2 intact, %3 damaged");
    text = text.arg(checked).arg(intact).arg(damaged);
    if (rescued > 0)
        //: Goes on the sentence "%1 backups checked: ..."; %1 is a number of backups rescued from a failing card.
        text += QCoreApplication::translate("BackupVerification", ", %1 rescued").arg(rescued);
    if (empty > 0)
        //: Goes on the sentence "%1 backups checked: ..."; %1 is a number of backups.
        text += QCoreApplication::translate("BackupVerification", ", %1 empty").arg(empty);
    //: Goes on the sentence "%1 backups checked: ..."; %1 is a number of backups.
    text += QCoreApplication::translate("BackupVerification", ", %1 without manifest").arg(withoutManifest);
    if (notChecked > 0)
        //: Goes on the sentence "%1 backups checked: ..."; %1 is a number of backups.
        text += QCoreApplication::translate("BackupVerification", ", %1 could not be checked").arg(notChecked);
    return text + u'.';
}

QString VerificationSummary::details(const QString &where, bool notFound) const
{
    QString text;
    for (const BackupVerdict &verdict : backups) {
        const QString name = where + verdict.backupName;
        if (notFound && verdict.status == BackupVerdict::Status::NotFound)
            //: %1 is a backup's folder name.
            text += QCoreApplication::translate("BackupVerification", "\nThere is no backup \"%1\".").arg(name);
        if (verdict.status == BackupVerdict::Status::Empty)
            //: %1 is a backup's folder name.
            text += QCoreApplication::translate("BackupVerification",
                                                "\n%1: It holds no song: its manifest records no file.")
                        .arg(name);
        if (verdict.status == BackupVerdict::Status::Rescued)
            //: %1 is a backup's folder name, %2 a size ("12 KB").
            text += QCoreApplication::translate("BackupVerification",
                                                "\n%1: Rescued from a failing card: %2 could not be read and are "
                                                "zeros in it; every other byte is as it was saved.")
                        .arg(name, FormatSize(verdict.unreadableBytes, 0));
        if (verdict.status == BackupVerdict::Status::NotChecked)
            //: %1 is a backup's folder name, %2 the reason (one sentence).
            text += QCoreApplication::translate("BackupVerification", "\n%1: It could not be checked: %2")
                        .arg(name, verdict.reason);
        for (const FileDamage &damage : verdict.damage)
            //: %1 is a backup's folder name, %2 a file's path in it, %3 what is wrong (a word such as "missing"), %4
            //: one sentence saying it.
            text += QCoreApplication::translate("BackupVerification", "\n%1/%2 (%3): %4")
                        .arg(name, damage.path, DamageKindText(damage.kind), damage.detail);
    }
    return text;
}

QString VerificationSummary::text() const
{
    QString text = heading() + details();
    if (cancelled)
        text += QCoreApplication::translate("BackupVerification",
                                            "\nThe check was cancelled before every backup was checked.");
    return text;
}

namespace {

// One verification run: the backups planned, then each checked file by file.
class Verification
{
public:
    Verification(const QString &libraryDir, const std::function<void(const VerificationProgress &)> &progress,
                 const std::atomic_bool *cancel)
        : m_library(libraryDir, FolderListing::Times::Skip)
        , m_progress(progress)
        , m_cancel(cancel)
    {
    }

    // Every manifest first, so that the progress knows the bytes to read.
    void plan(const QStringList &names)
    {
        if (names.isEmpty()) {
            QList<const FolderEntry *> all;
            for (const FolderEntry &entry : m_library.entries()) {
                if (entry.isDir && !entry.isHidden && !entry.name.startsWith(u'.'))
                    all << &entry;
            }
            std::sort(all.begin(), all.end(), [](const FolderEntry *a, const FolderEntry *b) {
                return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
            });
            for (const FolderEntry *entry : all)
                planOne(entry->name, entry);
        } else {
            for (const QString &name : names)
                planOne(name, name.startsWith(u'.') ? nullptr : m_library.findFolder(name));
        }
        m_state.backupsTotal = int(m_planned.size());
        for (const Planned &backup : m_planned) {
            if (backup.status == ManifestStatus::Read)
                for (const ManifestFile &file : backup.manifest.files)
                    m_state.bytesTotal += file.isLink ? 0 : file.size;
        }
    }

    // The totals once planned.
    const VerificationProgress &state() const { return m_state; }
    // Counts on from `before`: what the folders read before this one did,
    // and the totals of all.
    void continueFrom(const VerificationProgress &before)
    {
        const QString name = m_state.backupName;
        m_state = before;
        m_state.backupName = name;
    }

    VerificationSummary run()
    {
        m_inventories.resize(m_planned.size());
        for (size_t index = 0; index < m_planned.size(); ++index) {
            const Planned &backup = m_planned[index];
            if (cancelRequested()) {
                m_summary.cancelled = true;
                break;
            }
            BackupVerdict verdict;
            verdict.backupName = backup.name;
            m_state.backupName = backup.name;
            m_state.currentFile.clear();
            report(true);
            // The next backup's files join the read-ahead's queue before
            // this one's last file is read, so that the medium never idles
            // between two backups.
            if (!takeInventory(index) || (index + 1 < m_planned.size() && !takeInventory(index + 1))
                || !check(backup, m_inventories[index], verdict)) {
                m_summary.cancelled = true;
                break;
            }
            m_inventories[index] = Inventory();
            tally(std::move(verdict));
            ++m_state.backupsDone;
        }
        m_state.currentFile.clear();
        report(true);
        return std::move(m_summary);
    }

private:
    bool cancelRequested() const { return m_cancel && m_cancel->load(); }

    void planOne(const QString &name, const FolderEntry *entry)
    {
        Planned backup;
        backup.name = entry ? entry->name : name;
        backup.found = entry != nullptr;
        if (entry) {
            backup.folder = FolderListing(m_library, *entry, FolderListing::Times::Skip);
            if (backup.folder.isValid())
                backup.status = ReadBackupManifest(backup.folder, backup.manifest, &backup.manifestError);
        }
        m_planned.push_back(std::move(backup));
    }

    // `now`: reported at once (a backup or a file read starts); anything
    // else at most every 100 ms.
    void report(bool now)
    {
        if (!m_progress)
            return;
        if (!now && m_sinceProgress.isValid() && m_sinceProgress.elapsed() < VerificationProgressIntervalMs)
            return;
        m_sinceProgress.start();
        m_progress(m_state);
    }

    // Lists what a backup that can be checked holds and matches it with its
    // manifest; the files to be read are queued for reading ahead. False
    // when cancelled half-way.
    bool takeInventory(size_t index)
    {
        const Planned &backup = m_planned[index];
        Inventory &inventory = m_inventories[index];
        if (inventory.made || !backup.found || !backup.folder.isValid() || backup.status != ManifestStatus::Read)
            return true;
        inventory.made = true;
        QHash<QString, FoundEntry> found;
        const FolderListing &folder = backup.folder;
        if (const FolderEntry *br = folder.findFolder(QLatin1String(BackupSongFolder)))
            listTree(FolderListing(folder, *br, FolderListing::Times::Skip), QString(), found);
        // Names as the backup's file system spells them; FAT or NTFS may
        // have changed their case.
        QHash<QString, QString> byLowerCase;
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            byLowerCase.insert(it.key().toLower(), it.key());

        inventory.entries.reserve(backup.manifest.files.size());
        for (const ManifestFile &file : backup.manifest.files) {
            if (cancelRequested())
                return false;
            QString key = file.path;
            if (!found.contains(key))
                key = byLowerCase.value(file.path.toLower());
            const auto entry = key.isEmpty() ? found.cend() : found.constFind(key);
            if (entry == found.cend()) {
                inventory.entries.emplace_back();
                continue;
            }
            inventory.entries.emplace_back(*entry);
            if (willRead(file, &*entry))
                m_ahead.add(entry->nativePath, file.size);
            found.remove(key);
        }
        inventory.unexpected = found.keys();
        std::sort(inventory.unexpected.begin(), inventory.unexpected.end());
        return true;
    }

    // Fills the verdict of one backup; false when cancelled half-way.
    bool check(const Planned &backup, const Inventory &inventory, BackupVerdict &verdict)
    {
        if (!backup.found) {
            verdict.status = BackupVerdict::Status::NotFound;
            return true;
        }
        if (!backup.folder.isValid()) {
            verdict.status = BackupVerdict::Status::NotChecked;
            verdict.reason = QCoreApplication::translate("BackupVerification", "Its folder cannot be read.");
            return true;
        }
        // A BR folder that is a link is never followed: what it leads to is
        // no backup.
        if (const FolderEntry *br = backup.folder.find(QLatin1String(BackupSongFolder)); br && br->isSymLink) {
            verdict.status = BackupVerdict::Status::NotChecked;
            verdict.reason = BackupLinkText(br->name, QFile::symLinkTarget(backup.folder.folder() + br->name));
            return true;
        }
        if (backup.status == ManifestStatus::Missing) {
            verdict.status = BackupVerdict::Status::WithoutManifest;
            return true;
        }
        if (backup.status == ManifestStatus::Unreadable) {
            verdict.damage.push_back(
                FileDamage{QLatin1String(BackupManifestName), FileDamage::Kind::Manifest,
                           //: %1 is the reason, a sentence that starts in lower case.
                           QCoreApplication::translate("BackupVerification", "The manifest cannot be read: %1.")
                               .arg(backup.manifestError.left(1).toLower() + backup.manifestError.mid(1))});
            return true;
        }
        for (size_t i = 0; i < backup.manifest.files.size(); ++i) {
            if (cancelRequested())
                return false;
            const std::optional<FoundEntry> &entry = inventory.entries[i];
            if (!checkFile(backup.manifest.files[i], entry ? &*entry : nullptr, verdict))
                return false;
        }
        for (const QString &path : inventory.unexpected)
            verdict.damage.push_back(FileDamage{
                songPath(path), FileDamage::Kind::Unexpected,
                QCoreApplication::translate("BackupVerification", "It is in the backup but not in its manifest.")});
        // Nothing recorded and nothing there: no song to restore.
        if (backup.manifest.files.empty() && verdict.damage.empty())
            verdict.status = BackupVerdict::Status::Empty;
        else if (backup.manifest.isRescued())
            markRescued(verdict, backup.manifest);
        return true;
    }

    static QString songPath(const QString &path) { return QLatin1String(BackupSongFolder) + u'/' + path; }

    // Checks one file of the manifest against what the backup holds (null
    // when it holds nothing of that name); false when cancelled half-way.
    bool checkFile(const ManifestFile &file, const FoundEntry *entry, BackupVerdict &verdict)
    {
        const QString path = songPath(file.path);
        const qint64 bytesBefore = m_state.bytesDone;
        m_state.currentFile = path;
        // A file about to be read is reported as it starts; one found
        // missing or of another size costs no read, and however many a
        // manifest lists, they are reported only by time.
        const bool read = willRead(file, entry);
        report(read);
        if (!entry) {
            verdict.damage.push_back(
                FileDamage{path, FileDamage::Kind::Missing,
                           QCoreApplication::translate("BackupVerification", "It is not in the backup.")});
        } else if (entry->isLink != file.isLink) {
            verdict.damage.push_back(FileDamage{
                path, FileDamage::Kind::Content,
                file.isLink ? QCoreApplication::translate("BackupVerification", "It was a link and is not one now.")
                            : QCoreApplication::translate("BackupVerification", "It is a link now.")});
        } else if (entry->size != file.size) {
            verdict.damage.push_back(FileDamage{path, FileDamage::Kind::Size, sizeText(entry->size, file.size)});
        } else if (file.isLink) {
            ++verdict.filesChecked;
        } else {
            FileCopy::Failure failure;
            m_ahead.start(entry->nativePath);
            const auto beforeBlock = [&](qint64 bytesRead) {
                if (cancelRequested())
                    return false;
                m_state.bytesDone = bytesBefore + bytesRead;
                report(false);
                return true;
            };
            switch (m_reader.verify(entry->nativePath, file.size, file.xxh3, beforeBlock, failure, &m_ahead)) {
            case FileCopy::FileCopier::Result::Done:
                ++verdict.filesChecked;
                verdict.bytesChecked += file.size;
                break;
            case FileCopy::FileCopier::Result::Stopped:
                return false;
            case FileCopy::FileCopier::Result::Failed:
                if (failure.differs)
                    verdict.damage.push_back(FileDamage{
                        path, FileDamage::Kind::Content,
                        QCoreApplication::translate("BackupVerification", "Its bytes differ from those backed up.")});
                else
                    verdict.damage.push_back(FileDamage{path, FileDamage::Kind::Unreadable, failure.errorText + u'.'});
                break;
            }
        }
        m_state.bytesDone = bytesBefore + (file.isLink ? 0 : file.size);
        return true;
    }

    void tally(BackupVerdict verdict)
    {
        if (!verdict.damage.empty())
            verdict.status = BackupVerdict::Status::Damaged;
        switch (verdict.status) {
        case BackupVerdict::Status::Intact:
            ++m_summary.intact;
            break;
        case BackupVerdict::Status::Damaged:
            ++m_summary.damaged;
            break;
        case BackupVerdict::Status::WithoutManifest:
            ++m_summary.withoutManifest;
            break;
        case BackupVerdict::Status::NotFound:
            ++m_summary.notFound;
            break;
        case BackupVerdict::Status::Empty:
            ++m_summary.empty;
            break;
        case BackupVerdict::Status::NotChecked:
            ++m_summary.notChecked;
            break;
        case BackupVerdict::Status::Rescued:
            ++m_summary.rescued;
            break;
        }
        m_summary.backups.push_back(std::move(verdict));
    }

    const FolderListing m_library;
    const std::function<void(const VerificationProgress &)> &m_progress;
    const std::atomic_bool *m_cancel;
    std::vector<Planned> m_planned;
    VerificationProgress m_state;
    VerificationSummary m_summary;
    QElapsedTimer m_sinceProgress;
    std::vector<Inventory> m_inventories;  // by index of m_planned; released once checked
    FileCopy::FileCopier m_reader;
    FileCopy::ReadAhead m_ahead{FileCopy::ReadAhead::Source::Medium};
};

}  // namespace

VerificationSummary VerifyBackups(const QString &libraryDir, const QStringList &names,
                                  const std::function<void(const VerificationProgress &)> &progress,
                                  const std::atomic_bool *cancel)
{
    Verification verification(libraryDir, progress, cancel);
    verification.plan(names);
    return verification.run();
}

std::vector<VerificationSummary> VerifyBackupsIn(const std::vector<VerificationFolder> &folders,
                                                 const std::function<void(const VerificationProgress &)> &progress,
                                                 const std::atomic_bool *cancel)
{
    std::vector<std::unique_ptr<Verification>> runs;
    VerificationProgress at;
    for (const VerificationFolder &folder : folders) {
        runs.push_back(std::make_unique<Verification>(folder.folder, progress, cancel));
        runs.back()->plan(folder.names);
        at.backupsTotal += runs.back()->state().backupsTotal;
        at.bytesTotal += runs.back()->state().bytesTotal;
    }
    std::vector<VerificationSummary> summaries;
    for (size_t index = 0; index < runs.size(); ++index) {
        if (!summaries.empty() && summaries.back().cancelled) {
            summaries.emplace_back().cancelled = true;
            continue;
        }
        at.folder = int(index);
        runs[index]->continueFrom(at);
        summaries.push_back(runs[index]->run());
        at.backupsDone = runs[index]->state().backupsDone;
        at.bytesDone = runs[index]->state().bytesDone;
    }
    return summaries;
}
