// SPDX-License-Identifier: GPL-3.0-or-later
// How both song grids paint their cells, as rendered by the real window:
// the colours of the heading, of the current row of the focused grid, of the
// other rows and of a disabled grid; where the text of the centred, the
// right-aligned and the other columns starts; text wider than its cell.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/widgets/GridPainting.h"

#include <QHeaderView>
#include <QImage>
#include <QTest>

using namespace CardFixture;

namespace {

// Colours no style uses by chance, one per palette role the grids paint with.
const QColor FixedColour(200, 180, 160);   // the grid's fixed-cell colour
const QColor HeadingText(10, 90, 40);      // button text
const QColor GreyText(150, 60, 150);       // grey (disabled) text
const QColor HighlightColour(0, 0, 200);   // highlight
const QColor WindowColour(250, 250, 235);  // window (the cells' ground)
const QColor Black(0, 0, 0);

void paintWith(SongGrid *grid)
{
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Button, FixedColour);
    palette.setColor(QPalette::ButtonText, HeadingText);
    palette.setColor(QPalette::Highlight, HighlightColour);
    palette.setColor(QPalette::Base, WindowColour);
    palette.setColor(QPalette::Disabled, QPalette::Text, GreyText);
    grid->setPalette(palette);
    // Big enough that the strokes of the letters are solid in the text colour.
    QFont font = grid->font();
    font.setPointSize(16);
    grid->setFont(font);
}

// A cell's rectangle in the grid's own coordinates; row 0 is the heading.
QRect cellRect(SongGrid *grid, int column, int row)
{
    if (row == 0) {
        QHeaderView *header = grid->horizontalHeader();
        return QRect(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height())
            .translated(header->viewport()->mapTo(grid, QPoint(0, 0)));
    }
    return grid->visualRect(grid->model()->index(row - SongGrid::FixedRows, column))
        .translated(grid->viewport()->mapTo(grid, QPoint(0, 0)));
}

int distance(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// What a cell shows: its ground (the most frequent colour), the colour of
// its text (the pixel furthest from the ground) and where the text's ink
// lies, left and right, from the cell's left edge. The outermost pixels
// (focus frame) are left out.
struct CellLook {
    QColor ground;
    QColor text;
    int inkLeft = -1;
    int inkRight = -1;
};

CellLook look(const QImage &image, const QRect &rect)
{
    CellLook result;
    const QRect inner = rect.adjusted(2, 2, -2, -2).intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            result.ground = QColor(it.key());
        }
    }
    int furthest = 0;
    // Ink is looked for across the whole width of the grid image on the
    // cell's lines, so that text running past the cell is seen too.
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QColor colour(image.pixel(x, y));
            const int away = distance(colour, result.ground);
            if (away > furthest) {
                furthest = away;
                result.text = colour;
            }
            if (away > 120) {
                if (result.inkLeft < 0 || x - rect.left() < result.inkLeft)
                    result.inkLeft = x - rect.left();
                result.inkRight = qMax(result.inkRight, x - rect.left());
            }
        }
    }
    return result;
}

QString describe(QColor colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// A world with songs on the card and backups in the library, both grids
// painted in the colours above.
TForm1 &makeWindow(WindowFixture &world)
{
    const QString songs = makeCard(world.cardRoot());
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("ALPHA"),
             QStringLiteral("First"));
    makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-80"), QStringLiteral("BETA"),
             QStringLiteral("Second"));
    makeBackup(world.libraryDir(), QStringLiteral("Backup one"), QStringLiteral("BR-800"), QStringLiteral("ONE"));
    makeBackup(world.libraryDir(), QStringLiteral("Backup two"), QStringLiteral("BR-80"), QStringLiteral("TWO"));
    TForm1 &form = world.createWindow();
    paintWith(form.sgSongList);
    paintWith(form.sgBackupList);
    return form;
}

}  // namespace

class TestGridPainting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void colours_data();
    void colours();
    void textPlacement_data();
    void textPlacement();
};

void TestGridPainting::colours_data()
{
    QTest::addColumn<bool>("library");
    QTest::addColumn<QString>("state");  // "focused", "other grid focused" or "disabled"
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("text");
    for (const bool library : {false, true}) {
        const char *grid = library ? "library" : "card";
        QTest::addRow("%s: heading", grid) << library << "focused" << 0 << FixedColour << HeadingText;
        QTest::addRow("%s: heading of a disabled grid", grid) << library << "disabled" << 0 << FixedColour << GreyText;
        QTest::addRow("%s: current row of the focused grid", grid)
            << library << "focused" << 1 << HighlightColour << WindowColour;
        QTest::addRow("%s: another row of the focused grid", grid)
            << library << "focused" << 2 << WindowColour << Black;
        QTest::addRow("%s: current row while the other grid has the focus", grid)
            << library << "other grid focused" << 1 << WindowColour << Black;
        QTest::addRow("%s: current row of a disabled grid", grid)
            << library << "disabled" << 1 << FixedColour << GreyText;
        QTest::addRow("%s: another row of a disabled grid", grid)
            << library << "disabled" << 2 << FixedColour << GreyText;
    }
}

void TestGridPainting::colours()
{
    QFETCH(bool, library);
    QFETCH(QString, state);
    QFETCH(int, row);
    QFETCH(QColor, ground);
    QFETCH(QColor, text);
    WindowFixture world;
    TForm1 &form = makeWindow(world);
    SongGrid *grid = library ? form.sgBackupList : form.sgSongList;
    SongGrid *other = library ? form.sgSongList : form.sgBackupList;
    clickRow(state == QLatin1String("other grid focused") ? other : grid, 1);
    if (state == QLatin1String("disabled"))
        grid->setEnabled(false);
    QCOMPARE(grid->Row(), 1);

    const QImage image = grid->grab().toImage();
    const CellLook cell = look(image, cellRect(grid, 0, row));
    QVERIFY2(distance(cell.ground, ground) <= 6, qPrintable(describe(cell.ground)));
    QVERIFY2(cell.inkLeft >= 0, "the cell shows no text");
    QVERIFY2(distance(cell.text, text) <= 24, qPrintable(describe(cell.text)));
}

void TestGridPainting::textPlacement_data()
{
    QTest::addColumn<bool>("library");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("place");  // "margin", "centred" or "right"
    QTest::addColumn<int>("width");      // the column's width for the test
    // The card grid centres "Created with" (4) and right-aligns the size (2);
    // the library grid centres column 2 and right-aligns column 3.
    QTest::newRow("card: song folder") << false << 0 << "margin" << 200;
    QTest::newRow("card: song name") << false << 1 << "margin" << 200;
    QTest::newRow("card: size") << false << 2 << "right" << 200;
    QTest::newRow("card: created with") << false << 4 << "centred" << 200;
    QTest::newRow("card: size wider than its cell") << false << 2 << "right" << 12;
    QTest::newRow("card: created with wider than its cell") << false << 4 << "centred" << 12;
    QTest::newRow("library: song folder") << true << 0 << "margin" << 260;
    QTest::newRow("library: created with") << true << 2 << "centred" << 200;
    QTest::newRow("library: size") << true << 3 << "right" << 200;
    QTest::newRow("library: created with wider than its cell") << true << 2 << "centred" << 12;
    QTest::newRow("library: size wider than its cell") << true << 3 << "right" << 12;
}

void TestGridPainting::textPlacement()
{
    QFETCH(bool, library);
    QFETCH(int, column);
    QFETCH(QString, place);
    QFETCH(int, width);
    WindowFixture world;
    TForm1 &form = makeWindow(world);
    SongGrid *grid = library ? form.sgBackupList : form.sgSongList;
    // A row that is not current, so that no focus frame is near the text.
    const int row = 2;
    // The columns before it narrow, so that the cell lies inside the grid;
    // those after it empty, so that the text running past the cell is its own.
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->SetColWidth(c, c < column ? 30 : 0);
    grid->SetColWidth(column, width);
    QCOMPARE(grid->ColWidth(column), width);

    const QString text = grid->Cells(column, row);
    QVERIFY2(!text.isEmpty(), "the cell must show a text");
    const QFontMetrics metrics(grid->font());
    const int textWidth = metrics.horizontalAdvance(text);
    const int margin = grid->font().pointSize();
    QCOMPARE(margin, 16);
    QRect rect = cellRect(grid, column, row);
    QCOMPARE(rect.width(), width);
    // Text wider than its cell starts at the cell's left edge and goes on
    // past it, uncut: look at the whole line for it.
    const bool wider = textWidth > width;
    if (wider)
        rect.setRight(grid->width() - 1);
    // The card's song folder follows its state icon: its text is looked for
    // past the icon, and starts after it.
    const bool afterIcon = !library && column == 0;
    const int lead = StateIconLead(*grid);
    const int skipped = afterIcon ? lead - 3 : 0;
    rect.setLeft(rect.left() + skipped);

    const QImage image = grid->grab().toImage();
    const CellLook cell = look(image, rect);
    QVERIFY2(cell.inkLeft >= 0, "the cell shows no text");
    // Where the text's advance starts, from the ink and the first letter's bearing.
    const int textLeft = cell.inkLeft + skipped - qMax(0, metrics.leftBearing(text.front()));
    int expected = afterIcon ? qMax(margin, lead) : margin;
    if (wider)
        expected = 0;
    else if (place == QLatin1String("centred"))
        expected = (width - textWidth) / 2;
    else if (place == QLatin1String("right"))
        expected = width - textWidth - margin;
    QVERIFY2(qAbs(textLeft - expected) <= 2,
             qPrintable(QStringLiteral("\"%1\" starts at %2, expected %3 (cell %4 wide, text %5)")
                            .arg(text)
                            .arg(textLeft)
                            .arg(expected)
                            .arg(width)
                            .arg(textWidth)));
    // All of it shows: neither shortened nor wrapped.
    const int inkWidth = metrics.boundingRect(text.trimmed()).width();
    QVERIFY2(cell.inkRight - cell.inkLeft >= inkWidth - 8,
             qPrintable(QStringLiteral("the ink of \"%1\" runs from %2 to %3, %4 wide")
                            .arg(text)
                            .arg(cell.inkLeft)
                            .arg(cell.inkRight)
                            .arg(inkWidth)));
}

QTEST_MAIN(TestGridPainting)
#include "tst_gridPainting.moc"
