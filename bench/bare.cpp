// The yardstick: a bare Qt 6 window of 201 x 67 with a text editor, started
// the way PinNote is. Like PinNote it reads MEMO1.TXT ... MEMO7.TXT from the
// working directory, where they exist, and shows the first.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

int main(int argc, char** argv)
{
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
    editor->setGeometry(0, 0, 201, 67);
    editor->setPlainText(pages[0]);
    editor->setFocus();
    window.show();
    return app.exec();
}
