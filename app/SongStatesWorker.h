// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card/CardInfo.h"
#include "library/SongStates.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Tells the card songs' states off the main thread, so that a large card or
// library never holds the window up. Only the latest request counts: a
// newer one cancels the one running, and only its results are reported.
class SongStatesWorker : public QObject
{
    Q_OBJECT
public:
    explicit SongStatesWorker(QObject *parent = nullptr);
    ~SongStatesWorker() override;

    // `secondPlace` as in SongStateOptions.
    void request(const QString &songsDir, const std::vector<SongListItem> &songs, const QString &libraryDir,
                 const QString &secondPlace = {});
    // Test seam: called on the worker before each request's states are worked out.
    void setSeam(std::function<void()> seam) { m_seam = std::move(seam); }
    // True while a request has not been answered yet.
    bool busy() const { return bool(m_thread) || m_pending.has_value(); }

signals:
    // The states of the latest request's songs, in its order.
    void ready(const QString &songsDir, const std::vector<SongStateResult> &states);

private:
    struct Request {
        QString songsDir;
        std::vector<SongListItem> songs;
        QString libraryDir;
        QString secondPlace;
    };
    void startNext();
    void finished();

    std::optional<Request> m_pending;
    std::unique_ptr<QThread> m_thread;
    QString m_runningSongsDir;
    std::vector<SongStateResult> m_results;
    std::atomic_bool m_cancel{false};
    std::function<void()> m_seam;
};

// The tooltip of a card song's row: "Backed up as "Night" on 5/1/24 10:00 AM",
// "Changed since it was backed up as "Night" on …", "Not backed up",
// "Maybe backed up as …" or "Its backup "Night" … is damaged: …".
QString SongStateToolTip(const SongStateResult &state);
