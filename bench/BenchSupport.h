// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The command line of a benchmark driver: positional arguments and the
// repeat count ("--repeat N", for profiling; 1 when absent).
struct BenchArguments {
    QStringList positional;
    int repeat = 1;
};

// Parses argv; prints the usage and exits with 2 when the positional count
// differs from `expected`.
BenchArguments ParseBenchArguments(int argc, char *argv[], int expected, const char *usage);
