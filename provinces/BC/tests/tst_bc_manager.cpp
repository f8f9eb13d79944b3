// The British Columbia manager: factory, pairing, amounts by line code,
// interview record, the disability claim, the checks across forms, the
// spouse exchange and the return summary.
#include "BCTestSupport.h"
#include "CTaxData_BC_T1014_1.h"
#include "CWizData_BC.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_BC_Sch2.h"
#include "companion/TaxData_T1KSNew.h"
#include "credits/TaxData_Sch11.h"
#include "schedules/TaxData_Sch2.h"
#include <memory>

using namespace BCTest;

namespace {

// A manager of another province that knows only the codes it is given, as
// the managers of provinces without a given line do.
class OtherProvinceManager : public CProvincialTaxManager
{
public:
    explicit OtherProvinceManager(std::map<int, double> amounts)
        : CProvincialTaxManager(PROV_AB), m_amounts(std::move(amounts))
    {
    }
    bool getProvAmountClaimed(int lineCode, double& value) override
    {
        value = 0.0;
        auto it = m_amounts.find(lineCode);
        if (it == m_amounts.end())
            return false;
        value = it->second;
        return true;
    }
    using CProvincialTaxManager::getProvAmountClaimed;

private:
    std::map<int, double> m_amounts;
};

} // namespace

class TestBCManager : public QObject
{
    Q_OBJECT
private slots:
    void factoryKnowsBritishColumbiaFormsOnly();
    void catalogueDescription();
    void pairing_data();
    void pairing();
    void bracketsOfTheYear();
    void amountsByLineCode();
    void interviewRecord();
    void disabilityClaimFollowsTheLastEditedForm();
    void formsMissingCountAsNothing();
    void pairedClaimChecks();
    void scheduleChecks();
    void foodDonationChecks();
    void employerFormsNeedSelfEmployment();
    void coupledAdoptionCheck();
    void tuitionDesignatedBySpouse();
    void tuitionDesignatedBySpouseOfAnotherProvince();
    void transferWarningsBeforeFiling();
    void scheduleTwoTakesThePartnersAmounts();
    void summaryBlock();
};

void TestBCManager::factoryKnowsBritishColumbiaFormsOnly()
{
    BCReturn r({});
    for (int type : kAllTypes) {
        CTaxData_Form* f = r.manager.NewFormData(ENUMTYPE_FORM(type), true);
        QVERIFY(f);
        QCOMPARE(f->type(), type);
        QCOMPARE(r.manager.keptForm(type), f);
    }
    QVERIFY(!r.manager.NewFormData(ENUMTYPE_FORM(24), true));  // Ontario's 428
    TaxData_Sch2 federal;
    QVERIFY(!r.manager.FreeFormData(&federal, true));
    // A temporary BC428 freed as temporary leaves the return's own in place.
    CTaxData_Form* own = r.manager.keptForm(41);
    CTaxData_Form* temporary = r.manager.NewFormData(ENUMTYPE_FORM(41), false);
    QVERIFY(temporary && temporary != own);
    QVERIFY(r.manager.FreeFormData(temporary, false));
    QCOMPARE(r.manager.keptForm(41), own);
}

void TestBCManager::catalogueDescription()
{
    CBCTaxManager manager;
    std::vector<ProvincialFormInfo> forms;
    manager.describeForms(forms);
    QCOMPARE(int(forms.size()), 11);
    auto row = [&forms](int type) {
        return *std::find_if(forms.begin(), forms.end(), [type](const ProvincialFormInfo& f) { return f.type == type; });
    };
    QCOMPARE(row(41).title, CString("BC428"));
    QVERIFY(row(41).createdByDefault && row(42).createdByDefault && row(41).usesDependants);
    QVERIFY(!row(41).addable && !row(56).addable);
    QVERIFY(row(143).addable && row(208).addable && row(122).addable);
    QCOMPARE(row(43).federalTwin, 3);
    QCOMPARE(row(44).federalTwin, 11);
}

void TestBCManager::pairing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("partner");
    QTest::newRow("federal Schedule 2") << 3 << 43;
    QTest::newRow("BC(S2)") << 43 << 3;
    QTest::newRow("federal Schedule 11") << 11 << 44;
    QTest::newRow("BC(S11)") << 44 << 11;
    QTest::newRow("BC479") << 42 << 0;
    QTest::newRow("T1") << 1 << 0;
}

void TestBCManager::pairing()
{
    QFETCH(int, type);
    QFETCH(int, partner);
    CBCTaxManager manager;
    QCOMPARE(int(manager.FindRelatedForm1(ENUMTYPE_FORM(type))), partner);
}

// The manager's brackets: tax at each threshold is the next level's tax below.
void TestBCManager::bracketsOfTheYear()
{
    CBCTaxManager manager;
    manager.setDepInfo(nullptr);
    const auto& levels = manager.provTaxStairs().levels;
    QCOMPARE(int(levels.size()), 7);
    for (size_t i = 1; i < levels.size(); ++i) {
        const double upTo = levels[i - 1].taxBelow + (levels[i].threshold - levels[i - 1].threshold) * levels[i - 1].rate;
        QVERIFY2(qAbs(upTo - levels[i].taxBelow) < 0.01, qPrintable(QString::number(levels[i].threshold)));
    }
    std::list<double> thresholds;
    manager.GetIncomeThresholds(thresholds);
    QCOMPARE(thresholds, (std::list<double>{47937, 95875, 110076, 133664, 181232, 252752}));
}

void TestBCManager::amountsByLineCode()
{
    BCReturn r;
    r.income(60000.0, 60000.0);
    r.t1.fld_308 = 3000.0;
    r.t1.m_wsAdoption.fld_child4 = 2500.0;  // BC428 takes the T1's adoption worksheet
    r.calculate();
    double value = 5.0;
    QVERIFY(r.manager.getProvAmountClaimed(5804, value));
    QCOMPARE(value, 12580.0);
    QVERIFY(r.manager.getProvAmountClaimed(5824, value));
    QCOMPARE(value, 3000.0);
    QVERIFY(r.manager.getProvAmountClaimed(583304, value));
    QCOMPARE(value, 2500.0);
    // No BC(S11): the transfer answers 0, the unused amount does not answer.
    value = 5.0;
    QVERIFY(r.manager.getProvAmountClaimed(5920, value));
    QCOMPARE(value, 0.0);
    QVERIFY(!r.manager.getProvAmountClaimed(11001, value));
    QVERIFY(!r.manager.setProvAmountClaimed(11001, 900.0));
    QVERIFY(!r.manager.getProvAmountClaimed(63855, value));
    QCOMPARE(value, 0.0);
    int flag = 7;
    QVERIFY(!r.manager.getProvAmountClaimed(5804, flag));
    QCOMPARE(flag, 0);

    r.manager.NewFormData(ENUMTYPE_FORM(44), true);
    QVERIFY(r.manager.setProvAmountClaimed(11001, 900.0));
    QVERIFY(r.manager.getProvAmountClaimed(11001, value));
    QCOMPARE(value, 900.0);
    QVERIFY(!r.manager.setProvAmountClaimed(5804, 1.0));  // read only
    r.manager.bcSch11()->fld_59200 = 1200.0;
    QVERIFY(r.manager.getProvAmountClaimed(5920, value));
    QCOMPARE(value, 1200.0);
}

void TestBCManager::interviewRecord()
{
    BCReturn r;
    auto* wiz = dynamic_cast<CWizData_BC*>(r.manager.NewWizardData());
    QVERIFY(wiz);
    QVERIFY(wiz->fields().empty());  // nothing of it is stored
    wiz->fld_wizVentureCapital = 3000.0;
    wiz->fld_wizPoliticalContributions = -40.0;
    wiz->fld_wizEmployeeVentureCapital = 700.0;
    wiz->Calculate02();
    QCOMPARE(wiz->fld_wizPoliticalContributions.value(), 0.0);
    r.manager.ReadDataFromWizards();
    QCOMPARE(r.bc479().fld_60490.value(), 3000.0);
    QCOMPARE(r.bc428().fld_6047.value(), 700.0);
    r.bc479().fld_6051 = 450.0;
    r.bc428().fld_6045 = 125.0;
    r.manager.WriteDataToWizards();
    QCOMPARE(wiz->fld_wizMiningExploration.value(), 450.0);
    QCOMPARE(wiz->fld_wizEmployeeShareOwnership.value(), 125.0);
    QVERIFY(r.manager.FreeWizardData());
    QVERIFY(!r.manager.bcWizard());
    r.manager.WriteDataToWizards();  // without the record: nothing
}

void TestBCManager::disabilityClaimFollowsTheLastEditedForm()
{
    BCReturn r;
    r.t1.m_ws31600.fld_ws316_claim = 1;
    r.manager.ExchangeDataBeforeCalc(false, 1, &r.t1);
    QVERIFY(r.bc428().fld_5844.fld_ws5844_claim.isChecked());
    r.bc428().fld_5844.fld_ws5844_claim = 0;
    r.manager.ExchangeDataBeforeCalc(true, 41, &r.t1);  // the interview changed: nothing
    QVERIFY(r.t1.m_ws31600.fld_ws316_claim.isChecked());
    r.manager.ExchangeDataBeforeCalc(false, 41, &r.t1);
    QVERIFY(!r.t1.m_ws31600.fld_ws316_claim.isChecked());
}

// Without BC428 or BC479 the hooks do nothing and the codes answer nothing.
void TestBCManager::formsMissingCountAsNothing()
{
    BCReturn r({});
    r.income(60000.0, 60000.0);
    r.calculate();
    QCOMPARE(r.t1.fld_428.value(), 0.0);
    QCOMPARE(r.t1.fld_479.value(), 0.0);
    double value = 1.0;
    QVERIFY(!r.manager.getProvAmountClaimed(5804, value));
    QVERIFY(r.manager.IsNonRefTaxCreditAllUsed());
    std::list<CString> messages;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());
}

void TestBCManager::pairedClaimChecks()
{
    BCReturn r;
    std::list<CString> messages;
    r.t1.fld_316 = 9435.0;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, std::list<CString>{"Disability amount must be claimed in field 316 of Federal Schedule 1 and "
                                          "field 5844 of Provincial Tax Form at the same time."});
    messages.clear();
    r.bc428().fld_disability = 9435.0;
    r.bc428().fld_medexpense = 500.0;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, std::list<CString>{"Medical expenses amount must be claimed in field 330 of Federal Schedule 1 "
                                          "and field 5868 of Provincial Tax Form at the same time."});
}

// Both Schedules 2 or neither; then lines 355 and 357 on both or neither.
// Both Schedules 11 or neither.
void TestBCManager::scheduleChecks()
{
    BCReturn r;
    TaxData_Sch2 sch2;
    sch2.fld_355 = 500.0;
    std::list<CString> messages;
    r.manager.Validate(messages, &r.t1, &sch2, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, std::list<CString>{"Please add both Federal and Provincial (British Columbia) Schedule 2 into "
                                          "tax return."});
    messages.clear();
    r.manager.NewFormData(ENUMTYPE_FORM(43), true);
    r.manager.Validate(messages, &r.t1, &sch2, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, std::list<CString>{"Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 "
                                          "must be claimed at the same time."});
    messages.clear();
    TaxData_Sch11 sch11;
    r.manager.bcSch2()->fld_2 = 500.0;
    r.manager.Validate(messages, &r.t1, &sch2, nullptr, nullptr, &sch11, nullptr, nullptr);
    QCOMPARE(messages, std::list<CString>{"Tuition and education amount must be claimed in Federal and Provincial "
                                          "Schedule 11 at the same time."});
}

// Farmers' food gifts of 300: without Schedule 9 they exceed its line 34000;
// without a farming activity of the person or the spouse they are reported too.
void TestBCManager::foodDonationChecks()
{
    BCReturn r;
    r.bc428().fld_5898a = 300.0;
    std::list<CString> messages;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, (std::list<CString>{
                           "The amount of qualifying gifts for field 58980 in BC tax form cannot be greater than field "
                           "34000 of Schedule 9.",
                           "Field 5898 in BC tax form requires you or your spouse have a farming activity in the "
                           "return."}));
    TaxData_Sch9 sch9;
    sch9.fld_34000 = 300.0;
    r.t1.m_farmingCount = 1;
    messages.clear();
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, &sch9, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());
    // The spouse's farming counts when the spouse may be claimed and is self-employed.
    r.t1.m_farmingCount = 0;
    r.t1.fld_nMaritalStatus = 0;
    r.t1.fld_bSpouseSelfEmp = 1;
    r.bc428().fld_bSpouseHasFarmingIncome = 1;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, &sch9, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());
}

void TestBCManager::employerFormsNeedSelfEmployment()
{
    BCReturn r({41, 42, 122, 146});
    std::list<CString> messages;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, (std::list<CString>{"Form T1014-1 requires a self-employment income.",
                                           "Form T1014-2 requires a self-employment income."}));
    r.t1.m_businessCount = 1;
    messages.clear();
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());
}

// Adoption of child 2 in both returns: 10,000 + 9,066 is the most; 9,067 is over.
void TestBCManager::coupledAdoptionCheck()
{
    BCReturn a, b;
    std::list<CString> messages;
    a.manager.ValidateWithCoupled(messages, nullptr);  // no spouse manager: nothing, no crash
    QVERIFY(messages.empty());
    a.bc428().fld_ws58330.fld_child2 = 10000.0;
    b.bc428().fld_ws58330.fld_child2 = 9066.0;
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QVERIFY(messages.empty());
    b.bc428().fld_ws58330.fld_child2 = 9067.0;
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QCOMPARE(messages, std::list<CString>{"The total of field 58330 (adoption) for child 2 in both returns is more "
                                          "than $19066.00."});
}

// BC(S2) line 59090 of 500 needs at least as much on the spouse's line 59200.
void TestBCManager::tuitionDesignatedBySpouse()
{
    BCReturn a({41, 42, 43});
    BCReturn b({41, 42, 44});
    a.manager.bcSch2()->fld_4 = 500.0;
    b.manager.bcSch11()->fld_59200 = 500.0;
    std::list<CString> messages;
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QVERIFY(messages.empty());
    a.manager.bcSch2()->fld_4 = 500.01;
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QCOMPARE(messages, std::list<CString>{"To claim an amount in field 59090 of provincial Schedule 2, there has to be "
                                          "an even larger amount in field 59200 of spouse provincial Schedule 11."});
    // A spouse of British Columbia without BC(S11) designated nothing.
    BCReturn c;
    messages.clear();
    a.manager.ValidateWithCoupled(messages, &c.manager);
    QCOMPARE(messages.size(), size_t(1));
}

// A spouse in a province whose manager has no line 59200 to answer: the check
// cannot compare and stays silent, instead of always failing.
void TestBCManager::tuitionDesignatedBySpouseOfAnotherProvince()
{
    BCReturn a({41, 42, 43});
    a.manager.bcSch2()->fld_4 = 500.0;
    OtherProvinceManager alberta({{5808, 0.0}});
    std::list<CString> messages;
    a.manager.ValidateWithCoupled(messages, &alberta);
    QVERIFY(messages.empty());
    OtherProvinceManager answering({{5920, 100.0}});
    a.manager.ValidateWithCoupled(messages, &answering);
    QCOMPARE(messages.size(), size_t(1));
}

void TestBCManager::transferWarningsBeforeFiling()
{
    BCReturn r({41, 42, 44});
    TaxData_Sch11 sch11;
    std::list<CString> messages;
    QVERIFY(r.manager.AnyMsgBeforeNetfile(&r.t1, nullptr, messages));
    QVERIFY(r.manager.AnyMsgBeforeNetfile(&r.t1, &sch11, messages));
    QVERIFY(messages.empty());
    sch11.fld_transferamt = 1000.0;
    r.manager.AnyMsgBeforeNetfile(&r.t1, &sch11, messages);
    QCOMPARE(messages, std::list<CString>{"You claimed a transfer amount in field 32700 in federal Schedule 11, "
                                          "however you didn't claim the relating field 59200 in provincial Schedule "
                                          "11."});
    messages.clear();
    sch11.fld_transferamt = 0.0;
    r.manager.bcSch11()->fld_59200 = 800.0;
    r.manager.AnyMsgBeforeNetfile(&r.t1, &sch11, messages);
    QCOMPARE(messages.size(), size_t(1));
    QVERIFY(messages.front().startsWith("You claimed a transfer amount in field 59200"));
}

// The spouse's BC428: age 1,200, pension 1,000, disability 9,435, basic 12,580,
// CPP 800 + EI 300 (line 8: 1,100), tuition 2,000; a spouse of another province
// answers its further line-24 amounts too (5838: 150).
void TestBCManager::scheduleTwoTakesThePartnersAmounts()
{
    BCReturn own({41, 42, 43});
    BCReturn partner;
    own.manager.setTaxFormInfo(&own.t1, nullptr);
    partner.manager.setTaxFormInfo(&partner.t1, nullptr);
    TaxData_BC_Tax& p = partner.bc428();
    p.fld_age_amount = 1200.0;
    p.fld_pension_inc = 1000.0;
    p.fld_disability = 9435.0;
    p.fld_base_amount = 12580.0;
    p.fld_cpp_emp = 800.0;
    p.fld_ei = 300.0;
    p.fld_tuition = 2000.0;
    own.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&partner.manager);
    TaxData_BC_Sch2* s2 = own.manager.bcSch2();
    QCOMPARE(s2->fld_5902.value(), 1200.0);
    QCOMPARE(s2->fld_2.value(), 1000.0);
    QCOMPARE(s2->fld_3.value(), 9435.0);
    QCOMPARE(s2->fld_SpF58040.value(), 12580.0);
    QCOMPARE(s2->fld_SpLine24.value(), 1100.0);
    QCOMPARE(s2->fld_SpF58560.value(), 2000.0);

    OtherProvinceManager other({{5808, 1200.0}, {5824, 800.0}, {5838, 150.0}});
    own.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&other);
    QCOMPARE(s2->fld_SpLine24.value(), 950.0);
    QCOMPARE(s2->fld_2.value(), 0.0);

    // Only this person immigrated (in on 2 July: 183 of 366 days): the spouse's
    // age amount is prorated, 1,200 x 183 / 366 = 600.
    own.t1.fld_DOEntry = QDate(2024, 7, 2);
    own.t1.m_residentDays = 183.0;
    own.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&partner.manager);
    QCOMPARE_MONEY(s2->fld_5902, 600.0);
    own.manager.ExchangeCoupledInfoForProvTax_MainlyS2(nullptr);  // no partner: nothing
}

// After a calculation the summary shows BC428's lines, BC(S11)'s transfer and
// carry-forward, and the fixed entries of the block.
void TestBCManager::summaryBlock()
{
    BCReturn r({41, 42, 43, 44});
    r.income(30000.0, 30000.0);
    r.bc479().fld_bClaimSaleTaxCredit = 1;
    r.manager.bcSch11()->fld_1 = 4000.0;
    r.calculate();
    TaxData_T1KSNew summary;
    summary.fld_6326 = 3;
    r.manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    QCOMPARE_MONEY(summary.fld_5804, 12580.0);
    QCOMPARE_MONEY(summary.fld_5856, r.bc428().fld_tuition);
    QCOMPARE_MONEY(summary.fld_5856, 4000.0);
    QCOMPARE_MONEY(summary.fld_6150, r.bc428().fld_6150);
    QCOMPARE(summary.fld_6326.value(), -1);
    QCOMPARE_MONEY(summary.fld_6033, r.bc479().fld_6033);
    QCOMPARE_MONEY(summary.fld_Tuition_Unused_Prov, r.manager.bcSch11()->fld_CarryFwd);
}

QTEST_GUILESS_MAIN(TestBCManager)
#include "tst_bc_manager.moc"
