// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/Balloon.h"
#include "main/FPinNote.h"
#include "main/core/CommandLine.h"
#include "main/core/DesktopIdentity.h"
#include "main/core/Translations.h"
#include "platform/CaretRest.h"
#include "platform/FirstPaint.h"
#include "platform/SessionEnd.h"
#include "platform/TApplication.h"
#include "platform/WarmUp.h"
#include "platform/core/Errors.h"
#include "platform/core/SingleInstance.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {
// The last line of defence: an error that escapes an event handler is
// reported like one inside a handler, and the program goes on.
class PinNoteApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            Application()->showException(e);
            return false;
        }
    }
};
} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> status = startFromCommandLine(argc, argv))
        return *status;
    // A second copy in the folder brings the first to the front and ends,
    // before it opens the display or touches a file.
    SingleInstance instance(QDir::currentPath());
    if (instance.runsElsewhere())
        return 0;
    if (!instance.holdsFolder())
        sayInChosenLanguage(argc, argv, [&instance] {
            std::fprintf(stderr, "PinNote: %s\n", instance.message().toLocal8Bit().constData());
        });
    WarmUp fontConfig = WarmUp::fontConfiguration();
    PinNoteApplication app(argc, argv);
    WarmUp cursor = WarmUp::pointerCursor();
    // Before any window: English, the source, needs nothing loaded.
    installTranslations(chosenLanguage());
    fontConfig.wait();
    if (instance.claim() == SingleInstance::Claim::NoAnswer) {
        // A copy that hangs holds the folder: this one must not write there
        // too. Told in a box as well, for a start from the menu.
        Application()->setTitle(QStringLiteral("PinNote"));
        applyDesktopIdentity();
        Application()->showException(Exception(instance.message()));
        return 1;
    }
    const CaretRest caretRest;
    prepareApplication();
    applyDesktopIdentity();

    TPinNoteForm form;
    cursor.wait();
    QObject::connect(&instance, &SingleInstance::anotherStarted, &form, &TPinNoteForm::bringToFront);
    instance.listen();
    installSessionEndHandler([&form](bool final) { return form.sessionEnding(final); });
    form.show();
    // Set on the window once it shows: set before, Qt makes the icon's
    // pictures and sends them twice while it makes the window, ahead of its
    // first picture. The balloons' shade pattern too waits for then: no
    // balloon shows before the hint pause.
    afterFirstPaint(&form, [] {
        applyWindowIcon();
        initBalloonModule();
        returnStartupMemory();
    });
    const int status = app.exec();
    removeSessionEndHandler();
    return status;
}
