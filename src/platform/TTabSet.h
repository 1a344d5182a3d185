// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TColor.h"

#include <QRect>
#include <QStringList>
#include <QWidget>

class QPainter;

// The old library's tab strip along the bottom of a window. Tab k covers
// the pixel columns tabLeft(k) to tabRight(k) of the strip; the digit tabs
// are 18 pixels wide from x = 10 on, the last tab 28.
class TTabSet : public QWidget {
    Q_OBJECT
public:
    explicit TTabSet(QWidget* parent = nullptr);

    QStringList Tabs() const { return m_tabs; }
    void setTabs(const QStringList& tabs);

    // What assistive technology calls each tab; by default its caption.
    QStringList AccessibleTabNames() const { return m_accessibleNames; }
    void setAccessibleTabNames(const QStringList& names) { m_accessibleNames = names; }

    int TabIndex() const { return m_index; }
    // A new index repaints the strip and raises OnClick; the same one
    // raises nothing.
    void setTabIndex(int index);

    TColor BackgroundColor() const { return m_background; }
    void setBackgroundColor(TColor c);
    TColor SelectedColor() const { return m_selected; }
    void setSelectedColor(TColor c);
    TColor UnselectedColor() const { return m_unselected; }
    void setUnselectedColor(TColor c);
    void setDitherBackground(bool on);

    static constexpr int StartMargin = 10;
    static constexpr int DigitTabWidth = 18;
    static constexpr int LastTabWidth = 28;
    int tabLeft(int k) const;
    int tabRight(int k) const; // inclusive
    // The tab whose columns hold x, or -1.
    int tabAt(int x) const;

    // Draws a caption as QPainter::drawText centres it in r, in the
    // painter's font and pen. A caption of printable ASCII characters that
    // the font has and that fits in r goes to the screen as glyphs straight
    // from the font's character map, without kerning: bringing in the text
    // shaper for a digit costs the program more than half a megabyte at
    // start.
    static void drawCaption(QPainter& p, const QRect& r, const QString& caption);

Q_SIGNALS:
    void OnClick();
    // Every mouse move over the strip, and every one while the left button
    // is held after a press on it, wherever the pointer is.
    void OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    // A key that types a character, pressed while the strip has the focus.
    void OnKeyPress(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringList m_tabs;
    QStringList m_accessibleNames;
    int m_index = -1;
    TColor m_background = clBtnFace;
    TColor m_selected = clBtnFace;
    TColor m_unselected = clWindow;
    bool m_dither = true;
};
