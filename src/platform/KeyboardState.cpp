// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/KeyboardState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <set>

namespace {

class KeyboardTracker : public QObject {
public:
    using QObject::QObject;
    // A set, because the application's filter can see one press several times on its way through
    // window, widget and parents.
    std::set<int> down;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            down.insert(static_cast<QKeyEvent*>(event)->key());
            break;
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            // A held key may repeat as pairs of release and press; taking those releases would
            // make it look let go in between.
            if (!key->isAutoRepeat())
                down.erase(key->key());
            break;
        }
        case QEvent::ApplicationDeactivate:
            // Releases that happen while another program is active never arrive here, so a key
            // kept in the set would stay down.
            down.clear();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

QPointer<KeyboardTracker>& tracker()
{
    // Empties itself when the application deletes the tracker, so KeyIsDown() then answers false
    // and tracking can start anew.
    static QPointer<KeyboardTracker> instance;
    return instance;
}

} // namespace

bool KeyIsDown(int qtKey)
{
    const KeyboardTracker* t = tracker();
    return t && t->down.contains(qtKey);
}

void trackKeyboardState()
{
    if (tracker() || !qApp)
        return;
    // Owned by the application, so it goes with it.
    tracker() = new KeyboardTracker(qApp);
    qApp->installEventFilter(tracker());
}
