// The slips beyond the T4 family as a user meets them in the return view:
// added from the slips menu, typed box by box, the return's lines following.
#include "FormReturnView.h"
#include "Form_Return.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include "TaxData_T1New.h"
#include "slips/TaxData_Slip_T5.h"
#include "widgets/DoubleLineEdit.h"
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// Types into an amount box of the shown page and leaves it, as a user does.
bool typeInto(QWidget* page, const char* box, const char* text)
{
    auto* edit = page->findChild<DoubleLineEdit*>(QLatin1String(box));
    if (!edit || !edit->isEnabled() || edit->isReadOnly())
        return false;
    edit->setText(QLatin1String(text));
    edit->setModified(true);
    emit edit->editingFinished();
    return true;
}
} // namespace

class TestSlipsView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The Tremblay couple's return open in the view, Jean shown.
    std::unique_ptr<FormReturnView> openTremblay()
    {
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &path);
        return std::make_unique<FormReturnView>(family, path, 1, 10, nullptr);
    }

private slots:
    // Jean Tremblay gets a T5: 500 of bank interest and 1,000 of eligible
    // dividends, which the payer prints grossed up in box 25.
    // By hand, 2024: taxable eligible dividends 1,000 x 1.38 = 1,380.00;
    //  - line 12100 rises by the 500.00 of interest (box 13 = 500.00);
    //  - line 12000 rises by 1,380.00; line 12010 (other than eligible) stays;
    //  - federal dividend tax credit, line 40425: 15.0198 % x 1,380.00
    //    = 207.27324 -> 207.27.
    void t5InterestAndDividendsReachTheT1()
    {
        ScriptedPrompts prompts;
        std::unique_ptr<FormReturnView> owner = openTremblay();
        Form_Return& view = *owner->form();
        TaxData_T1New& t1 = *view.family()->primary()->t1();
        const double interest = t1.fld_121.value();
        const double dividends = t1.fld_12000.value();
        const double other = t1.fld_12010.value();
        const double credit = t1.fld_40425.value();
        view.addTaxSlip(SLIP_T5);
        auto* t5 = dynamic_cast<TaxData_Slip_T5*>(view.currentObject());
        QVERIFY(t5);
        QCOMPARE(view.tabForm()->count(), 1);
        QWidget* page = view.tabForm()->widget(0);

        QVERIFY(!typeInto(page, "box_13", "999"));  // the sum, not typed
        QVERIFY(typeInto(page, "box_9909", "500"));
        QCOMPARE(page->findChild<DoubleLineEdit*>(QStringLiteral("box_13"))->text(),
                 DoubleLineEdit::format(500.0, 2));
        QCOMPARE(page->findChild<DoubleLineEdit*>(QStringLiteral("box_13_percent"))->text(),
                 DoubleLineEdit::format(500.0, 2));
        QCOMPARE(t1.fld_121.value(), interest + 500.0);

        QVERIFY(typeInto(page, "box_24", "1000"));
        QVERIFY(typeInto(page, "box_25", "1380"));
        QVERIFY(typeInto(page, "box_26", "207.27"));
        QCOMPARE(t1.fld_12000.value(), dividends + 1380.0);
        QCOMPARE(t1.fld_12010.value(), other);
        QCOMPARE(credit, 0.0);
        QCOMPARE(t1.fld_40425.value(), 207.27);
        QCOMPARE(page->findChild<DoubleLineEdit*>(QStringLiteral("box_25_percent"))->text(),
                 DoubleLineEdit::format(1380.0, 2));
    }

    // Half the slip claimed (a joint account): the claimed parts are halved and
    // the return takes the claimed interest. By hand: 500 x 50 % = 250.00.
    void t5ShareHalvesTheClaimedParts()
    {
        ScriptedPrompts prompts;
        std::unique_ptr<FormReturnView> owner = openTremblay();
        Form_Return& view = *owner->form();
        TaxData_T1New& t1 = *view.family()->primary()->t1();
        const double interest = t1.fld_121.value();
        view.addTaxSlip(SLIP_T5);
        QWidget* page = view.tabForm()->widget(0);
        QVERIFY(typeInto(page, "box_9910", "500"));
        QVERIFY(typeInto(page, "box_percent", "50"));
        QCOMPARE(page->findChild<DoubleLineEdit*>(QStringLiteral("box_9910_percent"))->text(),
                 DoubleLineEdit::format(250.0, 2));
        QCOMPARE(t1.fld_121.value(), interest + 250.0);
        QVERIFY(typeInto(page, "box_percent", "150"));  // held within 0 to 100
        QCOMPARE(page->findChild<DoubleLineEdit*>(QStringLiteral("box_percent"))->value(), 100.0);
    }

    // A T3 and a T5007 join the return; "Delete this slip" on the T5007's
    // page removes that slip only, and the return is worked out again without
    // it. By hand: T5007 box 11 of 7,200 -> line 14500 = 7,200.00, back to what
    // it was once the slip is gone; T3 box 26 of 300 stays on line 13000.
    void t3AndT5007AddedAndOneDeleted()
    {
        ScriptedPrompts prompts;
        std::unique_ptr<FormReturnView> owner = openTremblay();
        Form_Return& view = *owner->form();
        IndividualTaxData& jean = *view.family()->primary();
        TaxData_T1New& t1 = *jean.t1();
        const std::size_t slips = jean.slips.size();
        const double assistance = t1.fld_145.value();
        const double other = t1.fld_130.value();

        view.addTaxSlip(SLIP_T3);
        QVERIFY(typeInto(view.tabForm()->widget(0), "box_26", "300"));
        QCOMPARE(t1.fld_130.value(), other + 300.0);
        view.addTaxSlip(SLIP_T5007);
        QWidget* page = view.tabForm()->widget(0);
        QVERIFY(typeInto(page, "box_11", "7200"));
        QCOMPARE(jean.slips.size(), slips + 2);
        QCOMPARE(t1.fld_145.value(), assistance + 7200.0);

        page->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        QCOMPARE(jean.slips.size(), slips + 1);
        QCOMPARE(view.tabForm()->count(), 0);
        QCOMPARE(t1.fld_145.value(), assistance);
        QCOMPARE(t1.fld_130.value(), other + 300.0);
    }
};

QTEST_MAIN(TestSlipsView)
#include "tst_slips_view.moc"
