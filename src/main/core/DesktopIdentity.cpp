// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "main/core/DesktopIdentity.h"

#include "main/core/IconPictures.h"

#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {
// Makes the icon's pictures when they are asked for and keeps none: the
// window system copies the ones it takes when the icon is set.
class WindowIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize shown = actualSize(size, mode, state);
        if (shown.isEmpty())
            return {};
        QPixmap pixmap = QPixmap::fromImage(iconImage(picture(size)));
        if (pixmap.size() != shown && !pixmap.isNull())
            pixmap = pixmap.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int i = 0; i < WindowIconPictureCount; ++i)
            sizes.append(QSize(WindowIconPictures[i].size, WindowIconPictures[i].size));
        return sizes;
    }

    // As Qt's own icons: the picture's size, made smaller to fit, never
    // larger.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QSize shown(picture(size).size, picture(size).size);
        if (shown.width() > size.width() || shown.height() > size.height())
            shown.scale(size, Qt::KeepAspectRatio);
        return shown;
    }

    QIconEngine* clone() const override { return new WindowIconEngine; }
    QString key() const override { return QStringLiteral("PinNoteWindowIcon"); }

private:
    // The smallest picture that covers the size, else the largest; the
    // pictures go from the smallest to the largest.
    static const IconPicture& picture(const QSize& size)
    {
        const int wanted = std::max(size.width(), size.height());
        for (int i = 0; i < WindowIconPictureCount; ++i)
            if (WindowIconPictures[i].size >= wanted)
                return WindowIconPictures[i];
        return WindowIconPictures[WindowIconPictureCount - 1];
    }
};
} // namespace

void applyDesktopIdentity() { QGuiApplication::setDesktopFileName(QLatin1String(AppId)); }

void applyWindowIcon()
{
    // Linked into the program, so no theme is looked up for it.
    QGuiApplication::setWindowIcon(QIcon(new WindowIconEngine));
}
