// SPDX-License-Identifier: GPL-3.0-or-later
// Copy to PC and Copy to BR as the window shows them: the dialogs, the boxes
// and the refresh. The work itself is the core's (transfer/SongTransfers).
#include "app/ErrorHandler.h"
#include "app/MainForm.h"
#include "app/dialogs/CopyFilesForm.h"
#include "app/dialogs/FolderName.h"
#include "app/dialogs/RestoreSongName.h"
#include "app/widgets/FormDialog.h"
#include "card/BrDrive.h"
#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "common/Messages.h"
#include "common/TextHelpers.h"
#include "library/SecondPlace.h"
#include "library/SongBackups.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "transfer/BackupJob.h"
#include "transfer/RestoreJob.h"
#include "transfer/SongTransfers.h"
#include "transfer/Staging.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// "Restore it anyway?" over `owner`, No by default (Enter and Escape say No).
bool askRestoreDamaged(QWidget *owner, const QString &damage)
{
    //: %1 tells how the backup is damaged (one or more sentences).
    QString text =
        TForm1::tr("%1\r\n\r\nRestore it anyway? The card would get the song as the backup holds it now.").arg(damage);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    //: The caption of the question whether to restore a damaged backup.
    QMessageBox box(QMessageBox::Warning, TForm1::tr("Damaged Backup"), text, QMessageBox::Yes | QMessageBox::No,
                    owner);
    box.setObjectName(QStringLiteral("RestoreDamagedQuestion"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    HandFocusBack(owner->window());
    return yes;
}

// "Restore it anyway?" for a rescued backup, with where its gaps are; No by default.
bool askRestoreRescued(QWidget *owner, const QString &gaps)
{
    //: %1 says what the rescued backup lacks and where (several lines).
    QString text = TForm1::tr("%1\r\n\r\nRestore it anyway? The card would get the song with silence where the "
                              "failing card could not be read.")
                       .arg(gaps);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    //: The caption of the question whether to restore a backup rescued from a failing card.
    QMessageBox box(QMessageBox::Warning, TForm1::tr("Rescued Backup"), text, QMessageBox::Yes | QMessageBox::No,
                    owner);
    box.setObjectName(QStringLiteral("RestoreRescuedQuestion"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    HandFocusBack(owner->window());
    return yes;
}

// The copy shown in the window's progress dialog, which has Cancel.
CopyFunction copyInProgressWindow(TFormCopyFiles *progress, bool rescue = false)
{
    return [progress, rescue](const QString &from, const QString &to) {
        progress->hide();
        return progress->CopyFiles(from, to, rescue);
    };
}

}  // namespace

void TForm1::showTransferReport(const TransferReport &report)
{
    noticeIfAway(report.text);
    if (report.raised)
        ShowError(m_messages, report.text);
    else if (report.succeeded && !report.rescued)
        m_messages.information(report.text);
    else
        m_messages.error(report.text);
}

void TForm1::CopyToPC()
{
    CreateDialogs();
    // What an earlier transfer cut off by a crash left behind goes first.
    RemoveTransferLeftovers(m_songBackups.LibraryDir, DriveComboBox1->SelectedVolume().rootPath);

    const QString source = selectedCardSongFolder();
    if (const SongListItem *song = selectedCardSong(); song && !song->NamesRoundTrip && !DirectoryExists(source)) {
        m_messages.error(UnreadableFolderNameText(SongFolderKind::Card, song->DirName));
        return;
    }
    const FolderTotals totals = FolderSize(source);
    TFormBackupSongFolderName &dialog = *FormBackupSongFolderName;
    //: %1 is the number of files, %2 their size ("12 MB"), %3 the card's song folder.
    dialog.LabelBackupInfo->setText(
        tr("Copying %1 files totalling %2 from folder %3.").arg(totals.files).arg(FormatSize(totals.bytes, 0), source));
    const QString title = ReadSongTitle(source);
    dialog.EditBackupSongFolderName->setText(IsBlank(title) ? QString() : title);

    QString typed;
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return;
        typed = dialog.EditBackupSongFolderName->text();
        const QString refusal = BackupJob::nameRefusal(typed);
        if (refusal.isEmpty())
            break;
        m_messages.error(refusal);
    }

    const Volume drive = DriveComboBox1->SelectedVolume();
    TransferHooks hooks;
    hooks.copy = copyInProgressWindow(FormCopyFiles);
    hooks.rescue = [this](const QString &file, const QString &reason) { return AskRescue(this, file, reason); };
    hooks.rescueCopy = copyInProgressWindow(FormCopyFiles, true);
    // Read as the copy starts, as the library folder is: the second copy goes
    // where the settings say now.
    startLongWork();
    const TransferResult result = BackupJob({m_songBackups.LibraryDir, source, typed, drive.label,
                                             CreatedWithText(m_cardInfo.Model), StoredSecondPlace()})
                                      .run(hooks);
    UpdateLibraryStatus();
    waitForLibraryScan();
    showTransferReport(result.report);
}

void TForm1::CopyToBR()
{
    CreateDialogs();
    // What an earlier transfer cut off by a crash left behind goes first.
    RemoveTransferLeftovers(m_songBackups.LibraryDir, DriveComboBox1->SelectedVolume().rootPath);

    const QString backupName = sgBackupList->Cells(0, sgBackupList->Row());
    const QString backupFolder = IncludeTrailingPathDelimiter(m_songBackups.LibraryDir) + backupName;
    const QString source = ResolveName(backupFolder, QLatin1String(BackupSongFolder));
    if (const SongBackupsListItem *backup = selectedBackup();
        backup && !backup->NamesRoundTrip && !DirectoryExists(source)) {
        m_messages.error(UnreadableFolderNameText(SongFolderKind::SongBackup, backupName));
        return;
    }
    const Volume drive = DriveComboBox1->SelectedVolume();
    RestoreRequest request;
    request.songsDir = m_cardInfo.SongsDir;
    request.backupSong = source;
    request.backupName = backupName;
    request.blankName = BlankName::Written;
    request.freeBytes = [this, drive] { return m_diskFree(drive.rootPath); };
    request.driveName = drive.rootPath;
    // A damaged library copy gives way to the second copy, where the
    // settings say it is now.
    request.secondPlace = StoredSecondPlace();
    RestoreJob job(request);
    if (const QString refusal = job.backupRefusal(); !refusal.isEmpty()) {
        m_messages.error(refusal);
        return;
    }

    TFormRestoreSongName &dialog = *FormRestoreSongName;
    const QString name = ReadSongName(source, m_messages);
    dialog.EditRestoreSongName->setText(TrimControl(name));
    dialog.LabelSongFolder->setText(u'"' + backupName + u'"');
    dialog.EditRestoreSongName->setFocus();
    dialog.EditRestoreSongName->setModified(false);
    const QString title = TrimControl(ReadSongTitle(source));
    dialog.EditSongTitle->setText(IsBlank(title) ? TrimControl(backupName) : title);
    if (name == QLatin1String("0"))
        return;  // the song information could not be read; ReadSongName has said so

    RestoreTexts texts;
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return;
        texts = {dialog.EditRestoreSongName->isModified(), dialog.EditRestoreSongName->text(),
                 dialog.EditSongTitle->text()};
        // What the card cannot store is said before anything is written.
        const QString refusal = RestoreJob::textRefusal(texts, BlankName::Written);
        if (refusal.isEmpty())
            break;
        m_messages.error(refusal);
    }
    request.texts = texts;

    TransferHooks hooks;
    hooks.copy = copyInProgressWindow(FormCopyFiles);
    hooks.restoreDamaged = [this](const QString &damage) { return askRestoreDamaged(this, damage); };
    hooks.restoreRescued = [this](const QString &gaps) { return askRestoreRescued(this, gaps); };
    startLongWork();
    const TransferResult result = RestoreJob(request).run(hooks);
    requestCardScan(drive, false, true);
    waitForCardScan();
    showTransferReport(result.report);
}
