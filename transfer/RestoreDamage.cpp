// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a restore's copy against the backup's manifest.
#include "library/BackupManifest.h"
#include "library/SongBackups.h"
#include "transfer/SongTransfersInternal.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <utility>

namespace SongTransfersInternal {

QString DamageFound(const QString &backupFolder, const QString &backupName, const CopyOutcome &outcome)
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
    //: %1 is the backup's folder name.
    return QCoreApplication::translate(
               "SongTransfers", "The song backup \"%1\" is damaged: it no longer holds what it held when it was made.")
               .arg(backupName)
        + QStringLiteral("\r\n\r\n") + found.join(QStringLiteral("\r\n"));
}

}  // namespace SongTransfersInternal
