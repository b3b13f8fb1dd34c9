#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures Corvane against the file system's own limits, side by side in one run.

The card read, the library scan and the song states against `du -sb`, the
durable copy against `cp -r` + `sync`, the verified copy against that and
against `rsync -a --fsync`, the start-up against an empty Qt main window
(until the window shows, and until both grids are filled), and the peak
memory of each; the verification of a library of about 1 GiB against `cat`
and `xxhsum -H3` of its files; Update Second Copy of that library against
`cp -r` + `sync`, and as root a backup whose second copy goes to a file system
of its own against the same two verified copies made one after the other,
each with what the copy engine read from each place (counted with strace); as
root also the card read and library scan on a cold page cache against a cold
`du`, the verification on a cold cache, and (where the kernel offers the
blkio throttle) a restore and a backup on a loop device as slow as a real
card, and Restore Songs opened on a disk read at 100 MB/s. Prints one table
and writes it, with the machine it ran on, to docs/performance.md (or the
file given with --out).

Run through scripts/bench (which installs what it needs first); the one row
of Restore Songs also alone through scripts/bench-restore-list.

Warm caches: after warm-up runs every figure is the median of N runs, the
two sides taking turns. The fixtures live in a temporary folder under
$TMPDIR, and the copies run on that file system (the second place of the
backup with a second copy aside, on a loop device of its own). The songs' bytes come from
make-fixture (tests/support/CardLayout, the tests' own fixture layout).
"""

import argparse
import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
BLKIO = Path("/sys/fs/cgroup/blkio")

# The groups of rows, in the order they are timed; a group named with --only
# brings the groups its rows also take figures from.
GROUPS = ["scans", "states", "verify-window", "copy", "startup", "verify", "second", "rescue", "cold", "slow",
          "restore-list"]
NEEDS = {"startup": ["scans"], "cold": ["scans", "verify"]}
# What each group runs; a run with --only builds these alone (and make-fixture).
TARGETS = {"scans": ["bench_readcard", "bench_scanlibrary"],
           "states": ["bench_songstates", "bench_sampleblocks", "bench_makemanifests"],
           "verify-window": ["corvane-cli", "bench_verifywindow", "bench_makemanifests"], "copy": ["bench_copy"],
           "startup": ["corvane", "bench_emptywindow"],
           "verify": ["corvane-cli", "bench_verifywindow", "bench_makemanifests"],
           "second": ["corvane-cli", "bench_makemanifests"],
           "rescue": ["corvane-cli", "bench_failingcard"],
           "cold": ["bench_readcard", "bench_scanlibrary", "corvane-cli", "bench_verifywindow", "bench_makemanifests"],
           "slow": ["corvane-cli", "bench_songstates", "bench_makemanifests"],
           "restore-list": ["bench_restorelist", "bench_makemanifests"]}
ALL_TARGETS = ["corvane", "corvane-cli", "make-fixture", "bench_readcard", "bench_scanlibrary", "bench_copy",
               "bench_emptywindow", "bench_songstates", "bench_sampleblocks", "bench_makemanifests",
               "bench_verifywindow", "bench_restorelist", "bench_failingcard"]


class BenchError(Exception):
    pass


def log(text):
    print(text, flush=True)


# ---------------------------------------------------------------- numbers

def median(values):
    ordered = sorted(values)
    n = len(ordered)
    if n == 0:
        raise BenchError("no runs to take a median of")
    return ordered[n // 2] if n % 2 else (ordered[n // 2 - 1] + ordered[n // 2]) / 2


def fmt_ms(ms):
    return f"{ms / 1000:.2f} s" if ms >= 1000 else f"{ms:.1f} ms"


def fmt_mb(kb):
    return "—" if kb is None else f"{kb / 1024:.1f} MB"


def fmt_bytes(count):
    return f"{count / 1e6:.0f} MB"


def ratio(a, b):
    """The ratio as the table shows it (two decimals), and as it is compared with the goal."""
    return float(f"{a / b:.2f}")


def within(r, goal):
    """'yes, 12 % to spare' when the ratio is within the goal."""
    return f"yes, {(goal - r) / goal * 100:.0f} % to spare" if r <= goal else "**no**"


# ---------------------------------------------------------------- runs

class Runner:
    """Runs commands as whole processes and keeps their wall time (ms) and
    peak resident set (KB) by name."""

    def __init__(self, work, env):
        self.work = work
        self.env = env
        self.ms = {}
        self.kb = {}
        self.counts = {}  # other figures by name (bytes the device read, ...)

    def _spawn(self, command, env, stdout, stderr):
        # GNU time gives the peak resident set (KB) of the command and the
        # children it waited for. Not this program's own wait4: a child
        # forked from it starts with its resident set as the peak.
        rss_path = self.work / "rss"
        code = subprocess.run(["/usr/bin/time", "-o", str(rss_path), "-f", "%M", *map(str, command)], stdout=stdout,
                              stderr=stderr, env=env or self.env).returncode
        lines = rss_path.read_text().split()
        return code, int(lines[-1]) if lines and lines[-1].isdigit() else 0

    def once(self, name, command, env=None):
        """Runs the command once, timed; returns its standard output."""
        out_path = self.work / "stdout"
        err_path = self.work / "stderr"
        with open(out_path, "wb") as out, open(err_path, "wb") as err:
            start = time.perf_counter()
            code, rss = self._spawn(command, env, out, err)
            end = time.perf_counter()
        if code != 0:
            sys.stderr.write(err_path.read_text(errors="replace"))
            raise BenchError(f"failed ({code}): {' '.join(map(str, command))}")
        self.ms.setdefault(name, []).append(round((end - start) * 1000, 3))
        self.kb.setdefault(name, []).append(rss)
        return out_path.read_text(errors="replace")

    def add(self, name, ms=None, kb=None):
        if ms is not None:
            self.ms.setdefault(name, []).append(round(ms, 3))
        if kb is not None:
            self.kb.setdefault(name, []).append(kb)

    def count(self, name, value):
        self.counts.setdefault(name, []).append(value)

    def warm_up(self, command, env=None):
        """Runs that are not counted, so that caches, fonts and the like are warm."""
        for _ in range(2):
            subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env or self.env)

    def quiet(self, command, env=None, check=True):
        """An untimed run whose output is not wanted."""
        result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env or self.env)
        if check and result.returncode != 0:
            raise BenchError(f"failed ({result.returncode}): {' '.join(map(str, command))}")

    def output(self, command, env=None):
        return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env or self.env,
                              text=True, errors="replace").stdout

    def check_output(self, expected, command, env=None):
        """The drivers must find what the fixtures hold before they are timed."""
        got = self.output(command, env).rstrip("\n")
        if not got.startswith(expected):
            raise BenchError(f"unexpected result of {' '.join(map(str, command))}: {got} (expected {expected}...)")

    def m(self, name):
        return median(self.ms[name])

    def net(self, name, empty):
        return round(self.m(name) - self.m(empty), 3)

    def peak(self, name):
        return max(self.kb[name])

    def has(self, *names):
        return all(name in self.ms for name in names)


def drop_caches():
    os.sync()
    Path("/proc/sys/vm/drop_caches").write_text("3\n")


def can_drop_caches():
    if os.getuid() != 0:
        return False
    try:
        drop_caches()
        return True
    except OSError:
        return False


def throttle_missing(write_too):
    """Why a throttled device cannot be made here, or None."""
    if os.getuid() != 0:
        return "the throttle needs root"
    files = ["blkio.throttle.read_bps_device"] + (["blkio.throttle.write_bps_device"] if write_too else [])
    if not all(os.access(BLKIO / f, os.W_OK) for f in files):
        return f"the kernel offers no blkio throttle at {BLKIO} (cgroup v1)"
    if not shutil.which("losetup") or not shutil.which("mkfs.ext4"):
        return "losetup or mkfs.ext4 is missing"
    return None


def loop_missing():
    """Why a file system of its own on a loop device cannot be made here, or None."""
    if os.getuid() != 0:
        return "mounting a file system of its own needs root"
    for tool in ("losetup", "mkfs.ext4", "mount"):
        if not shutil.which(tool):
            return f"{tool} is missing"
    return None


class LoopDisk:
    """An ext4 file system on a loop device, mounted for the benchmark: a disk
    of its own, whose bytes the device's statistics count. The device is
    unmounted and detached on leaving, also when something fails. With
    direct_io the loop device reads and writes its image past the page cache,
    so that what it holds is cached once, as on a real disk."""

    def __init__(self, image, mount_point, size, direct_io=False, mkfs_options=()):
        self.image, self.mount_point, self.size = image, mount_point, size
        self.direct_io, self.mkfs_options = direct_io, list(mkfs_options)
        self.loop = None

    def __enter__(self):
        try:
            with open(self.image, "wb") as image:
                image.truncate(self.size)
            subprocess.run(["mkfs.ext4", "-q", "-F", *self.mkfs_options, str(self.image)], check=True)
            direct = ["--direct-io=on"] if self.direct_io else []
            self.loop = subprocess.run(["losetup", "--find", "--show", *direct, str(self.image)], check=True,
                                       stdout=subprocess.PIPE, text=True).stdout.strip()
            self.mount_point.mkdir(parents=True, exist_ok=True)
            subprocess.run(["mount", self.loop, str(self.mount_point)], check=True)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def sysfs(self):
        return Path("/sys/block") / Path(self.loop).name

    def sectors(self):
        """Bytes read and written by the device so far (sectors of 512 bytes)."""
        fields = (self.sysfs() / "stat").read_text().split()
        return int(fields[2]) * 512, int(fields[6]) * 512

    def __exit__(self, *exc):
        if os.path.ismount(self.mount_point):
            if subprocess.run(["umount", str(self.mount_point)]).returncode != 0:
                subprocess.run(["umount", "-l", str(self.mount_point)])
        if self.loop:
            subprocess.run(["losetup", "-d", self.loop])
        Path(self.image).unlink(missing_ok=True)
        return False


class ThrottledDisk(LoopDisk):
    """A loop disk that the kernel's blkio throttle (cgroup v1) holds to the
    given bytes per second; the throttle is reset on leaving."""

    def __init__(self, image, mount_point, size, read_bps, write_bps=None):
        super().__init__(image, mount_point, size)
        self.read_bps, self.write_bps = read_bps, write_bps
        self.majmin = None

    def throttle(self):
        """Sets the throttle; what is written before it is not held back."""
        self.majmin = (self.sysfs() / "dev").read_text().strip()
        if self.write_bps:
            (BLKIO / "blkio.throttle.write_bps_device").write_text(f"{self.majmin} {self.write_bps}\n")
        (BLKIO / "blkio.throttle.read_bps_device").write_text(f"{self.majmin} {self.read_bps}\n")

    def __exit__(self, *exc):
        if self.majmin:
            for name in ("blkio.throttle.write_bps_device", "blkio.throttle.read_bps_device"):
                try:
                    (BLKIO / name).write_text(f"{self.majmin} 0\n")
                except OSError:
                    pass
        return super().__exit__(*exc)


# ---------------------------------------------------------------- bytes read, by file

# The system calls that move a file's bytes into a process or a pipe.
READ_CALLS = "read,pread64,readv,preadv,preadv2,splice,copy_file_range,sendfile"
FIRST_FD_READ = re.compile(r"^(read|pread64|readv|preadv|preadv2|splice|copy_file_range)\(\d+<([^>]*)>.*\)"
                           r"\s+=\s+(\d+)$")
SENDFILE_READ = re.compile(r"^(sendfile)\(\d+<[^>]*>, \d+<([^>]*)>.*\)\s+=\s+(\d+)$")


def traced_reads(command, env, trace_dir):
    """Runs the command under strace (every thread, each fd's path shown) and
    returns the bytes it read from each file, as the copy engine counts them:
    a block that is spliced and then read again from its pages for the
    checksum counts once. So a file's count is the bytes spliced (or moved by
    copy_file_range or sendfile) plus whatever read() took beyond them: a
    second pass over a file counts twice however it is read. None, with the
    reason, when strace cannot be used."""
    if not shutil.which("strace"):
        return None, "strace is missing"
    trace_dir.mkdir()
    prefix = trace_dir / "trace"
    result = subprocess.run(["strace", "-ff", "-y", "-s", "0", "-e", f"trace={READ_CALLS}", "-o", str(prefix),
                             *map(str, command)], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, text=True,
                            errors="replace")
    if result.returncode != 0:
        return None, f"the traced run failed ({result.returncode}): {result.stderr.strip()[-300:]}"
    moved, read = {}, {}
    for trace in trace_dir.iterdir():
        for line in trace.read_text(errors="replace").splitlines():
            found = FIRST_FD_READ.match(line) or SENDFILE_READ.match(line)
            if not found:
                continue
            call, path, count = found.group(1), found.group(2), int(found.group(3))
            into = read if call in ("read", "pread64", "readv", "preadv", "preadv2") else moved
            into[path] = into.get(path, 0) + count
    shutil.rmtree(trace_dir, ignore_errors=True)
    return {path: moved.get(path, 0) + max(0, read.get(path, 0) - moved.get(path, 0))
            for path in set(moved) | set(read)}, None


def reads_by_place(per_file, places):
    """The song bytes read (a manifest's, a mark's aside) from under each of
    `places` (name: folder), by (name, True for a hidden staging folder: a
    copy being read back)."""
    totals = {}
    for path, count in per_file.items():
        if path.endswith(".json"):
            continue
        for name, folder in places.items():
            prefix = os.path.realpath(folder).rstrip("/") + "/"
            if path.startswith(prefix):
                key = (name, path[len(prefix):].startswith("."))
                totals[key] = totals.get(key, 0) + count
                break
    return totals


def song_bytes(folder):
    """The bytes of the files under a song folder, or under every backup's BR
    in a library."""
    files = [f for f in Path(folder).rglob("*") if f.is_file() and not f.name.endswith(".json")]
    return sum(f.stat().st_size for f in files)


# ---------------------------------------------------------------- fixtures

def copy_tree(source, destination, keep_times):
    """cp -r, or cp -rp with keep_times (modes and times kept)."""
    copy = shutil.copy2 if keep_times else shutil.copyfile
    destination.mkdir(parents=True)
    for entry in os.scandir(source):
        target = destination / entry.name
        if entry.is_dir(follow_symlinks=False):
            copy_tree(Path(entry.path), target, keep_times)
        else:
            copy(entry.path, target)
    if keep_times:
        shutil.copystat(source, destination)


def write_random(path, size):
    """A file of random bytes, which no file system can leave out."""
    with open(path, "wb") as file:
        left = size
        while left > 0:
            block = os.urandom(min(left, 1 << 20))
            file.write(block)
            left -= len(block)


def append_zeros(path, count):
    with open(path, "ab") as file:
        file.write(bytes(count))


class Fixtures:
    """The benchmark's cards and libraries under `work`, each made when a
    group first needs it."""

    def __init__(self, work, build):
        self.work = work
        self.build = build
        self.bench_bin = build / "bench"
        self.made = set()

    def fixture(self, *arguments):
        subprocess.run([str(self.build / "make-fixture"), *map(str, arguments)], check=True)

    def manifests(self, library):
        subprocess.run([str(self.bench_bin / "bench_makemanifests"), str(library)], check=True,
                       stdout=subprocess.DEVNULL)

    def once(self, name):
        if name in self.made:
            return False
        self.made.add(name)
        return True

    # One song folder of 40 small files: the song information file, the
    # title file and 38 takes of 1 to 8 KB (the BR-900's: 37 and its
    # effects file of the BR-600's size).
    def template(self):
        self.template_dir = self.work / "template"
        if self.once("template"):
            takes = ",".join(str(1 + n % 8) for n in range(1, 39))
            for model, name, folder in (("BR-800", "BENCH", "800"), ("BR-900", "BENCH 9", "900")):
                self.fixture("song", self.template_dir / folder, model, name, "--title", "Benchmark song",
                             "--takes", takes)
            append_zeros(self.template_dir / "900" / "EFFECTS2.BR0", 24672)
            (self.template_dir / "900" / "TAKE0038.BR0").unlink()  # still 40 files
        return self.template_dir

    def card(self):
        """200 songs of 40 files, every fourth a BR-900 song."""
        self.card_dir = self.work / "card"
        self.songs = self.card_dir / "ROLAND" / "BR0"
        if self.once("card"):
            template = self.template()
            self.fixture("card", self.card_dir, "--label", "BOSS_BR-800")
            for i in range(200):
                copy_tree(template / ("900" if i % 4 == 0 else "800"), self.songs / f"SONG{i:04d}.BR0", False)
        return self.card_dir

    def library(self):
        """1,000 backups of 40 files, every third of a BR-900 song."""
        self.library_dir = self.work / "library"
        if self.once("library"):
            template = self.template()
            self.library_dir.mkdir()
            for i in range(1, 1001):
                backup = self.library_dir / f"Backup {i:04d} - take {i % 7}"
                copy_tree(template / ("900" if i % 3 == 0 else "800"), backup / "BR", False)
        return self.library_dir

    def empty(self):
        self.empty_dir = self.work / "empty"
        if self.once("empty"):
            (self.empty_dir / "ROLAND" / "BR0").mkdir(parents=True)
            (self.empty_dir / "library").mkdir()
        return self.empty_dir

    # The song states: a card of the same 200 songs, 1,000 backups of them
    # made as Corvane makes them (times kept, a manifest each; five of every
    # song), and 20 songs recorded over since (one take 1 KB longer).
    def states(self):
        self.states_card = self.work / "states-card"
        self.states_songs = self.states_card / "ROLAND" / "BR0"
        self.states_library = self.work / "states-library"
        if self.once("states"):
            self.card()
            self.states_songs.mkdir(parents=True)
            shutil.copy2(self.songs / "diskinf2.br0", self.states_songs)
            for i in range(200):
                song = f"SONG{i:04d}.BR0"
                copy_tree(self.songs / song, self.states_songs / song, True)
            self.states_library.mkdir()
            for i in range(1000):
                song = f"SONG{i % 200:04d}.BR0"
                backup = self.states_library / f"{song} - {i // 200}"
                backup.mkdir()
                copy_tree(self.states_songs / song, backup / "BR", True)
            self.manifests(self.states_library)
            for i in range(0, 200, 10):
                append_zeros(self.states_songs / f"SONG{i:04d}.BR0" / "TAKE0001.BR0", 1000)

    # Verify Library: 100 of those backups and one hostile manifest just
    # under the size cap that lists 85,000 files, none of them there.
    def verify_library(self):
        self.verify_library_dir = self.work / "verify-library"
        if self.once("verify-library"):
            self.states()
            hostile = self.verify_library_dir / "A hostile"
            (hostile / "BR").mkdir(parents=True)
            for i in range(100):
                name = f"SONG{i * 2:04d}.BR0 - 0"
                copy_tree(self.states_library / name, self.verify_library_dir / name, True)
            entries = ",\n".join(f'{{"path": "SUB/TAKES-OF-THE-NIGHT-{i:06d}.BR0", "size": 123456, '
                                 f'"xxh3": "0123456789abcdef"}}' for i in range(85000))
            (hostile / "corvane-backup.json").write_text('{"format": 1, "files": [' + entries + "]}\n")
        return self.verify_library_dir

    # A song of about 1 GiB in 40 files (27 MiB each) of random bytes.
    def big_song(self):
        self.big_song_dir = self.work / "big-song"
        if self.once("big-song"):
            self.big_song_dir.mkdir()
            for n in range(1, 41):
                write_random(self.big_song_dir / f"TAKE{n:04d}.BR0", 27 * 1024 * 1024)
        return self.big_song_dir

    # Verification: the big song's 40 files as 4 backups of 10 files, each
    # with its manifest. Hard links: every file is stored once, so that no
    # file's read can be served by another's pages.
    def verify_big(self):
        self.verify_big_dir = self.work / "verify-big"
        if self.once("verify-big"):
            big = self.big_song()
            self.verify_files = []
            for b in range(4):
                backup_br = self.verify_big_dir / f"SONG000{b}.BR0 - 0" / "BR"
                backup_br.mkdir(parents=True)
                for n in range(b * 10 + 1, b * 10 + 11):
                    take = f"TAKE{n:04d}.BR0"
                    os.link(big / take, backup_br / take)
                    self.verify_files.append(str(backup_br / take))
            self.manifests(self.verify_big_dir)
        return self.verify_big_dir

    # The comparison by checksums (`songs --checksum`): a card whose one song
    # holds the same 40 files (hard links again) beside a backup of it whose
    # manifest gives every checksum: the card's 1.13 GB are read and hashed,
    # the backup's checksums are taken from its manifest.
    def checksum(self):
        self.checksum_card = self.work / "checksum-card"
        self.checksum_library = self.work / "checksum-library"
        if self.once("checksum"):
            self.card()
            template, big = self.template(), self.big_song()
            song = self.checksum_card / "ROLAND" / "BR0" / "SONG0000.BR0"
            backup = self.checksum_library / "SONG0000.BR0 - 0" / "BR"
            song.mkdir(parents=True)
            backup.mkdir(parents=True)
            shutil.copyfile(self.songs / "diskinf2.br0", song.parent / "diskinf2.br0")
            for folder in (song, backup):
                for name in ("songinf2.br0", "SongInfo.dat"):
                    shutil.copyfile(template / "800" / name, folder / name)
                for n in range(1, 41):
                    os.link(big / f"TAKE{n:04d}.BR0", folder / f"TAKE{n:04d}.BR0")
            self.manifests(self.checksum_library)

    # Settings and home of their own, so that the user's are never read or
    # touched; the same settings with an empty card and library give the
    # window's own start-up.
    def home(self):
        self.home_dir = self.work / "home"
        self.bare_config = self.work / "bare-config"
        self.bare_card = self.work / "bare-card"
        if self.once("home"):
            library = self.work / "library"
            (self.home_dir / ".config" / "Corvane").mkdir(parents=True)
            (self.home_dir / ".cache").mkdir()
            (self.home_dir / ".local" / "share").mkdir(parents=True)
            quoted = str(library).replace("\\", "\\\\").replace('"', '\\"')
            (self.home_dir / ".config" / "Corvane" / "Corvane.ini").write_text(
                f'[Paths]\nLibraryDir="{quoted}"\n')
            (self.bare_config / "Corvane").mkdir(parents=True)
            (self.bare_card / "ROLAND" / "BR0").mkdir(parents=True)
            (self.work / "bare-library").mkdir()
            (self.bare_config / "Corvane" / "Corvane.ini").write_text(
                f'[Paths]\nLibraryDir="{self.work / "bare-library"}"\n')
        return self.home_dir


# ---------------------------------------------------------------- the benchmark

class Bench:
    def __init__(self, args, build, work):
        self.args = args
        self.build = build
        self.work = work
        self.bin = build / "bin"
        self.bench_bin = build / "bench"
        self.fx = Fixtures(work, build)
        home = self.fx.home()
        self.env = dict(os.environ)
        self.env.update(HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"), XDG_CACHE_HOME=str(home / ".cache"),
                        XDG_DATA_HOME=str(home / ".local" / "share"), QT_QPA_PLATFORM="offscreen",
                        # The fixture card only: the machine's own volumes (a
                        # card in the reader) stay out of every timed run.
                        CORVANE_SIMULATED_VOLUMES=f"BOSS_BR-800={work / 'card'}", CORVANE_ONLY_SIMULATED_VOLUMES="1",
                        CORVANE_EXIT_WHEN_SHOWN="1")
        results = work / "results"
        results.mkdir()
        self.run = Runner(results, self.env)
        self.cold = False
        self.slow_skipped = None
        self.second_skipped = None
        self.second_reads = {}
        self.restore_list_row = None
        self.rescue_skipped = None
        self.rescue_facts = None

    def with_env(self, **changes):
        env = dict(self.env)
        for key, value in changes.items():
            if value is None:
                env.pop(key, None)
            else:
                env[key] = value
        return env

    def b(self, name):
        return str(self.bench_bin / name)

    # ------------------------------------------------ fixtures and checks

    def prepare(self, groups):
        log(f"Building the fixtures in {self.work} ...")
        fx, run = self.fx, self.run
        fx.empty()
        if groups & {"scans", "startup", "cold"}:
            fx.card()
            fx.library()
        if "states" in groups:
            fx.states()
        if "verify-window" in groups:
            fx.verify_library()
        if groups & {"copy", "verify", "cold", "second"}:
            fx.big_song()
        if groups & {"verify", "cold", "second"}:
            fx.verify_big()
            fx.checksum()
        os.sync()
        if groups & {"scans", "startup", "cold"}:
            run.check_output("200 songs", [self.b("bench_readcard"), str(fx.card_dir)])
            run.check_output("1000 backups", [self.b("bench_scanlibrary"), str(fx.library_dir)])
        if "verify-window" in groups:
            run.check_output("101 backups checked: 100 intact, 1 damaged, 0 without manifest.",
                             [self.b("bench_verifywindow"), str(fx.verify_library_dir)])
        if "states" in groups:
            run.check_output("200 songs: 180 backed up, 20 changed since backup, 0 not backed up, "
                             "0 maybe backed up, 0 backup damaged",
                             [self.b("bench_songstates"), str(fx.states_card), str(fx.states_library)])
        if groups & {"verify", "cold"}:
            run.check_output("4 backups checked: 4 intact, 0 damaged, 0 without manifest.",
                             [self.b("bench_verifywindow"), str(fx.verify_big_dir)])
            out = run.output([str(self.bin / "corvane-cli"), "verify", "--library", str(fx.verify_big_dir)])
            if not re.search(r"^4 backups checked: 4 intact, 0 damaged", out, re.M):
                raise BenchError("corvane-cli verify did not find the verification library intact")
            out = run.output([str(self.bin / "corvane-cli"), "songs", "--checksum", "--card", str(fx.checksum_card),
                              "--library", str(fx.checksum_library)])
            if 'backed up as "SONG0000.BR0 - 0"' not in out:
                raise BenchError("corvane-cli songs --checksum did not find the card's song backed up")
        if "copy" in groups:
            destination = self.work / "copy-dest"
            shutil.rmtree(destination, ignore_errors=True)
            run.check_output(f"40 files, {40 * 27 * 1024 * 1024} bytes",
                             [self.b("bench_copy"), str(fx.big_song_dir), str(destination)])
            shutil.rmtree(destination, ignore_errors=True)
            os.sync()

    # ------------------------------------------------ the timed groups

    def time_scans(self, runs):
        """The two scans: each side on the fixture and on an empty folder, in
        rotating order, so that the load of a shared machine falls on all
        alike. The empty runs give each program's own start-up, which is
        taken off. The card read also reads the disk information file and two
        small files of every song, which du never opens: the reference that
        does the same work is du and a cat of those files."""
        fx, run = self.fx, self.run
        card_read_ref = ["bash", "-c", 'shopt -s nullglob\n'
                         '    du -sb "$1" >/dev/null || exit\n'
                         '    files=("$1"/diskinf2.br[0] "$1"/*/songinf2.br[0] "$1"/*/SongInfo.da[t])\n'
                         '    [ ${#files[@]} -eq 0 ] || cat -- "${files[@]}" >/dev/null', "_"]
        songs, library, empty = str(fx.songs), str(fx.library_dir), fx.empty_dir
        steps = {
            "card": [self.b("bench_readcard"), str(fx.card_dir)],
            "card_ref": ["du", "-sb", songs],
            "card_read_ref": card_read_ref + [songs],
            "library": [self.b("bench_scanlibrary"), library],
            "library_ref": ["du", "-sb", library],
        }
        empties = {
            "card_empty": [self.b("bench_readcard"), str(empty)],
            "card_ref_empty": ["du", "-sb", str(empty / "ROLAND" / "BR0")],
            "card_read_ref_empty": card_read_ref + [str(empty / "ROLAND" / "BR0")],
            "library_empty": [self.b("bench_scanlibrary"), str(empty / "library")],
            "library_ref_empty": ["du", "-sb", str(empty / "library")],
        }
        log(f"Timing the card read and the library scan ({runs} rounds) ...")
        for name in ("card", "card_ref", "card_read_ref", "library", "library_ref"):
            run.warm_up(steps[name])
        order = list(steps)
        for round_ in range(1, runs + 1):
            for name in (order if round_ % 2 else reversed(order)):
                run.once(name, steps[name])
            for name, command in empties.items():
                run.once(name, command)

    def time_states(self, runs):
        """The song states against du of both the card's songs and the
        library; an empty card and library give the start-up that is taken
        off. The reference also reads what the states read of each card song
        beyond its listing: the sample, three blocks of 32 KiB of its largest
        take."""
        fx, run = self.fx, self.run
        empty = fx.empty_dir
        states_ref = ["bash", "-c", 'du -sb "$2" "$3" >/dev/null && "$1" "$2" >/dev/null', "_",
                      self.b("bench_sampleblocks")]
        ours = [self.b("bench_songstates"), str(fx.states_card), str(fx.states_library)]
        ref = states_ref + [str(fx.states_songs), str(fx.states_library)]
        log(f"Timing the song states ({runs} rounds) ...")
        run.warm_up(ours)
        run.warm_up(ref)
        for round_ in range(1, runs + 1):
            pair = [("states", ours), ("states_ref", ref)]
            for name, command in (pair if round_ % 2 else reversed(pair)):
                run.once(name, command)
            run.once("states_empty", [self.b("bench_songstates"), str(empty), str(empty / "library")])
            run.once("states_ref_empty", states_ref + [str(empty / "ROLAND" / "BR0"), str(empty / "library")])

    def time_verify_window(self, runs):
        """Verify Library in the window against corvane-cli verify on the same
        library (which exits with 1: one backup is damaged)."""
        run = self.run
        library = str(self.fx.verify_library_dir)
        window = [self.b("bench_verifywindow"), library]
        cli = ["bash", "-c", '"$1" verify --library "$2" >/dev/null 2>&1; [ $? -le 1 ]', "_",
               str(self.bin / "corvane-cli"), library]
        log(f"Timing Verify Library ({runs} rounds) ...")
        run.warm_up(window)
        run.warm_up(cli)
        for round_ in range(1, runs + 1):
            pair = [("verify_window", window), ("verify_cli", cli)]
            for name, command in (pair if round_ % 2 else reversed(pair)):
                run.once(name, command)

    def time_copy(self, runs):
        """The engine copies, flushes and reads the copy back; bench_copy
        tells when the copy was durable, so that one run gives both figures:
        the whole run is the verified copy, the run less its reading back the
        durable copy. rsync --fsync flushes every file it writes, as the
        engine does, but reads nothing back. The three take turns in a
        rotating order."""
        run = self.run
        song, destination = self.fx.big_song_dir, self.work / "copy-dest"
        cp = ["bash", "-c", 'cp -r "$1" "$2" && sync', "_", str(song), str(destination)]
        log(f"Timing the copy ({runs} rounds) ...")
        orders = {1: ["ours", "ref", "rsync"], 2: ["ref", "rsync", "ours"], 0: ["rsync", "ours", "ref"]}
        for round_ in range(1, runs + 1):
            for side in orders[round_ % 3]:
                shutil.rmtree(destination, ignore_errors=True)
                os.sync()
                if side == "rsync":
                    run.once("rsync_ref", ["rsync", "-a", "--fsync", f"{song}/", f"{destination}/"])
                elif side == "ours":
                    out = run.once("verify", [self.b("bench_copy"), str(song), str(destination)])
                    found = re.search(r"durable after (-?\d+) ms, done after (\d+) ms", out)
                    if not found:
                        raise BenchError(f"bench_copy gave no durable time: {out.strip()}")
                    durable, total = int(found.group(1)), int(found.group(2))
                    if durable < 0:
                        durable = total
                    run.add("copy", ms=run.ms["verify"][-1] - (total - durable), kb=run.kb["verify"][-1])
                else:
                    run.once("copy_ref", cp)
        shutil.rmtree(destination, ignore_errors=True)
        os.sync()

    def time_startup(self, runs):
        run, fx = self.run, self.fx
        log(f"Timing the start-up ({runs} rounds) ...")
        corvane = [str(self.bin / "corvane")]
        empty_window = [self.b("bench_emptywindow")]
        bare = self.with_env(XDG_CONFIG_HOME=str(fx.bare_config), CORVANE_SIMULATED_VOLUMES=f"BOSS_BR-800={fx.bare_card}")
        # Until both grids are filled instead of until the window shows.
        filled = self.with_env(CORVANE_EXIT_WHEN_SHOWN=None, CORVANE_EXIT_WHEN_FILLED="1")
        run.warm_up(corvane)
        run.warm_up(empty_window)
        run.warm_up(corvane, bare)
        run.warm_up(corvane, filled)
        sides = [("startup", corvane, None), ("startup_ref", empty_window, None),
                 ("startup_filled", corvane, filled), ("startup_bare", corvane, bare)]
        for round_ in range(1, runs + 1):
            for name, command, env in (sides if round_ % 2 else reversed(sides)):
                run.once(name, command, env)

    def verify_commands(self):
        """The verification of 4 backups of 10 files (1.13 GB) against a plain
        read of the same files (cat) and a check that reads and hashes them as
        the manifests' checksums are made (xxhsum -H3, one process); the
        window's Verify Library on the same backups against the command line.
        Every verification drops each file's cached pages before it reads it,
        so that it reads the disk and not memory, warm cache or not."""
        fx = self.fx
        cli = str(self.bin / "corvane-cli")
        empty = fx.empty_dir
        cat = ["bash", "-c", 'cat -- "$@" >/dev/null', "_"]
        return {
            "ours": ("verify_big", [cli, "verify", "--library", str(fx.verify_big_dir)]),
            "xxh": ("verify_big_xxh", ["xxhsum", "-H3", *fx.verify_files]),
            "cat": ("verify_big_cat", cat + fx.verify_files),
            "window": ("verify_big_window", [self.b("bench_verifywindow"), str(fx.verify_big_dir)]),
            # songs --checksum reads the card's files as they are, cached or not.
            "checksum": ("checksum", [cli, "songs", "--checksum", "--card", str(fx.checksum_card),
                                      "--library", str(fx.checksum_library)]),
            # Each program's own start-up (loading Qt, or bash's), taken off
            # as for the scans: the same command on an empty library, or on
            # no bytes.
            "checksum_empty": ("checksum_empty", [cli, "songs", "--checksum", "--card", str(empty),
                                                  "--library", str(empty / "library")]),
            "verify_big_empty": ("verify_big_empty", [cli, "verify", "--library", str(empty / "library")]),
            "verify_big_xxh_empty": ("verify_big_xxh_empty", ["xxhsum", "-H3", "/dev/null"]),
            "verify_big_cat_empty": ("verify_big_cat_empty", cat + ["/dev/null"]),
            "verify_big_window_empty": ("verify_big_window_empty",
                                        [self.b("bench_verifywindow"), str(empty / "library")]),
        }

    def time_verify(self, runs):
        run = self.run
        commands = self.verify_commands()
        log(f"Timing the verification of 1.13 GB ({runs} rounds) ...")
        sides = ["ours", "xxh", "cat", "window", "checksum"]
        for side in sides:
            run.warm_up(commands[side][1])
        for round_ in range(1, runs + 1):
            start = (round_ - 1) % 5
            for side in sides[start:] + sides[:start]:
                run.once(*commands[side])
            for side in ("checksum_empty", "verify_big_empty", "verify_big_xxh_empty", "verify_big_cat_empty",
                         "verify_big_window_empty"):
                run.once(*commands[side])

    def time_cold(self, cold_runs, verify_runs):
        """Cold cache: the card read and the library scan with the page cache
        dropped before each run, against du of the same trees dropped alike.
        Each program is first run on an empty folder after the drop, so that
        its own code is read back in and only the trees are cold; that run's
        warm median (the start-up taken off the warm scans) is taken off
        again."""
        if not can_drop_caches():
            log("Skipping the cold-cache rows: dropping the page cache needs root (/proc/sys/vm/drop_caches).")
            return
        self.cold = True
        run, fx = self.run, self.fx
        empty = fx.empty_dir
        log(f"Timing the card read and the library scan on a cold cache ({cold_runs} rounds) ...")
        for round_ in range(1, cold_runs + 1):
            for side in (["ours", "ref"] if round_ % 2 else ["ref", "ours"]):
                drop_caches()
                if side == "ours":
                    run.quiet([self.b("bench_readcard"), str(empty)])
                    run.quiet([self.b("bench_scanlibrary"), str(empty / "library")])
                    run.once("cold_card", [self.b("bench_readcard"), str(fx.card_dir)])
                    run.once("cold_library", [self.b("bench_scanlibrary"), str(fx.library_dir)])
                else:
                    run.quiet(["du", "-sb", str(empty / "library")])
                    run.once("cold_ref", ["du", "-sb", str(fx.songs), str(fx.library_dir)])
        # The verification likewise: each side's program read in once after
        # the drop, then the timed run on the cold files. A read of the disk
        # varies more from run to run than a scan of cached folders, and each
        # run is short: as many rounds as the warm check.
        log(f"Timing the verification on a cold cache ({verify_runs} rounds) ...")
        commands = self.verify_commands()
        cold = {"ours": ("cold_verify", "verify_big_empty"), "xxh": ("cold_verify_xxh", "verify_big_xxh_empty"),
                "cat": ("cold_verify_cat", "verify_big_cat_empty"), "checksum": ("cold_checksum", "checksum_empty")}
        sides = ["ours", "xxh", "cat", "checksum"]
        for round_ in range(1, verify_runs + 1):
            start = (round_ - 1) % 4
            for side in sides[start:] + sides[:start]:
                name, warm = cold[side]
                drop_caches()
                run.quiet(commands[warm][1], check=False)
                run.once(name, commands[side][1])

    def time_slow(self, runs):
        """A card as slow as a real one: an ext4 file system on a loop device
        that the kernel's blkio throttle (cgroup v1) holds to 20 MB/s written
        and 40 MB/s read. A verified restore of a 200 MB song writes it and
        reads it back from the device; a backup reads it once. Each is
        compared with the time its bytes need at those speeds; the bytes the
        device really read and wrote are counted from its statistics. Then
        the song states of 100 songs read from the slow card, cold."""
        self.slow_skipped = throttle_missing(write_too=True)
        if self.slow_skipped:
            return
        run, fx = self.run, self.fx
        template = fx.template()
        fx.card()
        log(f"Timing a restore and a backup on a card throttled to 20 MB/s write, 40 MB/s read ({runs} rounds) ...")
        # The song: its two information files and 8 takes of 25 MB, backed
        # up with a manifest.
        library = self.work / "slow-library"
        backup = library / "SONG0000.BR0 - 0"
        (backup / "BR").mkdir(parents=True)
        (self.work / "slow-backups").mkdir()
        for name in ("songinf2.br0", "SongInfo.dat"):
            shutil.copyfile(template / "800" / name, backup / "BR" / name)
        for n in range(1, 9):
            write_random(backup / "BR" / f"TAKE{n:04d}.BR0", 25 * 1000 * 1000)
        fx.manifests(library)
        self.slow_song_bytes = sum(f.stat().st_size for f in (backup / "BR").iterdir() if f.is_file())
        mnt = self.work / "slow-card"
        with ThrottledDisk(self.work / "slow-card.img", mnt, 512 << 20, 40_000_000, 20_000_000) as disk:
            (mnt / "ROLAND" / "BR0").mkdir(parents=True)
            shutil.copyfile(fx.songs / "diskinf2.br0", mnt / "ROLAND" / "BR0" / "diskinf2.br0")
            os.sync()
            disk.throttle()
            cli = [str(self.bin / "corvane-cli")]
            env = self.with_env(CORVANE_SIMULATED_VOLUMES=f"BOSS_BR-800={mnt}")
            song = mnt / "ROLAND" / "BR0" / "SONG0000.BR0"
            for _ in range(runs):
                shutil.rmtree(song, ignore_errors=True)
                shutil.rmtree(self.work / "slow-backups" / "Slow", ignore_errors=True)
                drop_caches()
                read0, written0 = disk.sectors()
                run.once("slow_restore", cli + ["restore", "--card", str(mnt), "--library", str(library),
                                                "SONG0000.BR0 - 0"], env)
                read1, written1 = disk.sectors()
                run.count("slow_restore.read", read1 - read0)
                run.count("slow_restore.written", written1 - written0)
                if not song.is_dir():
                    raise BenchError("the restore made no SONG0000.BR0")
                # The card's pages dropped: the backup reads the song from the device.
                drop_caches()
                read0, written0 = disk.sectors()
                run.once("slow_backup", cli + ["backup", "--card", str(mnt), "--library",
                                               str(self.work / "slow-backups"), "SONG0000", "--as", "Slow"], env)
                read1, written1 = disk.sectors()
                run.count("slow_backup.read", read1 - read0)
                run.count("slow_backup.written", written1 - written0)
            # The song states of 100 songs read from the slow card, cold:
            # each song listed and its sample read from the device (two takes
            # of 1 MB each), against a library of their backups with manifests.
            shutil.rmtree(song)
            states_library = self.work / "slow-states-library"
            for i in range(100):
                name = f"SONG{i:04d}.BR0"
                br = states_library / f"{name} - 0" / "BR"
                br.mkdir(parents=True)
                for info in ("songinf2.br0", "SongInfo.dat"):
                    shutil.copyfile(template / "800" / info, br / info)
                write_random(br / "TAKE0001.BR0", 1_000_000)
                write_random(br / "TAKE0002.BR0", 900_000)
                copy_tree(br, mnt / "ROLAND" / "BR0" / name, True)
            fx.manifests(states_library)
            os.sync()
            states = [self.b("bench_songstates"), str(mnt), str(states_library)]
            for _ in range(runs):
                drop_caches()
                read0, _ = disk.sectors()
                run.once("slow_states", states)
                read1, _ = disk.sectors()
                run.count("slow_states.read", read1 - read0)
            run.check_output("100 songs: 100 backed up", states)

    # ------------------------------------------------ the second place

    def mark_second_place(self, place, library):
        """The program marks the place itself (second-copy --set), with
        settings of their own: the benchmark's settings get no second place,
        so that no other group makes second copies and the references below
        make none."""
        config = self.work / "second-config"
        config.mkdir(exist_ok=True)
        self.run.quiet([self.bin / "corvane-cli", "second-copy", "--set", place, "--library", library],
                       self.with_env(XDG_CONFIG_HOME=str(config)))

    def time_second(self, runs):
        """The second copy: Update Second Copy (corvane-cli second-copy) of the
        1.13 GB library against cp -r + sync of its backup folders, on one
        disk; as root also a backup whose second copy goes to a file system of
        its own, against the same two verified copies made one after the
        other. One traced run of each (untimed) counts what the copy engine
        read from each place."""
        self.time_update_second(runs)
        self.second_skipped = loop_missing()
        if self.second_skipped:
            log(f"Skipping the backup with a second copy on another disk: {self.second_skipped}.")
            return
        self.time_backup_second(runs)

    def time_update_second(self, runs):
        run, fx = self.run, self.fx
        cli = str(self.bin / "corvane-cli")
        library = fx.verify_big()
        place, ref_dest = self.work / "update-place", self.work / "update-ref"
        place.mkdir()
        self.mark_second_place(place, library)
        marked = set(os.listdir(place))
        backups = sorted(os.listdir(library))
        self.update_bytes = song_bytes(library)

        def clear():
            for entry in os.listdir(place):
                if entry not in marked:
                    shutil.rmtree(place / entry)
            shutil.rmtree(ref_dest, ignore_errors=True)
            ref_dest.mkdir()
            os.sync()

        def check(where, what):
            made = sorted(e for e in os.listdir(where) if (where / e / "corvane-backup.json").is_file())
            if made != backups:
                raise BenchError(f"{what} made {made} in {where}, not {backups}")

        ours = [cli, "second-copy", "--library", str(library), "--second-copy", str(place)]
        ref = ["bash", "-c", 'cp -r -- "$1"/*/ "$2"/ && sync', "_", str(library), str(ref_dest)]
        log("Counting what Update Second Copy reads (one run under strace) ...")
        clear()
        reads, why = traced_reads(ours, self.env, self.work / "update-trace")
        if reads is None:
            clear()
            run.quiet(ours)
        check(place, "corvane-cli second-copy")
        self.second_reads["update"] = (reads_by_place(reads, {"library": library, "place": place})
                                       if reads is not None else why)
        log(f"Timing Update Second Copy of 1.13 GB ({runs} rounds) ...")
        for round_ in range(1, runs + 1):
            for side in (["ours", "ref"] if round_ % 2 else ["ref", "ours"]):
                clear()
                if side == "ours":
                    run.once("update_second", ours)
                    check(place, "corvane-cli second-copy")
                else:
                    run.once("update_second_ref", ref)
                    check(ref_dest, "cp -r")
        clear()

    def time_backup_second(self, runs):
        run, fx = self.run, self.fx
        cli = str(self.bin / "corvane-cli")
        fx.checksum()
        card = fx.checksum_card
        song = card / "ROLAND" / "BR0" / "SONG0000.BR0"
        self.backup_second_bytes = song_bytes(song)
        self.backup_second_files = sum(1 for f in song.iterdir() if f.is_file())
        library = self.work / "second-library"
        library.mkdir()
        env = self.with_env(CORVANE_SIMULATED_VOLUMES=f"BOSS_BR-800={card}")
        mnt = self.work / "second-disk"
        # Room for the copy and its staging leftovers; the inode tables are
        # written now, not by the kernel in the background while it is timed.
        size = (2 * self.backup_second_bytes >> 20 << 20) + (256 << 20)
        with LoopDisk(self.work / "second-disk.img", mnt, size, direct_io=True,
                      mkfs_options=["-E", "lazy_itable_init=0,lazy_journal_init=0"]):
            place = mnt / "Second copies"
            place.mkdir()
            self.mark_second_place(place, library)
            backup = [cli, "backup", "--card", str(card), "--library", str(library), "SONG0000", "--as", "Second"]
            ours = backup + ["--second-copy", str(place)]
            # The same two verified copies as two commands, one after the
            # other: the backup without a second place (the benchmark's
            # settings have none), then the second copy of that backup alone.
            ref = ["bash", "-c", '"$1" backup --card "$2" --library "$3" SONG0000 --as Second && '
                   '"$1" second-copy --library "$3" --second-copy "$4"', "_", cli, str(card), str(library), str(place)]

            def clear():
                shutil.rmtree(library / "Second", ignore_errors=True)
                shutil.rmtree(place / "Second", ignore_errors=True)
                os.sync()

            def check(what):
                for folder in (library, place):
                    if not (folder / "Second" / "corvane-backup.json").is_file():
                        raise BenchError(f"{what} left no backup Second in {folder}")

            log("Counting what a backup with its second copy reads (one run under strace) ...")
            clear()
            reads, why = traced_reads(ours, env, self.work / "backup-second-trace")
            if reads is None:
                clear()
                run.quiet(ours, env)
            check("corvane-cli backup --second-copy")
            self.second_reads["backup"] = (reads_by_place(reads, {"card": card, "library": library, "place": place})
                                           if reads is not None else why)
            log(f"Timing a backup with its second copy on another file system ({runs} rounds) ...")
            for round_ in range(1, runs + 1):
                sides = [("backup_second", ours), ("backup_second_ref", ref)]
                for name, command in (sides if round_ % 2 else reversed(sides)):
                    clear()
                    run.once(name, command, env)
                    check(f"the run of {name}")
            clear()

    # The rescue: a 200 MB song of 8 takes on a failing card (the tests' FUSE
    # file system, every read reaching it), one bad 1 MB area in one take.
    RESCUE_TAKE = 25 * 1024 * 1024
    RESCUE_BAD = (10 * 1024 * 1024 + 4096, 1024 * 1024)

    def rescue_card(self):
        card = self.work / "rescue-card"
        song = card / "ROLAND" / "BR0" / "SONG0000.BR0"
        if not song.exists():
            template = self.fx.template()
            self.fx.fixture("card", card, "--label", "BOSS_BR-800")
            song.mkdir(parents=True)
            for name in ("songinf2.br0", "SongInfo.dat"):
                shutil.copyfile(template / "800" / name, song / name)
            for n in range(1, 9):
                write_random(song / f"TAKE{n:04d}.BR0", self.RESCUE_TAKE)
        return card, song

    def time_rescue(self, runs):
        """A rescue (corvane-cli backup --rescue) of a song with one bad 1 MB
        area against a plain backup of the same song from the same file
        system without the bad area; both through the failing card's FUSE
        file system, so that every read reaches it. Its log counts what the
        rescue read again and how often each bad 4 KiB piece was read."""
        run = self.run
        if os.geteuid() != 0 or not os.access("/dev/fuse", os.R_OK | os.W_OK):
            self.rescue_skipped = "needs root and /dev/fuse"
            log(f"Skipping the rescue: {self.rescue_skipped}.")
            return
        cli = str(self.bin / "corvane-cli")
        card, song = self.rescue_card()
        os.sync()
        library = self.work / "rescue-library"
        library.mkdir(exist_ok=True)
        bad_path = "ROLAND/BR0/SONG0000.BR0/TAKE0004.BR0"
        offset, length = self.RESCUE_BAD
        log_file = self.work / "rescue-reads.log"

        def mounted(bad):
            mnt = self.work / ("rescue-bad" if bad else "rescue-good")
            mnt.mkdir(exist_ok=True)
            command = [self.b("bench_failingcard"), str(card), str(mnt)]
            if bad:
                command += [f"--bad={bad_path}:{offset}:{length}", f"--log={log_file}"]
            daemon = subprocess.Popen(command)
            for _ in range(500):
                if os.path.ismount(mnt):
                    return mnt, daemon
                time.sleep(0.01)
            daemon.kill()
            raise BenchError("the failing card did not mount")

        good, good_daemon = mounted(False)
        bad, bad_daemon = mounted(True)
        try:
            def backup(mnt, rescue):
                shutil.rmtree(library / "Rescue", ignore_errors=True)
                os.sync()
                env = self.with_env(CORVANE_SIMULATED_VOLUMES=f"BOSS_BR-800={mnt}")
                command = [cli, "backup", "--card", str(mnt), "--library", str(library), "SONG0000", "--as",
                           "Rescue", "--json"] + (["--rescue"] if rescue else [])
                # A rescued backup is kept, but ends with exit status 1: the song is not backed up.
                return ["bash", "-c", '"$@"; [ $? -le 1 ]', "_"] + command, env

            log(f"Timing a rescue against a plain backup ({runs} rounds) ...")
            for round_ in range(1, runs + 1):
                sides = [("rescue", True), ("rescue_ref", False)]
                for name, rescue in (sides if round_ % 2 else reversed(sides)):
                    if rescue:
                        # Emptied, not removed: the file system keeps it open for appending.
                        log_file.write_text("")
                    command, env = backup(bad if rescue else good, rescue)
                    out = run.once(name, command, env)
                    if rescue:
                        transfer = json.loads(out)["transfers"][0]
                        if transfer.get("bytesLost") != length:
                            raise BenchError(f"the rescue lost {transfer.get('bytesLost')} bytes, not {length}")
                        self.rescue_facts = transfer
            pieces = {}
            for line in log_file.read_text().splitlines():
                path, at, size, _ = line.split(" ")
                if not path.endswith("TAKE0004.BR0") or int(size) > 4096:
                    continue
                at = int(at)
                if offset <= at < offset + length:
                    pieces[at] = pieces.get(at, 0) + 1
            self.rescue_facts["mostReadsOfABadPiece"] = max(pieces.values()) if pieces else 0
            # The retries' own reads, timed alone: as many reads of 4 KiB of
            # the same take, through the same file system.
            fd = os.open(good / bad_path, os.O_RDONLY)
            try:
                start = time.monotonic()
                for i in range(self.rescue_facts["rescueReads"]):
                    os.pread(fd, 4096, offset + (i % 256) * 4096)
                self.rescue_facts["retryMs"] = (time.monotonic() - start) * 1000
            finally:
                os.close(fd)
        finally:
            for mnt, daemon in ((good, good_daemon), (bad, bad_daemon)):
                subprocess.run(["umount", "-l", str(mnt)], check=False)
                daemon.wait(timeout=10)
            shutil.rmtree(library, ignore_errors=True)

    def time_restore_list(self, runs):
        log(f"Timing the opening of Restore Songs on a disk read at 100 MB/s ({runs} rounds) ...")
        self.restore_list_row = restore_list_row(self.build, self.work / "restore-list", runs, self.env)

    # ------------------------------------------------ the table

    def rows(self, groups, counts):
        """The table's rows and the goals missed: (rows, missed, by_design)."""
        run = self.run
        rows, missed, by_design = [], [], []

        def row(measure, ours, reference, ref_ms, goal, ours_kb, ref_kb, design=None):
            r = ratio(ours, ref_ms)
            met = within(r, float(goal))
            if r > float(goal):
                if design:
                    met = f"no, by design: {design}"
                    by_design.append(measure)
                else:
                    missed.append(measure)
            rows.append(f"| {measure} | {fmt_ms(ours)} | {reference}: {fmt_ms(ref_ms)} | {r:.2f} × | ≤ {goal} × "
                        f"| {met} | {fmt_mb(ours_kb)} / {fmt_mb(ref_kb)} |")

        def skipped(measure, why):
            rows.append(f"| {measure} | not measured: {why} | | | | | |")

        left_out = "left out of this run (--only)"
        peak = run.peak
        if "scans" in groups:
            card = run.net("card", "card_empty")
            row("Card read, 200 songs of 40 files (`ReadCard`)", card, "`du -sb` of ROLAND/BR0",
                run.net("card_ref", "card_ref_empty"), "1.2", peak("card"), peak("card_ref"))
            row("Card read against the same work: `du` and a read of the files the card read opens (the disk "
                "information file, two of each song)", card, "`du -sb` of ROLAND/BR0 + `cat` of those 401 files",
                run.net("card_read_ref", "card_read_ref_empty"), "1.1", peak("card"), peak("card_read_ref"))
            row("Library scan, 1,000 backups of 40 files (`ScanBackups`)", run.net("library", "library_empty"),
                "`du -sb` of the library", run.net("library_ref", "library_ref_empty"), "1.2",
                peak("library"), peak("library_ref"))
        else:
            skipped("Card read and library scan", left_out)
        if "states" in groups:
            row("Song states, 200 songs against 1,000 backups with manifests (`ReadCard` + `ComputeSongStates`, "
                "each song's sample read)", run.net("states", "states_empty"),
                "`du -sb` of ROLAND/BR0 and the library + a read of each song's sample (3 × 32 KiB of its largest "
                "take)", run.net("states_ref", "states_ref_empty"), "1.2", peak("states"), peak("states_ref"))
        else:
            skipped("Song states", left_out)
        if "copy" in groups:
            row("Durable copy of a 1 GiB song in 40 files (`FolderCopier`, until the copy is on the disk)",
                run.m("copy"), "`cp -r` + `sync`", run.m("copy_ref"), "1.1", peak("copy"), peak("copy_ref"))
            row("Verified copy: the same, read back from the disk and checked", run.m("verify"),
                "`cp -r` + `sync`", run.m("copy_ref"), "1.6", peak("verify"), peak("copy_ref"))
            row("Verified copy against a copy that flushes every file and reads nothing back", run.m("verify"),
                "`rsync -a --fsync`", run.m("rsync_ref"), "1.0", peak("verify"), peak("rsync_ref"))
        else:
            skipped("Durable and verified copy", left_out)
        if "second" in groups:
            self.second_rows(row, rows, missed)
        else:
            skipped("Backup with a second copy on another disk, and Update Second Copy", left_out)
        if "rescue" in groups:
            self.rescue_row(row, rows)
        else:
            skipped("Rescue of a song from a failing card", left_out)
        if "verify-window" in groups:
            row("Verify Library in the window, 100 backups and one manifest of 85,000 entries "
                "(`RunLibraryVerification` + result list)", run.m("verify_window"),
                "`corvane-cli verify` on the same library", run.m("verify_cli"), "1.2",
                peak("verify_window"), peak("verify_cli"))
        else:
            skipped("Verify Library in the window", left_out)
        if "verify" in groups:
            ours = run.net("verify_big", "verify_big_empty")
            xxh = run.net("verify_big_xxh", "verify_big_xxh_empty")
            row("Verification of 4 backups of 10 files, 1.13 GB (`corvane-cli verify`), warm cache: every file's "
                "pages dropped and read from the disk", ours, "`xxhsum -H3` of the same files, from memory", xxh, "1.1",
                peak("verify_big"), peak("verify_big_xxh"),
                design="the check reads every file from the disk, dropping its cached pages")
            cat = run.net("verify_big_cat", "verify_big_cat_empty")
            rows.append(f"| The same against a plain read of the files, from memory | {fmt_ms(ours)} | `cat` of the "
                        f"same files: {fmt_ms(cat)} | {ratio(ours, cat):.2f} × | | | {fmt_mb(peak('verify_big'))} / "
                        f"{fmt_mb(peak('verify_big_cat'))} |")
            row("Verify Library in the window on those 4 backups (`RunLibraryVerification` + result list)",
                run.net("verify_big_window", "verify_big_window_empty"), "`corvane-cli verify` on the same library",
                ours, "1.2", peak("verify_big_window"), peak("verify_big"))
            row("Comparison by checksums of a card song of those 40 files, 1.13 GB (`corvane-cli songs --checksum`), "
                "warm cache", run.net("checksum", "checksum_empty"), "`xxhsum -H3` of the same files", xxh, "1.1",
                peak("checksum"), peak("verify_big_xxh"))
        else:
            skipped("Verification of 1.13 GB", left_out)
        if "cold" not in groups:
            skipped("Verification on a cold page cache", left_out)
        elif self.cold:
            ours = run.net("cold_verify", "verify_big_empty")
            checksum = run.net("cold_checksum", "checksum_empty")
            cat = run.net("cold_verify_cat", "verify_big_cat_empty")
            xxh = run.net("cold_verify_xxh", "verify_big_xxh_empty")
            row("Verification of those 4 backups on a cold page cache", ours, "cold `cat` of the same files", cat,
                "1.1", peak("cold_verify"), peak("cold_verify_cat"))
            row("The same against a cold check of the files", ours, "cold `xxhsum -H3` of the same files", xxh, "1.0",
                peak("cold_verify"), peak("cold_verify_xxh"))
            row("The comparison by checksums on a cold page cache", checksum, "cold `cat` of the same files", cat, "1.1",
                peak("cold_checksum"), peak("cold_verify_cat"))
            row("The same against a cold check of the files", checksum, "cold `xxhsum -H3` of the same files", xxh,
                "1.0", peak("cold_checksum"), peak("cold_verify_xxh"))
        else:
            skipped("Verification on a cold page cache", "dropping the page cache needs root")
        if "slow" not in groups:
            skipped("Restore and backup on a slow card", left_out)
        elif self.slow_skipped:
            skipped("Restore and backup on a slow card", self.slow_skipped)
        else:
            song = self.slow_song_bytes
            write_bps, read_bps = 20_000_000, 40_000_000
            # The time the song's bytes need at the throttled speeds.
            restore_need = round((song / write_bps + song / read_bps) * 1000, 3)
            backup_need = round(song / read_bps * 1000, 3)
            row(f"Verified restore of a {fmt_bytes(song)} song to a card throttled to 20 MB/s written, 40 MB/s read "
                f"(the device read back {fmt_bytes(median(counts['slow_restore.read']))} and took "
                f"{fmt_bytes(median(counts['slow_restore.written']))})", run.m("slow_restore"),
                "its bytes written at 20 MB/s and read back at 40 MB/s", restore_need, "1.1", peak("slow_restore"), None)
            row(f"Backup of that song from the throttled card (the device read "
                f"{fmt_bytes(median(counts['slow_backup.read']))})", run.m("slow_backup"), "its bytes read at 40 MB/s",
                backup_need, "1.1", peak("slow_backup"), None)
            row(f"Song states of 100 songs on the throttled card, cold (each song listed and its sample read; the "
                f"device read {fmt_bytes(median(counts['slow_states.read']))})", run.m("slow_states"),
                "the goal of 2 s", 2000, "1.0", peak("slow_states"), None)
        if "restore-list" in groups:
            rows.append(self.restore_list_row.text)
            if self.restore_list_row.missed:
                missed.append(RESTORE_LIST_MEASURE)
        else:
            skipped(RESTORE_LIST_MEASURE, left_out)
        if "startup" in groups:
            startup_kb, empty_kb = peak("startup"), peak("startup_ref")
            empty_window = run.m("startup_ref")
            row("Start-up with that card and library until the window is shown", run.m("startup"),
                "empty `QMainWindow`", empty_window, "2", startup_kb, empty_kb)
            # Both grids filled: the walks of du over both trees, with a
            # margin, on top of an empty window's start-up.
            walks = round(run.net("card_ref", "card_ref_empty") + run.net("library_ref", "library_ref_empty"), 3)
            filled = run.m("startup_filled")
            fill_limit = 1.2 * walks + empty_window
            r = ratio(filled - empty_window, walks)
            met = within(r, 1.2)
            if r > 1.2:
                missed.append("Start-up until both grids are filled")
            rows.append(f"| Start-up with that card and library until both grids are filled | {fmt_ms(filled)} | "
                        f"`du -sb` of ROLAND/BR0 + of the library: {fmt_ms(walks)}, + empty `QMainWindow`: "
                        f"{fmt_ms(empty_window)} | {r:.2f} × (less the empty window, against du) | ≤ 1.2 × du + empty "
                        f"window = {fmt_ms(fill_limit)} | {met} | {fmt_mb(peak('startup_filled'))} / "
                        f"{fmt_mb(empty_kb)} |")
        else:
            skipped("Start-up", left_out)
        if "cold" not in groups:
            skipped("Card read + library scan on a cold page cache", left_out)
        elif self.cold:
            ours = round(run.net("cold_card", "card_empty") + run.net("cold_library", "library_empty"), 3)
            row("Card read + library scan on a cold page cache (`ReadCard` + `ScanBackups`)", ours,
                "cold `du -sb` of ROLAND/BR0 and the library", run.net("cold_ref", "card_ref_empty"), "1.2",
                peak("cold_library"), peak("cold_ref"))
        else:
            skipped("Card read + library scan on a cold page cache", "dropping the page cache needs root")
        if "startup" in groups:
            bare = run.m("startup_bare")
            rows.append(f"| Start-up with an empty card and library (the window alone, for comparison) | "
                        f"{fmt_ms(bare)} | empty `QMainWindow`: {fmt_ms(empty_window)} | "
                        f"{ratio(bare, empty_window):.2f} × | | | {fmt_mb(peak('startup_bare'))} / {fmt_mb(empty_kb)} |")
            limit_kb = round(1.5 * empty_kb + 20 * 1024)
            met = "yes" if startup_kb < limit_kb else "**no**"
            if startup_kb >= limit_kb:
                missed.append("Peak memory of the program at start-up")
            rows.append(f"| Peak memory of the program at start-up | {fmt_mb(startup_kb)} | empty window: "
                        f"{fmt_mb(empty_kb)} | {startup_kb / empty_kb:.2f} × | < 1.5 × + 20 MB = {fmt_mb(limit_kb)} "
                        f"| {met} | |")
        return rows, missed, by_design

    def rescue_row(self, row, rows):
        measure = "Rescue of a 200 MB song of 8 takes with one bad 1 MB area (`corvane-cli backup --rescue`)"
        if self.rescue_skipped:
            rows.append(f"| {measure} | not measured: {self.rescue_skipped} | | | | | |")
            return
        facts, peak = self.rescue_facts, self.run.peak
        row(f"{measure}, on the tests' FUSE failing card; the retries: {facts['rescueReads']} reads of single "
            f"4 KiB pieces, {fmt_bytes(facts['rescueBytesRead'])} read again; the card saw at most "
            f"{facts['mostReadsOfABadPiece']} reads of 4 KiB of a bad piece: at most 3 by the rescue (its limit), "
            "the rest the kernel's own page-by-page retry of the copy's failed big read", self.run.m("rescue"),
            "`corvane-cli backup` of the same song on the same file system without the bad area, plus as many "
            f"reads of 4 KiB as the retries made, timed alone ({fmt_ms(facts['retryMs'])})",
            self.run.m("rescue_ref") + facts["retryMs"], "1.2", peak("rescue"), peak("rescue_ref"))

    def second_rows(self, row, rows, missed):
        """The rows of the second place: each timed row, then what the copy
        engine read from each place in its traced run, with the goal that the
        second copy reads the library once."""
        run, peak = self.run, self.run.peak

        def gb(count):
            return f"{count / 1e9:.2f} GB"

        def passes(count, size):
            return f"{gb(count)} ({ratio(count, size):.2f} ×)"

        def reads_row(measure, source, size, whose, reads, others):
            if isinstance(reads, str):
                rows.append(f"| {measure} | not counted: {reads} | | | | | |")
                return
            got = reads.get(source, 0)
            r = ratio(got, size)
            once = r == 1.0
            if not once:
                missed.append(measure)
            also = "; ".join(f"{what} {passes(reads.get(key, 0), size)}" for what, key in others)
            rows.append(f"| {measure}; also read: {also} | {gb(got)} | {whose}: {gb(size)} "
                        f"| {r:.2f} × | once | {'yes' if once else '**no**'} | |")

        backup_measure = ("Backup of a song with its second copy on another file system "
                          "(`corvane-cli backup --second-copy`)")
        if self.second_skipped:
            rows.append(f"| {backup_measure} | not measured: {self.second_skipped} | | | | | |")
        else:
            size = self.backup_second_bytes
            row(f"Backup of a {gb(size)} song in {self.backup_second_files} files with its second copy on "
                "another file system (`corvane-cli backup --second-copy`; the second place on an ext4 loop device)",
                run.m("backup_second"), "`corvane-cli backup` without a second place, then `corvane-cli second-copy` "
                "of that backup", run.m("backup_second_ref"), "1.1", peak("backup_second"), peak("backup_second_ref"))
            reads_row("What that second copy read from the library, by the copy engine's system calls (`strace`)",
                      ("library", False), size, "the backup's bytes", self.second_reads["backup"],
                      [("the card", ("card", False)), ("the library's copy read back", ("library", True)),
                       ("the second copy read back", ("place", True))])
        size = self.update_bytes
        row(f"Update Second Copy: the second copies of 4 backups of 10 files, {gb(size)}, made in an empty "
            "second place on the same disk (`corvane-cli second-copy`, every byte read back)", run.m("update_second"),
            "`cp -r` of the backup folders + `sync`", run.m("update_second_ref"), "1.1", peak("update_second"),
            peak("update_second_ref"))
        reads_row("What Update Second Copy read from the library, by the copy engine's system calls (`strace`)",
                  ("library", False), size, "the backups' bytes", self.second_reads["update"],
                  [("the second copies read back", ("place", True))])

    def table(self, groups):
        rows, missed, by_design = self.rows(groups, self.run.counts)
        lines = ["| Measure | Corvane | Reference | Ratio | Goal | Met | Peak memory, Corvane / reference |",
                 "|---|---|---|---|---|---|---|", *rows]
        def short(measure):
            return measure.split(" (")[0]

        summary = (f"Goals not met: {len(missed)} ({'; '.join(map(short, missed))})" if missed
                   else "Every goal measured is met")
        if by_design:
            summary += f"; not met by design, and not counted: {'; '.join(map(short, by_design))}"
        return "\n".join(lines), summary + ".", missed


def machine_lines(work):
    def command(*argv):
        try:
            return subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.strip()
        except OSError:
            return ""

    cpu = next((line.split(":", 1)[1].strip() for line in command("lscpu").splitlines()
                if line.startswith("Model name:")), "?")
    mem_kb = next(int(line.split()[1]) for line in Path("/proc/meminfo").read_text().splitlines()
                  if line.startswith("MemTotal"))
    fs = command("findmnt", "-n", "-o", "FSTYPE", "--target", str(work))
    if not fs:
        df = command("df", "-T", str(work)).splitlines()
        fs = df[1].split()[1] if len(df) > 1 else "?"
    source = command("findmnt", "-n", "-o", "SOURCE", "--target", str(work)) or "unknown"
    os_name = "?"
    for line in Path("/etc/os-release").read_text().splitlines():
        if line.startswith("PRETTY_NAME="):
            os_name = line.split("=", 1)[1].strip('"')
    uname = os.uname()
    qt = command("dpkg-query", "-W", "-f=${Version}", "libqt6core6") or "?"
    load = " ".join(Path("/proc/loadavg").read_text().split()[:3])
    date = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    return [f"- CPU: {cpu}, {len(os.sched_getaffinity(0))} cores",
            f"- RAM: {mem_kb / 1048576:.1f} GiB",
            f"- File system of the fixtures: {fs} ({source})",
            f"- Kernel: {uname.sysname} {uname.release}; {os_name}; Qt {qt}",
            f"- Load average at the end: {load}",
            f"- Date: {date}"]


def introduction(a):
    """How the figures are measured, above the table in docs/performance.md."""
    return f"""Measured by `scripts/bench` (release build) on warm caches: warm-up runs
first, then each figure is the median of {a.runs} runs ({a.copy_runs} for the copies),
Corvane and its reference taking turns so that the load of a shared machine
falls on both alike. Every run is a whole process; for the card read, the
library scan and the song states the median run of the same program on
an empty folder (its own start-up: loading Qt, or du's) is taken off both
sides, so that the figures compare the walks themselves. The song states
compare a card of 200 songs with 1,000 backups of them that have
manifests (20 songs recorded over since); their reference also reads each
song's sample (`bench_sampleblocks`: three blocks of 32 KiB of its largest
take), which the states read from the card. The copies start with nothing
left to write; `bench_copy` copies as the program does, and one run
gives both copy figures: durable is the run until the engine has flushed
the whole copy (its read-back, which runs beside the writing, may still
be checking the last files), verified is the whole run. The references
are `cp -r` followed by `sync`, and `rsync -a --fsync`. The start-up runs
offscreen and ends once the main window has been shown
(`CORVANE_EXIT_WHEN_SHOWN=1`), or once both grids have been filled
(`CORVANE_EXIT_WHEN_FILLED=1`); the reference is `bench_emptywindow`,
a bare `QMainWindow`. The cold-cache row (root only) drops the page
cache before each of its {a.cold_runs} runs a side, runs the program once on an
empty folder so that only the trees are cold, and takes the warm start-up off.
The card read is also compared with the same work done by `du -sb` and
`cat` of the small files it opens. The verification checks the 1 GiB
song's 40 files as 4 backups of 10 with manifests ({a.verify_runs} runs a side),
against `cat` and `xxhsum -H3` of the same files, each side's start-up
(the same command on an empty library, or on no bytes) taken off; it drops every
file's cached pages before it reads it, so that what it compares comes from
the disk, warm cache or not: against `xxhsum -H3` from memory its goal is not
met by design, and the table says so instead of counting it as missed. The
comparison by checksums (`songs --checksum`)
reads the same files on a card of one song as they are, cached or not. On a
cold cache (root only, {a.verify_runs} runs a side) each program is read in once
after the drop. The second copy ({a.copy_runs} runs a side, each starting with nothing left
to write): Update Second Copy of those 4 backups into an empty second place
on the same disk, against `cp -r` of their folders + `sync`; and (root only) a
backup of the 1 GiB song with its second copy on an ext4 loop device, against
`corvane-cli backup` without a second place followed by `corvane-cli
second-copy`. One more run of each under `strace` counts the bytes the
engine read from the card, the library and the second place. The slow card (root
and the blkio throttle of cgroup v1 only, {a.slow_runs} runs) is an ext4 loop
device throttled to 20 MB/s written and 40 MB/s read; the page cache is
dropped before the restore and before the backup, and the bytes the device
read and wrote are counted from its statistics; on the same card the states
of 100 songs are told cold (goal under 2 s). Restore Songs is opened
({a.cold_runs} runs, `scripts/bench-restore-list`, root and the same throttle
only) on 50 backups of 2.8 GB on an ext4 loop device read at 100 MB/s,
the page cache dropped before each run. "to spare" is how far
below the goal a ratio is, as a share of the goal.
Peak memory is the largest maximum resident set of the timed runs."""


# ---------------------------------------------------------------- Restore Songs

RESTORE_LIST_MEASURE = ("Opening Restore Songs on 50 backups of one card, 2.8 GB in all, on a disk read at 100 MB/s, "
                        "cold cache (`ReadRestoreRows` + the list)")


class RestoreListRow:
    def __init__(self, text, missed=False):
        self.text, self.missed = text, missed


def restore_list_row(build, work, runs, env):
    """One row of the benchmark: File → Restore Songs opened on a library of
    50 backups of one card, 2.8 GB in all, on a disk read at 100 MB/s (an ext4
    loop device held there by the kernel's blkio throttle, cgroup v1), with
    the page cache dropped before each run. The list comes from the library's
    listing and the manifests and reads no backup's bytes; the goal is under
    2 s. The reference is what the list cost when it read every byte of the
    library first: the bytes at 100 MB/s. The takes are sparse: the list must
    not read them, and the bytes the device read are counted from its
    statistics to show it."""
    measure = RESTORE_LIST_MEASURE
    missing = throttle_missing(write_too=False)
    if missing:
        return RestoreListRow(f"| {measure} | not measured: {missing} | | | | | |")
    bench_bin = build / "bench"
    work.mkdir(parents=True)
    read_bps = 100 * 1000 * 1000
    mnt = work / "disk"
    with ThrottledDisk(work / "disk.img", mnt, 1 << 30, read_bps) as disk:
        library = mnt / "library"
        # 50 backups of a BR-800 card (the manifests name it), each its song
        # information, its title, 38 takes of 1 to 8 KB and one sparse take
        # of 56 MB.
        takes = ",".join(str(1 + n % 8) for n in range(1, 39))
        for i in range(50):
            br = library / f"SONG{i:04d}.BR0 - 0" / "BR"
            subprocess.run([str(build / "make-fixture"), "song", str(br), "BR-800", f"LIST{i}", "--title",
                            f"Benchmark song {i}", "--takes", takes], check=True)
            with open(br / "TAKE0039.BR0", "wb") as sparse:
                sparse.truncate(56_000_000)
        subprocess.run([str(bench_bin / "bench_makemanifests"), str(library)], check=True, stdout=subprocess.DEVNULL)
        library_bytes = sum(f.stat().st_size for f in library.glob("*/BR/**/*") if f.is_file())
        empty = work / "empty"
        (empty / "library").mkdir(parents=True)
        (empty / "card" / "ROLAND" / "BR0").mkdir(parents=True)
        home = work / "home"
        (home / ".config").mkdir(parents=True)
        (home / ".cache").mkdir()
        env = dict(env, QT_QPA_PLATFORM="offscreen", CORVANE_ONLY_SIMULATED_VOLUMES="1", HOME=str(home),
                   XDG_CONFIG_HOME=str(home / ".config"), XDG_CACHE_HOME=str(home / ".cache"))
        os.sync()
        disk.throttle()

        results = work / "results"
        results.mkdir()
        run = Runner(results, env)
        card = str(empty / "card" / "ROLAND" / "BR0")
        listing = [str(bench_bin / "bench_restorelist"), str(library), "BOSS_BR-800", card]
        got = run.output(listing).strip()
        if got != "50 backups listed, 50 of the card":
            raise BenchError(f"unexpected result of bench_restorelist: {got}")
        for _ in range(runs):
            drop_caches()
            # The program read in once, so that only the library is cold.
            run.quiet([str(bench_bin / "bench_restorelist"), str(empty / "library"), "BOSS_BR-800", card],
                      check=False)
            read0, _ = disk.sectors()
            run.once("list", listing)
            read1, _ = disk.sectors()
            run.count("read", read1 - read0)
    ms = run.m("list")
    ref_ms = library_bytes / read_bps * 1000
    met = f"yes, {(2000 - ms) / 2000 * 100:.0f} % to spare" if ms < 2000 else "**no**"
    text = (f"| {measure}; the device read {median(run.counts['read']) / 1e6:.1f} MB (median of {runs}) | {fmt_ms(ms)} "
            f"| every byte of the backups read first, {library_bytes / 1e9:.2f} GB at 100 MB/s: {ref_ms / 1000:.2f} s "
            f"| {ms / ref_ms:.3f} × | < 2 s | {met} | {run.peak('list') / 1024:.1f} MB / — |")
    return RestoreListRow(text, missed=ms >= 2000)


# ---------------------------------------------------------------- main

def build_targets(build, targets, configure):
    deps = SOURCE / "scripts" / "deps.sh"
    if configure:
        subprocess.run(["bash", "-c", 'source "$1" && shift && corvane_configure "$@"', "_", str(deps), str(build),
                        "-DCMAKE_BUILD_TYPE=Release", "-DCORVANE_BENCH=ON", "-DBUILD_TESTING=OFF"], check=True)
    subprocess.run(["cmake", "--build", str(build), "--parallel", str(os.cpu_count() or 1), "--target", *targets],
                   check=True)


def positive(text):
    value = int(text)
    if value < 1:
        raise argparse.ArgumentTypeError("must be 1 or more")
    return value


def main_restore_list(argv):
    parser = argparse.ArgumentParser(prog="scripts/bench-restore-list",
                                     description="The benchmark's row of Restore Songs opened on a slow disk, alone.")
    parser.add_argument("--runs", type=positive, default=5)
    parser.add_argument("--build", type=Path, help="a build folder with the benchmark drivers (-DCORVANE_BENCH=ON)")
    parser.add_argument("--row", type=Path, help="where to write the table row (printed otherwise)")
    args = parser.parse_args(argv)
    default_build = Path(os.environ.get("CORVANE_BENCH_BUILD_DIR", SOURCE / "build-bench"))
    build = (args.build or default_build).resolve()
    if throttle_missing(write_too=False) is None:
        build_targets(build, ["bench_restorelist", "bench_makemanifests", "make-fixture"], args.build is None)
    work = Path(tempfile.mkdtemp(prefix="corvane-bench-list.", dir=os.environ.get("TMPDIR")))
    try:
        row = restore_list_row(build, work / "list", args.runs, dict(os.environ))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if args.row:
        args.row.write_text(row.text + "\n")
    else:
        print(row.text)
    return 0


def main(argv):
    if argv[:1] == ["--restore-list"]:
        return main_restore_list(argv[1:])
    parser = argparse.ArgumentParser(prog="scripts/bench", description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=positive, help="rounds of the warm scans, states and start-up (15)")
    parser.add_argument("--copy-runs", type=positive, help="rounds of the copies and the second copies (5)")
    parser.add_argument("--cold-runs", type=positive, help="rounds of the cold scans and Restore Songs (5)")
    parser.add_argument("--verify-runs", type=positive, help="rounds of the verification, warm and cold (11)")
    parser.add_argument("--slow-runs", type=positive, help="rounds on the slow card (2)")
    parser.add_argument("--quick", action="store_true",
                        help="a first look: 3 rounds (1 of the copies, the cold scans and the slow card) unless given")
    parser.add_argument("--only", help="a comma-separated list of groups of rows: " + ", ".join(GROUPS)
                        + "; the table is printed, and written only with --out")
    parser.add_argument("--build", type=Path, help="a build folder configured with -DCORVANE_BENCH=ON, used with "
                        "the configuration it has (the figures of the table are from a release build); by default "
                        "a release build in build-bench, or $CORVANE_BENCH_BUILD_DIR, configured here")
    parser.add_argument("--out", type=Path, help="the file to write (docs/performance.md)")
    parser.add_argument("--keep", action="store_true", help="keep the fixtures")
    args = parser.parse_args(argv)
    defaults = {"runs": (15, 3), "copy_runs": (5, 1), "cold_runs": (5, 1), "verify_runs": (11, 3),
                "slow_runs": (2, 1)}
    for name, (full, quick) in defaults.items():
        if getattr(args, name) is None:
            setattr(args, name, quick if args.quick else full)
    groups = set(GROUPS)
    out = args.out
    if args.only:
        groups = set(g.strip() for g in args.only.split(",") if g.strip())
        unknown = groups - set(GROUPS)
        if unknown:
            parser.error(f"unknown group {', '.join(sorted(unknown))}; the groups are {', '.join(GROUPS)}")
        for group in list(groups):
            groups.update(NEEDS.get(group, []))
    elif out is None:
        out = SOURCE / "docs" / "performance.md"
    if out is not None:
        out = out.resolve()

    build = (args.build or Path(os.environ.get("CORVANE_BENCH_BUILD_DIR", SOURCE / "build-bench"))).resolve()
    targets = ALL_TARGETS
    if args.only:
        targets = [t for t in ALL_TARGETS if t == "make-fixture" or any(t in TARGETS[g] for g in groups)]
    build_targets(build, targets, args.build is None)

    work = Path(tempfile.mkdtemp(prefix="corvane-bench.", dir=os.environ.get("TMPDIR")))
    if args.keep:
        log(f"Fixtures kept in {work}")
    try:
        bench = Bench(args, build, work)
        bench.prepare(groups)
        timed = {
            "scans": lambda: bench.time_scans(args.runs),
            "states": lambda: bench.time_states(args.runs),
            "verify-window": lambda: bench.time_verify_window(args.runs),
            "copy": lambda: bench.time_copy(args.copy_runs),
            "startup": lambda: bench.time_startup(args.runs),
            "verify": lambda: bench.time_verify(args.verify_runs),
            "second": lambda: bench.time_second(args.copy_runs),
            "rescue": lambda: bench.time_rescue(args.copy_runs),
            "cold": lambda: bench.time_cold(args.cold_runs, args.verify_runs),
            "slow": lambda: bench.time_slow(args.slow_runs),
            "restore-list": lambda: bench.time_restore_list(args.cold_runs),
        }
        for group in GROUPS:
            if group in groups:
                timed[group]()
        table, summary, _ = bench.table(groups)
        machine = "\n".join(machine_lines(work))
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)

    if out is not None:
        # Everything from the first second-level heading on is written by
        # hand; it is kept.
        analysis = ""
        if out.exists():
            text = out.read_text()
            found = re.search(r"^## ", text, re.M)
            if found:
                analysis = text[found.start():].rstrip("\n")
        document = f"# Performance\n\n{introduction(args)}\n\n{table}\n\n{summary}\n\nMachine:\n\n{machine}\n"
        if analysis:
            document += f"\n{analysis}\n"
        out.write_text(document)
    print()
    print(table)
    print()
    print(summary)
    print()
    print(machine)
    if out is not None:
        print()
        print(f"Written to {out}")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except BenchError as error:
        print(error, file=sys.stderr)
        sys.exit(1)
    except subprocess.CalledProcessError as error:
        print(f"failed ({error.returncode}): {' '.join(map(str, error.cmd))}", file=sys.stderr)
        sys.exit(1)
