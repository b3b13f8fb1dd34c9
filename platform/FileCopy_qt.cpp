// SPDX-License-Identifier: GPL-3.0-or-later
// The file copy through Qt's file classes, for systems without POSIX calls
// (and for the portable build on Linux): listing, links, folders, the
// rename, locks and tree removal.
#include "platform/FileCopyInternal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

namespace FileCopy {

namespace {

EntryKind kindOf(const QFileInfo &info)
{
    if (info.isSymLink())
        return EntryKind::SymLink;
    if (info.isDir())
        return EntryKind::Folder;
    if (info.isFile())
        return EntryKind::File;
    return EntryKind::Other;
}

}  // namespace

NativePath toNative(const QString &path)
{
    return path;
}

QString fromNative(const NativePath &path)
{
    return path;
}

Failure checkFolder(const NativePath &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Failure{path, QCoreApplication::translate("FileCopy", "No such file or directory")};
    if (!info.isDir())
        return Failure{path, QCoreApplication::translate("FileCopy", "Not a directory")};
    return {};
}

Failure listFolder(const NativePath &folder, std::vector<Entry> &entries,
                   const std::function<bool(const NativePath &name)> &wanted)
{
    entries.clear();
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return Failure{folder, QCoreApplication::translate("FileCopy", "The folder cannot be read")};
    const QFileInfoList infos =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : infos) {
        if (wanted && !wanted(info.fileName()))
            continue;
        Entry entry;
        entry.name = info.fileName();
        entry.kind = kindOf(info);
        // QFileInfo's size of a link is its target's; a link is described
        // as itself, so that nothing behind it is counted.
        if (entry.kind == EntryKind::SymLink)
            entry.size = info.symLinkTarget().toUtf8().size();
        else
            entry.size = entry.kind == EntryKind::Folder ? 0 : info.size();
        entries.push_back(std::move(entry));
    }
    return {};
}

Failure renameNoReplace(const NativePath &from, const NativePath &to)
{
    if (pathTaken(to))
        return Failure{to, QCoreApplication::translate("FileCopy", "File exists"), EEXIST};
    if (!QDir().rename(from, to))
        return Failure{from, QCoreApplication::translate("FileCopy", "The folder could not be renamed")};
    return {};
}

bool pathTaken(const NativePath &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

qint64 allocationUnit(const NativePath &folder)
{
    // The cluster on Windows; the file system's block elsewhere.
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    const int unit = storage.blockSize();
    return unit > 0 ? unit : -1;
}

// No lock that survives the folder's removal on every system: a staging
// folder of another running Corvane is not told from a leftover here.
FolderLock::State FolderLock::lock(const NativePath &)
{
    return State::Locked;
}

void FolderLock::unlock() { }

Failure copySymLink(const NativePath &source, const NativePath &destination)
{
    QFile::remove(destination);
    if (!QFile::link(QFile::symLinkTarget(source), destination))
        return Failure{destination, QCoreApplication::translate("FileCopy", "The link could not be created")};
    return {};
}

Failure makeFolder(const NativePath &path)
{
    if (QFileInfo(path).isDir() || QDir().mkdir(path))
        return {};
    return Failure{path, QCoreApplication::translate("FileCopy", "The folder could not be created")};
}

void writeOutFileSystem(const NativePath &) { }

// copy() above commits each file before it returns.
Failure syncFile(const NativePath &path)
{
    if (!QFileInfo::exists(path))
        return Failure{path, QCoreApplication::translate("FileCopy", "No such file or directory")};
    return {};
}

Failure syncFolder(const NativePath &)
{
    return {};
}

Failure folderTime(const NativePath &path, FolderTime &time)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return Failure{path, QCoreApplication::translate("FileCopy", "Not a directory")};
    const qint64 ms = info.lastModified().toMSecsSinceEpoch();
    time.seconds = ms / 1000;
    time.nanoseconds = (ms % 1000) * 1000000;
    return {};
}

Failure setFolderTime(const NativePath &, const FolderTime &)
{
    // Qt's file classes set the times of open files only, and a folder
    // cannot be opened as one.
    return {};
}

bool removeTree(const NativePath &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.isSymLink() || info.isFile())
        return QFile::remove(path);
    if (!info.exists())
        return true;
    return QDir(path).removeRecursively();
}

}  // namespace FileCopy
