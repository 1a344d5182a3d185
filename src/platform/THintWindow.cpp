// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/THintWindow.h"

#include "platform/core/TBitmap.h"

#include <QPainter>

THintWindow::THintWindow()
    // A tool-tip window: no frame, no task bar entry, no focus; clicks go
    // through to the window beneath, as they did past a disabled window.
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                           | Qt::WindowTransparentForInput | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Every paint covers the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    m_canvas.Font.setName(QStringLiteral("MS Sans Serif"));
    m_canvas.Font.setSize(8);
}

void THintWindow::setCaption(const QString& text)
{
    if (text == m_caption)
        return;
    m_caption = text;
    textChanged();
}

void THintWindow::textChanged()
{
    TRect r{0, 0, 0, 0};
    m_canvas.DrawText(m_caption, r, DT_CALCRECT | DT_NOPREFIX);
    resize(r.width() + 6, r.height() + 4);
}

void THintWindow::ShowHintText(const QRect& rect, const QString& text)
{
    setCaption(text);
    textChanged();
    showAt(rect.topLeft());
    update();
}

void THintWindow::showAt(QPoint p)
{
    move(p);
    show();
    raise();
}

void THintWindow::paintEvent(QPaintEvent*)
{
    TBitmap picture(width(), height(), devicePixelRatio());
    TCanvas& c = picture.Canvas();
    c.Brush.Color = Color;
    c.Pen.Color = clWindowFrame;
    c.Rectangle(0, 0, width(), height());
    c.Font = m_canvas.Font;
    c.Font.setColor(readableTextColor(c.Font.color(), Color));
    c.Brush.Style = bsClear;
    TRect text{2, 2, width() - 2, height() - 2};
    c.DrawText(m_caption, text, DT_NOPREFIX);
    QPainter(this).drawImage(0, 0, picture.image());
}
