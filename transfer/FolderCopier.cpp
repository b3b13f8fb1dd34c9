// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/FolderCopier.h"

#include "platform/FileCopy.h"
#include "transfer/CopyReadBack.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

using FileCopy::EntryKind;
using FileCopy::Failure;
using FileCopy::NativePath;

namespace {

// One entry to copy, relative to the source folder; folders come before
// what they hold.
struct PlannedEntry {
    NativePath relativePath;
    EntryKind kind = EntryKind::Other;
    qint64 size = 0;
};

struct TreeTotals {
    quint32 files = 0;
    qint64 bytes = 0;
};

constexpr qint64 CopyProgressIntervalMs = 100;

// Walks the tree under root/relative once, links not followed. Links count as
// files of their own size, like files. With a plan, every entry is recorded
// in copy order and anything that is neither file, folder nor link fails:
// opening a pipe or a device would hang or read forever.
Failure walkTree(const NativePath &root, const NativePath &relative, TreeTotals &totals,
                 std::vector<PlannedEntry> *plan)
{
    std::vector<FileCopy::Entry> entries;
    if (Failure failure = FileCopy::listFolder(FileCopy::join(root, relative), entries); failure.failed())
        return failure;
    std::sort(entries.begin(), entries.end(),
              [](const FileCopy::Entry &a, const FileCopy::Entry &b) { return a.name < b.name; });
    for (FileCopy::Entry &entry : entries) {
        const NativePath path = FileCopy::join(relative, entry.name);
        if (entry.kind == EntryKind::Other && plan)
            return Failure{FileCopy::fromNative(FileCopy::join(root, path)),
                           QCoreApplication::translate("FolderCopier", "Not a regular file, folder or link")};
        if (plan)
            plan->push_back(PlannedEntry{path, entry.kind, entry.size});
        if (entry.kind == EntryKind::Folder) {
            if (Failure failure = walkTree(root, path, totals, plan); failure.failed())
                return failure;
        } else {
            ++totals.files;
            totals.bytes += entry.size;
        }
    }
    return {};
}

NativePath parentOf(const NativePath &path)
{
    NativePath trimmed = path;
    while (trimmed.size() > 1 && (trimmed.endsWith('/') || trimmed.endsWith('\\')))
        trimmed.chop(1);
    const qsizetype slash = std::max(trimmed.lastIndexOf('/'), trimmed.lastIndexOf('\\'));
    if (slash < 0)
        return NativePath(".");
    return slash == 0 ? trimmed.left(1) : trimmed.left(slash);
}

}  // namespace

QString CopyOutcome::describe() const
{
    switch (status) {
    case Status::Done:
        return QCoreApplication::translate("FolderCopier", "The copy is complete.");
    case Status::Cancelled:
        return QCoreApplication::translate("FolderCopier", "The copy was cancelled.");
    case Status::Failed:
        break;
    }
    QString reason = errorText;
    if (!reason.endsWith(u'.'))
        reason += u'.';
    //: %1 is a file's path, %2 the reason (a sentence).
    return QCoreApplication::translate("FolderCopier", "Could not copy \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

FolderCopier::FolderCopier(QString sourceDir, QString destDir, QObject *parent)
    : QObject(parent)
    , m_sourceDir(std::move(sourceDir))
    , m_destDir(std::move(destDir))
{
    qRegisterMetaType<CopyProgress>();
}

CopyOutcome FolderCopier::run()
{
    // run() ends a worker thread: an exception leaving it would end the
    // program with the copy half done. It is a failed copy like any other.
    const auto failedWith = [this](const QString &reason) {
        CopyOutcome outcome;
        outcome.status = CopyOutcome::Status::Failed;
        outcome.path = m_sourceDir;
        outcome.errorText = reason;
        return outcome;
    };
    try {
        return copyTree();
    } catch (...) {
        return failedWith(CopyExceptionText(std::current_exception()));
    }
}

// Everything one copy carries from phase to phase.
struct FolderCopier::Run {
    NativePath source;
    NativePath destination;
    std::vector<PlannedEntry> plan;
    TreeTotals totals;
    CopyProgress state;
    QElapsedTimer sinceProgress;
    FileCopy::FileCopier copier;
    std::vector<NativePath> createdFolders;
    std::vector<NativePath> copiedFiles;
    std::vector<CopiedFileRecord> records;  // files and links, in copy order
    CopyOutcome outcome;
    // Last, so that it stops and is joined before the rest goes.
    std::unique_ptr<CopyReadBack> readBack;
};

// The copy in its phases. Each returns false when the copy ends there, its
// outcome (failed or cancelled) in run.outcome.
CopyOutcome FolderCopier::copyTree()
{
    Run run;
    run.source = FileCopy::toNative(m_sourceDir);
    run.destination = FileCopy::toNative(m_destDir);
    run.copier.setKernelCopy(kernelCopy);
    run.copier.setRescue(rescue);
    if (!planCopy(run))
        return run.outcome;
    run.readBack = std::make_unique<CopyReadBack>(m_sourceDir, beforeVerify, m_cancelRequested);
    if (!copyEntries(run))
        return run.outcome;
    // The copy is made durable while the read-back checks its last files. A
    // failed read-back is reported before a failed flush: the read-back names
    // what differs, where a flush may only find the same fault later.
    const Failure unflushed = flushCopy(run);
    if (verifyCopy(run) && (!unflushed.failed() || failed(run, unflushed)) && countCopy(run))
        run.outcome.copiedFiles = std::move(run.records);
    return run.outcome;
}

bool FolderCopier::failed(Run &run, const Failure &failure)
{
    run.outcome.status = CopyOutcome::Status::Failed;
    run.outcome.path = failure.path;
    run.outcome.errorText = failure.errorText;
    run.outcome.unreadable = failure.unreadable;
    return false;
}

bool FolderCopier::cancelled(Run &run)
{
    run.outcome.status = CopyOutcome::Status::Cancelled;
    return false;
}

void FolderCopier::reportProgress(Run &run, bool fileStarts)
{
    if (!fileStarts && run.sinceProgress.isValid() && run.sinceProgress.elapsed() < CopyProgressIntervalMs)
        return;
    run.sinceProgress.start();
    emit progress(run.state);
}

bool FolderCopier::planCopy(Run &run)
{
    // A source that is not there must not end as a copy that "worked" with
    // nothing in it: the user would believe the song is safe.
    if (Failure failure = FileCopy::checkFolder(run.source); failure.failed())
        return failed(run, failure);
    if (Failure failure = FileCopy::checkFolder(run.destination); failure.failed())
        return failed(run, failure);
    if (Failure failure = walkTree(run.source, NativePath(), run.totals, &run.plan); failure.failed())
        return failed(run, failure);
    run.state.filesTotal = run.totals.files;
    run.state.bytesTotal = run.totals.bytes;
    return true;
}

bool FolderCopier::copyEntries(Run &run)
{
    for (const PlannedEntry &entry : run.plan) {
        if (cancelRequested())
            return cancelled(run);
        const NativePath to = FileCopy::join(run.destination, entry.relativePath);
        switch (entry.kind) {
        case EntryKind::Folder:
            if (Failure failure = FileCopy::makeFolder(to); failure.failed())
                return failed(run, failure);
            run.createdFolders.push_back(to);
            continue;
        case EntryKind::SymLink:
            run.state.currentFile = FileCopy::fromNative(entry.relativePath);
            reportProgress(run, true);
            if (Failure failure = FileCopy::copySymLink(FileCopy::join(run.source, entry.relativePath), to);
                failure.failed())
                return failed(run, failure);
            run.records.push_back(CopiedFileRecord{run.state.currentFile, entry.size, {}, 0, true});
            break;
        case EntryKind::File:
            if (!copyFile(run, entry.relativePath, entry.size))
                return false;
            break;
        case EntryKind::Other:
            break;  // refused by the walk
        }
        run.state.bytesDone += entry.size;
        ++run.state.filesDone;
        run.outcome.files = run.state.filesDone;
        run.outcome.bytes = run.state.bytesDone;
    }
    if (cancelRequested())
        return cancelled(run);
    run.readBack->noMoreFiles();
    reportProgress(run, true);
    return true;
}

bool FolderCopier::copyFile(Run &run, const NativePath &relativePath, qint64 size)
{
    CopyProgress &state = run.state;
    state.currentFile = FileCopy::fromNative(relativePath);
    reportProgress(run, true);
    const qint64 bytesBefore = state.bytesDone;
    const qint64 lostBefore = state.bytesLost;
    const auto beforeEachBlock = [&](qint64 bytesOfFile) {
        if (beforeBlock)
            beforeBlock(state.currentFile);
        if (cancelRequested())
            return false;
        state.bytesDone = bytesBefore + bytesOfFile;
        state.bytesLost = lostBefore + run.copier.lostBytes();
        if (bytesOfFile > 0)
            reportProgress(run, false);
        return true;
    };
    Failure failure;
    quint64 checksum = 0;
    const NativePath to = FileCopy::join(run.destination, relativePath);
    switch (run.copier.copy(FileCopy::join(run.source, relativePath), to, size, beforeEachBlock, failure, checksum)) {
    case FileCopy::FileCopier::Result::Done:
        break;
    case FileCopy::FileCopier::Result::Stopped:
        state.bytesDone = bytesBefore;
        return cancelled(run);
    case FileCopy::FileCopier::Result::Failed:
        return failed(run, failure);
    }
    state.bytesDone = bytesBefore;
    // The copy refused a source whose time changed while it was read, so
    // the time now is the one the copied bytes had.
    const QDateTime modified =
        QFileInfo(FileCopy::fromNative(FileCopy::join(run.source, relativePath))).lastModified().toUTC();
    run.copiedFiles.push_back(to);
    run.readBack->add(CheckedFile{to, state.currentFile, size, checksum});
    run.records.push_back(
        CopiedFileRecord{state.currentFile, size, modified, checksum, false, run.copier.lostRanges()});
    const qint64 lost = run.copier.lostBytes();
    state.bytesLost = lostBefore + lost;
    run.outcome.bytesLost = state.bytesLost;
    run.outcome.filesWithLosses += lost > 0 ? 1 : 0;
    run.outcome.sourceGone = run.copier.sourceGone();
    run.outcome.rescueReads = run.copier.rescueReads();
    run.outcome.rescueBytesRead = run.copier.rescueBytesRead();
    return true;
}

Failure FolderCopier::flushCopy(Run &run)
{
    // Only now is the copy known to be on its medium: everything written out
    // in one pass, then each file and folder flushed (cheap by now, and the
    // way to hear of a write that failed), including the destination's own
    // entry in its parent.
    FileCopy::writeOutFileSystem(run.destination);
    for (const NativePath &file : run.copiedFiles) {
        if (Failure failure = FileCopy::syncFile(file); failure.failed())
            return failure;
    }
    for (auto folder = run.createdFolders.rbegin(); folder != run.createdFolders.rend(); ++folder) {
        if (Failure failure = FileCopy::syncFolder(*folder); failure.failed())
            return failure;
    }
    if (Failure failure = FileCopy::syncFolder(run.destination); failure.failed())
        return failure;
    return FileCopy::syncFolder(parentOf(run.destination));
}

bool FolderCopier::countCopy(Run &run)
{
    TreeTotals copied;
    if (Failure failure = walkTree(run.destination, NativePath(), copied, nullptr); failure.failed())
        return failed(run, failure);
    if (copied.files != run.totals.files || copied.bytes != run.totals.bytes) {
        return failed(
            run,
            Failure{m_destDir,
                    //: %1 and %3 are numbers of files, %2 and %4 numbers of bytes.
                    QCoreApplication::translate(
                        "FolderCopier", "The copy holds %1 files of %2 bytes, the original %3 files of %4 bytes")
                        .arg(copied.files)
                        .arg(copied.bytes)
                        .arg(run.totals.files)
                        .arg(run.totals.bytes)});
    }
    return true;
}

bool FolderCopier::verifyCopy(Run &run)
{
    // A write that the medium took in but did not keep, or a card reader
    // that garbles bytes, shows only when the copy is read back. That has
    // been going on beside the writing; here the copy waits for its end. A
    // failure of the read-back is reported only now, after the writing has
    // ended well: a failure of writing comes first, whichever happened first
    // in time, so that the same fault always gives the same message. The
    // Verifying phase is shown from here on, once the copy is durable.
    CopyProgress &state = run.state;
    state.phase = CopyProgress::Phase::Verifying;
    std::vector<CopyReadBack::Start> starts;
    size_t announced = 0;
    for (bool first = true;; first = false) {
        starts.clear();
        const CopyReadBack::State checked =
            run.readBack->waitForChange(first ? 0 : CopyProgressIntervalMs, announced, starts);
        if (checked.end == CopyReadBack::End::Running && cancelRequested())
            return cancelled(run);
        // Every file checked is named once, as it started.
        for (const CopyReadBack::Start &start : starts) {
            state.currentFile = start.file;
            state.filesDone = start.filesDone;
            state.bytesDone = start.bytesDone;
            reportProgress(run, true);
        }
        announced += starts.size();
        if (announced > 0) {
            state.currentFile = checked.currentFile;
            state.filesDone = checked.filesDone;
            state.bytesDone = checked.bytesDone;
            reportProgress(run, false);
        }
        switch (checked.end) {
        case CopyReadBack::End::Running:
            continue;
        case CopyReadBack::End::Done:
            break;
        case CopyReadBack::End::Failed:
            return failed(run, run.readBack->failure());
        case CopyReadBack::End::Stopped:
            return cancelled(run);
        }
        break;
    }
    // Links are checked by the count that follows; with them every entry is done.
    state.filesDone = state.filesTotal;
    state.bytesDone = state.bytesTotal;
    if (!run.copiedFiles.empty())
        reportProgress(run, true);
    return true;
}
