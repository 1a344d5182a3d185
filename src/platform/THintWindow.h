// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TCanvas.h"
#include "platform/core/TColor.h"

#include <QRect>
#include <QString>
#include <QWidget>

// The old library's hint window: a small pop-up that shows a hint's text,
// never takes the focus or the pointer's clicks and never shows in a task
// bar. The application makes its one hint window from its hint window
// class. This base draws the plain rectangular hint.
class THintWindow : public QWidget {
public:
    THintWindow();

    QString Caption() const { return m_caption; }
    // Raises textChanged() when the text differs.
    void setCaption(const QString& text);

    // The body colour, the application's hint colour when it is made.
    TColor Color = 0x80FFFF;

    // The font, brush and measuring of the window's text.
    TCanvas& Canvas() { return m_canvas; }
    const TCanvas& Canvas() const { return m_canvas; }

    // Shows the text at the rectangle's top left, above all windows and
    // without taking the focus.
    virtual void ShowHintText(const QRect& rect, const QString& text);

protected:
    // Sizes the window to the caption: text width + 6 by text height + 4.
    virtual void textChanged();
    void paintEvent(QPaintEvent* event) override;
    // Shows at p without activating, on top of every other window.
    void showAt(QPoint p);

private:
    QString m_caption;
    TCanvas m_canvas;
};

template <class T> THintWindow* makeHintWindow() { return new T; }
using THintWindowClass = THintWindow* (*)();
