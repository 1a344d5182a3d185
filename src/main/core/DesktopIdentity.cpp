#include "main/core/DesktopIdentity.h"

#include <QGuiApplication>
#include <QIcon>

void applyDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QLatin1String(AppId));
    // Linked into the program, so the window has its icon without a theme
    // lookup at start.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}
