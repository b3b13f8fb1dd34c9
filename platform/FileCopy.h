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
    // The source's medium could not give a file's bytes (a worn card): what
    // a rescue copy goes on past (FileCopier::setRescue).
    bool unreadable = false;
    bool failed() const { return !errorText.isEmpty(); }
};

// Bytes of a file that could not be read from its medium.
struct LostRange {
    qint64 offset = 0;
    qint64 length = 0;
    bool operator==(const LostRange &other) const { return offset == other.offset && length == other.length; }
};

// Whether a system error of a read (an errno) is the medium failing to give
// its bytes, as a worn or vanishing card does; not a missing file, not a
// refused permission.
bool isReadError(int error);
// Whether it says that the medium is gone altogether (the reader pulled out).
bool isGoneError(int error);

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

    // A rescue copy, for a card that fails to read: a read error of the
    // source (isReadError) no longer ends copy(). The rest of that area, up
    // to the next RescueSpan boundary, is read again in RescuePiece pieces,
    // each read at most RescueTries times (never more: a worn spot can get
    // worse with every read); a piece that never reads is written as zeros,
    // so that the copy keeps its size and every good byte its place, and is
    // listed in lostRanges(). The checksum is of the copy as written, zeros
    // and all. When the medium stops answering (sourceGone()), the rest of
    // the file and every later file are written as zeros without reading.
    static constexpr qint64 RescuePiece = 4096;
    static constexpr int RescueTries = 3;
    static constexpr qint64 RescueSpan = qint64(1) << 20;
    void setRescue(bool enabled) { m_rescue = enabled; }
    bool rescue() const { return m_rescue; }
    // The bytes the last copy() could not read, in order, adjacent pieces joined.
    const std::vector<LostRange> &lostRanges() const { return m_lost; }
    qint64 lostBytes() const;
    bool sourceGone() const { return m_sourceGone; }
    // Reads of single pieces made by rescues so far, and their bytes.
    qint64 rescueReads() const { return m_rescueReads; }
    qint64 rescueBytesRead() const { return m_rescueBytesRead; }
    // How a rescue reads and writes the file (platform/ only).
    struct RescueIo;

    // Test seam: false copies every byte through the buffer, as on a system
    // whose kernel cannot move them itself.
    void setKernelCopy(bool enabled) { m_kernelCopy = enabled; }

private:
    struct Buffer;
    Buffer &buffer();
    // Reads [offset, offset + length) of the source piece by piece (see
    // setRescue); returns the bytes done, fewer at the end of the file, or
    // -1 with errno set when the destination could not be written.
    qint64 rescueRange(const RescueIo &io, qint64 offset, qint64 length);
    // After a read error at `at`: rescues the area around it; returns how
    // far the copy got (`ended` at the end of the file, or when the medium
    // is gone and the rest was lost), -1 with errno set when writing failed.
    qint64 rescueFrom(const RescueIo &io, qint64 at, qint64 expectedSize, bool &ended);
    // A file of the medium that is gone: all of it lost, written as zeros.
    Result copyLost(const NativePath &destination, qint64 expectedSize, Failure &failure, quint64 &checksum);
    // A source that could not be opened: a failure, or in a rescue lost whole.
    Result unopened(const NativePath &destination, qint64 expectedSize, Failure &failure, quint64 &checksum);
    // The copy's bytes [from, to) lost without reading (the medium is gone).
    bool loseRest(const RescueIo &io, qint64 from, qint64 to);
    void noteLost(qint64 offset, qint64 length);
    // Whether the medium still gives the last piece it gave (platform part).
    bool mediumAnswers() const;
    void startFile(const NativePath &source);
    void noteGood(qint64 offset);
    std::unique_ptr<Buffer> m_buffer;
    bool m_kernelCopy = true;
    bool m_rescue = false;
    bool m_sourceGone = false;
    std::vector<LostRange> m_lost;
    NativePath m_source;
    NativePath m_probePath;
    qint64 m_probeOffset = -1;
    qint64 m_rescueReads = 0;
    qint64 m_rescueBytesRead = 0;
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
