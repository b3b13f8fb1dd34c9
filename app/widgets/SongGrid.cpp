// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/SongGrid.h"
#include "app/widgets/StateIcons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

// Turns a table widget into a grid whose heading counts as row 0 and whose cells are painted by a
// handler set from outside. SongGridHeader and SongGridDelegate both end in drawCell(), which
// calls that handler, so heading and data share one painting path. The accessors subtract
// FixedRows before they touch the table's items, and Row() and MouseCoord() add it to what they
// return. Releases on the viewport and, through eventFilter(), on the heading both come out as
// mouseUp in grid coordinates.
SongGrid::SongGrid(int columns, QWidget *parent) : QTableWidget(0, columns, parent)
{
    // Comes first because the header settings below apply to whichever header is installed at the
    // time.
    setHorizontalHeader(new SongGridHeader(this));
    setItemDelegate(new SongGridDelegate(this));
    verticalHeader()->hide();
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lets a column be narrower than the style's own minimum for header sections.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->installEventFilter(this);
    // Mouse events of a header arrive at its viewport, so watching the header alone would miss
    // them.
    horizontalHeader()->viewport()->installEventFilter(this);
    // A font 12 high gives 18, one 16 high gives 21; heading and data rows share the result.
    const int rowHeight = qMax(18, fontMetrics().height() + 5);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setMinimumSectionSize(rowHeight);
    horizontalHeader()->setFixedHeight(rowHeight);
    // SetCells writes a heading through its item without creating one, so each column gets its
    // item here.
    for (int c = 0; c < columns; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem());
    // The heading and four empty data rows.
    SetRowCount(5);
}

void SongGrid::SetRowCount(int rows)
{
    // A count of 0 still leaves the heading, so RowCount() does not fall below 1.
    const int dataRows = qMax(0, rows - FixedRows);
    const int before = rowCount();
    setRowCount(dataRows);
    // Only rows added by this call get new items; rows that stay keep their text, and when the
    // grid shrinks the loop does not run.
    for (int r = before; r < dataRows; ++r)
        for (int c = 0; c < columnCount(); ++c)
            setItem(r, c, new QTableWidgetItem());
}

int SongGrid::Row() const
{
    const int r = currentRow();
    return r < 0 ? 0 : r + FixedRows;
}

void SongGrid::SetRow(int row)
{
    if (row < FixedRows || row >= RowCount())
        return;
    // With no current cell the column is -1, which becomes the first column.
    setCurrentCell(row - FixedRows, qMax(0, currentColumn()));
    scrollToItem(item(row - FixedRows, 0));
}

QString SongGrid::Cells(int column, int row) const
{
    if (row == 0) {
        const QTableWidgetItem *heading = horizontalHeaderItem(column);
        return heading ? heading->text() : QString();
    }
    const QTableWidgetItem *cell = item(row - FixedRows, column);
    return cell ? cell->text() : QString();
}

void SongGrid::SetCells(int column, int row, const QString &text)
{
    if (row == 0) {
        horizontalHeaderItem(column)->setText(text);
        return;
    }
    QTableWidgetItem *cell = item(row - FixedRows, column);
    if (!cell) {
        cell = new QTableWidgetItem();
        // The table takes ownership of the item.
        setItem(row - FixedRows, column, cell);
    }
    cell->setText(text);
}

void SongGrid::SetRowToolTip(int row, const QString &text)
{
    if (row < FixedRows || row >= RowCount())
        return;
    for (int column = 0; column < columnCount(); ++column) {
        QTableWidgetItem *cell = item(row - FixedRows, column);
        if (!cell) {
            // A cell without an item has no tooltip to remove, so none is created for it.
            if (text.isEmpty())
                continue;
            cell = new QTableWidgetItem();
            setItem(row - FixedRows, column, cell);
        }
        cell->setToolTip(text);
    }
}

void SongGrid::SetRowState(int row, const QString &iconName, const QString &description)
{
    if (row < FixedRows || row >= RowCount())
        return;
    for (int column = 0; column < columnCount(); ++column) {
        QTableWidgetItem *cell = item(row - FixedRows, column);
        if (!cell) {
            if (iconName.isEmpty() && description.isEmpty())
                continue;
            cell = new QTableWidgetItem();
            setItem(row - FixedRows, column, cell);
        }
        // The icon's name is kept in the first column only, which is where RowStateIcon looks for
        // it.
        if (column == 0)
            cell->setData(StateIconRole, iconName.isEmpty() ? QVariant() : QVariant(iconName));
        // An invalid QVariant leaves the role unset, where an empty string would still count as a
        // value.
        cell->setData(Qt::AccessibleDescriptionRole, description.isEmpty() ? QVariant() : QVariant(description));
    }
}

QString SongGrid::RowStateIcon(int row) const
{
    const QTableWidgetItem *cell = row < FixedRows ? nullptr : item(row - FixedRows, 0);
    return cell ? cell->data(StateIconRole).toString() : QString();
}

int SongGrid::ClientWidth() const
{
    return viewport()->width();
}

QPoint SongGrid::MouseCoord(const QPoint &pos) const
{
    const QHeaderView *header = horizontalHeader();
    const QRect headerRect = header->geometry();
    if (headerRect.contains(pos)) {
        // logicalIndexAt counts from the header's own left edge: with the header at 1, a point at
        // 101 is asked for as 100. Past the last column it returns -1.
        const int column = header->logicalIndexAt(pos.x() - headerRect.left());
        return column < 0 ? QPoint(-1, -1) : QPoint(column, 0);
    }
    const QRect viewportRect = viewport()->geometry();
    if (!viewportRect.contains(pos))
        return QPoint(-1, -1);
    // rowAt and columnAt expect viewport coordinates and give -1 beyond the last row or column.
    const QPoint inViewport = pos - viewportRect.topLeft();
    const int row = rowAt(inViewport.y());
    const int column = columnAt(inViewport.x());
    if (row < 0 || column < 0)
        return QPoint(-1, -1);
    return QPoint(column, row + FixedRows);
}

void SongGrid::drawCell(QPainter &painter, int column, int row, const QRect &rect, bool focused) const
{
    // Calling an empty std::function throws, so without a handler the cell is left unpainted.
    if (m_drawCell)
        m_drawCell(painter, column, row, rect, focused);
}

void SongGrid::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    viewport()->update();  // the current row shows in highlight colours only while focused
    emit entered();
}

void SongGrid::focusOutEvent(QFocusEvent *event)
{
    QTableWidget::focusOutEvent(event);
    viewport()->update();
}

void SongGrid::mousePressEvent(QMouseEvent *event)
{
    // Any button gives the grid the focus; only the left one moves the current row.
    if (event->button() != Qt::LeftButton) {
        // The base class is bypassed, since its handling of the press could change the current
        // row.
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
    // Comes after the base class, so that Row() already gives the new row to whoever receives the
    // signal. A press below the last row picks nothing.
    if (indexAt(event->position().toPoint()).isValid())
        emit rowPicked();
}

void SongGrid::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QTableWidget::keyPressEvent(event);
    // A key that leaves the current row as it was, such as Down on the last row, emits nothing.
    if (currentRow() != before)
        emit rowPicked();
}

void SongGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableWidget::mouseReleaseEvent(event);
    // The event's position is relative to the viewport; mapped to the grid it is what MouseCoord()
    // takes.
    emit mouseUp(event->button(), viewport()->mapTo(this, event->position().toPoint()));
}

bool SongGrid::eventFilter(QObject *watched, QEvent *event)
{
    QHeaderView *header = horizontalHeader();
    if (watched == header->viewport() || watched == header) {
        if (event->type() == QEvent::MouseButtonPress) {
            // A press on the heading focuses the grid like a press anywhere else.
            setFocus(Qt::MouseFocusReason);
            // The header does not see the press or the release, as both are consumed here.
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The cast holds because watched is either the header or its viewport, and mapTo
            // starts from whichever one it was.
            auto *source = static_cast<QWidget *>(watched);
            emit mouseUp(mouse->button(), source->mapTo(this, mouse->position().toPoint()));
            return true;
        }
    }
    // The base class filters events for its own purposes, so everything else has to be passed on.
    return QTableWidget::eventFilter(watched, event);
}

SongGridHeader::SongGridHeader(SongGrid *grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid) { }

void SongGridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The handler may change pen and font; restoring them keeps one section's settings out of the
    // next.
    painter->save();
    m_grid->drawCell(*painter, logicalIndex, 0, rect, false);
    // The grid draws lines around the heading cells only.
    painter->setPen(palette().color(QPalette::Mid));
    // Drawn after the cell, whose background fill could otherwise cover the lines.
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}

SongGridDelegate::SongGridDelegate(SongGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) { }

void SongGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    // The style state marks the focused cell, and the second test drops the mark when the grid
    // itself lacks the focus.
    const bool focused = (option.state & QStyle::State_HasFocus) && m_grid->hasFocus();
    m_grid->drawCell(*painter, index.column(), index.row() + SongGrid::FixedRows, option.rect, focused);
    painter->restore();
}
