// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "main/core/CommandLine.h"

#include "main/core/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

// takesValue tells the parser whether the next argument belongs to the option; a wrong entry would
// make it take a value for the folder, or the folder for a value.
struct QtOption {
    const char* name;
    bool takesValue;
};

// The options QGuiApplication, QApplication and the xcb platform read.
constexpr QtOption QtOptions[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},     {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true}, {"session", true},          {"style", true},
    {"stylesheet", true}, {"display", true},            {"geometry", true},
    {"reverse", false},   {"widgetcount", false},       {"nograb", false},
    {"dograb", false},    {"sync", false},
};

// Qt accepts its options with one dash or two, and "-name=value" too.
const QtOption* qtOption(const QString& arg, bool* valueAttached)
{
    // Strips the dashes and any "=value" before the lookup: "--style=fusion" is looked up as
    // "style", with valueAttached set.
    QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    *valueAttached = false;
    if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq >= 0) {
        name.truncate(eq);
        *valueAttached = true;
    }
    for (const QtOption& o : QtOptions)
        if (name == QLatin1String(o.name))
            return &o;
    return nullptr;
}

// Builds a fresh result, so nothing parsed before the error is carried along.
CommandLine refuse(const QString& why)
{
    CommandLine c;
    c.action = CommandLine::Action::UsageError;
    c.error = why;
    return c;
}

} // namespace

// Goes through the arguments once, left to right, and the first one that decides the outcome ends
// it: "--help" returns at once and hides errors after it, but an unknown option before it is
// refused first. The rules about the folder are checked after the loop, when all arguments are
// known.
CommandLine parseCommandLine(const QStringList& args)
{
    CommandLine c;
    bool options = true;
    QStringList folders;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // After "--" everything is a folder, even a name that starts with a dash. A lone "-"
        // before it is no folder: it reaches the lookup with an empty name and is refused.
        if (!options || !arg.startsWith(QLatin1Char('-'))) {
            folders.append(arg);
        } else if (arg == QLatin1String("--")) {
            options = false;
        } else if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            c.action = CommandLine::Action::Help;
            return c;
        } else if (arg == QLatin1String("--version")) {
            c.action = CommandLine::Action::Version;
            return c;
        } else if (arg == QLatin1String("-u") || arg == QLatin1String("--user-notes")) {
            c.userNotes = true;
        } else {
            bool attached = false;
            const QtOption* qt = qtOption(arg, &attached);
            if (!qt)
                return refuse(QCoreApplication::translate("CommandLine", "unknown option '%1'").arg(arg));
            // Remembered so that sessionPlatform does not override a platform named on the command
            // line.
            if (std::strcmp(qt->name, "platform") == 0)
                c.platformChosen = true;
            // The ++i steps over a separate value: in "-style fusion notes" the word fusion is
            // skipped and notes is the folder. An attached value stops the test before the ++i, so
            // the next argument is still parsed by itself.
            if (qt->takesValue && !attached && ++i >= args.size())
                return refuse(QCoreApplication::translate("CommandLine", "option '%1' needs a value").arg(arg));
        }
    }
    if (folders.size() > 1)
        return refuse(QCoreApplication::translate("CommandLine", "one folder at most, not %1").arg(folders.size()));
    // An empty name must be refused here, because an empty folder in the result means the working
    // directory.
    if (!folders.isEmpty() && folders.first().isEmpty())
        return refuse(QCoreApplication::translate("CommandLine", "the folder's name is empty"));
    if (!folders.isEmpty() && c.userNotes)
        return refuse(QCoreApplication::translate("CommandLine", "a FOLDER and --user-notes exclude each other"));
    if (!folders.isEmpty())
        c.folder = folders.first();
    return c;
}

QString usageText()
{
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: pinnote [OPTION]... [FOLDER]\n"
        "Seven short notes in a small window that can stay above every other window.\n"
        "\n"
        "The notes are the files MEMO1.TXT to MEMO7.TXT in FOLDER, which is created\n"
        "when missing; without FOLDER they are in the working directory.\n"
        "\n"
        "  -u, --user-notes  keep the notes in the user's notes folder,\n"
        "                    $XDG_DATA_HOME/pinnote (~/.local/share/pinnote)\n"
        "  -h, --help        print this help and exit\n"
        "      --version     print the version and exit\n"
        "\n"
        "Qt's own options (-platform, -style, -display ...) are passed to Qt.\n");
}

QString versionText() { return QStringLiteral("pinnote " PINNOTE_VERSION "\n"); }

QString userNotesFolder(const QString& xdgDataHome, const QString& home)
{
    // An unset, empty or relative XDG_DATA_HOME falls back to the home folder; "/data" gives
    // /data/pinnote.
    const QString base = QDir::isAbsolutePath(xdgDataHome) ? xdgDataHome : home + QLatin1String("/.local/share");
    return QDir::cleanPath(base + QLatin1String("/pinnote"));
}

// Returns an empty string on success, else the message to show. The whole process moves into the
// folder, so relative file names used afterwards refer to it.
QString enterNotesFolder(const QString& folder)
{
    const std::filesystem::path path(QFile::encodeName(folder).toStdString());
    std::error_code ec;
    // Makes missing parents as well; a folder that is already there is not an error.
    std::filesystem::create_directories(path, ec);
    if (ec)
        return QCoreApplication::translate("CommandLine", "cannot create the folder %1: %2").arg(folder, QString::fromLocal8Bit(ec.message()));
    if (::chdir(path.c_str()) != 0)
        return QCoreApplication::translate("CommandLine", "cannot enter the folder %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

// An empty result means that the environment stays as it is. A platform set by variable or option
// wins; otherwise either sign of a Wayland session is enough.
QByteArray sessionPlatform(const QByteArray& qtQpaPlatform, const QByteArray& waylandDisplay,
                           const QByteArray& xdgSessionType, bool platformChosen)
{
    if (!qtQpaPlatform.isEmpty() || platformChosen)
        return {};
    if (waylandDisplay.isEmpty() && xdgSessionType != "wayland")
        return {};
    // Qt tries the names in this order, so wayland is used when xcb cannot start.
    return QByteArrayLiteral("xcb;wayland");
}


// Returns the exit status when the program should end now: 0 after help or version, 1 for a folder
// that cannot be used, 2 for a wrong command line. No value means that start-up goes on. It must
// run before the application object is made, since Qt reads QT_QPA_PLATFORM then.
std::optional<int> startFromCommandLine(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine c = parseCommandLine(args);
    switch (c.action) {
    case CommandLine::Action::Help:
        sayInChosenLanguage(argc, argv, [] { std::fputs(usageText().toLocal8Bit().constData(), stdout); });
        return 0;
    case CommandLine::Action::Version:
        std::fputs(versionText().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::UsageError:
        // Read again once the catalogue is there, which words the error.
        sayInChosenLanguage(argc, argv, [&args] {
            std::fprintf(stderr, "pinnote: %s\n%s", parseCommandLine(args).error.toLocal8Bit().constData(),
                         usageText().toLocal8Bit().constData());
        });
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    const QString folder = c.userNotes ? userNotesFolder(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath())
                                       : c.folder;
    // With neither a folder nor --user-notes the process stays in its working directory.
    if (!folder.isEmpty()) {
        if (QString error = enterNotesFolder(folder); !error.isEmpty()) {
            // Worded again in the user's language: the folder fails the
            // same way a second time.
            sayInChosenLanguage(argc, argv, [&] {
                // This repeats the attempt and not just the wording. Should it succeed this time,
                // the first message is kept and the status is still 1.
                if (const QString again = enterNotesFolder(folder); !again.isEmpty())
                    error = again;
                std::fprintf(stderr, "pinnote: %s\n", error.toLocal8Bit().constData());
            });
            return 1;
        }
    }
    const QByteArray platform = sessionPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                                                qgetenv("XDG_SESSION_TYPE"), c.platformChosen);
    // An empty value is not written, as it would replace a QT_QPA_PLATFORM that the user has set.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    return std::nullopt;
}
