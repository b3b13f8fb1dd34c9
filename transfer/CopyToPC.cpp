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
#include "platform/FileCopy.h"
#include "transfer/CopyFilesForm.h"
#include "transfer/FolderName.h"
#include "transfer/Staging.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <cerrno>

void TForm1::CopyToPC()
{
    // What an earlier transfer cut off by a crash left behind goes first.
    RemoveTransferLeftovers(m_songBackups.LibraryDir, DriveComboBox1->SelectedVolume().rootPath);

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
    const QString brFolder = IncludeTrailingPathDelimiter(songFolder) + QLatin1String(BackupSongFolder);
    // The backup is built in a hidden staging folder and gets its name only
    // when it is complete and verified: a crash half-way leaves nothing that
    // the library lists as a backup.
    StagingFolder staging(StagingPlace::Library, m_songBackups.LibraryDir);
    if (FileCopy::pathTaken(FileCopy::toNative(songFolder)) || !staging.create())
        throw CorvaneError(QStringLiteral("Cannot create song folder ") + songFolder + u'.');
    const QString stagedBrFolder = staging.path() + u'/' + QLatin1String(BackupSongFolder);
    if (!CreateDir(stagedBrFolder))
        throw CorvaneError(QStringLiteral("Cannot create folder ") + brFolder + u'.');

    const qint64 start = QDateTime::currentSecsSinceEpoch();
    FormCopyFiles->hide();
    const CopyOutcome outcome = FormCopyFiles->CopyFiles(source, stagedBrFolder, CopyToPCFlags);
    const qint64 end = QDateTime::currentSecsSinceEpoch();

    QString failure;
    if (outcome.status == CopyOutcome::Status::Cancelled) {
        failure = QStringLiteral("The copy was cancelled. The song was not backed up.");
    } else if (!outcome.succeeded()) {
        failure = QStringLiteral("The song was not backed up.\r\n\r\n") + staging.asFinal(outcome.describe(), songFolder);
    } else if (const FileCopy::Failure renamed = staging.commit(songFolder)) {
        failure = renamed.systemError == EEXIST
            ? QStringLiteral("The song was not backed up: the folder %1 appeared while the copy ran. It was left as it was.")
                  .arg(songFolder)
            : QStringLiteral("The song was not backed up.\r\n\r\nCould not name the copy \"%1\": %2.")
                  .arg(QDir::toNativeSeparators(songFolder), renamed.errorText);
    }
    if (!failure.isEmpty()) {
        // An incomplete backup must never look like one.
        const QString leftover = staging.path();
        const bool removed = staging.remove();
        UpdateLibraryStatus();
        failure += removed ? QStringLiteral("\r\n\r\nNothing was kept in the library.")
                           : QStringLiteral("\r\n\r\nThe incomplete hidden folder %1 could not be removed; Corvane "
                                            "removes it when it next starts.").arg(leftover);
        m_messages.error(failure);
        return;
    }

    UpdateLibraryStatus();
    m_messages.information(QStringLiteral("Files copied.\r\n\r\nElapsed Time: ") + ElapsedTimeText(end - start));
}
