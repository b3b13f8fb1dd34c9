// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FailingCard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs a helper process that serves one temporary folder through a mount at another, with the read
// faults handed over as command-line options. addBadRange() and diesAfter() only collect settings,
// so they must come before mount(), which starts the helper and polls until the mount shows up.
// Reads are counted from a log in the same temporary folder, which readsOf() and bytesAskedOf()
// parse anew on each call. The destructor unmounts before the temporary folder is removed.
bool mountedHere(const QString &path)
{
    // A mounted folder has another device number than the folder above it. If either stat fails,
    // the path counts as not mounted.
    struct stat self, parent;
    return ::stat(QFile::encodeName(path).constData(), &self) == 0
        && ::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &parent) == 0
        && self.st_dev != parent.st_dev;
}

QString logPath(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("reads.log"));
}

}  // namespace

FailingCard::FailingCard()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("files"));
    QDir(m_dir.path()).mkpath(QStringLiteral("mnt"));
}

FailingCard::~FailingCard()
{
    // Must happen here: m_dir is destroyed after this body and would otherwise delete its folder
    // with the mount still in it.
    unmount();
}

QString FailingCard::unavailableReason()
{
#ifndef CORVANE_FAILING_CARD
    return QStringLiteral("The failing card's file system was not built (Debian package libfuse3-dev is missing).");
#else
    if (::geteuid() != 0)
        return QStringLiteral("Mounting the failing card needs root; run the tests as root (CI does).");
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        return QStringLiteral("/dev/fuse is not available, so no FUSE file system can be mounted here.");
    return QString();
#endif
}

void FailingCard::addBadRange(const QString &path, qint64 offset, qint64 length, int times)
{
    // For example, path "BR/a", offset 512, length 1024 and times 2 give "--bad=BR/a:512:1024:2";
    // a negative `times` leaves the last part off, for no limit.
    QString option = QStringLiteral("--bad=%1:%2:%3").arg(path).arg(offset).arg(length);
    if (times >= 0)
        option += QStringLiteral(":%1").arg(times);
    m_arguments << option;
}

bool FailingCard::mount()
{
#ifndef CORVANE_FAILING_CARD
    m_error = unavailableReason();
    return false;
#else
    // Removes the log of an earlier mount, so that counts start from zero.
    QFile::remove(logPath(m_dir));
    QStringList arguments{folder(), root()};
    arguments << m_arguments << QStringLiteral("--log=%1").arg(logPath(m_dir));
    if (m_diesAfter >= 0)
        arguments << QStringLiteral("--dies-after=%1").arg(m_diesAfter);
    m_process = new QProcess;
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->start(QStringLiteral(CORVANE_FAILING_CARD), arguments);
    const QDeadlineTimer deadline(10'000);
    while (!mountedHere(root())) {
        if (deadline.hasExpired() || m_process->state() == QProcess::NotRunning) {
            m_error = QStringLiteral("the failing card did not mount at %1").arg(root());
            // Takes down whatever did come up and clears m_process, so that mount() can be tried
            // again.
            unmount();
            return false;
        }
        QThread::msleep(10);
    }
    return true;
#endif
}

bool FailingCard::unmount()
{
    if (!m_process)
        return true;
    // Detach comes before the wait, because the helper is expected to end once its mount is gone;
    // the lazy flag lets this work even with files still open. A helper that stays for five
    // seconds is killed.
    if (mountedHere(root()))
        ::umount2(QFile::encodeName(root()).constData(), MNT_DETACH);
    if (!m_process->waitForFinished(5000)) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    delete m_process;
    m_process = nullptr;
    // Reports whether the mount is gone, even if the helper had to be killed.
    return !mountedHere(root());
}

int FailingCard::readsOf(const QString &path, qint64 offset, qint64 length, qint64 longest) const
{
    QFile log(logPath(m_dir));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    int reads = 0;
    const QByteArray name = path.toUtf8();
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The fields used are name, offset and size; the fourth only has to be there. The empty
        // piece after the last newline is dropped by the same test.
        if (fields.size() != 4 || fields[0] != name)
            continue;
        const qint64 from = fields[1].toLongLong();
        const qint64 size = fields[2].toLongLong();
        // Both ranges exclude their end. For offset 100 and length 50, a read of 50 bytes from 50
        // stops at 100 and does not count, while one byte read from 149 does.
        if (from < offset + length && from + size > offset && (longest < 0 || size <= longest))
            ++reads;
    }
    return reads;
}

qint64 FailingCard::bytesAskedOf(const QString &path) const
{
    QFile log(logPath(m_dir));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    qint64 bytes = 0;
    const QByteArray name = path.toUtf8();
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Adds up the sizes requested, so a range read twice counts twice.
        if (fields.size() == 4 && fields[0] == name)
            bytes += fields[2].toLongLong();
    }
    return bytes;
}
