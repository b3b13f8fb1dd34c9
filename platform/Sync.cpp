// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sync.h"

#include <vector>

namespace {

// Walks the tree depth first, flushing what a folder holds before the folder itself, and stops at
// the first failure, which leaves the rest unflushed.
FileCopy::Failure syncTree(const FileCopy::NativePath &folder)
{
    std::vector<FileCopy::Entry> entries;
    if (FileCopy::Failure failure = FileCopy::listFolder(folder, entries); failure.failed())
        return failure;
    for (const FileCopy::Entry &entry : entries) {
        const FileCopy::NativePath path = FileCopy::join(folder, entry.name);
        FileCopy::Failure failure;
        // An entry that is neither folder nor file matches no branch and is passed over, so a link
        // cannot lead the walk out of the tree.
        if (entry.kind == FileCopy::EntryKind::Folder)
            failure = syncTree(path);
        else if (entry.kind == FileCopy::EntryKind::File)
            failure = FileCopy::syncFile(path);
        if (failure.failed())
            return failure;
    }
    return FileCopy::syncFolder(folder);
}

}  // namespace

FileCopy::Failure SyncFolderTree(const QString &path)
{
    return syncTree(FileCopy::toNative(path));
}
