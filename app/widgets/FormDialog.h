// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QFont>

class QHeaderView;
class QLabel;
class QTableWidgetItem;

// A fixed-size dialog over the main window, as all of Corvane's dialogs are:
// modal, only a close box in its title bar, and handing the input focus
// back to the main window (the control that had it) whenever it closes.
class FormDialog : public QDialog
{
    Q_OBJECT
public:
    FormDialog(QWidget *mainWindow, const QString &objectName, const QString &caption, const QSize &clientSize,
               bool stayOnTop = false);

protected:
    void done(int result) override;
    // Fits the labels to their texts (FitLabels) each time it shows.
    bool event(QEvent *event) override;
};

// Makes the main window active again after a modal window of the program
// closed, with the focus on the control that had it before.
void HandFocusBack(QWidget *mainWindow);

// The dialogs' label font: a face of the given family, `pixels` high.
QFont PixelFont(int pixels, const QString &family = QStringLiteral("Liberation Sans"), bool bold = false);

// A label with a name, place and font, as the dialogs lay them out.
QLabel *MakeLabel(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry,
                  const QFont &font);

// Gives a label the size its layout gives it (`layoutSize`), remembered for
// later fits, or more where its text needs more (a long translation, a
// large font): wider up to its parent's edge, higher for wrapped lines.
void FitLabel(QLabel *label, const QSize &layoutSize);
// Fits again every label of `parent` given a layout size, after their texts
// changed.
void FitLabels(QWidget *parent);

// Widens each section of a horizontal header that is narrower than its
// heading needs (a long translation), leaving the others as they are.
void WidenSectionsToHeadings(QHeaderView *header);

// The refusals are written for a message box; a tooltip or a line of a
// dialog needs no Windows line breaks.
QString PlainText(QString text);

// A cell of a dialog's list that can be selected but not edited.
QTableWidgetItem *FixedItem(const QString &text);
