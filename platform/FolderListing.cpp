// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderListing.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString withSeparator(const QString &folder)
{
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + u'/';
}

#ifndef Q_OS_UNIX
// QFileInfo follows a link for its size; a listing must describe the link
// itself, so that nothing behind it is counted or reached.
void describeLink(const QFileInfo &info, FolderEntry &entry)
{
    entry.size = info.symLinkTarget().toUtf8().size();
}
#endif

// An exact match wins over one that differs only in letter case.
template <typename Accept>
const FolderEntry *findEntry(const QList<FolderEntry> &entries, const QString &name, Accept accept)
{
    const FolderEntry *caseless = nullptr;
    for (const FolderEntry &entry : entries) {
        if (!accept(entry))
            continue;
        if (entry.name == name)
            return &entry;
        if (!caseless && entry.name.compare(name, Qt::CaseInsensitive) == 0)
            caseless = &entry;
    }
    return caseless;
}

}  // namespace

#ifdef Q_OS_UNIX
namespace {

// Nearly every name on a card is ASCII, which needs no converter.
QString decodeName(const char *rawName)
{
    const char *end = rawName;
    bool ascii = true;
    for (; *end; ++end)
        ascii = ascii && uchar(*end) < 0x80;
    return ascii ? QString::fromLatin1(rawName, end - rawName) : QFile::decodeName(rawName);
}

// One readdir pass and one lstat per entry, as du does: links are described
// as links, and type, size and time come from a single call (QDirIterator
// and QFileInfo would stat each entry two or three times).
bool listWithLstat(const QString &folder, bool withTimes, QList<FolderEntry> &entries)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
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
            if (withTimes)
                entry.lastModified = QDateTime::fromSecsSinceEpoch(qint64(status.st_mtime));
        } else {
            entry.isDir = true;
        }
        entry.name = decodeName(rawName);
        entry.isHidden = entry.isHidden || entry.name.startsWith(u'.');
        entries.append(std::move(entry));
    }
    ::closedir(dir);
    return true;
}

}  // namespace
#endif

FolderListing::FolderListing(const QString &folder, Times times)
    : m_folder(withSeparator(folder))
{
#ifdef Q_OS_UNIX
    m_valid = listWithLstat(m_folder, times == Times::Read, m_entries);
#else
    const QFileInfo self(m_folder);
    if (!self.isDir() || !self.isReadable())
        return;
    m_valid = true;
    QDirIterator it(m_folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        FolderEntry entry;
        entry.name = info.fileName();
        entry.isSymLink = info.isSymLink();
        entry.isDir = !entry.isSymLink && info.isDir();
        entry.isHidden = info.isHidden();
        if (entry.isSymLink)
            describeLink(info, entry);
        else
            entry.size = entry.isDir ? 0 : info.size();
        if (times == Times::Read)
            entry.lastModified = info.lastModified();
        m_entries.append(std::move(entry));
    }
#endif
}

const FolderEntry *FolderListing::find(const QString &name) const
{
    return findEntry(m_entries, name, [](const FolderEntry &) { return true; });
}

const FolderEntry *FolderListing::findFile(const QString &name) const
{
    return findEntry(m_entries, name, [](const FolderEntry &entry) { return !entry.isDir; });
}

const FolderEntry *FolderListing::findFolder(const QString &name) const
{
    return findEntry(m_entries, name, [](const FolderEntry &entry) { return entry.isDir; });
}

QString FolderListing::pathOf(const QString &name) const
{
    const FolderEntry *entry = find(name);
    return m_folder + (entry ? entry->name : name);
}

bool MatchesPattern(const QString &name, const QString &pattern)
{
    // Iterative glob with one back-track point per "*": linear enough for
    // folder names and free of recursion.
    const auto same = [](QChar a, QChar b) {
        return a == b || a.toCaseFolded() == b.toCaseFolded();
    };
    qsizetype n = 0, p = 0;
    qsizetype starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || same(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

QString ResolveName(const QString &folder, const QString &name)
{
    const QString base = withSeparator(folder);
    const QString exact = base + name;
    // The spelling asked for wins; list the folder only when it is absent.
    if (QFileInfo(exact).exists() || QFileInfo(exact).isSymLink())
        return exact;
    return FolderListing(base, FolderListing::Times::Skip).pathOf(name);
}

QString ResolvePath(const QString &folder, const QString &relativePath)
{
    QString path = withSeparator(folder);
    QString part;
    bool first = true;
    const auto resolvePart = [&] {
        if (part.isEmpty())
            return;
        if (!first)
            path += u'/';
        path = ResolveName(path, part);
        part.clear();
        first = false;
    };
    for (const QChar c : relativePath) {
        if (c == u'/' || c == u'\\')
            resolvePart();
        else
            part += c;
    }
    resolvePart();
    return path;
}

bool ReadFileStart(const QString &path, qint64 maxBytes, QByteArray &bytes, qint64 *fileSize)
{
    bytes.clear();
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(fd);
        return false;
    }
    if (fileSize)
        *fileSize = qint64(status.st_size);
    // The whole file is as much as its size said at opening.
    bytes.resize(maxBytes >= 0 ? maxBytes : qint64(status.st_size));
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
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    if (fileSize)
        *fileSize = file.size();
    bytes = maxBytes >= 0 ? file.read(maxBytes) : file.readAll();
    return true;
#endif
}
