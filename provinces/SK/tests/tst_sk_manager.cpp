// The Saskatchewan manager: factory, pairing, amounts by line code, interview
// record, the calculation hooks on a T1, the spouse exchange, the checks across
// forms and the return summary.
#include "CSKTaxManager.h"
#include "CWizData_SK.h"
#include "SKTestSupport.h"
#include "ProvTestReturn.h"
#include "TaxData_SK_Credit.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_T1237New.h"
#include "TaxData_T1279.h"
#include "TaxData_T1New.h"
#include "companion/TaxData_T1KSNew.h"
#include "foreigntax/TaxData_T2209_2036.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch3.h"
#include "schedules/TaxData_Sch5.h"
#include "t1206/TaxData_T1206New.h"
#include "t2017/TaxData_T2017New.h"
#include "t691/TaxData_T691New.h"

using namespace SKTest;

namespace {

constexpr int kAllTypes[] = {81, 82, 83, 88, 115, 127, 144, 189, 206};

// A Saskatchewan return with the forms of the types given; calculate() runs
// step 4, the spouse exchange's place and step 5 of one pass with the federal
// forms given.
struct Managed : ProvTestReturn<CSKTaxManager>
{
    using ProvTestReturn::ProvTestReturn;
    using ProvTestReturn::calculate;
    void calculate(TaxData_Sch2* federalSch2, TaxData_Sch3* federalSch3 = nullptr, TaxData_Sch5* federalSch5 = nullptr,
                   TaxData_T1206New* splitIncome = nullptr, const std::list<TaxData_T2209_2036*>& foreignTax = {},
                   TaxData_T691New* minimumTax = nullptr)
    {
        sch2 = federalSch2;
        sch3 = federalSch3;
        sch5 = federalSch5;
        t1206 = splitIncome;
        t2209 = foreignTax;
        t691 = minimumTax;
        calculate();
    }
    // The T1 of J1: taxable and net income 59,435, CPP 2,796.75, EI 996.
    void employment60000()
    {
        income(59435.0, 59435.0);
        t1.fld_308 = 2796.75;
        t1.fld_312 = 996.0;
    }
};

QStringList texts(const std::list<CString>& list)
{
    QStringList out;
    for (const CString& m : list)
        out << QString(m);
    return out;
}

} // namespace

class TestSkManager : public QObject
{
    Q_OBJECT
private slots:
    void factoryKnowsSaskatchewanFormsOnly();
    void freeingAnotherFormOfTheTypeKeepsTheKeptOne();
    void describesItsForms();
    void pairing_data();
    void pairing();
    void amountsByLineCode();
    void brackets();
    void spouseTaxableIncomeForSchedule2();
    void interviewRecord();
    void defaultsAndChildrenChart();
    void disabilityClaimFollowsTheLastEditedForm();
    void hooksPutSaskatchewanTaxOnLine42800();
    void dayCountsNotSetCountTheWholeYear();
    void pensionAmount_data();
    void pensionAmount();
    void volunteerClaimsFollowTheT1BothWays();
    void childrenGoToTheSpouseWithTheLowerIncome();
    void schedule11Income_data();
    void schedule11Income();
    void schedule2FromTheReturn();
    void separatedUnder90DaysKeepsTypedAmounts();
    void schedule2ProratedForBankruptcy();
    void spouseExchange_data();
    void spouseExchange();
    void farmCreditMineralAndGraduateCredits();
    void foreignTaxCreditInSaskatchewanOnly();
    void activeFamiliesBenefitOnLine47900();
    void checksAcrossForms();
    void coupledChildrenCheck();
    void returnSummary();
    void nonRefundableCreditsAllUsed();
};

void TestSkManager::factoryKnowsSaskatchewanFormsOnly()
{
    CSKTaxManager manager;
    for (int type : kAllTypes) {
        CTaxData_Form* f = manager.NewFormData(ENUMTYPE_FORM(type), true);
        QVERIFY2(f && f->type() == type, qPrintable(QString::number(type)));
        QCOMPARE(manager.keptForm(type), f);
        QVERIFY(manager.FreeFormData(f, true));
        QVERIFY(!manager.keptForm(type));
    }
    QVERIFY(!manager.NewFormData(ENUMTYPE_FORM(1), true));
    QVERIFY(!manager.NewFormData(ENUMTYPE_FORM(24), true));  // Ontario's 428
    TaxData_T1New t1;
    QVERIFY(!manager.FreeFormData(&t1, true));
    QCOMPARE(manager.getProvince(), PROV_SK);
}

// Freeing a throwaway or a duplicate form, with or without the clear flag,
// leaves the return's own form in place.
void TestSkManager::freeingAnotherFormOfTheTypeKeepsTheKeptOne()
{
    CSKTaxManager manager;
    CTaxData_Form* first = manager.NewFormData(ENUMTYPE_FORM(81), true);
    CTaxData_Form* loose = manager.NewFormData(ENUMTYPE_FORM(81), false);
    QVERIFY(manager.FreeFormData(loose, false));
    QCOMPARE(manager.keptForm(81), first);
    CTaxData_Form* second = manager.NewFormData(ENUMTYPE_FORM(81), true);
    QCOMPARE(manager.keptForm(81), second);
    QVERIFY(manager.FreeFormData(first, true));
    QCOMPARE(manager.keptForm(81), second);
    QVERIFY(manager.FreeFormData(second, true));
    QVERIFY(!manager.keptForm(81));
}

// Every return starts with SK428 and the active families benefit; the home
// renovation schedule and T1284 are kept when stored, never offered.
void TestSkManager::describesItsForms()
{
    CSKTaxManager manager;
    std::vector<ProvincialFormInfo> forms;
    manager.describeForms(forms);
    auto find = [&forms](int type) {
        for (const ProvincialFormInfo& f : forms)
            if (f.type == type)
                return f;
        return ProvincialFormInfo();
    };
    QCOMPARE(forms.size(), size_t(9));
    QVERIFY(find(81).createdByDefault && find(81).usesDependants && !find(81).addable);
    QVERIFY(find(127).createdByDefault && find(127).usesDependants);
    QCOMPARE(find(82).federalTwin, 3);
    QCOMPARE(find(83).federalTwin, 11);
    for (int offered : {82, 83, 88, 144, 206})
        QVERIFY2(find(offered).addable, qPrintable(QString::number(offered)));
    QVERIFY(!find(189).addable);
    QVERIFY(!find(115).addable);
    QCOMPARE(find(81).title, CString("SK428"));
}

void TestSkManager::pairing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("partner");
    QTest::newRow("federal Schedule 2") << 3 << 82;
    QTest::newRow("Saskatchewan Schedule 2") << 82 << 3;
    QTest::newRow("federal Schedule 11") << 11 << 83;
    QTest::newRow("Saskatchewan Schedule 11") << 83 << 11;
    QTest::newRow("T778") << 13 << 0;
    QTest::newRow("T1") << 1 << 0;
}

void TestSkManager::pairing()
{
    QFETCH(int, type);
    QFETCH(int, partner);
    CSKTaxManager manager;
    QCOMPARE(int(manager.FindRelatedForm1(ENUMTYPE_FORM(type))), partner);
}

void TestSkManager::amountsByLineCode()
{
    Managed m({});
    double value = 5.0;
    QVERIFY(!m.manager.getProvAmountClaimed(5804, value));  // no SK428
    QCOMPARE(value, 0.0);
    m.add(81);
    TaxData_SK_Tax* f = m.manager.sk428();
    const std::pair<int, CFloatField*> codes[] = {
        {5804, &f->fld_base_amount}, {5808, &f->fld_age_amount},   {5821, &f->fld_5821},
        {5822, &f->fld_5822},        {5824, &f->fld_cpp_emp},      {5824269, &f->fld_cpp_emp_rc269},
        {5828, &f->fld_cpp_self},    {5829, &f->fld_5829},         {5832, &f->fld_ei},
        {5836, &f->fld_pension_inc}, {5844, &f->fld_disability},  {5856, &f->fld_tuition},
        {58209, &f->fld_6370}};
    double v = 10.0;
    for (const auto& c : codes) {
        *c.second = (v += 1.0);
        QVERIFY2(m.manager.getProvAmountClaimed(c.first, value), qPrintable(QString::number(c.first)));
        QCOMPARE(value, v);
    }
    value = 5.0;
    QVERIFY(!m.manager.getProvAmountClaimed(63855, value));  // instalments: none
    QCOMPARE(value, 0.0);
    QVERIFY(!m.manager.getProvAmountClaimed(11001, value));  // no Saskatchewan Schedule 11
    QVERIFY(!m.manager.setProvAmountClaimed(11001, 900.0));
    m.add(83);
    QVERIFY(m.manager.setProvAmountClaimed(11001, 900.0));
    QVERIFY(m.manager.getProvAmountClaimed(11001, value));
    QCOMPARE(value, 900.0);
    QCOMPARE(m.manager.skSch11()->fld_1.value(), 900.0);
    QVERIFY(!m.manager.setProvAmountClaimed(5804, 100.0));  // read only
    int flag = 7;
    QVERIFY(!m.manager.getProvAmountClaimed(58209, flag));
    QCOMPARE(flag, 0);
}

// Saskatchewan tax on 100,000: 5,465.99 + 47,943 x 12.5% = 11,458.865; on
// 200,000: 17,550.61 + 51,266 x 14.5% = 24,984.18.
void TestSkManager::brackets()
{
    CSKTaxManager manager;
    manager.setDepInfo(nullptr);
    QVERIFY(qAbs(manager.provTaxStairs().taxOn(100000.0) - 11458.865) < 1e-6);
    QVERIFY(qAbs(manager.provTaxStairs().taxOn(200000.0) - 24984.18) < 1e-6);
    QVERIFY(qAbs(manager.provTaxStairs().taxOn(40000.0) - 4200.0) < 1e-6);
}

// Schedule 2 line 7: the spouse's taxable income up to 52,057, above it the
// Saskatchewan tax on it over 10.5%.
//   60,000: tax 5,465.99 + 7,943 x 12.5% = 6,458.87 (6,458.865); / 10.5% = 61,513.05
void TestSkManager::spouseTaxableIncomeForSchedule2()
{
    CSKTaxManager manager;
    manager.setDepInfo(nullptr);
    double tax = 0.0;
    QCOMPARE(manager.CalcSpouseTaxIncForS2(40000.0, tax), 40000.0);
    QVERIFY(qAbs(manager.CalcSpouseTaxIncForS2(60000.0, tax) - 61513.05) < 0.005);
    QVERIFY(qAbs(tax - 6458.87) < 0.005);
}

void TestSkManager::interviewRecord()
{
    Managed m({81});
    auto* wiz = dynamic_cast<CWizData_SK*>(m.manager.NewWizardData());
    QVERIFY(wiz);
    QCOMPARE(wiz->type(), 6);
    wiz->fld_wizPoliticalContributions = 500.0;
    wiz->fld_wizVentureCapitalSK = 300.0;
    wiz->fld_wizVentureCapitalFederal = 200.0;
    wiz->fld_wizMineralExploration = 50.0;
    m.manager.ReadDataFromWizards();
    TaxData_SK_Tax* f = m.manager.sk428();
    QCOMPARE(f->fld_6368.value(), 500.0);
    QCOMPARE(f->fld_vc_sk.value(), 300.0);
    QCOMPARE(f->fld_vc_fed.value(), 200.0);
    QCOMPARE(f->fld_mineralcredit.value(), 50.0);
    f->fld_6368 = 750.0;
    m.manager.WriteDataToWizards();
    QCOMPARE(wiz->fld_wizPoliticalContributions.value(), 750.0);
    QVERIFY(m.manager.FreeWizardData());
    QVERIFY(!m.manager.wizard());
    m.manager.ReadDataFromWizards();  // nothing to read: no crash
}

void TestSkManager::defaultsAndChildrenChart()
{
    Managed m({81});
    TaxData_Sch5 sch5;
    sch5.fld_ws_303_apply = 1;
    m.manager.SetTaxReturnDefaultValues(&m.t1, &sch5);
    QVERIFY(m.manager.sk428()->fld_bclaimspouseamount.isChecked());
    m.manager.SetTaxReturnDefaultValues(&m.t1, nullptr);
    QVERIFY(!m.manager.sk428()->fld_bclaimspouseamount.isChecked());
    fill(m.dependants, {{"Uma", QDate(2011, 1, 1)}});
    m.manager.SyncDepInfo(1, &m.dependants);  // not SK428's: nothing
    QVERIFY(m.manager.sk428()->fld_chart[0].name.str().isEmpty());
    m.manager.SyncDepInfo(81, &m.dependants);
    QCOMPARE(m.manager.sk428()->fld_chart[0].name.str(), CString("Uma Quill"));
}

void TestSkManager::disabilityClaimFollowsTheLastEditedForm()
{
    Managed m({81});
    m.t1.m_ws31600.fld_ws316_claim = 1;
    m.manager.ExchangeDataBeforeCalc(false, 1, &m.t1);
    QVERIFY(m.manager.sk428()->fld_5844.fld_ws5844_claim.isChecked());
    m.manager.sk428()->fld_5844.fld_ws5844_claim = 0;
    m.manager.ExchangeDataBeforeCalc(true, 81, &m.t1);  // the interview changed: nothing
    QVERIFY(m.t1.m_ws31600.fld_ws316_claim.isChecked());
    m.manager.ExchangeDataBeforeCalc(false, 81, &m.t1);
    QVERIFY(!m.t1.m_ws31600.fld_ws316_claim.isChecked());
}

// J1 through the hooks: SK428 line 81 4,048.45 on T1 line 42800, twice.
void TestSkManager::hooksPutSaskatchewanTaxOnLine42800()
{
    Managed m({81, 127});
    m.employment60000();
    m.calculate();
    QCOMPARE_MONEY(m.manager.sk428()->fld_SK_tax, 4048.45);
    QCOMPARE_MONEY(m.t1.fld_428, 4048.45);
    QCOMPARE_MONEY(m.t1.fld_479, 0.0);
    m.calculate();
    QCOMPARE_MONEY(m.t1.fld_428, 4048.45);
    // Minimum tax: T691's provincial amount 10,000 - 8,000 = 2,000, half of it
    // added (line 67): 5,048.45.
    TaxData_T691New t691;
    t691.fld_MinAmt_2 = 10000.0;
    t691.fld_BasicFedTax_2 = 8000.0;
    m.calculate(nullptr, nullptr, nullptr, nullptr, {}, &t691);
    QCOMPARE_MONEY(m.manager.sk428()->fld_minimum_tax, 1000.0);
    QCOMPARE_MONEY(m.t1.fld_428, 5048.45);
}

// A T1 whose day counts the driver has not set yet counts the whole year: no
// division by zero reaches the lines.
void TestSkManager::dayCountsNotSetCountTheWholeYear()
{
    Managed m({81, 82});
    m.t1.m_daysInYear = 0.0;
    m.t1.m_residentDays = 0.0;
    m.t1.m_bankruptDays = 0.0;
    m.employment60000();
    m.t1.fld_nMaritalStatus = 0;
    m.manager.skSch2()->fld_5901 = 1000.0;
    m.calculate();
    QCOMPARE_MONEY(m.manager.sk428()->fld_base_amount, 18491.0);
    QVERIFY(qIsFinite(m.manager.sk428()->fld_spouse_transfer.value()));
    QCOMPARE_MONEY(m.t1.fld_428, m.manager.sk428()->fld_SK_tax);
}

void TestSkManager::pensionAmount_data()
{
    QTest::addColumn<double>("line31400");
    QTest::addColumn<double>("line32");
    QTest::newRow("1,500") << 1500.0 << 1000.0;
    QTest::newRow("800") << 800.0 << 800.0;
}

void TestSkManager::pensionAmount()
{
    QFETCH(double, line31400);
    QFETCH(double, line32);
    Managed m({81});
    m.t1.fld_314 = line31400;
    m.calculate();
    QCOMPARE_MONEY(m.manager.sk428()->fld_pension_inc, line32);
}

// Unclaiming the firefighter or search-and-rescue amount on the T1 clears the
// Saskatchewan amount too.
void TestSkManager::volunteerClaimsFollowTheT1BothWays()
{
    Managed m({81});
    m.employment60000();
    m.t1.fld_ws_b31220 = 1;
    m.t1.fld_ws_b31240 = 1;
    m.calculate();
    TaxData_SK_Tax* f = m.manager.sk428();
    QCOMPARE_MONEY(f->fld_58315, 3000.0);
    QCOMPARE_MONEY(f->fld_58316, 3000.0);
    m.t1.fld_ws_b31220 = 0;
    m.t1.fld_ws_b31240 = 0;
    m.calculate();
    QVERIFY(!f->fld_ws_b58315.isChecked());
    QVERIFY(!f->fld_ws_b58316.isChecked());
    QCOMPARE_MONEY(f->fld_58315, 0.0);
    QCOMPARE_MONEY(f->fld_58316, 0.0);
    QCOMPARE_MONEY(m.t1.fld_428, 4048.45);
}

// The spouse with the higher taxable income counts no children in that pass;
// when the incomes turn, the children are counted again.
void TestSkManager::childrenGoToTheSpouseWithTheLowerIncome()
{
    Managed m({81});
    fill(m.dependants, {{"Vic", QDate(2013, 3, 3)}});
    m.employment60000();
    m.t1.fld_nMaritalStatus = 0;
    m.t1.m_wsSpouseInc.fld_SpouseIncomeLine260 = 59000.0;
    m.calculate();
    TaxData_SK_Tax* f = m.manager.sk428();
    QCOMPARE(f->fld_6370.value(), 0.0);
    QVERIFY(!f->fld_6370_overwrite.isChecked());
    m.t1.m_wsSpouseInc.fld_SpouseIncomeLine260 = 61000.0;
    m.calculate();
    QCOMPARE(f->fld_6370.value(), 1.0);
    QCOMPARE_MONEY(f->fld_5821, 7015.0);
    m.t1.m_wsSpouseInc.fld_SpouseIncomeLine260 = 59435.0;  // equal: this person may claim
    m.calculate();
    QCOMPARE(f->fld_6370.value(), 1.0);
}

// Schedule 11's income base and SK428's line 39.
void TestSkManager::schedule11Income_data()
{
    QTest::addColumn<double>("taxableIncome");
    QTest::addColumn<double>("splitIncome");
    QTest::addColumn<double>("line8SK428");
    QTest::addColumn<double>("line7");
    QTest::addColumn<double>("line8");
    QTest::addColumn<double>("line10");
    // At the threshold itself the taxable income stands; line 8 = 18,491.
    QTest::newRow("52,057") << 52057.0 << 0.0 << 0.0 << 52057.0 << 18491.0 << 5000.0;
    // 60,000: SK428 line 8 = 6,458.87; / 10.5% = 61,513.05
    QTest::newRow("60,000") << 60000.0 << 0.0 << 6458.87 << 61513.05 << 18491.0 << 5000.0;
    // 20,000 with split income 1,000 on T1206: 21,000 - 18,491 = 2,509 claimed
    QTest::newRow("20,000 and split income") << 20000.0 << 1000.0 << 0.0 << 21000.0 << 18491.0 << 2509.0;
}

void TestSkManager::schedule11Income()
{
    QFETCH(double, taxableIncome);
    QFETCH(double, splitIncome);
    Managed m({81, 83});
    m.income(taxableIncome, taxableIncome);
    m.manager.skSch11()->fld_1 = 5000.0;
    TaxData_T1206New t1206;
    t1206.fld_ProvTOSITaxInc = splitIncome;
    m.calculate(nullptr, nullptr, nullptr, splitIncome > 0.0 ? &t1206 : nullptr);
    TaxData_SK_Sch11* s = m.manager.skSch11();
    QFETCH(double, line8SK428);
    QFETCH(double, line7);
    QFETCH(double, line8);
    QFETCH(double, line10);
    QCOMPARE_MONEY(s->fld_Line8SK428, line8SK428);
    if (splitIncome == 0.0)  // T1206 recalculates its own line with the hook
        QCOMPARE_MONEY(s->fld_7, line7);
    QCOMPARE_MONEY(s->fld_8, line8);
    QCOMPARE_MONEY(s->fld_10, line10);
    QCOMPARE_MONEY(m.manager.sk428()->fld_tuition, line10);
    QCOMPARE_MONEY(s->fld_16, 5000.0 - line10);
}

// The schedule's inputs from the T1: a spouse of 66 with net income 50,000 may
// claim 5,633 - 15% x 8,067 = 4,422.95; the pension amount from the federal
// Schedule 2; line 7 from the spouse's taxable income.
void TestSkManager::schedule2FromTheReturn()
{
    Managed m({81, 82});
    m.employment60000();
    m.t1.fld_nMaritalStatus = 0;
    m.t1.fld_DOBSpouse = QDate(1958, 1, 1);
    m.t1.m_spouseNetIncome = 50000.0;
    m.t1.m_wsSpouseInc.fld_SpouseIncomeLine260 = 50000.0;
    TaxData_Sch2 federal;
    federal.fld_355 = 1500.0;
    m.calculate(&federal);
    TaxData_SK_Sch2* s = m.manager.skSch2();
    QCOMPARE_MONEY(s->m_spouseAgeAmount, 4422.95);
    QCOMPARE_MONEY(s->fld_5902, 4422.95);
    QCOMPARE_MONEY(s->fld_5903, 1487.0);
    QCOMPARE_MONEY(s->fld_5905, 1000.0);
    QCOMPARE_MONEY(s->fld_SpTaxInc, 50000.0);
    // Lines 8 to 10 typed 0 here: line 12 50,000 swallows line 6.
    QCOMPARE_MONEY(s->fld_result, 0.0);
    QCOMPARE_MONEY(m.manager.sk428()->fld_spouse_transfer, 0.0);
    m.t1.fld_DOBSpouse = QDate(1970, 1, 1);
    m.calculate(&federal);
    QCOMPARE_MONEY(s->m_spouseAgeAmount, 0.0);
    QCOMPARE_MONEY(s->fld_5903, 0.0);
}

// A person separated for less than 90 days may claim the schedule: the
// spouse's amounts typed on it stay through every calculation.
void TestSkManager::separatedUnder90DaysKeepsTypedAmounts()
{
    Managed m({81, 82});
    m.employment60000();
    m.t1.fld_nMaritalStatus = 4;
    m.t1.fld_m_bSepLess90Days = 1;
    TaxData_SK_Sch2* s = m.manager.skSch2();
    s->fld_5901 = 7015.0;
    s->fld_5907 = 5000.0;
    s->fld_SpF58040 = 18491.0;
    s->fld_SpTaxInc = 0.0;
    m.calculate();
    m.calculate();
    QCOMPARE_MONEY(s->fld_5901, 7015.0);
    QCOMPARE_MONEY(s->fld_5907, 5000.0);
    QCOMPARE_MONEY(s->fld_result, 12015.0);
    QCOMPARE_MONEY(m.manager.sk428()->fld_spouse_transfer, 12015.0);
    // Single: nothing transfers.
    m.t1.fld_m_bSepLess90Days = 0;
    m.t1.fld_nMaritalStatus = 5;
    m.calculate();
    QCOMPARE_MONEY(m.manager.sk428()->fld_spouse_transfer, 0.0);
}

// A bankruptcy in the year: line 40 = 183 / 366 of Schedule 2's 1,000.
void TestSkManager::schedule2ProratedForBankruptcy()
{
    Managed m({81, 82});
    m.t1.fld_nMaritalStatus = 0;
    m.t1.m_bankruptDays = 183.0;
    m.manager.skSch2()->fld_5901 = 1000.0;
    m.calculate();
    QCOMPARE_MONEY(m.manager.skSch2()->fld_result, 1000.0);
    QCOMPARE_MONEY(m.manager.sk428()->fld_spouse_transfer, 500.0);
}

// Two Saskatchewan spouses: each Schedule 2 takes the other's SK428 amounts;
// when only this person came to Canada in the year (183 days of 366) the age,
// children's and senior amounts are halved.
void TestSkManager::spouseExchange_data()
{
    QTest::addColumn<bool>("prorated");
    QTest::addColumn<double>("share");
    QTest::newRow("neither prorated") << false << 1.0;
    QTest::newRow("this person prorated") << true << 0.5;
}

void TestSkManager::spouseExchange()
{
    QFETCH(bool, prorated);
    QFETCH(double, share);
    Managed a({81, 82});
    Managed b({81});
    TaxData_SK_Tax* other = b.manager.sk428();
    other->fld_age_amount = 4000.0;
    other->fld_5821 = 7015.0;
    other->fld_5822 = 1487.0;
    other->fld_pension_inc = 1000.0;
    other->fld_disability = 10894.0;
    other->fld_base_amount = 18491.0;
    other->fld_cpp_emp = 1000.0;
    other->fld_cpp_emp_rc269 = 10.0;
    other->fld_cpp_self = 20.0;
    other->fld_ei = 300.0;
    other->fld_5829 = 5.0;
    other->fld_tuition = 250.0;
    b.manager.setTaxFormInfo(&b.t1, nullptr);
    if (prorated) {
        a.t1.fld_DOEntry = QDate(2024, 7, 2);
        a.t1.m_residentDays = 183.0;
    }
    a.manager.setTaxFormInfo(&a.t1, nullptr);
    QCOMPARE(a.t1.shouldProrateAsImmigrant(), prorated);
    a.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&b.manager);
    TaxData_SK_Sch2* s = a.manager.skSch2();
    QCOMPARE_MONEY(s->fld_5902, 4000.0 * share);
    QCOMPARE_MONEY(s->fld_5901, 7015.0 * share);
    QCOMPARE_MONEY(s->fld_5903, 1487.0 * share);
    QCOMPARE_MONEY(s->fld_5905, 1000.0);
    QCOMPARE_MONEY(s->fld_5907, 10894.0);
    QCOMPARE_MONEY(s->fld_SpF58040, 18491.0);
    QCOMPARE_MONEY(s->fld_SpLine24, 1335.0);
    QCOMPARE_MONEY(s->fld_SpF58560, 250.0);
    // A partner without a Saskatchewan Schedule 2 takes nothing.
    b.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&a.manager);
    a.manager.ExchangeCoupledInfoForProvTax_MainlyS2(nullptr);
}

// T1237, T1279 and RC360 through the hook, on J1's return.
//   T1237: Schedule 3 gains 4,000 (taxable 2,000 on line 12700): taxable
//   income without them 57,435: 5,465.99 + 5,378 x 12.5% = 672.25: 6,138.24;
//   + 2,000 x 10.5% = 210: 6,348.24; credit 6,388.24 - 6,348.24 = 40.00
//   line 59 6,348.24; line 77 = 6,348.24 - 2,339.79 = 4,008.45
//   T1279: 1,000 x 30% = 300 claimed (line 78); line 79 3,708.45
//   RC360: type 1, fees 2,000: 200 (line 80); line 81 3,508.45
void TestSkManager::farmCreditMineralAndGraduateCredits()
{
    Managed m({81, 88, 206, 144});
    m.employment60000();
    m.t1.fld_127 = 2000.0;
    TaxData_Sch3 sch3;
    sch3.fld_124 = 4000.0;
    m.manager.t1279()->fld_ElgbleAmt = 1000.0;
    m.manager.rc360()->fld_5970 = 1;
    m.manager.rc360()->fld_5971 = 2000.0;
    m.calculate(nullptr, &sch3);
    TaxData_SK_Tax* f = m.manager.sk428();
    QCOMPARE_MONEY(m.manager.t1237()->fld_taxcredit, 40.0);
    QCOMPARE_MONEY(f->fld_6355, 40.0);
    QCOMPARE_MONEY(f->fld_after_6374, 4008.45);
    QCOMPARE_MONEY(m.manager.t1279()->fld_TaxFromSK428, 4008.45);
    QCOMPARE_MONEY(f->fld_mineralcredit, 300.0);
    QCOMPARE_MONEY(m.manager.rc360()->fld_AmtFromSKTax, 3708.45);
    QCOMPARE_MONEY(f->fld_gradtuition_credit, 200.0);
    QCOMPARE_MONEY(m.t1.fld_428, 3508.45);
    // T2017 reserves of 4,000 (lines C and E) leave no eligible gains.
    TaxData_T2017New t2017;
    t2017.fld_LineC = 3000.0;
    t2017.fld_LineE = 1000.0;
    m.manager.setTaxFormInfo(&m.t1, nullptr);
    m.manager.CalcProvTax_BeforeExchData(&m.t1, nullptr, &sch3, nullptr, nullptr, nullptr, nullptr, nullptr, {},
                                         nullptr, nullptr);
    m.manager.CalcProvTax_AfterExchData(&m.t1, nullptr, nullptr, &sch3, nullptr, nullptr, {}, nullptr, nullptr,
                                        &t2017);
    QCOMPARE_MONEY(m.manager.t1237()->fld_3, 4000.0);
    QCOMPARE_MONEY(f->fld_6355, 0.0);
    // Without the three forms their lines are 0.
    for (int type : {88, 206, 144})
        m.manager.FreeFormData(m.manager.keptForm(type), true);
    m.calculate(nullptr, &sch3);
    QCOMPARE_MONEY(f->fld_6355, 0.0);
    QCOMPARE_MONEY(f->fld_mineralcredit, 0.0);
    QCOMPARE_MONEY(f->fld_gradtuition_credit, 0.0);
    QCOMPARE_MONEY(m.t1.fld_428, 4048.45);
}

// Foreign tax of 300 on 2,000 of a 59,435 taxable income, federal credit 200:
//   T2036 line 3 = 100; line 4 = 2,000 / 59,435 x 4,048.45 = 136.23; line 5 = 100
void TestSkManager::foreignTaxCreditInSaskatchewanOnly()
{
    Managed m({81});
    m.employment60000();
    TaxData_T2209_2036 t2209;
    t2209.fld_t2036_1 = 300.0;
    t2209.fld_t2036_2 = 200.0;
    t2209.fld_t2036_4a = 2000.0;
    t2209.fld_t2036_4b = 59435.0;
    m.calculate(nullptr, nullptr, nullptr, nullptr, {&t2209});
    QCOMPARE_MONEY(t2209.fld_t2036_4c, 4048.45);
    QCOMPARE_MONEY(m.manager.sk428()->fld_foreign_tax_credit, 100.0);
    QCOMPARE_MONEY(m.t1.fld_428, 3948.45);
    m.province = PROV_AB;
    t2209.fld_t2036_4c = 0.0;
    m.calculate(nullptr, nullptr, nullptr, nullptr, {&t2209});
    QCOMPARE_MONEY(m.manager.sk428()->fld_foreign_tax_credit, 0.0);
    QCOMPARE_MONEY(t2209.fld_t2036_4c, 0.0);
}

// The benefit follows the family's income from the return: net income 45,000
// and two children at 150 each give 300 on line 47900; 65,000 gives nothing.
void TestSkManager::activeFamiliesBenefitOnLine47900()
{
    Managed m({81, 127});
    fill(m.dependants, {{"Wes", QDate(2012, 1, 1)}, {"Xia", QDate(2015, 1, 1)}});
    m.income(45000.0, 45000.0);
    TaxData_SK_Credit* afb = m.manager.activeFamilies();
    afb->fld_child[0].idx = 1;
    afb->fld_child[0].paid = 400.0;
    afb->fld_child[1].idx = 2;
    afb->fld_child[1].paid = 250.0;
    m.calculate();
    QCOMPARE_MONEY(afb->fld_adjusted_family_income, 45000.0);
    QCOMPARE_MONEY(m.t1.fld_479, 300.0);
    m.t1.fld_236 = 40000.0;
    m.t1.fld_nMaritalStatus = 1;
    m.t1.m_wsSpouseInc.fld_SpouseIncomeLine236 = 25000.0;
    m.calculate();
    QCOMPARE_MONEY(afb->fld_adjusted_family_income, 65000.0);
    QCOMPARE_MONEY(m.t1.fld_479, 0.0);
}

void TestSkManager::checksAcrossForms()
{
    Managed m({81});
    TaxData_Sch2 federal;
    std::list<CString> messages;
    m.manager.Validate(messages, &m.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());

    m.t1.fld_316 = 9428.0;
    m.manager.sk428()->fld_medexpense = 3000.0;
    m.manager.Validate(messages, &m.t1, &federal, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(texts(messages),
             (QStringList{"Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of "
                          "Provincial Tax Form at the same time.",
                          "Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 "
                          "of Provincial Tax Form at the same time.",
                          "Please add both Federal and Provincial (Saskatchewan) Schedule 2 into tax return."}));

    m.t1.fld_316 = 0.0;
    m.manager.sk428()->fld_medexpense = 0.0;
    m.add(82);
    m.add(83);
    federal.fld_355 = 500.0;
    m.manager.skSch2()->fld_5907 = 100.0;
    m.manager.skSch2()->fld_5901 = 7015.0;
    m.manager.sk428()->fld_5821 = 7015.0;
    messages.clear();
    m.manager.Validate(messages, &m.t1, &federal, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(texts(messages),
             (QStringList{"Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be claimed at "
                          "the same time.",
                          "Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be claimed at "
                          "the same time.",
                          "Field 58210 in form SK Tax and field 59010 in from SK Schedule 2 cannot be claimed at the "
                          "same time. \nOnly one person of spouses/common-law partners can claim the amount.",
                          "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the "
                          "same time."}));

    // Only the federal Schedule 2: the pairing message and neither of the other two.
    Managed single({81});
    messages.clear();
    single.manager.Validate(messages, &single.t1, &federal, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages.size(), size_t(1));
}

void TestSkManager::coupledChildrenCheck()
{
    Managed a({81});
    Managed b({81});
    const QString text = "Your spouse or common-law partner already claimed field 58210 in form SK Tax. The one whose "
                         "has less taxable income (line 26000 in T1) should claim this credit; The other can claim any "
                         "unused amount by completing SK Schedule 2.";
    std::list<CString> messages;
    a.manager.ValidateWithCoupled(messages, nullptr);
    QVERIFY(messages.empty());
    a.manager.sk428()->fld_6370 = 2.0;
    b.manager.sk428()->fld_6370 = 1.0;
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QCOMPARE(texts(messages), QStringList{text});
    messages.clear();
    b.manager.sk428()->fld_6370 = 0.0;
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QVERIFY(messages.empty());
}

void TestSkManager::returnSummary()
{
    Managed m({81, 82});
    m.employment60000();
    m.manager.skSch2()->fld_5901 = 100.0;
    m.t1.fld_nMaritalStatus = 0;
    m.calculate();
    TaxData_T1KSNew summary;
    CTaxData_Form& s = summary;
    amountField(s, "fld_5914") = 9.0;
    amountField(s, "fld_Tuition_Unused_Prov") = 9.0;
    amountField(s, "fld_6360") = 9.0;
    m.manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    QCOMPARE_MONEY(amountField(s, "fld_5804"), 18491.0);
    QCOMPARE_MONEY(amountField(s, "fld_5824"), 2796.75);
    QCOMPARE_MONEY(amountField(s, "fld_5832"), 996.0);
    QCOMPARE_MONEY(amountField(s, "fld_6150"), m.manager.sk428()->fld_6150);
    QCOMPARE_MONEY(amountField(s, "fld_6360"), 0.0);
    QCOMPARE_MONEY(amountField(s, "fld_5901"), 100.0);
    // Without a Saskatchewan Schedule 11: no unused amount, lines 5914 to 5920 alone.
    QCOMPARE_MONEY(amountField(s, "fld_Tuition_Unused_Prov"), 0.0);
    QCOMPARE_MONEY(amountField(s, "fld_5914"), 9.0);
    m.add(83);
    m.manager.skSch11()->fld_1 = 80000.0;
    m.calculate();
    m.manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    QCOMPARE_MONEY(amountField(s, "fld_5914"), 0.0);
    QCOMPARE_MONEY(amountField(s, "fld_Tuition_Unused_Prov"), m.manager.skSch11()->fld_16);
    QVERIFY(m.manager.skSch11()->fld_16 > 0.0);
}

void TestSkManager::nonRefundableCreditsAllUsed()
{
    CSKTaxManager none;
    QVERIFY(!none.IsNonRefTaxCreditAllUsed());  // no SK428
    Managed m({81});
    m.manager.sk428()->fld_before_AMT = 0.0;
    QVERIFY(!m.manager.IsNonRefTaxCreditAllUsed());
    m.manager.sk428()->fld_before_AMT = 0.01;
    QVERIFY(m.manager.IsNonRefTaxCreditAllUsed());
}

QTEST_GUILESS_MAIN(TestSkManager)
#include "tst_sk_manager.moc"
