// SPDX-License-Identifier: GPL-3.0-or-later
// ReadAhead through posix_fadvise: the kernel reads the window in while the
// reader hashes what it already has.
#include "platform/ReadAhead.h"

#include "platform/FileCopy_posix.h"

#include <algorithm>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <system_error>
#include <thread>

namespace FileCopy {

// The thread that makes the requests, in the order they were queued: a
// file's descriptor is closed only after every request made of it.
struct ReadAhead::Requests {
    struct Request {
        int fd = -1;
        qint64 offset = 0;
        qint64 length = 0;  // 0: close the descriptor
    };

    Requests()
    {
        try {
            thread = std::thread([this] { run(); });
        } catch (const std::system_error &) {
            // No thread to be had: each request is made in line.
        }
    }

    ~Requests()
    {
        if (thread.joinable()) {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                stopping = true;
            }
            wake.notify_one();
            thread.join();
        }
        // What is left to ask for is no longer wanted; the descriptors are.
        for (const Request &request : queue) {
            if (request.length == 0)
                closeKeepingErrno(request.fd);
        }
    }

    void push(const Request &request)
    {
        if (!thread.joinable())
            return make(request);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(request);
        }
        wake.notify_one();
    }

    static void make(const Request &request)
    {
        if (request.length == 0)
            closeKeepingErrno(request.fd);
        else
            ::posix_fadvise(request.fd, request.offset, request.length, POSIX_FADV_WILLNEED);
    }

    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping)
                return;
            const Request request = queue.front();
            queue.pop_front();
            lock.unlock();
            make(request);
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> queue;
    bool stopping = false;
    std::thread thread;
};

ReadAhead::ReadAhead(Source source, qint64 windowBytes, int windowFiles)
    : m_source(source)
    , m_windowBytes(windowBytes)
    , m_windowFiles(std::max(windowFiles, 1))
{
}

ReadAhead::~ReadAhead()
{
    m_requests.reset();
    for (File &file : m_files) {
        if (file.fd >= 0)
            closeKeepingErrno(file.fd);
    }
}

void ReadAhead::add(const NativePath &path, qint64 size)
{
    File file;
    file.path = path;
    file.size = size;
    m_files.push_back(std::move(file));
}

void ReadAhead::dropFront()
{
    if (m_files.front().fd >= 0)
        close(m_files.front().fd);
    m_files.pop_front();
}

void ReadAhead::request(int fd, qint64 offset, qint64 length)
{
    if (!m_requests)
        m_requests = std::make_unique<Requests>();
    m_requests->push(Requests::Request{fd, offset, length});
}

void ReadAhead::close(int fd)
{
    // Requests made of it may still wait on the requests' thread.
    if (m_requests)
        m_requests->push(Requests::Request{fd, 0, 0});
    else
        closeKeepingErrno(fd);
}

void ReadAhead::start(const NativePath &path)
{
    if (m_reading) {
        dropFront();
        m_reading = false;
    }
    const auto found =
        std::find_if(m_files.begin(), m_files.end(), [&](const File &file) { return file.path == path; });
    if (found == m_files.end())
        return;
    for (auto skipped = found - m_files.begin(); skipped > 0; --skipped)
        dropFront();
    m_reading = true;
    m_readPosition = 0;
    pump();
}

void ReadAhead::progress(qint64 bytesRead)
{
    if (!m_reading)
        return;
    m_readPosition = bytesRead;
    pump();
}

int ReadAhead::preparedDescriptor() const
{
    if (!m_reading || m_source != Source::Medium || !m_files.front().prepared)
        return -1;
    return m_files.front().fd;
}

int ReadAhead::openFiles() const
{
    return int(std::count_if(m_files.begin(), m_files.end(), [](const File &file) { return file.fd >= 0; }));
}

void ReadAhead::prepare(File &file)
{
    file.opened = true;
    file.fd = ::open(file.path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file.fd < 0)
        return;
    // Anything wrong is left to the reader, which finds it out for itself
    // and says what it is.
    const auto unprepared = [&] {
        closeKeepingErrno(file.fd);
        file.fd = -1;
    };
    struct stat st;
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode) || qint64(st.st_size) != file.size)
        return unprepared();
    if (m_source == Source::Medium) {
        // As FileCopier::verify() does before it reads: what is still on
        // its way to the medium is written first, then the cached pages
        // are dropped, so that what is read in next comes from the medium.
        if (waitUntilWrittenOut(file.fd, file.path).failed())
            return unprepared();
        ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_DONTNEED);
    }
    ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    file.prepared = true;
}

// Asks for what lies in the window beyond the reader: the rest of the file
// being read, then the files after it, each opened and prepared first.
void ReadAhead::pump()
{
    qint64 ahead = 0;
    int files = 0;
    for (size_t i = 0; i < m_files.size() && ahead < m_windowBytes && files < m_windowFiles; ++i) {
        File &file = m_files[i];
        const qint64 from = (i == 0 && m_reading) ? std::min(m_readPosition, file.size) : 0;
        ++files;
        if (file.size == 0)
            continue;
        if (!file.opened)
            prepare(file);
        if (!file.prepared)
            continue;
        const qint64 start = std::max(file.requested, from);
        const qint64 length = std::min(file.size - start, m_windowBytes - ahead - (start - from));
        if (length > 0) {
            request(file.fd, start, length);
            file.requested = start + length;
        }
        ahead += std::max<qint64>(file.requested - from, 0);
    }
}

}  // namespace FileCopy
