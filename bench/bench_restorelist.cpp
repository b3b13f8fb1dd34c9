// SPDX-License-Identifier: GPL-3.0-or-later
// File → Restore Songs as the window opens it: the library's backups read
// from its listing and their manifests, the card's own backups read as far
// as the list shows them (ReadRestoreRows, on a worker as in the window),
// then the dialog's list filled and shown over a shown main window. Prints
// how many backups were listed and how many of them are the card's.
#include "BenchSupport.h"
#include "app/dialogs/RestoreSongsForm.h"
#include "app/widgets/WorkWithProgress.h"

#include <QApplication>
#include <QMainWindow>
#include <QTableWidget>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const BenchArguments arguments =
        ParseBenchArguments(argc, argv, 3, "<library folder> <card label> <card's songs folder> [--repeat N]");
    const QString library = arguments.positional.at(0);
    const QString label = arguments.positional.at(1);
    QMainWindow window;
    window.resize(1000, 460);
    window.show();
    int listed = 0;
    int shown = 0;
    for (int i = 0; i < arguments.repeat; ++i) {
        std::vector<RestoreRow> rows;
        RunOnWorker([&] { rows = ReadRestoreRows(library, label); }, [] {});
        listed = int(rows.size());
        TFormRestoreSongs dialog(&window);
        dialog.setRows(std::move(rows), arguments.positional.at(2), -1, label);
        dialog.show();
        QApplication::processEvents();
        shown = dialog.BackupList->rowCount();
    }
    std::printf("%d backups listed, %d of the card\n", listed, shown);
    return 0;
}
