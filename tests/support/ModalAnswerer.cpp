// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ModalAnswerer.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

ModalAnswerer::ModalAnswerer()
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::expect(const QString &objectName, Answer answer)
{
    m_expected.append({objectName, std::move(answer)});
}

QStringList ModalAnswerer::pending() const
{
    QStringList names;
    for (const Expected &expected : m_expected)
        names << expected.objectName;
    return names;
}

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        m_handled = nullptr;
        return;
    }
    if (modal == m_handled)
        return;  // still closing after its answer
    if (!m_expected.isEmpty() && m_expected.first().objectName == modal->objectName()) {
        m_handled = modal;
        modal->installEventFilter(this);
        const Expected expected = m_expected.takeFirst();
        expected.answer(modal);
        return;
    }
    // The progress dialog of a copy is answered only when a test asks for it.
    if (modal->objectName() == QLatin1String("CopyProgressDialog"))
        return;
    unexpected << modal->objectName();
    m_handled = modal;
    modal->installEventFilter(this);
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
}

QStringList RecordingPresenter::texts() const
{
    QStringList result;
    for (const Message &message : messages)
        result << message.text;
    return result;
}

bool ModalAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    // A dialog shown again after its answer needs a new answer.
    if (event->type() == QEvent::Hide && watched == m_handled)
        m_handled = nullptr;
    return QObject::eventFilter(watched, event);
}
