// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "controls/core/LEDToggle.h"
#include "platform/core/TCanvas.h"
#include "platform/core/TColor.h"
#include "platform/core/TFont.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

enum TCheckBoxState : std::uint8_t { cbUnchecked = 0, cbChecked = 1, cbGrayed = 2 };

// Self-drawn controls that switch between states. The base takes the
// input: a click toggles when the left button is released inside the
// control it was pressed on, the space bar toggles on its release unless
// another key came between, and the caption's accelerator toggles and
// focuses the control. Every actual change of state raises OnClick, also
// one the program makes. Only the LED classes at the bottom are placed in
// windows.
class TTogglerBase : public QWidget {
    Q_OBJECT
public:
    bool Pressed() const { return m_pressed; }

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // The background; while ParentColor is on, the parent's colour.
    TColor Color() const;
    void setColor(TColor color);
    bool ParentColor() const { return m_parentColor; }
    void setParentColor(bool on);

    // The caption's font; while ParentFont is on, the parent's font and
    // text colour.
    TFont Font() const;
    void setControlFont(const TFont& font);
    bool ParentFont() const { return m_parentFont; }
    void setParentFont(bool on);

    // Tab stops at the control; clicks, the accelerator and the arrow keys
    // focus it either way.
    bool TabStop() const;
    void setTabStop(bool on);

    // What a click, the space bar or the accelerator does.
    virtual void Toggle() = 0;

    // The accelerator notification: true when the character is the
    // caption's accelerator and the control could take the focus; then it
    // has toggled and taken the focus.
    bool DialogChar(QChar c);
    // The control and every parent up to its window are visible and
    // enabled, and there is a window above it.
    bool CanFocus() const;

    // The control's own canvas: its picture, pixel for pixel what it shows.
    TCanvas& Canvas() { return m_canvas; }
    const QImage& surface() const { return m_surface; }

Q_SIGNALS:
    void OnClick();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void OnKeyDown(int key, Qt::KeyboardModifiers shift);
    void OnKeyUp(int key, Qt::KeyboardModifiers shift);

protected:
    explicit TTogglerBase(QWidget* owner);

    void SetPressed(bool value);
    // A repaint of the whole control, without erasing it first.
    virtual void Invalidate();
    // Sets the canvas font and brush from the control's; draws nothing.
    virtual void Paint();
    // Tells assistive technology that the checked state changed.
    void announceState();

    // The window system delivers the second press of a double click as a
    // double click only. By default it is a press like the first.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The standard double click: the mouse is captured, but the control
    // isn't marked as clicked, so its release doesn't toggle.
    void standardDoubleClick(QMouseEvent* event);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void grabAccelerator();

    bool m_pressed = false;
    bool m_captured = false;
    bool m_clicked = false;
    QString m_caption;
    int m_shortcutId = 0;
    TColor m_color = clWindow;
    bool m_parentColor = true;
    TFont m_font;
    bool m_parentFont = true;
    QImage m_surface;
    TCanvas m_canvas{&m_surface};
};

class TRadioCheckBase : public TTogglerBase {
    Q_OBJECT
public:
    virtual bool GetChecked() const = 0;
    virtual void SetChecked(bool value) = 0;

protected:
    using TTogglerBase::TTogglerBase;
};

class TCheckBoxBase : public TRadioCheckBase {
    Q_OBJECT
public:
    TCheckBoxState State() const { return m_state; }
    // A new state repaints and raises OnClick; the same one does nothing.
    void SetState(TCheckBoxState value);

    void Toggle() override;
    bool GetChecked() const override { return m_state == cbChecked; }
    void SetChecked(bool value) override;

protected:
    explicit TCheckBoxBase(QWidget* owner);

private:
    TCheckBoxState m_state = cbUnchecked;
};

// A group is the buttons of one parent with one GroupIndex: checking one
// turns the others off.
class TRadioButtonBase : public TRadioCheckBase {
    Q_OBJECT
public:
    std::int16_t GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(std::int16_t value);
    void UncheckSiblings();

    void Toggle() override;
    bool GetChecked() const override { return m_checked; }
    // On raises OnClick after the others of the group went off; off raises
    // nothing. Tab stops only at the checked button of a group.
    void SetChecked(bool value) override;

protected:
    explicit TRadioButtonBase(QWidget* owner);
    // An arrival of the focus by an arrow key checks the button.
    void focusInEvent(QFocusEvent* event) override;
    // The second click of a double click doesn't toggle a radio button.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_checked = false;
    std::int16_t m_groupIndex = 0;
};

// The LED look of both controls: the caption at x = 18, and at its left a
// 14 x 14 LED in the lit or unlit colour with a raised two-tone rim. The
// picture is composed off-screen and copied in one step.
void PaintLED(TLEDShape shape, TTogglerBase& control, TCanvas& canvas, const QString& caption,
              bool ignoreEnabled, TColor ledColor);

// The colours and the shape of an LED control over either base. A setter
// repaints only when its change shows: a colour while the LED is in it (a
// grayed LED mixes both), IgnoreEnabled while the control is disabled.
template <class Base>
class TLEDToggle : public Base {
public:
    bool IgnoreEnabled() const { return m_ignoreEnabled; }
    void SetIgnoreEnabled(bool value)
    {
        if (value == m_ignoreEnabled)
            return;
        m_ignoreEnabled = value;
        if (!this->isEnabled())
            this->Invalidate();
    }
    TColor LitColor() const { return m_litColor; }
    void SetLitColor(TColor value)
    {
        if (value == m_litColor)
            return;
        m_litColor = value;
        if (showsLit())
            this->Invalidate();
    }
    TLEDShape Shape() const { return m_shape; }
    void SetShape(TLEDShape value)
    {
        if (value == m_shape)
            return;
        m_shape = value;
        this->Invalidate();
    }
    TColor UnlitColor() const { return m_unlitColor; }
    void SetUnlitColor(TColor value)
    {
        if (value == m_unlitColor)
            return;
        m_unlitColor = value;
        if (showsUnlit())
            this->Invalidate();
    }

    // The LED's colour in the current state.
    virtual TColor ledColor() const = 0;

protected:
    TLEDToggle(QWidget* owner, TLEDShape shape) : Base(owner), m_shape(shape) {}

    virtual bool showsLit() const = 0;
    virtual bool showsUnlit() const = 0;

    void Paint() override
    {
        Base::Paint();
        PaintLED(m_shape, *this, this->Canvas(), this->Caption(), m_ignoreEnabled, ledColor());
    }

private:
    bool m_ignoreEnabled = false;
    TColor m_litColor = clRed;
    TLEDShape m_shape;
    TColor m_unlitColor = clMaroon;
};

// A check box with an LED: unlit, lit, or grayed in a mix of both.
class TLEDCheckBox : public TLEDToggle<TCheckBoxBase> {
    Q_OBJECT
public:
    explicit TLEDCheckBox(QWidget* owner = nullptr);
    TColor ledColor() const override;

protected:
    bool showsLit() const override { return State() != cbUnchecked; }
    bool showsUnlit() const override { return State() != cbChecked; }
};

// A radio button with an LED, round unless set otherwise.
class TLEDRadioButton : public TLEDToggle<TRadioButtonBase> {
    Q_OBJECT
public:
    explicit TLEDRadioButton(QWidget* owner = nullptr);
    TColor ledColor() const override;

protected:
    bool showsLit() const override { return GetChecked(); }
    bool showsUnlit() const override { return !GetChecked(); }
};
