// SPDX-License-Identifier: GPL-3.0-or-later
// The bash completion of corvane-cli as a user meets it: installed by
// cmake --install into a temporary prefix, loaded by bash-completion from
// there by the command's name, in a real interactive bash on a terminal of
// its own (script(1) makes one). Keys are typed into it, and the test reads
// the command line that readline made of them, quoting and all, against a
// fake card and library whose names hold spaces, quotes and the like.
#include "InstalledProgram.h"
#include "support/CardFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using InstalledProgram::Run;

namespace {
const QString Tab = QStringLiteral("\t");
// readline's insert-completions (M-*): every match, as it would be inserted.
const QString InsertAll = QStringLiteral("\x1b*");
}  // namespace

class tst_shellCompletion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void completes_data();
    void completes();
    void completedLineRuns_data();
    void completedLineRuns();

private:
    // Everything bash wrote to the terminal until `pattern` matched (then
    // dropped from what is kept), or a failure after 60 s.
    QRegularExpressionMatch waitFor(const QRegularExpression &pattern);
    // What bash wrote up to the end of the last match of waitFor(), with
    // carriage returns left out.
    QString m_passed;

    QTemporaryDir m_dir;
    QString m_prefix;
    QProcess m_bash;
    QByteArray m_screen;
};

void tst_shellCompletion::initTestCase()
{
    TestSupport::initTestEnvironment();
    QVERIFY(m_dir.isValid());
    m_prefix = m_dir.filePath(QStringLiteral("prefix"));
    const Run install = InstalledProgram::run(
        QStringLiteral(CORVANE_CMAKE_COMMAND),
        {QStringLiteral("--install"), QStringLiteral(CORVANE_BUILD_DIR), QStringLiteral("--prefix"), m_prefix});
    QVERIFY2(install.finished && install.exitCode == 0, qPrintable(install.describe()));
    const QString bashCompletion = QStringLiteral("/usr/share/bash-completion/bash_completion");
    QVERIFY2(QFileInfo::exists(bashCompletion), "bash-completion (Debian: bash-completion) is not installed");

    // The user's library is the window's default, ~/Boss DA River, in a
    // home of the test's own; a second library is named on the line.
    const QString home = m_dir.filePath(QStringLiteral("home"));
    const QString library = home + QStringLiteral("/Boss DA River");
    for (const QString &name :
         {QStringLiteral("Night take"), QStringLiteral("Night owl"), QStringLiteral("It's late"),
          QStringLiteral("Say \"when\""), QStringLiteral("Take: one"), QStringLiteral("$HOME money"),
          QStringLiteral("two\nlines"), QStringLiteral("Morning"), QStringLiteral("Yeah!!"), QStringLiteral("-B side")})
        QVERIFY(!CardFixture::makeBackup(library, name, QStringLiteral("BR-800"), QStringLiteral("SONG")).isEmpty());
    QVERIFY(!CardFixture::makeBackup(m_dir.filePath(QStringLiteral("other library")), QStringLiteral("Elsewhere"),
                                     QStringLiteral("BR-800"), QStringLiteral("SONG"))
                 .isEmpty());
    // Two cards: the one found by itself, and one named with --card.
    const QString card = m_dir.filePath(QStringLiteral("card"));
    const QString songs = CardFixture::makeCard(card);
    for (const QString &folder :
         {QStringLiteral("SONG0001.BR0"), QStringLiteral("SONG0002.BR0"), QStringLiteral("SONG0014.BR0")})
        CardFixture::makeSong(songs, folder, QStringLiteral("BR-800"), QStringLiteral("TAKE"));
    const QString otherCard = m_dir.filePath(QStringLiteral("other card"));
    CardFixture::makeSong(CardFixture::makeCard(otherCard), QStringLiteral("SONG0005.BR0"), QStringLiteral("BR-80"),
                          QStringLiteral("TAKE"));

    // Bash reads no file of the machine's own but bash-completion itself,
    // and finds completions only under the prefix.
    const QString rc = m_dir.filePath(QStringLiteral("bashrc"));
    QVERIFY(TestSupport::writeFile(
        rc,
        "PS1='@@READY@@ '\n"
        "source /usr/share/bash-completion/bash_completion\n"
        "bind -x '\"\\C-x\": printf \"@@LINE[%s]@@\\n\" \"$READLINE_LINE\"; READLINE_LINE=; READLINE_POINT=0'\n"));
    const QString inputrc = m_dir.filePath(QStringLiteral("inputrc"));
    QVERIFY(TestSupport::writeFile(inputrc, "set bell-style none\n"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), m_prefix + QStringLiteral("/share"));
    environment.insert(QStringLiteral("PATH"), m_prefix + QStringLiteral("/bin:/usr/bin:/bin"));
    environment.insert(QStringLiteral("INPUTRC"), inputrc);
    environment.insert(QStringLiteral("TERM"), QStringLiteral("dumb"));
    environment.insert(QStringLiteral("CORVANE_SIMULATED_VOLUMES"),
                       QStringLiteral("BOSS_BR-800=%1;BR-80 eBand=%2").arg(card, otherCard));
    environment.insert(QStringLiteral("CORVANE_ONLY_SIMULATED_VOLUMES"), QStringLiteral("1"));
    QDir().mkpath(home);
    m_bash.setWorkingDirectory(home);
    m_bash.setProcessEnvironment(environment);
    m_bash.setProcessChannelMode(QProcess::MergedChannels);
    m_bash.start(QStringLiteral("script"),
                 {QStringLiteral("--quiet"), QStringLiteral("--flush"), QStringLiteral("--command"),
                  QStringLiteral("bash --noprofile --rcfile '%1' -i").arg(rc), QStringLiteral("/dev/null")});
    QVERIFY2(m_bash.waitForStarted(),
             qPrintable(QStringLiteral("script (Debian: bsdutils) did not start: ") + m_bash.errorString()));
    // Keys typed before readline reads them would meet the terminal's own
    // line editing: wait for the prompt.
    QVERIFY(waitFor(QRegularExpression(QStringLiteral("@@READY@@ "))).hasMatch());
}

void tst_shellCompletion::cleanupTestCase()
{
    if (m_bash.state() == QProcess::NotRunning)
        return;
    m_bash.write("exit\n");
    m_bash.closeWriteChannel();
    if (!m_bash.waitForFinished(10000)) {
        m_bash.kill();
        m_bash.waitForFinished();
    }
}

QRegularExpressionMatch tst_shellCompletion::waitFor(const QRegularExpression &pattern)
{
    QElapsedTimer timer;
    timer.start();
    while (true) {
        const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(m_screen));
        if (match.hasMatch()) {
            m_passed = QString::fromUtf8(m_screen).left(match.capturedEnd()).remove(u'\r');
            m_screen = QString::fromUtf8(m_screen).mid(match.capturedEnd()).toUtf8();
            return match;
        }
        if (timer.hasExpired(60000) || m_bash.state() == QProcess::NotRunning) {
            qWarning().noquote() << "bash wrote:" << QString::fromUtf8(m_screen);
            return match;
        }
        m_bash.waitForReadyRead(100);
        m_screen += m_bash.readAll();
    }
}

void tst_shellCompletion::completes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("line");
    // Commands and options.
    QTest::newRow("command") << "corvane-cli res" << Tab << "corvane-cli restore ";
    QTest::newRow("repair") << "corvane-cli rep" << Tab << "corvane-cli repair ";
    QTest::newRow("commands") << "corvane-cli b" << InsertAll << "corvane-cli backup backups ";
    QTest::newRow("option of restore") << "corvane-cli restore --card-o" << Tab << "corvane-cli restore --card-of ";
    QTest::newRow("rescue of backup") << "corvane-cli backup SONG0001 --res" << Tab
                                      << "corvane-cli backup SONG0001 --rescue ";
    QTest::newRow("options of verify") << "corvane-cli verify --" << InsertAll
                                       << "corvane-cli verify --json --library --second-copy ";
    QTest::newRow("second copy") << "corvane-cli sec" << Tab << "corvane-cli second-copy ";
    QTest::newRow("option of second-copy")
        << "corvane-cli second-copy --se" << InsertAll << "corvane-cli second-copy --second-copy --set ";
    // The card's song folders, from the card found or the card named.
    QTest::newRow("songs") << "corvane-cli backup SONG000" << InsertAll << "corvane-cli backup SONG0001 SONG0002 ";
    QTest::newRow("song") << "corvane-cli backup SONG001" << Tab << "corvane-cli backup SONG0014 ";
    QTest::newRow("song of --card") << "corvane-cli --card 'BR-80 eBand' backup S" << Tab
                                    << "corvane-cli --card 'BR-80 eBand' backup SONG0005 ";
    QTest::newRow("one song only") << "corvane-cli backup SONG0001 S" << Tab << "corvane-cli backup SONG0001 S";
    QTest::newRow("no song with --new") << "corvane-cli backup --new S" << Tab << "corvane-cli backup --new S";
    // Card labels, quoted.
    QTest::newRow("label") << "corvane-cli --card BR" << Tab << "corvane-cli --card BR-80\\ eBand ";
    QTest::newRow("label after =") << "corvane-cli --card=BR" << Tab << "corvane-cli --card=BR-80\\ eBand ";
    QTest::newRow("folder of --card") << "corvane-cli --card ../other\\ c" << Tab
                                      << "corvane-cli --card ../other\\ card/";
    QTest::newRow("folder of --library") << "corvane-cli --library Bo" << Tab
                                         << "corvane-cli --library Boss\\ DA\\ River/";
    QTest::newRow("label of --card-of") << "corvane-cli restore --card-of BO" << Tab
                                        << "corvane-cli restore --card-of BOSS_BR-800 ";
    // Backup names, quoted for where the cursor is.
    QTest::newRow("bare, common part") << "corvane-cli restore Ni" << Tab << "corvane-cli restore Night\\ ";
    QTest::newRow("bare, every match") << "corvane-cli restore Night" << InsertAll
                                       << "corvane-cli restore Night\\ owl Night\\ take ";
    QTest::newRow("bare, escaped space") << "corvane-cli restore Night\\ t" << Tab
                                         << "corvane-cli restore Night\\ take ";
    QTest::newRow("double quotes") << "corvane-cli restore \"Night t" << Tab << "corvane-cli restore \"Night take\" ";
    QTest::newRow("single quotes") << "corvane-cli verify 'Night o" << Tab << "corvane-cli verify 'Night owl' ";
    QTest::newRow("apostrophe, bare") << "corvane-cli verify It" << Tab << "corvane-cli verify It\\'s\\ late ";
    QTest::newRow("apostrophe, in single quotes")
        << "corvane-cli verify 'It" << Tab << "corvane-cli verify 'It'\\''s late' ";
    QTest::newRow("double quote, in double quotes")
        << "corvane-cli verify \"Sa" << Tab << "corvane-cli verify \"Say \\\"when\\\"\" ";
    QTest::newRow("dollar, bare") << "corvane-cli verify \\$" << Tab << "corvane-cli verify \\$HOME\\ money ";
    QTest::newRow("dollar, in double quotes")
        << "corvane-cli verify \"\\$H" << Tab << "corvane-cli verify \"\\$HOME money\" ";
    QTest::newRow("colon") << "corvane-cli verify Take:" << Tab << "corvane-cli verify Take:\\ one ";
    QTest::newRow("line break") << "corvane-cli verify tw" << Tab << "corvane-cli verify $'two\\nlines' ";
    QTest::newRow("each once") << "corvane-cli restore 'Night take' Nig" << Tab
                               << "corvane-cli restore 'Night take' Night\\ owl ";
    QTest::newRow("library of --library") << "corvane-cli --library ../other\\ library verify " << InsertAll
                                          << "corvane-cli --library ../other\\ library verify Elsewhere ";
    QTest::newRow("nothing with --card-of")
        << "corvane-cli restore --card-of BOSS_BR-800 Ni" << Tab << "corvane-cli restore --card-of BOSS_BR-800 Ni";
    // A '!' never inside "...", where bash's history expansion would change the name.
    QTest::newRow("history mark, bare") << "corvane-cli verify Yea" << Tab << "corvane-cli verify Yeah\\!\\! ";
    QTest::newRow("history mark, in double quotes")
        << "corvane-cli verify \"Yea" << Tab << "corvane-cli verify \"Yeah\"\\!\\!\"\" ";
    QTest::newRow("history mark, in single quotes")
        << "corvane-cli verify 'Yea" << Tab << "corvane-cli verify 'Yeah!!' ";
    // A name that begins with '-' comes after a "--", or it would be read as an option.
    QTest::newRow("dash, bare") << "corvane-cli verify -B" << Tab << "corvane-cli verify -- -B\\ side ";
    QTest::newRow("dash, in single quotes") << "corvane-cli verify '-B" << Tab << "corvane-cli verify '--' '-B side' ";
    QTest::newRow("dash, in double quotes")
        << "corvane-cli restore \"-B" << Tab << "corvane-cli restore \"--\" \"-B side\" ";
    QTest::newRow("dash after --") << "corvane-cli verify -- -B" << Tab << "corvane-cli verify -- -B\\ side ";
    QTest::newRow("options before --") << "corvane-cli verify --j" << Tab << "corvane-cli verify --json ";
}

void tst_shellCompletion::completes()
{
    QFETCH(QString, typed);
    QFETCH(QString, keys);
    QFETCH(QString, line);
    QVERIFY2(m_bash.state() == QProcess::Running, "bash has ended");
    // Ctrl-X prints the line readline holds and empties it for the next row.
    m_bash.write((typed + keys + QStringLiteral("\x18")).toUtf8());
    const QRegularExpressionMatch match = waitFor(
        QRegularExpression(QStringLiteral("@@LINE\\[(.*?)\\]@@"), QRegularExpression::DotMatchesEverythingOption));
    QVERIFY2(match.hasMatch(), "bash printed no line");
    QCOMPARE(match.captured(1), line);
}

void tst_shellCompletion::completedLineRuns_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("history mark, bare") << "corvane-cli verify Yea"
                                        << "Yeah!!";
    QTest::newRow("history mark, in double quotes") << "corvane-cli verify \"Yea"
                                                    << "Yeah!!";
    QTest::newRow("dash, bare") << "corvane-cli verify -B"
                                << "-B side";
    QTest::newRow("dash, in single quotes") << "corvane-cli verify '-B"
                                            << "-B side";
    QTest::newRow("dash, in double quotes") << "corvane-cli verify \"-B"
                                            << "-B side";
}

void tst_shellCompletion::completedLineRuns()
{
    // The line completed is run as the user runs it, with Enter: bash's
    // history expansion and corvane-cli's own parsing must leave the name
    // whole, so that verify checks that one backup (which has no manifest).
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QVERIFY2(m_bash.state() == QProcess::Running, "bash has ended");
    m_bash.write((typed + Tab + QStringLiteral("; echo \"@@STATUS[$?]@@\"\r")).toUtf8());
    const QRegularExpressionMatch match =
        waitFor(QRegularExpression(QStringLiteral("@@STATUS\\[(\\d+)\\]@@|event not found")));
    QVERIFY2(match.hasMatch(), "bash printed no status");
    QVERIFY2(match.captured(1) == QStringLiteral("0"), qPrintable(m_passed));
    const QRegularExpression row(QStringLiteral("(^|\\n)") + QRegularExpression::escape(name)
                                 + QStringLiteral(" +0 +0\\.00 MB +without manifest"));
    QVERIFY2(m_passed.contains(row), qPrintable(m_passed));
    QVERIFY2(m_passed.contains(QStringLiteral("1 backup checked")), qPrintable(m_passed));
}

QTEST_GUILESS_MAIN(tst_shellCompletion)
#include "tst_shellCompletion.moc"
