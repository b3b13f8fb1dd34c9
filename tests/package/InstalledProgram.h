// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs Corvane and the install and packaging tools from the tests of the
// installed program, and knows what an install puts in place.
namespace InstalledProgram {

struct Run {
    bool finished = false;  // ended by itself: not killed at the time limit, not crashed
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QString describe() const;  // for failure messages
};

// Runs `program` to its end (at most `timeoutMs`, then it is killed).
Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(), int timeoutMs = 120000);

// A user's environment inside `home` (a temporary folder): own home,
// settings and caches, an existing empty library, no simulated volumes and no
// display but the offscreen one.
QProcessEnvironment userEnvironment(const QString &home);

// The files an install puts in place, relative to the prefix, sorted.
QStringList expectedFiles();

// The bytes of a gzip file unpacked; empty when gzip cannot unpack it.
QByteArray gunzip(const QString &path);

// Why a gzip file would not come out the same from the same text (a name or
// a time in its header), or was not compressed with -9; empty when it is
// as Debian wants it (gzip -9n).
QString gzipHeaderFault(const QString &path);

// Every file below `root`, relative to it, sorted.
QStringList filesBelow(const QString &root);

}  // namespace InstalledProgram
