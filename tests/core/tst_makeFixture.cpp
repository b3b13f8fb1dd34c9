// SPDX-License-Identifier: GPL-3.0-or-later
// make-fixture writes the songs of the sample card and of the benchmark: what
// it writes must read back as the song it was asked for, or the sample and
// the benchmark would show and time something else.
#include "card/CardInfo.h"
#include "support/CardFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the fixture writer; its exit code, and its error text in `errors`.
int makeFixture(const QStringList &arguments, QString *errors = nullptr)
{
    QProcess process;
    process.start(QStringLiteral(CORVANE_MAKE_FIXTURE), arguments);
    // -1 stands for a run that did not start, took over 30 seconds or crashed. Callers that expect
    // 0 or 1 fail on it, and `errors` keeps what the caller passed in.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (errors)
        *errors = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode();
}

}  // namespace

class TestMakeFixture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }

    void songReadsBackAsAsked_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("createdWith");
        QTest::addColumn<QString>("songName");
        QTest::addColumn<QString>("title");
        // Bytes of the whole song folder; the rows wrap their sums in qint64 because the data must
        // have the column's exact type. In the first row 12 is the 8-byte header plus "Demo", and
        // takes of 1800, 900 and 250 KB, at 1000 bytes to the KB, make 2950000.
        QTest::addColumn<qint64>("size");

        // 512 bytes of song information, the title file's 8-byte header.
        QTest::newRow("BR-800 with takes")
            << QStringList{"--title", "Demo", "--takes", "1800,900,250"} << QStringLiteral("BR-800")
            << QStringLiteral("DEMO 800") << QStringLiteral("BR-800") << QStringLiteral("DEMO 800")
            << QStringLiteral("Demo") << qint64(512 + 12 + 2'950'000);
        // The title has 10 characters, so its file takes 8 + 10 = 18 bytes, and one take of 2 KB
        // adds 2000.
        QTest::newRow("BR-532 information file")
            << QStringList{"--info-file", "SONGINFO.BR0", "--title", "Four-track", "--takes", "2"}
            << QStringLiteral("BR-532") << QStringLiteral("OLD TAPE") << QStringLiteral("BR-532")
            << QStringLiteral("OLD TAPE") << QStringLiteral("Four-track") << qint64(512 + 18 + 2000);
        // In Latin-1 é is one byte, so the 12 characters make a file of 8 + 12 = 20 bytes; as
        // UTF-8 it would have 21. The four letters of the name come back padded to 8.
        QTest::newRow("Latin-1 title, short name blank padded")
            << QStringList{"--title", "Café session"} << QStringLiteral("BR-80") << QStringLiteral("CAFE")
            << QStringLiteral("BR-80") << QStringLiteral("CAFE    ") << QStringLiteral("Café session")
            << qint64(512 + 20);
        // The model is cut after 7 characters and the name after 8. Without --title nothing is
        // added to the 512 bytes.
        QTest::newRow("long texts cut to their fields")
            << QStringList{} << QStringLiteral("BR-800-EXTRA") << QStringLiteral("LONGNAME9")
            << QStringLiteral("BR-800-") << QStringLiteral("LONGNAME") << QString() << qint64(512);
    }

    void songReadsBackAsAsked()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, model);
        QFETCH(QString, name);
        QFETCH(QString, createdWith);
        QFETCH(QString, songName);
        QFETCH(QString, title);
        QFETCH(qint64, size);

        QTemporaryDir dir;
        QCOMPARE(makeFixture({QStringLiteral("card"), dir.path()}), 0);
        const QString songs = dir.path() + QStringLiteral("/ROLAND/BR0");
        // The song goes into the songs folder of the card made just before, so the card run has to
        // come first.
        QCOMPARE(makeFixture(QStringList{QStringLiteral("song"), songs + QStringLiteral("/SONG0000.BR0"), model, name}
                             + options),
                 0);

        Dravelle_Info card;
        card.ReadCard(CardFixture::cardVolume(dir.path()));
        QCOMPARE(card.Songs.size(), size_t(1));
        const SongListItem &song = card.Songs.front();
        QCOMPARE(song.CreatedWith, createdWith);
        QCOMPARE(song.SongName, songName);
        QCOMPARE(song.Title, title);
        QVERIFY(song.InfoFlag);
        QCOMPARE(song.InfoTag, QByteArray("SI02"));
        QCOMPARE(song.Size, size);
        QCOMPARE(card.DiskInfoBuf.mid(32, 11), QByteArray("BOSS_BR-800"));
    }

    // A text the card cannot hold is refused before anything is written.
    void refusesWhatItCannotWrite_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        // The euro sign is U+20AC, beyond U+00FF where Latin-1 ends; the é of the test above still
        // fits.
        QTest::newRow("title outside Latin-1") << QStringList{"BR-800", "X", "--title", "5 €"}
                                               << QStringLiteral("the title \"5 €\" has a character outside Latin-1");
        QTest::newRow("song name outside Latin-1")
            << QStringList{"BR-800", "Ωmega"}
            << QStringLiteral("the song name \"Ωmega\" has a character outside Latin-1");
        // The message must name the entry that is wrong, ten, and not the whole list.
        QTest::newRow("take size not a number") << QStringList{"BR-800", "X", "--takes", "10,ten"}
                                                << QStringLiteral("a take's size must be a number of KB, not \"ten\"");
    }

    void refusesWhatItCannotWrite()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/SONG0000.BR0");
        QString errors;
        // A run that crashed gives -1 and passes here too, but `errors` is then still empty and
        // the next check fails.
        QVERIFY(makeFixture(QStringList{QStringLiteral("song"), folder} + arguments, &errors) != 0);
        QVERIFY2(errors.contains(error), qPrintable(errors));
        QVERIFY(!QDir(folder).exists());
    }

    void reportsAFolderItCannotMake()
    {
        QTemporaryDir dir;
        QVERIFY(TestSupport::writeFile(dir.path() + QStringLiteral("/file"), "x"));
        QString errors;
        // A plain file stands where the card's folder should go, so no folder can be made there or
        // below, whatever rights the user has. Asking for exactly 1 tells the refusal from the -1
        // of a crash.
        QCOMPARE(makeFixture({QStringLiteral("card"), dir.path() + QStringLiteral("/file")}, &errors), 1);
        QVERIFY2(errors.contains(QStringLiteral("cannot make the folder")), qPrintable(errors));
    }
};

QTEST_MAIN(TestMakeFixture)
#include "tst_makeFixture.moc"
