// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>
#include <QtGlobal>

#include <utime.h>

namespace TestSupport {

void initTestEnvironment()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString home = qEnvironmentVariable("HOME");
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // CTest points both into the build tree; refuse to run against the real ones.
    if (home.isEmpty() || config.isEmpty() || !config.startsWith(home))
        qFatal("Run the tests through ctest: HOME and XDG_CONFIG_HOME must point into the build tree");
    QDir().mkpath(config);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool makeSparseFile(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
}

bool makeDir(const QString &path)
{
    return QDir().mkpath(path);
}

bool setModified(const QString &path, const QDateTime &time)
{
    // QFile cannot open folders, so set the times directly.
    struct utimbuf times;
    times.actime = time.toSecsSinceEpoch();
    times.modtime = time.toSecsSinceEpoch();
    return ::utime(QFile::encodeName(path).constData(), &times) == 0;
}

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

QByteArray snapshot(const QString &folder)
{
    QByteArray all;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    QStringList names;
    while (it.hasNext())
        names << it.next();
    names.sort();
    for (const QString &name : names)
        all += name.toUtf8() + '\n' + readFile(name);
    return all;
}

bool treesEqual(const QString &a, const QString &b, QString *why)
{
    const QStringList left = relativeEntries(a);
    const QStringList right = relativeEntries(b);
    if (left != right) {
        if (why)
            *why = QStringLiteral("entries differ: [%1] vs [%2]").arg(left.join(u','), right.join(u','));
        return false;
    }
    for (const QString &name : left) {
        const QFileInfo fa(a + u'/' + name), fb(b + u'/' + name);
        if (fa.isSymLink() || fb.isSymLink()) {
            if (fa.symLinkTarget() != fb.symLinkTarget() && QFile::symLinkTarget(fa.filePath()) != QFile::symLinkTarget(fb.filePath())) {
                if (why)
                    *why = QStringLiteral("link differs: ") + name;
                return false;
            }
            continue;
        }
        if (fa.isDir() != fb.isDir()) {
            if (why)
                *why = QStringLiteral("kind differs: ") + name;
            return false;
        }
        if (!fa.isDir() && readFile(fa.filePath()) != readFile(fb.filePath())) {
            if (why)
                *why = QStringLiteral("bytes differ: ") + name;
            return false;
        }
    }
    return true;
}

}  // namespace TestSupport
