// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPushButton>

// A button that shows its caption with its picture below, as the copy
// button does.
class GlyphButton : public QPushButton
{
    Q_OBJECT
public:
    explicit GlyphButton(QWidget *parent = nullptr);
    void setGlyph(const QPixmap &glyph);
    const QPixmap &glyph() const { return m_glyph; }
    QSize sizeHint() const override;

    // Inert, the button looks disabled and takes no click or press of a key
    // that would click it, but unlike a disabled one it keeps the focus:
    // disabling the focused button would hand the focus on to the next
    // control.
    void setInert(bool inert);
    bool isInert() const { return m_inert; }
    // Enabled and not inert: a click would act.
    bool isUsable() const { return isEnabled() && !m_inert; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_glyph;
    bool m_inert = false;
};
