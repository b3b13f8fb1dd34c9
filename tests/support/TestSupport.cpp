// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include "library/RestoreRecords.h"

#include "platform/Volumes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace TestSupport {

// Prepares the process for a test run, builds files and folders for tests, and checks what a
// program did to them. The builders report trouble through fixtureFailed() to failTest() and
// return false, so a caller can stop at the first failure. FaultShim::recorded() supplies the log
// of calls that readFromMemory() judges, while snapshot() and treesEqual() compare trees by entry
// names and by the bytes from readFile(). initTestEnvironment() changes the environment of the
// process, so it has to run before a test starts other programs.
void initTestEnvironment()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString home = qEnvironmentVariable("HOME");
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // CTest points both into the build tree; refuse to run against the real ones.
    if (home.isEmpty() || config.isEmpty() || !config.startsWith(home))
        qFatal("Run the tests through ctest: HOME and XDG_CONFIG_HOME must point into the build tree");
    QDir().mkpath(config);
    // Only the volumes a test makes: a card in the reader must never be
    // written to. Set here too (ctest sets it already), so that a test run
    // by hand and every program a test starts see the same.
    qputenv(OnlySimulatedVolumesVariable, "1");
    // English for every program a test starts, as ctest sets it (no LC_*
    // variable, which would win over LANG), whatever the developer's locale.
    qputenv("LANG", "en_US.UTF-8");
    // For translated messages gettext prefers LANGUAGE to LANG, so setting LANG alone would not be
    // enough.
    qputenv("LANGUAGE", "en_US:en");
    for (const char *variable :
         {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES", "LC_PAPER",
          "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"})
        qunsetenv(variable);
}

void failTest(const QString &what)
{
    if (!QTest::currentTestFunction() || QTest::currentTestFailed()) {
        qWarning("%s", qPrintable(what));
        return;
    }
    // qFail() records the failure and returns, so the calling code runs on and has to stop by
    // itself. The place reported is this line, which is why `what` must say enough to find the
    // cause.
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
}

// Returns false in every case, so that a builder can report and give up in one statement. The
// three texts go into one arg() call because chained calls would take a "%2" inside a path for a
// placeholder.
static bool fixtureFailed(const QString &what, const QString &path, const QString &why)
{
    failTest(QStringLiteral("Fixture: cannot %1 %2: %3").arg(what, path, why));
    return false;
}

static QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // makeDir() has already reported its failure, so nothing is added here.
    if (!makeDir(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fixtureFailed(QStringLiteral("write"), path, file.errorString());
    // QFile buffers what it is given; the flush brings out an error such as a full disk while it
    // can still be reported.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fixtureFailed(QStringLiteral("write"), path, file.errorString());
    file.close();
    // close() returns nothing, so a failure in it shows only in error().
    if (file.error() != QFileDevice::NoError)
        return fixtureFailed(QStringLiteral("write"), path, file.errorString());
    return true;
}

// A file that cannot be opened gives empty bytes, the same as an empty file, and does not fail the
// test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool makeSparseFile(const QString &path, qint64 size)
{
    if (!makeDir(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    // Truncating first drops the data of an older file, so that the whole new length reads as
    // zeros.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(size))
        return fixtureFailed(QStringLiteral("make the sparse file"), path, file.errorString());
    return true;
}

bool makeDir(const QString &path)
{
    if (QFileInfo(path).isDir() || QDir().mkpath(path))
        return true;
    return fixtureFailed(QStringLiteral("make the folder"), path,
                         QFileInfo::exists(path) ? QStringLiteral("something else is in the way")
                                                 : QStringLiteral("mkpath failed"));
}

bool setModified(const QString &path, const QDateTime &time)
{
    // QFile cannot open folders, so set the times directly.
    const qint64 ms = time.toMSecsSinceEpoch();
    struct timespec times[2];
    // Splits the milliseconds into seconds and nanoseconds: 1,500 ms becomes 1 s and 500,000,000
    // ns. Both entries, access and modification, get the same value.
    times[0].tv_sec = times[1].tv_sec = time_t(ms / 1000);
    times[0].tv_nsec = times[1].tv_nsec = long(ms % 1000) * 1'000'000;
    // With flags 0 a symbolic link is followed, so the time of its target is set.
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
        return fixtureFailed(QStringLiteral("set the time of"), path, systemError(errno));
    return true;
}

// Unlike writeFile(), this makes no parent folders, and mkfifo() fails when anything already has
// that name.
bool makeFifo(const QString &path)
{
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        return fixtureFailed(QStringLiteral("make the pipe"), path, systemError(errno));
    return true;
}

FaultShim faultShim()
{
    // The lookup searches only what is already loaded into the process. Without the preloaded shim
    // the pointers are null, so loaded() must be checked before one of them is called.
    FaultShim shim;
    shim.arm = reinterpret_cast<int (*)(const char *)>(dlsym(RTLD_DEFAULT, "corvane_fault_arm"));
    shim.hits = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "corvane_fault_hits"));
    shim.recordCalls = reinterpret_cast<int (*)(int)>(dlsym(RTLD_DEFAULT, "corvane_fault_record"));
    shim.recordedCalls = reinterpret_cast<int (*)(char *, int)>(dlsym(RTLD_DEFAULT, "corvane_fault_recorded"));
    return shim;
}

QStringList FaultShim::recorded() const
{
    QByteArray log(1 << 20, '\0');
    const int length = recordedCalls(log.data(), int(log.size()));
    // An overflowed log is replaced by this one line. It matches no call, so readFromMemory() then
    // names every file as never read back.
    if (length < 0)
        return {QStringLiteral("(the log of calls overflowed)")};
    log.truncate(length);
    return QFile::decodeName(log).split(u'\n', Qt::SkipEmptyParts);
}

// Judges each file by the calls between its last write and the first read after it. For "write F",
// "fsync F", "drop F", "read F" the write is at 0 and the read at 3; the drop between them has the
// fsync before it, so F is not reported. With the fsync after the drop, F is reported as dropped
// too early.
QStringList readFromMemory(const QStringList &calls, const QStringList &files)
{
    QStringList wrong;
    for (const QString &file : files) {
        const auto at = [&](const char *what) -> QString { return QLatin1String(what) + u' ' + file; };
        // Both searches give -1 when the log has no write or create of the file; the search for a
        // read then starts at index 0.
        const qsizetype lastWrite = std::max(calls.lastIndexOf(at("write")), calls.lastIndexOf(at("create")));
        const qsizetype firstRead = calls.indexOf(at("read"), lastWrite + 1);
        if (firstRead < 0) {
            wrong << file + QStringLiteral(": never read back");
            continue;
        }
        const QStringList between = calls.mid(lastWrite + 1, firstRead - lastWrite - 1);
        if (between.contains(at("direct")))
            continue;
        // The first drop after the last write is the one judged; dirty pages are not discarded by
        // a drop, so the write-out has to come before it.
        const qsizetype dropped = between.indexOf(at("drop"));
        if (dropped < 0) {
            wrong << file + QStringLiteral(": read without its cached pages dropped first");
            continue;
        }
        const QStringList beforeDrop = between.mid(0, dropped);
        if (!beforeDrop.contains(at("writeout")) && !beforeDrop.contains(at("fsync")))
            wrong << file + QStringLiteral(": its cached pages dropped before they were written out");
    }
    return wrong;
}

QStringList entriesOf(const QString &folder)
{
    // QDir::System is needed for pipes and broken links, which QDir otherwise leaves out.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Paths relative to the root let trees in different places be compared. They are sorted because
// QDirIterator promises no order.
static QStringList relativeEntries(const QString &root)
{
    QStringList names;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext())
        names << base.relativeFilePath(it.next());
    names.sort();
    return names;
}

// The names keep the path of `folder` in front, so snapshots are comparable only when taken of the
// same folder. A name in `leftOut` is matched at any depth, but leaving out a folder does not
// leave out what is inside it.
QByteArray snapshot(const QString &folder, const QStringList &leftOut)
{
    QByteArray all;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    QStringList names;
    while (it.hasNext()) {
        const QString name = it.next();
        if (!leftOut.contains(it.fileName()))
            names << name;
    }
    names.sort();
    for (const QString &name : names)
        all += name.toUtf8() + '\n' + readFile(name);
    return all;
}

QByteArray snapshotBesideRestoreRecords(const QString &library)
{
    return snapshot(library, {QLatin1String(RestoreRecordsName)});
}

bool treesEqual(const QString &a, const QString &b, QString *why)
{
    const QStringList left = relativeEntries(a);
    const QStringList right = relativeEntries(b);
    // Once the lists are equal, each name below exists in both trees, and the loop has only to
    // compare kinds, link targets and bytes.
    if (left != right) {
        if (why)
            *why = QStringLiteral("entries differ: [%1] vs [%2]").arg(left.join(u','), right.join(u','));
        return false;
    }
    for (const QString &name : left) {
        const QFileInfo fa(a + u'/' + name), fb(b + u'/' + name);
        if (fa.isSymLink() || fb.isSymLink()) {
            if (fa.symLinkTarget() != fb.symLinkTarget()
                && QFile::symLinkTarget(fa.filePath()) != QFile::symLinkTarget(fb.filePath())) {
                if (why)
                    *why = QStringLiteral("link differs: ") + name;
                return false;
            }
            // A link is settled by its target; the bytes behind it are not compared.
            continue;
        }
        if (fa.isDir() != fb.isDir()) {
            if (why)
                *why = QStringLiteral("kind differs: ") + name;
            return false;
        }
        // Folders have no bytes of their own to compare; what they hold is listed as separate
        // entries.
        if (!fa.isDir() && readFile(fa.filePath()) != readFile(fb.filePath())) {
            if (why)
                *why = QStringLiteral("bytes differ: ") + name;
            return false;
        }
    }
    return true;
}

}  // namespace TestSupport
