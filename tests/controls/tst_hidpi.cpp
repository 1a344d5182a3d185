// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/AnaClock.h"
#include "controls/Toggler.h"
#include "controls/core/BalloonGeometry.h"
#include "pictures/Pictures.h"
#include "platform/TBitBtn.h"
#include "platform/TImage.h"
#include "platform/TForm.h"
#include "platform/TTabSet.h"
#include "platform/core/LocalTime.h"
#include "platform/core/TBitmap.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <set>

// The own controls on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2,
// set by the test's environment): pictures of twice the pixels, shapes at
// the device's resolution, text smoothed where Qt smooths its own.
class tst_HiDpi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void ledRimsAndBodyAtDevicePixels();
    void clockHandsAtDevicePixels();
    void tabSlantAtDevicePixels();
    void balloonOutlineAndStem();
    void glyphsAtTwiceTheirPixels();
    void picturesTakeTheirDoubleDensityCopy();
};

namespace {

template <class Control>
class Painted : public Control {
public:
    using Control::Paint;
};

// Each pixel of a picture as a block of 2 x 2.
QImage doubled(const QImage& image)
{
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage devicePart(const QImage& image, const QRect& device)
{
    QImage part = image.copy(device);
    part.setDevicePixelRatio(1);
    return part;
}

// Whether some pair of device rows 2k, 2k + 1 differs in the area: a shape
// drawn at the device's resolution, not a small one doubled.
bool finerThanDoubled(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != image.pixel(x, y + 1))
                return true;
    return false;
}

std::size_t levels(const QImage& image, const QRect& area)
{
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

bool qtSmoothsText()
{
    QImage image(80, 32, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(arialFont(-11, clBlack).toQFont());
    p.drawText(0, 12, QStringLiteral("Hints"));
    p.end();
    return levels(image, image.rect()) > 2;
}

} // namespace

void tst_HiDpi::initTestCase()
{
    QWidget probe;
    QCOMPARE(probe.devicePixelRatio(), 2.0);
}

void tst_HiDpi::ledRimsAndBodyAtDevicePixels()
{
    TForm form;
    form.setFormFont(arialFont(-11, clBlack));
    auto* box = new Painted<TLEDCheckBox>;
    box->setParent(&form);
    box->setGeometry(18, 6, 97, 25);
    box->setCaption(QStringLiteral("Memo Colour"));
    box->SetChecked(true);
    auto* radio = new Painted<TLEDRadioButton>;
    radio->setParent(&form);
    radio->setGeometry(18, 40, 64, 17);
    box->Paint();
    radio->Paint();
    const QImage& s = box->surface();
    QCOMPARE(s.size(), QSize(194, 50));
    QCOMPARE(s.devicePixelRatio(), 2.0);

    // The square LED, all straight edges: its scale-1 picture, each pixel
    // two by two, rims two device pixels wide.
    QImage one(97, 25, QImage::Format_RGB32);
    TCanvas canvas(&one);
    canvas.Brush.Color = box->Color();
    canvas.Font = box->Font();
    DrawLEDToggle(shSquare, {97, 25, QString(), false, true}, canvas, false, clRed);
    const QRect led(0, 0, 16, 25);
    QCOMPARE(devicePart(s, QRect(0, 0, 32, 50)), doubled(one.copy(led)));
    // The round LED is the circle of the larger box.
    QVERIFY(finerThanDoubled(radio->surface(), QRect(0, 0, 32, 34)));
    // The caption smoothed as Qt smooths its own text.
    const QRect caption(36, 0, 150, 50);
    if (qtSmoothsText())
        QVERIFY(levels(s, caption) > 2);
    else
        QCOMPARE(levels(s, caption), std::size_t(2));
}

void tst_HiDpi::clockHandsAtDevicePixels()
{
    setLocalTimeSource([] { return QTime(2, 10, 0); });
    TAnalogClock clock;
    clock.resize(53, 45);
    clock.setShowSeconds(false);
    clock.setBackColor(clBlue);
    clock.setFaceColor(clWhite);
    clock.setHandsColor(clMaroon);
    clock.setOutlineColor(clBlack);
    clock.setTickColor(clBlack);
    const QImage shown = clock.grab().toImage();
    setLocalTimeSource({});
    const QImage& s = clock.surface();
    QCOMPARE(s.size(), QSize(106, 90));
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), s);
    const int cx = 2 * clock.CenterX();
    const int cy = 2 * clock.CenterY();
    // At ten past two both hands point to the right of twelve: the device
    // pixels at the centre are the hands', and their slanted edges step by
    // device pixels.
    for (const QPoint p : {QPoint(cx, cy), QPoint(cx + 1, cy + 1)})
        QCOMPARE(s.pixel(p), colorToRgb(clMaroon));
    QVERIFY(finerThanDoubled(s, QRect(cx, cy - 30, 36, 30)));
    // The face's outline is the ellipse of the doubled box.
    QVERIFY(finerThanDoubled(s, QRect(0, 0, 106, 20)));
}

void tst_HiDpi::tabSlantAtDevicePixels()
{
    TTabSet tabs;
    tabs.resize(185, 18);
    tabs.setDitherBackground(false);
    tabs.setBackgroundColor(clBlue);
    tabs.setUnselectedColor(clWhite);
    tabs.setSelectedColor(clYellow);
    tabs.setTabs({QStringLiteral(" 1"), QStringLiteral(" 2")});
    tabs.setTabIndex(1);
    const QImage s = tabs.grab().toImage();
    QCOMPARE(s.size(), QSize(370, 36));
    // The line above the strip fills the top logical row, two device rows.
    for (int y : {0, 1})
        QCOMPARE(s.pixel(2, y), qRgb(0, 0, 0));
    QCOMPARE(s.pixel(2, 2), colorToRgb(clBlue));
    // The left side of tab " 1" leans 4 logical pixels over the strip's
    // height, one device pixel at a time; its bottom edge is black down to
    // the strip's last logical row but one.
    QVERIFY(finerThanDoubled(s, QRect(2 * 6, 2, 2 * 6, 2 * 15)));
    const int bottom = 2 * (18 - 2);
    QCOMPARE(s.pixel(2 * 14, bottom), qRgb(0, 0, 0));
    QCOMPARE(s.pixel(2 * 14, bottom + 1), qRgb(0, 0, 0));
    QCOMPARE(s.pixel(2 * 14, bottom + 2), colorToRgb(clBlue));
}

void tst_HiDpi::balloonOutlineAndStem()
{
    QImage beneath(160, 80, QImage::Format_RGB32);
    beneath.fill(Qt::white);
    beneath.setDevicePixelRatio(2);
    BalloonLook look;
    look.ShadowDepth = 0;
    look.Frame = clMaroon;
    look.Font = arialFont(-11, clBlack);
    TBitmap pattern;
    buildShadePattern(pattern);
    const QImage s = paintBalloon(beneath, QString(), look, pattern);
    QCOMPARE(s.size(), QSize(160, 80));
    const BalloonGeometry g = CalcGeometry(look.Position, 0, 80, 40);
    // The body's top edge: a frame of two device rows, then the fill.
    const int mid = g.Body.Left + g.Body.Right;
    QCOMPARE(s.pixel(mid, 2 * g.Body.Top), colorToRgb(clMaroon));
    QCOMPARE(s.pixel(mid, 2 * g.Body.Top + 1), colorToRgb(clMaroon));
    QCOMPARE(s.pixel(mid, 2 * g.Body.Top + 2), colorToRgb(clYellow));
    // The stem's slanted sides and the rounded corners at device pixels.
    QVERIFY(finerThanDoubled(s, QRect(0, 2 * g.Body.Bottom, 2 * 41, 2 * 19)));
    QVERIFY(finerThanDoubled(s, QRect(2 * g.Body.Left, 0, 18, 18)));
}

void tst_HiDpi::glyphsAtTwiceTheirPixels()
{
    // Made for the screen by default; pixel pictures are their scale-1
    // pixels doubled, drawn ones are finer.
    QCOMPARE(glyphScale(), 2.0);
    const QImage font = fontGlyph();
    QCOMPARE(font.size(), QSize(64, 32));
    QCOMPARE(font.devicePixelRatio(), 2.0);
    QCOMPARE(devicePart(font, font.rect()), doubled(fontGlyph(1)));
    const QImage copy = copyGlyph();
    QCOMPARE(devicePart(copy, QRect(0, 0, 32, 32)), doubled(copyGlyph(1).copy(0, 0, 16, 16)));
    const QImage yes = yesGlyph();
    QCOMPARE(yes.deviceIndependentSize(), QSizeF(36, 18));
    QVERIFY(finerThanDoubled(yes, QRect(0, 0, 36, 36)));
    // A button lays its glyph out by its logical size.
    TBitBtn button;
    button.setGlyph(yes, 2);
    QCOMPARE(button.glyph(true).deviceIndependentSize(), QSizeF(18, 18));
    QCOMPARE(button.glyph(false).devicePixelRatio(), 2.0);
}

void tst_HiDpi::picturesTakeTheirDoubleDensityCopy()
{
    QTemporaryDir dir;
    auto save = [&dir](const QString& name, QSize size, Qt::GlobalColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(dir.filePath(name), "BMP"));
    };
    save(QStringLiteral("P.BMP"), {4, 3}, Qt::red);
    save(QStringLiteral("P@2x.BMP"), {8, 6}, Qt::blue);
    save(QStringLiteral("Q.BMP"), {4, 3}, Qt::red);
    TImage image;
    image.loadFromFile(dir.filePath(QStringLiteral("P.BMP")));
    QCOMPARE(image.picture().deviceIndependentSize(), QSizeF(4, 3));
    QCOMPARE(image.picture().pixelColor(7, 5), QColor(Qt::blue));
    // Without a copy, the picture as it is.
    image.loadFromFile(dir.filePath(QStringLiteral("Q.BMP")));
    QCOMPARE(image.picture().size(), QSize(4, 3));
    QCOMPARE(image.picture().devicePixelRatio(), 1.0);
}

QTEST_MAIN(tst_HiDpi)
#include "tst_hidpi.moc"
