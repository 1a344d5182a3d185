// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TMemo.h"

#include <QApplication>
#include <QSignalSpy>
#include <QPlainTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

// The lines a paragraph keeps between readings must always be the lines a
// fresh editor lays out for the same text.
class tst_MemoLines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keptLinesFollowEveryEdit_data();
    void keptLinesFollowEveryEdit();
    void linesEqual_data();
    void linesEqual();
    void changeDecidedAsByTheLines_data();
    void changeDecidedAsByTheLines();
    void changedCharactersNeedNoLayout();
    void preparedLinesFollowEditsMeanwhile_data();
    void preparedLinesFollowEditsMeanwhile();
    void unbrokenLinesBreakAsWordWrap_data();
    void unbrokenLinesBreakAsWordWrap();
    void bigPageReadsAsShown_data();
    void bigPageReadsAsShown();
};

namespace {
enum Edit {
    ReplaceCharacter,
    TypeInWrappedParagraph,
    BreakAtWrapPoint,
    JoinParagraphs,
    DeleteAcrossParagraphs,
    UndoAndRedo,
    UndoOnly,
    ReplaceAllBySameText,
    LineSeparator,
    TypeAtEnd,
    ClearAll,
    Narrower,
    LargerFont,
    Centred,
    SameCharacter,
    SeparatorAtWrapPoint,
    MarkPastTheCap,
    TypeCharacter,
    DeleteCharacter,
};

const QString sample = QStringLiteral(
    "first\n"
    "a paragraph long enough to wrap over several display lines in the note editor\n"
    "\n"
    "third\tparagraph\n"
    "last one");

TFont arial(int height)
{
    TFont f;
    f.setName(QStringLiteral("Arial"));
    f.setHeight(height);
    return f;
}

void setUp(TMemo& memo, const QString& text)
{
    memo.setGeometry(0, 0, 183, 49);
    memo.setMemoFont(arial(-11));
    memo.setPlainText(text);
}

const QTextLayout& shownLayout(TMemo& memo, const QTextBlock& block)
{
    static_cast<QPlainTextDocumentLayout*>(memo.document()->documentLayout())->ensureBlockLayout(block);
    return *block.layout();
}

// Where the paragraph's second display line begins.
int wrapPoint(TMemo& memo, int blockNumber)
{
    const QTextBlock block = memo.document()->findBlockByNumber(blockNumber);
    return block.position() + shownLayout(memo, block).lineAt(1).textStart();
}

// The lines as the editor's own layout shows them.
QStringList shownLines(TMemo& memo)
{
    QStringList lines;
    const QTextBlock end = memo.document()->lastBlock();
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        if (block == end && block.length() <= 1)
            break;
        const QTextLayout& layout = shownLayout(memo, block);
        for (int i = 0; i < layout.lineCount(); ++i) {
            QString part = block.text().mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
            if (part.endsWith(QChar::LineSeparator))
                part.chop(1);
            lines << part;
        }
    }
    return lines;
}

void apply(TMemo& memo, Edit edit)
{
    QTextCursor c(memo.document());
    switch (edit) {
    case ReplaceCharacter: // the line breaks stay where they were
        c.setPosition(1);
        c.setPosition(2, QTextCursor::KeepAnchor);
        c.insertText(QStringLiteral("X"));
        break;
    case TypeInWrappedParagraph:
        c.setPosition(memo.document()->findBlockByNumber(1).position() + 10);
        c.insertText(QStringLiteral("inserted words "));
        break;
    case BreakAtWrapPoint:
        c.setPosition(wrapPoint(memo, 1));
        c.insertBlock();
        break;
    case JoinParagraphs:
        c.setPosition(memo.document()->findBlockByNumber(1).position() - 1);
        c.deleteChar();
        break;
    case DeleteAcrossParagraphs:
        c.setPosition(3);
        c.setPosition(memo.document()->findBlockByNumber(3).position() + 2, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        break;
    case UndoAndRedo:
        c.setPosition(20);
        c.insertText(QStringLiteral("xyz"));
        (void)memo.lines();
        memo.document()->undo();
        (void)memo.lines();
        memo.document()->redo();
        break;
    case UndoOnly:
        c.setPosition(memo.document()->findBlockByNumber(1).position());
        c.insertText(QStringLiteral("\nnew\n"));
        (void)memo.lines();
        memo.document()->undo();
        break;
    case ReplaceAllBySameText:
        c.select(QTextCursor::Document);
        c.insertText(sample);
        break;
    case LineSeparator:
        c.setPosition(memo.document()->findBlockByNumber(3).position() + 2);
        c.insertText(QString(QChar::LineSeparator));
        break;
    case TypeAtEnd:
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral(" and more words at the very end of the text\n"));
        break;
    case ClearAll:
        memo.clearText();
        break;
    case Narrower:
        memo.resize(90, 49);
        break;
    case LargerFont:
        memo.setMemoFont(arial(-16));
        break;
    case Centred:
        memo.setAlignment(Qt::AlignHCenter);
        break;
    case SameCharacter: // the text as it was
        c.setPosition(1);
        c.setPosition(2, QTextCursor::KeepAnchor);
        c.insertText(memo.document()->toPlainText().mid(1, 1));
        break;
    case SeparatorAtWrapPoint:
        c.setPosition(wrapPoint(memo, 1));
        c.insertText(QString(QChar::LineSeparator));
        break;
    case MarkPastTheCap: // unseen: the display line keeps 255 characters
        c.setPosition(memo.document()->findBlockByNumber(2).position() + 280);
        c.insertText(QString(QChar(0x0301)));
        break;
    case TypeCharacter:
        c.setPosition(memo.document()->findBlockByNumber(3).position() + 3);
        c.insertText(QStringLiteral("q"));
        break;
    case DeleteCharacter:
        c.setPosition(4);
        c.deleteChar();
        break;
    }
}
} // namespace

void tst_MemoLines::keptLinesFollowEveryEdit_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("shown");
    const std::pair<const char*, Edit> edits[] = {
        {"replacing a character", ReplaceCharacter},
        {"typing inside a wrapped paragraph", TypeInWrappedParagraph},
        {"a break at the wrap point", BreakAtWrapPoint},
        {"joining two paragraphs", JoinParagraphs},
        {"deleting across paragraphs", DeleteAcrossParagraphs},
        {"undo and redo", UndoAndRedo},
        {"undoing a new paragraph", UndoOnly},
        {"replacing all by the same text", ReplaceAllBySameText},
        {"a line break inside a paragraph", LineSeparator},
        {"typing at the end", TypeAtEnd},
        {"clearing", ClearAll},
        {"a narrower editor", Narrower},
        {"a larger font", LargerFont},
        {"centred text", Centred},
    };
    for (const auto& [name, edit] : edits) {
        QTest::addRow("%s, hidden", name) << int(edit) << false;
        QTest::addRow("%s, shown", name) << int(edit) << true;
    }
}

void tst_MemoLines::keptLinesFollowEveryEdit()
{
    QFETCH(int, edit);
    QFETCH(bool, shown);
    TMemo memo;
    setUp(memo, sample);
    if (shown) {
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
    }
    const QStringList before = memo.lines();
    QVERIFY(before.size() > 6); // the long paragraph wraps
    apply(memo, Edit(edit));

    TMemo fresh;
    setUp(fresh, memo.document()->toRawText());
    fresh.resize(memo.size());
    fresh.setMemoFont(memo.memoFont());
    fresh.setAlignment(memo.alignment());
    const QStringList expected = fresh.lines();
    QCOMPARE(expected, shownLines(fresh));
    QCOMPARE(memo.lines(), expected);
    QVERIFY(memo.linesEqual(expected));
    QCOMPARE(memo.lineCount(), expected.size());
    for (int limit : {0, 1, 3, 4, 100})
        QCOMPARE(memo.lineCount(limit), std::min<int>(limit, int(expected.size())));
    // Read again with nothing changed: the kept lines.
    QCOMPARE(memo.lines(), expected);
}

void tst_MemoLines::linesEqual_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("other");
    QTest::addColumn<bool>("equal");
    QTest::newRow("empty, no lines") << "" << QStringList{} << true;
    QTest::newRow("empty, one empty line") << "" << QStringList{""} << false;
    QTest::newRow("one empty line") << "\n" << QStringList{""} << true;
    QTest::newRow("final break not counted") << "a\nb\n" << QStringList{"a", "b"} << true;
    QTest::newRow("text after the last break") << "a\nb" << QStringList{"a", "b"} << true;
    QTest::newRow("fewer lines") << "a\nb\nc" << QStringList{"a", "b"} << false;
    QTest::newRow("more lines") << "a\nb" << QStringList{"a", "b", "c"} << false;
    QTest::newRow("last line differs") << "a\nb\nc" << QStringList{"a", "b", "C"} << false;
    QTest::newRow("first line differs") << "a\nb" << QStringList{"A", "b"} << false;
    QTest::newRow("trailing blank differs") << "a \nb" << QStringList{"a", "b"} << false;
    QTest::newRow("wrapped lines")
        << "one two three four five six seven eight nine ten eleven twelve thirteen"
        << QStringList{"one two three four five six seven ", "eight nine ten eleven twelve thirteen"}
        << true;
    QTest::newRow("wrapped lines, as one")
        << "one two three four five six seven eight nine ten eleven twelve thirteen"
        << QStringList{"one two three four five six seven eight nine ten eleven twelve thirteen"} << false;
}

void tst_MemoLines::linesEqual()
{
    QFETCH(QString, text);
    QFETCH(QStringList, other);
    QFETCH(bool, equal);
    TMemo memo;
    setUp(memo, text);
    QCOMPARE(memo.linesEqual(other), equal);
    QCOMPARE(memo.lines() == other, equal);
}

// After one change the editor decides whether its lines are still those
// it was given, or last read, as the lines themselves would: also where the
// text changed but its display lines did not (a break moved to where the
// line wraps, a mark past the 255 characters a line keeps).
void tst_MemoLines::changeDecidedAsByTheLines_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("filled");
    const std::pair<const char*, Edit> edits[] = {
        {"typing a character", TypeCharacter},
        {"deleting a character", DeleteCharacter},
        {"replacing a character", ReplaceCharacter},
        {"the same character over itself", SameCharacter},
        {"a break at the wrap point", BreakAtWrapPoint},
        {"a line break at the wrap point", SeparatorAtWrapPoint},
        {"joining two paragraphs", JoinParagraphs},
        {"a mark past the cap", MarkPastTheCap},
        {"clearing", ClearAll},
    };
    for (const auto& [name, edit] : edits) {
        QTest::addRow("%s, after the lines were read", name) << int(edit) << false;
        QTest::addRow("%s, after the lines were put in", name) << int(edit) << true;
    }
}

void tst_MemoLines::changeDecidedAsByTheLines()
{
    QFETCH(int, edit);
    QFETCH(bool, filled);
    // A paragraph of 300 characters that shows as one: a letter and its marks.
    const QString marks = QStringLiteral("a") + QString(299, QChar(0x0301));
    const QString text = sample.section(QLatin1Char('\n'), 0, 1) + QLatin1Char('\n') + marks + QLatin1Char('\n')
        + sample.section(QLatin1Char('\n'), 3);
    TMemo memo;
    memo.setGeometry(0, 0, 183, 49);
    memo.setMemoFont(arial(-11));
    QStringList known;
    if (filled) {
        known = text.split(QLatin1Char('\n'));
        memo.setLines(known);
    } else {
        memo.setPlainText(text);
        known = memo.lines();
    }
    apply(memo, Edit(edit));
    TMemo fresh;
    setUp(fresh, memo.document()->toRawText());
    const bool equal = fresh.lines() == known;
    QCOMPARE(memo.linesEqual(known), equal);
    if (edit == MarkPastTheCap || edit == SameCharacter)
        QVERIFY(equal || filled); // the rows where the text changed and its lines did not
}

// The first change of a big page's characters is told without laying out
// one paragraph for the lines.
void tst_MemoLines::changedCharactersNeedNoLayout()
{
    QStringList page;
    for (int i = 0; i < 3000; ++i)
        page << QStringLiteral("a paragraph long enough to wrap, number %1, in the editor").arg(i);
    TMemo memo;
    memo.setGeometry(0, 0, 183, 49);
    memo.setMemoFont(arial(-11));
    memo.setLines(page);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    QTest::keyClick(&memo, Qt::Key_X);
    QVERIFY(!memo.linesEqual(page));
    int kept = 0;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
        kept += block.userData() ? 1 : 0;
    QCOMPARE(kept, 0);
    // Read, then changed again: the same.
    const QStringList read = memo.lines();
    QTest::keyClick(&memo, Qt::Key_Backspace);
    QVERIFY(!memo.linesEqual(read));
    QCOMPARE(memo.lines().size(), read.size());
}

namespace {
int keptParagraphs(const TMemo& memo)
{
    int kept = 0;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
        kept += block.userData() ? 1 : 0;
    return kept;
}

// What each paragraph keeps; a paragraph laid out anew keeps another.
std::vector<const void*> keptData(const TMemo& memo)
{
    std::vector<const void*> kept;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
        kept.push_back(block.userData());
    return kept;
}
} // namespace

// The lines prepared in slices after a change are the lines a fresh
// editor lays out, whatever changed while the slices ran: before the
// paragraph they were at, after it, or the rule they break by; and once
// they are ready every paragraph holds its lines, so that reading them
// lays nothing out.
void tst_MemoLines::preparedLinesFollowEditsMeanwhile_data()
{
    QTest::addColumn<int>("at");  // the paragraph edited; -1: the width
    QTest::addColumn<QString>("edit"); // typed, "join": its break removed, "cut": 100 paragraphs from it removed
    QTest::addColumn<bool>("whenReady"); // after the lines are ready, not while they are prepared
    for (const bool ready : {false, true}) {
        const char* when = ready ? "once ready" : "meanwhile";
        QTest::addRow("typing near the top, %s", when) << 5 << QStringLiteral("new words ") << ready;
        QTest::addRow("a new paragraph near the top, %s", when) << 5 << QStringLiteral("new\n") << ready;
        QTest::addRow("typing near the end, %s", when) << 2995 << QStringLiteral("new words ") << ready;
        QTest::addRow("a new paragraph near the end, %s", when) << 2995 << QStringLiteral("new\n") << ready;
        QTest::addRow("two paragraphs joined, %s", when) << 40 << QStringLiteral("join") << ready;
        QTest::addRow("many paragraphs cut, %s", when) << 20 << QStringLiteral("cut") << ready;
        QTest::addRow("many new paragraphs, %s", when) << 30 << QStringLiteral("a\nb\nc\nd\ne\nf\n") << ready;
        QTest::addRow("a narrower editor, %s", when) << -1 << QString() << ready;
    }
}

void tst_MemoLines::preparedLinesFollowEditsMeanwhile()
{
    QFETCH(int, at);
    QFETCH(QString, edit);
    QFETCH(bool, whenReady);
    QStringList page;
    for (int i = 0; i < 3000; ++i)
        page << QStringLiteral("a paragraph long enough to wrap, number %1, in the editor").arg(i);
    TMemo memo;
    memo.setGeometry(0, 0, 183, 49);
    memo.setMemoFont(arial(-11));
    memo.setLines(page);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    QVERIFY(!memo.linesReady()); // a page put in is prepared only when asked
    QSignalSpy ready(&memo, &TMemo::OnLinesReady);
    QTest::keyClick(&memo, Qt::Key_X);
    memo.prepareLines();
    QTRY_VERIFY(keptParagraphs(memo) > 10);
    if (whenReady)
        QTRY_VERIFY(memo.linesReady());
    QTextCursor c(memo.document()->findBlockByNumber(at < 0 ? 0 : at));
    if (at < 0) {
        memo.resize(120, 49);
    } else if (edit == QLatin1String("join")) {
        c.movePosition(QTextCursor::EndOfBlock);
        c.deleteChar();
    } else if (edit == QLatin1String("cut")) {
        c.setPosition(memo.document()->findBlockByNumber(at + 100).position(), QTextCursor::KeepAnchor);
        c.removeSelectedText();
    } else {
        c.insertText(edit);
    }
    memo.prepareLines();
    QTRY_VERIFY(memo.linesReady());
    QVERIFY(ready.size() >= 1);
    QCOMPARE(keptParagraphs(memo), memo.document()->blockCount() - 1); // the empty one after the last break has none
    const std::vector<const void*> prepared = keptData(memo);
    TMemo fresh;
    setUp(fresh, memo.document()->toRawText());
    fresh.resize(memo.size());
    QCOMPARE(memo.lines(), fresh.lines());
    QVERIFY(keptData(memo) == prepared);
    // A change makes them not ready until they are prepared again.
    QTest::keyClick(&memo, Qt::Key_Y);
    QVERIFY(!memo.linesReady());
    memo.prepareLines();
    QTRY_VERIFY(memo.linesReady());
}

void tst_MemoLines::bigPageReadsAsShown_data()
{
    QTest::addColumn<bool>("prepared");
    QTest::newRow("read at once") << false;
    QTest::newRow("prepared in slices") << true;
}

// A page far longer than the stretches its text is read in, with a
// paragraph longer than one of them, reads as the editor shows it.
void tst_MemoLines::bigPageReadsAsShown()
{
    QFETCH(bool, prepared);
    QStringList page;
    const QStringList words = QStringLiteral("note pad, seven pages! kept at hand; 42 well-known (words) \u00e9t\u00e9 \u4e2d")
                                  .split(QLatin1Char(' '));
    for (int i = 0; i < 4000; ++i) {
        QString p;
        for (int w = 0; w < (i * 7919) % 23; ++w)
            p += words.at((i + w * 31) % words.size()) + QLatin1Char(' ');
        page << p;
    }
    QString longOne;
    while (longOne.size() < 70000)
        longOne += QStringLiteral("a long paragraph of words ");
    page.insert(1500, longOne);
    page.insert(2500, QStringLiteral("one line\u2028and a line of Shift+Enter"));
    TMemo memo;
    memo.setGeometry(0, 0, 183, 49);
    memo.setMemoFont(arial(-11));
    memo.setLines(page);
    QTest::keyClick(&memo, Qt::Key_X);
    if (prepared) {
        memo.prepareLines();
        QTRY_VERIFY_WITH_TIMEOUT(memo.linesReady(), 20000);
    }
    const QStringList lines = memo.lines();
    QCOMPARE(lines, shownLines(memo));
    QVERIFY(memo.linesEqual(lines));
}

// A long paragraph without a place to break at is laid out by the wrap
// that needs none; its lines are those that word wrap gives, in the
// editor's own layout and in its lines alike. Short and mixed paragraphs
// keep word wrap.
void tst_MemoLines::unbrokenLinesBreakAsWordWrap_data()
{
    QTest::addColumn<QString>("text");
    const auto times = [](const QString& piece, int n) { return piece.repeated(n); };
    QTest::newRow("short words") << QStringLiteral("one two three four five six seven eight nine ten");
    QTest::newRow("short, unbroken") << times(QStringLiteral("x"), 300);
    QTest::newRow("letters") << times(QStringLiteral("abcdefghij"), 400);
    QTest::newRow("digits") << times(QStringLiteral("0123456789"), 300);
    QTest::newRow("joined by no-break spaces") << times(QStringLiteral("word") + QChar(0x00A0), 500);
    QTest::newRow("letters and their marks") << times(QStringLiteral("e") + QChar(0x0301), 900);
    QTest::newRow("beyond the basic plane") << times(QString::fromUtf8("\xF0\x9D\x90\x80"), 800);
    QTest::newRow("mixed: words, then unbroken") << QStringLiteral("some words first ") + times(QStringLiteral("y"), 2500);
    QTest::newRow("mixed: unbroken, then words") << times(QStringLiteral("z"), 2500) + QStringLiteral(" and words after");
    QTest::newRow("mixed: a break inside") << times(QStringLiteral("k"), 1500) + QChar::LineSeparator + times(QStringLiteral("m"), 1500);
}

void tst_MemoLines::unbrokenLinesBreakAsWordWrap()
{
    QFETCH(QString, text);
    TMemo memo;
    memo.setGeometry(0, 0, 183, 49);
    memo.setMemoFont(arial(-11));
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    // Qt's word wrap, as the editor lays out a paragraph.
    QTextLayout layout(text, QFont(memo.document()->defaultFont(), memo.viewport()));
    QTextOption option = memo.document()->defaultTextOption();
    QCOMPARE(option.wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList expected;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(memo.viewport()->width() - 2 * memo.document()->documentMargin());
        QString part = text.mid(line.textStart(), line.textLength());
        if (part.endsWith(QChar::LineSeparator))
            part.chop(1);
        expected << part;
    }
    layout.endLayout();
    QVERIFY(expected.size() > 1 || text.size() < 100);
    QCOMPARE(memo.displayLinesOf({text}), [&] {
        QStringList capped;
        for (const QString& line : expected)
            capped << line.left(255);
        return capped;
    }());
    // Pasted: the editor's own layout, then the lines read from it.
    memo.insertPlainText(text);
    QCOMPARE(shownLines(memo), expected);
    QCOMPARE(memo.lines(), memo.displayLinesOf({text}));
    QVERIFY(!memo.linesEqual({}));
}

QTEST_MAIN(tst_MemoLines)
#include "tst_memolines.moc"
