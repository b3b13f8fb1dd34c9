// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sync.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

static bool syncPath(const QString &path, bool isDir)
{
    const int fd = ::open(QFile::encodeName(path).constData(), (isDir ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
#else
static bool syncPath(const QString &path, bool isDir)
{
    if (isDir)
        return true;  // folders need no flush here
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return file.flush();
}
#endif

bool SyncFolderTree(const QString &path)
{
    bool ok = true;
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink())
            continue;
        ok = syncPath(info.filePath(), info.isDir()) && ok;
    }
    return syncPath(path, true) && ok;
}
