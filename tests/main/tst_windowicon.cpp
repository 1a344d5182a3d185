#include "main/core/DesktopIdentity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

// The window's icon is decoded without Qt's image reader; its pictures must
// be the very pixels that reader gives.
class tst_WindowIcon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void iconHoldsEveryPictureAsQtReadsIt();
};

void tst_WindowIcon::iconHoldsEveryPictureAsQtReadsIt()
{
    applyDesktopIdentity();
    const QIcon icon = QGuiApplication::windowIcon();
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128)}));
    for (int size : {16, 32, 48, 64, 128}) {
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage read = QImage(QStringLiteral(":/icons/%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!read.isNull());
        QCOMPARE(shown, read);
    }
}

QTEST_MAIN(tst_WindowIcon)
#include "tst_windowicon.moc"
