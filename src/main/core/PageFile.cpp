#include "main/core/PageFile.h"

#include "platform/core/Errors.h"
#include "platform/core/TStream.h"

#include <QFile>
#include <QStringDecoder>

QString PageFileName(int i) { return QStringLiteral("MEMO%1.TXT").arg(i + 1); }

TStringList readPageLines(const QByteArray& bytes, bool* whole)
{
    // A NUL or Ctrl-Z ends the text. A Ctrl-Z that merely ends the file, as
    // old editors wrote it, loses nothing.
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\0' && bytes[end] != '\x1A')
        ++end;
    const QByteArray raw = bytes.left(end);
    bool cut = end < bytes.size() && !(end == bytes.size() - 1 && bytes[end] == '\x1A');

    qsizetype run = 0;
    for (const char ch : raw) {
        run = ch == '\n' ? 0 : run + 1;
        if (run >= MaxBytesWithoutLf)
            throw EStringListError(QStringLiteral("Line too long"));
    }

    // A byte order mark stays a character, so the file's bytes come back.
    const QString text = isValidUtf8(raw)
        ? QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)(raw)
        : decodeWindows1252(raw);
    TStringList lines;
    const auto append = [&](const QString& line) {
        QString capped = capLine(line);
        cut = cut || capped.size() < line.size();
        lines.append(std::move(capped));
    };
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        append(text.mid(start));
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
    return page;
}

FileStamp savePageFile(const TStringList& lines, const QString& fileName)
{
    const QByteArray bytes = pageFileBytes(lines);
    TFileStream file(fileName, TFileStream::fmCreate);
    file.write(bytes.constData(), int(bytes.size()));
    return file.commit();
}

void createEmptyPageFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw EFCreateError(fileName, f.errorString());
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
