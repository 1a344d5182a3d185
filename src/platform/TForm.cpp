// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TForm.h"

#include "platform/Accessibility.h"
#include "platform/Centring.h"
#include "platform/FirstPaint.h"
#include "platform/Stacking.h"
#include "platform/TApplication.h"
#include "platform/TPanel.h"
#include "platform/WindowManager.h"
#include "platform/core/TextLayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>

TColor colorBehind(const QWidget* control)
{
    for (const QWidget* w = control->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (const auto* panel = qobject_cast<const TPanel*>(w))
            return panel->color();
        if (const auto* form = qobject_cast<const TForm*>(w))
            return form->color();
    }
    const QColor c = control->palette().color(QPalette::Window);
    return rgbToColor(c.red(), c.green(), c.blue());
}

TColor designedTextColor(const QWidget* control)
{
    if (const auto* form = qobject_cast<const TForm*>(control->window()))
        return form->fontColor();
    const QColor c = control->palette().color(QPalette::WindowText);
    return rgbToColor(c.red(), c.green(), c.blue());
}

TForm::TForm(QWidget* owner) : QWidget(owner, owner ? Qt::Dialog : Qt::Window)
{
    installPlatformAccessibility();
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    setColor(m_color);
    Application()->addForm(this);
    connect(Application(), &TApplication::formDeactivated, this, [this](QWidget* form) {
        if (form == this)
            TApplication::guard([this] { deactivated(); });
    });
    // The form's colours, system colours among them, resolved anew.
    connect(Application(), &TApplication::systemColorsChanged, this, [this] {
        setColor(m_color);
        update();
    });
    connect(Application(), &TApplication::formActivated, this, [this](QWidget* form) {
        if (form == this)
            TApplication::guard([this] { activated(); });
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == this)
            showFocusMark();
    });
}

TForm::~TForm()
{
    if (m_loop)
        m_loop->exit();
}

void TForm::setClientSize(int width, int height) { setFixedSize(width, height); }

void TForm::setColor(TColor color)
{
    m_color = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(color));
    setPalette(p);
    if (m_fontColor)
        applyFontColor();
}

void TForm::setFormFont(const TFont& font)
{
    setFont(font.toQFont());
    m_fontColor = font.color();
    applyFontColor();
}

TColor TForm::fontColor() const { return m_fontColor.value_or(clWindowText); }

void TForm::applyFontColor()
{
    const TColor ink = *m_fontColor;
    QPalette p = palette();
    // A fixed text colour that doesn't read on a colour of the palette
    // (black on a dark face) takes the palette's matching text colour: on
    // the form, and on the buttons, which wear the palette's face.
    p.setColor(QPalette::WindowText, toQColor(readableTextColor(ink, m_color)));
    p.setColor(QPalette::ButtonText, toQColor(readableTextColor(ink, clBtnFace)));
    p.setColor(QPalette::Text, toQColor(ink));
    setPalette(p);
}

void TForm::setBorderStyle(TFormBorderStyle style)
{
    Qt::WindowFlags flags = windowType() | (windowFlags() & Qt::WindowStaysOnTopHint);
    if (style == bsNone)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style == bsSingle)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    if (style != bsSingle)
        refuseMinimise(this);
}

void TForm::centerOnScreen() { ::centerOnScreen(this); }

void TForm::setStayOnTop(bool on) { setTopmost(this, on); }

void TForm::setModalResult(int result)
{
    m_modalResult = result;
    if (result != mrNone && m_loop)
        close();
}

int TForm::ShowModal()
{
    if (m_loop) {
        qWarning("TForm::ShowModal: %s is already showing modally", qPrintable(objectName()));
        return mrNone;
    }
    m_modalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    // A handler inside the loop may destroy the form (its owner closing):
    // then nothing of it may be touched afterwards.
    QPointer<TForm> self = this;
    QEventLoop loop;
    m_loop = &loop;
    loop.exec(QEventLoop::DialogExec);
    if (!self)
        return mrCancel;
    m_loop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    returnFreedMemorySoon();
    return m_modalResult;
}

void TForm::setButtonModalResult(QAbstractButton* button, int result)
{
    connect(button, &QAbstractButton::clicked, this, [this, result] { setModalResult(result); });
}

// The control with the focus shows its focus mark whatever moved the focus
// there, as on the old platform, also when the form has just opened; Qt's
// styles draw it only while the window has this attribute, which a key
// that moves the focus sets and showing the window or a click clears.
void TForm::showFocusMark()
{
    if (testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focused = focusWidget())
        focused->update();
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    showFocusMark();
}

// A window manager may minimise a modal form all the same: one that ignores
// the hints, or that takes the form along when the window it belongs to is
// minimised. Nothing else of the program takes input meanwhile.
void TForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !m_loop || !isMinimized())
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_loop || !isMinimized())
                return;
            setWindowState(windowState() & ~Qt::WindowMinimized);
            raise();
            activateWindow();
        },
        Qt::QueuedConnection);
}

void TForm::closing(QCloseEvent*) {}

void TForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    try {
        closing(event);
    } catch (const std::exception& e) {
        // A failing close handler keeps the window open.
        event->ignore();
        Application()->showException(e);
    }
    if (!event->isAccepted())
        return;
    if (m_loop) {
        // Closed by the window manager or the system menu: Cancel.
        if (m_modalResult == mrNone)
            m_modalResult = mrCancel;
        m_loop->exit();
    }
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        // A focused button takes Enter itself; otherwise the default one.
        auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
        QAbstractButton* target = focused ? focused : m_default.data();
        if (target && target->isEnabled()) {
            target->click();
            return;
        }
    } else if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_cancel && m_cancel->isEnabled()) {
            m_cancel->click();
            return;
        }
    } else if (clickAccelerator(event)) {
        return;
    } else if ((key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right
                || key == Qt::Key_Down)
               && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (selectNextSibling(key == Qt::Key_Right || key == Qt::Key_Down))
            return;
    }
    QWidget::keyPressEvent(event);
}

// As in the old platform's dialogs, a button's accelerator letter works
// without Alt while the focus is on a button, since a button takes no
// typing.
bool TForm::clickAccelerator(const QKeyEvent* event)
{
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    const QString typed = event->text();
    if (typed.size() != 1 || !typed.at(0).isPrint() || typed.at(0).isSpace())
        return false;
    if (!qobject_cast<QAbstractButton*>(focusWidget()))
        return false;
    const auto buttons = findChildren<QAbstractButton*>();
    for (QAbstractButton* b : buttons) {
        if (b->window() != this || !b->isVisible() || !b->isEnabled())
            continue;
        const PrefixedText caption = stripPrefixes(b->text());
        if (caption.underlined.empty())
            continue;
        const QChar accelerator = caption.text.at(caption.underlined.front());
        if (accelerator.toCaseFolded() == typed.at(0).toCaseFolded()) {
            b->click();
            return true;
        }
    }
    return false;
}

bool TForm::selectNextSibling(bool forward)
{
    QWidget* from = focusWidget();
    if (!from || from == this || !from->parentWidget())
        return false;
    // Every control of the same parent that can take the focus, in the
    // focus order, whether Tab stops at it or not; round at the ends.
    QWidget* w = from;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return false;
        if (w->parentWidget() == from->parentWidget() && w->focusPolicy() != Qt::NoFocus
            && w->isVisible() && w->isEnabled()) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}
