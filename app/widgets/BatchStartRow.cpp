// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/BatchStartRow.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidgetItem>

// Builds the bottom row of a batch dialog and colours the marks for problems. The label and both
// buttons are children of the dialog, but the layout comes back without a parent, so the caller
// has to add it to the dialog's own layout. A click on Start runs the caller's recheck and then
// reads the button's enabled state, which is the only way recheck can hold the dialog open.
BatchStartRow MakeBatchStartRow(QDialog *dialog, const QString &startCaption, const QString &cancelCaption,
                                const std::function<void()> &recheck)
{
    BatchStartRow row;
    row.problem = new QLabel(dialog);
    row.problem->setObjectName(QStringLiteral("LabelProblem"));
    row.problem->setWordWrap(true);
    row.problem->setTextInteractionFlags(Qt::TextSelectableByMouse);

    row.start = new QPushButton(startCaption, dialog);
    row.start->setObjectName(QStringLiteral("ButtonStart"));
    row.start->setDefault(true);
    row.cancel = new QPushButton(cancelCaption, dialog);
    row.cancel->setObjectName(QStringLiteral("ButtonCancel"));
    // Enter after typing a name must not throw the list away.
    row.cancel->setAutoDefault(false);
    // The lambda copies this pointer, since the local row is gone by the time of a click.
    QPushButton *start = row.start;
    QObject::connect(start, &QPushButton::clicked, dialog, [dialog, start, recheck] {
        // Enter in the list presses the default button whatever its state.
        recheck();
        if (start->isEnabled())
            dialog->accept();
    });
    QObject::connect(row.cancel, &QPushButton::clicked, dialog, &QDialog::reject);

    row.layout = new QHBoxLayout;
    row.layout->addWidget(row.problem, 1);
    row.layout->addWidget(row.start);
    row.layout->addWidget(row.cancel);
    return row;
}

void ShowBatchSummary(QLabel *problemLabel, const QString &text, bool isProblem)
{
    problemLabel->setText(text);
    QPalette palette = problemLabel->palette();
    // The normal colour is taken from the window, because the label's own palette may still hold
    // the problem colour of an earlier call.
    palette.setColor(QPalette::WindowText,
                     isProblem ? ProblemText : problemLabel->window()->palette().color(QPalette::WindowText));
    problemLabel->setPalette(palette);
}

void MarkProblemCell(QTableWidgetItem *item, const QString &problem)
{
    item->setToolTip(problem);
    // An invalid QVariant removes the cell's own colour, so the view's colours apply again.
    item->setData(Qt::BackgroundRole, problem.isEmpty() ? QVariant() : QVariant(ProblemBackground));
    item->setData(Qt::ForegroundRole, problem.isEmpty() ? QVariant() : QVariant(ProblemText));
}
