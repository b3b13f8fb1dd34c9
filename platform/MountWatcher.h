// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// Tells when the system's mounts change (a card plugged in or pulled out).
// On Linux the kernel marks /proc/self/mountinfo with an exceptional
// condition on poll when the mount table changes, so nothing polls on a
// timer. Elsewhere it never signals.
class MountWatcher : public QObject
{
    Q_OBJECT
public:
    explicit MountWatcher(QObject *parent = nullptr);
    ~MountWatcher() override;

signals:
    void mountsChanged();

private:
    void readMountTable();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
