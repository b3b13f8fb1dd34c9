// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/GlyphButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

// Draws a push button with its caption above a picture and lets it be switched to a state that
// refuses clicks without giving up the focus. The flag m_inert drives both sides: event() swallows
// clicking input while it is set, and paintEvent() asks isUsable(), which also reads it, whether
// to draw the disabled look.
GlyphButton::GlyphButton(QWidget *parent) : QPushButton(parent) { }

void GlyphButton::setGlyph(const QPixmap &glyph)
{
    m_glyph = glyph;
    update();
}

void GlyphButton::setInert(bool inert)
{
    if (inert == m_inert)
        return;
    m_inert = inert;
    // A button held down at this moment would stay drawn sunken, because event() now swallows the
    // release that would raise it.
    if (inert)
        setDown(false);
    update();
}

bool GlyphButton::event(QEvent *event)
{
    if (m_inert) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // Accepted as well as swallowed, so that the press does not travel on to the parent
            // widget.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            switch (static_cast<QKeyEvent *>(event)->key()) {
            case Qt::Key_Space:
            case Qt::Key_Select:
            case Qt::Key_Enter:
            case Qt::Key_Return:
                event->accept();
                return true;
            default:
                // Other keys, Tab among them, still reach QPushButton, so the focus can move on by
                // keyboard.
                break;
            }
            break;
        default:
            break;
        }
    }
    return QPushButton::event(event);
}

QSize GlyphButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // A caption 40 wide and 14 high over a 32 by 32 picture gives 52 by 58.
    return QSize(qMax(metrics.horizontalAdvance(text()), m_glyph.width()) + 12,
                 metrics.height() + 2 + m_glyph.height() + 10);
}

void GlyphButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool usable = isUsable();
    if (!usable) {
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    // With text and icon emptied the style draws the bare button; both are drawn by hand below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    // Caption above, picture below it, 2 pixels apart, both centred.
    const QFontMetrics metrics = fontMetrics();
    const int spacing = 2;
    const int contentHeight = metrics.height() + spacing + m_glyph.height();
    // In a button 60 high, with text 14 high and a picture of 32, the caption starts at 6 and the
    // picture at 22.
    int top = (height() - contentHeight) / 2;
    painter.setPen(palette().color(usable ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(QRect(0, top, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignVCenter, text());
    top += metrics.height() + spacing;
    if (!m_glyph.isNull()) {
        const QPixmap shown = usable ? m_glyph : style()->generatedIconPixmap(QIcon::Disabled, m_glyph, &option);
        painter.drawPixmap((width() - m_glyph.width()) / 2, top, shown);
    }
}
