// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/VerifyLibraryForm.h"

#include "app/dialogs/CopyFilesForm.h"
#include "app/widgets/FormDialog.h"
#include "app/widgets/WorkWithProgress.h"
#include "card/CardInfo.h"
#include "common/TextHelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMutex>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>
#include <new>

namespace {

QString progressText(const VerificationProgress &progress)
{
    //: %1 is the backup's folder name, %2 the file being read; %3 and %4: the backup's number and the backups'
    //: count; %5 and %6: the bytes read and in all ("12 MB").
    const QString inLibrary = TFormVerifyLibrary::tr("Checking \"%1\"\n%2\n\nBackup %3 of %4, %5 of %6");
    //: The same while the backup's copy in the second place is read.
    const QString inSecond =
        TFormVerifyLibrary::tr("Checking \"%1\" in the second place\n%2\n\nBackup %3 of %4, %5 of %6");
    return (progress.folder == 1 ? inSecond : inLibrary)
        .arg(progress.backupName, progress.currentFile)
        .arg(qMin(progress.backupsDone + 1, qMax(progress.backupsTotal, 1)))
        .arg(progress.backupsTotal)
        .arg(FormatSize(progress.bytesDone, 0), FormatSize(progress.bytesTotal, 0));
}

QString summaryHeading(const PlacesVerification &result)
{
    QString text = result.heading();
    if (result.cancelled())
        text += TFormVerifyLibrary::tr("\nThe check was cancelled before every backup was checked.");
    else if (result.repairable() > 0)
        text += TFormVerifyLibrary::tr("\nRepair replaces each damaged or missing copy with a copy of the intact one "
                                       "in the other place; a damaged copy is set aside, never deleted.");
    else if (result.library.damaged > 0 || result.second.damaged > 0)
        text += TFormVerifyLibrary::tr("\nA damaged backup no longer holds the bytes it was made from; back the song "
                                       "up again if it is still on the card. Nothing was changed.");
    return text;
}

// What the user reads while backups are repaired.
QString repairProgressText(const PlacedVerdict &backup, BackupPlace into, int number, int count,
                           const CopyProgress &progress)
{
    //: %1 is the backup's folder name; %2 and %3: its number and the backups' count; %4 the file being copied.
    const QString intoLibrary = TFormVerifyLibrary::tr("Copying \"%1\" back into the library (%2 of %3)\n%4");
    //: %1 is the backup's folder name; %2 and %3: its number and the backups' count; %4 the file being copied.
    const QString intoSecond = TFormVerifyLibrary::tr("Copying \"%1\" into the second place (%2 of %3)\n%4");
    return (into == BackupPlace::Library ? intoLibrary : intoSecond)
        .arg(backup.backupName)
        .arg(number)
        .arg(count)
        .arg(progress.currentFile);
}

QString resultCaption(const BackupVerdict &verdict)
{
    QString caption = VerdictCaption(verdict.status);
    if (!verdict.reason.isEmpty())
        caption += QStringLiteral(": ") + verdict.reason;
    return caption;
}

// The captions of a backup's results in each place; "Not found" says more.
QString placeCaption(const BackupVerdict &verdict, BackupPlace place)
{
    if (verdict.status == BackupVerdict::Status::NotFound)
        return place == BackupPlace::Library
            //: A backup's result in the Library column: it is only in the second place.
            ? TFormVerifyLibrary::tr("Not in the library")
            //: A backup's result in the Second Place column: its second copy was not made yet.
            : TFormVerifyLibrary::tr("Not there (second copy pending)");
    return resultCaption(verdict);
}

}  // namespace

QString VerdictCaption(BackupVerdict::Status status)
{
    switch (status) {
    case BackupVerdict::Status::Intact:
        //: A backup's result in the Result column.
        return TFormVerifyLibrary::tr("Intact");
    case BackupVerdict::Status::Damaged:
        //: A backup's result in the Result column.
        return TFormVerifyLibrary::tr("Damaged");
    case BackupVerdict::Status::WithoutManifest:
        //: A backup's result in the Result column: the backup has no list of its files and checksums.
        return TFormVerifyLibrary::tr("Without manifest (cannot be checked)");
    case BackupVerdict::Status::NotFound:
        //: A backup's result in the Result column.
        return TFormVerifyLibrary::tr("Not found");
    case BackupVerdict::Status::Empty:
        //: A backup's result in the Result column.
        return TFormVerifyLibrary::tr("Empty (holds no song)");
    case BackupVerdict::Status::NotChecked:
        //: A backup's result in the Result column.
        return TFormVerifyLibrary::tr("Could not be checked");
    case BackupVerdict::Status::Rescued:
        //: A backup's result in the Result column: rescued from a failing card, not complete; what it holds reads as
        //: saved.
        return TFormVerifyLibrary::tr("Rescued (not complete)");
    }
    return {};
}

PlacesVerification RunLibraryVerification(QWidget *owner, const QString &libraryDir, const QString &secondPlace,
                                          int progressDelayMs,
                                          const std::function<void(const VerificationProgress &)> &workerSeam,
                                          QString *error)
{
    QProgressDialog dialog(owner);
    //: The caption of the progress window.
    SetUpProgressDialog(dialog, QStringLiteral("VerifyProgressDialog"), TFormVerifyLibrary::tr("Verifying..."),
                        TFormVerifyLibrary::tr("Reading the backups' manifests..."), progressDelayMs);

    std::atomic_bool cancel{false};
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        cancel = true;
        dialog.setLabelText(TFormVerifyLibrary::tr("Cancelling..."));
    });

    PlacesVerification summary;
    QString failure;
    // The worker only leaves its latest progress here; at most one showing
    // of it waits in the main thread's queue. However fast the reports
    // come, the queue never fills up, so the dialog is drawn and Cancel is
    // taken at once.
    QMutex latestLock;
    VerificationProgress latest;
    std::atomic_bool showQueued{false};
    const auto show = [&] {
        showQueued = false;
        VerificationProgress progress;
        {
            const QMutexLocker locker(&latestLock);
            progress = latest;
        }
        if (cancel)
            return;
        dialog.setLabelText(progressText(progress));
        const qint64 permille = progress.bytesTotal > 0
            ? progress.bytesDone * 1000 / progress.bytesTotal
            : (progress.backupsTotal > 0 ? qint64(progress.backupsDone) * 1000 / progress.backupsTotal : 0);
        dialog.setValue(qBound(0, int(permille), 999));
    };
    const auto report = [&](const VerificationProgress &progress) {
        if (workerSeam)
            workerSeam(progress);
        {
            const QMutexLocker locker(&latestLock);
            latest = progress;
        }
        if (!showQueued.exchange(true))
            QMetaObject::invokeMethod(&dialog, show, Qt::QueuedConnection);
    };
    RunOnWorker(
        [&] {
            try {
                summary = VerifyLibraryAndSecondPlace(libraryDir, secondPlace, {}, report, &cancel);
            } catch (const std::bad_alloc &) {
                failure = TFormVerifyLibrary::tr("There is not enough memory to check it.");
            } catch (const std::exception &e) {
                failure = QString::fromLocal8Bit(e.what());
            }
        },
        [&] { cancel = true; });
    dialog.hide();
    if (error)
        *error = failure;
    return summary;
}

RepairRun RunRepairWithProgress(QWidget *owner, const PlacesVerification &found, int progressDelayMs,
                                const std::function<void(FolderCopier &)> &prepare)
{
    QProgressDialog dialog(owner);
    //: The caption of the progress window.
    SetUpCopyProgressDialog(dialog, TFormVerifyLibrary::tr("Repairing..."), progressDelayMs);
    const int count = found.repairable();
    int number = 0;
    RepairRunHooks hooks;
    // Cancel pressed while the last backup was being finished.
    hooks.cancelled = [&dialog] { return dialog.wasCanceled(); };
    hooks.copy = [&](const PlacedVerdict &backup, const QString &source, const QString &destination) {
        FolderCopier copier(source, destination);
        if (prepare)
            prepare(copier);
        const int done = number++;
        const BackupPlace into = *backup.repairs(true);
        return RunCopyWithProgress(copier, dialog, [&](const CopyProgress &progress) {
            dialog.setLabelText(repairProgressText(backup, into, done + 1, count, progress));
            dialog.setValue(qBound(0, (done * 1000 + CopyProgressPermille(progress)) / qMax(count, 1), 999));
        });
    };
    RepairRun run = RepairBackups(found, hooks);
    dialog.hide();
    return run;
}

TFormVerifyLibrary::TFormVerifyLibrary(QWidget *mainWindow) : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("FormVerifyLibrary"));
    setWindowTitle(tr("Verify Library"));
    setModal(true);
    resize(620, 380);

    LabelSummary = new QLabel(this);
    LabelSummary->setObjectName(QStringLiteral("LabelSummary"));
    LabelSummary->setWordWrap(true);
    LabelSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    ResultList = new QTreeWidget(this);
    ResultList->setObjectName(QStringLiteral("ResultList"));
    ResultList->setColumnCount(2);
    //: Column headings of the library check's results.
    ResultList->setHeaderLabels({tr("Backup / File"), tr("Result")});
    ResultList->setRootIsDecorated(true);
    ResultList->setUniformRowHeights(true);
    ResultList->header()->setStretchLastSection(true);
    ResultList->setColumnWidth(0, 260);

    ButtonRepair = new QPushButton(tr("Repair"), this);
    ButtonRepair->setObjectName(QStringLiteral("ButtonRepair"));
    ButtonRepair->setVisible(false);
    ButtonRepair->setEnabled(false);
    connect(ButtonRepair, &QPushButton::clicked, this, [this] {
        if (!repair)
            return;
        PlacesVerification result = m_result;
        repair(result);
        showResult(result);
    });

    ButtonClose = new QPushButton(tr("Close"), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setDefault(true);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonRepair);
    buttons->addWidget(ButtonClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelSummary);
    layout->addWidget(ResultList, 1);
    layout->addLayout(buttons);
}

void TFormVerifyLibrary::showSummary(const VerificationSummary &summary)
{
    PlacesVerification result;
    result.library = summary;
    for (const BackupVerdict &verdict : summary.backups)
        result.backups.push_back({verdict.backupName, verdict, {}, true});
    showResult(result);
}

void TFormVerifyLibrary::showResult(const PlacesVerification &result)
{
    m_result = result;
    const bool both = result.secondChecked();
    LabelSummary->setText(summaryHeading(result));
    ResultList->clear();
    if (both) {
        ResultList->setColumnCount(3);
        //: Column headings of the library check's results with a second place: each backup's result in each place.
        ResultList->setHeaderLabels({tr("Backup / File"), tr("Library"), tr("Second Place")});
    } else {
        ResultList->setColumnCount(2);
        ResultList->setHeaderLabels({tr("Backup / File"), tr("Result")});
    }
    ResultList->setUpdatesEnabled(false);
    for (const PlacedVerdict &verdict : result.backups)
        addBackup(verdict);
    ResultList->setUpdatesEnabled(true);
    // Only with a second place there is anything to repair from.
    ButtonRepair->setVisible(result.place.state != SecondPlaceStatus::State::NotSet);
    ButtonRepair->setEnabled(result.repairable() > 0);
}

void TFormVerifyLibrary::addBackup(const PlacedVerdict &verdict)
{
    // A manifest may list a hundred thousand files, all missing: a list that
    // long helps nobody and takes long to build, so each backup shows its
    // first damaged files and how many more there are.
    constexpr size_t ShownDamage = 200;
    const bool both = m_result.secondChecked();
    QStringList columns{verdict.backupName};
    if (both)
        columns << placeCaption(verdict.library, BackupPlace::Library)
                << placeCaption(verdict.second, BackupPlace::SecondPlace);
    else
        columns << resultCaption(verdict.library);
    auto *item = new QTreeWidgetItem(ResultList, columns);
    if (const QString state = PlacedVerdictText(verdict, both); !state.isEmpty())
        item->setToolTip(0, state);
    QList<QTreeWidgetItem *> rows;
    for (const BackupVerdict *placed : {&verdict.library, &verdict.second}) {
        const int column = placed == &verdict.second ? 2 : 1;
        for (size_t i = 0; i < placed->damage.size() && i < ShownDamage; ++i) {
            const FileDamage &damage = placed->damage[i];
            const QString how = damage.detail.isEmpty()
                ? DamageKindText(damage.kind)
                : DamageKindText(damage.kind) + QStringLiteral(": ") + damage.detail;
            QStringList cells{damage.path, QString()};
            if (column == 2)
                cells << how;
            else
                cells[1] = how;
            rows << new QTreeWidgetItem(cells);
        }
        if (placed->damage.size() > ShownDamage) {
            QStringList cells{QStringLiteral("..."), QString()};
            //: The last line of a backup's damaged files when not all are listed. %1 is a number.
            const QString more = tr("and %1 more damaged files").arg(placed->damage.size() - ShownDamage);
            if (column == 2)
                cells << more;
            else
                cells[1] = more;
            rows << new QTreeWidgetItem(cells);
        }
    }
    item->addChildren(rows);
    item->setExpanded(true);
}

void TFormVerifyLibrary::done(int result)
{
    QDialog::done(result);
    if (parentWidget())
        HandFocusBack(parentWidget()->window());
}
