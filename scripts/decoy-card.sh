# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by scripts/test: a decoy BR card, mounted for the whole test run
# as a desktop mounts a real one (an exFAT image labelled BOSS_BR-800 under
# /media, through exfat-fuse), holding a song. The volume list would take it
# for the user's card; the tests must see only the volumes they make, so at
# the end it must hold exactly the bytes, names, sizes and times it held at
# the start. Mounting needs root and /dev/fuse; elsewhere the decoy is
# skipped with a message.

corvane_decoy_root=""      # the mounted card, empty when none is mounted
corvane_decoy_work=""      # the image, the fingerprint and the mount point's parent
corvane_decoy_before=""

# Names, kinds, sizes, modification times, modes and the checksum of every
# file of the card, in a stable order.
corvane_decoy_fingerprint() {
    (
        cd "$corvane_decoy_root" &&
            find . -printf '%P|%y|%s|%T@|%m\n' | LC_ALL=C sort &&
            find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum
    )
}

# Writes one song folder as a BR-800 makes it: the song information file
# with model and name, Corvane's title file, two takes.
corvane_decoy_song() {
    local dir=$1 name=$2 title=$3
    mkdir -p -- "$dir"
    {
        printf 'BR SONG INFORMATION'
        head -c 9 /dev/zero
        printf 'SI02BR-800'
        head -c 10 /dev/zero
        printf '%-8.8s' "$name"
        head -c 24 /dev/zero
        printf '\001'
        head -c 431 /dev/zero
    } >"$dir/songinf2.br0"
    printf 'RAvU0.92%s' "$title" >"$dir/SongInfo.dat"
    head -c 40000 /dev/urandom >"$dir/TAKE0001.BR0"
    head -c 25000 /dev/urandom >"$dir/TAKE0002.BR0"
}

# Mounts the decoy; returns 0 also when it is skipped (not root, no FUSE),
# 1 when it should have been mounted and could not be.
corvane_decoy_mount() {
    if [ "$(id -u)" -ne 0 ] || [ ! -w /dev/fuse ]; then
        echo "Decoy card skipped: mounting a card image needs root and /dev/fuse."
        return 0
    fi
    corvane_decoy_work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-decoy.XXXXXX")
    local image="$corvane_decoy_work/card.img" device
    truncate -s 8M "$image"
    mkfs.exfat -L BOSS_BR-800 "$image" >/dev/null || return 1
    mkdir -p /media
    # Under a folder of its own, so that a real card at /media/BOSS_BR-800
    # is never in the way; the last part of the path is the label, as a
    # desktop names it.
    local parent
    parent=$(mktemp -d /media/corvane-decoy.XXXXXX)
    echo "$parent" >"$corvane_decoy_work/parent"
    mkdir -p "$parent/BOSS_BR-800"
    # exfat-fuse wants a block device; the loop device is detached at once
    # and goes away by itself when the driver lets go of it.
    device=$(losetup --find --show "$image") || return 1
    if ! mount.exfat-fuse "$device" "$parent/BOSS_BR-800" >/dev/null 2>&1; then
        losetup --detach "$device" || true
        echo "Decoy card: mount.exfat-fuse could not mount $image (package exfat-fuse)" >&2
        return 1
    fi
    losetup --detach "$device" || true
    corvane_decoy_root="$parent/BOSS_BR-800"
    local songs="$corvane_decoy_root/ROLAND/BR0"
    mkdir -p "$songs"
    {
        printf 'BR DISK INFORMATION'
        head -c 13 /dev/zero
        printf 'BOSS_BR-800'
        head -c 21 /dev/zero
    } >"$songs/diskinf2.br0"
    corvane_decoy_song "$songs/SONG0000.BR0" "DECOY" "Not yours to write"
    corvane_decoy_song "$songs/SONG0001.BR0" "DECOY 2" "Leave me alone"
    sync
    corvane_decoy_before="$corvane_decoy_work/before"
    corvane_decoy_fingerprint >"$corvane_decoy_before"
    echo "Decoy card mounted at $corvane_decoy_root for the whole run; it is checked byte for byte at the end."
}

# 0 when no decoy is mounted or it is unchanged; 1, with the differences,
# when the run changed it. Silent when unchanged, so that the test runner's
# summary stays the run's last lines.
corvane_decoy_check() {
    [ -n "$corvane_decoy_root" ] || return 0
    local after="$corvane_decoy_work/after"
    if ! corvane_decoy_fingerprint >"$after" || ! cmp -s "$corvane_decoy_before" "$after"; then
        echo "The test run changed the decoy card at $corvane_decoy_root:" >&2
        diff "$corvane_decoy_before" "$after" >&2 || true
        return 1
    fi
}

corvane_decoy_unmount() {
    if [ -n "$corvane_decoy_root" ]; then
        fusermount -u "$corvane_decoy_root" 2>/dev/null || umount "$corvane_decoy_root" 2>/dev/null ||
            umount -l "$corvane_decoy_root" || true
        corvane_decoy_root=""
    fi
    if [ -n "$corvane_decoy_work" ]; then
        if [ -f "$corvane_decoy_work/parent" ]; then
            local parent
            parent=$(cat "$corvane_decoy_work/parent")
            rmdir "$parent/BOSS_BR-800" "$parent" 2>/dev/null || true
        fi
        rm -rf -- "$corvane_decoy_work"
        corvane_decoy_work=""
    fi
}
