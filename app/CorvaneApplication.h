// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

class MessagePresenter;

// The program's application object: its name for the settings, and the last
// line of defence against an error that escaped a handler (shown, and the
// program carries on, instead of unwinding through Qt).
class CorvaneApplication : public QApplication
{
public:
    CorvaneApplication(int &argc, char **argv, MessagePresenter &messages);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    MessagePresenter &m_messages;
};
