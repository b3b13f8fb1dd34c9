// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CorvaneApplication.h"
#include "app/ErrorHandler.h"
#include "app/MainForm.h"
#include "app/QtMessagePresenter.h"
#include "app/ShellOpener.h"
#include "card/CardInfo.h"
#include "common/Translations.h"
#include "common/Version.h"
#include "library/SongBackups.h"
#include "platform/RunTime.h"
#include "platform/Volumes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>

namespace {
void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("Program",
                                    "Corvane keeps the songs of BOSS BR-series multitrack recorders safe: it lists "
                                    "the songs on the recorder's memory card beside the song backups on this "
                                    "computer and copies a song either way."));
    parser.addHelpOption();
    parser.addVersionOption();
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// --help and --version are answered on the terminal before the window
// application exists, so that they need no display. Other options are judged
// once QApplication has taken its own (-platform, -style, ...) out.
std::optional<int> answerWithoutWindow(int argc, char *argv[])
{
    QCommandLineParser parser;
    describeOptions(parser);
    const QStringList arguments = argumentsOf(argc, argv);
    parser.parse(arguments);
    QStringList asked{arguments.value(0, QStringLiteral("corvane"))};
    for (const QString &option : {QStringLiteral("version"), QStringLiteral("help-all"), QStringLiteral("help")}) {
        if (parser.isSet(option))
            asked.append(QStringLiteral("--") + option);
    }
    if (asked.size() == 1)
        return std::nullopt;

    // --help-all lists the window application's own options too, which exist
    // only with a window application; the offscreen platform needs no display.
    std::unique_ptr<QCoreApplication> app;
    if (parser.isSet(QStringLiteral("help-all"))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The help in the chosen language: described again now that it is loaded.
    Translations::Install(Translations::ChosenLanguage());
    QCommandLineParser translated;
    describeOptions(translated);
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString guide = FindUserGuide(programDir);
    //: %1 is the path of the user guide file.
    QString guideLine =
        QCoreApplication::translate("Program", "The user guide: %1").arg(QDir::toNativeSeparators(guide));
    if (guide.isEmpty()) {
        //: %1 is the path where the user guide file should be.
        guideLine = QCoreApplication::translate("Program", "The user guide was not found. It belongs at %1.")
                        .arg(QDir::toNativeSeparators(UserGuideLocation(programDir)));
    }
    translated.setApplicationDescription(translated.applicationDescription() + QStringLiteral("\n\n") + guideLine);
    translated.process(asked);  // prints and ends the program
    return 0;
}
}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(CorvaneVersion));
    if (const std::optional<int> exitCode = answerWithoutWindow(argc, argv))
        return *exitCode;

    // The two program-wide objects exist before any window and outlive them all.
    cSongBackups SongBackups;
    Dravelle_Info CardInfo;

    QtMessagePresenter messages;
    CorvaneApplication app(argc, argv, messages);
    // The language chosen in Preferences, else the system's; read once, so
    // that a new choice takes effect at the next start.
    Translations::Install(Translations::ChosenLanguage());
    {
        QCommandLineParser parser;
        describeOptions(parser);
        parser.process(app);  // an unknown option ends the program with a message
        if (!parser.positionalArguments().isEmpty()) {
            std::fprintf(
                stderr, "%s\n",
                //: %1 lists the arguments given on the command line.
                qPrintable(QCoreApplication::translate("Program", "Corvane takes no file or folder arguments: %1")
                               .arg(parser.positionalArguments().join(QLatin1Char(' ')))));
            return 1;
        }
    }

    SystemVolumeSource volumes;
    ShellOpener shell;
    const CorvaneServices services{SongBackups, CardInfo, messages, volumes, shell, DiskFree};
    try {
        TForm1 Form1(services);
        messages.setParentWindow(&Form1);
        Form1.show();
        // The dialogs are made once the window's first showing has been
        // drawn (the first timer runs after it, the second one pass later),
        // so that the window does not wait for five windows it does not show.
        QTimer::singleShot(0, &Form1, [&Form1] { QTimer::singleShot(0, &Form1, [&Form1] { Form1.CreateDialogs(); }); });
        // For timing the start-up (scripts/bench): end once the window is up,
        // without closing it, so that the stored placement stays as it was.
        if (qEnvironmentVariableIntValue("CORVANE_EXIT_WHEN_SHOWN") == 1)
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        // The same once both grids have been filled.
        if (qEnvironmentVariableIntValue("CORVANE_EXIT_WHEN_FILLED") == 1) {
            if (Form1.scansPending())
                QObject::connect(&Form1, &TForm1::scansLanded, &app, [] { QCoreApplication::exit(0); });
            else
                QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        }
        app.exec();
    } catch (const CorvaneError &error) {
        ShowError(messages, error.message());
    } catch (const std::exception &error) {
        ShowError(messages, QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
