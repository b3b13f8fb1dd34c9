// SPDX-License-Identifier: GPL-3.0-or-later
// ReadAhead on Qt's file classes, which have no way to ask for pages ahead
// or to drop them: the reader reads every file itself, without help.
#include "platform/ReadAhead.h"

#include <algorithm>

namespace FileCopy {

struct ReadAhead::Requests {
};

ReadAhead::ReadAhead(Source source, qint64 windowBytes, int windowFiles)
    : m_source(source)
    , m_windowBytes(windowBytes)
    , m_windowFiles(std::max(windowFiles, 1))
{
}

ReadAhead::~ReadAhead() = default;

void ReadAhead::add(const NativePath &path, qint64 size)
{
    Q_UNUSED(path);
    Q_UNUSED(size);
}

void ReadAhead::start(const NativePath &path)
{
    Q_UNUSED(path);
}

void ReadAhead::progress(qint64 bytesRead)
{
    Q_UNUSED(bytesRead);
}

int ReadAhead::preparedDescriptor() const
{
    return -1;
}

int ReadAhead::openFiles() const
{
    return 0;
}

}  // namespace FileCopy
