// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MountedImage.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes a file system image in a temporary folder, mounts it through a FUSE driver and can imitate
// a card being pulled out by killing that driver. mount() formats the image the first time, starts
// the driver, waits for the mount and looks up the driver's process, which pull() needs later.
// unmount() is the orderly way out, and the destructor uses it too. External programs go through
// run(), which leaves the reason for a failure in m_error. The image stays formatted between
// mounts, so mounting again brings back its contents.
constexpr int CommandTimeoutMs = 60'000;

// The formatting programs live in sbin, which a user's PATH may lack.
QString findProgram(const QString &name)
{
    // The usual PATH search goes first; an empty result after both searches means not installed.
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(
            name,
            {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    return found;
}

bool onOwnDevice(const QString &path)
{
    // A failing stat gives false, so false does not prove that no mount is left; unmount()
    // therefore asks deadMount() as well.
    struct stat self, parent;
    const QByteArray native = QFile::encodeName(path);
    const QByteArray above = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::stat(native.constData(), &self) == 0 && ::stat(above.constData(), &parent) == 0
        && self.st_dev != parent.st_dev;
}

// A FUSE mount whose driver has gone: every access fails with ENOTCONN.
bool deadMount(const QString &path)
{
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (dir) {
        ::closedir(dir);
        return false;
    }
    // Other errors, such as ENOENT for a missing folder, do not mean a dead mount.
    return errno == ENOTCONN;
}

// Takes the mount away now; the kernel lets go of it once nothing uses it.
bool detach(const QString &path, QString *error)
{
    if (::umount2(QFile::encodeName(path).constData(), MNT_DETACH) == 0)
        return true;
    *error = QStringLiteral("cannot detach the mount %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

}  // namespace

MountedImage::MountedImage(Kind kind, QString label, qint64 size)
    : m_kind(kind)
    , m_label(std::move(label))
    , m_size(size)
{
}

MountedImage::~MountedImage()
{
    if (m_mounted && !unmount())
        qWarning("could not unmount %s: %s", qPrintable(root()), qPrintable(m_error));
}

QString MountedImage::kindName(Kind kind)
{
    switch (kind) {
    case Kind::ExFat:
        return QStringLiteral("exFAT");
    case Kind::Ntfs:
        return QStringLiteral("NTFS");
    case Kind::Fat32:
        return QStringLiteral("FAT32");
    }
    return QString();
}

QString MountedImage::unavailableReason()
{
    if (::geteuid() != 0)
        return QStringLiteral("Mounting file system images needs root; run the tests as root (CI does).");
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        return QStringLiteral("/dev/fuse is not available, so no FUSE file system can be mounted here.");
    return QString();
}

bool MountedImage::run(const QString &program, const QStringList &arguments, const QString &package, QString *output)
{
    const QString path = findProgram(program);
    if (path.isEmpty()) {
        m_error = QStringLiteral("%1 is not installed (Debian package %2; scripts/deps.sh installs it)")
                      .arg(program, package);
        return false;
    }
    QProcess process;
    // The FUSE drivers go on in the background with these handles: files,
    // not pipes that nobody reads any more.
    process.setStandardInputFile(QProcess::nullDevice());
    // Each program has one log for both output streams, started afresh on each run.
    const QString log = m_dir.filePath(QStringLiteral("%1.log").arg(program));
    process.setStandardOutputFile(log);
    process.setStandardErrorFile(log, QIODevice::Append);
    process.start(path, arguments);
    // Waits only for the process started here. A driver that goes into the background ends this
    // process, and run() returns while the driver works on.
    const bool finished = process.waitForFinished(CommandTimeoutMs);
    QFile logFile(log);
    // Trimming removes the final newline, so that a printed label or device such as "/dev/loop0"
    // can be used as it is.
    const QString text =
        logFile.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(logFile.readAll()).trimmed() : QString();
    if (output)
        *output = text;
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (!finished)
            process.kill();
        // All four strings go in through a single arg() call, so a "%1" in the program's output is
        // not taken for a placeholder. Only the last 2000 characters of the log are kept.
        m_error =
            QStringLiteral("%1 %2 failed (%3): %4")
                .arg(program, arguments.join(u' '),
                     finished ? QStringLiteral("exit code %1").arg(process.exitCode()) : QStringLiteral("timed out"),
                     text.right(2000));
        return false;
    }
    return true;
}

bool MountedImage::format(const QString &image)
{
    QFile file(image);
    // A hole: the image costs no disk until it is written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(m_size)) {
        m_error = QStringLiteral("cannot make %1: %2").arg(image, file.errorString());
        return false;
    }
    file.close();
    bool formatted = false;
    switch (m_kind) {
    case Kind::ExFat: {
        QStringList arguments{QStringLiteral("-L"), m_label};
        // Without a positive cluster size, mkfs.exfat chooses its own.
        if (m_clusterSize > 0)
            arguments << QStringLiteral("-c") << QString::number(m_clusterSize);
        arguments << image;
        formatted = run(QStringLiteral("mkfs.exfat"), arguments, QStringLiteral("exfatprogs"));
        break;
    }
    case Kind::Ntfs:
        formatted =
            run(QStringLiteral("mkntfs"),
                {QStringLiteral("--force"), QStringLiteral("--quick"), QStringLiteral("--label"), m_label, image},
                QStringLiteral("ntfs-3g"));
        break;
    case Kind::Fat32:
        formatted = run(QStringLiteral("mkfs.vfat"),
                        {QStringLiteral("-F"), QStringLiteral("32"), QStringLiteral("-n"), m_label, image},
                        QStringLiteral("dosfstools"));
        break;
    }
    if (!formatted)
        return false;
    // The label is what tells a BR card from any other drive.
    QString label;
    if (!run(QStringLiteral("blkid"),
             {QStringLiteral("-o"), QStringLiteral("value"), QStringLiteral("-s"), QStringLiteral("LABEL"), image},
             QStringLiteral("util-linux"), &label))
        return false;
    // The comparison is exact, so a label that was stored cut or in other letter case fails here
    // instead of confusing a test later.
    if (label != m_label) {
        m_error =
            QStringLiteral("the %1 image is labelled \"%2\" instead of \"%3\"").arg(kindName(m_kind), label, m_label);
        return false;
    }
    // Set only after the label has been checked; after a failure the next mount() truncates the
    // image and formats it again.
    m_formatted = true;
    return true;
}

bool MountedImage::mount()
{
    if (m_mounted)
        return true;
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder: ") + m_dir.errorString();
        return false;
    }
    const QString image = m_dir.filePath(QStringLiteral("image"));
    if (!m_formatted && !format(image))
        return false;
    if (!QDir().mkpath(root())) {
        m_error = QStringLiteral("cannot make the mount point ") + root();
        return false;
    }

    switch (m_kind) {
    case Kind::ExFat: {
        // exfat-fuse wants a block device.
        QString device;
        // With --show, losetup prints the device it picked, which run() hands back in `device`.
        if (!run(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), image},
                 QStringLiteral("mount"), &device))
            return false;
        const bool mounted = run(QStringLiteral("mount.exfat-fuse"), {device, root()}, QStringLiteral("exfat-fuse"));
        // Detached at once: the kernel frees the loop device by itself when
        // the driver lets go of it, however the test ends.
        const QString mountError = m_error;
        // Runs whether or not the mount worked, so a failed mount does not keep the loop device.
        run(QStringLiteral("losetup"), {QStringLiteral("--detach"), device}, QStringLiteral("mount"));
        // A failed detach would have replaced m_error through run(); the message of the mount
        // itself is the one to report.
        m_error = mountError;
        if (!mounted)
            return false;
        break;
    }
    case Kind::Ntfs:
        if (!run(QStringLiteral("ntfs-3g"), {image, root()}, QStringLiteral("ntfs-3g")))
            return false;
        break;
    case Kind::Fat32:
        if (!run(QStringLiteral("fusefat"), {QStringLiteral("-o"), QStringLiteral("rw+"), image, root()},
                 QStringLiteral("fusefat")))
            return false;
        break;
    }
    m_mounted = true;  // from here on the destructor unmounts, whatever follows
    if (!waitUntilMounted()) {
        m_error = QStringLiteral("%1 did not appear as a mount at %2").arg(kindName(m_kind), root());
        return false;
    }
    // Finding no driver does not fail the mount, since only pull() needs the process.
    m_driver = findDriver();
    return true;
}

qint64 MountedImage::findDriver() const
{
    // The driver went into the background under a process of its own; it
    // is the one whose command line names this image's mount point.
    const QByteArray mountPoint = QFile::encodeName(root());
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : processes) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        // Entries of /proc without a numeric name are not processes, and the test's own process
        // must never become the one that pull() kills.
        if (!number || pid == ::getpid())
            continue;
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // The arguments in cmdline are separated by NUL bytes. Comparing whole arguments keeps
        // "/tmp/a/mnt" from matching a driver that serves "/tmp/a/mnt2".
        if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().split('\0').contains(mountPoint))
            return pid;
    }
    return 0;
}

bool MountedImage::pull(AfterPull after)
{
    if (!m_mounted) {
        m_error = QStringLiteral("nothing is mounted at %1 to pull out").arg(root());
        return false;
    }
    // This check must come before kill(): a process id of 0 would signal the whole process group
    // of the test.
    if (m_driver <= 0) {
        m_error = QStringLiteral("the process of the driver serving %1 was not found").arg(root());
        return false;
    }
    if (::kill(pid_t(m_driver), SIGKILL) != 0) {
        m_error = QStringLiteral("cannot stop the driver (process %1): %2")
                      .arg(m_driver)
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Forgotten at once, because the system may give the number to another process; a second
    // pull() then stops at the check above instead of killing a stranger.
    m_driver = 0;
    // Its end cuts the FUSE connection; from then on the mount is dead.
    QDeadlineTimer deadline(CommandTimeoutMs);
    // kill() only sends the signal, so the mount may answer for a moment longer. Waiting here
    // means that a caller who gets true meets a mount that already fails.
    while (!deadMount(root())) {
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("the mount %1 still answers after its driver was stopped").arg(root());
            return false;
        }
        QThread::msleep(5);
    }
    // m_mounted stays true here, so unmount() or the destructor still takes the dead mount away.
    if (after == AfterPull::MountLeftDead)
        return true;
    if (!detach(root(), &m_error))
        return false;
    // With the mount detached, unmount() has nothing left to do, and mount() can put the same
    // formatted image back in.
    m_mounted = false;
    return true;
}

bool MountedImage::waitUntilMounted()
{
    // The drivers mount before they go into the background; this only
    // covers one that returns a moment early.
    QDeadlineTimer deadline(CommandTimeoutMs);
    // Until the driver's mount appears, the folder is on the same device as its parent.
    while (!onOwnDevice(root())) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

bool MountedImage::unmount()
{
    if (!m_mounted)
        return true;
    if (onOwnDevice(root())) {
        const QString mountPoint = root();
        // Tries fusermount first and then plain umount; both refuse while something still uses the
        // mount.
        if (!run(QStringLiteral("fusermount"), {QStringLiteral("-u"), mountPoint}, QStringLiteral("fuse3"))
            && !run(QStringLiteral("umount"), {mountPoint}, QStringLiteral("mount"))) {
            // Busy: detach it now; the kernel finishes once the last user lets go.
            const QString error = m_error;
            if (!run(QStringLiteral("umount"), {QStringLiteral("--lazy"), mountPoint}, QStringLiteral("mount")))
                return false;
            // The call still succeeds after a lazy unmount, but m_error keeps telling why the
            // ordinary one did not work.
            m_error = error;
        }
    } else if (deadMount(root()) && !detach(root(), &m_error)) {
        return false;  // a driver that went away left its mount behind
    }
    // Also reached when the path is neither mounted nor dead, which counts as already unmounted.
    m_mounted = false;
    m_driver = 0;
    return true;
}

Volume MountedImage::volume() const
{
    Volume volume;
    // Volume paths here end in a slash, which root() does not have.
    volume.rootPath = root() + u'/';
    volume.label = m_label;
    volume.removable = true;
    volume.ready = true;
    return volume;
}
