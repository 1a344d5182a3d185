// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
// The yardstick: a bare Qt 6 window of 201 x 67 with a text editor, started
// the way PinNote is. Like PinNote it reads MEMO1.TXT ... MEMO7.TXT from the
// working directory, where they exist, and shows the first. With --caption
// it also shows one line of text, the captions of PinNote's tab strip in the
// strip's font: the least that a window showing any text at all pays. With
// --tabs a stock tab bar below the editor switches between the pages
// (Alt+1 ... Alt+7, as in PinNote), putting each into the editor.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTabBar>

int main(int argc, char** argv)
{
    const bool caption = argc > 1 && qstrcmp(argv[1], "--caption") == 0;
    const bool tabs = argc > 1 && qstrcmp(argv[1], "--tabs") == 0;
    QApplication app(argc, argv);
    QString pages[7];
    for (int i = 0; i < 7; ++i) {
        QFile f(QStringLiteral("MEMO%1.TXT").arg(i + 1));
        if (f.open(QIODevice::ReadOnly))
            pages[i] = QString::fromUtf8(f.readAll()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(201, 67);
    auto* editor = new QPlainTextEdit(&window);
    editor->setGeometry(0, 0, 201, caption || tabs ? 49 : 67);
    if (tabs) {
        auto* bar = new QTabBar(&window);
        for (int i = 0; i < 7; ++i)
            bar->addTab(QString::number(i + 1));
        bar->setGeometry(0, 49, 201, 18);
        QObject::connect(bar, &QTabBar::currentChanged, editor, [editor, &pages](int i) {
            editor->setPlainText(pages[i]);
            editor->setFocus();
        });
        for (int i = 0; i < 7; ++i) {
            auto* key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i)), &window);
            QObject::connect(key, &QShortcut::activated, bar, [bar, i] { bar->setCurrentIndex(i); });
        }
    }
    if (caption) {
        auto* label = new QLabel(QStringLiteral(" 1  2  3  4  5  6  7  ***"), &window);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(11);
        label->setFont(font);
        label->setGeometry(0, 49, 201, 18);
    }
    editor->setPlainText(pages[0]);
    editor->setFocus();
    window.show();
    return app.exec();
}
