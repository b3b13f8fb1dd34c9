// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The volume serial of the FAT or exFAT file system that holds `path`, as
// the desktop shows it ("1A2B-3C4D"): what tells two cards of the same label
// apart. Empty when `path` is on another kind of file system (a folder that
// stands in for a card) or the serial cannot be read. Looked up through the
// desktop's /dev/disk/by-uuid, else read from the volume by libblkid (which
// needs read access to the device).
QString VolumeSerial(const QString &path);
