// SPDX-License-Identifier: GPL-3.0-or-later
// The card grid and the card status line of the main window.
#include "app/MainForm.h"
#include "card/BrDrive.h"
#include "card/CardInfo.h"
#include "app/widgets/GridPainting.h"
#include "common/TextHelpers.h"

namespace {
// Shows the songs of m_cardInfo in the main window's grid, one row each below a heading row, with
// a status line underneath. Clicking a heading sorts m_cardInfo.Songs itself and fills the grid
// again, so song i always stands on row i + 1. The enumerators double as grid column numbers and
// as the sort key handed to SortSongs, so their order matters beyond this file.
enum SongColumn { ColSongFolder, ColName, ColSize, ColTitle, ColCreatedWith };

}  // namespace

void TForm1::SetupSongGrid()
{
    SongGrid &grid = *sgSongList;
    grid.SetCells(ColSongFolder, 0, QStringLiteral("Song Folder"));
    grid.SetCells(ColName, 0, QStringLiteral("Name"));
    grid.SetCells(ColSize, 0, QStringLiteral("Size"));
    grid.SetCells(ColTitle, 0, QStringLiteral("Title / Description"));
    grid.SetCells(ColCreatedWith, 0, QStringLiteral("Created with"));
    grid.SetColWidth(ColSongFolder, 80);
    grid.SetColWidth(ColName, 80);
    grid.SetColWidth(ColSize, SizeColumnWidth(grid));
    grid.SetColWidth(ColCreatedWith, 80);
    // Takes what the other four columns leave, so their widths must be set first. With a client
    // width of 600 and a size column of 60, it gets 600 - 300 - 6 = 294.
    grid.SetColWidth(ColTitle, grid.ClientWidth()
                                   - (grid.ColWidth(ColSongFolder) + grid.ColWidth(ColName) + grid.ColWidth(ColSize)
                                      + grid.ColWidth(ColCreatedWith))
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
        // The extra row is for the headings: 3 songs need 4 rows, or more if FixedRows is above 3.
        grid.SetRowCount(qMax(int(songs.size()), SongGrid::FixedRows) + 1);
        for (size_t i = 0; i < songs.size(); ++i) {
            const SongListItem &song = songs[i];
            const int row = int(i) + 1;
            grid.SetCells(ColSongFolder, row, song.SongFolder);
            grid.SetCells(ColName, row, song.SongName);
            grid.SetCells(ColSize, row, FormatSize(song.Size, 2));
            grid.SetCells(ColTitle, row, song.Title);
            grid.SetCells(ColCreatedWith, row, song.CreatedWith);
            total += song.Size;
        }
        grid.SetRow(SongGrid::FixedRows);
    }
    // Also reached without songs, so that the status line shows a total of 0 instead of the
    // previous card's.
    UpdateCardStatus(total);
    return m_cardInfo.HasSongs ? MostFrequentModel(songs) : quint8(ModelNone);
}

void TForm1::UpdateCardStatus(qint64 total)
{
    const int n = int(m_cardInfo.Songs.size());
    QString text = SongsStatusText(n, total);
    const qint64 free = m_diskFree(DriveComboBox1->Drive());
    // -1 means the free space is not known; the text then ends after the songs.
    if (free != -1)
        text += QStringLiteral("     ") + FormatSize(free, 0) + QStringLiteral(" free.");
    setCardStatusText(text);
}

void TForm1::sgSongListMouseUp(Qt::MouseButton, int x, int y)
{
    const QPoint cell = sgSongList->MouseCoord(QPoint(x, y));
    if (cell.y() != 0 || cell.x() < ColSongFolder || cell.x() > ColCreatedWith)
        return;
    m_cardInfo.SortSongs(cell.x());
    FillSongGrid();
}

void TForm1::sgSongListDrawCell(QPainter &painter, int column, int row, const QRect &rect, bool focused)
{
    DrawGridCell(*sgSongList, painter, column, row, rect, focused, ColCreatedWith, ColSize);
}
