// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderListing.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/FolderListingInternal.h"

#include <cerrno>

using namespace FolderListingInternal;

// Finds files and folders by name, preferring the exact spelling and falling back to one that
// differs only in letter case, and passes checked write requests on to the platform helpers. A
// listing reads its folder once, in its constructor, and later lookups search the entries held in
// memory. It keeps the folder's path both as text and as native bytes. The name and path resolvers
// are built on these lookups, and failures go through one helper that fills an optional error text
// and yields false.
bool FolderListingInternal::fail(QString *errorText, const QString &text)
{
    if (errorText)
        *errorText = text;
    return false;
}

// Takes the error code as an argument, so a caller can save errno before cleanup calls overwrite
// it.
bool FolderListingInternal::failWithErrno(QString *errorText, int error)
{
    return fail(errorText, SystemErrorText(error));
}

QString FolderListingInternal::notRegularText()
{
    return QCoreApplication::translate("FolderListing", "Not a regular file");
}

QString FolderListingInternal::symbolicLinkText()
{
    return QCoreApplication::translate("FolderListing", "Is a symbolic link");
}

namespace {

// An exact match wins over one that differs only in letter case.
template <typename Accept>
const FolderEntry *findEntry(const QList<FolderEntry> &entries, const QString &name, Accept accept)
{
    const FolderEntry *caseless = nullptr;
    for (const FolderEntry &entry : entries) {
        // The filter runs before the name test, so a folder with the exact name cannot hide a file
        // that matches only without case.
        if (!accept(entry))
            continue;
        if (entry.name == name)
            return &entry;
        // Keeps the first caseless match but goes on searching, as an exact one may still follow.
        if (!caseless && entry.name.compare(name, Qt::CaseInsensitive) == 0)
            caseless = &entry;
    }
    return caseless;
}

}  // namespace

QByteArray FolderEntry::encodedName() const
{
    // A name that does not survive decoding and encoding again would lead to a different path, so
    // the original bytes are used for it.
    return nameRoundTrips ? QFile::encodeName(name) : nativeName;
}

// The native path is computed from m_folder, so m_folder must stay declared before m_nativeFolder
// in the class.
FolderListing::FolderListing(const QString &folder, Times times)
    : m_folder(IncludeTrailingPathDelimiter(folder))
    , m_nativeFolder(QFile::encodeName(m_folder))
{
    list(times);
}

// Extends the parent's native bytes instead of encoding the text path again, so folders below an
// undecodable name stay reachable.
FolderListing::FolderListing(const FolderListing &parent, const FolderEntry &child, Times times)
    : m_folder(parent.m_folder + child.name + u'/')
    , m_nativeFolder(parent.nativePathOf(child) + '/')
{
    list(times);
}

FolderListing::FolderListing(const QString &folder, const QByteArray &nativeFolder, Times times)
    : m_folder(IncludeTrailingPathDelimiter(folder))
    , m_nativeFolder(nativeFolder.endsWith('/') ? nativeFolder : nativeFolder + '/')
{
    list(times);
}

QByteArray FolderListing::nativePathOf(const FolderEntry &entry) const
{
    return m_nativeFolder + entry.encodedName();
}
const FolderEntry *FolderListing::find(const QString &name) const
{
    // The result points into m_entries and is valid only while this listing lives.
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

QString IncludeTrailingPathDelimiter(const QString &path)
{
    if (path.endsWith(u'/') || path.endsWith(u'\\'))
        return path;
    return path + u'/';
}

QString ExcludeTrailingPathDelimiter(const QString &path)
{
    QString trimmed = path;
    // Stops at one character, so "/" stays "/" while "a//" becomes "a".
    while (trimmed.size() > 1 && (trimmed.endsWith(u'/') || trimmed.endsWith(u'\\')))
        trimmed.chop(1);
    return trimmed;
}

bool MatchesPattern(const QString &name, const QString &pattern)
{
    // Iterative glob with one back-track point per "*": linear enough for
    // folder names and free of recursion.
    const auto same = [](QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); };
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
            // On a mismatch the latest "*" swallows one more character and matching resumes behind
            // it. With "aab" and "*ab", the "b" fails against the second "a", n goes back to 1,
            // and "ab" then matches.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which can match nothing, may remain.
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

QString ResolveName(const QString &folder, const QString &name)
{
    const QString base = IncludeTrailingPathDelimiter(folder);
    const QString exact = base + name;
    // The spelling asked for wins; list the folder only when it is absent.
    if (QFileInfo(exact).exists() || QFileInfo(exact).isSymLink())
        return exact;
    // Without any match this still returns the folder plus the name as given, so the result need
    // not exist.
    return FolderListing(base, FolderListing::Times::Skip).pathOf(name);
}

QString ResolvePath(const QString &folder, const QString &relativePath)
{
    QString path = IncludeTrailingPathDelimiter(folder);
    QString part;
    bool first = true;
    const auto resolvePart = [&] {
        // Leading, doubled and trailing separators yield empty parts, which are skipped: "A//b"
        // resolves "A", then "b".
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
    // The last part has no separator after it to trigger its resolution.
    resolvePart();
    return path;
}

QString SystemErrorText(int error)
{
    return qt_error_string(error);
}

bool ReadFileStart(const QString &path, qint64 maxBytes, QByteArray &bytes, qint64 *fileSize)
{
    // Encoding the path selects the overload that takes native bytes; passing the QString on would
    // recurse.
    return ReadFileStart(QFile::encodeName(path), maxBytes, bytes, fileSize);
}

namespace {

// Both separators are refused on every system, so a name cannot lead into another folder.
bool isSingleName(const QString &fileName)
{
    return !fileName.isEmpty() && fileName != u"." && fileName != u".." && !fileName.contains(u'/')
        && !fileName.contains(u'\\');
}

}  // namespace

bool WriteFileBytesAt(const QString &folder, const QString &fileName, qint64 offset, const QByteArray &bytes,
                      QString *errorText)
{
    if (!isSingleName(fileName) || offset < 0)
        return failWithErrno(errorText, EINVAL);
    return writeBytesAt(folder, fileName, offset, bytes, errorText);
}

bool ReplaceFileContents(const QString &folder, const QString &fileName, const QByteArray &bytes, QString *errorText)
{
    if (!isSingleName(fileName))
        return failWithErrno(errorText, EINVAL);
    return replaceContents(folder, fileName, bytes, errorText);
}
