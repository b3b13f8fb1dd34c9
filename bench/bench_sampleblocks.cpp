// SPDX-License-Identifier: GPL-3.0-or-later
// Reference for the song states: reads, with plain system calls, the bytes
// the states read of each card song beyond a listing: three blocks of 32 KiB
// (start, middle, end) of each song folder's largest file. Timed beside du,
// it is the least the quick check can cost.
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <songs folder>\n", argv[0]);
        return 2;
    }
    constexpr off_t Block = 32 * 1024;
    std::vector<char> buffer(Block);
    long long read = 0;
    int songs = 0;
    std::error_code error;
    for (const auto &song : std::filesystem::directory_iterator(argv[1], error)) {
        if (!song.is_directory())
            continue;
        std::filesystem::path largest;
        std::uintmax_t largestSize = 0;
        for (const auto &file : std::filesystem::recursive_directory_iterator(song.path(), error)) {
            if (file.is_regular_file() && (largest.empty() || file.file_size() > largestSize)) {
                largest = file.path();
                largestSize = file.file_size();
            }
        }
        if (largest.empty())
            continue;
        const int fd = ::open(largest.c_str(), O_RDONLY);
        if (fd < 0)
            continue;
        const off_t size = off_t(largestSize);
        const off_t starts[3] = {0, ((size - Block) / 2) & ~off_t(4095), size - Block};
        for (int i = 0; i < (size > 3 * Block ? 3 : 1); ++i) {
            const ssize_t got =
                ::pread(fd, buffer.data(), size_t(std::min(Block, size)), size > 3 * Block ? starts[i] : 0);
            read += got > 0 ? got : 0;
        }
        ::close(fd);
        ++songs;
    }
    std::printf("%d songs, %lld bytes\n", songs, read);
    return 0;
}
