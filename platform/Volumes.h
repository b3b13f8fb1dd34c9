// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// A mounted storage volume: what a drive letter stands for on Windows.
struct Volume {
    QString rootPath;        // mount point, ending in "/"
    QString label;           // volume label; may be empty
    bool removable = false;  // its disk can go away (card reader, USB)
    bool ready = false;      // can be read now
    qint64 freeBytes = -1;   // bytes available to the user, -1 when unknown
    bool simulated = false;  // from CORVANE_SIMULATED_VOLUMES

    // The text shown in the drive list: mount point and label.
    QString displayText() const;
};

// Every mounted storage volume (pseudo file systems left out), "/" first and
// then by mount point, followed by the simulated volumes of
// CORVANE_SIMULATED_VOLUMES in the order given. When
// OnlySimulatedVolumes() holds, the simulated volumes alone.
QList<Volume> MountedVolumes();

// The switch that keeps the machine's own volumes out of the list: set
// (to anything but "" or "0") for the tests and the benchmark, so that they
// see only the folders they made and never write to a card that happens to
// be attached.
inline constexpr char OnlySimulatedVolumesVariable[] = "CORVANE_ONLY_SIMULATED_VOLUMES";
bool OnlySimulatedVolumes();

// Parses "LABEL=PATH;LABEL=PATH". Entries without "=" or with an empty path
// are ignored. A path that does not exist is a volume that is not ready.
QList<Volume> ParseSimulatedVolumes(const QString &value);

// Where the volume list comes from; the window asks it each time the drive
// list is opened. Tests hand their own list.
class VolumeSource
{
public:
    virtual ~VolumeSource() = default;
    virtual QList<Volume> volumes() = 0;
};

// The machine's volumes plus the simulated ones.
class SystemVolumeSource : public VolumeSource
{
public:
    QList<Volume> volumes() override { return MountedVolumes(); }
};
