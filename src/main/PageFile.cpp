/*
 * Reads and writes note pages as text files of lines. Loading takes the whole file, decodes it as
 * UTF-8 if all of it is valid and as Windows-1252 otherwise, and splits it into lines. Saving
 * joins the lines again and writes UTF-8 in either case, so a Windows-1252 page changes its
 * encoding when it is next saved. Failures to open, read or write a page leave as exceptions. Page
 * saves and backup copies go through the same durable write.
 */
#include "main/PageFile.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <fcntl.h>
#include <unistd.h>

// i counts from 0 but the names from 1: page 0 is MEMO1.TXT.
QString PageFileName(int i) { return QStringLiteral("MEMO%1.TXT").arg(i + 1); }

bool isValidUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        unsigned char lo = 0x80, hi = 0xBF; // bounds of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                lo = 0xA0; // no overlong forms
            else if (c == 0xED)
                hi = 0x9F; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F; // nothing above U+10FFFF
        } else {
            return false;
        }
        // The lead byte and its extra followers must all be there. A Windows-1252 "café" ends in
        // the byte E9, which asks for two more when only itself is left (1 <= 2), so the text is
        // not UTF-8.
        if (n - i <= extra)
            return false;
        if (p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (int k = 2; k <= extra; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

QString decodeWindows1252(const QByteArray& bytes)
{
    // 0x80..0x9F; the five unassigned bytes keep their own code points.
    static constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    QString s;
    s.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Outside 0x80..0x9F a byte is its own code point. Byte 0x93 takes high[19], the opening
        // quote U+201C.
        s.append(QChar(b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b)));
    }
    return s;
}

TStringList readPageLines(const QByteArray& bytes)
{
    // A NUL or Ctrl-Z ends the text.
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\0' && bytes[end] != '\x1A')
        ++end;
    const QByteArray raw = bytes.left(end);

    qsizetype run = 0;
    for (const char ch : raw) {
        // Counts bytes since the last LF, before decoding. A CR does not reset the count, although
        // it ends a line further down.
        run = ch == '\n' ? 0 : run + 1;
        if (run >= MaxBytesWithoutLf)
            throw EStringListError(QStringLiteral("Line too long"));
    }

    // A byte order mark stays a character, so the file's bytes come back.
    const QString text = isValidUtf8(raw)
        ? QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)(raw)
        : decodeWindows1252(raw);
    TStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(capLine(text.mid(start, i - start)));
        // CR LF is one line end, while a lone CR or LF is one too: "a\r\nb\rc" gives a, b and c.
        // Without the skip an empty line would follow a.
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Just an unterminated last line is left to add. Text ending in a line end gets no extra empty
    // line, so what pageFileBytes writes reads back with the same number of lines.
    if (start < n)
        lines.append(capLine(text.mid(start)));
    return lines;
}

QByteArray pageFileBytes(const TStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

void loadPageFile(TStringList& lines, const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(fileName);
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw EReadError();
    // Assigned last: when opening, reading or splitting throws, the caller's lines are unchanged.
    lines = readPageLines(bytes);
}

namespace {
// After the rename, so that the new name survives a crash as well.
void syncDirectoryOf(const QString& fileName)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(fileName).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Done as far as possible and not reported: the new file is already in place, so a failure
    // here must not look like a failed save.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

namespace {
// Through a temporary file in the same directory, flushed to disk and then
// renamed over the old file: a failed write leaves the old file whole.
void writeFileDurably(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        throw EFCreateError(fileName);
    // The order matters: flush() hands Qt's buffer to the descriptor, and fsync() covers just what
    // has arrived there. Both come before commit() renames the file.
    if (f.write(bytes) != bytes.size() || !f.flush() || ::fsync(f.handle()) != 0) {
        f.cancelWriting();
        throw EWriteError();
    }
    if (!f.commit())
        throw EWriteError();
    syncDirectoryOf(fileName);
}
} // namespace

void savePageFile(const TStringList& lines, const QString& fileName)
{
    writeFileDurably(fileName, pageFileBytes(lines));
}

void createEmptyPageFile(const QString& fileName)
{
    QFile f(fileName);
    // NewOnly makes the open fail when the file exists, so a page with text is never emptied here.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw EFCreateError(fileName);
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
    // Appends without clearing: a Dest of two lines and a Source of three make five.
    for (qsizetype k = 0; k < Source.size(); ++k)
        Dest.append(Source.at(k));
}

// Copies the file and leaves the original where it is. Returns the copy's name, or an empty string
// when there is no file to keep.
QString keepUnreadableFile(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        return {};
    QString backup = fileName + QStringLiteral(".BAK");
    // Takes the first free name: .BAK, then .BAK.1, .BAK.2 and so on, so earlier copies survive.
    // exists() follows links and is false for a dangling one, hence the second test.
    for (int n = 1; QFileInfo::exists(backup) || QFileInfo(backup).isSymLink(); ++n)
        backup = fileName + QStringLiteral(".BAK.%1").arg(n);
    QFile original(fileName);
    if (!original.open(QIODevice::ReadOnly))
        throw EFOpenError(fileName);
    const QByteArray bytes = original.readAll();
    if (original.error() != QFileDevice::NoError)
        throw EReadError();
    writeFileDurably(backup, bytes);
    return backup;
}
