// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TerminalProgress.h"

#include "cli/VisibleText.h"
#include "common/TextHelpers.h"

#include <QCoreApplication>
#include <atomic>
#include <csignal>

#ifdef Q_OS_WIN
#include <io.h>
#define CORVANE_ISATTY _isatty
#define CORVANE_FILENO _fileno
#else
#include <unistd.h>
#define CORVANE_ISATTY isatty
#define CORVANE_FILENO fileno
#endif

namespace {

// Lock-free, so that the signal handler may set it.
std::atomic_bool interruptFlag{false};
static_assert(std::atomic_bool::is_always_lock_free);

extern "C" void onInterrupt(int signalNumber)
{
    interruptFlag.store(true);
    // A second signal is not ignored: a copy stuck on a dead card can still
    // be stopped, and what it leaves is a staging folder, removed next time.
    std::signal(signalNumber, SIG_DFL);
}

// Copying and then reading back count as one run of twice the bytes, so
// that the line moves forward through both phases.
qint64 doneOfBoth(const CopyProgress &progress)
{
    return progress.phase == CopyProgress::Phase::Copying ? progress.bytesDone
                                                          : progress.bytesTotal + progress.bytesDone;
}

QString megabytes(qint64 bytes)
{
    return QStringLiteral("%1 MB").arg(double(bytes) / 1'000'000.0, 0, 'f', 1);
}

// A closed terminal ignored from the start stays ignored: under nohup it
// must not stop the copy.
void catchHangUp(int signalNumber)
{
    if (std::signal(signalNumber, onInterrupt) == SIG_IGN)
        std::signal(signalNumber, SIG_IGN);
}

}  // namespace

void Interrupt::install()
{
    // Ctrl-C, a kill or a shutdown (SIGTERM) and a closed terminal (SIGHUP)
    // all take the copy's cancel path: nothing half-made is kept.
    std::signal(SIGINT, onInterrupt);
#ifdef SIGTERM
    std::signal(SIGTERM, onInterrupt);
#endif
#ifdef SIGHUP
    catchHangUp(SIGHUP);
#endif
}

bool Interrupt::requested()
{
    return interruptFlag.load();
}

const std::atomic_bool *Interrupt::flag()
{
    return &interruptFlag;
}

TerminalProgress::TerminalProgress(QString song) : m_song(VisibleText(song)), m_shown(stderrIsTerminal())
{
    m_clock.start();
}

TerminalProgress::~TerminalProgress()
{
    finish();
}

bool TerminalProgress::stderrIsTerminal()
{
    return CORVANE_ISATTY(CORVANE_FILENO(stderr)) != 0;
}

bool TerminalProgress::due()
{
    if (!m_shown)
        return false;
    const qint64 now = m_clock.elapsed();
    // A few redraws a second are enough to read, and cost the work nothing.
    if (m_lastShownMs >= 0 && now - m_lastShownMs < 250)
        return false;
    m_lastShownMs = now;
    return true;
}

void TerminalProgress::update(const CopyProgress &progress)
{
    if (!due())
        return;
    const qint64 now = m_clock.elapsed();

    const qint64 total = 2 * progress.bytesTotal;
    const qint64 done = doneOfBoth(progress);
    const double seconds = double(now) / 1000.0;
    const double speed = seconds > 0.5 ? double(done) / seconds : 0.0;
    QString line;
    if (progress.phase == CopyProgress::Phase::Copying)
        //: A copy's progress line: %1 is the song, %2 and %3 amounts with their unit ("12.5 MB").
        line = QCoreApplication::translate("CommandLine", "%1: copying %2 of %3");
    else
        //: A copy's progress line while the copy is read back: %1 is the song, %2 and %3 amounts with their unit
        //: ("12.5 MB").
        line = QCoreApplication::translate("CommandLine", "%1: verifying %2 of %3");
    line = line.arg(m_song, megabytes(progress.bytesDone), megabytes(progress.bytesTotal));
    if (progress.bytesLost > 0)
        //: Goes on a progress line of a rescue: %1 is an amount with its unit ("12.5 MB") that could not be read.
        line += QCoreApplication::translate("CommandLine", ", %1 could not be read").arg(megabytes(progress.bytesLost));
    if (speed > 0) {
        //: Goes on a progress line: the speed; %1 is an amount with its unit ("12.5 MB").
        line += QCoreApplication::translate("CommandLine", ", %1/s").arg(megabytes(qint64(speed)));
        //: Goes on a progress line: the time still needed; %1 is minutes and seconds ("1:15").
        line += QCoreApplication::translate("CommandLine", ", %1 left")
                    .arg(ElapsedTimeText(qint64(double(total - done) / speed + 0.5)));
    }
    draw(line);
}

void TerminalProgress::update(const VerificationProgress &progress)
{
    if (!due())
        return;
    const double seconds = double(m_clock.elapsed()) / 1000.0;
    const double speed = seconds > 0.5 ? double(progress.bytesDone) / seconds : 0.0;
    QString backup = VisibleText(progress.backupName);
    if (progress.folder == 1)
        //: A backup in the check's progress line while its copy in the second place is read; %1 is its name.
        backup = QCoreApplication::translate("CommandLine", "%1 in the second place").arg(backup);
    //: The check's progress line: %1 is the backup, %2 its number, %3 how many there are, %4 and %5 amounts with
    //: their unit ("12.5 MB").
    QString line = QCoreApplication::translate("CommandLine", "%1 (%2 of %3): checking %4 of %5")
                       .arg(backup)
                       .arg(qMin(progress.backupsDone + 1, progress.backupsTotal))
                       .arg(progress.backupsTotal)
                       .arg(megabytes(progress.bytesDone), megabytes(progress.bytesTotal));
    if (speed > 0) {
        line += QCoreApplication::translate("CommandLine", ", %1/s").arg(megabytes(qint64(speed)));
        line += QCoreApplication::translate("CommandLine", ", %1 left")
                    .arg(ElapsedTimeText(qint64(double(progress.bytesTotal - progress.bytesDone) / speed + 0.5)));
    }
    draw(line);
}

void TerminalProgress::draw(QString line)
{
    const int width = int(line.size());
    if (width < m_lastWidth)
        line += QString(m_lastWidth - width, u' ');
    m_lastWidth = width;
    std::fputs(("\r" + line).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

void TerminalProgress::finish()
{
    if (!m_shown || m_lastWidth == 0)
        return;
    std::fputs(("\r" + QString(m_lastWidth, u' ') + "\r").toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    m_lastWidth = 0;
}
