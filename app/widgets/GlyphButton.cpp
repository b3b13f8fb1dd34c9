// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/GlyphButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

GlyphButton::GlyphButton(QWidget *parent)
    : QPushButton(parent)
{
}

void GlyphButton::setGlyph(const QPixmap &glyph)
{
    m_glyph = glyph;
    update();
}

QSize GlyphButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return QSize(qMax(metrics.horizontalAdvance(text()), m_glyph.width()) + 12,
                 metrics.height() + 2 + m_glyph.height() + 10);
}

void GlyphButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    // Caption above, picture below it, 2 pixels apart, both centred.
    const QFontMetrics metrics = fontMetrics();
    const int spacing = 2;
    const int contentHeight = metrics.height() + spacing + m_glyph.height();
    int top = (height() - contentHeight) / 2;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(QRect(0, top, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignVCenter, text());
    top += metrics.height() + spacing;
    if (!m_glyph.isNull()) {
        const QPixmap shown = isEnabled() ? m_glyph
                                          : style()->generatedIconPixmap(QIcon::Disabled, m_glyph, &option);
        painter.drawPixmap((width() - m_glyph.width()) / 2, top, shown);
    }
}
