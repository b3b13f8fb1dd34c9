// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>

// Renders an SVG resource into a new pixmap, cleared first because its pixels start out undefined
// and an invalid renderer draws nothing.
QPixmap RenderPicture(const QString &resource, const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    return pixmap;
}
