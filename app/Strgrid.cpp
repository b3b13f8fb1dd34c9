// SPDX-License-Identifier: GPL-3.0-or-later
// The card grid and the card status line of the main window.
#include "app/MainForm.h"
#include "card/BrDrive.h"
#include "card/CardInfo.h"
#include "app/widgets/GridPainting.h"
#include "common/TextHelpers.h"

namespace {
enum SongColumn { ColSongFolder, ColName, ColSize, ColTitle, ColCreatedWith };

// The CreatedWith texts that count for the models 1..7, in table order.
const QStringList ModelTexts = {QStringLiteral("BR-532"), QStringLiteral("BR-864"), QStringLiteral("BR-900"),
                                QStringLiteral("BR-600"), QStringLiteral("Micro BR"), QStringLiteral("BR-800"),
                                QStringLiteral("BR-80")};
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
    int modelCounts[8] = {};
    qint64 total = 0;
    const auto &songs = m_cardInfo.Songs;
    if (m_cardInfo.HasSongs && !songs.empty()) {
        grid.SetRowCount(qMax(int(songs.size()), SongGrid::FixedRows) + 1);
        for (size_t i = 0; i < songs.size(); ++i) {
            const SongListItem &song = songs[i];
            const int row = int(i) + 1;
            grid.SetCells(ColSongFolder, row, song.SongFolder);
            grid.SetCells(ColName, row, song.SongName);
            grid.SetCells(ColSize, row, FormatSize(song.Size, 2));
            grid.SetCells(ColTitle, row, song.Title);
            grid.SetCells(ColCreatedWith, row, song.CreatedWith);
            const int model = ModelTexts.indexOf(song.CreatedWith) + 1;
            if (model > 0)
                ++modelCounts[model];
            total += song.Size;
        }
        grid.SetRow(SongGrid::FixedRows);
    }
    UpdateCardStatus(total);

    // The most frequent model; a tie goes to the one first in the table.
    quint8 picked = 0;
    int highest = 0;
    for (quint8 model = 1; model <= 7; ++model) {
        if (modelCounts[model] > highest) {
            highest = modelCounts[model];
            picked = model;
        }
    }
    return picked;
}

void TForm1::UpdateCardStatus(qint64 total)
{
    const int n = int(m_cardInfo.Songs.size());
    QString text = QStringLiteral(" %1 Song%2     Total Size: %3")
                       .arg(n)
                       .arg(n == 1 ? QString() : QStringLiteral("s"), FormatSize(total, 0));
    const qint64 free = m_diskFree(DriveComboBox1->Drive());
    if (free != -1)
        text += QStringLiteral("     ") + FormatSize(free, 0) + QStringLiteral(" free.");
    setCardStatusText(text);
}

void TForm1::sgSongListMouseUp(Qt::MouseButton, int x, int y)
{
    const QPoint cell = sgSongList->MouseCoord(QPoint(x, y));
    if (cell.y() != 0 || cell.x() < 0 || cell.x() > 4)
        return;
    m_cardInfo.SortSongs(cell.x());
    FillSongGrid();
}

void TForm1::sgSongListDrawCell(QPainter &painter, int column, int row, const QRect &rect, bool focused)
{
    DrawGridCell(*sgSongList, painter, column, row, rect, focused, ColCreatedWith, ColSize);
}
