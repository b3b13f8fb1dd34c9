// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"
#include "common/Translations.h"
#include "common/Version.h"

#include <QCoreApplication>

#include <clocale>

namespace {
// Whether the run prints JSON: read by other programs, so it is never
// translated, and no translator is loaded for such a run at all. Anything
// after "--" is an operand, not an option.
bool asksForJson(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--"))
            return false;
        if (arguments.at(i) == QLatin1String("--json"))
            return true;
    }
    return false;
}
}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvane-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(CorvaneVersion));
    // The language chosen in the window's Preferences (the settings are
    // shared), else the system's.
    if (!asksForJson(QCoreApplication::arguments()))
        Translations::Install(Translations::ChosenLanguage());
    else
        // The system's reasons for a failure (strerror, errorString) in
        // English too. After the application object, which set the locale
        // from the environment.
        std::setlocale(LC_MESSAGES, "C");
    return RunCommandLine(QCoreApplication::arguments());
}
