// The yardstick: a bare Qt 6 window of 201 x 67 with a text editor, started
// the way PinNote is.
#include <QApplication>
#include <QPlainTextEdit>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(201, 67);
    auto* editor = new QPlainTextEdit(&window);
    editor->setGeometry(0, 0, 201, 67);
    editor->setFocus();
    window.show();
    return app.exec();
}
