// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "controls/HintStyle.h"
#include "controls/core/BalloonGeometry.h"
#include "platform/THintWindow.h"
#include "platform/core/TFont.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>

class TBitmap;

// The balloon's properties. A component without a picture of its own.
class TBalloonBase : public QObject {
public:
    explicit TBalloonBase(QObject* owner = nullptr);

    TColor BorderColor() const { return m_borderColor; }
    void setBorderColor(TColor c) { m_borderColor = c; }
    TColor Color() const { return m_color; }
    void setColor(TColor c) { m_color = c; }
    const TFont& Font() const { return m_font; }
    void setFont(const TFont& font) { m_font = font; }
    // Negative: 1 / -MaxWidth of the screen's width. No more than the
    // screen's width is kept.
    std::int16_t MaxWidth() const { return m_maxWidth; }
    void setMaxWidth(int width);
    // The width limit in pixels, set with MaxWidth.
    std::int16_t EffectiveMaxWidth() const { return m_effectiveMaxWidth; }
    // boUseRegions becomes boDefault where windows can't be shaped.
    TBalloonOperation Operation() const { return m_operation; }
    void setOperation(TBalloonOperation op);
    TBalloonPosition Position() const { return m_position; }
    void setPosition(TBalloonPosition p) { m_position = p; }
    TShadowDepth ShadowDepth() const { return m_shadowDepth; }
    void setShadowDepth(int depth); // kept within 0..16
    TBalloonShadowStyle ShadowStyle() const { return m_shadowStyle; }
    void setShadowStyle(TBalloonShadowStyle s) { m_shadowStyle = s; }
    TBalloonShape Shape() const { return m_shape; }
    void setShape(TBalloonShape s) { m_shape = s; }
    // hsSystem becomes hsDefault where the desktop has no hint look.
    THintStyle Style() const { return m_style; }
    void setStyle(THintStyle style);

private:
    TColor m_borderColor = clBlack;
    TColor m_color = clYellow;
    TFont m_font;
    std::int16_t m_maxWidth = 0;
    std::int16_t m_effectiveMaxWidth = 0;
    TBalloonOperation m_operation = boDefault;
    TBalloonPosition m_position = bpAboveRight;
    TShadowDepth m_shadowDepth = 8;
    TBalloonShadowStyle m_shadowStyle = ssShaded;
    TBalloonShape m_shape = bsRoundRect;
    THintStyle m_style = hsDefault;
};

// A hint window in the shape of a speech balloon whose stem points at the
// mouse pointer, drawn over the screen as it lay beneath the window.
class TBalloonWindow : public THintWindow {
public:
    // Follows these properties; not owned.
    QPointer<TBalloonBase> BalloonProps;
    // In effect for this showing, after the flips at the screen's edges.
    TBalloonPosition CurrentPosition = bpAboveRight;
    TColor FillColor = clYellow;
    TColor FrameColor = clBlack;

    // Width and height for the caption, the font and the properties.
    void SizeToText();
    BalloonGeometry CalcGeometry() const;
    // Sets CurrentPosition; the window's rectangle on the screen.
    TRect PlaceAtPoint(QPoint p);
    // How this showing looks.
    BalloonLook look() const;

    // What lay on the screen beneath the window when it appeared.
    const QImage& background() const { return m_background; }
    bool captureEmpty() const { return m_captureEmpty; }
    // Where the screen's pixels come from; tests give a picture of their own.
    using ScreenGrabber = std::function<QImage(const QRect& global)>;
    static void setScreenGrabber(ScreenGrabber grabber);

protected:
    void textChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Captures what lies beneath rect on the screen, before the window
    // shows there.
    void captureBeneath(const TRect& rect);

private:
    QImage m_background;
    bool m_captureEmpty = false;
};

// While active, every hint of the application is a balloon with this
// component's properties.
class TBalloonHint : public TBalloonBase {
public:
    explicit TBalloonHint(QObject* owner = nullptr);
    ~TBalloonHint() override;

    bool Active() const { return m_active; }
    // Switches the application's hint window class, making a new hint
    // window, also when the value doesn't change.
    void SetActive(bool value);

private:
    bool m_active = false;
};

class TBalloonHintWindow : public TBalloonWindow {
public:
    TBalloonHintWindow();
    void ShowHintText(const QRect& rect, const QString& text) override;
};

// A balloon that tells the user something while they work. It takes
// neither the focus nor the keys, and it is no hint: the hint cycle's
// cancels leave it, and typing does not hide it. A click on it, or QuietMs
// without a key, does.
class TBalloonNotice : public TBalloonWindow {
public:
    // Follows the look of props (not its position); not owned.
    explicit TBalloonNotice(TBalloonBase* props);
    ~TBalloonNotice() override;

    static constexpr int QuietMs = 10000;
    // For tests that can't wait that long.
    void setQuietMs(int ms);
    // Shows text with the stem's tip at below, the balloon under it, or,
    // where the screen has no room under it, at above with the balloon
    // over it. Shown again, it starts its time anew.
    void showNotice(const QString& text, QPoint below, QPoint above);
    // Called when the notice goes by itself: clicked, or after its time.
    std::function<void(bool clicked)> onGone;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void gone(bool clicked);

    QTimer* m_quiet;
};

// Module start: builds the shading pattern.
void initBalloonModule();
const TBitmap& ShadePattern();

bool AnyMouseButtonDown();
// Stops the tracking of the shown hint.
void ReleaseHintHook();
// Whether a shown hint is being tracked.
bool hintHookInstalled();
