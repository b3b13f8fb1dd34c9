// SPDX-License-Identifier: GPL-3.0-or-later
// A staging folder gets its final name only when everything it held is
// still there after the rename.
#include "support/TestSupport.h"

#include "transfer/Staging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using TestSupport::makeDir;
using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// What a misbehaving driver does to the folder once it has its new name.
using Damage = std::function<bool(const QString &finalPath)>;

// Writes five files on three folder levels, with writeFile relied on to create the missing
// parents; the first failure ends the chain and gives false. With the folders TAKES and
// TAKES/deeper the song has seven entries, the count behind the row where everything is lost.
bool fillSong(const QString &folder)
{
    return writeFile(folder + QStringLiteral("/songinf2.br0"), QByteArray(468, 's'))
        && writeFile(folder + QStringLiteral("/SongInfo.dat"), QByteArray("RAvU0.92Title"))
        && writeFile(folder + QStringLiteral("/EMPTY.BR0"), QByteArray())
        && writeFile(folder + QStringLiteral("/TAKES/TAKE0001.BR0"), QByteArray(1000, 't'))
        && writeFile(folder + QStringLiteral("/TAKES/deeper/mix ü.wav"), QByteArray(77, 'm'));
}

using TestSupport::entriesOf;

}  // namespace

// Registers the function type with Qt's meta-type system, which addColumn and QFETCH need to carry
// it in a table. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Damage)

class TestStaging : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void commitChecksWhatArrived_data();
    void commitChecksWhatArrived();
    void longListsAreShortened();
};

void TestStaging::commitChecksWhatArrived_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("problem");  // empty: the commit goes through

    QTest::newRow("nothing changed") << Damage([](const QString &) { return true; }) << QString();
    // A change of letter case alone must not fail the commit, so names are matched without regard
    // to case.
    QTest::newRow("a name in another letter case") << Damage([](const QString &to) {
        return QFile::rename(to + QStringLiteral("/songinf2.br0"), to + QStringLiteral("/SONGINF2.BR0"));
    }) << QString();
    // The folder itself is made again, empty, so only a look at its contents shows the loss. Of
    // seven missing entries three are named in order and 7 - 3 = 4 are counted.
    QTest::newRow("everything lost, as a FUSE FAT driver does")
        << Damage([](const QString &to) { return QDir(to).removeRecursively() && QDir().mkdir(to); })
        << QStringLiteral("EMPTY.BR0 is missing; SongInfo.dat is missing; TAKES is missing; and 4 more");
    QTest::newRow("a file deep down lost")
        << Damage([](const QString &to) { return QFile::remove(to + QStringLiteral("/TAKES/deeper/mix ü.wav")); })
        << QStringLiteral("TAKES/deeper/mix ü.wav is missing");
    // The name survives, so only the size can give this away: 1000 bytes written by fillSong, 0
    // found.
    QTest::newRow("a file shortened") << Damage([](const QString &to) {
        return QFile::resize(to + QStringLiteral("/TAKES/TAKE0001.BR0"), 0);
    }) << QStringLiteral("TAKES/TAKE0001.BR0 holds 0 bytes instead of 1000");
    // The file was empty from the start, so its size says little here and the kind of the entry
    // has to be compared.
    QTest::newRow("a file became a folder") << Damage([](const QString &to) {
        return QFile::remove(to + QStringLiteral("/EMPTY.BR0")) && QDir().mkdir(to + QStringLiteral("/EMPTY.BR0"));
    }) << QStringLiteral("EMPTY.BR0 is a folder instead of a file");
    QTest::newRow("something appeared") << Damage([](const QString &to) {
        return writeFile(to + QStringLiteral("/FOUND.000"), "x");
    }) << QStringLiteral("FOUND.000 was not copied there");
}

void TestStaging::commitChecksWhatArrived()
{
    QFETCH(Damage, damage);
    QFETCH(QString, problem);
    QTemporaryDir temp;
    const QString songs = temp.filePath(QStringLiteral("ROLAND/BR0"));
    QVERIFY(makeDir(songs));
    const QString slot = songs + QStringLiteral("/SONG0004.BR0");

    StagingFolder staging(StagingPlace::Card, songs);
    QVERIFY(staging.create());
    QVERIFY(fillSong(staging.path()));
    bool damaged = false;
    // commit() calls this hook between the rename and its check of the contents. A failing
    // QCOMPARE leaves only the lambda, not the test, so damaged then stays false and the check
    // after the commit ends the test.
    staging.afterRename = [&](const QString &finalPath) {
        QCOMPARE(finalPath, slot);
        damaged = damage(finalPath);
    };
    const FileCopy::Failure failure = staging.commit(slot);
    QVERIFY2(damaged, "the fault was not injected");

    if (problem.isEmpty()) {
        QVERIFY2(!failure.failed(), qPrintable(failure.errorText));
        QCOMPARE(readFile(slot + QStringLiteral("/TAKES/TAKE0001.BR0")), QByteArray(1000, 't'));
        // After a successful commit remove() must still report success and leave the song alone
        // under its final name.
        QVERIFY(staging.remove());
        QCOMPARE(entriesOf(songs), QStringList({"SONG0004.BR0"}));
        return;
    }
    QVERIFY(failure.failed());
    QCOMPARE(failure.path, slot);
    QVERIFY(failure.systemError != EEXIST);  // not taken for a name that appeared meanwhile
    QCOMPARE(failure.errorText,
             QStringLiteral("After the copy was given its name, the folder \"%1\" did not hold what was copied: %2")
                 .arg(QDir::toNativeSeparators(slot), QDir::toNativeSeparators(problem)));
    // Nothing that looks like a song stays, under either name.
    QVERIFY(staging.remove());
    QCOMPARE(entriesOf(songs), QStringList());
}

void TestStaging::longListsAreShortened()
{
    QTemporaryDir temp;
    StagingFolder staging(StagingPlace::Library, temp.path());
    QVERIFY(staging.create());
    // Four digits padded with zeros, TAKE0000 to TAKE0039, make the order of the names the order
    // of the numbers.
    for (int i = 0; i < 40; ++i)
        QVERIFY(writeFile(staging.path() + QStringLiteral("/BR/TAKE%1.BR0").arg(i, 4, 10, QLatin1Char('0')), "take"));
    staging.afterRename = [](const QString &finalPath) {
        QVERIFY(QDir(finalPath + QStringLiteral("/BR")).removeRecursively());
    };
    const QString final = temp.filePath(QStringLiteral("My song"));
    const FileCopy::Failure failure = staging.commit(final);
    QVERIFY(failure.failed());
    // Forty files and the folder BR make 41 missing entries: three are named and 38 counted. Only
    // the end is compared, since the text before it holds the temporary path.
    QVERIFY2(failure.errorText.endsWith(QStringLiteral(": BR is missing; BR/TAKE0000.BR0 is missing; "
                                                       "BR/TAKE0001.BR0 is missing; and 38 more")),
             qPrintable(failure.errorText));
    QVERIFY(staging.remove());
    QCOMPARE(entriesOf(temp.path()), QStringList());
}

QTEST_GUILESS_MAIN(TestStaging)
#include "tst_staging.moc"
