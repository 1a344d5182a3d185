// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TMemo.h"

#include "platform/WordWrap.h"
#include "platform/core/TextLines.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The display lines of one paragraph as laid out for them alone: where
// they begin past the first, and the rule they were laid out by.
class BlockBreaks : public QTextBlockUserData {
public:
    int generation = 0;
    std::vector<int> starts;
};

// A slice of the preparation of the lines: short enough that a key that
// comes meanwhile is hardly kept waiting.
constexpr qint64 PrepareSliceNs = 1'000'000;
// Typing goes first: the slices wait for a pause this long, but put off
// for no more than PrepareWaitMs of steady typing.
constexpr int PrepareQuietMs = 150;
constexpr qint64 PrepareWaitMs = 1000;

// The editor has laid the paragraph out itself; its layout is read where
// it still has lines.
constexpr int LaidOutByEditor = 1;

// A long paragraph with no place to break at. Qt's word wrap looks for a
// break to the end of the paragraph for each line before it breaks
// anywhere, which takes the square of the paragraph's length; the wrap
// that breaks anywhere finds the same places at once.
bool unbroken(QStringView text)
{
    if (text.size() < TMemo::UnbrokenLength)
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    const qsizetype next = breaks.toNextBoundary();
    return next < 0 || next >= text.size();
}

bool unbroken(const QTextBlock& block)
{
    return block.length() > TMemo::UnbrokenLength && unbroken(block.text());
}

// The editor's own layout, which lays a long unbroken paragraph out by the
// wrap that needs no break. The document's text option applies to every
// paragraph, so it is swapped for the one paragraph while it is laid out;
// a swap tells the layout that the whole text changed, which is ignored.
class MemoLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QRectF blockBoundingRect(const QTextBlock& block) const override
    {
        if (!block.isValid() || block.layout()->lineCount() > 0)
            return QPlainTextDocumentLayout::blockBoundingRect(block);
        QRectF rect;
        const_cast<MemoLayout*>(this)->withWrapFor(block, [&] {
            rect = QPlainTextDocumentLayout::blockBoundingRect(block);
        });
        QTextBlock(block).setUserState(LaidOutByEditor);
        return rect;
    }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        if (m_swapping)
            return;
        // As Qt's own: a change within one paragraph lays it out at once.
        const QTextBlock first = document()->findBlock(from);
        const QTextBlock last = document()->findBlock(std::max(0, from + charsRemoved + charsAdded - 1));
        if (first != last || !first.isValid()) {
            QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
            return;
        }
        withWrapFor(first, [&] { QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded); });
        if (first.layout()->lineCount() > 0)
            QTextBlock(first).setUserState(LaidOutByEditor);
    }

private:
    template <class F> void withWrapFor(const QTextBlock& block, F layOut)
    {
        QTextDocument* doc = document();
        const QTextOption current = doc->defaultTextOption();
        const QTextOption::WrapMode normal = m_depth > 0 ? m_normal : current.wrapMode();
        const QTextOption::WrapMode wanted
            = normal == QTextOption::WrapAtWordBoundaryOrAnywhere && unbroken(block) ? QTextOption::WrapAnywhere : normal;
        if (wanted == current.wrapMode()) {
            layOut();
            return;
        }
        if (m_depth++ == 0)
            m_normal = normal;
        QTextOption swapped = current;
        swapped.setWrapMode(wanted);
        ++m_swapping;
        doc->setDefaultTextOption(swapped);
        --m_swapping;
        layOut();
        ++m_swapping;
        doc->setDefaultTextOption(current);
        --m_swapping;
        --m_depth;
    }

    int m_swapping = 0;
    int m_depth = 0;
    QTextOption::WrapMode m_normal = QTextOption::WrapAtWordBoundaryOrAnywhere;
};

} // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    auto* doc = new QTextDocument(this);
    doc->setDocumentLayout(new MemoLayout(doc));
    setDocument(doc);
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
    m_prepareTimer = new QTimer(this);
    m_prepareTimer->setSingleShot(true);
    connect(m_prepareTimer, &QTimer::timeout, this, &TMemo::prepareSlice);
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

// What decides where a paragraph's lines break. The font carries the
// viewport's resolution, so a layout made without the viewport breaks
// where the editor's own does.
struct TMemo::LineRule {
    QFont font;
    QTextOption option;
    qreal width = 0;
    // Plain words' breaks, found without a layout. The words it keeps
    // are let go once the whole page has its lines.
    mutable std::unique_ptr<WordWrap> words;
    void forgetWords() const { words.reset(); }

    bool operator==(const LineRule& o) const
    {
        return font == o.font && width == o.width && option.alignment() == o.option.alignment()
            && option.wrapMode() == o.option.wrapMode() && option.flags() == o.option.flags()
            && option.tabStopDistance() == o.option.tabStopDistance()
            && option.textDirection() == o.option.textDirection()
            && option.useDesignMetrics() == o.option.useDesignMetrics();
    }

    // Laid out as the editor's own layout lays out each of its paragraphs.
    std::vector<int> breaksOf(QStringView text) const
    {
        if (option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere) {
            if (!words)
                words = std::make_unique<WordWrap>(font, option, width);
            if (auto quick = words->breaksOf(text))
                return std::move(*quick);
        }
        QTextLayout layout(text.toString(), font);
        QTextOption o = option;
        if (o.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere && unbroken(text))
            o.setWrapMode(QTextOption::WrapAnywhere);
        layout.setTextOption(o);
        layout.beginLayout();
        std::vector<int> starts;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            if (line.lineNumber() > 0)
                starts.push_back(line.textStart());
        }
        layout.endLayout();
        return starts;
    }
};

// The lines last known to be the editor's (put in, or read), and what the
// text has done since.
struct TMemo::Known {
    QStringList lines;
    qsizetype characters = 0;     // in the lines
    qsizetype textCharacters = 0; // in the text then, line breaks not counted
    int generation = 0;
    qsizetype paragraphs = 0;     // in the text then
    bool lossless = false;        // no paragraph's display lines left a character out
    int changes = 0;
    int changeFrom = 0;           // of the last change, in the text now
    int changeTo = 0;
};

int TMemo::lineRuleGeneration() const
{
    ensureLayoutWidth();
    const QTextDocument* doc = document();
    LineRule rule{QFont(doc->defaultFont(), viewport()), doc->defaultTextOption(),
                  viewport()->width() - 2 * doc->documentMargin(), nullptr};
    if (!m_rule || !(*m_rule == rule)) {
        m_rule = std::make_unique<LineRule>(std::move(rule));
        ++m_generation;
    }
    return m_generation;
}

// The paragraphs' texts, for a reading of them all in their order: the
// document's text copied at once (22 ms for 10 MB), where a paragraph's own
// text() looks its place up in the document three times (83 ms). Good until
// the text changes. The slices of a preparation read each paragraph's own:
// a copy would be one long slice, and stale at the next key.
struct TMemo::BlockTexts {
    explicit BlockTexts(const QTextDocument* doc) : text(doc->toRawText()) {}

    QStringView of(const QTextBlock& block)
    {
        int position;
        if (last.isValid() && block == last)
            position = lastPosition;
        else if (last.isValid() && block == last.next())
            position = lastPosition + last.length();
        else
            position = block.position();
        last = block;
        lastPosition = position;
        return QStringView(text).sliced(position, block.length() - 1); // without its break
    }

private:
    const QString text;
    QTextBlock last;
    int lastPosition = 0;
};

TMemo::~TMemo() = default;

namespace {
void appendLines(QStringList& out, QStringView text, const std::vector<int>& starts)
{
    qsizetype from = 0;
    for (std::size_t k = 0; k <= starts.size(); ++k) {
        const qsizetype to = k < starts.size() ? starts[k] : text.size();
        QString part = text.sliced(from, to - from).toString();
        // Shift+Enter breaks the line inside the paragraph; the break
        // itself is no character of the line.
        if (part.endsWith(QChar::LineSeparator))
            part.chop(1);
        out.append(capLine(part));
        from = to;
    }
}
// A paragraph's own text, shared as its one line where it has no break.
void appendLines(QStringList& out, const QString& text, const std::vector<int>& starts)
{
    if (!starts.empty() || text.endsWith(QChar::LineSeparator) || text.size() > MaxLineLength) {
        appendLines(out, QStringView(text), starts);
        return;
    }
    out.append(text);
}
} // namespace

const std::vector<int>& TMemo::blockBreaks(const QTextBlock& block, int generation, BlockTexts* texts) const
{
    auto* kept = static_cast<BlockBreaks*>(block.userData());
    if (kept && kept->generation == generation)
        return kept->starts;
    kept = new BlockBreaks;
    kept->generation = generation;
    // Where the editor has laid the paragraph out, its lines are read;
    // only the others are laid out here.
    const QTextLayout* shown = block.userState() == LaidOutByEditor ? block.layout() : nullptr;
    if (shown && shown->lineCount() > 0) {
        for (int i = 1; i < shown->lineCount(); ++i)
            kept->starts.push_back(shown->lineAt(i).textStart());
    } else {
        kept->starts = texts ? m_rule->breaksOf(texts->of(block)) : m_rule->breaksOf(block.text());
    }
    QTextBlock(block).setUserData(kept); // drops what was kept before
    return kept->starts;
}

QStringList TMemo::blockLines(const QTextBlock& block, int generation) const
{
    QStringList out;
    appendLines(out, block.text(), blockBreaks(block, generation));
    return out;
}

void TMemo::Preparing::edited(int first, int last, int delta)
{
    if (!asked())
        return;
    // The edit replaced the paragraphs first to oldLast by first to last.
    const int oldLast = last - delta;
    const auto moved = [&](int n, int inside) { return n > oldLast ? n + delta : n >= first ? inside : n; };
    from = moved(from, first);
    if (touchedFrom >= 0) {
        touchedFrom = moved(touchedFrom, first);
        touchedTo = moved(touchedTo, last);
    }
    // Only what lies before the frontier was prepared and is to be again.
    if (first < from) {
        touchedFrom = touchedFrom >= 0 ? std::min(touchedFrom, first) : first;
        touchedTo = std::max(touchedTo, last);
    }
    touchedTo = std::min(touchedTo, from - 1);
    if (touchedFrom >= from || touchedFrom > touchedTo)
        touchedFrom = touchedTo = -1;
}

// An edit drops the kept lines of the paragraphs it touched; a paragraph
// split or joined by it lies within the same range. The preparation is to
// visit them again.
void TMemo::forgetLines(int position, int, int charsAdded)
{
    QTextBlock block = document()->findBlock(position);
    const QTextBlock last = document()->findBlock(position + charsAdded);
    const int blocks = document()->blockCount();
    if (block.isValid() && last.isValid())
        m_preparing.edited(block.blockNumber(), last.blockNumber(), blocks - m_blocks);
    m_blocks = blocks;
    for (; block.isValid(); block = block.next()) {
        block.setUserData(nullptr);
        block.setUserState(-1);
        if (block == last)
            break;
    }
    if (m_known) {
        ++m_known->changes;
        m_known->changeFrom = position;
        m_known->changeTo = position + charsAdded;
    }
}

int TMemo::countedBlocks() const
{
    // The last paragraph is empty when the text ends with a line break.
    return document()->blockCount() - (document()->lastBlock().length() <= 1 ? 1 : 0);
}

qsizetype TMemo::charactersWithoutBreaks() const
{
    // Each paragraph counts one character for its break, the last one too.
    return qsizetype(document()->characterCount()) - document()->blockCount();
}

void TMemo::knowLines(const QStringList& lines, bool filled, bool shortAndWhole) const
{
    auto known = std::make_unique<Known>();
    known->lines = lines;
    for (const QString& line : lines)
        known->characters += line.size();
    known->textCharacters = charactersWithoutBreaks();
    known->generation = m_generation;
    known->paragraphs = countedBlocks();
    // The lines read are the display lines of that text: none left a
    // character out when they hold them all. The lines put in were the
    // paragraphs when there are as many of each and as many characters, and
    // each is all on its display lines when it is no longer than a line may
    // be and has no line break inside.
    known->lossless = known->characters == known->textCharacters
        && (!filled || (known->paragraphs == known->lines.size() && shortAndWhole));
    m_known = std::move(known);
}

bool TMemo::charactersDiffer(const QStringList& other) const
{
    Known* known = m_known.get();
    if (!known || known->changes != 1 || known->generation != m_generation || other.size() != known->lines.size())
        return false;
    // The same lines as known, string for string.
    for (qsizetype k = 0; k < other.size(); ++k)
        if (other.at(k).constData() != known->lines.at(k).constData() || other.at(k).size() != known->lines.at(k).size())
            return false;
    const auto keepsAll = [](const QString& text) {
        return text.size() <= MaxLineLength && !text.contains(QChar::LineSeparator);
    };
    if (!known->lossless)
        return false;
    // Every paragraph but those of the change holds all its characters on
    // its display lines; those of the change are counted.
    qsizetype lost = 0;
    for (QTextBlock block = document()->findBlock(known->changeFrom); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (!keepsAll(text)) {
            qsizetype kept = 0;
            for (const QString& line : blockLines(block, m_generation))
                kept += line.size();
            lost += text.size() - kept;
        }
        if (block.position() + block.length() > known->changeTo)
            break;
    }
    return charactersWithoutBreaks() - lost != known->characters;
}

QStringList TMemo::lines() const
{
    const int generation = lineRuleGeneration();
    QStringList out;
    const int counted = countedBlocks();
    out.reserve(counted);
    int left = counted;
    BlockTexts texts(document());
    for (QTextBlock block = document()->begin(); left > 0; block = block.next(), --left) {
        const std::vector<int>& breaks = blockBreaks(block, generation, &texts);
        appendLines(out, texts.of(block), breaks);
    }
    // What the slices were to prepare is there now.
    if (m_preparing.asked()) {
        m_preparing.done(counted, generation);
        m_prepareTimer->stop();
    }
    m_rule->forgetWords();
    knowLines(out, false);
    return out;
}

void TMemo::prepareLines()
{
    if (!m_preparing.asked())
        m_preparing.start(lineRuleGeneration());
    m_prepareAsked.start();
    if (linesReady())
        return;
    if (!m_prepareWaiting.isValid())
        m_prepareWaiting.start();
    if (m_prepareWaiting.elapsed() < PrepareWaitMs)
        m_prepareTimer->start(PrepareQuietMs);
    else if (!m_prepareTimer->isActive())
        m_prepareTimer->start(0);
}

bool TMemo::linesReady() const
{
    return m_preparing.ready(countedBlocks(), lineRuleGeneration());
}

// Paragraph after paragraph, for a few milliseconds, then back to the
// event loop, which runs what came meanwhile before the next slice: first
// those an edit touched among the prepared ones, then those never
// prepared.
void TMemo::prepareSlice()
{
    // After a pause the next burst of typing may put the slices off again.
    if (m_prepareAsked.isValid() && m_prepareAsked.elapsed() >= PrepareQuietMs)
        m_prepareWaiting.invalidate();
    const int generation = lineRuleGeneration();
    if (generation != m_preparing.generation)
        m_preparing.start(generation);
    const int counted = countedBlocks();
    QElapsedTimer spent;
    spent.start();
    const auto run = [&](int& from, int to) {
        for (QTextBlock block = document()->findBlockByNumber(from); from < to && block.isValid(); block = block.next()) {
            blockBreaks(block, generation);
            ++from;
            if (spent.nsecsElapsed() >= PrepareSliceNs)
                return false;
        }
        return true;
    };
    Preparing& p = m_preparing;
    if (p.touchedFrom >= 0) {
        const bool all = run(p.touchedFrom, std::min(p.touchedTo + 1, counted));
        if (all || p.touchedFrom > p.touchedTo)
            p.touchedFrom = p.touchedTo = -1;
    }
    if (p.touchedFrom < 0)
        run(p.from, counted);
    if (!p.ready(counted, generation)) {
        m_prepareTimer->start(0);
        return;
    }
    m_rule->forgetWords();
    Q_EMIT OnLinesReady();
}

bool TMemo::linesEqual(const QStringList& other) const
{
    const int generation = lineRuleGeneration();
    int left = countedBlocks();
    // Every paragraph is at least one line.
    if (left > other.size())
        return false;
    if (charactersDiffer(other))
        return false;
    qsizetype k = 0;
    for (QTextBlock block = document()->begin(); left > 0; block = block.next(), --left) {
        const QStringList part = blockLines(block, generation);
        if (k + part.size() > other.size())
            return false;
        for (const QString& line : part)
            if (line != other.at(k++))
                return false;
    }
    if (k != other.size())
        return false;
    knowLines(other, false);
    return true;
}

int TMemo::lineCount() const { return lineCount(std::numeric_limits<int>::max()); }

int TMemo::lineCount(int limit) const
{
    ensureLayoutWidth();
    int left = countedBlocks();
    if (left >= limit)
        return limit;
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    int count = 0;
    for (QTextBlock block = document()->begin(); left > 0; block = block.next(), --left) {
        layout->blockBoundingRect(block); // lays the paragraph out, as the editor does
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
        appendLines(out, text, m_rule->breaksOf(text));
    return out;
}

// The paragraphs that still hold their line's text are those of the
// editor, laid out once for the lines too; only the others are laid out
// here.
bool TMemo::anyLineWraps(const QStringList& lines) const
{
    const int generation = lineRuleGeneration();
    const int counted = countedBlocks();
    qsizetype front = 0;
    QTextBlock block = document()->begin();
    for (; front < counted && front < lines.size() && block.text() == lines.at(front); ++front, block = block.next())
        if (!blockBreaks(block, generation).empty())
            return true;
    qsizetype back = lines.size() - 1;
    block = document()->findBlockByNumber(counted - 1);
    for (int b = counted - 1; back >= front && b >= front && block.text() == lines.at(back); --back, --b, block = block.previous())
        if (!blockBreaks(block, generation).empty())
            return true;
    for (qsizetype k = front; k <= back; ++k)
        if (!m_rule->breaksOf(lines.at(k)).empty())
            return true;
    return false;
}

void TMemo::setLines(const QStringList& lines)
{
    QString text;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 1;
    text.reserve(size);
    qsizetype longest = 0;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1Char('\n');
        longest = std::max(longest, line.size());
    }
    // The width first: a width that comes after the text lays it all out
    // again.
    ensureLayoutWidth();
    // The document's own replacement: the editor's would then give all of
    // the new text the same, empty format once more, a tenth of the time
    // a big page takes to come in.
    document()->setPlainText(text);
    setTextCursor(QTextCursor(document()));
    document()->setModified(false);
    lineRuleGeneration();
    // A page put in is prepared only when a save is to come.
    m_preparing = Preparing();
    m_blocks = document()->blockCount();
    m_prepareTimer->stop();
    knowLines(lines, true, longest <= MaxLineLength && !text.contains(QChar::LineSeparator));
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
    const int generation = lineRuleGeneration();
    std::vector<LineStart> starts;
    int left = countedBlocks();
    for (QTextBlock block = document()->begin(); left > 0; block = block.next(), --left) {
        // The paragraph's first line, then one for each break inside it.
        const std::vector<int>& breaks = blockBreaks(block, generation);
        starts.push_back({block.position(), breaks.empty()});
        for (std::size_t k = 0; k < breaks.size(); ++k)
            starts.push_back({block.position() + breaks[k], k + 1 == breaks.size()});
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
    // The form sets colour and font again as it reads the settings, mostly
    // to what they were; a palette set anew is passed to every child.
    if (testAttribute(Qt::WA_SetPalette) && p == palette())
        return;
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
