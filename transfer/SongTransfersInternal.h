// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What BackupJob and RestoreJob share inside the core.

#include "platform/FileCopy.h"
#include "transfer/SongTransfers.h"

#include <QElapsedTimer>
#include <functional>

class StagingFolder;

namespace SongTransfersInternal {

// A transfer refused or failed before its copy began: `text` says why.
TransferReport refusedReport(const QString &text, const QString &path);

// The report of a transfer that did not finish: what failed, and whether
// anything of it was left.
TransferReport failedReport(const CopyOutcome &outcome, QString text);

// The text of a copy that failed or a name that could not be given, for the
// song backed up or restored (`restoring`) at `finalPath`.
QString failureText(const CopyOutcome &outcome, const FileCopy::Failure &renamed, const StagingFolder &staging,
                    const QString &finalPath, bool restoring);

// Runs a transfer's steps. An error they raise ends them and becomes
// `report`, naming the path `failedPath` gives once it is raised; one that
// Corvane raised (a folder that cannot be made) is marked `raised`.
void RunSteps(TransferReport &report, const std::function<QString()> &failedPath, const std::function<void()> &steps);

// Runs the hook's copy, or one on the calling thread.
CopyOutcome runCopy(const TransferHooks &hooks, const QString &source, const QString &destination);
// The same for a rescue copy (TransferHooks::rescueCopy).
CopyOutcome runRescueCopy(const TransferHooks &hooks, const QString &source, const QString &destination);
// Whether a copy that failed met a read error of the card that a rescue
// goes on past; asks the hook once when it did. True: rescue.
bool rescueWanted(const TransferHooks &hooks, const CopyOutcome &outcome);

// Whole seconds since `timer` started, for "Elapsed Time".
qint64 elapsedSeconds(const QElapsedTimer &timer);

// Compares what a restore's copy read from the backup (the engine
// checksums every byte it reads) with the backup's manifest, file by file.
// Empty when they agree or the backup has no manifest; otherwise the text
// that says the backup `backupName` in `backupFolder` is damaged and names
// each file and what differs.
QString DamageFound(const QString &backupFolder, const QString &backupName, const CopyOutcome &outcome);
// The files DamageFound names, one a line (the first ones); empty when the
// copy agrees with the manifest or there is none.
QString DamagedFiles(const QString &backupFolder, const CopyOutcome &outcome);

}  // namespace SongTransfersInternal
