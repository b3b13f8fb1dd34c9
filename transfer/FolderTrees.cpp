// SPDX-License-Identifier: GPL-3.0-or-later
// Whole folder trees: the links they hold, and their removal.
#include "transfer/FolderCopier.h"

#include "platform/FileCopy.h"

#include <QDir>
#include <algorithm>
#include <vector>

using FileCopy::EntryKind;
using FileCopy::NativePath;

namespace {
// Works depth first: a folder's links are added at the place where the folder sorts among its
// siblings. A folder that cannot be listed adds nothing, and the walk goes on with the rest.
void collectLinks(const NativePath &root, const NativePath &relative, QStringList &links)
{
    std::vector<FileCopy::Entry> entries;
    if (FileCopy::listFolder(FileCopy::join(root, relative), entries).failed())
        return;
    // Sorting by name makes the result independent of the order in which the file system lists its
    // entries.
    std::sort(entries.begin(), entries.end(),
              [](const FileCopy::Entry &a, const FileCopy::Entry &b) { return a.name < b.name; });
    for (const FileCopy::Entry &entry : entries) {
        const NativePath path = relative.isEmpty() ? entry.name : FileCopy::join(relative, entry.name);
        if (entry.kind == EntryKind::SymLink)
            links << FileCopy::fromNative(path);
        else if (entry.kind == EntryKind::Folder)
            collectLinks(root, path, links);
    }
}
}  // namespace

QStringList LinksInTree(const QString &folder)
{
    QStringList links;
    collectLinks(FileCopy::toNative(folder), NativePath(), links);
    return links;
}

bool RemoveFolderTree(const QString &path)
{
    // Cleaning has to come before the root check because it resolves ".." in the text: "/songs/.."
    // becomes "/" and is then refused.
    const QString cleaned = QDir::cleanPath(path);
    // Never the whole file system, whatever a caller got wrong.
    if (cleaned.isEmpty() || QDir(cleaned).isRoot())
        return false;
    return FileCopy::removeTree(FileCopy::toNative(cleaned));
}
