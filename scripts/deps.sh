# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: installs the Debian packages that are missing.
corvane_install_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq || true
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# xvfb, xauth, openbox, x11-utils and xdotool: the window test on a real X
# display with a window manager (tests/x11). Ninja builds the three passes of
# scripts/test with less overhead than make. dpkg-dev, desktop-file-utils and
# appstream: the Debian package and the checks of the desktop entry and the
# AppStream metadata; lintian checks the package, bash-completion runs the
# completion of corvane-cli in its test. qt6-tools-dev and qt6-l10n-tools: Qt
# Linguist's CMake functions, lupdate and lrelease for the translations;
# qt6-translations-l10n: Qt's own texts in each language; fonts-noto-cjk: the
# Japanese texts in the tests and the screenshots; locales and libc-l10n: a
# German locale made in a test, with the system's own German texts. mold:
# the quickest linker for the many test programs (gold is used without it).
# clang-format: the check that the code is as .clang-format writes it (the
# tree is formatted with Debian's clang-format 14). qt6-base-dev brings Qt
# D-Bus too: the window's desktop notices (no package of its own). rclone:
# the second place on a remote, tested against its own loopback WebDAV server.
# libfuse3-dev and pkg-config: the tests' failing card, a small FUSE file
# system that fails reads where a rescue test says.
CORVANE_BUILD_PACKAGES=(build-essential cmake ninja-build mold clang-format qt6-base-dev qt6-svg-dev libgl-dev libxxhash-dev libblkid-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk locales libc-l10n
    exfat-fuse exfatprogs ntfs-3g fusefat dosfstools fuse3 libfuse3-dev pkg-config
    xvfb xauth openbox x11-utils xdotool
    dpkg-dev desktop-file-utils appstream lintian bash-completion rclone)
# scripts/bench only: Python 3 runs the benchmark (bench/bench.py, standard
# library only), GNU time takes the peak memory, rsync is a reference copy,
# xxhash's xxhsum a reference check; e2fsprogs makes the file systems of the
# slow card and of the second place; strace counts what the second copy reads.
CORVANE_BENCH_PACKAGES=(python3 time rsync xxhash e2fsprogs strace)
CORVANE_SOURCE_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# corvane_configure BUILD_DIR [-G GENERATOR] [CMAKE ARGS...]: configures a
# build folder. A new folder gets the generator asked for, else Ninja when it
# is installed; a folder keeps the generator it was made with (CMake refuses
# another), so a -G given for an existing folder is left out.
corvane_configure() {
    local build=$1
    shift
    local asked=()
    local args=()
    while [ $# -gt 0 ]; do
        case "$1" in
        -G)
            asked=(-G "$2")
            shift 2
            ;;
        -G*)
            asked=(-G "${1#-G}")
            shift
            ;;
        *)
            args+=("$1")
            shift
            ;;
        esac
    done
    local generator=()
    if [ ! -f "$build/CMakeCache.txt" ]; then
        if [ ${#asked[@]} -gt 0 ]; then
            generator=("${asked[@]}")
        elif command -v ninja >/dev/null; then
            generator=(-G Ninja)
        fi
    fi
    cmake -S "$CORVANE_SOURCE_DIR" -B "$build" "${generator[@]}" "${args[@]}" >/dev/null
}
