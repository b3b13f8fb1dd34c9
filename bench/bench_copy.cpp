// SPDX-License-Identifier: GPL-3.0-or-later
// Copies a song folder with the copy engine, as a transfer does: into a
// folder created for it, durable when the engine returns. The destination
// must not exist yet.
#include "BenchSupport.h"
#include "transfer/FolderCopier.h"

#include <QDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    const BenchArguments arguments = ParseBenchArguments(argc, argv, 2, "<source folder> <new destination folder> [--verify]");
    if (arguments.flags.contains(QStringLiteral("--verify"))) {
        // The engine copies without reading back; there is nothing to time yet.
        std::fprintf(stderr, "the copy engine has no verification\n");
        return 3;
    }
    const QString source = arguments.positional.at(0);
    const QString destination = arguments.positional.at(1);
    if (!QDir().mkdir(destination)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(destination));
        return 1;
    }
    FolderCopier copier(source, destination);
    const CopyOutcome outcome = copier.run();
    if (!outcome.succeeded()) {
        std::fprintf(stderr, "%s\n", qPrintable(outcome.describe()));
        return 1;
    }
    std::printf("%u files, %lld bytes\n", outcome.files, static_cast<long long>(outcome.bytes));
    return 0;
}
