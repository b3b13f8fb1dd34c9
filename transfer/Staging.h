// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileCopy.h"

#include <QString>
#include <functional>

// Where a transfer builds its copy before the copy gets its real name.
// In the library a hidden folder, which the library scan skips; on the card
// a folder whose name is not "SONG*.BR0", which neither the card scan nor
// the recorder takes for a song. A copy cut off by a crash or a pulled plug
// leaves only such a folder, never one that looks like a song or a backup.
//
// The staging folder holds a marker file and the copy itself, one level
// down. Only a folder with a staging name AND the marker counts as a
// leftover, so that no folder of the user's is ever removed by its name
// alone; and the copy never carries the marker into its final place.
enum class StagingPlace { Library, Card };

// True for the names that Corvane gives its own staging folders, and only
// for them (letter case aside, for FAT).
bool IsStagingName(const QString &name, StagingPlace place);

// The marker file inside every staging folder, and what it says.
inline constexpr char StagingMarkerName[] = ".corvane-staging";
inline constexpr char StagingMarkerText[] =
    "Corvane copies a song here. A folder left behind by a copy that was cut off; "
    "Corvane removes it.\n";

// The bytes a staging folder takes besides the copy it holds, on a file
// system that allocates `unit` bytes at a time: the folder and its marker.
qint64 StagingFolderSize(qint64 unit);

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

    // Creates the staging folder, its marker and the folder for the copy
    // under a new name; false, with what went wrong in `failure`, when it
    // cannot.
    bool create(FileCopy::Failure *failure = nullptr);
    // The folder that receives the copy and becomes it at commit(), without
    // trailing separator; empty before create().
    const QString &path() const { return m_contentPath; }
    // The staging folder itself (what a cut-off transfer leaves behind).
    const QString &stagingPath() const { return m_stagingPath; }

    // Fails unless a folder named `name` can be made on the file system
    // that holds the staging folder (too long, a character it refuses, ...),
    // so that a name that cannot be given is known before anything is
    // copied. Leaves nothing behind.
    FileCopy::Failure checkName(const QString &name) const;

    // Gives the finished copy its real name, never replacing anything of
    // that name, and flushes the parent folder so that the name survives
    // a pulled plug. Fails with EEXIST (systemError) when the name was taken
    // in the meantime. Some drivers report a folder rename as done and lose
    // what the folder held (a FUSE FAT driver does), so what is at the final
    // name is listed again and must hold the same names and sizes as the
    // folder held just before; if not, the commit fails, naming what is
    // missing or different, and nothing is left under the final name.
    FileCopy::Failure commit(const QString &finalPath);

    // Test seam: runs right after the rename, before what arrived is
    // checked, with the final path.
    std::function<void(const QString &finalPath)> afterRename;

    // Removes the staging folder and all it holds. True only when it is
    // known to be gone: a parent folder that cannot be reached any more (a
    // pulled card) may still hold it when it comes back.
    bool remove();

    // A copy that failed its check after the rename and could not be taken
    // back from its final name; empty when there is none.
    const QString &strandedPath() const { return m_strandedPath; }

    // `text` with the copy's path put back as `finalPath`, so that what
    // the user reads names the folder they asked for.
    QString asFinal(const QString &text, const QString &finalPath) const;

private:
    // Takes a committed copy that is not whole away from its final name.
    void withdraw(const QString &finalPath);

    StagingPlace m_place;
    QString m_parent;
    QString m_stagingPath;
    QString m_contentPath;
    QString m_strandedPath;  // a copy that failed its check and could not be taken from its final name
    FileCopy::FolderLock m_lock;
    bool m_committed = false;
};

// Removes the staging folders that a cut-off transfer left in `folder`:
// real folders with one of our staging names for that place that hold our
// marker, not in use by a running transfer. Links and every other entry are
// left alone. Returns how many were removed.
int RemoveStagingLeftovers(const QString &folder, StagingPlace place);

// The same for the library folder and for the songs folder of the card
// whose root is `cardRoot`.
void RemoveTransferLeftovers(const QString &libraryDir, const QString &cardRoot);
