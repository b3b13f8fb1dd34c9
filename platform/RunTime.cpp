// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RunTime.h"

#include "platform/FileCopy.h"
#include "platform/FolderListing.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

// Small file system helpers that put Qt's answers into the form callers expect. An empty path is
// turned away before Qt is asked, and a failed query comes back as false, -1 or a usual value.
// QFileInfo follows links, so a dangling link counts as neither file nor folder.
bool DirectoryExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool CreateDir(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).exists())
        return false;
    return QDir().mkdir(path);
}

qint64 DiskFree(const QString &path)
{
    // QStorageInfo of a missing path would answer for some other file system.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return -1;
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

qint64 AllocationUnit(const QString &path)
{
    constexpr qint64 Usual = 4096;
    if (path.isEmpty())
        return Usual;
    const qint64 unit = FileCopy::allocationUnit(FileCopy::toNative(ExcludeTrailingPathDelimiter(path)));
    // Zero or a negative answer becomes 4096, so the result is above zero and can be divided by.
    return unit > 0 ? unit : Usual;
}

QString GetCurrentDir()
{
    const QString current = QDir::currentPath();
    // The root is already "/" and stays so; "/home/a" becomes "/home/a/".
    return current.endsWith(u'/') ? current : current + u'/';
}
