// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Messages.h"
#include "platform/Volumes.h"

#include <QList>
#include <QString>
#include <functional>
#include <utility>

// Collects messages instead of showing them, for tests that check what was said.
class RecordingMessagePresenter : public MessagePresenter
{
public:
    struct Message {
        Kind kind;
        QString text;
    };
    void show(Kind kind, const QString &text) override
    {
        messages.append({kind, text});
        if (shown)
            shown(kind, text);
    }
    QList<Message> messages;
    // Runs as each box is shown, while it would be on the screen.
    std::function<void(Kind, const QString &)> shown;
};

// A fixed list of volumes. Readiness and free bytes are read again from the
// root path each time unless `liveStatus` is false.
class FixedVolumeSource : public VolumeSource
{
public:
    explicit FixedVolumeSource(QList<Volume> list, bool liveStatus = true)
        : m_list(std::move(list))
        , m_liveStatus(liveStatus)
    {
    }
    QList<Volume> volumes() override;
    QList<Volume> &list() { return m_list; }

private:
    QList<Volume> m_list;
    bool m_liveStatus;
};
