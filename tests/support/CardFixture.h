// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card/CardInfo.h"
#include "platform/Volumes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Builders of small fake cards and libraries in a temporary folder.
namespace CardFixture {

// The bytes of a song information file of `length` bytes (default 468) with
// the model text at 32, the 8-byte name at 48 (blank padded) and the info
// flag at 80.
QByteArray songInfoBytes(const QString &modelText, const QString &songName, int length = 468, char infoFlag = 1);

// Creates <songsDir>/<dirName> with a song information file (named
// `infoFileName`), SongInfo.dat holding `title` unless it is null, and an
// audio file of `audioBytes` bytes. Returns the song folder path.
QString makeSong(const QString &songsDir, const QString &dirName, const QString &modelText, const QString &songName,
                 const QString &title = QString(), qint64 audioBytes = 1000,
                 const QString &infoFileName = QStringLiteral("songinf2.br0"));

// Creates root/ROLAND/BR0 (with diskinf2.br0) and returns the songs folder.
QString makeCard(const QString &root);

// Creates <library>/<name>/BR as a copy-ready song and returns the BR path.
QString makeBackup(const QString &library, const QString &name, const QString &modelText, const QString &songName,
                   const QString &title = QString(), qint64 audioBytes = 1000);

// A ready, removable volume at `root` (a folder without trailing separator).
Volume cardVolume(const QString &root, const QString &label = QStringLiteral("BOSS_BR-800"));

// The SongFolder of every song of a scanned card, in list order.
QStringList songFolders(const Dravelle_Info &card);

// Backs a card song up into `library` as Copy to PC does, with its manifest;
// with `made` valid, the manifest says the backup was made then (so that a
// date shown for it is known).
bool backUp(const QString &library, const QString &song, const QString &name, const QDateTime &made = {});

}  // namespace CardFixture
