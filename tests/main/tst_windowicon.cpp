// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "main/core/DesktopIdentity.h"
#include "main/core/IconPictures.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

// The window's icon is made from palette runs compiled into the program; its
// pictures must be the very pixels Qt reads from the PNG files.
class tst_WindowIcon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void iconHoldsEveryPictureAsQtReadsIt();
    void otherSizes_data();
    void otherSizes();
    void brokenRunsGiveNoPicture_data();
    void brokenRunsGiveNoPicture();
};

namespace {
QImage png(int size)
{
    // The folder is a string macro joined to the name at compile time. Both sides of a comparison
    // are brought to ARGB32, so that only pixels can differ, not formats.
    return QImage(QStringLiteral(PINNOTE_ICONS "/org.pinnote.PinNote-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}
} // namespace

void tst_WindowIcon::iconHoldsEveryPictureAsQtReadsIt()
{
    applyWindowIcon();
    const QIcon icon = QGuiApplication::windowIcon();
    // The order of the sizes is part of the comparison, from smallest to largest.
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128)}));
    for (int size : {16, 32, 48, 64, 128}) {
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage read = png(size);
        // A missing file reads as a null picture; caught here, it is not mistaken for wrong
        // pixels.
        QVERIFY(!read.isNull());
        QCOMPARE(shown, read);
    }
}

// Other sizes come from the smallest picture that covers them, made
// smaller, never larger; as Qt's own icons do.
void tst_WindowIcon::otherSizes_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<int>("from");
    QTest::newRow("22 from 32") << QSize(22, 22) << QSize(22, 22) << 32;
    // The 16 picture does not cover a width of 24, so the 32 one is used. It is square and the
    // height allows 16, so 16 x 16 comes out.
    QTest::newRow("24 x 16 from 32") << QSize(24, 16) << QSize(16, 16) << 32;
    QTest::newRow("256 is the 128 picture") << QSize(256, 256) << QSize(128, 128) << 128;
    QTest::newRow("8 from 16") << QSize(8, 8) << QSize(8, 8) << 16;
}

void tst_WindowIcon::otherSizes()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, shown);
    QFETCH(int, from);
    applyWindowIcon();
    const QIcon icon = QGuiApplication::windowIcon();
    QCOMPARE(icon.actualSize(asked), shown);
    const QImage image = icon.pixmap(asked).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), shown);
    // The reference goes through a pixmap and smooth scaling, because the comparison below is
    // exact to the pixel.
    const QImage expected = QPixmap::fromImage(png(from))
                                .scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image, expected);
}

void tst_WindowIcon::brokenRunsGiveNoPicture_data()
{
    QTest::addColumn<QByteArray>("runs");
    QTest::addColumn<bool>("whole");
    // The length is given because the bytes contain a zero, which would otherwise end the string
    // early.
    QTest::newRow("fills the picture") << QByteArray("\x03\x00\x0b\x01", 4) << true;
    QTest::newRow("one pixel short") << QByteArray("\x03\x00\x0a\x01", 4) << false;
    QTest::newRow("one pixel over") << QByteArray("\x03\x00\x0c\x01", 4) << false;
    QTest::newRow("colour beyond the palette") << QByteArray("\x03\x00\x0b\x02", 4) << false;
    QTest::newRow("half a run") << QByteArray("\x03\x00\x0b\x01\x00", 5) << false;
    QTest::newRow("no runs") << QByteArray() << false;
}

void tst_WindowIcon::brokenRunsGiveNoPicture()
{
    QFETCH(QByteArray, runs);
    QFETCH(bool, whole);
    // The second colour is half transparent, so the checks below cover alpha as well.
    const QRgb palette[] = {0xff0000ffu, 0x80ffff00u};
    // The picture only points at the bytes of runs and at the palette; both must outlive the call
    // to iconImage.
    const IconPicture picture{4, palette, 2, reinterpret_cast<const unsigned char*>(runs.constData()),
                              int(runs.size())};
    const QImage image = iconImage(picture);
    QCOMPARE(!image.isNull(), whole);
    if (whole) {
        // The first colour covers the top row up to (3, 0) and the second the rest: 4 + 12 pixels
        // fill 4 x 4 = 16. The broken rows miss that sum by one, name a third colour or end in the
        // middle.
        QCOMPARE(image.pixel(3, 0), palette[0]);
        QCOMPARE(image.pixel(0, 1), palette[1]);
        QCOMPARE(image.pixel(3, 3), palette[1]);
    }
}

QTEST_MAIN(tst_WindowIcon)
#include "tst_windowicon.moc"
