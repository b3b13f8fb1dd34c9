// SPDX-License-Identifier: GPL-3.0-or-later
// The file copy through the system's calls: listing, links, folders,
// flushes, the no-replace rename, locks and tree removal.
#include "platform/FileCopy_posix.h"

#include <QFile>

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#ifdef Q_OS_LINUX
#include <sys/statfs.h>
#include <sys/syscall.h>
#endif

namespace FileCopy {

namespace {

QString systemErrorText(int error)
{
    char buffer[256] = {};
#if defined(__GLIBC__) && defined(_GNU_SOURCE)
    const char *text = strerror_r(error, buffer, sizeof buffer);
#else
    const char *text = strerror_r(error, buffer, sizeof buffer) == 0 ? buffer : "Unknown error";
#endif
    return QString::fromLocal8Bit(text);
}

bool removeEntryAt(int folderFd, const char *name);

bool removeContentsOf(int folderFd)
{
    const int listFd = ::dup(folderFd);
    if (listFd < 0)
        return false;
    DIR *dir = ::fdopendir(listFd);
    if (!dir) {
        closeKeepingErrno(listFd);
        return false;
    }
    std::vector<QByteArray> names;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    bool allGone = true;
    for (const QByteArray &name : names)
        allGone = removeEntryAt(folderFd, name.constData()) && allGone;
    return allGone;
}

bool removeEntryAt(int folderFd, const char *name)
{
    struct stat st;
    if (::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlinkat(folderFd, name, 0) == 0 || errno == ENOENT;
    // O_NOFOLLOW: if the folder was swapped for a link since the stat, the
    // open fails instead of descending into the link's target.
    const int fd = ::openat(folderFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool contentsGone = removeContentsOf(fd);
    ::close(fd);
    return contentsGone && (::unlinkat(folderFd, name, AT_REMOVEDIR) == 0 || errno == ENOENT);
}

}  // namespace

Failure failure(const NativePath &path, int error)
{
    return Failure{fromNative(path), systemErrorText(error), error};
}

Failure failure(const NativePath &path, const QString &text)
{
    return Failure{fromNative(path), text};
}

EntryKind kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    if (S_ISREG(mode))
        return EntryKind::File;
    if (S_ISLNK(mode))
        return EntryKind::SymLink;
    return EntryKind::Other;
}

int closeKeepingErrno(int fd)
{
    const int saved = errno;
    const int result = ::close(fd);
    errno = saved;
    return result;
}

NativePath toNative(const QString &path)
{
    return QFile::encodeName(path);
}

QString fromNative(const NativePath &path)
{
    return QFile::decodeName(path);
}

Failure checkFolder(const NativePath &path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return failure(path, errno);
    if (!S_ISDIR(st.st_mode))
        return failure(path, ENOTDIR);
    return {};
}

Failure listFolder(const NativePath &folder, std::vector<Entry> &entries,
                   const std::function<bool(const NativePath &name)> &wanted)
{
    entries.clear();
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failure(folder, errno);
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        const int error = errno;
        ::close(fd);
        return failure(folder, error);
    }
    Failure result;
    for (;;) {
        errno = 0;
        const dirent *item = ::readdir(dir);
        if (!item) {
            if (errno != 0)
                result = failure(folder, errno);
            break;
        }
        if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0)
            continue;
        if (wanted && !wanted(QByteArray(item->d_name)))
            continue;
        struct stat st;
        if (::fstatat(fd, item->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            result = failure(join(folder, QByteArray(item->d_name)), errno);
            break;
        }
        Entry entry;
        entry.name = QByteArray(item->d_name);
        entry.kind = kindOf(st.st_mode);
        entry.size = entry.kind == EntryKind::Folder ? 0 : qint64(st.st_size);
        entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    return result;
}

void writeOutFileSystem(const NativePath &path)
{
#ifdef Q_OS_LINUX
    FileHandle folder(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::syncfs(folder.get());
#else
    Q_UNUSED(path);
#endif
}

Failure syncFile(const NativePath &path)
{
    // A descriptor opened after a failed write-back still reports the
    // failure, as long as no other descriptor has reported it already.
    FileHandle file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return failure(path, errno);
    if (::fsync(file.get()) != 0)
        return failure(path, errno);
    return {};
}

Failure copySymLink(const NativePath &source, const NativePath &destination)
{
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlink(source.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return failure(source, errno);
        if (length < target.size()) {
            target.truncate(length);
            break;
        }
        target.resize(target.size() * 2);
    }
    if (::symlink(target.constData(), destination.constData()) == 0)
        return {};
    if (errno == EEXIST) {
        struct stat st;
        if (::lstat(destination.constData(), &st) == 0 && !S_ISDIR(st.st_mode) && ::unlink(destination.constData()) == 0
            && ::symlink(target.constData(), destination.constData()) == 0)
            return {};
        return failure(destination, EEXIST);
    }
    return failure(destination, errno);
}

Failure makeFolder(const NativePath &path)
{
    if (::mkdir(path.constData(), 0777) == 0)
        return {};
    const int error = errno;
    struct stat st;
    if (error == EEXIST && ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return {};
    return failure(path, error);
}

Failure syncFolder(const NativePath &path)
{
    FileHandle folder(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return failure(path, errno);
    if (::fsync(folder.get()) != 0) {
        // Some file systems cannot flush a folder on its own; their folders
        // are written with the files.
        if (errno == EINVAL || errno == EROFS || errno == ENOTSUP || errno == EOPNOTSUPP)
            return {};
        return failure(path, errno);
    }
    return {};
}

Failure folderTime(const NativePath &path, FolderTime &time)
{
    struct stat status {
    };
    if (::stat(path.constData(), &status) != 0)
        return failure(path, errno);
    time.seconds = qint64(status.st_mtim.tv_sec);
    time.nanoseconds = qint64(status.st_mtim.tv_nsec);
    return {};
}

Failure setFolderTime(const NativePath &path, const FolderTime &time)
{
    struct timespec times[2] = {};
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(time.seconds);
    times[1].tv_nsec = long(time.nanoseconds);
    if (::utimensat(AT_FDCWD, path.constData(), times, 0) != 0)
        return failure(path, errno);
    return {};
}

Failure renameNoReplace(const NativePath &from, const NativePath &to)
{
#if defined(Q_OS_LINUX) && defined(SYS_renameat2)
    if (::syscall(SYS_renameat2, AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), 1 /* RENAME_NOREPLACE */) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return failure(errno == EEXIST ? to : from, errno);
#endif
    // Without the kernel's guarantee: look, then rename. rename() would
    // silently replace an empty folder of that name.
    if (pathTaken(to))
        return failure(to, EEXIST);
    if (::rename(from.constData(), to.constData()) != 0)
        return failure(from, errno);
    return {};
}

bool pathTaken(const NativePath &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 || errno != ENOENT;
}

namespace {

// The st_blksize of the first regular file found in `folder` or in one of
// its subfolders (a card's songs folder holds song folders full of files);
// 0 when none is found among the first entries.
qint64 blockSizeOfAFile(const NativePath &folder, int depth = 0)
{
    std::vector<Entry> entries;
    if (listFolder(folder, entries).failed())
        return 0;
    constexpr size_t MostLookedAt = 64;
    if (entries.size() > MostLookedAt)
        entries.resize(MostLookedAt);
    for (const Entry &entry : entries) {
        struct stat st;
        if (entry.kind == EntryKind::File && ::lstat(join(folder, entry.name).constData(), &st) == 0)
            return qint64(st.st_blksize);
    }
    if (depth > 0)
        return 0;
    for (const Entry &entry : entries) {
        if (entry.kind != EntryKind::Folder)
            continue;
        if (const qint64 size = blockSizeOfAFile(join(folder, entry.name), depth + 1); size > 0)
            return size;
    }
    return 0;
}

}  // namespace

qint64 allocationUnit(const NativePath &folder)
{
    // statvfs gives the cluster on exfat-fuse and ntfs-3g, the block on
    // ext4 and tmpfs.
    struct statvfs fs;
    if (::statvfs(folder.constData(), &fs) != 0)
        return -1;
    qint64 unit = qint64(fs.f_frsize ? fs.f_frsize : fs.f_bsize);
#ifdef Q_OS_LINUX
    // fusefat counts its blocks in KiB and gives the cluster only as the
    // block size of its files; other drivers give a file a smaller one, so
    // the larger of the two is the cluster. Only asked of FUSE drivers: a
    // kernel file system may prefer larger writes than it allocates.
    constexpr unsigned long FuseMagic = 0x65735546;
    struct statfs kind;
    if (::statfs(folder.constData(), &kind) == 0 && static_cast<unsigned long>(kind.f_type) == FuseMagic)
        unit = qMax(unit, blockSizeOfAFile(folder));
#endif
    return unit > 0 ? unit : -1;
}

FolderLock::State FolderLock::lock(const NativePath &folder)
{
    unlock();
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return State::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? State::Busy : State::Failed;
    }
    m_fd = fd;
    return State::Locked;
}

void FolderLock::unlock()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool removeTree(const NativePath &givenPath)
{
    // A trailing "/" would make lstat and open follow a link to a folder.
    NativePath path = givenPath;
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    if (path.isEmpty() || path == "/")
        return false;
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(path.constData()) == 0 || errno == ENOENT;
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool contentsGone = removeContentsOf(fd);
    ::close(fd);
    return contentsGone && (::rmdir(path.constData()) == 0 || errno == ENOENT);
}

}  // namespace FileCopy
