// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TColor.h"
#include "platform/core/TFont.h"
#include "platform/core/TextLayout.h"

#include <QWidget>
#include <optional>
#include <vector>

// The old library's label: text in a box of its own, drawn from the box's
// top left in the label's font, one font height per line, broken into
// lines at word boundaries when word wrap is on (a word wider than the box
// keeps a line of its own) and clipped to the box. The box is filled with the
// label's colour, which is its form's colour unless set. An '&' marks the
// accelerator as in every caption of the old library.
class TLabel : public QWidget {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);
    TLabel(const QString& caption, QWidget* parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // The fill colour; without one the parent's colour shows.
    TColor color() const;
    void setColor(TColor color);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    // The label's own font; without one it has its parent's font.
    TFont labelFont() const;
    void setLabelFont(const TFont& font);
    // With auto size the box fits the text: its width and height without
    // word wrap, its height with it.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // The Qt font the label draws with.
    QFont drawingFont() const;
    // Where a word of the text lies in the label, its first or its last
    // occurrence, in the label's coordinates; none when it is not there.
    std::optional<QPoint> wordAt(const QString& word, bool last) const;
    // Whether every line of the text shows whole within the box.
    bool textFits() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    std::optional<TColor> m_color;
    std::optional<TFont> m_font;
    bool m_wordWrap = false;
    bool m_autoSize = false;

    void adjustBounds();
    std::vector<TextLine> lines(const QFontMetrics& fm) const;
};
