// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/BackupVerification.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

// Re-reads every backup of `libraryDir` against its manifest on a worker
// thread, with a modal progress dialog over `owner` (backup and file, i of n,
// Cancel) that shows once the check has run `progressDelayMs`. Only reads.
// `workerSeam`, when set, is called on the worker with each progress report
// (a test holds the check there). `error` gets the reason when the check
// could not run at all.
VerificationSummary RunLibraryVerification(QWidget *owner, const QString &libraryDir, int progressDelayMs,
                                           const std::function<void(const VerificationProgress &)> &workerSeam,
                                           QString *error);

// The result of a library check as a list: each backup with its verdict,
// a damaged one with each damaged file and what is wrong with it.
class TFormVerifyLibrary : public QDialog
{
    Q_OBJECT
public:
    explicit TFormVerifyLibrary(QWidget *mainWindow);

    void showSummary(const VerificationSummary &summary);

    QLabel *LabelSummary = nullptr;
    QTreeWidget *ResultList = nullptr;
    QPushButton *ButtonClose = nullptr;

protected:
    void done(int result) override;
};

// "Intact", "Damaged", "Without manifest" or "Not found".
QString VerdictCaption(BackupVerdict::Status status);
