#include "CalcFixture.h"
#include "DocTypes.h"
#include "ScriptedPrompts.h"
#include "sch7/TaxData_Sch7.h"
#include "slips/SmallSlips.h"
#include "slips/TaxData_Slip_T4RSP.h"
#include <QtTest>

using namespace CalcTest;

// RRSP and PRPP contributions, pension splitting and the Canada workers
// benefit through the whole calculation: what the slips give the forms and
// what the forms give the T1. Figures worked by hand from the 2024 forms.
class TestCalcSavings : public QObject
{
    Q_OBJECT

private:
    ScriptedPrompts* prompts = nullptr;

private slots:
    void init() { prompts = new ScriptedPrompts; }
    void cleanup()
    {
        delete prompts;
        prompts = nullptr;
    }

    // 5,000 contributed with 20,000 of room: line 20800 is 5,000.
    void rrspContributionReachesLine20800()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        addT4(me)->box_14 = 50000.0;
        auto* sch7 = dynamic_cast<TaxData_Sch7*>(me.GetFormData(DocForm::Sch7, 0, true));
        QVERIFY(sch7);
        sch7->fld_ws_2 = 5000.0;
        sch7->fld_10 = 20000.0;
        me.t1()->fld_208 = 123.0;  // what the T1 held is replaced
        family->Calculate(FROM_FORM, sch7);
        QCOMPARE_MONEY(me.t1()->fld_208.value(), 5000.0);
        QCOMPARE_MONEY(sch7->fld_Unused.value(), 0.0);
    }

    void withoutSchedule7NoRrspDeduction()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        me.t1()->fld_208 = 3000.0;
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(me.t1()->fld_208.value(), 0.0);
        QVERIFY(!me.HasForm(DocForm::Sch7));
    }

    // A PRPP receipt brings Schedule 7: employee 1,200 (2024) + 300 (2025),
    // employer 2,000 on line 20810 and line 12. Limit 10,000 - 2,000 = 8,000 of
    // room for 1,500 of contributions: 20800 = 1,500.
    void prppReceiptCreatesSchedule7()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* prpp = dynamic_cast<TaxData_Slip_PRPP*>(addSlip(me, SLIP_PRPP));
        prpp->box_EmployeeAmtPriorYear = 1200.0;
        prpp->box_EmployeeAmtCurYear = 300.0;
        prpp->box_EmployerAmt = 2000.0;
        QVERIFY(family->Calculate(FROM_NONE, nullptr) > 0);  // a form was added
        auto* sch7 = dynamic_cast<TaxData_Sch7*>(me.GetFormData(DocForm::Sch7, 0, false));
        QVERIFY(sch7);
        QCOMPARE(sch7->fld_ws_prpp_2.value(), 1200.0);
        QCOMPARE(sch7->fld_ws_prpp_3.value(), 300.0);
        QCOMPARE(sch7->fld_PRPPAmt.value(), 2000.0);
        sch7->fld_10 = 10000.0;
        family->Calculate(FROM_FORM, sch7);
        QCOMPARE_MONEY(sch7->fld_After_PRPPAmt.value(), 8000.0);
        QCOMPARE_MONEY(me.t1()->fld_208.value(), 1500.0);
        QCOMPARE_MONEY(me.t1()->fld_20810.value(), 2000.0);
        // The receipt corrected: the amounts follow it down.
        prpp->box_EmployeeAmtPriorYear = 200.0;
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(sch7->fld_ws_prpp_2.value(), 200.0);
        QCOMPARE_MONEY(me.t1()->fld_208.value(), 500.0);
    }

    void rrspWithdrawalsFollowTheSlips()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* rsp = dynamic_cast<TaxData_Slip_T4RSP*>(addSlip(me, SLIP_T4RSP));
        rsp->box_27 = 10000.0;
        rsp->box_25 = 4000.0;
        family->Calculate(FROM_NONE, nullptr);
        auto* sch7 = dynamic_cast<TaxData_Sch7*>(me.GetFormData(DocForm::Sch7, 0, false));
        QVERIFY(sch7);
        QCOMPARE(sch7->fld_247.value(), 10000.0);
        QCOMPARE(sch7->fld_263.value(), 4000.0);
        sch7->fld_247 = 1.0;  // typed over: the slips win
        rsp->box_25 = 0.0;
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(sch7->fld_247.value(), 10000.0);
        QCOMPARE(sch7->fld_263.value(), 0.0);
    }

    void schedule7SurvivesTheReturnFile()
    {
        auto family = newFamily(false);
        auto* sch7 = dynamic_cast<TaxData_Sch7*>(family->primary()->GetFormData(DocForm::Sch7, 0, true));
        sch7->fld_ws_2 = 5000.0;
        sch7->fld_10 = 20000.0;
        sch7->fld_259 = 1;
        family->Calculate(FROM_FORM, sch7);
        int result = -1;
        auto back = DocTest::readBytes(DocTest::writeBytes(*family), result);
        QVERIFY(result >= 0);
        auto* read = dynamic_cast<TaxData_Sch7*>(back->primary()->GetFormData(DocForm::Sch7, 0, false));
        QVERIFY(read);
        QVERIFY(!(*read != *sch7));
        QCOMPARE(read->fld_208.value(), 5000.0);
        QVERIFY(read->fld_259.isChecked());
    }
};

QTEST_MAIN(TestCalcSavings)
#include "tst_calc_savings.moc"
