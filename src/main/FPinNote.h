// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "main/core/PageKeeping.h"
#include "platform/TForm.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

class QKeyEvent;
class QPushButton;
class QTimer;
class TAnalogClock;
class TBalloonHint;
class TBalloonNotice;
class TSettings;
class TBevel;
class TBitBtn;
class TMemo;
class TPanel;
class TSpinButton;
class TTabSet;

// The note pad's one main window: the editor over seven note pages, the
// tab strip, the clear button, the spin control and, under the editor, the
// buttons and the clock of the " ***" page.
class TPinNoteForm : public TForm {
    Q_OBJECT
public:
    explicit TPinNoteForm(QWidget* parent = nullptr);
    ~TPinNoteForm() override;

    // Controls, in the order of their creation: later ones lie above.
    TPanel* Panel1;
    TTabSet* TabSet;
    QPushButton* OptionsButton;
    TAnalogClock* AnalogClock;
    QPushButton* AuthorsButton;
    TPanel* DigitalClock;
    TBevel* Bevel1;
    QPushButton* InfoButton;
    TBitBtn* ClearButton;
    TSpinButton* SpinBtn;
    TMemo* Memo;
    TPanel* Panel2;
    TPanel* Panel3;
    TBalloonHint* BalloonHint1;
    QTimer* Timer1;

    // Handlers.
    void FormCreate();
    void FormActivate();
    void FormDeactivate();
    void FormClose();
    void MemoChange();
    void TabSetClick();
    void TabSetMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void ClearButtonClick();
    void InfoButtonClick();
    void AuthorsButtonClick();
    void OptionsButtonClick();
    void MemoMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // A paste or a drop is about to put length characters into the note.
    void MemoInsert(qsizetype length);
    // The keyboard's ways to what the mouse does.
    void MemoContextKey();
    void TabSetKeyPress(QKeyEvent* event);
    void SpinBtnUpClick();
    void SpinBtnDownClick();
    void Timer1Timer();

    void SaveCurrentPage();
    // PINNOTE.SET in the working directory, when it exists, in place of the
    // defaults. An unreadable one leaves the defaults, and the message for
    // it is returned, to be told with those of the pages.
    QString LoadPreferences();
    // Writes PINNOTE.SET; a failure is reported.
    void SavePreferences();
    void ApplyStayOnTop();
    void MakeTopmost();
    void UpdateSpinBtn();
    void ApplyClockKind();
    static QString ClockText();

    // Shows the window above the others with the focus, as when another
    // copy is started in the same folder.
    void bringToFront();

    // The session ends (final) or asks its programs to save: a modified
    // page is saved, or else its text goes to a recovery file and to the
    // error output, without asking anyone. Returns whether it was saved.
    bool sessionEnding(bool final = true);

    // Read access for tests.
    int currentPage() const { return CurrentPage; }
    bool isModified() const { return Modified; }
    const TStringList& page(int i) const { return Pages.at(std::size_t(i)); }
    bool hasPages() const { return m_keeping.isOpen(); }
    PageKeeping& keeping() { return m_keeping; }
    // The balloon that tells what happened while the user typed; none
    // before the first notice.
    TBalloonNotice* noticeBalloon() const { return m_notice; }

protected:
    void activated() override;
    void deactivated() override;
    void closing(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createShortcuts();
    void nameAfterPage();
    // Puts a page into the editor (a program fill, not an edit).
    void fillMemo(const TStringList& page);
    void restClockTimers();
    // The save a pause in typing makes; a failure is told in a notice.
    void idleSave();
    // The save that is due now; one that may wait (a pause) waits for the
    // editor's lines to be prepared, so that it lays nothing out at once.
    void saveDue(bool canWait);
    // Another program's version of page i is in the page now.
    void pageReread(int i);
    // The page shown is a merge of the user's text and another version.
    void pageMerged(int i, const TStringList& lines, const LineEdits& edits);
    void changeMemo(const LineEdits& edits, const TStringList& lines);
    // Tells text about page i in a balloon at its tab, which takes no keys;
    // while the window is not the active one it waits.
    void tell(int page, const QString& text);
    void showNotice();
    void hideNotice();

    std::int16_t CurrentPage = 0;
    bool m_filling = false;
    // A pause's save waits for the editor's lines.
    bool m_saveWhenReady = false;
    // The pages and their files. Pages and Modified are the page keeping's,
    // under the names the window has always used.
    PageKeeping m_keeping;
    std::array<TStringList, PageCount>& Pages = m_keeping.Pages;
    bool& Modified = m_keeping.Modified;

    // The one owner of Settings, from FormCreate to the window's end.
    std::unique_ptr<TSettings> m_settings;

    // The notice told last, until it has been shown and has gone.
    TBalloonNotice* m_notice = nullptr;
    int m_noticePage = -1;
    QString m_noticeText;
};

// The main window, while it exists.
extern TPinNoteForm* PinNoteForm;

// What start-up does before the main window exists: the modules prepare
// themselves, and the application gets its hint pause and its title.
void prepareApplication();
constexpr int HintPauseMs = 1500;
