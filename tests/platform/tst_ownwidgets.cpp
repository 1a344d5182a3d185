// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TBitBtn.h"
#include "platform/TSpeedButton.h"
#include "platform/TSpinButton.h"
#include "platform/TTabSet.h"

#include <QApplication>
#include <QPainter>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

// The look and keys of the platform's own widgets, pinned by a few pixels
// of a grab (offscreen: the grab runs the widget's own painting).
class tst_OwnWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabSetPaint_data();
    void tabSetPaint();
    void tabCaptionsAsText_data();
    void tabCaptionsAsText();
    void tabSetLeftAndRightKeys();
    void spinButtonArrows_data();
    void spinButtonArrows();
    void bitBtnPicture_data();
    void bitBtnPicture();
    void speedButtonLooks_data();
    void speedButtonLooks();
};

namespace {
constexpr TColor Ground = clTeal;

QRgb rgb(TColor c) { return colorToRgb(c) | 0xFF000000; }

// Two 4 x 4 images side by side: red for enabled, blue for disabled.
QImage redBlueGlyph(int images)
{
    QImage glyph(4 * images, 4, QImage::Format_RGB32);
    glyph.fill(Qt::red);
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < glyph.width(); ++x)
            glyph.setPixel(x, y, qRgb(0, 0, 255));
    return glyph;
}

// A widget on a ground of its own colour, grabbed with its parent's
// background behind it.
struct OnGround {
    QWidget ground;
    OnGround()
    {
        QPalette p = ground.palette();
        p.setColor(QPalette::Window, toQColor(Ground));
        ground.setPalette(p);
        ground.setAutoFillBackground(true);
    }
    QImage grab(QWidget* w) { return ground.grab(w->geometry()).toImage(); }
};
} // namespace

// The strip as the main window has it, tab " 3" (x 46 to 63) selected;
// unselected tabs aqua, the selected one yellow, on teal. A tab hangs from
// the black top line: its outline runs from (left - 4, 0) down to
// (left, 16), along the bottom edge at y 16 and up to (right + 5, 0). The
// selected tab lies above its neighbours and has no top line.
void tst_OwnWidgets::tabSetPaint_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<TColor>("colour");
    QTest::newRow("selected tab, inside") << QPoint(50, 14) << clYellow;
    QTest::newRow("selected tab opens to the page") << QPoint(55, 0) << clYellow;
    QTest::newRow("selected tab lies above its neighbour") << QPoint(43, 1) << clYellow;
    QTest::newRow("selected tab's left side at its foot") << QPoint(45, 15) << clBlack;
    QTest::newRow("unselected tab, inside") << QPoint(20, 14) << clAqua;
    QTest::newRow("last tab, inside") << QPoint(150, 14) << clAqua;
    QTest::newRow("top line above an unselected tab") << QPoint(20, 0) << clBlack;
    QTest::newRow("first tab's top left corner leans out") << QPoint(7, 1) << clAqua;
    QTest::newRow("first tab's side at its top") << QPoint(6, 1) << clBlack;
    QTest::newRow("first tab's foot leans in") << QPoint(8, 15) << Ground;
    QTest::newRow("first tab's side at its foot") << QPoint(9, 15) << clBlack;
    QTest::newRow("bottom edge") << QPoint(10, 16) << clBlack;
    QTest::newRow("ground left of the bottom edge") << QPoint(9, 16) << Ground;
    QTest::newRow("ground at the left") << QPoint(2, 8) << Ground;
    QTest::newRow("ground at the right") << QPoint(180, 8) << Ground;
    QTest::newRow("ground below the tabs") << QPoint(50, 17) << Ground;
}

void tst_OwnWidgets::tabSetPaint()
{
    QFETCH(QPoint, at);
    TTabSet tabs;
    tabs.resize(185, 18);
    tabs.setTabs({" 1", " 2", " 3", " 4", " 5", " 6", " 7", " ***"});
    tabs.setTabIndex(2);
    tabs.setBackgroundColor(Ground);
    tabs.setDitherBackground(false);
    tabs.setSelectedColor(clYellow);
    tabs.setUnselectedColor(clAqua);
    QFETCH(TColor, colour);
    QCOMPARE(QColor(tabs.grab().toImage().pixel(at)), QColor(rgb(colour)));
}

// A caption drawn from the font's glyphs must be the very pixels the text
// would be, in the fonts a strip is given and in tabs of either parity.
void tst_OwnWidgets::tabCaptionsAsText_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("tab");
    const QStringList captions{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " ***", "12", "", "\u00e9", "\u05d0"};
    for (const QString& family : {QStringLiteral("Arial"), QStringLiteral("Sans Serif")})
        for (int pixels : {11, 13})
            for (const QString& caption : captions)
                for (const QSize tab : {QSize(18, 16), QSize(28, 16), QSize(17, 15)})
                    QTest::addRow("%s %d px \"%s\" %dx%d", qPrintable(family), pixels, qPrintable(caption),
                                  tab.width(), tab.height())
                        << family << pixels << caption << tab;
}

void tst_OwnWidgets::tabCaptionsAsText()
{
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(QString, caption);
    QFETCH(QSize, tab);
    QFont font(family);
    font.setPixelSize(pixels);
    auto draw = [&](bool asText) {
        QImage image(tab.width() + 6, tab.height() + 4, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        const QRect r(QPoint(3, 1), tab);
        if (asText)
            p.drawText(r, Qt::AlignCenter, caption);
        else
            TTabSet::drawCaption(p, r, caption);
        return image;
    };
    QCOMPARE(draw(false), draw(true));
}

void tst_OwnWidgets::tabSetLeftAndRightKeys()
{
    TTabSet tabs;
    tabs.setTabs({"a", "b", "c"});
    tabs.setTabIndex(1);
    QSignalSpy clicks(&tabs, &TTabSet::OnClick);
    QList<int> seen;
    for (auto key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) {
        QTest::keyClick(&tabs, key);
        seen << tabs.TabIndex();
    }
    QCOMPARE(seen, (QList<int>{0, 0, 1, 2, 2})); // no step past either end
    QCOMPARE(clicks.count(), 3);
}

// 15 x 16: two halves of 8 rows, each a raised frame around a 9 x 6 arrow;
// the up arrow's point is at the top, the down arrow's at the bottom.
//
//   y 1  ......#......      y 9  ..#########..
//   y 5  ..#########..      y13  ......#......
void tst_OwnWidgets::spinButtonArrows_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("arrow");
    QTest::newRow("up: point") << QPoint(7, 1) << true;
    QTest::newRow("up: beside the point") << QPoint(6, 1) << false;
    QTest::newRow("up: base, left") << QPoint(3, 5) << true;
    QTest::newRow("up: base, right") << QPoint(11, 5) << true;
    QTest::newRow("down: base, left") << QPoint(3, 9) << true;
    QTest::newRow("down: base, right") << QPoint(11, 9) << true;
    QTest::newRow("down: point") << QPoint(7, 13) << true;
    QTest::newRow("down: beside the point") << QPoint(6, 13) << false;
}

void tst_OwnWidgets::spinButtonArrows()
{
    QFETCH(QPoint, at);
    QFETCH(bool, arrow);
    TSpinButton spin;
    spin.resize(15, 16);
    QCOMPARE(QColor(spin.grab().toImage().pixel(at)), QColor(rgb(arrow ? clBtnText : clBtnFace)));
}

void tst_OwnWidgets::bitBtnPicture_data()
{
    QTest::addColumn<int>("images");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<TColor>("colour");
    QTest::newRow("enabled: first image") << 2 << true << clRed;
    QTest::newRow("disabled: second image") << 2 << false << clBlue;
    QTest::newRow("disabled, one image: the same") << 1 << false << clRed;
}

// Without a caption the picture lies margin pixels from the left edge,
// centred in the height: at (2, 8) of a 30 x 20 button.
void tst_OwnWidgets::bitBtnPicture()
{
    QFETCH(int, images);
    QFETCH(bool, enabled);
    TBitBtn button;
    button.resize(30, 20);
    button.setGlyph(redBlueGlyph(images), images);
    button.setMargin(2);
    button.setEnabled(enabled);
    const QImage image = button.grab().toImage();
    QFETCH(TColor, colour);
    QCOMPARE(QColor(image.pixel(2, 8)), QColor(rgb(colour)));
    QCOMPARE(QColor(image.pixel(5, 11)), QColor(rgb(colour)));
}

// A 25 x 25 speed button: flat until the pointer is over it (a raised
// frame), sunk while pressed with the picture one pixel down and right.
// The 4 x 4 picture lies at (10, 10), pressed at (11, 11).
void tst_OwnWidgets::speedButtonLooks_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<TColor>("colour");
    QTest::newRow("flat: no frame") << "flat" << QPoint(0, 0) << Ground;
    QTest::newRow("flat: no frame, far corner") << "flat" << QPoint(24, 24) << Ground;
    QTest::newRow("flat: picture") << "flat" << QPoint(10, 10) << clRed;
    QTest::newRow("flat: beside the picture") << "flat" << QPoint(14, 14) << Ground;
    QTest::newRow("pointer over: light top left") << "hover" << QPoint(0, 0) << clBtnHighlight;
    QTest::newRow("pointer over: dark bottom right") << "hover" << QPoint(24, 24) << clBtnShadow;
    QTest::newRow("pointer over: picture stays") << "hover" << QPoint(10, 10) << clRed;
    QTest::newRow("pressed: dark top left") << "pressed" << QPoint(0, 0) << clBtnShadow;
    QTest::newRow("pressed: light bottom right") << "pressed" << QPoint(24, 24) << clBtnHighlight;
    QTest::newRow("pressed: picture moved") << "pressed" << QPoint(10, 10) << Ground;
    QTest::newRow("pressed: picture's new corner") << "pressed" << QPoint(14, 14) << clRed;
    QTest::newRow("disabled: no frame under the pointer") << "disabled" << QPoint(0, 0) << Ground;
    QTest::newRow("disabled: second image") << "disabled" << QPoint(10, 10) << clBlue;
}

void tst_OwnWidgets::speedButtonLooks()
{
    QFETCH(QString, state);
    QFETCH(QPoint, at);
    OnGround g;
    auto* button = new TSpeedButton(&g.ground);
    button->setGeometry(5, 5, 25, 25);
    button->setGlyph(redBlueGlyph(2), 2);
    if (state != "flat") {
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
        QApplication::sendEvent(button, &enter);
    }
    button->setDown(state == "pressed");
    button->setEnabled(state != "disabled");
    QFETCH(TColor, colour);
    QCOMPARE(QColor(g.grab(button).pixel(at)), QColor(rgb(colour)));
}

QTEST_MAIN(tst_OwnWidgets)
#include "tst_ownwidgets.moc"
