// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TTabSet.h"

#include "platform/Accessibility.h"

#include <QGlyphRun>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <functional>

namespace {
constexpr int Slant = 4; // how far a tab's sides lean in from top to bottom
}

TTabSet::TTabSet(QWidget* parent) : QWidget(parent)
{
    installPlatformAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
    // Moves without a button are passed on too; the handler judges them.
    setMouseTracking(true);
}

void TTabSet::setTabs(const QStringList& tabs)
{
    m_tabs = tabs;
    update();
}

void TTabSet::setTabIndex(int index)
{
    if (index < -1 || index >= m_tabs.size() || index == m_index)
        return;
    m_index = index;
    update();
    // Told only to a listener: Qt makes the tab strip's accessible object for
    // any event, also at start with no screen reader there.
    if (index >= 0 && QAccessible::isActive()) {
        QAccessibleEvent selected(this, QAccessible::Selection);
        selected.setChild(index);
        QAccessible::updateAccessibility(&selected);
    }
    Q_EMIT OnClick();
}

void TTabSet::setBackgroundColor(TColor c)
{
    if (m_background == c)
        return;
    m_background = c;
    update();
}

void TTabSet::setSelectedColor(TColor c)
{
    if (m_selected == c)
        return;
    m_selected = c;
    update();
}

void TTabSet::setUnselectedColor(TColor c)
{
    if (m_unselected == c)
        return;
    m_unselected = c;
    update();
}

void TTabSet::setDitherBackground(bool on)
{
    if (m_dither == on)
        return;
    m_dither = on;
    update();
}

int TTabSet::tabLeft(int k) const { return StartMargin + DigitTabWidth * k; }

int TTabSet::tabRight(int k) const
{
    const bool last = k == m_tabs.size() - 1 && k > 0;
    return tabLeft(k) + (last ? LastTabWidth : DigitTabWidth) - 1;
}

int TTabSet::tabAt(int x) const
{
    for (int k = 0; k < m_tabs.size(); ++k)
        if (x >= tabLeft(k) && x <= tabRight(k))
            return k;
    return -1;
}

void TTabSet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Qt strokes a one-pixel pen along the pixels right of and below its
    // coordinates at scale 1 only; on a denser screen the pen straddles
    // them, half a pixel off. Stroking through the pixels' centres there
    // puts each line on whole logical pixels again. The dither stays a
    // pattern of logical pixels.
    const bool dense = devicePixelRatio() != 1;
    const QPointF centre = dense ? QPointF(0.5, 0.5) : QPointF();
    auto stroke = [&](const std::function<void()>& draw) {
        p.translate(centre);
        draw();
        p.translate(-centre);
    };
    const QColor background = toQColor(m_background);
    if (m_dither) {
        p.setRenderHint(QPainter::NonCosmeticBrushPatterns);
        QBrush brush(toQColor(clBtnHighlight), Qt::Dense4Pattern);
        p.fillRect(rect(), background);
        p.fillRect(rect(), brush);
    } else {
        p.fillRect(rect(), background);
    }
    const int bottom = height() - 2;
    auto tabShape = [&](int k) {
        const int l = tabLeft(k), r = tabRight(k) + 1;
        return QPolygon({QPoint(l - Slant, 0), QPoint(l, bottom), QPoint(r, bottom), QPoint(r + Slant, 0)});
    };
    p.setPen(Qt::black);
    // The line between the page above and the strip.
    stroke([&] { p.drawLine(0, 0, width() - 1, 0); });
    auto drawTab = [&](int k, TColor color) {
        const QColor fill = toQColor(color);
        p.setBrush(fill);
        if (dense) {
            p.setPen(Qt::NoPen);
            p.drawPolygon(tabShape(k));
            p.setPen(Qt::black);
            p.setBrush(Qt::NoBrush);
            stroke([&] { p.drawPolygon(tabShape(k)); });
        } else {
            p.drawPolygon(tabShape(k));
        }
        // Black captions, unless the tab's colour (the active caption of
        // a dark palette) wants its own text colour to read.
        p.setPen(toQColor(readableTextColor(clBlack, color)));
        drawCaption(p, QRect(tabLeft(k), 1, tabRight(k) - tabLeft(k) + 1, bottom), m_tabs.at(k));
        p.setPen(Qt::black);
    };
    // Unselected tabs first, from right to left, so each overlaps the one
    // on its right; the selected tab lies above all and opens to the page.
    for (int k = int(m_tabs.size()) - 1; k >= 0; --k)
        if (k != m_index)
            drawTab(k, m_unselected);
    if (m_index >= 0) {
        drawTab(m_index, m_selected);
        p.setPen(toQColor(m_selected));
        stroke([&] { p.drawLine(tabLeft(m_index) - Slant + 1, 0, tabRight(m_index) + Slant, 0); });
        if (hasFocus()) {
            // The focus mark: a dotted frame inside the selected tab.
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            stroke([&] {
                p.drawRect(tabLeft(m_index) + 1, 2, tabRight(m_index) - tabLeft(m_index) - 2, bottom - 4);
            });
        }
    }
}

void TTabSet::drawCaption(QPainter& p, const QRect& r, const QString& caption)
{
    const bool ascii = std::all_of(caption.begin(), caption.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7F;
    });
    const QRawFont font = ascii && !caption.isEmpty() ? QRawFont::fromFont(p.font()) : QRawFont();
    const QList<quint32> glyphs = font.isValid() ? font.glyphIndexesForString(caption) : QList<quint32>();
    const QList<QPointF> advances =
        glyphs.size() == caption.size() && !glyphs.contains(0) ? font.advancesForGlyphIndexes(glyphs) : QList<QPointF>();
    qreal width = 0;
    for (const QPointF& a : advances)
        width += a.x();
    if (advances.isEmpty() || width > r.width()) {
        p.drawText(r, Qt::AlignCenter, caption);
        return;
    }
    // Placed as the text layout centres one line: its advances summed, its
    // height the font's ascent and descent.
    qreal x = r.x() + (r.width() - width) / 2;
    const qreal baseline = r.y() + (r.height() - (font.ascent() + font.descent())) / 2 + font.ascent();
    QList<QPointF> positions;
    positions.reserve(advances.size());
    for (const QPointF& a : advances) {
        positions.append(QPointF(x, baseline));
        x += a.x();
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    p.drawGlyphRun(QPointF(), run);
}

void TTabSet::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int k = tabAt(event->position().toPoint().x());
        if (k >= 0)
            setTabIndex(k);
    }
}

// While a button is held Qt keeps sending moves to the widget it was
// pressed on, wherever the pointer goes.
void TTabSet::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    Q_EMIT OnMouseMove(event->buttons(), event->modifiers(), pos.x(), pos.y());
}

void TTabSet::keyPressEvent(QKeyEvent* event)
{
    const bool typing = !event->text().isEmpty() && event->text().at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (event->key() == Qt::Key_Left && m_index > 0)
        setTabIndex(m_index - 1);
    else if (event->key() == Qt::Key_Right && m_index + 1 < m_tabs.size())
        setTabIndex(m_index + 1);
    else if (typing)
        Q_EMIT OnKeyPress(event);
    else
        QWidget::keyPressEvent(event);
}
