// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xxhash.h>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/syscall.h>
#endif
#else
#include <QDirIterator>
#ifdef Q_OS_WIN
#include <io.h>
#endif
#endif

namespace FileCopy {

NativePath join(const NativePath &folder, const NativePath &name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith('/'))
        return folder + name;
    return folder + '/' + name;
}

// The block buffer and the running checksum of the file being copied or
// checked. XXH3 hashes far faster than a card or disk delivers, so hashing
// the block already in memory costs next to nothing.
struct FileCopier::Buffer {
    std::unique_ptr<char[]> bytes{new char[size_t(BlockSize)]};
    XXH3_state_t *hash = XXH3_createState();
    ~Buffer() { XXH3_freeState(hash); }
    void startHash() { XXH3_64bits_reset(hash); }
    void addToHash(const char *data, qint64 length) { XXH3_64bits_update(hash, data, size_t(length)); }
    quint64 hashValue() const { return XXH3_64bits_digest(hash); }
};

FileCopier::FileCopier() = default;
FileCopier::~FileCopier() = default;

FileCopier::Buffer &FileCopier::buffer()
{
    if (!m_buffer) {
        m_buffer = std::make_unique<Buffer>();
        if (!m_buffer->hash)
            throw std::bad_alloc();
    }
    return *m_buffer;
}

QString FileCopier::mismatchText()
{
    return QStringLiteral("The copy read back from the medium differs from the original");
}

#ifdef Q_OS_UNIX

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

// Closes a descriptor on every way out of a copy.
class FileHandle
{
public:
    explicit FileHandle(int fd = -1) : m_fd(fd) {}
    ~FileHandle()
    {
        if (m_fd >= 0)
            closeKeepingErrno(m_fd);
    }
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;
    int get() const { return m_fd; }
    // Closes now and reports the result: a network or removable file system
    // may only report a failed write here.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd);
    }

private:
    int m_fd;
};

bool writeAll(int fd, const char *bytes, qint64 length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, bytes, size_t(length));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += written;
        length -= written;
    }
    return true;
}

// Starts writing the block out now, so that the final flush of a large file
// does not wait for all of it and the progress shown stays near the truth.
void startWriteBack(int fd, qint64 offset, qint64 length)
{
#ifdef Q_OS_LINUX
    ::sync_file_range(fd, offset, length, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(fd);
    Q_UNUSED(offset);
    Q_UNUSED(length);
#endif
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

Failure listFolder(const NativePath &folder, std::vector<Entry> &entries)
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

FileCopier::Result FileCopier::copy(const NativePath &source, const NativePath &destination,
                                    qint64 expectedSize,
                                    const std::function<bool(qint64)> &beforeBlock, Failure &result,
                                    quint64 &checksum)
{
    // O_NONBLOCK keeps a source that was swapped for a pipe from hanging the
    // open; the type check right after refuses it.
    FileHandle in(::open(source.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0) {
        result = failure(source, errno);
        return Result::Failed;
    }
    struct stat sourceStat;
    if (::fstat(in.get(), &sourceStat) != 0) {
        result = failure(source, errno);
        return Result::Failed;
    }
    if (!S_ISREG(sourceStat.st_mode)) {
        result = failure(source, QStringLiteral("Not a regular file"));
        return Result::Failed;
    }
    ::posix_fadvise(in.get(), 0, 0, POSIX_FADV_SEQUENTIAL);

    FileHandle out(::open(destination.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (out.get() < 0) {
        result = failure(destination, errno);
        return Result::Failed;
    }

    // The bytes pass through memory (no copy in the kernel) so that the
    // checksum is of exactly what was read and written.
    Buffer &block = buffer();
    block.startHash();
    qint64 copied = 0;
    for (;;) {
        if (beforeBlock && !beforeBlock(copied))
            return Result::Stopped;
        ssize_t moved;
        do
            moved = ::read(in.get(), block.bytes.get(), size_t(BlockSize));
        while (moved < 0 && errno == EINTR);
        if (moved < 0) {
            result = failure(source, errno);
            return Result::Failed;
        }
        if (moved == 0)
            break;
        block.addToHash(block.bytes.get(), moved);
        if (!writeAll(out.get(), block.bytes.get(), moved)) {
            result = failure(destination, errno);
            return Result::Failed;
        }
        startWriteBack(out.get(), copied, moved);
        copied += moved;
    }

    if (copied != expectedSize) {
        result = failure(source, copied < expectedSize
                                     ? QStringLiteral("The file became shorter while it was being copied")
                                     : QStringLiteral("The file grew while it was being copied"));
        return Result::Failed;
    }
    checksum = block.hashValue();

    // The recording's date travels with it; a file system that cannot keep
    // it still holds the right bytes, so this is not a failure.
    const struct timespec times[2] = {{0, UTIME_OMIT}, sourceStat.st_mtim};
    ::futimens(out.get(), times);

    if (out.close() != 0) {
        result = failure(destination, errno);
        return Result::Failed;
    }
    return Result::Done;
}

FileCopier::Result FileCopier::verify(const NativePath &path, qint64 expectedSize, quint64 expectedChecksum,
                                      const std::function<bool(qint64)> &beforeBlock, Failure &result)
{
    FileHandle file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        result = failure(path, errno);
        return Result::Failed;
    }
    struct stat st;
    if (::fstat(file.get(), &st) != 0) {
        result = failure(path, errno);
        return Result::Failed;
    }
    if (!S_ISREG(st.st_mode) || qint64(st.st_size) != expectedSize) {
        result = failure(path, QStringLiteral("The copy on the medium holds %1 bytes, the original %2")
                                   .arg(qint64(st.st_size))
                                   .arg(expectedSize));
        return Result::Failed;
    }
    // The file was flushed, so its cached pages are clean and can all be
    // dropped: what is read next comes from the medium.
    ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_DONTNEED);
    ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);

    Buffer &block = buffer();
    block.startHash();
    qint64 read = 0;
    for (;;) {
        if (beforeBlock && !beforeBlock(read))
            return Result::Stopped;
        ssize_t moved;
        do
            moved = ::read(file.get(), block.bytes.get(), size_t(BlockSize));
        while (moved < 0 && errno == EINTR);
        if (moved < 0) {
            result = failure(path, errno);
            return Result::Failed;
        }
        if (moved == 0)
            break;
        block.addToHash(block.bytes.get(), moved);
        read += moved;
    }
    // Leave no copy of the song in memory that a later read could be served from.
    ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_DONTNEED);
    if (read != expectedSize || block.hashValue() != expectedChecksum) {
        result = failure(path, mismatchText());
        return Result::Failed;
    }
    return Result::Done;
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
        if (::lstat(destination.constData(), &st) == 0 && !S_ISDIR(st.st_mode)
            && ::unlink(destination.constData()) == 0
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

#else  // Qt's file classes where there is no POSIX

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
        return Failure{path, QStringLiteral("No such file or directory")};
    if (!info.isDir())
        return Failure{path, QStringLiteral("Not a directory")};
    return {};
}

Failure listFolder(const NativePath &folder, std::vector<Entry> &entries)
{
    entries.clear();
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return Failure{folder, QStringLiteral("The folder cannot be read")};
    const QFileInfoList infos = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : infos) {
        Entry entry;
        entry.name = info.fileName();
        entry.kind = kindOf(info);
        entry.size = entry.kind == EntryKind::Folder ? 0 : info.size();
        entries.push_back(std::move(entry));
    }
    return {};
}

FileCopier::Result FileCopier::copy(const NativePath &source, const NativePath &destination,
                                    qint64 expectedSize,
                                    const std::function<bool(qint64)> &beforeBlock, Failure &result,
                                    quint64 &checksum)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        result = Failure{source, in.errorString()};
        return Result::Failed;
    }
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        result = Failure{destination, out.errorString()};
        return Result::Failed;
    }
    Buffer &block = buffer();
    block.startHash();
    qint64 copied = 0;
    for (;;) {
        if (beforeBlock && !beforeBlock(copied))
            return Result::Stopped;
        const qint64 moved = in.read(block.bytes.get(), BlockSize);
        if (moved < 0) {
            result = Failure{source, in.errorString()};
            return Result::Failed;
        }
        if (moved == 0)
            break;
        block.addToHash(block.bytes.get(), moved);
        if (out.write(block.bytes.get(), moved) != moved) {
            result = Failure{destination, out.errorString()};
            return Result::Failed;
        }
        copied += moved;
    }
    if (copied != expectedSize) {
        result = Failure{source, copied < expectedSize
                                     ? QStringLiteral("The file became shorter while it was being copied")
                                     : QStringLiteral("The file grew while it was being copied")};
        return Result::Failed;
    }
    checksum = block.hashValue();
    out.setFileTime(in.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime);
    if (!out.flush()) {
        result = Failure{destination, out.errorString()};
        return Result::Failed;
    }
#ifdef Q_OS_WIN
    if (::_commit(out.handle()) != 0) {
        result = Failure{destination, QStringLiteral("The file could not be written to its medium")};
        return Result::Failed;
    }
#endif
    out.close();
    if (out.error() != QFileDevice::NoError) {
        result = Failure{destination, out.errorString()};
        return Result::Failed;
    }
    return Result::Done;
}

// Without a way to drop cached pages here, the read-back may come from memory.
FileCopier::Result FileCopier::verify(const NativePath &path, qint64 expectedSize, quint64 expectedChecksum,
                                      const std::function<bool(qint64)> &beforeBlock, Failure &result)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result = Failure{path, file.errorString()};
        return Result::Failed;
    }
    Buffer &block = buffer();
    block.startHash();
    qint64 read = 0;
    for (;;) {
        if (beforeBlock && !beforeBlock(read))
            return Result::Stopped;
        const qint64 moved = file.read(block.bytes.get(), BlockSize);
        if (moved < 0) {
            result = Failure{path, file.errorString()};
            return Result::Failed;
        }
        if (moved == 0)
            break;
        block.addToHash(block.bytes.get(), moved);
        read += moved;
    }
    if (read != expectedSize || block.hashValue() != expectedChecksum) {
        result = Failure{path, mismatchText()};
        return Result::Failed;
    }
    return Result::Done;
}

Failure renameNoReplace(const NativePath &from, const NativePath &to)
{
    if (pathTaken(to))
        return Failure{to, QStringLiteral("File exists")};
    if (!QDir().rename(from, to))
        return Failure{from, QStringLiteral("The folder could not be renamed")};
    return {};
}

bool pathTaken(const NativePath &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

FolderLock::State FolderLock::lock(const NativePath &)
{
    return State::Locked;
}

void FolderLock::unlock()
{
}

Failure copySymLink(const NativePath &source, const NativePath &destination)
{
    QFile::remove(destination);
    if (!QFile::link(QFile::symLinkTarget(source), destination))
        return Failure{destination, QStringLiteral("The link could not be created")};
    return {};
}

Failure makeFolder(const NativePath &path)
{
    if (QFileInfo(path).isDir() || QDir().mkdir(path))
        return {};
    return Failure{path, QStringLiteral("The folder could not be created")};
}

void writeOutFileSystem(const NativePath &)
{
}

// copy() above commits each file before it returns.
Failure syncFile(const NativePath &path)
{
    if (!QFileInfo::exists(path))
        return Failure{path, QStringLiteral("No such file or directory")};
    return {};
}

Failure syncFolder(const NativePath &)
{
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

#endif

}  // namespace FileCopy
