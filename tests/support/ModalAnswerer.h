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
//
// Strict: a modal widget that comes up with no answer waiting is rejected and
// fails the running test when the answerer goes (at the end of the test), as
// does an answer that was never used or a dialog still open then. The copy's
// progress dialog is no exception: a test that lets it show says so with
// allowProgressDialog().
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    ModalAnswerer();
    ~ModalAnswerer() override;

    using Answer = std::function<void(QWidget *dialog)>;
    void expect(const QString &objectName, Answer answer);

    // The dialog of that name may come up any number of times; it is left
    // to itself (it closes on its own). `seen` runs each time it shows.
    void allow(const QString &objectName, Answer seen = {});
    // The progress dialog of a copy may show.
    void allowProgressDialog(Answer seen = {});

    // Answers that are still waiting, by object name.
    QStringList pending() const;
    // Modal widgets that came up with no answer waiting (they were rejected).
    QStringList unexpected;
    // What is wrong so far: unexpected dialogs, unused answers and a modal
    // widget left open; empty when all went as expected.
    QStringList problems() const;
    // Forgets the unexpected dialogs and waiting answers, after a test has
    // checked them itself (as a test of the answerer does).
    void reset();
    // Fails the running test when problems() is not empty, then resets; the
    // answerer does it when it goes, a fixture before it closes its windows.
    void finish();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poll();

    struct Expected {
        QString objectName;
        Answer answer;
    };
    QList<Expected> m_expected;
    QList<Expected> m_allowed;
    QTimer m_timer;
    QPointer<QWidget> m_handled;
};

// Records every message box instead of showing it. Strict: a box that the
// test did not take (take(), takeTexts()) fails the running test when the
// presenter goes, so that a box nobody expected cannot pass unseen.
class RecordingPresenter : public RecordingMessagePresenter
{
public:
    ~RecordingPresenter() override;

    // The boxes shown since the last take, which the test then checks.
    QList<Message> take();
    QStringList takeTexts();
    // Takes the only box shown; fails the running test when there was
    // another number of boxes.
    Message takeOne();

    // Looks without taking.
    QStringList texts() const;
    QString last() const { return messages.isEmpty() ? QString() : messages.last().text; }
};
