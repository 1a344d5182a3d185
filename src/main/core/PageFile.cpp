#include "main/core/PageFile.h"

#include "platform/core/Errors.h"
#include "platform/core/TStream.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

QString PageFileName(int i) { return QStringLiteral("MEMO%1.TXT").arg(i + 1); }

TStringList readPageLines(const QByteArray& bytes)
{
    // A NUL or Ctrl-Z ends the text.
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\0' && bytes[end] != '\x1A')
        ++end;
    const QByteArray raw = bytes.left(end);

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
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(capLine(text.mid(start, i - start)));
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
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
        throw EFOpenError(fileName, f.errorString());
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw EReadError(fileName, f.errorString());
    try {
        lines = readPageLines(bytes);
    } catch (const EStringListError& e) {
        throw EStringListError(e.message(), fileName);
    }
}

namespace {
void writeFileDurably(const QString& fileName, const QByteArray& bytes)
{
    TFileStream file(fileName, TFileStream::fmCreate);
    file.write(bytes.constData(), int(bytes.size()));
    file.commit();
}
} // namespace

void savePageFile(const TStringList& lines, const QString& fileName)
{
    writeFileDurably(fileName, pageFileBytes(lines));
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
    for (qsizetype k = 0; k < Source.size(); ++k)
        Dest.append(Source.at(k));
}

QString keepUnreadableFile(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        return {};
    QString backup = fileName + QStringLiteral(".BAK");
    for (int n = 1; QFileInfo::exists(backup) || QFileInfo(backup).isSymLink(); ++n)
        backup = fileName + QStringLiteral(".BAK.%1").arg(n);
    QFile original(fileName);
    if (!original.open(QIODevice::ReadOnly))
        throw EFOpenError(fileName, original.errorString());
    const QByteArray bytes = original.readAll();
    if (original.error() != QFileDevice::NoError)
        throw EReadError(fileName, original.errorString());
    writeFileDurably(backup, bytes);
    return backup;
}
