// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/LineDiff.h"
#include "platform/core/TColor.h"
#include "platform/core/TFont.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QStringList>
#include <memory>
#include <vector>

class QTextBlock;
class QTimer;

// The old library's multi-line editor. Its lines are its display lines: a
// paragraph that word wrap shows on three lines is three lines, and the
// empty line after a final line break is not counted. They are the same
// whether the editor is shown or hidden.
//
// The editor lays out only what it shows. The display lines are built when
// they are asked for, from the layout the editor already made of a
// paragraph wherever it has one; a paragraph laid out for them alone keeps
// where its lines break until its text or what decides its breaks changes,
// so that no paragraph is laid out twice for the same width and font. A
// paragraph of plain words is not laid out at all: its breaks follow from
// the widths of its words (WordWrap). A long paragraph with no place to
// break at is laid out by a wrap that needs none (Qt's own takes the square
// of its length to find that out), and breaks at the same places.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);
    ~TMemo() override;

    QStringList lines() const;
    // The display lines that the given lines would become in the editor.
    QStringList displayLinesOf(const QStringList& lines) const;
    // Whether the editor would show one of these lines on more than one
    // display line.
    bool anyLineWraps(const QStringList& lines) const;
    // Whether the lines are exactly these, read only as far as the first
    // difference. Compared with the lines last put in by setLines or read,
    // a text whose characters changed differs without being laid out.
    bool linesEqual(const QStringList& other) const;
    int lineCount() const;
    // The line count, but no more than limit: only as many paragraphs are
    // laid out as it takes to know.
    int lineCount(int limit) const;
    // Builds the display lines in short slices while the program waits
    // for input, from now until the text is put in anew, so that the save
    // that follows a change finds them ready. OnLinesReady tells when they
    // are.
    void prepareLines();
    bool linesReady() const;
    // Replaces the whole text by the lines, each followed by a line break.
    void setLines(const QStringList& lines);
    // From this length on, a paragraph with no place to break at is laid
    // out by the wrap that needs none.
    static constexpr qsizetype UnbrokenLength = 1024;
    // Empties the editor as one step that Ctrl+Z takes back.
    void clearText();
    // Makes the lines these, where the edits lead from lines() to them, by
    // changing only the lines the edits name, as one step: the paragraphs
    // around keep their breaks, and the caret, the selection and the first
    // line shown stay with the text they were in (placeAfterEdits).
    void changeLines(const LineEdits& edits, const QStringList& lines);

    TColor color() const { return m_color; }
    void setColor(TColor color);
    const TFont& memoFont() const { return m_font; }
    void setMemoFont(const TFont& font);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    bool hideSelection() const { return m_hideSelection; }
    void setHideSelection(bool hide);

    // Scrolls by whole display lines (positive: later lines come into
    // view); stops at the first and the last line.
    void scrollLines(int count);
    int topLine() const;

    int selStart() const;
    int selEnd() const;
    // Through the desktop's clipboard.
    void cutToClipboard();
    void copyToClipboard();
    void pasteFromClipboard();
    // Selects the whole text without scrolling the caret into view.
    void selectAllText();

Q_SIGNALS:
    // After every change of the text, also one made by the program.
    void OnChange();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // Shift+F10 or the Menu key: the keyboard's right click.
    void OnContextKey();
    // A paste or a drop is about to put length characters in.
    void OnInsert(qsizetype length);
    // The preparation asked for is done: reading the lines lays nothing out.
    void OnLinesReady();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Plain text only; an empty or vanished clipboard pastes nothing.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void applyPalette();
    void ensureLayoutWidth() const;
    // Counts the changes of what decides where lines break: the font, the
    // text's options, the width.
    int lineRuleGeneration() const;
    struct BlockTexts;
    // Where the paragraph's display lines begin, past its first; its text
    // read through texts where given.
    const std::vector<int>& blockBreaks(const QTextBlock& block, int generation, BlockTexts* texts = nullptr) const;
    QStringList blockLines(const QTextBlock& block, int generation) const;
    void prepareSlice();
    // Paragraphs whose lines count; the empty one after a final break does not.
    int countedBlocks() const;
    void forgetLines(int position, int charsRemoved, int charsAdded);
    // Where each display line starts in the text, and whether a line break
    // ends it; one more entry for the end of the text.
    struct LineStart {
        int position;
        bool breakAfter;
    };
    std::vector<LineStart> lineStarts() const;
    LinePlace placeOf(const std::vector<LineStart>& starts, int position) const;
    // The text's characters, line breaks not counted.
    qsizetype charactersWithoutBreaks() const;
    // Whether the text, changed once since the lines were last known, can
    // no longer show these lines: the characters its display lines hold
    // are not theirs in number.
    bool charactersDiffer(const QStringList& other) const;
    void knowLines(const QStringList& lines, bool filled = false, bool shortAndWhole = false) const;

    struct LineRule;
    struct Known;
    mutable std::unique_ptr<LineRule> m_rule;
    mutable int m_generation = 0;
    mutable std::unique_ptr<Known> m_known;
    // How far the preparation of the lines got, in paragraph numbers: all
    // before from have their lines kept for the rule of that generation,
    // but those from touchedFrom to touchedTo, which an edit changed since.
    // Edits move the numbers with the paragraphs, so that a prepared page
    // revisits only what was edited.
    struct Preparing {
        int from = -1; // -1: no preparation asked for
        int generation = 0;
        int touchedFrom = -1;
        int touchedTo = -1;

        bool asked() const { return from >= 0; }
        void start(int g) { *this = Preparing{0, g, -1, -1}; }
        void done(int counted, int g) { *this = Preparing{counted, g, -1, -1}; }
        bool ready(int counted, int g) const { return from >= counted && touchedFrom < 0 && generation == g && asked(); }
        // Paragraphs first to last are new or changed; what came after
        // them moved by delta.
        void edited(int first, int last, int delta);
    };
    mutable Preparing m_preparing;
    // The paragraphs at the last change, for how many an edit added.
    int m_blocks = 1;
    QTimer* m_prepareTimer = nullptr;
    // Since the last ask, and since the slices were first put off by typing.
    QElapsedTimer m_prepareAsked;
    QElapsedTimer m_prepareWaiting;

    TColor m_color = clWindow;
    TFont m_font;
    bool m_hideSelection = true;
};
