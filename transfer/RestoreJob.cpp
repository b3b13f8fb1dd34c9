// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/RestoreJob.h"

#include "card/CardInfo.h"
#include "common/CorvaneError.h"
#include "common/TextHelpers.h"
#include "library/RestoreRecords.h"
#include "library/SongBackups.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "platform/Sync.h"
#include "platform/VolumeSerial.h"
#include "transfer/SongSlots.h"
#include "transfer/SongTransfersInternal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <cerrno>
#include <utility>

using namespace SongTransfersInternal;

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

// What the card cannot store of a song name that is to be written.
QString nameProblem(const QString &name, BlankName blankName)
{
    if (blankName == BlankName::Refused && IsBlank(name))
        return QCoreApplication::translate("SongTransfers", "The song name cannot be blank.");
    if (name.size() > SongInfoLayout::SongNameLength)
        //: %1 is 8.
        return QCoreApplication::translate("SongTransfers", "The song name is longer than %1 characters.")
            .arg(SongInfoLayout::SongNameLength);
    const QString characters = CharactersNotStorableInSongName(TrimControl(name));
    if (characters.isEmpty())
        return {};
    //: %1 is a list of characters, each in quotes.
    return QCoreApplication::translate("SongTransfers",
                                       "The song name cannot hold %1: the recorder shows only letters, digits, blanks "
                                       "and the signs of plain ASCII.")
        .arg(quotedCharacters(characters));
}

// What the card cannot store of a title.
QString titleProblem(const QString &title)
{
    if (title.size() > MaxTitleCharacters)
        //: %1 is the most characters of a title (a number).
        return QCoreApplication::translate(
                   "SongTransfers", "The title is longer than %1 characters, more than Corvane keeps of a title.")
            .arg(QLocale().toString(MaxTitleCharacters));
    const QString characters = CharactersNotStorableInTitle(title);
    if (characters.isEmpty())
        return {};
    //: %1 is a list of characters, each in quotes.
    return QCoreApplication::translate(
               "SongTransfers", "The title cannot hold %1: the card keeps the title in the Windows-1252 character set.")
        .arg(quotedCharacters(characters));
}

}  // namespace

RestoreJob::RestoreJob(RestoreRequest request)
    : m_request(std::move(request))
    , m_staging(StagingPlace::Card, m_request.songsDir)
{
}

QString RestoreJob::rescuedRefusal(const TransferHooks &hooks) const
{
    // A rescued backup puts silence where the card could not be read: only
    // when the user says so, knowing where.
    const QString gaps = RescuedBackupText(QFileInfo(ExcludeTrailingPathDelimiter(m_request.backupSong)).absolutePath(),
                                           m_request.backupName);
    if (gaps.isEmpty() || (hooks.restoreRescued && hooks.restoreRescued(gaps)))
        return {};
    return SongNotTransferredText(true) + QStringLiteral("\r\n\r\n") + gaps
        + QCoreApplication::translate("SongTransfers", "\r\n\r\nNothing was written to the card.");
}

QString RestoreJob::backupRefusal() const
{
    // A BR folder that is a link is never followed, nor listed for links.
    if (const QString link = LinkedSongFolderText(m_request.backupSong); !link.isEmpty())
        //: %1 is the backup's folder name, %2 why (a sentence: "BR is a link to /, and ...").
        return QCoreApplication::translate(
                   "SongTransfers",
                   "The song backup \"%1\" cannot be restored: %2\r\n\r\nNothing was written to the card.")
            .arg(m_request.backupName, link);
    // A card cannot hold links (it is FAT), and a link in a backup may lead
    // anywhere, another song on the card included.
    const QStringList links = LinksInTree(m_request.backupSong);
    if (links.isEmpty())
        return {};
    //: %1 is the backup's folder name, %2 the list of its links, one a line.
    return QCoreApplication::translate(
               "SongTransfers",
               "The song backup \"%1\" cannot be restored: it holds links, which a card cannot hold."
               "\r\n\r\n%2\r\n\r\nNothing was written to the card.")
        .arg(m_request.backupName, links.join(QStringLiteral("\r\n")));
}

QString RestoreJob::textRefusal(const RestoreTexts &texts, BlankName blankName)
{
    QStringList problems;
    if (texts.writeName)
        problems << nameProblem(texts.name, blankName);
    problems << titleProblem(texts.title);
    problems.removeAll(QString());
    if (problems.isEmpty())
        return {};
    return problems.join(QStringLiteral("\r\n\r\n"))
        + QCoreApplication::translate("SongTransfers", "\r\n\r\nPlease change the text; nothing was written.");
}

QString RestoreJob::spaceRefusal(qint64 freeBytes) const
{
    const qint64 unit = AllocationUnit(m_request.songsDir);
    const qint64 needed = RestoredSongSize(m_request.backupSong, m_request.texts.title, unit) + StagingFolderSize(unit);
    return SpaceRefusal(needed, freeBytes, m_request.driveName);
}

QString RestoreJob::chooseSlot()
{
    const QString slot = FindFreeSlot(m_request.songsDir);
    m_destination = IncludeTrailingPathDelimiter(m_request.songsDir) + slot;
    // Letter case aside: "song9999.br0" on a card is the slot SONG9999.BR0.
    if (FolderListing(m_request.songsDir, FolderListing::Times::Skip).findFolder(slot)
        || DirectoryExists(m_destination))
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
    if (FolderListing(m_request.songsDir, FolderListing::Times::Skip).find(QDir(m_destination).dirName()))
        notCreated = FileCopy::Failure{
            m_destination, QCoreApplication::translate("SongTransfers", "A file of that name is in the way"), EEXIST};
    else
        m_staging.create(&notCreated);
    if (notCreated.failed())
        //: %1 is the folder's path.
        throw CorvaneError(FileCopy::withReason(
            QCoreApplication::translate("SongTransfers", "Cannot create BR song folder %1.").arg(m_destination),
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
        const QString next = IncludeTrailingPathDelimiter(m_request.songsDir) + FindFreeSlot(m_request.songsDir);
        if (QString::compare(next, m_destination, Qt::CaseInsensitive) == 0
            || FolderListing(m_request.songsDir, FolderListing::Times::Skip).find(QDir(next).dirName()))
            break;  // every slot is taken: the card is full
        m_destination = next;
        renamed = m_staging.commit(m_destination);
    }
    return renamed;
}

TransferResult RestoreJob::run(const TransferHooks &hooks)
{
    TransferResult result;
    const QString &source = m_request.backupSong;
    RunSteps(
        result.report, [&] { return m_destination; },
        [&] {
            if (const QString refusal = backupRefusal(); !refusal.isEmpty()) {
                result.report = refusedReport(refusal, source);
            } else if (const QString refusal = textRefusal(m_request.texts, m_request.blankName); !refusal.isEmpty()) {
                result.report = refusedReport(refusal, source);
            } else if (const QString refusal = m_request.freeBytes ? spaceRefusal(m_request.freeBytes()) : QString();
                       !refusal.isEmpty()) {
                result.report = refusedReport(refusal, m_request.songsDir);
            } else if (const QString refusal = rescuedRefusal(hooks); !refusal.isEmpty()) {
                result.report = refusedReport(refusal, source);
            } else if (const QString refusal = chooseSlot(); !refusal.isEmpty()) {
                result.report = refusedReport(refusal, m_destination);
            } else {
                prepare();
                QElapsedTimer timer;
                timer.start();
                result.outcome = runCopy(hooks, source, m_staging.path());
                // The copy is still in its staging folder, which nothing takes
                // for a song: a backup that no longer holds what its manifest
                // records goes onto the card only when the user says so.
                result.report = finishChecked(hooks, result.outcome, timer);
            }
        });
    result.destination = m_destination;
    return result;
}

QString RestoreJob::writeTexts(QString &writeError)
{
    const QString copy = m_staging.path();
    const RestoreTexts &texts = m_request.texts;
    if (texts.writeName && !WriteSongName(texts.name, copy, &writeError))
        //: %1 is a file's path, %2 the reason.
        return QCoreApplication::translate("SongTransfers", "Could not write the song name into \"%1\": %2.")
            .arg(QDir::toNativeSeparators(m_staging.asFinal(SongInfoFilePath(FolderListing(copy)), m_destination)),
                 writeError);
    if (!WriteSongTitle(copy, texts.title, &writeError))
        //: %1 is a file's path, %2 the reason.
        return QCoreApplication::translate("SongTransfers", "Could not write \"%1\": %2.")
            .arg(QDir::toNativeSeparators(m_destination + u'/' + QLatin1String(SongTitleLayout::FileName)), writeError);
    // The name and the title must reach the card before the song gets its slot.
    if (const FileCopy::Failure unflushed = SyncFolderTree(copy); unflushed.failed())
        //: %1 is a file's path, %2 the reason.
        return QCoreApplication::translate("SongTransfers", "Could not write \"%1\" to the card: %2.")
            .arg(QDir::toNativeSeparators(m_staging.asFinal(unflushed.path, m_destination)), unflushed.errorText);
    return {};
}

TransferReport RestoreJob::finish(const CopyOutcome &outcome, qint64 elapsedSeconds)
{
    QString failure;
    QString writeError;
    FileCopy::Failure renamed;
    if (!outcome.succeeded())
        failure = failureText(outcome, {}, m_staging, m_destination, true);
    else if (const QString notWritten = writeTexts(writeError); !notWritten.isEmpty())
        failure = SongNotTransferredText(true) + QStringLiteral("\r\n\r\n") + notWritten;
    else if ((renamed = commitToFreeSlot()).failed())
        failure = failureText(outcome, renamed, m_staging, m_destination, true);
    if (failure.isEmpty()) {
        TransferReport report;
        report.succeeded = true;
        //: %1 is minutes and seconds ("1:15").
        report.text = QCoreApplication::translate("SongTransfers", "Song restored.\r\n\r\nElapsed Time: %1")
                          .arg(ElapsedTimeText(elapsedSeconds));
        report.text += recordRestore();
        if (!m_secondCopyUsed.isEmpty()) {
            report.text += secondCopyParagraph();
            report.restoredFrom = m_secondCopyUsed;
        }
        if (m_damagedAnyway)
            //: %1 is the backup's folder name.
            report.text += QCoreApplication::translate(
                               "SongTransfers",
                               "\r\n\r\nThe song backup \"%1\" was damaged: the card holds the song as the "
                               "backup holds it now.")
                               .arg(m_request.backupName);
        return report;
    }

    TransferReport report = failedReport(outcome, failure);
    if (!writeError.isEmpty())
        report.reason = writeError;
    if (renamed.failed()) {
        report.failedPath = renamed.path;
        report.reason = renamed.errorText;
    }
    removeCopy(report);
    return report;
}

QString RestoreJob::recordRestore() const
{
    // The record ties the song as it is now on the card to its backup; the
    // song is restored whether or not it can be written.
    RestoreRecord record;
    QString recordError;
    const QString backupFolder = QFileInfo(ExcludeTrailingPathDelimiter(m_request.backupSong)).path();
    if (RecordOfRestoredSong(m_destination, VolumeSerial(m_request.songsDir), record, &recordError)
        && AddRestoreRecord(backupFolder, record, &recordError))
        return {};
    //: %1 is the system's reason.
    return QCoreApplication::translate("SongTransfers",
                                       "\r\n\r\nThe library could not note this restore (%1), so the song "
                                       "reads \"changed since backup\" until it is backed up again.")
        .arg(recordError);
}

TransferReport RestoreJob::abandonDamaged(const QString &damage)
{
    TransferReport report;
    report.text = damage + QStringLiteral("\r\n\r\n") + SongNotTransferredText(true);
    report.reason = QCoreApplication::translate("SongTransfers", "The song backup is damaged");
    report.damaged = true;
    report.failedPath = m_request.backupSong;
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
        report.text += QCoreApplication::translate(
                           "SongTransfers",
                           "\r\n\r\nThe incomplete song %1 could not be removed, and the recorder may take it "
                           "for a song. Delete that folder before you use the card.")
                           .arg(QDir::toNativeSeparators(m_staging.strandedPath()));
    else if (removed)
        report.text += QCoreApplication::translate("SongTransfers", "\r\n\r\nNothing was left on the card.");
    else
        //: %1 is the folder's path.
        report.text += QCoreApplication::translate(
                           "SongTransfers",
                           "\r\n\r\nThe incomplete folder %1 could not be removed, or the card could not be "
                           "reached to make sure. The recorder does not take it for a song, and Corvane "
                           "removes it the next time it finds it.")
                           .arg(QDir::toNativeSeparators(leftover));
}
