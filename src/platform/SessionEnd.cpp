// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/SessionEnd.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};
// Leaked on purpose: exit() may run the handler after static destructors.
std::function<bool(bool)>* sessionHandler = nullptr;
bool ending = false;

bool callHandler(bool final)
{
    if (!sessionHandler || !*sessionHandler)
        return true;
    return (*sessionHandler)(final);
}

// Only async-signal-safe work here: the GUI thread does the rest.
void onSignal(int signo)
{
    const char byte = char(signo);
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &byte, 1);
}

// Everything is saved or rescued: the windows close (a modal one first, so
// that its loop ends), and should one refuse, the loops end all the same.
void endNow()
{
    ending = true;
    QCoreApplication::quit();
    QCoreApplication::exit(0);
}

// The session manager's "die", and any other quit the platform sends,
// arrives as a Quit event that closes every window: the page is saved
// before the main window's close could ask anything. Filtering the
// application object sees every event, so the cheap test comes first.
class QuitWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Quit && watched == qApp && !ending) {
            ending = true;
            callHandler(true);
        }
        return false;
    }
};

void atExit()
{
    if (!ending && QCoreApplication::instance())
        callHandler(true);
}
} // namespace

void installSessionEndHandler(std::function<bool(bool final)> handler)
{
    if (!sessionHandler) {
        sessionHandler = new std::function<bool(bool)>;
        std::atexit(atExit);
        qApp->installEventFilter(new QuitWatch(qApp));
        QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager& manager) {
            // Cancelling is how the session manager learns that the save
            // failed.
            if (!callHandler(false))
                manager.cancel();
        });
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) == 0) {
            auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
            QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
                char buffer[16];
                while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
                }
                if (ending)
                    return;
                ending = true;
                callHandler(true);
                endNow();
            });
            struct sigaction action {};
            action.sa_handler = onSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            for (const int signo : {SIGTERM, SIGHUP, SIGINT})
                ::sigaction(signo, &action, nullptr);
        }
    }
    *sessionHandler = std::move(handler);
    ending = false; // a new handler, a new session
}

void removeSessionEndHandler()
{
    if (sessionHandler)
        *sessionHandler = nullptr;
}
