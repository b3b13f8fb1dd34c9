// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's SVG icon into square PNGs for the hicolor icon theme,
// so that the installed icons come from the one drawing and need no converter
// outside Qt.
//   corvane_render_icon <icon.svg> <size> <out.png> [<size> <out.png> ...]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {
int fail(const QString &message)
{
    std::fprintf(stderr, "corvane_render_icon: %s\n", qPrintable(message));
    return 1;
}
}  // namespace

int main(int argc, char *argv[])
{
    // Text in an SVG needs the font database of a GUI application; the
    // offscreen platform gives one without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4 || arguments.size() % 2 != 0)
        return fail(QStringLiteral("usage: corvane_render_icon <icon.svg> <size> <out.png> [<size> <out.png> ...]"));

    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read the drawing %1").arg(arguments.at(1)));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    for (qsizetype i = 2; i + 1 < arguments.size(); i += 2) {
        bool isNumber = false;
        const int size = arguments.at(i).toInt(&isNumber);
        if (!isNumber || size <= 0 || size > 4096)
            return fail(QStringLiteral("not an icon size: %1").arg(arguments.at(i)));
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        const QString out = arguments.at(i + 1);
        if (!image.save(out, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(out));
    }
    return 0;
}
