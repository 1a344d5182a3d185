// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "ModalHelper.h"

#include "platform/TForm.h"

#include <QTest>

// The helper that answers dialogs in the other tests must neither hang a
// failing test nor act in a later one.
class tst_ModalHelper : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void actsOnTheDialogInsideItsLoop();
    void watchForADialogThatNeverCame();
    void watchEndsWithItsTest();
    void failedCheckClosesTheDialog();
    void dialogLeftOpenIsClosed();
};

namespace {
bool lateCallback = false;

int showForm(TForm& form)
{
    form.setClientSize(40, 30);
    return form.ShowModal();
}
} // namespace

void tst_ModalHelper::actsOnTheDialogInsideItsLoop()
{
    TForm form;
    whenModal<TForm>([&](TForm* shown) {
        QCOMPARE(shown, &form);
        shown->setModalResult(mrYes);
    });
    int result = 0;
    QVERIFY_MODAL(result = showForm(form));
    QCOMPARE(result, mrYes);
}

void tst_ModalHelper::watchForADialogThatNeverCame()
{
    whenModal<TForm>([](TForm* shown) {
        lateCallback = true;
        shown->setModalResult(mrYes);
    });
}

// The watch of the previous test must not answer this test's dialog.
void tst_ModalHelper::watchEndsWithItsTest()
{
    TForm form;
    QTimer::singleShot(100, &form, [&] { form.setModalResult(mrNo); });
    QCOMPARE(showForm(form), mrNo);
    QVERIFY(!lateCallback);
}

// Fails on purpose; run on its own by the test "modal_failure_ends_test",
// which expects this failure, the dialog closed and nothing after it.
void tst_ModalHelper::failedCheckClosesTheDialog()
{
    if (!qEnvironmentVariableIsSet("PINNOTE_DELIBERATE_FAILURE"))
        QSKIP("fails on purpose; run by modal_failure_ends_test");
    TForm form;
    whenModal<TForm>([](TForm*) { QFAIL("deliberate failure inside the dialog"); });
    QVERIFY_MODAL(showForm(form));
    qWarning("the test went on after the failure");
}

// Fails on purpose; run on its own by "modal_left_open_ends_test".
void tst_ModalHelper::dialogLeftOpenIsClosed()
{
    if (!qEnvironmentVariableIsSet("PINNOTE_DELIBERATE_FAILURE"))
        QSKIP("fails on purpose; run by modal_left_open_ends_test");
    TForm form;
    whenModal<TForm>([](TForm*) {});
    QVERIFY_MODAL(showForm(form));
    qWarning("the test went on after the failure");
}

QTEST_MAIN(tst_ModalHelper)
#include "tst_modalhelper.moc"
