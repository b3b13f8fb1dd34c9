// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ModalAnswerer.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTest>

using TestSupport::failTest;

static const QString ProgressDialog = QStringLiteral("CopyProgressDialog");

ModalAnswerer::ModalAnswerer()
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
}

ModalAnswerer::~ModalAnswerer()
{
    finish();
}

void ModalAnswerer::finish()
{
    // A dialog that came up just before the end is judged too.
    poll();
    const QStringList wrong = problems();
    if (!wrong.isEmpty())
        failTest(QStringLiteral("Dialogs not as expected: ") + wrong.join(QStringLiteral("; ")));
    reset();
}

void ModalAnswerer::expect(const QString &objectName, Answer answer)
{
    m_expected.append({objectName, std::move(answer)});
}

void ModalAnswerer::allow(const QString &objectName, Answer seen)
{
    m_allowed.append({objectName, std::move(seen)});
}

void ModalAnswerer::allowProgressDialog(Answer seen)
{
    allow(ProgressDialog, std::move(seen));
}

QStringList ModalAnswerer::pending() const
{
    QStringList names;
    for (const Expected &expected : m_expected)
        names << expected.objectName;
    return names;
}

QStringList ModalAnswerer::problems() const
{
    QStringList wrong;
    for (const QString &name : unexpected)
        wrong << QStringLiteral("unexpected dialog \"%1\"").arg(name);
    for (const QString &name : pending())
        wrong << QStringLiteral("expected dialog \"%1\" never came").arg(name);
    const QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && modal != m_handled)
        wrong << QStringLiteral("dialog \"%1\" still open").arg(modal->objectName());
    return wrong;
}

void ModalAnswerer::reset()
{
    unexpected.clear();
    m_expected.clear();
}

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        m_handled = nullptr;
        return;
    }
    if (modal == m_handled)
        return;  // still closing after its answer, or allowed and left alone
    m_handled = modal;
    modal->installEventFilter(this);
    if (!m_expected.isEmpty() && m_expected.first().objectName == modal->objectName()) {
        const Expected expected = m_expected.takeFirst();
        const QPointer<QWidget> answered = modal;
        expected.answer(modal);
        // An answer that failed half-way (a QVERIFY in it returned early) must
        // not leave its dialog open: the code under test would wait in it
        // until the test run is killed, instead of failing now.
        if (QTest::currentTestFailed() && answered && answered->isVisible()) {
            if (auto *dialog = qobject_cast<QDialog *>(answered.data()))
                dialog->reject();
            else
                answered->close();
        }
        return;
    }
    for (const Expected &allowed : std::as_const(m_allowed)) {
        if (allowed.objectName == modal->objectName()) {
            if (allowed.answer)
                allowed.answer(modal);
            return;
        }
    }
    unexpected << modal->objectName();
    // The progress dialog closes by itself when the copy ends; rejecting it
    // would cancel the copy and hide what the test was about to find.
    if (modal->objectName() == ProgressDialog)
        return;
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
}

bool ModalAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    // A dialog shown again after its answer needs a new answer.
    if (event->type() == QEvent::Hide && watched == m_handled)
        m_handled = nullptr;
    return QObject::eventFilter(watched, event);
}

RecordingPresenter::~RecordingPresenter()
{
    if (!messages.isEmpty())
        failTest(QStringLiteral("Message boxes that the test did not check: \"")
                 + texts().join(QStringLiteral("\", \"")) + u'"');
}

QList<RecordingPresenter::Message> RecordingPresenter::take()
{
    QList<Message> taken;
    taken.swap(messages);
    return taken;
}

QStringList RecordingPresenter::takeTexts()
{
    const QStringList result = texts();
    messages.clear();
    return result;
}

RecordingPresenter::Message RecordingPresenter::takeOne()
{
    const QList<Message> taken = take();
    if (taken.size() != 1) {
        QStringList shown;
        for (const Message &message : taken)
            shown << message.text;
        failTest(QStringLiteral("Expected one message box, got %1: \"%2\"")
                     .arg(taken.size())
                     .arg(shown.join(QStringLiteral("\", \""))));
        return {MessagePresenter::Kind::Error, QString()};
    }
    return taken.first();
}

QStringList RecordingPresenter::texts() const
{
    QStringList result;
    for (const Message &message : messages)
        result << message.text;
    return result;
}
