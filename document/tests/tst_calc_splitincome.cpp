// Tax on split income (T1206) in a return's calculation, worked by hand from the
// 2024 federal amounts. The stand-in plug-in works no provincial tax.
#include "CalcFixture.h"
#include "ScriptedPrompts.h"
#include "t1206/TaxData_T1206New.h"

using namespace CalcTest;

namespace {

TaxData_T1206New* splitIncomeForm(IndividualTaxData& person)
{
    return dynamic_cast<TaxData_T1206New*>(person.GetFormData(FORM_T1206, 0, true));
}

void calculate(CFamilyTaxData& family)
{
    family.Calculate(FROM_NONE, nullptr);
    family.Calculate(FROM_NONE, nullptr);
}

} // namespace

class TestCalcSplitIncome : public QObject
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

    // Employment 50,000 and split dividends 10,000 (4,000 other than eligible).
    //   line 23200 10,000; line 23600 40,000 = T1206 line 5; line 6 50,000
    //   line 40424 = line 8 = 3,300; taxable income 40,000 x 15% = 6,000
    //   line 40400 9,300; credits (15,705 + 1,433) x 15% = 2,570.70
    //   line 42900 = 40600 = 6,729.30 = line 29 (no 41600, 41500)
    //   line 24 = 3,300 - 1,262.39 = 2,037.61; line 30 = 6,729.30 = line 42000
    void splitIncomeFillsTheT1Lines()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        addT4(me)->box_14 = 50000.0;
        TaxData_T1206New* t1206 = splitIncomeForm(me);
        QVERIFY(t1206);
        t1206->fld_6835 = 10000.0;
        t1206->fld_6834 = 4000.0;
        calculate(*family);
        TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(t1.m_ws23200.fld_ws_232_6836, 10000.0);
        QCOMPARE_MONEY(t1.fld_232, 10000.0);
        QCOMPARE_MONEY(t1.fld_236, 40000.0);
        QCOMPARE_MONEY(t1206->fld_NetInc, 40000.0);
        QCOMPARE_MONEY(t1206->fld_TOSIAdjInc, 50000.0);
        QCOMPARE_MONEY(t1.m_netIncomeForCredit, 50000.0);
        QCOMPARE_MONEY(t1.m_tosiTaxableIncome, 22000.0);
        QCOMPARE_MONEY(t1.fld_40424, 3300.0);
        QCOMPARE_MONEY(t1.fld_40400, 9300.0);
        QCOMPARE_MONEY(t1.fld_406, 6729.30);
        QCOMPARE_MONEY(t1206->fld_F406_S1, 6729.30);
        QCOMPARE_MONEY(t1206->fld_tax_afterforeigncredit, 2037.61);
        QCOMPARE_MONEY(t1206->fld_fed_split_tax, 6729.30);
        QVERIFY(t1.m_t1206FederalDone);
        QCOMPARE_MONEY(t1.fld_420, 6729.30);
        // Ontario's rate for lines 31 to 33C, on the stand-in's return too.
        QCOMPARE_MONEY(t1206->fld_prov_splittax_b4_credit, 2053.0);
    }

    // Schedule 11 works with the taxable income 40,000 plus line 8A 22,000.
    void tuitionScheduleCountsTheSplitIncome()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        addT4(me)->box_14 = 50000.0;
        splitIncomeForm(me)->fld_6835 = 10000.0;
        auto* sch11 = me.GetFormData(FORM_SCH11, 0, true);
        QVERIFY(sch11);
        calculate(*family);
        auto* taxInc = dynamic_cast<CFloatField*>(sch11->findField(QStringLiteral("fld_TaxInc")));
        QVERIFY(taxInc);
        QCOMPARE_MONEY(*taxInc, 62000.0);
    }

    // Employment 10,000 all split income: taxable income 0, line 40400 3,300;
    // credits 2,570.70 leave line 42900 729.30 (line 29), but the split-income
    // tax after its own credits stands: line 24 = line 30 = 3,300 = line 42000.
    void splitIncomeTaxIsNotLoweredByOtherCredits()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        addT4(me)->box_14 = 10000.0;
        TaxData_T1206New* t1206 = splitIncomeForm(me);
        t1206->fld_other_split_income = 10000.0;
        calculate(*family);
        TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(t1.fld_236, 0.0);
        QCOMPARE_MONEY(t1.fld_429, 729.30);
        QCOMPARE_MONEY(t1206->fld_after_F415Sch1, 729.30);
        QCOMPARE_MONEY(t1206->fld_fed_split_tax, 3300.0);
        QCOMPARE_MONEY(t1.fld_420, 3300.0);
    }

    void withoutSplitIncomeFormTheT1WorksAlone()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        addT4(me)->box_14 = 50000.0;
        TaxData_T1206New* t1206 = splitIncomeForm(me);
        t1206->fld_6835 = 10000.0;
        calculate(*family);
        me.RemoveFormData(me.GetFormData(FORM_T1206, 0, false), true, false);
        calculate(*family);
        TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(t1.m_ws23200.fld_ws_232_6836, 0.0);
        QCOMPARE_MONEY(t1.fld_236, 50000.0);
        QCOMPARE_MONEY(t1.m_netIncomeForCredit, 50000.0);
        QCOMPARE_MONEY(t1.m_tosiTaxableIncome, 0.0);
        QCOMPARE_MONEY(t1.fld_40424, 0.0);
        QVERIFY(!t1.m_t1206FederalDone);
        // 50,000 x 15% = 7,500 - 2,570.70 = 4,929.30.
        QCOMPARE_MONEY(t1.fld_420, 4929.30);
    }

    // Each spouse's credits see the other's split income (line 53680).
    void coupleExchangesSplitIncome()
    {
        auto family = newFamily(true);
        IndividualTaxData& a = *family->primary();
        IndividualTaxData& b = *family->spouse();
        addT4(a)->box_14 = 30000.0;
        addT4(b)->box_14 = 20000.0;
        splitIncomeForm(b)->fld_other_split_income = 5000.0;
        calculate(*family);
        QCOMPARE_MONEY(a.t1()->m_wsSpouseInc.fld_5368, 5000.0);
        QCOMPARE_MONEY(a.t1()->m_spouseNetIncome, 20000.0);
        QCOMPARE_MONEY(b.t1()->m_wsSpouseInc.fld_5368, 0.0);
    }
};

QTEST_MAIN(TestCalcSplitIncome)
#include "tst_calc_splitincome.moc"
