// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a restore's copy against the backup's manifest, and what a
// restore does with a backup whose copy in the library is damaged.
#include "common/TextHelpers.h"
#include "library/BackupManifest.h"
#include "library/SecondPlace.h"
#include "library/SongBackups.h"
#include "platform/FolderListing.h"
#include "transfer/RestoreJob.h"
#include "transfer/SongTransfersInternal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <utility>

namespace SongTransfersInternal {

QString DamagedFiles(const QString &backupFolder, const CopyOutcome &outcome)
{
    BackupManifest manifest;
    QString manifestError;
    QStringList found;
    switch (ReadBackupManifest(backupFolder, manifest, &manifestError)) {
    case ManifestStatus::Missing:
        return {};  // made before manifests, or by hand: nothing to compare with
    case ManifestStatus::Unreadable:
        //: %1 is the manifest's file name, %2 the reason, a sentence that starts in lower case.
        found << QCoreApplication::translate("SongTransfers", "%1: The manifest cannot be read: %2.")
                     .arg(QLatin1String(BackupManifestName), manifestError.left(1).toLower() + manifestError.mid(1));
        break;
    case ManifestStatus::Read: {
        const auto songPath = [](const QString &path) -> QString {
            return QLatin1String(BackupSongFolder) + u'/' + path;
        };
        QHash<QString, const CopiedFileRecord *> copied;
        for (const CopiedFileRecord &record : outcome.copiedFiles)
            copied.insert(record.relativePath.toLower(), &record);
        for (const ManifestFile &file : manifest.files) {
            const CopiedFileRecord *record = copied.take(file.path.toLower());
            const QString path = songPath(file.path);
            if (!record)
                //: %1 is a file's path in the backup; the word in brackets is the kind of damage shown by the check of
                //: backups.
                found
                    << QCoreApplication::translate("SongTransfers", "%1 (missing): It is not in the backup.").arg(path);
            else if (record->isLink != file.isLink)
                //: %1 is a file's path in the backup, %2 one sentence; the word in brackets is the kind of damage shown
                //: by the check of backups.
                found << QCoreApplication::translate("SongTransfers", "%1 (content): %2")
                             .arg(path,
                                  file.isLink ? QCoreApplication::translate("SongTransfers",
                                                                            "It was a link and is not one now.")
                                              : QCoreApplication::translate("SongTransfers", "It is a link now."));
            else if (record->size != file.size)
                //: %1 is a file's path in the backup, %2 and %3 numbers of bytes; the word in brackets is the kind of
                //: damage shown by the check of backups.
                found << QCoreApplication::translate("SongTransfers",
                                                     "%1 (size): It holds %2 bytes; the backup was made with %3.")
                             .arg(path)
                             .arg(record->size)
                             .arg(file.size);
            else if (!file.isLink && record->checksum != file.xxh3)
                //: %1 is a file's path in the backup; the word in brackets is the kind of damage shown by the check of
                //: backups.
                found << QCoreApplication::translate("SongTransfers",
                                                     "%1 (content): Its bytes differ from those backed up.")
                             .arg(path);
        }
        QStringList unexpected;
        for (const CopiedFileRecord *record : std::as_const(copied))
            //: %1 is a file's path in the backup; the word in brackets is the kind of damage shown by the check of
            //: backups.
            unexpected << QCoreApplication::translate("SongTransfers",
                                                      "%1 (unexpected): It is in the backup but not in its manifest.")
                              .arg(songPath(record->relativePath));
        unexpected.sort();
        found << unexpected;
        if (manifest.files.empty() && found.isEmpty())
            found << QCoreApplication::translate("SongTransfers", "It holds no song: its manifest records no file.");
        break;
    }
    }
    if (found.isEmpty())
        return {};
    // A manifest may list thousands of files; the box names the first ones.
    constexpr int Shown = 10;
    const qsizetype more = found.size() - Shown;
    if (more > 0) {
        found = found.mid(0, Shown);
        //: %1 is a number of further damaged files not listed.
        found << QCoreApplication::translate("SongTransfers", "... and %1 more.").arg(more);
    }
    return found.join(QStringLiteral("\r\n"));
}

QString DamageFound(const QString &backupFolder, const QString &backupName, const CopyOutcome &outcome)
{
    const QString files = DamagedFiles(backupFolder, outcome);
    if (files.isEmpty())
        return {};
    //: %1 is the backup's folder name.
    return QCoreApplication::translate(
               "SongTransfers", "The song backup \"%1\" is damaged: it no longer holds what it held when it was made.")
               .arg(backupName)
        + QStringLiteral("\r\n\r\n") + files;
}

}  // namespace SongTransfersInternal

using namespace SongTransfersInternal;

namespace {

// What is wrong with a restore's copy of a backup, as the copy read it.
struct CopyProblem {
    // The damaged files one a line, or what could not be read; empty when
    // the copy is sound, or ended on the card's side or by a cancel.
    QString files;
    bool unreadable = false;  // the copy could not read the backup (a file of it, its disk)
};

bool isInside(const QString &path, const QString &folder)
{
    const QString base = ExcludeTrailingPathDelimiter(folder);
    return path == base || path.startsWith(base + u'/');
}

CopyProblem problemOf(const CopyOutcome &outcome, const QString &backupFolder)
{
    if (outcome.succeeded())
        return {DamagedFiles(backupFolder, outcome), false};
    if (outcome.status == CopyOutcome::Status::Failed && isInside(outcome.path, backupFolder))
        return {outcome.describe(), true};
    return {};
}

QString nativeShown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString joinParagraphs(const QString &first, const QString &second)
{
    return second.isEmpty() ? first : first + QStringLiteral("\r\n\r\n") + second;
}

// The backup's copy in the second place, when there is one a restore can
// use; otherwise why not (nothing when no second place is set).
struct SecondSource {
    QString folder;
    QString note;
};

SecondSource secondCopyOf(const QString &secondPlace, const QString &backupName)
{
    // A restore only reads there: a place mounted read-only serves.
    const SecondPlaceStatus status = CheckSecondPlace(secondPlace, SecondPlaceUse::Read);
    SecondSource source;
    if (status.state == SecondPlaceStatus::State::NotSet)
        return source;
    if (!status.ready()) {
        //: %1 says why (one or two sentences).
        source.note =
            QCoreApplication::translate("SongTransfers", "Its second copy cannot be reached: %1").arg(status.reason);
        return source;
    }
    const FolderListing place(status.folder, FolderListing::Times::Skip);
    const FolderEntry *entry = place.findFolder(backupName);
    if (!entry || entry->isHidden || !entry->nameRoundTrips) {
        //: %1 is the second place's folder.
        source.note = QCoreApplication::translate("SongTransfers", "The second place %1 holds no copy of it.")
                          .arg(nativeShown(status.folder));
        return source;
    }
    const QString folder = place.pathOf(entry->name);
    const QString song = ResolveName(folder, QLatin1String(BackupSongFolder));
    // A card cannot hold links, and a link may lead anywhere.
    if (!LinkedSongFolderText(song).isEmpty() || !LinksInTree(song).isEmpty()) {
        //: %1 is the second copy's folder.
        source.note =
            QCoreApplication::translate("SongTransfers", "Its second copy in %1 holds links, which a card cannot hold.")
                .arg(nativeShown(folder));
        return source;
    }
    // Without its manifest nothing says that it holds what the backup was
    // made with.
    if (!FolderListing(folder, FolderListing::Times::Skip).findFile(QLatin1String(BackupManifestName))) {
        //: %1 is the second copy's folder, %2 the manifest's file name.
        source.note =
            QCoreApplication::translate("SongTransfers", "Its second copy in %1 holds no %2 to compare it with.")
                .arg(nativeShown(folder), QLatin1String(BackupManifestName));
        return source;
    }
    source.folder = folder;
    return source;
}

}  // namespace

TransferReport RestoreJob::finishChecked(const TransferHooks &hooks, CopyOutcome &outcome, const QElapsedTimer &timer)
{
    const QString libraryFolder = QFileInfo(ExcludeTrailingPathDelimiter(m_request.backupSong)).path();
    const CopyProblem library = problemOf(outcome, libraryFolder);
    if (library.files.isEmpty())
        return finish(outcome, elapsedSeconds(timer));
    const QString &name = m_request.backupName;
    // A copy that could not be read ends as a failed copy; a damaged one
    // with the refusal that names the damage.
    const auto giveUp = [&](const QString &note) {
        if (!library.unreadable)
            return abandonDamaged(joinParagraphs(DamageFound(libraryFolder, name, outcome), note));
        TransferReport report = finish(outcome, elapsedSeconds(timer));
        report.text = joinParagraphs(report.text, note);
        return report;
    };

    const SecondSource second = secondCopyOf(m_request.secondPlace, name);
    QString note = second.note;
    bool libraryCopyKept = true;
    if (!second.folder.isEmpty()) {
        // The damaged copy goes first: the card needs room for one copy only.
        // One that cannot be known to be gone stops the restore there.
        bool removed = m_staging.remove();
        if (removed) {
            m_libraryProblem = library.files;
            m_libraryUnreadable = library.unreadable;
            if (std::optional<TransferReport> report = restoreSecondCopy(hooks, second.folder, outcome, timer, note))
                return *report;
            removed = m_staging.remove();
        }
        if (!removed)
            return giveUp(note);
        libraryCopyKept = false;
    }
    // As without a second place: the damaged copy only when the user says so.
    if (library.unreadable
        || !(hooks.restoreDamaged
             && hooks.restoreDamaged(joinParagraphs(DamageFound(libraryFolder, name, outcome), note))))
        return giveUp(note);
    if (!libraryCopyKept) {
        prepare();
        outcome = runCopy(hooks, m_request.backupSong, m_staging.path());
    }
    m_damagedAnyway = true;
    return finish(outcome, elapsedSeconds(timer));
}

std::optional<TransferReport> RestoreJob::restoreSecondCopy(const TransferHooks &hooks, const QString &secondFolder,
                                                            CopyOutcome &outcome, const QElapsedTimer &timer,
                                                            QString &secondProblem)
{
    prepare();
    CopyOutcome copied = runCopy(hooks, ResolveName(secondFolder, QLatin1String(BackupSongFolder)), m_staging.path());
    const CopyProblem problem = problemOf(copied, secondFolder);
    if (problem.files.isEmpty()) {
        // Sound, or ended on the card's side or by a cancel: finished as
        // any copy is.
        if (copied.succeeded())
            m_secondCopyUsed = secondFolder;
        outcome = std::move(copied);
        return finish(outcome, elapsedSeconds(timer));
    }
    secondProblem = problem.unreadable
        //: %1 is the second copy's folder, %2 what failed (a sentence).
        ? QCoreApplication::translate("SongTransfers", "Its second copy in %1 could not be read: %2")
              .arg(nativeShown(secondFolder), problem.files)
        //: %1 is the second copy's folder, %2 its damaged files, one a line.
        : QCoreApplication::translate("SongTransfers", "Its second copy in %1 is damaged too:\r\n\r\n%2")
              .arg(nativeShown(secondFolder), problem.files);
    return std::nullopt;
}

QString RepairFromSecondCopyText()
{
    return QCoreApplication::translate("SongTransfers",
                                       "To mend the library, run Verify Library (corvane-cli verify) and repair what "
                                       "it finds damaged from the second copy.");
}

QString RestoreJob::secondCopyParagraph() const
{
    const QString &name = m_request.backupName;
    const QString restored = m_libraryUnreadable
        //: %1 is the backup's folder name, %2 the second copy's folder.
        ? QCoreApplication::translate("SongTransfers",
                                      "The library's copy of the song backup \"%1\" could not be read, so the song "
                                      "was restored from its second copy in %2, which holds what the backup was "
                                      "made with.")
        //: %1 is the backup's folder name, %2 the second copy's folder.
        : QCoreApplication::translate("SongTransfers",
                                      "The library's copy of the song backup \"%1\" is damaged, so the song was "
                                      "restored from its second copy in %2, which holds what the backup was made "
                                      "with.");
    return QStringLiteral("\r\n\r\n") + restored.arg(name, nativeShown(m_secondCopyUsed)) + QStringLiteral("\r\n\r\n")
        + m_libraryProblem + QStringLiteral("\r\n\r\n") + RepairFromSecondCopyText();
}
