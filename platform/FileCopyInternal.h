// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the two implementations of the file copy share (FileCopy_posix.cpp,
// FileCopy_qt.cpp and their FileCopier files); not for use outside
// platform/.

#include "platform/FileCopy.h"
#include "platform/Xxh3.h"

#include <cstddef>
#include <memory>
#include <new>

namespace FileCopy {

// The block buffer and the running checksum of the file being copied or
// checked. XXH3 hashes far faster than a card or disk delivers, so hashing
// the block already in memory costs next to nothing. Page-aligned: the
// kernel's copies into a buffer 16 bytes off a page took twice as long.
struct FileCopier::Buffer {
    static constexpr size_t Alignment = 4096;
    struct Free {
        void operator()(char *bytes) const { ::operator delete[](bytes, std::align_val_t(Alignment)); }
    };
    std::unique_ptr<char[], Free> bytes{
        static_cast<char *>(::operator new[](size_t(BlockSize), std::align_val_t(Alignment)))};
    XXH3_state_t *hash = XXH3_createState();
    ~Buffer() { XXH3_freeState(hash); }
    void startHash() { XXH3_64bits_reset(hash); }
    void addToHash(const char *data, qint64 length) { XXH3_64bits_update(hash, data, size_t(length)); }
    quint64 hashValue() const { return XXH3_64bits_digest(hash); }
};

// How a rescue reaches the file being copied: `readAt` returns the bytes
// read (0 at the end of the file) or -1 with `error` set; `writeAt` writes
// all of them or returns false with errno set; `extendTo` makes the copy
// that long, the new bytes zeros.
struct FileCopier::RescueIo {
    std::function<qint64(char *bytes, qint64 length, qint64 offset, int &error)> readAt;
    std::function<bool(const char *bytes, qint64 length, qint64 offset)> writeAt;
    std::function<bool(qint64 size)> extendTo;
};

// The failure text of a source whose size is not the one it had when the
// copy began: `found` bytes where `expected` were.
QString sizeChangedText(qint64 found, qint64 expected);
QString shrankText();
// A copy read back with another size than its original's.
QString copySizeText(qint64 found, qint64 expected);
QString notRegularText();
// A source rewritten in place: same size, another time.
QString changedText();

}  // namespace FileCopy
