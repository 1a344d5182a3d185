// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/WordWrap.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace {

// The editor's word wrap: what the sums must come to.
std::vector<int> laidOut(const QString& text, const QFont& font, const QTextOption& option, qreal width)
{
    // Serves as the reference for the sums: Qt lays the paragraph out line by line, and the starts
    // of the lines are the breaks to compare with.
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<int> starts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        if (line.lineNumber() > 0)
            starts.push_back(line.textStart());
    }
    layout.endLayout();
    return starts;
}

// Every character the sums take, and a few they do not.
QString alphabet()
{
    QString a;
    // The range 0x7F to 0x9F is left out, which leaves 95 characters below it and 96 above, 191 in
    // all.
    for (int c = 0x20; c <= 0xFF; ++c)
        if (c < 0x7F || c >= 0xA0)
            a += QChar(c);
    return a;
}

// Gives 400 paragraphs of one kind. The seed alone decides them, so a failing paragraph comes up
// again on the next run.
QStringList corpus(const QString& kind, quint32 seed)
{
    QRandomGenerator rng(seed);
    QStringList out;
    if (kind == QLatin1String("words")) {
        // Short lines of common words, as a page holds them.
        const QStringList words = QStringLiteral("the quick brown fox jumps over a lazy dog note pad seven pages "
                                                 "kept at hand off staff fifty Tea AVA Wolf, yes. \"quoted\" it's")
                                      .split(QLatin1Char(' '));
        for (int k = 0; k < 400; ++k) {
            QString line;
            // Whole words are added until the length of 1 to 159 is reached, so the last word may
            // carry the line past it.
            const int length = rng.bounded(1, 160);
            while (line.size() < length)
                line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + words.at(rng.bounded(words.size()));
            out << line;
        }
    } else {
        // Any plain characters, runs of spaces, leading and trailing
        // ones, and words of every length.
        const QString plainChars = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                                  ".,;:'\"&*@#_^`!?\u00e4\u00f6\u00fc\u00df\u00c9\u00e7\u00f1\u00ff");
        for (int k = 0; k < 400; ++k) {
            QString line;
            // Length 0 can be drawn, so empty paragraphs belong to the corpus too.
            const int length = rng.bounded(0, 90);
            while (line.size() < length) {
                // Of 100 draws, 18 give spaces: for 0 and 1 a run of 1 to 11, for 2 to 17 a run of
                // 1 or 2. The other 82 give one character. Runs drawn one after another join into
                // longer ones.
                const int r = rng.bounded(100);
                line += r < 18 ? QString(rng.bounded(1, r < 2 ? 12 : 3), QLatin1Char(' '))
                               : QString(plainChars.at(rng.bounded(plainChars.size())));
            }
            out << line;
        }
    }
    return out;
}

} // namespace

class TestWordWrap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void breaksAsLaidOut_data();
    void breaksAsLaidOut();
    void moreWordsThanKept();
    void onlyAfterSpacesDoesQtBreak();
    void leftToLayout_data();
    void leftToLayout();
};

void TestWordWrap::breaksAsLaidOut_data()
{
    // The columns must be fetched under the same names and types in breaksAsLaidOut(). The kind is
    // matched against "words", and any other text picks the mixed corpus.
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("style"); // 0 plain, 1 bold, 2 italic
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("kind");
    const int left = int(Qt::AlignLeft);
    QTest::newRow("Arial 11, words") << "Arial" << 11 << 0 << left << "words";
    QTest::newRow("Arial 11, any") << "Arial" << 11 << 0 << left << "any";
    QTest::newRow("Arial 11 bold, centred") << "Arial" << 11 << 1 << int(Qt::AlignHCenter) << "words";
    QTest::newRow("Arial 13 italic, right") << "Arial" << 13 << 2 << int(Qt::AlignRight) << "any";
    QTest::newRow("DejaVu Sans 9") << "DejaVu Sans" << 9 << 0 << left << "any";
    QTest::newRow("DejaVu Serif 14 italic") << "DejaVu Serif" << 14 << 2 << left << "words";
    QTest::newRow("Liberation Mono 12") << "Liberation Mono" << 12 << 0 << left << "any";
    QTest::newRow("Times 17") << "Times New Roman" << 17 << 0 << left << "words";
    QTest::newRow("serif 24 bold") << "serif" << 24 << 1 << left << "any";
    QTest::newRow("Z003 16") << "Z003" << 16 << 0 << left << "words";
}

// Wherever the sums answer, they break where Qt's layout breaks, at every
// width from narrow to wide; and for a page of words they answer nearly
// always.
void TestWordWrap::breaksAsLaidOut()
{
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(int, style);
    QFETCH(int, alignment);
    QFETCH(QString, kind);
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(style == 1);
    font.setItalic(style == 2);
    QTextOption option{Qt::Alignment(alignment)};
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The seed comes from the row, for instance 11 * 31 + 1 = 342 for bold Arial at 11 pixels, so
    // rows of different size or style see different paragraphs.
    const QStringList paragraphs = corpus(kind, quint32(pixels * 31 + style));
    int answered = 0, asked = 0;
    // Steps of 6.5 from 40 give 44 widths, the last 319.5, half of them not whole pixels. With 400
    // paragraphs that makes 17600 questions a row.
    for (qreal width = 40; width < 320; width += 6.5) {
        // One object answers for all paragraphs of a width, so measurements it keeps from earlier
        // paragraphs are put to use in later ones.
        WordWrap wrap(font, option, width);
        QVERIFY(wrap.usable());
        for (const QString& text : paragraphs) {
            const std::optional<std::vector<int>> quick = wrap.breaksOf(text);
            ++asked;
            // No answer is allowed here and counts only against the share checked at the end. A
            // wrong answer fails at once.
            if (!quick)
                continue;
            ++answered;
            if (*quick != laidOut(text, font, option, width)) {
                QString at;
                for (int s : *quick)
                    at += QString::number(s) + QLatin1Char(' ');
                QFAIL(qPrintable(QStringLiteral("width %1, \"%2\": sums break at %3").arg(width).arg(text, at)));
            }
        }
    }
    // Without a floor, sums that never answered would pass. Of 17600 questions, a words row below
    // 20 pixels must answer 15840, and any other row 2200.
    if (kind == QLatin1String("words") && pixels < 20)
        QVERIFY2(answered * 10 >= asked * 9, qPrintable(QStringLiteral("%1 of %2").arg(answered).arg(asked)));
    else
        QVERIFY2(answered * 8 >= asked, qPrintable(QStringLiteral("%1 of %2").arg(answered).arg(asked)));
}

// A page of more different words than are kept measures them anew and
// breaks as before.
void TestWordWrap::moreWordsThanKept()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The same object must serve the whole loop; a new one for each paragraph would never hold
    // more than twelve words.
    WordWrap wrap(font, option, 150);
    QRandomGenerator rng(3);
    int answered = 0;
    // 6000 paragraphs of 12 random words ask for 72000 words, mostly different ones, each of 2 to
    // 8 letters.
    for (int k = 0; k < 6000; ++k) {
        QString text;
        for (int w = 0; w < 12; ++w) {
            if (w > 0)
                text += QLatin1Char(' ');
            for (int c = rng.bounded(2, 9); c > 0; --c)
                text += QChar(u'a' + rng.bounded(26));
        }
        const std::optional<std::vector<int>> quick = wrap.breaksOf(text);
        if (!quick)
            continue;
        ++answered;
        QCOMPARE(*quick, laidOut(text, font, option, 150));
    }
    // The comparison above runs only for answered paragraphs, so this makes sure that more than
    // 5000 of the 6000 were compared.
    QVERIFY(answered > 5000);
}

// The sums rest on this: in a paragraph of plain characters Qt's line
// breaking finds a place to break only where a run of spaces ends.
void TestWordWrap::onlyAfterSpacesDoesQtBreak()
{
    const QString all = alphabet();
    // Tests the rule in both directions for a plain string, and lets any other string pass.
    // Callers therefore have to make sure that enough plain strings reach it.
    const auto check = [](const QString& s) {
        if (!WordWrap::plain(s))
            return true;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, s);
        // A boundary at p lies between characters p - 1 and p, so the first must be a space and
        // the second not. The end of the text is always a boundary and is left out by p <
        // s.size().
        for (qsizetype p = finder.toNextBoundary(); p > 0 && p < s.size(); p = finder.toNextBoundary())
            if (s.at(p - 1) != QLatin1Char(' ') || s.at(p) == QLatin1Char(' '))
                return false;
        // The other direction: where a run of spaces ends, Qt must offer a break, even after
        // leading spaces. In "a  b" that is position 3 and not 2.
        for (qsizetype p = 1; p < s.size(); ++p) {
            finder.setPosition(p);
            if (s.at(p - 1) == QLatin1Char(' ') && s.at(p) != QLatin1Char(' ') && !finder.isAtBoundary())
                return false;
        }
        return true;
    };
    int plainOnes = 0;
    for (QChar a : all)
        for (QChar b : all) {
            // Each of the 36481 pairs is tried before a letter and, below, after a digit, since
            // the neighbours can change what the line breaking rules allow.
            const QString s = QString(a) + b + QLatin1Char('x');
            plainOnes += WordWrap::plain(s);
            QVERIFY2(check(s), qPrintable(s));
            QVERIFY2(check(QStringLiteral("1") + a + b), qPrintable(QStringLiteral("1") + a + b));
        }
    // Only the strings ending in x are counted. The floor shows that check() did not pass merely
    // because plain() turned nearly everything away.
    QVERIFY(plainOnes > 10000);
    // Numbers, punctuation and spaces are where the rules are intricate.
    const QString intricate = QStringLiteral(" 0123456789.,;:!?'\"a");
    QRandomGenerator rng(7);
    // The variable sets the number of rounds for a longer or shorter run. Unset, zero, negative or
    // not a number, it leaves 200000.
    const int rounds = qEnvironmentVariableIntValue("WORDWRAP_ROUNDS");
    for (int k = 0; k < (rounds > 0 ? rounds : 200000); ++k) {
        QString s;
        // Strings have 2 to 13 characters, each drawn with even chance from the intricate set or
        // from the whole alphabet.
        for (int n = rng.bounded(2, 14); n > 0; --n)
            s += rng.bounded(2) ? intricate.at(rng.bounded(intricate.size())) : all.at(rng.bounded(all.size()));
        QVERIFY2(check(s), qPrintable(s));
    }
}

void TestWordWrap::leftToLayout_data()
{
    // Each text must be refused as a whole, for a character or pair the sums do not take, or, in
    // the last two rows, for a width that does not fit in 100 pixels.
    QTest::addColumn<QString>("text");
    QTest::newRow("a tab") << QStringLiteral("one\ttwo");
    QTest::newRow("a hyphen") << QStringLiteral("well-known words");
    QTest::newRow("a slash") << QStringLiteral("and/or");
    QTest::newRow("a bracket") << QStringLiteral("(aside)");
    QTest::newRow("a letter after an exclamation") << QStringLiteral("yes!no");
    QTest::newRow("a line break of Shift+Enter") << QStringLiteral("one\u2028two");
    QTest::newRow("no-break space") << QStringLiteral("ten\u00a0km");
    QTest::newRow("Greek") << QStringLiteral("\u03b1\u03b2\u03b3");
    QTest::newRow("Chinese") << QStringLiteral("\u4e2d\u6587");
    QTest::newRow("a combining accent") << QStringLiteral("e\u0301te");
    QTest::newRow("a word wider than the line") << QStringLiteral("short Supercalifragilisticexpialidocious");
    QTest::newRow("more spaces than the line holds") << QStringLiteral("a") + QString(200, QLatin1Char(' ')) + "b";
}

// What the sums cannot be sure of is left to Qt's layout.
void TestWordWrap::leftToLayout()
{
    QFETCH(QString, text);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    WordWrap wrap(font, option, 100);
    // Refusal has two levels: here the object is usable and declines one text, while below the
    // option or the font makes it unusable for every text.
    QVERIFY(!wrap.breaksOf(text));

    QTextOption shown = option;
    shown.setFlags(QTextOption::ShowTabsAndSpaces);
    QVERIFY(!WordWrap(font, shown, 100).usable());
    QFont spaced = font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    QVERIFY(!WordWrap(spaced, option, 100).usable());
}

// The tests measure fonts, so they need the application object this macro sets up. A main without
// a GUI would not do.
QTEST_MAIN(TestWordWrap)
#include "tst_wordwrap.moc"
