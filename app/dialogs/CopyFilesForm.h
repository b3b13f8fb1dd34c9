// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/FolderCopier.h"

#include <QDialog>
#include <functional>

class QProgressDialog;

// The copy in progress.
struct CopyInfo {
    QString SourceDir;    // ends in "/"
    QString DestDir;      // ends in "/"
    CopyOutcome Outcome;  // what the copy came to, in full
};

// Runs a folder copy on a worker thread while a modal progress dialog over
// the main window shows what is being copied and offers Cancel. The window
// itself stays hidden.
class TFormCopyFiles : public QDialog
{
    Q_OBJECT
public:
    explicit TFormCopyFiles(QWidget *mainWindow);

    // Copies every entry of `source` into the existing folder `destination`
    // and returns what came of it; also kept in Info. `rescue`: a rescue
    // copy (FolderCopier::rescue), which shows what could not be read.
    CopyOutcome CopyFiles(const QString &source, const QString &destination, bool rescue = false);

    CopyInfo Info;

    // Test seam: lets a test reach the engine before it starts (to cancel at
    // a chosen point, for instance).
    std::function<void(FolderCopier &)> prepareCopier;
    // How long a copy must run before the progress dialog shows, in ms.
    int progressDelayMs = 700;
};

// Copies with the progress dialog over `owner`; what TFormCopyFiles runs.
CopyOutcome ShellCopyFolder(QWidget *owner, const QString &source, const QString &destination,
                            const std::function<void(FolderCopier &)> &prepare, int progressDelayMs);

// The parts of that progress display that a run of several copies (a batch
// of backups) shares with the single copy:
// the dialog's object name, modality, range and delay, titled `title`;
void SetUpCopyProgressDialog(QProgressDialog &dialog, const QString &title, int progressDelayMs);
// how far a copy is, in thousandths, its copying and its checking phase together;
int CopyProgressPermille(const CopyProgress &progress);
// and the copy itself: `copier` runs on a worker thread while the main
// thread waits in an event loop and hands each progress report to `shown`;
// the dialog's Cancel (also when pressed before this copy began) cancels it.
// The dialog stays as it is when the copy ends.
CopyOutcome RunCopyWithProgress(FolderCopier &copier, QProgressDialog &dialog,
                                const std::function<void(const CopyProgress &)> &shown);

// "Some of this song could not be read from the card. Rescue what can be
// read?" over `owner`, naming the card's file and the reason; Yes by
// default, as the card may not be readable again. True: rescue.
bool AskRescue(QWidget *owner, const QString &file, const QString &reason);
