// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TPanel.h"

#include "platform/Accessibility.h"
#include "platform/Frame3D.h"
#include "platform/TForm.h"

#include <QPainter>

// Paints a flat coloured area edged from the outside in: border line, outer bevel, inner bevel,
// then fill and centred caption. The setters store a value and ask for a repaint; paintEvent reads
// it all back. The border also sets the geometry of the child widget that client() makes on
// demand, which setSingleBorder and resizeEvent keep inside the border. The second class draws a
// one-pixel box and lets the mouse through to what lies beneath.
TPanel::TPanel(QWidget* parent) : QWidget(parent)
{
    installPlatformAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::setColor(TColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void TPanel::setCaption(const QString& caption)
{
    if (m_caption == caption)
        return;
    // Kept because the notification below needs both texts, and it goes out once the new one is in
    // place.
    const QString before = m_caption;
    m_caption = caption;
    update();
    // The caption is the text a screen reader reads (the digital clock's
    // time).
    shownTextChanged(this, before, caption);
}

void TPanel::setBevelOuter(TPanelBevel bevel)
{
    if (m_outer == bevel)
        return;
    m_outer = bevel;
    update();
}

void TPanel::setBevelInner(TPanelBevel bevel)
{
    if (m_inner == bevel)
        return;
    m_inner = bevel;
    update();
}

void TPanel::setSingleBorder(bool on, bool ctl3D)
{
    // Both flags must be set before borderWidth() is read for the client's new geometry.
    m_border = on;
    m_ctl3D = ctl3D;
    if (m_client)
        m_client->setGeometry(rect().adjusted(borderWidth(), borderWidth(), -borderWidth(), -borderWidth()));
    update();
}

int TPanel::borderWidth() const { return m_border ? (m_ctl3D ? 2 : 1) : 0; }

// The answer depends on the border at the time of the call, so set the border before parenting
// children to it. With a width of 2, a panel of 100 by 50 gives a client of 96 by 46 at (2, 2).
QWidget* TPanel::client()
{
    if (borderWidth() == 0)
        return this;
    if (!m_client) {
        m_client = new QWidget(this);
        m_client->setGeometry(rect().adjusted(borderWidth(), borderWidth(), -borderWidth(), -borderWidth()));
        // A child added to a parent already on screen stays hidden until it is shown.
        m_client->show();
    }
    return m_client;
}

void TPanel::resizeEvent(QResizeEvent*)
{
    if (m_client)
        m_client->setGeometry(rect().adjusted(borderWidth(), borderWidth(), -borderWidth(), -borderWidth()));
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Each frame is drawn on what the one before left of r, so the order of the steps is the order
    // of the edges.
    QRect r = rect();
    if (m_border) {
        if (m_ctl3D) {
            frame3D(p, r, clBtnShadow, clBtnHighlight, 1);
            frame3D(p, r, cl3DDkShadow, clBtnFace, 1);
        } else {
            frame3D(p, r, clBlack, clBlack, 1);
        }
    }
    if (m_outer != bvNone)
        frame3D(p, r, m_outer == bvLowered ? clBtnShadow : clBtnHighlight,
                m_outer == bvLowered ? clBtnHighlight : clBtnShadow, 1);
    if (m_inner != bvNone)
        frame3D(p, r, m_inner == bvLowered ? clBtnShadow : clBtnHighlight,
                m_inner == bvLowered ? clBtnHighlight : clBtnShadow, 1);
    // Qt clears nothing behind an opaque widget, so frames and fill together must cover every
    // pixel.
    p.fillRect(r, toQColor(m_color));
    if (!m_caption.isEmpty()) {
        // The form's designed text colour, made to read on the panel's own.
        p.setPen(toQColor(readableTextColor(designedTextColor(this), m_color)));
        const int b = borderWidth();
        p.drawText(rect().adjusted(b, b, -b, -b), Qt::AlignCenter, m_caption);
    }
}

TBevel::TBevel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::setRaised(bool raised)
{
    m_raised = raised;
    update();
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    frame3D(p, r, m_raised ? clBtnHighlight : clBtnShadow, m_raised ? clBtnShadow : clBtnHighlight, 1);
}
