#include "platform/TMemo.h"

#include "platform/core/TextLines.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    document()->setDocumentMargin(1);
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

QStringList TMemo::lines() const
{
    ensureLayoutWidth();
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    QStringList out;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        layout->ensureBlockLayout(block);
        const QTextLayout* tl = block.layout();
        const QString text = block.text();
        if (tl->lineCount() == 0) {
            out.append(capLine(text));
            continue;
        }
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            QString part = text.mid(line.textStart(), line.textLength());
            // Shift+Enter breaks the line inside the paragraph; the break
            // itself is no character of the line.
            if (part.endsWith(QChar::LineSeparator))
                part.chop(1);
            out.append(capLine(part));
        }
    }
    if (document()->lastBlock().text().isEmpty())
        out.removeLast(); // the empty line after a final break
    return out;
}

int TMemo::lineCount() const { return int(lines().size()); }

void TMemo::setLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    setPlainText(text);
}

void TMemo::clearText() { setPlainText(QString()); }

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
    // would otherwise end the page's text when it is next read.
    QString text = source->text();
    if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0)
        text.truncate(nul);
    if (!text.isEmpty())
        insertPlainText(text);
}
