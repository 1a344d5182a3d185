// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TMemo.h"

#include "platform/core/TextLines.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Without a frame or scroll bars the viewport, which fills itself,
    // covers the whole editor: what lies beneath is not painted in vain.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Qt's plain-text layout measures a paragraph it lays out with twice
    // this margin, but looks for the widest one with a margin of 4: typing
    // into the widest paragraph walks all paragraphs of the page. A margin
    // of 4 would move the text 3 pixels inwards, or need a viewport larger
    // than the editor, which Qt's scrolling takes for visible.
    document()->setDocumentMargin(1);
    connect(document(), &QTextDocument::contentsChange, this, &TMemo::forgetLines);
    connect(this, &QPlainTextEdit::textChanged, this, &TMemo::OnChange);
    applyPalette();
}

// A widget that was never shown gets its resize event only when it is
// shown, and until then the document is laid out without a width. Deliver
// it now, so that the lines wrap where they will on the screen.
void TMemo::ensureLayoutWidth() const
{
    auto* self = const_cast<TMemo*>(this);
    if (!testAttribute(Qt::WA_PendingResizeEvent) && !viewport()->testAttribute(Qt::WA_PendingResizeEvent))
        return;
    QResizeEvent outer(size(), QSize());
    QCoreApplication::sendEvent(self, &outer);
    self->setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent inner(viewport()->size(), QSize());
    QCoreApplication::sendEvent(viewport(), &inner);
    viewport()->setAttribute(Qt::WA_PendingResizeEvent, false);
}

namespace {
using Spans = std::vector<std::pair<int, int>>;

// The display lines of one paragraph, and the rule they were laid out by.
class BlockLines : public QTextBlockUserData {
public:
    int generation = 0;
    QStringList lines;
};

QStringList linesOf(const QString& text, const Spans& spans)
{
    QStringList lines;
    if (spans.empty())
        lines.append(capLine(text));
    for (const auto& [start, length] : spans) {
        QString part = text.mid(start, length);
        // Shift+Enter breaks the line inside the paragraph; the break
        // itself is no character of the line.
        if (part.endsWith(QChar::LineSeparator))
            part.chop(1);
        lines.append(capLine(part));
    }
    return lines;
}
} // namespace

// What decides where a paragraph's lines break. The font carries the
// viewport's resolution, so a layout made without the viewport, also on
// another thread, breaks where the editor's own does.
struct TMemo::LineRule {
    QFont font;
    QTextOption option;
    qreal width = 0;

    bool operator==(const LineRule& o) const
    {
        return font == o.font && width == o.width && option.alignment() == o.option.alignment()
            && option.wrapMode() == o.option.wrapMode() && option.flags() == o.option.flags()
            && option.tabStopDistance() == o.option.tabStopDistance()
            && option.textDirection() == o.option.textDirection()
            && option.useDesignMetrics() == o.option.useDesignMetrics();
    }

    // Laid out as the editor's own layout lays out each of its paragraphs.
    Spans spansOf(const QString& text) const
    {
        QTextLayout layout(text, font);
        layout.setTextOption(option);
        layout.beginLayout();
        Spans spans;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            spans.emplace_back(line.textStart(), line.textLength());
        }
        layout.endLayout();
        return spans;
    }
};

// The lines of a text given to setLines, laid out by a thread of their own.
// The thread writes only lines and wraps; they are read after the join. A
// line that is a whole paragraph shares the page's own string.
struct TMemo::Prepared {
    LineRule rule;
    int generation = 0;
    QStringList texts;
    std::vector<QStringList> lines;
    bool wraps = false;
    bool complete = false;
    std::atomic<bool> cancelled{false};
    std::thread thread;
    int serial = 0;
    bool taken = false;

    ~Prepared()
    {
        cancelled = true;
        if (thread.joinable())
            thread.join();
    }
};

TMemo::~TMemo() = default;

int TMemo::lineRuleGeneration() const
{
    ensureLayoutWidth();
    const QTextDocument* doc = document();
    LineRule rule{QFont(doc->defaultFont(), viewport()), doc->defaultTextOption(),
                  viewport()->width() - 2 * doc->documentMargin()};
    if (!m_rule || !(*m_rule == rule)) {
        m_rule = std::make_unique<LineRule>(std::move(rule));
        ++m_generation;
    }
    return m_generation;
}

void TMemo::takePreparedLines() const
{
    if (!m_prepared || m_prepared->taken)
        return;
    Prepared& job = *m_prepared;
    job.taken = true;
    // Not shown yet: the paragraphs are laid out as they are read.
    if (!job.thread.joinable())
        return;
    job.thread.join();
    if (job.cancelled || job.generation != lineRuleGeneration())
        return;
    // The paragraphs before and after those edited since still hold the
    // texts the lines were laid out for.
    const int counted = countedBlocks();
    const auto hand = [&](QTextBlock block, qsizetype k) {
        const auto* kept = static_cast<BlockLines*>(block.userData());
        if (kept && kept->generation == job.generation)
            return true;
        if (block.text() != job.texts.at(k))
            return false;
        auto* built = new BlockLines;
        built->generation = job.generation;
        built->lines = std::move(job.lines[std::size_t(k)]);
        block.setUserData(built);
        return true;
    };
    int front = 0;
    QTextBlock block = document()->begin();
    for (; front < counted && front < job.texts.size() && hand(block, front); ++front)
        block = block.next();
    QTextBlock back = document()->findBlockByNumber(counted - 1);
    for (qsizetype k = job.texts.size() - 1, b = counted - 1; k >= front && b >= front && hand(back, k); --k, --b)
        back = back.previous();
    job.lines.clear();
}

const QStringList& TMemo::blockLines(const QTextBlock& block, int generation) const
{
    auto* kept = static_cast<BlockLines*>(block.userData());
    if (!kept || kept->generation != generation) {
        takePreparedLines();
        kept = static_cast<BlockLines*>(block.userData());
    }
    if (!kept || kept->generation != generation) {
        kept = new BlockLines;
        kept->generation = generation;
        const QString text = block.text();
        kept->lines = linesOf(text, m_rule->spansOf(text));
        QTextBlock(block).setUserData(kept); // drops what was kept before
    }
    return kept->lines;
}

// An edit drops the kept lines of the paragraphs it touched; a paragraph
// split or joined by it lies within the same range.
void TMemo::forgetLines(int position, int, int charsAdded)
{
    QTextBlock block = document()->findBlock(position);
    const QTextBlock last = document()->findBlock(position + charsAdded);
    for (; block.isValid(); block = block.next()) {
        block.setUserData(nullptr);
        if (block == last)
            break;
    }
}

int TMemo::countedBlocks() const
{
    // The last paragraph is empty when the text ends with a line break.
    return document()->blockCount() - (document()->lastBlock().length() <= 1 ? 1 : 0);
}

QStringList TMemo::lines() const
{
    const int generation = lineRuleGeneration();
    std::vector<const QStringList*> parts;
    parts.reserve(std::size_t(countedBlocks()));
    qsizetype count = 0;
    int left = countedBlocks();
    for (QTextBlock block = document()->begin(); left > 0; block = block.next(), --left) {
        parts.push_back(&blockLines(block, generation));
        count += parts.back()->size();
    }
    QStringList out;
    out.reserve(count);
    for (const QStringList* part : parts)
        out += *part;
    return out;
}

bool TMemo::linesEqual(const QStringList& other) const
{
    const int generation = lineRuleGeneration();
    int left = countedBlocks();
    // Every paragraph is at least one line.
    if (left > other.size())
        return false;
    qsizetype k = 0;
    for (QTextBlock block = document()->begin(); left > 0; block = block.next(), --left) {
        const QStringList& part = blockLines(block, generation);
        if (k + part.size() > other.size())
            return false;
        for (const QString& line : part)
            if (line != other.at(k++))
                return false;
    }
    return k == other.size();
}

int TMemo::lineCount() const { return lineCount(std::numeric_limits<int>::max()); }

int TMemo::lineCount(int limit) const
{
    ensureLayoutWidth();
    int left = countedBlocks();
    if (left >= limit)
        return limit;
    auto* layout = static_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    int count = 0;
    for (QTextBlock block = document()->begin(); left > 0; block = block.next(), --left) {
        layout->ensureBlockLayout(block);
        count += std::max(1, block.layout()->lineCount());
        if (count >= limit)
            return limit;
    }
    return count;
}

QStringList TMemo::displayLinesOf(const QStringList& lines) const
{
    lineRuleGeneration();
    QStringList out;
    for (const QString& text : lines)
        out += linesOf(text, m_rule->spansOf(text));
    return out;
}

bool TMemo::anyLineWraps(const QStringList& lines) const
{
    const int generation = lineRuleGeneration();
    takePreparedLines();
    if (m_prepared && m_prepared->complete && m_prepared->generation == generation && m_prepared->texts == lines)
        return m_prepared->wraps;
    return std::any_of(lines.begin(), lines.end(), [&](const QString& text) { return m_rule->spansOf(text).size() > 1; });
}

void TMemo::setLines(const QStringList& lines)
{
    QString text;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 1;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    // The width first: a width that comes after the text lays it all out
    // again.
    ensureLayoutWidth();
    m_prepared.reset();
    // The document's own replacement: the editor's would then give all of
    // the new text the same, empty format once more, a tenth of the time
    // a big page takes to come in.
    document()->setPlainText(text);
    setTextCursor(QTextCursor(document()));
    document()->setModified(false);
    if (text.size() < PreparedTextLength)
        return;
    auto job = std::make_unique<Prepared>();
    job->generation = lineRuleGeneration();
    job->rule = *m_rule;
    job->texts = lines;
    job->lines.resize(std::size_t(lines.size()));
    job->serial = ++m_preparedSerial;
    m_prepared = std::move(job);
}

// Once the editor has shown the text: a thread that starts before the
// first paint makes the paint wait while it loads its own copy of the font.
void TMemo::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (m_prepared && !m_prepared->thread.joinable() && !m_prepared->taken)
        startPreparing();
}

void TMemo::startPreparing()
{
    Prepared* p = m_prepared.get();
    p->thread = std::thread([p, self = this, serial = p->serial] {
        for (qsizetype k = 0; k < p->texts.size() && !p->cancelled; ++k) {
            const Spans spans = p->rule.spansOf(p->texts.at(k));
            p->lines[std::size_t(k)] = linesOf(p->texts.at(k), spans);
            p->wraps = p->wraps || spans.size() > 1;
        }
        p->complete = !p->cancelled;
        // Handed over while the user does nothing, rather than in the
        // first key's time. The editor waits for this thread before it
        // goes, so it is there to take the call.
        QMetaObject::invokeMethod(self, [self, serial] {
            if (self->m_prepared && self->m_prepared->serial == serial)
                self->takePreparedLines();
        }, Qt::QueuedConnection);
    });
}

void TMemo::clearText()
{
    // Unlike setPlainText, a removal through a cursor keeps the undo stack.
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

std::vector<TMemo::LineStart> TMemo::lineStarts() const
{
    lineRuleGeneration();
    std::vector<LineStart> starts;
    int left = countedBlocks();
    for (QTextBlock block = document()->begin(); left > 0; block = block.next(), --left) {
        const Spans spans = m_rule->spansOf(block.text());
        if (spans.empty())
            starts.push_back({block.position(), true});
        for (std::size_t k = 0; k < spans.size(); ++k)
            starts.push_back({block.position() + spans[k].first, k + 1 == spans.size()});
    }
    // The text's end; a text that ends without a break has none after its
    // last line.
    const int end = document()->characterCount() - 1;
    if (!starts.empty() && countedBlocks() == document()->blockCount())
        starts.back().breakAfter = false;
    starts.push_back({end, false});
    return starts;
}

LinePlace TMemo::placeOf(const std::vector<LineStart>& starts, int position) const
{
    // The last line that starts at or before it; the end of a text that
    // ends with a break is the place after the last line.
    const auto after = std::upper_bound(starts.begin(), starts.end(), position,
                                        [](int p, const LineStart& s) { return p < s.position; });
    const qsizetype count = qsizetype(starts.size()) - 1;
    qsizetype line = std::max<qsizetype>(0, (after - starts.begin()) - 1);
    if (line >= count && count > 0 && !starts[std::size_t(count - 1)].breakAfter)
        line = count - 1;
    return {line, position - starts[std::size_t(line)].position};
}

void TMemo::changeLines(const LineEdits& edits, const QStringList& lines)
{
    if (edits.empty())
        return;
    // Laid out whole, so that the scroll bar counts display lines.
    lineCount();
    const std::vector<LineStart> before = lineStarts();
    const qsizetype count = qsizetype(before.size()) - 1;
    const QTextCursor caret = textCursor();
    const LinePlace position = placeOf(before, caret.position());
    const LinePlace anchor = placeOf(before, caret.anchor());
    const qsizetype top = topLine();
    // An empty text takes lines as setLines puts them: each with its break.
    const bool endsWithBreak = count == 0 || before[std::size_t(count - 1)].breakAfter;

    QTextCursor edit(document());
    edit.beginEditBlock();
    // From the last change to the first, so that the places before each
    // are still those measured.
    for (auto e = edits.rbegin(); e != edits.rend(); ++e) {
        QString text;
        for (qsizetype k = e->to; k < e->toEnd; ++k)
            text += lines.at(k) + QLatin1Char('\n');
        // A line the word wrap ended keeps its end: the break is made real.
        if (e->from > 0 && !before[std::size_t(e->from - 1)].breakAfter && (e->from < count || !text.isEmpty()))
            text.prepend(QLatin1Char('\n'));
        // The text's last line has no break, and keeps none.
        if (e->fromEnd == count && !endsWithBreak && text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        edit.setPosition(before[std::size_t(e->from)].position);
        edit.setPosition(before[std::size_t(e->fromEnd)].position, QTextCursor::KeepAnchor);
        edit.insertText(text);
    }
    edit.endEditBlock();

    lineCount();
    const std::vector<LineStart> after = lineStarts();
    const auto positionOf = [&](LinePlace place) {
        const LinePlace p = placeAfterEdits(edits, lines, place);
        const std::size_t line = std::size_t(std::min<qsizetype>(p.line, qsizetype(after.size()) - 1));
        const int start = after[line].position;
        const int end = line + 1 < after.size() ? after[line + 1].position - (after[line].breakAfter ? 1 : 0) : start;
        return std::min(start + int(p.column), end);
    };
    QTextCursor moved(document());
    moved.setPosition(positionOf(anchor));
    moved.setPosition(positionOf(position), QTextCursor::KeepAnchor);
    setTextCursor(moved);
    verticalScrollBar()->setValue(int(placeAfterEdits(edits, lines, {top, 0}).line));
}

void TMemo::setColor(TColor color)
{
    m_color = color;
    applyPalette();
}

void TMemo::setMemoFont(const TFont& font)
{
    m_font = font;
    setFont(font.toQFont());
    applyPalette();
}

Qt::Alignment TMemo::alignment() const { return document()->defaultTextOption().alignment(); }

void TMemo::setAlignment(Qt::Alignment alignment)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void TMemo::setHideSelection(bool hide)
{
    if (m_hideSelection == hide)
        return;
    m_hideSelection = hide;
    applyPalette();
}

// Without the focus the editor draws its selection in the inactive colours;
// hiding the selection makes those the text's own.
void TMemo::applyPalette()
{
    QPalette p = palette();
    const QColor base = toQColor(m_color);
    const QColor text = toQColor(m_font.color());
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::Text, text);
    }
    const QColor highlight = p.color(QPalette::Active, QPalette::Highlight);
    const QColor highlighted = p.color(QPalette::Active, QPalette::HighlightedText);
    p.setColor(QPalette::Inactive, QPalette::Highlight, m_hideSelection ? base : highlight);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, m_hideSelection ? text : highlighted);
    setPalette(p);
}

void TMemo::scrollLines(int count)
{
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + count);
}

int TMemo::topLine() const { return verticalScrollBar()->value(); }

int TMemo::selStart() const { return textCursor().selectionStart(); }

int TMemo::selEnd() const { return textCursor().selectionEnd(); }

void TMemo::cutToClipboard() { cut(); }

void TMemo::copyToClipboard() { copy(); }

void TMemo::pasteFromClipboard() { paste(); }

void TMemo::selectAllText()
{
    const int top = verticalScrollBar()->value();
    selectAll();
    verticalScrollBar()->setValue(top);
}

// The note pad reacts to no middle button: Qt's editor would paste the
// primary selection on its release.
void TMemo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        Q_EMIT OnContextKey();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton)
        QPlainTextEdit::mousePressEvent(event);
    const QPoint p = event->position().toPoint();
    Q_EMIT OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TMemo::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        return;
    QPlainTextEdit::mouseReleaseEvent(event);
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        return;
    QPlainTextEdit::mouseDoubleClickEvent(event);
}

// Qt 6.4's own paste dereferences what an empty clipboard, or one whose
// owner has quit, hands it; asking for plain text alone is safe.
bool TMemo::canInsertFromMimeData(const QMimeData* source) const
{
    return source && source->hasText();
}

void TMemo::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    // The old editor took the clipboard's text up to its first NUL, which
    // would otherwise end the page's text when it is next read. A Ctrl-Z
    // would end it there too; it shows nothing, so only it is left out.
    QString text = source->text();
    if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0)
        text.truncate(nul);
    text.remove(QChar(0x1A));
    if (text.isEmpty())
        return;
    Q_EMIT OnInsert(text.size());
    insertPlainText(text);
}
