// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// While it lives, the user's clicks, keys and close requests to one window
// and everything in it are dropped; the window's own dialogs (windows of
// their own) still take theirs. For work that runs a nested event loop
// without a modal window in front yet, so that nothing can start the same
// work again inside it.
class WindowInputBlocker : public QObject
{
    Q_OBJECT
public:
    explicit WindowInputBlocker(QWidget *window);
    ~WindowInputBlocker() override;
    WindowInputBlocker(const WindowInputBlocker &) = delete;
    WindowInputBlocker &operator=(const WindowInputBlocker &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
};
