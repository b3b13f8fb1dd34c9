// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CorvaneApplication.h"
#include "app/ErrorHandler.h"
#include "app/MainForm.h"
#include "app/QtMessagePresenter.h"
#include "app/ShellOpener.h"
#include "card/CardInfo.h"
#include "library/SongBackups.h"
#include "platform/RunTime.h"
#include "platform/Volumes.h"

#include <QTimer>

int main(int argc, char *argv[])
{
    // The two program-wide objects exist before any window and outlive them all.
    cSongBackups SongBackups;
    Dravelle_Info CardInfo;

    QtMessagePresenter messages;
    CorvaneApplication app(argc, argv, messages);

    SystemVolumeSource volumes;
    ShellOpener shell;
    const CorvaneServices services{SongBackups, CardInfo, messages, volumes, shell, DiskFree};
    try {
        TForm1 Form1(services);
        messages.setParentWindow(&Form1);
        Form1.CreateDialogs();
        Form1.show();
        // For timing the start-up (scripts/bench): end once the window is up,
        // without closing it, so that the stored placement stays as it was.
        if (qEnvironmentVariableIntValue("CORVANE_EXIT_WHEN_SHOWN") == 1)
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        app.exec();
    } catch (const CorvaneError &error) {
        ShowError(messages, error.message());
    } catch (const std::exception &error) {
        ShowError(messages, QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
