// SPDX-License-Identifier: GPL-3.0-or-later
// What `cmake --install` puts in place, installed into a temporary prefix:
// the program and nothing else of the build, a valid desktop entry and
// AppStream description whose releases follow the changelog, icons drawn
// from the program's SVG, the manual pages and the changelog compressed as
// Debian wants them, the licence and the user guide; and the installed
// program starts and finds its guide.
#include "InstalledProgram.h"
#include "common/Version.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using InstalledProgram::Run;

namespace {
// Installs the build once into the temporary folder m_prefix and checks the result from three
// sides: the files themselves, the verdict of the desktop and AppStream validators, and the
// behaviour of the installed program. initTestCase() does the install, and Qt Test skips the tests
// if it fails, so they take the tree as given. installed() turns a path relative to the prefix
// into a full one. The runs of the program share m_home, a home outside the prefix, so that their
// settings and caches do not land among the installed files.
const QString AppId = QStringLiteral(CORVANE_APP_ID);

// The "Key=Value" lines of the [Desktop Entry] group.
QHash<QString, QString> desktopEntry(const QString &path)
{
    // Stays empty when the file cannot be read, so the caller's first comparison fails.
    QHash<QString, QString> entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    bool inGroup = false;
    // The value is all that follows the first "=": "Exec=tool --mode=fast" gives the key "Exec"
    // and the value "tool --mode=fast". A translated key such as "Name[de]" is a key of its own,
    // and a key given twice keeps its last value.
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Each group heading sets the flag anew, so the keys of a later group, such as a desktop
        // action with its own Name and Exec, cannot overwrite those of the entry.
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inGroup && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            entry.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return entry;
}

// The lines of a validator's report that are errors or warnings (hints and
// notes about style are not faults).
QStringList faultsIn(const Run &run)
{
    QStringList faults;
    // The report is taken from both streams, so it does not matter which one a validator writes
    // to.
    const QString report = QString::fromLocal8Bit(run.out + run.err);
    for (const QString &line : report.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Two styles of report are covered: the word somewhere in the line, as
        // desktop-file-validate writes it, and a letter with a colon at the start, as appstreamcli
        // does.
        if (line.contains(QStringLiteral("error"), Qt::CaseInsensitive)
            || line.contains(QStringLiteral("warning"), Qt::CaseInsensitive) || line.startsWith(QStringLiteral("E:"))
            || line.startsWith(QStringLiteral("W:")))
            faults.append(line);
    }
    return faults;
}
}  // namespace

// A slot whose name ends in _data fills the table for the slot named before that ending, which Qt
// Test then runs once per row. The others run once, in the order declared here.
class tst_installedLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyTheInstalledFiles();
    void iconsDrawnFromTheSvg_data();
    void iconsDrawnFromTheSvg();
    void desktopEntry();
    void desktopEntryIsValid();
    void metainfo();
    void metainfoIsValid();
    void manualPage();
    void compressedAsDebianWantsThem_data();
    void compressedAsDebianWantsThem();
    void licenceAndChangelog();
    void releasesFollowTheChangelog();
    void installedProgramStarts();
    void installedProgramFindsItsGuide();
    void installedProgramVersion();
    void programWithoutItsGuideSaysWhereItBelongs();

private:
    QString installed(const QString &relative) const { return m_prefix.path() + QLatin1Char('/') + relative; }

    // Both folders are deleted together with the test object.
    QTemporaryDir m_prefix;
    QTemporaryDir m_home;
};

void tst_installedLayout::initTestCase()
{
    TestSupport::initTestEnvironment();
    QVERIFY(m_prefix.isValid());
    QVERIFY(m_home.isValid());
    // --install copies what is already built and builds nothing, so the build has to be complete
    // by now. --prefix overrides the prefix chosen when the build was configured.
    const Run install = InstalledProgram::run(
        QStringLiteral(CORVANE_CMAKE_COMMAND),
        {QStringLiteral("--install"), QStringLiteral(CORVANE_BUILD_DIR), QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY2(install.finished && install.exitCode == 0, qPrintable(install.describe()));
}

void tst_installedLayout::onlyTheInstalledFiles()
{
    // Both lists are sorted and compared whole, so a file too many fails just as a missing one
    // does.
    QCOMPARE(InstalledProgram::filesBelow(m_prefix.path()), InstalledProgram::expectedFiles());
    // The list holds names only, so the right to execute is checked separately.
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/corvane"))).isExecutable());
    // The drawing and the guide must arrive byte for byte as they are in the source tree.
    QCOMPARE(TestSupport::readFile(installed(QStringLiteral("share/icons/hicolor/scalable/apps/corvane.svg"))),
             TestSupport::readFile(QStringLiteral(CORVANE_SOURCE_DIR "/resources/pictures/corvane.svg")));
    QCOMPARE(TestSupport::readFile(installed(QStringLiteral("share/doc/corvane/user-guide.html"))),
             TestSupport::readFile(QStringLiteral(CORVANE_SOURCE_DIR "/docs/user-guide.html")));
}

void tst_installedLayout::iconsDrawnFromTheSvg_data()
{
    QTest::addColumn<int>("size");
    // The same sizes as in expectedFiles(); a new size has to be added in both places.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void tst_installedLayout::iconsDrawnFromTheSvg()
{
    QFETCH(int, size);
    const QImage icon(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/corvane.png").arg(size)));
    // A missing or undecodable picture gives a null image, on which the pixel checks below would
    // mean nothing.
    QVERIFY(!icon.isNull());
    // The folder's name promises the size, but nothing else ties the picture inside to it.
    QCOMPARE(icon.size(), QSize(size, size));
    // Without an alpha channel each pixel would count as opaque, and the corners could not be
    // clear.
    QVERIFY(icon.hasAlphaChannel());
    // The drawing is a rounded square on a transparent ground: clear corners,
    // an opaque middle.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 4)), 255);
    // The blue corner of the gradient at the top left, the green one at the bottom right.
    const QRgb topLeft = icon.pixel(size * 3 / 10, size * 15 / 100);
    // Multiplying before dividing keeps the whole-number result useful: 3 / 10 alone would be 0.
    // For size 16 the two points are (4, 2) and (13, 13), for size 256 they are (76, 38) and (217,
    // 217).
    const QRgb bottomRight = icon.pixel(size * 85 / 100, size * 85 / 100);
    // Channels are compared with each other rather than with fixed colours, so small differences
    // from scaling do no harm. On failure the pixel is shown in hexadecimal, as alpha, red, green,
    // blue.
    QVERIFY2(qBlue(topLeft) > qGreen(topLeft), qPrintable(QString::number(topLeft, 16)));
    QVERIFY2(qGreen(bottomRight) > qRed(bottomRight), qPrintable(QString::number(bottomRight, 16)));
}

void tst_installedLayout::desktopEntry()
{
    // The leading "::" picks the function at the top; inside the class the bare name means this
    // test itself.
    const QHash<QString, QString> entry =
        ::desktopEntry(installed(QStringLiteral("share/applications/") + AppId + QStringLiteral(".desktop")));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Corvane"));
    QCOMPARE(entry.value(QStringLiteral("GenericName")), QStringLiteral("Recorder Song Backup"));
    // It starts the installed program by name (the menu runs it from PATH) and
    // shows the installed icon.
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("corvane"));
    QVERIFY(QFileInfo::exists(installed(QStringLiteral("bin/corvane"))));
    QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("corvane"));
    QVERIFY(QFileInfo::exists(installed(QStringLiteral("share/icons/hicolor/scalable/apps/corvane.svg"))));
    // The list ends with a semicolon by convention, as in "Audio;Utility;", and the empty part
    // after it is skipped.
    const QStringList categories =
        entry.value(QStringLiteral("Categories")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QVERIFY2(categories.contains(QStringLiteral("Audio")), qPrintable(categories.join(QLatin1Char(';'))));
    QVERIFY2(categories.contains(QStringLiteral("Utility")), qPrintable(categories.join(QLatin1Char(';'))));
    QCOMPARE(entry.value(QStringLiteral("Terminal")), QStringLiteral("false"));
}

void tst_installedLayout::desktopEntryIsValid()
{
    const QString file = installed(QStringLiteral("share/applications/") + AppId + QStringLiteral(".desktop"));
    const Run validate = InstalledProgram::run(QStringLiteral("desktop-file-validate"), {file});
    // A validator that is not installed also ends up here, since run() leaves finished false when
    // nothing could be started. That is why the message names the Debian package to install.
    QVERIFY2(validate.finished,
             qPrintable(QStringLiteral("desktop-file-validate (Debian: desktop-file-utils) "
                                       "did not run: ")
                        + validate.describe()));
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.describe()));
    // The exit code can be 0 although the report holds warnings, so the text is read as well.
    QVERIFY2(faultsIn(validate).isEmpty(), qPrintable(faultsIn(validate).join(QLatin1Char('\n'))));
}

void tst_installedLayout::metainfo()
{
    QFile file(installed(QStringLiteral("share/metainfo/") + AppId + QStringLiteral(".metainfo.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QHash<QString, QString> found;
    QString release;
    while (!xml.atEnd()) {
        // Only opening tags matter; text, comments and closing tags are passed over.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name == QStringLiteral("release")) {
            release = xml.attributes().value(QStringLiteral("version")).toString();
        } else if (name == QStringLiteral("id") || name == QStringLiteral("launchable")
                   || name == QStringLiteral("image") || name == QStringLiteral("binary")) {
            // Reads on to the closing tag. A child element inside would set an error in the
            // reader, which the check after the loop reports.
            found.insert(name, xml.readElementText());
        }
    }
    // atEnd() is also true after an error, so a broken file leaves the loop like a complete one;
    // only this check tells them apart.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(found.value(QStringLiteral("id")), AppId);
    // Software centres find the menu entry and the program through these.
    QCOMPARE(found.value(QStringLiteral("launchable")), AppId + QStringLiteral(".desktop"));
    QCOMPARE(found.value(QStringLiteral("binary")), QStringLiteral("corvane"));
    // Only the end of the picture's address is fixed; where it is hosted is left open.
    QVERIFY2(found.value(QStringLiteral("image")).endsWith(QStringLiteral("/docs/screenshot.png")),
             qPrintable(found.value(QStringLiteral("image"))));
    QCOMPARE(release, QString::fromLatin1(CorvaneVersion));
}

void tst_installedLayout::metainfoIsValid()
{
    const QString file = installed(QStringLiteral("share/metainfo/") + AppId + QStringLiteral(".metainfo.xml"));
    // --no-net keeps the validator from looking up the addresses in the file, so the result does
    // not depend on a connection. --pedantic brings out the lowest level of remarks, which the
    // loop below also wants to see.
    const Run validate = InstalledProgram::run(
        QStringLiteral("appstreamcli"),
        {QStringLiteral("validate"), QStringLiteral("--pedantic"), QStringLiteral("--no-net"), file});
    QVERIFY2(validate.finished,
             qPrintable(QStringLiteral("appstreamcli (Debian: appstream) did not run: ") + validate.describe()));
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.describe()));
    QVERIFY2(faultsIn(validate).isEmpty(), qPrintable(faultsIn(validate).join(QLatin1Char('\n'))));
    // Every remark, down to the pedantic ones, save one that only the
    // project's own web domain can answer (docs/building.md, "From source"): "example" is no
    // known top-level domain, so the identifier may not be reverse DNS.
    QStringList remarks;
    for (const QString &line : QString::fromLocal8Bit(validate.out + validate.err).split(QLatin1Char('\n'))) {
        // The letters are appstreamcli's levels: info, pedantic, warning and error. The exception
        // needs both the tag and this identifier at the end of the line, so the same tag about
        // another identifier still counts as a remark.
        static const QRegularExpression remark(QStringLiteral("^[IPWE]: "));
        if (remark.match(line).hasMatch() && !line.endsWith(QStringLiteral(" cid-maybe-not-rdns ") + AppId))
            remarks.append(line);
    }
    QVERIFY2(remarks.isEmpty(), qPrintable(remarks.join(QLatin1Char('\n'))));
}

void tst_installedLayout::manualPage()
{
    const QString page =
        QString::fromUtf8(InstalledProgram::gunzip(installed(QStringLiteral("share/man/man1/corvane.1.gz"))));
    QVERIFY(page.contains(QStringLiteral(".TH CORVANE 1 ")));
    // The closing quote is part of the text looked for, so a longer version that merely begins
    // with this one does not pass.
    QVERIFY(page.contains(QStringLiteral("\"Corvane ") + QString::fromLatin1(CorvaneVersion) + QLatin1Char('"')));
    // It names the guide where this install put it.
    QString guide = installed(QStringLiteral("share/doc/corvane/user-guide.html"));
    // replace() changes `guide` itself and escapes each hyphen in the path, those in the temporary
    // folder's name included: "user-guide.html" becomes "user\-guide.html".
    QVERIFY2(page.contains(guide.replace(QLatin1Char('-'), QStringLiteral("\\-"))), qPrintable(page));
    // Placeholders have the form @NAME@. For this check to hold, the page must not contain an "@"
    // for another reason, such as a mail address.
    QVERIFY2(!page.contains(QLatin1Char('@')), "a placeholder was left unfilled");
}

void tst_installedLayout::compressedAsDebianWantsThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("begins");
    QTest::newRow("corvane.1") << QStringLiteral("share/man/man1/corvane.1.gz") << QStringLiteral(".\\\" SPDX");
    QTest::newRow("corvane-cli.1") << QStringLiteral("share/man/man1/corvane-cli.1.gz") << QStringLiteral(".\\\" SPDX");
    QTest::newRow("changelog") << QStringLiteral("share/doc/corvane/changelog.gz") << QStringLiteral("corvane (");
}

void tst_installedLayout::compressedAsDebianWantsThem()
{
    // gzip -9n: no name and no time in the header, so that the same text
    // always packs into the same bytes.
    QFETCH(QString, file);
    QFETCH(QString, begins);
    const QString fault = InstalledProgram::gzipHeaderFault(installed(file));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The start of the text shows that the right file was packed. A file that gzip cannot unpack
    // gives an empty text, which fails here too.
    QVERIFY(QString::fromUtf8(InstalledProgram::gunzip(installed(file))).startsWith(begins));
}

// Needs a system that has Debian's folder of common licences, because the full licence text is
// compared with the copy there.
void tst_installedLayout::licenceAndChangelog()
{
    // The source tree carries the full licence, the install Debian's copyright file.
    QCOMPARE(TestSupport::readFile(QStringLiteral(CORVANE_SOURCE_DIR "/COPYING")),
             TestSupport::readFile(QStringLiteral("/usr/share/common-licenses/GPL-3")));
    QCOMPARE(TestSupport::readFile(installed(QStringLiteral("share/doc/corvane/copyright"))),
             TestSupport::readFile(QStringLiteral(CORVANE_SOURCE_DIR "/dist/copyright")));
    // The unpacked text is compared, since the source tree holds the changelog unpacked.
    QCOMPARE(InstalledProgram::gunzip(installed(QStringLiteral("share/doc/corvane/changelog.gz"))),
             TestSupport::readFile(QStringLiteral(CORVANE_SOURCE_DIR "/dist/changelog")));
}

void tst_installedLayout::releasesFollowTheChangelog()
{
    // Each release of the changelog, newest first, is a release of the
    // AppStream metadata with the same version and day.
    QStringList changelog;
    const QString text = QString::fromUtf8(TestSupport::readFile(QStringLiteral(CORVANE_SOURCE_DIR "/dist/changelog")));
    // Takes the version from an entry's first line: "corvane (1.2.3) unstable; urgency=medium"
    // gives "1.2.3".
    static const QRegularExpression heading(QStringLiteral("^corvane \\(([^)]+)\\) "));
    // Takes the time from an entry's last line, " -- Name <address>  time". The two spaces after
    // ">" are part of the Debian format.
    static const QRegularExpression trailer(QStringLiteral("^ -- .+>  (.+)$"));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch())
            changelog.append(match.captured(1));
        // A heading opens an item in the list and the trailer completes it, so a trailer needs a
        // heading before it: last() must not be called on an empty list.
        if (const QRegularExpressionMatch match = trailer.match(line); match.hasMatch()) {
            const QDateTime date = QDateTime::fromString(match.captured(1), Qt::RFC2822Date);
            QVERIFY2(date.isValid(), qPrintable(line));
            // The day is taken in UTC: half past midnight on 1 March at +0100 counts as the last
            // day of February. An item then reads "version yyyy-mm-dd".
            changelog.last() += QLatin1Char(' ') + date.toUTC().date().toString(Qt::ISODate);
        }
    }
    QVERIFY(!changelog.isEmpty());
    // The space after the version keeps 1.2 from matching an entry for 1.20.
    QVERIFY2(changelog.constFirst().startsWith(QString::fromLatin1(CorvaneVersion) + QLatin1Char(' ')),
             qPrintable(changelog.constFirst()));

    QFile file(installed(QStringLiteral("share/metainfo/") + AppId + QStringLiteral(".metainfo.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList releases;
    while (!xml.atEnd()) {
        // Builds the same "version yyyy-mm-dd" text from the two attributes, in the order of the
        // document.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("release"))
            releases.append(xml.attributes().value(QStringLiteral("version")).toString() + QLatin1Char(' ')
                            + xml.attributes().value(QStringLiteral("date")).toString());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Comparing whole lists covers the number of releases, their order, versions and days at once.
    // The metadata must therefore list the newest first, as the changelog does.
    QCOMPARE(releases, changelog);
}

void tst_installedLayout::installedProgramStarts()
{
    QProcessEnvironment environment = InstalledProgram::userEnvironment(m_home.path());
    // Makes the program end once its window is shown; without it the run would last until the time
    // limit and fail.
    environment.insert(QStringLiteral("CORVANE_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    const Run run = InstalledProgram::run(installed(QStringLiteral("bin/corvane")), {}, environment);
    // The window was shown: Qt, its platform plugin and the pictures loaded.
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.describe()));
}

void tst_installedLayout::installedProgramFindsItsGuide()
{
    // CORVANE_EXIT_WHEN_SHOWN is not set here: --help has to end by itself, and a run that opened
    // a window instead would be killed at the time limit.
    const Run run = InstalledProgram::run(installed(QStringLiteral("bin/corvane")), {QStringLiteral("--help")},
                                          InstalledProgram::userEnvironment(m_home.path()));
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.describe()));
    // The path is expected with its links resolved, as the temporary folder may lie behind one.
    const QString guide = QFileInfo(installed(QStringLiteral("share/doc/corvane/user-guide.html"))).canonicalFilePath();
    QVERIFY2(QString::fromLocal8Bit(run.out).contains(QStringLiteral("The user guide: ") + guide + QLatin1Char('\n')),
             qPrintable(run.describe()));
}

void tst_installedLayout::installedProgramVersion()
{
    const Run run = InstalledProgram::run(installed(QStringLiteral("bin/corvane")), {QStringLiteral("--version")},
                                          InstalledProgram::userEnvironment(m_home.path()));
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.describe()));
    // An exact comparison: this one line and nothing more may be on stdout.
    QCOMPARE(QString::fromLocal8Bit(run.out),
             QStringLiteral("Corvane ") + QString::fromLatin1(CorvaneVersion) + QLatin1Char('\n'));
}

void tst_installedLayout::programWithoutItsGuideSaysWhereItBelongs()
{
    // A second prefix, which gets the program and nothing else. The guide in m_prefix still
    // exists, so the test also shows that the program does not fall back on the place of the first
    // install.
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QVERIFY(QDir().mkpath(prefix.path() + QStringLiteral("/bin")));
    const QString program = prefix.path() + QStringLiteral("/bin/corvane");
    // A real copy rather than a link, which could be resolved back to the first prefix.
    // QFile::copy() carries the permissions over, so the copy can be run.
    QVERIFY(QFile::copy(installed(QStringLiteral("bin/corvane")), program));
    const Run run =
        InstalledProgram::run(program, {QStringLiteral("--help")}, InstalledProgram::userEnvironment(m_home.path()));
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.describe()));
    // The prefix is resolved, not the guide's full path: canonicalFilePath() returns an empty
    // string for a file that does not exist, and here the guide does not. The full stop and the
    // line end belong to the expected sentence.
    const QString expected = QStringLiteral("The user guide was not found. It belongs at ")
        + QFileInfo(prefix.path()).canonicalFilePath() + QStringLiteral("/share/doc/corvane/user-guide.html.\n");
    QVERIFY2(QString::fromLocal8Bit(run.out).contains(expected), qPrintable(run.describe()));
}

QTEST_GUILESS_MAIN(tst_installedLayout)
#include "tst_installedLayout.moc"
