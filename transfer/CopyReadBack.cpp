// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/CopyReadBack.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutexLocker>
#include <algorithm>
#include <new>
#include <utility>

// Checks copied files against their expected size and checksum on a worker thread while the writer
// carries on. The writer queues files with `add` and closes the queue with `noMoreFiles`;
// `checkFiles` takes them in order and ends in `finish` as Done, Failed or Stopped. Queue,
// progress and result share one mutex and one wait condition, which wakes both the worker and
// whoever sits in `waitForChange`.
QString CopyExceptionText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc &) {
        // Must precede the `std::exception` handler, which would also catch `bad_alloc`.
        return QCoreApplication::translate("FolderCopier", "There is not enough memory to copy it");
    } catch (const std::exception &caught) {
        return QString::fromLocal8Bit(caught.what());
    } catch (...) {
        return QCoreApplication::translate("FolderCopier", "An unexpected error stopped the copy");
    }
}

CopyReadBack::CopyReadBack(QString sourceDir, std::function<void(const QString &)> beforeVerify,
                           const std::atomic_bool &cancelRequested)
    : m_sourceDir(std::move(sourceDir))
    , m_beforeVerify(std::move(beforeVerify))
    , m_cancelRequested(cancelRequested)
{
    // Started in the body, when every member the worker uses is initialised.
    m_thread.reset(QThread::create([this] { work(); }));
    m_thread->start();
}

CopyReadBack::~CopyReadBack()
{
    // Must come before the wait: a worker sleeping on an empty queue would otherwise never end.
    stop();
    m_thread->wait();
}

void CopyReadBack::add(CheckedFile file)
{
    const QMutexLocker lock(&m_mutex);
    m_queue.push_back(std::move(file));
    m_changed.wakeAll();
}

void CopyReadBack::noMoreFiles()
{
    const QMutexLocker lock(&m_mutex);
    m_noMoreFiles = true;
    m_changed.wakeAll();
}

void CopyReadBack::stop()
{
    m_stop.store(true);
    // Taken after the flag is set, so that the wake-up cannot fall between the worker's test of
    // the flag and its sleep.
    const QMutexLocker lock(&m_mutex);
    m_changed.wakeAll();
}

CopyReadBack::State CopyReadBack::waitForChange(qint64 ms, size_t startsSeen, std::vector<Start> &starts)
{
    // Waits at most once, and `add` wakes it too, so it can return early with nothing new.
    QMutexLocker lock(&m_mutex);
    if (m_state.end == End::Running && m_starts.size() <= startsSeen)
        m_changed.wait(&m_mutex, QDeadlineTimer(ms));
    // With 5 starts and `startsSeen` 2, appends those at indexes 2 to 4.
    starts.insert(starts.end(), m_starts.begin() + qsizetype(std::min(startsSeen, m_starts.size())), m_starts.end());
    return m_state;
}

FileCopy::Failure CopyReadBack::failure() const
{
    const QMutexLocker lock(&m_mutex);
    return m_failure;
}

void CopyReadBack::finish(End end, const FileCopy::Failure &failure)
{
    const QMutexLocker lock(&m_mutex);
    m_state.end = end;
    m_failure = failure;
    m_changed.wakeAll();
}

void CopyReadBack::work()
{
    try {
        checkFiles();
    } catch (...) {
        // An exception leaving the thread would end the program, so it becomes a failure.
        finish(End::Failed, FileCopy::Failure{m_sourceDir, CopyExceptionText(std::current_exception())});
    }
}

void CopyReadBack::checkFiles()
{
    FileCopy::FileCopier checker;
    for (;;) {
        CheckedFile file;
        qint64 bytesBefore = 0;
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.empty() && !m_noMoreFiles && !stopping())
                m_changed.wait(&m_mutex);
            if (stopping()) {
                // `finish` locks the same non-recursive mutex; holding it here would deadlock.
                lock.unlock();
                return finish(End::Stopped);
            }
            // Files still queued after `noMoreFiles` are checked first.
            if (m_queue.empty()) {
                lock.unlock();
                return finish(End::Done);
            }
            file = std::move(m_queue.front());
            m_queue.pop_front();
            m_state.currentFile = file.relativePath;
            bytesBefore = m_state.bytesDone;
            m_starts.push_back(Start{file.relativePath, m_state.filesDone, bytesBefore});
            m_changed.wakeAll();
        }
        // Called on the worker thread without the lock, so `add` is not held up.
        if (m_beforeVerify)
            m_beforeVerify(file.relativePath);
        if (stopping())
            return finish(End::Stopped);
        const auto beforeEachBlock = [&](qint64 bytesOfFile) {
            if (stopping())
                return false;
            const QMutexLocker lock(&m_mutex);
            // Set from the file's base, not added up: 3000 before and 1024 of this file give 4024.
            m_state.bytesDone = bytesBefore + bytesOfFile;
            return true;
        };
        FileCopy::Failure failure;
        switch (checker.verify(file.path, file.size, file.checksum, beforeEachBlock, failure)) {
        case FileCopy::FileCopier::Result::Done:
            break;
        case FileCopy::FileCopier::Result::Stopped:
            return finish(End::Stopped);
        case FileCopy::FileCopier::Result::Failed:
            return finish(End::Failed, failure);
        }
        const QMutexLocker lock(&m_mutex);
        m_state.bytesDone = bytesBefore + file.size;
        ++m_state.filesDone;
    }
}
