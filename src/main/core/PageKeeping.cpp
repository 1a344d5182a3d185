// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "main/core/PageKeeping.h"

#include "main/core/PageMerge.h"
#include "main/core/Recovery.h"
#include "platform/core/DirectoryWatch.h"
#include "platform/core/Errors.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <cstdio>

namespace {
bool nameTaken(const QString& name)
{
    const QFileInfo info(name);
    return info.exists() || info.isSymLink();
}
} // namespace

PageKeeping::PageKeeping(QObject* parent)
    : QObject(parent), m_copyTimer(new QTimer(this)), m_saveTimer(new QTimer(this))
{
    m_copyTimer->setSingleShot(true);
    m_copyTimer->setObjectName(QStringLiteral("ConflictCopies"));
    connect(m_copyTimer, &QTimer::timeout, this, &PageKeeping::mergeConflictCopies);
    m_monotonic.start();
    m_clock = [this] { return m_monotonic.elapsed(); };
    m_output = [](const QString& text) {
        const QByteArray bytes = text.toLocal8Bit();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        std::fflush(stderr);
    };
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setObjectName(QStringLiteral("IdleSave"));
    connect(m_saveTimer, &QTimer::timeout, this, [this] {
        // At the bound on lost typing the save waits for nothing.
        const bool atBound = m_firstUnsaved >= 0 && m_clock() >= m_firstUnsaved + m_latestMs;
        m_firstUnsaved = -1;
        Q_EMIT saveDue(!atBound);
    });
}

PageKeeping::~PageKeeping() = default;

void PageKeeping::setClock(Clock clock) { m_clock = std::move(clock); }

void PageKeeping::setSaveTimes(int idleMs, int latestMs)
{
    m_idleMs = idleMs;
    m_latestMs = latestMs;
}

void PageKeeping::setErrorOutput(Output output) { m_output = std::move(output); }

void PageKeeping::setShownLines(ShownLines lines) { m_shownLines = std::move(lines); }

void PageKeeping::printError(const QString& text) const
{
    m_output(QStringLiteral("PinNote: ") + text + QLatin1Char('\n'));
}

QStringList PageKeeping::open()
{
    m_open = true;
    QStringList failures;
    QStringList names;
    for (int i = 0; i < PageCount; ++i) {
        const QString name = PageFileName(i);
        names.append(name);
        try {
            if (!fileStamp(name).exists)
                createEmptyPageFile(name);
            read(i);
        } catch (const std::exception& e) {
            Pages[std::size_t(i)].clear();
            m_page[std::size_t(i)].keepFile = fileStamp(name).exists;
            failures.append(messageOf(e));
        }
    }
    // What an interrupted save left beside a page goes, to the recovery
    // folder when it holds other text than the page.
    const LeftoverSaves leftovers = clearLeftoverSaves(names);
    for (const QString& rescued : leftovers.rescued)
        printError(tr("an interrupted save is kept in %1").arg(rescued));
    failures += leftovers.failures;
    m_watch = new DirectoryWatch(QDir::currentPath(), this);
    connect(m_watch, &DirectoryWatch::fileWritten, this, &PageKeeping::changedOnDisk);
    return failures;
}

void PageKeeping::close()
{
    stopSchedule();
    for (TStringList& page : Pages)
        page = TStringList();
    m_open = false;
}

void PageKeeping::read(int i)
{
    PageState& page = m_page[std::size_t(i)];
    const QString name = PageFileName(i);
    page.stamp = fileStamp(name); // also when the read fails
    LoadedPage loaded = loadPageFile(name);
    Pages[std::size_t(i)] = std::move(loaded.lines);
    page.keepFile = !loaded.whole;
    page.asRead = true;
    page.stamp = loaded.stamp;
    page.digest = loaded.digest;
    remember(i, Pages[std::size_t(i)], loaded.stamp.modifiedNs);
    page.inCommon = Pages[std::size_t(i)];
}

namespace {
// The lines a page shares with its version before take that version's
// text, so that the versions kept hold each unchanged line once: a page's
// lines come new from the editor or the file at every save or read, and 32
// copies of a big page would otherwise stay. What is alike at the start
// and at the end is shared; the lines between are the change. Returns
// whether the two are alike throughout.
bool shareUnchangedLines(TStringList& lines, const TStringList& before)
{
    const qsizetype common = std::min(lines.size(), before.size());
    const auto share = [&](qsizetype k, qsizetype b) {
        if (!lines.at(k).isSharedWith(before.at(b)))
            lines[k] = before.at(b);
    };
    qsizetype head = 0;
    for (; head < common && lines.at(head) == before.at(head); ++head)
        share(head, head);
    if (head == lines.size() && head == before.size())
        return true;
    for (qsizetype tail = 1; tail <= common - head; ++tail) {
        const qsizetype k = lines.size() - tail;
        const qsizetype b = before.size() - tail;
        if (lines.at(k) != before.at(b))
            break;
        share(k, b);
    }
    return false;
}
} // namespace

// A version both had in common, since the time its file got it: an own
// save's time, or the time another program (a sync tool, on behalf of its
// author) gave the file, but never before the version it followed.
void PageKeeping::remember(int i, TStringList& lines, std::int64_t sinceNs)
{
    std::deque<Version>& versions = m_page[std::size_t(i)].versions;
    if (!versions.empty()) {
        if (shareUnchangedLines(lines, versions.back().lines))
            return;
        sinceNs = std::max(sinceNs, versions.back().sinceNs + 1);
    }
    versions.push_back({lines, sinceNs});
    while (versions.size() > KeptVersions)
        versions.pop_front();
}

bool PageKeeping::sameBytes(int i, const FileStamp& onDisk)
{
    PageState& page = m_page[std::size_t(i)];
    if (!onDisk.regular || page.digest.isEmpty() || onDisk.size != page.stamp.size)
        return false;
    try {
        const FileContents file = readRegularFile(PageFileName(i), MaxPageFileBytes);
        if (!file.complete || pageDigest(file.bytes) != page.digest)
            return false;
        page.stamp = file.stamp;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void PageKeeping::pageShown(int i) { m_shown = i; }

void PageKeeping::sessionEnds() { m_ending = true; }

void PageKeeping::changedByUser()
{
    // The next failure of a save point is news again.
    m_reportedFailure.clear();
    const qint64 now = m_clock();
    if (m_firstUnsaved < 0)
        m_firstUnsaved = now;
    m_lastChange = now;
    const qint64 due = std::min(m_lastChange + m_idleMs, m_firstUnsaved + m_latestMs);
    m_saveTimer->start(int(std::max<qint64>(0, due - now)));
}

qint64 PageKeeping::saveDueAt() const
{
    if (!m_saveTimer->isActive())
        return -1;
    return std::min(m_lastChange + m_idleMs, m_firstUnsaved + m_latestMs);
}

// Whatever its outcome, a save attempt stands for the pending idle save:
// the schedule starts anew with the next change.
void PageKeeping::stopSchedule()
{
    m_saveTimer->stop();
    m_firstUnsaved = -1;
}

void PageKeeping::changedOnDisk(const QString& name)
{
    if (!m_open)
        return;
    if (const int copyOf = conflictCopyOf(name); copyOf >= 0) {
        if (!m_copies[std::size_t(copyOf)].contains(name))
            m_copies[std::size_t(copyOf)].append(name);
        m_copyTimer->start(CopySettleMs);
        return;
    }
    if (name.isEmpty()) {
        // Events were lost: conflict copies may have come too.
        for (const QString& entry : QDir().entryList(QDir::Files | QDir::System))
            if (const int copyOf = conflictCopyOf(entry); copyOf >= 0 && !m_copies[std::size_t(copyOf)].contains(entry)) {
                m_copies[std::size_t(copyOf)].append(entry);
                m_copyTimer->start(CopySettleMs);
            }
    }
    for (int i = 0; i < PageCount; ++i) {
        if (!name.isEmpty() && name != PageFileName(i))
            continue;
        // A copy that waited for its page file to come back.
        if (!m_copies[std::size_t(i)].isEmpty())
            m_copyTimer->start(CopySettleMs);
        PageState& page = m_page[std::size_t(i)];
        // Our own save, or a version already known.
        const FileStamp onDisk = fileStamp(PageFileName(i));
        if (onDisk == page.stamp || sameBytes(i, onDisk))
            continue;
        if (i == m_shown && Modified) {
            // Without the user's lines, the save keeps the other version.
            if (m_shownLines && page.inCommon)
                mergeFromDisk(i);
            continue;
        }
        try {
            read(i);
        } catch (const std::exception& e) {
            // Unreadable now: the page keeps its text, and a file its bytes
            // when the page is next written.
            page.keepFile = page.stamp.regular;
            page.unreadable = messageOf(e);
            continue;
        }
        page.unreadable.clear();
        Q_EMIT pageReread(i);
    }
}

void PageKeeping::catchUp(int i) { changedOnDisk(PageFileName(i)); }

// The page shown was changed here and its file elsewhere.
void PageKeeping::mergeFromDisk(int i)
{
    PageState& page = m_page[std::size_t(i)];
    const QString name = PageFileName(i);
    LoadedPage theirs;
    try {
        theirs = loadPageFile(name);
    } catch (const std::exception&) {
        return; // kept aside at the save, as anything unreadable
    }
    const TStringList mine = m_shownLines();
    const PageMerge merge = mergePages(*page.inCommon, mine, theirs.lines);
    QString kept;
    if (merge.conflict) {
        try {
            kept = keepAside(name);
        } catch (const std::exception&) {
            return; // the save tries again, and says why when it can't
        }
    }
    page.stamp = theirs.stamp;
    page.digest = theirs.digest;
    page.keepFile = !theirs.whole && kept.isEmpty();
    page.asRead = false;
    page.unreadable.clear();
    Pages[std::size_t(i)] = theirs.lines;
    remember(i, Pages[std::size_t(i)], theirs.stamp.modifiedNs);
    page.inCommon = Pages[std::size_t(i)];
    if (!merge.edits.empty())
        Q_EMIT pageMerged(i, merge.lines, merge.edits);
    // What is left to save is what the merge kept of the user's changes.
    Modified = merge.lines != theirs.lines;
    if (!Modified)
        stopSchedule();
    if (!kept.isEmpty())
        giveNotice(i, tr("%1 was changed by another program. That version is kept as %2.")
                          .arg(absolutePath(name), absolutePath(kept)),
                   kept);
}

void PageKeeping::mergeConflictCopies()
{
    if (!m_open)
        return;
    for (int i = 0; i < PageCount; ++i) {
        // Syncthing moves the page file aside as the copy, then puts the
        // other version in its place: that one comes first.
        if (m_copies[std::size_t(i)].isEmpty() || !fileStamp(PageFileName(i)).regular)
            continue;
        catchUp(i);
        for (const QString& name : std::exchange(m_copies[std::size_t(i)], QStringList()))
            mergeCopy(i, name);
    }
}

void PageKeeping::mergeCopy(int i, const QString& name)
{
    // Only a regular file, never through another user's link.
    const FileStamp stamp = fileStamp(name);
    if (!stamp.regular)
        return;
    if (const auto seen = m_copiesSeen.constFind(name); seen != m_copiesSeen.cend() && *seen == stamp)
        return;
    m_copiesSeen.insert(name, stamp);
    const QString path = absolutePath(name);
    const QString pagePath = absolutePath(PageFileName(i));
    LoadedPage copy;
    try {
        copy = loadPageFile(name);
    } catch (const std::exception& e) {
        giveNotice(i, tr("%1, another version of %2 from a sync, cannot be read: %3. It stays where it is.")
                          .arg(path, pagePath, messageOf(e)),
                   name);
        return;
    }
    // The text in common when the copy's version was written: the copy of
    // one of PinNote's own saves goes against the text before that save.
    const std::deque<Version>& versions = m_page[std::size_t(i)].versions;
    const auto base = std::find_if(versions.rbegin(), versions.rend(),
                                   [&](const Version& v) { return v.sinceNs < stamp.modifiedNs; });
    if (base == versions.rend()) {
        giveNotice(i, tr("%1 is another version of %2 from a sync, older than what PinNote read of it. "
                                     "It stays where it is.")
                          .arg(path, pagePath),
                   name);
        return;
    }
    const bool shown = i == m_shown && m_shownLines;
    const TStringList mine = shown ? m_shownLines() : Pages[std::size_t(i)];
    const PageMerge merge = mergePages(base->lines, mine, copy.lines);
    QString failure;
    if (merge.lines != mine) {
        if (shown) {
            Q_EMIT pageMerged(i, merge.lines, merge.edits);
            Modified = true;
            // Saved at once, so that the copy can go.
            Q_EMIT saveDue(false);
            if (Modified)
                failure = tr("the note could not be saved");
        } else {
            const TStringList before = std::exchange(Pages[std::size_t(i)], merge.lines);
            try {
                write(i, false);
            } catch (const std::exception& e) {
                Pages[std::size_t(i)] = before;
                failure = messageOf(e);
            }
        }
    }
    if (!failure.isEmpty()) {
        giveNotice(i, tr("%1 is another version of %2 from a sync: %3. It stays where it is.")
                          .arg(path, pagePath, failure),
                   name);
        return;
    }
    if (merge.conflict) {
        giveNotice(i, tr("%1 is another version of %2 from a sync, which changed the same lines. "
                                     "It stays where it is.")
                          .arg(path, pagePath),
                   name);
        return;
    }
    try {
        const QString moved = moveToRecovery(name);
        m_copiesSeen.remove(name);
        printError(tr("%1 is merged into %2 and kept in %3").arg(path, pagePath, moved));
    } catch (const std::exception& e) {
        printError(messageOf(e));
    }
}

bool PageKeeping::asksForWraps(int i) const
{
    const PageState& page = m_page[std::size_t(i)];
    return page.asRead && !page.keepFile;
}

void PageKeeping::write(int i, bool wraps)
{
    PageState& page = m_page[std::size_t(i)];
    const QString name = PageFileName(i);
    const bool shown = i == m_shown;
    if (shown)
        stopSchedule();
    page.asRead = false;
    const FileStamp onDisk = fileStamp(name);
    const bool changedElsewhere = onDisk.regular && onDisk != page.stamp && !sameBytes(i, onDisk);
    // A directory, a FIFO, a device or a socket that took the name since:
    // moved out of the way, as at start, so that the page is a file again.
    const bool noFile = onDisk.exists && !onDisk.regular;
    QString kept;
    try {
        if (page.keepFile || wraps || changedElsewhere || noFile) {
            kept = keepAside(name);
            page.keepFile = false;
            page.stamp = onDisk; // that version is kept now
        }
        page.stamp = savePageFile(Pages[std::size_t(i)], name, &page.digest);
    } catch (...) {
        page.failing = true;
        throw;
    }
    if (shown) {
        Modified = false;
        m_reportedFailure.clear();
        m_pauseReported = false;
    }
    page.failing = false;
    remember(i, Pages[std::size_t(i)], page.stamp.modifiedNs);
    page.inCommon = Pages[std::size_t(i)];
    const QString unreadable = std::exchange(page.unreadable, QString());
    if (kept.isEmpty())
        return;
    if (!unreadable.isEmpty() && !noFile)
        giveNotice(i, tr("%1 was changed by another program: %2. That version is kept as %3.")
                          .arg(absolutePath(name), unreadable, absolutePath(kept)),
                   kept);
    else if (changedElsewhere)
        giveNotice(i, tr("%1 was changed by another program. That version is kept as %2.")
                          .arg(absolutePath(name), absolutePath(kept)),
                   kept);
    else if (noFile)
        giveNotice(i, tr("%1 was not a regular file. It is kept as %2.")
                          .arg(absolutePath(name), absolutePath(kept)),
                   kept);
}

void PageKeeping::giveNotice(int i, const QString& text, const QString& kept)
{
    PageState& page = m_page[std::size_t(i)];
    page.notice = text;
    page.noticeKept = kept;
    // Also on the error output: a save on the way out leaves no time to
    // show it, and a notice that goes by itself must be found again.
    printError(text);
    Q_EMIT notice(i, text);
}

QString PageKeeping::takeNotice(int i)
{
    if (i < 0 || i >= PageCount)
        return {};
    PageState& page = m_page[std::size_t(i)];
    const bool applies = page.noticeKept.isEmpty() ? page.failing : nameTaken(page.noticeKept);
    QString text = applies ? page.notice : QString();
    page.notice.clear();
    return text;
}

void PageKeeping::noticeRead(int i)
{
    if (i >= 0 && i < PageCount)
        m_page[std::size_t(i)].notice.clear();
}

PageKeeping::FailureReport PageKeeping::saveFailed(SaveFailedAt where, const QString& failure)
{
    FailureReport report;
    // Only a page shown is saved; nothing else can fail.
    if (m_shown < 0 || m_shown >= PageCount) {
        report.message = failure;
        return report;
    }
    switch (where) {
    case SaveFailedAt::Pause: {
        // Said once: a save that keeps failing must not be told every time
        // the user pauses. A save that works makes it news again.
        const bool told = !m_pauseReported;
        report.message = keepAfterFailedSave(failure, told);
        if (told) {
            m_pauseReported = true;
            report.tell = true;
            giveNotice(m_shown, report.message, QString());
        }
        break;
    }
    case SaveFailedAt::Leaving:
        report.message = keepAfterFailedSave(failure, true);
        report.tell = true;
        break;
    case SaveFailedAt::Deactivation: {
        // Once for each failure: the box it brings takes the focus and gives
        // it back, which would otherwise be a save point failing again, and
        // again. The next change of the text makes it news again.
        const bool told = failure != m_reportedFailure;
        report.message = keepAfterFailedSave(failure, told);
        if (told) {
            m_reportedFailure = failure;
            report.tell = true;
        }
        break;
    }
    case SaveFailedAt::Closing: {
        // Refused at most once, and only when the text could be kept
        // nowhere: otherwise the note is in a recovery file, the message
        // says where, and the window closes.
        const Rescue rescue = rescueShownPage();
        if (rescue.path.isEmpty() && !m_closeRefused && !m_ending) {
            m_closeRefused = true;
            report.refuseClose = true;
            report.tell = true;
            report.message = failure + QLatin1Char('\n') + rescue.failure
                + tr("\nThe note is still in the window. Closing it again ends PinNote without it.");
            break;
        }
        Modified = false;
        if (rescue.path.isEmpty())
            printText();
        const QString whereKept = rescue.path.isEmpty()
            ? rescue.failure + tr("\nThe text of the note went to the error output.")
            : tr("The note is kept in %1").arg(rescue.path);
        if (m_ending) {
            printError(failure);
            printError(whereKept);
            break;
        }
        report.tell = true;
        report.message = failure + QLatin1Char('\n') + whereKept;
        break;
    }
    case SaveFailedAt::SessionAsks:
    case SaveFailedAt::SessionEnds: {
        // No one may be left to answer a box: the error output and a
        // recovery file hold the text.
        const Rescue rescue = rescueShownPage();
        printError(failure);
        printText();
        if (!rescue.path.isEmpty())
            printError(tr("the note is kept in %1").arg(rescue.path));
        else
            printError(rescue.failure);
        // The session may go on after it asked; at its end the page is done.
        if (where == SaveFailedAt::SessionEnds)
            Modified = false;
        break;
    }
    }
    return report;
}

PageKeeping::Rescue PageKeeping::rescueShownPage()
{
    Rescue rescue;
    // After the failed save the page holds the editor's lines.
    const TStringList& lines = Pages[std::size_t(m_shown)];
    // The same text twice (a logout's save, then its quit) is one rescue.
    if (m_rescuedPage == m_shown && lines == m_rescuedLines) {
        rescue.path = m_rescuedPath;
        return rescue;
    }
    try {
        rescue.path = writeRecoveryFile(lines, absolutePath(PageFileName(m_shown)));
        m_rescuedPage = m_shown;
        m_rescuedLines = lines;
        m_rescuedPath = rescue.path;
        m_rescuedAt = m_clock();
    } catch (const std::exception& e) {
        rescue.failure = messageOf(e);
    }
    return rescue;
}

QString PageKeeping::keepAfterFailedSave(const QString& failure, bool told)
{
    // What is told shows the text as it is now; unnoticed failures, one
    // after each pause in typing, would otherwise leave a file each.
    if (!told && m_rescuedAt >= 0 && m_clock() - m_rescuedAt <= QuietRescueMs)
        return failure;
    const Rescue rescue = rescueShownPage();
    // Mostly for the same reason as the save (a full disk): the text is
    // still in the window, and the failure is what the user must hear of.
    if (rescue.path.isEmpty())
        return failure;
    return failure + tr("\nThe note is kept in %1").arg(rescue.path);
}

void PageKeeping::printText() const
{
    printError(tr("the text of %1 follows:").arg(absolutePath(PageFileName(m_shown))));
    m_output(Pages[std::size_t(m_shown)].join(QLatin1Char('\n')) + QLatin1Char('\n'));
}
