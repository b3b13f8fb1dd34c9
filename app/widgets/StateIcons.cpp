// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/StateIcons.h"

#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>
#include <QTableWidgetItem>
#include <QWidget>
#include <QtMath>

namespace {

// Translates song states and backup verdicts into icons, icons into names and back, and draws
// them. The table Icons ties each icon to its name, which both lookups use and from which
// StateIconPixmap builds the resource path. SetStateIcon puts the pixmaps on a list item and
// stores the name beside them. Finished pixmaps stay in one cache shared by all callers.
struct IconEntry {
    StateIcon icon;
    const char *name;
};

// A new icon needs an entry here, or its name comes back empty and its drawing is not found. None
// has no entry, so it has an empty name, and unknown names lead back to None.
constexpr IconEntry Icons[] = {
    {StateIcon::BackedUp, "backed-up"},
    {StateIcon::ChangedSinceBackup, "changed"},
    {StateIcon::NotBackedUp, "not-backed-up"},
    {StateIcon::MaybeBackedUp, "maybe"},
    {StateIcon::BackupDamaged, "damaged"},
    {StateIcon::BackedUpOnCardOnly, "card-only"},
    {StateIcon::SecondCopyPending, "second-copy-pending"},
    {StateIcon::Rescued, "rescued"},
    {StateIcon::Checking, "checking"},
};

}  // namespace

StateIcon IconOfSongState(SongState state)
{
    switch (state) {
    case SongState::BackedUp:
        return StateIcon::BackedUp;
    case SongState::ChangedSinceBackup:
        return StateIcon::ChangedSinceBackup;
    case SongState::NotBackedUp:
        return StateIcon::NotBackedUp;
    case SongState::MaybeBackedUp:
        return StateIcon::MaybeBackedUp;
    case SongState::BackupDamaged:
        return StateIcon::BackupDamaged;
    case SongState::BackedUpOnCardOnly:
        return StateIcon::BackedUpOnCardOnly;
    case SongState::SecondCopyPending:
        return StateIcon::SecondCopyPending;
    case SongState::Rescued:
        return StateIcon::Rescued;
    }
    // The switch has no default, so a compiler can warn when a new state lacks a case; a value
    // outside the enum ends here.
    return StateIcon::None;
}

StateIcon IconOfBackupStatus(BackupVerdict::Status status)
{
    switch (status) {
    case BackupVerdict::Status::Intact:
        return StateIcon::BackedUp;
    case BackupVerdict::Status::Rescued:
        return StateIcon::Rescued;
    case BackupVerdict::Status::Damaged:
    // An empty backup gets the same cross as a damaged one.
    case BackupVerdict::Status::Empty:
        return StateIcon::BackupDamaged;
    case BackupVerdict::Status::WithoutManifest:
    case BackupVerdict::Status::NotChecked:
        return StateIcon::MaybeBackedUp;
    case BackupVerdict::Status::NotFound:
        // A backup that was not found gets no icon at all.
        break;
    }
    return StateIcon::None;
}

QString StateIconName(StateIcon icon)
{
    for (const IconEntry &entry : Icons) {
        if (entry.icon == icon)
            return QLatin1String(entry.name);
    }
    return QString();
}

StateIcon StateIconNamed(const QString &name)
{
    for (const IconEntry &entry : Icons) {
        if (name == QLatin1String(entry.name))
            return entry.icon;
    }
    return StateIcon::None;
}

QPixmap StateIconPixmap(StateIcon icon, int side, const QColor &colour, qreal ratio)
{
    if (icon == StateIcon::None || side <= 0)
        return QPixmap();
    // Lives as long as the program and has no lock, which suits QPixmap, a class for the GUI
    // thread.
    static QHash<QString, QPixmap> drawn;
    // Everything that affects the drawing has to be in the key: an icon numbered 1 at side 13 and
    // ratio 1.5 starts with "1/13/" and ends with "/1.5", with the colour between.
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(int(icon)).arg(side).arg(colour.rgba()).arg(ratio);
    if (const auto found = drawn.constFind(key); found != drawn.cend())
        return *found;
    // Rounded up so that no part is cut off: 13 at ratio 1.5 is 19.5, which gives 20 pixels.
    const int pixels = qCeil(side * ratio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/pictures/state-%1.svg").arg(StateIconName(icon)));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        // The drawing is a mask: its shape in the colour of the text.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // SourceIn scales the fill by the opacity already there, so the transparent surroundings
        // stay transparent and smooth edges stay smooth.
        painter.fillRect(pixmap.rect(), colour);
    }
    // Set after the painting, which therefore works in plain device pixels.
    pixmap.setDevicePixelRatio(ratio);
    // A drawing that could not be read is kept too, as a transparent pixmap, and is not tried
    // again.
    drawn.insert(key, pixmap);
    return pixmap;
}

void SetStateIcon(QTableWidgetItem *item, StateIcon icon, const QWidget &view)
{
    if (icon == StateIcon::None) {
        item->setIcon(QIcon());
        item->setData(StateIconRole, QVariant());
        return;
    }
    // Font height 16 gives an icon of 14; very small fonts still get 8.
    const int side = qMax(8, view.fontMetrics().height() - 2);
    const qreal ratio = view.devicePixelRatioF();
    const QPalette &palette = view.palette();
    QIcon shown;
    shown.addPixmap(StateIconPixmap(icon, side, palette.color(QPalette::Text), ratio), QIcon::Normal);
    // The item view picks the mode when it paints, so a change of selection needs no new call.
    shown.addPixmap(StateIconPixmap(icon, side, palette.color(QPalette::HighlightedText), ratio), QIcon::Selected);
    shown.addPixmap(StateIconPixmap(icon, side, palette.color(QPalette::Disabled, QPalette::Text), ratio),
                    QIcon::Disabled);
    item->setIcon(shown);
    item->setData(StateIconRole, StateIconName(icon));
}
