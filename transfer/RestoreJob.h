// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card/SongFolderFiles.h"
#include "platform/FileCopy.h"
#include "transfer/SongTransfers.h"
#include "transfer/Staging.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <optional>

// The song name and title a restore writes into the card's song.
struct RestoreTexts {
    // The name is written only when the user gave one: otherwise the song
    // information copied from the backup keeps its stored name.
    bool writeName = false;
    QString name;
    QString title;  // always written
};

// Whether a blank song name may be written. The restore of one song in the
// window writes what was typed, eight blanks for a blank; a run of several
// and corvane-cli refuse it, where keeping the stored name is the way.
enum class BlankName { Written, Refused };

// What a report of a song restored from the second copy suggests, because
// the library's copy is damaged.
QString RepairFromSecondCopyText();

// The most characters of a title that Corvane keeps: what the window's
// title box takes, and no more than a scan reads back.
constexpr int MaxTitleCharacters = SongTitleLayout::MaxTitleLength - 1;

// What a restore of one backup is asked to do.
struct RestoreRequest {
    QString songsDir;    // the card's songs folder (.../ROLAND/BR0/)
    QString backupSong;  // the backup's BR folder
    QString backupName;  // the backup's folder name, as the user knows it
    RestoreTexts texts;
    BlankName blankName = BlankName::Refused;
    // The card's free space in bytes (-1: unknown), checked before anything
    // is written, and the drive the refusal names. No check when empty (a
    // run of several checked the whole run first).
    std::function<qint64()> freeBytes;
    QString driveName;
    // The second place (library/SecondPlace.h); empty for none. A backup
    // whose copy in the library is found damaged or cannot be read is
    // restored from its copy of the same name there instead.
    QString secondPlace;
};

// Restoring a song backup's BR folder onto the card in the next free slot.
// The window, corvane-cli and a run of several backups all do it with one
// call:
//
//   const TransferResult result = RestoreJob(request).run(hooks);
//
// run() refuses a backup the card cannot hold (links), a name or title the
// card cannot store, and a card without room; builds the song in a staging
// folder the recorder does not take for a song; copies with every byte read
// back from the medium; compares what it read with the backup's manifest;
// when the library's copy is damaged, restores the backup's second copy
// instead (compared with its own manifest alike) when the second place holds
// a sound one, else asks (hooks.restoreDamaged) before it restores the
// damaged copy; writes the name and title, flushes, and gives the song its
// slot, the next free one when another restore took it meanwhile. What failed or was cancelled
// leaves no half song in a slot.
class RestoreJob
{
public:
    explicit RestoreJob(RestoreRequest request);

    // Why the backup cannot be restored at all (it holds links, which a card
    // cannot hold); empty when it can. Asked before the user is asked for a
    // name and title; run() asks it again.
    QString backupRefusal() const;
    // What the card cannot store of a song name (only when it is to be
    // written) and a title, or a name that is blank where `blankName` says
    // so, or either too long; empty when both can be stored.
    static QString textRefusal(const RestoreTexts &texts, BlankName blankName);

    // The whole restore; see above. Call once.
    TransferResult run(const TransferHooks &hooks = {});

private:
    QString spaceRefusal(qint64 freeBytes) const;
    // Picks the next free slot; "That folder already exists." when the one
    // found is taken, empty when it is free.
    QString chooseSlot();
    // Makes the staging folder; throws CorvaneError when it cannot.
    void prepare();
    // Removes the copy of a backup found damaged that is not to be restored
    // anyway, and says so with `damage`.
    TransferReport abandonDamaged(const QString &damage);
    // The copy `outcome` made of the library's backup, checked against its
    // manifest: finished when it is sound; else the second copy restored in
    // its place, or without one that is sound, the question or the refusal.
    // `outcome` becomes the copy that was finished.
    // Why a rescued backup is not restored: asked through the hook; empty
    // when it may be, or is no rescued backup.
    QString rescuedRefusal(const TransferHooks &hooks) const;
    TransferReport finishChecked(const TransferHooks &hooks, CopyOutcome &outcome, const QElapsedTimer &timer);
    // The library's copy could not be used (`libraryProblem`): the copy of
    // it removed, the second copy at `secondFolder` copied into a new
    // staging folder and checked. Empty when it was not sound, with what is
    // wrong with it in `secondProblem` and nothing of it left; otherwise the
    // report of the restore, with `outcome` that copy's.
    std::optional<TransferReport> restoreSecondCopy(const TransferHooks &hooks, const QString &secondFolder,
                                                    CopyOutcome &outcome, const QElapsedTimer &timer,
                                                    QString &secondProblem);
    // What a restore from the second copy adds to its report.
    QString secondCopyParagraph() const;
    // Writes the song name and the title into the copy, flushes it, gives it
    // its slot or removes it, and says what happened.
    TransferReport finish(const CopyOutcome &outcome, qint64 elapsedSeconds);
    QString writeTexts(QString &writeError);
    // Gives the copy the chosen slot, or the next free one when that was
    // taken meanwhile; m_destination follows.
    FileCopy::Failure commitToFreeSlot();
    // Notes in the library which backup the song on the card came from.
    QString recordRestore() const;
    // Removes the staging folder and adds to `report` what was left.
    void removeCopy(TransferReport &report);

    RestoreRequest m_request;
    QString m_destination;
    StagingFolder m_staging;
    bool m_damagedAnyway = false;
    // Restored from the second copy in this folder, the library's copy being
    // damaged or unreadable as `m_libraryProblem` says.
    QString m_secondCopyUsed;
    QString m_libraryProblem;
    bool m_libraryUnreadable = false;
};
