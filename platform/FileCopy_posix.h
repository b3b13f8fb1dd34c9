// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers of the system-call implementation of the file copy, shared by
// FileCopy_posix.cpp and FileCopier_posix.cpp.

#include "platform/FileCopyInternal.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace FileCopy {

Failure failure(const NativePath &path, int error);
Failure failure(const NativePath &path, const QString &text);
EntryKind kindOf(mode_t mode);
int closeKeepingErrno(int fd);
// Waits until every page of the open file has been written out to its
// medium, and reports a write that failed on the way; then its cached pages
// are clean and can be dropped.
Failure waitUntilWrittenOut(int fd, const NativePath &path);

// Closes a descriptor on every way out of a copy.
class FileHandle
{
public:
    explicit FileHandle(int fd = -1) : m_fd(fd) { }
    ~FileHandle()
    {
        if (m_fd >= 0)
            closeKeepingErrno(m_fd);
    }
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;
    int get() const { return m_fd; }
    // Closes now and reports the result: a network or removable file system
    // may only report a failed write here.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd);
    }

private:
    int m_fd;
};

}  // namespace FileCopy
