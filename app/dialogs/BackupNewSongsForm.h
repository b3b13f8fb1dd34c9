// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/BatchBackup.h"
#include "transfer/BatchTransfer.h"

#include <QDialog>
#include <QHash>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// A card song as the dialog lists it.
struct NewSongsRow {
    QString songFolder;  // as the card grid shows it, "SONG0003"
    QString songName;    // as the card grid shows it
    QString title;
    QString source;   // the card song folder
    QString dirName;  // its name as listed, ".BR0" included
    bool namesRoundTrip = true;
    qint64 size = 0;
    BatchCandidate candidate;
};

// The songs of `rows` that the list checks by default (those not safe),
// under their default names: what a backup started without the list backs up.
std::vector<BatchSong> DefaultNewSongs(const std::vector<NewSongsRow> &rows);

// File → Back up New Songs: every song of the card with its state, a check
// box (checked for songs not backed up or changed since) and the folder name
// its backup gets, editable in place. A name that cannot be used (the same
// rules and texts as Copy to PC; a name two checked songs share is taken
// too) is marked on its row, and the start button waits until it is fixed
// or unchecked.
class TFormBackupNewSongs : public QDialog
{
    Q_OBJECT
public:
    enum Column { ColSong, ColName, ColTitle, ColState, ColBackupName, ColumnCount };

    explicit TFormBackupNewSongs(QWidget *mainWindow);

    void setRows(const QString &libraryDir, std::vector<NewSongsRow> rows);
    // The checked songs, in the list's order.
    std::vector<BatchSong> chosen() const;

    QLabel *LabelIntro = nullptr;
    QTableWidget *SongList = nullptr;
    QLabel *LabelProblem = nullptr;
    QPushButton *ButtonStart = nullptr;
    QPushButton *ButtonCancel = nullptr;

protected:
    void done(int result) override;

private:
    void checkNames();
    bool checked(int row) const;
    QString backupName(int row) const;
    bool takenInLibrary(const QString &name) const;

    QString m_libraryDir;
    std::vector<NewSongsRow> m_rows;
    std::vector<QString> m_problems;
    // The library does not change while the dialog is open (a folder that
    // appears meanwhile still stops that song's backup): asked once per name.
    mutable QHash<QString, bool> m_taken;
};

// The text of a song's state in the list: "Not backed up", "Changed since
// backup" or "Backed up as "<name>" on <date>".
QString SongStateCaption(const SongStateResult &state);
