// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "main/core/PageFile.h"
#include "platform/TForm.h"

#include <QElapsedTimer>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

class DirectoryWatch;
class QKeyEvent;
class QPushButton;
class QTimer;
class TAnalogClock;
class TBalloonHint;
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

    // A changed page saves itself this long after the last change.
    static constexpr int IdleSaveMs = 2000;
    // While saves fail unnoticed, the text goes to a new recovery file at
    // most this often.
    static constexpr int QuietRescueMs = 60000;

    // Read access for tests.
    int currentPage() const { return CurrentPage; }
    bool isModified() const { return Modified; }
    const TStringList& page(int i) const { return *Pages.at(std::size_t(i)); }
    bool hasPages() const { return Pages[0] != nullptr; }

protected:
    void activated() override;
    void deactivated() override;
    void closing(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createShortcuts();
    // Puts a page into the editor (a program fill, not an edit).
    void fillMemo(const TStringList& page);
    void restClockTimers();
    void loadPage(int i);
    void idleSave();
    void pageWrittenOnDisk(const QString& name);
    void reloadPage(int i);

    std::int16_t CurrentPage = 0;
    bool Modified = false;
    bool m_filling = false;
    std::array<std::unique_ptr<TStringList>, PageCount> Pages;
    // Pages whose file's bytes are kept before the page is next written:
    // the file could not be read, or its page would not write it back.
    std::array<bool, PageCount> m_keepFile{};
    // The page still holds its file's text as read.
    std::array<bool, PageCount> m_asRead{};
    // The version of each file the page was read from or last written as;
    // any other was written by another program.
    std::array<FileStamp, PageCount> m_stamp{};
    QTimer* m_idleSave = nullptr;
    bool m_idleSaveReported = false;
    DirectoryWatch* m_watch = nullptr;

    // The one owner of Settings, from FormCreate to the window's end.
    std::unique_ptr<TSettings> m_settings;

    // Where the text went when the page could not be saved.
    struct Rescue {
        QString path;    // the recovery file, empty when none could be made
        QString failure; // why not
    };
    Rescue rescueCurrentPage();
    // A save failed and the window stays open: the text goes to a recovery
    // file as well, so that a crash in a run of failing saves takes none
    // of it. Returns the message, with where the note is kept when told.
    QString keepAfterFailedSave(const QString& failure, bool told);
    void printText();
    void reportRescue(const QString& failure, const Rescue& rescue);
    int m_rescuedPage = -1; // of the last rescue, and its text and file
    TStringList m_rescuedLines;
    QString m_rescuedPath;
    QElapsedTimer m_rescuedAt;
    QString m_reportedFailure; // of the last failed save a box told of
    bool m_closeRefused = false;
    bool m_ending = false; // the session is over: no more boxes
};

// The main window, while it exists.
extern TPinNoteForm* PinNoteForm;
