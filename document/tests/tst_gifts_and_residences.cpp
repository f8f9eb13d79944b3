#include "CalcFixture.h"
#include "Money.h"
#include "Netfile.h"
#include "ScriptedPrompts.h"
#include "schedules/TaxData_Sch3.h"
#include "t1170/TaxData_T1170.h"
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

// Gifts of capital property (T1170) in a return: Schedule 3, line 12700, the
// minimum tax and filing, worked by hand from the 2024 rates.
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
};

QTEST_MAIN(TestGiftsAndResidences)
#include "tst_gifts_and_residences.moc"
