// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "main/core/PageMerge.h"

#include <QRandomGenerator>
#include <QTest>

// The three-way merge of a page, the way the user's caret goes through it,
// and the names sync tools give their conflict copies.
class tst_PageMerge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row it added, so the two names must change together.
    void merges_data();
    void merges();
    void keepsWhatEachSideMeant();
    void namesConflictCopies_data();
    void namesConflictCopies();
};

namespace {
// "a|b|c" is three lines; "-" is a page without lines, "" one empty line.
TStringList pageOf(const QString& text)
{
    // Splitting keeps empty parts: "a||b" gives three lines with an empty one in the middle, and
    // "" gives one empty line. A page without lines therefore needs a mark of its own.
    return text == QLatin1String("-") ? TStringList() : text.split(QLatin1Char('|'));
}

// The inverse of pageOf, so that pages are compared as short text and a failing row prints
// readably.
QString textOf(const TStringList& lines) { return lines.isEmpty() ? QStringLiteral("-") : lines.join(QLatin1Char('|')); }

// "line:column"
LinePlace placeOf(const QString& text)
{
    return {text.section(QLatin1Char(':'), 0, 0).toInt(), text.section(QLatin1Char(':'), 1).toInt()};
}

TStringList applied(const TStringList& from, const LineEdits& edits, const TStringList& to)
{
    TStringList out;
    qsizetype at = 0;
    for (const LineEdit& e : edits) {
        // Lines between two edits come from the old page, not the new one, so a change the edits
        // leave out shows up as a difference in the result.
        out += from.mid(at, e.from - at);
        // A pure deletion has e.to equal to e.toEnd and adds nothing here; a pure insertion has
        // e.from equal to e.fromEnd and skips nothing below.
        out += to.mid(e.to, e.toEnd - e.to);
        at = e.fromEnd;
    }
    return out + from.mid(at);
}
} // namespace

void tst_PageMerge::merges_data()
{
    // The version both sides started from; a side's changes are what differs from it.
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<QString>("merged");
    QTest::addColumn<bool>("conflict"); // the other version is kept as .BAK and told
    QTest::addColumn<QString>("caret"); // in mine
    QTest::addColumn<QString>("after"); // in the merged page

    QTest::newRow("different lines") << "a|b|c|d" << "A|b|c|d" << "a|b|c|D" << "A|b|c|D" << false << "0:1" << "0:1";
    // Changes to adjoining lines do not overlap, so both are taken without a conflict.
    QTest::newRow("neighbouring lines") << "a|b" << "A|b" << "a|B" << "A|B" << false << "1:1" << "1:1";
    QTest::newRow("the same line changed on both sides")
        << "a|b|c" << "a|mine|c" << "a|theirs|c" << "a|mine|c" << true << "1:2" << "1:2";
    QTest::newRow("the same line changed the same way") << "a|b" << "a|x" << "a|x" << "a|x" << false << "1:1" << "1:1";
    QTest::newRow("an insertion at the caret: the caret stays before its line")
        << "one|two" << "one|two|three" << "one|new|two" << "one|new|two|three" << false << "1:0" << "2:0";
    QTest::newRow("an insertion after the caret's line: the caret stays")
        << "one|two" << "one|two|three" << "one|new|two" << "one|new|two|three" << false << "0:3" << "0:3";
    QTest::newRow("lines inserted above the caret, in the caret's line")
        << "a|b|c" << "a|b|cX" << "new|a|b|c" << "new|a|b|cX" << false << "2:2" << "3:2";
    QTest::newRow("a deleted line") << "a|b|c" << "a|b|c|d" << "a|c" << "a|c|d" << false << "3:1" << "2:1";
    QTest::newRow("the caret in the deleted line goes to the next one")
        << "a|b|c" << "a|b|c|d" << "a|c" << "a|c|d" << false << "1:1" << "1:0";
    // The column is cut to the length of the new line: column 2 in "bb" becomes column 1 in "B".
    QTest::newRow("the caret in a line the other replaced") << "a|bb|c" << "a|bb|c|d" << "a|B|c" << "a|B|c|d"
                                                           << false << "1:2" << "1:1";
    // A deletion against a change is a conflict like two different changes, and the user's line
    // stays.
    QTest::newRow("deleted there, changed here") << "a|b|c" << "a|B|c" << "a|c" << "a|B|c" << true << "1:1" << "1:1";
    QTest::newRow("both appended at the end: both kept, theirs first")
        << "a" << "a|mine" << "a|theirs" << "a|theirs|mine" << false << "1:4" << "2:4";
    QTest::newRow("both appended, one line the same: it is kept once")
        << "a" << "a|x|y" << "a|x" << "a|x|y" << false << "2:1" << "2:1";
    QTest::newRow("both added the same lines in another order: theirs")
        << "a" << "a|x|y" << "a|y|x" << "a|y|x" << false << "0:1" << "0:1";
    QTest::newRow("inserted there, and here before a line changed: once")
        << "a|b" << "a|x|B" << "a|x|b" << "a|x|B" << false << "2:1" << "2:1";
    QTest::newRow("inserted there, and here after a line changed: once")
        << "a|b|c" << "a|B|x|c" << "a|b|x|c" << "a|B|x|c" << false << "3:1" << "3:1";
    QTest::newRow("a line saved half typed, then whole, both sides adding one")
        << "t|b" << "t|a9|b9" << "t|a9|b" << "t|a9|b9" << false << "2:2" << "2:2";
    QTest::newRow("both added at the same place in the middle")
        << "a|z" << "a|m|z" << "a|t|z" << "a|t|m|z" << false << "2:1" << "3:1";
    QTest::newRow("both wrote into an empty page") << "-" << "m" << "t" << "t|m" << false << "0:1" << "1:1";
    QTest::newRow("an insertion beside lines the other changed")
        << "a|b|c" << "a|x|b|c" << "a|B|c" << "a|x|B|c" << false << "1:1" << "1:1";
    QTest::newRow("cleared here, a line changed there") << "a|b" << "-" << "a|B" << "-" << true << "0:0" << "0:0";
    QTest::newRow("cleared here, a line added there") << "a|b" << "-" << "a|b|c" << "c" << false << "0:0" << "1:0";
    QTest::newRow("cleared there, a line changed here") << "a|b" << "a|B" << "-" << "a|B" << true << "1:1" << "1:1";
    QTest::newRow("cleared there, a line added here") << "a|b" << "a|b|c" << "-" << "c" << false << "2:1" << "0:1";
    QTest::newRow("nothing changed here: theirs whole")
        << "a|b" << "a|b" << "x|b|y" << "x|b|y" << false << "1:1" << "1:1";
    QTest::newRow("empty lines are lines") << "a||b" << "a||b|c" << "a|b" << "a|b|c" << false << "3:1" << "2:1";
}

void tst_PageMerge::merges()
{
    QFETCH(QString, base);
    QFETCH(QString, mine);
    QFETCH(QString, theirs);
    QFETCH(QString, merged);
    QFETCH(bool, conflict);
    QFETCH(QString, caret);
    QFETCH(QString, after);
    const PageMerge m = mergePages(pageOf(base), pageOf(mine), pageOf(theirs));
    QCOMPARE(textOf(m.lines), merged);
    QCOMPARE(m.conflict, conflict);
    // The edits lead from the user's lines to the merged page.
    QCOMPARE(textOf(applied(pageOf(mine), m.edits, m.lines)), merged);
    // The caret is moved by the edits alone, with the merged lines at hand to limit its column.
    const LinePlace moved = placeAfterEdits(m.edits, m.lines, placeOf(caret));
    QCOMPARE(QStringLiteral("%1:%2").arg(moved.line).arg(moved.column), after);
}

// Random pages of few distinct lines, so that the sides often touch: a
// side that changed nothing takes the other's page, both sides alike give
// it once, what either added stays, and the edits always lead to the
// merged page.
void tst_PageMerge::keepsWhatEachSideMeant()
{
    // The fixed seed gives the same pages on each run, so a failing round can be repeated.
    QRandomGenerator random(27);
    const auto page = [&](int size) {
        TStringList lines;
        for (int k = 0; k < size; ++k)
            lines.append(QString(QChar(u'a' + random.bounded(5))));
        return lines;
    };
    // Makes one side's version with up to three random edits. Its new lines are capital letters
    // and the base has only small ones, so an added line is never mistaken for one from the base.
    const auto changed = [&](TStringList lines) {
        for (int n = random.bounded(4); n > 0; --n) {
            // The upper bound is one past the last index, so that an insertion can also append.
            // Removing and replacing have no line there and do nothing.
            const int at = random.bounded(int(lines.size()) + 1);
            switch (random.bounded(3)) {
            case 0:
                lines.insert(at, QString(QChar(u'A' + random.bounded(26))));
                break;
            case 1:
                if (at < lines.size())
                    lines.removeAt(at);
                break;
            default:
                if (at < lines.size())
                    lines[at] = QString(QChar(u'A' + random.bounded(26)));
            }
        }
        return lines;
    };
    for (int round = 0; round < 3000; ++round) {
        const TStringList base = page(random.bounded(8));
        const TStringList mine = changed(base);
        const TStringList theirs = changed(base);
        const QString what = QStringLiteral("%1 / %2 / %3").arg(textOf(base), textOf(mine), textOf(theirs));
        const PageMerge m = mergePages(base, mine, theirs);
        QVERIFY2(applied(mine, m.edits, m.lines) == m.lines, qPrintable(what));
        if (mine == base || mine == theirs) {
            QVERIFY2(m.lines == theirs && !m.conflict, qPrintable(what));
            // With the user's page unchanged, the edits must be the plain difference to theirs.
            // Where both sides are alike, this check does not apply.
            QVERIFY2(m.edits == lineEdits(mine, theirs) || mine == theirs, qPrintable(what));
        }
        // With nothing new from the other side, there must be no edits at all, so the editor's
        // text need not be touched.
        if (theirs == base)
            QVERIFY2(m.lines == mine && !m.conflict && m.edits.empty(), qPrintable(what));
        // What the user added is never lost, nor what the other side
        // added where nothing conflicts.
        for (const QString& line : mine)
            QVERIFY2(m.lines.count(line) >= mine.count(line) - base.count(line), qPrintable(what));
        // A conflict drops the other side's version of a line, so its additions are counted only
        // without one. Count of a line minus its count in the base is what was added: two against
        // one asks for at least one in the result. One copy is enough when both sides added the
        // same line.
        if (!m.conflict)
            for (const QString& line : theirs)
                QVERIFY2(m.lines.count(line) >= theirs.count(line) - base.count(line), qPrintable(what));
    }
}

void tst_PageMerge::namesConflictCopies_data()
{
    QTest::addColumn<QString>("name");
    // The page's index, counted from 0, so MEMO2 is 1.
    QTest::addColumn<int>("page"); // -1: none
    QTest::newRow("Syncthing") << "MEMO2.sync-conflict-20260315-101502-ABCDEF7.TXT" << 1;
    QTest::newRow("Syncthing, in a folder") << "/home/ann/notes/MEMO7.sync-conflict-20260315-101502-Q2W3E4R.TXT" << 6;
    QTest::newRow("Nextcloud") << "MEMO1 (conflicted copy 2026-03-15 101502).TXT" << 0;
    QTest::newRow("Dropbox") << "MEMO3 (Ann's conflicted copy 2026-03-15).TXT" << 2;
    QTest::newRow("Dropbox, a further copy") << "MEMO3 (Ann's conflicted copy 2026-03-15) (1).TXT" << 2;
    QTest::newRow("the page itself") << "MEMO1.TXT" << -1;
    // MEMO7 above is index 6, the highest page accepted here; a well-formed copy name with 8
    // belongs to no page.
    QTest::newRow("no such page") << "MEMO8.sync-conflict-20260315-101502-ABCDEF7.TXT" << -1;
    QTest::newRow("a kept version") << "MEMO1.TXT.BAK" << -1;
    QTest::newRow("Syncthing's temporary file") << ".syncthing.MEMO1.TXT.tmp" << -1;
    QTest::newRow("an interrupted save") << "MEMO1.TXT.AbC123" << -1;
    QTest::newRow("a copy of another file") << "NOTES.sync-conflict-20260315-101502-ABCDEF7.TXT" << -1;
    // The date has seven digits where the accepted names have eight.
    QTest::newRow("a date cut short") << "MEMO1.sync-conflict-2026031-101502-ABCDEF7.TXT" << -1;
    QTest::newRow("a copy with words of its own") << "MEMO1 (old copy).TXT" << -1;
    // The suffix is compared with its case: the same name ending in .TXT is accepted above.
    QTest::newRow("another suffix") << "MEMO1 (conflicted copy 2026-03-15 101502).txt" << -1;
}

void tst_PageMerge::namesConflictCopies()
{
    QFETCH(QString, name);
    QFETCH(int, page);
    QCOMPARE(conflictCopyOf(name), page);
}

// These tests work on text alone, so they run without a GUI application or a display.
QTEST_GUILESS_MAIN(tst_PageMerge)
#include "tst_pagemerge.moc"
