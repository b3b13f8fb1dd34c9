// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package, built with CPack from this build: its control fields
// (the libraries' packages found by dpkg-shlibdeps), its contents, its
// licence and changelog, what lintian finds in it, and the program unpacked
// into a scratch root, which starts and finds its guide.
#include "InstalledProgram.h"
#include "common/Version.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using InstalledProgram::Run;

// Builds the package once in initTestCase() and unpacks it into m_root; the tests then look at the
// package, at the unpacked tree, or at both. field() and the calls of dpkg-deb and lintian read
// m_package, while the other checks read or run files below m_root. Qt Test calls initTestCase()
// first and skips the tests if it fails, so they can rely on both being there. No test stores a
// result for another one, so each can also be run by itself.
class tst_debianPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void controlFields();
    void dependsOnTheLibrariesPackages_data();
    void dependsOnTheLibrariesPackages();
    void contents();
    void unpackedProgramStartsAndFindsItsGuide();
    void manualPageNamesTheInstalledGuide();
    void licenceAndChangelog();
    void lintianFindsNoError();

private:
    QString field(const QString &name);

    QString m_package;
    QTemporaryDir m_root;
    QTemporaryDir m_home;
};

void tst_debianPackage::initTestCase()
{
    TestSupport::initTestEnvironment();
    QVERIFY(m_root.isValid());
    QVERIFY(m_home.isValid());
    // Built into the build tree, beside the package that scripts/package makes elsewhere.
    const QString out = QStringLiteral(CORVANE_BUILD_DIR "/package-test");
    // A package left by an earlier run would upset the count below, or be tested in place of the
    // new one.
    QDir(out).removeRecursively();
    // -B sends the package to `out`. Ten minutes (600000 ms) replace the default two; the
    // environment is spelled out only because the time limit comes after it.
    const Run cpack = InstalledProgram::run(
        QStringLiteral(CORVANE_CPACK_COMMAND),
        {QStringLiteral("--config"), QStringLiteral(CORVANE_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), out},
        QProcessEnvironment::systemEnvironment(), 600000);
    QVERIFY2(cpack.finished && cpack.exitCode == 0, qPrintable(cpack.describe()));
    const QStringList packages = QDir(out).entryList({QStringLiteral("corvane_*.deb")}, QDir::Files);
    QVERIFY2(packages.size() == 1, qPrintable(packages.join(QLatin1Char(' ')) + cpack.describe()));
    // Has to be set before the next check, because field() reads the package at this path.
    m_package = out + QLatin1Char('/') + packages.constFirst();
    // The architecture comes from the package itself, so the name fits other machines too: with
    // "arm64" in the field, the expected name ends in _arm64.deb.
    QCOMPARE(packages.constFirst(),
             QStringLiteral("corvane_%1_amd64.deb")
                 .arg(QString::fromLatin1(CorvaneVersion))
                 .replace(QStringLiteral("amd64"), field(QStringLiteral("Architecture"))));

    // -x only extracts the files: it needs no root rights, runs no maintainer scripts and leaves
    // dpkg's database alone.
    const Run unpack = InstalledProgram::run(QStringLiteral("dpkg"), {QStringLiteral("-x"), m_package, m_root.path()});
    QVERIFY2(unpack.finished && unpack.exitCode == 0, qPrintable(unpack.describe()));
}

// Asked for a single field, dpkg-deb prints the bare value, and trimmed() takes off its line end.
// A failed call gives an empty string, which the comparisons in the tests do not accept.
QString tst_debianPackage::field(const QString &name)
{
    const Run run = InstalledProgram::run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_package, name});
    return run.finished && run.exitCode == 0 ? QString::fromUtf8(run.out).trimmed() : QString();
}

void tst_debianPackage::controlFields()
{
    QCOMPARE(field(QStringLiteral("Package")), QStringLiteral("corvane"));
    QCOMPARE(field(QStringLiteral("Version")), QString::fromLatin1(CorvaneVersion));
    QCOMPARE(field(QStringLiteral("Section")), QStringLiteral("sound"));
    QVERIFY(!field(QStringLiteral("Maintainer")).isEmpty());
    // The field holds the one-line synopsis and then the long text, so only its beginning is
    // compared.
    QVERIFY(field(QStringLiteral("Description")).startsWith(QStringLiteral("back up the songs of BOSS BR-series")));
}

void tst_debianPackage::dependsOnTheLibrariesPackages_data()
{
    // What the program links: without these `apt install ./corvane_*.deb`
    // would leave a program that cannot start.
    QTest::addColumn<QString>("package");
    // The package name is also the row's name, so a failure says at once which library is missing.
    for (const char *package :
         {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6svg6", "libxxhash0", "libc6", "libstdc++6"})
        QTest::newRow(package) << QString::fromLatin1(package);
}

void tst_debianPackage::dependsOnTheLibrariesPackages()
{
    QFETCH(QString, package);
    const QString depends = field(QStringLiteral("Depends"));
    QStringList names;
    // Takes the name and drops the version: "libc6 (>= 2.34), libxxhash0 (>= 0.8)" gives "libc6"
    // and "libxxhash0". Of alternatives such as "a | b" only the first is kept.
    for (const QString &dependency : depends.split(QLatin1Char(','), Qt::SkipEmptyParts))
        names.append(dependency.trimmed().section(QLatin1Char(' '), 0, 0));
    QVERIFY2(names.contains(package), qPrintable(QStringLiteral("Depends: ") + depends));
}

void tst_debianPackage::contents()
{
    QStringList expected;
    // The package puts the prefix at /usr. The same text in front of each path keeps the list
    // sorted, as filesBelow() returns it.
    for (const QString &file : InstalledProgram::expectedFiles())
        expected.append(QStringLiteral("usr/") + file);
    QCOMPARE(InstalledProgram::filesBelow(m_root.path()), expected);

    // Owned by root, the programs executable, everything else plain files.
    const Run listing = InstalledProgram::run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_package});
    QVERIFY2(listing.finished && listing.exitCode == 0, qPrintable(listing.describe()));
    for (const QString &line : QString::fromUtf8(listing.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A line reads like tar's: mode, owner/group, size, date, time, path. simplified() folds
        // the padding between columns, which would otherwise give empty ones.
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        QVERIFY2(columns.size() >= 6, qPrintable(line));
        QCOMPARE(columns.at(1), QStringLiteral("root/root"));
        // The path is the last of the six columns, which holds as long as no packaged path
        // contains a space.
        const QString path = columns.constLast();
        // Folders are listed with a slash at the end, starting with "./" itself.
        if (path.endsWith(QLatin1Char('/')))
            QCOMPARE(columns.at(0), QStringLiteral("drwxr-xr-x"));
        else if (path == QStringLiteral("./usr/bin/corvane") || path == QStringLiteral("./usr/bin/corvane-cli"))
            QCOMPARE(columns.at(0), QStringLiteral("-rwxr-xr-x"));
        else
            QCOMPARE(columns.at(0), QStringLiteral("-rw-r--r--"));
    }
}

void tst_debianPackage::unpackedProgramStartsAndFindsItsGuide()
{
    const QString program = m_root.path() + QStringLiteral("/usr/bin/corvane");
    QProcessEnvironment environment = InstalledProgram::userEnvironment(m_home.path());
    // Inserted after userEnvironment(), which removes it. It stays set for the two runs below as
    // well: should one of them open a window, it would end rather than wait for the time limit.
    environment.insert(QStringLiteral("CORVANE_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    const Run started = InstalledProgram::run(program, {}, environment);
    QVERIFY2(started.finished && started.exitCode == 0, qPrintable(started.describe()));

    const Run version = InstalledProgram::run(program, {QStringLiteral("--version")}, environment);
    QVERIFY2(version.finished && version.exitCode == 0, qPrintable(version.describe()));
    // The whole output is compared, so an extra line fails too.
    QCOMPARE(QString::fromLocal8Bit(version.out),
             QStringLiteral("Corvane ") + QString::fromLatin1(CorvaneVersion) + QLatin1Char('\n'));

    const Run help = InstalledProgram::run(program, {QStringLiteral("--help")}, environment);
    QVERIFY2(help.finished && help.exitCode == 0, qPrintable(help.describe()));
    // The expected path has its links resolved, because the temporary folder may be reached
    // through one. For a missing file canonicalFilePath() returns an empty string.
    const QString guide =
        QFileInfo(m_root.path() + QStringLiteral("/usr/share/doc/corvane/user-guide.html")).canonicalFilePath();
    QVERIFY2(QString::fromLocal8Bit(help.out).contains(QStringLiteral("The user guide: ") + guide + QLatin1Char('\n')),
             qPrintable(help.describe()));
}

void tst_debianPackage::manualPageNamesTheInstalledGuide()
{
    const QString page =
        QString::fromUtf8(InstalledProgram::gunzip(m_root.path() + QStringLiteral("/usr/share/man/man1/corvane.1.gz")));
    // The path is the one after a real install, not the one in the scratch root. The page writes
    // the hyphen as "\-", roff's form for a literal minus. An unpacking that failed gives an empty
    // page and fails here.
    QVERIFY2(page.contains(QStringLiteral(".I /usr/share/doc/corvane/user\\-guide.html\n")), qPrintable(page));
}

void tst_debianPackage::licenceAndChangelog()
{
    const QString doc = m_root.path() + QStringLiteral("/usr/share/doc/corvane/");
    QCOMPARE(TestSupport::readFile(doc + QStringLiteral("copyright")),
             TestSupport::readFile(QStringLiteral(CORVANE_SOURCE_DIR "/dist/copyright")));
    // The changelog as dpkg reads it, without a complaint: its newest entry
    // is this package. (A locale that is always there, so that perl has
    // nothing to say about a missing one.)
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const Run parsed = InstalledProgram::run(QStringLiteral("dpkg-parsechangelog"),
                                             {QStringLiteral("-l"), doc + QStringLiteral("changelog.gz"),
                                              QStringLiteral("--show-field"), QStringLiteral("Version")},
                                             environment);
    // dpkg-parsechangelog can complain on stderr and still exit with 0, so stderr has to be empty
    // as well.
    QVERIFY2(parsed.finished && parsed.exitCode == 0 && parsed.err.isEmpty(), qPrintable(parsed.describe()));
    // Ties the changelog to the control field, which controlFields() in turn ties to
    // CorvaneVersion.
    QCOMPARE(QString::fromUtf8(parsed.out).trimmed(), field(QStringLiteral("Version")));
}

void tst_debianPackage::lintianFindsNoError()
{
    // Warnings that stay are listed in docs/building.md with their reasons; an
    // error fails. Every occurrence of a tag is shown.
    const Run lintian = InstalledProgram::run(QStringLiteral("lintian"),
                                              {QStringLiteral("--tag-display-limit"), QStringLiteral("0"), m_package},
                                              QProcessEnvironment::systemEnvironment(), 600000);
    // Also false when lintian is not installed, as run() then returns without a result. The exit
    // code waits until the error lines are gathered, so that a failure shows the tags rather than
    // a bare number.
    QVERIFY2(lintian.finished,
             qPrintable(QStringLiteral("lintian (Debian: lintian) did not run: ") + lintian.describe()));
    QStringList errors;
    // Both streams are searched, so an error line counts wherever it was written.
    for (const QString &line : QString::fromUtf8(lintian.out + lintian.err).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("E: ")))
            errors.append(line);
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    // 1 would be an error not shown as a line, 2 lintian failing itself.
    QVERIFY2(lintian.exitCode == 0, qPrintable(lintian.describe()));
    // What is left is not an error: it goes into the test's log and fails nothing. noquote() keeps
    // the line breaks readable.
    if (!lintian.out.trimmed().isEmpty())
        qInfo().noquote() << QString::fromUtf8(lintian.out).trimmed();
}

QTEST_GUILESS_MAIN(tst_debianPackage)
#include "tst_debianPackage.moc"
