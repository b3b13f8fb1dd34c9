// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/BackupRepair.h"

#include "common/TextHelpers.h"
#include "library/BackupManifest.h"
#include "library/SecondPlace.h"
#include "platform/FileCopy.h"
#include "platform/FolderListing.h"
#include "transfer/SecondCopy.h"
#include "transfer/SongTransfersInternal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

using namespace SongTransfersInternal;

namespace {

QString displayed(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString placeText(BackupPlace place)
{
    return place == BackupPlace::Library
        //: Where a backup is: completes "... from the library", "... in the library".
        ? QCoreApplication::translate("BackupRepair", "the library")
        //: Where a backup is: completes "... from the second place", "... in the second place".
        : QCoreApplication::translate("BackupRepair", "the second place");
}

// A hidden name beside the damaged folder that no backup, staging folder or
// other entry there has: ".Night take (damaged 2025-03-01 14.05.09)".
QString asideName(const FolderListing &place, const QString &name)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    //: The hidden name a damaged backup folder is given when it is set aside: %1 is its name, %2 a date and time.
    //: Keep the leading dot, which hides it.
    const QString aside = QCoreApplication::translate("BackupRepair", ".%1 (damaged %2)").arg(name, stamp);
    QString candidate = aside;
    for (int number = 2; place.find(candidate) || FileCopy::pathTaken(FileCopy::toNative(place.folder() + candidate));
         ++number)
        candidate = aside + u' ' + QString::number(number);
    return candidate;
}

// The copy to mend from, or why there is none that can be used.
QString sourceRefusal(const FolderListing &from, const QString &name, BackupPlace fromPlace, const FolderEntry *&entry)
{
    entry = from.findFolder(name);
    if (entry && !entry->nameRoundTrips)
        return UnreadableFolderNameText(SongFolderKind::SongBackup, entry->name);
    if (!entry)
        //: %1 is a backup's folder name, %2 "the library" or "the second place".
        return QCoreApplication::translate("BackupRepair", "There is no backup \"%1\" in %2 to repair it from.")
            .arg(name, placeText(fromPlace));
    BackupManifest manifest;
    if (ReadBackupManifest(from.folder() + entry->name, manifest) != ManifestStatus::Read)
        // Without a manifest nothing tells whether the copy is intact.
        //: %1 is a backup folder's path.
        return QCoreApplication::translate("BackupRepair",
                                           "The backup %1 has no manifest that can be read, so nothing tells "
                                           "whether it is intact; it is not used to repair another copy.")
            .arg(displayed(from.folder() + entry->name));
    return {};
}

QString repairedText(const BackupRepairResult &result)
{
    //: %1 is a backup's folder name, %2 "the library" or "the second place", %3 the folder it is in now, %4 the
    //: folder it was copied from.
    QString text =
        QCoreApplication::translate("BackupRepair", "\"%1\" was repaired in %2: %3 is a copy of %4.")
            .arg(result.backupName, placeText(result.into), displayed(result.destination), displayed(result.source));
    if (!result.setAside.isEmpty())
        //: %1 is a hidden folder's path.
        text += QCoreApplication::translate("BackupRepair",
                                            " The damaged copy was not deleted: it was set aside as the hidden "
                                            "folder %1.")
                    .arg(displayed(result.setAside));
    return text;
}

void mend(BackupRepairResult &result, const QString &fromFolder, const QString &intoFolder, const TransferHooks &hooks)
{
    const BackupPlace fromPlace = result.into == BackupPlace::Library ? BackupPlace::SecondPlace : BackupPlace::Library;
    const FolderListing from(fromFolder, FolderListing::Times::Skip);
    const FolderListing into(intoFolder, FolderListing::Times::Skip);
    const FolderEntry *source = nullptr;
    if (const QString refusal = sourceRefusal(from, result.backupName, fromPlace, source); !refusal.isEmpty()) {
        result.report = refusedReport(refusal, from.folder() + result.backupName);
        return;
    }
    result.source = from.folder() + source->name;
    result.destination = into.folder() + source->name;
    const FolderEntry *damaged = into.find(source->name);
    if (damaged && (!damaged->isDir || !damaged->nameRoundTrips)) {
        // A link or a file of that name is no copy of ours: left alone.
        //: %1 is a path.
        result.report = refusedReport(QCoreApplication::translate("BackupRepair",
                                                                  "%1 is not a backup folder; Corvane leaves it as "
                                                                  "it is and repairs nothing there.")
                                          .arg(displayed(into.folder() + damaged->name)),
                                      into.folder() + damaged->name);
        return;
    }
    const QString damagedPath = damaged ? into.folder() + damaged->name : QString();
    const QString aside = damaged ? into.folder() + asideName(into, damaged->name) : QString();
    BackupFolderCopy copy{result.source, intoFolder, result.into, {}, {}};
    if (damaged) {
        copy.beforeCommit = [&]() -> QString {
            const FileCopy::Failure moved =
                FileCopy::renameNoReplace(FileCopy::toNative(damagedPath), FileCopy::toNative(aside));
            if (moved.failed())
                //: %1 is the damaged backup folder's path, %2 the hidden name it was to get.
                return FileCopy::withReason(
                    QCoreApplication::translate("BackupRepair", "The damaged folder %1 could not be set aside as %2.")
                        .arg(displayed(damagedPath), displayed(aside)),
                    moved);
            FileCopy::syncFolder(FileCopy::toNative(intoFolder));
            result.setAside = aside;
            return {};
        };
        copy.afterFailedCommit = [&] {
            if (!FileCopy::renameNoReplace(FileCopy::toNative(aside), FileCopy::toNative(damagedPath)).failed()) {
                FileCopy::syncFolder(FileCopy::toNative(intoFolder));
                result.setAside.clear();
            }
        };
    }
    result.report = CopyBackupFolder(copy, result.destination, hooks, result.outcome);
    if (result.report.succeeded)
        result.report.text = repairedText(result);
    else if (!result.setAside.isEmpty())
        //: %1 is the hidden folder's path, %2 the backup's folder.
        result.report.text += QCoreApplication::translate("BackupRepair",
                                                          "\r\n\r\nThe damaged copy is in the hidden folder %1; "
                                                          "rename it back to %2 if you need it there.")
                                  .arg(displayed(result.setAside), displayed(result.destination));
}

}  // namespace

BackupRepairResult RepairBackup(const QString &libraryDir, const QString &secondPlace, const QString &name,
                                BackupPlace into, const TransferHooks &hooks)
{
    BackupRepairResult result;
    result.backupName = name;
    result.into = into;
    // A second place mounted read-only still gives its copies back.
    const SecondPlaceStatus status =
        CheckSecondPlace(secondPlace, into == BackupPlace::Library ? SecondPlaceUse::Read : SecondPlaceUse::Write);
    const QString library = ExcludeTrailingPathDelimiter(libraryDir);
    RunSteps(
        result.report, [&] { return result.destination; },
        [&] {
            if (!status.ready()) {
                result.report =
                    refusedReport(status.state == SecondPlaceStatus::State::NotSet
                                      ? QCoreApplication::translate("BackupRepair", "No second place is set.")
                                      : status.reason,
                                  status.folder);
                return;
            }
            if (into == BackupPlace::Library)
                mend(result, status.folder, library, hooks);
            else
                mend(result, library, status.folder, hooks);
        });
    return result;
}

RepairRun RepairBackups(const PlacesVerification &found, const RepairRunHooks &hooks)
{
    RepairRun run;
    if (found.place.state == SecondPlaceStatus::State::NotSet) {
        run.refusal = QCoreApplication::translate("BackupRepair", "No second place is set.");
        return run;
    }
    if (const SecondPlaceStatus status = CheckSecondPlace(found.place.folder, SecondPlaceUse::Read); !status.ready()) {
        run.refusal = status.reason;
        return run;
    }
    std::vector<const PlacedVerdict *> wanted;
    for (const PlacedVerdict &backup : found.backups) {
        if (backup.repairs(true))
            wanted.push_back(&backup);
        else if (const PlacedVerdict::State state = backup.state(true);
                 state != PlacedVerdict::State::Intact && state != PlacedVerdict::State::NotRead)
            ++run.unrepairable;
    }
    run.wanted = int(wanted.size());
    for (const PlacedVerdict *backup : wanted) {
        if (hooks.cancelled && hooks.cancelled()) {
            run.cancelled = true;
            break;
        }
        TransferHooks copyHooks;
        if (hooks.copy)
            copyHooks.copy = [&](const QString &source, const QString &destination) {
                return hooks.copy(*backup, source, destination);
            };
        BackupRepairResult result =
            RepairBackup(found.libraryDir, found.place.folder, backup->backupName, *backup->repairs(true), copyHooks);
        if (result.report.succeeded)
            ++run.repaired;
        else if (result.report.cancelled)
            run.cancelled = true;
        else
            ++run.failed;
        if (hooks.done)
            hooks.done(*backup, result);
        run.results.push_back(std::move(result));
        if (run.cancelled)
            break;
    }
    return run;
}

bool RepairRunSucceeded(const RepairRun &run)
{
    return run.refusal.isEmpty() && run.failed == 0 && run.unrepairable == 0 && !run.cancelled;
}

QString RepairRunText(const RepairRun &run)
{
    if (!run.refusal.isEmpty())
        return run.refusal;
    QString text;
    if (run.wanted == 0 && run.unrepairable == 0)
        return QCoreApplication::translate("BackupRepair", "Every backup is intact in both places; nothing to repair.");
    if (run.wanted > 0)
        //: %1 and %2 are numbers of backups.
        text = QCoreApplication::translate("BackupRepair", "Backups repaired: %1 of %2.")
                   .arg(run.repaired)
                   .arg(run.wanted);
    if (run.failed > 0)
        //: %1 is a number of backups.
        text += QCoreApplication::translate("BackupRepair", " Not repaired: %1.").arg(run.failed);
    if (run.cancelled)
        //: %1 is a number of backups.
        text += QCoreApplication::translate("BackupRepair", " Cancelled; %1 not repaired.")
                    .arg(run.wanted - run.repaired - run.failed);
    if (run.unrepairable > 0)
        //: %1 is a number of backups.
        text += QCoreApplication::translate("BackupRepair",
                                            " Backups that cannot be repaired, with no intact copy in either "
                                            "place: %1.")
                    .arg(run.unrepairable);
    return text.trimmed();
}

void TakeRepairs(PlacesVerification &found, const RepairRun &run)
{
    for (const BackupRepairResult &result : run.results) {
        if (result.report.succeeded)
            found.takeMended(result.backupName, result.into);
    }
}
