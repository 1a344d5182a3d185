// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "main/core/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The codeset comes before the modifier, so "de_DE.UTF-8@euro" is cut at the dot and no "@" is
// left, while "ca_ES@valencia" is cut by the second round.
QString withoutCodesetAndModifier(QString entry)
{
    for (const QChar mark : {QLatin1Char('.'), QLatin1Char('@')})
        if (const qsizetype cut = entry.indexOf(mark); cut >= 0)
            entry.truncate(cut);
    return entry;
}

bool isCLocale(const QString& locale)
{
    const QString name = withoutCodesetAndModifier(locale);
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

} // namespace

QStringList messageLanguages(const Environment& env)
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to nothing counts as unset here and lets the next one decide.
        locale = QString::fromLocal8Bit(env(name));
        if (!locale.isEmpty())
            break;
    }
    // Returning before LANGUAGE is read is what makes a C locale override that list.
    if (locale.isEmpty() || isCLocale(locale))
        return {};
    QStringList wanted;
    for (const QString& entry : QString::fromLocal8Bit(env("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        wanted.append(withoutCodesetAndModifier(entry));
    // Last, so the locale decides only when no entry of LANGUAGE does.
    wanted.append(withoutCodesetAndModifier(locale));
    return wanted;
}

QString shippedLanguage(const QStringList& wanted, const QStringList& shipped)
{
    for (const QString& entry : wanted) {
        const QString language = entry.section(QLatin1Char('_'), 0, 0);
        // Tested before the catalogues, so "en_GB" followed by "de" gives English even where "de"
        // is shipped.
        if (language == QLatin1String("en") || isCLocale(entry))
            return {};
        // The full name goes first, so a regional catalogue wins over the plain language's.
        if (shipped.contains(entry))
            return entry;
        if (shipped.contains(language))
            return language;
    }
    return {};
}

QStringList shippedLanguages()
{
    return QString::fromLatin1(PINNOTE_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString chosenLanguage()
{
    return shippedLanguage(messageLanguages([](const char* name) { return qgetenv(name); }), shippedLanguages());
}

bool installTranslations(const QString& language)
{
    auto* app = QCoreApplication::instance();
    if (language.isEmpty() || !app)
        return false;
    // Qt's own first: the program's catalogue, installed last, is asked
    // first.
    auto* qt = new QTranslator(app);
    // A missing Qt catalogue is no failure: the result depends on the program's own alone.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto* ours = new QTranslator(app);
    if (!ours->load(QStringLiteral(":/i18n/pinnote_") + language + QStringLiteral(".qm"))) {
        delete ours;
        return false;
    }
    QCoreApplication::installTranslator(ours);
    return true;
}

void sayInChosenLanguage(int argc, char** argv, const std::function<void()>& say)
{
    const QString language = chosenLanguage();
    // An application that already exists keeps the translators it has, since Qt allows only one
    // application object at a time.
    if (language.isEmpty() || QCoreApplication::instance()) {
        say();
        return;
    }
    // Lives until this function returns, so say() runs with the texts installed, and the
    // translators, its children, go with it before main makes the real application.
    QCoreApplication textsOnly(argc, argv);
    installTranslations(language);
    say();
}
