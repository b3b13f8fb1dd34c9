// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Thin run-time operations over Qt, named as the rest of the program knows
// them.

// True when a folder of that path exists (a link to a folder counts).
bool DirectoryExists(const QString &path);
// True when a file (not a folder) of that path exists.
bool FileExists(const QString &path);
// Creates one folder whose parent exists; false on failure (also when it
// already exists).
bool CreateDir(const QString &path);
// Free bytes available to the user on the file system holding `path`, -1
// when they cannot be read.
qint64 DiskFree(const QString &path);
// The allocation unit (cluster) of the file system holding the folder
// `path`: every file takes a whole number of them. 4096 when it cannot be
// told.
qint64 AllocationUnit(const QString &path);
// The process's current folder, ending in "/".
QString GetCurrentDir();
