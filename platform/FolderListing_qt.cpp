// SPDX-License-Identifier: GPL-3.0-or-later
// The folder listing, the bounded file read and the song file writers
// through Qt's file classes, for systems without POSIX calls (and for the
// portable build on Linux).
#include "platform/FolderListing.h"
#include "platform/FolderListingInternal.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

using namespace FolderListingInternal;

namespace {

// QFileInfo follows a link for its size; a listing must describe the link
// itself, so that nothing behind it is counted or reached.
void describeLink(const QFileInfo &info, FolderEntry &entry)
{
    // The size is the UTF-8 length of the target's path: a link to "/a/bc" counts 5 bytes, however
    // large the file behind it is.
    entry.size = info.symLinkTarget().toUtf8().size();
}

}  // namespace

// Fills m_entries in one pass over m_folder. A folder that is missing or unreadable returns before
// m_valid is set, which leaves the listing invalid and empty.
void FolderListing::list(Times times)
{
    const QFileInfo self(m_folder);
    if (!self.isDir() || !self.isReadable())
        return;
    m_valid = true;
    // System brings in what is neither a plain file nor a folder, such as pipes and links whose
    // target is gone; without it they would be missing from the listing.
    QDirIterator it(m_folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        FolderEntry entry;
        entry.name = info.fileName();
        entry.isSymLink = info.isSymLink();
        // isDir() looks through a link, so the link test has to come first or a link to a folder
        // would be listed as a folder.
        entry.isDir = !entry.isSymLink && info.isDir();
        entry.isHidden = info.isHidden();
        if (entry.isSymLink)
            describeLink(info, entry);
        else
            entry.size = entry.isDir ? 0 : info.size();
        if (times != Times::Skip) {
            const QDateTime modified = info.lastModified();
            // A time that cannot be read leaves modifiedMs at 0 with hasModifiedMs false, so that
            // 0 is not mistaken for the epoch itself.
            entry.hasModifiedMs = modified.isValid();
            if (entry.hasModifiedMs)
                entry.modifiedMs = modified.toMSecsSinceEpoch();
            if (times == Times::Read)
                entry.lastModified = modified;
        }
        m_entries.append(std::move(entry));
    }
}

bool IsSymLink(const QByteArray &nativePath)
{
    return QFileInfo(QFile::decodeName(nativePath)).isSymLink();
}

bool ReadFileStart(const QByteArray &nativePath, qint64 maxBytes, QByteArray &bytes, qint64 *fileSize)
{
    bytes.clear();
    const QString path = QFile::decodeName(nativePath);
    // Checked before opening: opening a pipe would wait for a writer.
    const QFileInfo info(path);
    // isFile() answers for a link's target, hence the separate link test.
    if (info.isSymLink() || !info.isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.isSequential())
        return false;
    if (fileSize)
        *fileSize = file.size();
    // With a bound of 16, a file of 10 bytes gives 10 bytes; a negative bound asks for the size at
    // opening.
    bytes = file.read(maxBytes >= 0 ? maxBytes : file.size());
    return true;
}

bool FolderListingInternal::writeBytesAt(const QString &folder, const QString &fileName, qint64 offset,
                                         const QByteArray &bytes, QString *errorText)
{
    const QString path = IncludeTrailingPathDelimiter(folder) + fileName;
    const QFileInfo info(path);
    // The link test precedes exists(), which follows links and would report a dangling one as
    // absent.
    if (info.isSymLink())
        return fail(errorText, symbolicLinkText());
    if (!info.exists())
        return failWithErrno(errorText, ENOENT);
    if (info.isDir())
        return failWithErrno(errorText, EISDIR);
    if (!info.isFile())
        return fail(errorText, notRegularText());
    QFile file(path);
    // ReadWrite keeps the present contents, where WriteOnly alone would empty the file, and
    // ExistingOnly fails if the file has vanished since the checks. The flush brings out an error
    // of the buffered write while it can still be reported.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || !file.seek(offset)
        || file.write(bytes) != bytes.size() || !file.flush())
        return fail(errorText, file.errorString());
    return true;
}

bool FolderListingInternal::replaceContents(const QString &folder, const QString &fileName, const QByteArray &bytes,
                                            QString *errorText)
{
    const QString path = IncludeTrailingPathDelimiter(folder) + fileName;
    const QFileInfo info(path);
    if (info.isSymLink())
        return fail(errorText, symbolicLinkText());
    if (info.isDir())
        return failWithErrno(errorText, EISDIR);
    // An absent name passes all the checks, and the open below creates it.
    if (info.exists() && !info.isFile())
        return fail(errorText, notRegularText());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        return fail(errorText, file.errorString());
    return true;
}
