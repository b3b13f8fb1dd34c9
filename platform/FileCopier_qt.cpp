// SPDX-License-Identifier: GPL-3.0-or-later
// FileCopier through Qt's file classes: every byte passes through the
// buffer.
#include "platform/FileCopyInternal.h"

#include <QDateTime>
#include <QFile>
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace FileCopy {

FileCopier::Result FileCopier::copy(const NativePath &source, const NativePath &destination,
                                    qint64 expectedSize,
                                    const std::function<bool(qint64)> &beforeBlock, Failure &result,
                                    quint64 &checksum)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        result = Failure{source, in.errorString()};
        return Result::Failed;
    }
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        result = Failure{destination, out.errorString()};
        return Result::Failed;
    }
    Buffer &block = buffer();
    block.startHash();
    qint64 copied = 0;
    for (;;) {
        if (beforeBlock && !beforeBlock(copied))
            return Result::Stopped;
        const qint64 moved = in.read(block.bytes.get(), BlockSize);
        if (moved < 0) {
            result = Failure{source, in.errorString()};
            return Result::Failed;
        }
        if (moved == 0)
            break;
        block.addToHash(block.bytes.get(), moved);
        if (out.write(block.bytes.get(), moved) != moved) {
            result = Failure{destination, out.errorString()};
            return Result::Failed;
        }
        copied += moved;
    }
    if (copied != expectedSize) {
        result = Failure{source, sizeChangedText(copied, expectedSize)};
        return Result::Failed;
    }
    checksum = block.hashValue();
    out.setFileTime(in.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime);
    if (!out.flush()) {
        result = Failure{destination, out.errorString()};
        return Result::Failed;
    }
#ifdef Q_OS_WIN
    if (::_commit(out.handle()) != 0) {
        result = Failure{destination, QStringLiteral("The file could not be written to its medium")};
        return Result::Failed;
    }
#endif
    out.close();
    if (out.error() != QFileDevice::NoError) {
        result = Failure{destination, out.errorString()};
        return Result::Failed;
    }
    return Result::Done;
}

// Without a way to drop cached pages here, the read-back may come from memory.
FileCopier::Result FileCopier::verify(const NativePath &path, qint64 expectedSize, quint64 expectedChecksum,
                                      const std::function<bool(qint64)> &beforeBlock, Failure &result)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result = Failure{path, file.errorString()};
        return Result::Failed;
    }
    Buffer &block = buffer();
    block.startHash();
    qint64 read = 0;
    for (;;) {
        if (beforeBlock && !beforeBlock(read))
            return Result::Stopped;
        const qint64 moved = file.read(block.bytes.get(), BlockSize);
        if (moved < 0) {
            result = Failure{path, file.errorString()};
            return Result::Failed;
        }
        if (moved == 0)
            break;
        block.addToHash(block.bytes.get(), moved);
        read += moved;
    }
    if (read != expectedSize || block.hashValue() != expectedChecksum) {
        result = Failure{path, mismatchText()};
        return Result::Failed;
    }
    return Result::Done;
}

}  // namespace FileCopy
