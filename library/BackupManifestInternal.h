// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/BackupManifest.h"

#include <QByteArrayView>
#include <QDateTime>

// The two readers behind BackupManifest::fromJson, apart for the tests.
// A library holds a thousand manifests of some dozens of files each, and
// reading them is most of the cost of telling which songs are safe; so
// the text Corvane writes itself is read by a small reader of its own,
// and anything else by Qt's JSON parser.
namespace BackupManifestInternal {

// Every valid JSON text, through QJsonDocument; false with the reason in
// `error` for text that is not a manifest Corvane can read.
// `newestFormat` is the newest format read: the reading rules of an older
// version, for the tests that show what it makes of a newer manifest.
bool readGenerally(const QByteArray &json, BackupManifest &manifest, QString *error,
                   int newestFormat = BackupManifestRescuedFormat);

// The manifests Corvane writes (and any text that keeps to their shape):
// an object of the known fields, each once, ASCII strings with the simple
// escapes, whole non-negative numbers. True with `manifest` filled in
// exactly as readGenerally fills it; false, with `manifest` untouched, for
// anything else, which readGenerally then decides on.
bool readQuickly(QByteArrayView json, BackupManifest &manifest, int newestFormat = BackupManifestRescuedFormat);

// A time of the fixed form the manifest writes, "2024-05-01T10:00:01.250Z"
// or without milliseconds "2024-05-01T10:00:01Z", as milliseconds since the
// epoch. False for any other text, even a valid time in another form.
bool readFixedTime(QByteArrayView text, qint64 &msecs);

// A manifest's time text as QDateTime::fromString(text, Qt::ISODateWithMs)
// reads it, in UTC; null when it is not a time. The fixed form needs no
// parser of dates and no time zone.
QDateTime manifestTime(QByteArrayView text);

}  // namespace BackupManifestInternal
