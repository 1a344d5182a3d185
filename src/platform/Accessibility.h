// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QPointer>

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
