// SPDX-License-Identifier: GPL-3.0-or-later
// FileCopier through the system's calls: on Linux the bytes move inside the
// kernel (splice), elsewhere through the buffer; the read-back drops the
// copy's cached pages first.
#include "platform/FileCopy_posix.h"
#include "platform/ReadAhead.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/types.h>

namespace FileCopy {

namespace {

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
// passBlock() can take over at any block. Returns as passBlock() does;
// `done` (0 at the call) gets the bytes moved and checksummed before a
// failure, from which a rescue goes on.
qint64 spliceBlock(int in, int out, const KernelPipe &pipe, qint64 offset, char *buffer, qint64 blockSize,
                   XXH3_state_t *hash, Side &side, qint64 &done)
{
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
                done += hashed;  // a rescue goes on from the first byte not in the checksum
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

// Opens a regular file to copy: its descriptor, with its status as it is
// now; -1 with `result` set when it cannot.
int openSource(const NativePath &source, struct stat &status, Failure &result)
{
    // O_NONBLOCK keeps a source that was swapped for a pipe from hanging the
    // open; the type check right after refuses it.
    const int fd = ::open(source.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result = failure(source, errno);
        result.unreadable = isReadError(errno);
        return -1;
    }
    if (::fstat(fd, &status) != 0)
        result = failure(source, errno);
    else if (!S_ISREG(status.st_mode))
        result = failure(source, notRegularText());
    else
        return fd;
    closeKeepingErrno(fd);
    return -1;
}

// Whether the source changed while it was copied. A file rewritten in place
// keeps its size: its time tells. Without this a copy of half old, half new
// bytes would pass, checksum and all.
Failure sourceChanged(int in, const NativePath &source, const struct stat &before)
{
    struct stat after;
    if (::fstat(in, &after) != 0)
        return failure(source, errno);
    if (after.st_size != before.st_size)
        return failure(source, sizeChangedText(qint64(after.st_size), qint64(before.st_size)));
    if (after.st_mtim.tv_sec != before.st_mtim.tv_sec || after.st_mtim.tv_nsec != before.st_mtim.tv_nsec)
        return failure(source, changedText());
    return {};
}

}  // namespace

Failure waitUntilWrittenOut(int fd, const NativePath &path)
{
#ifdef Q_OS_LINUX
    if (::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER)
        == 0)
        return {};
    // A file system without it writes its pages out otherwise (a flush of
    // the whole copy has run or runs before the copy is done).
    if (errno == EINVAL || errno == ENOSYS || errno == ESPIPE || errno == EOPNOTSUPP)
        return {};
    return failure(path, errno);
#else
    return ::fsync(fd) == 0 ? Failure{} : failure(path, errno);
#endif
}

namespace {

bool writeAllAt(int fd, const char *bytes, qint64 length, qint64 offset)
{
    while (length > 0) {
        const ssize_t written = ::pwrite(fd, bytes, size_t(length), off_t(offset));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += written;
        offset += written;
        length -= written;
    }
    return true;
}

FileCopier::RescueIo descriptorIo(int in, int out)
{
    return FileCopier::RescueIo{
        [in](char *bytes, qint64 length, qint64 offset, int &error) {
            ssize_t got;
            do
                got = ::pread(in, bytes, size_t(length), off_t(offset));
            while (got < 0 && errno == EINTR);
            error = got < 0 ? errno : 0;
            return qint64(got);
        },
        [out](const char *bytes, qint64 length, qint64 offset) { return writeAllAt(out, bytes, length, offset); },
        [out](qint64 size) { return ::ftruncate(out, off_t(size)) == 0; }};
}

// The end of a file's copy: every byte there, the source unchanged (unless
// its card went, which cannot tell), the time kept, the copy closed.
bool finishFile(int in, FileHandle &out, const NativePath &source, const NativePath &destination,
                const struct stat &sourceStat, qint64 copied, qint64 expectedSize, bool sourceGone, Failure &result)
{
    if (copied != expectedSize) {
        result = failure(source, sizeChangedText(copied, expectedSize));
        return false;
    }
    if (Failure changed = sourceGone ? Failure{} : sourceChanged(in, source, sourceStat); changed.failed()) {
        result = changed;
        return false;
    }
    // The recording's date travels with it; a file system that cannot keep
    // it still holds the right bytes, so this is not a failure.
    const struct timespec times[2] = {{0, UTIME_OMIT}, sourceStat.st_mtim};
    ::futimens(out.get(), times);
    if (out.close() != 0) {
        result = failure(destination, errno);
        return false;
    }
    return true;
}

}  // namespace

bool FileCopier::mediumAnswers() const
{
    if (m_probeOffset < 0)
        return true;  // nothing was read yet to ask for again
    FileHandle probe(::open(m_probePath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (probe.get() < 0)
        return !isReadError(errno);
    // From the medium, not from the pages it gave before.
    ::posix_fadvise(probe.get(), off_t(m_probeOffset), off_t(RescuePiece), POSIX_FADV_DONTNEED);
    char bytes[RescuePiece];
    ssize_t got;
    do
        got = ::pread(probe.get(), bytes, sizeof bytes, off_t(m_probeOffset));
    while (got < 0 && errno == EINTR);
    return got >= 0 || !isReadError(errno);
}

FileCopier::Result FileCopier::copyLost(const NativePath &destination, qint64 expectedSize, Failure &result,
                                        quint64 &checksum)
{
    FileHandle out(::open(destination.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (out.get() < 0) {
        result = failure(destination, errno);
        return Result::Failed;
    }
    buffer().startHash();
    const RescueIo io{{}, {}, [&](qint64 size) { return ::ftruncate(out.get(), off_t(size)) == 0; }};
    if (!loseRest(io, 0, expectedSize) || out.close() != 0) {
        result = failure(destination, errno);
        return Result::Failed;
    }
    checksum = buffer().hashValue();
    return Result::Done;
}

FileCopier::Result FileCopier::unopened(const NativePath &destination, qint64 expectedSize, Failure &result,
                                        quint64 &checksum)
{
    // A file the failing card no longer opens is lost whole; the card may
    // have gone with it.
    if (!m_rescue || !result.unreadable)
        return Result::Failed;
    m_sourceGone = m_sourceGone || !mediumAnswers();
    result = {};
    return copyLost(destination, expectedSize, result, checksum);
}

FileCopier::Result FileCopier::copy(const NativePath &source, const NativePath &destination, qint64 expectedSize,
                                    const std::function<bool(qint64)> &beforeBlock, Failure &result, quint64 &checksum)
{
    startFile(source);
    if (m_rescue && m_sourceGone)
        return copyLost(destination, expectedSize, result, checksum);
    struct stat sourceStat;
    FileHandle in(openSource(source, sourceStat, result));
    if (in.get() < 0)
        return unopened(destination, expectedSize, result, checksum);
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
    const RescueIo io = descriptorIo(in.get(), out.get());
    qint64 copied = 0;
    qint64 writtenBack = 0;
    for (;;) {
        if (beforeBlock && !beforeBlock(copied))
            return Result::Stopped;
        Side side = Side::Source;
        qint64 moved = -1;
        qint64 partial = 0;
#ifdef Q_OS_LINUX
        if (inKernel)
            moved =
                spliceBlock(in.get(), out.get(), pipe, copied, block.bytes.get(), BlockSize, block.hash, side, partial);
#endif
        if (!inKernel || (moved < 0 && side == Side::Unsupported)) {
            // A file system that cannot splice: through the buffer.
            inKernel = false;
            partial = 0;
            moved = passBlock(in.get(), out.get(), block.bytes.get(), BlockSize, block.hash, side);
        }
        if (moved < 0 && side == Side::Source && m_rescue && isReadError(errno) && copied + partial < expectedSize) {
            // A worn spot: what reads around it is kept, the rest written as
            // zeros; both positions then follow the rescue.
            bool ended = false;
            if (partial > 0)
                noteGood(copied);
            copied = rescueFrom(io, copied + partial, expectedSize, ended);
            if (copied < 0) {
                result = failure(destination, errno);
                return Result::Failed;
            }
            ::lseek(in.get(), off_t(copied), SEEK_SET);
            ::lseek(out.get(), off_t(copied), SEEK_SET);
            if (ended)
                break;
            continue;
        }
        if (moved < 0) {
            if (side == Side::SourceShrank) {
                result = failure(source, shrankText());
            } else {
                result = failure(side == Side::Destination ? destination : source, errno);
                result.unreadable = side == Side::Source && isReadError(result.systemError);
            }
            return Result::Failed;
        }
        if (moved == 0)
            break;
        if (m_rescue)
            noteGood(copied);
        copied += moved;
        countContentBytesRead(moved);
        if (copied - writtenBack >= WriteBackChunk) {
            startWriteBack(out.get(), writtenBack, copied - writtenBack);
            writtenBack = copied;
        }
    }
    if (copied > writtenBack)
        startWriteBack(out.get(), writtenBack, copied - writtenBack);
    if (!finishFile(in.get(), out, source, destination, sourceStat, copied, expectedSize, m_sourceGone, result))
        return Result::Failed;
    checksum = block.hashValue();
    return Result::Done;
}

FileCopier::Result FileCopier::verify(const NativePath &path, qint64 expectedSize, quint64 expectedChecksum,
                                      const std::function<bool(qint64)> &beforeBlock, Failure &result, ReadAhead *ahead)
{
    // A file the read-ahead prepared stays its to close.
    const int prepared = ahead ? ahead->preparedDescriptor() : -1;
    FileHandle own(prepared >= 0 ? -1 : ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const int fd = prepared >= 0 ? prepared : own.get();
    if (fd < 0) {
        result = failure(path, errno);
        return Result::Failed;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        result = failure(path, errno);
        return Result::Failed;
    }
    if (!S_ISREG(st.st_mode) || qint64(st.st_size) != expectedSize) {
        result = failure(path, copySizeText(qint64(st.st_size), expectedSize));
        return Result::Failed;
    }
    // The copy may still be on its way to the medium (it is read back while
    // the next file is written): wait until every page of it has been
    // written out, which also reports a write that failed. Then its cached
    // pages are clean and can all be dropped: what is read next comes from
    // the medium. The read-ahead has done both for a file it prepared.
    if (prepared < 0) {
        if (Failure unwritten = waitUntilWrittenOut(fd, path); unwritten.failed()) {
            result = unwritten;
            return Result::Failed;
        }
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    }

    Buffer &block = buffer();
    block.startHash();
    qint64 read = 0;
    for (;;) {
        if (beforeBlock && !beforeBlock(read))
            return Result::Stopped;
        if (ahead)
            ahead->progress(read);
        ssize_t moved;
        do
            moved = ::read(fd, block.bytes.get(), size_t(BlockSize));
        while (moved < 0 && errno == EINTR);
        if (moved < 0) {
            result = failure(path, errno);
            return Result::Failed;
        }
        if (moved == 0)
            break;
        block.addToHash(block.bytes.get(), moved);
        read += moved;
        countContentBytesRead(moved);
    }
    // The pages just read hold what the medium holds and may stay cached, as
    // after any read: each read-back drops them first. Dropping them here
    // too cost a sixth of the read-back's time.
    if (read != expectedSize || block.hashValue() != expectedChecksum) {
        result = failure(path, mismatchText());
        result.differs = true;
        return Result::Failed;
    }
    return Result::Done;
}

}  // namespace FileCopy
