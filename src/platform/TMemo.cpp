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
#include <limits>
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
    // The text lies 1 pixel inside the editor. Qt's plain-text layout
    // measures its widest paragraph with a margin of 4 when it looks for a
    // new one, and with the document's margin otherwise: with any margin
    // but 4, every key typed into the widest paragraph makes it walk all
    // paragraphs of the page. So the document keeps a margin of 4, and the
    // viewport reaches 3 pixels past the editor's edges to put the text
    // where a margin of 1 would.
    document()->setDocumentMargin(DocumentMargin);
    placeViewport();
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TMemo::placeViewport);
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

// Qt leaves the document's margin above the first line only while the
// page is scrolled to its top; after that the top line starts at the
// viewport's top edge. The viewport moves with it, so that the top line is
// 1 pixel inside the editor at the top and flush with its edge when
// scrolled, and keeps its height, so the lines that fit stay the same.
void TMemo::placeViewport()
{
    constexpr int over = DocumentMargin - TextInset;
    const bool atTop = verticalScrollBar()->value() == 0;
    setViewportMargins(-over, atTop ? -over : 0, -over, atTop ? -over : -2 * over);
}

QPoint TMemo::editorPoint(const QPointF& viewportPoint) const
{
    return viewportPoint.toPoint() + viewport()->pos();
}

namespace {
// The display lines of one paragraph, with the place of each in the
// paragraph's text: while the text is unchanged, the same places mean the
// same lines.
class BlockLines : public QTextBlockUserData {
public:
    std::vector<std::pair<int, int>> spans;
    QStringList lines;

    bool matches(const QTextLayout& layout) const
    {
        if (qsizetype(spans.size()) != layout.lineCount())
            return false;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (spans[std::size_t(i)] != std::pair(line.textStart(), line.textLength()))
                return false;
        }
        return true;
    }
};
} // namespace

const QStringList& TMemo::blockLines(const QTextBlock& block) const
{
    auto* layout = static_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    layout->ensureBlockLayout(block);
    const QTextLayout* tl = block.layout();
    auto* kept = static_cast<BlockLines*>(block.userData());
    if (kept && kept->matches(*tl))
        return kept->lines;
    auto* built = new BlockLines;
    const QString text = block.text();
    if (tl->lineCount() == 0)
        built->lines.append(capLine(text));
    for (int i = 0; i < tl->lineCount(); ++i) {
        const QTextLine line = tl->lineAt(i);
        built->spans.emplace_back(line.textStart(), line.textLength());
        QString part = text.mid(line.textStart(), line.textLength());
        // Shift+Enter breaks the line inside the paragraph; the break
        // itself is no character of the line.
        if (part.endsWith(QChar::LineSeparator))
            part.chop(1);
        built->lines.append(capLine(part));
    }
    QTextBlock(block).setUserData(built); // drops what was kept before
    return built->lines;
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
    ensureLayoutWidth();
    QStringList out;
    int left = countedBlocks();
    for (QTextBlock block = document()->begin(); left > 0; block = block.next(), --left)
        out += blockLines(block);
    return out;
}

bool TMemo::linesEqual(const QStringList& other) const
{
    ensureLayoutWidth();
    int left = countedBlocks();
    // Every paragraph is at least one line.
    if (left > other.size())
        return false;
    qsizetype k = 0;
    for (QTextBlock block = document()->begin(); left > 0; block = block.next(), --left) {
        const QStringList& part = blockLines(block);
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

// Laid out as the editor's own layout lays out each of its paragraphs.
QStringList TMemo::displayLinesOf(const QStringList& lines) const
{
    ensureLayoutWidth();
    const QTextDocument* doc = document();
    const qreal width = viewport()->width() - 2 * doc->documentMargin();
    QStringList out;
    for (const QString& text : lines) {
        QTextLayout layout(text, doc->defaultFont());
        layout.setTextOption(doc->defaultTextOption());
        layout.beginLayout();
        int count = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++count) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            out.append(capLine(text.mid(line.textStart(), line.textLength())));
        }
        layout.endLayout();
        if (count == 0)
            out.append(QString());
    }
    return out;
}

void TMemo::setLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    // The width first: a width that comes after the text lays it all out
    // again.
    ensureLayoutWidth();
    setPlainText(text);
}

void TMemo::clearText()
{
    // Unlike setPlainText, a removal through a cursor keeps the undo stack.
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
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
    const QPoint p = editorPoint(event->position());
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
    // would otherwise end the page's text when it is next read.
    QString text = source->text();
    if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0)
        text.truncate(nul);
    if (!text.isEmpty())
        insertPlainText(text);
}
