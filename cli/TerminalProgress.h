// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/BackupVerification.h"
#include "transfer/FolderCopier.h"

#include <QElapsedTimer>
#include <QString>
#include <atomic>
#include <cstdio>

// Ctrl-C (SIGINT), SIGTERM or SIGHUP while a transfer runs: the first one
// asks the copy to stop through its cancel path (so that nothing half-made
// is kept); a second one of the same kind ends the program the usual way.
namespace Interrupt {
void install();
bool requested();
// The same request as a flag that work running on its own can watch.
const std::atomic_bool *flag();
}  // namespace Interrupt

// The one progress line of a running copy on stderr, redrawn in place:
// song, bytes, speed and time left. Shown only when stderr is a terminal.
class TerminalProgress
{
public:
    explicit TerminalProgress(QString song);
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress &) = delete;
    TerminalProgress &operator=(const TerminalProgress &) = delete;

    void update(const CopyProgress &progress);
    // A backup check: the backup, bytes read of all, speed and time left.
    void update(const VerificationProgress &progress);
    // Clears the line so that what follows starts on a clean one.
    void finish();

    static bool stderrIsTerminal();

private:
    bool due();
    void draw(QString line);

    QString m_song;
    QElapsedTimer m_clock;
    qint64 m_lastShownMs = -1;
    int m_lastWidth = 0;
    bool m_shown;
};
