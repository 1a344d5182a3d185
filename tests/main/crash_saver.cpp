// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
// Saves pages through the main window as fast as it can, for a harness
// that kills it with SIGKILL at random moments (crash_saves.py). Version g
// goes to page g % 7; after each save, g is written to the output.

#include "main/FPinNote.h"
#include "platform/TApplication.h"
#include "platform/TMemo.h"
#include "platform/TTabSet.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

namespace {
// Mirrored by the harness: lines of different counts, so a torn write
// can't pass for a whole version.
QStringList versionLines(long g)
{
    QStringList lines;
    const long count = 1 + (g * 37) % 23;
    for (long k = 0; k < count; ++k)
        lines.append(QStringLiteral("p%1 v%2 l%3").arg(g % PageCount).arg(g).arg(k));
    return lines;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    Application()->setTitle(QStringLiteral("PinNote"));
    Application()->setErrorReporter([](const QString&, const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::_Exit(3);
    });
    TPinNoteForm form;
    const char ready[] = "ready\n";
    if (::write(1, ready, sizeof ready - 1) < 0)
        return 2;
    for (long g = std::atol(argv[1]);; ++g) {
        form.TabSet->setTabIndex(int(g % PageCount));
        form.Memo->setLines(versionLines(g));
        form.FormDeactivate();
        const QByteArray done = QByteArray::number(qlonglong(g)) + '\n';
        if (::write(1, done.constData(), size_t(done.size())) < 0)
            return 2;
    }
}
