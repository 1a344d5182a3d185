#include "main/core/DesktopIdentity.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include <png.h>

namespace {
// Decoded here with the PNG library Qt itself uses: Qt's image reader loads
// every image format plugin (and their libraries) to ask each whether it
// reads PNG, before it turns to its own reader.
QImage readPng(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), size_t(bytes.size())))
        return {};
    png.format = PNG_FORMAT_RGBA;
    QImage image(int(png.width), int(png.height), QImage::Format_RGBA8888);
    if (image.isNull()
        || !png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return image;
}
} // namespace

void applyDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QLatin1String(AppId));
    // Linked into the program, so the window has its icon without a theme
    // lookup at start.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        const QString name = QStringLiteral(":/icons/%1.png").arg(size);
        const QImage image = readPng(name);
        if (image.isNull())
            icon.addFile(name, QSize(size, size));
        else
            icon.addPixmap(QPixmap::fromImage(image));
    }
    QGuiApplication::setWindowIcon(icon);
}
