// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Messages.h"
#include "support/TestDoubles.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the modal dialogs that the code under test opens, in the order a
// test expects them: each answer waits for the active modal widget whose
// object name matches, acts on it (types, clicks) and is used up.
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    ModalAnswerer();
    ~ModalAnswerer() override;

    using Answer = std::function<void(QWidget *dialog)>;
    void expect(const QString &objectName, Answer answer);

    // Answers that are still waiting, by object name.
    QStringList pending() const;
    // Modal widgets that came up with no answer waiting (they were rejected).
    QStringList unexpected;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poll();

    struct Expected {
        QString objectName;
        Answer answer;
    };
    QList<Expected> m_expected;
    QTimer m_timer;
    QPointer<QWidget> m_handled;
};

// Records every message box instead of showing it.
class RecordingPresenter : public RecordingMessagePresenter
{
public:
    QStringList texts() const;
    QString last() const { return messages.isEmpty() ? QString() : messages.last().text; }
};
