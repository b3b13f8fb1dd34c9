// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileCopy.h"

#include <QString>

// Flushes every file and folder of a tree to its medium, so that a card
// pulled out right afterwards keeps what was written. Links are not
// followed. Folders follow the one rule of FileCopy::syncFolder (a file
// system that cannot flush a folder on its own is no failure). Returns what
// could not be flushed, with the system's reason.
FileCopy::Failure SyncFolderTree(const QString &path);
