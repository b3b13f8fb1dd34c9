// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Shows a notice on the desktop through the freedesktop notification
// service on the session bus. Never waits for it: without a session bus or
// the service, nothing is shown and nothing is said.
void SendDesktopNotice(const QString &title, const QString &text);
