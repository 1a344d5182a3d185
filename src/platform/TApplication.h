// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/THintWindow.h"
#include "platform/core/TColor.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>

class QWidget;
class QWindow;
class HintCycle;

// The old library's application object over the running QApplication:
// title, hint pause, the deactivation notification, which of the program's
// forms is active, and the report of errors that escape a handler.
class TApplication : public QObject {
    Q_OBJECT
public:
    static TApplication* instance(); // made on first use, after QApplication

    QString Title() const { return m_title; }
    void setTitle(const QString& title);

    int HintPause() const;
    void setHintPause(int ms);

    // Forms enter themselves here. The form that last became active stays
    // so while another program is active.
    void addForm(QWidget* form);
    QWidget* activeForm() const { return m_activeForm; }

    // The application's one hint window is made from this class; changing
    // the class takes effect when the show-hints switch is next turned on.
    THintWindowClass HintWindowClass() const;
    void setHintWindowClass(THintWindowClass windowClass);
    // Off frees the hint window; on makes a new one in the hint colour. On
    // from the start.
    bool ShowHint() const;
    void setShowHint(bool on);
    THintWindow* hintWindow() const;
    static constexpr TColor DefaultHintColor = 0x80FFFF; // a pale yellow
    TColor HintColor() const { return DefaultHintColor; }
    // Stops the hint pause, forgets the hinted control, hides the hint.
    void CancelHint();
    // The control whose hint is pending or shown; none after a cancel.
    QWidget* HintControl() const;
    // The program is ending: the event loop has returned.
    bool Terminating() const { return m_terminating; }

    // Shows an error in a message box titled with the title; the program
    // goes on. Tests may catch the reports instead.
    void showException(const std::exception& e);
    // Tells the user something in a message box titled with the title.
    void showMessage(const QString& message);
    using ErrorReporter = std::function<void(const QString& title, const QString& message)>;
    void setErrorReporter(ErrorReporter reporter) { m_reporter = std::move(reporter); }

    // Runs a handler; an error it raises ends it and is reported.
    template <class F> static void guard(F&& handler)
    {
        try {
            handler();
        } catch (const std::exception& e) {
            instance()->showException(e);
        }
    }

Q_SIGNALS:
    // The user switched from this program to another one.
    void OnDeactivate();
    // Another form became the program's active form: first the one that
    // was active hears so, then the new one (not when the user moves
    // between programs).
    void formDeactivated(QWidget* form);
    void formActivated(QWidget* form);
    // The desktop's palette changed, and the system colours with it.
    void systemColorsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TApplication();
    void focusWindowChanged(QWindow* window);

    QString m_title;
    HintCycle* m_hints;
    bool m_terminating = false;
    QWidget* formOf(QWindow* window);

    QList<QPointer<QWidget>> m_forms;
    QPointer<QWidget> m_activeForm;
    ErrorReporter m_reporter;
    bool m_appActive = false;
};

inline TApplication* Application() { return TApplication::instance(); }
