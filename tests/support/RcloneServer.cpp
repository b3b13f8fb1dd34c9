// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RcloneServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// Runs rclone as a child process serving WebDAV on loopback, and keeps an rclone configuration
// that matches it. start() replaces any earlier process, reads the chosen port from the server's
// log into m_port, and then calls writeConfig(), which puts that port into the remote's URL. So
// useWrongPassword(), which writes the same file again, needs a start() that succeeded before it.
const QString User = QStringLiteral("musician");
const QString Password = QStringLiteral("loopback-only");
constexpr int StartMs = 20'000;

}  // namespace

QString RcloneServer::missing()
{
    if (QStandardPaths::findExecutable(QStringLiteral("rclone")).isEmpty())
        return QStringLiteral("rclone is not installed (Debian package rclone); scripts/test installs it");
    return {};
}

RcloneServer::RcloneServer(QString servedFolder, QString configFolder, QString name)
    : m_served(std::move(servedFolder))
    , m_config(std::move(configFolder) + QStringLiteral("/rclone.conf"))
    , m_name(std::move(name))
{
    // This is set for the whole process: programs started from here on inherit it, and a second
    // object would point them at its own file.
    qputenv("RCLONE_CONFIG", m_config.toLocal8Bit());
}

RcloneServer::~RcloneServer()
{
    kill();
}

bool RcloneServer::writeConfig(const QString &password)
{
    QProcess obscure;
    obscure.start(QStringLiteral("rclone"), {QStringLiteral("obscure"), QStringLiteral("-")});
    obscure.write(password.toUtf8());
    // The "-" makes rclone read the password from standard input, so it needs this end of input to
    // finish.
    obscure.closeWriteChannel();
    if (!obscure.waitForFinished() || obscure.exitCode() != 0)
        return false;
    // The line end rclone prints must not become part of the pass value.
    const QByteArray obscured = obscure.readAllStandardOutput().trimmed();
    QFile file(m_config);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QStringLiteral("[%1]\ntype = webdav\nurl = http://127.0.0.1:%2/\nvendor = other\nuser = %3\npass = ")
                   .arg(m_name)
                   .arg(m_port)
                   .arg(User)
                   .toUtf8()
               + obscured + '\n');
    return file.flush();
}

bool RcloneServer::start(QString *error)
{
    kill();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // Port 0: the system gives a free one, which the server logs.
    m_process->start(QStringLiteral("rclone"),
                     {QStringLiteral("serve"), QStringLiteral("webdav"), m_served, QStringLiteral("--addr"),
                      QStringLiteral("127.0.0.1:0"), QStringLiteral("--user"), User, QStringLiteral("--pass"),
                      Password});
    static const QRegularExpression started(QStringLiteral("http://127\\.0\\.0\\.1:(\\d+)/"));
    QByteArray log;
    QDeadlineTimer deadline(StartMs);
    while (!deadline.hasExpired() && m_process->state() != QProcess::NotRunning) {
        m_process->waitForReadyRead(100);
        // The log is gathered over all reads, so an address split between two of them still
        // matches; the closing slash in the pattern keeps a port cut short, such as 43 of 43121,
        // from being taken.
        log += m_process->readAll();
        if (const QRegularExpressionMatch match = started.match(QString::fromUtf8(log)); match.hasMatch()) {
            m_port = match.captured(1).toInt();
            if (writeConfig(Password))
                return true;
            break;
        }
    }
    if (error)
        *error = QStringLiteral("rclone serve webdav did not start: ") + QString::fromUtf8(log);
    kill();
    return false;
}

void RcloneServer::kill()
{
    if (!m_process)
        return;
    m_process->kill();
    // Waits for the process to end before the QProcess is destroyed.
    m_process->waitForFinished();
    m_process.reset();
}

bool RcloneServer::useWrongPassword()
{
    return writeConfig(QStringLiteral("not-the-password"));
}
