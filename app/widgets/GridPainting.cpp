// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/GridPainting.h"
#include "app/widgets/SongGrid.h"
#include "common/TextHelpers.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

// Paints the cells of a SongGrid and works out column widths from the grid's font. DrawGridCell
// chooses the colours, has PaintCell fill the background and set the pen, then places icon, text
// and focus frame. GridMargin serves drawing and measuring alike, and stateIconSide gives both the
// icon's size and the room kept for it, so a change to either shifts both together.
void ClearGrid(SongGrid &grid)
{
    for (int row = SongGrid::FixedRows; row < grid.RowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            grid.SetCells(column, row, QString());
    // SetRow ignores rows out of range, so a grid without data rows passes through here unchanged.
    grid.SetRow(SongGrid::FixedRows);
}

// The pen stays set on return: DrawGridCell draws its text with it and reads the icon's colour
// back from it.
void PaintCell(QPainter &painter, const QRect &rect, const QColor &background, const QColor &textColour)
{
    painter.fillRect(rect, background);
    painter.setPen(textColour);
}

int GridMargin(const SongGrid &grid)
{
    const QFont font = grid.font();
    if (font.pointSize() > 0)
        return font.pointSize();
    // A font set in pixels has no point size (-1), so it is converted at 96 dots per inch: 16
    // pixels give 12.
    return qRound(font.pixelSize() * 72.0 / 96.0);
}

int SizeColumnWidth(const SongGrid &grid)
{
    // "5,555 MB" in the locale's digits and separators.
    return grid.fontMetrics().horizontalAdvance(FormatSize(Q_INT64_C(5555000000), 2)) + 2 * GridMargin(grid);
}

int HeadingColumnWidth(const SongGrid &grid, int column, int least)
{
    const QString heading = grid.Cells(column, 0);
    // The header widget can have a font of its own, so the wider of the two measurements counts.
    const int text = qMax(grid.fontMetrics().horizontalAdvance(heading),
                          grid.horizontalHeader()->fontMetrics().horizontalAdvance(heading));
    // A heading is drawn a margin in from the cell's left edge.
    return qMax(least, text + GridMargin(grid));
}

namespace {

int stateIconSide(const SongGrid &grid)
{
    // Rows 21 high with a font 18 high give 16: the icon stays 5 pixels below the row height, but
    // never under 8.
    return qMax(8, qMin(grid.verticalHeader()->defaultSectionSize() - 5, grid.fontMetrics().height()));
}

}  // namespace

int StateIconLead(const SongGrid &grid)
{
    // A margin of 9 and an icon of 13 give 4 + 13 + 4 = 21.
    return GridMargin(grid) / 2 + stateIconSide(grid) + 4;
}

void DrawGridCell(const SongGrid &grid, QPainter &painter, int column, int row, const QRect &rect, bool focused,
                  int centredColumn, int rightAlignedColumn, StateIcon icon)
{
    const QString text = grid.Cells(column, row);
    const QPalette &palette = grid.palette();
    const QColor fixedColour = palette.color(QPalette::Active, QPalette::Button);
    const QColor greyText = palette.color(QPalette::Disabled, QPalette::Text);
    const bool enabled = grid.isEnabled();

    if (row == 0) {
        PaintCell(painter, rect, fixedColour,
                  enabled ? palette.color(QPalette::Active, QPalette::ButtonText) : greyText);
    } else if (!enabled) {
        // Tested before the current row, so that a disabled grid shows no highlight.
        PaintCell(painter, rect, fixedColour, greyText);
    } else if (row == grid.Row() && grid.hasFocus()) {
        // Row() is 0 when there is no current row; the heading was handled above, so no row
        // matches then.
        PaintCell(painter, rect, palette.color(QPalette::Active, QPalette::Highlight),
                  palette.color(QPalette::Active, QPalette::Base));
    } else {
        PaintCell(painter, rect, palette.color(QPalette::Active, QPalette::Base), Qt::black);
    }
    // The icon takes the text's colour, except on a plain row, where the
    // text is black whatever the palette: there it takes the palette's.
    const bool plainRow = row != 0 && enabled && !(row == grid.Row() && grid.hasFocus());
    const QColor iconColour = plainRow ? palette.color(QPalette::Active, QPalette::Text) : painter.pen().color();

    const QFontMetrics metrics = grid.fontMetrics();
    const int margin = GridMargin(grid);
    const int cellWidth = rect.width();
    const int textWidth = metrics.horizontalAdvance(text);
    int offset = margin;
    if (column == centredColumn)
        offset = (cellWidth - textWidth) / 2;
    else if (column == rightAlignedColumn)
        offset = cellWidth - textWidth - margin;
    // A text of 60 centred in a cell of 40 would start at -10; held at 0, it shows its beginning.
    offset = qMax(0, offset);
    if (icon != StateIcon::None && row != 0) {
        // Before the text, the margin halved to leave the text its room.
        const int side = stateIconSide(grid);
        const int left = rect.left() + margin / 2;
        painter.drawPixmap(left, rect.top() + (rect.height() - side) / 2,
                           StateIconPixmap(icon, side, iconColour, painter.device()->devicePixelRatioF()));
        // The text only ever moves right: one that already starts beyond the icon's room stays
        // where it is.
        offset = qMax(offset, StateIconLead(grid));
    }

    painter.setFont(grid.font());
    // drawText takes the baseline here, so adding the ascent puts the top of the text 3 pixels
    // below the cell's top.
    painter.drawText(rect.left() + offset, rect.top() + 3 + metrics.ascent(), text);

    if (focused) {
        QStyleOptionFocusRect option;
        option.initFrom(&grid);
        option.rect = rect;
        option.backgroundColor = palette.color(QPalette::Highlight);
        grid.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &grid);
    }
}
