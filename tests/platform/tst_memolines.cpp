// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TMemo.h"

#include <QApplication>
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
    void preparedLinesAreTheEditors_data();
    void preparedLinesAreTheEditors();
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

// A big text's lines, laid out on a thread of their own, are the lines the
// editor shows, whatever happens to the text or its rule meanwhile; and
// they tell whether a line of the text wraps.
void tst_MemoLines::preparedLinesAreTheEditors_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<bool>("wrapping");
    QTest::addRow("nothing changed") << -1 << true << true;
    QTest::addRow("nothing wraps") << -1 << true << false;
    QTest::addRow("read at once") << -1 << false << true;
    for (const auto& [name, edit] : {std::pair{"typing inside a wrapped paragraph", TypeInWrappedParagraph},
                                     {"joining two paragraphs", JoinParagraphs},
                                     {"undoing a new paragraph", UndoOnly},
                                     {"a line break inside a paragraph", LineSeparator},
                                     {"a narrower editor", Narrower},
                                     {"a larger font", LargerFont}}) {
        QTest::addRow("%s, before the handover", name) << int(edit) << false << true;
        QTest::addRow("%s, after the handover", name) << int(edit) << true << true;
    }
}

void tst_MemoLines::preparedLinesAreTheEditors()
{
    QFETCH(int, edit);
    QFETCH(bool, handedOver);
    QFETCH(bool, wrapping);
    QStringList page;
    for (int i = 0; page.join(QLatin1Char('\n')).size() < TMemo::PreparedTextLength; ++i)
        page << (wrapping && i % 7 == 1 ? QStringLiteral("a paragraph long enough to wrap, number %1, in the editor").arg(i)
                                         : QStringLiteral("line %1").arg(i));
    TMemo memo;
    memo.setGeometry(0, 0, 183, 49);
    memo.setMemoFont(arial(-11));
    memo.setLines(page);
    memo.show(); // the lines are laid out from the first paint on
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    if (handedOver)
        memo.takePreparedLines();
    QCOMPARE(memo.anyLineWraps(page), wrapping);
    QCOMPARE(memo.anyLineWraps(page.mid(1, 4)), wrapping); // laid out anew
    if (edit >= 0)
        apply(memo, Edit(edit));
    const QStringList got = memo.lines(); // first: it delivers a pending width
    QCOMPARE(got, shownLines(memo));
    QVERIFY(memo.linesEqual(got));
}

QTEST_MAIN(tst_MemoLines)
#include "tst_memolines.moc"
