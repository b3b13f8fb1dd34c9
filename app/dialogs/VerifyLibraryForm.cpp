// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/VerifyLibraryForm.h"

#include "app/widgets/FormDialog.h"
#include "app/widgets/WorkWithProgress.h"
#include "card/CardInfo.h"
#include "common/TextHelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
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
    const int checked = int(summary.backups.size()) - summary.notFound;
    QString text = QStringLiteral("%1 %2 checked: %3 intact, %4 damaged, %5 without manifest.")
                       .arg(checked)
                       .arg(checked == 1 ? QStringLiteral("backup") : QStringLiteral("backups"))
                       .arg(summary.intact)
                       .arg(summary.damaged)
                       .arg(summary.withoutManifest);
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
    const auto report = [&](const VerificationProgress &progress) {
        if (workerSeam)
            workerSeam(progress);
        // Shown by the main thread; dropped when the dialog is gone.
        QMetaObject::invokeMethod(&dialog, [&dialog, &cancel, progress] {
            if (cancel)
                return;
            dialog.setLabelText(progressText(progress));
            const qint64 permille = progress.bytesTotal > 0 ? progress.bytesDone * 1000 / progress.bytesTotal
                : (progress.backupsTotal > 0 ? qint64(progress.backupsDone) * 1000 / progress.backupsTotal : 0);
            dialog.setValue(qBound(0, int(permille), 999));
        }, Qt::QueuedConnection);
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
    LabelSummary->setText(summaryHeading(summary));
    ResultList->clear();
    for (const BackupVerdict &verdict : summary.backups) {
        auto *item = new QTreeWidgetItem(ResultList, {verdict.backupName, VerdictCaption(verdict.status)});
        for (const FileDamage &damage : verdict.damage) {
            const QString how = damage.detail.isEmpty()
                ? DamageKindText(damage.kind)
                : DamageKindText(damage.kind) + QStringLiteral(": ") + damage.detail;
            new QTreeWidgetItem(item, {damage.path, how});
        }
        item->setExpanded(true);
    }
}

void TFormVerifyLibrary::done(int result)
{
    QDialog::done(result);
    if (parentWidget())
        HandFocusBack(parentWidget()->window());
}
