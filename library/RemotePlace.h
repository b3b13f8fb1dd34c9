// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/BackupManifest.h"
#include "library/SecondPlace.h"
#include "platform/Rclone.h"

#include <QString>
#include <functional>
#include <vector>

// A second place on an rclone remote ("remote:path"): laid out as the
// library is, one folder per backup holding BR and its manifest, and marked
// with the same mark file as a folder. Everything goes through rclone
// (platform/Rclone.h); nothing of the remote's login is ever seen here.

// Whether the remote place can take (or give back) copies now: rclone is
// there, the remote is configured, the place holds Corvane's mark.
SecondPlaceStatus CheckRemotePlace(const QString &remotePath);

// Why `remotePath` cannot be chosen: rclone is missing or has no remote of
// that name. Empty when it can.
QString RemotePlaceRefusal(const QString &remotePath);

// Makes the folder on the remote (when it is not there) and writes the mark
// into it; a mark that is there already is kept.
bool MarkRemotePlace(const QString &remotePath, QString *error = nullptr);

// The names of the folders the remote place holds at its top (backups and
// Corvane's hidden staging folders), or false with the reason.
bool ListRemoteFolders(const QString &remotePath, QStringList &folders, QString *error = nullptr);

struct RemoteReadBack {
    QString damage;   // the files that differ from the manifest, one a line; empty when all agree
    QString failure;  // why the backup could not be read back (the remote's fault, in words)
    bool cancelled = false;
    bool sound() const { return damage.isEmpty() && failure.isEmpty() && !cancelled; }
};

struct RemoteReadHooks {
    std::function<void(qint64 bytesDone, qint64 bytesTotal, const QString &file)> progress;
    std::function<bool()> cancelled;
};

// Reads every file of the backup `remoteBackup` ("remote:path/NAME") back
// through rclone's streaming (nothing is kept on disk) and compares each
// with `manifest`: size and XXH3. A file the manifest records that is not
// there, or one there that it does not record, is damage too.
RemoteReadBack ReadBackRemoteBackup(const QString &remoteBackup, const BackupManifest &manifest,
                                    const RemoteReadHooks &hooks = {});

// Reads the manifest of the backup `remoteBackup`; Missing when it has none.
ManifestStatus ReadRemoteManifest(const QString &remoteBackup, BackupManifest &manifest, QString *error = nullptr);
