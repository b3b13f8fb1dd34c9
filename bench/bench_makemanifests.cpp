// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture maker for the song-state benchmark: gives every backup folder
// "<song folder> - <n>" of a library the manifest that Corvane writes when it
// makes a backup, from the files of its BR folder. Not timed.
#include "BenchSupport.h"
#include "card/SongFolderFiles.h"
#include "library/BackupManifest.h"
#include "library/SongSample.h"
#include "platform/FolderListing.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    const BenchArguments arguments = ParseBenchArguments(argc, argv, 1, "<library folder>");
    // An empty argument would be the current folder: never write there by mistake.
    if (arguments.positional.at(0).isEmpty() || !QFileInfo(arguments.positional.at(0)).isDir()) {
        std::fprintf(stderr, "no such library folder: \"%s\"\n", qPrintable(arguments.positional.at(0)));
        return 2;
    }
    // Absolute, so that each file's path comes out relative to its BR
    // folder (QDir::relativeFilePath leaves a relative path as it is).
    const QDir library(QFileInfo(arguments.positional.at(0)).absoluteFilePath());
    int written = 0;
    for (const QString &name : library.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = library.filePath(name);
        const QString br = folder + QStringLiteral("/BR");
        BackupManifest manifest;
        manifest.created = QDateTime::currentDateTimeUtc();
        manifest.cardLabel = QStringLiteral("BOSS_BR-800");
        manifest.cardModel = QStringLiteral("BR-800");
        manifest.songFolder = name.section(QStringLiteral(" - "), 0, 0);
        QByteArray songInfo;
        if (ReadSongInfoBytes(FolderListing(br, FolderListing::Times::Skip), songInfo))
            manifest.songName =
                FixedText(songInfo, SongInfoLayout::SongNameOffset, SongInfoLayout::SongNameLength).trimmed();
        manifest.songTitle = ReadSongTitle(br).trimmed();
        QDirIterator files(br, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            ManifestFile file;
            file.path = QDir(br).relativeFilePath(path);
            file.modified = QFileInfo(path).lastModified().toUTC();
            QString error;
            if (!FileChecksum(path, file.xxh3, file.size, &error)) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
                return 1;
            }
            manifest.files.push_back(file);
        }
        std::sort(manifest.files.begin(), manifest.files.end(),
                  [](const ManifestFile &a, const ManifestFile &b) { return a.path < b.path; });
        // The sample that ties the backup to its song, as a backup records it.
        const ManifestFile *sampled = SongSample::sampledFile(
            manifest.files, [](const ManifestFile &file) { return file.path.toLower(); },
            [](const ManifestFile &file) { return file.size; }, [](const ManifestFile &file) { return file.isLink; });
        QString error;
        if (sampled) {
            manifest.sample.path = sampled->path;
            if (!SongSample::readFile(br + u'/' + sampled->path, manifest.sample.xxh3, &error)) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(sampled->path), qPrintable(error));
                return 1;
            }
        }
        if (!WriteBackupManifest(folder, manifest, &error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(folder), qPrintable(error));
            return 1;
        }
        ++written;
    }
    std::printf("%d manifests\n", written);
    return 0;
}
