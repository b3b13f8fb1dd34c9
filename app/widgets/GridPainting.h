// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/StateIcons.h"

#include <QColor>
#include <QRect>

class QPainter;
class SongGrid;

// Empties every data cell (headings and row count stay) and makes row 1 the
// current row.
void ClearGrid(SongGrid &grid);

// Fills the cell with the background and sets the colour of the next text.
void PaintCell(QPainter &painter, const QRect &rect, const QColor &background, const QColor &textColour);

// Paints one cell of a song grid: colours by row, grid state and focus;
// the text left after a margin, centred or right-aligned by column; a focus
// frame around the focused cell. A state icon goes before a left-aligned
// text, in the text's colour (the palette's text colour on a plain row).
void DrawGridCell(const SongGrid &grid, QPainter &painter, int column, int row, const QRect &rect, bool focused,
                  int centredColumn, int rightAlignedColumn, StateIcon icon = StateIcon::None);
// How far a state icon and its gap push the text of a cell in.
int StateIconLead(const SongGrid &grid);

// The margin of the grids: the font's size in points, used as pixels.
int GridMargin(const SongGrid &grid);
// The width of a size column: the text "5,555 MB" plus two margins.
int SizeColumnWidth(const SongGrid &grid);
// The width of a column that holds its heading whole: `least`, or the
// heading after its margin where that is more (a longer translation).
int HeadingColumnWidth(const SongGrid &grid, int column, int least);
