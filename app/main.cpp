// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ErrorHandler.h"
#include "app/MainForm.h"
#include "app/QtMessagePresenter.h"
#include "app/ShellOpener.h"
#include "card/CardInfo.h"
#include "library/SongBackups.h"
#include "platform/RunTime.h"
#include "platform/Volumes.h"

#include <QApplication>
#include <QTimer>

namespace {
// The last line of defence: an error that escaped a handler is shown, and the
// program carries on, instead of unwinding through Qt.
class CorvaneApplication : public QApplication
{
public:
    CorvaneApplication(int &argc, char **argv, MessagePresenter &messages)
        : QApplication(argc, argv), m_messages(messages) {}

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const CorvaneError &error) {
            ShowError(m_messages, error.message());
        } catch (const std::exception &error) {
            ShowError(m_messages, QString::fromLocal8Bit(error.what()));
        }
        return false;
    }

private:
    MessagePresenter &m_messages;
};
}  // namespace

int main(int argc, char *argv[])
{
    // The two program-wide objects exist before any window and outlive them all.
    cSongBackups SongBackups;
    Dravelle_Info CardInfo;

    QtMessagePresenter messages;
    CorvaneApplication app(argc, argv, messages);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Corvane"));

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
