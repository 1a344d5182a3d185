// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/BitmapFile.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace {

// Qt's reader fills missing rows of a cut-off file; the old platform's
// stream ran out of data instead. Uncompressed pixel data must be whole.
bool pixelsComplete(const QByteArray& file)
{
    const QByteArray head = file.left(54);
    if (head.size() < 30)
        return true; // too short to judge; the reader rejects it
    const char* d = head.constData();
    const quint32 offset = qFromLittleEndian<quint32>(d + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(d + 14);
    if (infoSize < 40 || head.size() < 54)
        return true; // the old OS/2 header: left to the reader
    const qint64 width = qFromLittleEndian<qint32>(d + 18);
    const qint64 height = qAbs(qint64(qFromLittleEndian<qint32>(d + 22)));
    const qint64 bits = qFromLittleEndian<quint16>(d + 28);
    const quint32 compression = qFromLittleEndian<quint32>(d + 30);
    constexpr quint32 BI_RGB = 0, BI_BITFIELDS = 3;
    if (compression != BI_RGB && compression != BI_BITFIELDS)
        return true;
    const qint64 stride = (width * bits + 31) / 32 * 4;
    return qint64(offset) + stride * height <= qint64(file.size());
}

} // namespace

QImage loadBitmapFile(const QString& fileName)
{
    // Only a regular file, through the links PinNote follows. Bigger than
    // the largest picture the reader would make anyway.
    constexpr qsizetype MaxBytes = qsizetype(256) << 20;
    FileContents contents = readRegularFile(fileName, MaxBytes);
    // Only a bitmap: a picture of another kind under a .BMP name is as
    // invalid as it was on the old platform.
    if (!contents.complete || !pixelsComplete(contents.bytes))
        throw EInvalidGraphic(fileName);
    QBuffer file(&contents.bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        throw EInvalidGraphic(fileName);
    return image;
}
