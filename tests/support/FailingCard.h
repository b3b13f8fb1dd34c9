// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QProcess;

// A card whose reads fail where a test says, seen by the kernel as a real
// mount: tests/faults/corvane_failing_card.c serving the folder folder()
// at root(). The copy engine's own reads (splice, read) meet its EIO as
// they would on a worn card. Mounting needs root and /dev/fuse.
class FailingCard
{
public:
    FailingCard();
    ~FailingCard();
    FailingCard(const FailingCard &) = delete;
    FailingCard &operator=(const FailingCard &) = delete;

    // Why this machine cannot mount it; empty when it can.
    static QString unavailableReason();

    // Where the card's files are put before mount() (a plain folder).
    QString folder() const { return m_dir.filePath(QStringLiteral("files")); }
    // The mount point, without trailing separator.
    QString root() const { return m_dir.filePath(QStringLiteral("mnt")); }

    // Reads of `path` (relative to folder(), "/" between folders) that touch
    // [offset, offset + length) fail; with `times` >= 0, only that many.
    void addBadRange(const QString &path, qint64 offset, qint64 length, int times = -1);
    // Every read fails once `bytes` of file contents have been served.
    void diesAfter(qint64 bytes) { m_diesAfter = bytes; }

    // Mounts with the faults set so far; false with error() set.
    bool mount();
    bool unmount();
    QString error() const { return m_error; }

    // How many reads of `path` touched [offset, offset + length) (with
    // `longest`, only reads of at most that many bytes), and how many bytes
    // of `path` were asked for in all.
    int readsOf(const QString &path, qint64 offset, qint64 length, qint64 longest = -1) const;
    qint64 bytesAskedOf(const QString &path) const;

private:
    QTemporaryDir m_dir;
    QStringList m_arguments;
    qint64 m_diesAfter = -1;
    QProcess *m_process = nullptr;
    QString m_error;
};
