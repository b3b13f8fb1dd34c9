// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/FormDialog.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidgetItem>
#include <QVariant>

// Gives dialogs a fixed size, with helpers for their fonts, labels, headers and cells. A label
// from MakeLabel carries its layout size as a dynamic property. On each Show event FitLabels looks
// for labels with that property and measures them again from the stored size, not from the last
// fitted one, so a label can also shrink back. Closing goes through done, which lets QDialog
// finish first and then hands the focus to the parent's window.
FormDialog::FormDialog(QWidget *mainWindow, const QString &objectName, const QString &caption, const QSize &clientSize,
                       bool stayOnTop)
    : QDialog(mainWindow,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | (stayOnTop ? Qt::WindowStaysOnTopHint : Qt::Widget))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setModal(true);
}

bool FormDialog::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        FitLabels(this);
    return QDialog::event(event);
}

void FormDialog::done(int result)
{
    QDialog::done(result);
    if (parentWidget())
        HandFocusBack(parentWidget()->window());
}

void HandFocusBack(QWidget *mainWindow)
{
    // The window becomes the active window again, and within it the control
    // that had the focus before the dialog (a grid keeps its current row
    // highlighted and its arrow keys), not the window itself. Not every
    // platform or window manager activates the owner of a closed dialog.
    mainWindow->activateWindow();
    // A window's focusWidget still names the child that last had the focus while another window is
    // active.
    if (QWidget *control = mainWindow->focusWidget())
        control->setFocus(Qt::ActiveWindowFocusReason);
    else
        mainWindow->setFocus(Qt::ActiveWindowFocusReason);
}

QFont PixelFont(int pixels, const QString &family, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel *MakeLabel(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry,
                  const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setFont(font);
    // The move comes first because FitLabel reads the label's x to find the room up to the
    // parent's edge.
    label->move(geometry.topLeft());
    FitLabel(label, geometry.size());
    return label;
}

namespace {
constexpr char LayoutSizeProperty[] = "corvaneLayoutSize";
}  // namespace

void FitLabel(QLabel *label, const QSize &layoutSize)
{
    label->setProperty(LayoutSizeProperty, layoutSize);
    int width = layoutSize.width();
    if (!label->wordWrap()) {
        // With a layout width of 100 at x 300 in a parent 450 wide, the room is 150: a text
        // needing 130 gets 130, one needing 200 gets 150. The layout width stays the minimum even
        // where the room is smaller.
        const int room = label->parentWidget() ? label->parentWidget()->width() - label->x() : width;
        width = qMax(width, qMin(label->sizeHint().width(), room));
    }
    // A wrapped label grows in height only, so its height follows from the width settled above.
    const int needed = label->wordWrap() ? label->heightForWidth(width) : label->sizeHint().height();
    label->resize(width, qMax(layoutSize.height(), needed));
}

void FitLabels(QWidget *parent)
{
    for (QLabel *label : parent->findChildren<QLabel *>()) {
        // A label that never went through FitLabel yields an invalid QVariant here and keeps its
        // size.
        const QVariant layoutSize = label->property(LayoutSizeProperty);
        if (layoutSize.isValid())
            FitLabel(label, layoutSize.toSize());
    }
}

void WidenSectionsToHeadings(QHeaderView *header)
{
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        const QString heading = header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString();
        const int needed = header->fontMetrics().horizontalAdvance(heading) + margins;
        if (header->sectionSize(section) < needed)
            header->resizeSection(section, needed);
    }
}

QString PlainText(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QTableWidgetItem *FixedItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Setting just these flags drops ItemIsEditable, which a new QTableWidgetItem has by default.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}
