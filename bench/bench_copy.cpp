// SPDX-License-Identifier: GPL-3.0-or-later
// Copies a song folder with the copy engine, as a transfer does: into a
// folder created for it, flushed to the disk and then read back and checked.
// The destination must not exist yet. Prints the files and bytes copied,
// then the milliseconds from the start of the program until every file was
// written (handed to the system), until the copy was durable (the engine has
// flushed it and turns to the read-back that is still running) and until the
// end; with --phases also what the process had read from and written to the
// disk by then (/proc/self/io), to tell where the time of each phase goes.
#include "BenchSupport.h"
#include "transfer/FolderCopier.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstring>

namespace {

// The bytes that really went to and came from the block device so far.
struct DiskBytes {
    qint64 read = -1;
    qint64 written = -1;
};

DiskBytes diskBytes()
{
    DiskBytes bytes;
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return bytes;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("read_bytes: "))
            bytes.read = line.mid(12).toLongLong();
        else if (line.startsWith("write_bytes: "))
            bytes.written = line.mid(13).toLongLong();
    }
    return bytes;
}

}  // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    bool phases = false;
    // --phases is this driver's own; the rest is the common command line.
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--phases") == 0)
            phases = true;
        else
            rest.push_back(argv[i]);
    }
    const BenchArguments arguments =
        ParseBenchArguments(int(rest.size()), rest.data(), 2, "[--phases] <source folder> <new destination folder>");
    const QString source = arguments.positional.at(0);
    const QString destination = arguments.positional.at(1);
    if (!QDir().mkdir(destination)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(destination));
        return 1;
    }
    FolderCopier copier(source, destination);
    // Sent on this thread, so the time is taken as the phase changes.
    qint64 writtenMs = -1;
    qint64 durableMs = -1;
    DiskBytes atWritten;
    DiskBytes atDurable;
    QObject::connect(&copier, &FolderCopier::progress, [&](const CopyProgress &progress) {
        if (progress.phase == CopyProgress::Phase::Copying && progress.filesTotal > 0
            && progress.filesDone == progress.filesTotal && writtenMs < 0) {
            writtenMs = clock.elapsed();
            if (phases)
                atWritten = diskBytes();
        }
        if (durableMs < 0 && progress.phase == CopyProgress::Phase::Verifying) {
            durableMs = clock.elapsed();
            if (phases)
                atDurable = diskBytes();
        }
    });
    const CopyOutcome outcome = copier.run();
    const qint64 totalMs = clock.elapsed();
    if (!outcome.succeeded()) {
        std::fprintf(stderr, "%s\n", qPrintable(outcome.describe()));
        return 1;
    }
    std::printf("%u files, %lld bytes, written after %lld ms, durable after %lld ms, done after %lld ms\n",
                outcome.files, static_cast<long long>(outcome.bytes), static_cast<long long>(writtenMs),
                static_cast<long long>(durableMs), static_cast<long long>(totalMs));
    if (phases) {
        const DiskBytes atEnd = diskBytes();
        const auto mb = [](qint64 bytes) { return double(bytes) / 1e6; };
        std::printf(
            "disk MB read / written: when written %.0f / %.0f, when durable %.0f / %.0f, at the end %.0f / %.0f\n",
            mb(atWritten.read), mb(atWritten.written), mb(atDurable.read), mb(atDurable.written), mb(atEnd.read),
            mb(atEnd.written));
    }
    return 0;
}
