// SPDX-License-Identifier: GPL-3.0-or-later
// Verify Library as the window runs it: the check on a worker behind the
// progress dialog over a shown main window, then the list of results built
// in the result dialog. Compared with `corvane-cli verify` on the same
// library. Prints the summary's first line.
#include "BenchSupport.h"
#include "app/dialogs/VerifyLibraryForm.h"

#include <QApplication>
#include <QMainWindow>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const BenchArguments arguments = ParseBenchArguments(argc, argv, 1, "<library folder> [--repeat N]");
    QMainWindow window;
    window.resize(1000, 460);
    window.show();
    QString heading;
    for (int i = 0; i < arguments.repeat; ++i) {
        QString error;
        // The window's own delay before the progress dialog shows.
        const VerificationSummary summary =
            RunLibraryVerification(&window, arguments.positional.at(0), QString(), 500, {}, &error).library;
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        TFormVerifyLibrary dialog(&window);
        dialog.showSummary(summary);
        heading = summary.heading();
    }
    std::printf("%s\n", qPrintable(heading));
    return 0;
}
