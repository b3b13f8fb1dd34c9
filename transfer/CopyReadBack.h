// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileCopy.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

// What a copied file must read back as.
struct CheckedFile {
    FileCopy::NativePath path;
    QString relativePath;
    qint64 size = 0;
    quint64 checksum = 0;
};

// The text of a copy stopped by an exception, on either thread.
QString CopyExceptionText(const std::exception_ptr &error);

// Reads the written files back, in the order they were written, on a thread
// of its own: file n is read back while file n + 1 is written, so that the
// disk never waits for the program. Ends at the first file that fails; the
// writer decides what the copy comes to (see FolderCopier::verifyCopy).
class CopyReadBack
{
public:
    enum class End { Running, Done, Failed, Stopped };
    // What the read-back has got to, for the progress shown.
    struct State {
        QString currentFile;
        quint32 filesDone = 0;
        qint64 bytesDone = 0;
        End end = End::Running;
    };
    // A file the read-back started, with the figures of that moment, so
    // that the progress can name every file checked, also those checked
    // before it was shown.
    struct Start {
        QString file;
        quint32 filesDone = 0;
        qint64 bytesDone = 0;
    };

    CopyReadBack(QString sourceDir, std::function<void(const QString &)> beforeVerify,
                 const std::atomic_bool &cancelRequested);
    // Stops and joins: no file of the copy is touched from here on, so that
    // the caller may remove it.
    ~CopyReadBack();
    CopyReadBack(const CopyReadBack &) = delete;
    CopyReadBack &operator=(const CopyReadBack &) = delete;

    void add(CheckedFile file);
    void noMoreFiles();
    void stop();
    // Waits until the read-back ends or starts a file after the first
    // `startsSeen`, or `ms` have passed; returns the state and adds the
    // starts not seen yet to `starts`.
    State waitForChange(qint64 ms, size_t startsSeen, std::vector<Start> &starts);
    FileCopy::Failure failure() const;

private:
    bool stopping() const { return m_stop.load() || m_cancelRequested.load(); }
    void finish(End end, const FileCopy::Failure &failure = {});
    void work();
    void checkFiles();

    const QString m_sourceDir;
    const std::function<void(const QString &)> m_beforeVerify;
    const std::atomic_bool &m_cancelRequested;
    std::atomic_bool m_stop{false};
    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    std::deque<CheckedFile> m_queue;
    bool m_noMoreFiles = false;
    State m_state;
    std::vector<Start> m_starts;
    FileCopy::Failure m_failure;
    std::unique_ptr<QThread> m_thread;
};
