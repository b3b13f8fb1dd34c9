// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/BackupVerification.h"
#include "library/PlacesVerification.h"
#include "transfer/BackupRepair.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

class FolderCopier;

// Re-reads every backup of `libraryDir` and, when `secondPlace` is set, of
// the second place against its manifest on a worker thread, with a modal
// progress dialog over `owner` (backup and file, i of n, Cancel) that shows
// once the check has run `progressDelayMs`. Only reads. `workerSeam`, when
// set, is called on the worker with each progress report (a test holds the
// check there). `error` gets the reason when the check could not run at all.
PlacesVerification RunLibraryVerification(QWidget *owner, const QString &libraryDir, const QString &secondPlace,
                                          int progressDelayMs,
                                          const std::function<void(const VerificationProgress &)> &workerSeam,
                                          QString *error);

// Mends the backups of `found` that can be mended (RepairBackups), each copy
// on a worker thread under one progress dialog over `owner` (backup i of n,
// file, bytes, Cancel). `prepare` (a test seam) reaches each copy's engine.
RepairRun RunRepairWithProgress(QWidget *owner, const PlacesVerification &found, int progressDelayMs,
                                const std::function<void(FolderCopier &)> &prepare);

// The result of a library check as a list: each backup with its verdict (in
// each place, with a second place), a damaged one with each damaged file and
// what is wrong with it. With a second place, Repair mends what can be
// mended from the other place.
class TFormVerifyLibrary : public QDialog
{
    Q_OBJECT
public:
    explicit TFormVerifyLibrary(QWidget *mainWindow);

    // The library alone, as without a second place.
    void showSummary(const VerificationSummary &summary);
    void showResult(const PlacesVerification &result);
    const PlacesVerification &result() const { return m_result; }

    // Called by Repair with the result shown; mends what it can, tells the
    // user, and leaves the result as it stands then, which is shown.
    std::function<void(PlacesVerification &result)> repair;

    QLabel *LabelSummary = nullptr;
    QTreeWidget *ResultList = nullptr;
    QPushButton *ButtonRepair = nullptr;
    QPushButton *ButtonClose = nullptr;

protected:
    void done(int result) override;

private:
    void addBackup(const PlacedVerdict &verdict);
    PlacesVerification m_result;
};

// "Intact", "Damaged", "Without manifest" or "Not found".
QString VerdictCaption(BackupVerdict::Status status);
