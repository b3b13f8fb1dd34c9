// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtMessagePresenter.h"
#include "app/widgets/FormDialog.h"

#include <QApplication>
#include <QMessageBox>

void QtMessagePresenter::show(Kind kind, const QString &text)
{
    QString caption;
    QMessageBox::Icon icon = QMessageBox::Critical;
    switch (kind) {
    case Kind::Error:
        //: The caption of an error message box.
        caption = tr("Error");
        break;
    case Kind::Information:
        //: The caption of an information message box.
        caption = tr("Information");
        icon = QMessageBox::Information;
        break;
    case Kind::Application:
        caption = QStringLiteral("Corvane");  // the application title
        break;
    }
    // The texts use CR LF line breaks as the recorder's users know them.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon, caption, shown, QMessageBox::Ok, m_parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
    if (m_parent)
        HandFocusBack(m_parent->window());
}
