// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for. It is read before the application object
// exists, so that --help and --version need no display and touch no file.
struct CommandLine {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    // The folder to keep the notes in; empty: the working directory.
    QString folder;
    // The notes go to the user's notes folder (the desktop entry asks so).
    bool userNotes = false;
    // -platform was given: the user chose how to reach the display.
    bool platformChosen = false;
    // Why the command line was refused, for UsageError.
    QString error;
};

// The arguments without the program's name. Qt's own options (-platform,
// -style, -display ...) are passed over, with their values, for Qt to read.
CommandLine parseCommandLine(const QStringList& args);

QString usageText();
QString versionText();

// $XDG_DATA_HOME/pinnote; a value that is not an absolute path does not
// count, and then it is ~/.local/share/pinnote.
QString userNotesFolder(const QString& xdgDataHome, const QString& home);

// Creates the folder when missing and makes it the working directory, where
// the program keeps its files. Returns an empty string or what went wrong.
QString enterNotesFolder(const QString& folder);

// Staying on top needs the X window system: in a Wayland session the
// program goes through XWayland, and only without it on to Wayland, unless
// the user chose a platform. Returns the value for QT_QPA_PLATFORM, or an
// empty one to leave it alone.
QByteArray sessionPlatform(const QByteArray& qtQpaPlatform, const QByteArray& waylandDisplay,
                           const QByteArray& xdgSessionType, bool platformChosen);

// Reads the command line before anything else: prints the help, the
// version or what is wrong with it, enters the notes folder and picks the
// platform. Returns the exit status when the program ends here.
std::optional<int> startFromCommandLine(int argc, char** argv);
