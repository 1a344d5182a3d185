// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/Toggler.h"
#include "controls/core/ColorBlend.h"
#include "controls/core/LEDToggle.h"
#include "platform/core/TBitmap.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScopeGuard>
#include <QTest>
#include <functional>
#include <set>

// The LED controls' picture, pixel for pixel.
using Setup = std::function<void(TLEDCheckBox&)>;
// QTest data columns store their values through Qt's meta-type system, so the function types used
// as columns are declared to it.
Q_DECLARE_METATYPE(Setup)
// Changes one of the two controls, whichever is given.
using Change = std::function<void(TLEDCheckBox*, TLEDRadioButton*)>;
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(TLEDShape)

namespace {

// Drawing, measuring and the reference pictures all share this font; if one of them used another,
// the extents from measured() would no longer fit the pixels from drawn().
TFont arial8()
{
    TFont f;
    f.setName("Arial");
    f.setHeight(-11);
    f.setColor(clBlack);
    return f;
}

// Sets the alpha byte to opaque, so that the value compares equal to what QImage::pixel() returns
// for an opaque picture.
QRgb rgb(TColor c) { return colorToRgb(c) | 0xFF000000; }

// Paints one LED and caption on a white bitmap of the view's size, with no control involved. The
// view's values are width, height, caption, focused and enabled, in that order. The result is a
// deep copy because the bitmap ends with this function.
QImage drawn(TLEDShape shape, const LEDToggleView& view, TColor led, bool ignoreEnabled = false)
{
    TBitmap bitmap(view.Width, view.Height);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.Color = clWhite;
    canvas.Font = arial8();
    DrawLEDToggle(shape, view, canvas, ignoreEnabled, led);
    return bitmap.image().copy();
}

// The LED's columns 0..15 from the row above its box to the row below:
// 'H' highlight, 'S' shadow, 'L' the LED colour, '.' background.
QStringList ledSketch(const QImage& image, int height, TColor led)
{
    // The same formula as the top of ledBox(): 17 / 2 - 6 = 2 and 25 / 2 - 6 = 6. Reading from one
    // row above it makes a sketch independent of the control's height.
    const int top = height / 2 - 6;
    QStringList rows;
    for (int y = top - 1; y <= top + 14; ++y) {
        QString row;
        for (int x = 0; x <= 15; ++x) {
            // In a low control the box reaches beyond the picture; rows out there count as
            // background, since they have no pixels to read.
            const QRgb p = y < 0 || y >= image.height() ? rgb(clWhite) : image.pixel(x, y);
            // The first match wins, so a sketch is only meaningful while the LED colour and its
            // two blends differ from white and from each other. A colour outside the four becomes
            // '?' and fails the comparison, which also catches smoothed edges.
            row += p == rgb(clWhite)                 ? '.'
                   : p == rgb(led)                   ? 'L'
                   : p == rgb(BlendColor(led, 50))   ? 'H'
                   : p == rgb(BlendColor(led, -50))  ? 'S'
                                                     : '?';
        }
        rows << row;
    }
    return rows;
}

// The rims take in x 1..14 and 14 rows, one more each way than the 13 x 13 extent of ledBox(),
// whose right and bottom are exclusive. At the top right corner the outer row belongs to the
// highlight, and at the bottom left corner the outer column does.
const QStringList squareLED{
    "................",
    ".HHHHHHHHHHHHHH.", // outer top rim, its right end too
    ".HHHHHHHHHHHHHS.", // inner top rim
    ".HHLLLLLLLLLLSS.",
    ".HHLLLLLLLLLLSS.",
    ".HHLLLLLLLLLLSS.",
    ".HHLLLLLLLLLLSS.",
    ".HHLLLLLLLLLLSS.",
    ".HHLLLLLLLLLLSS.",
    ".HHLLLLLLLLLLSS.",
    ".HHLLLLLLLLLLSS.",
    ".HHLLLLLLLLLLSS.",
    ".HHLLLLLLLLLLSS.", // body: x 3..12, 10 rows
    ".HHSSSSSSSSSSSS.", // inner bottom rim
    ".HSSSSSSSSSSSSS.", // outer bottom rim, its left end in highlight
    "................",
};

// A two-pixel ring in the 13 x 13 box, and the body ellipse drawn one
// pixel up and left of its middle, as the clear-pen rule places it.
const QStringList roundLED{
    "................",
    ".....HHHHH......",
    "....HLLLLHH.....",
    "...HLLLLLLHH....",
    "..HLLLLLLLLSS...",
    ".HLLLLLLLLLLSS..",
    ".HLLLLLLLLLLSS..",
    ".HLLLLLLLLLLSS..",
    ".HLLLLLLLLLLSS..",
    ".HHLLLLLLLL.SS..",
    "..HHLLLLLL.SS...",
    "...HSLLLL.SS....",
    "....SSSSSSS.....",
    ".....SSSSS......",
    "................",
    "................",
};

// The set of colours in a rectangle of the picture.
std::set<QRgb> colorsIn(const QImage& image, const QRect& area)
{
    // QRect's right and bottom are inclusive, hence the <= in the loops. An empty area gives an
    // empty set, which does not equal a set holding just the background, so a wrongly computed
    // area fails instead of passing unnoticed.
    std::set<QRgb> found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            found.insert(image.pixel(x, y));
    return found;
}

// The caption's measured extent in a control, as DrawText measures it.
TRect measured(const QString& caption, int width)
{
    // DT_CALCRECT makes DrawText write the extent into the rectangle instead of drawing, so a
    // canvas without a bitmap will do. The rectangle starts at x = 18, where captions begin, and
    // its right edge is the limit at which words wrap.
    TCanvas canvas;
    canvas.Font = arial8();
    TRect r{18, 0, width, 0};
    canvas.DrawText(caption, r, DT_CALCRECT | DT_WORDBREAK);
    return r;
}

// A control that counts its requests to be repainted and lets a test call Paint() directly, so
// that its surface can be read without waiting for a paint event.
template <class Control>
class Counting : public Control {
public:
    int repaints = 0;
    using Control::Paint;

protected:
    // The call is passed on after counting; without that the control would lose the repaint it
    // asked for.
    void Invalidate() override
    {
        ++repaints;
        Control::Invalidate();
    }
};

} // namespace

// The tests of the picture either call DrawLEDToggle through drawn() or paint a real control and
// read its surface(). The last two tests look at no pixels and only count Invalidate() calls.
class tst_LEDToggle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void led_data();
    void led();
    void ledBoxClipsInALowControl();
    void ledColourFollowsState_data();
    void ledColourFollowsState();
    void systemColourResolvedAtPaint();
    void caption_data();
    void caption();
    void wrappedCaptionCentredWithFocusRect();
    void ampersands();
    void sameParentColourAndFont();
    void drawsDirectlyWithoutBitmap();
    void repaintRequests_data();
    void repaintRequests();
    void focusPressAndCaptionRepaint();
};

void tst_LEDToggle::led_data()
{
    QTest::addColumn<TLEDShape>("shape");
    QTest::addColumn<int>("height");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QStringList>("sketch");
    const std::pair<const char*, TColor> colors[] = {
        {"lit", clRed}, {"unlit", clMaroon}, {"grayed", rgbToColor(192, 0, 0)}, {"lime", clLime}};
    // The two heights put the box at rows 2 and 6, yet both must give the same sketch. With two
    // shapes and four colours that makes 16 rows.
    for (int height : {17, 25}) {
        for (const auto& [name, color] : colors) {
            QTest::addRow("square %d %s", height, name) << shSquare << height << color << squareLED;
            QTest::addRow("round %d %s", height, name) << shCircle << height << color << roundLED;
        }
    }
}

void tst_LEDToggle::led()
{
    QFETCH(TLEDShape, shape);
    QFETCH(int, height);
    QFETCH(TColor, color);
    const QImage image = drawn(shape, {113, height, "", false, true}, color);
    QTEST(ledSketch(image, height, color), "sketch");
    // Nothing else is drawn: the rest is background.
    QCOMPARE(colorsIn(image, QRect(16, 0, 113 - 16, height)), std::set<QRgb>{rgb(clWhite)});
}

void tst_LEDToggle::ledBoxClipsInALowControl()
{
    // The box is centred by height / 2 - 6 and keeps its 13 rows whatever the height. For 10 that
    // is 5 - 6 = -1, so it starts above the control and ends below it.
    QCOMPARE(ledBox(17), (TRect{1, 2, 14, 15}));
    QCOMPARE(ledBox(25), (TRect{1, 6, 14, 19}));
    QCOMPARE(ledBox(10), (TRect{1, -1, 14, 12}));
    const QImage image = drawn(shSquare, {40, 10, "", false, true}, clRed);
    // Rows 0..9 are the LED's rows t + 1 .. t + 10; its top rim is cut off.
    QCOMPARE(ledSketch(image, 10, clRed).mid(2, 10), squareLED.mid(2, 10));
}

void tst_LEDToggle::ledColourFollowsState_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<TColor>("led");
    QTest::newRow("unchecked") << Setup([](TLEDCheckBox&) {}) << clMaroon;
    QTest::newRow("checked") << Setup([](TLEDCheckBox& b) { b.SetState(cbChecked); }) << clRed;
    QTest::newRow("grayed") << Setup([](TLEDCheckBox& b) { b.SetState(cbGrayed); })
                            << rgbToColor(192, 0, 0);
    // Half way from gray to red tells the rounding apart: rounded steps of 50 / 99 give 192 and
    // 63, where a truncating blend by 50 percent would give 191 and 64.
    QTest::newRow("grayed gray to red") << Setup([](TLEDCheckBox& b) {
        b.SetUnlitColor(clGray);
        b.SetState(cbGrayed);
    }) << rgbToColor(192, 63, 63);
}

void tst_LEDToggle::ledColourFollowsState()
{
    QFETCH(Setup, setup);
    QFETCH(TColor, led);
    QWidget parent;
    // The control takes its background from the parent, and ledSketch() knows only white as
    // background.
    parent.setPalette(QPalette(Qt::white));
    // The parent owns the control and deletes it, also when a failing comparison leaves the test
    // early.
    auto* box = new Counting<TLEDCheckBox>;
    box->setParent(&parent);
    box->resize(97, 25);
    setup(*box);
    box->Paint();
    QCOMPARE(ledSketch(box->surface(), 25, led), squareLED);

    // A radio button lit and unlit, round by default.
    auto* radio = new Counting<TLEDRadioButton>;
    radio->setParent(&parent);
    radio->Paint();
    // The radio button is not resized, so this also checks that its own height is 17 and its state
    // at the start is unlit.
    QCOMPARE(ledSketch(radio->surface(), 17, clMaroon), roundLED);
    radio->SetChecked(true);
    radio->Paint();
    QCOMPARE(ledSketch(radio->surface(), 17, clRed), roundLED);
}

void tst_LEDToggle::systemColourResolvedAtPaint()
{
    QWidget parent;
    parent.setPalette(QPalette(Qt::white));
    auto* box = new Counting<TLEDCheckBox>;
    box->setParent(&parent);
    box->SetLitColor(clHighlight);
    box->SetChecked(true);
    const auto restoreColours = qScopeGuard([] { resetSysColors(); });
    // No setter is called between the two paints, only the system colour changes. The second
    // sketch matches only if the control keeps clHighlight itself and resolves it in Paint().
    setSysColor(13, qRgb(0, 255, 0));
    box->Paint();
    QCOMPARE(ledSketch(box->surface(), 17, clLime), squareLED);
    setSysColor(13, qRgb(255, 255, 0));
    box->Paint();
    QCOMPARE(ledSketch(box->surface(), 17, clYellow), squareLED);
}

void tst_LEDToggle::caption_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("ignoreEnabled");
    QTest::addColumn<QRgb>("ink");
    QTest::newRow("enabled") << true << false << qRgb(0, 0, 0);
    // The black caption is blended half way to white: 0 + 255 * 50 / 100 = 127.
    QTest::newRow("disabled") << false << false << qRgb(127, 127, 127);
    QTest::newRow("disabled, IgnoreEnabled") << false << true << qRgb(0, 0, 0);
    QTest::newRow("enabled, IgnoreEnabled") << true << true << qRgb(0, 0, 0);
}

void tst_LEDToggle::caption()
{
    QFETCH(bool, enabled);
    QFETCH(bool, ignoreEnabled);
    QFETCH(QRgb, ink);
    const QImage image = drawn(shSquare, {97, 25, "Memo Colour", false, enabled}, clGray, ignoreEnabled);
    const TRect text = measured("Memo Colour", 97);
    // One line, centred: its top at 25 / 2 - height / 2.
    const int top = 12 - text.height() / 2;
    const QRect area(18, top, text.width(), text.height());
    // Exactly two colours means that the ink is the expected one and that the text is not
    // smoothed. The checks after it want plain background in the gap beside the LED, above the
    // line and to the right of it.
    QCOMPARE(colorsIn(image, area), (std::set<QRgb>{rgb(clWhite), ink}));
    QCOMPARE(colorsIn(image, QRect(16, 0, 2, 25)), std::set<QRgb>{rgb(clWhite)});
    QCOMPARE(colorsIn(image, QRect(18, 0, 97 - 18, top)), std::set<QRgb>{rgb(clWhite)});
    QCOMPARE(colorsIn(image, QRect(18 + text.width(), 0, 97 - 18 - text.width(), 25)),
             std::set<QRgb>{rgb(clWhite)});
}

void tst_LEDToggle::wrappedCaptionCentredWithFocusRect()
{
    const QString caption = "Stay on Top";
    const int width = 60;
    const int height = 40;
    const TRect text = measured(caption, width);
    const int lineHeight = QFontMetrics(arial8().toQFont()).height();
    // The rest of the test relies on two lines; a font that fitted the caption into one would fail
    // here and not further down.
    QCOMPARE(text.height(), 2 * lineHeight); // wrapped at the word
    QVERIFY(text.Right <= width);
    const QImage plain = drawn(shSquare, {width, height, caption, false, true}, clRed);
    const QImage focused = drawn(shSquare, {width, height, caption, true, true}, clRed);

    // The block is centred as a whole, and the focus rectangle lies one
    // pixel outside it left and right and one below: dots where x + y is
    // even, inverting what is there.
    const int top = height / 2 - text.height() / 2;
    // Right and Bottom are exclusive: the frame's last column is text.Right and its last row top +
    // text.height(), both one past the text. Its top row is the text's own first row.
    const TRect frame{text.Left - 1, top, text.Right + 1, top + text.height() + 1};
    int dots = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool onFrame = (x == frame.Left || x == frame.Right - 1 || y == frame.Top
                                  || y == frame.Bottom - 1)
                                 && frame.contains(x, y);
            const bool dot = onFrame && (x + y) % 2 == 0;
            // The exclusive or flips the three colour bytes and leaves alpha alone, so a dot on
            // white is black and a dot on ink is white. All other pixels must equal the unfocused
            // picture.
            const QRgb expected = dot ? (plain.pixel(x, y) ^ 0x00FFFFFF) : plain.pixel(x, y);
            if (focused.pixel(x, y) != expected)
                QFAIL(qPrintable(QString("pixel (%1, %2)").arg(x).arg(y)));
            dots += dot;
        }
    }
    // Without this the loop would prove nothing if the frame lay outside the picture.
    QVERIFY(dots > 0);
    // Ink only inside the measured block, in both of its lines.
    const QRect block(text.Left, top, text.width(), text.height());
    // Starts at x = 16 to skip the LED, which has colours of its own outside the text block.
    for (int y = 0; y < height; ++y)
        for (int x = 16; x < width; ++x)
            if (plain.pixel(x, y) != rgb(clWhite))
                QVERIFY(block.contains(x, y));
    QVERIFY(colorsIn(plain, QRect(18, top, text.width(), lineHeight)).size() == 2);
    QVERIFY(colorsIn(plain, QRect(18, top + lineHeight, text.width(), lineHeight)).size() == 2);
}

void tst_LEDToggle::ampersands()
{
    // A doubled ampersand draws one, underlining nothing.
    const QImage doubled = drawn(shSquare, {113, 17, "Fish && Chips", false, true}, clRed);
    // The reference is drawn by hand with DT_NOPREFIX, which takes the single ampersand literally.
    TBitmap literal(113, 17);
    literal.Canvas().Brush.Color = clWhite;
    literal.Canvas().FillRect({0, 0, 113, 17});
    literal.Canvas().Font = arial8();
    TRect r = measured("Fish && Chips", 113);
    // Centres the line as the control does: 17 / 2 = 8, less half the text's height. The rectangle
    // was measured with the doubled form, the one the control is given.
    r = r.translated(0, 8 - r.height() / 2);
    literal.Canvas().Brush.Style = bsClear;
    literal.Canvas().DrawText("Fish & Chips", r, DT_WORDBREAK | DT_NOPREFIX);
    // The reference has no LED, so only the 97 columns from x = 16 on are compared.
    QCOMPARE(doubled.copy(16, 0, 97, 17), literal.image().copy(16, 0, 97, 17));

    // A single one draws no ampersand and underlines the letter after it.
    const QImage marked = drawn(shSquare, {113, 17, "&Hints", false, true}, clRed);
    const QImage bare = drawn(shSquare, {113, 17, "Hints", false, true}, clRed);
    const int hWidth = QFontMetrics(arial8().toQFont()).horizontalAdvance('H');
    // Starts as a null rectangle; uniting it with each differing pixel leaves the bounding box of
    // everything the ampersand changed.
    QRect changed;
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 113; ++x)
            if (marked.pixel(x, y) != bare.pixel(x, y)) {
                // The mark may only add black ink. A letter that moved would also turn black
                // pixels white and fail here.
                QCOMPARE(marked.pixel(x, y), rgb(clBlack));
                changed |= QRect(x, y, 1, 1);
            }
    // The changes start at the caption's left edge, are as wide as the H and at most two rows
    // high: an underline of the first letter alone.
    QCOMPARE(changed.left(), 18);
    QCOMPARE(changed.width(), hWidth);
    QVERIFY(changed.height() <= 2);
}

void tst_LEDToggle::sameParentColourAndFont()
{
    // The control paints in its parent's colour and font while ParentColor
    // and ParentFont are on, and in its own after they are set.
    QWidget parent;
    QPalette p;
    p.setColor(QPalette::Window, QColor(0, 0, 255));
    p.setColor(QPalette::WindowText, QColor(255, 255, 255));
    parent.setPalette(p);
    parent.setFont(arial8().toQFont());
    auto* box = new Counting<TLEDCheckBox>;
    box->setParent(&parent);
    box->setCaption("Hints");
    QCOMPARE(box->Color(), clBlue);
    QCOMPARE(box->Font().height(), -11);
    box->Paint();
    // The control has its default width of 113, so 95 columns from x = 18 reach its right edge.
    // Blue comes from the parent's Window colour and white from its WindowText.
    QCOMPARE(colorsIn(box->surface(), QRect(18, 0, 95, 17)), (std::set<QRgb>{rgb(clBlue), rgb(clWhite)}));
    box->setColor(clYellow);
    TFont red = arial8();
    red.setColor(clRed);
    // Setting a colour or a font turns the matching Parent flag off, as the next check confirms;
    // otherwise the parent's blue and white would still be painted.
    box->setControlFont(red);
    QVERIFY(!box->ParentColor() && !box->ParentFont());
    box->Paint();
    QCOMPARE(colorsIn(box->surface(), QRect(18, 0, 95, 17)), (std::set<QRgb>{rgb(clYellow), rgb(clRed)}));
}

void tst_LEDToggle::drawsDirectlyWithoutBitmap()
{
    QWidget parent;
    parent.setFont(arial8().toQFont());
    auto* box = new Counting<TLEDCheckBox>;
    box->setParent(&parent);
    box->setCaption("Stay on Top");
    box->SetState(cbGrayed);
    box->Paint();
    const QImage buffered = box->surface().copy();
    // Wipes the first picture, so that a second Paint() which drew nothing could not pass by
    // leaving the old one in place. The copy above is needed for the same reason.
    box->Canvas().FillRect({0, 0, 113, 17}); // forget the picture
    TBitmap::setResourcesExhausted(true);
    box->Paint();
    // The flag is static and would reach later tests. It is cleared before the comparison because
    // a failing QCOMPARE returns from the function.
    TBitmap::setResourcesExhausted(false);
    QCOMPARE(box->surface(), buffered);
}

void tst_LEDToggle::repaintRequests_data()
{
    QTest::addColumn<bool>("isRadio");
    QTest::addColumn<int>("state"); // cbUnchecked, cbChecked, cbGrayed
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("repaints");
    // Exactly one of the two pointers is set, so each change tests the box and otherwise goes to
    // the radio button.
    const Change lit = [](TLEDCheckBox* b, TLEDRadioButton* r) {
        b ? b->SetLitColor(clLime) : r->SetLitColor(clLime);
    };
    const Change unlit = [](TLEDCheckBox* b, TLEDRadioButton* r) {
        b ? b->SetUnlitColor(clGray) : r->SetUnlitColor(clGray);
    };
    // Red is the lit colour the controls start with, so this sets what is already there and must
    // not ask for a repaint. The shapes below work alike: the box starts square, the radio button
    // round.
    const Change sameLit = [](TLEDCheckBox* b, TLEDRadioButton* r) {
        b ? b->SetLitColor(clRed) : r->SetLitColor(clRed);
    };
    const Change shape = [](TLEDCheckBox* b, TLEDRadioButton* r) {
        b ? b->SetShape(shCircle) : r->SetShape(shSquare);
    };
    const Change sameShape = [](TLEDCheckBox* b, TLEDRadioButton* r) {
        b ? b->SetShape(shSquare) : r->SetShape(shCircle);
    };
    const Change ignore = [](TLEDCheckBox* b, TLEDRadioButton* r) {
        b ? b->SetIgnoreEnabled(true) : r->SetIgnoreEnabled(true);
    };
    // A colour matters only while it shows: unchecked shows the unlit one, checked the lit one,
    // and grayed mixes both, so either change repaints a grayed box.
    QTest::newRow("lit colour, unchecked box") << false << 0 << true << lit << false;
    QTest::newRow("lit colour, checked box") << false << 1 << true << lit << true;
    QTest::newRow("lit colour, grayed box") << false << 2 << true << lit << true;
    QTest::newRow("same lit colour, checked box") << false << 1 << true << sameLit << false;
    QTest::newRow("unlit colour, unchecked box") << false << 0 << true << unlit << true;
    QTest::newRow("unlit colour, checked box") << false << 1 << true << unlit << false;
    QTest::newRow("unlit colour, grayed box") << false << 2 << true << unlit << true;
    QTest::newRow("lit colour, unchecked radio") << true << 0 << true << lit << false;
    QTest::newRow("lit colour, checked radio") << true << 1 << true << lit << true;
    QTest::newRow("unlit colour, checked radio") << true << 1 << true << unlit << false;
    QTest::newRow("unlit colour, unchecked radio") << true << 0 << true << unlit << true;
    QTest::newRow("shape, box") << false << 0 << true << shape << true;
    QTest::newRow("shape, radio") << true << 0 << true << shape << true;
    QTest::newRow("same shape") << false << 0 << true << sameShape << false;
    // The option only alters how a disabled control's caption is drawn, so an enabled control has
    // nothing to repaint.
    QTest::newRow("IgnoreEnabled, enabled") << false << 0 << true << ignore << false;
    QTest::newRow("IgnoreEnabled, disabled") << false << 0 << false << ignore << true;
}

void tst_LEDToggle::repaintRequests()
{
    QFETCH(bool, isRadio);
    QFETCH(int, state);
    QFETCH(bool, enabled);
    QFETCH(Change, change);
    Counting<TLEDCheckBox> box;
    Counting<TLEDRadioButton> radio;
    box.SetState(TCheckBoxState(state));
    radio.SetChecked(state == 1);
    box.setEnabled(enabled);
    radio.setEnabled(enabled);
    // Setting the state up may itself ask for repaints, so the counts start again just before the
    // change under test.
    box.repaints = radio.repaints = 0;
    change(isRadio ? nullptr : &box, isRadio ? &radio : nullptr);
    // Only whether a repaint was asked for counts, not how often.
    QTEST((isRadio ? radio.repaints : box.repaints) > 0, "repaints");
}

void tst_LEDToggle::focusPressAndCaptionRepaint()
{
    QWidget window;
    auto* box = new Counting<TLEDCheckBox>;
    box->setParent(&window);
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    window.show();
    // Qt delivers focus events only in the active window, so the window is shown and activated
    // before focus is moved.
    QApplication::setActiveWindow(&window);
    // Counts only the requests made while the action runs, so one step's repaints do not leak into
    // the next.
    auto repaints = [box](const std::function<void()>& action) {
        box->repaints = 0;
        action();
        return box->repaints;
    };
    // The focus starts elsewhere; giving it to the box is then a real change.
    other->setFocus();
    QVERIFY(repaints([&] { box->setFocus(); }) > 0);
    QVERIFY(repaints([&] { other->setFocus(); }) > 0);
    QVERIFY(repaints([&] { box->setCaption("Hints"); }) > 0);
    QCOMPARE(repaints([&] { box->setCaption("Hints"); }), 0);
    box->setFocus();
    QVERIFY(repaints([&] { QTest::keyPress(box, Qt::Key_Space); }) > 0); // pressed
    // No key release lies between the two presses, so the box is already drawn pressed and has
    // nothing new to show.
    QCOMPARE(repaints([&] { QTest::keyPress(box, Qt::Key_Space); }), 0); // still pressed
}

// Unlike the colour arithmetic, these tests create widgets and measure fonts, which need the
// QApplication this macro sets up.
QTEST_MAIN(tst_LEDToggle)
#include "tst_ledtoggle.moc"
