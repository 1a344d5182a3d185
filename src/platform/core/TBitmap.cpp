// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/TBitmap.h"

#include "platform/core/DeviceScale.h"
#include "platform/core/Errors.h"

#include <QPainter>

namespace {
// Gives a bitmap its pixels: setSize makes a white image at the current scale, copies the old
// picture into it and only then swaps it in. setScale discards the picture and goes through
// setSize again. The flag is shared by all bitmaps.
bool resourcesExhausted = false;
}

void TBitmap::setResourcesExhausted(bool exhausted) { resourcesExhausted = exhausted; }

void TBitmap::setScale(qreal scale)
{
    if (scale <= 0 || scale == m_scale)
        return;
    m_scale = scale;
    const int w = m_width;
    const int h = m_height;
    m_image = QImage();
    // Cleared so that setSize sees a new size: with equal sides and a null image it would return
    // at once.
    m_width = m_height = 0;
    setSize(w, h);
}

void TBitmap::setSize(int width, int height)
{
    width = qMax(0, width);
    height = qMax(0, height);
    if (width == m_width && height == m_height && (m_image.isNull() || m_image.devicePixelRatio() == m_scale))
        return;
    QImage image;
    // A bitmap with a zero side holds no pixels and needs none.
    if (width > 0 && height > 0) {
        if (resourcesExhausted)
            throw EOutOfResources();
        const DeviceScale ds{m_scale};
        image = QImage(ds.edge(width), ds.edge(height), QImage::Format_RGB32);
        if (image.isNull())
            throw EOutOfResources();
        image.setDevicePixelRatio(m_scale);
        image.fill(Qt::white);
        if (!m_image.isNull()) {
            QPainter p(&image);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, m_image);
        }
    }
    // Replaced last, so an EOutOfResources thrown above leaves the old pixels and size.
    m_image = std::move(image);
    m_width = width;
    m_height = height;
}
