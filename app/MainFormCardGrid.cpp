// SPDX-License-Identifier: GPL-3.0-or-later
// The card grid and the card status line of the main window.
#include "app/MainForm.h"
#include "app/SongStatesWorker.h"
#include "app/widgets/GridPainting.h"
#include "app/widgets/StateIcons.h"
#include "card/BrDrive.h"
#include "card/CardInfo.h"
#include "common/TextHelpers.h"
#include "library/SecondPlace.h"
#include "library/SongBackups.h"
#include "library/SongVerdict.h"
#include "platform/FolderListing.h"

namespace {
enum SongColumn { CardColSongFolder, CardColName, CardColSize, CardColTitle, CardColCreatedWith };

}  // namespace

void TForm1::SetupSongGrid()
{
    SongGrid &grid = *sgSongList;
    //: A column heading of the card grid, 80 pixels wide.
    grid.SetCells(CardColSongFolder, 0, tr("Song Folder"));
    //: A column heading of the card grid (the song's 8-character name), 80 pixels wide.
    grid.SetCells(CardColName, 0, tr("Name"));
    //: A column heading of the card grid, narrow.
    grid.SetCells(CardColSize, 0, tr("Size"));
    //: A column heading of the card grid.
    grid.SetCells(CardColTitle, 0, tr("Title / Description"));
    //: A column heading of both grids (the recorder model that made the song), 80 pixels wide.
    grid.SetCells(CardColCreatedWith, 0, tr("Created with"));
    // The song folder's text after its state icon.
    const int songFolderWidth =
        StateIconLead(grid) + grid.fontMetrics().horizontalAdvance(QStringLiteral("SONG0000")) + GridMargin(grid) / 2;
    grid.SetColWidth(CardColSongFolder, HeadingColumnWidth(grid, CardColSongFolder, qMax(80, songFolderWidth)));
    grid.SetColWidth(CardColName, HeadingColumnWidth(grid, CardColName, 80));
    grid.SetColWidth(CardColSize, HeadingColumnWidth(grid, CardColSize, SizeColumnWidth(grid)));
    grid.SetColWidth(CardColCreatedWith, HeadingColumnWidth(grid, CardColCreatedWith, 80));
    grid.SetColWidth(CardColTitle,
                     grid.ClientWidth()
                         - (grid.ColWidth(CardColSongFolder) + grid.ColWidth(CardColName) + grid.ColWidth(CardColSize)
                            + grid.ColWidth(CardColCreatedWith))
                         - 6);
    grid.viewport()->update();
}

quint8 TForm1::FillSongGrid()
{
    SongGrid &grid = *sgSongList;
    ClearGrid(grid);
    qint64 total = 0;
    const auto &songs = m_cardInfo.Songs;
    if (m_cardInfo.HasSongs && !songs.empty()) {
        grid.SetRowCount(qMax(int(songs.size()), SongGrid::FixedRows) + 1);
        for (size_t i = 0; i < songs.size(); ++i) {
            const SongListItem &song = songs[i];
            const int row = int(i) + 1;
            grid.SetCells(CardColSongFolder, row, song.SongFolder);
            grid.SetCells(CardColName, row, song.SongName);
            grid.SetCells(CardColSize, row, FormatSize(song.Size, 2));
            grid.SetCells(CardColTitle, row, song.Title);
            grid.SetCells(CardColCreatedWith, row, song.CreatedWith);
            total += song.Size;
        }
        grid.SetRow(SongGrid::FixedRows);
    }
    applySongStateTips();
    refreshSongStates();
    UpdateCardStatus(total);
    return m_cardInfo.HasSongs ? MostFrequentModel(songs) : quint8(ModelNone);
}

void TForm1::UpdateCardStatus(qint64 total)
{
    const int n = int(m_cardInfo.Songs.size());
    QString text = SongsStatusText(n, total);
    const qint64 free = m_diskFree(DriveComboBox1->Drive());
    if (free != -1)
        //: The card's status line: %1 is the songs' count and size ("3 Songs     Total Size: 12 MB"), %2 the card's
        //: free space ("950 MB").
        text = tr("%1     %2 free.").arg(text, FormatSize(free, 0));
    setCardStatusText(text);
}

void TForm1::sgSongListMouseUp(Qt::MouseButton, int x, int y)
{
    const QPoint cell = sgSongList->MouseCoord(QPoint(x, y));
    if (cell.y() != 0 || cell.x() < CardColSongFolder || cell.x() > CardColCreatedWith)
        return;
    if (m_cardScan.pending) {
        // Sorts the listing being read once it lands; the refill of a sort
        // makes the first row current, so a row picked before goes.
        m_cardScan.sortClicks.append(cell.x());
        m_cardScan.pick.clear();
        return;
    }
    m_cardInfo.SortSongs(cell.x());
    FillSongGrid();
}

void TForm1::sgSongListDrawCell(QPainter &painter, int column, int row, const QRect &rect, bool focused)
{
    const StateIcon icon =
        column == CardColSongFolder ? StateIconNamed(sgSongList->RowStateIcon(row)) : StateIcon::None;
    DrawGridCell(*sgSongList, painter, column, row, rect, focused, CardColCreatedWith, CardColSize, icon);
}

bool TForm1::songStatesPending() const
{
    return m_songStates->busy();
}

void TForm1::refreshSongStates()
{
    // What is shown is outdated until the new states are in: every row
    // says it is being checked, and the verdict waits.
    m_songStatesCurrent = false;
    if (!m_cardInfo.HasSongs || m_cardInfo.Songs.empty()) {
        m_songStateResults.clear();
        applySongStateTips();
        return;
    }
    applySongStateTips();
    // A song's state needs both listings: worked out once both have landed.
    if (scansPending())
        return;
    m_statesSecondPlace = StoredSecondPlace();
    m_songStates->request(m_cardInfo.SongsDir, m_cardInfo.Songs, m_songBackups.LibraryDir, m_statesSecondPlace);
}

void TForm1::showSongStates(const QString &songsDir, const std::vector<SongStateResult> &states)
{
    m_songStateResults.clear();
    const QString folder = IncludeTrailingPathDelimiter(songsDir);
    for (const SongStateResult &state : states)
        m_songStateResults.insert(folder + state.songFolder, state);
    // Current only when they are the states of the card shown, and no newer
    // request waits behind them.
    m_songStatesCurrent = songsDir == m_cardInfo.SongsDir && !scansPending() && !m_songStates->busy();
    applySongStateTips();
    emit songStatesShown();
    considerAttachedCard();
}

void TForm1::applySongStateTips()
{
    SongGrid &grid = *sgSongList;
    const auto &songs = m_cardInfo.Songs;
    const QString folder = IncludeTrailingPathDelimiter(m_cardInfo.SongsDir);
    std::vector<SongStateResult> known;
    for (int row = SongGrid::FixedRows; row < grid.RowCount(); ++row) {
        const size_t index = size_t(row - SongGrid::FixedRows);
        const bool listed = m_cardInfo.HasSongs && index < songs.size();
        const auto found =
            listed ? m_songStateResults.constFind(folder + songs[index].DirName) : m_songStateResults.cend();
        const bool have = found != m_songStateResults.cend();
        // The last known tooltip stays until the new states are in.
        grid.SetRowToolTip(row, have ? SongStateToolTip(*found) : QString());
        if (!listed) {
            grid.SetRowState(row, QString(), QString());
        } else if (have && m_songStatesCurrent) {
            known.push_back(*found);
            grid.SetRowState(row, StateIconName(IconOfSongState(found->state)), SongStateText(found->state));
        } else {
            grid.SetRowState(row, StateIconName(StateIcon::Checking), SongStatePendingText());
        }
    }
    grid.viewport()->update();
    const int count = m_cardInfo.HasSongs ? int(songs.size()) : 0;
    showVerdict(MakeSongVerdict(count, known, !m_statesSecondPlace.isEmpty()));
}

void TForm1::showVerdict(const SongVerdict &verdict)
{
    const QString text = SongVerdictText(verdict);
    LabelVerdict->setText(text);
    LabelVerdict->setToolTip(verdictDetails(verdict));
    const StateIcon icon = text.isEmpty() ? StateIcon::None
        : verdict.pending                 ? StateIcon::Checking
        : verdict.allSafe()               ? StateIcon::BackedUp
                                          : StateIcon::NotBackedUp;
    const int side = LabelVerdict->fontMetrics().height();
    ImageVerdict->setPixmap(StateIconPixmap(icon, side, palette().color(QPalette::WindowText), devicePixelRatioF()));
    ImageVerdict->setProperty("stateIcon", StateIconName(icon));
    ButtonBackUpNewSongs->setVisible(!text.isEmpty() && !verdict.pending && !verdict.allSafe());
    m_verdict = verdict;
}

QString TForm1::verdictDetails(const SongVerdict &verdict) const
{
    // The counts by state, for the verdict's tooltip: "backed up: 4".
    QStringList lines;
    if (verdict.pending || verdict.songs <= 0)
        return QString();
    for (size_t i = 0; i < verdict.byState.size(); ++i) {
        if (verdict.byState[i] > 0)
            lines << QStringLiteral("%1: %2").arg(SongStateText(SongState(i))).arg(verdict.byState[i]);
    }
    return lines.join(u'\n');
}
