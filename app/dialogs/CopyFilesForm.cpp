// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/CopyFilesForm.h"

#include "app/widgets/WorkWithProgress.h"
#include "common/TextHelpers.h"
#include "platform/FolderListing.h"

#include "app/widgets/FormDialog.h"
#include "transfer/SongTransfers.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScopeGuard>

namespace {
// Share of the bar that the copying phase takes; reading back and checking
// takes the rest (reading is faster than writing on a card).
constexpr int CopyingPermille = 650;

QString progressText(const CopyProgress &progress, qint64 elapsedMs)
{
    QString speed;
    if (elapsedMs > 500) {
        const qint64 bytesPerSecond = progress.bytesDone * 1000 / elapsedMs;
        //: A line of its own under the progress. %1 is a size ("5 MB").
        speed = TFormCopyFiles::tr("\n%1 per second").arg(FormatSize(bytesPerSecond, 0));
    }
    const bool verifying = progress.phase == CopyProgress::Phase::Verifying;
    //: %1 is the file being checked; %2 and %3: the file's number and the files' count; %4 and %5: the bytes
    //: done and in all ("12 MB"); %6 a line "5 MB per second" or nothing.
    const QString verifyingText = TFormCopyFiles::tr("Verifying %1\n\nFile %2 of %3, %4 of %5%6");
    //: The same while the file is copied (see the text with "Verifying").
    const QString copyingText = TFormCopyFiles::tr("Copying %1\n\nFile %2 of %3, %4 of %5%6");
    QString text = (verifying ? verifyingText : copyingText)
                       .arg(progress.currentFile)
                       .arg(qMin(progress.filesDone + 1, qMax(progress.filesTotal, 1u)))
                       .arg(progress.filesTotal)
                       .arg(FormatSize(progress.bytesDone, 0), FormatSize(progress.bytesTotal, 0), speed);
    if (progress.bytesLost > 0 && !verifying)
        //: A line of its own under the progress of a rescue. %1 and %2 are sizes ("5 MB").
        text += TFormCopyFiles::tr("\nRescued %1, could not be read %2")
                    .arg(FormatSize(progress.bytesDone - progress.bytesLost, 0), FormatSize(progress.bytesLost, 0));
    return text;
}
}  // namespace

TFormCopyFiles::TFormCopyFiles(QWidget *mainWindow) : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("FormCopyFiles"));
    setWindowTitle(tr("Copying..."));
    resize(232, 106);
}

CopyOutcome TFormCopyFiles::CopyFiles(const QString &source, const QString &destination, bool rescue)
{
    Info.SourceDir = IncludeTrailingPathDelimiter(source);
    Info.DestDir = IncludeTrailingPathDelimiter(destination);
    const auto prepare = [&](FolderCopier &copier) {
        copier.rescue = rescue;
        if (prepareCopier)
            prepareCopier(copier);
    };
    Info.Outcome = ShellCopyFolder(parentWidget(), Info.SourceDir, Info.DestDir, prepare, progressDelayMs);
    return Info.Outcome;
}

int CopyProgressPermille(const CopyProgress &progress)
{
    const qint64 phasePermille = progress.bytesTotal > 0
        ? progress.bytesDone * 1000 / progress.bytesTotal
        : (progress.filesTotal ? qint64(progress.filesDone) * 1000 / progress.filesTotal : 0);
    const qint64 permille = progress.phase == CopyProgress::Phase::Copying
        ? phasePermille * CopyingPermille / 1000
        : CopyingPermille + phasePermille * (1000 - CopyingPermille) / 1000;
    return qBound(0, int(permille), 999);
}

void SetUpCopyProgressDialog(QProgressDialog &dialog, const QString &title, int progressDelayMs)
{
    SetUpProgressDialog(dialog, QStringLiteral("CopyProgressDialog"), title, TFormCopyFiles::tr("Preparing to copy..."),
                        progressDelayMs);
}

CopyOutcome RunCopyWithProgress(FolderCopier &copier, QProgressDialog &dialog,
                                const std::function<void(const CopyProgress &)> &shown)
{
    const QMetaObject::Connection progressShown =
        QObject::connect(&copier, &FolderCopier::progress, &dialog, [&](const CopyProgress &progress) {
            if (!copier.cancelRequested())
                shown(progress);
        });
    const QMetaObject::Connection cancelled = QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        copier.cancel();
        dialog.setLabelText(TFormCopyFiles::tr("Cancelling..."));
    });
    const auto disconnect = qScopeGuard([&] {
        QObject::disconnect(progressShown);
        QObject::disconnect(cancelled);
    });
    // Cancel pressed before this copy began (between two songs of a batch)
    // still counts.
    if (dialog.wasCanceled())
        copier.cancel();

    CopyOutcome outcome;
    RunOnWorker([&] { outcome = copier.run(); }, [&] { copier.cancel(); });
    return outcome;
}

CopyOutcome ShellCopyFolder(QWidget *owner, const QString &source, const QString &destination,
                            const std::function<void(FolderCopier &)> &prepare, int progressDelayMs)
{
    FolderCopier copier(source, destination);
    if (prepare)
        prepare(copier);

    QProgressDialog dialog(owner);
    //: The caption of the progress window.
    SetUpCopyProgressDialog(dialog, TFormCopyFiles::tr("Copying..."), progressDelayMs);

    QElapsedTimer clock;
    clock.start();
    CopyProgress::Phase shownPhase = CopyProgress::Phase::Copying;
    const CopyOutcome outcome = RunCopyWithProgress(copier, dialog, [&](const CopyProgress &progress) {
        if (progress.phase != shownPhase) {
            shownPhase = progress.phase;
            clock.restart();  // the speed shown is that of the phase
        }
        dialog.setLabelText(progressText(progress, clock.elapsed()));
        dialog.setValue(CopyProgressPermille(progress));
    });
    dialog.hide();
    return outcome;
}

bool AskRescue(QWidget *owner, const QString &file, const QString &reason)
{
    QString text = RescueQuestionText(file, reason);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    //: The caption of the question whether to rescue what a failing card still gives.
    QMessageBox box(QMessageBox::Warning, TFormCopyFiles::tr("Card Read Error"), text,
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setObjectName(QStringLiteral("RescueQuestion"));
    // Yes by default: the card may not be readable again.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    HandFocusBack(owner->window());
    return yes;
}
