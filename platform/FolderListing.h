// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// One entry of a folder as the folder listing reports it. Symbolic links are
// described as links (lstat), never as their targets.
struct FolderEntry {
    QString name;
    bool isDir = false;  // a real folder, not a link to one
    bool isSymLink = false;
    bool isHidden = false;   // QFileInfo::isHidden (leading dot on Linux)
    qint64 size = 0;         // bytes on disk for files; the link's own size for links
    QDateTime lastModified;  // local time; with Times::Read only
    // The same time as milliseconds since the epoch, with Times::Read and
    // Times::Epoch: comparing times needs no time zone, and a local
    // conversion costs a look at the zone's file for every entry.
    qint64 modifiedMs = 0;
    bool hasModifiedMs = false;
    // False when the name's bytes do not survive decoding into `name` and
    // encoding back (QFile::encodeName(QFile::decodeName(bytes)) != bytes):
    // bytes that are not valid in the locale's encoding, which a FAT card or
    // another system can leave. `name` then holds replacement characters and
    // names no file; the listing still reaches the entry through its native
    // bytes (nativePathOf, the child listing constructor), but a path built
    // from `name` does not, so anything that goes by path (a transfer, a
    // dialog) must refuse such an entry.
    bool nameRoundTrips = true;
    QByteArray nativeName;  // the name's own bytes; kept only when !nameRoundTrips

    // The bytes that name this entry on disk.
    QByteArray encodedName() const;
};

// The entries of one folder, read once. The card is FAT and the library may
// live on a case-sensitive file system, so every lookup by name goes through
// here and ignores letter case (an exact match wins when several differ only
// in case).
class FolderListing
{
public:
    FolderListing() = default;
    // Lists `folder` (with or without trailing separator). "." and ".." are
    // never part of the listing; hidden entries are. A folder that does not
    // exist or cannot be read gives an invalid, empty listing.
    // Without times, lastModified stays null: converting each time to local
    // time costs a time-zone lookup per entry, which size scans do not need.
    // Epoch reads each time as a number only (modifiedMs), for comparisons.
    enum class Times { Read, Skip, Epoch };
    explicit FolderListing(const QString &folder, Times times = Times::Read);
    // Lists the subfolder `child` of `parent` through its native bytes, so
    // that a folder whose name does not round-trip is still listed.
    FolderListing(const FolderListing &parent, const FolderEntry &child, Times times = Times::Read);
    // Lists a folder given both as shown (`folder`) and as its bytes on disk
    // (`nativeFolder`), for a path built below a listed entry.
    FolderListing(const QString &folder, const QByteArray &nativeFolder, Times times);

    bool isValid() const { return m_valid; }
    const QString &folder() const { return m_folder; }  // ends in "/"
    const QList<FolderEntry> &entries() const { return m_entries; }

    // The entry named `name` without regard to letter case, or nullptr.
    const FolderEntry *find(const QString &name) const;
    // A file (not a folder) of that name, or nullptr.
    const FolderEntry *findFile(const QString &name) const;
    // A folder (not a link) of that name, or nullptr.
    const FolderEntry *findFolder(const QString &name) const;

    // The full path of the entry `name` as it is spelled on disk, or
    // folder + name when there is no such entry.
    QString pathOf(const QString &name) const;
    // The native path of an entry of this listing (for ReadFileStart).
    QByteArray nativePathOf(const FolderEntry &entry) const;
    const QByteArray &nativeFolder() const { return m_nativeFolder; }  // ends in "/"

private:
    void list(Times times);

    QString m_folder;
    QByteArray m_nativeFolder;  // m_folder's bytes on disk, ends in "/"
    QList<FolderEntry> m_entries;
    bool m_valid = false;
};

// The one pair of separator helpers. A folder path with a "/" added when it
// does not end in one (or in "\\")...
QString IncludeTrailingPathDelimiter(const QString &path);
// ...and without its trailing separators (the root "/" stays).
QString ExcludeTrailingPathDelimiter(const QString &path);

// Case-insensitive glob match of a whole name: "*" any run, "?" one character.
bool MatchesPattern(const QString &name, const QString &pattern);

// The path of `name` inside `folder` as spelled on disk (case-insensitive
// lookup); folder + name when nothing matches. `folder` gets a separator.
QString ResolveName(const QString &folder, const QString &name);

// Like ResolveName, for a relative path of several components ("Roland/BR0").
QString ResolvePath(const QString &folder, const QString &relativePath);

// True when `nativePath` (a path's bytes on disk, without trailing
// separator) names a symbolic link; nothing is followed.
bool IsSymLink(const QByteArray &nativePath);

// Reads a regular file from its start: at most `maxBytes` bytes (the whole
// file when negative; card and backup files are always read with a bound, a
// card can hold a file of any size), fewer at its end or when a read fails.
// `fileSize`, when given, gets the file's size at opening. False when the
// file cannot be opened or is not a regular file: a folder, a pipe, a device,
// or a symbolic link (the last component is never followed, so a song
// folder's file cannot lead out of it). A pipe is opened without blocking and
// then refused. The scans read two small files in every song folder, so this
// costs one open, one status of the open file and as few reads as the bytes
// need.
bool ReadFileStart(const QString &path, qint64 maxBytes, QByteArray &bytes, qint64 *fileSize = nullptr);
bool ReadFileStart(const QByteArray &nativePath, qint64 maxBytes, QByteArray &bytes, qint64 *fileSize = nullptr);

// Writers of a song folder's files. Both write only a regular file directly
// inside `folder` (`fileName` is one name, no separator): a symbolic link of
// that name is never followed ("Is a symbolic link"), a pipe, a device or a
// folder is refused ("Not a regular file", "Is a directory"), so that a
// crafted song cannot make Corvane write anywhere else. On failure they
// return false and set `errorText` (when given) to the system's reason, e.g.
// "No space left on device" or "Read-only file system".

// Writes `bytes` at `offset` of the existing file; every other byte stays.
bool WriteFileBytesAt(const QString &folder, const QString &fileName, qint64 offset, const QByteArray &bytes,
                      QString *errorText = nullptr);
// Makes the file hold exactly `bytes`, creating it when it does not exist.
bool ReplaceFileContents(const QString &folder, const QString &fileName, const QByteArray &bytes,
                         QString *errorText = nullptr);

// The system's text for an errno value, e.g. "No space left on device".
QString SystemErrorText(int error);
