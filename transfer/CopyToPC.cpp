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

namespace {

// The refusals of the name dialog; empty when the name can be used.
QString folderNameRefusal(const QString &typed)
{
    if (IsBlank(typed))
        return QStringLiteral("Song Folder Name cannot be blank.");
    if (!IsValidFolderName(typed))
        return QStringLiteral("Folder name contains illegal characters.\r\n\r\n"
                              "Cannot contain any of the following characters:  \\ / < > : \" | ? *");
    // Such a folder is hidden: the library would never list the backup.
    if (typed.startsWith(u'.'))
        return QStringLiteral("A song folder name cannot begin with \".\".\r\n\r\n"
                              "Folders whose names begin with a dot are hidden, and Corvane would not list the backup.");
    return {};
}


}  // namespace

void TForm1::CopyToPC()
{
    // What an earlier transfer cut off by a crash left behind goes first.
    RemoveTransferLeftovers(m_songBackups.LibraryDir, DriveComboBox1->SelectedVolume().rootPath);

    const QString source = selectedCardSongFolder();
    // A name whose bytes are not text in this system's encoding names no
    // folder when it is built back from the grid: the copy would fail.
    if (const SongListItem *song = selectedCardSong(); song && !song->NamesRoundTrip && !DirectoryExists(source)) {
        m_messages.error(QStringLiteral("The name of the card folder \"%1\" cannot be read on this computer: it is not "
                                        "valid text in the system's character encoding, so the song cannot be copied. "
                                        "Give the folder a plain name (for instance in a file manager) and try again.")
                             .arg(song->DirName));
        return;
    }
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
        const QString refusal = folderNameRefusal(typed);
        if (refusal.isEmpty())
            break;
        m_messages.error(refusal);
    }

    const QString songFolder = IncludeTrailingPathDelimiter(m_songBackups.LibraryDir) + typed;
    // The library may be on a file system that tells letter case apart; the
    // user does not: "TAKEN SONG" is the backup "Taken Song".
    const FolderListing library(m_songBackups.LibraryDir, FolderListing::Times::Skip);
    const FolderEntry *existing = library.find(typed);
    if (existing && (existing->isDir || DirectoryExists(library.folder() + existing->name))) {
        m_messages.error(QStringLiteral("That folder already exists."));
        return;
    }
    const QString brFolder = IncludeTrailingPathDelimiter(songFolder) + QLatin1String(BackupSongFolder);
    // The backup is built in a hidden staging folder and gets its name only
    // when it is complete and verified: a crash half-way leaves nothing that
    // the library lists as a backup.
    StagingFolder staging(StagingPlace::Library, m_songBackups.LibraryDir);
    FileCopy::Failure notCreated;
    if (existing)
        notCreated = FileCopy::Failure{songFolder, QStringLiteral("A file of that name is in the way"), EEXIST};
    else if (staging.create(&notCreated))
        notCreated = staging.checkName(typed);
    if (notCreated)
        throw CorvaneError(FileCopy::withReason(QStringLiteral("Cannot create song folder ") + songFolder + u'.', notCreated));
    const QString stagedBrFolder = staging.path() + u'/' + QLatin1String(BackupSongFolder);
    if (const FileCopy::Failure failure = FileCopy::makeFolder(FileCopy::toNative(stagedBrFolder)))
        throw CorvaneError(FileCopy::withReason(QStringLiteral("Cannot create folder ") + brFolder + u'.', failure));
    // Links are copied as links; the user must know that the backup does not
    // hold what they lead to.
    const QStringList links = LinksInTree(source);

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
        // Corvane's own check after the rename (no system error) says all there is to say.
        failure = renamed.systemError == 0
            ? QString(QStringLiteral("The song was not backed up.\r\n\r\n") + renamed.errorText + u'.')
            : renamed.systemError == EEXIST
            ? QStringLiteral("The song was not backed up: the folder %1 appeared while the copy ran. It was left as it was.")
                  .arg(songFolder)
            : QStringLiteral("The song was not backed up.\r\n\r\nCould not name the copy \"%1\": %2.")
                  .arg(QDir::toNativeSeparators(songFolder), renamed.errorText);
    }
    if (!failure.isEmpty()) {
        // An incomplete backup must never look like one.
        const QString leftover = staging.stagingPath();
        const bool removed = staging.remove();
        UpdateLibraryStatus();
        failure += removed ? QStringLiteral("\r\n\r\nNothing was kept in the library.")
                           : QStringLiteral("\r\n\r\nThe incomplete hidden folder %1 could not be removed; Corvane "
                                            "removes it when it next starts.").arg(leftover);
        m_messages.error(failure);
        return;
    }

    UpdateLibraryStatus();
    QString report = QStringLiteral("Files copied.\r\n\r\nElapsed Time: ") + ElapsedTimeText(end - start);
    if (!links.isEmpty())
        report += QStringLiteral("\r\n\r\nThe song holds links, which were copied as links. The backup does not hold "
                                 "the files they lead to:\r\n") + links.join(QStringLiteral("\r\n"));
    m_messages.information(report);
}
