// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/Balloon.h"

#include "platform/TApplication.h"
#include "platform/core/DeviceScale.h"
#include "platform/core/TBitmap.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <memory>

namespace {

// Empty until initBalloonModule() first fills it; ShadePattern() hands out a reference into it, so
// it must not be replaced while that reference is in use.
std::unique_ptr<TBitmap> shadePattern;
// While this is empty, captureBeneath() reads the screen through grabScreen().
TBalloonWindow::ScreenGrabber screenGrabber;

// The properties that each new balloon hint window follows.
QPointer<TBalloonBase> ActiveBalloon;

// Hides the hint before what it captured beneath it goes stale: on a click,
// on the second mouse move, and when another of the program's windows
// repaints under it.
class HintHook : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
// Made at the first installHintHook() and owned by qApp; ReleaseHintHook() takes it out of the
// filter chain but keeps the object for the next hint.
HintHook* hook = nullptr;

// The caret blinks by repainting a thin strip of the focused editor. The
// old system drew its caret without a repaint, so a blink leaves the hint
// shown.
bool isCaretBlink(const QWidget* w, const QRect& r)
{
    // A scrolling editor paints in its viewport, a child of the focused widget, so the parent is
    // compared too. The height is not looked at: a strip 2 wide passes as a blink, a repaint 13
    // wide counts as a real change.
    const QWidget* focus = QApplication::focusWidget();
    return focus && (w == focus || w->parentWidget() == focus) && r.width() <= 12;
}

bool hookInstalled = false;
// Becomes null by itself when the window is destroyed; paint events are then ignored.
QPointer<QWidget> HookedWindow;
bool FirstMoveSeen = false;

bool HintHook::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        Application()->CancelHint();
        break;
    case QEvent::MouseMove:
        // Each move reaches its window once (a widget only when it tracks).
        // The balloon lets the pointer through, so none are its own.
        if (watched->isWindowType() && !(HookedWindow && watched == HookedWindow->windowHandle())) {
            // With the flag cleared at installation, the first move sets it and the second cancels
            // the hint.
            if (FirstMoveSeen)
                Application()->CancelHint();
            else
                FirstMoveSeen = true;
        }
        break;
    case QEvent::Paint:
        if (watched->isWidgetType() && HookedWindow) {
            auto* w = static_cast<QWidget*>(watched);
            // The hint's own painting must not count, or the hint would cancel itself as soon as
            // it is drawn.
            if (w->window() == HookedWindow)
                break;
            const QRect r = static_cast<QPaintEvent*>(event)->rect();
            if (isCaretBlink(w, r))
                break;
            // The paint rectangle is in the widget's coordinates and the hint's geometry in global
            // ones, so it is mapped before the two are compared.
            const QRect onScreen(w->mapToGlobal(r.topLeft()), r.size());
            if (onScreen.intersects(HookedWindow->geometry()))
                Application()->CancelHint();
        }
        break;
    default:
        break;
    }
    // The filter watches without consuming: the click or move that ends a hint still reaches its
    // target.
    return false;
}

void installHintHook(QWidget* window)
{
    // Reset at each showing, so that a move seen by an earlier hint does not shorten this one.
    FirstMoveSeen = false;
    HookedWindow = window;
    if (!hook)
        hook = new HintHook(qApp);
    // Installing it again keeps one.
    qApp->installEventFilter(hook);
    hookInstalled = true;
}

QScreen* screenAt(QPoint p)
{
    // A point outside every screen, such as in a gap between two monitors, gives null; the primary
    // screen stands in.
    QScreen* s = QGuiApplication::screenAt(p);
    return s ? s : QGuiApplication::primaryScreen();
}

TRect screenRect(QPoint p) { return TRect::fromQRect(screenAt(p)->geometry()); }

int screenWidth() { return QGuiApplication::primaryScreen()->geometry().width(); }

QImage grabScreen(const QRect& global)
{
    // grabWindow() counts from the screen's own corner: on a screen that begins at x = 1920,
    // global x = 2000 becomes 80. A rectangle across two screens is read through the one that
    // holds its centre.
    QScreen* s = screenAt(global.center());
    const QPoint origin = s->geometry().topLeft();
    return s->grabWindow(0, global.x() - origin.x(), global.y() - origin.y(), global.width(), global.height())
        .toImage();
}

} // namespace

// --- TBalloonBase

TBalloonBase::TBalloonBase(QObject* owner) : QObject(owner)
{
    setMaxWidth(-4);
    m_color = Application()->HintColor();
    setStyle(hsDefault);
}

void TBalloonBase::setMaxWidth(int width)
{
    // The effective width is derived from the stored value, not from the argument, and both use
    // the primary screen's width at the time of this call.
    m_maxWidth = storedMaxWidth(width, screenWidth());
    m_effectiveMaxWidth = effectiveMaxWidth(m_maxWidth, screenWidth());
}

void TBalloonBase::setOperation(TBalloonOperation op)
{
    m_operation = op == boUseRegions && !WindowShapesAvailable() ? boDefault : op;
}

// Out-of-range depths are clamped, not rejected: 20 becomes 16 and -3 becomes 0.
void TBalloonBase::setShadowDepth(int depth) { m_shadowDepth = TShadowDepth(std::clamp(depth, 0, 16)); }

void TBalloonBase::setStyle(THintStyle style)
{
    m_style = style == hsSystem && !SystemHintStyleAvailable() ? hsDefault : style;
}

// --- TBalloonWindow

void TBalloonWindow::setScreenGrabber(ScreenGrabber grabber) { screenGrabber = std::move(grabber); }

void TBalloonWindow::textChanged()
{
    THintWindow::textChanged();
    if (BalloonProps)
        SizeToText();
}

void TBalloonWindow::SizeToText()
{
    // BalloonProps must be set here; textChanged() and ShowHintText() check it before calling.
    const int sd = BalloonProps->ShadowDepth();
    const QPoint p = QCursor::pos();
    const int textWidth = balloonTextWidth(BalloonProps->EffectiveMaxWidth(), p.x(), screenRect(p), sd);
    resize(balloonSize(measureBalloonText(Caption(), Canvas().Font, textWidth), sd));
}

BalloonGeometry TBalloonWindow::CalcGeometry() const
{
    return ::CalcGeometry(CurrentPosition, BalloonProps ? BalloonProps->ShadowDepth() : 0, width(), height());
}

TRect TBalloonWindow::PlaceAtPoint(QPoint p)
{
    // Uses the window's present size, so the text must be measured first. It also records
    // CurrentPosition, which look() passes on to the shape and the picture; place the balloon
    // before asking for either.
    const BalloonPlacement placed = ::PlaceAtPoint(p, size(), BalloonProps->Position(), screenRect(p));
    CurrentPosition = placed.Position;
    return placed.Rect;
}

BalloonLook TBalloonWindow::look() const
{
    BalloonLook look;
    look.Position = CurrentPosition;
    if (BalloonProps) {
        look.Shape = BalloonProps->Shape();
        look.ShadowStyle = BalloonProps->ShadowStyle();
        look.ShadowDepth = BalloonProps->ShadowDepth();
    }
    look.Fill = FillColor;
    look.Frame = FrameColor;
    look.Font = Canvas().Font;
    return look;
}

void TBalloonWindow::captureBeneath(const TRect& rect)
{
    const QRect target = rect.toQRect();
    QImage beneath = screenGrabber ? screenGrabber(target) : grabScreen(target);
    m_captureEmpty = beneath.isNull();
    if (m_captureEmpty) {
        beneath = QImage(DeviceScale{devicePixelRatio()}.size(target.size()), QImage::Format_RGB32);
        beneath.setDevicePixelRatio(devicePixelRatio());
        beneath.fill(Qt::white);
    } else {
        beneath = beneath.convertToFormat(QImage::Format_RGB32);
    }
    // Where this balloon still shows, the screen has it, not what lies
    // beneath it: that part comes from the last capture.
    if (isVisible() && !m_background.isNull()) {
        // For example, at a scale of 1, a balloon 80 x 40 at (100, 100) moves to (140, 110). The
        // overlap is 40 x 30 from (140, 110), so the old capture's part at (40, 10) goes to (0, 0)
        // in the new one.
        const QRect overlap = geometry().intersected(target);
        if (!overlap.isEmpty()) {
            QPainter p(&beneath);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(overlap.topLeft() - target.topLeft(), m_background,
                        overlap.translated(-geometry().topLeft()));
        }
    }
    m_background = beneath;
}

void TBalloonWindow::paintEvent(QPaintEvent* event)
{
    if (!BalloonProps) {
        THintWindow::paintEvent(event);
        return;
    }
    // At the screen's resolution; what was captured at another comes in
    // scaled to it.
    const qreal scale = devicePixelRatio();
    const QSize pixels = DeviceScale{scale}.size(size());
    QImage beneath = m_background;
    // A new QImage has undefined pixels and drawing a null m_background changes nothing, so white
    // goes in first.
    if (beneath.size() != pixels || beneath.devicePixelRatio() != scale) {
        beneath = QImage(pixels, QImage::Format_RGB32);
        beneath.setDevicePixelRatio(scale);
        beneath.fill(Qt::white);
        QPainter(&beneath).drawImage(0, 0, m_background);
    }
    // Composed anew at each paint from the kept capture, so that repeated paints do not lay one
    // shadow over another.
    const QImage picture = paintBalloon(beneath, Caption(), look(), ShadePattern());
    QPainter(this).drawImage(0, 0, picture);
}

void TBalloonWindow::hideEvent(QHideEvent* event)
{
    THintWindow::hideEvent(event);
    // Tied to hiding rather than to one caller, so the filter goes whichever way the hint is
    // closed.
    ReleaseHintHook();
}

// --- TBalloonHint

TBalloonHint::TBalloonHint(QObject* owner) : TBalloonBase(owner)
{
    // Set before the window class is switched, because a TBalloonHintWindow reads ActiveBalloon
    // once, in its constructor.
    ActiveBalloon = this;
    SetActive(true);
}

TBalloonHint::~TBalloonHint()
{
    ActiveBalloon = nullptr;
    SetActive(false);
}

void TBalloonHint::SetActive(bool value)
{
    m_active = value;
    TApplication* app = Application();
    // During shutdown the flag is still recorded, but the application's hint settings are left
    // alone.
    if (app->Terminating())
        return;
    // Hints are off while the class changes, and the earlier setting is then put back: a program
    // that had them off keeps them off.
    const bool showing = app->ShowHint();
    app->setShowHint(false);
    app->setHintWindowClass(value ? &makeHintWindow<TBalloonHintWindow> : &makeHintWindow<THintWindow>);
    app->setShowHint(showing);
}

// --- TBalloonHintWindow

TBalloonHintWindow::TBalloonHintWindow() { BalloonProps = ActiveBalloon; }

void TBalloonHintWindow::ShowHintText(const QRect& rect, const QString& text)
{
    TBalloonBase* p = BalloonProps;
    if (!p) {
        THintWindow::ShowHintText(rect, text);
        return;
    }
    if (p->Operation() == boNoShowMouseDown && AnyMouseButtonDown()) {
        Application()->CancelHint();
        return;
    }
    setCaption(text);
    switch (p->Style()) {
    case hsDefault:
        Canvas().Font = DefaultHintFont();
        FillColor = Application()->HintColor();
        FrameColor = clWindowFrame;
        break;
    case hsCustom:
        Canvas().Font = p->Font();
        FillColor = p->Color();
        FrameColor = p->BorderColor();
        break;
    case hsSystem: {
        const SystemHintStyle system = GetSystemHintStyle(TFont::PixelsPerInch);
        if (system.Font)
            Canvas().Font = *system.Font;
        // The colour belongs to the font, so it has to follow the assignment above, which would
        // overwrite it. Without a system font the canvas keeps the font it had.
        Canvas().Font.setColor(system.InfoText);
        FillColor = system.InfoBk;
        FrameColor = clWindowFrame;
        break;
    }
    }
    // The style has just chosen the font that the size depends on, and the placement below needs
    // that size.
    SizeToText();
    const TRect placed = PlaceAtPoint(QCursor::pos());

    // Taken before showAt(), or the new balloon would be part of its own background.
    captureBeneath(placed);
    // Shaped before it shows, so that no rectangle flashes up first.
    const bool regions = p->Operation() == boUseRegions;
    if (regions)
        setMask(balloonShape(look(), size(), false, devicePixelRatio()));
    else if (captureEmpty())
        // Nothing to draw around the balloon: the window is balloon and
        // shadow alone.
        setMask(balloonShape(look(), size(), true, devicePixelRatio()));
    else
        clearMask();
    showAt({placed.Left, placed.Top});
    // A window already showing at the same place and size may get no paint event of its own, and
    // would keep the old text.
    update();
    if (!regions)
        installHintHook(this);
}

// --- TBalloonNotice

TBalloonNotice::TBalloonNotice(TBalloonBase* props) : m_quiet(new QTimer(this))
{
    BalloonProps = props;
    // It is clicked away, so it takes the pointer's clicks; it still never
    // takes the focus.
    setWindowFlag(Qt::WindowTransparentForInput, false);
    setObjectName(QStringLiteral("Notice"));
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(QuietMs);
    QObject::connect(m_quiet, &QTimer::timeout, this, [this] { gone(false); });
}

TBalloonNotice::~TBalloonNotice() { qApp->removeEventFilter(this); }

// On a running timer this also starts the wait anew, with the new length.
void TBalloonNotice::setQuietMs(int ms) { m_quiet->setInterval(ms); }

void TBalloonNotice::showNotice(const QString& text, QPoint below, QPoint above)
{
    TBalloonBase* p = BalloonProps;
    if (!p)
        return;
    setCaption(text);
    Canvas().Font = p->Font();
    FillColor = p->Color();
    FrameColor = p->BorderColor();
    const int sd = p->ShadowDepth();
    const TRect screen = screenRect(below);
    // The steps of SizeToText(), but measured from the given point: a notice does not follow the
    // pointer.
    const int textWidth = balloonTextWidth(p->EffectiveMaxWidth(), below.x(), screen, sd);
    resize(balloonSize(measureBalloonText(Caption(), Canvas().Font, textWidth), sd));
    BalloonPlacement placed = ::PlaceAtPoint(below, size(), bpBelowRight, screen);
    // With no room underneath, the balloon is placed again from the other point. If below is at y
    // = 760 and above at y = 740, it then starts from 740 and so need not cover what lies between
    // them.
    if (placed.Position == bpAboveLeft || placed.Position == bpAboveRight)
        placed = ::PlaceAtPoint(above, size(), bpAboveRight, screen);
    CurrentPosition = placed.Position;
    // Drawn over the screen as it lay beneath, as a hint is; hidden first,
    // so that the picture holds nothing of an earlier showing.
    hide();
    captureBeneath(placed.Rect);
    if (captureEmpty() && WindowShapesAvailable())
        setMask(balloonShape(look(), size(), true));
    else
        clearMask();
    // Named before the alert is sent, so that a screen reader answering it finds the new text.
    setAccessibleName(text);
    showAt({placed.Rect.Left, placed.Rect.Top});
    update();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // Left to the end because the hide() above can run hideEvent(), which removes this filter and
    // stops the timer.
    qApp->installEventFilter(this);
    m_quiet->start();
}

bool TBalloonNotice::eventFilter(QObject*, QEvent* event)
{
    // Each key reaches several objects; every one starts the time anew.
    if (event->type() == QEvent::KeyPress && isVisible())
        m_quiet->start();
    return false;
}

void TBalloonNotice::mousePressEvent(QMouseEvent*) { gone(true); }

void TBalloonNotice::gone(bool clicked)
{
    // Hidden before the callback, which may therefore show the notice again. Hiding also stops the
    // quiet timer, so a click is not followed by a second call for the timeout.
    hide();
    if (onGone)
        onGone(clicked);
}

// No hint's tracking to end: this is no hint.
void TBalloonNotice::hideEvent(QHideEvent* event)
{
    // TBalloonWindow::hideEvent() is passed over on purpose: it releases the one shared hook,
    // which a hint still on screen may be using.
    THintWindow::hideEvent(event);
    m_quiet->stop();
    qApp->removeEventFilter(this);
}

// --- module

void initBalloonModule()
{
    if (shadePattern)
        return;
    shadePattern = std::make_unique<TBitmap>();
    buildShadePattern(*shadePattern);
}

const TBitmap& ShadePattern()
{
    // Builds the pattern on first use, so callers need no set-up call; later calls return the same
    // bitmap.
    initBalloonModule();
    return *shadePattern;
}

bool AnyMouseButtonDown()
{
    return QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
}

void ReleaseHintHook()
{
    // Cleared even when no filter is installed, so calling this twice, or for a hint shown with
    // regions, does no harm.
    HookedWindow = nullptr;
    if (hookInstalled) {
        qApp->removeEventFilter(hook);
        hookInstalled = false;
    }
}

bool hintHookInstalled() { return hookInstalled; }
