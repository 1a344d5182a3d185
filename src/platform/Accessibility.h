// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QPointer>

#include <functional>

class QAbstractButton;

// A caption as a screen reader says it: without the '&' that marks the
// accelerator and without the blanks that place the caption in its box.
QString spokenCaption(const QString& caption);
// Sets a button's caption and, from it, the name it has for assistive
// technology.
void setButtonCaption(QAbstractButton* button, const QString& caption);

// The role a control has for assistive technology where its kind would
// give another one (a check box that acts as a button, a dialog that is an
// alert). Read by the platform's own interfaces and by those of the
// program's controls.
void setAccessibleRole(QWidget* control, QAccessible::Role role);
QAccessible::Role accessibleRole(const QWidget* control, QAccessible::Role otherwise);
// Leaves a control out of the tree that assistive technology walks: a
// decoration that repeats a word said beside it, or a picture that says
// nothing.
void setAccessibleHidden(QWidget* control);

// A control that shows a short text it does not let the user edit (a
// label, a clock): the text is its text for assistive technology, and the
// name too unless the control has one of its own.
class ShownTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ShownTextAccessible(QWidget* widget, QAccessible::Role role = QAccessible::StaticText);

    virtual QString shownText() const = 0;

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return int(shownText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};

// Tells assistive technology that the text a control shows changed.
void shownTextChanged(QWidget* control, const QString& before, const QString& now);
// Tests hear of each such change here, also without assistive technology.
using ShownTextWatcher = std::function<void(QWidget* control, const QString& before, const QString& now)>;
void watchShownText(ShownTextWatcher watcher);

// A control drawn in one widget but made of parts the user tells apart
// (tabs, the halves of a spin control): assistive technology sees each part
// as a child of its own, with a name, a place, a state and, where the part
// can be pressed, the press action.
class PartsAccessible : public QAccessibleWidget {
public:
    PartsAccessible(QWidget* widget, QAccessible::Role role, QAccessible::Role partRole);
    ~PartsAccessible() override;

    virtual int partCount() const = 0;
    virtual QString partName(int part) const = 0;
    // In the widget's coordinates.
    virtual QRect partRect(int part) const = 0;
    virtual QAccessible::State partState(int part) const;
    virtual void pressPart(int part) = 0;

    QAccessible::Role partRole() const { return m_partRole; }

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QAccessible::Role m_partRole;
    mutable QList<QAccessible::Id> m_parts;
};

// The interfaces of the platform's own controls (tab strip, spin control,
// panel); installed once, by the first such control.
void installPlatformAccessibility();
