// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "main/FPinNote.h"

#include "controls/AnaClock.h"
#include "controls/Balloon.h"
#include "controls/HintStyle.h"
#include "dialogs/Fauthors.h"
#include "dialogs/Finfo.h"
#include "main/FConfDlg.h"
#include "main/FSpdBar.h"
#include "pictures/Pictures.h"
#include "platform/Accessibility.h"
#include "platform/Hints.h"
#include "platform/core/Errors.h"
#include "platform/core/LocalTime.h"
#include "platform/TApplication.h"
#include "platform/TBitBtn.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/TSpeedButton.h"
#include "platform/TSpinButton.h"
#include "platform/TTabSet.h"
#include "prefs/FOptions.h"
#include "prefs/core/StrBlock.h"
#include "prefs/core/USetFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <utility>

TPinNoteForm* PinNoteForm = nullptr;

namespace {

constexpr int ClientWidth = 201;
constexpr int ClientHeight = 67;
constexpr int StarPage = 7; // the " ***" tab

QPushButton* pushButton(QWidget* parent, const QString& caption, QRect geometry)
{
    auto* b = new QPushButton(parent);
    setButtonCaption(b, caption);
    b->setGeometry(geometry);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

void prepareApplication()
{
    initHintStyleModule();
    initStringBlockModule();
    initSetFileModule();
    Application()->setHintPause(HintPauseMs);
    Application()->setTitle(QStringLiteral("PinNote"));
}

TPinNoteForm::TPinNoteForm(QWidget* parent) : TForm(parent)
{
    PinNoteForm = this;
    setObjectName(QStringLiteral("PinNoteForm"));
    setWindowTitle(tr("PinNote"));
    setBorderStyle(bsSingle);
    setClientSize(ClientWidth, ClientHeight);
    setColor(clYellow);
    setFormFont(arialFont(-11, clBlack));
    // The editor builds its text control in the application's font before
    // it takes the window's: with the window's font as the application's
    // meanwhile, the desktop's default face is not loaded for nothing.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(font());
    createControls();
    QApplication::setFont(desktopFont);
    centerOnScreen();
    FormCreate();
}

// Settings lives as long as its one owner, the window: code that runs on
// after a dialog's loop, which a quit may have ended, still finds it.
TPinNoteForm::~TPinNoteForm()
{
    if (PinNoteForm == this)
        PinNoteForm = nullptr;
    if (Settings == m_settings.get())
        Settings = nullptr;
    delete m_notice;
}

void TPinNoteForm::createControls()
{
    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(3, -3, 203, 73);
    Panel1->setColor(clActiveCaption);
    Panel1->setBevelOuter(bvNone);
    setShowHint(Panel1, false);

    TabSet = new TTabSet(Panel1);
    TabSet->setObjectName(QStringLiteral("TabSet"));
    TabSet->setGeometry(3, 52, 185, 18);
    TabSet->setTabs({QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 4"),
                     QStringLiteral(" 5"), QStringLiteral(" 6"), QStringLiteral(" 7"), QStringLiteral(" ***")});
    TabSet->setTabIndex(0);
    TabSet->setBackgroundColor(clActiveCaption);
    TabSet->setDitherBackground(false);
    TabSet->setSelectedColor(clYellow);
    TabSet->setUnselectedColor(clInactiveBorder);
    TabSet->setFont(arialFont(-11, clBlack).toQFont());
    setHint(TabSet, tr("Use mouse to select Memo,           *** for Options, Info, Authors"));
    setShowHint(TabSet, true);

    OptionsButton = pushButton(Panel1, tr("&Options"), QRect(5, 4, 58, 19));
    OptionsButton->setObjectName(QStringLiteral("OptionsButton"));
    setHint(OptionsButton, tr("Set your own preferences"));
    setShowHint(OptionsButton, true);

    AnalogClock = new TAnalogClock(Panel1);
    AnalogClock->setObjectName(QStringLiteral("AnalogClock"));
    AnalogClock->setGeometry(128, 4, 53, 45);
    AnalogClock->setBackColor(clActiveCaption);
    AnalogClock->setFaceColor(clWhite);
    AnalogClock->setHandsColor(clMaroon);
    AnalogClock->setInterval(30000);
    AnalogClock->setOutlineColor(clBlack);
    AnalogClock->setShowSeconds(false);
    AnalogClock->setTickColor(clBlack);

    AuthorsButton = pushButton(Panel1, tr(" &Authors"), QRect(38, 26, 58, 19));
    AuthorsButton->setObjectName(QStringLiteral("AuthorsButton"));

    DigitalClock = new TPanel(Panel1);
    DigitalClock->setObjectName(QStringLiteral("DigitalClock"));
    DigitalClock->setGeometry(132, 15, 46, 25);
    DigitalClock->setCaption(tr("Time"));
    DigitalClock->setColor(clWhite);
    DigitalClock->setBevelOuter(bvNone);
    DigitalClock->setSingleBorder(true, true);

    Bevel1 = new TBevel(DigitalClock->client());
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(2, 3, 39, 17);
    Bevel1->setRaised(true);

    InfoButton = pushButton(Panel1, tr("&Info"), QRect(69, 4, 58, 19));
    InfoButton->setObjectName(QStringLiteral("InfoButton"));
    // Kept, but never shown: the button follows the panel's "no hints".
    setHint(InfoButton, tr("Information and Instructions"));

    ClearButton = new TBitBtn(Panel1);
    ClearButton->setObjectName(QStringLiteral("ClearButton"));
    ClearButton->setGeometry(183, 2, 16, 52);
    ClearButton->setFocusPolicy(Qt::TabFocus);
    ClearButton->setGlyph(clearButtonGlyph(), 2);
    setHint(ClearButton, tr("Click this button to clear Memo"));
    setShowHint(ClearButton, true);

    SpinBtn = new TSpinButton(Panel1);
    SpinBtn->setObjectName(QStringLiteral("SpinBtn"));
    SpinBtn->setGeometry(168, 54, 15, 16);

    Memo = new TMemo(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setGeometry(3, 0, 183, 49);
    Memo->setColor(clYellow);
    Memo->setMemoFont(arialFont(-11, clBlack));

    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 49, 10, 21);
    Panel2->setColor(clActiveCaption);
    Panel2->setBevelOuter(bvNone);

    Panel3 = new TPanel(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(0, 0, 12, 2);
    Panel3->setColor(clBlack);
    Panel3->setBevelOuter(bvNone);

    // Every hint of the program is this balloon. Active is assigned last,
    // so the hint window is made once more with all properties in place.
    BalloonHint1 = new TBalloonHint(this);
    BalloonHint1->setObjectName(QStringLiteral("BalloonHint1"));
    BalloonHint1->setBorderColor(clMaroon);
    BalloonHint1->setColor(clYellow);
    BalloonHint1->setFont(arialFont(-11, clBlack));
    BalloonHint1->setMaxWidth(-4);
    BalloonHint1->setOperation(boDefault);
    BalloonHint1->setPosition(bpBelowLeft);
    BalloonHint1->setShadowDepth(4);
    BalloonHint1->setShape(bsRoundRect);
    BalloonHint1->setStyle(hsCustom);
    BalloonHint1->SetActive(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->start();

    // Runs only after a change, so an idle window never wakes for it.
    connect(&m_keeping, &PageKeeping::saveDue, this, &TPinNoteForm::saveDue);
    connect(Memo, &TMemo::OnLinesReady, this, [this] {
        if (std::exchange(m_saveWhenReady, false))
            idleSave();
    });
    connect(&m_keeping, &PageKeeping::pageReread, this, &TPinNoteForm::pageReread);
    connect(&m_keeping, &PageKeeping::pageMerged, this, &TPinNoteForm::pageMerged);
    m_keeping.setShownLines([this] { return Memo->lines(); });
    connect(&m_keeping, &PageKeeping::notice, this, &TPinNoteForm::tell);
    // A notice that waits for the window to be active, and one that must
    // not float over another program.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            showNotice();
        else
            hideNotice();
    });

    // Every handler runs guarded: an error ends it and is reported.
    auto guarded = [this]<class... A>(void (TPinNoteForm::*method)(A...)) {
        return [this, method](A... args) { TApplication::guard([&] { (this->*method)(args...); }); };
    };
    connect(Memo, &TMemo::OnChange, this, guarded(&TPinNoteForm::MemoChange));
    connect(Memo, &TMemo::OnInsert, this, guarded(&TPinNoteForm::MemoInsert));
    connect(TabSet, &TTabSet::OnClick, this, guarded(&TPinNoteForm::TabSetClick));
    connect(TabSet, &TTabSet::OnMouseMove, this, guarded(&TPinNoteForm::TabSetMouseMove));
    connect(ClearButton, &QPushButton::clicked, this, guarded(&TPinNoteForm::ClearButtonClick));
    connect(InfoButton, &QPushButton::clicked, this, guarded(&TPinNoteForm::InfoButtonClick));
    connect(AuthorsButton, &QPushButton::clicked, this, guarded(&TPinNoteForm::AuthorsButtonClick));
    connect(OptionsButton, &QPushButton::clicked, this, guarded(&TPinNoteForm::OptionsButtonClick));
    // Queued: a modal loop inside the press would leave that press unfinished.
    connect(Memo, &TMemo::OnMouseDown, this, guarded(&TPinNoteForm::MemoMouseDown), Qt::QueuedConnection);
    connect(SpinBtn, &TSpinButton::OnUpClick, this, guarded(&TPinNoteForm::SpinBtnUpClick));
    connect(SpinBtn, &TSpinButton::OnDownClick, this, guarded(&TPinNoteForm::SpinBtnDownClick));
    connect(Timer1, &QTimer::timeout, this, guarded(&TPinNoteForm::Timer1Timer));
    connect(Memo, &TMemo::OnContextKey, this, guarded(&TPinNoteForm::MemoContextKey), Qt::QueuedConnection);
    connect(TabSet, &TTabSet::OnKeyPress, this, guarded(&TPinNoteForm::TabSetKeyPress));
    createShortcuts();

    // For assistive technology: the controls that show no text of their own.
    TabSet->setAccessibleName(tr("Pages"));
    QStringList tabNames;
    for (int k = 1; k <= PageCount; ++k)
        tabNames.append(tr("Note %1").arg(k));
    tabNames.append(tr("Options page"));
    TabSet->setAccessibleTabNames(tabNames);
    ClearButton->setAccessibleName(tr("Clear note"));
    SpinBtn->setAccessibleName(tr("Scroll note"));
    AnalogClock->setAccessibleName(tr("Clock"));
    DigitalClock->setAccessibleName(tr("Clock"));
    nameAfterPage();
    // The black line and the strip's cover say nothing.
    setAccessibleHidden(Panel2);
}

// The editor is named after the note it holds; the panel that has the
// focus on the " ***" page after that page, so that the focus there is
// told as more than a panel.
void TPinNoteForm::nameAfterPage()
{
    const int t = TabSet->TabIndex();
    if (t >= 0 && t < PageCount)
        Memo->setAccessibleName(tr("Note %1").arg(t + 1));
    Panel1->setAccessibleName(t == StarPage ? tr("Options page") : QString());
}

// Ctrl+Page Down / Up go round the tabs, Alt+1 ... Alt+8 to one of them.
void TPinNoteForm::createShortcuts()
{
    const int tabs = int(TabSet->Tabs().size());
    auto onKey = [this](const QKeySequence& keys, auto tabOf) {
        auto* shortcut = new QShortcut(keys, this);
        // As a click on the tab: the strip changes its index and notifies.
        connect(shortcut, &QShortcut::activated, this, [this, tabOf] { TabSet->setTabIndex(tabOf()); });
    };
    onKey(QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this, tabs] { return (TabSet->TabIndex() + 1) % tabs; });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this, tabs] { return (TabSet->TabIndex() + tabs - 1) % tabs; });
    for (int k = 0; k < tabs; ++k)
        onKey(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + k)), [k] { return k; });
}

void TPinNoteForm::FormCreate()
{
    // Leaving for another program is a save point; the connection ends
    // with the form.
    connect(Application(), &TApplication::OnDeactivate, this,
            [this] { TApplication::guard([this] { FormDeactivate(); }); });
    // The seven pages, each read from its file (created empty when missing);
    // pages written by another program from now on are noticed. A page that
    // can't be created or read starts empty; one message tells of all of
    // them, and of the preferences file.
    QStringList failures = m_keeping.open();
    // Page 1 is the current page; the digital clock's timer ticks every 30 s.
    CurrentPage = std::int16_t(TabSet->TabIndex());
    m_keeping.pageShown(CurrentPage);
    Timer1->setInterval(30000);
    // Preferences from their defaults: the colour of strip, editor and
    // window, the editor's font and alignment.
    m_settings = std::make_unique<TSettings>();
    Settings = m_settings.get();
    if (const QString failure = LoadPreferences(); !failure.isEmpty())
        failures.append(failure);
    if (!failures.isEmpty())
        Application()->showException(Exception(failures.join(QLatin1Char('\n'))));
    TabSet->setSelectedColor(MemoColor);
    Memo->setColor(MemoColor);
    setColor(MemoColor);
    Memo->setMemoFont(usableFont(Settings->MemoFont));
    Memo->setAlignment(Settings->CenterText ? Qt::AlignHCenter : Qt::AlignLeft);
    // Page 1 into the editor, unmodified; after the font and the alignment,
    // so that it is laid out once, in them.
    fillMemo(Pages[0]);
    Modified = false;
    // The rest that the preferences decide: clock, hints, spin control and
    // stacking.
    ApplyClockKind();
    DigitalClock->setCaption(ClockText());
    for (QWidget* w : {static_cast<QWidget*>(ClearButton), static_cast<QWidget*>(OptionsButton),
                       static_cast<QWidget*>(TabSet)})
        setShowHint(w, Settings->ShowHints);
    UpdateSpinBtn();
    ApplyStayOnTop();
    // The " ***" page's buttons wait under the editor; the editor has the
    // focus when the window is first shown.
    OptionsButton->setEnabled(false);
    InfoButton->setEnabled(false);
    AuthorsButton->setEnabled(false);
    Memo->setFocus();
}

void TPinNoteForm::activated()
{
    FormActivate();
    showNotice();
}

void TPinNoteForm::deactivated()
{
    hideNotice();
    FormDeactivate();
}

void TPinNoteForm::closing(QCloseEvent*) { FormClose(); }

void TPinNoteForm::FormActivate()
{
    if (CurrentPage < PageCount)
        Memo->setFocus();
}

void TPinNoteForm::FormDeactivate()
{
    if (!Modified)
        return;
    try {
        SaveCurrentPage();
    } catch (const std::exception& e) {
        const auto report = m_keeping.saveFailed(PageKeeping::SaveFailedAt::Deactivation, messageOf(e));
        if (report.tell)
            throw Exception(report.message);
    }
}

void TPinNoteForm::FormClose()
{
    if (Modified) {
        try {
            SaveCurrentPage();
        } catch (const std::exception& e) {
            const auto report = m_keeping.saveFailed(PageKeeping::SaveFailedAt::Closing, messageOf(e));
            if (report.refuseClose)
                throw Exception(report.message);
            if (report.tell)
                Application()->showException(Exception(report.message));
        }
    }
    hideNotice();
    m_keeping.close();
}

void TPinNoteForm::bringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

bool TPinNoteForm::sessionEnding(bool final)
{
    if (!hasPages() || !Modified)
        return true;
    if (final)
        m_keeping.sessionEnds();
    try {
        SaveCurrentPage();
        return true;
    } catch (const std::exception& e) {
        m_keeping.saveFailed(final ? PageKeeping::SaveFailedAt::SessionEnds : PageKeeping::SaveFailedAt::SessionAsks,
                             messageOf(e));
        return false;
    }
}

void TPinNoteForm::SaveCurrentPage()
{
    m_saveWhenReady = false;
    // What another program wrote meanwhile is merged in first; the merge
    // may leave nothing to save.
    m_keeping.catchUp(CurrentPage);
    if (!Modified)
        return;
    TStringList& page = Pages[std::size_t(CurrentPage)];
    // A file line that the editor shows wrapped would come back split.
    const bool wraps = m_keeping.asksForWraps(CurrentPage) && Memo->anyLineWraps(page);
    page.clear();
    CopyLines(page, Memo->lines());
    m_keeping.write(CurrentPage, wraps);
}

void TPinNoteForm::saveDue(bool canWait)
{
    if (canWait && Modified && !Memo->linesReady()) {
        m_saveWhenReady = true;
        Memo->prepareLines();
        return;
    }
    idleSave();
}

void TPinNoteForm::idleSave()
{
    if (!Modified || !hasPages() || CurrentPage >= PageCount)
        return;
    try {
        SaveCurrentPage();
    } catch (const std::exception& e) {
        m_keeping.saveFailed(PageKeeping::SaveFailedAt::Pause, messageOf(e));
    }
}

// A long paste can take the window a while, and a crash meanwhile would
// take what was typed before it: that is saved first.
void TPinNoteForm::MemoInsert(qsizetype length)
{
    if (length > PageKeeping::LargeInsertLength)
        idleSave();
}

void TPinNoteForm::pageReread(int i)
{
    if (i != CurrentPage)
        return;
    const TStringList& page = Pages[std::size_t(i)];
    changeMemo(lineEdits(Memo->lines(), page), page);
    Modified = false;
}

void TPinNoteForm::pageMerged(int i, const TStringList& lines, const LineEdits& edits)
{
    if (i == CurrentPage)
        changeMemo(edits, lines);
}

// The caret and the first line shown stay with the user's text.
void TPinNoteForm::changeMemo(const LineEdits& edits, const TStringList& lines)
{
    {
        struct Filling {
            bool& flag;
            explicit Filling(bool& f) : flag(f) { flag = true; }
            ~Filling() { flag = false; }
        } filling(m_filling);
        Memo->changeLines(edits, lines);
    }
    if (Modified)
        Memo->prepareLines();
    UpdateSpinBtn();
}

void TPinNoteForm::tell(int page, const QString& text)
{
    if (m_keeping.ending())
        return;
    m_noticePage = page;
    m_noticeText = text;
    showNotice();
}

void TPinNoteForm::showNotice()
{
    if (m_noticeText.isEmpty() || !isVisible() || !isActiveWindow() || m_keeping.ending())
        return;
    if (!m_notice) {
        m_notice = new TBalloonNotice(BalloonHint1);
        m_notice->onGone = [this](bool clicked) {
            if (clicked)
                m_keeping.noticeRead(m_noticePage);
            m_noticeText.clear();
        };
    }
    // At the page's tab, from just below the window, so that no part of
    // the window lies beneath it; or above the window where the screen
    // ends below.
    const int x = 18 + 18 * std::clamp(m_noticePage, 0, PageCount - 1);
    const QPoint below = TabSet->mapToGlobal(QPoint(x, TabSet->height()));
    const QPoint above(below.x(), frameGeometry().top());
    m_notice->showNotice(m_noticeText, below, above);
}

// Hidden, not gone: it shows again when the window is active again.
void TPinNoteForm::hideNotice()
{
    if (m_notice)
        m_notice->hide();
}

void TPinNoteForm::MemoChange()
{
    const int t = TabSet->TabIndex();
    if (!hasPages() || t < 0 || t >= PageCount)
        return;
    // The text the program puts in is the page itself, and the filler
    // clears Modified and applies the spin rule right after.
    if (m_filling)
        return;
    // Once modified, only a save or a switch makes the page clean again:
    // nothing to compare until then.
    if (!Modified && !Memo->linesEqual(Pages[std::size_t(t)]))
        Modified = true;
    if (Modified) {
        m_keeping.changedByUser();
        // The save to come finds the lines ready.
        Memo->prepareLines();
    }
    UpdateSpinBtn();
}

// |FontHeight × (LineCount + 1)| > EditorHeight holds exactly from
// EditorHeight ÷ |FontHeight| lines on, so counting stops there.
void TPinNoteForm::UpdateSpinBtn()
{
    const int fontHeight = std::abs(Memo->memoFont().height());
    if (fontHeight == 0) {
        SpinBtn->setVisible(false);
        return;
    }
    const int needed = Memo->height() / fontHeight;
    SpinBtn->setVisible(Memo->lineCount(needed) >= needed);
}

void TPinNoteForm::fillMemo(const TStringList& page)
{
    struct Filling {
        bool& flag;
        explicit Filling(bool& f) : flag(f) { flag = true; }
        ~Filling() { flag = false; }
    } filling(m_filling);
    m_saveWhenReady = false;
    Memo->setLines(page);
}

void TPinNoteForm::ApplyStayOnTop()
{
    setStayOnTop(Settings->StayOnTop);
    // Without "no activate" the stacking call also activates the window and
    // brings it to the top of its band.
    if (isVisible()) {
        raise();
        activateWindow();
    }
    Memo->setHideSelection(false);
}

void TPinNoteForm::MakeTopmost()
{
    setStayOnTop(true);
    if (isVisible())
        raise();
}

void TPinNoteForm::ApplyClockKind()
{
    AnalogClock->setVisible(!Settings->ShowDigitalClock);
    DigitalClock->setVisible(Settings->ShowDigitalClock);
    restClockTimers();
}

// Both clocks lie under the editor: only the " ***" page shows one. A clock
// that is not seen has nothing to redraw, so its timer rests, and the clock
// shows the current time as soon as it is seen. Until the window is first
// shown the timers run as created.
void TPinNoteForm::restClockTimers()
{
    if (!isVisible() || !Settings)
        return;
    const bool seen = CurrentPage == StarPage;
    AnalogClock->setPaused(!(seen && !Settings->ShowDigitalClock));
    const bool digital = seen && Settings->ShowDigitalClock;
    if (digital && !Timer1->isActive()) {
        Timer1Timer();
        Timer1->start();
    } else if (!digital) {
        Timer1->stop();
    }
}

void TPinNoteForm::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    restClockTimers();
}

QString TPinNoteForm::ClockText()
{
    return formatLongTime(currentLocalTime(), LongTimeFormat::system()).left(5);
}

void TPinNoteForm::TabSetClick()
{
    const int t = TabSet->TabIndex();
    if (t == CurrentPage)
        return;
    if (Modified) {
        try {
            SaveCurrentPage();
        } catch (const std::exception& e) {
            // Nothing is lost: the strip goes back to the page the editor
            // still holds, which stays modified.
            TabSet->setTabIndex(CurrentPage);
            throw Exception(m_keeping.saveFailed(PageKeeping::SaveFailedAt::Leaving, messageOf(e)).message);
        }
    }
    // Named before the focus moves, so that the focus is told with the
    // new name.
    nameAfterPage();
    if (t == StarPage) {
        OptionsButton->setEnabled(true);
        InfoButton->setEnabled(true);
        AuthorsButton->setEnabled(true);
        ClearButton->setEnabled(false);
        Memo->hide();
        TabSet->setSelectedColor(clActiveCaption);
        setColor(clActiveCaption);
        Panel1->setFocus();
        SpinBtn->hide();
    } else {
        OptionsButton->setEnabled(false);
        InfoButton->setEnabled(false);
        AuthorsButton->setEnabled(false);
        TabSet->setSelectedColor(MemoColor);
        setColor(MemoColor);
        ClearButton->setEnabled(true);
        fillMemo(Pages[std::size_t(t)]);
        Modified = false;
        Memo->show();
        Memo->setFocus();
        UpdateSpinBtn();
    }
    CurrentPage = std::int16_t(t);
    m_keeping.pageShown(t);
    restClockTimers();
    // What was said about this page while it was away, if it still holds.
    if (t < PageCount)
        if (const QString notice = m_keeping.takeNotice(t); !notice.isEmpty())
            tell(t, notice);
}

void TPinNoteForm::TabSetMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int)
{
    if (buttons != Qt::LeftButton || (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return;
    const int k = TabSet->tabAt(x);
    if (k >= 0)
        TabSet->setTabIndex(k);
    TabSetClick();
}

void TPinNoteForm::ClearButtonClick()
{
    if (Memo->lineCount(1) == 0) {
        Memo->setFocus();
        return;
    }
    bool clear = true;
    if (Settings->ConfirmClear) {
        auto dialog = std::make_unique<TConfirmDlg>(this);
        clear = dialog->ShowModal() == mrYes;
        if (!hasPages()) // the window closed while the question was open
            return;
    }
    if (clear) {
        Pages[std::size_t(TabSet->TabIndex())].clear();
        Memo->clearText();
        Modified = true;
        m_keeping.changedByUser();
        SpinBtn->hide();
    }
    Memo->setFocus();
    ApplyStayOnTop();
}

void TPinNoteForm::InfoButtonClick()
{
    auto dialog = std::make_unique<TInfoBox>(this);
    dialog->ShowModal();
    dialog.reset();
    ApplyStayOnTop();
}

void TPinNoteForm::OptionsButtonClick()
{
    auto dialog = std::make_unique<TOptionsDialog>(this);
    if (dialog->ShowModal() == mrOk) {
        // The tab strip and the window keep the " ***" page's colours
        // until a note page is shown.
        if (Memo->color() != MemoColor)
            Memo->setColor(MemoColor);
        ApplyClockKind();
        Memo->setMemoFont(usableFont(Settings->MemoFont));
        for (QWidget* w : {static_cast<QWidget*>(ClearButton), static_cast<QWidget*>(OptionsButton),
                           static_cast<QWidget*>(TabSet)})
            setShowHint(w, Settings->ShowHints);
        Memo->setAlignment(Settings->CenterText ? Qt::AlignHCenter : Qt::AlignLeft);
        SavePreferences();
    }
    dialog.reset();
    ApplyStayOnTop();
}

void TPinNoteForm::AuthorsButtonClick()
{
    auto dialog = std::make_unique<TAuthorBox>(this);
    dialog->ShowModal();
    dialog.reset();
    ApplyStayOnTop();
}

void TPinNoteForm::MemoContextKey() { MemoMouseDown(Qt::RightButton, Qt::NoModifier, 0, 0); }

// A character typed on the tab strip is meant for the note.
void TPinNoteForm::TabSetKeyPress(QKeyEvent* event)
{
    if (CurrentPage >= PageCount)
        return;
    Memo->setFocus();
    QKeyEvent typed(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                    ushort(event->count()));
    QCoreApplication::sendEvent(Memo, &typed);
}

QString TPinNoteForm::LoadPreferences()
{
    const QFileInfo file(QString::fromLatin1(SettingsFileName));
    if (!file.exists())
        return {};
    // Opening a pipe or a device would wait for a writer that never comes.
    if (!file.isFile())
        return EFOpenError(file.absoluteFilePath()).message();
    // Read into a record of its own, so that a file that fails half-way
    // leaves the defaults whole.
    TSettings read;
    try {
        read.LoadFromFile();
    } catch (const std::exception& e) {
        return messageOf(e);
    }
    *Settings = read;
    // The note colour follows the scheme read; the text keeps the colour
    // that was saved, which may be one the user picked.
    const TColor textColor = Settings->MemoFont.color();
    UpdateMemoColor(Settings);
    Settings->MemoFont.setColor(textColor);
    return {};
}

void TPinNoteForm::SavePreferences()
{
    // A failed write is reported; the choices stay in force for this run.
    try {
        Settings->SaveToFile();
    } catch (const std::exception& e) {
        Application()->showException(e);
    }
}

void TPinNoteForm::MemoMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int, int)
{
    if (button != Qt::RightButton)
        return;
    auto bar = std::make_unique<TSpeedBar>(this);
    const QPoint frame = frameGeometry().topLeft();
    bar->move(frame + QPoint(3, 3));
    if (!Settings->ShowHints)
        for (QWidget* b : bar->Panel1->findChildren<TSpeedButton*>())
            setShowHint(b, false);
    if (Memo->selEnd() == Memo->selStart()) {
        bar->CutBtn->setEnabled(false);
        bar->CopyBtn->setEnabled(false);
    }
    bar->ShowModal();
    ClipboardAction = std::int16_t(bar->Tag);
    bar.reset();
    if (!hasPages()) // the window closed while the bar was open
        return;
    switch (ClipboardAction) {
    case 1:
        Memo->cutToClipboard();
        break;
    case 2:
        Memo->copyToClipboard();
        break;
    case 3:
        Memo->pasteFromClipboard();
        break;
    case 4:
        Memo->selectAllText();
        break;
    default:
        break;
    }
    ApplyStayOnTop();
    Memo->viewport()->update();
}

// A font taller than the editor (q = 0) would make each button scroll one
// line against its own direction; there each scrolls one line its own way.
void TPinNoteForm::SpinBtnDownClick()
{
    const int h = std::abs(Memo->memoFont().height());
    if (h == 0)
        return;
    const int q = Memo->height() / h;
    Memo->scrollLines(q == 0 ? 1 : q - 1);
}

void TPinNoteForm::SpinBtnUpClick()
{
    const int h = Memo->memoFont().height();
    if (h == 0)
        return;
    const int q = Memo->height() / std::abs(h);
    Memo->scrollLines(q == 0 ? -1 : Memo->height() / h + 1);
}

void TPinNoteForm::Timer1Timer() { DigitalClock->setCaption(ClockText()); }
