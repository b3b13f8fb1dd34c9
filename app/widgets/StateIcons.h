// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/BackupVerification.h"
#include "library/SongStates.h"

#include <QColor>
#include <QPixmap>
#include <QString>

class QTableWidgetItem;
class QWidget;

// The small pictures that tell a song's state at a glance, in the card grid,
// Back up New Songs and Restore Songs. Each differs from the others in its
// shape, not only in colour, and is drawn in the colour of the text beside
// it, so that it stays visible on a dark palette.
enum class StateIcon {
    None,
    BackedUp,            // a check mark
    ChangedSinceBackup,  // a circling arrow
    NotBackedUp,         // an empty ring
    MaybeBackedUp,       // a question mark
    BackupDamaged,       // a cross
    BackedUpOnCardOnly,  // a memory card
    SecondCopyPending,   // one copy full, the other outlined
    Rescued,             // a ring with a gap
    Checking,            // an hourglass
};

StateIcon IconOfSongState(SongState state);
// The icon of a backup's state in Restore Songs: an intact backup is backed
// up, a damaged one damaged, one that could not be checked or has no
// manifest a question; None where no song state corresponds.
StateIcon IconOfBackupStatus(BackupVerdict::Status status);

// The icon's name, as its resource has it ("backed-up"): what the grids keep
// beside their rows (StateIconRole), so that tests can tell the icon shown.
QString StateIconName(StateIcon icon);
StateIcon StateIconNamed(const QString &name);

// The icon drawn `side` pixels square in `colour` (device pixels follow
// `ratio`); null for None. Drawn once per icon, size and colour.
QPixmap StateIconPixmap(StateIcon icon, int side, const QColor &colour, qreal ratio = 1.0);

// The item data role under which a row keeps its icon's name.
constexpr int StateIconRole = Qt::UserRole + 40;

// Puts the icon before an item's text in a list of `view`'s palette and
// font, in the text's colour (the highlighted text's when selected), and
// keeps its name under StateIconRole; None removes it.
void SetStateIcon(QTableWidgetItem *item, StateIcon icon, const QWidget &view);
