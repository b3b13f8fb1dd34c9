// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/BackupVerification.h"

#include <QString>

class FolderListing;

// The quick check of a backup, from listings alone: no file is read. It
// finds a manifest that cannot be read and every file the manifest records
// that is missing, of another kind or of another size (what makes a song's
// backup damaged in the song states too). It cannot see bytes changed in
// place: a restore compares every byte it reads with the manifest, and
// VerifyBackups reads them all.
//
// Status: Intact when every recorded file is there with its size (nothing
// more is known), Damaged with the damage found, WithoutManifest, Empty for
// a manifest that records no file, NotChecked with the reason when the
// folder cannot be listed.
BackupVerdict CheckBackupListing(const QString &backupName, const FolderListing &backupFolder);
