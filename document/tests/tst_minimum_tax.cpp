#include "CalcFixture.h"
#include "Money.h"
#include "Netfile.h"
#include "ScriptedPrompts.h"
#include "foreigntax/TaxData_T2209_2036.h"
#include "schedules/TaxData_Sch3.h"
#include "t1206/TaxData_T1206New.h"
#include "t691/CTaxData_T1219.h"
#include "t691/TaxData_T691New.h"

using namespace CalcTest;
using namespace DocTest;

namespace {

TaxData_T691New* t691Of(IndividualTaxData& person)
{
    return dynamic_cast<TaxData_T691New*>(person.GetFormData(FORM_T691, 0, true));
}

// Shares sold before June 25 at a gain.
void sellShares(IndividualTaxData& person, double gain)
{
    auto* s = dynamic_cast<TaxData_Sch3*>(person.GetFormData(FORM_SCH3, 0, true));
    Sch3Row& r = s->rows[TaxData_Sch3::kPeriod1][TaxData_Sch3::kPublicShares][0];
    r.disposition = gain + 100000;
    r.costbase = 100000;
}

TaxData_Slip_T4* employment(IndividualTaxData& person, double pay)
{
    TaxData_Slip_T4* t4 = addT4(person);
    t4->box_14 = pay;
    t4->box_ei_exempted = 1;
    t4->box_cpp_exempted = 1;
    return t4;
}

// A single person born in 1980, resident on December 31 in the province given.
std::unique_ptr<CFamilyTaxData> newFamilyIn(ENUMTYPE_PROVINCE province)
{
    usePluginFolder();
    auto family = std::make_unique<CFamilyTaxData>();
    NewReturnAnswers a;
    a.firstName = "Lou";
    a.lastName = "Vachon";
    a.sin = "046 454 286";
    a.birthDate = QDate(1980, 5, 17);
    a.province = province;
    a.maritalStatus = MARITAL_SINGLE;
    family->NewData(a);
    return family;
}

} // namespace

// The alternative minimum tax in a return: what the calculation gives T691
// and takes back (lines 40427 and 41700), worked by hand from the 2024 figures.
class TestMinimumTax : public QObject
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

    // 400,000 of capital gains and no other income: line 12700 and taxable
    // income 200,000. Tax on it: 35,815.30 + 29% x 26,795 = 43,585.85. Basic
    // personal amount 15,705 - 1,549 x 26,795 / 73,547 = 15,140.66; credits
    // 15% = 2,271.10; basic federal tax 41,314.75.
    // T691: line 23 = 400,000 - 200,000 = 200,000, adjusted taxable income
    // 400,000; less 173,205 = 226,795; 20.5% = 46,492.975 -> 46,492.98; less
    // 50% of 2,271.10 (1,135.55) = 45,357.43, the minimum amount. Part 5 line
    // 11: 45,357.43 - 41,314.75 = 4,042.68; line 41700 = 45,357.43.
    void largeCapitalGainsBringMinimumTax()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        sellShares(me, 400000);
        TaxData_T691New* f = t691Of(me);
        QVERIFY(f);
        family->Calculate(FROM_FORM, f);
        TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(t1.fld_127, 200000);
        QCOMPARE_MONEY(t1.fld_260, 200000);
        QCOMPARE_MONEY(t1.fld_40400, 43585.85);
        QCOMPARE_MONEY(t1.fld_350, 2271.10);
        QCOMPARE_MONEY(t1.fld_429, 41314.75);

        QCOMPARE_MONEY(f->fld_1, 200000);
        QCOMPARE_MONEY(f->fld_CapGain, 400000);
        QCOMPARE_MONEY(f->fld_F12700, 200000);
        QCOMPARE_MONEY(f->fld_CapGainPart, 200000);
        QCOMPARE_MONEY(f->fld_AdjTaxInc, 400000);
        QCOMPARE_MONEY(f->fld_GrossMiniAmt, 46492.98);
        QCOMPARE_MONEY(f->fld_L107, 1135.55);
        QCOMPARE_MONEY(f->fld_MinAmt, 45357.43);
        QCOMPARE_MONEY(f->fld_BasicFedTax, 41314.75);
        QCOMPARE_MONEY(f->fld_RegFedTaxPayable, 41314.75);
        QCOMPARE_MONEY(f->fld_95, 4042.68);
        QCOMPARE_MONEY(f->fld_67930, 45357.43);
        QCOMPARE_MONEY(f->fld_CarryOverNextY, 4042.68);
        QCOMPARE(f->getProvAMTAmount(), 4042.68);

        QCOMPARE_MONEY(t1.fld_40427, 0);
        QCOMPARE_MONEY(t1.fld_417, 45357.43);
        QCOMPARE_MONEY(t1.fld_420, 45357.43);
    }

    // The same gains with interest of 20,000 earned in two countries: 15,000
    // taxed 1,500 and 5,000 taxed 500 (T2209 credits 1,500 and 500, line 40500
    // 2,000). Taxable income 220,000: tax 35,815.30 + 29% x 46,795 = 49,385.85;
    // basic personal amount 15,705 - 1,549 x 46,795 / 73,547 = 14,719.43, credits
    // 2,207.91; basic federal tax 47,177.94, regular net tax 45,177.94.
    // T691: 420,000 - 173,205 = 246,795 x 20.5% = 50,592.98 less 1,103.96 =
    // 49,489.02. Part 4: foreign income of both countries 20,000 x 20.5% =
    // 4,100; 66.6666% of the tax of both, 2,000, = 1,333.33; the lesser,
    // 1,333.33, against line 40500's 2,000: 2,000. Part 5: 47,489.02 less
    // 45,177.94 = 2,311.08. Each country's T2036 takes its share of the 2,000
    // by the tax paid there: 1,500 and 500.
    void foreignTaxOfTwoCountries()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        sellShares(me, 400000);
        addOtherInterest(me, 20000);
        const double income[] = {15000, 5000}, tax[] = {1500, 500};
        std::vector<TaxData_T2209_2036*> countries;
        for (int i = 0; i < 2; ++i) {
            auto* t2209 = dynamic_cast<TaxData_T2209_2036*>(me.NewFormDataItem(FORM_T2209, 0, true, 0, true)->data);
            t2209->m_ws431.fld_ws_1_other = tax[i];
            t2209->m_ws433.fld_ws_nbincome_other = income[i];
            countries.push_back(t2209);
        }
        TaxData_T691New* f = t691Of(me);
        family->Calculate(FROM_FORM, f);
        const TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(t1.fld_429, 47177.94);
        QCOMPARE_MONEY(t1.fld_405, 2000);
        QCOMPARE_MONEY(f->fld_MinAmt, 49489.02);
        QCOMPARE_MONEY(f->fld_80, 20000);
        QCOMPARE_MONEY(f->fld_84_a, 2000);
        QCOMPARE_MONEY(f->fld_84, 1333.33);
        QCOMPARE_MONEY(f->fld_SpclFrgnTC, 2000);
        QCOMPARE_MONEY(f->fld_RegFedTaxPayable, 45177.94);
        QCOMPARE_MONEY(f->fld_95, 2311.08);
        QCOMPARE_MONEY(t1.fld_417, 47489.02);
        QCOMPARE_MONEY(countries[0]->fld_t2036_2, 1500);
        QCOMPARE_MONEY(countries[1]->fld_t2036_2, 500);
    }

    // Employment 50,000 and split dividends 10,000 (4,000 other than eligible),
    // as in the split-income suite: T1206 line 8 3,300, line 24 (after credits
    // and the foreign credit) 2,037.61; basic federal tax 9,300 - 2,570.70 =
    // 6,729.30. T691 Part 6: line 3 = 6,729.30 - 2,037.61 = 4,691.69, the
    // greater of it and the minimum amount 0; line 7 = 2,037.61 + 4,691.69 =
    // 6,729.30. No minimum tax, and line 42000 stays T1206's 6,729.30.
    void splitIncomeTaxReachesPartsSixAndEight()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        addT4(me)->box_14 = 50000.0;
        auto* t1206 = dynamic_cast<TaxData_T1206New*>(me.GetFormData(FORM_T1206, 0, true));
        t1206->fld_6835 = 10000.0;
        t1206->fld_6834 = 4000.0;
        TaxData_T691New* f = t691Of(me);
        family->Calculate(FROM_FORM, f);
        QCOMPARE_MONEY(f->fld_Line20T1206, 2037.61);
        QCOMPARE_MONEY(f->fld_FedTaxT1206_1, 3300);
        QCOMPARE_MONEY(f->fld_Line24T1206, 2037.61);
        QCOMPARE_MONEY(f->fld_BasicFedTax, 6729.30);
        QCOMPARE_MONEY(f->fld_98, 4691.69);
        QCOMPARE_MONEY(f->fld_102, 6729.30);
        QVERIFY(!f->minimumTaxApplies());
        QCOMPARE_MONEY(f->fld_67930, 0);
        QCOMPARE_MONEY(me.t1()->fld_420, 6729.30);
    }

    // Employment income of 50,000 is far below the exemption: T691 shows no
    // minimum amount and the return's tax is what it is without the form.
    void lowIncomeShowsNone()
    {
        auto without = newFamily(false);
        employment(*without->primary(), 50000);
        without->Calculate(FROM_NONE, nullptr);

        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        employment(me, 50000);
        TaxData_T691New* f = t691Of(me);
        family->Calculate(FROM_FORM, f);
        QCOMPARE_MONEY(f->fld_1, 50000);
        QCOMPARE_MONEY(f->fld_AdjTaxInc, 50000);
        QCOMPARE_MONEY(f->fld_NetAdjTaxInc, 0);
        QCOMPARE_MONEY(f->fld_MinAmt, 0);
        QCOMPARE_MONEY(f->fld_95, 0);
        QCOMPARE_MONEY(f->fld_67930, 0);
        QVERIFY(IsPositiveAmount(me.t1()->fld_420));
        QCOMPARE_MONEY(me.t1()->fld_417, without->primary()->t1()->fld_417);
        QCOMPARE_MONEY(me.t1()->fld_420, without->primary()->t1()->fld_420);
    }

    // A carryover of 5,000 from earlier years against employment income of
    // 100,000 (no minimum amount): line 12 of Part 8 goes to line 40427 and
    // lowers the basic federal tax by as much.
    void carryoverReachesLine40427_data()
    {
        QTest::addColumn<bool>("override");
        QTest::addColumn<double>("entered");
        QTest::addColumn<double>("line40427");
        QTest::newRow("override clear") << false << 0.0 << 5000.0;
        QTest::newRow("3,000 entered") << true << 3000.0 << 3000.0;
        QTest::newRow("8,000 entered") << true << 8000.0 << 5000.0;
    }
    void carryoverReachesLine40427()
    {
        QFETCH(bool, override);
        QFETCH(double, entered);
        QFETCH(double, line40427);
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        employment(me, 100000);
        TaxData_T691New* f = t691Of(me);
        f->fld_CarryOverLastY = 5000;
        f->fld_ws_overwrite_CarryOverApplied = override;
        f->fld_CarryOverApplied = entered;
        family->Calculate(FROM_FORM, f);
        const TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(f->fld_MinAmt, 0);
        QCOMPARE_MONEY(f->fld_CarryOverApplied, line40427);
        QCOMPARE_MONEY(t1.fld_40427, line40427);
        QCOMPARE_MONEY(t1.fld_429, t1.fld_40400 - t1.fld_350 - t1.fld_40425 - line40427);
        QCOMPARE_MONEY(f->fld_BasicFedTax, t1.fld_429);
        QCOMPARE_MONEY(f->fld_CarryOverNextY, 5000 - line40427);
    }

    // Quebec's abatement (line 44000, 16.5%) is on the federal tax the minimum
    // tax sets: 16.5% x 45,357.43 = 7,483.97595 -> 7,483.98, not 16.5% x
    // 41,314.75 = 6,816.93 (the same 400,000 of gains as above).
    void quebecAbatementFollowsTheMinimumTax()
    {
        auto family = newFamilyIn(PROV_QC);
        IndividualTaxData& me = *family->primary();
        sellShares(me, 400000);
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE_MONEY(me.t1()->fld_440, 6816.93);
        TaxData_T691New* f = t691Of(me);
        family->Calculate(FROM_FORM, f);
        QCOMPARE_MONEY(f->fld_102, 45357.43);
        QCOMPARE_MONEY(me.t1()->fld_440, 7483.98);
        std::list<CString> warnings;
        f->Warning(warnings);
        QVERIFY(warnings.empty());
    }

    // Without a province of residence (a non-resident or deemed resident) the
    // surtax lines are not worked out, and the form says so before filing.
    void surtaxOfANonResidentIsWarned()
    {
        auto family = newFamilyIn(PROV_NONE);
        IndividualTaxData& me = *family->primary();
        sellShares(me, 400000);
        TaxData_T691New* f = t691Of(me);
        family->Calculate(FROM_FORM, f);
        QVERIFY(f->m_surtaxNotWorkedOut);
        std::list<CString> warnings;
        f->Warning(warnings);
        QCOMPARE(int(warnings.size()), 1);
    }

    void withoutT691NoCarryoverIsApplied()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        employment(me, 100000);
        me.t1()->fld_40427 = 900;
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE_MONEY(me.t1()->fld_40427, 0);
    }

    // The T4 boxes of security options deductions reach lines 26 and 35.
    void securityOptionBoxesReachTheForm()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_Slip_T4* t4 = employment(me, 80000);
        t4->box_39 = 4000;
        t4->box_41 = 300;
        TaxData_T691New* f = t691Of(me);
        family->Calculate(FROM_FORM, f);
        QCOMPARE_MONEY(f->fld_T4Box39_91, 4000);
        QCOMPARE_MONEY(f->fld_Line35, 300);
        QCOMPARE_MONEY(f->fld_67910, 4000);
        QCOMPARE_MONEY(f->fld_67918, 300);
    }

    // Carrying charges on line 23200 with nothing on T691 line 4: the filed
    // supporting amount for 67820 is 1.
    void supportingMarkerForCarryingCharges()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        employment(me, 60000);
        me.t1()->m_ws23200.fld_ws_232_other = 250;
        TaxData_T691New* f = t691Of(me);
        family->Calculate(FROM_FORM, f);
        QCOMPARE_MONEY(me.t1()->fld_232, 250);
        QCOMPARE_MONEY(f->fld_6782, 0);
        QCOMPARE_MONEY(f->fld_t1con_6782, 1);
        NetfileGenObjParamStru block;
        f->WriteNetfile(1, block);
        QCOMPARE(QString(block.valueOf(67820)), QStringLiteral("1"));
    }

    // The province hooks receive the person's T691 and T1219.
    void provinceHooksGetTheForms()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        QVERIFY(!ProvinceHookForms::of(me).t691);
        TaxData_T691New* f = t691Of(me);
        auto* t1219 = dynamic_cast<CTaxData_T1219*>(me.GetFormData(FORM_T1219, 0, true));
        QVERIFY(t1219);
        const ProvinceHookForms hooks = ProvinceHookForms::of(me);
        QCOMPARE(hooks.t691, f);
        QCOMPARE(hooks.t1219, t1219);
    }

    // A hook gets the person's form of a type only when there is one of it
    // (two Schedule 3s give none), and every T2209 in the person's order.
    void provinceHooksTakeOnlyAnUnambiguousForm()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* sch3 = dynamic_cast<TaxData_Sch3*>(me.GetFormData(FORM_SCH3, 0, true));
        QVERIFY(sch3);
        QCOMPARE(ProvinceHookForms::of(me).sch3, sch3);
        QVERIFY(me.NewFormDataItem(FORM_SCH3, 0, true, 0, true));
        QVERIFY(!ProvinceHookForms::of(me).sch3);

        std::list<TaxData_T2209_2036*> entered;
        for (int i = 0; i < 2; ++i) {
            STRUCT_FORMDATA_ITEM_2004* item = me.NewFormDataItem(FORM_T2209, 0, true, 0, true);
            QVERIFY(item);
            entered.push_back(dynamic_cast<TaxData_T2209_2036*>(item->data));
        }
        const ProvinceHookForms hooks = ProvinceHookForms::of(me);
        QCOMPARE(hooks.t2209, entered);
        QVERIFY(!hooks.t691);
    }

    // Both forms are kept whole in the return file, and a calculation leaves
    // T1219 as it was entered.
    void returnFileKeepsBothForms()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        sellShares(me, 400000);
        TaxData_T691New* f = t691Of(me);
        f->fld_CarryOverLastY = 1200;
        f->fld_InterstF22100 = 75.5;
        f->fld_CapGain_overwrite = 1;
        f->fld_CapGain = 350000;
        auto* t1219 = dynamic_cast<CTaxData_T1219*>(me.GetFormData(FORM_T1219, 0, true));
        t1219->fld_on_1 = 1000;
        family->Calculate(FROM_FORM, f);
        QCOMPARE_MONEY(t1219->fld_on_e, 0);
        int result = -1;
        auto back = readBytes(writeBytes(*family), result);
        QCOMPARE(result, 0);
        QVERIFY(!(*back != *family));
        auto* read = dynamic_cast<TaxData_T691New*>(back->primary()->GetFormData(FORM_T691, 0, false));
        QVERIFY(read);
        QCOMPARE(read->fld_CarryOverLastY.value(), 1200.0);
        QCOMPARE(read->fld_InterstF22100.value(), 75.5);
        QCOMPARE(read->fld_CapGain.value(), 350000.0);
        QCOMPARE(read->fld_MinAmt.value(), f->fld_MinAmt.value());
        auto* readT1219 = dynamic_cast<CTaxData_T1219*>(back->primary()->GetFormData(FORM_T1219, 0, false));
        QVERIFY(readT1219);
        QCOMPARE(readT1219->fld_on_1.value(), 1000.0);
    }
};

QTEST_MAIN(TestMinimumTax)
#include "tst_minimum_tax.moc"
