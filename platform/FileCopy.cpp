// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <new>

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

QString withReason(const QString &message, const Failure &failure)
{
    if (!failure)
        return message;
    QString reason = failure.errorText;
    if (!reason.endsWith(u'.'))
        reason += u'.';
    return message + QStringLiteral("\r\n\r\n") + reason;
}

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
// the block already in memory costs next to nothing. Page-aligned: the
// kernel's copies into a buffer 16 bytes off a page took twice as long.
struct FileCopier::Buffer {
    static constexpr size_t Alignment = 4096;
    struct Free {
        void operator()(char *bytes) const { ::operator delete[](bytes, std::align_val_t(Alignment)); }
    };
    std::unique_ptr<char[], Free> bytes{
        static_cast<char *>(::operator new[](size_t(BlockSize), std::align_val_t(Alignment)))};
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

// Starts writing what was copied out now, so that the final flush of a large
// file does not wait for all of it and the progress shown stays near the
// truth. In chunks of several blocks: a call per 4 MiB block made a copy to
// a fast disk some 5 % slower.
constexpr qint64 WriteBackChunk = qint64(32) << 20;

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

// Which end of a block copy failed; Unsupported when the kernel cannot move
// this file's bytes itself and nothing has been moved yet.
enum class Side { Source, Destination, SourceShrank, Unsupported };

#ifdef Q_OS_LINUX
bool spliceUnsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
}

// A pipe through which splice() moves a file's bytes in the kernel; closed
// on every way out. Each file gets its own, so bytes left in it by a failure
// never reach another file.
class KernelPipe
{
public:
    KernelPipe()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        m_read = ends[0];
        m_write = ends[1];
        // Fewer calls per block than with the default 64 KiB; the system may
        // refuse the size, and any size works.
        ::fcntl(m_write, F_SETPIPE_SZ, 1 << 20);
        m_size = ::fcntl(m_write, F_GETPIPE_SZ);
        if (m_size <= 0)
            m_size = 1 << 16;
    }
    ~KernelPipe()
    {
        if (m_read >= 0)
            closeKeepingErrno(m_read);
        if (m_write >= 0)
            closeKeepingErrno(m_write);
    }
    KernelPipe(const KernelPipe &) = delete;
    KernelPipe &operator=(const KernelPipe &) = delete;
    bool valid() const { return m_read >= 0; }
    int readEnd() const { return m_read; }
    int writeEnd() const { return m_write; }
    qint64 size() const { return m_size; }

private:
    int m_read = -1;
    int m_write = -1;
    qint64 m_size = 0;
};

#endif

// Copies one block with the bytes passing through the buffer: checksummed
// exactly as read and written. Returns the bytes moved (0 at the end of the
// file) or -1 with errno set and `side` naming the end that failed.
qint64 passBlock(int in, int out, char *buffer, qint64 blockSize, XXH3_state_t *hash, Side &side)
{
    ssize_t moved;
    do
        moved = ::read(in, buffer, size_t(blockSize));
    while (moved < 0 && errno == EINTR);
    if (moved < 0) {
        side = Side::Source;
        return -1;
    }
    XXH3_64bits_update(hash, buffer, size_t(moved));
    if (!writeAll(out, buffer, moved)) {
        side = Side::Destination;
        return -1;
    }
    return moved;
}

#ifdef Q_OS_LINUX
// Copies one block inside the kernel, as cp does (splice: the source's page
// cache straight into the destination's, where a buffer costs two copies
// through main memory), and checksums each piece right after, read again
// from the source's cache while it is still in the processor's cache. The
// checksum is then of bytes read a second time: should the source change in
// between, the copy read back later differs from the checksum and fails, and
// the size and time check after the copy fails it sooner. The source's file
// position follows the checksum reads, the destination's the writes, so that
// passBlock() can take over at any block. Returns as passBlock() does.
qint64 spliceBlock(int in, int out, const KernelPipe &pipe, qint64 offset, char *buffer, qint64 blockSize,
                   XXH3_state_t *hash, Side &side)
{
    qint64 done = 0;
    while (done < blockSize) {
        loff_t from = offset + done;
        const ssize_t got = ::splice(in, &from, pipe.writeEnd(), nullptr,
                                     size_t(std::min(pipe.size(), blockSize - done)), SPLICE_F_MOVE);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            side = offset + done == 0 && spliceUnsupported(errno) ? Side::Unsupported : Side::Source;
            return -1;
        }
        if (got == 0)
            break;
        for (qint64 left = got; left > 0;) {
            const ssize_t put = ::splice(pipe.readEnd(), nullptr, out, nullptr, size_t(left), SPLICE_F_MOVE);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                if (put == 0)
                    errno = EIO;
                side = offset + done == 0 && left == got && spliceUnsupported(errno) ? Side::Unsupported
                                                                                    : Side::Destination;
                return -1;
            }
            left -= put;
        }
        for (qint64 hashed = 0; hashed < got;) {
            const ssize_t read = ::read(in, buffer, size_t(got - hashed));
            if (read < 0 && errno == EINTR)
                continue;
            if (read <= 0) {
                side = read == 0 ? Side::SourceShrank : Side::Source;
                return -1;
            }
            XXH3_64bits_update(hash, buffer, size_t(read));
            hashed += read;
        }
        done += got;
    }
    return done;
}
#endif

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

    Buffer &block = buffer();
    block.startHash();
#ifdef Q_OS_LINUX
    KernelPipe pipe;
    bool inKernel = m_kernelCopy && pipe.valid();
#else
    bool inKernel = false;
#endif
    qint64 copied = 0;
    qint64 writtenBack = 0;
    for (;;) {
        if (beforeBlock && !beforeBlock(copied))
            return Result::Stopped;
        Side side = Side::Source;
        qint64 moved = -1;
#ifdef Q_OS_LINUX
        if (inKernel)
            moved = spliceBlock(in.get(), out.get(), pipe, copied, block.bytes.get(), BlockSize, block.hash, side);
#endif
        if (!inKernel || (moved < 0 && side == Side::Unsupported)) {
            // A file system that cannot splice: through the buffer.
            inKernel = false;
            moved = passBlock(in.get(), out.get(), block.bytes.get(), BlockSize, block.hash, side);
        }
        if (moved < 0) {
            if (side == Side::SourceShrank)
                result = failure(source, QStringLiteral("The file became shorter while it was being copied"));
            else
                result = failure(side == Side::Destination ? destination : source, errno);
            return Result::Failed;
        }
        if (moved == 0)
            break;
        copied += moved;
        if (copied - writtenBack >= WriteBackChunk) {
            startWriteBack(out.get(), writtenBack, copied - writtenBack);
            writtenBack = copied;
        }
    }
    if (copied > writtenBack)
        startWriteBack(out.get(), writtenBack, copied - writtenBack);

    if (copied != expectedSize) {
        result = failure(source, copied < expectedSize
                                     ? QStringLiteral("The file became shorter while it was being copied")
                                     : QStringLiteral("The file grew while it was being copied"));
        return Result::Failed;
    }
    // A file rewritten in place keeps its size: its time tells. Without this
    // a copy of half old, half new bytes would pass, checksum and all.
    struct stat sourceAfter;
    if (::fstat(in.get(), &sourceAfter) != 0) {
        result = failure(source, errno);
        return Result::Failed;
    }
    if (sourceAfter.st_size != sourceStat.st_size) {
        result = failure(source, sourceAfter.st_size < sourceStat.st_size
                                     ? QStringLiteral("The file became shorter while it was being copied")
                                     : QStringLiteral("The file grew while it was being copied"));
        return Result::Failed;
    }
    if (sourceAfter.st_mtim.tv_sec != sourceStat.st_mtim.tv_sec
        || sourceAfter.st_mtim.tv_nsec != sourceStat.st_mtim.tv_nsec) {
        result = failure(source, QStringLiteral("The file changed while it was being copied"));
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
    // The pages just read hold what the medium holds and may stay cached, as
    // after any read: each read-back drops them first. Dropping them here
    // too cost a sixth of the read-back's time.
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
