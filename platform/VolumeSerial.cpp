// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/VolumeSerial.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

// libblkid (Debian: libblkid-dev), where it is installed.
#if defined(Q_OS_LINUX) && __has_include(<blkid/blkid.h>)
#define CORVANE_HAVE_BLKID 1
#include <blkid/blkid.h>
#endif

namespace {

// The kinds a recorder's card is formatted with, as the kernel and the FUSE
// drivers name them (exfat-fuse and ntfs-3g show as "fuseblk").
bool isCardFileSystem(const QByteArray &type)
{
    const QByteArray lower = type.toLower();
    return lower == "vfat" || lower == "msdos" || lower == "exfat" || lower == "fuseblk" || lower == "fuse.exfat"
        || lower == "fusefat" || lower == "fuse.fusefat";
}

// Each link in by-uuid is named after a volume's UUID and leads to its device node. With both
// sides resolved, a link "1A2B-3C4D" to /dev/sdb1 matches the device /dev/sdb1 and gives
// "1A2B-3C4D".
QString serialFromUdev(const QString &device)
{
    const QString target = QFileInfo(device).canonicalFilePath();
    // An empty target would equal the empty path of a dangling link and return that link's name.
    if (target.isEmpty())
        return {};
    const QDir byUuid(QStringLiteral("/dev/disk/by-uuid"));
    // QDir::System is needed because the links lead to block devices, which QDir::Files alone
    // leaves out.
    for (const QFileInfo &link : byUuid.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (link.canonicalFilePath() == target)
            return link.fileName();
    }
    return {};
}

QString serialFromSuperblock(const QString &device)
{
#ifdef CORVANE_HAVE_BLKID
    blkid_probe probe = blkid_new_probe_from_filename(QFile::encodeName(device).constData());
    if (!probe)
        return {};
    blkid_probe_enable_superblocks(probe, 1);
    blkid_probe_set_superblocks_flags(probe, BLKID_SUBLKS_UUID);
    QString serial;
    const char *value = nullptr;
    // Only 0 means one clear result; nothing found, an ambiguous result and an error all leave the
    // serial empty.
    if (blkid_do_safeprobe(probe) == 0 && blkid_probe_lookup_value(probe, "UUID", &value, nullptr) == 0 && value)
        serial = QString::fromLatin1(value);
    // `value` points into the probe's own memory, so it is copied into `serial` before the probe
    // is freed.
    blkid_free_probe(probe);
    return serial;
#else
    Q_UNUSED(device);
    return {};
#endif
}

}  // namespace

QString VolumeSerial(const QString &path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid() || !isCardFileSystem(storage.fileSystemType()))
        return {};
    const QString device = QString::fromLocal8Bit(storage.device());
    // A source that is not an absolute path, or no longer exists, has no device node to look up.
    if (!device.startsWith(u'/') || !QFileInfo::exists(device))
        return {};
    QString serial = serialFromUdev(device);
    if (serial.isEmpty())
        serial = serialFromSuperblock(device);
    return serial.toUpper();
}
