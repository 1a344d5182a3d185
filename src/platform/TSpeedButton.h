// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QAbstractButton>
#include "platform/TGlyph.h"

#include <QImage>

// The old library's flat picture button: no border until the pointer is
// over it, a glyph of an enabled and a disabled image, and it never takes
// the keyboard focus.
class TSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr);
    void setGlyph(const QImage& glyph, int numGlyphs);
    QImage glyph(bool enabled) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TGlyph m_glyph;
    bool m_hover = false;
};
