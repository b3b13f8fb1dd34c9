// SPDX-License-Identifier: GPL-3.0-or-later
// Restoring a song backup of the library onto the card.
#include "app/ErrorHandler.h"
#include "app/MainForm.h"
#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "common/Messages.h"
#include "common/TextHelpers.h"
#include "library/SongBackups.h"
#include "platform/FileCopy.h"
#include "platform/FolderListing.h"
#include "platform/Sync.h"
#include "platform/RunTime.h"
#include "transfer/CopyFilesForm.h"
#include "transfer/RestoreSongName.h"
#include "transfer/SongSlots.h"
#include "transfer/Staging.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <cerrno>

namespace {

// Characters listed for the user, each in quotes, so that a blank or a
// look-alike shows.
QString quotedCharacters(const QString &characters)
{
    QStringList quoted;
    for (const uint codePoint : characters.toUcs4())
        quoted << u'"' + QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoint), 1) + u'"';
    return quoted.join(QStringLiteral(", "));
}

// What the card cannot store of the dialog's texts, said before anything is
// written; empty when both can be stored as typed.
QString restoreTextsRefusal(const TFormRestoreSongName &dialog)
{
    QStringList problems;
    if (dialog.EditRestoreSongName->isModified()) {
        const QString name = CharactersNotStorableInSongName(TrimControl(dialog.EditRestoreSongName->text()));
        if (!name.isEmpty())
            problems << QStringLiteral("The song name cannot hold %1: the recorder shows only letters, digits, blanks "
                                       "and the signs of plain ASCII.")
                            .arg(quotedCharacters(name));
    }
    const QString title = CharactersNotStorableInTitle(dialog.EditSongTitle->text());
    if (!title.isEmpty())
        problems << QStringLiteral("The title cannot hold %1: the card keeps the title in the Windows-1252 character set.")
                        .arg(quotedCharacters(title));
    if (problems.isEmpty())
        return {};
    return problems.join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n\r\nPlease change the text; nothing was written.");
}

}  // namespace

void TForm1::CopyToBR()
{
    // What an earlier transfer cut off by a crash left behind goes first.
    RemoveTransferLeftovers(m_songBackups.LibraryDir, DriveComboBox1->SelectedVolume().rootPath);

    const QString backupName = sgBackupList->Cells(0, sgBackupList->Row());
    const QString backupFolder = IncludeTrailingPathDelimiter(m_songBackups.LibraryDir) + backupName;
    const QString source = ResolveName(backupFolder, QLatin1String(BackupSongFolder));
    // A name whose bytes are not text in this system's encoding names no
    // folder when it is built back from the grid: the copy would fail.
    if (const SongBackupsListItem *backup = selectedBackup(); backup && !backup->NamesRoundTrip && !DirectoryExists(source)) {
        m_messages.error(QStringLiteral("The name of the song backup folder \"%1\" cannot be read on this computer: it is "
                                        "not valid text in the system's character encoding, so the song cannot be "
                                        "copied. Give the folder a plain name (for instance in a file manager) and try "
                                        "again.")
                             .arg(backupName));
        return;
    }

    // A card cannot hold links (it is FAT), and a link in a backup may lead
    // anywhere, another song on the card included: such a backup is not
    // restored at all.
    if (const QStringList links = LinksInTree(source); !links.isEmpty()) {
        m_messages.error(QStringLiteral("The song backup \"%1\" cannot be restored: it holds links, which a card "
                                        "cannot hold.\r\n\r\n%2\r\n\r\nNothing was written to the card.")
                             .arg(backupName, links.join(QStringLiteral("\r\n"))));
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

    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return;
        const QString refusal = restoreTextsRefusal(dialog);
        if (refusal.isEmpty())
            break;
        m_messages.error(refusal);
    }

    const Volume drive = DriveComboBox1->SelectedVolume();
    const QString driveName = drive.rootPath;
    const qint64 needed = FolderSize(source).bytes;
    const qint64 free = m_diskFree(drive.rootPath);
    if (free == -1) {
        m_messages.error(QStringLiteral("Couldn't determine free space for drive \"") + driveName + u'"');
        return;
    }
    if (quint64(free) <= quint64(needed)) {
        m_messages.error(QStringLiteral("Insufficent space on drive ") + driveName
                         + QStringLiteral(".        \r\n\r\nNeeded: ") + FormatSize(needed, 0)
                         + QStringLiteral("\r\nAvailable: ") + FormatSize(free, 0));
        return;
    }

    const QString slot = FindFreeSlot(m_cardInfo.SongsDir);
    const QString destination = IncludeTrailingPathDelimiter(m_cardInfo.SongsDir) + slot;
    // Letter case aside: "song9999.br0" on a card is the slot SONG9999.BR0.
    const FolderListing songsFolder(m_cardInfo.SongsDir, FolderListing::Times::Skip);
    if (songsFolder.findFolder(slot) || DirectoryExists(destination)) {
        m_messages.error(QStringLiteral("That folder already exists."));
        return;
    }
    // The song is built in a staging folder that the recorder does not take
    // for a song, and gets its slot name only when it is complete, verified
    // and holds its name and title: a pulled card or a crash half-way leaves
    // no half song in a slot.
    StagingFolder staging(StagingPlace::Card, m_cardInfo.SongsDir);
    FileCopy::Failure notCreated;
    if (songsFolder.find(slot))
        notCreated = FileCopy::Failure{destination, QStringLiteral("A file of that name is in the way"), EEXIST};
    else
        staging.create(&notCreated);
    if (notCreated)
        throw CorvaneError(FileCopy::withReason(QStringLiteral("Cannot create BR song folder ") + destination + u'.', notCreated));

    const qint64 start = QDateTime::currentSecsSinceEpoch();
    FormCopyFiles->hide();
    const CopyOutcome outcome = FormCopyFiles->CopyFiles(source, staging.path(), CopyToBRFlags);
    const qint64 end = QDateTime::currentSecsSinceEpoch();

    QString failure;
    QString writeError;
    if (outcome.status == CopyOutcome::Status::Cancelled) {
        failure = QStringLiteral("The copy was cancelled. The song was not restored.");
    } else if (!outcome.succeeded()) {
        failure = QStringLiteral("The song was not restored.\r\n\r\n") + staging.asFinal(outcome.describe(), destination);
    } else if (dialog.EditRestoreSongName->isModified()
               && !WriteSongName(dialog.EditRestoreSongName->text(), staging.path(), &writeError)) {
        failure = QStringLiteral("The song was not restored.\r\n\r\nCould not write the song name into \"%1\": %2.")
                      .arg(QDir::toNativeSeparators(staging.asFinal(SongInfoFilePath(FolderListing(staging.path())), destination)),
                           writeError);
    } else if (!WriteSongTitle(staging.path(), dialog.EditSongTitle->text(), &writeError)) {
        failure = QStringLiteral("The song was not restored.\r\n\r\nCould not write \"%1\": %2.")
                      .arg(QDir::toNativeSeparators(destination + u'/' + QLatin1String(SongTitleLayout::FileName)), writeError);
    } else if (const FileCopy::Failure unflushed = SyncFolderTree(staging.path())) {
        // The name and the title must reach the card before the song gets its slot.
        failure = QStringLiteral("The song was not restored.\r\n\r\nCould not write \"%1\" to the card: %2.")
                      .arg(QDir::toNativeSeparators(staging.asFinal(unflushed.path, destination)), unflushed.errorText);
    } else if (const FileCopy::Failure renamed = staging.commit(destination)) {
        // Corvane's own check after the rename (no system error) says all there is to say.
        failure = renamed.systemError == 0
            ? QString(QStringLiteral("The song was not restored.\r\n\r\n") + renamed.errorText + u'.')
            : renamed.systemError == EEXIST
            ? QStringLiteral("The song was not restored: the folder %1 appeared while the copy ran. It was left as it was.")
                  .arg(destination)
            : QStringLiteral("The song was not restored.\r\n\r\nCould not name the copy \"%1\": %2.")
                  .arg(QDir::toNativeSeparators(destination), renamed.errorText);
    }
    if (!failure.isEmpty()) {
        // A half-copied song on the card would look like a song to the recorder.
        const QString leftover = staging.stagingPath();
        const bool removed = staging.remove();
        m_cardInfo.ReadCard(drive);
        FillSongGrid();
        if (!staging.strandedPath().isEmpty())
            failure += QStringLiteral("\r\n\r\nThe incomplete song %1 could not be removed, and the recorder may take it "
                                      "for a song. Delete that folder before you use the card.")
                           .arg(QDir::toNativeSeparators(staging.strandedPath()));
        else if (removed)
            failure += QStringLiteral("\r\n\r\nNothing was left on the card.");
        else
            failure += QStringLiteral("\r\n\r\nThe incomplete folder %1 could not be removed, or the card could not be "
                                      "reached to make sure. The recorder does not take it for a song, and Corvane "
                                      "removes it the next time it finds it.")
                           .arg(QDir::toNativeSeparators(leftover));
        m_messages.error(failure);
        return;
    }

    m_cardInfo.ReadCard(drive);
    FillSongGrid();
    m_messages.information(QStringLiteral("Song restored.\r\n\r\nElapsed Time: ") + ElapsedTimeText(end - start));
}
