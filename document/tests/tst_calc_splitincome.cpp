// Tax on split income (T1206), excess EPSP amounts (RC359) and the
// discounter form (T1153) in a return's calculation, worked by hand from the
// 2024 federal amounts. The stand-in plug-in works no provincial tax.
#include "CalcFixture.h"
#include "PreparerInfo.h"
#include "ScriptedPrompts.h"
#include "rc359/TaxData_RC359.h"
#include "t1153/CTaxData_T1153.h"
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
        TaxPreparerInfo::setSource(nullptr);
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

    // Excess EPSP amount: 5,000 - 20,000 x 20% = 1,000 on line 22900 (other
    // amount), 1,000 x 53.53% (Ontario) = 535.30 on line 41800; twice
    // calculated, added once.
    void excessEpspGoesToLines22900And41800()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        addT4(me)->box_14 = 20000.0;
        auto* rc359 = dynamic_cast<TaxData_RC359*>(me.GetFormData(FORM_RC359, 0, true));
        QVERIFY(rc359);
        rc359->fld_1 = 5000.0;
        rc359->fld_2 = 20000.0;
        calculate(*family);
        calculate(*family);
        TaxData_T1New& t1 = *me.t1();
        QCOMPARE(rc359->m_province, int(PROV_ON));
        QCOMPARE_MONEY(t1.fld_ws_229_other, 1000.0);
        QCOMPARE_MONEY(t1.fld_229, 1000.0);
        QCOMPARE_MONEY(t1.fld_236, 19000.0);
        QCOMPARE_MONEY(t1.fld_418, 535.30);
        // 19,000 x 15% = 2,850 - 2,570.70 = 279.30; plus 535.30.
        QCOMPARE_MONEY(t1.fld_420, 814.60);

        me.RemoveFormData(me.GetFormData(FORM_RC359, 0, false), true, false);
        calculate(*family);
        QCOMPARE_MONEY(t1.fld_229, 0.0);
        QCOMPARE_MONEY(t1.fld_418, 0.0);
    }

    // A new T1153 takes the preparer's details once; the client block follows
    // the T1 on every calculation.
    void discounterFormFollowsPreparerAndClient()
    {
        TaxPreparerInfo::setSource([] {
            TaxPreparerInfo p;
            p.businessName = "Ledger & Co";
            p.discounterCode = "D-77";
            p.businessAddr = "12 Bay St";
            p.efileNumber = "K1234";
            p.businessCity = "Toronto";
            p.businessProv = "ON";
            p.businessPostcode = "M5J 2N8";
            return p;
        });
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* t1153 = dynamic_cast<CTaxData_T1153*>(me.GetFormData(FORM_T1153, 0, true));
        QVERIFY(t1153);
        QCOMPARE(t1153->fld_busi_name.str(), CString("Ledger & Co"));
        QCOMPARE(t1153->fld_discountercode.str(), CString("D-77"));
        QCOMPARE(t1153->fld_busi_addr.str(), CString("12 Bay St"));
        QCOMPARE(t1153->fld_efilenum.str(), CString("K1234"));
        QCOMPARE(t1153->fld_busi_city.str(), CString("Toronto"));
        QCOMPARE(t1153->fld_busi_prov.str(), CString("ON"));
        QCOMPARE(t1153->fld_busi_postcode.str(), CString("M5J 2N8"));
        TaxPreparerInfo::setSource(nullptr);

        TaxData_T1New& t1 = *me.t1();
        t1.fld_Addr = "5 Elm Road";
        t1.fld_LargerCity = "Ottawa";
        t1.fld_iProvResidence = int(PROV_ON);
        // A postal code longer than the form's box: cut to 10, never inside a
        // character of two UTF-16 units.
        t1.fld_PostCode = QStringLiteral("K1A 0B1 X") + QString::fromUtf8("\xF0\x9F\x98\x80");
        calculate(*family);
        QCOMPARE(t1153->fld_client_name.str(), CString("Mira Quill"));
        QCOMPARE(t1153->fld_SIN.str(), CString("046454286"));
        QCOMPARE(t1153->fld_client_addr.str(), CString("5 Elm Road"));
        QCOMPARE(t1153->fld_DOB.date(), QDate(1980, 5, 17));
        QCOMPARE(t1153->fld_client_city.str(), CString("Ottawa"));
        QCOMPARE(t1153->fld_client_prov.str(), CString("Ontario"));
        QCOMPARE(t1153->fld_client_postcode.str(), CString("K1A 0B1 X"));
        // The preparer's block stays as it was when the form was added.
        QCOMPARE(t1153->fld_busi_name.str(), CString("Ledger & Co"));

        // A foreign mailing address leaves the province; the rest follows.
        t1.fld_bUseForeignAddr = 1;
        t1.fld_iProvResidence = int(PROV_BC);
        t1.fld_LargerCity = "Seattle";
        calculate(*family);
        QCOMPARE(t1153->fld_client_prov.str(), CString("Ontario"));
        QCOMPARE(t1153->fld_client_city.str(), CString("Seattle"));
    }

    void newDiscounterFormWithoutPreparerIsEmpty()
    {
        auto family = newFamily(false);
        auto* t1153 = dynamic_cast<CTaxData_T1153*>(family->primary()->GetFormData(FORM_T1153, 0, true));
        QVERIFY(t1153);
        for (const CStringField* f : {&t1153->fld_busi_name, &t1153->fld_discountercode, &t1153->fld_busi_addr,
                                      &t1153->fld_efilenum, &t1153->fld_busi_city, &t1153->fld_busi_prov,
                                      &t1153->fld_busi_postcode})
            QVERIFY(f->str().isEmpty());
    }

    // The three forms are created by type when a return file is read, with
    // their amounts; a T1153 read keeps its stored preparer block.
    void formsComeBackFromTheReturnFile()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        addT4(me)->box_14 = 50000.0;
        splitIncomeForm(me)->fld_6835 = 10000.0;
        dynamic_cast<TaxData_RC359*>(me.GetFormData(FORM_RC359, 0, true))->fld_1 = 5000.0;
        dynamic_cast<CTaxData_T1153*>(me.GetFormData(FORM_T1153, 0, true))->fld_busi_name = "Stored & Co";
        calculate(*family);
        const QByteArray bytes = DocTest::writeBytes(*family);
        QVERIFY(!bytes.isEmpty());
        TaxPreparerInfo::setSource([] {
            TaxPreparerInfo p;
            p.businessName = "Someone Else";
            return p;
        });
        int result = -1;
        auto back = DocTest::readBytes(bytes, result);
        QCOMPARE(result, 0);
        IndividualTaxData& read = *back->primary();
        auto* t1206 = dynamic_cast<TaxData_T1206New*>(read.GetFormData(FORM_T1206, 0, false));
        auto* rc359 = dynamic_cast<TaxData_RC359*>(read.GetFormData(FORM_RC359, 0, false));
        auto* t1153 = dynamic_cast<CTaxData_T1153*>(read.GetFormData(FORM_T1153, 0, false));
        QVERIFY(t1206 && rc359 && t1153);
        QCOMPARE_MONEY(t1206->fld_6835, 10000.0);
        QCOMPARE_MONEY(t1206->fld_fed_split_tax, splitIncomeForm(me)->fld_fed_split_tax);
        QCOMPARE_MONEY(rc359->fld_1, 5000.0);
        calculate(*back);
        QCOMPARE(t1153->fld_busi_name.str(), CString("Stored & Co"));
        // 50,000 less split income 10,000 and the whole EPSP amount 5,000.
        QCOMPARE_MONEY(read.t1()->fld_236, 35000.0);
    }
};

QTEST_MAIN(TestCalcSplitIncome)
#include "tst_calc_splitincome.moc"
