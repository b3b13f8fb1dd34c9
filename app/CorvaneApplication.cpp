// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CorvaneApplication.h"
#include "app/ErrorHandler.h"

CorvaneApplication::CorvaneApplication(int &argc, char **argv, MessagePresenter &messages)
    : QApplication(argc, argv)
    , m_messages(messages)
{
    setApplicationName(QStringLiteral("Corvane"));
    setOrganizationName(QStringLiteral("Corvane"));
    // No display name: on X11 and Wayland Qt appends " — <display name>" to
    // every title it hands the window manager, and each caption must show
    // exactly as written ("Preferences", "Error", ...).
}

bool CorvaneApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const CorvaneError &error) {
        ShowError(m_messages, error.message());
    } catch (const std::exception &error) {
        ShowError(m_messages, QString::fromLocal8Bit(error.what()));
    }
    return false;
}
