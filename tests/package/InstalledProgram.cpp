// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstalledProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

namespace InstalledProgram {

// Starts child processes and looks at what they leave behind, so that a test can judge both. run()
// waits for a child to end or for its time limit and returns a Run, which describe() turns into
// the text of a failed check. userEnvironment() makes the folders and variables for such a run,
// and gunzip() is itself a call of run(). expectedFiles() and filesBelow() both return sorted
// relative paths, so the two lists can be compared directly.
QString Run::describe() const
{
    // The two outputs go in through one arg() call, so that a "%4" printed by the child is not
    // taken for a placeholder.
    return QStringLiteral("finished: %1, exit code %2\nstdout:\n%3\nstderr:\n%4")
        .arg(finished ? QStringLiteral("yes") : QStringLiteral("no (killed at the time limit, or crashed)"))
        .arg(exitCode)
        .arg(QString::fromLocal8Bit(out), QString::fromLocal8Bit(err));
}

Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment, int timeoutMs)
{
    Run result;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A program that cannot be started leaves finished false and exitCode -1; the reason goes into
    // err, where describe() shows it.
    if (!process.waitForStarted()) {
        result.err = process.errorString().toLocal8Bit();
        return result;
    }
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        // kill() only sends the signal. This wait collects the child, so that its status and
        // output are read after its end.
        process.waitForFinished();
    }
    // waitForFinished() is also true for a child that crashed, so the exit status has its say too.
    // The output is returned either way.
    result.finished = result.finished && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QProcessEnvironment userEnvironment(const QString &home)
{
    // PATH and the like stay. The XDG folders are set outright, because inherited ones would win
    // over HOME.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("CORVANE_SIMULATED_VOLUMES"), QString());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Must not leak in from the caller's shell; a test that wants it inserts it after this call.
    environment.remove(QStringLiteral("CORVANE_EXIT_WHEN_SHOWN"));
    const QString runtime = home + QStringLiteral("/.runtime");
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QDir().mkpath(runtime);
    // The XDG specification asks for mode 0700, and Qt can warn about another on stderr, which
    // some tests require to be empty.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(home + QStringLiteral("/.config"));
    QDir().mkpath(home + QStringLiteral("/Boss DA River"));
    return environment;
}

// Tests compare this whole list with an install and with the package, so a file added to or
// dropped from the install must change here too.
QStringList expectedFiles()
{
    const QString appId = QStringLiteral(CORVANE_APP_ID);
    QStringList files = {
        QStringLiteral("bin/corvane"),
        QStringLiteral("bin/corvane-cli"),
        QStringLiteral("share/applications/") + appId + QStringLiteral(".desktop"),
        QStringLiteral("share/doc/corvane/user-guide.html"),
        // The guide's pictures, beside it.
        QStringLiteral("share/doc/corvane/backup-new-songs.png"),
        QStringLiteral("share/doc/corvane/verify-library.png"),
        QStringLiteral("share/doc/corvane/restore-songs.png"),
        QStringLiteral("share/doc/corvane/preferences.png"),
        QStringLiteral("share/doc/corvane/second-copy-pending.png"),
        QStringLiteral("share/icons/hicolor/scalable/apps/corvane.svg"),
        // Compressed, as Debian wants them.
        QStringLiteral("share/man/man1/corvane.1.gz"),
        QStringLiteral("share/man/man1/corvane-cli.1.gz"),
        // The licence and the changelog a Debian package carries.
        QStringLiteral("share/doc/corvane/copyright"),
        QStringLiteral("share/doc/corvane/changelog.gz"),
        // Where bash-completion loads it from by the command's name.
        QStringLiteral("share/bash-completion/completions/corvane-cli"),
        QStringLiteral("share/metainfo/") + appId + QStringLiteral(".metainfo.xml"),
    };
    // "%1x%1" takes the number twice: 16 gives share/icons/hicolor/16x16/apps/corvane.png.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        files.append(QStringLiteral("share/icons/hicolor/%1x%1/apps/corvane.png").arg(size));
    files.sort();
    return files;
}

QByteArray gunzip(const QString &path)
{
    // The variable hides the function of the same name, hence the qualified call.
    const Run run = InstalledProgram::run(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
    return run.finished && run.exitCode == 0 ? run.out : QByteArray();
}

QString gzipHeaderFault(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
    const QByteArray header = file.read(10);
    // char may be signed: 0x8b would then read as -117 and never match, so the bytes are compared
    // as quint8.
    if (header.size() < 10 || quint8(header[0]) != 0x1f || quint8(header[1]) != 0x8b)
        return path + QStringLiteral(" is not gzip");
    // FLG bit 3: an original file name follows; MTIME: bytes 4 to 7.
    if (quint8(header[3]) & 0x08)
        return path + QStringLiteral(" names its original file");
    if (header.mid(4, 4) != QByteArray(4, '\0'))
        return path + QStringLiteral(" records a time");
    // XFL 2: compressed with the best (slowest) method, gzip -9.
    if (quint8(header[8]) != 2)
        return path + QStringLiteral(" was not compressed with -9");
    return QString();
}

QStringList filesBelow(const QString &root)
{
    const QDir base(root);
    QStringList files;
    // Hidden and System bring in dotfiles and dangling links, so that strays show up as well.
    // Folders are not listed.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(base.relativeFilePath(it.next()));
    files.sort();
    return files;
}

}  // namespace InstalledProgram
