// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"
#include "common/Version.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvane-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(CorvaneVersion));
    return RunCommandLine(QCoreApplication::arguments());
}
