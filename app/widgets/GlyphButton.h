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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_glyph;
};
