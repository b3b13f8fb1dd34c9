// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/BackupVerification.h"
#include "transfer/BatchRestore.h"

#include <QDialog>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// One backup as File → Restore Songs lists it: what it offers and what the
// quick check of its listing against its manifest found (CheckBackupListing;
// its bytes are compared with the manifest while it is restored).
struct RestoreRow {
    RestoreCandidate candidate;
    bool read = false;  // details and state read (ReadRestoreRow)
    BackupVerdict::Status state = BackupVerdict::Status::WithoutManifest;
    QString stateDetail;  // the damage, or why it could not be checked
    // The card's song folder that an earlier restore of this backup made,
    // unchanged since ("SONG0001.BR0"); a run skips the backup. Found when
    // the row is first shown on a card.
    QString onCard;
    bool onCardKnown = false;
    // What the song takes on the card with the title `cardBytesTitle`, in
    // whole clusters as the run's space check counts it; -1 until needed.
    qint64 cardBytes = -1;
    QString cardBytesTitle;
};

// Reads what a row shows beyond the manifest, once: the candidate's details
// and the quick check. Reads no file's bytes; on a worker or when a card's
// backups are first shown.
void ReadRestoreRow(RestoreRow &row);
// Every backup of the library as a row, the rows of the card offered first
// (FirstCardOfCandidates) read with ReadRestoreRow; stops early when
// `cancelled` says so.
std::vector<RestoreRow> ReadRestoreRows(const QString &libraryDir, const QString &driveLabel,
                                        const std::function<bool()> &cancelled = {});

// File → Restore Songs: the library's backups of one card (or all of them)
// in the order of the song folders they were made of, each with a check box
// and the song name and title it gets on the card, editable in place. The
// backups of a card are read (ReadRestoreRow) when the card is first shown.
// A damaged backup is named and left unchecked, one that cannot be restored
// is named with the reason and cannot be checked; the slots the checked ones
// will take and the space they need are shown. A name or title the card
// cannot store (the single restore's rules and texts) is marked on its row,
// and the start button waits until it is fixed or unchecked.
class TFormRestoreSongs : public QDialog
{
    Q_OBJECT
public:
    enum Column {
        ColBackup,
        ColDate,
        ColModel,
        ColSize,
        ColSongFolder,
        ColSongName,
        ColState,
        ColName,
        ColTitle,
        ColSlot,
        ColumnCount
    };

    explicit TFormRestoreSongs(QWidget *mainWindow);

    // `songsDir` and `freeBytes` (-1: unknown) of the card restored onto;
    // `cardLabel` the card offered first when backups of it are there.
    void setRows(std::vector<RestoreRow> rows, const QString &songsDir, qint64 freeBytes, const QString &cardLabel);
    // The checked backups, in the list's order, with their typed names and titles.
    std::vector<BatchSong> chosen() const;

    QComboBox *CardChoice = nullptr;
    QLabel *LabelIntro = nullptr;
    QTableWidget *BackupList = nullptr;
    QLabel *LabelProblem = nullptr;
    QPushButton *ButtonStart = nullptr;
    QPushButton *ButtonCancel = nullptr;

protected:
    void done(int result) override;

private:
    void fillList();
    void checkRows();
    bool checked(int row) const;
    QString cell(int row, int column) const;
    const RestoreRow &rowData(int row) const;

    std::vector<RestoreRow> m_all;
    std::vector<size_t> m_shown;  // indexes into m_all, in the list's order
    std::vector<QString> m_problems;
    QString m_songsDir;
    QString m_cardLabel;
    qint64 m_freeBytes = -1;
    qint64 m_clusterBytes = 4096;  // the card's allocation unit
};

// The text of a backup's state in the list: "Complete", "Damaged", ...
QString RestoreStateCaption(BackupVerdict::Status state);
