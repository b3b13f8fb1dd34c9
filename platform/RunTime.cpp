// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RunTime.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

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

QString GetCurrentDir()
{
    const QString current = QDir::currentPath();
    return current.endsWith(u'/') ? current : current + u'/';
}
