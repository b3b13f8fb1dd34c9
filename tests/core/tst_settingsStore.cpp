// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SettingsStore.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

// Checks that SettingsStore hands integers and strings from one instance to a later one, returns
// the caller's default where no usable value is stored, and writes its INI file under the test's
// configuration folder. Qt Test calls init before each test function and each data row, so every
// case starts with the settings cleared. The default library folder is checked on its own, without
// a store.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void init()
    {
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Corvane"), QStringLiteral("Corvane"))
            .clear();
    }

    void integersRoundTrip()
    {
        {
            // The inner scope destroys the writing store first, so the values below are read by a
            // new instance, not by the one that set them.
            SettingsStore store;
            store.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Width"), 812);
            store.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Left"), -40);
        }
        SettingsStore store;
        QCOMPARE(store.ReadInteger(QStringLiteral("MainForm"), QStringLiteral("Width"), 1), 812);
        QCOMPARE(store.ReadInteger(QStringLiteral("MainForm"), QStringLiteral("Left"), 1), -40);
        QCOMPARE(store.ReadInteger(QStringLiteral("MainForm"), QStringLiteral("Missing"), 77), 77);
        // Width holds 812 under MainForm, so getting 5 here shows that the section is part of the
        // key.
        QCOMPARE(store.ReadInteger(QStringLiteral("Other"), QStringLiteral("Width"), 5), 5);
    }

    void readIntegerOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("decimal") << QStringLiteral("42") << 42;
        QTest::newRow("negative") << QStringLiteral("-7") << -7;
        QTest::newRow("word") << QStringLiteral("wide") << 99;
        QTest::newRow("empty") << QString() << 99;
        QTest::newRow("trailing letters") << QStringLiteral("12px") << 99;
        // Above 2147483647, the largest 32-bit int: the default must come back, not a clipped or
        // wrapped number.
        QTest::newRow("too big") << QStringLiteral("99999999999") << 99;
    }
    void readIntegerOfText()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        SettingsStore store;
        // Stored as text, so that ReadInteger has to do the conversion. The default of 99 matches
        // no parsable row, which tells a fallback from a parsed value.
        store.WriteString(QStringLiteral("MainForm"), QStringLiteral("Top"), text);
        QCOMPARE(store.ReadInteger(QStringLiteral("MainForm"), QStringLiteral("Top"), 99), expected);
    }

    void stringsAndFileLocation()
    {
        // An unquoted comma separates list entries in a QSettings INI file, and the accented
        // letters need encoding, so this path returns unchanged only if both survive writing and
        // reading.
        const QString path = QStringLiteral("/tmp/Boss DA River, ünïcode");
        {
            SettingsStore store;
            store.WriteString(QStringLiteral("Paths"), QStringLiteral("SongLibraryDir"), path);
        }
        SettingsStore store;
        QCOMPARE(store.ReadString(QStringLiteral("Paths"), QStringLiteral("SongLibraryDir"), QString()), path);
        QCOMPARE(store.ReadString(QStringLiteral("Paths"), QStringLiteral("Nothing"), QStringLiteral("dflt")),
                 QStringLiteral("dflt"));
        // The INI file sits in the test's own configuration folder.
        const QString ini = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Corvane/Corvane.ini");
        QVERIFY2(QFileInfo::exists(ini), qPrintable(ini));
        QVERIFY(TestSupport::readFile(ini).contains("[Paths]"));
    }

    void defaultLibraryDir()
    {
        QCOMPARE(DefaultLibraryDir(), QDir::homePath() + QStringLiteral("/Boss DA River"));
        QVERIFY(QDir::isAbsolutePath(DefaultLibraryDir()));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsStore.moc"
