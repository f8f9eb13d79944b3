#include "CalcFixture.h"
#include "ScriptedPrompts.h"
#include "foreignpension/TaxData_RC267New.h"
#include "foreignpension/TaxData_RC268New.h"
#include "foreignpension/TaxData_RC269.h"
#include "foreigntax/TaxData_T2209_2036.h"
#include "foreigntax/TaxData_T626_New.h"
#include "sch7/TaxData_Sch7.h"
#include "slips/TaxData_Slip_T5.h"
#include <QtTest>

using namespace CalcTest;

namespace {
TaxData_Slip_T5* addT5(IndividualTaxData& person, double foreignIncome, double foreignTax)
{
    auto* t5 = dynamic_cast<TaxData_Slip_T5*>(addSlip(person, SLIP_T5));
    t5->box_15 = foreignIncome;
    t5->box_16 = foreignTax;
    return t5;
}

std::vector<TaxData_T2209_2036*> foreignForms(IndividualTaxData& person)
{
    std::vector<TaxData_T2209_2036*> out;
    for (STRUCT_FORMDATA_ITEM_2004* item : person.forms)
        if (auto* f = item->type == FORM_T2209 ? dynamic_cast<TaxData_T2209_2036*>(item->data) : nullptr)
            out.push_back(f);
    return out;
}

TaxData_T2209_2036* addForeignForm(IndividualTaxData& person)
{
    STRUCT_FORMDATA_ITEM_2004* item = person.NewFormDataItem(FORM_T2209, 0, true, 0, true);
    return item ? dynamic_cast<TaxData_T2209_2036*>(item->data) : nullptr;
}
} // namespace

// The foreign tax credit and the foreign pension plans through the whole
// calculation: what the slips and the T1 give the forms and what the forms
// give the T1. Figures worked by hand from the 2024 rates.
class TestCalcForeign : public QObject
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

    // A T5 with foreign interest 2,000 and foreign tax 300; the interest is on
    // line 12100 (worksheet D1) with 50,000 of other interest: 52,000 of income,
    // all taxable.
    //   federal tax 15% x 52,000 = 7,800; basic personal amount 15,705 x 15% =
    //   2,355.75; line 42900 = 5,444.25
    //   T2209 line 2 = 2,000 / 52,000 x 5,444.25 = 209.39; line 3 = least of
    //   300, 209.39 and 5,444.25; line 40500 = 209.39
    void slipWithForeignTaxGivesTheFederalCredit()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        addT5(me, 2000.0, 300.0);
        TaxData_T1New& t1 = *me.t1();
        addOtherInterest(me, 50000.0);
        QVERIFY(family->Calculate(FROM_NONE, nullptr) > 0);  // the slip brought a T2209
        family->Calculate(FROM_NONE, nullptr);
        const auto forms = foreignForms(me);
        QCOMPARE(int(forms.size()), 1);
        TaxData_T2209_2036& f = *forms.front();
        QCOMPARE(f.m_ws431.fld_ws_1_fromslip.value(), 300.0);
        QCOMPARE(f.m_ws433.fld_ws_nbincome_fromslip.value(), 2000.0);
        QVERIFY(!f.m_slipAmountsEntered);
        QCOMPARE_MONEY(t1.fld_429.value(), 5444.25);
        QCOMPARE_MONEY(f.fld_2b.value(), 52000.0);
        QCOMPARE_MONEY(f.fld_2c.value(), 5444.25);
        QCOMPARE_MONEY(f.fld_2.value(), 209.39);
        QCOMPARE_MONEY(f.fld_3.value(), 209.39);
        QCOMPARE_MONEY(t1.fld_405.value(), 209.39);
        QCOMPARE_MONEY(t1.fld_431.value(), 300.0);
        QCOMPARE_MONEY(t1.fld_433.value(), 2000.0);
        // Line 40600 is line 42900 less the credit.
        QCOMPARE_MONEY(t1.fld_406.value(), 5444.25 - 209.39);
        // The T2036 inputs come from the federal part.
        QCOMPARE(f.fld_t2036_1.value(), 300.0);
        QCOMPARE(f.fld_t2036_2.value(), f.fld_3.value());
        QCOMPARE(f.fld_t2036_4b.value(), f.fld_2b.value());
        // The stand-in plug-in works out no provincial tax: no T2036 credit,
        // rather than what an earlier calculation left.
        f.fld_t2036_4c = 999.0;
        f.fld_t2036_5 = 50.0;
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(f.fld_t2036_4c.value(), 0.0);
        QCOMPARE(f.fld_t2036_5.value(), 0.0);
        // Opening the return again adds no second T2209.
        int result = -1;
        auto back = DocTest::readBytes(DocTest::writeBytes(*family), result);
        QCOMPARE(result, 0);
        QCOMPARE(int(foreignForms(*back->primary()).size()), 1);
    }

    // Tax on foreign property income above 15% is deducted on line 23200.
    // Income 55,000 (12100) with foreign income 5,000 taxed 1,000: 250 deducted.
    //   net income 54,750; tax 15% = 8,212.50 - 2,355.75 = 5,856.75 (42900)
    //   line 2 = 4,750 / 54,750 x 5,856.75 = 508.12; line 3 = 508.12
    void fifteenPercentRuleDeductsTheExcess()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_T1New& t1 = *me.t1();
        addOtherInterest(me, 55000.0);
        TaxData_T2209_2036* f = addForeignForm(me);
        QVERIFY(f);
        f->fld_bFromNonRealProperty = 1;
        f->m_ws431.fld_ws_1_other = 1000.0;
        f->m_ws433.fld_ws_nbincome_other = 5000.0;
        family->Calculate(FROM_FORM, f);
        family->Calculate(FROM_FORM, f);
        QCOMPARE_MONEY(t1.m_ws23200.fld_ws_232_unusedForeignNonBusiTax.value(), 250.0);
        QCOMPARE_MONEY(t1.fld_236.value(), 54750.0);
        QCOMPARE_MONEY(t1.fld_429.value(), 5856.75);
        QCOMPARE_MONEY(f->fld_1.value(), 750.0);
        QCOMPARE_MONEY(f->fld_2a.value(), 4750.0);
        QCOMPARE_MONEY(f->fld_2.value(), 508.12);
        QCOMPARE_MONEY(t1.fld_405.value(), 508.12);
        QCOMPARE_MONEY(t1.fld_433.value(), 4750.0);
        // A typed net income stays when overwritten: 4,750 / 60,000 x 5,856.75 = 463.66.
        f->fld_overwrite_2b = 1;
        f->fld_2b = 60000.0;
        family->Calculate(FROM_FORM, f);
        QCOMPARE(f->fld_2b.value(), 60000.0);
        QCOMPARE(f->fld_5b.value(), 60000.0);
        QCOMPARE_MONEY(t1.fld_405.value(), 463.66);
    }

    // Two countries: the second form holds the slip amounts of its country,
    // the first what the slips report beyond them; both stay current.
    void slipAmountsShareBetweenTwoForms()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_T1New& t1 = *me.t1();
        addOtherInterest(me, 50000.0);  // with the slip's 2,000: 52,000
        TaxData_Slip_T5* t5 = addT5(me, 2000.0, 300.0);
        family->Calculate(FROM_NONE, nullptr);
        TaxData_T2209_2036* second = addForeignForm(me);
        QVERIFY(second);
        second->m_ws431.fld_ws_1_fromslip = 100.0;
        second->m_ws433.fld_ws_nbincome_fromslip = 800.0;
        family->Calculate(FROM_FORM, second);
        family->Calculate(FROM_FORM, second);
        TaxData_T2209_2036* first = foreignForms(me).front();
        QVERIFY(first != second);
        QVERIFY(!first->m_slipAmountsEntered);
        QVERIFY(second->m_slipAmountsEntered);
        QCOMPARE(second->m_copyIndex, 1);
        QCOMPARE(first->m_ws431.fld_ws_1_fromslip.value(), 200.0);
        QCOMPARE(first->m_ws433.fld_ws_nbincome_fromslip.value(), 1200.0);
        QCOMPARE(second->m_ws431.fld_ws_1_fromslip.value(), 100.0);
        QCOMPARE_MONEY(t1.fld_431.value(), 300.0);
        QCOMPARE_MONEY(t1.fld_433.value(), 2000.0);
        // Line 42900 5,444.25: 1,200 / 52,000 x = 125.64 and 800 / 52,000 x = 83.76.
        QCOMPARE_MONEY(first->fld_ForeignTC.value(), 125.64);
        QCOMPARE_MONEY(second->fld_ForeignTC.value(), 83.76);
        QCOMPARE_MONEY(t1.fld_405.value(), 209.40);
        // The slip changes: the first form follows.
        t5->box_16 = 600.0;
        family->Calculate(FROM_SLIP, t5);
        QCOMPARE(first->m_ws431.fld_ws_1_fromslip.value(), 500.0);
        QCOMPARE(second->m_ws431.fld_ws_1_fromslip.value(), 100.0);
        // More given to the second than the slips report: the first takes
        // nothing and the return says so.
        second->m_ws431.fld_ws_1_fromslip = 700.0;
        family->Calculate(FROM_FORM, second);
        QCOMPARE(first->m_ws431.fld_ws_1_fromslip.value(), 0.0);
        std::list<CString> messages;
        first->Validate(0, messages);
        QVERIFY(std::find(messages.begin(), messages.end(),
                          CString("The amounts from slips entered on the other T2209 forms are more than the slips "
                                  "report. Please correct them."))
                != messages.end());
    }

    // The credit of all countries together is at most line 42900.
    // Income 20,000: tax 3,000 - 2,355.75 = 644.25. Two countries of 10,000
    // income each taxed 500: line 2 of each = 10,000 / 20,000 x 644.25 = 322.13
    // (322.125); the sum 644.26 is cut to 644.25.
    void creditsOfAllCountriesCappedAtBasicTax()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_T1New& t1 = *me.t1();
        addOtherInterest(me, 20000.0);
        for (int i = 0; i < 2; ++i) {
            TaxData_T2209_2036* f = addForeignForm(me);
            QVERIFY(f);
            f->m_ws431.fld_ws_1_other = 500.0;
            f->m_ws433.fld_ws_nbincome_other = 10000.0;
        }
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE_MONEY(t1.fld_429.value(), 644.25);
        for (TaxData_T2209_2036* f : foreignForms(me))
            QCOMPARE_MONEY(f->fld_ForeignTC.value(), 322.13);
        QCOMPARE_MONEY(t1.fld_405.value(), 644.25);
        QCOMPARE_MONEY(t1.fld_406.value(), 0.0);
    }

    // RC267: 5,000 contributed, 3,000 qualifying, compensation 200,000.
    void rc267DeductionAndPensionAdjustment()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_T1New& t1 = *me.t1();
        auto* rc267 = dynamic_cast<TaxData_RC267New*>(me.GetFormData(FORM_RC267, 0, true));
        QVERIFY(rc267);
        rc267->fld_contribution = 5000.0;
        rc267->fld_exclusion = 3000.0;
        rc267->fld_5122 = 200000.0;
        addOtherInterest(me, 60000.0);
        family->Calculate(FROM_FORM, rc267);
        family->Calculate(FROM_FORM, rc267);
        QCOMPARE_MONEY(t1.m_ws20700.fld_ws_207_RC267.value(), 3000.0);
        QCOMPARE_MONEY(t1.fld_207.value(), 3000.0);
        QCOMPARE_MONEY(t1.fld_206.value(), 32490.0);  // not added twice over the passes
        QCOMPARE_MONEY(t1.fld_236.value(), 57000.0);
    }

    // RC268: 5,000 and 4,000; RRSP limit 10,000 less 8,000 deducted on
    // Schedule 7 leaves 2,000; defined benefit plan, compensation 100,000.
    void rc268DeductionAfterSchedule7()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_T1New& t1 = *me.t1();
        addOtherInterest(me, 60000.0);
        auto* sch7 = dynamic_cast<TaxData_Sch7*>(me.GetFormData(FORM_SCH7, 0, true));
        sch7->fld_ws_2 = 8000.0;
        sch7->fld_10 = 20000.0;
        auto* rc268 = dynamic_cast<TaxData_RC268New*>(me.GetFormData(FORM_RC268, 0, true));
        QVERIFY(rc268);
        rc268->fld_1 = 5000.0;
        rc268->fld_2 = 4000.0;
        rc268->fld_RRSP_limit = 10000.0;
        rc268->fld_option = TaxData_RC268New::kDefinedBenefit;
        rc268->fld_line3_a = 100000.0;
        family->Calculate(FROM_FORM, rc268);
        family->Calculate(FROM_FORM, rc268);
        QCOMPARE_MONEY(sch7->fld_after_240.value(), 8000.0);
        QCOMPARE_MONEY(rc268->fld_5.value(), 8000.0);
        QCOMPARE_MONEY(rc268->fld_F20700.value(), 2000.0);
        QCOMPARE_MONEY(t1.m_ws20700.fld_ws_207_RC268.value(), 2000.0);
        QCOMPARE_MONEY(t1.fld_207.value(), 2000.0);
        QCOMPARE_MONEY(t1.fld_206.value(), 10000.0);
    }

    // RC269 with earnings of 60,000 covered abroad and 5,000 contributed:
    //   4 = 60,000; 9 = 60,000 - 3,500 = 56,500; 10 = 2,796.75; 13 = 565
    //   no CPP on the return: 16 = 2,796.75, 19 = 565; 51200 = 2,796.75,
    //   22 = 2,203.25, 51201 = 565; line 23400 = 60,000 - 565 = 59,435.
    void rc269CreditAndDeduction()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_T1New& t1 = *me.t1();
        t1.m_ws10400.fld_ws_104_other = 60000.0;
        auto* rc269 = dynamic_cast<TaxData_RC269*>(me.GetFormData(FORM_RC269, 0, true));
        QVERIFY(rc269);
        rc269->fld_51180 = 60000.0;
        rc269->fld_5119 = 5000.0;
        family->Calculate(FROM_FORM, rc269);
        family->Calculate(FROM_FORM, rc269);
        QCOMPARE(t1.fld_308.value(), 0.0);
        QCOMPARE_MONEY(rc269->fld_51200.value(), 2796.75);
        QCOMPARE_MONEY(rc269->fld_51201.value(), 565.0);
        QCOMPARE_MONEY(t1.fld_308_rc269.value(), 2796.75);
        QCOMPARE_MONEY(t1.fld_234.value(), 59435.0);
        QCOMPARE_MONEY(t1.fld_236.value(), 59435.0);
        QCOMPARE_MONEY(t1.m_ws20700.fld_ws_207_RC269.value(), 0.0);
        // Line 1 is the box 26 total of the T4 slips (box 14 when not entered).
        addT4(me)->box_14 = 20000.0;
        addT4(me)->box_14 = 15000.0;
        family->Calculate(FROM_FORM, rc269);
        QCOMPARE(rc269->fld_cpp_earning.value(), 35000.0);
        QCOMPARE(rc269->fld_F30800.value(), t1.fld_308.value());
        QCOMPARE(rc269->fld_F22215.value(), t1.fld_22215.value());
    }

    // A T626 kept in a return file opens with what it holds and changes nothing.
    void storedT626OpensAndGivesNoCredit()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        addOtherInterest(me, 30000.0);
        family->Calculate(FROM_NONE, nullptr);
        const double balance = me.t1()->fld_485.value() - me.t1()->fld_484.value();
        auto* t626 = dynamic_cast<TaxData_T626_New*>(me.GetFormData(FORM_T626, 0, true));
        QVERIFY(t626);
        t626->fld_EmployerName = "Overseas Drilling Ltd.";
        t626->fld_6774 = 4000.0;
        int result = -1;
        auto back = DocTest::readBytes(DocTest::writeBytes(*family), result);
        QCOMPARE(result, 0);
        auto* read = dynamic_cast<TaxData_T626_New*>(back->primary()->GetFormData(FORM_T626, 0, false));
        QVERIFY(read);
        QCOMPARE(read->fld_EmployerName.str(), CString("Overseas Drilling Ltd."));
        QCOMPARE(read->fld_6774.value(), 4000.0);
        back->Calculate(FROM_NONE, nullptr);
        const TaxData_T1New& t1 = *back->primary()->t1();
        QCOMPARE_MONEY(t1.fld_485.value() - t1.fld_484.value(), balance);
        std::list<CString> messages;
        QCOMPARE(read->Validate(1, messages), 0);
    }

    void withoutTheFormsNothingComesFromThem()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_T1New& t1 = *me.t1();
        addOtherInterest(me, 30000.0);
        t1.fld_405 = 99.0;
        t1.m_ws20700.fld_ws_207_RC269 = 5.0;
        t1.fld_308_rc269 = 7.0;
        family->Calculate(FROM_NONE, nullptr);
        QVERIFY(foreignForms(me).empty());
        QCOMPARE(t1.fld_405.value(), 0.0);
        QCOMPARE(t1.fld_431.value(), 0.0);
        QCOMPARE(t1.m_ws20700.fld_ws_207_RC269.value(), 0.0);
        QCOMPARE(t1.fld_308_rc269.value(), 0.0);
        QCOMPARE(t1.m_ws23200.fld_ws_232_unusedForeignNonBusiTax.value(), 0.0);
    }
};

QTEST_MAIN(TestCalcForeign)
#include "tst_calc_foreign.moc"
