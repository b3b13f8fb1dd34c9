// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileCopy.h"

#include <deque>
#include <memory>

namespace FileCopy {

// Reads files in ahead of a reader that checks them one after the other, so
// that the medium is busy while the reader hashes and while it opens the
// next file: a check of many files then runs at the medium's speed, not at
// the speed of one request after the other. The reader names each file as
// it starts on it and tells how far it has read; the files after it are
// opened and asked of the kernel (POSIX_FADV_WILLNEED) up to a window of
// bytes and of files, so that memory stays bounded however many files are
// queued: the window's pages (the kernel may reclaim them), one descriptor
// per file in the window.
//
// With Source::Medium each file's cached pages are dropped before any of it
// is asked for (once whatever was still to be written of it is on the
// medium), so that every byte the reader then gets was read from the medium
// and not from memory; FileCopier::verify() takes the file so prepared
// instead of dropping the pages itself. With Source::Cache what is cached
// is used as it is.
//
// The kernel is asked for the pages on a thread of its own: asking
// allocates them and queues their reads, work that took the reader a third
// of its time when done in line. Opening and preparing a file stay with the
// caller, so that a file is prepared before anything of it is asked for.
//
// Only a hint: the reader reads and checks every byte itself, and a file
// that cannot be opened or prepared here is simply read without help.
// Where the platform has no such hint (Qt's file classes) nothing is done.
class ReadAhead
{
public:
    enum class Source { Medium, Cache };
    static constexpr qint64 DefaultWindowBytes = qint64(64) << 20;
    static constexpr int DefaultWindowFiles = 32;

    explicit ReadAhead(Source source, qint64 windowBytes = DefaultWindowBytes, int windowFiles = DefaultWindowFiles);
    ~ReadAhead();
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // Queues a file of `size` bytes to be read after those queued before.
    void add(const NativePath &path, qint64 size);
    // The reader starts on `path`. Files queued before it are dropped from
    // the queue; a path not queued gets no help (the queue stays as it is).
    void start(const NativePath &path);
    // The reader has read `bytesRead` bytes of the file it started on:
    // what lies within the window beyond is asked for.
    void progress(qint64 bytesRead);

    // The open descriptor of the file started on when it was prepared with
    // Source::Medium (its pages dropped), else -1. Stays owned by this
    // object; for FileCopier::verify().
    int preparedDescriptor() const;
    // Descriptors held open for the files in the window, for tests of its
    // bound. (A dropped file's descriptor is closed by the requests' thread
    // once the requests made of it are done.)
    int openFiles() const;

private:
    struct Requests;
    struct File {
        NativePath path;
        qint64 size = 0;
        int fd = -1;
        bool opened = false;    // tried; fd -1 when it failed
        bool prepared = false;  // opened, the size as queued, and (Medium) its pages dropped
        qint64 requested = 0;   // bytes from the start asked of the kernel
    };
    void prepare(File &file);
    void pump();
    void dropFront();
    void request(int fd, qint64 offset, qint64 length);
    void close(int fd);

    const Source m_source;
    const qint64 m_windowBytes;
    const int m_windowFiles;
    std::deque<File> m_files;  // the front is the file being read when m_reading
    bool m_reading = false;
    qint64 m_readPosition = 0;
    std::unique_ptr<Requests> m_requests;  // started with the first request
};

}  // namespace FileCopy
