// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "main/core/PageFile.h"

#include "platform/core/Errors.h"
#include "platform/core/TStream.h"

#include <QCryptographicHash>
#include <QFile>
#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

QString PageFileName(int i) { return QStringLiteral("MEMO%1.TXT").arg(i + 1); }

TStringList readPageLines(const QByteArray& bytes, bool* whole)
{
    // The scans go through memchr, which reads many bytes a step: start-up
    // reads all seven pages before the window first paints.
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();

    // A NUL or Ctrl-Z ends the text. A Ctrl-Z that merely ends the file, as
    // old editors wrote it, loses nothing.
    qsizetype end = size;
    if (const void* nul = std::memchr(data, '\0', size_t(end)))
        end = static_cast<const char*>(nul) - data;
    if (const void* eof = std::memchr(data, '\x1A', size_t(end)))
        end = static_cast<const char*>(eof) - data;
    const QByteArray raw = bytes.left(end);
    bool cut = end < size && !(end == size - 1 && data[end] == '\x1A');

    for (qsizetype at = 0; at < end;) {
        const void* lf = std::memchr(data + at, '\n', size_t(end - at));
        const qsizetype lineEnd = lf ? static_cast<const char*>(lf) - data : end;
        if (lineEnd - at >= MaxBytesWithoutLf)
            throw EStringListError(QCoreApplication::translate("Errors", "Line too long"));
        at = lineEnd + 1;
    }

    // A byte order mark stays a character, so the file's bytes come back.
    const QString text = isValidUtf8(raw)
        ? QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)(raw)
        : decodeWindows1252(raw);
    TStringList lines;
    const auto append = [&](const QChar* from, qsizetype length) {
        QString line(from, length);
        if (length > MaxLineLength) {
            QString capped = capLine(line);
            cut = cut || capped.size() < line.size();
            line = std::move(capped);
        }
        lines.append(std::move(line));
    };
    // Lines end at CR LF, LF or CR. Both searches are Qt's vectorised ones,
    // and each is run again only once the line passes what it found.
    const QChar* const chars = text.constData();
    const QStringView view(text);
    const qsizetype n = text.size();
    const auto next = [&](char16_t c, qsizetype from) {
        const qsizetype at = view.indexOf(QChar(c), from);
        return at < 0 ? n : at;
    };
    qsizetype nextLf = next(u'\n', 0);
    qsizetype nextCr = next(u'\r', 0);
    qsizetype start = 0;
    while (start < n) {
        if (nextLf < start)
            nextLf = next(u'\n', start);
        if (nextCr < start)
            nextCr = next(u'\r', start);
        const qsizetype stop = std::min(nextLf, nextCr);
        append(chars + start, stop - start);
        start = stop == nextCr && nextLf == stop + 1 ? stop + 2 : stop + 1;
    }
    if (whole)
        *whole = !cut;
    return lines;
}

QByteArray pageFileBytes(const TStringList& lines)
{
    if (lines.isEmpty())
        return {};
    // One text and one conversion, rather than one of each a line.
    QString text = lines.join(QStringLiteral("\r\n"));
    text += QStringLiteral("\r\n");
    return text.toUtf8();
}

LoadedPage loadPageFile(const QString& fileName)
{
    const FileContents file = readRegularFile(fileName, MaxPageFileBytes);
    LoadedPage page;
    try {
        page.lines = readPageLines(file.bytes, &page.whole);
    } catch (const EStringListError& e) {
        throw EStringListError(e.message(), fileName);
    }
    page.whole = page.whole && file.complete;
    page.stamp = file.stamp;
    if (file.complete)
        page.digest = pageDigest(file.bytes);
    return page;
}

FileStamp savePageFile(const TStringList& lines, const QString& fileName, QByteArray* digest)
{
    const QByteArray bytes = pageFileBytes(lines);
    TFileStream file(fileName, TFileStream::fmCreate);
    file.write(bytes.constData(), int(bytes.size()));
    const FileStamp stamp = file.commit();
    if (digest)
        *digest = pageDigest(bytes);
    return stamp;
}

QByteArray pageDigest(const QByteArray& bytes)
{
    // Most pages of a start are empty, and the hash's set-up costs more
    // than its work: the digest of no bytes is known.
    if (bytes.isEmpty()) {
        static const char none[] = "\x0e\x57\x51\xc0\x26\xe5\x43\xb2\xe8\xab\x2e\xb0\x60\x99\xda\xa1"
                                   "\xd1\xe5\xdf\x47\x77\x8f\x77\x87\xfa\xab\x45\xcd\xf1\x2f\xe3\xa8";
        return QByteArray::fromRawData(none, sizeof none - 1);
    }
    // BLAKE2b takes a third of SHA-256's time in Qt's own code: 20 ms for
    // a 10 MB page, which every save and every load pays.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

int conflictCopyOf(const QString& fileName)
{
    // Matched by hand, as the names of interrupted saves are: no regular
    // expression engine for a look at each file the folder gets.
    const QString name = fileName.section(QLatin1Char('/'), -1);
    if (name.size() < 10 || !name.startsWith(QLatin1String("MEMO")) || !name.endsWith(QLatin1String(".TXT")))
        return -1;
    const char16_t digit = name.at(4).unicode();
    if (digit < u'1' || digit > u'7')
        return -1;
    const QStringView rest = QStringView(name).mid(5, name.size() - 9);
    const auto digits = [](QStringView s) {
        return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (rest.startsWith(u".sync-conflict-")) {
        // YYYYMMDD-HHMMSS-DEVICE
        const QStringView stamp = rest.mid(15);
        if (stamp.size() < 17 || !digits(stamp.left(8)) || stamp.at(8) != u'-' || !digits(stamp.mid(9, 6))
            || stamp.at(15) != u'-')
            return -1;
        const QStringView device = stamp.mid(16);
        const bool letters = std::all_of(device.begin(), device.end(), [](QChar c) {
            return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        });
        return letters ? digit - u'1' : -1;
    }
    if (!rest.startsWith(u" ("))
        return -1;
    QStringView inner = rest.mid(2);
    // A further copy of the same name: " (2)" at its end.
    if (inner.endsWith(u')')) {
        const qsizetype open = inner.lastIndexOf(u" (");
        if (open > 0 && digits(inner.mid(open + 2, inner.size() - open - 3)))
            inner = inner.left(open);
    }
    if (!inner.endsWith(u')'))
        return -1;
    inner.chop(1);
    if (inner.contains(u'(') || inner.contains(u')'))
        return -1;
    return inner.startsWith(u"conflicted copy") || inner.contains(u"'s conflicted copy") ? digit - u'1' : -1;
}

void createEmptyPageFile(const QString& fileName)
{
    // Only a name that holds nothing: O_EXCL passes no link, not even one
    // that leads nowhere.
    if (leadsThroughForeignLink(fileName))
        throw EFCreateError(fileName, foreignLinkReason());
    const int fd = ::open(QFile::encodeName(fileName).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        throw EFCreateError(fileName, systemReason(errno));
    ::close(fd);
}

bool LinesEqual(const TStringList& A, const TStringList& B)
{
    if (A.size() != B.size())
        return false;
    for (qsizetype k = 0; k < A.size(); ++k)
        if (A.at(k) != B.at(k))
            return false;
    return true;
}

void CopyLines(TStringList& Dest, const TStringList& Source)
{
    Dest.reserve(Dest.size() + Source.size());
    for (qsizetype k = 0; k < Source.size(); ++k)
        Dest.append(Source.at(k));
}
