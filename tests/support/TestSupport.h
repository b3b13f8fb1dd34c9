// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Shared by every test program.
namespace TestSupport {

// Makes the test independent of the machine: an English locale (so that
// "1,000 KB" and "0.51 MB" are what the tests expect), a check that HOME
// and XDG_CONFIG_HOME point into the build tree, not at the real ones, and
// a volume list of the simulated volumes only (CORVANE_ONLY_SIMULATED_VOLUMES,
// which the programs a test starts inherit).
void initTestEnvironment();

// Fails the running test with `what`: a fixture that could not be built
// must not let a test pass on a world it did not make. When the test has
// already failed (or none runs) it only warns, keeping the first message.
void failTest(const QString &what);

// The fixture builders below fail the running test when they cannot do
// their work, and return false then.

// Writes `bytes` to `path`, creating missing parent folders.
bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);
// A file of `size` bytes that takes no disk (a hole); for sizes above 4 GiB.
bool makeSparseFile(const QString &path, qint64 size);
bool makeDir(const QString &path);
// Sets the last-modified (and access) time of a file or folder, to the
// millisecond.
bool setModified(const QString &path, const QDateTime &time);
// Makes a named pipe.
bool makeFifo(const QString &path);

// The fault shim (tests/faults/corvane_fault.c) when ctest preloads it into
// the test: arm() takes a fault such as "eacces:open:<path part>" (null
// disarms), hits() counts the faults that fired. record(true) starts a new
// log of the changes, flushes, renames, reads and cache drops made from then
// on; recorded() returns it, one call a line: "fsync <path>",
// "rename <from> -> <to>", "drop <path>" (see corvane_fault.c).
struct FaultShim {
    int (*arm)(const char *fault) = nullptr;
    int (*hits)() = nullptr;
    int (*recordCalls)(int on) = nullptr;
    int (*recordedCalls)(char *buffer, int size) = nullptr;
    bool loaded() const { return arm && hits && recordCalls && recordedCalls; }
    void record(bool on) const { recordCalls(on ? 1 : 0); }
    QStringList recorded() const;
};
FaultShim faultShim();

// Which of `files` (absolute, canonical paths) a log of the shim shows read
// from memory rather than from their medium, each with why: after its last
// write a file must be written out (sync_file_range or a flush), then its
// cached pages dropped, before its bytes are read; or be read through a
// descriptor opened with O_DIRECT. A file never read is named too.
QStringList readFromMemory(const QStringList &calls, const QStringList &files);

// The names of a folder's entries (hidden ones too), sorted by name.
QStringList entriesOf(const QString &folder);

// The names and bytes of every entry of a tree (hidden ones too), to prove
// that a tree was not changed; files named `leftOut` are left out.
QByteArray snapshot(const QString &folder, const QStringList &leftOut = {});
// The same of a library, leaving out the restore records: a restore that
// succeeds adds its record beside its backup, and changes nothing else.
QByteArray snapshotBesideRestoreRecords(const QString &library);

// True when both trees hold the same entries with the same bytes; on a
// difference `why` names the first one.
bool treesEqual(const QString &a, const QString &b, QString *why = nullptr);

}  // namespace TestSupport
