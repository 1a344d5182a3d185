// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>

// The editor's paste takes plain text alone and survives a clipboard that
// holds nothing, or nothing that is text.
class tst_Memo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls a slot whose name ends in _data first, then runs the slot of the same name
    // once for each row it added.
    void pasteTakesOnlyPlainText_data();
    void pasteTakesOnlyPlainText();
    void middleButtonChangesNothing();
    void textLiesOnePixelInside_data();
    void textLiesOnePixelInside();
    void mouseDownTellsTheEditorsPoint();
};

namespace {
// What the clipboard holds in a row. Both enums travel through the table as int, since a column's
// type must be known to Qt's meta-type system.
enum Clip { Empty, ImageOnly, Html, Text };
// How the paste is asked for: by either key shortcut, or by calling the paste method directly.
enum How { CtrlV, ShiftInsert, Bar };
} // namespace

void tst_Memo::pasteTakesOnlyPlainText_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("clip");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Pasting this must insert only "cut", the part before the NUL.
    const QString nul = QStringLiteral("cut") + QChar(0) + QStringLiteral("rest");
    // Six rows for each of the three ways, 18 in all, so each way is held to the same results.
    for (const auto& [how, name] : {std::pair{CtrlV, "Ctrl+V"}, {ShiftInsert, "Shift+Insert"}, {Bar, "bar"}}) {
        QTest::addRow("%s, empty", name) << int(how) << int(Empty) << "" << "ab";
        QTest::addRow("%s, image only", name) << int(how) << int(ImageOnly) << "" << "ab";
        QTest::addRow("%s, html and text", name) << int(how) << int(Html) << "plain" << "aplainb";
        // CR LF counts as one break: "x\r\ny" put between a and b gives "ax\nyb", with no CR left
        // over.
        QTest::addRow("%s, CR LF", name) << int(how) << int(Text) << "x\r\ny" << "ax\nyb";
        QTest::addRow("%s, up to a NUL", name) << int(how) << int(Text) << nul << "acutb";
        QTest::addRow("%s, without Ctrl-Z", name) << int(how) << int(Text) << "x\x1Ay\x1A" << "axyb";
    }
}

void tst_Memo::pasteTakesOnlyPlainText()
{
    QFETCH(int, how);
    QFETCH(int, clip);
    QFETCH(QString, text);
    TMemo memo;
    memo.resize(183, 49);
    memo.setPlainText("ab");
    QTextCursor c = memo.textCursor();
    // With the cursor between a and b, the expected text also shows where the paste landed:
    // "plain" gives "aplainb".
    c.setPosition(1);
    memo.setTextCursor(c);
    auto* data = new QMimeData;
    switch (clip) {
    case Empty:
        break;
    case ImageOnly:
        data->setImageData(QImage(4, 4, QImage::Format_RGB32));
        break;
    case Html:
        // The two flavours differ in their words, so taking the HTML would show up as "rich" in
        // the result.
        data->setHtml("<b>rich</b>");
        data->setText(text);
        break;
    case Text:
        data->setText(text);
        break;
    }
    // The clipboard takes ownership of the data passed to setMimeData; an empty row never hands it
    // over, so it is deleted here.
    if (clip == Empty) {
        delete data;
        QGuiApplication::clipboard()->clear();
    } else {
        QGuiApplication::clipboard()->setMimeData(data);
    }
    if (how == CtrlV)
        QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    else if (how == ShiftInsert)
        QTest::keyClick(&memo, Qt::Key_Insert, Qt::ShiftModifier);
    else
        memo.pasteFromClipboard();
    QTEST(memo.toPlainText(), "expected");
}

void tst_Memo::middleButtonChangesNothing()
{
    TMemo memo;
    memo.resize(183, 49);
    memo.setPlainText("keep");
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    // Only some platforms have a separate selection clipboard. It gets another text than the
    // ordinary one, so a failure shows which of them was pasted.
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText("primary", QClipboard::Selection);
    QGuiApplication::clipboard()->setText("clipboard");
    const int cursorBefore = memo.textCursor().position();
    QList<Qt::MouseButton> pressed;
    connect(&memo, &TMemo::OnMouseDown, [&](Qt::MouseButton b) { pressed.append(b); });
    QTest::mouseClick(memo.viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    QTest::mouseDClick(memo.viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    QCOMPARE(memo.toPlainText(), QStringLiteral("keep"));
    QCOMPARE(memo.textCursor().position(), cursorBefore);
    // The press is still reported, as every press in the editor is.
    QVERIFY(!pressed.isEmpty());
    // The double click can add further entries, so only the first is compared.
    QCOMPARE(pressed.first(), Qt::MiddleButton);
}

// The first line 1 pixel inside the editor's top left corner while the
// page is at its top, the top line flush with the top edge once scrolled;
// scrolling goes on until the last line is the top one.
void tst_Memo::textLiesOnePixelInside_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("block");
    QTest::addColumn<QPoint>("at");
    // The scroll bar counts lines and its maximum makes the last line the top one: 6 lines give 5,
    // 3 lines give 2.
    QTest::addColumn<int>("range");
    QTest::newRow("at the top") << 6 << 0 << 0 << QPoint(1, 1) << 5;
    QTest::newRow("one line down") << 6 << 1 << 1 << QPoint(1, 0) << 5;
    QTest::newRow("at the end") << 6 << 3 << 3 << QPoint(1, 0) << 5;
    // A request for 9 lines stops at the maximum, with block 5 on top.
    QTest::newRow("past the end") << 6 << 9 << 5 << QPoint(1, 0) << 5;
    QTest::newRow("up again") << 6 << -9 << 0 << QPoint(1, 1) << 5;
    QTest::newRow("three lines") << 3 << 1 << 1 << QPoint(1, 0) << 2;
}

void tst_Memo::textLiesOnePixelInside()
{
    QFETCH(int, lines);
    QFETCH(int, scroll);
    QFETCH(int, block);
    QFETCH(QPoint, at);
    QFETCH(int, range);
    TMemo memo;
    memo.resize(183, 49);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    memo.setFont(font);
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QStringLiteral("line %1").arg(i);
    memo.setLines(text);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    if (scroll < 0)
        memo.scrollLines(9);
    memo.scrollLines(scroll);
    const QTextCursor cursor(memo.document()->findBlockByNumber(block));
    // cursorRect is in viewport coordinates; adding the viewport's position turns it into the
    // editor's.
    QCOMPARE(memo.cursorRect(cursor).topLeft() + memo.viewport()->pos(), at);
    QCOMPARE(memo.verticalScrollBar()->maximum(), range);
}

void tst_Memo::mouseDownTellsTheEditorsPoint()
{
    TMemo memo;
    memo.resize(183, 49);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    QPoint got;
    connect(&memo, &TMemo::OnMouseDown, [&](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { got = {x, y}; });
    const QPoint inEditor(20, 10);
    // The click is sent to the viewport, so the editor's point is mapped into it first; the signal
    // must give back (20, 10) whatever the viewport's offset. Without a signal, got stays (0, 0)
    // and the comparison fails.
    QTest::mouseClick(memo.viewport(), Qt::RightButton, {}, memo.viewport()->mapFrom(&memo, inEditor));
    QCOMPARE(got, inEditor);
}

QTEST_MAIN(tst_Memo)
#include "tst_memo.moc"
