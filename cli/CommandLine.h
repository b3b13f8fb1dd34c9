// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// corvane-cli: the card's songs and the library's backups listed, and songs
// copied either way, without a window. Returns the program's exit status:
// 0 all went well, 1 something failed, 2 wrong use or bad input.
int RunCommandLine(const QStringList &arguments);

enum ExitStatus { ExitDone = 0, ExitFailed = 1, ExitBadUse = 2 };
