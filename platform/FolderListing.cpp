// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderListing.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QString withSeparator(const QString &folder)
{
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + u'/';
}

// QFileInfo follows a link for its size and time; a listing must describe
// the link itself, so that nothing behind it is counted or reached.
void describeLink(const QFileInfo &info, FolderEntry &entry)
{
#ifdef Q_OS_UNIX
    struct stat linkStat;
    if (::lstat(QFile::encodeName(info.filePath()).constData(), &linkStat) == 0) {
        entry.size = qint64(linkStat.st_size);
        entry.lastModified = QDateTime::fromSecsSinceEpoch(qint64(linkStat.st_mtime));
        return;
    }
#endif
    entry.size = info.symLinkTarget().toUtf8().size();
    entry.lastModified = info.lastModified();
}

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

FolderListing::FolderListing(const QString &folder)
    : m_folder(withSeparator(folder))
{
    const QFileInfo self(m_folder);
    if (!self.isDir())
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
        if (entry.isSymLink) {
            describeLink(info, entry);
        } else {
            entry.size = entry.isDir ? 0 : info.size();
            entry.lastModified = info.lastModified();
        }
        m_entries.append(std::move(entry));
    }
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
    return FolderListing(base).pathOf(name);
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
