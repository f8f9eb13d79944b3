// The Prince Edward Island manager: factory, pairing, amounts by line code,
// interview record, the checks across forms, the spouse exchanges and the
// return summary.
#include "CWizData_PE.h"
#include "PETestSupport.h"
#include "ProvSummary.h"
#include "companion/TaxData_T1KSNew.h"
#include <map>
#include <memory>

using namespace PETest;

namespace {

// A spouse's manager of another province, answering the codes it is given.
class OtherProvinceManager : public CProvincialTaxManager
{
public:
    OtherProvinceManager() : CProvincialTaxManager(PROV_NS) {}
    bool getProvAmountClaimed(int code, double& value) override
    {
        auto it = amounts.find(code);
        if (it == amounts.end())
            return false;
        value = it->second;
        return true;
    }
    bool getProvAmountClaimed(int code, int& value) override
    {
        auto it = flags.find(code);
        if (it == flags.end())
            return false;
        value = it->second;
        return true;
    }
    using CProvincialTaxManager::getProvAmountClaimed;
    std::map<int, double> amounts;
    std::map<int, int> flags;
};

QStringList texts(const std::list<CString>& messages)
{
    QStringList out;
    for (const CString& m : messages)
        out << m;
    return out;
}

} // namespace

class TestPEManager : public QObject
{
    Q_OBJECT
private slots:
    void factoryKnowsPrinceEdwardIslandFormsOnly();
    void freeingAnotherFormKeepsTheKeptOne();
    void pairing_data();
    void pairing();
    void describesItsForms();
    void amountsByLineCode();
    void interviewRecord();
    void disabilityClaimFollowsTheLastEditedForm();
    void spouseClaimFromScheduleFive();
    void returnChecks();
    void firefighterChecks_data();
    void firefighterChecks();
    void youngChildrenClaimedByTheLowerIncome();
    void scheduleTwinChecks();
    void coupleChecks();
    void coupleChecksWithoutTheSpousesManager();
    void preFilingWarnings();
    void scheduleTwoFromASpouseInTheProvince();
    void scheduleTwoFromASpouseElsewhere();
    void unusedReductionFromTheSpouse();
    void summary();
};

void TestPEManager::factoryKnowsPrinceEdwardIslandFormsOnly()
{
    PEReturn r;
    CTaxData_Form* pe428 = r.manager.keptForm(78);
    QVERIFY(pe428);
    QVERIFY(!r.manager.NewFormData(ENUMTYPE_FORM(81), true));
    QCOMPARE(r.manager.keptForm(78), pe428);
    std::unique_ptr<CTaxData_Form> loose(r.manager.NewFormData(ENUMTYPE_FORM(78), false));
    QVERIFY(loose && loose.get() != pe428);
    QCOMPARE(r.manager.keptForm(78), pe428);
    QVERIFY(r.manager.FreeFormData(loose.release(), false));
    TaxData_Sch2 federal;
    QVERIFY(!r.manager.FreeFormData(&federal, true));
}

// Freeing a form the manager does not use leaves the one it uses, with or
// without forgetting; freeing the one it uses never leaves it pointing at it.
void TestPEManager::freeingAnotherFormKeepsTheKeptOne()
{
    PEReturn r({78, 79});
    CTaxData_Form* kept = r.manager.keptForm(79);
    CTaxData_Form* other = r.manager.NewFormData(ENUMTYPE_FORM(79), false);
    QVERIFY(r.manager.FreeFormData(other, true));
    QCOMPARE(r.manager.keptForm(79), kept);
    QVERIFY(r.manager.FreeFormData(kept, false));
    QVERIFY(!r.manager.keptForm(79));
    QVERIFY(!r.manager.peSch2());
    r.calculate();  // no Schedule PE(S2): nothing transferred
    QCOMPARE_MONEY(r.pe428().fld_spouse_transfer, 0.0);
}

void TestPEManager::pairing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("partner");
    QTest::newRow("federal Schedule 2") << 3 << 79;
    QTest::newRow("federal Schedule 11") << 11 << 80;
    QTest::newRow("PE(S2)") << 79 << 3;
    QTest::newRow("PE(S11)") << 80 << 11;
    QTest::newRow("PE428") << 78 << 0;
    QTest::newRow("T1") << 1 << 0;
}

void TestPEManager::pairing()
{
    QFETCH(int, type);
    QFETCH(int, partner);
    PETaxManager manager;
    QCOMPARE(int(manager.FindRelatedForm1(ENUMTYPE_FORM(type))), partner);
}

// PE428 comes with every return and receives the dependants.
void TestPEManager::describesItsForms()
{
    PETaxManager manager;
    std::vector<ProvincialFormInfo> forms;
    manager.describeForms(forms);
    QCOMPARE(forms.size(), size_t(3));
    QCOMPARE(forms[0].type, 78);
    QCOMPARE(QString(forms[0].title), QString("PE428"));
    QVERIFY(forms[0].createdByDefault);
    QVERIFY(forms[0].usesDependants);
    QVERIFY(!forms[0].addable);
    QCOMPARE(QString(forms[1].title), QString("PE(S2)"));
    QCOMPARE(forms[1].federalTwin, 3);
    QCOMPARE(QString(forms[2].title), QString("PE(S11)"));
    QCOMPARE(forms[2].federalTwin, 11);
    QVERIFY(forms[2].addable);
}

void TestPEManager::amountsByLineCode()
{
    PEReturn r;
    TaxData_PE_Tax& f = r.pe428();
    f.fld_base_amount = 13500.0;
    f.fld_age_amount = 5595.0;
    f.fld_cpp_emp_rc269 = 12.0;
    f.fld_tuition = 800.0;
    f.fld_unused_lowinccredit = 105.25;
    double value = 5.0;
    QVERIFY(r.manager.getProvAmountClaimed(5804, value));
    QCOMPARE_MONEY(value, 13500.0);
    QVERIFY(r.manager.getProvAmountClaimed(5808, value));
    QCOMPARE_MONEY(value, 5595.0);
    QVERIFY(r.manager.getProvAmountClaimed(5824269, value));
    QCOMPARE_MONEY(value, 12.0);
    QVERIFY(r.manager.getProvAmountClaimed(5856, value));
    QCOMPARE_MONEY(value, 800.0);
    QVERIFY(r.manager.getProvAmountClaimed(634209, value));
    QCOMPARE_MONEY(value, 105.25);
    QVERIFY(!r.manager.getProvAmountClaimed(5833, value));  // no adoption line in the province
    QCOMPARE_MONEY(value, 0.0);
    // Schedule PE(S11): the transfer reads 0 without it, the carry-forward not at all.
    QVERIFY(r.manager.getProvAmountClaimed(5920, value));
    QCOMPARE_MONEY(value, 0.0);
    QVERIFY(!r.manager.getProvAmountClaimed(11001, value));
    QVERIFY(!r.manager.setProvAmountClaimed(11001, 900.0));
    r.manager.NewFormData(ENUMTYPE_FORM(80), true);
    QVERIFY(r.manager.setProvAmountClaimed(11001, 900.0));
    QCOMPARE_MONEY(r.peSch11().fld_1, 900.0);
    QVERIFY(r.manager.getProvAmountClaimed(11001, value));
    QCOMPARE_MONEY(value, 900.0);
    r.peSch11().fld_20 = 250.0;
    QVERIFY(r.manager.getProvAmountClaimed(5920, value));
    QCOMPARE_MONEY(value, 250.0);
    QVERIFY(!r.manager.setProvAmountClaimed(5804, 1.0));

    int flag = 7;
    QVERIFY(r.manager.getProvAmountClaimed(580000, flag));
    QCOMPARE(flag, 1);
    QVERIFY(r.manager.getProvAmountClaimed(634201, flag));
    QCOMPARE(flag, 0);
    f.fld_bClaimLowIncCredit = true;
    QVERIFY(r.manager.getProvAmountClaimed(634201, flag));
    QCOMPARE(flag, 1);
    QVERIFY(!r.manager.getProvAmountClaimed(63855, flag));

    // Without PE428 its codes are not answered; 580000 still is.
    PETaxManager bare;
    QVERIFY(!bare.getProvAmountClaimed(5804, value));
    QVERIFY(!bare.getProvAmountClaimed(634201, flag));
    QVERIFY(bare.getProvAmountClaimed(580000, flag));
    QCOMPARE(flag, 1);
}

// The interview's four answers go into PE428 and come back from it; a negative
// answer counts as none.
void TestPEManager::interviewRecord()
{
    PEReturn r;
    auto* wiz = dynamic_cast<CWizData_PE*>(r.manager.NewWizardData());
    QVERIFY(wiz);
    wiz->unusedLowIncReductionFromSpouse = 120.0;
    wiz->bClaimLowIncReduction = true;
    wiz->numberOfChildren = -2.0;
    wiz->politicalContributions = 300.0;
    wiz->Calculate02();
    r.manager.ReadDataFromWizards();
    TaxData_PE_Tax& f = r.pe428();
    QCOMPARE_MONEY(f.fld_6342, 120.0);
    QVERIFY(f.fld_bClaimLowIncCredit.isChecked());
    QCOMPARE_MONEY(f.fld_6099, 0.0);
    QCOMPARE_MONEY(f.fld_6338, 300.0);
    f.fld_6338 = 450.0;
    f.fld_bClaimLowIncCredit = false;
    r.manager.WriteDataToWizards();
    QCOMPARE_MONEY(wiz->politicalContributions, 450.0);
    QVERIFY(!wiz->bClaimLowIncReduction.isChecked());
    QVERIFY(r.manager.FreeWizardData());
    QVERIFY(!r.manager.wizard());
    r.manager.ReadDataFromWizards();  // without the record nothing happens
    QCOMPARE_MONEY(f.fld_6338, 450.0);
}

void TestPEManager::disabilityClaimFollowsTheLastEditedForm()
{
    PEReturn r;
    TaxData_PE_Tax& f = r.pe428();
    r.t1.m_ws31600.fld_ws316_claim = true;
    r.manager.ExchangeDataBeforeCalc(true, 1, &r.t1);  // the interview changed: nothing
    QVERIFY(!f.wsDisability.fld_ws5844_claim.isChecked());
    r.manager.ExchangeDataBeforeCalc(false, 1, &r.t1);
    QVERIFY(f.wsDisability.fld_ws5844_claim.isChecked());
    f.wsDisability.fld_ws5844_claim = false;
    r.manager.ExchangeDataBeforeCalc(false, 78, &r.t1);
    QVERIFY(!r.t1.m_ws31600.fld_ws316_claim.isChecked());
}

void TestPEManager::spouseClaimFromScheduleFive()
{
    PEReturn r;
    TaxData_Sch5 sch5;
    sch5.fld_ws_303_apply = true;
    r.manager.SetTaxReturnDefaultValues(&r.t1, &sch5);
    QVERIFY(r.pe428().fld_bclaimspouseamount.isChecked());
    r.manager.SetTaxReturnDefaultValues(&r.t1, nullptr);
    QVERIFY(!r.pe428().fld_bclaimspouseamount.isChecked());
}

// Disability and medical expenses claimed on both forms or neither.
void TestPEManager::returnChecks()
{
    PEReturn r;
    r.calculate();
    r.t1.fld_316 = 9872.0;
    r.t1.fld_33099 = 500.0;
    std::list<CString> messages;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(texts(messages),
             QStringList({"Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of "
                          "Provincial Tax Form at the same time.",
                          "Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 "
                          "of Provincial Tax Form at the same time."}));
    r.pe428().fld_disability = 6890.0;
    r.pe428().fld_medexpense = 500.0;
    messages.clear();
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());
}

// The firefighter credit goes with the federal volunteer amount (31220 or
// 31240) and never with line 10105; outside the province neither is asked.
void TestPEManager::firefighterChecks_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<bool>("credit");
    QTest::addColumn<double>("line31220");
    QTest::addColumn<double>("line10105");
    QTest::addColumn<int>("messages");
    QTest::newRow("both") << int(PROV_PE) << true << 3000.0 << 0.0 << 0;
    QTest::newRow("credit alone") << int(PROV_PE) << true << 0.0 << 0.0 << 1;
    QTest::newRow("federal alone") << int(PROV_PE) << false << 3000.0 << 0.0 << 1;
    QTest::newRow("with 10105") << int(PROV_PE) << true << 3000.0 << 1000.0 << 1;
    QTest::newRow("elsewhere") << int(PROV_NS) << true << 0.0 << 1000.0 << 0;
}

void TestPEManager::firefighterChecks()
{
    QFETCH(int, province);
    QFETCH(bool, credit);
    QFETCH(double, line31220);
    QFETCH(double, line10105);
    QFETCH(int, messages);
    PEReturn r;
    r.calculate();
    r.t1.setMainTaxProvince(ENUMTYPE_PROVINCE(province));
    r.pe428().fld_6351 = credit ? 1000.0 : 0.0;
    r.t1.fld_31220 = line31220;
    r.t1.fld_10105 = line10105;
    std::list<CString> found;
    r.manager.Validate(found, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(int(found.size()), messages);
}

void TestPEManager::youngChildrenClaimedByTheLowerIncome()
{
    PEReturn r;
    r.income(50000.0, 50000.0);
    r.spouse(30000.0, 30000.0);
    r.dependant(QDate(2021, 1, 1), 0);
    r.calculate();
    QCOMPARE_MONEY(r.pe428().fld_YoungChild_Amount, 1200.0);
    std::list<CString> messages;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(texts(messages), QStringList({"Line 5823 on page 1 of PE Tax must be claimed by the one who has lower "
                                           "net income if the tax payer has a spouse."}));
    r.spouse(60000.0, 60000.0);
    messages.clear();
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());
}

// Schedules 2 and 11 in pairs; PE(S2)'s disability line is fld_5907.
void TestPEManager::scheduleTwinChecks()
{
    PEReturn r({78, 79});
    r.calculate();
    std::list<CString> messages;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(texts(messages),
             QStringList({"Please add both Federal and Provincial (Prince Edward Island) Schedule 2 into tax return."}));
    TaxData_Sch2 federal;
    federal.fld_357 = 9872.0;
    r.peSch2().fld_5907 = 6890.0;
    messages.clear();
    r.manager.Validate(messages, &r.t1, &federal, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());
    federal.fld_355 = 2000.0;
    TaxData_Sch11 federal11;
    r.manager.Validate(messages, &r.t1, &federal, nullptr, nullptr, &federal11, nullptr, nullptr);
    QCOMPARE(texts(messages),
             QStringList({"Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be claimed at "
                          "the same time.",
                          "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the "
                          "same time."}));
}

void TestPEManager::coupleChecks()
{
    PEReturn me({78, 79});
    PEReturn spouse({78, 80});
    me.pe428().fld_bClaimLowIncCredit = true;
    spouse.pe428().fld_bClaimLowIncCredit = true;
    me.peSch2().fld_4 = 1000.0;
    spouse.peSch11().fld_20 = 1000.0;
    std::list<CString> messages;
    me.manager.ValidateWithCoupled(messages, &spouse.manager);
    QCOMPARE(texts(messages), QStringList({"You and your spouse or common-law partner can NOT claim low income tax "
                                           "reduction on provincial tax form 428 at the same time."}));
    spouse.pe428().fld_bClaimLowIncCredit = false;
    me.peSch2().fld_4 = 1000.01;
    messages.clear();
    me.manager.ValidateWithCoupled(messages, &spouse.manager);
    QCOMPARE(texts(messages), QStringList({"To claim an amount in field 59090 of provincial Schedule 2, there has to "
                                           "be an even larger amount in field 59200 of spouse provincial Schedule "
                                           "11."}));
    // A spouse of a province that answers neither code: no reduction claimed,
    // nothing transferred.
    OtherProvinceManager other;
    messages.clear();
    me.manager.ValidateWithCoupled(messages, &other);
    QCOMPARE(messages.size(), size_t(1));
}

// A spouse without a manager of the main province: nothing to compare, no crash.
void TestPEManager::coupleChecksWithoutTheSpousesManager()
{
    PEReturn me({78, 79});
    me.pe428().fld_bClaimLowIncCredit = true;
    me.peSch2().fld_4 = 1000.0;
    std::list<CString> messages;
    me.manager.ValidateWithCoupled(messages, nullptr);
    QVERIFY(messages.empty());
    me.manager.ExchangeCoupledInfoForProvTax_MainlyS2(nullptr);
    me.pe428().fld_bClaimLowIncCredit = false;
    me.pe428().fld_6342 = 40.0;
    me.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(nullptr);
    QCOMPARE_MONEY(me.pe428().fld_6342, 40.0);
}

void TestPEManager::preFilingWarnings()
{
    PEReturn r({78, 80});
    TaxData_Sch11 federal;
    std::list<CString> messages;
    QVERIFY(r.manager.AnyMsgBeforeNetfile(&r.t1, &federal, messages));
    QVERIFY(messages.empty());
    federal.fld_transferamt = 500.0;
    r.manager.AnyMsgBeforeNetfile(&r.t1, &federal, messages);
    QCOMPARE(texts(messages), QStringList({"You claimed a transfer amount in field 32700 in federal Schedule 11, "
                                           "however you didn't claim the relating field 59200 in provincial "
                                           "Schedule 11."}));
    federal.fld_transferamt = 0.0;
    r.peSch11().fld_20 = 500.0;
    messages.clear();
    r.manager.AnyMsgBeforeNetfile(&r.t1, &federal, messages);
    QCOMPARE(texts(messages), QStringList({"You claimed a transfer amount in field 59200 in provincial Schedule 11, "
                                           "however you didn't claim the relating field 32700 in federal Schedule "
                                           "11."}));
    messages.clear();
    QVERIFY(r.manager.AnyMsgBeforeNetfile(&r.t1, nullptr, messages));
    QVERIFY(messages.empty());
}

// Both spouses in the province: lines 59020, 59050 and 59070 and the amounts
// behind line 59120 come from the spouse's PE428.
void TestPEManager::scheduleTwoFromASpouseInTheProvince()
{
    PEReturn me({78, 79});
    me.spouse(10000.0, 10000.0);
    me.manager.setTaxFormInfo(&me.t1, nullptr);
    PEReturn spouse;
    TaxData_PE_Tax& s = spouse.pe428();
    s.fld_age_amount = 5000.0;
    s.fld_pension_inc = 1000.0;
    s.fld_disability = 6890.0;
    s.fld_base_amount = 13500.0;
    s.fld_cpp_emp = 500.0;
    s.fld_cpp_emp_rc269 = 10.0;
    s.fld_cpp_self = 20.0;
    s.fld_ei = 300.0;
    s.fld_5829 = 5.0;
    s.fld_tuition = 700.0;
    me.peSch2().fld_bSpouseNotResidentInPEI = true;
    me.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse.manager);
    TaxData_PE_Sch2& s2 = me.peSch2();
    QVERIFY(!s2.fld_bSpouseNotResidentInPEI.isChecked());
    QCOMPARE_MONEY(s2.fld_1, 5000.0);
    QCOMPARE_MONEY(s2.fld_2, 1000.0);
    QCOMPARE_MONEY(s2.fld_5907, 6890.0);
    QCOMPARE_MONEY(s2.fld_SpF58040, 13500.0);
    QCOMPARE_MONEY(s2.fld_SpLine24, 835.0);
    QCOMPARE_MONEY(s2.fld_SpF58560, 700.0);
}

// A spouse of another province: not resident, lines 59020 to 59070 keep their
// values, the amounts the other manager does not answer count as 0.
void TestPEManager::scheduleTwoFromASpouseElsewhere()
{
    PEReturn me({78, 79});
    me.spouse(10000.0, 10000.0);
    me.manager.setTaxFormInfo(&me.t1, nullptr);
    TaxData_PE_Sch2& s2 = me.peSch2();
    s2.fld_1 = 111.0;
    s2.fld_2 = 222.0;
    s2.fld_5907 = 333.0;
    OtherProvinceManager other;
    other.amounts = {{5804, 8744.0}, {5808, 4000.0}, {5824, 100.0}, {5856, 50.0}};
    me.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&other);
    QVERIFY(s2.fld_bSpouseNotResidentInPEI.isChecked());
    QCOMPARE_MONEY(s2.fld_1, 111.0);
    QCOMPARE_MONEY(s2.fld_2, 222.0);
    QCOMPARE_MONEY(s2.fld_5907, 333.0);
    QCOMPARE_MONEY(s2.fld_SpF58040, 8744.0);
    QCOMPARE_MONEY(s2.fld_SpLine24, 100.0);
    QCOMPARE_MONEY(s2.fld_SpF58560, 50.0);
}

// Line 63360 takes the spouse's unused reduction unless the person claims the
// reduction.
void TestPEManager::unusedReductionFromTheSpouse()
{
    PEReturn me;
    PEReturn spouse;
    spouse.pe428().fld_unused_lowinccredit = 205.25;
    me.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&spouse.manager);
    QCOMPARE_MONEY(me.pe428().fld_6342, 205.25);
    me.pe428().fld_bClaimLowIncCredit = true;
    me.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&spouse.manager);
    QCOMPARE_MONEY(me.pe428().fld_6342, 0.0);
    // A spouse of another province has none to give.
    me.pe428().fld_bClaimLowIncCredit = false;
    OtherProvinceManager other;
    me.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&other);
    QCOMPARE_MONEY(me.pe428().fld_6342, 0.0);
}

void TestPEManager::summary()
{
    PEReturn r({78, 79, 80});
    r.income(59435.0, 59435.0);
    r.t1.fld_308 = 2796.75;
    r.pe428().fld_bClaimLowIncCredit = true;
    r.peSch11().fld_2 = 300.0;
    r.calculate();
    r.peSch11().fld_21 = 444.0;
    TaxData_T1KSNew t1ks;
    CTaxData_Form& summary = t1ks;
    r.manager.UpdateT1KST2203(&t1ks, nullptr, nullptr, nullptr);
    QCOMPARE_MONEY(ProvSummary::get(summary, "fld_5804"), 13500.0);
    QCOMPARE_MONEY(ProvSummary::get(summary, "fld_5824"), 2796.75);
    QCOMPARE_MONEY(ProvSummary::get(summary, "fld_6150"), r.pe428().fld_6150);
    QCOMPARE_MONEY(ProvSummary::get(summary, "fld_6339"), 350.0);
    QCOMPARE_MONEY(ProvSummary::get(summary, "fld_5912"), r.peSch2().fld_59120);
    QCOMPARE_MONEY(ProvSummary::get(summary, "fld_Tuition_Unused_Prov"), 444.0);
    PEReturn bare;
    bare.manager.UpdateT1KST2203(&t1ks, nullptr, nullptr, nullptr);
    QCOMPARE_MONEY(ProvSummary::get(summary, "fld_Tuition_Unused_Prov"), 0.0);
}

QTEST_MAIN(TestPEManager)
#include "tst_pe_manager.moc"
