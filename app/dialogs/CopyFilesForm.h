// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/FolderCopier.h"

#include <QDialog>
#include <functional>

class QProgressDialog;

// The copy in progress.
struct CopyInfo {
    QString SourceDir;       // ends in "/"
    QString DestDir;         // ends in "/"
    quint32 FileCount = 0;   // files under the source folder
    qint64 ByteTotal = 0;    // their bytes
    int ResultCode = 0;      // 0 done, 1 cancelled, 2 failed
    CopyOutcome Outcome;     // what the copy came to, in full
};

// Flag words of the two transfers (kept for what they say: Copy to BR
// replaces existing files without asking). The copy engine never asks.
inline constexpr quint16 CopyToPCFlags = 576;
inline constexpr quint16 CopyToBRFlags = 592;

// Runs a folder copy on a worker thread while a modal progress dialog over
// the main window shows what is being copied and offers Cancel. The window
// itself stays hidden.
class TFormCopyFiles : public QDialog
{
    Q_OBJECT
public:
    explicit TFormCopyFiles(QWidget *mainWindow);

    // Copies every entry of `source` into the existing folder `destination`
    // and returns what came of it; also kept in Info.
    CopyOutcome CopyFiles(const QString &source, const QString &destination, quint16 flags);

    CopyInfo Info;

    // Test seam: lets a test reach the engine before it starts (to cancel at
    // a chosen point, for instance).
    std::function<void(FolderCopier &)> prepareCopier;
    // How long a copy must run before the progress dialog shows, in ms.
    int progressDelayMs = 700;
};

// Copies with the progress dialog over `owner`; what TFormCopyFiles runs.
CopyOutcome ShellCopyFolder(QWidget *owner, const QString &source, const QString &destination, quint16 flags,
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
