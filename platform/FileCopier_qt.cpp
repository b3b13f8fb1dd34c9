// SPDX-License-Identifier: GPL-3.0-or-later
// FileCopier through Qt's file classes: every byte passes through the
// buffer.
#include "platform/FileCopyInternal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace FileCopy {

namespace {

Failure notRegular(const NativePath &path)
{
    return Failure{path, notRegularText()};
}

FileCopier::RescueIo rescueIoOf(QFile &in, QFile &out)
{
    return FileCopier::RescueIo{[&in](char *bytes, qint64 length, qint64 offset, int &error) {
                                    error = 0;
                                    return in.seek(offset) ? in.read(bytes, length) : qint64(-1);
                                },
                                [&out](const char *bytes, qint64 length, qint64 offset) {
                                    return out.seek(offset) && out.write(bytes, length) == length;
                                },
                                [&out](qint64 size) { return out.resize(size); }};
}

// A file rewritten in place keeps its size: its time tells. Looked up
// afresh, as the open file's answers may be cached.
Failure changedWhileCopied(const NativePath &source, qint64 sizeBefore, const QDateTime &timeBefore)
{
    const QFileInfo after(source);
    if (after.size() != sizeBefore)
        return Failure{source, sizeChangedText(after.size(), sizeBefore)};
    if (after.lastModified() != timeBefore)
        return Failure{source, changedText()};
    return {};
}

// A write may take only part of a block (a disk that is nearly full); the
// next one then fails with the system's reason.
bool writeAll(QFile &out, const char *bytes, qint64 length)
{
    while (length > 0) {
        const qint64 written = out.write(bytes, length);
        if (written <= 0)
            return false;
        bytes += written;
        length -= written;
    }
    return true;
}

}  // namespace

bool FileCopier::mediumAnswers() const
{
    if (m_probeOffset < 0)
        return true;
    QFile probe(m_probePath);
    char bytes[RescuePiece];
    return probe.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && probe.seek(m_probeOffset)
        && probe.read(bytes, RescuePiece) >= 0;
}

FileCopier::Result FileCopier::copyLost(const NativePath &destination, qint64 expectedSize, Failure &result,
                                        quint64 &checksum)
{
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        result = Failure{destination, out.errorString()};
        return Result::Failed;
    }
    buffer().startHash();
    const RescueIo io{{}, {}, [&](qint64 size) { return out.resize(size); }};
    if (!loseRest(io, 0, expectedSize)) {
        result = Failure{destination, out.errorString()};
        return Result::Failed;
    }
    out.close();
    checksum = buffer().hashValue();
    return Result::Done;
}

// Qt's file classes do not tell a read error from other failures of a
// read; a file that opened and then fails to read counts as one.
FileCopier::Result FileCopier::copy(const NativePath &source, const NativePath &destination, qint64 expectedSize,
                                    const std::function<bool(qint64)> &beforeBlock, Failure &result, quint64 &checksum)
{
    startFile(source);
    if (m_rescue && m_sourceGone)
        return copyLost(destination, expectedSize, result, checksum);
    if (const QFileInfo before(source); before.isSymLink() || (before.exists() && !before.isFile())) {
        result = notRegular(source);
        return Result::Failed;
    }
    // Unbuffered: the blocks are large anyway, and a failed write then keeps
    // the system's reason ("No space left on device").
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result = Failure{source, in.errorString()};
        return Result::Failed;
    }
    const qint64 sizeBefore = in.size();
    const QDateTime timeBefore = in.fileTime(QFileDevice::FileModificationTime);
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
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
        if (moved < 0 && m_rescue && copied < expectedSize) {
            bool ended = false;
            copied = rescueFrom(rescueIoOf(in, out), copied, expectedSize, ended);
            if (copied < 0) {
                result = Failure{destination, out.errorString()};
                return Result::Failed;
            }
            if (ended)
                break;
            in.seek(copied);
            out.seek(copied);
            continue;
        }
        if (moved < 0) {
            result = Failure{source, in.errorString()};
            result.unreadable = true;
            return Result::Failed;
        }
        if (moved == 0)
            break;
        block.addToHash(block.bytes.get(), moved);
        if (!writeAll(out, block.bytes.get(), moved)) {
            result = Failure{destination, out.errorString()};
            return Result::Failed;
        }
        if (m_rescue)
            noteGood(copied);
        copied += moved;
        countContentBytesRead(moved);
    }
    if (copied != expectedSize) {
        result = Failure{source, sizeChangedText(copied, expectedSize)};
        return Result::Failed;
    }
    // A card that went cannot tell whether its file changed.
    if (Failure changed = m_sourceGone ? Failure{} : changedWhileCopied(source, sizeBefore, timeBefore);
        changed.failed()) {
        result = changed;
        return Result::Failed;
    }
    checksum = block.hashValue();
    // After the last write, which would otherwise set the time anew. A file
    // system that cannot keep it still holds the right bytes.
    out.setFileTime(timeBefore, QFileDevice::FileModificationTime);
#ifdef Q_OS_WIN
    if (::_commit(out.handle()) != 0) {
        result = Failure{destination,
                         QCoreApplication::translate("FileCopy", "The file could not be written to its medium")};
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
                                      const std::function<bool(qint64)> &beforeBlock, Failure &result, ReadAhead *ahead)
{
    Q_UNUSED(ahead);
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        result = notRegular(path);
        return Result::Failed;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result = Failure{path, file.errorString()};
        return Result::Failed;
    }
    if (file.size() != expectedSize) {
        result = Failure{path, copySizeText(file.size(), expectedSize)};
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
        countContentBytesRead(moved);
    }
    if (read != expectedSize || block.hashValue() != expectedChecksum) {
        result = Failure{path, mismatchText()};
        result.differs = true;
        return Result::Failed;
    }
    return Result::Done;
}

}  // namespace FileCopy
