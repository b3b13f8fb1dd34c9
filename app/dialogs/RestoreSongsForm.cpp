// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/RestoreSongsForm.h"

#include "app/widgets/BatchStartRow.h"
#include "app/widgets/FormDialog.h"
#include "app/widgets/StateIcons.h"
#include "card/SongFolderFiles.h"
#include "common/TextHelpers.h"
#include "library/BackupListingCheck.h"
#include "library/SongBackups.h"
#include "library/SongStates.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "transfer/RestoreJob.h"
#include "transfer/SongSlots.h"
#include "transfer/SongTransfers.h"
#include "transfer/Staging.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QTableWidgetItem *editableItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    return item;
}

// The widest the State column grows for its texts.
constexpr int MaxStateWidth = 320;

}  // namespace

QString RestoreStateCaption(BackupVerdict::Status state)
{
    // Only the listing was checked: every file there, at its size.
    if (state == BackupVerdict::Status::Intact)
        //: The state of a backup whose files are all there with their recorded sizes (its bytes are compared when it is
        //: restored).
        return TFormRestoreSongs::tr("Complete");
    const QString text = VerdictText(state);
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

void ReadRestoreRow(RestoreRow &row)
{
    if (row.read)
        return;
    row.read = true;
    ReadRestoreDetails(row.candidate);
    if (!row.candidate.refusal.isEmpty())
        return;  // shown with its refusal instead
    const BackupVerdict verdict =
        CheckBackupListing(row.candidate.backupName,
                           FolderListing(row.candidate.folder, row.candidate.nativeFolder, FolderListing::Times::Skip));
    row.state = verdict.status;
    row.stateDetail = verdict.reason;
    if (verdict.status == BackupVerdict::Status::Intact)
        row.stateDetail = TFormRestoreSongs::tr("Every file its manifest records is there with its recorded size. "
                                                "Its bytes are compared with the manifest while it is restored.");
    if (verdict.status == BackupVerdict::Status::Rescued)
        //: %1 is a size ("12 KB").
        row.stateDetail = TFormRestoreSongs::tr("Rescued from a failing card: %1 could not be read and would be "
                                                "restored as silence (zeros).")
                              .arg(FormatSize(verdict.unreadableBytes, 0));
    for (const FileDamage &damage : verdict.damage)
        row.stateDetail += (row.stateDetail.isEmpty() ? QString() : QStringLiteral("\n")) + damage.path
            + QStringLiteral(": ") + damage.detail;
}

std::vector<RestoreRow> ReadRestoreRows(const QString &libraryDir, const QString &driveLabel,
                                        const std::function<bool()> &cancelled)
{
    std::vector<RestoreCandidate> candidates = ReadRestoreCandidates(libraryDir, cancelled);
    const QString first = FirstCardOfCandidates(candidates, driveLabel);
    std::vector<RestoreRow> rows;
    for (RestoreCandidate &candidate : candidates) {
        RestoreRow row;
        row.candidate = std::move(candidate);
        if ((first.isEmpty() || CandidateOfCard(row.candidate, first)) && !(cancelled && cancelled()))
            ReadRestoreRow(row);
        rows.push_back(std::move(row));
    }
    return rows;
}

TFormRestoreSongs::TFormRestoreSongs(QWidget *mainWindow) : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("FormRestoreSongs"));
    setWindowTitle(tr("Restore Songs"));
    setModal(true);
    resize(1100, 440);

    auto *cardLabel = new QLabel(tr("Backups of the card:"), this);
    CardChoice = new QComboBox(this);
    CardChoice->setObjectName(QStringLiteral("CardChoice"));
    cardLabel->setBuddy(CardChoice);
    connect(CardChoice, &QComboBox::currentIndexChanged, this, [this] { fillList(); });

    LabelIntro = new QLabel(this);
    LabelIntro->setObjectName(QStringLiteral("LabelIntro"));
    LabelIntro->setWordWrap(true);

    BackupList = new QTableWidget(0, ColumnCount, this);
    BackupList->setObjectName(QStringLiteral("BackupList"));
    //: Column headings of the list of backups to restore. "Slot" is the card song folder a backup goes into (SONG0004).
    BackupList->setHorizontalHeaderLabels({tr("Backup Folder Name"), tr("Date"), tr("Model"), tr("Size"),
                                           tr("Song Folder"), tr("Song Name"), tr("State"), tr("Name on Card"),
                                           tr("Title"), tr("Slot")});
    BackupList->verticalHeader()->hide();
    BackupList->setSelectionBehavior(QAbstractItemView::SelectRows);
    BackupList->setSelectionMode(QAbstractItemView::SingleSelection);
    BackupList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    BackupList->horizontalHeader()->setStretchLastSection(true);
    BackupList->setWordWrap(false);
    BackupList->setColumnWidth(ColBackup, 185);
    BackupList->setColumnWidth(ColDate, 130);
    BackupList->setColumnWidth(ColModel, 70);
    BackupList->setColumnWidth(ColSize, 80);
    BackupList->setColumnWidth(ColSongFolder, 100);
    BackupList->setColumnWidth(ColSongName, 80);
    BackupList->setColumnWidth(ColState, 110);
    BackupList->setColumnWidth(ColName, 95);
    BackupList->setColumnWidth(ColTitle, 185);
    WidenSectionsToHeadings(BackupList->horizontalHeader());
    connect(BackupList, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == ColBackup || item->column() == ColName || item->column() == ColTitle)
            checkRows();
    });

    const BatchStartRow startRow = MakeBatchStartRow(this, tr("Restore"), tr("Cancel"), [this] { checkRows(); });
    LabelProblem = startRow.problem;
    ButtonStart = startRow.start;
    ButtonCancel = startRow.cancel;

    auto *choice = new QHBoxLayout;
    choice->addWidget(cardLabel);
    choice->addWidget(CardChoice, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(LabelIntro);
    layout->addWidget(BackupList, 1);
    layout->addLayout(startRow.layout);
}

void TFormRestoreSongs::setRows(std::vector<RestoreRow> rows, const QString &songsDir, qint64 freeBytes,
                                const QString &cardLabel)
{
    m_all = std::move(rows);
    m_songsDir = songsDir;
    m_clusterBytes = AllocationUnit(songsDir);
    m_freeBytes = freeBytes;
    m_cardLabel = cardLabel;
    std::vector<RestoreCandidate> candidates;
    for (const RestoreRow &row : m_all)
        candidates.push_back(row.candidate);
    const QStringList cards = CardsOfCandidates(candidates);
    const QSignalBlocker blocker(CardChoice);
    CardChoice->clear();
    for (const QString &label : cards)
        CardChoice->addItem(label, label);
    //: The last choice of the card list: the backups of every card.
    CardChoice->addItem(tr("All backups"), QString());
    // The card in the drive first: its own backups are most likely wanted
    // back (a card replaced by one of the same label); else the first card.
    const QString first = FirstCardOfCandidates(candidates, cardLabel);
    const int shown = first.isEmpty() ? -1 : CardChoice->findData(first, Qt::UserRole, Qt::MatchFixedString);
    CardChoice->setCurrentIndex(qMax(shown, 0));
    fillList();
}

void TFormRestoreSongs::fillList()
{
    const QString label = CardChoice->currentData().toString();
    m_shown.clear();
    for (size_t i = 0; i < m_all.size(); ++i) {
        if (label.isEmpty() || CandidateOfCard(m_all[i].candidate, label)) {
            RestoreRow &row = m_all[i];
            ReadRestoreRow(row);
            // A move cut off and begun again: what is on the card already
            // stays out of the run (which would skip it anyway).
            if (!row.onCardKnown && row.candidate.refusal.isEmpty() && row.candidate.namesRoundTrip)
                row.onCard = RestoredSongOnCard(m_songsDir, row.candidate.folder);
            row.onCardKnown = true;
            m_shown.push_back(i);
        }
    }
    std::stable_sort(m_shown.begin(), m_shown.end(),
                     [this](size_t a, size_t b) { return SongOrderBefore(m_all[a].candidate, m_all[b].candidate); });

    //: %1 is the card's label in quotes ("BOSS_BR-800") or, without a label, its songs folder.
    LabelIntro->setText(
        tr("Check the backups to restore onto the card %1. They are restored in this "
           "order, the order of the song folders they were made of, each into the next "
           "free slot. Double-click a name or title to change it.")
            .arg(m_cardLabel.isEmpty() ? QDir::toNativeSeparators(m_songsDir) : u'"' + m_cardLabel + u'"'));
    const QSignalBlocker blocker(BackupList);
    BackupList->clearContents();
    BackupList->setRowCount(int(m_shown.size()));
    for (int row = 0; row < int(m_shown.size()); ++row) {
        const RestoreRow &data = rowData(row);
        const RestoreCandidate &backup = data.candidate;
        // One that the restore refuses is named with the reason and cannot
        // be checked; a damaged one only when the user checks it knowing so.
        const bool refused = !backup.refusal.isEmpty();
        const bool onCard = !refused && !data.onCard.isEmpty();
        auto *check = FixedItem(backup.backupName);
        if (!refused && !onCard)
            check->setFlags(check->flags() | Qt::ItemIsUserCheckable);
        const bool wanted = data.state != BackupVerdict::Status::Damaged
            && data.state != BackupVerdict::Status::NotChecked && data.state != BackupVerdict::Status::Empty && !refused
            && !onCard;
        check->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
        BackupList->setItem(row, ColBackup, check);
        BackupList->setItem(row, ColDate, FixedItem(BackupDateText(backup.date)));
        BackupList->setItem(row, ColModel, FixedItem(backup.createdWith));
        auto *size = FixedItem(FormatSize(backup.size, 2));
        size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        BackupList->setItem(row, ColSize, size);
        BackupList->setItem(row, ColSongFolder, FixedItem(backup.songFolder));
        BackupList->setItem(row, ColSongName, FixedItem(backup.songName));
        const QString refusal = PlainText(backup.refusal);
        auto *state = FixedItem(refused ? refusal.section(u'\n', 0, 0) : RestoreStateCaption(data.state));
        state->setToolTip(refused ? refusal : PlainText(data.stateDetail));
        if (onCard) {
            //: The state of a backup that an earlier restore put on this card. %1 is the card's song folder
            //: ("SONG0001.BR0").
            state->setText(tr("Already on the card as %1").arg(data.onCard));
            //: %1 is the card's song folder ("SONG0001.BR0").
            state->setToolTip(
                tr("A restore by Corvane put this backup on this card as %1, and that song has not changed "
                   "since, so it is not restored again. To put a second copy on the card, use Copy to BR.")
                    .arg(data.onCard));
        }
        // The song states' icons where the backup's state is one of them.
        SetStateIcon(state, refused || onCard ? StateIcon::None : IconOfBackupStatus(data.state), *BackupList);
        if (refused || data.state == BackupVerdict::Status::Damaged)
            state->setData(Qt::ForegroundRole, ProblemText);
        BackupList->setItem(row, ColState, state);
        BackupList->setItem(row, ColName, editableItem(backup.storedName));
        BackupList->setItem(row, ColTitle, editableItem(backup.defaultTitle));
        BackupList->setItem(row, ColSlot, FixedItem(QString()));
    }
    checkRows();
    // The short columns as wide as their texts; names and titles keep theirs.
    for (int column : {ColDate, ColModel, ColSize, ColSongFolder, ColSongName, ColState, ColName})
        BackupList->resizeColumnToContents(column);
    // A refusal is a sentence: the rest of it is in the cell's tooltip.
    BackupList->setColumnWidth(ColState, qMin(BackupList->columnWidth(ColState), MaxStateWidth));
}

const RestoreRow &TFormRestoreSongs::rowData(int row) const
{
    return m_all[m_shown[size_t(row)]];
}

bool TFormRestoreSongs::checked(int row) const
{
    const QTableWidgetItem *item = BackupList->item(row, ColBackup);
    return item && item->checkState() == Qt::Checked;
}

QString TFormRestoreSongs::cell(int row, int column) const
{
    const QTableWidgetItem *item = BackupList->item(row, column);
    return item ? item->text() : QString();
}

void TFormRestoreSongs::checkRows()
{
    const int rows = BackupList->rowCount();
    m_problems.assign(size_t(rows), QString());
    int checkedCount = 0;
    int firstProblem = -1;
    int damagedChecked = 0;
    // Counted as the run's space check counts it: in the card's clusters,
    // with the staging folder of the song being copied.
    qint64 needed = StagingFolderSize(m_clusterBytes);
    int checkedRows = 0;
    for (int row = 0; row < rows; ++row)
        checkedRows += checked(row) ? 1 : 0;
    // The slots as the run will take them, if nothing else takes one first.
    const QStringList plannedSlots = PlanSlots(m_songsDir, checkedRows);
    std::vector<QString> slotNames(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        if (!checked(row))
            continue;
        ++checkedCount;
        RestoreRow &data = m_all[m_shown[size_t(row)]];
        const QString shownTitle = cell(row, ColTitle);
        if (data.cardBytes < 0 || data.cardBytesTitle != shownTitle) {
            data.cardBytes = data.candidate.refusal.isEmpty()
                ? RestoredSongSize(data.candidate.source, shownTitle, m_clusterBytes)
                : 0;
            data.cardBytesTitle = shownTitle;
        }
        needed += data.cardBytes;
        if (data.state == BackupVerdict::Status::Damaged)
            ++damagedChecked;
        const QString slot = plannedSlots.value(checkedCount - 1);
        //: In the Slot column: the card has no free song slot left.
        slotNames[size_t(row)] = slot.isEmpty() ? tr("(none free)") : slot.chopped(4);

        const QString name = cell(row, ColName);
        const RestoreTexts texts{name != data.candidate.storedName, name, cell(row, ColTitle)};
        QString problem = data.candidate.refusal;
        if (problem.isEmpty())
            problem = RestoreJob::textRefusal(texts, BlankName::Refused);
        m_problems[size_t(row)] = PlainText(problem);
        if (!problem.isEmpty() && firstProblem < 0)
            firstProblem = row;
    }

    const QSignalBlocker blocker(BackupList);
    for (int row = 0; row < rows; ++row) {
        if (QTableWidgetItem *item = BackupList->item(row, ColSlot))
            item->setText(slotNames[size_t(row)]);
        const QString &problem = m_problems[size_t(row)];
        for (int column : {ColName, ColTitle}) {
            QTableWidgetItem *item = BackupList->item(row, column);
            if (!item)
                continue;
            MarkProblemCell(item, problem);
        }
    }
    QString text;
    if (firstProblem >= 0) {
        //: %1 is a backup's folder name, %2 what is wrong with it.
        text = tr("%1: %2").arg(rowData(firstProblem).candidate.backupName,
                                m_problems[size_t(firstProblem)].section(u'\n', 0, 0));
    } else if (checkedCount == 0) {
        text = tr("No backup is checked.");
    } else {
        //: The card's free space when it cannot be told; fills %3 of "%1 songs to restore, %2 needed, %3 free on the
        //: card."
        const QString free = m_freeBytes < 0 ? tr("unknown") : FormatSize(m_freeBytes, 0);
        //: %1 is 1, %2 the size needed ("12 MB"), %3 the card's free space ("950 MB" or "unknown").
        const QString one = tr("%1 song to restore, %2 needed, %3 free on the card.");
        //: %1 is the number of backups checked (2 or more), %2 the size needed ("12 MB"), %3 the card's free space
        //: ("950 MB" or "unknown").
        const QString several = tr("%1 songs to restore, %2 needed, %3 free on the card.");
        text = (checkedCount == 1 ? one : several).arg(checkedCount).arg(FormatSize(needed, 0), free);
        if (damagedChecked == 1) {
            //: Added after the count of songs to restore. %1 is 1.
            text += tr(" %1 damaged: restored as it holds it now.").arg(damagedChecked);
        } else if (damagedChecked > 1) {
            //: Added after the count of songs to restore. %1 is the number of damaged backups checked (2 or more).
            text += tr(" %1 damaged: restored as they hold them now.").arg(damagedChecked);
        }
    }
    ShowBatchSummary(LabelProblem, text, firstProblem >= 0);
    ButtonStart->setEnabled(checkedCount > 0 && firstProblem < 0);
}

std::vector<BatchSong> TFormRestoreSongs::chosen() const
{
    std::vector<BatchSong> songs;
    for (int row = 0; row < BackupList->rowCount(); ++row) {
        if (!checked(row))
            continue;
        const RestoreRow &data = rowData(row);
        // Checked knowing it is damaged: restored as it is.
        songs.push_back(SongToRestore(data.candidate, cell(row, ColName), cell(row, ColTitle),
                                      data.state == BackupVerdict::Status::Damaged));
    }
    return songs;
}

void TFormRestoreSongs::done(int result)
{
    QDialog::done(result);
    if (parentWidget())
        HandFocusBack(parentWidget()->window());
}
