// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SongSample.h"

#include "platform/Xxh3.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <array>
#include <memory>

namespace SongSample {

bool isPreferred(const QString &aKey, qint64 aSize, const QString &bKey, qint64 bSize)
{
    // The comparison is case-sensitive, so both keys must already be lower case. With size and key
    // equal it answers false, and sampledFile keeps the file it met first.
    return aSize != bSize ? aSize > bSize : aKey < bKey;
}

bool readFile(const QString &path, quint64 &sample, QString *error)
{
    const auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    const QFileInfo info(path);
    // Tested before opening, because QFile would follow the link and sample its target.
    if (info.isSymLink())
        return fail(QCoreApplication::translate("BackupManifest", "Is a symbolic link"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    const qint64 size = file.size();
    std::array<qint64, 3> starts{0, 0, 0};
    qint64 length = size;
    int blocks = 1;
    // Up to 98304 bytes the file is hashed whole as one block. Above that the three blocks never
    // overlap: for 100000 bytes they start at 0, 32768 (33616 rounded down) and 67232.
    if (size > 3 * BlockBytes) {
        // The middle block starts on a 4 KiB boundary, as the medium reads it.
        starts = {0, ((size - BlockBytes) / 2) & ~qint64(4095), size - BlockBytes};
        length = BlockBytes;
        blocks = 3;
    }
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> hash(XXH3_createState(), &XXH3_freeState);
    if (!hash)
        return fail(QCoreApplication::translate("BackupManifest", "There is not enough memory"));
    XXH3_64bits_reset(hash.get());
    // Hashing the size first separates files that differ only between the blocks and in length;
    // the fixed byte order keeps recorded samples comparable across machines.
    const quint64 sizeBytes = qToLittleEndian(quint64(size));
    XXH3_64bits_update(hash.get(), &sizeBytes, sizeof sizeBytes);
    QByteArray block(length, Qt::Uninitialized);
    for (int i = 0; i < blocks; ++i) {
        if (!file.seek(starts[size_t(i)]))
            return fail(file.errorString());
        qint64 got = 0;
        // A read may return fewer bytes than asked. An empty file skips this loop, so its sample
        // covers the size alone.
        while (got < length) {
            const qint64 read = file.read(block.data() + got, length - got);
            if (read < 0)
                return fail(file.errorString());
            if (read == 0)
                //: A file that became shorter while it was read.
                return fail(QCoreApplication::translate("SongStates", "It changed while it was read"));
            got += read;
        }
        XXH3_64bits_update(hash.get(), block.constData(), size_t(length));
    }
    // Assigned only here, so a failed call leaves the caller's value untouched.
    sample = XXH3_64bits_digest(hash.get());
    return true;
}

}  // namespace SongSample
