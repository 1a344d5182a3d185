// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/Accessibility.h"

#include "platform/TPanel.h"
#include "platform/TSpinButton.h"
#include "platform/TTabSet.h"

namespace {

class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartAccessible(QWidget* widget, int part) : m_widget(widget), m_part(part) {}

    PartsAccessible* owner() const
    {
        return m_widget ? static_cast<PartsAccessible*>(QAccessible::queryAccessibleInterface(m_widget.data()))
                        : nullptr;
    }

    bool isValid() const override { return owner() && m_part < owner()->partCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner() ? owner()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return owner(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? owner()->partName(m_part) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = owner()->partRect(m_part);
        return QRect(m_widget->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return owner() ? owner()->partRole() : QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        return isValid() ? owner()->partState(m_part) : QAccessible::State();
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid() && m_widget->isEnabled())
            owner()->pressPart(m_part);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QWidget> m_widget;
    int m_part;
};

// The strip's tabs, the selected one marked so.
class TabSetAccessible : public PartsAccessible {
public:
    explicit TabSetAccessible(TTabSet* w) : PartsAccessible(w, QAccessible::PageTabList, QAccessible::PageTab) {}
    TTabSet* tabSet() const { return static_cast<TTabSet*>(widget()); }

    int partCount() const override { return int(tabSet()->Tabs().size()); }
    QString partName(int part) const override
    {
        const QStringList names = tabSet()->AccessibleTabNames();
        return part < names.size() ? names.at(part) : tabSet()->Tabs().at(part).trimmed();
    }
    QRect partRect(int part) const override
    {
        return QRect(tabSet()->tabLeft(part), 0, tabSet()->tabRight(part) - tabSet()->tabLeft(part) + 1,
                     tabSet()->height());
    }
    QAccessible::State partState(int part) const override
    {
        QAccessible::State s = PartsAccessible::partState(part);
        s.selectable = true;
        s.selected = part == tabSet()->TabIndex();
        s.focusable = true;
        s.focused = s.selected && tabSet()->hasFocus();
        return s;
    }
    void pressPart(int part) override { tabSet()->setTabIndex(part); }
    // With the focus on the strip, the selected tab is what has it.
    QAccessibleInterface* focusChild() const override
    {
        return tabSet()->hasFocus() && tabSet()->TabIndex() >= 0 ? child(tabSet()->TabIndex()) : nullptr;
    }
};

class SpinButtonAccessible : public PartsAccessible {
public:
    explicit SpinButtonAccessible(TSpinButton* w) : PartsAccessible(w, QAccessible::Grouping, QAccessible::Button) {}
    TSpinButton* spin() const { return static_cast<TSpinButton*>(widget()); }

    int partCount() const override { return 2; }
    QString partName(int part) const override
    {
        return part == 0 ? QStringLiteral("Scroll up") : QStringLiteral("Scroll down");
    }
    QRect partRect(int part) const override
    {
        const int half = spin()->height() / 2;
        return part == 0 ? QRect(0, 0, spin()->width(), half)
                         : QRect(0, half, spin()->width(), spin()->height() - half);
    }
    void pressPart(int part) override
    {
        if (part == 0)
            Q_EMIT spin()->OnUpClick();
        else
            Q_EMIT spin()->OnDownClick();
    }
};

// A panel that shows a caption offers it as its value (the digital clock's
// time); its name is its accessible name, or the caption.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(TPanel* w) : QAccessibleWidget(w) {}
    // Asked each time: an interface may outlive a caption set later.
    QAccessible::Role role() const override
    {
        return static_cast<TPanel*>(widget())->caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
        const QString caption = static_cast<TPanel*>(widget())->caption();
        if (t == QAccessible::Value)
            return caption;
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return caption;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* platformFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TTabSet"))
        return new TabSetAccessible(static_cast<TTabSet*>(object));
    if (className == QLatin1String("TSpinButton"))
        return new SpinButtonAccessible(static_cast<TSpinButton*>(object));
    if (className == QLatin1String("TPanel"))
        return new PanelAccessible(static_cast<TPanel*>(object));
    return nullptr;
}

} // namespace

PartsAccessible::PartsAccessible(QWidget* widget, QAccessible::Role role, QAccessible::Role partRole)
    : QAccessibleWidget(widget, role), m_partRole(partRole)
{
}

PartsAccessible::~PartsAccessible()
{
    for (QAccessible::Id id : m_parts)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessible::State PartsAccessible::partState(int) const
{
    QAccessible::State s;
    s.disabled = !widget()->isEnabled();
    s.invisible = !widget()->isVisible();
    return s;
}

int PartsAccessible::childCount() const { return partCount(); }

QAccessibleInterface* PartsAccessible::child(int index) const
{
    if (index < 0 || index >= partCount())
        return nullptr;
    while (m_parts.size() <= index)
        m_parts.append(QAccessible::registerAccessibleInterface(
            new PartAccessible(const_cast<QWidget*>(widget()), int(m_parts.size()))));
    return QAccessible::accessibleInterface(m_parts.at(index));
}

int PartsAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < m_parts.size(); ++i)
        if (QAccessible::accessibleInterface(m_parts.at(i)) == child)
            return i;
    return -1;
}

QAccessibleInterface* PartsAccessible::childAt(int x, int y) const
{
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < partCount(); ++i)
        if (partRect(i).contains(local))
            return child(i);
    return nullptr;
}

void installPlatformAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(platformFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
