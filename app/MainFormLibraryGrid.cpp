// SPDX-License-Identifier: GPL-3.0-or-later
// The library grid and the library status line of the main window.
#include "app/MainForm.h"
#include "app/widgets/GridPainting.h"
#include "common/TextHelpers.h"
#include "library/SongBackups.h"

#include <QLocale>

namespace {
enum BackupColumn { LibraryColFolderName, LibraryColDate, LibraryColCreatedWith, LibraryColSize };
}  // namespace

void TForm1::SetupBackupGrid()
{
    SongGrid &grid = *sgBackupList;
    //: A column heading of the library grid.
    grid.SetCells(LibraryColFolderName, 0, tr("Song Folder Name"));
    //: A column heading of the library grid, 140 pixels wide.
    grid.SetCells(LibraryColDate, 0, tr("Date"));
    grid.SetCells(LibraryColCreatedWith, 0, tr("Created with"));
    //: A column heading of the library grid, narrow.
    grid.SetCells(LibraryColSize, 0, tr("Size"));
    grid.SetColWidth(LibraryColSize, HeadingColumnWidth(grid, LibraryColSize, SizeColumnWidth(grid)));
    grid.SetColWidth(LibraryColCreatedWith, HeadingColumnWidth(grid, LibraryColCreatedWith, 80));
    // Wider where the locale writes a date and time longer (Japanese adds
    // 時, 分 and 秒), so that the dates show whole.
    const QString longDate = BackupDateText(QDateTime(QDate(2028, 12, 28), QTime(23, 58, 58)));
    grid.SetColWidth(LibraryColDate,
                     qMax(HeadingColumnWidth(grid, LibraryColDate, 140),
                          grid.fontMetrics().horizontalAdvance(longDate) + 2 * GridMargin(grid)));
    grid.SetColWidth(
        LibraryColFolderName,
        grid.ClientWidth()
            - (grid.ColWidth(LibraryColDate) + grid.ColWidth(LibraryColCreatedWith) + grid.ColWidth(LibraryColSize))
            - 4);
}

qint64 TForm1::FillBackupGrid()
{
    SongGrid &grid = *sgBackupList;
    ClearGrid(grid);
    grid.SetRowCount(qMax(m_songBackups.Count, SongGrid::FixedRows) + 1);
    qint64 total = 0;
    int row = SongGrid::FixedRows;
    for (const SongBackupsListItem &item : m_songBackups.Items) {
        grid.SetCells(LibraryColFolderName, row, item.SongFolderName);
        grid.SetCells(LibraryColDate, row, BackupDateText(item.Date));
        grid.SetCells(LibraryColCreatedWith, row, item.CreatedWith);
        grid.SetCells(LibraryColSize, row, FormatSize(item.Size, 2));
        // A backup Corvane does not use says why (its BR folder is a link).
        grid.SetRowToolTip(row, item.Refusal);
        total += item.Size;
        ++row;
    }
    for (; row < grid.RowCount(); ++row)
        grid.SetRowToolTip(row, QString());
    grid.SetRow(SongGrid::FixedRows);
    return total;
}

void TForm1::sgBackupListMouseUp(Qt::MouseButton, int x, int y)
{
    const QPoint cell = sgBackupList->MouseCoord(QPoint(x, y));
    if (cell.y() != 0 || cell.x() < LibraryColFolderName || cell.x() > LibraryColSize)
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
    DrawGridCell(*sgBackupList, painter, column, row, rect, focused, LibraryColCreatedWith, LibraryColSize);
}
