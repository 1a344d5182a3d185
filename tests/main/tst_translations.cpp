// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "PinNoteFixture.h"

#include "controls/Toggler.h"
#include "dialogs/Fauthors.h"
#include "dialogs/Finfo.h"
#include "main/FConfDlg.h"
#include "main/FSpdBar.h"
#include "main/core/CommandLine.h"
#include "main/core/Translations.h"
#include "platform/Hints.h"
#include "platform/TBitBtn.h"
#include "platform/TGroupBox.h"
#include "platform/TLabel.h"
#include "platform/TTabSet.h"
#include "platform/core/TextLayout.h"
#include "prefs/FOptions.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

// Checks how a language is picked from environment variables, and that the windows, the help text
// and Qt's own buttons come out in it. A table row becomes a made-up environment and then a
// language code, where an empty code stands for the English source. The window tests gather texts
// by widget name, once in English and once with the German catalogue installed, and compare the
// two. Translators belong to the whole application, so a test that needs German holds them in a
// German object, made before the widgets it looks at, and gives them up when it ends.
class tst_Translations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void languageFromEnvironment_data();
    void languageFromEnvironment();
    void englishStaysTheSourceUnderC();
    void germanReplacesEveryTextAndFitsItsBox_data();
    void germanReplacesEveryTextAndFitsItsBox();
    void markersFollowTheirTranslatedWords();
    void helpIsGerman();
    void qtsOwnButtonsAreGerman();
};

namespace {

// A window of the program, made anew.
std::unique_ptr<QWidget> makeWindow(const QString& which, TPinNoteForm* main)
{
    if (which == QLatin1String("options"))
        return std::make_unique<TOptionsDialog>(main);
    if (which == QLatin1String("confirm"))
        return std::make_unique<TConfirmDlg>(main);
    if (which == QLatin1String("info"))
        return std::make_unique<TInfoBox>(main);
    if (which == QLatin1String("authors"))
        return std::make_unique<TAuthorBox>(main);
    // Also the answer for a name not listed above, so a caller has to deal with "main" itself
    // before it asks.
    return std::make_unique<TSpeedBar>(main);
}

// Every text a window shows or tells, by the widget and what it is.
QMap<QString, QString> textsOf(QWidget* window)
{
    QMap<QString, QString> texts;
    texts[QStringLiteral("title")] = window->windowTitle();
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        const QString at = w->objectName();
        // The name is the key that pairs an English text with its German one; a widget without a
        // name could not be found again in the second window.
        if (at.isEmpty())
            continue;
        // The casts do not exclude each other: a widget that passes several keeps the caption of
        // the last, since they write to the same key.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts[at + QStringLiteral(" caption")] = b->text();
        if (auto* l = qobject_cast<QLabel*>(w))
            texts[at + QStringLiteral(" caption")] = l->text();
        if (auto* l = qobject_cast<TLabel*>(w))
            texts[at + QStringLiteral(" caption")] = l->caption();
        if (auto* t = qobject_cast<TTogglerBase*>(w))
            texts[at + QStringLiteral(" caption")] = t->Caption();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            texts[at + QStringLiteral(" caption")] = g->title();
        texts[at + QStringLiteral(" hint")] = hintOf(w);
        texts[at + QStringLiteral(" name")] = w->accessibleName();
        texts[at + QStringLiteral(" description")] = w->accessibleDescription();
    }
    // An empty text would be equal in both languages and count as one left in English.
    texts.removeIf([](const auto& entry) { return entry.value().isEmpty(); });
    return texts;
}

// Why a control's caption does not fit its box, or nothing.
QString cutOff(QWidget* w)
{
    const QFontMetrics fm(w->font());
    // The ampersand that marks an accelerator takes no room on the screen, so it is stripped
    // before measuring.
    auto wide = [&fm](const QString& caption) { return fm.horizontalAdvance(stripPrefixes(caption).text); };
    int needed = 0;
    if (auto* l = qobject_cast<TLabel*>(w)) {
        // A label may run over several lines, so it is asked itself. isVisibleTo tells whether it
        // would show if the window did, which also works for a window that is not on the screen.
        return l->isVisibleTo(w->window()) && !l->textFits() ? QStringLiteral("lines cut off") : QString();
    } else if (auto* b = qobject_cast<TBitBtn*>(w)) {
        // A caption 40 wide beside a glyph 16 wide needs 40 + 16 + 8 = 64. A button with a glyph
        // alone needs nothing and passes.
        needed = b->text().isEmpty() ? 0 : wide(b->text()) + b->glyph(true).width() + 8;
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        needed = wide(b->text()) + 6;
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        needed = l->pixmap().isNull() ? wide(l->text()) : 0;
    } else if (auto* t = qobject_cast<TTogglerBase*>(w)) {
        needed = 18 + QFontMetrics(t->font()).horizontalAdvance(stripPrefixes(t->Caption()).text);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        needed = 8 + wide(g->title()) + 8;
    }
    // A caption exactly as wide as its box still fits. Widgets of other types leave needed at 0
    // and are not reported.
    return needed > w->width() ? QStringLiteral("%1 wide in %2").arg(needed).arg(w->width()) : QString();
}

// The translations that are the English text itself ("Digital").
bool keptAsIs(const QString& text)
{
    // The match is exact, so the blank at the end of the window title counts.
    static const QStringList same{"PinNote", "&Info", "Info", "Digital", "Information PinNote "};
    return same.contains(text) || text.startsWith(QLatin1String("Seed a506998d"));
}

// Holds the German translators for the length of a scope. Without the removal at its end, the
// English texts gathered for the next window would already be German.
struct German {
    QList<QTranslator*> installed;
    German()
    {
        QVERIFY(installTranslations(QStringLiteral("de")));
        // The translators are found as children of the application, so the clean-up depends on
        // installTranslations giving them that parent.
        installed = qApp->findChildren<QTranslator*>();
    }
    ~German()
    {
        for (QTranslator* t : installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

} // namespace

void tst_Translations::languageFromEnvironment_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value
    QTest::addColumn<QString>("language");
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LANG=fr_FR.UTF-8", "LC_MESSAGES=de_AT.UTF-8"} << "de";
    // LC_ALL wins and names English. English is the source and needs no catalogue, so the expected
    // code is empty.
    QTest::newRow("LC_ALL before LC_MESSAGES") << QStringList{"LC_MESSAGES=de_DE.UTF-8", "LC_ALL=en_GB.UTF-8"} << "";
    // LANGUAGE is a list parted by colons; its first entry, de_CH, is cut down to the shipped
    // "de".
    QTest::newRow("LANGUAGE before the locale") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de_CH:en"} << "de";
    QTest::newRow("LANGUAGE: the first shipped one") << QStringList{"LANG=fr_FR.UTF-8", "LANGUAGE=fr:de"} << "de";
    // The search ends at English even though German follows, because the source text already
    // serves the reader's first choice.
    QTest::newRow("LANGUAGE: English before German") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << "";
    // The C locale asks for untranslated text, so LANGUAGE is not consulted.
    QTest::newRow("LANGUAGE is no use in C") << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=de"} << "";
    QTest::newRow("POSIX") << QStringList{"LANG=POSIX", "LANGUAGE=de"} << "";
    QTest::newRow("a modifier") << QStringList{"LANG=de_DE@euro"} << "de";
    QTest::newRow("nothing set") << QStringList{} << "";
    QTest::newRow("a language not shipped") << QStringList{"LANG=ja_JP.UTF-8"} << "";
}

void tst_Translations::languageFromEnvironment()
{
    QFETCH(QStringList, environment);
    QMap<QByteArray, QByteArray> env;
    // Only the first '=' parts name from value; a further one would stay in the value.
    for (const QString& entry : environment)
        env[entry.section(QLatin1Char('='), 0, 0).toLatin1()] = entry.section(QLatin1Char('='), 1).toLatin1();
    // The lookup is answered from the row's map, not from the process environment. A name that is
    // not in the row gives an empty value.
    const QString language =
        shippedLanguage(messageLanguages([&env](const char* name) { return env.value(name); }), shippedLanguages());
    QTEST(language, "language");
}

// Under C the catalogue is not even looked for, and the texts are the
// source's to the byte, blanks and all.
void tst_Translations::englishStaysTheSourceUnderC()
{
    // A precondition on how the test is started: with another LC_ALL it fails here, before the
    // texts are compared.
    QCOMPARE(qgetenv("LC_ALL"), QByteArray("C.UTF-8"));
    QCOMPARE(chosenLanguage(), QString());
    QVERIFY(!installTranslations(chosenLanguage()));
    QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
    PinNoteFixture fx;
    auto f = fx.form();
    QCOMPARE(hintOf(f->TabSet), QStringLiteral("Use mouse to select Memo,           *** for Options, Info, Authors"));
    QCOMPARE(f->AuthorsButton->text(), QStringLiteral(" &Authors"));
    TOptionsDialog options(f.get());
    QCOMPARE(options.OkButton->text(), QStringLiteral("  &Ok        "));
    QCOMPARE(options.ClockBox->title(), QStringLiteral(" Clock "));
    TInfoBox info(f.get());
    QCOMPARE(info.windowTitle(), QStringLiteral("Information PinNote "));
    QCOMPARE(info.Label12->caption(), QStringLiteral("Can't find INFO.BMP "));
    // The marker's place beside the English words; markersFollowTheirTranslatedWords checks where
    // it goes in German.
    QCOMPARE(info.Label7->pos(), QPoint(398, 12));
    QVERIFY(usageText().startsWith(QLatin1String("Usage: pinnote [OPTION]... [FOLDER]\n")));
}

void tst_Translations::germanReplacesEveryTextAndFitsItsBox_data()
{
    QTest::addColumn<QString>("window");
    for (const char* w : {"main", "options", "confirm", "info", "authors", "bar"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

// A text left in English is one that does not go through the catalogue;
// a caption wider than its box is cut off on the screen.
void tst_Translations::germanReplacesEveryTextAndFitsItsBox()
{
    QFETCH(QString, window);
    PinNoteFixture fx;
    auto f = fx.form();
    // For "main" the form itself is the window to look at, so nothing else is made.
    std::unique_ptr<QWidget> english = window == QLatin1String("main") ? nullptr : makeWindow(window, f.get());
    const QMap<QString, QString> before = textsOf(english ? english.get() : f.get());
    // The window goes before the form it was made for, and both go before German is installed, so
    // that the second pair is built with the translators in place.
    english.reset();
    f.reset();
    German german;
    f = fx.form();
    std::unique_ptr<QWidget> translated = window == QLatin1String("main") ? nullptr : makeWindow(window, f.get());
    QWidget* w = translated ? translated.get() : f.get();
    const QMap<QString, QString> after = textsOf(w);
    QStringList english_left;
    // A text counts as left in English when the same key has the same value in both maps, unless
    // it is known to be the same word in German. The captions of TabSet are not compared.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (after.value(it.key()) == it.value() && !keptAsIs(it.value()) && !it.key().startsWith(QLatin1String("TabSet caption")))
            english_left << it.key() + QStringLiteral(": ") + it.value();
    QVERIFY2(english_left.isEmpty(), qPrintable(english_left.join(QLatin1Char('\n'))));
    QStringList cut;
    const QList<QWidget*> controls = w->findChildren<QWidget*>();
    // Every misfit is collected before the check, so one failure lists them all.
    for (QWidget* c : controls)
        if (const QString why = cutOff(c); !why.isEmpty())
            cut << c->objectName() + QStringLiteral(": ") + why;
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void tst_Translations::markersFollowTheirTranslatedWords()
{
    PinNoteFixture fx;
    auto f = fx.form();
    German german;
    TInfoBox info(f.get());
    // Each marker is paired with the label whose text holds its word; the flag is handed on to
    // wordAt.
    for (auto [marker, text, last] : {std::tuple{info.Label7, info.Label6, false}, std::tuple{info.Label8, info.Label5, false},
                                      std::tuple{info.Label9, info.Label4, true}}) {
        // The marker's own caption is the word looked for, so both labels must be translated to
        // match. The place found is relative to the text label, hence the sum below.
        const std::optional<QPoint> at = text->wordAt(marker->caption(), last);
        // No place is given when the word is not in the text; the test has to stop here, before
        // the value is used.
        QVERIFY2(at, qPrintable(marker->caption()));
        QCOMPARE(marker->pos(), text->pos() + *at);
    }
    QCOMPARE(info.Label7->caption(), QStringLiteral("NIE"));
}

void tst_Translations::helpIsGerman()
{
    German german;
    QVERIFY(usageText().startsWith(QStringLiteral("Aufruf: pinnote [OPTION]... [ORDNER]\n")));
    // The descriptions of the options keep their column.
    QVERIFY(usageText().contains(QStringLiteral("\n  -h, --help        diese Hilfe zeigen und beenden\n")));
}

// The message boxes that tell of errors and the font chooser are Qt's.
void tst_Translations::qtsOwnButtonsAreGerman()
{
    // Installed before the box is made, because the buttons take their texts when they are
    // created.
    German german;
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Ja"));
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
