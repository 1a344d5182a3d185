// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TLabel.h"

#include "platform/Accessibility.h"

#include "platform/TForm.h"
#include "platform/TPanel.h"

#include <QPainter>

#include <algorithm>

namespace {

// Shows a caption in a filled box, with colour and font as optional overrides that otherwise come
// from the parent at each use. Setters ignore an equal value; those that change the text's shape
// store it, refit the box through adjustBounds() and then repaint. Fitting, word lookup and
// painting all measure with drawingFont() and break the text through lines(), so they agree on
// where each line lies. Line offsets count in the caption after stripPrefixes(), so they must not
// be used on m_caption itself.
TColor colorOf(const QColor& c) { return TColor(c.red() | c.green() << 8 | c.blue() << 16); }

// The parent's font as the old platform's font object.
TFont fontOf(const QWidget* w)
{
    const QFont f = w->font();
    TFont font;
    font.setName(f.family());
    // QFont gives -1 for the pixel size when it was sized in points, so whichever unit was set is
    // passed on; 12 pixels become a height of -12.
    if (f.pixelSize() > 0)
        font.setHeight(-f.pixelSize());
    else
        font.setSize(qRound(f.pointSizeF()));
    TFontStyles style = 0;
    if (f.bold())
        style |= fsBold;
    if (f.italic())
        style |= fsItalic;
    if (f.underline())
        style |= fsUnderline;
    if (f.strikeOut())
        style |= fsStrikeOut;
    font.setStyle(style);
    font.setColor(colorOf(w->palette().color(QPalette::WindowText)));
    return font;
}

} // namespace

TLabel::TLabel(QWidget* parent) : QWidget(parent)
{
    installPlatformAccessibility();
    // Qt then paints no background first, so paintEvent() has to fill the whole box.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TLabel::TLabel(const QString& caption, QWidget* parent) : TLabel(parent) { m_caption = caption; }

void TLabel::setCaption(const QString& caption)
{
    if (m_caption == caption)
        return;
    const QString before = m_caption;
    m_caption = caption;
    adjustBounds();
    update();
    shownTextChanged(this, before, caption);
}

TColor TLabel::color() const
{
    // Looked up at each call and not stored, so a parent's new colour is picked up at the next
    // paint.
    if (m_color)
        return *m_color;
    // The old label took its parent's colour.
    if (const auto* panel = qobject_cast<const TPanel*>(parentWidget()))
        return panel->color();
    if (const auto* form = qobject_cast<const TForm*>(parentWidget()))
        return form->color();
    return colorOf(palette().color(QPalette::Window));
}

void TLabel::setColor(TColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void TLabel::setWordWrap(bool on)
{
    if (m_wordWrap == on)
        return;
    m_wordWrap = on;
    adjustBounds();
    update();
}

TFont TLabel::labelFont() const { return m_font ? *m_font : fontOf(this); }

void TLabel::setLabelFont(const TFont& font)
{
    if (m_font == font)
        return;
    m_font = font;
    adjustBounds();
    update();
}

void TLabel::setAutoSize(bool on)
{
    if (m_autoSize == on)
        return;
    m_autoSize = on;
    // Turning auto size off leaves the box at its present size, as adjustBounds() then returns at
    // once.
    adjustBounds();
}

std::vector<TextLine> TLabel::lines(const QFontMetrics& fm) const
{
    auto widthOf = [&fm](QStringView s) { return fm.horizontalAdvance(s.toString()); };
    return layoutLines(stripPrefixes(m_caption).text, widthOf, width(), m_wordWrap);
}

void TLabel::adjustBounds()
{
    if (!m_autoSize)
        return;
    const QFontMetrics fm(drawingFont(), this);
    const auto shown = lines(fm);
    int widest = 0;
    for (const TextLine& line : shown)
        widest = std::max(widest, line.width);
    // An empty caption still gets the height of one line.
    const int h = fm.height() * int(std::max<std::size_t>(shown.size(), 1));
    // With word wrap the width stays, because the lines were just broken to it; only the height
    // follows.
    resize(m_wordWrap ? width() : widest, h);
}

QFont TLabel::drawingFont() const
{
    QFont font = labelFont().toQFont();
    // The old platform drew text unsmoothed, each glyph on whole pixels.
    // A face standing in for a bitmap face keeps its smoothing: unsmoothed
    // outlines are unreadable at its sizes. On a denser screen the text is
    // drawn as the desktop draws its own.
    if (font.styleStrategy() != QFont::PreferAntialias && devicePixelRatio() == 1)
        font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

std::optional<QPoint> TLabel::wordAt(const QString& word, bool last) const
{
    const QFontMetrics fm(drawingFont(), this);
    const QString text = stripPrefixes(m_caption).text;
    const qsizetype at = last ? text.lastIndexOf(word) : text.indexOf(word);
    // An empty word would be found at a valid index, so it is ruled out separately.
    if (at < 0 || word.isEmpty())
        return std::nullopt;
    const auto shown = lines(fm);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const TextLine& line = shown[i];
        // The line holding the word's first character decides. With a match at 14 and a second
        // line starting at 10, x is the width of characters 10 to 13 and y is one font height.
        if (at >= line.start && at < line.start + line.length)
            return QPoint(fm.horizontalAdvance(text.sliced(line.start, at - line.start)), int(i) * fm.height());
    }
    return std::nullopt;
}

bool TLabel::textFits() const
{
    const QFontMetrics fm(drawingFont(), this);
    const auto shown = lines(fm);
    // An exact fit counts: three lines of 13 need a height of 39, and 38 is too little.
    if (int(shown.size()) * fm.height() > height())
        return false;
    return std::all_of(shown.begin(), shown.end(), [this](const TextLine& line) { return line.width <= width(); });
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(color()));
    const QFont font = drawingFont();
    const QFontMetrics fm(font, this);
    const PrefixedText shown = stripPrefixes(m_caption);
    auto widthOf = [&fm](QStringView s) { return fm.horizontalAdvance(s.toString()); };
    const auto lines = this->lines(fm);
    const QColor ink = toQColor(readableTextColor(labelFont().color(), color()));
    p.setFont(font);
    p.setPen(ink);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        const int top = int(i) * fm.height();
        // A line cut by the bottom edge is still drawn: at height 30 and 13 a line, tops 0, 13 and
        // 26 are painted and 39 ends the loop.
        if (top >= height())
            break;
        // drawText() takes the baseline here, hence the ascent added to the line's top.
        p.drawText(0, top + fm.ascent(), shown.text.sliced(line.start, line.length));
        for (const qsizetype at : shown.underlined) {
            if (at < line.start || at >= line.start + line.length)
                continue;
            // The underline starts after the text before it on the same line, not in the whole
            // caption.
            const int x = widthOf(QStringView(shown.text).sliced(line.start, at - line.start));
            p.fillRect(QRect(x, top + fm.ascent() + fm.underlinePos(), fm.horizontalAdvance(shown.text.at(at)),
                             std::max(1, fm.lineWidth())),
                       ink);
        }
    }
}
