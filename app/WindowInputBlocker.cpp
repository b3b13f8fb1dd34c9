// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowInputBlocker.h"

#include <QCoreApplication>
#include <QEvent>

// Swallows user input to one window through an event filter on the whole application, installed
// and removed with the object's lifetime.
WindowInputBlocker::WindowInputBlocker(QWidget *window) : m_window(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

WindowInputBlocker::~WindowInputBlocker()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool WindowInputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    const auto *widget = qobject_cast<const QWidget *>(watched);
    // m_window turns null if the window is deleted first, and everything then passes. A dialog is
    // its own window(), so its events pass even when this window is its parent.
    if (!widget || !m_window || widget->window() != m_window)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken, so that no shortcut or menu key fires; the key itself is dropped below.
        event->accept();
        return true;
    case QEvent::Close:
        // A close event starts out accepted; swallowing it without ignore() would still let the
        // window close.
        event->ignore();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}
