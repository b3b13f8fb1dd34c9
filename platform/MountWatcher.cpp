// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MountWatcher.h"

#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

// Watches the kernel's mount table through a notifier on one open descriptor and emits
// mountsChanged after re-reading the table. If the table cannot be opened, there is no notifier
// and the object stays silent.
MountWatcher::MountWatcher(QObject *parent) : QObject(parent)
{
#ifdef Q_OS_LINUX
    m_fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    readMountTable();
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Exception, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        // The mark stays until the table is read again from its start.
        readMountTable();
        emit mountsChanged();
    });
#endif
}

MountWatcher::~MountWatcher()
{
#ifdef Q_OS_LINUX
    // The notifier goes first, so that it does not watch a descriptor that is already closed.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

void MountWatcher::readMountTable()
{
#ifdef Q_OS_LINUX
    char buffer[16384];
    ::lseek(m_fd, 0, SEEK_SET);
    while (::read(m_fd, buffer, sizeof buffer) > 0) { }
#endif
}
