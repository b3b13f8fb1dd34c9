// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

// The file-level work of the folder copy engine: listing without following
// links, copying one file in large blocks and flushing it to its medium,
// copying links as links, creating and flushing folders, removing trees.
// Paths are the platform's own (bytes on POSIX, so that a name that is not
// valid in the locale's encoding still round-trips). The build picks one of
// two implementations: system calls (FileCopy_posix.cpp, FileCopier_posix.cpp)
// or Qt's file classes (the _qt files), the latter defining
// CORVANE_PORTABLE_PLATFORM for everything that includes this header.
namespace FileCopy {

#ifdef CORVANE_PORTABLE_PLATFORM
using NativePath = QString;
#else
using NativePath = QByteArray;
#endif

NativePath toNative(const QString &path);
QString fromNative(const NativePath &path);
// folder + "/" + name, without doubling the separator.
NativePath join(const NativePath &folder, const NativePath &name);

enum class EntryKind { Folder, File, SymLink, Other };

class ReadAhead;

struct Entry {
    NativePath name;
    EntryKind kind = EntryKind::Other;
    qint64 size = 0;  // bytes of a file; the length of a link's target text
};

// What went wrong: the path and the system's error text. Empty when all went well.
struct Failure {
    QString path;
    QString errorText;
    int systemError = 0;   // the errno behind errorText, 0 when the text is Corvane's own
    bool differs = false;  // a read-back found other bytes than were copied (FileCopier::verify)
    bool failed() const { return !errorText.isEmpty(); }
};

// `message`, then a blank line and the failure's reason as a sentence;
// `message` alone when nothing failed.
QString withReason(const QString &message, const Failure &failure);

// Fails unless `path` is a folder (links to a folder count: this is for the
// roots that the user named, not for entries inside them).
Failure checkFolder(const NativePath &path);

// The entries of one folder, "." and ".." left out, links described as links.
// With `wanted`, only the entries whose names it accepts, and the others are
// never looked at (no status call for each one).
Failure listFolder(const NativePath &folder, std::vector<Entry> &entries,
                   const std::function<bool(const NativePath &name)> &wanted = {});

// Copies regular files and reads copies back to check them. Keeps one block
// buffer for all the files it copies. On Linux the bytes of a copy move
// inside the kernel (one memory copy, as cp does) and are checksummed from
// the source's cache right after; where the kernel cannot, and with
// setKernelCopy(false), they pass through the buffer.
class FileCopier
{
public:
    static constexpr qint64 BlockSize = qint64(4) << 20;

    FileCopier();
    ~FileCopier();
    FileCopier(const FileCopier &) = delete;
    FileCopier &operator=(const FileCopier &) = delete;

    enum class Result { Done, Stopped, Failed };

    // Copies `source` to `destination` (created or replaced, never through a
    // link) and keeps the modification time. The bytes are on their way to
    // the medium but not yet known to be there: syncFile() once all files
    // are written, so that one flush serves many files. `beforeBlock` runs
    // before each block with the bytes copied so far and stops the copy by
    // returning false. The copy fails when the source turns out to hold
    // other than `expectedSize` bytes, or when its size or modification
    // time changes while it is copied. `checksum` receives the checksum of
    // the bytes read from the source, for verify().
    Result copy(const NativePath &source, const NativePath &destination, qint64 expectedSize,
                const std::function<bool(qint64 bytesCopied)> &beforeBlock, Failure &failure, quint64 &checksum);

    // Reads a flushed copy back from its medium (its cached pages dropped
    // first, so that the medium is read and not memory) and fails unless it
    // holds `expectedSize` bytes with the checksum that copy() gave. With
    // `ahead` (Source::Medium, started on `path`), the file it prepared is
    // read, its pages already dropped and being read in ahead.
    Result verify(const NativePath &path, qint64 expectedSize, quint64 expectedChecksum,
                  const std::function<bool(qint64 bytesRead)> &beforeBlock, Failure &failure,
                  ReadAhead *ahead = nullptr);

    // Text of a verify() failure whose bytes differ.
    static QString mismatchText();

    // Test seam: false copies every byte through the buffer, as on a system
    // whose kernel cannot move them itself.
    void setKernelCopy(bool enabled) { m_kernelCopy = enabled; }

private:
    struct Buffer;
    Buffer &buffer();
    std::unique_ptr<Buffer> m_buffer;
    bool m_kernelCopy = true;
};

// The bytes of file contents this process has read so far to copy or check
// them (FileCopier::copy and verify, FileChecksum); small reads of a song's
// information files are not counted. Lets a test see that some work reads
// no file's bytes.
qint64 contentBytesRead();
void countContentBytesRead(qint64 bytes);

// Creates a link at `destination` with the same target text as the link
// `source`; the target is never looked at.
Failure copySymLink(const NativePath &source, const NativePath &destination);

// Writes out everything pending on the file system that holds `path` in one
// pass: data, allocation tables and folders together, with one cache flush.
// Flushing many files one by one would write a card's allocation table and
// flush the device once per file. Reports nothing; syncFile() and
// syncFolder() after it find little left to do and tell what failed.
void writeOutFileSystem(const NativePath &path);

// Flushes a file's bytes to its medium and reports a write that failed on
// the way there.
Failure syncFile(const NativePath &path);

// Creates one folder whose parent exists; an existing folder is fine.
Failure makeFolder(const NativePath &path);

// Flushes a folder's entries to its medium, so that what was created in it
// survives the medium being pulled out.
Failure syncFolder(const NativePath &path);

// A folder's modification time, to the nanosecond.
struct FolderTime {
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
};

// Reads a folder's modification time.
Failure folderTime(const NativePath &path, FolderTime &time);

// Sets a folder's modification time back to `time` (its access time is left
// alone), for a file written into it last that must not move it. Where the
// platform's interface cannot set a folder's time this does nothing.
Failure setFolderTime(const NativePath &path, const FolderTime &time);

// Renames `from` to `to` only when nothing of the name `to` exists; never
// replaces what is there (fails with EEXIST instead).
Failure renameNoReplace(const NativePath &from, const NativePath &to);

// True when an entry of that path exists, links not followed.
bool pathTaken(const NativePath &path);

// The allocation unit (cluster) of the file system holding the folder
// `folder`: what the smallest file takes there. -1 when it cannot be told.
qint64 allocationUnit(const NativePath &folder);

// An advisory lock on a folder, held by an open descriptor: the kernel
// drops it when the process ends, however it ends. Tells a transfer still
// at work from the leftover of one that was cut off.
class FolderLock
{
public:
    FolderLock() = default;
    ~FolderLock() { unlock(); }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    enum class State { Locked, Busy, Failed };
    // Never waits, never follows a link.
    State lock(const NativePath &folder);
    void unlock();

private:
    int m_fd = -1;
};

// Removes `path` and everything under it without following any link (a link,
// also one to a folder, is removed itself). A missing path is fine. Returns
// false when something stayed.
bool removeTree(const NativePath &path);

}  // namespace FileCopy
