#include "CalcFixture.h"
#include "Money.h"
#include "Netfile.h"
#include "ScriptedPrompts.h"
#include "schedules/TaxData_Sch3.h"
#include "t1170/TaxData_T1170.h"
#include "t2091/TaxData_T2091.h"
#include "t691/TaxData_T691New.h"

using namespace CalcTest;
using namespace DocTest;

namespace {

template <class Form>
Form* formOf(IndividualTaxData& person, int type)
{
    return dynamic_cast<Form*>(person.GetFormData(ENUMTYPE_FORM(type), 0, true));
}

void give(T1170Row& r, double proceeds, double costbase, double eligible)
{
    r.disposition = proceeds;
    r.costbase = costbase;
    r.eligibleamt = eligible;
}

QStringList filedCodes(CTaxData_Form& form, std::initializer_list<int> codes)
{
    NetfileGenObjParamStru block;
    block.xmlMode = true;
    form.WriteNetfile(1, block);
    QStringList out;
    for (int c : codes)
        out << QStringLiteral("%1=%2").arg(c).arg(block.valueOf(c));
    return out;
}

} // namespace

// Gifts of capital property (T1170) and principal residence designations
// (T2091(IND), T1255) in a return: Schedule 3, line 12700, the minimum tax and
// filing, worked by hand from the 2024 rates.
class TestGiftsAndResidences : public QObject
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

    // Shares given after June 24: 20,000 (cost 8,000, all eligible) and 10,000
    // (cost 6,000, eligible 7,500):
    //   gains 12,000 and 4,000; column 7: 12,000 and 4,000 x 7,500 / 10,000 = 3,000;
    //   column 8: 0 and 1,000. Line 68220 = 30,000, 68230 = 15,000.
    //   Schedule 3 period 2 shares: proceeds 30,000, gain (13200) 1,000;
    //   taxable capital gain 1,000 x 1/2 = 500.00 = line 12700.
    //   T691 line 24: 30% of 15,000 = 4,500.00.
    void giftsOfSharesReachScheduleThreeAndMinimumTax()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* sch3 = formOf<TaxData_Sch3>(me, FORM_SCH3);
        auto* t1170 = formOf<TaxData_T1170>(me, FORM_T1170);
        auto* t691 = formOf<TaxData_T691New>(me, FORM_T691);
        QVERIFY(sch3 && t1170 && t691);
        give(t1170->m_p2Shares[0], 20000, 8000, 20000);
        give(t1170->m_p2Shares[1], 10000, 6000, 7500);
        family->Calculate(FROM_FORM, t1170);
        QCOMPARE_MONEY(t1170->fld_68220, 30000);
        QCOMPARE_MONEY(t1170->fld_68230, 15000);
        QCOMPARE_MONEY(t1170->fld_share_col8_total, 1000);
        QCOMPARE_MONEY(me.t1()->m_t1170Col8Gains, 1000);
        QCOMPARE_MONEY(sch3->fld_13199, 30000);
        QCOMPARE_MONEY(sch3->fld_13200, 1000);
        QCOMPARE_MONEY(sch3->fld_19900, 500);
        QCOMPARE_MONEY(me.t1()->fld_127, 500);
        QCOMPARE_MONEY(t691->fld_FromT1170, 15000);
        QCOMPARE_MONEY(t691->fld_ResultT1170, 4500);
        QCOMPARE(filedCodes(*t1170, {68220, 68230}), (QStringList{"68220=30000", "68230=15000"}));
    }

    // A loss alone in its table (1,000 less 1,400): column 7 0, column 8 -400;
    // Schedule 3 takes the proceeds 1,000 and the loss -400 for bonds of period 1
    // (a net capital loss: line 19900 -200 and line 12700 0 for a living person).
    void aLossReachesScheduleThreeWithItsProceeds()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* sch3 = formOf<TaxData_Sch3>(me, FORM_SCH3);
        auto* t1170 = formOf<TaxData_T1170>(me, FORM_T1170);
        give(t1170->m_p1Bonds[0], 1000, 1400, 1000);
        family->Calculate(FROM_FORM, t1170);
        QCOMPARE_MONEY(t1170->m_p1Bonds[0].col7, 0);
        QCOMPARE_MONEY(t1170->m_p1Bonds[0].col8, -400);
        QCOMPARE_MONEY(sch3->fld_F68216T1170, 1000);
        QCOMPARE_MONEY(sch3->fld_10694_fromT1170, -400);
        QCOMPARE_MONEY(sch3->fld_10693, 1000);
        QCOMPARE_MONEY(sch3->fld_10694, -400);
        QCOMPARE_MONEY(me.t1()->fld_127, 0);
    }

    // A gift wholly at the 0% rate leaves Schedule 3's proceeds alone; removing
    // the T1170 clears every amount it gave.
    void wholeGiftAddsNoProceedsAndRemovalClears()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* sch3 = formOf<TaxData_Sch3>(me, FORM_SCH3);
        auto* t1170 = formOf<TaxData_T1170>(me, FORM_T1170);
        give(t1170->m_p2Land[0], 50000, 20000, 50000);
        family->Calculate(FROM_FORM, t1170);
        QCOMPARE_MONEY(sch3->fld_F68251T1170, 0);
        QCOMPARE_MONEY(sch3->m_dT1170F68252, 30000);
        give(t1170->m_p2Land[1], 5000, 1000, 0);  // 4,000 at one half
        family->Calculate(FROM_FORM, t1170);
        QCOMPARE_MONEY(sch3->fld_F68251T1170, 55000);
        QCOMPARE_MONEY(sch3->fld_13800_fromT1170, 4000);
        me.RemoveFormData(t1170, true, false);
        family->Calculate(FROM_FORM, sch3);
        QCOMPARE_MONEY(sch3->fld_F68251T1170, 0);
        QCOMPARE_MONEY(sch3->fld_13800_fromT1170, 0);
        QCOMPARE_MONEY(sch3->m_dT1170F68252, 0);
        QCOMPARE_MONEY(me.t1()->m_t1170Col8Gains, 0);
    }

    // The Ottawa house bought in 2012 and sold after June 24 for 900,000
    // (outlays 30,000, cost 420,000), 8 years designated:
    //   line 18 450,000; line 23 450,000 x 9 / 13 = 311,538.46; line 57 138,461.54.
    // With the two gifts of shares above (13200 1,000.00), Schedule 3's
    // personal-use gain is 138,461.54 and the taxable capital gain
    // (1,000.00 + 138,461.54) / 2 = 69,730.77 = line 12700; T691 line 24 4,500.00.
    void designationAndGiftsReachLine12700()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* t1170 = formOf<TaxData_T1170>(me, FORM_T1170);
        auto* t691 = formOf<TaxData_T691New>(me, FORM_T691);
        auto* home = formOf<TaxData_T2091>(me, FORM_T2091);
        QVERIFY(t1170 && t691 && home);
        give(t1170->m_p2Shares[0], 20000, 8000, 20000);
        give(t1170->m_p2Shares[1], 10000, 6000, 7500);
        home->fld_9955 = "2012";
        home->fld_year1 = 8;
        home->fld_7 = 900000;
        home->fld_8 = 30000;
        home->fld_9 = 420000;
        me.t1()->fld_FirstName = "Mira";
        me.t1()->fld_LastName = "Roy";
        family->Calculate(FROM_FORM, home);
        // The designation alone brings in a Schedule 3.
        auto* sch3 = dynamic_cast<TaxData_Sch3*>(me.GetFormData(FORM_SCH3, 0, false));
        QVERIFY(sch3);
        QCOMPARE_MONEY(home->fld_17, 450000);
        QCOMPARE_MONEY(home->fld_22, 311538.46);
        QCOMPARE_MONEY(home->fld_56, 138461.54);
        QVERIFY(QString(home->fld_Name.str()).contains(QLatin1String("Roy")));
        QCOMPARE_MONEY(sch3->m_dT2091GainPrd2, 138461.54);
        QCOMPARE_MONEY(sch3->m_dT2091GainPrd1, 0);
        QCOMPARE_MONEY(sch3->fld_13200, 1000);
        QCOMPARE_MONEY(sch3->fld_GainFromT2091_percent, 138461.54);
        QCOMPARE_MONEY(sch3->fld_19900, 69730.77);
        QCOMPARE_MONEY(me.t1()->fld_127, 69730.77);
        QCOMPARE_MONEY(t691->fld_ResultT1170, 4500);
    }

    // Designations of both periods land in their own totals; T1255 counts too.
    void designationsSplitByPeriod()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* early = formOf<TaxData_T2091>(me, FORM_T2091);
        auto* late = formOf<TaxData_T2091>(me, FORM_T1255);
        QVERIFY(early && late);
        // 300,000 - 200,000 with no year designated or owned: 100,000.
        for (TaxData_T2091* f : {early, late}) {
            f->fld_7 = 300000;
            f->fld_9 = 200000;
        }
        early->fld_ws_bRptPeriod1 = true;
        late->fld_9 = 250000;  // 50,000
        family->Calculate(FROM_FORM, early);
        auto* sch3 = dynamic_cast<TaxData_Sch3*>(me.GetFormData(FORM_SCH3, 0, false));
        QVERIFY(sch3);
        QCOMPARE_MONEY(sch3->m_dT2091GainPrd1, 100000);
        QCOMPARE_MONEY(sch3->m_dT2091GainPrd2, 50000);
        QCOMPARE_MONEY(sch3->fld_GainFromT2091_percent_prd1, 100000);
        QCOMPARE_MONEY(me.t1()->fld_127, 75000);
    }
};

QTEST_MAIN(TestGiftsAndResidences)
#include "tst_gifts_and_residences.moc"
