// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CardFixture.h"
#include "support/CardLayout.h"
#include "support/TestSupport.h"

#include "library/BackupManifest.h"
#include "transfer/BackupJob.h"

#include <QDir>
#include <QFile>

namespace CardFixture {

// Builds fake cards, songs and backups on disk for tests, with the field offsets and fixed names
// of song files taken from CardLayout. Card songs and backups both go through makeSong, so they
// hold the same kinds of files; makeCard returns the folder to pass on as its songsDir. backUp
// takes the other way: it runs BackupJob itself and can then change the date in the manifest that
// the job left. The functions share no state except the folders they write.
QByteArray songInfoBytes(const QString &modelText, const QString &songName, int length, char infoFlag)
{
    // The buffer has at least 468 bytes while it is filled, so the filler loop stays in bounds for
    // a short `length`, which is cut only at the end. With length 60 the name at 48 to 55 survives
    // and the flag at 80 is lost; with 600, bytes 468 to 599 stay zero.
    QByteArray bytes(qMax(length, 468), '\0');
    for (int i = 0; i < 468; ++i)
        bytes[i] = char((i * 7 + 3) & 0x7f) | 1;  // recognisable non-zero filler
    CardLayout::placeSongFields(bytes, modelText.toLatin1(), songName.toLatin1(), infoFlag);
    bytes.truncate(length);
    return bytes;
}

QString makeSong(const QString &songsDir, const QString &dirName, const QString &modelText, const QString &songName,
                 const QString &title, qint64 audioBytes, const QString &infoFileName)
{
    const QString folder = QDir(songsDir).filePath(dirName);
    TestSupport::makeDir(folder);
    TestSupport::writeFile(folder + u'/' + infoFileName, songInfoBytes(modelText, songName));
    // Null and empty differ here: an empty title that is not null still writes a file, holding
    // just the header.
    if (!title.isNull())
        TestSupport::writeFile(folder + u'/' + QLatin1String(CardLayout::TitleFileName),
                               CardLayout::titleFile(title.toLatin1()));
    QByteArray audio(audioBytes, '\0');
    // The length of the folder name shifts the pattern, so "A" and "AB" get different audio, but
    // two names of equal length get the same.
    for (qint64 i = 0; i < audioBytes; ++i)
        audio[i] = char(i * 31 + dirName.size());
    TestSupport::writeFile(folder + u'/' + CardLayout::takeName(1), audio);
    return folder;
}

QString makeCard(const QString &root)
{
    const QString songs = QDir(root).filePath(QStringLiteral("ROLAND/BR0"));
    TestSupport::makeDir(songs);
    TestSupport::writeFile(songs + QStringLiteral("/diskinf2.br0"), QByteArray(64, 'D'));
    return songs;
}

QString makeBackup(const QString &library, const QString &name, const QString &modelText, const QString &songName,
                   const QString &title, qint64 audioBytes)
{
    const QString backup = QDir(library).filePath(name);
    TestSupport::makeDir(backup);
    return makeSong(backup, QStringLiteral("BR"), modelText, songName, title, audioBytes);
}

Volume cardVolume(const QString &root, const QString &label)
{
    Volume volume;
    volume.rootPath = root + u'/';
    volume.label = label;
    volume.removable = true;
    volume.ready = true;
    return volume;
}

QStringList songFolders(const Dravelle_Info &card)
{
    QStringList names;
    for (const SongListItem &item : card.Songs)
        names << item.SongFolder;
    return names;
}

bool backUp(const QString &library, const QString &song, const QString &name, const QDateTime &made)
{
    if (!BackupJob({library, song, name, {}, {}, {}}).run().report.succeeded)
        return false;
    if (!made.isValid())
        return true;
    const QString folder = library + u'/' + name;
    BackupManifest manifest;
    if (ReadBackupManifest(folder, manifest) != ManifestStatus::Read)
        return false;
    manifest.created = made;
    // Once the old manifest is gone, a failed write leaves the backup without one, and the caller
    // gets false.
    return QFile::remove(folder + u'/' + QLatin1String(BackupManifestName)) && WriteBackupManifest(folder, manifest);
}

}  // namespace CardFixture
