// SPDX-License-Identifier: GPL-3.0-or-later
// A backup of a card that fails to read: the question, the rescue copy and
// the account of what was lost.
#include "common/TextHelpers.h"
#include "library/BackupManifest.h"
#include "transfer/SongTransfers.h"
#include "transfer/SongTransfersInternal.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace {

// A long list helps nobody: a card that died half-way loses every later file.
constexpr int LostFilesListed = 10;

}  // namespace

namespace SongTransfersInternal {

CopyOutcome runRescueCopy(const TransferHooks &hooks, const QString &source, const QString &destination)
{
    if (hooks.rescueCopy)
        return hooks.rescueCopy(source, destination);
    return CopyInForeground(source, destination, {}, {}, true);
}

bool rescueWanted(const TransferHooks &hooks, const CopyOutcome &outcome)
{
    return outcome.status == CopyOutcome::Status::Failed && outcome.unreadable && hooks.rescue
        && hooks.rescue(outcome.path, outcome.errorText);
}

}  // namespace SongTransfersInternal

QString RescueQuestionText(const QString &file, const QString &reason)
{
    //: %1 is the card's file that could not be read, %2 the system's reason.
    return QCoreApplication::translate(
               "SongTransfers",
               "Some of this song could not be read from the card. Rescue what can be read?\r\n\r\n"
               "\"%1\": %2\r\n\r\n"
               "A rescue goes on past the places that cannot be read, keeps every byte that can be read and "
               "lists what was lost. The card may not be readable again, so rescue now if you can.")
        .arg(QDir::toNativeSeparators(file), reason);
}

QString RescueLossText(const CopyOutcome &outcome)
{
    QStringList lines;
    int files = 0;
    for (const CopiedFileRecord &record : outcome.copiedFiles) {
        qint64 lost = 0;
        for (const FileCopy::LostRange &range : record.lost)
            lost += range.length;
        if (lost == 0)
            continue;
        if (++files > LostFilesListed)
            continue;
        //: %1 is a size ("2 MB"), %2 a file of the song (TAKE0003.BR0).
        lines << QCoreApplication::translate("SongTransfers", "%1 of %2 could not be read.")
                     .arg(FormatSize(lost, 0), record.relativePath);
    }
    if (files == 0)
        return {};
    if (files > LostFilesListed)
        //: Follows the list of files that lost bytes; %1 is how many files did in all.
        lines << QCoreApplication::translate("SongTransfers", "In all, %1 files could not be read in full.").arg(files);
    if (files == 1) {
        const CopiedFileRecord *only = nullptr;
        for (const CopiedFileRecord &record : outcome.copiedFiles)
            if (!record.lost.empty())
                only = &record;
        //: %1 is a size ("2 MB"), %2 a file of the song (TAKE0003.BR0).
        lines = QStringList{
            QCoreApplication::translate("SongTransfers", "%1 of %2 could not be read; the rest of the song was saved.")
                .arg(FormatSize(outcome.bytesLost, 0), only->relativePath)};
    } else {
        lines << QCoreApplication::translate("SongTransfers", "The rest of the song was saved.");
    }
    if (outcome.sourceGone)
        lines << QCoreApplication::translate("SongTransfers",
                                             "The card stopped answering during the rescue: what it had not given "
                                             "by then is counted as lost.");
    return lines.join(QStringLiteral("\r\n"));
}

QString RescuedBackupText(const QString &backupFolder, const QString &backupName)
{
    BackupManifest manifest;
    if (ReadBackupManifest(backupFolder, manifest) != ManifestStatus::Read || !manifest.isRescued())
        return {};
    const QLocale locale;
    QStringList lines;
    int gaps = 0;
    for (const ManifestFile &file : manifest.files) {
        for (const FileCopy::LostRange &range : file.unreadable) {
            if (++gaps > LostFilesListed)
                continue;
            //: Where a rescued backup lacks bytes: %1 is a file of the song, %2 a size ("4 KB"), %3 a byte offset.
            lines << QCoreApplication::translate("SongTransfers", "%1: %2 from byte %3")
                         .arg(file.path, FormatSize(range.length, 0), locale.toString(range.offset));
        }
    }
    if (gaps > LostFilesListed)
        //: Follows the list of a rescued backup's first gaps; %1 is how many there are in all.
        lines << QCoreApplication::translate("SongTransfers", "In all, %1 gaps.").arg(gaps);
    //: %1 is the backup's folder name, %2 a size ("12 KB"); the list of its gaps follows, one a line.
    return QCoreApplication::translate("SongTransfers",
                                       "The song backup \"%1\" was rescued from a failing card and is not complete: "
                                       "%2 could not be read, and the backup holds silence (zeros) there:")
               .arg(backupName, FormatSize(manifest.unreadableBytes(), 0))
        + QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n"));
}
