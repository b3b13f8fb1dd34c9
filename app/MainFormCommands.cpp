// SPDX-License-Identifier: GPL-3.0-or-later
// The copy button, the context menus and the Help menu of the main window.
#include "app/MainForm.h"
#include "app/ShellOpener.h"
#include "app/WindowInputBlocker.h"
#include "app/dialogs/AboutForm.h"
#include "card/CardInfo.h"
#include "common/Messages.h"
#include "common/TextHelpers.h"
#include "library/SongBackups.h"
#include "platform/FolderListing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {
constexpr int ArrowToCard = 0;
constexpr int ArrowToLibrary = 1;
}  // namespace

// The product's web page. Until the product has one, the user guide that
// ships with the program stands in for it.
constexpr char CorvaneWebsiteAddress[] = "";

QString UserGuideLocation(const QString &programDir)
{
    return QDir::cleanPath(programDir + QLatin1Char('/') + QStringLiteral(CORVANE_USER_GUIDE_FROM_BINDIR));
}

QString FindUserGuide(const QString &programDir)
{
    const QFileInfo guide(UserGuideLocation(programDir));
    return guide.isFile() ? guide.canonicalFilePath() : QString();
}

QUrl CorvaneWebsiteUrl()
{
    if (CorvaneWebsiteAddress[0] != '\0')
        return QUrl(QString::fromLatin1(CorvaneWebsiteAddress));
    const QString guide = FindUserGuide(QCoreApplication::applicationDirPath());
    return guide.isEmpty() ? QUrl() : QUrl::fromLocalFile(guide);
}

void TForm1::setCopyButtonMode(bool toLibrary)
{
    BitBtnCopy->setEnabled(false);
    BitBtnCopy->setGlyph(QPixmap());
    BitBtnCopy->repaint();
    m_copyToLibrary = toLibrary;
    //: The copy button's caption when it backs the selected card song up. Also named in the user guide.
    const QString toPC = tr("Copy to PC");
    //: The copy button's caption when it restores the selected backup onto the card. Also named in the user guide.
    const QString toBR = tr("Copy to BR");
    BitBtnCopy->setText(toLibrary ? toPC : toBR);
    BitBtnCopy->setGlyph(ImageListCopy.value(toLibrary ? ArrowToLibrary : ArrowToCard));
    // Usable once both listings have landed.
    m_copyButtonArmed = true;
    updateCopyButton();
    BitBtnCopy->repaint();
}

void TForm1::sgSongListEnter()
{
    setCopyButtonMode(true);
}

void TForm1::sgBackupListEnter()
{
    setCopyButtonMode(false);
}

void TForm1::BitBtnCopyClick()
{
    // From the click until the transfer has ended the window takes no input:
    // until the progress dialog shows, a second click would otherwise start
    // a second transfer inside the first.
    if (m_transferRunning || scansPending())
        return;
    const QScopedValueRollback running(m_transferRunning, true);
    const WindowInputBlocker blocker(this);
    // Back up New Songs is offered again once this has ended, even when the
    // grids changed while it ran.
    const auto offerAgain = qScopeGuard([this] {
        m_transferRunning = false;
        updateBackUpNewSongs1();
    });
    if (m_copyToLibrary && sgSongList->Row() >= SongGrid::FixedRows) {
        CopyToPC();
        return;
    }
    if (!m_copyToLibrary && sgBackupList->Row() >= SongGrid::FixedRows) {
        CopyToBR();
        return;
    }
    m_messages.error(tr("Unknown button state."));
}

void TForm1::OpenPCFolderinWindowsExplorerClick()
{
    m_shell.exploreFolder(IncludeTrailingPathDelimiter(m_songBackups.LibraryDir)
                          + sgBackupList->Cells(0, sgBackupList->Row()));
}

const SongListItem *TForm1::selectedCardSong() const
{
    // The grid shows the songs in the card record's order.
    const int row = sgSongList->Row();
    const qsizetype index = row - SongGrid::FixedRows;
    if (index < 0 || index >= qsizetype(m_cardInfo.Songs.size()))
        return nullptr;
    const SongListItem &song = m_cardInfo.Songs[size_t(index)];
    return song.SongFolder == sgSongList->Cells(0, row) ? &song : nullptr;
}

const SongBackupsListItem *TForm1::selectedBackup() const
{
    const int row = sgBackupList->Row();
    const qsizetype index = row - SongGrid::FixedRows;
    if (index < 0 || index >= qsizetype(m_songBackups.Items.size()))
        return nullptr;
    const SongBackupsListItem &backup = m_songBackups.Items[size_t(index)];
    return backup.SongFolderName == sgBackupList->Cells(0, row) ? &backup : nullptr;
}

QString TForm1::selectedCardSongFolder() const
{
    // The record knows the folder's real name: "SONG0001 .BR0" shows as "SONG0001".
    if (const SongListItem *song = selectedCardSong())
        return IncludeTrailingPathDelimiter(m_cardInfo.SongsDir) + song->DirName;
    // The card is FAT: the folder may be spelled in another letter case on disk.
    return ResolveName(m_cardInfo.SongsDir, sgSongList->Cells(0, sgSongList->Row()) + QStringLiteral(".BR0"));
}

void TForm1::OpenBRFolderinWindowsExplorerClick()
{
    m_shell.exploreFolder(selectedCardSongFolder());
}

void TForm1::Corvanewebsite1Click()
{
    const QUrl url = CorvaneWebsiteUrl();
    if (url.isEmpty()) {
        //: %1 is the path where the user guide file should be.
        m_messages.error(tr("The user guide was not found. It belongs at %1; installing Corvane again puts it there.")
                             .arg(QDir::toNativeSeparators(UserGuideLocation(QCoreApplication::applicationDirPath()))));
        return;
    }
    m_shell.openUrl(url);
}

void TForm1::About1Click()
{
    CreateDialogs();
    FormAbout->exec();
}
