// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/Accessibility.h"

#include "platform/TForm.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TSpinButton.h"
#include "platform/TTabSet.h"
#include "platform/core/TextLayout.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QVariant>

#include <algorithm>

namespace {

// Answers the questions Qt's accessibility layer asks about the platform's own controls. Installed
// once, the factory matches a control's class name and builds an interface that reads the live
// control at each question. Forms and panels list child widgets, labels and captioned panels offer
// their text, and tab strips and spin buttons present areas of one widget as children. Those part
// children hold just a widget and an index and go back to the widget's interface for everything
// else. Roles and hiding travel as dynamic properties on the control, so they can be set before
// any interface exists.
const char* const roleKey = "pinnoteAccessibleRole";
const char* const hiddenKey = "pinnoteAccessibleHidden";

// The child controls that assistive technology sees, in the order of the
// widgets, which is the order of creation and so the tab order.
QList<QWidget*> shownChildren(const QWidget* parent)
{
    // Qt's own list of children also holds layouts, timers and dialogs owned by the parent. The
    // cast drops what is not a widget, and isWindow() drops dialogs, which are top-level windows
    // of their own. Visibility is not looked at: an invisible child stays in the list, and its own
    // state tells.
    QList<QWidget*> shown;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && !w->property(hiddenKey).toBool())
            shown.append(w);
    }
    return shown;
}

// A container whose decorations stay out of the tree.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    // childCount(), child() and indexOfChild() must count over the same filtered list, or a reader
    // stepping through the children would land on the wrong one. With a label, a hidden picture
    // and a button, the count is 2 and the button has index 1 in all three.
    int childCount() const override { return int(shownChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = shownChildren(widget());
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An interface without a QObject gives null here and so -1, as does a hidden control,
        // which the list does not hold.
        auto* w = child ? qobject_cast<QWidget*>(child->object()) : nullptr;
        return w ? int(shownChildren(widget()).indexOf(w)) : -1;
    }
};

// A form is a frame (the main window) or a dialog, named by its caption.
class FormAccessible : public ContainerAccessible {
public:
    explicit FormAccessible(TForm* form) : ContainerAccessible(form, QAccessible::Window) {}
    QAccessible::Role role() const override
    {
        // Worked out at each call, so this and not the role given to the constructor is what is
        // reported. A role stored with setAccessibleRole() wins over both defaults.
        return accessibleRole(widget(), widget()->parentWidget() ? QAccessible::Dialog : QAccessible::Window);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return spokenCaption(widget()->windowTitle());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = widget()->isModal();
        return s;
    }
};

class LabelAccessible : public ShownTextAccessible {
public:
    explicit LabelAccessible(TLabel* label) : ShownTextAccessible(label) {}
    QString shownText() const override { return spokenCaption(static_cast<TLabel*>(widget())->caption()); }
};

class ImageAccessible : public QAccessibleWidget {
public:
    explicit ImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}
};

// One part of a control, such as a tab. It keeps no copy of name, place or state, so nothing in it
// goes stale when the control changes. It is registered in Qt's table of interfaces by
// PartsAccessible::child() and deleted by that class's destructor.
class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartAccessible(QWidget* widget, int part) : m_widget(widget), m_part(part) {}

    PartsAccessible* owner() const
    {
        // The cast holds because parts are made by PartsAccessible::child(), which passes its own
        // widget. The QPointer turns null once the widget is destroyed, and a part still held by a
        // client then has no owner.
        return m_widget ? static_cast<PartsAccessible*>(QAccessible::queryAccessibleInterface(m_widget.data()))
                        : nullptr;
    }

    // A part can outlive what it stands for: when three tabs become two, part 2 turns invalid. The
    // calls that pass the index on to the owner check this first, since the owner uses it
    // unchecked.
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
        // Only the corner needs mapping from the widget to the screen; the size is the same in
        // both.
        return QRect(m_widget->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return owner() ? owner()->partRole() : QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        return isValid() ? owner()->partState(m_part) : QAccessible::State();
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the conversion to void*: the action interface is a second
        // base, at another address than the object's start.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // pressPart() acts on the control directly, past the input handling that keeps a disabled
        // widget from being clicked, so the enabled state is checked here.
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
        // The list of spoken names may be shorter than the tabs. With three tabs and one name,
        // part 0 takes that name and parts 1 and 2 their trimmed captions.
        return part < names.size() ? names.at(part) : tabSet()->Tabs().at(part).trimmed();
    }
    QRect partRect(int part) const override
    {
        // The right edge counts as the tab's last pixel, hence the 1: from 10 to 59 is 50 pixels
        // wide.
        return QRect(tabSet()->tabLeft(part), 0, tabSet()->tabRight(part) - tabSet()->tabLeft(part) + 1,
                     tabSet()->height());
    }
    QAccessible::State partState(int part) const override
    {
        QAccessible::State s = PartsAccessible::partState(part);
        s.selectable = true;
        s.selected = part == tabSet()->TabIndex();
        s.focusable = true;
        // The strip is one widget with one focus, so at most the selected tab can report it; this
        // agrees with focusChild().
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
        return part == 0 ? QCoreApplication::translate("TSpinButton", "Scroll up")
                         : QCoreApplication::translate("TSpinButton", "Scroll down");
    }
    QRect partRect(int part) const override
    {
        // The lower half takes the odd pixel, so no row is left out: at height 25 the upper part
        // covers rows 0 to 11 and the lower one rows 12 to 24.
        const int half = spin()->height() / 2;
        return part == 0 ? QRect(0, 0, spin()->width(), half)
                         : QRect(0, half, spin()->width(), spin()->height() - half);
    }
    void pressPart(int part) override
    {
        // Emits the control's own signals, so whatever is connected to a click also answers a
        // press from assistive technology.
        if (part == 0)
            Q_EMIT spin()->OnUpClick();
        else
            Q_EMIT spin()->OnDownClick();
    }
};

// A panel that shows a caption (the digital clock's time) is that text,
// named by its accessible name; one without is a pane.
class PanelAccessible : public ShownTextAccessible {
public:
    explicit PanelAccessible(TPanel* w) : ShownTextAccessible(w, QAccessible::Pane) {}
    TPanel* panel() const { return static_cast<TPanel*>(widget()); }
    QString shownText() const override { return panel()->caption(); }
    // Asked each time: an interface may outlive a caption set later.
    QAccessible::Role role() const override
    {
        return accessibleRole(widget(), panel()->caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // An empty panel must not claim to hold text, so the text interface is withheld as long as
        // there is no caption, in step with role().
        return panel()->caption().isEmpty() && type == QAccessible::TextInterface
            ? nullptr
            : ShownTextAccessible::interface_cast(type);
    }
    // A text shows no parts; a pane shows what it holds.
    int childCount() const override
    {
        return panel()->caption().isEmpty() ? int(shownChildren(widget()).size()) : 0;
    }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = shownChildren(widget());
        // childCount() is 0 while a caption is shown, which refuses every index. Without one it
        // equals the size of the list, so at() stays in range.
        return childCount() > index && index >= 0 ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* w = child && childCount() > 0 ? qobject_cast<QWidget*>(child->object()) : nullptr;
        return w ? int(shownChildren(widget()).indexOf(w)) : -1;
    }
};

// Qt asks with the object's own class name first and then with those of its base classes, so a
// class derived from TForm still arrives at the TForm line and the casts hold. Null lets Qt go on
// looking elsewhere.
QAccessibleInterface* platformFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TTabSet"))
        return new TabSetAccessible(static_cast<TTabSet*>(object));
    if (className == QLatin1String("TSpinButton"))
        return new SpinButtonAccessible(static_cast<TSpinButton*>(object));
    if (className == QLatin1String("TPanel"))
        return new PanelAccessible(static_cast<TPanel*>(object));
    if (className == QLatin1String("TForm"))
        return new FormAccessible(static_cast<TForm*>(object));
    if (className == QLatin1String("TLabel"))
        return new LabelAccessible(static_cast<TLabel*>(object));
    if (className == QLatin1String("TImage"))
        return new ImageAccessible(static_cast<TImage*>(object));
    return nullptr;
}

} // namespace

PartsAccessible::PartsAccessible(QWidget* widget, QAccessible::Role role, QAccessible::Role partRole)
    : QAccessibleWidget(widget, role), m_partRole(partRole)
{
}

PartsAccessible::~PartsAccessible()
{
    // The parts have no QObject whose end would remove them from Qt's table, so they are taken out
    // here by their ids.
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
    // Parts are made on demand but always in order, so that the position in m_parts is the part's
    // index: asking for part 2 first makes 0, 1 and 2. The list does not shrink with the control;
    // surplus entries are refused above and serve again if the count grows.
    while (m_parts.size() <= index)
        m_parts.append(QAccessible::registerAccessibleInterface(
            new PartAccessible(const_cast<QWidget*>(widget()), int(m_parts.size()))));
    return QAccessible::accessibleInterface(m_parts.at(index));
}

int PartsAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Compares the interfaces themselves, since a part has no object to look up. Searching the
    // parts made so far is enough: one not yet made cannot be asked about.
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
    // The static's initialiser runs once, however many controls call this.
    static const bool installed = [] {
        QAccessible::installFactory(platformFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// simplified() also shortens runs of blanks inside the text: "  Save   as " is spoken as "Save
// as".
QString spokenCaption(const QString& caption) { return stripPrefixes(caption).text.simplified(); }

void setButtonCaption(QAbstractButton* button, const QString& caption)
{
    // The button gets the raw caption, because Qt reads the accelerator from its '&'.
    button->setText(caption);
    button->setAccessibleName(spokenCaption(caption));
}

void setAccessibleRole(QWidget* control, QAccessible::Role role)
{
    control->setProperty(roleKey, int(role));
}

QAccessible::Role accessibleRole(const QWidget* control, QAccessible::Role otherwise)
{
    const QVariant role = control->property(roleKey);
    // A property that was not set is an invalid QVariant, which tells "no role given" apart from a
    // stored role of value 0.
    return role.isValid() ? QAccessible::Role(role.toInt()) : otherwise;
}

void setAccessibleHidden(QWidget* control) { control->setProperty(hiddenKey, true); }

ShownTextAccessible::ShownTextAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

QString ShownTextAccessible::text(QAccessible::Text t) const
{
    // With the name "Clock" and the text "12:30", Name gives "Clock" and Value "12:30"; without a
    // name both give "12:30".
    if ((t == QAccessible::Name && widget()->accessibleName().isEmpty()) || t == QAccessible::Value)
        return shownText();
    return QAccessibleWidget::text(t);
}

void* ShownTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void ShownTextAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString ShownTextAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = shownText();
    // The end is settled before the start, which is clamped against it. For "12:30", offsets 3 and
    // -1 give "30", and 9 and 2 give an empty text.
    if (endOffset < 0 || endOffset > shown.size())
        endOffset = int(shown.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return shown.mid(startOffset, endOffset - startOffset);
}

// The whole text is one run without attributes, whichever offset is asked about.
QString ShownTextAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

namespace {
ShownTextWatcher& shownTextWatcher()
{
    // Built at the first call, so it is ready even for a caller that runs during static
    // initialisation. An empty function, as at the start, means nobody listens.
    static ShownTextWatcher watcher;
    return watcher;
}
} // namespace

void watchShownText(ShownTextWatcher watcher) { shownTextWatcher() = std::move(watcher); }

void shownTextChanged(QWidget* control, const QString& before, const QString& now)
{
    // Comes before the check for active assistive technology, which would otherwise silence the
    // watcher too.
    if (shownTextWatcher())
        shownTextWatcher()(control, before, now);
    if (!QAccessible::isActive())
        return;
    // Reported as a replacement of the whole text from offset 0, not as the smallest difference.
    QAccessibleTextUpdateEvent changed(control, 0, before, now);
    QAccessible::updateAccessibility(&changed);
}
