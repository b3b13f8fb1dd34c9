// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileCopy.h"

#include <QString>

// Where a transfer builds its copy before the copy gets its real name.
// In the library a hidden folder, which the library scan skips; on the card
// a folder whose name is not "SONG*.BR0", which neither the card scan nor
// the recorder takes for a song. A copy cut off by a crash or a pulled plug
// leaves only such a folder, never one that looks like a song or a backup.
enum class StagingPlace { Library, Card };

// True for the names that Corvane gives its own staging folders, and only
// for them (letter case aside, for FAT).
bool IsStagingName(const QString &name, StagingPlace place);

// A staging folder of one transfer, locked while it lives so that another
// Corvane cleaning up leftovers leaves it alone. Removed again unless it
// was committed.
class StagingFolder
{
public:
    StagingFolder(StagingPlace place, QString parentFolder);
    ~StagingFolder();
    StagingFolder(const StagingFolder &) = delete;
    StagingFolder &operator=(const StagingFolder &) = delete;

    // Creates the folder under a new name; false when it cannot.
    bool create();
    // The folder, without trailing separator; empty before create().
    const QString &path() const { return m_path; }

    // Gives the finished copy its real name, never replacing anything of
    // that name, and flushes the parent folder so that the name survives
    // a pulled plug. Fails with EEXIST (systemError) when the name was taken
    // in the meantime.
    FileCopy::Failure commit(const QString &finalPath);

    // Removes the folder and all it holds; false when something stayed.
    bool remove();

    // `text` with this folder's path put back as `finalPath`, so that what
    // the user reads names the folder they asked for.
    QString asFinal(const QString &text, const QString &finalPath) const;

private:
    StagingPlace m_place;
    QString m_parent;
    QString m_path;
    FileCopy::FolderLock m_lock;
    bool m_committed = false;
};

// Removes the staging folders that a cut-off transfer left in `folder`:
// real folders with one of our staging names for that place, not in use
// by a running transfer. Links and every other entry are left alone.
// Returns how many were removed.
int RemoveStagingLeftovers(const QString &folder, StagingPlace place);

// The same for the library folder and for the songs folder of the card
// whose root is `cardRoot`.
void RemoveTransferLeftovers(const QString &libraryDir, const QString &cardRoot);
