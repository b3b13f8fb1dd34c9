// SPDX-License-Identifier: GPL-3.0-or-later
// Backing a song of the card up into the library.
#include "app/ErrorHandler.h"
#include "app/MainForm.h"
#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "common/Messages.h"
#include "common/TextHelpers.h"
#include "library/SongBackups.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "transfer/CopyFilesForm.h"
#include "transfer/FolderName.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>

QString ElapsedTimeText(qint64 seconds);

void TForm1::CopyToPC()
{
    const QString cell = sgSongList->Cells(0, sgSongList->Row());
    // The card is FAT: the folder may be spelled in another letter case on disk.
    const QString source = ResolveName(m_cardInfo.SongsDir, cell + QStringLiteral(".BR0"));

    const FolderTotals totals = FolderSize(source);
    TFormBackupSongFolderName &dialog = *FormBackupSongFolderName;
    dialog.LabelBackupInfo->setText(QStringLiteral("Copying %1 files totalling %2 from folder %3.")
                                        .arg(totals.files)
                                        .arg(FormatSize(totals.bytes, 0), source));
    const QString title = ReadSongTitle(source);
    dialog.EditBackupSongFolderName->setText(IsBlank(title) ? QString() : title);

    QString typed;
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return;
        typed = dialog.EditBackupSongFolderName->text();
        if (IsBlank(typed)) {
            m_messages.error(QStringLiteral("Song Folder Name cannot be blank."));
            continue;
        }
        if (!IsValidFolderName(typed)) {
            m_messages.error(QStringLiteral("Folder name contains illegal characters.\r\n\r\n"
                                            "Cannot contain any of the following characters:  \\ / < > : \" | ? *"));
            continue;
        }
        break;
    }

    const QString songFolder = IncludeTrailingPathDelimiter(m_songBackups.LibraryDir) + typed;
    if (DirectoryExists(songFolder)) {
        m_messages.error(QStringLiteral("That folder already exists."));
        return;
    }
    if (!CreateDir(songFolder))
        throw CorvaneError(QStringLiteral("Cannot create song folder ") + songFolder + u'.');
    const QString brFolder = IncludeTrailingPathDelimiter(songFolder) + QLatin1String(BackupSongFolder);
    if (!CreateDir(brFolder)) {
        // An empty backup folder would be listed as a backup; take it away again.
        RemoveFolderTree(songFolder);
        throw CorvaneError(QStringLiteral("Cannot create folder ") + brFolder + u'.');
    }

    const qint64 start = QDateTime::currentSecsSinceEpoch();
    FormCopyFiles->hide();
    const CopyOutcome outcome = FormCopyFiles->CopyFiles(source, brFolder, CopyToPCFlags);
    const qint64 end = QDateTime::currentSecsSinceEpoch();

    if (!outcome.succeeded()) {
        // An incomplete backup must never look like one.
        const bool removed = RemoveFolderTree(songFolder);
        UpdateLibraryStatus();
        QString text = outcome.status == CopyOutcome::Status::Cancelled
            ? QStringLiteral("The copy was cancelled. The song was not backed up.")
            : QStringLiteral("The song was not backed up.\r\n\r\n") + outcome.describe();
        text += removed ? QStringLiteral("\r\n\r\nNothing was kept in the library.")
                        : QStringLiteral("\r\n\r\nThe incomplete folder %1 could not be removed; delete it before "
                                         "you use it.").arg(songFolder);
        m_messages.error(text);
        return;
    }

    UpdateLibraryStatus();
    m_messages.information(QStringLiteral("Files copied.\r\n\r\nElapsed Time: ") + ElapsedTimeText(end - start));
}

QString ElapsedTimeText(qint64 seconds)
{
    return QString::number(seconds / 60) + u':' + ZeroPad(qint32(seconds % 60), 2);
}
