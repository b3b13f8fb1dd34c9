// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// Hands a folder to the file manager and an address to the web browser.
// The result is not examined: the desktop reports its own failures.
class ShellOpener
{
public:
    virtual ~ShellOpener() = default;
    virtual void exploreFolder(const QString &path);
    virtual void openUrl(const QUrl &url);
};
