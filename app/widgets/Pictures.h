// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// A picture of the program's resources (SVG) drawn at `size` on a
// transparent background; transparent when the resource cannot be read.
QPixmap RenderPicture(const QString &resource, const QSize &size);
