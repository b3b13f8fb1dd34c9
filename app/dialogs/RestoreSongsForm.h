// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/BackupVerification.h"
#include "transfer/BatchRestore.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// One backup as File → Restore Songs lists it: what it offers and what the
// check of its manifest found.
struct RestoreRow {
    RestoreCandidate candidate;
    BackupVerdict::Status state = BackupVerdict::Status::WithoutManifest;
    QString stateDetail;  // the damage, or why it could not be checked
    bool checkCancelled = false;  // the user stopped the check before this backup
};

// File → Restore Songs: the library's backups of one card (or all of them)
// in the order of the song folders they were made of, each with a check box
// and the song name and title it gets on the card, editable in place. A
// damaged backup is named and left unchecked; the slots the checked ones
// will take and the space they need are shown. A name or title the card
// cannot store (the single restore's rules and texts) is marked on its row,
// and the start button waits until it is fixed or unchecked.
class TFormRestoreSongs : public QDialog
{
    Q_OBJECT
public:
    enum Column { ColBackup, ColDate, ColModel, ColSize, ColSongFolder, ColSongName, ColState, ColName, ColTitle, ColSlot,
                  ColumnCount };

    explicit TFormRestoreSongs(QWidget *mainWindow);

    // `songsDir` and `freeBytes` (-1: unknown) of the card restored onto;
    // `cardLabel` the card offered first when backups of it are there.
    void setRows(std::vector<RestoreRow> rows, const QString &songsDir, qint64 freeBytes, const QString &cardLabel);
    // The checked backups, in the list's order, with their typed names and titles.
    std::vector<BatchSong> chosen() const;
    // Why the name or title of a (checked) row cannot be used; empty when it can.
    QString rowProblem(int row) const;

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
};

// The text of a backup's state in the list: "Intact", "Damaged", ...
QString RestoreStateCaption(BackupVerdict::Status state);
