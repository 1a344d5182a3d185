// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TApplication.h"

#include "platform/FirstPaint.h"
#include "platform/HintCycle.h"
#include "platform/core/Errors.h"
#include "platform/core/TColor.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>

namespace {

QStyle* fusionStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        // Where the desktop's style already is Fusion, a second one would
        // only replace it.
        QStyle* current = QApplication::style();
        if (current && current->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {
            style = current;
        } else {
            style = QStyleFactory::create(QStringLiteral("Fusion"));
            QApplication::setStyle(style);
        }
    }
    return style.data();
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
    fusionStyle();
    // No pictures are kept between paints. The style would keep those of
    // every button and frame it draws, keyed by the palette: a dialog's
    // palette is its own, so each showing of a dialog added its set, never
    // drawn again, until the cache was full (10 MB), and Qt 6.4 keeps the
    // keys of pictures it drops. A kept picture also wakes the idle program
    // for the cache's flush. Drawing these few small pictures anew costs
    // next to nothing.
    QPixmapCache::setCacheLimit(0);
    m_hints = new HintCycle(this);
    m_hints->setShowHint(true);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_terminating = true; });
    // System colours whose role the desktop's palette also has follow it,
    // also when the desktop changes its palette.
    takeSysColorsFromPalette(QGuiApplication::palette());
    qApp->installEventFilter(this);
}

bool TApplication::eventFilter(QObject* watched, QEvent* event)
{
    // The application hears of a new palette before any widget does.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        takeSysColorsFromPalette(QGuiApplication::palette());
        Q_EMIT systemColorsChanged();
    }
    return false;
}

void TApplication::setTitle(const QString& title)
{
    m_title = title;
    QCoreApplication::setApplicationName(title);
}

int TApplication::HintPause() const { return m_hints->pause(); }

void TApplication::setHintPause(int ms) { m_hints->setPause(ms); }

THintWindowClass TApplication::HintWindowClass() const { return m_hints->windowClass(); }

void TApplication::setHintWindowClass(THintWindowClass windowClass) { m_hints->setWindowClass(windowClass); }

bool TApplication::ShowHint() const { return m_hints->showHint(); }

void TApplication::setShowHint(bool on) { m_hints->setShowHint(on); }

THintWindow* TApplication::hintWindow() const { return m_hints->window(); }

void TApplication::CancelHint() { m_hints->cancel(); }

QWidget* TApplication::HintControl() const { return m_hints->control(); }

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

namespace {
void showBox(QMessageBox::Icon icon, const QString& title, const QString& message)
{
    QMessageBox box(icon, title, message, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
    returnFreedMemorySoon();
}
} // namespace

void TApplication::showException(const std::exception& e)
{
    const auto* ours = dynamic_cast<const Exception*>(&e);
    const QString message = ours ? ours->message() : QString::fromLocal8Bit(e.what());
    if (m_reporter) {
        m_reporter(m_title, message);
        return;
    }
    showBox(QMessageBox::Critical, m_title, message);
}

void TApplication::showMessage(const QString& message)
{
    if (m_reporter) {
        m_reporter(m_title, message);
        return;
    }
    showBox(QMessageBox::Information, m_title, message);
}
