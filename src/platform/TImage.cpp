// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TImage.h"

#include "platform/Accessibility.h"

#include "platform/core/BitmapFile.h"
#include "platform/core/DataFiles.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    installPlatformAccessibility();
    // The old platform reports every move over a control, buttons held or not.
    setMouseTracking(true);
}

void TImage::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void TImage::loadFromFile(const QString& fileName)
{
    // On a denser screen the picture's double-density copy, where it has
    // one, shows sharp at the same size.
    const QString dense = devicePixelRatio() > 1 ? doubleDensityCopy(fileName) : QString();
    if (!dense.isEmpty()) {
        QImage picture = loadBitmapFile(dense);
        picture.setDevicePixelRatio(2);
        setPicture(picture);
        return;
    }
    setPicture(loadBitmapFile(fileName));
}

void TImage::setStretch(bool on)
{
    if (m_stretch == on)
        return;
    m_stretch = on;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    if (m_stretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), m_picture);
    } else {
        p.drawImage(0, 0, m_picture);
    }
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT OnMouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
    QWidget::mouseMoveEvent(event);
}
