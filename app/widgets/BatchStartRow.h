// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidgetItem;

// How the batch dialogs mark what stops a run: a cell's background and text,
// and the text of the line beside the start button.
inline const QColor ProblemBackground(255, 214, 214);
inline const QColor ProblemText(150, 0, 0);

// The bottom row of a dialog that lists songs to check before a batch run:
// the line that names the first problem (or sums up the run), then the start
// and cancel buttons. Its widgets belong to the dialog; `layout` is for the
// dialog's own layout to take.
struct BatchStartRow {
    QLabel *problem = nullptr;
    QPushButton *start = nullptr;
    QPushButton *cancel = nullptr;
    QHBoxLayout *layout = nullptr;
};

// Makes the row with the dialog's own captions (translated in the dialog's
// context). Start is the default button: it runs `recheck` first and accepts
// the dialog only when that leaves it enabled. Cancel rejects the dialog.
BatchStartRow MakeBatchStartRow(QDialog *dialog, const QString &startCaption, const QString &cancelCaption,
                                const std::function<void()> &recheck);

// Shows `text` on the row's line, in the problem colour when it names a problem.
void ShowBatchSummary(QLabel *problemLabel, const QString &text, bool isProblem);

// Marks a cell with what is wrong with its row, or clears the mark when
// `problem` is empty.
void MarkProblemCell(QTableWidgetItem *item, const QString &problem);
