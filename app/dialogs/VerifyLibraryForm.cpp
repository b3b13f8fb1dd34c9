// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/VerifyLibraryForm.h"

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
    return TFormVerifyLibrary::tr("Checking \"%1\"\n%2\n\nBackup %3 of %4, %5 of %6")
        .arg(progress.backupName, progress.currentFile)
        .arg(qMin(progress.backupsDone + 1, qMax(progress.backupsTotal, 1)))
        .arg(progress.backupsTotal)
        .arg(FormatSize(progress.bytesDone, 0), FormatSize(progress.bytesTotal, 0));
}

QString summaryHeading(const VerificationSummary &summary)
{
    QString text = summary.heading();
    if (summary.cancelled)
        text += TFormVerifyLibrary::tr("\nThe check was cancelled before every backup was checked.");
    else if (summary.damaged > 0)
        text += TFormVerifyLibrary::tr("\nA damaged backup no longer holds the bytes it was made from; back the song "
                                       "up again if it is still on the card. Nothing was changed.");
    return text;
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
    }
    return {};
}

VerificationSummary RunLibraryVerification(QWidget *owner, const QString &libraryDir, int progressDelayMs,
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

    VerificationSummary summary;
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
                summary = VerifyBackups(libraryDir, {}, report, &cancel);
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

    ButtonClose = new QPushButton(tr("Close"), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setDefault(true);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelSummary);
    layout->addWidget(ResultList, 1);
    layout->addLayout(buttons);
}

void TFormVerifyLibrary::showSummary(const VerificationSummary &summary)
{
    // A manifest may list a hundred thousand files, all missing: a list that
    // long helps nobody and takes long to build, so each backup shows its
    // first damaged files and how many more there are.
    constexpr size_t ShownDamage = 200;
    LabelSummary->setText(summaryHeading(summary));
    ResultList->clear();
    ResultList->setUpdatesEnabled(false);
    for (const BackupVerdict &verdict : summary.backups) {
        QString caption = VerdictCaption(verdict.status);
        if (!verdict.reason.isEmpty())
            caption += QStringLiteral(": ") + verdict.reason;
        auto *item = new QTreeWidgetItem(ResultList, {verdict.backupName, caption});
        QList<QTreeWidgetItem *> files;
        for (size_t i = 0; i < verdict.damage.size() && i < ShownDamage; ++i) {
            const FileDamage &damage = verdict.damage[i];
            const QString how = damage.detail.isEmpty()
                ? DamageKindText(damage.kind)
                : DamageKindText(damage.kind) + QStringLiteral(": ") + damage.detail;
            files << new QTreeWidgetItem({damage.path, how});
        }
        if (verdict.damage.size() > ShownDamage)
            //: The last line of a backup's damaged files when not all are listed. %1 is a number.
            files << new QTreeWidgetItem(
                {QStringLiteral("..."), tr("and %1 more damaged files").arg(verdict.damage.size() - ShownDamage)});
        item->addChildren(files);
        item->setExpanded(true);
    }
    ResultList->setUpdatesEnabled(true);
}

void TFormVerifyLibrary::done(int result)
{
    QDialog::done(result);
    if (parentWidget())
        HandFocusBack(parentWidget()->window());
}
