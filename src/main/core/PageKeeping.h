// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "main/core/PageFile.h"
#include "platform/core/LineDiff.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

class DirectoryWatch;

// The seven pages and their files, apart from any window: what each page
// holds, what its file held when PinNote last read or wrote it, which files
// must be kept before they are written, when a changed page saves itself,
// and what is said when a save fails or another program wrote a file.
//
// Driven by events: the pages are read, the user changed the page shown,
// a file changed on disk, a save point, a save failed, the session ends.
// The window that shows a page puts the editor's lines into it at a save
// point; everything else it learns from here.
class PageKeeping : public QObject {
    Q_OBJECT
public:
    explicit PageKeeping(QObject* parent = nullptr);
    ~PageKeeping() override;

    // The seven page lists, and whether the page shown was changed since it
    // was shown or last saved. The window uses them under these names.
    std::array<TStringList, PageCount> Pages;
    bool Modified = false;

    // A changed page saves itself this long after its last change, and at
    // the latest this long after its first change not yet saved: steady
    // typing never puts the save off for longer.
    static constexpr int IdleSaveMs = 2000;
    static constexpr int LatestSaveMs = 5000;
    // While saves fail unnoticed, the text goes to a new recovery file at
    // most this often.
    static constexpr int QuietRescueMs = 60000;
    // A paste or a drop longer than this saves the page first.
    static constexpr qsizetype LargeInsertLength = 64 * 1024;

    // Milliseconds on a clock that never goes back. Tests set their own.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock);
    // For tests that can't wait two seconds.
    void setSaveTimes(int idleMs, int latestMs);
    // Where the error output goes (stderr); the text comes whole, with its
    // line ends.
    using Output = std::function<void(const QString& text)>;
    void setErrorOutput(Output output);
    // The lines the user sees of the page shown, which hold their changes
    // before a save point puts them into the page. Without them, a page
    // changed here and on disk is not merged: the other version is kept
    // aside at the save.
    using ShownLines = std::function<TStringList()>;
    void setShownLines(ShownLines lines);

    // How long conflict copies wait for the sync to settle: the page file
    // the sync tool puts in place comes first.
    static constexpr int CopySettleMs = 300;
    // How many of the texts a page and its file had in common are kept to
    // merge conflict copies against.
    static constexpr std::size_t KeptVersions = 32;

    // --- events

    // Start: every page read from its file in the working folder, a missing
    // one created empty; what interrupted saves left beside them cleared
    // away. A page that can't be read starts empty. Returns the messages of
    // what failed. From now on files written by others are noticed.
    QStringList open();
    // The lists are gone; nothing reads them afterwards.
    void close();
    bool isOpen() const { return m_open; }

    // Reads page i from its file. Throws the reading errors; the page then
    // keeps its lines.
    void read(int i);
    // The page the window shows now (0..6), or none (any other value).
    void pageShown(int i);
    int shownPage() const { return m_shown; }
    // The user changed the page shown, which is Modified now.
    void changedByUser();
    // The session ends, and the program with it: from now on nobody is
    // asked anything, and what must be said goes to the error output.
    void sessionEnds();
    bool ending() const { return m_ending; }
    // A file of the folder was written, by PinNote or another program; an
    // empty name: any of them may have been. Only other bytes are another
    // version: a new time stamp, owner or mode is none. A page that still
    // holds what its file held takes the new version and pageReread is
    // raised. The page shown, when Modified, is merged with it (pageMerged)
    // against the text both had in common; where both changed the same
    // lines the user's stand, and the other version is kept aside under
    // the next free ".BAK" name and told of.
    //
    // A sync tool's conflict copy of a page (conflictCopyOf) is merged into
    // the page the same way, once the sync has settled (CopySettleMs),
    // against the text the page had in common with its file when the copy
    // was written; merged whole, it goes to the recovery folder, else it
    // stays and the user is told.
    void changedOnDisk(const QString& name);
    // Page i's file may have changed since it was last looked at: taken in
    // as changedOnDisk does, before the page is written.
    void catchUp(int i);
    // The conflict copies noticed so far, merged now.
    void mergeConflictCopies();

    // Whether the save of page i needs to know if the editor shows one of
    // its current lines wrapped: only a page still as read from its file
    // would then not write that file back as it was.
    bool asksForWraps(int i) const;
    // The save point's write: page i, which holds the editor's lines now, to
    // its file, after what must be kept of the file is kept under the next
    // free ".BAK" name: a file that would not come back as it was read, a
    // version that another program wrote, anything that is no regular file.
    // wraps: the editor showed one of the page's old lines wrapped. Throws
    // the platform's errors; then the page stays Modified. On success
    // Modified is false.
    void write(int i, bool wraps);

    // Where a failed save happened; each has its own rule for what is said.
    enum class SaveFailedAt {
        Pause,        // the idle save, or the one before a large paste
        Leaving,      // a switch of page
        Deactivation, // another window or program became active
        Closing,      // the window closes
        SessionAsks,  // the session asks its programs to save
        SessionEnds,  // the session ends, and the program with it
    };
    // What the window does after a failure: nothing, or say message (in a
    // box, or, at a pause, in a notice); at closing, refuse to close once.
    struct FailureReport {
        QString message;
        bool tell = false;
        bool refuseClose = false;
    };
    // The save of the page shown failed with this message. The page's text
    // goes to a recovery file (not every time: see QuietRescueMs), and to
    // the error output at the session's end or when nothing could keep it.
    FailureReport saveFailed(SaveFailedAt where, const QString& failure);

    // --- notices

    // The notice still to be given when page i is next shown, if it still
    // applies; empty when none. Given once: taking it forgets it.
    QString takeNotice(int i);
    // The user saw it (clicked it away): it is not given again.
    void noticeRead(int i);

    // The text PinNote and page i's file last had in common: the file's
    // lines as last read or written. None while it never could be read.
    const std::optional<TStringList>& lastInCommon(int i) const { return m_page[std::size_t(i)].inCommon; }
    // The texts page i and its file had in common lately, oldest first,
    // each with the time its file got it (ns since the epoch, as file times
    // are).
    struct Version {
        TStringList lines;
        std::int64_t sinceNs = 0;
    };
    const std::deque<Version>& versions(int i) const { return m_page[std::size_t(i)].versions; }
    // When the save of the page shown is due (on the clock), or -1.
    qint64 saveDueAt() const;

    // Writes text to the error output, "PinNote: " before it.
    void printError(const QString& text) const;

Q_SIGNALS:
    // The changed page shown is due to save itself: after a pause in
    // typing (canWait: a moment later is as good), or at once (at the
    // bound on lost typing, or to let a conflict copy go).
    void saveDue(bool canWait);
    // Page i took a version that another program wrote.
    void pageReread(int i);
    // The page shown, changed here, is to show lines now, a merge with
    // another version: the edits lead from the lines it shows to them.
    void pageMerged(int i, const TStringList& lines, const LineEdits& edits);
    // Something the user is to hear of while working (another program's
    // version kept, a save that failed by itself); it went to the error
    // output as well.
    void notice(int page, const QString& text);

private:
    struct PageState {
        // Kept before the page is next written: the file could not be read,
        // or its page would not write it back.
        bool keepFile = false;
        // The page still holds its file's text as read.
        bool asRead = false;
        // The version of the file the page was read from or last written
        // as; any other was written by another program.
        FileStamp stamp;
        std::optional<TStringList> inCommon;
        // Of the bytes of the stamp's version; empty when not known.
        QByteArray digest;
        std::deque<Version> versions;
        // Its last save failed.
        bool failing = false;
        // Why the version another program wrote could not be read.
        QString unreadable;
        // A notice to give again when the page is next shown.
        QString notice;
        QString noticeKept; // applies while this is there; empty: while failing
    };
    struct Rescue {
        QString path;    // the recovery file, empty when none could be made
        QString failure; // why not
    };
    void giveNotice(int i, const QString& text, const QString& kept);
    // Shares lines' unchanged text with the version before.
    void remember(int i, TStringList& lines, std::int64_t sinceNs);
    // Whether the file now holds the bytes the page knows; then its stamp
    // is taken as the page's.
    bool sameBytes(int i, const FileStamp& onDisk);
    void mergeFromDisk(int i);
    void mergeCopy(int i, const QString& name);
    Rescue rescueShownPage();
    QString keepAfterFailedSave(const QString& failure, bool told);
    void printText() const;
    void stopSchedule();

    std::array<PageState, PageCount> m_page;
    bool m_open = false;
    int m_shown = 0;
    DirectoryWatch* m_watch = nullptr;
    Output m_output;
    ShownLines m_shownLines;

    // Conflict copies waiting for the sync to settle, and those merged or
    // told of, as they were then.
    std::array<QStringList, PageCount> m_copies;
    QTimer* m_copyTimer;
    QHash<QString, FileStamp> m_copiesSeen;

    // The idle save's schedule.
    Clock m_clock;
    QElapsedTimer m_monotonic;
    QTimer* m_saveTimer;
    int m_idleMs = IdleSaveMs;
    int m_latestMs = LatestSaveMs;
    qint64 m_firstUnsaved = -1;
    qint64 m_lastChange = -1;

    // Of the last rescue: its page, text, file and time.
    int m_rescuedPage = -1;
    TStringList m_rescuedLines;
    QString m_rescuedPath;
    qint64 m_rescuedAt = -1;

    // What has been said already.
    bool m_pauseReported = false; // a failed idle save, until a save works
    QString m_reportedFailure;    // of the last failed save point a box told of
    bool m_closeRefused = false;
    bool m_ending = false; // the session is over: nobody to ask
};
