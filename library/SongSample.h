// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

// A sample of a song's own bytes: a few blocks of its largest file, hashed.
// Names, sizes and times say when a song has changed, but not which song it
// is: every card has a SONG0000, recorders without a running clock stamp
// every file alike, and `cp -p` keeps times. The sample is recorded in a
// backup's manifest and read again from the card when the song's state is
// told, at the cost of three small reads per song.
namespace SongSample {

// Bytes read at the start, in the middle and at the end of the sampled file.
inline constexpr qint64 BlockBytes = 32 * 1024;

// Whether `a` (size `aSize`) is sampled rather than `b`: the larger file, or
// of two the same size the first by path (letter case aside), so that the
// song and its backup pick the same file.
bool isPreferred(const QString &aKey, qint64 aSize, const QString &bKey, qint64 bSize);

// The file of `files` that a song's sample is taken of, by isPreferred over
// the regular files; nullptr when there is none. `key` gives a file's path in
// lower case, `size` its bytes, `isLink` whether it is a link.
template <typename File, typename Key, typename Size, typename IsLink>
const File *sampledFile(const std::vector<File> &files, Key key, Size size, IsLink isLink)
{
    const File *sampled = nullptr;
    QString sampledKey;
    for (const File &file : files) {
        if (isLink(file))
            continue;
        QString fileKey = key(file);
        if (!sampled || isPreferred(fileKey, size(file), sampledKey, size(*sampled))) {
            sampled = &file;
            sampledKey = std::move(fileKey);
        }
    }
    return sampled;
}

// The sample of the regular file `path` (links are not followed): XXH3 over
// its size and its blocks at the start, middle and end, or over all of it
// when it is no larger than three blocks. False, with the system's reason in
// `error`, when it cannot be read.
bool readFile(const QString &path, quint64 &sample, QString *error = nullptr);

}  // namespace SongSample
