// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileCopy.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

// One file of a finished copy as the engine copied and checked it.
struct CopiedFileRecord {
    QString relativePath;  // relative to the source folder, "/" between folders
    qint64 size = 0;       // bytes; for a link the length of its target text
    QDateTime modified;    // the original's modification time (UTC); null for a link or when unreadable
    quint64 checksum = 0;  // XXH3 of the bytes read from the original, which the copy read back to; 0 for a link
    bool isLink = false;
    // A rescue copy: the bytes that could not be read, written as zeros.
    std::vector<FileCopy::LostRange> lost;
};

// What a folder copy came to.
struct CopyOutcome {
    enum class Status { Done, Cancelled, Failed };
    Status status = Status::Done;
    QString path;       // the file or folder that failed (Failed only)
    QString errorText;  // the system's error text (Failed only)
    quint32 files = 0;  // files copied
    qint64 bytes = 0;   // bytes copied
    // Failed: the card could not give a file's bytes (a read error), which
    // a rescue copy goes on past (FolderCopier::rescue).
    bool unreadable = false;
    // A rescue copy: the bytes that could not be read (written as zeros),
    // in how many files, and whether the card stopped answering half-way.
    qint64 bytesLost = 0;
    quint32 filesWithLosses = 0;
    bool sourceGone = false;
    // Reads of single pieces the rescue made, and their bytes.
    qint64 rescueReads = 0;
    qint64 rescueBytesRead = 0;
    // Done only: every file and link of the copy, in copy order, so that a
    // record of the copy needs no second read.
    std::vector<CopiedFileRecord> copiedFiles;

    bool succeeded() const { return status == Status::Done; }
    // One sentence for the user: what failed and why, or that the copy was cancelled.
    QString describe() const;
};

// How far a copy has got; sent from the worker thread. The files and bytes
// done count within the phase: first copied, then read back and checked.
struct CopyProgress {
    enum class Phase { Copying, Verifying };
    Phase phase = Phase::Copying;
    QString currentFile;  // path relative to the source folder
    quint32 filesDone = 0;
    quint32 filesTotal = 0;
    qint64 bytesDone = 0;
    qint64 bytesTotal = 0;
    qint64 bytesLost = 0;  // a rescue copy: of bytesDone, those that could not be read
};
Q_DECLARE_METATYPE(CopyProgress)

// Copies every entry of a source folder, recursively, into an existing
// destination folder: files in large blocks, symbolic links as links, never
// followed. At the end the destination must hold as many files and bytes as
// the source, every file must be flushed to its medium, and every file, read
// back from the medium, must hold the checksum of the bytes that were read
// from its original; only then is the copy done.
// run() writes on the calling thread (a worker) and reads each written file
// back on a second thread while the next ones are written, so that the disk
// is kept busy; both have ended when run() returns. cancel() may be called
// from any thread.
class FolderCopier : public QObject
{
    Q_OBJECT
public:
    FolderCopier(QString sourceDir, QString destDir, QObject *parent = nullptr);

    // Never throws: whatever stops the copy is reported as its outcome.
    CopyOutcome run();
    void cancel() { m_cancelRequested.store(true); }
    bool cancelRequested() const { return m_cancelRequested.load(); }

    // Test seam: called on the worker thread before each block is read, with
    // the relative path of the file being copied.
    std::function<void(const QString &relativePath)> beforeBlock;
    // Test seam: called on the read-back thread before each copied file is
    // read back and checked.
    std::function<void(const QString &relativePath)> beforeVerify;
    // Test seam: false copies every byte through the engine's buffer, as on
    // a system whose kernel cannot move a file's bytes itself.
    bool kernelCopy = true;
    // A rescue copy for a card that fails to read (FileCopy::FileCopier::
    // setRescue): read errors no longer end the copy; what could not be
    // read is written as zeros and listed in each file's record, and the
    // copy is read back like any other.
    bool rescue = false;

signals:
    // Throttled: sent when a new file starts and at most every 100 ms, always
    // on the thread that runs run(). The Verifying phase is shown once every
    // file is written and flushed; it names every file read back, also those
    // checked while later ones were written.
    void progress(const CopyProgress &progress);

private:
    struct Run;

    CopyOutcome copyTree();
    // The phases, in order: list the source, copy each entry (each file then
    // read back on the second thread), flush the copy to its medium, wait
    // until every file has been read back, count what arrived.
    // flushCopy() returns its failure, which counts only after the read-back's.
    bool planCopy(Run &run);
    bool copyEntries(Run &run);
    bool copyFile(Run &run, const FileCopy::NativePath &relativePath, qint64 size);
    FileCopy::Failure flushCopy(Run &run);
    bool verifyCopy(Run &run);
    bool countCopy(Run &run);

    void reportProgress(Run &run, bool fileStarts);
    // The copy ends: these record why and return false.
    static bool failed(Run &run, const FileCopy::Failure &failure);
    static bool cancelled(Run &run);

    QString m_sourceDir;
    QString m_destDir;
    std::atomic_bool m_cancelRequested{false};
};

// The symbolic links in the tree under `folder`, as paths relative to it,
// in a stable order; links are never followed.
QStringList LinksInTree(const QString &folder);

// Removes a folder tree that a failed or cancelled transfer created; links
// are removed, never followed. Returns false when something stayed.
bool RemoveFolderTree(const QString &path);
