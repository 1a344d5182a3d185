#include "main/FPinNote.h"
#include "platform/Hints.h"
#include "platform/SessionEnd.h"
#include "platform/TApplication.h"
#include "prefs/core/StrBlock.h"
#include "prefs/core/USetFile.h"

#include <QApplication>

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
    PinNoteApplication app(argc, argv);
    // The modules prepare themselves before the main window exists.
    installHintHandler();
    initStringBlockModule();
    initSetFileModule();

    Application()->setHintPause(1500);
    Application()->setTitle(QStringLiteral("PinNote"));

    TPinNoteForm form;
    installSessionEndHandler([&form] { form.sessionEnding(); });
    form.show();
    return app.exec();
}
