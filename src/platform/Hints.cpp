#include "platform/Hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace {
const char* const hintKey = "pinnoteHint";
const char* const showHintKey = "pinnoteShowHint";
const char* const parentShowHintKey = "pinnoteParentShowHint";

class HintHandler : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        const QString text = effectiveHint(w);
        auto* help = static_cast<QHelpEvent*>(event);
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, w);
        return true;
    }
};
} // namespace

void setHint(QWidget* control, const QString& text) { control->setProperty(hintKey, text); }

QString hintOf(const QWidget* control) { return control->property(hintKey).toString(); }

void setShowHint(QWidget* control, bool on)
{
    control->setProperty(showHintKey, on);
    control->setProperty(parentShowHintKey, false);
}

void setParentShowHint(QWidget* control, bool on) { control->setProperty(parentShowHintKey, on); }

bool showsHint(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant follow = w->property(parentShowHintKey);
        if (!follow.isValid() || follow.toBool()) {
            if (w->isWindow())
                return w->property(showHintKey).toBool();
            continue;
        }
        return w->property(showHintKey).toBool();
    }
    return false;
}

QString effectiveHint(const QWidget* control)
{
    if (!showsHint(control))
        return {};
    for (const QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QString text = hintOf(w);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

void installHintHandler()
{
    static HintHandler* handler = nullptr;
    if (!handler) {
        handler = new HintHandler(qApp);
        qApp->installEventFilter(handler);
    }
}
