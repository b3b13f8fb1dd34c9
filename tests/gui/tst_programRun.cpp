// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, started the way a user starts it: main() builds the
// window, finds the card among the volumes, tidies what an interrupted
// transfer left and shows the window. Offscreen, with its own home and
// settings in a temporary folder and a simulated card.
#include "support/CardFixture.h"
#include "support/TestSupport.h"

#include "transfer/Staging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace CardFixture;

class TestProgramRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void startsOnASimulatedCard();
};

void TestProgramRun::startsOnASimulatedCard()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    QVERIFY(TestSupport::makeDir(home + QStringLiteral("/.config")));
    QVERIFY(TestSupport::makeDir(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString card = dir.filePath(QStringLiteral("card"));
    const QString songs = makeCard(card);
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("SMOKE"));
    // What a transfer cut off by a crash leaves, on both sides: the start-up
    // removes it, which shows that it ran on this card and this library.
    const QString library = home + QStringLiteral("/Boss DA River");
    const QString libraryLeftover = library + QStringLiteral("/.corvane-staging-0123456789abcdef");
    const QString cardLeftover = songs + QStringLiteral("/CORVANE-STAGING-0123ABCD.TMP");
    QVERIFY(TestSupport::writeFile(libraryLeftover + QStringLiteral("/BR/TAKE0001.BR0"), "part"));
    QVERIFY(TestSupport::writeFile(cardLeftover + QStringLiteral("/TAKE0001.BR0"), "part"));
    // Its marker says that a transfer of Corvane made it.
    for (const QString &leftover : {libraryLeftover, cardLeftover})
        QVERIFY(TestSupport::writeFile(leftover + u'/' + QLatin1String(StagingMarkerName), "marker"));
    QVERIFY(TestSupport::writeFile(library + QStringLiteral("/Kept/BR/TAKE0001.BR0"), "kept"));
    const QByteArray songBefore = TestSupport::snapshot(songs + QStringLiteral("/SONG0000.BR0"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("CORVANE_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    environment.insert(QStringLiteral("CORVANE_SIMULATED_VOLUMES"), QStringLiteral("BOSS_BR-800=") + card);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home);
    program.start(QStringLiteral(CORVANE_PROGRAM), {});
    QVERIFY2(program.waitForStarted(30'000), qPrintable(program.errorString()));
    // A box at start-up would wait for a click that never comes: the run
    // would not end, and that fails here.
    const bool ended = program.waitForFinished(240'000);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(ended, qPrintable(QStringLiteral("the program did not end once its window was shown: ") + errors));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0,
             qPrintable(QStringLiteral("exit code %1: %2").arg(program.exitCode()).arg(errors)));

    QVERIFY2(!QFileInfo::exists(libraryLeftover), qPrintable(errors));
    QVERIFY2(!QFileInfo::exists(cardLeftover), qPrintable(errors));
    QCOMPARE(TestSupport::readFile(library + QStringLiteral("/Kept/BR/TAKE0001.BR0")), QByteArray("kept"));
    QCOMPARE(TestSupport::snapshot(songs + QStringLiteral("/SONG0000.BR0")), songBefore);
}

QTEST_MAIN(TestProgramRun)
#include "tst_programRun.moc"
