// SPDX-License-Identifier: GPL-3.0-or-later
// Fault injection for the transfer tests, loaded with LD_PRELOAD. It sits
// between the program and the C library's file calls and, once armed, makes
// one call on a chosen file go wrong, the way a failing card or disk does.
//
// A fault is "<what>:<call>:<path part>[:<after bytes>]":
//   what   eio, eacces, einval, enospc (the call fails with that error;
//          with "every-" before it, at every matching call, not once),
//          corrupt (a write flips one byte of what it writes, and reports success),
//          stall (the call never returns; the file CORVANE_FAULT_MARKER names
//          is created first, so that a test knows when to kill the program),
//          hold (open only: the call waits, with that marker file created,
//          until the test removes the marker, and then opens the file; so
//          that a test can act while a copy is known to be half-way)
//   call   open, read, write, fsync (fsync and fdatasync), mkdir (mkdir and
//          mkdirat; the folder is not made); splice, which moves bytes
//          between a file and a pipe in the kernel, counts as a read of the
//          file it takes from and a write of the file it fills
//   path part  a text that the file's path must contain; ending in "$", a
//          text that the path must end with (a trailing "/" aside)
//   after bytes  for read and write: the first call at or beyond that many
//          bytes of the file read or written goes wrong (default 0)
// It comes from CORVANE_FAULT at start, or from corvane_fault_arm() at any
// time. A fault fires once and is then disarmed; corvane_fault_hits() tells
// how often one fired, so that a test never passes without its fault.
//
// It also keeps a log, when asked, of the calls that change a copy and of
// those that make it durable: corvane_fault_record(1) empties the log and
// starts it, and each of these calls adds a line, in the order they ran:
//   create <path>   a file created by open (O_CREAT)
//   mkdir <path>    a folder made
//   write <path>    bytes written (write, pwrite, splice into the file);
//                   one line for a run of writes to the same file
//   fsync <path>    a flush (fsync, fdatasync), the path of the descriptor
//   rename <from> -> <to>   rename, renameat, renameat2, the renameat2 system call
// and of those that show whether a file's bytes are read from the medium or
// from memory:
//   writeout <path> sync_file_range waiting for the file's pages to be
//                   written out (the path of the descriptor)
//   drop <path>     posix_fadvise POSIX_FADV_DONTNEED over the whole file:
//                   its clean cached pages are gone, the next read goes to
//                   the medium
//   direct <path>   an open with O_DIRECT, which bypasses the cache
//   read <path>     bytes read (read, pread, splice out of the file); one line
//                   for a run of reads of the same file
// corvane_fault_recorded() copies the log out.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

enum what { WHAT_FAIL, WHAT_CORRUPT, WHAT_STALL, WHAT_HOLD };
enum call { CALL_OPEN, CALL_READ, CALL_WRITE, CALL_FSYNC, CALL_MKDIR };

#define MAX_FDS 65536

static struct {
    atomic_int armed;
    enum what what;
    enum call call;
    int error;
    char path[1024];
    long long after;
    int every;  // fires at every matching call, not once
} fault;

static atomic_int hits;
static atomic_uchar tracked[MAX_FDS];      // the fd is open on a matching path
static atomic_llong transferred[MAX_FDS];  // bytes read or written through it

static int parse(const char *fault_text)
{
    char copy[1200];
    if (!fault_text || !*fault_text || strlen(fault_text) >= sizeof copy)
        return -1;
    strcpy(copy, fault_text);
    char *what = strtok(copy, ":");
    char *call = strtok(NULL, ":");
    char *path = strtok(NULL, ":");
    char *after = strtok(NULL, ":");
    if (!what || !call || !path || strlen(path) >= sizeof fault.path)
        return -1;
    fault.error = 0;
    fault.every = strncmp(what, "every-", 6) == 0;
    if (fault.every)
        what += 6;
    if (strcmp(what, "eio") == 0) {
        fault.what = WHAT_FAIL;
        fault.error = EIO;
    } else if (strcmp(what, "eacces") == 0) {
        fault.what = WHAT_FAIL;
        fault.error = EACCES;
    } else if (strcmp(what, "einval") == 0) {
        fault.what = WHAT_FAIL;
        fault.error = EINVAL;
    } else if (strcmp(what, "enospc") == 0) {
        fault.what = WHAT_FAIL;
        fault.error = ENOSPC;
    } else if (strcmp(what, "corrupt") == 0) {
        fault.what = WHAT_CORRUPT;
    } else if (strcmp(what, "stall") == 0) {
        fault.what = WHAT_STALL;
    } else if (strcmp(what, "hold") == 0) {
        fault.what = WHAT_HOLD;
    } else {
        return -1;
    }
    if (strcmp(call, "open") == 0)
        fault.call = CALL_OPEN;
    else if (strcmp(call, "read") == 0)
        fault.call = CALL_READ;
    else if (strcmp(call, "write") == 0)
        fault.call = CALL_WRITE;
    else if (strcmp(call, "fsync") == 0)
        fault.call = CALL_FSYNC;
    else if (strcmp(call, "mkdir") == 0)
        fault.call = CALL_MKDIR;
    else
        return -1;
    strcpy(fault.path, path);
    fault.after = after ? atoll(after) : 0;
    return 0;
}

int corvane_fault_arm(const char *fault_text)
{
    atomic_store(&fault.armed, 0);
    if (!fault_text || !*fault_text)
        return 0;
    if (parse(fault_text) != 0)
        return -1;
    atomic_store(&fault.armed, 1);
    return 0;
}

int corvane_fault_hits(void)
{
    return atomic_load(&hits);
}

__attribute__((constructor)) static void armFromEnvironment(void)
{
    const char *fault_text = getenv("CORVANE_FAULT");
    if (fault_text && *fault_text)
        corvane_fault_arm(fault_text);
}

static void *next(const char *name)
{
    return dlsym(RTLD_NEXT, name);
}

// The log of flushes and renames, while recording.
static atomic_int recording;
static pthread_mutex_t logLock = PTHREAD_MUTEX_INITIALIZER;
static char logText[1 << 20];
static size_t logLength;
static int logOverflowed;
static size_t lastLineStart;  // of the log's last line

int corvane_fault_record(int on)
{
    pthread_mutex_lock(&logLock);
    if (on) {
        logLength = 0;
        lastLineStart = 0;
        logOverflowed = 0;
    }
    atomic_store(&recording, on ? 1 : 0);
    pthread_mutex_unlock(&logLock);
    return 0;
}

// Copies the log, NUL-terminated, into `buffer`; returns its length, or -1
// when the log or the buffer was too small for it.
int corvane_fault_recorded(char *buffer, int size)
{
    pthread_mutex_lock(&logLock);
    int result = -1;
    if (!logOverflowed && size > 0 && logLength < (size_t)size) {
        memcpy(buffer, logText, logLength);
        buffer[logLength] = 0;
        result = (int)logLength;
    }
    pthread_mutex_unlock(&logLock);
    return result;
}

static void logLine(const char *call, const char *first, const char *second)
{
    pthread_mutex_lock(&logLock);
    size_t room = sizeof logText - logLength;
    int written = second ? snprintf(logText + logLength, room, "%s %s -> %s\n", call, first, second)
                         : snprintf(logText + logLength, room, "%s %s\n", call, first);
    if (written < 0 || (size_t)written >= room) {
        logOverflowed = 1;
    } else if (logLength > 0 && logLength - lastLineStart == (size_t)written
               && memcmp(logText + lastLineStart, logText + logLength, (size_t)written) == 0) {
        // the same as the line before: a run of writes to one file
    } else {
        lastLineStart = logLength;
        logLength += (size_t)written;
    }
    pthread_mutex_unlock(&logLock);
}

// The absolute path that `path` names relative to the folder `dirfd`.
static void resolveAt(int dirfd, const char *path, char *out, size_t size)
{
    if (path[0] == '/' || dirfd == AT_FDCWD) {
        if (path[0] == '/' || !getcwd(out, size))
            snprintf(out, size, "%s", path);
        else
            snprintf(out + strlen(out), size - strlen(out), "/%s", path);
        return;
    }
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
    ssize_t length = readlink(link, out, size - 1);
    if (length < 0)
        length = 0;
    out[length] = 0;
    snprintf(out + length, size - (size_t)length, "/%s", path);
}

static void logDescriptor(const char *call, int fd)
{
    if (!atomic_load(&recording) || fd < 0)
        return;
    char link[64];
    char path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t length = readlink(link, path, sizeof path - 1);
    if (length < 0)
        length = 0;
    path[length] = 0;
    if (path[0] != '/')
        return;  // a pipe or a socket
    logLine(call, path, NULL);
}

static void logRename(int fromDir, const char *from, int toDir, const char *to)
{
    if (!atomic_load(&recording) || !from || !to)
        return;
    char fromPath[PATH_MAX];
    char toPath[PATH_MAX];
    resolveAt(fromDir, from, fromPath, sizeof fromPath);
    resolveAt(toDir, to, toPath, sizeof toPath);
    logLine("rename", fromPath, toPath);
}

static void logMkdir(int dirfd, const char *path)
{
    if (!atomic_load(&recording))
        return;
    char made[PATH_MAX];
    resolveAt(dirfd, path, made, sizeof made);
    logLine("mkdir", made, NULL);
}

static int logOpen(int fd, int flags)
{
    if (fd >= 0 && (flags & O_CREAT))
        logDescriptor("create", fd);
    if (fd >= 0 && (flags & O_DIRECT))
        logDescriptor("direct", fd);
    return fd;
}

int rename(const char *from, const char *to)
{
    int (*real)(const char *, const char *) = next("rename");
    int result = real(from, to);
    if (result == 0)
        logRename(AT_FDCWD, from, AT_FDCWD, to);
    return result;
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    int (*real)(int, const char *, int, const char *) = next("renameat");
    int result = real(fromDir, from, toDir, to);
    if (result == 0)
        logRename(fromDir, from, toDir, to);
    return result;
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    int (*real)(int, const char *, int, const char *, unsigned int) = next("renameat2");
    int result = real(fromDir, from, toDir, to, flags);
    if (result == 0)
        logRename(fromDir, from, toDir, to);
    return result;
}

// The program asks the kernel for renameat2 through syscall() where the C
// library has no wrapper. Every other system call passes unchanged: six
// arguments are handed on, as many as any system call takes.
long syscall(long number, ...)
{
    va_list list;
    va_start(list, number);
    long arguments[6];
    for (int i = 0; i < 6; ++i)
        arguments[i] = va_arg(list, long);
    va_end(list);
    long (*real)(long, ...) = next("syscall");
    long result = real(number, arguments[0], arguments[1], arguments[2], arguments[3], arguments[4], arguments[5]);
#ifdef SYS_renameat2
    if (number == SYS_renameat2 && result == 0)
        logRename((int)arguments[0], (const char *)arguments[1], (int)arguments[2], (const char *)arguments[3]);
#endif
    return result;
}

// Takes the armed fault for this call, so that it fires exactly once even
// when two threads get here together.
static int fires(enum call call)
{
    if (!atomic_load(&fault.armed) || fault.call != call)
        return 0;
    if (fault.every) {
        atomic_fetch_add(&hits, 1);
        return 1;
    }
    int expected = 1;
    if (!atomic_compare_exchange_strong(&fault.armed, &expected, 0))
        return 0;
    atomic_fetch_add(&hits, 1);
    return 1;
}

static void stall(void)
{
    const char *marker = getenv("CORVANE_FAULT_MARKER");
    if (marker) {
        int (*realOpen)(const char *, int, ...) = next("open");
        int fd = realOpen(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            close(fd);
    }
    for (;;)
        pause();
}

static void hold(void)
{
    const char *marker = getenv("CORVANE_FAULT_MARKER");
    if (!marker)
        return;
    int (*realOpen)(const char *, int, ...) = next("open");
    int fd = realOpen(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    close(fd);
    // Signals (a Ctrl-C under test) cut a sleep short; the wait goes on.
    while (access(marker, F_OK) == 0) {
        struct timespec pause = {0, 5 * 1000 * 1000};
        nanosleep(&pause, NULL);
    }
}

static int matches(const char *path)
{
    if (!path || !atomic_load(&fault.armed))
        return 0;
    size_t part = strlen(fault.path);
    if (part == 0 || fault.path[part - 1] != '$')
        return strstr(path, fault.path) != NULL;
    // "<part>$": the path ends with it (trailing "/" aside), so that a
    // folder can be chosen without the files inside it.
    --part;
    size_t length = strlen(path);
    while (length > 1 && path[length - 1] == '/')
        --length;
    return length >= part && strncmp(path + length - part, fault.path, part) == 0;
}

static int tracks(int fd)
{
    return fd >= 0 && fd < MAX_FDS && atomic_load(&tracked[fd]);
}

// The open-like calls: maybe fail, and remember descriptors on matching paths.
static int beforeOpen(const char *path)
{
    if (!matches(path))
        return 0;
    if (fault.call == CALL_OPEN && fires(CALL_OPEN)) {
        if (fault.what == WHAT_STALL)
            stall();
        if (fault.what == WHAT_HOLD) {
            hold();
            return 0;
        }
        errno = fault.error ? fault.error : EIO;
        return -1;
    }
    return 0;
}

static int afterOpen(int fd, const char *path)
{
    if (fd >= 0 && fd < MAX_FDS) {
        atomic_store(&transferred[fd], 0);
        atomic_store(&tracked[fd], matches(path) ? 1 : 0);
    }
    return fd;
}

#define OPEN_MODE(flags, mode)                                                                                         \
    mode_t mode = 0;                                                                                                   \
    if ((flags) & (O_CREAT | O_TMPFILE)) {                                                                             \
        va_list args;                                                                                                  \
        va_start(args, flags);                                                                                         \
        mode = va_arg(args, mode_t);                                                                                   \
        va_end(args);                                                                                                  \
    }

int open(const char *path, int flags, ...)
{
    OPEN_MODE(flags, mode);
    if (beforeOpen(path) != 0)
        return -1;
    int (*real)(const char *, int, ...) = next("open");
    return logOpen(afterOpen(real(path, flags, mode), path), flags);
}

int open64(const char *path, int flags, ...)
{
    OPEN_MODE(flags, mode);
    if (beforeOpen(path) != 0)
        return -1;
    int (*real)(const char *, int, ...) = next("open64");
    return logOpen(afterOpen(real(path, flags, mode), path), flags);
}

int openat(int dirfd, const char *path, int flags, ...)
{
    OPEN_MODE(flags, mode);
    if (beforeOpen(path) != 0)
        return -1;
    int (*real)(int, const char *, int, ...) = next("openat");
    return logOpen(afterOpen(real(dirfd, path, flags, mode), path), flags);
}

int openat64(int dirfd, const char *path, int flags, ...)
{
    OPEN_MODE(flags, mode);
    if (beforeOpen(path) != 0)
        return -1;
    int (*real)(int, const char *, int, ...) = next("openat64");
    return logOpen(afterOpen(real(dirfd, path, flags, mode), path), flags);
}

int __open_2(const char *path, int flags)
{
    if (beforeOpen(path) != 0)
        return -1;
    int (*real)(const char *, int) = next("__open_2");
    return afterOpen(real(path, flags), path);
}

int __open64_2(const char *path, int flags)
{
    if (beforeOpen(path) != 0)
        return -1;
    int (*real)(const char *, int) = next("__open64_2");
    return afterOpen(real(path, flags), path);
}

static int mkdirFault(const char *path)
{
    if (fault.call == CALL_MKDIR && matches(path) && fires(CALL_MKDIR)) {
        if (fault.what == WHAT_STALL)
            stall();
        errno = fault.error ? fault.error : EIO;
        return -1;
    }
    return 0;
}

int mkdir(const char *path, mode_t mode)
{
    if (mkdirFault(path) != 0)
        return -1;
    int (*real)(const char *, mode_t) = next("mkdir");
    int result = real(path, mode);
    if (result == 0)
        logMkdir(AT_FDCWD, path);
    return result;
}

int mkdirat(int dirfd, const char *path, mode_t mode)
{
    if (mkdirFault(path) != 0)
        return -1;
    int (*real)(int, const char *, mode_t) = next("mkdirat");
    int result = real(dirfd, path, mode);
    if (result == 0)
        logMkdir(dirfd, path);
    return result;
}

int close(int fd)
{
    if (fd >= 0 && fd < MAX_FDS)
        atomic_store(&tracked[fd], 0);
    static int (*real)(int);
    if (!real)
        real = next("close");
    return real(fd);
}

ssize_t read(int fd, void *buffer, size_t count)
{
    static ssize_t (*real)(int, void *, size_t);
    if (!real)
        real = next("read");
    if (tracks(fd) && atomic_load(&transferred[fd]) >= fault.after && fires(CALL_READ)) {
        if (fault.what == WHAT_STALL)
            stall();
        errno = fault.error ? fault.error : EIO;
        return -1;
    }
    ssize_t result = real(fd, buffer, count);
    if (result > 0 && fd >= 0 && fd < MAX_FDS)
        atomic_fetch_add(&transferred[fd], result);
    if (result > 0)
        logDescriptor("read", fd);
    return result;
}

static ssize_t positionedRead(const char *name, int fd, void *buffer, size_t count, off_t offset)
{
    ssize_t (*real)(int, void *, size_t, off_t) = next(name);
    ssize_t result = real(fd, buffer, count, offset);
    if (result > 0)
        logDescriptor("read", fd);
    return result;
}

ssize_t pread(int fd, void *buffer, size_t count, off_t offset)
{
    return positionedRead("pread", fd, buffer, count, offset);
}

ssize_t pread64(int fd, void *buffer, size_t count, off64_t offset)
{
    return positionedRead("pread64", fd, buffer, count, offset);
}

// Only a drop of the whole file counts: pages left cached elsewhere in it
// would be read from memory.
static void logAdvice(int fd, off_t offset, off_t length, int advice, int result)
{
    if (result != 0 || advice != POSIX_FADV_DONTNEED || offset != 0)
        return;
    struct stat st;
    if (length == 0 || (fstat(fd, &st) == 0 && length >= st.st_size))
        logDescriptor("drop", fd);
}

int posix_fadvise(int fd, off_t offset, off_t length, int advice)
{
    int (*real)(int, off_t, off_t, int) = next("posix_fadvise");
    int result = real(fd, offset, length, advice);
    logAdvice(fd, offset, length, advice, result);
    return result;
}

int posix_fadvise64(int fd, off64_t offset, off64_t length, int advice)
{
    int (*real)(int, off64_t, off64_t, int) = next("posix_fadvise64");
    int result = real(fd, offset, length, advice);
    logAdvice(fd, offset, length, advice, result);
    return result;
}

int sync_file_range(int fd, off64_t offset, off64_t length, unsigned int flags)
{
    int (*real)(int, off64_t, off64_t, unsigned int) = next("sync_file_range");
    int result = real(fd, offset, length, flags);
    if (result == 0 && (flags & SYNC_FILE_RANGE_WAIT_AFTER) && offset == 0 && length == 0)
        logDescriptor("writeout", fd);
    return result;
}

ssize_t write(int fd, const void *buffer, size_t count)
{
    static ssize_t (*real)(int, const void *, size_t);
    if (!real)
        real = next("write");
    if (tracks(fd) && count > 0 && atomic_load(&transferred[fd]) + (long long)count > fault.after
        && fires(CALL_WRITE)) {
        if (fault.what == WHAT_STALL)
            stall();
        if (fault.what == WHAT_CORRUPT) {
            char *changed = malloc(count);
            if (!changed) {
                errno = ENOMEM;
                return -1;
            }
            memcpy(changed, buffer, count);
            long long at = fault.after - atomic_load(&transferred[fd]);
            changed[at > 0 ? at : 0] ^= 0x5a;
            ssize_t result = real(fd, changed, count);
            free(changed);
            if (result > 0)
                atomic_fetch_add(&transferred[fd], result);
            return result;
        }
        errno = fault.error ? fault.error : EIO;
        return -1;
    }
    ssize_t result = real(fd, buffer, count);
    if (result > 0 && fd >= 0 && fd < MAX_FDS)
        atomic_fetch_add(&transferred[fd], result);
    if (result > 0)
        logDescriptor("write", fd);
    return result;
}

static int syncFault(int fd)
{
    if (tracks(fd) && fires(CALL_FSYNC)) {
        if (fault.what == WHAT_STALL)
            stall();
        errno = fault.error ? fault.error : EIO;
        return -1;
    }
    return 0;
}

// Positioned writes (the in-place updates of a song's files) fail like
// writes; they are not corrupted.
static ssize_t positionedWrite(const char *name, int fd, const void *buffer, size_t count, off_t offset)
{
    ssize_t (*real)(int, const void *, size_t, off_t) = next(name);
    if (tracks(fd) && count > 0 && atomic_load(&transferred[fd]) + (long long)count > fault.after
        && fault.what == WHAT_FAIL && fires(CALL_WRITE)) {
        errno = fault.error ? fault.error : EIO;
        return -1;
    }
    ssize_t result = real(fd, buffer, count, offset);
    if (result > 0 && fd >= 0 && fd < MAX_FDS)
        atomic_fetch_add(&transferred[fd], result);
    if (result > 0)
        logDescriptor("write", fd);
    return result;
}

ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset)
{
    return positionedWrite("pwrite", fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void *buffer, size_t count, off_t offset)
{
    return positionedWrite("pwrite64", fd, buffer, count, offset);
}

int fsync(int fd)
{
    if (syncFault(fd) != 0)
        return -1;
    int (*real)(int) = next("fsync");
    int result = real(fd);
    if (result == 0)
        logDescriptor("fsync", fd);
    return result;
}

int fdatasync(int fd)
{
    if (syncFault(fd) != 0)
        return -1;
    int (*real)(int) = next("fdatasync");
    int result = real(fd);
    if (result == 0)
        logDescriptor("fsync", fd);
    return result;
}

// Writes all of `count` bytes, at *offset when there is one (and moves it on).
static ssize_t writeOut(int fd, const char *bytes, size_t count, loff_t *offset)
{
    ssize_t (*realWrite)(int, const void *, size_t) = next("write");
    ssize_t (*realPwrite)(int, const void *, size_t, off_t) = next("pwrite");
    size_t done = 0;
    while (done < count) {
        ssize_t put =
            offset ? realPwrite(fd, bytes + done, count - done, *offset) : realWrite(fd, bytes + done, count - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return done > 0 ? (ssize_t)done : put;
        if (offset)
            *offset += put;
        done += (size_t)put;
    }
    return (ssize_t)done;
}

ssize_t splice(int fdIn, loff_t *offIn, int fdOut, loff_t *offOut, size_t count, unsigned int flags)
{
    static ssize_t (*real)(int, loff_t *, int, loff_t *, size_t, unsigned int);
    if (!real)
        real = next("splice");
    if (tracks(fdIn) && atomic_load(&transferred[fdIn]) >= fault.after && fires(CALL_READ)) {
        if (fault.what == WHAT_STALL)
            stall();
        errno = fault.error ? fault.error : EIO;
        return -1;
    }
    if (tracks(fdOut) && count > 0 && atomic_load(&transferred[fdOut]) + (long long)count > fault.after
        && fires(CALL_WRITE)) {
        if (fault.what == WHAT_STALL)
            stall();
        if (fault.what == WHAT_CORRUPT) {
            // The bytes are taken out of the pipe, one of them flipped, and
            // written as the kernel would have written them.
            char *changed = malloc(count);
            if (!changed) {
                errno = ENOMEM;
                return -1;
            }
            ssize_t (*realRead)(int, void *, size_t) = next("read");
            ssize_t got = offIn ? pread(fdIn, changed, count, *offIn) : realRead(fdIn, changed, count);
            if (got <= 0) {
                free(changed);
                return got;
            }
            if (offIn)
                *offIn += got;
            long long at = fault.after - atomic_load(&transferred[fdOut]);
            changed[at <= 0 ? 0 : at >= got ? got - 1 : at] ^= 0x5a;
            ssize_t result = writeOut(fdOut, changed, (size_t)got, offOut);
            free(changed);
            if (result > 0)
                atomic_fetch_add(&transferred[fdOut], result);
            return result;
        }
        errno = fault.error ? fault.error : EIO;
        return -1;
    }
    ssize_t result = real(fdIn, offIn, fdOut, offOut, count, flags);
    if (result > 0) {
        logDescriptor("read", fdIn);
        logDescriptor("write", fdOut);
    }
    if (result > 0) {
        if (fdIn >= 0 && fdIn < MAX_FDS)
            atomic_fetch_add(&transferred[fdIn], result);
        if (fdOut >= 0 && fdOut < MAX_FDS)
            atomic_fetch_add(&transferred[fdOut], result);
    }
    return result;
}
