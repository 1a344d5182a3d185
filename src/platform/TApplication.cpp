#include "platform/TApplication.h"

#include "platform/core/Errors.h"
#include "platform/core/TColor.h"

#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWindow>

namespace {

// Carries the hint pause to Qt's tool tips.
class HintStyle : public QProxyStyle {
public:
    explicit HintStyle(QStyle* base) : QProxyStyle(base) {}
    int pause = 500;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return pause;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

HintStyle* hintStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        auto* s = new HintStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setStyle(s);
        style = s;
    }
    return static_cast<HintStyle*>(style.data());
}

} // namespace

TApplication* TApplication::instance()
{
    static QPointer<TApplication> app;
    if (!app)
        app = new TApplication;
    return app;
}

TApplication::TApplication() : QObject(qApp)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TApplication::focusWindowChanged);
    m_appActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        const bool active = s == Qt::ApplicationActive;
        if (m_appActive && !active)
            guard([this] { Q_EMIT OnDeactivate(); });
        m_appActive = active;
    });
    hintStyle()->pause = m_hintPause;
    // System colours whose role the desktop's palette also has follow it.
    takeSysColorsFromPalette(QGuiApplication::palette());
}

void TApplication::setTitle(const QString& title)
{
    m_title = title;
    QCoreApplication::setApplicationName(title);
}

void TApplication::setHintPause(int ms)
{
    m_hintPause = ms;
    hintStyle()->pause = ms;
}

void TApplication::addForm(QWidget* form)
{
    m_forms.removeAll(nullptr);
    m_forms.append(form);
}

QWidget* TApplication::formOf(QWindow* window)
{
    if (!window)
        return nullptr;
    for (const QPointer<QWidget>& form : std::as_const(m_forms))
        if (form && form->windowHandle() == window)
            return form;
    return nullptr;
}

// A form becomes the program's active form when one of its windows gets the
// focus after another form had it. A message box or a hint taking the
// focus changes no form, nor does the return from another program.
void TApplication::focusWindowChanged(QWindow* window)
{
    QWidget* form = formOf(window);
    if (!form || form == m_activeForm)
        return;
    QPointer<QWidget> previous = m_activeForm;
    m_activeForm = form;
    if (previous)
        Q_EMIT formDeactivated(previous);
    if (m_activeForm == form)
        Q_EMIT formActivated(form);
}

void TApplication::showException(const std::exception& e)
{
    const auto* ours = dynamic_cast<const Exception*>(&e);
    const QString message = ours ? ours->message() : QString::fromLocal8Bit(e.what());
    if (m_reporter) {
        m_reporter(m_title, message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, m_title, message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
