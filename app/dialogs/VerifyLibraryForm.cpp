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
    return QStringLiteral("Checking \"%1\"\n%2\n\nBackup %3 of %4, %5 of %6")
        .arg(progress.backupName, progress.currentFile)
        .arg(qMin(progress.backupsDone + 1, qMax(progress.backupsTotal, 1)))
        .arg(progress.backupsTotal)
        .arg(FormatSize(progress.bytesDone, 0), FormatSize(progress.bytesTotal, 0));
}

QString summaryHeading(const VerificationSummary &summary)
{
    QString text = summary.heading();
    if (summary.cancelled)
        text += QStringLiteral("\nThe check was cancelled before every backup was checked.");
    else if (summary.damaged > 0)
        text += QStringLiteral("\nA damaged backup no longer holds the bytes it was made from; back the song up again "
                               "if it is still on the card. Nothing was changed.");
    return text;
}

}  // namespace

QString VerdictCaption(BackupVerdict::Status status)
{
    switch (status) {
    case BackupVerdict::Status::Intact:
        return QStringLiteral("Intact");
    case BackupVerdict::Status::Damaged:
        return QStringLiteral("Damaged");
    case BackupVerdict::Status::WithoutManifest:
        return QStringLiteral("Without manifest (cannot be checked)");
    case BackupVerdict::Status::NotFound:
        return QStringLiteral("Not found");
    case BackupVerdict::Status::Empty:
        return QStringLiteral("Empty (holds no song)");
    case BackupVerdict::Status::NotChecked:
        return QStringLiteral("Could not be checked");
    }
    return {};
}

VerificationSummary RunLibraryVerification(QWidget *owner, const QString &libraryDir, int progressDelayMs,
                                           const std::function<void(const VerificationProgress &)> &workerSeam,
                                           QString *error)
{
    QProgressDialog dialog(owner);
    SetUpProgressDialog(dialog, QStringLiteral("VerifyProgressDialog"), QStringLiteral("Verifying..."),
                        QStringLiteral("Reading the backups' manifests..."), progressDelayMs);

    std::atomic_bool cancel{false};
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        cancel = true;
        dialog.setLabelText(QStringLiteral("Cancelling..."));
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
        const qint64 permille = progress.bytesTotal > 0 ? progress.bytesDone * 1000 / progress.bytesTotal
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
                failure = QStringLiteral("There is not enough memory to check it.");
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

TFormVerifyLibrary::TFormVerifyLibrary(QWidget *mainWindow)
    : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("FormVerifyLibrary"));
    setWindowTitle(QStringLiteral("Verify Library"));
    setModal(true);
    resize(620, 380);

    LabelSummary = new QLabel(this);
    LabelSummary->setObjectName(QStringLiteral("LabelSummary"));
    LabelSummary->setWordWrap(true);
    LabelSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    ResultList = new QTreeWidget(this);
    ResultList->setObjectName(QStringLiteral("ResultList"));
    ResultList->setColumnCount(2);
    ResultList->setHeaderLabels({QStringLiteral("Backup / File"), QStringLiteral("Result")});
    ResultList->setRootIsDecorated(true);
    ResultList->setUniformRowHeights(true);
    ResultList->header()->setStretchLastSection(true);
    ResultList->setColumnWidth(0, 260);

    ButtonClose = new QPushButton(QStringLiteral("Close"), this);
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
            files << new QTreeWidgetItem({QStringLiteral("..."), QStringLiteral("and %1 more damaged files")
                                                                      .arg(verdict.damage.size() - ShownDamage)});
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
