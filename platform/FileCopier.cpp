// SPDX-License-Identifier: GPL-3.0-or-later
// FileCopier's buffer and texts; copy() and verify() are in
// FileCopier_posix.cpp or FileCopier_qt.cpp.
#include "platform/FileCopyInternal.h"

#include <QCoreApplication>

namespace FileCopy {

FileCopier::FileCopier() = default;
FileCopier::~FileCopier() = default;

FileCopier::Buffer &FileCopier::buffer()
{
    if (!m_buffer) {
        m_buffer = std::make_unique<Buffer>();
        if (!m_buffer->hash)
            throw std::bad_alloc();
    }
    return *m_buffer;
}

QString FileCopier::mismatchText()
{
    return QCoreApplication::translate("FileCopy", "The copy read back from the medium differs from the original");
}

}  // namespace FileCopy
