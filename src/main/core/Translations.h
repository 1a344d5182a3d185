// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The program speaks English, its source language, unless the environment
// asks for a language it ships a catalogue for.

// The languages the user's messages should be in, best first, read the way
// gettext reads them: LC_ALL, else LC_MESSAGES, else LANG names the
// locale, and LANGUAGE, a list separated by colons, comes before it unless
// that locale is C or POSIX (then: none). Each entry is given without its
// codeset and modifier ("de_DE").
using Environment = std::function<QByteArray(const char* name)>;
QStringList messageLanguages(const Environment& env);

// The first wanted language that a catalogue is shipped for, by its full
// name or its language alone ("de_AT" finds "de"); English, the source,
// ends the search. Empty: English.
QString shippedLanguage(const QStringList& wanted, const QStringList& shipped);

// The languages of the catalogues built into the program.
QStringList shippedLanguages();

// The language the environment picks, looking at nothing but the
// environment: empty (English) without a single file looked up.
QString chosenLanguage();

// Installs the program's catalogue for the language, and Qt's own for its
// dialogs and buttons, on the running application. Needs the application
// object; returns whether the program's catalogue was loaded.
bool installTranslations(const QString& language);

// Runs say() with the chosen language's catalogue installed, also before
// the program's application object exists: then on a core application of
// its own, which needs no display (the help, a complaint on the command
// line, a message before the window).
void sayInChosenLanguage(int argc, char** argv, const std::function<void()>& say);
