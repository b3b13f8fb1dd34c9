// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestDoubles.h"

#include "platform/RunTime.h"

// Returns the stored list; with m_liveStatus set, a volume whose root folder is gone gets -1 free
// bytes and ready false.
QList<Volume> FixedVolumeSource::volumes()
{
    if (m_liveStatus) {
        for (Volume &volume : m_list) {
            volume.freeBytes = DirectoryExists(volume.rootPath) ? DiskFree(volume.rootPath) : -1;
            volume.ready = volume.freeBytes >= 0;
        }
    }
    return m_list;
}
