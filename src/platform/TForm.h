// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TColor.h"
#include "platform/core/TFont.h"

#include <QPointer>
#include <optional>
#include <QWidget>

#include <QAbstractButton>
#include <cstdint>
class QEventLoop;

// Modal results.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// The window borders of the old library that the program's forms have.
enum TFormBorderStyle : std::uint8_t {
    bsNone,   // no caption, frame, system menu or boxes
    bsSingle, // a caption, the system menu, a minimise box and a close box
    bsDialog, // a caption and the system menu with Close: no minimise or maximise box
};

// The old library's form: a top-level window with a fixed client area, a
// colour and font its controls inherit, a Tag, and modal showing with a
// nested event loop (timers keep ticking) that ends with a modal result.
// The colour a control without a background of its own shows through: that
// of the nearest panel or form around it, a system colour where it is one;
// else its palette's window colour.
TColor colorBehind(const QWidget* control);
// The designed text colour of the form around a control; the palette's
// window text outside a form.
TColor designedTextColor(const QWidget* control);

class TForm : public QWidget {
    Q_OBJECT
public:
    // An owned form is a dialog of its owner's window and dies with it.
    explicit TForm(QWidget* owner = nullptr);
    ~TForm() override;

    int Tag = 0;

    void setClientSize(int width, int height);
    void setColor(TColor color);
    TColor color() const { return m_color; }
    // The text colour the form was designed with (setFormFont), before it
    // gave way to one that reads on the palette's colours.
    TColor fontColor() const;
    void setFormFont(const TFont& font);
    // Before the form is first shown. No border style has a maximise box
    // and no form is resizable: setClientSize fixes its size.
    void setBorderStyle(TFormBorderStyle style);

    // Centres the window with its frame on the screen (before showing).
    void centerOnScreen();
    void setStayOnTop(bool on);

    int ModalResult() const { return m_modalResult; }
    // A result other than mrNone ends a modal showing.
    void setModalResult(int result);
    // Shows the form and runs a nested event loop until a modal result is
    // set or the form is closed. Cancel when the form is destroyed in the
    // loop; mrNone, at once, when it is already showing modally. Minimised
    // meanwhile, the form comes back at once: the program would be left
    // without a window to answer.
    int ShowModal();

    // Enter presses the default button, Esc the cancel button.
    void setDefaultButton(QAbstractButton* button) { m_default = button; }
    void setCancelButton(QAbstractButton* button) { m_cancel = button; }
    // Clicking the button ends a modal showing with this result.
    void setButtonModalResult(QAbstractButton* button, int result);

    // Called when this form becomes, or stops being, the program's active
    // form (not when the user moves between programs).
    virtual void activated() {}
    virtual void deactivated() {}

protected:
    // The window is being closed; ignore the event to keep it open.
    virtual void closing(QCloseEvent* event);
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Enter, Esc, accelerators, and the arrow keys, which move the focus to
    // the next (right, down) or previous (left, up) control of the parent.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool clickAccelerator(const QKeyEvent* event);
    void applyFontColor();
    void showFocusMark();
    bool selectNextSibling(bool forward);

    TColor m_color = clBtnFace;
    std::optional<TColor> m_fontColor;
    int m_modalResult = mrNone;
    QEventLoop* m_loop = nullptr;
    QPointer<QAbstractButton> m_default;
    QPointer<QAbstractButton> m_cancel;
};
