// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Sorts a benchmark's command line into a repeat count and positional arguments. An unknown
// option, a bad count or a wrong number of positionals prints the usage and ends the process with
// status 2, so the caller does not have to check.
BenchArguments ParseBenchArguments(int argc, char *argv[], int expected, const char *usage)
{
    BenchArguments arguments;
    bool valid = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) {
            arguments.repeat = std::atoi(argv[++i]);
            // atoi gives 0 for text that is no number, so "--repeat abc" is refused here too.
            valid = valid && arguments.repeat > 0;
        } else if (std::strncmp(argv[i], "--", 2) == 0) {
            valid = false;
        } else {
            arguments.positional.append(QFile::decodeName(argv[i]));
        }
    }
    if (!valid || arguments.positional.size() != expected) {
        std::fprintf(stderr, "usage: %s %s\n", argc > 0 ? argv[0] : "bench", usage);
        std::exit(2);
    }
    return arguments;
}
