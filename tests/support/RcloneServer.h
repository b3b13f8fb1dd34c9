// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <memory>

// A real WebDAV server, `rclone serve webdav`, on 127.0.0.1 serving a folder
// of the test's own, and an rclone configuration of the test's own
// (RCLONE_CONFIG, in the test's temporary folder) with the remote `name`
// pointing at it, its password obscured by `rclone obscure`. Stopped (its
// own process only) when it goes.
class RcloneServer
{
public:
    // Empty when rclone is installed; else why the test cannot run.
    static QString missing();

    RcloneServer(QString servedFolder, QString configFolder, QString name = QStringLiteral("corvtest"));
    ~RcloneServer();

    // Starts the server (again after stop(), serving the same folder on a
    // new port that the configuration then names). False, with the reason
    // in `error`, when it did not come up.
    bool start(QString *error = nullptr);
    // Kills the server at once, as a dropped link or a crash would.
    void kill();
    // Writes the remote into the configuration with another password,
    // which the server refuses.
    bool useWrongPassword();

    QString remote(const QString &path) const { return m_name + u':' + path; }
    const QString &served() const { return m_served; }

private:
    bool writeConfig(const QString &password);
    QString m_served;
    QString m_config;
    QString m_name;
    int m_port = 0;
    std::unique_ptr<QProcess> m_process;
};
