// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Volumes.h"

#include <QString>
#include <QTemporaryDir>

// A small file system image of a real kind, made in a temporary folder and
// mounted through the driver a user's desktop would use: exFAT through
// exfat-fuse (over a loop device, which it needs), NTFS through ntfs-3g,
// FAT32 through fusefat. Mounting needs root and /dev/fuse. Unmounted again
// when the object goes, also when the test failed half-way (a pulled disk's
// dead mount too); an exFAT image's loop device goes with its driver.
class MountedImage
{
public:
    enum class Kind { ExFat, Ntfs, Fat32 };
    static constexpr qint64 DefaultSize = qint64(64) << 20;

    MountedImage(Kind kind, QString label, qint64 size = DefaultSize);
    ~MountedImage();
    MountedImage(const MountedImage &) = delete;
    MountedImage &operator=(const MountedImage &) = delete;

    // Why this machine cannot mount images at all (not root, no /dev/fuse);
    // empty when it can. A missing program is no reason to skip: mount()
    // fails and names the package.
    static QString unavailableReason();

    // Formats the image with the label the first time, and mounts it;
    // false with error() set. Mounting again after unmount() shows what
    // reached the image.
    bool mount();
    // Unmounts; true when nothing is mounted any more.
    bool unmount();
    bool isMounted() const { return m_mounted; }
    // The disk pulled out while it is in use: its driver loses the device
    // and ends, as a FUSE driver does when a USB disk goes, so that every
    // file open on the mount and every new access fails (ENOTCONN). Then
    // the desktop takes the dead mount away, leaving the empty mount point
    // (MountRemoved), or has not got to it yet (MountLeftDead: still
    // isMounted(), and unmount() or the destructor takes it away). Starts
    // no process, so a copy's worker thread may call it between two blocks.
    // mount() plugs the disk in again, with what reached the image. False
    // with error() set when the disk could not be pulled.
    enum class AfterPull { MountRemoved, MountLeftDead };
    bool pull(AfterPull after = AfterPull::MountRemoved);

    // The mount point, without trailing separator.
    QString root() const { return m_dir.filePath(QStringLiteral("mnt")); }
    QString label() const { return m_label; }
    QString error() const { return m_error; }
    // A removable, ready volume of that root and label, as the drive list
    // shows a card.
    Volume volume() const;

    static QString kindName(Kind kind);

    // The cluster size an exFAT image is formatted with (before mount());
    // mkfs.exfat's own choice by default.
    void setExFatClusterSize(qint64 bytes) { m_clusterSize = bytes; }

private:
    bool format(const QString &image);
    bool run(const QString &program, const QStringList &arguments, const QString &package, QString *output = nullptr);
    bool waitUntilMounted();
    // The process of the FUSE driver that serves root(); 0 when none is found.
    qint64 findDriver() const;

    Kind m_kind;
    QString m_label;
    qint64 m_size;
    QTemporaryDir m_dir;
    QString m_error;
    bool m_formatted = false;
    bool m_mounted = false;
    qint64 m_clusterSize = 0;
    qint64 m_driver = 0;  // the driver's process while mounted
};

// Skips the running test when images cannot be mounted here, fails it when
// mounting goes wrong.
#define MOUNT_OR_SKIP(image)                                                                                           \
    do {                                                                                                               \
        if (const QString reason = MountedImage::unavailableReason(); !reason.isEmpty())                               \
            QSKIP(qPrintable(reason));                                                                                 \
        QVERIFY2((image).mount(), qPrintable((image).error()));                                                        \
    } while (false)
