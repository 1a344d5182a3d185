// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"

#include <QFontMetrics>
#include <QTest>

// The label's text box: lines broken at words within its width, auto size,
// and the colour behind the text.
class tst_Label : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void autoSizeFitsText_data();
    void autoSizeFitsText();
    void groundIsOwnOrParentColour_data();
    void groundIsOwnOrParentColour();
};

namespace {

// Both tests use this font. Its black is the exact colour that the pixel search in
// groundIsOwnOrParentColour looks for.
TFont arial13()
{
    TFont f;
    f.setName(QStringLiteral("Arial"));
    f.setHeight(-13);
    f.setColor(clBlack);
    return f;
}

} // namespace

void tst_Label::autoSizeFitsText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("widthOf"); // the box is as wide as this text; empty: 300
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("widest"); // without word wrap the box is this wide

    QTest::newRow("one line fits") << "PinNote is nifty" << "" << true << 1 << "";
    QTest::newRow("a line exactly as wide as the box fits")
        << "alpha beta gamma" << "alpha beta" << true << 2 << "";
    // "alpha bet" is one letter short of "alpha beta", so not even the first two words share a
    // line and the count goes from 2 to 3.
    QTest::newRow("narrower than that: a word a line") << "alpha beta gamma" << "alpha bet" << true << 3 << "";
    QTest::newRow("a word wider than the box keeps a line of its own")
        << "tiny enormousword tiny" << "tiny" << true << 3 << "";
    QTest::newRow("line breaks") << "one\ntwo\nthree" << "" << true << 3 << "";
    QTest::newRow("without word wrap: the text's own width") << "NEVER" << "" << false << 1 << "NEVER";
    // The expected width is measured from "Ok", so a label that counted the marker would come out
    // too wide.
    QTest::newRow("an ampersand marks a letter and takes no room") << "&Ok" << "" << false << 1 << "Ok";
}

void tst_Label::autoSizeFitsText()
{
    QFETCH(QString, caption);
    QFETCH(QString, widthOf);
    QFETCH(bool, wordWrap);
    QFETCH(int, lines);
    QFETCH(QString, widest);
    TForm form;
    form.setFormFont(arial13());
    TLabel label(caption, &form);
    // Measuring with the label's own drawing font, and with the label as paint device, keeps the
    // expected sizes right whatever font the system puts in place of Arial.
    const QFontMetrics fm(label.drawingFont(), &label);
    // The starting height of 5 is less than one line of text, so the height check passes only if
    // auto size has really changed it.
    label.setGeometry(0, 0, widthOf.isEmpty() ? 300 : fm.horizontalAdvance(widthOf), 5);
    label.setWordWrap(wordWrap);
    label.setAutoSize(true);
    // QFontMetrics::height() leaves out the leading, so this also requires lines stacked without
    // extra space between them.
    QCOMPARE(label.height(), lines * fm.height());
    if (!wordWrap)
        QCOMPARE(label.width(), fm.horizontalAdvance(widest));
}

void tst_Label::groundIsOwnOrParentColour_data()
{
    QTest::addColumn<bool>("inPanel");
    QTest::addColumn<bool>("ownColour");
    QTest::addColumn<QColor>("ground");

    QTest::newRow("on the form") << false << false << QColor(Qt::white);
    QTest::newRow("in a panel") << true << false << QColor(0, 128, 128);
    QTest::newRow("its own colour") << true << true << QColor(0, 255, 255);
}

void tst_Label::groundIsOwnOrParentColour()
{
    QFETCH(bool, inPanel);
    QFETCH(bool, ownColour);
    TForm form;
    form.setColor(clWhite);
    form.setFormFont(arial13());
    auto* panel = new TPanel(&form);
    panel->setColor(clTeal);
    panel->setGeometry(0, 0, 100, 40);
    // Declared after the form, the label is destroyed first and leaves its parent before the form
    // deletes its children. The other order would delete a stack object.
    TLabel label(QStringLiteral("x"), inPanel ? static_cast<QWidget*>(panel) : &form);
    label.setGeometry(0, 0, 60, 30);
    if (ownColour)
        label.setColor(clAqua);
    const QImage shot = label.grab().toImage();
    // The last pixel of the 60 by 30 label, far from the single "x", so it shows the ground alone.
    QTEST(shot.pixelColor(59, 29), "ground");
    // The text in the label's font colour.
    bool ink = false;
    // Only a fully black pixel counts, not a blended edge. Both loops stop at the first hit.
    for (int y = 0; y < 30 && !ink; ++y)
        for (int x = 0; x < 20 && !ink; ++x)
            ink = shot.pixelColor(x, y) == QColor(Qt::black);
    QVERIFY(ink);
}

QTEST_MAIN(tst_Label)
#include "tst_label.moc"
