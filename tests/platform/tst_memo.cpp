#include "platform/TMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>

// The editor's paste takes plain text alone and survives a clipboard that
// holds nothing, or nothing that is text.
class tst_Memo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pasteTakesOnlyPlainText_data();
    void pasteTakesOnlyPlainText();
    void middleButtonChangesNothing();
};

namespace {
enum Clip { Empty, ImageOnly, Html, Text };
enum How { CtrlV, ShiftInsert, Bar };
} // namespace

void tst_Memo::pasteTakesOnlyPlainText_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("clip");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString nul = QStringLiteral("cut") + QChar(0) + QStringLiteral("rest");
    for (const auto& [how, name] : {std::pair{CtrlV, "Ctrl+V"}, {ShiftInsert, "Shift+Insert"}, {Bar, "bar"}}) {
        QTest::addRow("%s, empty", name) << int(how) << int(Empty) << "" << "ab";
        QTest::addRow("%s, image only", name) << int(how) << int(ImageOnly) << "" << "ab";
        QTest::addRow("%s, html and text", name) << int(how) << int(Html) << "plain" << "aplainb";
        QTest::addRow("%s, CR LF", name) << int(how) << int(Text) << "x\r\ny" << "ax\nyb";
        QTest::addRow("%s, up to a NUL", name) << int(how) << int(Text) << nul << "acutb";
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
        data->setHtml("<b>rich</b>");
        data->setText(text);
        break;
    case Text:
        data->setText(text);
        break;
    }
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
    QCOMPARE(pressed.first(), Qt::MiddleButton);
}

QTEST_MAIN(tst_Memo)
#include "tst_memo.moc"
