// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "ModalHelper.h"
#include "PinNoteFixture.h"

#include "dialogs/Fauthors.h"
#include "dialogs/Finfo.h"
#include "main/FConfDlg.h"
#include "platform/Sound.h"
#include "platform/Stacking.h"
#include "platform/TBitBtn.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/TTabSet.h"
#include "platform/core/DataFiles.h"
#include "prefs/FOptions.h"

#include <QBuffer>
#include <QPushButton>
#include <QTest>

// The Info and Authors dialogs with and without their picture and sound
// files, each test in a notes folder of its own and with an empty folder in
// place of the project's own copies.
class tst_Dialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void escapeEndsAsOkDoes_data();
    void escapeEndsAsOkDoes();
    void focusMarkFromOpening_data();
    void focusMarkFromOpening();
    void infoWithoutPictureShowsRedNotice();
    void infoPictureAtNaturalSizeClipped();
    void folderPictureWinsOverProjectCopy_data();
    void folderPictureWinsOverProjectCopy();
    void authorsPhotoFillsItsBoxScaled();
    void authorsLaughsAtOpeningAndOnEveryMove();
    void brokenPictureIsReportedAndDialogOpens_data();
    void brokenPictureIsReportedAndDialogOpens();
    void buttonsOpenDialogsAndRestoreStacking_data();
    void buttonsOpenDialogsAndRestoreStacking();

private:
    // Replaced by a new folder in init(), which also deletes the folder of the test before. It
    // stays empty unless a test puts files in it.
    std::unique_ptr<QTemporaryDir> m_project;
    // One entry for each sound reported to the observer, in order. A sound whose file was not
    // found counts too, as an empty string.
    QStringList m_played;
};

namespace {

// Encodes the image in memory: the buffer writes into bytes, so the result can go to disk as a
// complete bitmap file.
QByteArray bmp(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QImage filled(QSize size, QColor color)
{
    // A QImage made from a size has undefined pixels until it is filled.
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Four quadrants of distinct colours, to see a picture scaled.
QImage quadrants(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // The halves come from integer division: at 300 x 300 column 149 is still left and column 150
    // right; at 139 x 110 the right half starts at column 69 and the lower one at row 55.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y,
                                y < size.height() / 2 ? (x < size.width() / 2 ? Qt::red : Qt::green)
                                                      : (x < size.width() / 2 ? Qt::blue : Qt::yellow));
    return image;
}

// Renders the widget afresh on each call, so this checks what is painted and not just which
// picture was loaded. p counts from the widget's own top left corner.
QColor at(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

using Factory = std::function<std::unique_ptr<TForm>(QWidget*)>;

} // namespace

// Runs before each test function and, for those with data, before each row, so no row sees the
// files or sounds of another.
void tst_Dialogs::init()
{
    m_project = std::make_unique<QTemporaryDir>();
    setProjectDataDirs({m_project->path()});
    m_played.clear();
    // The observer captures this and is held outside the object, so cleanup() has to take it away
    // again.
    setSoundObserver([this](const QString& name) { m_played.append(name); });
}

// Also runs after a failed check, so the process-wide observer and folder list never outlast the
// test that set them.
void tst_Dialogs::cleanup()
{
    setSoundObserver({});
    setProjectDataDirs({});
}

void tst_Dialogs::layout_data()
{
    // The rows hold factories instead of dialogs because the data function runs before init() of
    // its rows, when there is neither a fixture nor an owner form yet.
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("ok");
    QTest::addColumn<QString>("okCaption");

    // The blank at the end of the caption counts: the comparison is exact.
    QTest::newRow("info") << Factory([](QWidget* o) { return std::make_unique<TInfoBox>(o); })
                          << "Information PinNote " << QSize(560, 428) << QRect(240, 388, 77, 27) << "Ok";
    QTest::newRow("authors") << Factory([](QWidget* o) { return std::make_unique<TAuthorBox>(o); }) << "Authors"
                             << QSize(450, 381) << QRect(186, 346, 77, 27) << "&Ok";
}

void tst_Dialogs::layout()
{
    QFETCH(Factory, make);
    PinNoteFixture fx;
    auto f = fx.form();
    // The order of the locals matters. They are destroyed in reverse, so the dialog goes before
    // the form that is its parent, which would otherwise delete it a second time, and the fixture
    // goes last.
    auto d = make(f.get());
    QTEST(d->windowTitle(), "caption");
    QTEST(d->size(), "client");
    QVERIFY(isTopmost(d.get()));
    QCOMPARE(d->parentWidget(), f.get());
    auto* ok = d->findChild<TBitBtn*>(QStringLiteral("OKButton"));
    QVERIFY(ok);
    QTEST(ok->geometry(), "ok");
    QTEST(ok->text(), "okCaption");

    // Shown, the OK button has the focus and Enter ends the dialog with OK.
    int result = -1;
    // Has to be set up before ShowModal(), which does not return until the dialog ends; the
    // helper's timer fires from inside that loop.
    whenModal<TForm>([&](TForm* shown) {
        QCOMPARE(shown->focusWidget(), ok);
        QTest::keyClick(shown, Qt::Key_Return);
    });
    result = d->ShowModal();
    QCOMPARE(result, mrOk);
    QVERIFY(fx.errors.isEmpty());
}

void tst_Dialogs::escapeEndsAsOkDoes_data()
{
    QTest::addColumn<Factory>("make");
    QTest::newRow("info") << Factory([](QWidget* o) { return std::make_unique<TInfoBox>(o); });
    QTest::newRow("authors") << Factory([](QWidget* o) { return std::make_unique<TAuthorBox>(o); });
}

void tst_Dialogs::escapeEndsAsOkDoes()
{
    QFETCH(Factory, make);
    PinNoteFixture fx;
    auto f = fx.form();
    auto d = make(f.get());
    // The key goes to the control with the focus, as from a real keyboard, so the button gets
    // Escape before the dialog does.
    whenModal<TForm>([&](TForm* shown) { QTest::keyClick(shown->focusWidget(), Qt::Key_Escape); });
    // Starts at a value other than the one expected, so mrOk can only have come from ShowModal().
    int result = mrNone;
    QVERIFY_MODAL(result = d->ShowModal());
    QCOMPARE(result, mrOk);
    QVERIFY(fx.errors.isEmpty());
}

// The control that has the focus when a dialog opens shows it at once, not
// only after a key has moved the focus.
void tst_Dialogs::focusMarkFromOpening_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("focused");
    // The names are looked up with case: this dialog has OkButton, while Info and Authors have
    // OKButton.
    QTest::newRow("Options: Ok") << Factory([](QWidget* o) { return std::make_unique<TOptionsDialog>(o); })
                                 << "OkButton";
    QTest::newRow("Confirm: Yes") << Factory([](QWidget* o) { return std::make_unique<TConfirmDlg>(o); })
                                  << "YesBtn";
    QTest::newRow("Info: OK") << Factory([](QWidget* o) { return std::make_unique<TInfoBox>(o); }) << "OKButton";
    QTest::newRow("Authors: OK") << Factory([](QWidget* o) { return std::make_unique<TAuthorBox>(o); })
                                 << "OKButton";
}

void tst_Dialogs::focusMarkFromOpening()
{
    QFETCH(Factory, make);
    QFETCH(QString, focused);
    PinNoteFixture fx;
    auto f = fx.form();
    auto d = make(f.get());
    auto* button = d->findChild<QWidget*>(focused);
    QVERIFY(button);
    whenModal<TForm>([&](TForm* shown) {
        QCOMPARE(shown->focusWidget(), button);
        // Taken before any key is sent, since a key press could itself bring out the mark. The
        // second grab, without focus, is the reference: if both are equal, nothing was drawn for
        // the focus.
        const QImage opened = button->grab().toImage();
        button->clearFocus();
        const QImage unfocused = button->grab().toImage();
        QVERIFY2(opened != unfocused, "no focus mark at opening");
        // Without this the helper would fail the test after its grace time of 2000 ms, as the
        // checks leave the dialog open.
        shown->close();
    });
    QVERIFY_MODAL(d->ShowModal());
    QVERIFY(fx.errors.isEmpty());
}

void tst_Dialogs::infoWithoutPictureShowsRedNotice()
{
    PinNoteFixture fx;
    auto f = fx.form();
    TInfoBox d(f.get());
    QVERIFY(d.Image->picture().isNull());
    // The dialog is never shown here, so isVisible() would be false for every child. isVisibleTo()
    // asks whether the label would appear if the dialog did.
    QVERIFY(d.Label12->isVisibleTo(&d));
    QCOMPARE(d.Label12->caption(), QStringLiteral("Can't find INFO.BMP "));
    QCOMPARE(d.Label12->geometry(), QRect(228, 204, 124, 16));
    QCOMPARE(d.Label12->labelFont().color(), clRed);
    // Red text on white where the picture would be.
    const QImage shot = d.grab(d.Label12->geometry()).toImage();
    bool red = false;
    // Both loops stop at the first pure red pixel; blended shades at the edges of the letters do
    // not count.
    for (int y = 0; y < shot.height() && !red; ++y)
        for (int x = 0; x < shot.width() && !red; ++x)
            red = shot.pixelColor(x, y) == QColor(255, 0, 0);
    QVERIFY(red);
    QCOMPARE(shot.pixelColor(shot.width() - 1, shot.height() - 1), QColor(Qt::white));
}

void tst_Dialogs::infoPictureAtNaturalSizeClipped()
{
    PinNoteFixture fx;
    // Wider and taller than its 250 x 240 box.
    fx.write("INFO.BMP", bmp(quadrants(QSize(300, 300))));
    auto f = fx.form();
    TInfoBox d(f.get());
    QVERIFY(!d.Label12->isVisibleTo(&d));
    QCOMPARE(d.Image->geometry(), QRect(156, 129, 250, 240));
    // The loaded picture keeps its full size; only the painting is cut to the box.
    QCOMPARE(d.Image->picture().size(), QSize(300, 300));
    // Natural size from the box's top left: the quadrants' corner at
    // (150, 150) lies inside the box, the picture's far edges outside.
    QCOMPARE(at(d.Image, QPoint(149, 149)), QColor(Qt::red));
    QCOMPARE(at(d.Image, QPoint(150, 149)), QColor(Qt::green));
    QCOMPARE(at(d.Image, QPoint(149, 150)), QColor(Qt::blue));
    // The last pixel of the box. If the picture were shrunk to fit, the colours would meet near
    // (125, 120), and (149, 149) above would already be yellow.
    QCOMPARE(at(d.Image, QPoint(249, 239)), QColor(Qt::yellow));
    QVERIFY(fx.errors.isEmpty());
}

void tst_Dialogs::folderPictureWinsOverProjectCopy_data()
{
    QTest::addColumn<bool>("inFolder");
    QTest::addColumn<bool>("inProject");
    QTest::addColumn<QColor>("shown"); // invalid: no picture

    QTest::newRow("both: the notes folder's") << true << true << QColor(Qt::red);
    QTest::newRow("only the project's copy") << false << true << QColor(Qt::blue);
    QTest::newRow("only the notes folder's") << true << false << QColor(Qt::red);
    QTest::newRow("neither") << false << false << QColor();
}

void tst_Dialogs::folderPictureWinsOverProjectCopy()
{
    QFETCH(bool, inFolder);
    QFETCH(bool, inProject);
    QFETCH(QColor, shown);
    PinNoteFixture fx;
    // The files have to be in place before the dialogs are constructed, as the pictures are looked
    // for during construction. Red marks the notes folder's file and blue the project's copy, so
    // one pixel tells which was loaded.
    for (const char* name : {"INFO.BMP", "AUTHORS.BMP"}) {
        if (inFolder)
            fx.write(QLatin1String(name), bmp(filled(QSize(8, 8), Qt::red)));
        if (inProject) {
            // Local to this block, so it is closed and its data flushed before a dialog reads the
            // file. The form further down is a different f.
            QFile f(QDir(m_project->path()).filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bmp(filled(QSize(8, 8), Qt::blue)));
        }
    }
    auto f = fx.form();
    TInfoBox info(f.get());
    TAuthorBox authors(f.get());
    // Only the row without files has an invalid colour. A null picture has no pixel to compare, so
    // the test ends here after checking both notices.
    if (!shown.isValid()) {
        QVERIFY(info.Image->picture().isNull());
        QVERIFY(authors.AuthorsPhoto->picture().isNull());
        QVERIFY(info.Label12->isVisibleTo(&info));
        QVERIFY(authors.Label5->isVisibleTo(&authors));
        return;
    }
    QCOMPARE(info.Image->picture().pixelColor(0, 0), shown);
    QCOMPARE(authors.AuthorsPhoto->picture().pixelColor(0, 0), shown);
    QVERIFY(!info.Label12->isVisibleTo(&info));
    QVERIFY(!authors.Label5->isVisibleTo(&authors));
}

void tst_Dialogs::authorsPhotoFillsItsBoxScaled()
{
    PinNoteFixture fx;
    // Half the box's size: stretched to fill it.
    fx.write("AUTHORS.BMP", bmp(quadrants(QSize(139, 110))));
    auto f = fx.form();
    TAuthorBox d(f.get());
    QVERIFY(!d.Label5->isVisibleTo(&d));
    // The geometry checked next is therefore relative to the panel, not to the dialog.
    QCOMPARE(d.AuthorsPhoto->parentWidget(), d.Panel1);
    QCOMPARE(d.AuthorsPhoto->geometry(), QRect(14, 14, 278, 221));
    // The four points lie two pixels inside the corners of the 278 x 221 box, clear of the
    // blending where colours meet. A picture left at 139 x 110 would not reach the last three.
    QCOMPARE(at(d.AuthorsPhoto, QPoint(2, 2)), QColor(Qt::red));
    QCOMPARE(at(d.AuthorsPhoto, QPoint(275, 2)), QColor(Qt::green));
    QCOMPARE(at(d.AuthorsPhoto, QPoint(2, 218)), QColor(Qt::blue));
    QCOMPARE(at(d.AuthorsPhoto, QPoint(275, 218)), QColor(Qt::yellow));
}

void tst_Dialogs::authorsLaughsAtOpeningAndOnEveryMove()
{
    PinNoteFixture fx;
    fx.write("CHUCKLE.WAV", "RIFF"); // unplayable, and silent for it
    auto f = fx.form();
    TAuthorBox d(f.get());
    const QString chuckle = QDir(fx.dir.path()).filePath(QStringLiteral("CHUCKLE.WAV"));
    // The laugh is already recorded once the constructor returns, before the dialog is shown.
    QCOMPARE(m_played, QStringList{chuckle});
    // No photo loaded: the photo laughs all the same, once per move.
    QVERIFY(d.AuthorsPhoto->picture().isNull());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The two moves go to different points, so that each is a real move. With the laugh at opening
    // that makes 1 + 2 = 3 entries.
    QTest::mouseMove(d.AuthorsPhoto, QPoint(20, 20));
    QTest::mouseMove(d.AuthorsPhoto, QPoint(30, 40));
    // Mouse events may arrive only once the event loop runs, so the count is polled instead of
    // checked once.
    QTRY_COMPARE(m_played.size(), 3);
    QCOMPARE(m_played.last(), chuckle);

    // Without CHUCKLE.WAV anywhere nothing is found to play.
    QFile::remove(chuckle);
    m_played.clear();
    TAuthorBox silent(f.get());
    // The observer is still called, with an empty name: the list holds one empty string and is not
    // itself empty.
    QCOMPARE(m_played, QStringList{QString()});
    QVERIFY(fx.errors.isEmpty());
}

void tst_Dialogs::brokenPictureIsReportedAndDialogOpens_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("notice");

    QTest::newRow("info") << Factory([](QWidget* o) { return std::make_unique<TInfoBox>(o); }) << "INFO.BMP"
                          << "Label12";
    QTest::newRow("authors") << Factory([](QWidget* o) { return std::make_unique<TAuthorBox>(o); })
                             << "AUTHORS.BMP"
                             << "Label5";
}

void tst_Dialogs::brokenPictureIsReportedAndDialogOpens()
{
    QFETCH(Factory, make);
    QFETCH(QString, file);
    QFETCH(QString, notice);
    PinNoteFixture fx;
    // Starts like a bitmap but has no valid header. A missing file only brings up the notice, as
    // layout() shows by finding no errors; a file that can't be read is reported as well.
    fx.write(file, "BM this is no bitmap");
    fx.write("CHUCKLE.WAV", "RIFF");
    auto f = fx.form();
    auto d = make(f.get());
    QCOMPARE(fx.errors, QStringList{QStringLiteral("PinNote: Bitmap image is not valid: ") + fx.dir.filePath(file)});
    auto* label = d->findChild<TLabel*>(notice);
    QVERIFY(label && label->isVisibleTo(d.get()));
    // The rest of the creation handler is skipped: no laugh at opening.
    QVERIFY(m_played.isEmpty());
    whenModal<TForm>([](TForm* shown) { QTest::keyClick(shown, Qt::Key_Return); });
    QCOMPARE(d->ShowModal(), mrOk);
}

void tst_Dialogs::buttonsOpenDialogsAndRestoreStacking_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");

    QTest::newRow("Info") << "InfoButton" << "InfoBox";
    QTest::newRow("Authors") << "AuthorsButton" << "AuthorBox";
}

void tst_Dialogs::buttonsOpenDialogsAndRestoreStacking()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    PinNoteFixture fx;
    auto f = fx.form();
    f->show();
    // The helper acts only on an active window, so the form has to be active before a dialog is
    // opened from it.
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    // The tab with the two buttons, where the memo is hidden. The checks at the end make sure that
    // the dialog did not change the page.
    f->TabSet->setTabIndex(7);
    auto* b = f->findChild<QPushButton*>(button);
    // click() does nothing on a disabled button; no dialog would open and the failure would show
    // up only later.
    QVERIFY(b && b->isEnabled());

    // Filled in from the callback, because the dialog no longer exists when click() returns.
    QString opened;
    QWidget* parent = nullptr;
    whenModal<TForm>([&](TForm* shown) {
        opened = shown->objectName();
        parent = shown->parentWidget();
        // The window manager's stacking changes meanwhile.
        setTopmost(f.get(), false);
        QTest::keyClick(shown, Qt::Key_Return);
    });
    // Returns only after the dialog has ended. As the callback took the form off the top, finding
    // it topmost below means that it was put back after that.
    b->click();
    QCOMPARE(opened, dialog);
    QCOMPARE(parent, f.get());
    // Destroyed as soon as it returns, and the main window on top again.
    QVERIFY(!f->findChild<TForm*>(dialog));
    QVERIFY(isTopmost(f.get()));
    QCOMPARE(f->currentPage(), 7);
    QVERIFY(f->Memo->isHidden());
    QVERIFY(fx.errors.isEmpty());
}

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
