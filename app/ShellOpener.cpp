// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ShellOpener.h"

#include <QDesktopServices>

// Opens folders and addresses through the desktop's registered handlers.
void ShellOpener::exploreFolder(const QString &path)
{
    // fromLocalFile keeps a # in the path from starting a fragment.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ShellOpener::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}
