// SPDX-License-Identifier: GPL-3.0-or-later
// The folder listing, the bounded file read and the song file writers
// through the system's calls: one lstat per entry, names kept as bytes,
// writes that never follow a link.
#include "platform/FolderListing.h"
#include "platform/FolderListingInternal.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace FolderListingInternal;

namespace {

// Nearly every name on a card is ASCII, which needs no converter. Any other
// name is checked for a lossless round trip through the locale's encoding;
// one that does not survive keeps its own bytes.
void decodeName(const char *rawName, FolderEntry &entry)
{
    const char *end = rawName;
    bool ascii = true;
    for (; *end; ++end)
        ascii = ascii && uchar(*end) < 0x80;
    if (ascii) {
        entry.name = QString::fromLatin1(rawName, end - rawName);
        return;
    }
    const QByteArray bytes = QByteArray::fromRawData(rawName, end - rawName);
    entry.name = QFile::decodeName(bytes);
    if (QFile::encodeName(entry.name) != bytes) {
        entry.nameRoundTrips = false;
        entry.nativeName = QByteArray(rawName, end - rawName);
    }
}

// One readdir pass and one lstat per entry, as du does: links are described
// as links, and type, size and time come from a single call (QDirIterator
// and QFileInfo would stat each entry two or three times).
bool listWithLstat(const QByteArray &folder, FolderListing::Times times, QList<FolderEntry> &entries)
{
    const bool withTimes = times != FolderListing::Times::Skip;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return false;
    const int dirFd = ::dirfd(dir);
    while (const dirent *item = ::readdir(dir)) {
        const char *rawName = item->d_name;
        if (qstrcmp(rawName, ".") == 0 || qstrcmp(rawName, "..") == 0)
            continue;
        FolderEntry entry;
#ifdef _DIRENT_HAVE_D_TYPE
        // A folder needs no size, so its type from the listing is enough.
        const bool knownFolder = item->d_type == DT_DIR && !withTimes;
#else
        const bool knownFolder = false;
#endif
#ifdef Q_OS_DARWIN
        const bool needStatus = true;  // the hidden flag lives in the status
#else
        const bool needStatus = !knownFolder;
#endif
        if (needStatus) {
            struct stat status;
            if (::fstatat(dirFd, rawName, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;  // gone since it was listed
            entry.isSymLink = S_ISLNK(status.st_mode);
            entry.isDir = S_ISDIR(status.st_mode);
            entry.size = entry.isDir ? 0 : qint64(status.st_size);
#ifdef Q_OS_DARWIN
            entry.isHidden = (status.st_flags & UF_HIDDEN) != 0;
#endif
            if (withTimes) {
                entry.modifiedMs = qint64(status.st_mtime) * 1000;
                entry.hasModifiedMs = true;
                if (times == FolderListing::Times::Read)
                    entry.lastModified = QDateTime::fromSecsSinceEpoch(qint64(status.st_mtime));
            }
        } else {
            entry.isDir = true;
        }
        decodeName(rawName, entry);
        entry.isHidden = entry.isHidden || entry.name.startsWith(u'.');
        entries.append(std::move(entry));
    }
    ::closedir(dir);
    return true;
}

}  // namespace

void FolderListing::list(Times times)
{
    m_valid = listWithLstat(m_nativeFolder, times, m_entries);
}

bool IsSymLink(const QByteArray &nativePath)
{
    struct stat st;
    return ::lstat(nativePath.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool ReadFileStart(const QByteArray &nativePath, qint64 maxBytes, QByteArray &bytes, qint64 *fileSize)
{
    bytes.clear();
    // O_NOFOLLOW: a link is not the song's file, wherever it points.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    if (fileSize)
        *fileSize = qint64(status.st_size);
    // Room for what the file holds, never more than asked: a huge file costs
    // only the bound.
    const qint64 size = qint64(status.st_size);
    bytes.resize(maxBytes >= 0 ? qMin(maxBytes, size) : size);
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    bytes.truncate(got);
    return true;
}

namespace {

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closes now, so that a late write error (a network or FUSE file system
    // reports some only here) is not lost.
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// Why the entry `name` of the folder `dirFd` cannot be written, judged
// without following it; empty when it is a regular file or absent (absent
// sets `exists` false).
QString refusalOf(int dirFd, const QByteArray &name, bool &exists)
{
    struct stat status;
    exists = true;
    if (::fstatat(dirFd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) {
            exists = false;
            return {};
        }
        return SystemErrorText(errno);
    }
    if (S_ISLNK(status.st_mode))
        return symbolicLinkText();
    if (S_ISDIR(status.st_mode))
        return SystemErrorText(EISDIR);
    if (!S_ISREG(status.st_mode))
        return notRegularText();
    return {};
}

// Opens `name` inside `dirFd` for writing, refusing anything but a regular
// file. The type was judged before; the open does not follow a link and does
// not wait on a pipe, and the type is checked again on what was opened, so
// that an entry swapped in between is refused too.
int openRegularForWriting(int dirFd, const QByteArray &name, int extraFlags, QString *errorText)
{
    const int fd =
        ::openat(dirFd, name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | extraFlags, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP)
            fail(errorText, symbolicLinkText());
        else
            failWithErrno(errorText, error);
        return -1;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        fail(errorText, notRegularText());
        return -1;
    }
    return fd;
}

bool writeAllAt(int fd, qint64 offset, const QByteArray &bytes, QString *errorText)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failWithErrno(errorText, errno);
        if (n == 0)
            return failWithErrno(errorText, ENOSPC);
        done += n;
    }
    return true;
}

int openFolder(const QString &folder, QString *errorText)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        failWithErrno(errorText, errno);
    return fd;
}

}  // namespace

bool FolderListingInternal::writeBytesAt(const QString &folder, const QString &fileName, qint64 offset,
                                         const QByteArray &bytes, QString *errorText)
{
    const Descriptor dir(openFolder(folder, errorText));
    if (dir.get() < 0)
        return false;
    const QByteArray name = QFile::encodeName(fileName);
    bool exists = false;
    const QString refusal = refusalOf(dir.get(), name, exists);
    if (!refusal.isEmpty())
        return fail(errorText, refusal);
    if (!exists)
        return failWithErrno(errorText, ENOENT);
    Descriptor file(openRegularForWriting(dir.get(), name, 0, errorText));
    if (file.get() < 0)
        return false;
    if (!writeAllAt(file.get(), offset, bytes, errorText))
        return false;
    if (file.close() != 0)
        return failWithErrno(errorText, errno);
    return true;
}

bool FolderListingInternal::replaceContents(const QString &folder, const QString &fileName, const QByteArray &bytes,
                                            QString *errorText)
{
    const Descriptor dir(openFolder(folder, errorText));
    if (dir.get() < 0)
        return false;
    const QByteArray name = QFile::encodeName(fileName);
    bool exists = false;
    const QString refusal = refusalOf(dir.get(), name, exists);
    if (!refusal.isEmpty())
        return fail(errorText, refusal);
    // A new file is created exclusively: a link that appears in between is
    // not followed, it fails the creation.
    Descriptor file(openRegularForWriting(dir.get(), name, exists ? 0 : O_CREAT | O_EXCL, errorText));
    if (file.get() < 0)
        return false;
    // Emptied only once it is known to be a regular file of this folder.
    if (exists && ::ftruncate(file.get(), 0) != 0)
        return failWithErrno(errorText, errno);
    if (!writeAllAt(file.get(), 0, bytes, errorText))
        return false;
    if (file.close() != 0)
        return failWithErrno(errorText, errno);
    return true;
}
