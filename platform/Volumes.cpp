// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Volumes.h"

#include "platform/FolderListing.h"

#include "platform/RunTime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <QStringList>
#include <algorithm>

namespace {

// Where the desktop mounts cards and USB storage.
bool underMediaFolder(const QString &mountPoint)
{
    return mountPoint.startsWith(QLatin1String("/media/")) || mountPoint.startsWith(QLatin1String("/run/media/"));
}

// File systems that hold no user storage.
bool isPseudoFileSystem(const QByteArray &type)
{
    static const QSet<QByteArray> pseudo = {
        "proc",        "sysfs",           "devtmpfs",    "devpts",        "tmpfs",     "ramfs",
        "cgroup",      "cgroup2",         "securityfs",  "debugfs",       "tracefs",   "pstore",
        "bpf",         "configfs",        "fusectl",     "mqueue",        "hugetlbfs", "autofs",
        "binfmt_misc", "efivarfs",        "rpc_pipefs",  "nsfs",          "selinuxfs", "squashfs",
        "nfsd",        "fuse.gvfsd-fuse", "fuse.portal", "fuse.snapfuse", "overlay",   "rootfs",
    };
    return pseudo.contains(type);
}

bool underSystemFolder(const QString &mountPoint)
{
    static const QStringList system = {
        QStringLiteral("/proc/"), QStringLiteral("/sys/"),      QStringLiteral("/dev/"),
        QStringLiteral("/snap/"), QStringLiteral("/boot/efi/"),
    };
    for (const QString &prefix : system) {
        if (mountPoint.startsWith(prefix))
            return true;
    }
    // /run holds runtime state; only /run/media holds storage.
    return mountPoint.startsWith(QLatin1String("/run/")) && !underMediaFolder(mountPoint);
}

QByteArray readSysfsLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readLine().trimmed();
}

// sysfs says whether the block device can go away: its disk reports
// removable, or it hangs off USB or an MMC/SD host (a built-in SD reader
// reports removable 0). Only called for local /dev devices.
bool sysfsSaysRemovable(const QByteArray &device)
{
#ifdef Q_OS_LINUX
    const QString node = QFileInfo(QFile::decodeName(device)).canonicalFilePath();
    if (!node.startsWith(QLatin1String("/dev/")))
        return false;
    const QString blockName = node.mid(5);
    if (blockName.contains(u'/'))
        return false;
    const QString classEntry = QStringLiteral("/sys/class/block/") + blockName;
    const QString devicePath = QFileInfo(classEntry).canonicalFilePath();
    if (devicePath.isEmpty())
        return false;
    const QStringList chain = devicePath.split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : chain) {
        if (part.startsWith(QLatin1String("usb")) || part.startsWith(QLatin1String("mmc")))
            return true;
    }
    // A partition's "removable" flag lives on its parent disk.
    QString disk = devicePath;
    if (QFileInfo::exists(devicePath + QStringLiteral("/partition")))
        disk = QFileInfo(devicePath).path();
    return readSysfsLine(disk + QStringLiteral("/removable")) == "1";
#else
    Q_UNUSED(device);
    return false;
#endif
}

QString labelOf(const QStorageInfo &storage, const QString &mountPoint)
{
    const QString name = storage.name();
    if (!name.isEmpty())
        return name;
    if (underMediaFolder(mountPoint))
        return QDir(mountPoint).dirName();
    return {};
}

}  // namespace

QString Volume::displayText() const
{
    QString mountPoint = rootPath;
    if (mountPoint.size() > 1 && mountPoint.endsWith(u'/'))
        mountPoint.chop(1);
    if (label.isEmpty())
        return mountPoint;
    return mountPoint + QStringLiteral("  [") + label + u']';
}

bool OnlySimulatedVolumes()
{
    const QByteArray value = qgetenv(OnlySimulatedVolumesVariable);
    return !value.isEmpty() && value != "0";
}

QList<Volume> MountedVolumes()
{
    QList<Volume> volumes;
    const QList<QStorageInfo> mounted = OnlySimulatedVolumes() ? QList<QStorageInfo>() : QStorageInfo::mountedVolumes();
    for (const QStorageInfo &storage : mounted) {
        if (!storage.isValid())
            continue;
        const QString mountPoint = storage.rootPath();
        const bool isRoot = storage.isRoot() || mountPoint == QLatin1String("/");
        const QString withSlash = IncludeTrailingPathDelimiter(mountPoint);
        if (!isRoot && (isPseudoFileSystem(storage.fileSystemType()) || underSystemFolder(withSlash)))
            continue;
        const QByteArray device = storage.device();
        const bool localDevice = device.startsWith("/dev/");
        // Containers bind single files (/etc/hosts); only local mounts are
        // looked at again, a dead network mount must not be touched twice.
        if (!isRoot && localDevice && !QFileInfo(mountPoint).isDir())
            continue;

        Volume volume;
        volume.rootPath = withSlash;
        volume.label = labelOf(storage, withSlash);
        volume.removable = underMediaFolder(withSlash) || (localDevice && sysfsSaysRemovable(device));
        volume.ready = storage.isReady();
        volume.freeBytes = volume.ready ? storage.bytesAvailable() : -1;
        if (volume.freeBytes < 0)
            volume.ready = false;
        volumes.append(volume);
    }
    std::sort(volumes.begin(), volumes.end(), [](const Volume &a, const Volume &b) {
        const bool aRoot = a.rootPath == QLatin1String("/");
        const bool bRoot = b.rootPath == QLatin1String("/");
        if (aRoot != bRoot)
            return aRoot;
        return a.rootPath < b.rootPath;
    });
    volumes.append(ParseSimulatedVolumes(qEnvironmentVariable("CORVANE_SIMULATED_VOLUMES")));
    return volumes;
}

QList<Volume> ParseSimulatedVolumes(const QString &value)
{
    QList<Volume> volumes;
    const QStringList entries = value.split(u';', Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        const qsizetype equals = entry.indexOf(u'=');
        if (equals < 0)
            continue;
        QString path = entry.mid(equals + 1).trimmed();
        if (path.isEmpty())
            continue;
        // A leading ":" would make Qt look among its resources, not on disk.
        if (path.startsWith(u':'))
            path.prepend(QStringLiteral("./"));
        Volume volume;
        volume.label = entry.left(equals).trimmed();
        // Whether the path names a folder is the file system's answer, not
        // that of the cleaned text: "missing/../card" names no folder, and
        // "link/../card" names one beside the link's target.
        const QFileInfo given(path);
        const bool isFolder = given.isDir();
        QString root = QDir::cleanPath(given.absoluteFilePath());
        if (isFolder && QFileInfo(root).canonicalFilePath() != given.canonicalFilePath())
            root = given.canonicalFilePath();
        volume.rootPath = IncludeTrailingPathDelimiter(root);
        volume.removable = true;
        volume.simulated = true;
        volume.freeBytes = isFolder ? DiskFree(volume.rootPath) : -1;
        volume.ready = volume.freeBytes >= 0;
        volumes.append(volume);
    }
    return volumes;
}
