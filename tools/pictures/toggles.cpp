// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
// Draws the LED check box and radio button in each of their states, as the
// controls themselves paint them, into a picture three times the size:
//   picture_toggles docs/toggles.png
#include "controls/Toggler.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Lays out labelled sample controls in columns and photographs them one by one. Each sample holds
// a caption, a function that builds its control under a given parent, and whether it should have
// the focus. The main function creates a control on a hidden-platform sheet, places and shows it,
// lets pending events run, copies its image into the picture and deletes it before the next. The
// finished picture is then enlarged and saved.
struct Sample {
    QString caption;
    std::function<TRadioCheckBase*(QWidget*)> make;
    bool focused = false;
};

// The new box belongs to the parent, but main deletes it early, which also takes it off the
// parent's list of children.
TLEDCheckBox* box(QWidget* parent, TCheckBoxState state, TColor lit = clRed, TColor unlit = clMaroon)
{
    auto* b = new TLEDCheckBox(parent);
    b->SetLitColor(lit);
    b->SetUnlitColor(unlit);
    b->SetState(state);
    return b;
}

TLEDRadioButton* radio(QWidget* parent, bool checked, TLEDShape shape = shCircle,
                       TColor lit = clRed, TColor unlit = clMaroon)
{
    auto* r = new TLEDRadioButton(parent);
    r->SetShape(shape);
    r->SetLitColor(lit);
    r->SetUnlitColor(unlit);
    r->SetChecked(checked);
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    // Checked before QApplication is built, as that removes the arguments it recognises. Exit code
    // 2 means wrong usage, 1 a picture that could not be saved.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    // Must come before QApplication, which picks its platform plugin when constructed; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const std::vector<std::vector<Sample>> columns{
        {
            {"Unchecked", [](QWidget* p) { return box(p, cbUnchecked); }},
            {"Checked", [](QWidget* p) { return box(p, cbChecked); }},
            {"Grayed", [](QWidget* p) { return box(p, cbGrayed); }},
            {"Disabled", [](QWidget* p) { auto* b = box(p, cbChecked); b->setEnabled(false); return b; }},
            {"Focused", [](QWidget* p) { return box(p, cbChecked); }, true},
        },
        {
            {"Unchecked", [](QWidget* p) { return radio(p, false); }},
            {"Checked", [](QWidget* p) { return radio(p, true); }},
            {"Disabled", [](QWidget* p) { auto* r = radio(p, true); r->setEnabled(false); return r; }},
            {"Focused", [](QWidget* p) { return radio(p, true); }, true},
        },
        {
            {"Memo Colour", [](QWidget* p) { return box(p, cbChecked, clYellow, clGray); }},
            {"Center Memo", [](QWidget* p) { return box(p, cbUnchecked, clRed, clGray); }},
            {"Analogue", [](QWidget* p) { return radio(p, true, shSquare, clLime, clGray); }},
            {"Digital", [](QWidget* p) { return radio(p, false, shSquare, clLime, clGray); }},
        },
    };

    constexpr int cellWidth = 97;
    constexpr int cellHeight = 25;
    constexpr int margin = 6;
    QWidget sheet;
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(colorToRgb(clBtnFace)));
    palette.setColor(QPalette::WindowText, Qt::black);
    // Controls created on the sheet later inherit this palette and the font set below.
    sheet.setPalette(palette);
    TFont font;
    font.setName("Arial");
    font.setHeight(-11);
    sheet.setFont(font.toQFont());
    // Three columns give 3 * (97 + 6) + 6 = 315 by 5 * 25 + 12 = 137 pixels. The 5 is the length
    // of the longest column and must grow with it, or further samples fall outside the picture.
    sheet.resize(int(columns.size()) * (cellWidth + margin) + margin, 5 * cellHeight + 2 * margin);
    sheet.show();
    // A control gets the keyboard focus only in an active window, so the focused samples depend on
    // this.
    QApplication::setActiveWindow(&sheet);

    QImage picture(sheet.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels; the sheet's own background colour makes the gaps match
    // the controls.
    picture.fill(QColor(colorToRgb(clBtnFace)));
    QPainter painter(&picture);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (std::size_t r = 0; r < columns[c].size(); ++r) {
            const Sample& s = columns[c][r];
            TRadioCheckBase* control = s.make(&sheet);
            control->setCaption(s.caption);
            // The second sample of the third column lands at x = 6 + 2 * 103 = 212, y = 6 + 25 =
            // 31.
            control->setGeometry(margin + int(c) * (cellWidth + margin), margin + int(r) * cellHeight,
                                 cellWidth, cellHeight);
            // A child added to a parent that is already visible stays hidden until shown itself.
            control->show();
            if (s.focused)
                control->setFocus();
            // Delivers the pending show and focus events before the control is grabbed.
            QApplication::processEvents();
            // The picture has the sheet's size, so a position on the sheet is also the position in
            // the picture.
            painter.drawPixmap(control->pos(), control->grab());
            delete control;
        }
    }
    painter.end();
    // Fast transformation does not blend: each pixel becomes a sharp 3 x 3 block, giving 945 x
    // 411.
    const QImage large = picture.scaled(picture.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The file name's suffix selects the image format, so an unknown suffix fails here too.
    if (!large.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
