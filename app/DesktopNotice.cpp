// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopNotice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

void SendDesktopNotice(const QString &title, const QString &text)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Application, no notice replaced, icon, summary, body, no actions, no
    // hints, the server's own timeout.
    call << QStringLiteral("Corvane") << uint(0) << QStringLiteral("corvane") << title << text << QStringList()
         << QVariantMap() << int(-1);
    // Sent without waiting for the answer: a missing service costs nothing.
    bus.send(call);
}
