// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// rclone (rclone.org), run as a program: the engine that reaches cloud
// drives, WebDAV, S3 and SFTP servers for a second place on a remote. Its
// configuration (remotes, passwords, tokens) stays its own: Corvane passes
// remote names and paths only, so that nothing secret is ever on a command
// line, in Corvane's settings or in its messages. RCLONE_CONFIG is honoured
// as rclone honours it, through the environment.
namespace Rclone {

// True for "remote:path" (and "remote:"), the way rclone tells a remote
// from a local path: a name of letters, digits, "_", "-", "." and spaces
// before the first colon, not starting with "-" or a space. An absolute or
// "./" path is always a folder.
bool isRemotePath(const QString &text);
// The remote's name ("nas" for "nas:songs").
QString remoteName(const QString &remotePath);
// `remotePath` and `name` joined with one "/".
QString join(const QString &remotePath, const QString &name);

// The rclone program found on PATH; empty when it is not installed.
QString program();

struct Failure {
    enum class Kind {
        None,
        NotInstalled,
        Authentication,
        Quota,
        NoNetwork,
        RemoteNotFound,
        NotFound,
        Cancelled,
        Other
    };
    Kind kind = Kind::None;
    QString said;  // rclone's own last error lines, for under Corvane's sentence
    bool failed() const { return kind != Kind::None; }
};

// The kind of failure rclone's exit code and error output tell.
Failure::Kind classify(int exitCode, const QString &errorOutput);

// Corvane's sentence for `failure` about `remotePath`, with rclone's own
// message under it.
QString describe(const Failure &failure, const QString &remotePath);

struct RunHooks {
    // Each block of standard output as it comes; false stops the run.
    std::function<bool(const QByteArray &block)> output;
    // Each line of error output (rclone's log) as it comes.
    std::function<void(const QByteArray &line)> errorLine;
    // Asked often; true stops the run (Failure::Kind::Cancelled).
    std::function<bool()> cancelled;
    QByteArray input;  // written to its standard input, which is then closed
};

// Runs rclone with `arguments` (never anything secret), waiting until it
// ends. Standard output is collected into `output` unless hooks.output
// takes it.
Failure run(const QStringList &arguments, QByteArray *output = nullptr, const RunHooks &hooks = {});

// The remotes of the user's rclone configuration, without their colons.
QStringList listRemotes(Failure *failure = nullptr);

struct Entry {
    QString name;
    bool isDir = false;
    qint64 size = 0;
};
// What `remotePath` holds (recursively with `recursive`, names then
// relative paths with "/"). A folder that does not exist fails with NotFound.
std::vector<Entry> list(const QString &remotePath, Failure *failure, bool recursive = false);

// Arguments that keep a run from retrying for minutes on a link that is
// gone: Corvane tells the user and tries again at the next run itself.
QStringList quickFailArguments();

}  // namespace Rclone
