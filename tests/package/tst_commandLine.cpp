// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help and --version print on the terminal
// without a window and without a display; Qt's own options are taken; any
// other option or argument ends the program with a message.
#include "InstalledProgram.h"
#include "common/Version.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTest>

using InstalledProgram::Run;

// Runs the program at CORVANE_PROGRAM once for each row of a table and compares its exit code,
// output and errors with the row. options_data() fills the columns and options() fetches them by
// name, so the two must agree on names and types. Each run has a fresh home and the row's
// platform, and CORVANE_EXIT_WHEN_SHOWN is always set, so that a window ends the run instead of
// holding it until the time limit.
class tst_commandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void options_data();
    void options();
};

void tst_commandLine::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    // "xcb" with no display: the program fails at once if it makes a window.
    // "offscreen" with CORVANE_EXIT_WHEN_SHOWN: a window ends the run with 0.
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("exitCode");
    // Texts that must all be in stdout. An empty list is a check as well: stdout must then be
    // empty.
    QTest::addColumn<QStringList>("inOutput");
    // Text that stderr must contain. When it is empty, stderr is left unchecked, except in the xcb
    // rows that expect exit code 0.
    QTest::addColumn<QString>("inErrors");

    // The line end belongs to the text looked for: without it, version 1.2 would also be found in
    // "Corvane 1.20".
    const QString version = QStringLiteral("Corvane ") + QString::fromLatin1(CorvaneVersion) + QLatin1Char('\n');
    // Each piece is looked for on its own. The usage line is split in two because the program's
    // name stands between the pieces.
    const QStringList help = {QStringLiteral("Usage: "),        QStringLiteral(" [options]\n"),
                              QStringLiteral("BOSS BR-series"), QStringLiteral("-h, --help"),
                              QStringLiteral("--help-all"),     QStringLiteral("-v, --version")};
    const QString xcb = QStringLiteral("xcb");
    const QString offscreen = QStringLiteral("offscreen");

    QTest::newRow("--version") << QStringList{"--version"} << xcb << 0 << QStringList{version} << QString();
    QTest::newRow("-v") << QStringList{"-v"} << xcb << 0 << QStringList{version} << QString();
    QTest::newRow("--help") << QStringList{"--help"} << xcb << 0 << help << QString();
    QTest::newRow("-h") << QStringList{"-h"} << xcb << 0 << help << QString();
    QTest::newRow("--help-all, with Qt's options")
        << QStringList{"--help-all"} << xcb << 0
        << (help + QStringList{"--platform <platformName[:options]>", "--reverse"}) << QString();
    QTest::newRow("--version after a Qt option")
        << QStringList{"-platform", "offscreen", "--version"} << xcb << 0 << QStringList{version} << QString();
    QTest::newRow("--version wins over --help")
        << QStringList{"--help", "--version"} << xcb << 0 << QStringList{version} << QString();

    QTest::newRow("no options: the window") << QStringList{} << offscreen << 0 << QStringList{} << QString();
    QTest::newRow("a Qt option: the window")
        << QStringList{"-style", "fusion"} << offscreen << 0 << QStringList{} << QString();
    // Exit code 1 also shows that no window was reached, since a window would have ended the run
    // with 0.
    QTest::newRow("an unknown option") << QStringList{"--backup-all"} << offscreen << 1 << QStringList{}
                                       << QStringLiteral("Unknown option 'backup-all'.");
    QTest::newRow("an unknown short option")
        << QStringList{"-x"} << offscreen << 1 << QStringList{} << QStringLiteral("Unknown option 'x'.");
    QTest::newRow("a folder argument") << QStringList{"/media/card"} << offscreen << 1 << QStringList{}
                                       << QStringLiteral("Corvane takes no file or folder arguments: /media/card");
}

void tst_commandLine::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, exitCode);
    QFETCH(QStringList, inOutput);
    QFETCH(QString, inErrors);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = InstalledProgram::userEnvironment(home.path());
    // These two come after userEnvironment(), which sets the platform to offscreen and removes
    // CORVANE_EXIT_WHEN_SHOWN.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("CORVANE_EXIT_WHEN_SHOWN"), QStringLiteral("1"));

    const Run run = InstalledProgram::run(QStringLiteral(CORVANE_PROGRAM), arguments, environment);
    // Checked before the exit code, which says nothing useful about a run that was killed or never
    // started.
    QVERIFY2(run.finished, qPrintable(run.describe()));
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.describe()));
    const QString out = QString::fromLocal8Bit(run.out);
    if (inOutput.isEmpty())
        QVERIFY2(out.isEmpty(), qPrintable(run.describe()));
    for (const QString &expected : inOutput)
        QVERIFY2(out.contains(expected), qPrintable(QStringLiteral("missing \"%1\"; ").arg(expected) + run.describe()));
    if (!inErrors.isEmpty())
        QVERIFY2(QString::fromLocal8Bit(run.err).contains(inErrors), qPrintable(run.describe()));
    // These runs only print and end, so a word on stderr, such as a complaint about the missing
    // display, is a fault. Rows that show a window or expect an error are not held to this.
    if (exitCode == 0 && platform == QStringLiteral("xcb"))
        QVERIFY2(run.err.isEmpty(), qPrintable(run.describe()));
}

// The test itself needs no display, only a QCoreApplication; windows are a matter of the child
// process.
QTEST_GUILESS_MAIN(tst_commandLine)
#include "tst_commandLine.moc"
