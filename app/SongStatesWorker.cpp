// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SongStatesWorker.h"

#include <QCoreApplication>
#include <QLocale>

SongStatesWorker::SongStatesWorker(QObject *parent) : QObject(parent) { }

SongStatesWorker::~SongStatesWorker()
{
    m_pending.reset();
    m_cancel = true;
    if (m_thread)
        m_thread->wait();
}

void SongStatesWorker::request(const QString &songsDir, const std::vector<SongListItem> &songs,
                               const QString &libraryDir, const QString &secondPlace)
{
    m_pending = Request{songsDir, songs, libraryDir, secondPlace};
    if (m_thread)
        m_cancel = true;  // its results would be stale; finished() starts this one
    else
        startNext();
}

void SongStatesWorker::startNext()
{
    Request work = std::move(*m_pending);
    m_pending.reset();
    m_cancel = false;
    m_runningSongsDir = work.songsDir;
    m_thread.reset(QThread::create([this, work = std::move(work), seam = m_seam] {
        if (seam)
            seam();
        SongStateOptions options;
        options.cancelled = [this] { return m_cancel.load(); };
        options.secondPlace = work.secondPlace;
        m_results = ComputeSongStates(work.songsDir, work.songs, work.libraryDir, options);
    }));
    // Queued to this object's thread: the results are read there.
    connect(m_thread.get(), &QThread::finished, this, &SongStatesWorker::finished, Qt::QueuedConnection);
    m_thread->start(QThread::LowPriority);
}

void SongStatesWorker::finished()
{
    if (!m_thread)
        return;
    m_thread->wait();
    m_thread.reset();
    if (m_pending) {
        startNext();
        return;
    }
    const std::vector<SongStateResult> results = std::move(m_results);
    m_results.clear();
    emit ready(m_runningSongsDir, results);
}

QString SongStateToolTip(const SongStateResult &state)
{
    const QLocale locale;
    //: Added to a song's state in its tooltip after the backup's name. %1 is the backup's date and time.
    const QString on = state.backupDate.isValid()
        ? QCoreApplication::translate("SongStateToolTip", " on %1")
              .arg(locale.toString(state.backupDate.toLocalTime(), QLocale::ShortFormat))
        : QString();
    QString text;
    switch (state.state) {
    case SongState::BackedUp:
        //: A card song's tooltip. %1 is the backup's folder name, %2 " on <date>" or nothing.
        text = QCoreApplication::translate("SongStateToolTip", "Backed up as \"%1\"%2").arg(state.backupName, on);
        break;
    case SongState::ChangedSinceBackup:
        //: A card song's tooltip. %1 is the backup's folder name, %2 " on <date>" or nothing.
        text = QCoreApplication::translate("SongStateToolTip", "Changed since it was backed up as \"%1\"%2")
                   .arg(state.backupName, on);
        break;
    case SongState::NotBackedUp:
        //: A card song's tooltip.
        text = QCoreApplication::translate("SongStateToolTip", "Not backed up");
        break;
    case SongState::MaybeBackedUp:
        //: A card song's tooltip. %1 is the backup's folder name, %2 " on <date>" or nothing.
        text = QCoreApplication::translate(
                   "SongStateToolTip",
                   "Maybe backed up as \"%1\"%2: that backup holds files of the same names, sizes and "
                   "times, but nothing shows that it was made of this song, so only its bytes could tell. "
                   "Back this song up to be sure.")
                   .arg(state.backupName, on);
        break;
    case SongState::BackupDamaged:
        //: A card song's tooltip. %1 is the backup's folder name, %2 " on <date>" or nothing.
        text = QCoreApplication::translate(
                   "SongStateToolTip",
                   "Its backup \"%1\"%2 is damaged: files are missing or have another size than when it "
                   "was made. Back this song up again.")
                   .arg(state.backupName, on);
        break;
    case SongState::BackedUpOnCardOnly:
        //: A card song's tooltip. %1 is the backup's folder name, %2 " on <date>" or nothing.
        text = QCoreApplication::translate(
                   "SongStateToolTip",
                   "Backed up as \"%1\"%2 only in a library on this card: initializing the card "
                   "erases that backup with the song. Choose a library folder on the computer in Preferences.")
                   .arg(state.backupName, on);
        break;
    case SongState::SecondCopyPending:
        //: A card song's tooltip. %1 is the backup's folder name, %2 " on <date>" or nothing, %3 why the second copy
        //: is missing (a sentence or two).
        text = QCoreApplication::translate("SongStateToolTip",
                                           "Backed up as \"%1\"%2, but only in the library: its second copy is "
                                           "pending. %3\nFile > Update Second Copy makes it.")
                   .arg(state.backupName, on, state.secondCopyProblem);
        break;
    case SongState::Rescued:
        //: A card song's tooltip. %1 is the backup's folder name, %2 " on <date>" or nothing, %3 "rescued, 12 KB
        //: unreadable in 2 files".
        text = QCoreApplication::translate(
                   "SongStateToolTip",
                   "Its backup \"%1\"%2 was rescued from a failing card and is not complete (%3). Back this song up "
                   "again: a later read may give all of it.")
                   .arg(state.backupName, on, RescuedStateText(state));
        break;
    }
    if (!state.problem.isEmpty())
        text += QStringLiteral("\n") + state.problem;
    return text;
}
