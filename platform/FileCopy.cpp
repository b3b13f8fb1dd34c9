// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the file copy that do not depend on how the system is
// reached; the rest is in FileCopy_posix.cpp or FileCopy_qt.cpp.
#include "platform/FileCopyInternal.h"

#include <QCoreApplication>
#include <atomic>

namespace FileCopy {

namespace {
// One total for the whole process, across all FileCopier objects; atomic, so that additions from
// several threads are not lost.
std::atomic<qint64> bytesReadSoFar{0};
}  // namespace

qint64 contentBytesRead()
{
    return bytesReadSoFar.load(std::memory_order_relaxed);
}

void countContentBytesRead(qint64 bytes)
{
    // Relaxed order is enough for a bare count: it publishes no other data, so no reader may infer
    // from it that other writes are visible.
    bytesReadSoFar.fetch_add(bytes, std::memory_order_relaxed);
}

QString withReason(const QString &message, const Failure &failure)
{
    if (!failure.failed())
        return message;
    // Works on a copy, so the failure keeps its text; "Disk full" becomes "Disk full.", and a text
    // already ending in a full stop stays as it is.
    QString reason = failure.errorText;
    if (!reason.endsWith(u'.'))
        reason += u'.';
    return message + QStringLiteral("\r\n\r\n") + reason;
}

NativePath join(const NativePath &folder, const NativePath &name)
{
    // A separator here would turn the relative "a" into "/a", a path from the root.
    if (folder.isEmpty())
        return name;
    if (folder.endsWith('/'))
        return folder + name;
    return folder + '/' + name;
}

QString shrankText()
{
    return QCoreApplication::translate("FileCopy", "The file became shorter while it was being copied");
}

QString sizeChangedText(qint64 found, qint64 expected)
{
    // Equal sizes would be reported as growth, so callers compare first: 90 found of 100 expected
    // is shorter, 110 grew.
    return found < expected ? shrankText()
                            : QCoreApplication::translate("FileCopy", "The file grew while it was being copied");
}

QString copySizeText(qint64 found, qint64 expected)
{
    //: %1 and %2 are numbers of bytes.
    return QCoreApplication::translate("FileCopy", "The copy on the medium holds %1 bytes, the original %2")
        .arg(found)
        .arg(expected);
}

QString notRegularText()
{
    return QCoreApplication::translate("FileCopy", "Not a regular file");
}

// For a source whose size still matches but whose modification time moved.
QString changedText()
{
    return QCoreApplication::translate("FileCopy", "The file changed while it was being copied");
}

}  // namespace FileCopy
