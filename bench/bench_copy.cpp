// SPDX-License-Identifier: GPL-3.0-or-later
// Copies a song folder with the copy engine, as a transfer does: into a
// folder created for it, flushed to the disk and then read back and checked.
// The destination must not exist yet. Prints the files and bytes copied,
// then the milliseconds from the start of the program until the copy was
// durable (the engine turns to reading it back) and until the end.
#include "BenchSupport.h"
#include "transfer/FolderCopier.h"

#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    const BenchArguments arguments = ParseBenchArguments(argc, argv, 2, "<source folder> <new destination folder>");
    const QString source = arguments.positional.at(0);
    const QString destination = arguments.positional.at(1);
    if (!QDir().mkdir(destination)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(destination));
        return 1;
    }
    FolderCopier copier(source, destination);
    // Sent on this thread, so the time is taken as the phase changes.
    qint64 durableMs = -1;
    QObject::connect(&copier, &FolderCopier::progress, [&](const CopyProgress &progress) {
        if (durableMs < 0 && progress.phase == CopyProgress::Phase::Verifying)
            durableMs = clock.elapsed();
    });
    const CopyOutcome outcome = copier.run();
    const qint64 totalMs = clock.elapsed();
    if (!outcome.succeeded()) {
        std::fprintf(stderr, "%s\n", qPrintable(outcome.describe()));
        return 1;
    }
    std::printf("%u files, %lld bytes, durable after %lld ms, done after %lld ms\n", outcome.files,
                static_cast<long long>(outcome.bytes), static_cast<long long>(durableMs),
                static_cast<long long>(totalMs));
    return 0;
}
