// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Rclone.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Rclone {

namespace {

// Enough of rclone's log to show the user what it said last.
constexpr int SaidLines = 4;
// Also roughly the longest a cancellation goes unnoticed in run().
constexpr int PollMs = 100;

bool anyOf(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words)
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

// The last lines rclone logged as errors, without its time stamps.
QString lastSaid(const QByteArray &errors)
{
    // Anchored at the start, so a time inside a message stays.
    static const QRegularExpression stamp(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d "));
    QStringList lines;
    for (const QByteArray &raw : errors.split('\n')) {
        QString line = QString::fromUtf8(raw).trimmed();
        line.remove(stamp);
        if (line.isEmpty() || line.startsWith(u'{'))
            continue;
        // Lines of the form "LEVEL : text" stay only for the levels named here: "ERROR : a.wav:
        // failed" is kept, "INFO  : a.wav: Copied" is dropped. A line without " : " has no level
        // to judge by and is kept.
        if (line.startsWith(QLatin1String("ERROR")) || line.startsWith(QLatin1String("Failed"))
            || line.startsWith(QLatin1String("CRITICAL")) || line.startsWith(QLatin1String("NOTICE"))
            || !line.contains(QLatin1String(" : ")))
            lines.append(line);
    }
    // The oldest go first: of seven lines, the last four remain.
    while (lines.size() > SaidLines)
        lines.removeFirst();
    return lines.join(u'\n');
}

}  // namespace

// The part before the first colon must look like a remote's name: "gdrive:songs" is remote, while
// "songs/a:b" is not, because a slash cannot occur in the name. A local path whose first component
// holds a colon can be given with a leading "./" or "/".
bool isRemotePath(const QString &text)
{
    static const QRegularExpression remote(QStringLiteral("^[\\w.][\\w. -]*:"));
    return !text.startsWith(u'/') && !text.startsWith(QLatin1String("./")) && remote.match(text).hasMatch();
}

// Expects a path that isRemotePath accepts; without a colon, indexOf gives -1 and left() returns
// the whole text.
QString remoteName(const QString &remotePath)
{
    return remotePath.left(remotePath.indexOf(u':'));
}

// A remote's top gets no slash: "gdrive:" and "a" give "gdrive:a", while "gdrive:x" and "a" give
// "gdrive:x/a".
QString join(const QString &remotePath, const QString &name)
{
    if (remotePath.endsWith(u':') || remotePath.endsWith(u'/'))
        return remotePath + name;
    return remotePath + u'/' + name;
}

QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("rclone"));
}

// The first matching group wins, so the order of the tests is part of the result: a log with both
// "access denied" and "quota" counts as Authentication. Exit code 0 is success whatever was
// logged.
Failure::Kind classify(int exitCode, const QString &errors)
{
    if (exitCode == 0)
        return Failure::Kind::None;
    if (anyOf(errors, {"didn't find section in config", "not found in config", "unknown remote"}))
        return Failure::Kind::RemoteNotFound;
    if (anyOf(errors,
              {"401", "unauthorized", "authentication", "invalid_grant", "InvalidAccessKeyId", "SignatureDoesNotMatch",
               "AccessDenied", "access denied", "permission denied", "unable to authenticate", "couldn't decrypt"}))
        return Failure::Kind::Authentication;
    if (anyOf(errors,
              {"quota", "507", "insufficient storage", "no space left", "storage full", "QuotaExceeded",
               "EntityTooLarge"}))
        return Failure::Kind::Quota;
    if (anyOf(errors,
              {"connection refused", "no such host", "network is unreachable", "i/o timeout", "dial tcp",
               "connection reset", "TLS handshake timeout", "unexpected EOF", "broken pipe", "no route to host",
               "context deadline exceeded", "server misbehaving"}))
        return Failure::Kind::NoNetwork;
    // rclone exits with 3 for a missing directory and 4 for a missing file. The codes are looked
    // at only after the texts, so a login error that ends with 3 is still reported as one.
    if (exitCode == 3 || exitCode == 4 || anyOf(errors, {"directory not found", "object not found"}))
        return Failure::Kind::NotFound;
    return Failure::Kind::Other;
}

// Kinds that return inside the switch show their text alone; those that break get rclone's own
// words added below, when there are any.
QString describe(const Failure &failure, const QString &remotePath)
{
    const QString remote = remoteName(remotePath);
    QString sentence;
    switch (failure.kind) {
    case Failure::Kind::None:
        return {};
    case Failure::Kind::NotInstalled:
        return QCoreApplication::translate("Rclone",
                                           "rclone is not installed, and Corvane reaches a remote through it. "
                                           "Install the package rclone, or choose a folder as the second place.");
    case Failure::Kind::Cancelled:
        return QCoreApplication::translate("Rclone", "Cancelled.");
    case Failure::Kind::Authentication:
        //: %1 is the name of an rclone remote.
        sentence = QCoreApplication::translate("Rclone",
                                               "The remote %1 refused Corvane's login. Check its user name, password "
                                               "or token with: rclone config")
                       .arg(remote);
        break;
    case Failure::Kind::Quota:
        //: %1 is the name of an rclone remote.
        sentence = QCoreApplication::translate("Rclone",
                                               "The remote %1 is full: its storage quota is used up. Make room "
                                               "there or choose a larger place.")
                       .arg(remote);
        break;
    case Failure::Kind::NoNetwork:
        //: %1 is the name of an rclone remote.
        sentence = QCoreApplication::translate("Rclone",
                                               "The remote %1 cannot be reached. Is this computer online, and is "
                                               "the server up?")
                       .arg(remote);
        break;
    case Failure::Kind::RemoteNotFound:
        //: %1 is the name of an rclone remote.
        sentence = QCoreApplication::translate("Rclone",
                                               "rclone has no remote named %1. Set it up with: rclone config "
                                               "(the list of remotes: rclone listremotes)")
                       .arg(remote);
        break;
    case Failure::Kind::NotFound:
        //: %1 is a path on an rclone remote.
        sentence = QCoreApplication::translate("Rclone", "%1 is not there.").arg(remotePath);
        break;
    case Failure::Kind::Other:
        //: %1 is a path on an rclone remote.
        sentence = QCoreApplication::translate("Rclone", "rclone could not work with %1.").arg(remotePath);
        break;
    }
    if (failure.said.isEmpty())
        return sentence;
    //: %1 is what rclone printed, one or more lines.
    return sentence + u'\n' + QCoreApplication::translate("Rclone", "rclone said: %1").arg(failure.said);
}

// One attempt with short waits, so that a remote that does not answer ends the call instead of
// being tried over and over.
QStringList quickFailArguments()
{
    return {QStringLiteral("--retries=1"), QStringLiteral("--low-level-retries=2"), QStringLiteral("--contimeout=15s"),
            QStringLiteral("--timeout=60s")};
}

// Blocks the calling thread until rclone ends, and calls the hooks from that thread. Standard
// output goes to hooks.output when it is set, otherwise it is appended to `output`, which is not
// cleared first. Standard error is split into lines for hooks.errorLine and collected for
// classify() and lastSaid().
Failure run(const QStringList &arguments, QByteArray *output, const RunHooks &hooks)
{
    Failure failure;
    const QString rclone = program();
    if (rclone.isEmpty()) {
        failure.kind = Failure::Kind::NotInstalled;
        return failure;
    }
    QProcess process;
    process.setProgram(rclone);
    process.setArguments(arguments);
    QByteArray errors;
    QByteArray partialLine;
    bool stopped = false;
    const auto readErrors = [&] {
        partialLine += process.readAllStandardError();
        // A block can end in mid-line: after "ab\ncd", the line "ab" is handled and "cd" waits for
        // the next block.
        qsizetype end;
        while ((end = partialLine.indexOf('\n')) >= 0) {
            const QByteArray line = partialLine.left(end);
            partialLine.remove(0, end + 1);
            if (hooks.errorLine)
                hooks.errorLine(line);
            // Progress lines are many; only what may say why is kept.
            if (!line.contains("\"stats\""))
                errors += line + '\n';
        }
    };
    const auto readOutput = [&] {
        const QByteArray block = process.readAllStandardOutput();
        if (block.isEmpty())
            return;
        if (hooks.output) {
            // The hook ends the run by returning false; the loop below then kills rclone, and the
            // result is Cancelled.
            if (!hooks.output(block))
                stopped = true;
        } else if (output) {
            *output += block;
        }
    };
    process.start(QIODevice::ReadWrite);
    // A program that was found but does not start counts as NotInstalled too, with the system's
    // reason in `said`.
    if (!process.waitForStarted()) {
        failure.kind = Failure::Kind::NotInstalled;
        failure.said = process.errorString();
        return failure;
    }
    if (!hooks.input.isEmpty())
        process.write(hooks.input);
    // The channel closes once the pending input is written. rclone then sees the end of its input;
    // a command that reads it would otherwise wait forever.
    process.closeWriteChannel();
    while (!process.waitForFinished(PollMs)) {
        readOutput();
        readErrors();
        if (stopped || (hooks.cancelled && hooks.cancelled())) {
            process.kill();
            // Waits for the killed process to end, since `process` is destroyed on return and
            // should not still be running then.
            process.waitForFinished();
            failure.kind = Failure::Kind::Cancelled;
            return failure;
        }
        // waitForFinished() returns false on a timeout but also when the process is no longer
        // running; without this test the second case would loop forever.
        if (process.state() == QProcess::NotRunning)
            break;
    }
    // Fetches what arrived after the last round of the loop; a short run may never have entered
    // it.
    readOutput();
    partialLine += '\n';
    readErrors();
    // The hook can also refuse this last block, when rclone has already ended by itself.
    if (stopped) {
        failure.kind = Failure::Kind::Cancelled;
        return failure;
    }
    // The exit code means nothing after a crash; -1 keeps classify() from taking it for success.
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    failure.kind = classify(code, QString::fromUtf8(errors));
    if (failure.failed())
        failure.said = lastSaid(errors);
    return failure;
}

// An empty list means either no remotes or a failed run; only `failure` tells the two apart.
QStringList listRemotes(Failure *failure)
{
    QByteArray output;
    const Failure failed = run({QStringLiteral("listremotes")}, &output);
    if (failure)
        *failure = failed;
    QStringList remotes;
    if (failed.failed())
        return remotes;
    for (const QByteArray &line : output.split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        // rclone prints each remote as "gdrive:", which becomes "gdrive". The test also drops the
        // empty piece after the last newline.
        if (name.endsWith(u':'))
            remotes.append(name.chopped(1));
    }
    return remotes;
}

std::vector<Entry> list(const QString &remotePath, Failure *failure, bool recursive)
{
    QByteArray output;
    QStringList arguments{QStringLiteral("lsjson"), QStringLiteral("--no-mimetype"), QStringLiteral("--no-modtime")};
    if (recursive)
        arguments << QStringLiteral("--recursive");
    // After "--" a path that starts with a dash is not read as an option.
    arguments << quickFailArguments() << QStringLiteral("--") << remotePath;
    Failure failed = run(arguments, &output);
    std::vector<Entry> entries;
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(output, &parsed);
    // The output is judged only when rclone itself succeeded, so that a parse error does not
    // replace the real reason for a failure.
    if (!failed.failed() && (parsed.error != QJsonParseError::NoError || !document.isArray())) {
        failed.kind = Failure::Kind::Other;
        failed.said = parsed.errorString();
    }
    if (failure)
        *failure = failed;
    if (failed.failed())
        return entries;
    for (const QJsonValue &value : document.array()) {
        const QJsonObject object = value.toObject();
        // Paths are relative to remotePath, so a recursive listing gives "a/b.wav". JSON numbers
        // arrive as doubles, exact for sizes up to 2^53 bytes.
        entries.push_back({object.value(QStringLiteral("Path")).toString(),
                           object.value(QStringLiteral("IsDir")).toBool(),
                           qint64(object.value(QStringLiteral("Size")).toDouble())});
    }
    return entries;
}

}  // namespace Rclone
