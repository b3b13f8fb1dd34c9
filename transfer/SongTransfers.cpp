// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/SongTransfers.h"

#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "common/CorvaneError.h"
#include "common/TextHelpers.h"
#include "library/BackupManifest.h"
#include "library/RestoreRecords.h"
#include "library/SongBackups.h"
#include "library/SongSample.h"
#include "platform/FileCopy.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "platform/Sync.h"
#include "platform/VolumeSerial.h"
#include "transfer/SongSlots.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

// Characters listed for the user, each in quotes, so that a blank or a
// look-alike shows.
QString quotedCharacters(const QString &characters)
{
    QStringList quoted;
    for (const char32_t codePoint : characters.toUcs4())
        quoted << u'"' + QString::fromUcs4(&codePoint, 1) + u'"';
    return quoted.join(QStringLiteral(", "));
}

// The report of a transfer that did not finish: what failed, and whether
// anything of it was left.
TransferReport failedReport(const CopyOutcome &outcome, QString text)
{
    TransferReport report;
    report.cancelled = outcome.status == CopyOutcome::Status::Cancelled;
    report.failedPath = outcome.path;
    report.reason = outcome.errorText;
    report.text = std::move(text);
    return report;
}

// The text of a copy that failed or a name that could not be given, for the
// song backed up or restored (`restoring`) at `finalPath`.
QString failureText(const CopyOutcome &outcome, const FileCopy::Failure &renamed, const StagingFolder &staging,
                    const QString &finalPath, bool restoring)
{
    const QString notDone = SongNotTransferredText(restoring);
    if (outcome.status == CopyOutcome::Status::Cancelled)
        //: Followed by "The song was not backed up." or "The song was not restored.". Keep the blank at the end.
        return QCoreApplication::translate("SongTransfers", "The copy was cancelled. ") + notDone;
    if (!outcome.succeeded())
        return notDone + QStringLiteral("\r\n\r\n") + staging.asFinal(outcome.describe(), finalPath);
    // Corvane's own check after the rename (no system error) says all there is to say.
    if (renamed.systemError == 0)
        return notDone + QStringLiteral("\r\n\r\n") + renamed.errorText + u'.';
    if (renamed.systemError == EEXIST && restoring)
        //: %1 is the folder's path.
        return QCoreApplication::translate("SongTransfers", "The song was not restored: the folder %1 appeared while the copy ran. It was left as it was.")
            .arg(finalPath);
    if (renamed.systemError == EEXIST)
        //: %1 is the folder's path.
        return QCoreApplication::translate("SongTransfers", "The song was not backed up: the folder %1 appeared while the copy ran. It was left as it was.")
            .arg(finalPath);
    //: %1 is the folder's path, %2 the system's reason.
    return notDone + QStringLiteral("\r\n\r\n") + QCoreApplication::translate("SongTransfers", "Could not name the copy \"%1\": %2.")
                         .arg(QDir::toNativeSeparators(finalPath), renamed.errorText);
}

}  // namespace

QString SongNotTransferredText(bool restoring)
{
    return restoring ? QCoreApplication::translate("SongTransfers", "The song was not restored.") : QCoreApplication::translate("SongTransfers", "The song was not backed up.");
}

QString UnreadableFolderNameText(SongFolderKind kind, const QString &name)
{
    QString what;
    if (kind == SongFolderKind::Card)
        //: Inserted into "The name of the %1 ... cannot be read": a song folder on the recorder's card.
        what = QCoreApplication::translate("SongTransfers", "card folder");
    else
        //: Inserted into "The name of the %1 ... cannot be read": a backup's folder in the song library.
        what = QCoreApplication::translate("SongTransfers", "song backup folder");
    //: %1 is the kind of folder ("card folder", "song backup folder"), %2 its name.
    return QCoreApplication::translate("SongTransfers", "The name of the %1 \"%2\" cannot be read on this computer: it is not valid text in the "
                          "system's character encoding, so the song cannot be copied. Give the folder a plain name "
                          "(for instance in a file manager) and try again.")
        .arg(what, name);
}

qint64 RestoredSongSize(const QString &backupSong, const QString &title, qint64 unit)
{
    const qint64 song = AllocatedSize(backupSong, unit);
    if (song == 0)
        return 0;
    // The title is written over the backup's SongInfo.dat, or as a new file.
    const FolderListing listing(backupSong, FolderListing::Times::Skip);
    const FolderEntry *held = listing.findFile(QLatin1String(SongTitleLayout::FileName));
    const qint64 written = RoundUpToUnit(SongTitleFileSize(title), unit);
    return song + qMax<qint64>(written - (held ? RoundUpToUnit(held->size, unit) : 0), 0);
}

CopyOutcome CopyInForeground(const QString &source, const QString &destination,
                             const std::function<void(const CopyProgress &)> &progress,
                             const std::function<bool()> &cancelled)
{
    FolderCopier copier(source, destination);
    const auto cancelWhenAsked = [&] {
        if (cancelled && cancelled())
            copier.cancel();
    };
    QObject::connect(&copier, &FolderCopier::progress, &copier,
                     [&](const CopyProgress &shown) {
                         if (progress)
                             progress(shown);
                         cancelWhenAsked();
                     },
                     Qt::DirectConnection);
    // Only on the calling thread (the read-back runs on another): before
    // each block written, and with the progress, sent at least every 100 ms
    // while the copy waits for its read-back.
    copier.beforeBlock = [&](const QString &) { cancelWhenAsked(); };
    return copier.run();
}

// ---------------------------------------------------------------- backup

BackupJob::BackupJob(QString libraryDir, QString cardSongFolder, QString folderName)
    : m_libraryDir(std::move(libraryDir))
    , m_source(std::move(cardSongFolder))
    , m_folderName(std::move(folderName))
    , m_songFolder(IncludeTrailingPathDelimiter(m_libraryDir) + m_folderName)
    , m_staging(StagingPlace::Library, m_libraryDir)
{
}

void BackupJob::setCard(const QString &label, const QString &model)
{
    m_cardLabel = label;
    m_cardModel = model;
}

QString BackupJob::nameRefusal(const QString &folderName)
{
    if (IsBlank(folderName))
        //: "Song Folder Name" is the label of the box the name is typed in.
        return QCoreApplication::translate("SongTransfers", "Song Folder Name cannot be blank.");
    if (!IsValidFolderName(folderName))
        return QCoreApplication::translate("SongTransfers", "Folder name contains illegal characters.\r\n\r\n"
                              "Cannot contain any of the following characters:  \\ / < > : \" | ? *");
    // A tab or a line break in a folder name splits every listing of the
    // library (and a terminal acts on an escape character).
    for (const QChar c : folderName) {
        if (c.category() == QChar::Other_Control)
            return QCoreApplication::translate("SongTransfers", "Folder name contains control characters.\r\n\r\n"
                                  "Cannot contain tabs, line breaks or other control characters.");
    }
    // Such a folder is hidden: the library would never list the backup.
    if (folderName.startsWith(u'.'))
        return QCoreApplication::translate("SongTransfers", "A song folder name cannot begin with \".\".\r\n\r\n"
                              "Folders whose names begin with a dot are hidden, and Corvane would not list the backup.");
    return {};
}

bool BackupJob::nameTaken() const
{
    // The library may be on a file system that tells letter case apart; the
    // user does not: "TAKEN SONG" is the backup "Taken Song".
    const FolderListing library(m_libraryDir, FolderListing::Times::Skip);
    const FolderEntry *existing = library.find(m_folderName);
    return existing && (existing->isDir || DirectoryExists(library.folder() + existing->name));
}

void BackupJob::prepare()
{
    // The backup is built in a hidden staging folder and gets its name only
    // when it is complete and verified: a crash half-way leaves nothing that
    // the library lists as a backup.
    FileCopy::Failure notCreated;
    if (FolderListing(m_libraryDir, FolderListing::Times::Skip).find(m_folderName))
        notCreated = FileCopy::Failure{m_songFolder, QCoreApplication::translate("SongTransfers", "A file of that name is in the way"), EEXIST};
    else if (m_staging.create(&notCreated))
        notCreated = m_staging.checkName(m_folderName);
    if (notCreated)
        //: %1 is the folder's path.
        throw CorvaneError(FileCopy::withReason(QCoreApplication::translate("SongTransfers", "Cannot create song folder %1.").arg(m_songFolder),
                                                notCreated));
    const QString brFolder = IncludeTrailingPathDelimiter(m_songFolder) + QLatin1String(BackupSongFolder);
    if (const FileCopy::Failure failure = FileCopy::makeFolder(FileCopy::toNative(copyDestination())))
        //: %1 is the folder's path.
        throw CorvaneError(FileCopy::withReason(QCoreApplication::translate("SongTransfers", "Cannot create folder %1.").arg(brFolder), failure));
    // The backup's date: when its copy began.
    m_beganKnown = !FileCopy::folderTime(FileCopy::toNative(m_staging.path()), m_began);
    // Links are copied as links; the user must know that the backup does not
    // hold what they lead to.
    m_links = LinksInTree(m_source);
    // The song's name and title as they were when it was backed up, for the
    // manifest: they tell a later version of the same song.
    const FolderListing song(m_source, FolderListing::Times::Skip);
    QByteArray songInfo;
    if (ReadSongInfoBytes(song, songInfo))
        m_songName = FixedText(songInfo, SongInfoLayout::SongNameOffset, SongInfoLayout::SongNameLength).trimmed();
    m_songTitle = ReadSongTitle(song).trimmed();
    // Tells this card from another of the same label in the song's state.
    m_cardSerial = VolumeSerial(m_source);
}

namespace {

// The sample that ties the backup to the song: taken of the verified copy,
// which holds the song's bytes. None when the song holds no regular file.
bool sampleOf(const CopyOutcome &outcome, const QString &copy, ManifestSample &sample, QString *error)
{
    const CopiedFileRecord *sampled = SongSample::sampledFile(
        outcome.copiedFiles, [](const CopiedFileRecord &record) { return record.relativePath.toLower(); },
        [](const CopiedFileRecord &record) { return record.size; },
        [](const CopiedFileRecord &record) { return record.isLink; });
    sample = {};
    if (!sampled)
        return true;
    sample.path = sampled->relativePath;
    return SongSample::readFile(copy + u'/' + sampled->relativePath, sample.xxh3, error);
}

BackupManifest manifestOf(const CopyOutcome &outcome, const QString &source, const QString &cardLabel,
                          const QString &cardModel, const QString &cardSerial, const QString &songName,
                          const QString &songTitle)
{
    BackupManifest manifest;
    manifest.created = QDateTime::currentDateTimeUtc();
    manifest.cardLabel = cardLabel;
    manifest.cardModel = cardModel;
    manifest.cardSerial = cardSerial;
    manifest.songFolder = QDir(ExcludeTrailingPathDelimiter(source)).dirName();
    manifest.songName = songName;
    manifest.songTitle = songTitle;
    for (const CopiedFileRecord &record : outcome.copiedFiles)
        manifest.files.push_back(ManifestFile{record.relativePath, record.size, record.modified, record.checksum, record.isLink});
    std::sort(manifest.files.begin(), manifest.files.end(),
              [](const ManifestFile &a, const ManifestFile &b) { return a.path < b.path; });
    return manifest;
}

// The library shows a backup folder's modification time as the backup's
// date, which is when its copy began. What is written into it after (the
// manifest last of all) must not move it, nor may the rename on a file
// system that stamps a moved folder. A time that cannot be put back costs the date column only,
// never the backup, so it is not reported.
void putFolderTimeBack(const QString &folder, const FileCopy::FolderTime &time)
{
    const FileCopy::NativePath path = FileCopy::toNative(folder);
    FileCopy::FolderTime now;
    if (FileCopy::folderTime(path, now) || (now.seconds == time.seconds && now.nanoseconds == time.nanoseconds))
        return;
    if (!FileCopy::setFolderTime(path, time))
        FileCopy::syncFolder(path);  // the time survives a pulled plug like the rest
}

}  // namespace

QString BackupJob::copyDestination() const
{
    return m_staging.path() + u'/' + QLatin1String(BackupSongFolder);
}

TransferReport BackupJob::finish(const CopyOutcome &outcome, qint64 elapsedSeconds)
{
    FileCopy::Failure renamed;
    // The manifest goes in before the rename, flushed: a backup is never
    // listed without it.
    QString manifestError;
    BackupManifest manifest =
        manifestOf(outcome, m_source, m_cardLabel, m_cardModel, m_cardSerial, m_songName, m_songTitle);
    const bool manifestWritten = outcome.succeeded()
        && sampleOf(outcome, copyDestination(), manifest.sample, &manifestError)
        && WriteBackupManifest(m_staging.path(), manifest, &manifestError);
    if (manifestWritten && m_beganKnown)
        putFolderTimeBack(m_staging.path(), m_began);
    if (outcome.succeeded() && !manifestWritten) {
        const QString manifestPath = IncludeTrailingPathDelimiter(m_songFolder) + QLatin1String(BackupManifestName);
        //: %1 is a file's path, %2 the reason.
        TransferReport report = failedReport(outcome, SongNotTransferredText(false) + QStringLiteral("\r\n\r\n")
                                                          + QCoreApplication::translate("SongTransfers", "Could not write \"%1\": %2.")
                                                          .arg(QDir::toNativeSeparators(manifestPath), manifestError));
        report.failedPath = manifestPath;
        report.reason = manifestError;
        const QString leftover = m_staging.stagingPath();
        if (m_staging.remove())
            report.text += QCoreApplication::translate("SongTransfers", "\r\n\r\nNothing was kept in the library.");
        else
            //: %1 is the folder's path.
            report.text += QCoreApplication::translate("SongTransfers", "\r\n\r\nThe incomplete hidden folder %1 could not be removed; "
                                                               "Corvane removes it when it next starts.").arg(leftover);
        return report;
    }
    if (outcome.succeeded() && !(renamed = m_staging.commit(m_songFolder))) {
        if (m_beganKnown)
            putFolderTimeBack(m_songFolder, m_began);
        TransferReport report;
        report.succeeded = true;
        //: %1 is minutes and seconds ("1:15").
        report.text = QCoreApplication::translate("SongTransfers", "Files copied.\r\n\r\nElapsed Time: %1").arg(ElapsedTimeText(elapsedSeconds));
        if (!m_links.isEmpty())
            //: The list of the links follows, one a line.
            report.text += QCoreApplication::translate("SongTransfers", "\r\n\r\nThe song holds links, which were copied as links. The backup does "
                                          "not hold the files they lead to:\r\n")
                + m_links.join(QStringLiteral("\r\n"));
        return report;
    }
    TransferReport report = failedReport(outcome, failureText(outcome, renamed, m_staging, m_songFolder, false));
    if (renamed) {
        report.failedPath = renamed.path;
        report.reason = renamed.errorText;
    }
    // An incomplete backup must never look like one.
    const QString leftover = m_staging.stagingPath();
    if (m_staging.remove())
        report.text += QCoreApplication::translate("SongTransfers", "\r\n\r\nNothing was kept in the library.");
    else
        //: %1 is the folder's path.
        report.text += QCoreApplication::translate("SongTransfers", "\r\n\r\nThe incomplete hidden folder %1 could not be removed; "
                                                           "Corvane removes it when it next starts.").arg(leftover);
    return report;
}

// ---------------------------------------------------------------- restore

RestoreJob::RestoreJob(QString songsDir, QString backupSongFolder, QString backupName)
    : m_songsDir(std::move(songsDir))
    , m_source(std::move(backupSongFolder))
    , m_backupName(std::move(backupName))
    , m_staging(StagingPlace::Card, m_songsDir)
{
}

QString RestoreJob::backupRefusal() const
{
    // A BR folder that is a link is never followed, nor listed for links.
    if (const QString link = LinkedSongFolderText(m_source); !link.isEmpty())
        //: %1 is the backup's folder name, %2 why (a sentence: "BR is a link to /, and ...").
        return QCoreApplication::translate(
                   "SongTransfers",
                   "The song backup \"%1\" cannot be restored: %2\r\n\r\nNothing was written to the card.")
            .arg(m_backupName, link);
    // A card cannot hold links (it is FAT), and a link in a backup may lead
    // anywhere, another song on the card included.
    const QStringList links = LinksInTree(m_source);
    if (links.isEmpty())
        return {};
    //: %1 is the backup's folder name, %2 the list of its links, one a line.
    return QCoreApplication::translate("SongTransfers", "The song backup \"%1\" cannot be restored: it holds links, which a card cannot hold."
                          "\r\n\r\n%2\r\n\r\nNothing was written to the card.")
        .arg(m_backupName, links.join(QStringLiteral("\r\n")));
}

QString RestoreJob::textRefusal(bool writeName, const QString &name, const QString &title)
{
    QStringList problems;
    if (writeName) {
        const QString characters = CharactersNotStorableInSongName(TrimControl(name));
        if (!characters.isEmpty())
            //: %1 is a list of characters, each in quotes.
            problems << QCoreApplication::translate("SongTransfers", "The song name cannot hold %1: the recorder shows only letters, digits, blanks "
                                       "and the signs of plain ASCII.")
                            .arg(quotedCharacters(characters));
    }
    const QString characters = CharactersNotStorableInTitle(title);
    if (!characters.isEmpty())
        //: %1 is a list of characters, each in quotes.
        problems << QCoreApplication::translate("SongTransfers", "The title cannot hold %1: the card keeps the title in the Windows-1252 character set.")
                        .arg(quotedCharacters(characters));
    if (problems.isEmpty())
        return {};
    return problems.join(QStringLiteral("\r\n\r\n")) + QCoreApplication::translate("SongTransfers", "\r\n\r\nPlease change the text; nothing was written.");
}

QString RestoreJob::spaceRefusal(qint64 freeBytes, const QString &driveName, const QString &title) const
{
    if (freeBytes == -1)
        //: %1 is the card's folder.
        return QCoreApplication::translate("SongTransfers", "Couldn't determine free space for drive \"%1\"").arg(driveName);
    const qint64 unit = AllocationUnit(m_songsDir);
    const qint64 needed = RestoredSongSize(m_source, title, unit) + StagingFolderSize(unit);
    if (quint64(freeBytes) > quint64(needed))
        return {};
    //: %1 is the card's folder, %2 and %3 sizes with their unit ("12 MB"). Keep the blanks and line breaks.
    return QCoreApplication::translate("SongTransfers", "Insufficent space on drive %1.        \r\n\r\nNeeded: %2\r\nAvailable: %3")
        .arg(driveName, FormatSize(needed, 0), FormatSize(freeBytes, 0));
}

QString RestoreJob::chooseSlot()
{
    const QString slot = FindFreeSlot(m_songsDir);
    m_destination = IncludeTrailingPathDelimiter(m_songsDir) + slot;
    // Letter case aside: "song9999.br0" on a card is the slot SONG9999.BR0.
    if (FolderListing(m_songsDir, FolderListing::Times::Skip).findFolder(slot) || DirectoryExists(m_destination))
        return QCoreApplication::translate("SongTransfers", "That folder already exists.");
    return {};
}

void RestoreJob::prepare()
{
    // The song is built in a staging folder that the recorder does not take
    // for a song, and gets its slot name only when it is complete, verified
    // and holds its name and title: a pulled card or a crash half-way leaves
    // no half song in a slot.
    FileCopy::Failure notCreated;
    if (FolderListing(m_songsDir, FolderListing::Times::Skip).find(QDir(m_destination).dirName()))
        notCreated = FileCopy::Failure{m_destination, QCoreApplication::translate("SongTransfers", "A file of that name is in the way"), EEXIST};
    else
        m_staging.create(&notCreated);
    if (notCreated)
        //: %1 is the folder's path.
        throw CorvaneError(FileCopy::withReason(QCoreApplication::translate("SongTransfers", "Cannot create BR song folder %1.").arg(m_destination),
                                                notCreated));
}

FileCopy::Failure RestoreJob::commitToFreeSlot()
{
    // Another restore (the window's, another Corvane's) may have taken the
    // slot while this copy ran: the rename never replaces, so the loser of
    // that race moves on to the next free slot instead of failing a
    // complete, verified song.
    FileCopy::Failure renamed = m_staging.commit(m_destination);
    while (renamed.systemError == EEXIST) {
        const QString next = IncludeTrailingPathDelimiter(m_songsDir) + FindFreeSlot(m_songsDir);
        if (QString::compare(next, m_destination, Qt::CaseInsensitive) == 0
            || FolderListing(m_songsDir, FolderListing::Times::Skip).find(QDir(next).dirName()))
            break;  // every slot is taken: the card is full
        m_destination = next;
        renamed = m_staging.commit(m_destination);
    }
    return renamed;
}

TransferReport RestoreJob::finish(const CopyOutcome &outcome, bool writeName, const QString &name,
                                  const QString &title, qint64 elapsedSeconds)
{
    const QString copy = m_staging.path();
    QString failure;
    QString writeError;
    FileCopy::Failure renamed;
    if (!outcome.succeeded()) {
        failure = failureText(outcome, {}, m_staging, m_destination, true);
    } else if (writeName && !WriteSongName(name, copy, &writeError)) {
        //: %1 is a file's path, %2 the reason.
        failure = SongNotTransferredText(true) + QStringLiteral("\r\n\r\n")
            + QCoreApplication::translate("SongTransfers", "Could not write the song name into \"%1\": %2.")
                      .arg(QDir::toNativeSeparators(m_staging.asFinal(SongInfoFilePath(FolderListing(copy)), m_destination)),
                           writeError);
    } else if (!WriteSongTitle(copy, title, &writeError)) {
        //: %1 is a file's path, %2 the reason.
        failure = SongNotTransferredText(true) + QStringLiteral("\r\n\r\n") + QCoreApplication::translate("SongTransfers", "Could not write \"%1\": %2.")
                      .arg(QDir::toNativeSeparators(m_destination + u'/' + QLatin1String(SongTitleLayout::FileName)),
                           writeError);
    } else if (const FileCopy::Failure unflushed = SyncFolderTree(copy)) {
        // The name and the title must reach the card before the song gets its slot.
        //: %1 is a file's path, %2 the reason.
        failure = SongNotTransferredText(true) + QStringLiteral("\r\n\r\n")
            + QCoreApplication::translate("SongTransfers", "Could not write \"%1\" to the card: %2.")
                      .arg(QDir::toNativeSeparators(m_staging.asFinal(unflushed.path, m_destination)), unflushed.errorText);
    } else if ((renamed = commitToFreeSlot())) {
        failure = failureText(outcome, renamed, m_staging, m_destination, true);
    }
    if (failure.isEmpty()) {
        TransferReport report;
        report.succeeded = true;
        //: %1 is minutes and seconds ("1:15").
        report.text = QCoreApplication::translate("SongTransfers", "Song restored.\r\n\r\nElapsed Time: %1").arg(ElapsedTimeText(elapsedSeconds));
        // The record ties the song as it is now on the card to its backup;
        // the song is restored whether or not it can be written.
        RestoreRecord record;
        QString recordError;
        const QString backupFolder = QFileInfo(ExcludeTrailingPathDelimiter(m_source)).path();
        if (!RecordOfRestoredSong(m_destination, VolumeSerial(m_songsDir), record, &recordError)
            || !AddRestoreRecord(backupFolder, record, &recordError))
            //: %1 is the system's reason.
            report.text +=
                QCoreApplication::translate("SongTransfers",
                                            "\r\n\r\nThe library could not note this restore (%1), so the song "
                                            "reads \"changed since backup\" until it is backed up again.")
                    .arg(recordError);
        if (m_damagedAnyway)
            //: %1 is the backup's folder name.
            report.text += QCoreApplication::translate("SongTransfers", "\r\n\r\nThe song backup \"%1\" was damaged: the card holds the song as the "
                                          "backup holds it now.").arg(m_backupName);
        return report;
    }

    TransferReport report = failedReport(outcome, failure);
    if (!writeError.isEmpty())
        report.reason = writeError;
    if (renamed) {
        report.failedPath = renamed.path;
        report.reason = renamed.errorText;
    }
    removeCopy(report);
    return report;
}

QString RestoreJob::damageFound(const CopyOutcome &outcome) const
{
    const QString backupFolder = QFileInfo(ExcludeTrailingPathDelimiter(m_source)).path();
    BackupManifest manifest;
    QString manifestError;
    QStringList found;
    switch (ReadBackupManifest(backupFolder, manifest, &manifestError)) {
    case ManifestStatus::Missing:
        return {};  // made before manifests, or by hand: nothing to compare with
    case ManifestStatus::Unreadable:
        //: %1 is the manifest's file name, %2 the reason, a sentence that starts in lower case.
        found << QCoreApplication::translate("SongTransfers", "%1: The manifest cannot be read: %2.")
                     .arg(QLatin1String(BackupManifestName), manifestError.left(1).toLower() + manifestError.mid(1));
        break;
    case ManifestStatus::Read: {
        const auto songPath = [](const QString &path) -> QString { return QLatin1String(BackupSongFolder) + u'/' + path; };
        QHash<QString, const CopiedFileRecord *> copied;
        for (const CopiedFileRecord &record : outcome.copiedFiles)
            copied.insert(record.relativePath.toLower(), &record);
        for (const ManifestFile &file : manifest.files) {
            const CopiedFileRecord *record = copied.take(file.path.toLower());
            const QString path = songPath(file.path);
            if (!record)
                //: %1 is a file's path in the backup; the word in brackets is the kind of damage shown by the check of backups.
                found << QCoreApplication::translate("SongTransfers", "%1 (missing): It is not in the backup.").arg(path);
            else if (record->isLink != file.isLink)
                //: %1 is a file's path in the backup, %2 one sentence; the word in brackets is the kind of damage shown by the check of backups.
                found << QCoreApplication::translate("SongTransfers", "%1 (content): %2").arg(path, file.isLink ? QCoreApplication::translate("SongTransfers", "It was a link and is not one now.")
                                                                                    : QCoreApplication::translate("SongTransfers", "It is a link now."));
            else if (record->size != file.size)
                //: %1 is a file's path in the backup, %2 and %3 numbers of bytes; the word in brackets is the kind of damage shown by the check of backups.
                found << QCoreApplication::translate("SongTransfers", "%1 (size): It holds %2 bytes; the backup was made with %3.")
                             .arg(path).arg(record->size).arg(file.size);
            else if (!file.isLink && record->checksum != file.xxh3)
                //: %1 is a file's path in the backup; the word in brackets is the kind of damage shown by the check of backups.
                found << QCoreApplication::translate("SongTransfers", "%1 (content): Its bytes differ from those backed up.").arg(path);
        }
        QStringList unexpected;
        for (const CopiedFileRecord *record : std::as_const(copied))
            //: %1 is a file's path in the backup; the word in brackets is the kind of damage shown by the check of backups.
            unexpected << QCoreApplication::translate("SongTransfers", "%1 (unexpected): It is in the backup but not in its manifest.")
                              .arg(songPath(record->relativePath));
        unexpected.sort();
        found << unexpected;
        if (manifest.files.empty() && found.isEmpty())
            found << QCoreApplication::translate("SongTransfers", "It holds no song: its manifest records no file.");
        break;
    }
    }
    if (found.isEmpty())
        return {};
    // A manifest may list thousands of files; the box names the first ones.
    constexpr int Shown = 10;
    const qsizetype more = found.size() - Shown;
    if (more > 0) {
        found = found.mid(0, Shown);
        //: %1 is a number of further damaged files not listed.
        found << QCoreApplication::translate("SongTransfers", "... and %1 more.").arg(more);
    }
    //: %1 is the backup's folder name.
    return QCoreApplication::translate("SongTransfers", "The song backup \"%1\" is damaged: it no longer holds what it held when it was made.")
               .arg(m_backupName)
        + QStringLiteral("\r\n\r\n") + found.join(QStringLiteral("\r\n"));
}

TransferReport RestoreJob::abandonDamaged(const QString &damage)
{
    TransferReport report;
    report.text = damage + QStringLiteral("\r\n\r\n") + SongNotTransferredText(true);
    report.reason = QCoreApplication::translate("SongTransfers", "The song backup is damaged");
    report.damaged = true;
    report.failedPath = m_source;
    removeCopy(report);
    return report;
}

void RestoreJob::removeCopy(TransferReport &report)
{
    // A half-copied song on the card would look like a song to the recorder.
    const QString leftover = m_staging.stagingPath();
    const bool removed = m_staging.remove();
    if (!m_staging.strandedPath().isEmpty())
        //: %1 is the folder's path.
        report.text += QCoreApplication::translate("SongTransfers", "\r\n\r\nThe incomplete song %1 could not be removed, and the recorder may take it "
                                      "for a song. Delete that folder before you use the card.")
                           .arg(QDir::toNativeSeparators(m_staging.strandedPath()));
    else if (removed)
        report.text += QCoreApplication::translate("SongTransfers", "\r\n\r\nNothing was left on the card.");
    else
        //: %1 is the folder's path.
        report.text += QCoreApplication::translate("SongTransfers", "\r\n\r\nThe incomplete folder %1 could not be removed, or the card could not be "
                                      "reached to make sure. The recorder does not take it for a song, and Corvane "
                                      "removes it the next time it finds it.")
                           .arg(QDir::toNativeSeparators(leftover));
}
