#include "main/core/IconPictures.h"

QImage iconImage(const IconPicture& picture)
{
    QImage image(picture.size, picture.size, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    const qsizetype pixels = qsizetype(picture.size) * picture.size;
    qsizetype at = 0;
    for (int i = 0; i + 1 < picture.runBytes; i += 2) {
        const int length = picture.runs[i] + 1;
        const int colour = picture.runs[i + 1];
        if (colour >= picture.colours || at + length > pixels)
            return {};
        for (int k = 0; k < length; ++k, ++at)
            reinterpret_cast<QRgb*>(image.scanLine(int(at / picture.size)))[at % picture.size] =
                picture.palette[colour];
    }
    return at == pixels && picture.runBytes % 2 == 0 ? image : QImage();
}
