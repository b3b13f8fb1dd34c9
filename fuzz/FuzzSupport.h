// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Shared by the fuzz targets: a scratch folder reused by every run of the
// process, input slicing and a check that turns a broken property into a
// crash that libFuzzer (or the corpus replay) reports.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace Fuzz {

// An empty folder of this process: made on the first call, emptied on every
// call (runs must not see each other's files). Ends without a separator.
QString freshScratchFolder();

bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);
bool makeFolder(const QString &path);
// A file of `size` bytes that takes no disk.
bool makeSizedFile(const QString &path, qint64 size);

// `name` with the letter case of each letter flipped where the next bit of
// `caseBits` is set (the bits repeat).
QString mixCase(const QString &name, quint32 caseBits);

// Takes bytes from the front of the input; past its end it yields zeros.
class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(reinterpret_cast<const char *>(data)), m_size(qsizetype(size)) { }
    quint8 byte();
    quint16 word();
    // Whatever is left.
    QByteArray rest();
    qsizetype remaining() const { return m_size - m_pos; }

private:
    const char *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
};

// The text with control characters and non-ASCII shown as \uXXXX, for
// messages about a broken property.
QString quoted(const QString &text);

[[noreturn]] void fail(const char *condition, const char *file, int line, const QString &detail);

}  // namespace Fuzz

#define FUZZ_CHECK(condition, detail)                                                                                  \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            Fuzz::fail(#condition, __FILE__, __LINE__, (detail));                                                      \
    } while (false)
