// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/BackupJob.h"

#include "card/SongFolderFiles.h"
#include "common/CorvaneError.h"
#include "common/TextHelpers.h"
#include "library/BackupManifest.h"
#include "library/SongBackups.h"
#include "library/SongSample.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "platform/VolumeSerial.h"
#include "transfer/SecondCopy.h"
#include "transfer/SongTransfersInternal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <algorithm>
#include <cerrno>
#include <utility>

using namespace SongTransfersInternal;

BackupJob::BackupJob(BackupRequest request)
    : m_request(std::move(request))
    , m_songFolder(IncludeTrailingPathDelimiter(m_request.libraryDir) + m_request.folderName)
    , m_staging(StagingPlace::Library, m_request.libraryDir)
{
}

QString BackupJob::nameRefusal(const QString &folderName)
{
    if (IsBlank(folderName))
        //: "Song Folder Name" is the label of the box the name is typed in.
        return QCoreApplication::translate("SongTransfers", "Song Folder Name cannot be blank.");
    if (!IsValidFolderName(folderName))
        return QCoreApplication::translate("SongTransfers",
                                           "Folder name contains illegal characters.\r\n\r\n"
                                           "Cannot contain any of the following characters:  \\ / < > : \" | ? *");
    // A tab or a line break in a folder name splits every listing of the
    // library (and a terminal acts on an escape character).
    for (const QChar c : folderName) {
        if (c.category() == QChar::Other_Control)
            return QCoreApplication::translate("SongTransfers",
                                               "Folder name contains control characters.\r\n\r\n"
                                               "Cannot contain tabs, line breaks or other control characters.");
    }
    // Such a folder is hidden: the library would never list the backup.
    if (folderName.startsWith(u'.'))
        return QCoreApplication::translate(
            "SongTransfers",
            "A song folder name cannot begin with \".\".\r\n\r\n"
            "Folders whose names begin with a dot are hidden, and Corvane would not list the backup.");
    return {};
}

QString BackupJob::fileSystemRefusal(const QString &libraryDir, const QString &folderName)
{
    StagingFolder probe(StagingPlace::Library, libraryDir);
    FileCopy::Failure failure;
    if (!probe.create(&failure))
        return {};
    failure = probe.checkName(folderName);
    if (!failure.failed())
        return {};
    //: %1 is the folder's path.
    return FileCopy::withReason(
        QCoreApplication::translate("SongTransfers", "Cannot create song folder %1.")
            .arg(QDir::toNativeSeparators(IncludeTrailingPathDelimiter(libraryDir) + folderName)),
        failure);
}

bool BackupJob::nameTaken(const QString &libraryDir, const QString &folderName)
{
    return BackupFolderTaken(libraryDir, folderName);
}

TransferResult BackupJob::run(const TransferHooks &hooks)
{
    TransferResult result;
    result.destination = m_songFolder;
    RunSteps(
        result.report, [&] { return m_songFolder; },
        [&] {
            if (const QString refusal = nameRefusal(m_request.folderName); !refusal.isEmpty()) {
                result.report = refusedReport(refusal, m_songFolder);
            } else if (nameTaken(m_request.libraryDir, m_request.folderName)) {
                // Also when it was made since the name was chosen (by another program, say).
                result.report = refusedReport(
                    QCoreApplication::translate("SongTransfers", "That folder already exists."), m_songFolder);
            } else {
                prepare();
                QElapsedTimer timer;
                timer.start();
                result.outcome = hooks.rescueAtOnce ? runRescueCopy(hooks, m_request.cardSongFolder, copyDestination())
                                                    : runCopy(hooks, m_request.cardSongFolder, copyDestination());
                // A worn card: read again, going on past what cannot be read.
                // The files already copied come from memory this time.
                if (rescueWanted(hooks, result.outcome))
                    result.outcome = runRescueCopy(hooks, m_request.cardSongFolder, copyDestination());
                result.report = finish(result.outcome, elapsedSeconds(timer));
                if (result.report.succeeded && !m_request.secondPlace.isEmpty())
                    addSecondCopy(result.report, hooks);
            }
        });
    return result;
}

void BackupJob::addSecondCopy(TransferReport &report, const TransferHooks &hooks) const
{
    // After the backup's own texts, which stay as they are.
    const TransferResult second = CopyToSecondPlace(m_songFolder, m_request.secondPlace, SecondCopyHooks(hooks));
    if (second.report.succeeded)
        report.secondCopy = second.destination;
    else
        report.secondCopyPending = second.report.text;
    report.text += QStringLiteral("\r\n\r\n") + SecondCopyParagraph(second);
}

void BackupJob::prepare()
{
    // The backup is built in a hidden staging folder and gets its name only
    // when it is complete and verified: a crash half-way leaves nothing that
    // the library lists as a backup.
    FileCopy::Failure notCreated;
    if (FolderListing(m_request.libraryDir, FolderListing::Times::Skip).find(m_request.folderName))
        notCreated = FileCopy::Failure{
            m_songFolder, QCoreApplication::translate("SongTransfers", "A file of that name is in the way"), EEXIST};
    else if (m_staging.create(&notCreated))
        notCreated = m_staging.checkName(m_request.folderName);
    if (notCreated.failed())
        //: %1 is the folder's path.
        throw CorvaneError(FileCopy::withReason(
            QCoreApplication::translate("SongTransfers", "Cannot create song folder %1.").arg(m_songFolder),
            notCreated));
    const QString brFolder = IncludeTrailingPathDelimiter(m_songFolder) + QLatin1String(BackupSongFolder);
    if (const FileCopy::Failure failure = FileCopy::makeFolder(FileCopy::toNative(copyDestination())); failure.failed())
        //: %1 is the folder's path.
        throw CorvaneError(FileCopy::withReason(
            QCoreApplication::translate("SongTransfers", "Cannot create folder %1.").arg(brFolder), failure));
    // The backup's date: when its copy began.
    m_beganKnown = !FileCopy::folderTime(FileCopy::toNative(m_staging.path()), m_began).failed();
    // Links are copied as links; the user must know that the backup does not
    // hold what they lead to.
    m_links = LinksInTree(m_request.cardSongFolder);
    // The song's name and title as they were when it was backed up, for the
    // manifest: they tell a later version of the same song.
    const FolderListing song(m_request.cardSongFolder, FolderListing::Times::Skip);
    QByteArray songInfo;
    if (ReadSongInfoBytes(song, songInfo))
        m_songName = FixedText(songInfo, SongInfoLayout::SongNameOffset, SongInfoLayout::SongNameLength).trimmed();
    m_songTitle = ReadSongTitle(song).trimmed();
    // Tells this card from another of the same label in the song's state.
    m_cardSerial = VolumeSerial(m_request.cardSongFolder);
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
        manifest.files.push_back(ManifestFile{record.relativePath, record.size, record.modified, record.checksum,
                                              record.isLink, record.lost});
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
    if (FileCopy::folderTime(path, now).failed()
        || (now.seconds == time.seconds && now.nanoseconds == time.nanoseconds))
        return;
    if (!FileCopy::setFolderTime(path, time).failed())
        FileCopy::syncFolder(path);  // the time survives a pulled plug like the rest
}

}  // namespace

QString BackupJob::copyDestination() const
{
    return m_staging.path() + u'/' + QLatin1String(BackupSongFolder);
}

void BackupJob::removeCopy(TransferReport &report)
{
    // An incomplete backup must never look like one.
    const QString leftover = m_staging.stagingPath();
    if (m_staging.remove())
        report.text += QCoreApplication::translate("SongTransfers", "\r\n\r\nNothing was kept in the library.");
    else
        //: %1 is the folder's path.
        report.text += QCoreApplication::translate("SongTransfers",
                                                   "\r\n\r\nThe incomplete hidden folder %1 could not be removed; "
                                                   "Corvane removes it when it next starts.")
                           .arg(leftover);
}

TransferReport BackupJob::finish(const CopyOutcome &outcome, qint64 elapsedSeconds)
{
    FileCopy::Failure renamed;
    // The manifest goes in before the rename, flushed: a backup is never
    // listed without it.
    QString manifestError;
    BackupManifest manifest = manifestOf(outcome, m_request.cardSongFolder, m_request.cardLabel, m_request.cardModel,
                                         m_cardSerial, m_songName, m_songTitle);
    const bool manifestWritten = outcome.succeeded()
        && sampleOf(outcome, copyDestination(), manifest.sample, &manifestError)
        && WriteBackupManifest(m_staging.path(), manifest, &manifestError);
    if (manifestWritten && m_beganKnown)
        putFolderTimeBack(m_staging.path(), m_began);
    if (outcome.succeeded() && !manifestWritten) {
        const QString manifestPath = IncludeTrailingPathDelimiter(m_songFolder) + QLatin1String(BackupManifestName);
        //: %1 is a file's path, %2 the reason.
        TransferReport report =
            failedReport(outcome,
                         SongNotTransferredText(false) + QStringLiteral("\r\n\r\n")
                             + QCoreApplication::translate("SongTransfers", "Could not write \"%1\": %2.")
                                   .arg(QDir::toNativeSeparators(manifestPath), manifestError));
        report.failedPath = manifestPath;
        report.reason = manifestError;
        removeCopy(report);
        return report;
    }
    if (outcome.succeeded() && !(renamed = m_staging.commit(m_songFolder)).failed()) {
        if (m_beganKnown)
            putFolderTimeBack(m_songFolder, m_began);
        TransferReport report;
        report.succeeded = true;
        report.rescued = manifest.isRescued();
        //: %1 is minutes and seconds ("1:15").
        report.text = QCoreApplication::translate("SongTransfers", "Files copied.\r\n\r\nElapsed Time: %1")
                          .arg(ElapsedTimeText(elapsedSeconds));
        if (report.rescued)
            report.text =
                QCoreApplication::translate("SongTransfers",
                                            "Some of the song could not be read from the card. What could be read "
                                            "was saved as a rescued backup; it is not a complete backup.")
                + QStringLiteral("\r\n\r\n") + RescueLossText(outcome) + QStringLiteral("\r\n\r\n") + report.text;
        if (!m_links.isEmpty())
            //: The list of the links follows, one a line.
            report.text +=
                QCoreApplication::translate("SongTransfers",
                                            "\r\n\r\nThe song holds links, which were copied as links. The backup does "
                                            "not hold the files they lead to:\r\n")
                + m_links.join(QStringLiteral("\r\n"));
        return report;
    }
    TransferReport report = failedReport(outcome, failureText(outcome, renamed, m_staging, m_songFolder, false));
    if (renamed.failed()) {
        report.failedPath = renamed.path;
        report.reason = renamed.errorText;
    }
    removeCopy(report);
    return report;
}
