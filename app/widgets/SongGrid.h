// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <functional>

// A string grid as the song lists use it: one heading row (the table's
// horizontal header) above the data rows, whole-row selection, no editing,
// every cell painted by the owner's draw-cell handler.
//
// Row numbers in this interface count the heading row as row 0, so data row
// r is the table's row r - 1; this is the one place that converts.
class SongGrid : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int FixedRows = 1;

    explicit SongGrid(int columns, QWidget *parent = nullptr);

    int RowCount() const { return rowCount() + FixedRows; }
    void SetRowCount(int rows);  // including the heading row
    int Row() const;             // current row, 1.. (0 when there is none)
    void SetRow(int row);
    QString Cells(int column, int row) const;
    void SetCells(int column, int row, const QString &text);
    // The tooltip of every cell of a data row (1..); empty removes it.
    void SetRowToolTip(int row, const QString &text);
    // A data row's (1..) state: the name of the icon drawn before its first
    // column's text (StateIconRole of its first cell) and the state in
    // words, the accessible description of each of its cells; both empty
    // remove them.
    void SetRowState(int row, const QString &iconName, const QString &description);
    QString RowStateIcon(int row) const;
    int ColWidth(int column) const { return columnWidth(column); }
    void SetColWidth(int column, int width) { setColumnWidth(column, width); }
    int ClientWidth() const;
    // The cell under a point in grid coordinates; (-1, -1) outside every cell.
    QPoint MouseCoord(const QPoint &pos) const;

    // Paints a cell: column, row (0 = heading), rectangle, focused-cell flag.
    using DrawCellHandler = std::function<void(QPainter &, int column, int row, const QRect &rect, bool focused)>;
    void setDrawCellHandler(DrawCellHandler handler) { m_drawCell = std::move(handler); }
    void drawCell(QPainter &painter, int column, int row, const QRect &rect, bool focused) const;

signals:
    // Any mouse button released over the grid (heading included); position in
    // grid coordinates.
    void mouseUp(Qt::MouseButton button, const QPoint &pos);
    // The grid got the input focus.
    void entered();
    // The user made a row current, with the mouse or a key (also the row
    // that was current already, when clicked).
    void rowPicked();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DrawCellHandler m_drawCell;
};

// The heading row, painted by the grid's draw-cell handler as row 0.
class SongGridHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit SongGridHeader(SongGrid *grid);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    SongGrid *m_grid;
};

// Hands every data cell to the grid's draw-cell handler.
class SongGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SongGridDelegate(SongGrid *grid);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    SongGrid *m_grid;
};
