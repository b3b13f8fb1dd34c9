// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Flushes every file and folder of a tree to its medium, so that a card
// pulled out right afterwards keeps what was written. Links are not
// followed. Returns false when something could not be flushed.
bool SyncFolderTree(const QString &path);
