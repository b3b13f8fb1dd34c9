// SPDX-License-Identifier: GPL-3.0-or-later
// FileCopier's buffer and texts; copy() and verify() are in
// FileCopier_posix.cpp or FileCopier_qt.cpp.
#include "platform/FileCopyInternal.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace FileCopy {

namespace {

// After so many lost pieces in a row the rescue asks whether the medium
// still answers at all, so that a card that died is not read to its end
// piece by piece.
constexpr int LostPiecesBeforeProbe = 64;

}  // namespace

bool isGoneError(int error)
{
    switch (error) {
    case ENODEV:
    case ENXIO:
    case ENOTCONN:
    case ESHUTDOWN:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
        return true;
    default:
        return false;
    }
}

bool isReadError(int error)
{
    return error == EIO || error == EBADMSG || error == ETIMEDOUT || isGoneError(error);
}

qint64 FileCopier::lostBytes() const
{
    qint64 bytes = 0;
    for (const LostRange &range : m_lost)
        bytes += range.length;
    return bytes;
}

void FileCopier::startFile(const NativePath &source)
{
    m_lost.clear();
    m_source = source;
}

void FileCopier::noteGood(qint64 offset)
{
    // The probe of a medium that seems dead reads what it gave last.
    if (m_probePath != m_source)
        m_probePath = m_source;
    m_probeOffset = offset;
}

void FileCopier::noteLost(qint64 offset, qint64 length)
{
    if (!m_lost.empty() && m_lost.back().offset + m_lost.back().length == offset)
        m_lost.back().length += length;
    else
        m_lost.push_back(LostRange{offset, length});
}

qint64 FileCopier::rescueRange(const RescueIo &io, qint64 offset, qint64 length)
{
    Buffer &block = buffer();
    char *bytes = block.bytes.get();
    int lostInARow = 0;
    qint64 done = 0;
    while (done < length) {
        const qint64 at = offset + done;
        // Pieces on the medium's own 4 KiB boundaries, so that one bad
        // sector spoils one piece.
        const qint64 piece = std::min(RescuePiece - at % RescuePiece, length - done);
        qint64 got = -1;
        for (int attempt = 0; attempt < RescueTries && got < 0 && !m_sourceGone; ++attempt) {
            int error = 0;
            ++m_rescueReads;
            m_rescueBytesRead += piece;
            got = io.readAt(bytes, piece, at, error);
            if (got < 0 && isGoneError(error))
                m_sourceGone = true;
        }
        if (got == 0)
            return done;  // the end of the file
        if (got > 0) {
            block.addToHash(bytes, got);
            if (!io.writeAt(bytes, got, at))
                return -1;
            countContentBytesRead(got);
            noteGood(at);
            lostInARow = 0;
            done += got;
            continue;
        }
        if (m_sourceGone)
            return done;
        std::memset(bytes, 0, size_t(piece));
        block.addToHash(bytes, piece);
        if (!io.writeAt(bytes, piece, at))
            return -1;
        noteLost(at, piece);
        done += piece;
        if (++lostInARow % LostPiecesBeforeProbe == 0 && !mediumAnswers())
            m_sourceGone = true;
    }
    return done;
}

qint64 FileCopier::rescueFrom(const RescueIo &io, qint64 at, qint64 expectedSize, bool &ended)
{
    // The rest of the area read in pieces; beyond it, big blocks again,
    // until the next failure.
    const qint64 spanEnd = std::min(expectedSize, (at / RescueSpan + 1) * RescueSpan);
    const qint64 rescued = rescueRange(io, at, spanEnd - at);
    if (rescued < 0)
        return -1;
    const qint64 reached = at + rescued;
    if (m_sourceGone) {
        ended = true;
        return loseRest(io, reached, expectedSize) ? expectedSize : -1;
    }
    ended = reached < spanEnd;
    return reached;
}

bool FileCopier::loseRest(const RescueIo &io, qint64 from, qint64 to)
{
    if (to <= from)
        return true;
    Buffer &block = buffer();
    std::memset(block.bytes.get(), 0, size_t(BlockSize));
    for (qint64 at = from; at < to; at += BlockSize)
        block.addToHash(block.bytes.get(), std::min(BlockSize, to - at));
    noteLost(from, to - from);
    // Cut first: bytes moved past `from` before the medium went are not in
    // the checksum.
    return io.extendTo(from) && io.extendTo(to);
}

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
