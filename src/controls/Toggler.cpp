// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/Toggler.h"

#include "controls/core/ColorBlend.h"
#include "platform/Accessibility.h"
#include "platform/KeyboardState.h"
#include "platform/TForm.h"
#include "platform/TPanel.h"
#include "platform/core/BufferedPaint.h"
#include "platform/core/DeviceScale.h"
#include "platform/core/TextLayout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>

namespace {

// The character that the caption underlines, or none.
QChar acceleratorOf(const QString& caption)
{
    // Positions in underlined index the text with the prefixes already stripped. Only the first
    // one counts, and the empty check must come first because front() on an empty list is
    // undefined.
    const PrefixedText shown = stripPrefixes(caption);
    return shown.underlined.empty() ? QChar() : shown.text.at(shown.underlined.front());
}

TColor toColor(const QColor& c) { return rgbToColor(c.red(), c.green(), c.blue()); }

// Name, role, checked state and the toggle action of a toggle control for
// assistive technology.
class TogglerAccessible : public QAccessibleWidget {
public:
    // The role is fixed when the interface is made: radio buttons are told apart by their class,
    // and every other toggle control starts out as a check box.
    explicit TogglerAccessible(TTogglerBase* control)
        : QAccessibleWidget(control,
                            qobject_cast<TRadioButtonBase*>(control) ? QAccessible::RadioButton
                                                                     : QAccessible::CheckBox)
    {
    }

    // The static cast holds because togglerAccessibleFactory makes this interface for TTogglerBase
    // objects only.
    TTogglerBase* control() const { return static_cast<TTogglerBase*>(widget()); }
    // A box that only ever ends checked (the colour box) is a button to
    // the user.
    QAccessible::Role role() const override { return accessibleRole(widget(), QAccessibleWidget::role()); }
    bool actsAsButton() const { return role() == QAccessible::Button; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return stripPrefixes(control()->Caption()).text;
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // A control presented as a button must not report itself as checkable, so it leaves with
        // the plain widget state.
        if (actsAsButton())
            return s;
        s.checkable = true;
        if (auto* box = qobject_cast<TCheckBoxBase*>(control())) {
            s.checked = box->State() == cbChecked;
            // A grayed box is reported as mixed with checked left false; the two flags are never
            // set together.
            s.checkStateMixed = box->State() == cbGrayed;
        } else if (auto* radio = qobject_cast<TRadioButtonBase*>(control())) {
            s.checked = radio->GetChecked();
        }
        return s;
    }

    QStringList actionNames() const override { return {actsAsButton() ? pressAction() : toggleAction()}; }
    void doAction(const QString& name) override
    {
        // Both action names are accepted, whichever one actionNames offers. The action takes the
        // same Toggle() path as a click, and a disabled control ignores it.
        if ((name == toggleAction() || name == pressAction()) && control()->isEnabled())
            control()->Toggle();
    }
};

// Returning null for other objects lets Qt go on to ask the remaining factories.
QAccessibleInterface* togglerAccessibleFactory(const QString&, QObject* object)
{
    if (auto* control = qobject_cast<TTogglerBase*>(object))
        return new TogglerAccessible(control);
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------

TTogglerBase::TTogglerBase(QWidget* owner) : QWidget(owner)
{
    // The initialiser of a function-local static runs once, so the factory is installed with the
    // first control and not again for later ones.
    static const bool accessible = [] {
        QAccessible::installFactory(togglerAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    trackKeyboardState();
    resize(113, 17);
    // Every pixel is painted, so nothing is erased before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // OnMouseMove is raised for every move over the control, not only
    // while a button is held.
    setMouseTracking(true);
    setTabStop(true);
}

void TTogglerBase::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // Must follow the assignment, since the accelerator is read from m_caption.
    grabAccelerator();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    Invalidate();
}

void TTogglerBase::grabAccelerator()
{
    // An id of 0 means that no shortcut is held. The old one is released first; otherwise the
    // previous caption's letter would go on triggering this control.
    if (m_shortcutId != 0)
        releaseShortcut(m_shortcutId);
    m_shortcutId = 0;
    const QChar accel = acceleratorOf(m_caption);
    // Qt's key codes for letters are the uppercase code points, hence toUpper(): an underlined "s"
    // grabs Alt+S.
    if (!accel.isNull())
        m_shortcutId = grabShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(accel.toUpper().unicode()))));
}

TColor TTogglerBase::Color() const
{
    if (!m_parentColor || !parentWidget())
        return m_color;
    // A form's or panel's own colour, so that a system colour is resolved
    // as it is drawn and its text colour is known.
    const QWidget* parent = parentWidget();
    const bool designed = qobject_cast<const TForm*>(parent) || qobject_cast<const TPanel*>(parent)
                          || qobject_cast<const QGroupBox*>(parent);
    // Under any other kind of parent, the window colour of this widget's own palette is used,
    // already resolved to RGB.
    return designed ? colorBehind(this) : toColor(palette().color(QPalette::Window));
}

void TTogglerBase::setColor(TColor color)
{
    m_parentColor = false;
    if (color == m_color)
        return;
    m_color = color;
    Invalidate();
}

void TTogglerBase::setParentColor(bool on)
{
    if (on == m_parentColor)
        return;
    m_parentColor = on;
    Invalidate();
}

TFont TTogglerBase::Font() const
{
    if (!m_parentFont || !parentWidget())
        return m_font;
    const QFont q = font();
    TFont f;
    f.setName(q.family());
    // QFont::pixelSize() is -1 for a font given in points. A font of 12 pixels becomes height -12,
    // while one of 9.5 points takes the other branch and is rounded to size 10.
    if (q.pixelSize() > 0)
        f.setHeight(-q.pixelSize());
    else
        f.setSize(qRound(q.pointSizeF()));
    f.setStyle(TFontStyles((q.bold() ? fsBold : 0) | (q.italic() ? fsItalic : 0)
                           | (q.underline() ? fsUnderline : 0) | (q.strikeOut() ? fsStrikeOut : 0)));
    f.setColor(toColor(palette().color(QPalette::WindowText)));
    return f;
}

void TTogglerBase::setControlFont(const TFont& font)
{
    m_parentFont = false;
    if (font == m_font)
        return;
    m_font = font;
    Invalidate();
}

void TTogglerBase::setParentFont(bool on)
{
    if (on == m_parentFont)
        return;
    m_parentFont = on;
    Invalidate();
}

bool TTogglerBase::TabStop() const { return focusPolicy() & Qt::TabFocus; }

// Switching the tab stop off still leaves focus by mouse click. TabStop() tests just the Tab bit,
// which StrongFocus contains and ClickFocus lacks.
void TTogglerBase::setTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

// A control that is itself a top-level window counts as unable to take focus, so DialogChar
// refuses its accelerator and a mouse press neither focuses it nor shows it pressed.
bool TTogglerBase::CanFocus() const { return window() != this && isVisible() && isEnabled(); }

bool TTogglerBase::DialogChar(QChar c)
{
    const QChar accel = acceleratorOf(m_caption);
    if (accel.isNull() || accel.toUpper() != c.toUpper() || !CanFocus())
        return false;
    // Toggle() can raise OnClick, whose handler may destroy the control; the guarded pointer tells
    // whether setFocus may still be called. The key counts as handled either way.
    const QPointer<TTogglerBase> alive(this);
    Toggle();
    if (alive)
        setFocus(Qt::ShortcutFocusReason);
    return true;
}

void TTogglerBase::SetPressed(bool value)
{
    if (value == m_pressed)
        return;
    m_pressed = value;
    Invalidate();
}

void TTogglerBase::Invalidate() { update(); }

void TTogglerBase::Paint()
{
    // At the screen's resolution: a picture of the logical size would be
    // scaled up, its caption blocky.
    const qreal scale = devicePixelRatio();
    const QSize pixels = DeviceScale{scale}.size(size());
    // The surface is made anew only when the pixel size or the scale changes, so otherwise it
    // still holds the previous picture. This method prepares surface, font and brush but draws
    // nothing itself.
    if (m_surface.size() != pixels || m_surface.devicePixelRatio() != scale) {
        m_surface = QImage(pixels, QImage::Format_RGB32);
        m_surface.setDevicePixelRatio(scale);
    }
    m_canvas.Font = Font();
    m_canvas.Brush.Color = Color();
}

void TTogglerBase::announceState()
{
    QAccessible::State changed;
    // In this event a set flag means "this state changed", not its new value; assistive technology
    // reads the value back through state(). That is why callers store the new state before
    // announcing it.
    changed.checked = true;
    changed.checkStateMixed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

bool TTogglerBase::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        const QString keys = shortcut->key().toString(QKeySequence::PortableText);
        // For Alt+S the portable text is "Alt+S", and its last character, "S", goes to DialogChar.
        // When that refuses, the event falls through to QWidget.
        if (shortcut->shortcutId() == m_shortcutId && !keys.isEmpty()
            && DialogChar(keys.back()))
            return true;
        return QWidget::event(event);
    }
    return QWidget::event(event);
}

void TTogglerBase::paintEvent(QPaintEvent*)
{
    Paint();
    QPainter(this).drawImage(0, 0, m_surface);
}

void TTogglerBase::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (CanFocus()) {
            setFocus(Qt::MouseFocusReason);
            SetPressed(rect().contains(at));
        }
        // The two flags have separate jobs: m_captured lets mouse moves update the pressed look,
        // while m_clicked lets the release toggle. Both are set even when the control can't take
        // focus.
        m_captured = true;
        m_clicked = true;
    }
    Q_EMIT OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

// Qt delivers the second press of a quick pair as a double click. Treating it as a press makes
// each of two fast clicks toggle.
void TTogglerBase::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void TTogglerBase::standardDoubleClick(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // m_clicked stays unset here, unlike in mousePressEvent, so the release that ends the double
    // click does not toggle again.
    if (event->button() == Qt::LeftButton)
        m_captured = true;
    Q_EMIT OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TTogglerBase::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Dragging off the control with the button held lifts the pressed look, and dragging back
    // restores it.
    if (m_captured && hasFocus())
        SetPressed(rect().contains(at));
    Q_EMIT OnMouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void TTogglerBase::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        const QPointer<TTogglerBase> alive(this);
        m_captured = false;
        if (m_clicked) {
            m_clicked = false;
            // Releasing outside the control cancels the click; m_clicked is cleared in both cases.
            if (rect().contains(at))
                Toggle();
        }
        // An OnClick handler may have destroyed the control.
        if (!alive)
            return;
        SetPressed(false);
    }
    Q_EMIT OnMouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void TTogglerBase::keyPressEvent(QKeyEvent* event)
{
    // Repeated presses from holding Space change nothing, as SetPressed ignores an equal value.
    // Any other key pressed meanwhile clears the pressed state, and the later release of Space
    // then does not toggle.
    if (event->key() == Qt::Key_Space)
        SetPressed(true);
    else if (m_pressed)
        SetPressed(false);
    Q_EMIT OnKeyDown(event->key(), event->modifiers());
    // Other keys go on to the window: Tab, Enter, Esc, the arrow keys.
    if (event->key() == Qt::Key_Space)
        event->accept();
    else
        event->ignore();
}

void TTogglerBase::keyReleaseEvent(QKeyEvent* event)
{
    // Holding a key repeats its press only; the window system's repeated
    // releases are not key-ups.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space) {
        event->accept();
        if (m_pressed) {
            SetPressed(false);
            // Comes last because an OnClick handler may destroy the control; no member is touched
            // afterwards.
            Toggle();
        }
        return;
    }
    Q_EMIT OnKeyUp(event->key(), event->modifiers());
    event->ignore();
}

void TTogglerBase::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The picture depends on hasFocus(), so both gaining and losing focus need a repaint.
    Invalidate();
}

void TTogglerBase::focusOutEvent(QFocusEvent*) { Invalidate(); }

void TTogglerBase::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Colour and font come from the parent while ParentColor and
    // ParentFont are on: follow its changes.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        Invalidate();
}

// ---------------------------------------------------------------------------

TCheckBoxBase::TCheckBoxBase(QWidget* owner) : TRadioCheckBase(owner) { m_state = cbUnchecked; }

// OnClick is raised for every real change of state, including one made by code, and not when the
// value stays the same. It comes last, so a handler sees the new state already stored and
// announced.
void TCheckBoxBase::SetState(TCheckBoxState value)
{
    if (value == m_state)
        return;
    m_state = value;
    Invalidate();
    announceState();
    Q_EMIT OnClick();
}

void TCheckBoxBase::Toggle() { SetChecked(!GetChecked()); }

// Neither this nor Toggle() can lead to cbGrayed; that state is set through SetState.
void TCheckBoxBase::SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }

// ---------------------------------------------------------------------------

TRadioButtonBase::TRadioButtonBase(QWidget* owner) : TRadioCheckBase(owner)
{
    m_groupIndex = 0;
    m_checked = false;
}

void TRadioButtonBase::SetGroupIndex(std::int16_t value)
{
    if (value == m_groupIndex)
        return;
    m_groupIndex = value;
    // A checked button that moves into a group wins: the buttons already there are unchecked. An
    // unchecked one joins without any effect on them.
    if (m_checked)
        UncheckSiblings();
}

void TRadioButtonBase::UncheckSiblings()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    // A copy: an OnClick handler further down may change the children.
    const QObjectList children = parent->children();
    for (QObject* child : children) {
        auto* sibling = qobject_cast<TRadioButtonBase*>(child);
        // A group is the radio buttons under the same direct parent with an equal group index.
        // Unchecking does not recurse further, because SetChecked(false) neither calls this method
        // nor raises OnClick.
        if (sibling && sibling != this && sibling->m_groupIndex == m_groupIndex)
            sibling->SetChecked(false);
    }
}

// A radio button can't be switched off by its user. On a checked one this does nothing, so OnClick
// isn't raised again.
void TRadioButtonBase::Toggle() { SetChecked(true); }

void TRadioButtonBase::SetChecked(bool value)
{
    if (value == m_checked)
        return;
    m_checked = value;
    // The tab stop moves along with the check mark, so Tab goes to the checked button and passes
    // over one that has just been unchecked.
    setTabStop(value);
    Invalidate();
    announceState();
    if (value) {
        // The siblings are unchecked before OnClick is raised, so its handler finds this button as
        // the checked one of its group.
        UncheckSiblings();
        Q_EMIT OnClick();
    }
}

void TRadioButtonBase::focusInEvent(QFocusEvent* event)
{
    // Focus that arrives while an arrow key is down is taken as moving through the group by
    // keyboard, and checks the button. Focus gained with no arrow key held leaves the state alone.
    if (KeyIsDown(Qt::Key_Left) || KeyIsDown(Qt::Key_Right) || KeyIsDown(Qt::Key_Up)
        || KeyIsDown(Qt::Key_Down))
        Toggle();
    TTogglerBase::focusInEvent(event);
}

// The first click has already checked the button, so the second needs no toggle of its own.
void TRadioButtonBase::mouseDoubleClickEvent(QMouseEvent* event) { standardDoubleClick(event); }

// ---------------------------------------------------------------------------

void PaintLED(TLEDShape shape, TTogglerBase& control, TCanvas& canvas, const QString& caption,
              bool ignoreEnabled, TColor ledColor)
{
    const LEDToggleView view{control.width(), control.height(), caption, control.hasFocus(),
                             control.isEnabled()};
    paintBuffered(canvas, control.width(), control.height(), [&](TCanvas& target) {
        // The drawing goes to the canvas that paintBuffered hands in, so the brush colour and font
        // prepared by Paint() are copied over to it first.
        target.Brush.Color = canvas.Brush.Color;
        target.Font = canvas.Font;
        DrawLEDToggle(shape, view, target, ignoreEnabled, ledColor);
    });
}

TLEDCheckBox::TLEDCheckBox(QWidget* owner) : TLEDToggle<TCheckBoxBase>(owner, shSquare) {}

TColor TLEDCheckBox::ledColor() const
{
    switch (State()) {
    case cbUnchecked: return UnlitColor();
    case cbChecked: return LitColor();
    case cbGrayed: break;
    }
    // Reached for cbGrayed: the lamp takes a mix of the unlit and lit colours, so that it differs
    // from both other states.
    return InterpolateRGB(ColorToRGB(UnlitColor()), ColorToRGB(LitColor()), 100, 50);
}

TLEDRadioButton::TLEDRadioButton(QWidget* owner) : TLEDToggle<TRadioButtonBase>(owner, shCircle) {}

TColor TLEDRadioButton::ledColor() const { return GetChecked() ? LitColor() : UnlitColor(); }
