// SPDX-License-Identifier: GPL-3.0-or-later
// A card that fails to read, for the rescue tests: a FUSE file system that
// shows a folder as it is (read only) and answers chosen reads with EIO,
// the way a worn card does. The kernel sees a real mount, so the program
// under test meets the errors in its own read calls (read, pread, splice).
// Every file is opened with direct_io: no page cache, each read reaches
// this program with the offset and length the kernel asks for.
//
//   corvane_failing_card FOLDER MOUNTPOINT [options]
//     --bad=PATH:OFFSET:LENGTH[:TIMES]
//         reads of the file PATH (relative to FOLDER) that touch the bytes
//         OFFSET .. OFFSET+LENGTH-1 fail; with TIMES, only the first TIMES
//         such reads (a spot that reads after some tries). Up to 32.
//     --dies-after=BYTES
//         once BYTES bytes of file contents have been served, every read of
//         every file fails: the card that stops answering.
//     --log=FILE
//         one line per read: "<path> <offset> <length> ok|eio", flushed at
//         once, so that a test can count how often a spot was read.
// Runs in the foreground until unmounted (fusermount3 -u, umount) or killed.
#define FUSE_USE_VERSION 31
#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <fuse.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

struct BadRange {
    char path[4096];
    long long offset;
    long long length;
    long long timesLeft;  // -1: always
};

static int g_root = -1;
static struct BadRange g_bad[32];
static int g_badCount = 0;
static long long g_diesAfter = -1;
static long long g_served = 0;
static FILE *g_log = NULL;
static pthread_mutex_t g_mutex = PTHREAD_MUTEX_INITIALIZER;

// FUSE gives "/a/b"; the folder's descriptor wants "a/b", the root ".".
static const char *relative(const char *path)
{
    while (*path == '/')
        ++path;
    return *path ? path : ".";
}

static int cardGetattr(const char *path, struct stat *st, struct fuse_file_info *fi)
{
    (void)fi;
    return fstatat(g_root, relative(path), st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : -errno;
}

static int cardReadlink(const char *path, char *buffer, size_t size)
{
    const ssize_t length = readlinkat(g_root, relative(path), buffer, size - 1);
    if (length < 0)
        return -errno;
    buffer[length] = '\0';
    return 0;
}

static int cardReaddir(const char *path, void *buffer, fuse_fill_dir_t fill, off_t offset, struct fuse_file_info *fi,
                       enum fuse_readdir_flags flags)
{
    (void)offset;
    (void)fi;
    (void)flags;
    const int fd = openat(g_root, relative(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    DIR *dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return -errno;
    }
    struct dirent *entry;
    while ((entry = readdir(dir)) != NULL) {
        struct stat st;
        memset(&st, 0, sizeof st);
        st.st_ino = entry->d_ino;
        st.st_mode = (mode_t)DTTOIF(entry->d_type);
        if (fill(buffer, entry->d_name, &st, 0, 0))
            break;
    }
    closedir(dir);
    return 0;
}

static int cardOpen(const char *path, struct fuse_file_info *fi)
{
    if ((fi->flags & O_ACCMODE) != O_RDONLY)
        return -EROFS;
    const int fd = openat(g_root, relative(path), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    fi->fh = (uint64_t)fd;
    fi->direct_io = 1;
    fi->keep_cache = 0;
    return 0;
}

static int cardRelease(const char *path, struct fuse_file_info *fi)
{
    (void)path;
    close((int)fi->fh);
    return 0;
}

// Whether this read fails; counts it against a range that fails only so often.
static int readFails(const char *path, long long offset, long long length)
{
    if (g_diesAfter >= 0 && g_served >= g_diesAfter)
        return 1;
    int fails = 0;
    for (int i = 0; i < g_badCount; ++i) {
        struct BadRange *bad = &g_bad[i];
        if (strcmp(bad->path, path) != 0 || offset >= bad->offset + bad->length || offset + length <= bad->offset)
            continue;
        if (bad->timesLeft == 0)
            continue;
        if (bad->timesLeft > 0)
            --bad->timesLeft;
        fails = 1;
    }
    return fails;
}

static int cardRead(const char *path, char *buffer, size_t size, off_t offset, struct fuse_file_info *fi)
{
    const char *name = relative(path);
    pthread_mutex_lock(&g_mutex);
    const int fails = readFails(name, (long long)offset, (long long)size);
    pthread_mutex_unlock(&g_mutex);
    ssize_t got = -EIO;
    if (!fails) {
        got = pread((int)fi->fh, buffer, size, offset);
        if (got < 0)
            got = -errno;
    }
    pthread_mutex_lock(&g_mutex);
    if (got > 0)
        g_served += got;
    if (g_log) {
        fprintf(g_log, "%s %lld %zu %s\n", name, (long long)offset, size, got >= 0 ? "ok" : "eio");
        fflush(g_log);
    }
    pthread_mutex_unlock(&g_mutex);
    return (int)got;
}

static int cardStatfs(const char *path, struct statvfs *st)
{
    (void)path;
    return fstatvfs(g_root, st) == 0 ? 0 : -errno;
}

static const struct fuse_operations g_operations = {
    .getattr = cardGetattr,
    .readlink = cardReadlink,
    .open = cardOpen,
    .read = cardRead,
    .release = cardRelease,
    .statfs = cardStatfs,
    .readdir = cardReaddir,
};

static int addBad(const char *range)
{
    if (g_badCount == (int)(sizeof g_bad / sizeof g_bad[0]))
        return 0;
    struct BadRange *bad = &g_bad[g_badCount];
    const char *colon = strchr(range, ':');
    if (!colon || (size_t)(colon - range) >= sizeof bad->path)
        return 0;
    memcpy(bad->path, range, (size_t)(colon - range));
    bad->path[colon - range] = '\0';
    bad->timesLeft = -1;
    const int fields = sscanf(colon + 1, "%lld:%lld:%lld", &bad->offset, &bad->length, &bad->timesLeft);
    if (fields < 2 || bad->offset < 0 || bad->length <= 0)
        return 0;
    ++g_badCount;
    return 1;
}

int main(int argc, char *argv[])
{
    if (argc < 3) {
        fprintf(stderr,
                "usage: %s FOLDER MOUNTPOINT [--bad=PATH:OFFSET:LENGTH[:TIMES]]... "
                "[--dies-after=BYTES] [--log=FILE]\n",
                argv[0]);
        return 2;
    }
    g_root = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (g_root < 0) {
        perror(argv[1]);
        return 2;
    }
    for (int i = 3; i < argc; ++i) {
        if (strncmp(argv[i], "--bad=", 6) == 0 && addBad(argv[i] + 6))
            continue;
        if (strncmp(argv[i], "--dies-after=", 13) == 0) {
            g_diesAfter = atoll(argv[i] + 13);
            continue;
        }
        if (strncmp(argv[i], "--log=", 6) == 0 && (g_log = fopen(argv[i] + 6, "a")) != NULL)
            continue;
        fprintf(stderr, "%s: cannot use %s\n", argv[0], argv[i]);
        return 2;
    }
    // Foreground and one thread: the reads are logged in the order served.
    char *fuseArgs[] = {argv[0], argv[2], "-f", "-s", "-o", "ro,fsname=corvane-failing-card,default_permissions", NULL};
    return fuse_main(6, fuseArgs, &g_operations, NULL);
}
