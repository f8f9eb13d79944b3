// The Alberta forms and manager, worked by hand from the 2024 Alberta figures:
// brackets 10% to 148,269, 12% to 177,922, 13% to 237,230, 14% to 355,845,
// then 15%; credits at 10%; basic personal amount 21,885.
#include "CABTaxManager.h"
#include "CTaxData_T79.h"
#include "CWizData_AB.h"
#include "Dependants.h"
#include "Netfile.h"
#include "TaxData_AB_Sch11.h"
#include "TaxData_AB_Sch2.h"
#include "TaxData_AB_Tax.h"
#include "TaxData_T1New.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch5.h"
#include <QtTest>

#define QCOMPARE_MONEY(actual, expected) QVERIFY2(qAbs((actual) - (expected)) < 0.005, \
    qPrintable(QString("%1 != %2").arg(double(actual), 0, 'f', 4).arg(double(expected), 0, 'f', 4)))

namespace {

// A manager holding the forms of the types given, as the document creates them,
// over a full-year single Albertan's T1.
struct Managed
{
    explicit Managed(std::initializer_list<int> types)
    {
        manager.setDepInfo(nullptr);
        for (int type : types)
            manager.NewFormData(ENUMTYPE_FORM(type), true)->setMainTaxProvince(PROV_AB);
        t1.setMainTaxProvince(PROV_AB);
        t1.fld_DOB = QDate(1980, 5, 17);
        t1.m_daysInYear = t1.m_residentDays = t1.m_bankruptDays = 366.0;
        manager.setTaxFormInfo(&t1, nullptr);
    }
    ~Managed()
    {
        for (int type : {45, 47, 48, 100})
            if (CTaxData_Form* f = manager.keptForm(type))
                manager.FreeFormData(f, true);
    }
    // Both hooks as a calculation pass runs them.
    void calculate(TaxData_Sch5* sch5 = nullptr, TaxData_Sch2* sch2 = nullptr)
    {
        const std::list<TaxData_T2209_2036*> none;
        manager.CalcProvTax_BeforeExchData(&t1, sch2, nullptr, nullptr, sch5, nullptr, nullptr, nullptr, none,
                                           nullptr, nullptr);
        t1.fld_428 = 0.0;
        manager.CalcProvTax_AfterExchData(&t1, nullptr, sch2, nullptr, nullptr, nullptr, none, nullptr, nullptr,
                                          nullptr);
    }
    CABTaxManager manager;
    TaxData_T1New t1;
};

} // namespace

class TestAlbertaForms : public QObject
{
    Q_OBJECT
private slots:
    void singleAlbertanWithPoliticalContributions();
    void taxOnTaxableIncome_data();
    void taxOnTaxableIncome();
    void politicalContributionCredit_data();
    void politicalContributionCredit();
    void eligibleDependantNeverAboveTheBase_data();
    void eligibleDependantNeverAboveTheBase();
    void noEligibleDependantShowsNoBase();
    void spouseAmount_data();
    void spouseAmount();
    void infirmAndCaregiverWorksheets();
    void medicalThresholdAndDisability();
    void outsideAlbertaNoAdoptionPensionOrDividendCredit();
    void schedule11ThresholdAndClaim();
    void schedule2Limits_data();
    void schedule2Limits();
    void schedule2AgeAmountOverwrite();
    void schedule2WarningAndFilingLines();
    void schedule11CarryForward();
    void t79_data();
    void t79();
    void filingLinesInDollarsOrCents();
    void amountsByLineCodeAndInterview();
    void disabilityClaimFollowsTheLastEditedForm();
    void coupleExchangeFillsSchedule2();
    void manager_checks();
    void dependantChecks_data();
    void dependantChecks();
};

// Digest scenario: taxable income 200,000, basic personal amount only,
// political contributions 1,100.
//   tax 18,385.26 + (200,000 - 177,922) x 13% = 18,385.26 + 2,870.14 = 21,255.40
//   credits 21,885 x 10% = 2,188.50; 21,255.40 - 2,188.50 = 19,066.90
//   political credit 150 + (1,100 - 200) x 50% = 600; Alberta tax 18,466.90
void TestAlbertaForms::singleAlbertanWithPoliticalContributions()
{
    Managed m({45});
    m.t1.fld_260 = 200000.0;
    m.t1.fld_236 = 200000.0;
    TaxData_AB_Tax* f = m.manager.ab428();
    f->fld_6003 = 1100.0;
    m.calculate();
    QCOMPARE_MONEY(f->fld_tax_inc_tax, 21255.40);
    QCOMPARE_MONEY(f->fld_5804, 21885.00);
    QCOMPARE_MONEY(f->fld_6150, 2188.50);
    QCOMPARE_MONEY(f->fld_before_AMT, 19066.90);
    QCOMPARE_MONEY(f->fld_polcredit, 600.00);
    QCOMPARE_MONEY(f->fld_ABTax, 18466.90);
    QCOMPARE_MONEY(m.t1.fld_428, 18466.90);
    QVERIFY(m.manager.IsNonRefTaxCreditAllUsed());
    // A second pass gives the same line 42800.
    m.calculate();
    QCOMPARE_MONEY(m.t1.fld_428, 18466.90);
}

void TestAlbertaForms::taxOnTaxableIncome_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("tax");
    QTest::newRow("first bracket") << 50000.0 << 5000.00;             // 50,000 x 10%
    QTest::newRow("at 148,269") << 148269.0 << 14826.90;              // 148,269 x 10%
    QTest::newRow("at 355,845") << 355845.0 << 42701.40;              // 26,095.30 + 118,615 x 14%
    QTest::newRow("a dollar above") << 355846.0 << 42701.55;          // + 1 x 15%
    QTest::newRow("third bracket") << 200000.0 << 21255.40;
}

void TestAlbertaForms::taxOnTaxableIncome()
{
    QFETCH(double, income);
    QFETCH(double, tax);
    Managed m({45});
    m.t1.fld_260 = income;
    m.calculate();
    QCOMPARE_MONEY(m.manager.ab428()->fld_tax_inc_tax, tax);
}

void TestAlbertaForms::politicalContributionCredit_data()
{
    QTest::addColumn<double>("contributed");
    QTest::addColumn<double>("credit");
    QTest::addColumn<double>("kept");
    QTest::newRow("200") << 200.0 << 150.00 << 200.0;          // 200 x 75%
    QTest::newRow("1,100") << 1100.0 << 600.00 << 1100.0;      // 150 + 900 x 50%
    QTest::newRow("2,300") << 2300.0 << 999.96 << 2300.0;      // 600 + 1,200 x 33.33%
    QTest::newRow("2,300.01") << 2300.01 << 1000.00 << 2300.01;
    QTest::newRow("negative") << -50.0 << 0.0 << 0.0;
}

void TestAlbertaForms::politicalContributionCredit()
{
    QFETCH(double, contributed);
    QFETCH(double, credit);
    QFETCH(double, kept);
    Managed m({45});
    m.t1.fld_260 = 100000.0;
    TaxData_AB_Tax* f = m.manager.ab428();
    f->fld_6003 = contributed;
    m.calculate();
    QCOMPARE_MONEY(f->fld_polcredit, credit);
    QCOMPARE_MONEY(f->fld_6003, kept);
}

void TestAlbertaForms::eligibleDependantNeverAboveTheBase_data()
{
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<double>("amount");
    QTest::newRow("income 10,000") << 10000.0 << 11885.0;  // 21,885 - 10,000
    QTest::newRow("a loss") << -5000.0 << 21885.0;         // not 26,885: at most the base
    QTest::newRow("above the base") << 30000.0 << 0.0;
}

void TestAlbertaForms::eligibleDependantNeverAboveTheBase()
{
    QFETCH(double, netIncome);
    QFETCH(double, amount);
    DependantInfoStruct deps;
    deps.AllocData(1);
    deps.dependant(1)->setFirstName("Kit");
    deps.dependant(1)->birthDate = QDate(2015, 3, 1);
    deps.dependant(1)->netIncome = netIncome;
    Managed m({45});
    m.manager.setDepInfo(&deps);
    TaxData_Sch5 sch5;
    sch5.fld_idxDep = 1;
    m.t1.fld_260 = 60000.0;
    m.calculate(&sch5);
    TaxData_AB_Tax* f = m.manager.ab428();
    QCOMPARE_MONEY(f->fld_dep_base_amt, 21885.0);
    QCOMPARE_MONEY(f->fld_fDependantLine236, netIncome);
    QCOMPARE_MONEY(f->fld_5816, amount);
}

// A single person with no dependant: line 14 stays blank, as does line 16.
void TestAlbertaForms::noEligibleDependantShowsNoBase()
{
    Managed m({45});
    TaxData_Sch5 sch5;
    m.t1.fld_260 = 60000.0;
    m.calculate(&sch5);
    TaxData_AB_Tax* f = m.manager.ab428();
    QCOMPARE_MONEY(f->fld_dep_base_amt, 0.0);
    QCOMPARE_MONEY(f->fld_5816, 0.0);
}

void TestAlbertaForms::spouseAmount_data()
{
    QTest::addColumn<double>("spouseIncome");
    QTest::addColumn<double>("amount");
    QTest::newRow("income 5,000") << 5000.0 << 16885.0;  // 21,885 - 5,000
    QTest::newRow("above the base") << 30000.0 << 0.0;
    QTest::newRow("a loss") << -3000.0 << 21885.0;        // the base, not more
}

void TestAlbertaForms::spouseAmount()
{
    QFETCH(double, spouseIncome);
    QFETCH(double, amount);
    Managed m({45});
    m.t1.fld_nMaritalStatus = 0;  // married
    m.t1.m_spouseNetIncome = spouseIncome;
    m.t1.fld_260 = 60000.0;
    TaxData_Sch5 sch5;
    sch5.fld_ws_303_apply = 1;
    m.calculate(&sch5);
    TaxData_AB_Tax* f = m.manager.ab428();
    QCOMPARE_MONEY(f->fld_Spouse236FromT1, spouseIncome);
    QCOMPARE_MONEY(f->fld_SpouseBaseAmt, 21885.0);
    QCOMPARE_MONEY(f->fld_5812, amount);
}

// Dependant 1 (infirm, net income 10,000) and dependant 2 (a parent of 70,
// net income 25,000):
//   infirm: min(12,669, 21,038 - 10,000) = 11,038
//   caregiver: min(12,669, 32,811 - 25,000) = 7,811
void TestAlbertaForms::infirmAndCaregiverWorksheets()
{
    DependantInfoStruct deps;
    deps.AllocData(2);
    deps.dependant(1)->setFirstName("Ada");
    deps.dependant(1)->birthDate = QDate(1990, 1, 1);
    deps.dependant(1)->infirm = 1;
    deps.dependant(1)->netIncome = 10000.0;
    deps.dependant(2)->setFirstName("Bo");
    deps.dependant(2)->birthDate = QDate(1954, 1, 1);
    deps.dependant(2)->setRelationship(2);
    deps.dependant(2)->netIncome = 25000.0;
    Managed m({45});
    m.manager.setDepInfo(&deps);
    TaxData_AB_Tax* f = m.manager.ab428();
    f->fld_5820_dep[0].fld_depIndex = 1;
    f->fld_5840_dep[1].fld_depIndex = 2;
    m.t1.fld_260 = 80000.0;
    m.calculate();
    QCOMPARE_MONEY(f->fld_5820, 11038.0);
    QCOMPARE_MONEY(f->fld_5840, 7811.0);
    std::list<CString> messages;
    QCOMPARE(f->Validate(0, messages), 0);
}

// Net income 100,000: 3% is 3,000, the threshold 2,828; medical expenses 4,000
// leave 1,172. The disability amount counts only with its box ticked.
void TestAlbertaForms::medicalThresholdAndDisability()
{
    Managed m({45});
    m.t1.fld_260 = 100000.0;
    m.t1.fld_236 = 100000.0;
    m.t1.fld_33099 = 4000.0;
    TaxData_AB_Tax* f = m.manager.ab428();
    f->fld_ws_5844.fld_careExpenses = 9000.0;  // ignored: the box is clear
    m.calculate();
    QCOMPARE_MONEY(f->fld_3PcntF23600, 3000.0);
    QCOMPARE_MONEY(f->fld_5868_after, 2828.0);
    QCOMPARE_MONEY(f->fld_5876, 1172.0);
    QCOMPARE_MONEY(f->fld_5844, 0.0);
    f->fld_ws_5844.fld_ws5844_claim = 1;
    m.calculate();
    QCOMPARE_MONEY(f->fld_5844, 16882.0);
    // Credits (21,885 + 1,172 + 16,882) x 10% = 3,993.90
    QCOMPARE_MONEY(f->fld_6150, 3993.90);
}

// T1 pension 2,000 gives 1,685; adoption 3,000; dividends: eligible 1,000 x
// 8.12% + other 500 x 2.18% = 81.20 + 10.90 = 92.10 - all only in Alberta.
void TestAlbertaForms::outsideAlbertaNoAdoptionPensionOrDividendCredit()
{
    Managed m({45});
    m.t1.fld_260 = 80000.0;
    m.t1.fld_314 = 2000.0;
    m.t1.m_wsAdoption.fld_child1 = 3000.0;
    m.t1.fld_12000 = 1500.0;
    m.t1.fld_12010 = 500.0;
    TaxData_AB_Tax* f = m.manager.ab428();
    m.calculate();
    m.calculate();  // line 24 takes the adoption amount of the pass before
    QCOMPARE_MONEY(f->fld_5836, 1685.0);
    QCOMPARE_MONEY(f->fld_5833, 3000.0);
    QCOMPARE_MONEY(f->fld_after_58330, 3000.0);
    QCOMPARE_MONEY(f->fld_6152, 92.10);
    f->setMainTaxProvince(PROV_BC);
    m.calculate();
    QCOMPARE_MONEY(f->fld_5833, 0.0);
    QCOMPARE_MONEY(f->fld_5836, 0.0);
    QCOMPARE_MONEY(f->fld_6152, 0.0);
}

// Schedule 11 line 2 is the taxable income up to 148,269; above it by the
// margin or more, AB428 line 8 / 10%.
void TestAlbertaForms::schedule11ThresholdAndClaim()
{
    Managed m({45, 48});
    TaxData_AB_Sch11* s11 = m.manager.abSch11();
    s11->fld_1 = 50000.0;
    m.t1.fld_260 = 100000.0;
    m.calculate();
    QCOMPARE_MONEY(s11->fld_7, 100000.0);
    m.t1.fld_260 = 160000.0;
    m.calculate();
    // 14,826.90 + 11,731 x 12% = 16,234.62; / 10% = 162,346.20
    QCOMPARE_MONEY(s11->fld_7, 162346.20);
    QCOMPARE_MONEY(s11->fld_8, 21885.0);
    QCOMPARE_MONEY(s11->fld_13, 50000.0);
    QCOMPARE_MONEY(m.manager.ab428()->fld_5856, 50000.0);
    QCOMPARE_MONEY(s11->fld_21, 0.0);
}

void TestAlbertaForms::schedule2Limits_data()
{
    QTest::addColumn<bool>("spouseAdult");
    QTest::addColumn<double>("pension");
    QTest::addColumn<double>("disability");
    QTest::addColumn<double>("pensionKept");
    QTest::addColumn<double>("disabilityKept");
    QTest::newRow("adult spouse") << true << 2000.0 << 20000.0 << 1685.0 << 16882.0;
    QTest::newRow("spouse under 18") << false << -5.0 << 40000.0 << 0.0 << 29551.0;
    QTest::newRow("within the limits") << true << 1000.0 << 5000.0 << 1000.0 << 5000.0;
}

void TestAlbertaForms::schedule2Limits()
{
    QFETCH(bool, spouseAdult);
    QFETCH(double, pension);
    QFETCH(double, disability);
    QFETCH(double, pensionKept);
    QFETCH(double, disabilityKept);
    TaxData_AB_Sch2 s2;
    s2.m_canClaim = true;
    s2.m_spouseNotUnder18 = spouseAdult;
    s2.fld_2 = pension;
    s2.fld_3 = disability;
    s2.Calculate01();
    QCOMPARE_MONEY(s2.fld_2, pensionKept);
    QCOMPARE_MONEY(s2.fld_3, disabilityKept);
    QCOMPARE_MONEY(s2.fld_result, pensionKept + disabilityKept);
    // A spouse adjusted taxable income above the total leaves nothing to transfer.
    s2.fld_SpTaxInc = 100000.0;
    s2.Calculate01();
    QCOMPARE_MONEY(s2.fld_59120, 100000.0);
    QCOMPARE_MONEY(s2.fld_result, 0.0);
}

void TestAlbertaForms::schedule2AgeAmountOverwrite()
{
    TaxData_AB_Sch2 s2;
    s2.m_canClaim = true;
    s2.m_spouseAgeAmount = 3000.0;
    s2.fld_overwrite_5902 = 1;
    s2.fld_1 = 4000.0;  // above the worked amount: back to it
    s2.Calculate01();
    QCOMPARE_MONEY(s2.fld_1, 3000.0);
    s2.fld_1 = 2500.0;  // below it: kept
    s2.Calculate01();
    QCOMPARE_MONEY(s2.fld_1, 2500.0);
    s2.fld_overwrite_5902 = 0;
    s2.Calculate01();
    QCOMPARE_MONEY(s2.fld_1, 3000.0);
    s2.m_canClaim = false;
    s2.fld_59120 = 700.0;
    s2.Calculate01();
    QCOMPARE_MONEY(s2.fld_1, 0.0);
    QCOMPARE_MONEY(s2.fld_59120, 700.0);  // only filed: kept
}

void TestAlbertaForms::schedule2WarningAndFilingLines()
{
    TaxData_AB_Sch2 s2;
    std::list<CString> warnings;
    s2.Warning(warnings);
    QCOMPARE(int(warnings.size()), 1);
    QVERIFY(warnings.front().contains("Provincial (Alberta) Schedule 2"));
    warnings.clear();
    s2.fld_59120 = 0.01;
    s2.Warning(warnings);
    QVERIFY(warnings.empty());
}

void TestAlbertaForms::schedule11CarryForward()
{
    TaxData_AB_Sch11 s11;
    s11.fld_1 = 5000.0;
    s11.fld_7 = 30000.0;
    s11.fld_8 = 27000.0;
    s11.Calculate01();
    QCOMPARE_MONEY(s11.fld_13, 3000.0);
    QCOMPARE_MONEY(s11.fld_21, 2000.0);
    QVERIFY(s11.ShouldBeImported(0, PROV_AB));
    s11.ChangeToNewYearData(false);
    QCOMPARE_MONEY(s11.fld_1, 2000.0);
    s11.fld_1 = 5000.0;
    s11.fld_7 = 27000.0;
    s11.fld_8 = 30000.0;
    s11.Calculate01();
    QCOMPARE_MONEY(s11.fld_13, 0.0);
    QCOMPARE_MONEY(s11.fld_21, 5000.0);
    s11.fld_1 = 0.0;
    s11.Calculate01();
    QVERIFY(!s11.ShouldBeImported(0, PROV_AB));
}

void TestAlbertaForms::t79_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("percentKept");
    QTest::addColumn<double>("carried");
    // line 1 1,000; lines 2 to 6 total 10,000; line 8 2,000; line 10 0.
    //   line 11 8,000; 150% -> 100%: line 13 8,000; line 14 9,000; line 16 900
    QTest::newRow("above 100%, limit not reached") << 150.0 << 5000.0 << 100.0 << 0.0;
    //   -20% -> 0: line 13 0; line 14 1,000; line 16 100; limit 0 -> line 18 0; carries 1,000
    QTest::newRow("below 0%, no limit left") << -20.0 << 0.0 << 0.0 << 1000.0;
    //   50%: line 13 4,000; line 14 5,000; line 16 500; limit 200 -> line 22 2,000; carries 3,000
    QTest::newRow("half, limited") << 50.0 << 200.0 << 50.0 << 3000.0;
}

void TestAlbertaForms::t79()
{
    QFETCH(double, percent);
    QFETCH(double, limit);
    QFETCH(double, percentKept);
    QFETCH(double, carried);
    CTaxData_T79 t;
    t.fld_1 = 1000.0;
    t.fld_2 = 4000.0;
    t.fld_6 = 6000.0;
    t.fld_8 = 2000.0;
    t.fld_12 = percent;
    t.fld_17 = limit;
    t.Calculate();
    QCOMPARE_MONEY(t.fld_12, percentKept);
    QCOMPARE_MONEY(t.fld_23, carried);
    QCOMPARE(t.ShouldBeImported(0, PROV_AB), carried > 0.0);
    t.ChangeToNewYearData(false);
    QCOMPARE_MONEY(t.fld_1, carried);
}

void TestAlbertaForms::filingLinesInDollarsOrCents()
{
    TaxData_AB_Tax f;
    f.fld_5804 = 21885.0;
    f.fld_5824 = 2796.75;
    f.fld_6003 = 150.40;
    NetfileGenObjParamStru block;
    f.WriteNetfile(0, block);
    QCOMPARE(QString(block.valueOf(58240)), QString("2796.75"));
    QCOMPARE(QString(block.valueOf(58040)), QString("21885"));
    QCOMPARE(QString(block.valueOf(60030)), QString("150"));
    QVERIFY(!block.has(58120));
}

void TestAlbertaForms::amountsByLineCodeAndInterview()
{
    Managed m({45});
    double v = -1.0;
    QVERIFY(!m.manager.getProvAmountClaimed(11001, v));
    QCOMPARE(v, 0.0);
    QVERIFY(!m.manager.setProvAmountClaimed(11001, 800.0));
    m.manager.NewFormData(ENUMTYPE_FORM(48), true);
    QVERIFY(m.manager.setProvAmountClaimed(11001, 800.0));
    QVERIFY(m.manager.getProvAmountClaimed(11001, v));
    QCOMPARE(v, 800.0);
    TaxData_AB_Tax* f = m.manager.ab428();
    f->fld_ws58330.fld_child2 = 4000.0;
    QVERIFY(m.manager.getProvAmountClaimed(583302, v));
    QCOMPARE(v, 4000.0);
    int flag = 7;
    QVERIFY(!m.manager.getProvAmountClaimed(5804, flag));
    QCOMPARE(flag, 0);
    QVERIFY(!m.manager.getProvAmountClaimed(63855, v));
    QCOMPARE(m.manager.FindRelatedForm1(ENUMTYPE_FORM(3)), ENUMTYPE_FORM(47));
    QCOMPARE(m.manager.FindRelatedForm1(ENUMTYPE_FORM(48)), ENUMTYPE_FORM(11));
    QCOMPARE(m.manager.FindRelatedForm1(ENUMTYPE_FORM(45)), ENUMTYPE_FORM(0));
    QVERIFY(!m.manager.NewFormData(ENUMTYPE_FORM(24), true));

    // Interview: a negative contribution becomes 0 before it reaches line 60030.
    auto* wiz = dynamic_cast<CWizData_AB*>(m.manager.NewWizardData());
    QVERIFY(wiz);
    wiz->fld_wizPoliticalContributions = -40.0;
    wiz->Calculate02();
    m.manager.ReadDataFromWizards();
    QCOMPARE(f->fld_6003.value(), 0.0);
    f->fld_6003 = 250.0;
    m.manager.WriteDataToWizards();
    QCOMPARE(wiz->fld_wizPoliticalContributions.value(), 250.0);
    QVERIFY(m.manager.FreeWizardData());
    QCOMPARE(m.manager.IsEligibleForElectronicFile(), 0);  // no objection
}

void TestAlbertaForms::disabilityClaimFollowsTheLastEditedForm()
{
    Managed m({45});
    TaxData_AB_Tax* f = m.manager.ab428();
    m.t1.m_ws31600.fld_ws316_claim = 1;
    m.manager.ExchangeDataBeforeCalc(true, 1, &m.t1);
    QVERIFY(!f->fld_ws_5844.fld_ws5844_claim.isChecked());
    m.manager.ExchangeDataBeforeCalc(false, 1, &m.t1);
    QVERIFY(f->fld_ws_5844.fld_ws5844_claim.isChecked());
    f->fld_ws_5844.fld_ws5844_claim = 0;
    m.manager.ExchangeDataBeforeCalc(false, 45, &m.t1);
    QVERIFY(!m.t1.m_ws31600.fld_ws316_claim.isChecked());
}

void TestAlbertaForms::coupleExchangeFillsSchedule2()
{
    Managed own({45, 47});
    Managed partner({45});
    TaxData_AB_Tax* p = partner.manager.ab428();
    p->fld_5808 = 1200.0;
    p->fld_5836 = 1685.0;
    p->fld_5844 = 16882.0;
    p->fld_5804 = 21885.0;
    p->fld_5824 = 800.0;
    p->fld_5832 = 300.0;
    p->fld_5856 = 500.0;
    own.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&partner.manager);
    TaxData_AB_Sch2* s2 = own.manager.abSch2();
    QCOMPARE(s2->fld_1.value(), 1200.0);
    QCOMPARE(s2->fld_2.value(), 1685.0);
    QCOMPARE(s2->fld_3.value(), 16882.0);
    QCOMPARE(s2->fld_SpF58040.value(), 21885.0);
    QCOMPARE(s2->fld_SpLine24.value(), 1100.0);
    QCOMPARE(s2->fld_SpF58560.value(), 500.0);
}

void TestAlbertaForms::manager_checks()
{
    Managed m({45, 47});
    TaxData_AB_Tax* f = m.manager.ab428();
    m.t1.fld_313 = 3000.0;   // adoption on the T1 only
    m.t1.fld_316 = 0.004;    // held as 0.00: zero, as is AB428's
    std::list<CString> messages;
    m.manager.Validate(messages, &m.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QStringList texts;
    for (const CString& s : messages)
        texts << s;
    QCOMPARE(texts, QStringList({"You must claim adoption credit at field 31300 and line 58330 on page 1 of AB Tax at "
                                 "the same time.",
                                 "Please add both Federal and Provincial (Alberta) Schedule 2 into tax return."}));
    f->fld_5833 = 3000.0;
    TaxData_Sch2 sch2;
    sch2.fld_355 = 500.0;
    messages.clear();
    m.manager.Validate(messages, &m.t1, &sch2, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(int(messages.size()), 1);
    QVERIFY(messages.front().startsWith("Field 355 in Federal Schedule 2"));

    // Adoption of 10,000 for child 2 in each return: 20,000 > 18,975.
    Managed partner({45});
    f->fld_ws58330.fld_child2 = 10000.0;
    partner.manager.ab428()->fld_ws58330.fld_child2 = 10000.0;
    partner.manager.ab428()->fld_ws58330.fld_child1 = 18975.0;
    messages.clear();
    m.manager.ValidateWithCoupled(messages, &partner.manager);
    QCOMPARE(int(messages.size()), 1);
    QCOMPARE(QString(messages.front()),
             QString("The total of field 58330 (adoption) for child 2 in both returns is more than $18975.00."));
    messages.clear();
    m.manager.ValidateWithCoupled(messages, nullptr);
    QVERIFY(messages.empty());
}

void TestAlbertaForms::dependantChecks_data()
{
    QTest::addColumn<QList<int>>("infirm");
    QTest::addColumn<QList<int>>("caregiver");
    QTest::addColumn<QStringList>("expected");
    const QString dup58200 = "Same dependants were selected for field 58200 (Infirm dependant amount).";
    QTest::newRow("none") << QList<int>{0, 0, 0} << QList<int>{0, 0, 0} << QStringList();
    QTest::newRow("the same twice") << QList<int>{1, 0, 1} << QList<int>{0, 0, 0} << QStringList{dup58200};
    QTest::newRow("17 in 2024") << QList<int>{0, 2, 0} << QList<int>{0, 0, 0}
                                << QStringList{"Dependant 2 for field 58200/58175 is not qualified for infirm "
                                               "dependant amount."};
    QTest::newRow("parent of 70") << QList<int>{0, 0, 0} << QList<int>{3, 0, 0} << QStringList();
    QTest::newRow("parent of 64") << QList<int>{0, 0, 0} << QList<int>{0, 4, 0}
                                  << QStringList{"Dependant 2 for field 58400 is not qualified for the caregiver "
                                                 "amount."};
    QTest::newRow("beyond the list") << QList<int>{0, 0, 9} << QList<int>{0, 0, 0}
                                     << QStringList{"Dependant 3 for field 58200/58175 is not qualified for infirm "
                                                    "dependant amount."};
    QTest::newRow("on both lines") << QList<int>{1, 0, 0} << QList<int>{0, 0, 1}
                                   << QStringList{"Field 58200 and 58400 cannot claim same dependant."};
}

void TestAlbertaForms::dependantChecks()
{
    QFETCH(QList<int>, infirm);
    QFETCH(QList<int>, caregiver);
    QFETCH(QStringList, expected);
    DependantInfoStruct deps;
    deps.AllocData(4);
    // 1: infirm adult; 2: infirm, born 2007 (17); 3: parent of 70; 4: parent of 64.
    const QDate born[] = {QDate(1990, 1, 1), QDate(2007, 6, 1), QDate(1954, 2, 1), QDate(1960, 2, 1)};
    for (int i = 1; i <= 4; ++i) {
        deps.dependant(i)->setFirstName("Dep");
        deps.dependant(i)->birthDate = born[i - 1];
        deps.dependant(i)->infirm = i <= 2 ? 1 : 0;
        deps.dependant(i)->setRelationship(i <= 2 ? 0 : 3);
    }
    TaxData_AB_Tax f;
    f.SetDepInfo(&deps);
    for (int i = 0; i < 3; ++i) {
        f.fld_5820_dep[i].fld_depIndex = infirm[i];
        f.fld_5840_dep[i].fld_depIndex = caregiver[i];
    }
    std::list<CString> messages;
    QCOMPARE(f.Validate(0, messages), expected.size());
    QStringList texts;
    for (const CString& s : messages)
        texts << s;
    QCOMPARE(texts, expected);
}

QTEST_MAIN(TestAlbertaForms)
#include "tst_alberta_forms.moc"
