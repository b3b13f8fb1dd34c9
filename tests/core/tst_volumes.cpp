// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Volumes.h"
#include "support/TestDoubles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Checks how a list of volumes is made, from a text of label=path entries, from the machine's
// mounts or from both, and how a volume's status and display text are worked out. Two slots steer
// MountedVolumes() through environment variables, which the whole process shares. They empty the
// list of simulated volumes again, and leave the switch for simulated volumes at 1, before they
// check the volumes they got.
class TestVolumes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }

    void parsesSimulatedVolumes()
    {
        QTemporaryDir dir;
        const QString card = dir.path() + QStringLiteral("/card");
        QVERIFY(TestSupport::makeDir(card));
        const QString gone = dir.path() + QStringLiteral("/gone");

        // Of the six entries between semicolons three are kept: noequals has no equals sign,
        // EMPTY= has no path, and nothing follows the last semicolon.
        const QList<Volume> volumes =
            ParseSimulatedVolumes(QStringLiteral("BOSS_BR-800=") + card + QStringLiteral(";BR-80 eBand=") + gone
                                  + QStringLiteral(";noequals;EMPTY=;=") + card + QStringLiteral("/;"));
        QCOMPARE(volumes.size(), 3);

        QCOMPARE(volumes[0].label, QStringLiteral("BOSS_BR-800"));
        QCOMPARE(volumes[0].rootPath, card + u'/');
        QVERIFY(volumes[0].removable);
        QVERIFY(volumes[0].simulated);
        QVERIFY(volumes[0].ready);
        QVERIFY(volumes[0].freeBytes >= 0);

        QCOMPARE(volumes[1].label, QStringLiteral("BR-80 eBand"));
        QCOMPARE(volumes[1].rootPath, gone + u'/');
        QVERIFY(volumes[1].removable);
        // The folder was never made, yet the entry stays in the list, marked as not ready and with
        // -1 for the free space.
        QVERIFY(!volumes[1].ready);
        QCOMPARE(volumes[1].freeBytes, -1);

        // An empty label is allowed; the trailing separator is not doubled.
        QCOMPARE(volumes[2].label, QString());
        QCOMPARE(volumes[2].rootPath, card + u'/');
    }

    void simulatedPathIsResolvedByTheFileSystem()
    {
        // "a/../b" names no folder when a does not exist, and when a is a
        // link it names the folder beside the link's target. A leading ":"
        // names a folder, not the program's resources.
        QTemporaryDir dir;
        const QString card = dir.path() + QStringLiteral("/card");
        const QString elsewhere = dir.path() + QStringLiteral("/elsewhere/inner");
        QVERIFY(TestSupport::makeDir(card));
        QVERIFY(TestSupport::makeDir(elsewhere));
        QVERIFY(TestSupport::makeDir(dir.path() + QStringLiteral("/elsewhere/card")));
        // The link leads to elsewhere/inner, so link/.. is elsewhere and B names elsewhere/card.
        // Shortening the text alone would give card in the temporary folder, which exists as well,
        // so only the comparison of rootPath tells the two apart.
        QVERIFY(QFile::link(elsewhere, dir.path() + QStringLiteral("/link")));

        const QList<Volume> volumes =
            ParseSimulatedVolumes(QStringLiteral("A=") + dir.path() + QStringLiteral("/missing/../card;B=") + dir.path()
                                  + QStringLiteral("/link/../card;C=") + card + QStringLiteral("/./;D=:/"));
        QCOMPARE(volumes.size(), 4);
        QVERIFY(!volumes[0].ready);
        QCOMPARE(volumes[0].freeBytes, -1);
        QVERIFY(volumes[1].ready);
        QCOMPARE(volumes[1].rootPath,
                 QFileInfo(dir.path() + QStringLiteral("/elsewhere/card")).canonicalFilePath() + u'/');
        QVERIFY(volumes[2].ready);
        QCOMPARE(volumes[2].rootPath, card + u'/');
        // ":/" is a folder named ":" here, not the program's resources.
        QVERIFY(!volumes[3].ready);
        QCOMPARE(volumes[3].rootPath, QDir::currentPath() + QStringLiteral("/:/"));
    }

    void emptySimulatedList()
    {
        QVERIFY(ParseSimulatedVolumes(QString()).isEmpty());
        QVERIFY(ParseSimulatedVolumes(QStringLiteral(";;")).isEmpty());
    }

    void mountedVolumesRootFirstThenSimulated()
    {
        // Only the machine's mounts are read here, nothing is written.
        QTemporaryDir dir;
        qputenv("CORVANE_SIMULATED_VOLUMES", (QStringLiteral("MICRO_BR=") + dir.path()).toLocal8Bit());
        // With 0 the real mounts are read as well. Both variables are set back before the checks,
        // because a failing one returns at once and would leave them changed for the next slot.
        qputenv(OnlySimulatedVolumesVariable, "0");
        const QList<Volume> volumes = MountedVolumes();
        qputenv(OnlySimulatedVolumesVariable, "1");
        qputenv("CORVANE_SIMULATED_VOLUMES", QByteArray());
        QVERIFY(volumes.size() >= 2);
        QCOMPARE(volumes.first().rootPath, QStringLiteral("/"));
        QVERIFY(volumes.first().ready);
        QCOMPARE(volumes.last().label, QStringLiteral("MICRO_BR"));
        QVERIFY(volumes.last().simulated);
        QStringList mountPoints;
        for (const Volume &volume : volumes) {
            QVERIFY(volume.rootPath.endsWith(u'/'));
            QVERIFY2(!volume.rootPath.startsWith(QLatin1String("/proc/"))
                         && !volume.rootPath.startsWith(QLatin1String("/sys/")),
                     qPrintable(volume.rootPath));
            // The root comes first and the simulated volume last whatever their names, so only the
            // mounts between them have to be in sorted order.
            if (!volume.simulated && volume.rootPath != QLatin1String("/"))
                mountPoints << volume.rootPath;
        }
        QStringList sorted = mountPoints;
        sorted.sort();
        QCOMPARE(mountPoints, sorted);
    }

    void onlySimulatedVolumesWithTheSwitch()
    {
        // The test programs run with the switch set: "/" (always mounted)
        // is not in the list, the simulated volumes are, in their order.
        QVERIFY(OnlySimulatedVolumes());
        QTemporaryDir dir;
        // arg() replaces both places of %1, so one folder appears under two labels and must give
        // two volumes.
        qputenv("CORVANE_SIMULATED_VOLUMES",
                (QStringLiteral("MICRO_BR=%1;BOSS_BR-800=%1").arg(dir.path())).toLocal8Bit());
        const QList<Volume> volumes = MountedVolumes();
        qputenv("CORVANE_SIMULATED_VOLUMES", QByteArray());
        QCOMPARE(volumes.size(), 2);
        QCOMPARE(volumes[0].label, QStringLiteral("MICRO_BR"));
        QCOMPARE(volumes[1].label, QStringLiteral("BOSS_BR-800"));
        QVERIFY(volumes[0].simulated && volumes[1].simulated);
        // With the list emptied and the switch still on nothing remains, which also shows that the
        // variable is read again on each call.
        QVERIFY(MountedVolumes().isEmpty());
    }

    void displayText()
    {
        Volume card;
        card.rootPath = QStringLiteral("/media/anna/BOSS_BR-800/");
        card.label = QStringLiteral("BOSS_BR-800");
        // The trailing separator is dropped and the label follows two blanks in brackets. Without
        // a label there are no brackets, and the root keeps its only slash.
        QCOMPARE(card.displayText(), QStringLiteral("/media/anna/BOSS_BR-800  [BOSS_BR-800]"));
        Volume root;
        root.rootPath = QStringLiteral("/");
        QCOMPARE(root.displayText(), QStringLiteral("/"));
    }

    void fixedSourceRefreshesStatus()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/later");
        Volume volume;
        volume.rootPath = folder + u'/';
        volume.label = QStringLiteral("BOSS_BR-600");
        volume.removable = true;
        volume.ready = true;
        volume.freeBytes = 12;

        // With false the source returns the volumes as given, so 12 comes back although the folder
        // does not exist.
        FixedVolumeSource frozen({volume}, false);
        QCOMPARE(frozen.volumes().first().freeBytes, 12);

        // By default the status is worked out at each call of volumes(): ready and 12 become not
        // ready and -1, and making the folder changes that without a new source. The label is left
        // as given.
        FixedVolumeSource live({volume});
        QVERIFY(!live.volumes().first().ready);
        QCOMPARE(live.volumes().first().freeBytes, -1);
        QVERIFY(TestSupport::makeDir(folder));
        const Volume now = live.volumes().first();
        QVERIFY(now.ready);
        QVERIFY(now.freeBytes >= 0);
        QCOMPARE(now.label, QStringLiteral("BOSS_BR-600"));
    }
};

QTEST_GUILESS_MAIN(TestVolumes)
#include "tst_volumes.moc"
