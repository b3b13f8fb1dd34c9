// SPDX-License-Identifier: GPL-3.0-or-later
// The library grid and the library status line of the main window.
#include "app/MainForm.h"
#include "app/widgets/GridPainting.h"
#include "common/TextHelpers.h"
#include "library/SongBackups.h"

#include <QLocale>

namespace {
enum BackupColumn { ColFolderName, ColDate, ColCreatedWith, ColSize };
}  // namespace

void TForm1::SetupBackupGrid()
{
    SongGrid &grid = *sgBackupList;
    //: A column heading of the library grid.
    grid.SetCells(ColFolderName, 0, tr("Song Folder Name"));
    //: A column heading of the library grid, 140 pixels wide.
    grid.SetCells(ColDate, 0, tr("Date"));
    grid.SetCells(ColCreatedWith, 0, tr("Created with"));
    //: A column heading of the library grid, narrow.
    grid.SetCells(ColSize, 0, tr("Size"));
    grid.SetColWidth(ColSize, HeadingColumnWidth(grid, ColSize, SizeColumnWidth(grid)));
    grid.SetColWidth(ColCreatedWith, HeadingColumnWidth(grid, ColCreatedWith, 80));
    // Wider where the locale writes a date and time longer (Japanese adds
    // 時, 分 and 秒), so that the dates show whole.
    const QString longDate = BackupDateText(QDateTime(QDate(2028, 12, 28), QTime(23, 58, 58)));
    grid.SetColWidth(ColDate, qMax(HeadingColumnWidth(grid, ColDate, 140),
                                   grid.fontMetrics().horizontalAdvance(longDate) + 2 * GridMargin(grid)));
    grid.SetColWidth(ColFolderName,
                     grid.ClientWidth() - (grid.ColWidth(ColDate) + grid.ColWidth(ColCreatedWith) + grid.ColWidth(ColSize)) - 4);
}

qint64 TForm1::FillBackupGrid()
{
    SongGrid &grid = *sgBackupList;
    ClearGrid(grid);
    grid.SetRowCount(qMax(m_songBackups.Count, SongGrid::FixedRows) + 1);
    qint64 total = 0;
    int row = SongGrid::FixedRows;
    for (const SongBackupsListItem &item : m_songBackups.Items) {
        grid.SetCells(ColFolderName, row, item.SongFolderName);
        grid.SetCells(ColDate, row, BackupDateText(item.Date));
        grid.SetCells(ColCreatedWith, row, item.CreatedWith);
        grid.SetCells(ColSize, row, FormatSize(item.Size, 2));
        total += item.Size;
        ++row;
    }
    grid.SetRow(SongGrid::FixedRows);
    return total;
}

void TForm1::sgBackupListMouseUp(Qt::MouseButton, int x, int y)
{
    const QPoint cell = sgBackupList->MouseCoord(QPoint(x, y));
    if (cell.y() != 0 || cell.x() < ColFolderName || cell.x() > ColSize)
        return;
    if (m_libraryScan.pending) {
        // Sorts the listing being read once it lands; the refill of a sort
        // makes the first row current, so a row picked before goes.
        m_libraryScan.sortClicks.append(cell.x());
        m_libraryScan.pick.clear();
        return;
    }
    m_songBackups.SortBackups(cell.x());
    FillBackupGrid();
}

void TForm1::sgBackupListDrawCell(QPainter &painter, int column, int row, const QRect &rect, bool focused)
{
    DrawGridCell(*sgBackupList, painter, column, row, rect, focused, ColCreatedWith, ColSize);
}
