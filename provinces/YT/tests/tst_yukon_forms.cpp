// The Yukon forms, worked by hand from the 2024 Yukon figures: brackets 6.4% to
// 55,867, 9% to 111,733, 10.9% to 173,205, 12.8% to 500,000, then 15%; credits
// at 6.4%; medical expenses above 3% of net income (at most 2,759).
#include "MyDataStream.h"
#include "Netfile.h"
#include "TaxData_YT_Credit.h"
#include "TaxData_YT_NewC1.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_T1232.h"
#include "TaxData_YT_Tax.h"
#include "Prov428Credits.h"
#include "ProvCreditWorksheets.h"
#include "YukonFigures.h"
#include <QtTest>

#define QCOMPARE_MONEY(actual, expected) QVERIFY2(qAbs((actual) - (expected)) < 0.005, \
    qPrintable(QString("%1 != %2").arg(double(actual), 0, 'f', 4).arg(double(expected), 0, 'f', 4)))

namespace {

template <class Form>
void inProvince(Form& f, ENUMTYPE_PROVINCE p)
{
    f.setMainTaxProvince(p);
}

// A Yukon form 428 with the inputs of a full-year single resident and Part A
// set for a taxable income in the second bracket.
void fillSingle(TaxData_YT_Tax& f, double taxable)
{
    inProvince(f, PROV_YT);
    f.m_daysInYear = f.m_prorationDays = f.m_bankruptcyDays = 366.0;
    f.m_age = 44;
    f.fld_t1_260 = taxable;
    f.fld_basic_inc = 55867.0;
    f.fld_rate = 0.09;
    f.fld_base_tax = 3575.49;
    f.fld_F23600 = taxable;
}

// Stores `from` and reads it into `to` as the return file does; false when
// reading refuses what was stored.
bool storeAndRead(CTaxData_Form& from, CTaxData_Form& to)
{
    QByteArray bytes;
    {
        MyDataStream out(&bytes);
        from.Serialize(kCurrentFileVersion, CString(), out);
    }
    MyDataStream in(bytes);
    to.Serialize(kCurrentFileVersion, CString(), in);
    return in.ok();
}

// Parts B and C as the manager runs them, without a First Nation.
void workToTheEnd(TaxData_YT_Tax& f)
{
    f.CalculateBeforeS11();
    f.CalculateBeforeForeignTaxCredit();
    f.CalculateBeforeF63860();
    f.CalculateTax();
}

} // namespace

class TestYukonForms : public QObject
{
    Q_OBJECT
private slots:
    void yt428LineByLineForAnEmployee();
    void yt428FieldsAndWorksheetsInStreamOrder();
    void politicalContributionCredit_data();
    void politicalContributionCredit();
    void businessInvestmentTaxCredit_data();
    void businessInvestmentTaxCredit();
    void medicalDonationsAndMinimumTax_data();
    void medicalDonationsAndMinimumTax();
    void outsideYukonNoYukonOnlyAmounts();
    void spouseAmountNeedsSpouseAndClaim_data();
    void spouseAmountNeedsSpouseAndClaim();
    void tuitionFromAChildOverTheDaysCounted();
    void yt428FilingLines();
    void fitnessCreditAndYukonCredits_data();
    void fitnessCreditAndYukonCredits();
    void firstNationsTax_data();
    void firstNationsTax();
    void schedule2Transfer();
    void schedule2Limits_data();
    void schedule2Limits();
    void schedule2AgeAmountOverwrite();
    void schedule2CannotClaimAndWarning();
    void schedule2FilingLines();
    void schedule11ClaimTransferAndCarryForward_data();
    void schedule11ClaimTransferAndCarryForward();
    void schedule11CarryForwardToNextYear();
    void schedule11OldNamesAndFilingLines();
    void schedule14MiningRebate();
    void schedule14EntriesKeptWithinRange();
    void schedule14OutsideYukonNoRebate();
    void schedule14AnswerCheckedAndFiled();
    void schedule14AnswerFromAFileIsRangeChecked_data();
    void schedule14AnswerFromAFileIsRangeChecked();
    void t1232ResearchCredit();
    void t1232OnlyInYukon();
    void disabilitySupplementAboveTheFederalCareBase();
};

// Employment 60,000 with CPP 3,361.75 (2,796.75 on line 30800, 565.00 on line
// 22215) and EI 996.00: taxable and net income 59,435.00.
//   line 4 = 59,435 - 55,867 = 3,568.00; line 6 = 3,568 x 9% = 321.12
//   line 8 = 321.12 + 3,575.49 = 3,896.61
//   line 16 = 15,705; line 24 = 2,796.75 + 996.00 + 1,433.00 = 5,225.75
//   line 28 = 29 = 34 = 43 = 20,930.75; line 38 = 39 = 3% x 59,435 = 1,783.05
//   line 45 = 20,930.75 x 6.4% = 1,339.568 -> 1,339.57 = line 49
//   line 57 = 3,896.61 - 1,339.57 = 2,557.04 = lines 59, 62, 74, 76, 79
void TestYukonForms::yt428LineByLineForAnEmployee()
{
    TaxData_YT_Tax f;
    fillSingle(f, 59435.0);
    f.fld_base_amount = 15705.0;
    f.fld_cpp_emp = 2796.75;
    f.fld_ei = 996.0;
    f.fld_CanEmp_Amt = 1433.0;
    workToTheEnd(f);
    QCOMPARE_MONEY(f.fld_margin_inc, 3568.00);
    QCOMPARE_MONEY(f.fld_margin_tax, 321.12);
    QCOMPARE_MONEY(f.fld_tax_inc_tax, 3896.61);
    QCOMPARE_MONEY(f.fld_after_58189, 15705.00);
    QCOMPARE_MONEY(f.fld_after_58330, 5225.75);
    QCOMPARE_MONEY(f.fld_after_58480, 20930.75);
    QCOMPARE_MONEY(f.fld_b4_studentloan, 20930.75);
    QCOMPARE_MONEY(f.fld_b4_med, 20930.75);
    QCOMPARE_MONEY(f.fld_3PcntF23600, 1783.05);
    QCOMPARE_MONEY(f.fld_after_5868, 1783.05);
    QCOMPARE_MONEY(f.fld_5876, 0.0);
    QCOMPARE_MONEY(f.fld_5880, 20930.75);
    QCOMPARE_MONEY(f.fld_5884, 1339.57);
    QCOMPARE_MONEY(f.fld_6150, 1339.57);
    QCOMPARE_MONEY(f.fld_after_6151, 3896.61);
    QCOMPARE_MONEY(f.fld_before_AMT, 2557.04);
    QCOMPARE_MONEY(f.fld_after_AMT, 2557.04);
    QCOMPARE_MONEY(f.fld_after_T2036, 2557.04);
    QCOMPARE_MONEY(f.fld_b4_63860, 2557.04);
    QCOMPARE_MONEY(f.fld_after_63860, 2557.04);
    QCOMPARE_MONEY(f.fld_YT_tax, 2557.04);
    QCOMPARE_MONEY(f.getAmountForfld_t2036_4c(), 2557.04);
}

void TestYukonForms::yt428FieldsAndWorksheetsInStreamOrder()
{
    TaxData_YT_Tax f;
    QCOMPARE(int(f.fields().size()), 99);
    QStringList worksheets;
    for (CWSBaseData* ws : f.worksheets())
        worksheets << ws->name();
    QCOMPARE(worksheets, QStringList({"fld_5816_dep", "fld_ws58330", "fld_5844", "fld_5848_dep1", "fld_5848_dep2",
                                      "fld_5848_dep3", "fld_ws_58600", "fld_5872_dep1", "fld_5872_dep2",
                                      "fld_5872_dep3", "fld_ws_6152"}));
    QCOMPARE(QString(f.fields().front()->name()), QString("fld_t1_260"));
    QCOMPARE(QString(f.fields()[9]->name()), QString("fld_base_amount"));
    QCOMPARE(QString(f.fields().back()->name()), QString("fld_63813_request"));

    // What is stored is read back as it was; the rate keeps its precision.
    f.fld_rate = 0.109;
    f.fld_58326 = 500.0;
    f.fld_ws_58600.fld_transferred = 1200.0;
    f.fld_63850 = 400.0;
    TaxData_YT_Tax g;
    const bool read = storeAndRead(f, g);
    QVERIFY(read);
    QCOMPARE(g.fld_rate.value(), 0.109);
    QCOMPARE(g.fld_58326.value(), 500.0);
    QCOMPARE(g.fld_ws_58600.fld_transferred.value(), 1200.0);
    QCOMPARE(g.fld_63850.value(), 400.0);
}

// Line 78: 75% of the first 400, 50% of the next 350, 33.33% of the next 525,
// at most 650.
void TestYukonForms::politicalContributionCredit_data()
{
    QTest::addColumn<double>("contributed");
    QTest::addColumn<double>("credit");
    QTest::newRow("none") << 0.0 << 0.0;
    QTest::newRow("negative entry is nothing") << -100.0 << 0.0;
    QTest::newRow("400: 75%") << 400.0 << 300.0;
    QTest::newRow("750: 300 + 175") << 750.0 << 475.0;
    QTest::newRow("1,275: 475 + 525 x 0.3333 = 649.9825") << 1275.0 << 649.98;
    QTest::newRow("1,276: the maximum") << 1276.0 << 650.0;
    QTest::newRow("5,000") << 5000.0 << 650.0;
}

void TestYukonForms::politicalContributionCredit()
{
    QFETCH(double, contributed);
    QFETCH(double, credit);
    TaxData_YT_Tax f;
    inProvince(f, PROV_YT);
    f.fld_b4_63860 = 3000.0;
    f.fld_63850 = contributed;
    f.CalculateTax();
    QCOMPARE_MONEY(f.fld_polcredit_cal, credit);
    QCOMPARE_MONEY(f.fld_YT_tax, 3000.0 - credit);
}

// Lines 63 to 74: line 67 the least of lines 62, 65 and 25,000; carry-back
// requests within line 70, each after the ones before.
void TestYukonForms::businessInvestmentTaxCredit_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("claimed");  // line 67
    QTest::addColumn<double>("line74");
    // line 62 = 40,000; lines 63 + 64 = 20,000 + 10,000 = 30,000 -> 25,000; 70 = 5,000; 74 = 15,000
    QTest::newRow("44 in Yukon") << 44 << int(PROV_YT) << 25000.0 << 15000.0;
    QTest::newRow("19 keeps it") << 19 << int(PROV_YT) << 25000.0 << 15000.0;
    QTest::newRow("18 loses it") << 18 << int(PROV_YT) << 0.0 << 40000.0;
    QTest::newRow("unknown age keeps it") << -1 << int(PROV_YT) << 25000.0 << 15000.0;
    QTest::newRow("outside Yukon") << 44 << int(PROV_BC) << 0.0 << 40000.0;
}

void TestYukonForms::businessInvestmentTaxCredit()
{
    QFETCH(int, age);
    QFETCH(int, province);
    QFETCH(double, claimed);
    QFETCH(double, line74);
    TaxData_YT_Tax f;
    inProvince(f, ENUMTYPE_PROVINCE(province));
    f.m_age = age;
    f.fld_after_AMT = 40000.0;
    f.fld_63810 = 20000.0;
    f.fld_after_63810 = 10000.0;
    f.fld_63811_request = 4000.0;
    f.fld_63812_request = 3000.0;
    f.fld_63813_request = 2000.0;
    f.CalculateBeforeF63860();
    QCOMPARE_MONEY(f.fld_after_T2036, 40000.0);
    QCOMPARE_MONEY(f.fld_Amt62, 40000.0);
    QCOMPARE_MONEY(f.fld_AmtBITC, claimed);
    QCOMPARE_MONEY(f.fld_b4_63860, line74);
    if (claimed > 0.0) {
        QCOMPARE_MONEY(f.fld_TotalBITC, 30000.0);
        QCOMPARE_MONEY(f.fld_UnusedBITC, 5000.0);
        QCOMPARE_MONEY(f.fld_63811, 4000.0);
        QCOMPARE_MONEY(f.fld_63812, 1000.0);
        QCOMPARE_MONEY(f.fld_63813, 0.0);
    } else {
        QCOMPARE_MONEY(f.fld_63810, 0.0);
        QCOMPARE_MONEY(f.fld_after_63810, 0.0);
        QCOMPARE_MONEY(f.fld_63811 + f.fld_63812 + f.fld_63813, 0.0);
    }
}

void TestYukonForms::medicalDonationsAndMinimumTax_data()
{
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<double>("threePercent");  // line 38
    QTest::addColumn<double>("threshold");     // line 39
    QTest::newRow("50,000: 3% = 1,500") << 50000.0 << 1500.0 << 1500.0;
    QTest::newRow("100,000: 3,000, at most 2,759") << 100000.0 << 3000.0 << 2759.0;
}

// Donations 1,000 x 6.4% = 64 and 1,000 x 12.8% = 128 (line 48: 192); minimum
// tax 1,000 x 42.67% = 426.70 on lines 55 and 58; medical expenses 2,000 and
// 300 for other dependants.
void TestYukonForms::medicalDonationsAndMinimumTax()
{
    QFETCH(double, netIncome);
    QFETCH(double, threePercent);
    QFETCH(double, threshold);
    TaxData_YT_Tax f;
    fillSingle(f, netIncome);
    f.fld_medexpense = 2000.0;
    f.fld_5872 = 300.0;
    f.fld_345FromS9 = 1000.0;
    f.fld_347FromS9 = 1000.0;
    f.fld_fromline427 = 1000.0;
    f.fld_fromline117T691 = 1000.0;
    f.CalculateBeforeForeignTaxCredit();
    QCOMPARE_MONEY(f.fld_3PcntF23600, threePercent);
    QCOMPARE_MONEY(f.fld_after_5868, threshold);
    QCOMPARE_MONEY(f.fld_before_5872, std::max(0.0, 2000.0 - threshold));
    QCOMPARE_MONEY(f.fld_5876, std::max(0.0, 2000.0 - threshold) + 300.0);
    QCOMPARE_MONEY(f.fld_345S9_credit, 64.0);
    QCOMPARE_MONEY(f.fld_347S9_credit, 128.0);
    QCOMPARE_MONEY(f.fld_5896, 192.0);
    QCOMPARE_MONEY(f.fld_6154, 426.70);
    QCOMPARE_MONEY(f.fld_minimum_tax, 426.70);
}

// A form whose main tax province is not Yukon: the Yukon-only credits, the
// dividend tax credit and the business investment tax credit are 0.
void TestYukonForms::outsideYukonNoYukonOnlyAmounts()
{
    TaxData_YT_Tax f;
    fillSingle(f, 59435.0);
    inProvince(f, PROV_ON);
    f.fld_5825 = 2616.0;
    f.fld_CanEmp_Amt = 1433.0;
    f.fld_58326 = 500.0;
    f.fld_Adoption_Exp = 1000.0;
    f.fld_pension_inc = 2000.0;
    f.fld_ws_6152.fld_taxableDividends = 1380.0;
    f.fld_63810 = 500.0;
    workToTheEnd(f);
    for (const CFloatField* line : std::initializer_list<const CFloatField*>{&f.fld_5825, &f.fld_CanEmp_Amt, &f.fld_58326, &f.fld_Adoption_Exp,
                                    &f.fld_pension_inc, &f.fld_6152, &f.fld_63810, &f.fld_TotalBITC})
        QCOMPARE_MONEY(line->value(), 0.0);
}

void TestYukonForms::spouseAmountNeedsSpouseAndClaim_data()
{
    QTest::addColumn<bool>("spouse");
    QTest::addColumn<bool>("claimed");
    QTest::addColumn<double>("amount");
    QTest::newRow("no spouse, no change of status") << false << true << 0.0;
    QTest::newRow("spouse, not claimed") << true << false << 0.0;
    QTest::newRow("spouse and claimed") << true << true << 9000.0;
}

void TestYukonForms::spouseAmountNeedsSpouseAndClaim()
{
    QFETCH(bool, spouse);
    QFETCH(bool, claimed);
    QFETCH(double, amount);
    TaxData_YT_Tax f;
    f.m_hasSpouse = spouse;
    f.fld_bclaimspouseamount = claimed ? 1 : 0;
    f.fld_spouse_amount = 9000.0;
    f.CalculateBeforeS11();
    QCOMPARE_MONEY(f.fld_spouse_amount, amount);
    if (!spouse)
        QVERIFY(!f.fld_bclaimspouseamount.isChecked());
}

// Line 58600: 5,000 designated over 183 of 366 days = 2,500.
void TestYukonForms::tuitionFromAChildOverTheDaysCounted()
{
    TaxData_YT_Tax f;
    fillSingle(f, 30000.0);
    f.m_prorationDays = 183.0;
    f.fld_ws_58600.fld_transferred = 5000.0;
    f.CalculateBeforeForeignTaxCredit();
    QCOMPARE_MONEY(f.fld_5860, 2500.0);
    QCOMPARE_MONEY(f.fld_b4_med, 2500.0);
}

// Every line with a code in the form's order; cents only where the form keeps them.
void TestYukonForms::yt428FilingLines()
{
    TaxData_YT_Tax f;
    const std::vector<int> codes = {58040, 58080, 58120, 58160, 58170, 58180, 58189, 58240, 58280, 58300,
                                    58305, 58310, 58326, 58330, 58360, 58440, 58480, 58520, 58560, 58600,
                                    58640, 58689, 58729, 58769, 58800, 58840, 58969, 61500, 61510, 61520,
                                    61540, 63810, 63811, 63812, 63813, 63860, 63850};
    for (CField* field : f.fields())
        if (auto* amount = dynamic_cast<CFloatField*>(field))
            *amount = 1234.56;
    NetfileGenObjParamStru block;
    f.WriteNetfile(0, block);
    std::vector<int> written;
    for (const auto& e : block.entries)
        written.push_back(e.code);
    QCOMPARE(written, codes);
    QCOMPARE(QString(block.valueOf(58040)), QString("1234"));  // the cents dropped
    QCOMPARE(QString(block.valueOf(58240)), QString("1234.56"));
    QCOMPARE(QString(block.valueOf(61510)), QString("1234.56"));
    QCOMPARE(QString(block.valueOf(63860)), QString("1234.56"));
    QCOMPARE(QString(block.valueOf(63850)), QString("1234"));
    std::list<CString> messages;
    QCOMPARE(f.Validate(0, messages), 0);
    QVERIFY(messages.empty());
}

void TestYukonForms::fitnessCreditAndYukonCredits_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("fees");
    QTest::addColumn<double>("fitness");  // line 1
    QTest::addColumn<double>("research");  // line 2 after the form
    QTest::addColumn<double>("total");     // line 5
    // research 500, rebates 100 + 200 set by the manager
    QTest::newRow("1,000 fees: 64") << int(PROV_YT) << 1000.0 << 64.0 << 500.0 << 864.0;
    QTest::newRow("negative fees: nothing") << int(PROV_YT) << -100.0 << 0.0 << 500.0 << 800.0;
    QTest::newRow("outside Yukon: rebates only") << int(PROV_ON) << 1000.0 << 0.0 << 0.0 << 300.0;
}

void TestYukonForms::fitnessCreditAndYukonCredits()
{
    QFETCH(int, province);
    QFETCH(double, fees);
    QFETCH(double, fitness);
    QFETCH(double, research);
    QFETCH(double, total);
    TaxData_YT_Credit f;
    inProvince(f, ENUMTYPE_PROVINCE(province));
    f.fld_63800 = fees;
    f.CalculateBeforeF6389();
    f.fld_63840 = 500.0;
    f.fld_63855 = 100.0;
    f.fld_63856 = 200.0;
    f.CalculateYukonCredit();
    QCOMPARE_MONEY(f.fld_63800_credit, fitness);
    QVERIFY(f.fld_63800 >= 0.0);
    QCOMPARE_MONEY(f.fld_63840, research);
    QCOMPARE_MONEY(f.fld_YT_credit, total);

    NetfileGenObjParamStru block;
    f.fld_63840 = 1500.25;
    f.WriteNetfile(0, block);
    QCOMPARE(QString(block.valueOf(63840)), QString("1500.25"));
    QCOMPARE(QString(block.valueOf(63856)), QString("200.00"));
}

// Abatement 95% of 10,000 = 9,500; credit 95% of line 74 2,000 = 1,900; tax 11,400.
void TestYukonForms::firstNationsTax_data()
{
    QTest::addColumn<bool>("firstNation");
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("abatement");
    QTest::addColumn<double>("credit");
    QTest::addColumn<double>("tax");
    QTest::newRow("First Nation in Yukon") << true << int(PROV_YT) << 9500.0 << 1900.0 << 11400.0;
    QTest::newRow("no First Nation") << false << int(PROV_YT) << 0.0 << 0.0 << 0.0;
    // The credit would lower a Yukon tax that is not due, with nothing added back.
    QTest::newRow("First Nation outside Yukon") << true << int(PROV_BC) << 0.0 << 0.0 << 0.0;
}

void TestYukonForms::firstNationsTax()
{
    QFETCH(bool, firstNation);
    QFETCH(int, province);
    QFETCH(double, abatement);
    QFETCH(double, credit);
    QFETCH(double, tax);
    TaxData_YT_NewC1 f;
    inProvince(f, ENUMTYPE_PROVINCE(province));
    f.m_isFirstNation = firstNation;
    f.m_abatementRate = firstNation ? 0.95 : 0.0;
    f.m_basicFedTaxBeforeAMT = 10000.0;
    f.fld_F429Sch1 = 10000.0;
    f.CalculateLine441();
    f.fld_line74_YT428 = 2000.0;
    f.CalculateForLine28ofYTCredit();
    f.CalculateFirstNationTax();
    QCOMPARE_MONEY(f.fld_441, abatement);
    QCOMPARE_MONEY(f.fld_toF63860, credit);
    QCOMPARE_MONEY(f.fld_432, tax);
    QCOMPARE_MONEY(f.getLine441WithoutT691(), abatement);
    NetfileGenObjParamStru block;
    f.WriteNetfile(0, block);
    QVERIFY(block.entries.empty());
}

// Lines 1 to 5 = 8,790 + 500 + 2,000 + 9,872 + 5,000 = 26,162; spouse's
// taxable income 20,000 less lines 8 to 10 (18,000 + 1,000 + 0 = 19,000) =
// 1,000 (line 59120); line 13 = 26,162 - 1,000 = 25,162.
void TestYukonForms::schedule2Transfer()
{
    TaxData_YT_Sch2 s;
    s.m_canClaimSch2 = true;
    s.m_spouseAgeAmount = 8790.0;
    s.fld_5904 = 500.0;
    s.fld_5905 = 2000.0;
    s.fld_5907 = 9872.0;
    s.fld_5909 = 5000.0;
    s.fld_SpTaxInc = 20000.0;
    s.fld_SpF58040 = 18000.0;
    s.fld_SpLine24 = 1000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_5902, 8790.0);
    QCOMPARE_MONEY(s.fld_SubTotal, 26162.0);
    QCOMPARE_MONEY(s.fld_b4F59120, 19000.0);
    QCOMPARE_MONEY(s.fld_59120, 1000.0);
    QCOMPARE_MONEY(s.fld_result, 25162.0);
}

void TestYukonForms::schedule2Limits_data()
{
    QTest::addColumn<bool>("spouse18");
    QTest::addColumn<double>("disability");
    QTest::newRow("spouse 18 or older: at most 9,872") << true << 9872.0;
    QTest::newRow("spouse under 18: at most 15,630") << false << 10000.0;
}

void TestYukonForms::schedule2Limits()
{
    QFETCH(bool, spouse18);
    QFETCH(double, disability);
    TaxData_YT_Sch2 s;
    s.m_canClaimSch2 = true;
    s.m_spouseAge18 = spouse18;
    s.fld_5905 = 2500.0;
    s.fld_5907 = 10000.0;
    s.fld_5909 = 6000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_5905, 2000.0);
    QCOMPARE_MONEY(s.fld_5907, disability);
    QCOMPARE_MONEY(s.fld_5909, 5000.0);
}

// A typed age amount can lower the worked one (8,790) but never raise it; a
// coupled return keeps what the spouse's return gave.
void TestYukonForms::schedule2AgeAmountOverwrite()
{
    TaxData_YT_Sch2 s;
    s.m_canClaimSch2 = true;
    s.m_spouseAgeAmount = 8790.0;
    s.fld_overwrite_5902 = 1;
    s.fld_5902 = 5000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_5902, 5000.0);
    s.fld_5902 = 9000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_5902, 8790.0);
    s.fld_overwrite_5902 = 0;
    s.setCoupledReturn(true);
    s.fld_5902 = 4000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_5902, 4000.0);
}

void TestYukonForms::schedule2CannotClaimAndWarning()
{
    TaxData_YT_Sch2 s;
    s.m_canClaimSch2 = false;
    s.fld_overwrite_5902 = 1;
    s.fld_5902 = 5000.0;
    s.fld_5907 = 9000.0;
    s.fld_SpF58040 = 15705.0;
    s.fld_SpTaxInc = 30000.0;
    s.fld_59120 = 1000.0;
    s.Calculate01();
    for (const CFloatField* line : std::initializer_list<const CFloatField*>{&s.fld_5902, &s.fld_5907, &s.fld_SubTotal, &s.fld_SpTaxInc, &s.fld_59120,
                                    &s.fld_result})
        QCOMPARE_MONEY(line->value(), 0.0);
    QVERIFY(s.fld_overwrite_5902.isChecked());
    QCOMPARE_MONEY(s.fld_SpF58040, 15705.0);
    std::list<CString> warnings;
    s.Warning(warnings);
    QCOMPARE(warnings, std::list<CString>({CString(
        "Please confirm field 59120 of Provincial (Yukon) Schedule 2, Spouse Adjusted Taxable Income, is zero.")}));
}

void TestYukonForms::schedule2FilingLines()
{
    TaxData_YT_Sch2 s;
    s.fld_5902 = 100.0;
    s.fld_5904 = 200.0;
    s.fld_5905 = 300.0;
    s.fld_5907 = 400.0;
    s.fld_5909 = 500.0;
    s.fld_59120 = 0.4;  // a real amount below a dollar is filed as 1
    NetfileGenObjParamStru block;
    s.WriteNetfile(0, block);
    std::vector<int> written;
    for (const auto& e : block.entries)
        written.push_back(e.code);
    QCOMPARE(written, std::vector<int>({59020, 59040, 59050, 59070, 59090, 59120}));
    QCOMPARE(QString(block.valueOf(59120)), QString("1"));
}

void TestYukonForms::schedule11ClaimTransferAndCarryForward_data()
{
    QTest::addColumn<double>("taxable");   // line 6
    QTest::addColumn<double>("otherCredits");  // line 7
    QTest::addColumn<double>("transfer");  // typed line 19
    QTest::addColumn<double>("unusedClaimed");  // line 9
    QTest::addColumn<double>("claimed");   // line 12
    QTest::addColumn<double>("maxTransfer");  // line 18
    QTest::addColumn<double>("transferred");  // line 19 after the form
    QTest::addColumn<double>("carried");   // line 20
    // line 1 = 1,000, lines 2 + 3 = 2,000 + 1,000 = 3,000 (line 4), line 5 = 4,000
    // 50,000 - 45,000 = 5,000: line 9 = 1,000, line 11 = 3,000, line 12 = 4,000,
    // line 15 = 0, line 16 = 3,000, line 18 = 0: nothing left to transfer.
    QTest::newRow("all claimed") << 50000.0 << 45000.0 << 500.0 << 1000.0 << 4000.0 << 0.0 << 0.0 << 0.0;
    // 10,000 - 15,000: nothing claimed; line 15 = 4,000, line 18 = 3,000: a
    // transfer of 3,500 is cut to 3,000 and 1,000 is carried forward.
    QTest::newRow("nothing claimed") << 10000.0 << 15000.0 << 3500.0 << 0.0 << 0.0 << 3000.0 << 3000.0 << 1000.0;
    QTest::newRow("negative transfer") << 10000.0 << 15000.0 << -50.0 << 0.0 << 0.0 << 3000.0 << 0.0 << 4000.0;
}

void TestYukonForms::schedule11ClaimTransferAndCarryForward()
{
    QFETCH(double, taxable);
    QFETCH(double, otherCredits);
    QFETCH(double, transfer);
    QFETCH(double, unusedClaimed);
    QFETCH(double, claimed);
    QFETCH(double, maxTransfer);
    QFETCH(double, transferred);
    QFETCH(double, carried);
    TaxData_YT_Sch11 s;
    s.fld_1 = 1000.0;
    s.fld_sch11_line2 = 2000.0;
    s.fld_sch11_line7 = 1000.0;
    s.fld_TaxInc = taxable;
    s.fld_FromYT428 = otherCredits;
    s.fld_transfer_request = transfer;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_59140, 3000.0);
    QCOMPARE_MONEY(s.fld_6, 4000.0);
    QCOMPARE_MONEY(s.fld_10, unusedClaimed);
    QCOMPARE_MONEY(s.fld_TotalClaim, claimed);
    QCOMPARE_MONEY(s.fld_17, 3000.0);
    QCOMPARE_MONEY(s.fld_19, maxTransfer);
    QCOMPARE_MONEY(s.fld_transfer, transferred);
    QCOMPARE_MONEY(s.fld_carry, carried);
}

// Only a schedule with a carry-forward goes to next year, where it is line 1.
void TestYukonForms::schedule11CarryForwardToNextYear()
{
    TaxData_YT_Sch11 s;
    QVERIFY(!s.ShouldBeImported(0, PROV_YT));
    s.fld_1 = -20.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_1, 0.0);
    s.fld_carry = 1234.0;
    QVERIFY(s.ShouldBeImported(0, PROV_YT));
    s.ChangeToNewYearData(false);
    QCOMPARE_MONEY(s.fld_1, 1234.0);
}

void TestYukonForms::schedule11OldNamesAndFilingLines()
{
    TaxData_YT_Sch11 s;
    QCOMPARE(int(s.fields().size()), 21);
    QCOMPARE(s.findField(QStringLiteral("fld_20")), s.findField(QStringLiteral("fld_transfer")));
    QCOMPARE(s.findField(QStringLiteral("fld_21")), s.findField(QStringLiteral("fld_carry")));
    s.fld_59140 = 3000.0;
    s.fld_transfer = 500.0;
    NetfileGenObjParamStru block;
    s.WriteNetfile(0, block);
    QCOMPARE(QString(block.valueOf(59140)), QString("3000"));
    QCOMPARE(QString(block.valueOf(59200)), QString("500"));
}

// UCC 100,000 + CCA 20,000 = 120,000; 50% x 120,000 x 1 = 60,000; line 3 =
// 60,000 x 0.5 = 30,000; rebate 30,000 x 0.1 = 3,000. The other assets: UCC
// 40,000 at 100% x 0.5 = 20,000, 5,000 from partnerships: 25,000 x 0.02 = 500.
void TestYukonForms::schedule14MiningRebate()
{
    TaxData_YT_Sch14 s;
    inProvince(s, PROV_YT);
    QCOMPARE(int(s.fields().size()), 55);
    s.m_mining[0].ucc = 100000.0;
    s.m_mining[0].cca = 20000.0;
    s.m_mining[0].inclusionRate = 50.0;
    s.m_mining[0].fraction = 1.0;
    s.fld_mining_adjfactor = 0.5;
    s.fld_mining_rebatefactor = 0.1;
    s.m_assets[1].ucc = 40000.0;
    s.m_assets[1].inclusionRate = 100.0;
    s.m_assets[1].fraction = 0.5;
    s.fld_asset_ptnr = 5000.0;
    s.fld_asset_rebatefactor = 0.02;
    s.Calculate01();
    QCOMPARE_MONEY(s.m_mining[0].total, 120000.0);
    QCOMPARE_MONEY(s.m_mining[0].eligible, 60000.0);
    QCOMPARE_MONEY(s.fld_mining_sum, 60000.0);
    QCOMPARE_MONEY(s.fld_mining_line3, 30000.0);
    QCOMPARE_MONEY(s.fld_mining_egbl, 30000.0);
    QCOMPARE_MONEY(s.fld_F63856, 3000.0);
    QCOMPARE_MONEY(s.fld_asset_sum, 20000.0);
    QCOMPARE_MONEY(s.fld_asset_totalegbl, 25000.0);
    QCOMPARE_MONEY(s.fld_F63855, 500.0);
    QCOMPARE(s.findField(QStringLiteral("fld_ming_c7_1")), static_cast<CField*>(&s.m_mining[0].eligible));
    QCOMPARE(s.findField(QStringLiteral("fld_asset_c1_3")), static_cast<CField*>(&s.m_assets[2].classNumber));
}

// A negative amount or a fraction above 1 would make a rebate negative or
// inflate it: they are brought within the schedule's range.
void TestYukonForms::schedule14EntriesKeptWithinRange()
{
    TaxData_YT_Sch14 s;
    inProvince(s, PROV_YT);
    s.m_mining[0].ucc = -100000.0;
    s.m_mining[0].cca = 20000.0;
    s.m_mining[0].inclusionRate = 150.0;
    s.m_mining[0].fraction = 3.0;
    s.fld_mining_adjfactor = 1.0;
    s.fld_mining_rebatefactor = -0.1;
    s.m_assets[0].ucc = 10000.0;
    s.m_assets[0].inclusionRate = 100.0;
    s.m_assets[0].fraction = 1.0;
    s.fld_asset_ptnr = -50000.0;
    s.fld_asset_rebatefactor = 0.1;
    s.Calculate01();
    QCOMPARE_MONEY(s.m_mining[0].ucc, 0.0);
    QCOMPARE(s.m_mining[0].inclusionRate.value(), 100.0);
    QCOMPARE(s.m_mining[0].fraction.value(), 1.0);
    QCOMPARE_MONEY(s.m_mining[0].eligible, 20000.0);  // 100% x 20,000 x 1
    QCOMPARE_MONEY(s.fld_F63856, 0.0);
    QCOMPARE_MONEY(s.fld_asset_totalegbl, 10000.0);
    QCOMPARE_MONEY(s.fld_F63855, 1000.0);
}

void TestYukonForms::schedule14OutsideYukonNoRebate()
{
    TaxData_YT_Sch14 s;
    inProvince(s, PROV_AB);
    s.m_mining[0].ucc = 100000.0;
    s.m_mining[0].inclusionRate = 50.0;
    s.m_mining[0].fraction = 1.0;
    s.fld_mining_adjfactor = 1.0;
    s.fld_mining_rebatefactor = 0.1;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_mining_egbl, 50000.0);
    QCOMPARE_MONEY(s.fld_F63856, 0.0);
    QCOMPARE_MONEY(s.fld_F63855, 0.0);
    std::list<CString> messages;
    QCOMPARE(s.Validate(0, messages), 0);
    NetfileGenObjParamStru block;
    s.WriteNetfile(0, block);
    QVERIFY(block.entries.empty());
}

void TestYukonForms::schedule14AnswerCheckedAndFiled()
{
    TaxData_YT_Sch14 s;
    inProvince(s, PROV_YT);
    QCOMPARE(s.fld_b63790.value(), -1);
    std::list<CString> messages;
    QCOMPARE(s.Validate(0, messages), 1);
    QCOMPARE(messages, std::list<CString>({CString("Please choose an option for field 63790 on page 1.")}));
    for (int answer : {0, 1}) {
        s.fld_b63790 = answer;
        messages.clear();
        QCOMPARE(s.Validate(0, messages), 0);
        NetfileGenObjParamStru block;
        s.WriteNetfile(0, block);
        QCOMPARE(QString(block.valueOf(63790)), answer == 0 ? QString("1") : QString("2"));
    }
    // The rebate factors keep 5 decimals in the file.
    s.fld_mining_rebatefactor = 0.123456;
    TaxData_YT_Sch14 t;
    const bool read = storeAndRead(s, t);
    QVERIFY(read);
    QCOMPARE(t.fld_mining_rebatefactor.value(), 0.12346);
    QCOMPARE(t.fld_b63790.value(), 1);
}

void TestYukonForms::schedule14AnswerFromAFileIsRangeChecked_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("not answered") << -1 << true;
    QTest::newRow("yes") << 0 << true;
    QTest::newRow("no") << 1 << true;
    QTest::newRow("2") << 2 << false;
    QTest::newRow("-7") << -7 << false;
}

// A damaged file whose answer is not -1, 0 or 1 is refused.
void TestYukonForms::schedule14AnswerFromAFileIsRangeChecked()
{
    QFETCH(int, answer);
    QFETCH(bool, accepted);
    TaxData_YT_Sch14 s;
    s.fld_b63790 = answer;
    TaxData_YT_Sch14 t;
    const bool read = storeAndRead(s, t);
    QCOMPARE(read, accepted);
}

// 100,000 x 15% = 15,000; 30,000 to the Yukon University x 5% = 1,500;
// 16,500 + partnership 500 = 17,000.
void TestYukonForms::t1232ResearchCredit()
{
    TaxData_YT_T1232 t;
    t.fld_totalexp = 100000.0;
    t.fld_line3_a = 30000.0;
    t.fld_line5 = 500.0;
    t.Calculate01();
    QCOMPARE(t.fld_year.str(), CString("2024"));
    QCOMPARE_MONEY(t.fld_line2, 15000.0);
    QCOMPARE_MONEY(t.fld_line3, 1500.0);
    QCOMPARE_MONEY(t.fld_line4, 16500.0);
    QCOMPARE_MONEY(t.fld_line7, 500.0);
    QCOMPARE_MONEY(t.fld_line8, 17000.0);
    // The university's part is at most line 1 and never negative.
    t.fld_line3_a = 150000.0;
    t.Calculate01();
    QCOMPARE_MONEY(t.fld_line3_a, 100000.0);
    t.fld_line3_a = -10.0;
    t.Calculate01();
    QCOMPARE_MONEY(t.fld_line3, 0.0);
    QCOMPARE(int(t.fields().size()), 14);
}

void TestYukonForms::t1232OnlyInYukon()
{
    TaxData_YT_T1232 t;
    std::list<CString> messages;
    inProvince(t, PROV_YT);
    QCOMPARE(t.Validate(0, messages), 0);
    inProvince(t, PROV_NT);
    QCOMPARE(t.Validate(0, messages), 1);
    QCOMPARE(messages, std::list<CString>({CString(
        "This tax form or schedule can not be used if the tax payer's year end residence is not Yukon.")}));
}

QTEST_MAIN(TestYukonForms)

// A Yukon resident under 18 with 4,000 of care expenses claimed: the
// supplement 5,758 less (4,000 - 3,373) = 5,131; with the disability amount
// 9,872, line 58440 = 15,003.
void TestYukonForms::disabilitySupplementAboveTheFederalCareBase()
{
    CWSDisabilityAmtData ws;
    ws.fld_ws5844_claim = 1;
    ws.fld_careExpenses = 4000.0;
    ProvReturnFacts facts;
    facts.under18 = true;
    QCOMPARE_MONEY(Prov428Credits::disabilitySelf(ws, YukonFigures::kCredits, facts), 15003.0);
    QCOMPARE_MONEY(ws.fld_supplement.value(), 5131.0);
}

#include "tst_yukon_forms.moc"
