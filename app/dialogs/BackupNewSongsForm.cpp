// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/BackupNewSongsForm.h"

#include "app/SongStatesWorker.h"
#include "app/widgets/BatchStartRow.h"
#include "app/widgets/FormDialog.h"
#include "app/widgets/StateIcons.h"
#include "transfer/BackupJob.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

QString SongStateCaption(const SongStateResult &state)
{
    switch (state.state) {
    case SongState::BackedUp:
        return SongStateToolTip(state).section(u'\n', 0, 0);
    case SongState::ChangedSinceBackup:
        //: A song's state in the State column.
        return TFormBackupNewSongs::tr("Changed since backup");
    case SongState::MaybeBackedUp:
        //: A song's state in the State column. %1 is the backup's folder name.
        return TFormBackupNewSongs::tr("Maybe backed up (as \"%1\")").arg(state.backupName);
    case SongState::BackupDamaged:
        //: A song's state in the State column. %1 is the backup's folder name.
        return TFormBackupNewSongs::tr("Backup damaged (\"%1\")").arg(state.backupName);
    case SongState::BackedUpOnCardOnly:
        //: A song's state in the State column: its only backup is in a library on the card. %1 is the backup's folder
        //: name.
        return TFormBackupNewSongs::tr("Backed up on the card only (\"%1\")").arg(state.backupName);
    case SongState::SecondCopyPending:
        //: A song's state in the State column: backed up in the library, its second copy not made yet. %1 is the
        //: backup's folder name.
        return TFormBackupNewSongs::tr("Second copy pending (\"%1\")").arg(state.backupName);
    case SongState::Rescued:
        //: A song's state in the State column: its backup was rescued from a failing card and is not complete. %1 is
        //: the backup's folder name.
        return TFormBackupNewSongs::tr("Rescued, not complete (\"%1\")").arg(state.backupName);
    case SongState::NotBackedUp:
        break;
    }
    //: A song's state in the State column.
    return TFormBackupNewSongs::tr("Not backed up");
}

TFormBackupNewSongs::TFormBackupNewSongs(QWidget *mainWindow) : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("FormBackupNewSongs"));
    setWindowTitle(tr("Back up New Songs"));
    setModal(true);
    resize(860, 420);

    LabelIntro = new QLabel(this);
    LabelIntro->setObjectName(QStringLiteral("LabelIntro"));
    LabelIntro->setWordWrap(true);

    SongList = new QTableWidget(0, ColumnCount, this);
    SongList->setObjectName(QStringLiteral("SongList"));
    //: Column headings of the list of songs to back up.
    SongList->setHorizontalHeaderLabels(
        {tr("Song Folder"), tr("Name"), tr("Title / Description"), tr("State"), tr("Backup Folder Name")});
    SongList->verticalHeader()->hide();
    SongList->setSelectionBehavior(QAbstractItemView::SelectRows);
    SongList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts as in a file manager: a double click, F2 or typing.
    SongList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    SongList->horizontalHeader()->setStretchLastSection(true);
    SongList->setWordWrap(false);
    SongList->setColumnWidth(ColSong, 95);
    SongList->setColumnWidth(ColName, 80);
    SongList->setColumnWidth(ColTitle, 180);
    SongList->setColumnWidth(ColState, 270);
    WidenSectionsToHeadings(SongList->horizontalHeader());
    connect(SongList, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == ColSong || item->column() == ColBackupName)
            checkNames();
    });

    const BatchStartRow startRow = MakeBatchStartRow(this, tr("Back Up"), tr("Cancel"), [this] { checkNames(); });
    LabelProblem = startRow.problem;
    ButtonStart = startRow.start;
    ButtonCancel = startRow.cancel;

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelIntro);
    layout->addWidget(SongList, 1);
    layout->addLayout(startRow.layout);
}

void TFormBackupNewSongs::setRows(const QString &libraryDir, std::vector<NewSongsRow> rows)
{
    m_libraryDir = libraryDir;
    m_rows = std::move(rows);
    m_taken.clear();
    //: %1 is the library folder's path.
    LabelIntro->setText(tr("Check the songs to back up into %1. Each backup goes into a folder of the "
                           "name in the last column; double-click a name to change it.")
                            .arg(QDir::toNativeSeparators(libraryDir)));
    const QSignalBlocker blocker(SongList);
    SongList->clearContents();
    SongList->setRowCount(int(m_rows.size()));
    for (int row = 0; row < int(m_rows.size()); ++row) {
        const NewSongsRow &song = m_rows[size_t(row)];
        auto *check = FixedItem(song.songFolder);
        check->setFlags(check->flags() | Qt::ItemIsUserCheckable);
        check->setCheckState(song.candidate.wanted ? Qt::Checked : Qt::Unchecked);
        SongList->setItem(row, ColSong, check);
        SongList->setItem(row, ColName, FixedItem(song.songName));
        SongList->setItem(row, ColTitle, FixedItem(song.title));
        auto *state = FixedItem(SongStateCaption(song.candidate.state));
        state->setToolTip(SongStateToolTip(song.candidate.state));
        SetStateIcon(state, IconOfSongState(song.candidate.state.state), *SongList);
        SongList->setItem(row, ColState, state);
        auto *name = new QTableWidgetItem(song.candidate.defaultName);
        // A song whose backup is in the library already keeps that backup's
        // name: only its second copy is made.
        if (song.candidate.secondCopyOf.isEmpty())
            name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        else
            name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        SongList->setItem(row, ColBackupName, name);
    }
    checkNames();
}

bool TFormBackupNewSongs::checked(int row) const
{
    const QTableWidgetItem *item = SongList->item(row, ColSong);
    return item && item->checkState() == Qt::Checked;
}

QString TFormBackupNewSongs::backupName(int row) const
{
    const QTableWidgetItem *item = SongList->item(row, ColBackupName);
    return item ? item->text() : QString();
}

bool TFormBackupNewSongs::takenInLibrary(const QString &name) const
{
    const auto known = m_taken.constFind(name);
    if (known != m_taken.cend())
        return *known;
    const bool taken = BackupJob::nameTaken(m_libraryDir, name);
    m_taken.insert(name, taken);
    return taken;
}

void TFormBackupNewSongs::checkNames()
{
    const int rows = SongList->rowCount();
    // How many checked rows ask for each name, letter case aside: the
    // library would hold them as one folder.
    QHash<QString, int> asked;
    for (int row = 0; row < rows; ++row) {
        if (checked(row))
            ++asked[backupName(row).toCaseFolded()];
    }
    m_problems.assign(size_t(rows), QString());
    int checkedCount = 0;
    int firstProblem = -1;
    for (int row = 0; row < rows; ++row) {
        if (!checked(row))
            continue;
        ++checkedCount;
        if (!m_rows[size_t(row)].candidate.secondCopyOf.isEmpty())
            continue;  // the library's own backup, copied under its name
        const QString name = backupName(row);
        QString problem = BackupJob::nameRefusal(name);
        if (problem.isEmpty() && takenInLibrary(name))
            problem = tr("That folder already exists.");
        if (problem.isEmpty() && asked.value(name.toCaseFolded()) > 1)
            problem = tr("Another checked song is to be backed up under that name.");
        m_problems[size_t(row)] = PlainText(problem);
        if (!problem.isEmpty() && firstProblem < 0)
            firstProblem = row;
    }

    const QSignalBlocker blocker(SongList);
    for (int row = 0; row < rows; ++row) {
        QTableWidgetItem *item = SongList->item(row, ColBackupName);
        if (!item)
            continue;
        MarkProblemCell(item, m_problems[size_t(row)]);
    }
    QString text;
    if (firstProblem >= 0) {
        //: %1 is a card song folder ("SONG0003"), %2 what is wrong with its backup's name.
        text = tr("%1: %2").arg(m_rows[size_t(firstProblem)].songFolder,
                                m_problems[size_t(firstProblem)].section(u'\n', 0, 0));
    } else if (checkedCount == 0) {
        text = tr("No song is checked.");
    } else if (checkedCount == 1) {
        //: %1 is 1.
        text = tr("%1 song to back up.").arg(checkedCount);
    } else {
        //: %1 is the number of songs checked (2 or more).
        text = tr("%1 songs to back up.").arg(checkedCount);
    }
    ShowBatchSummary(LabelProblem, text, firstProblem >= 0);
    ButtonStart->setEnabled(checkedCount > 0 && firstProblem < 0);
}

namespace {

// The run's song for a row of the list, backed up under `name`.
BatchSong batchSongOf(const NewSongsRow &song, const QString &name)
{
    BatchSong item;
    item.source = song.source;
    item.shownName = song.songFolder;
    item.dirName = song.dirName;
    item.namesRoundTrip = song.namesRoundTrip;
    item.size = song.size;
    item.name = name;
    item.secondCopyOf = song.candidate.secondCopyOf;
    return item;
}

}  // namespace

std::vector<BatchSong> DefaultNewSongs(const std::vector<NewSongsRow> &rows)
{
    std::vector<BatchSong> songs;
    for (const NewSongsRow &song : rows) {
        if (!song.candidate.wanted)
            continue;
        songs.push_back(batchSongOf(song, song.candidate.defaultName));
    }
    return songs;
}

std::vector<BatchSong> TFormBackupNewSongs::chosen() const
{
    std::vector<BatchSong> songs;
    for (int row = 0; row < SongList->rowCount() && size_t(row) < m_rows.size(); ++row) {
        if (!checked(row))
            continue;
        const NewSongsRow &song = m_rows[size_t(row)];
        songs.push_back(batchSongOf(song, backupName(row)));
    }
    return songs;
}

void TFormBackupNewSongs::done(int result)
{
    QDialog::done(result);
    if (parentWidget())
        HandFocusBack(parentWidget()->window());
}
