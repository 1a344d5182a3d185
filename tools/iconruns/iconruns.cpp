// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
// Writes the window icon's pictures as C++ source: for each PNG file given,
// its palette and its runs of equal pixels (see src/main/core/IconPictures.h).
// Usage: iconruns OUTPUT.cpp SIZE=FILE.png ...
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: iconruns OUTPUT.cpp SIZE=FILE.png ...\n");
        return 2;
    }
    QString out;
    QTextStream s(&out);
    s << "// Made by tools/iconruns from assets/icons; do not edit.\n"
         "#include \"main/core/IconPictures.h\"\n\n#include <iterator>\n\nnamespace {\n";
    QStringList entries;
    for (int n = 2; n < args.size(); ++n) {
        const qsizetype eq = args[n].indexOf(QLatin1Char('='));
        const int size = args[n].left(eq).toInt();
        const QString file = args[n].mid(eq + 1);
        const QImage image = QImage(file).convertToFormat(QImage::Format_ARGB32);
        if (eq < 1 || image.isNull() || image.width() != size || image.height() != size) {
            std::fprintf(stderr, "iconruns: %s is not a %d x %d picture\n", qPrintable(file), size, size);
            return 1;
        }
        QList<QRgb> palette;
        QList<int> runs; // length - 1, index
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                qsizetype index = palette.indexOf(pixel);
                if (index < 0) {
                    index = palette.size();
                    palette.append(pixel);
                }
                if (palette.size() > 256) {
                    std::fprintf(stderr, "iconruns: %s has more than 256 colours\n", qPrintable(file));
                    return 1;
                }
                if (!runs.isEmpty() && runs.last() == index && runs[runs.size() - 2] < 255)
                    ++runs[runs.size() - 2];
                else
                    runs << 0 << int(index);
            }
        s << "const QRgb palette" << size << "[] = {";
        for (qsizetype i = 0; i < palette.size(); ++i)
            s << (i % 6 ? " " : "\n    ") << "0x" << QString::number(palette[i], 16).rightJustified(8, QLatin1Char('0'))
              << "u,";
        s << "\n};\nconst unsigned char runs" << size << "[] = {";
        for (qsizetype i = 0; i < runs.size(); ++i)
            s << (i % 16 ? " " : "\n    ") << runs[i] << ",";
        s << "\n};\n";
        entries << QStringLiteral("    {%1, palette%1, int(std::size(palette%1)), runs%1, int(std::size(runs%1))},")
                       .arg(size);
    }
    s << "} // namespace\n\nconst IconPicture WindowIconPictures[] = {\n" << entries.join(QLatin1Char('\n'))
      << "\n};\nconst int WindowIconPictureCount = int(std::size(WindowIconPictures));\n";
    s.flush();
    QFile file(args[1]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out.toUtf8()) != out.toUtf8().size()) {
        std::fprintf(stderr, "iconruns: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
