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
    bool isDir = false;      // a real folder, not a link to one
    bool isSymLink = false;
    bool isHidden = false;   // QFileInfo::isHidden (leading dot on Linux)
    qint64 size = 0;         // bytes on disk for files; the link's own size for links
    QDateTime lastModified;  // local time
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
    enum class Times { Read, Skip };
    explicit FolderListing(const QString &folder, Times times = Times::Read);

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

private:
    QString m_folder;
    QList<FolderEntry> m_entries;
    bool m_valid = false;
};

// Case-insensitive glob match of a whole name: "*" any run, "?" one character.
bool MatchesPattern(const QString &name, const QString &pattern);

// The path of `name` inside `folder` as spelled on disk (case-insensitive
// lookup); folder + name when nothing matches. `folder` gets a separator.
QString ResolveName(const QString &folder, const QString &name);

// Like ResolveName, for a relative path of several components ("Roland/BR0").
QString ResolvePath(const QString &folder, const QString &relativePath);

// Reads a file from its start: at most `maxBytes` bytes (the whole file when
// negative), fewer at its end or when a read fails. `fileSize`, when given,
// gets the file's size at opening. False when the file cannot be opened or is
// a folder. The scans read two small files in every song folder, so this
// costs one open, one status of the open file and as few reads as the bytes
// need.
bool ReadFileStart(const QString &path, qint64 maxBytes, QByteArray &bytes, qint64 *fileSize = nullptr);
