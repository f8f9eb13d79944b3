// The Nova Scotia manager: factory, pairing, amounts by line code, interview
// record, the T225 and T224 hooks, the spouse exchange, the checks and the
// return summary.
#include "CWizData_NS.h"
#include "MoneyCompare.h"
#include "NSTaxManager.h"
#include "TaxData_NS_Credit.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"
#include "TaxData_T1285New.h"
#include "TaxData_T1New.h"
#include "companion/TaxData_T1KSNew.h"
#include "credits/TaxData_NSInvestmentCredit.h"
#include "credits/TaxData_Sch11.h"
#include "credits/TaxData_Sch9.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch5.h"
#include <QtTest>
#include <memory>

namespace {

constexpr int kMarried = 0;
const std::list<TaxData_T2209_2036*> kNoT2209;

// A manager holding the forms of the types given, as the document creates them.
struct Managed
{
    explicit Managed(std::initializer_list<int> types)
    {
        manager.setDepInfo(nullptr);
        for (int type : types)
            manager.NewFormData(ENUMTYPE_FORM(type), true)->setMainTaxProvince(PROV_NS);
    }
    ~Managed()
    {
        for (int type : {70, 71, 72, 73, 112})
            if (CTaxData_Form* f = manager.keptForm(type))
                manager.FreeFormData(f, true);
    }
    NSTaxManager manager;
};

} // namespace

class TestNovaScotiaManager : public QObject
{
    Q_OBJECT
private slots:
    void factoryKnowsNovaScotiaFormsOnly();
    void freeingForgetsOnlyTheFormFreed_data();
    void freeingForgetsOnlyTheFormFreed();
    void pairing_data();
    void pairing();
    void amountsByLineCode();
    void claimsTheReductionByCode();
    void nonRefundableCreditsUsed_data();
    void nonRefundableCreditsUsed();
    void hooksWithoutTheFormsDoNothing();
    void interviewRecord();
    void defaultsFromScheduleFive();
    void disabilityClaimFollowsTheLastEditedForm();
    void investmentCreditsReduceTheNovaScotiaTax();
    void investmentCreditOfARemovedFormGoes();
    void scheduleTwoTakesThePartnersAmounts();
    void scheduleElevenFromTheFederalOne();
    void returnChecks();
    void coupleChecks();
    void preFilingConfirmations();
    void summaryBlock();
};

void TestNovaScotiaManager::factoryKnowsNovaScotiaFormsOnly()
{
    Managed m({});
    for (int type : {70, 71, 72, 73, 112}) {
        CTaxData_Form* f = m.manager.NewFormData(ENUMTYPE_FORM(type), true);
        QVERIFY2(f && f->type() == type, qPrintable(QString::number(type)));
        QCOMPARE(m.manager.keptForm(type), f);
    }
    QVERIFY(!m.manager.NewFormData(ENUMTYPE_FORM(24), true));  // Ontario's 428
    TaxData_Sch2 federal;
    QVERIFY(!m.manager.FreeFormData(&federal, true));
    std::vector<ProvincialFormInfo> forms;
    m.manager.describeForms(forms);
    QCOMPARE(forms.size(), size_t(5));
    QCOMPARE(forms[0].title, CString("NS428"));
    QVERIFY(forms[0].createdByDefault && forms[1].createdByDefault);
    QCOMPARE(forms[2].federalTwin, 3);
    QCOMPARE(forms[3].federalTwin, 11);
}

// Freeing a form forgets the kept form of its type only when it is that form,
// whatever the flag: a detached copy freed with "forget" leaves the kept form
// in place, the kept form freed without it leaves nothing dangling.
void TestNovaScotiaManager::freeingForgetsOnlyTheFormFreed_data()
{
    QTest::addColumn<bool>("freeKept");
    QTest::addColumn<bool>("forget");
    QTest::newRow("detached, forget") << false << true;
    QTest::newRow("detached, keep") << false << false;
    QTest::newRow("kept, forget") << true << true;
    QTest::newRow("kept, keep") << true << false;
}

void TestNovaScotiaManager::freeingForgetsOnlyTheFormFreed()
{
    QFETCH(bool, freeKept);
    QFETCH(bool, forget);
    Managed m({70});
    CTaxData_Form* kept = m.manager.keptForm(70);
    CTaxData_Form* loose = m.manager.NewFormData(ENUMTYPE_FORM(70), false);
    QVERIFY(loose && loose != kept);
    QVERIFY(m.manager.FreeFormData(freeKept ? kept : loose, forget));
    QCOMPARE(m.manager.keptForm(70), freeKept ? nullptr : kept);
    QCOMPARE(m.manager.ns428() != nullptr, !freeKept);
    if (freeKept)
        QVERIFY(m.manager.FreeFormData(loose, false));
}

void TestNovaScotiaManager::pairing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("partner");
    QTest::newRow("federal Schedule 2") << 3 << 72;
    QTest::newRow("Nova Scotia Schedule 2") << 72 << 3;
    QTest::newRow("federal Schedule 11") << 11 << 73;
    QTest::newRow("Nova Scotia Schedule 11") << 73 << 11;
    QTest::newRow("T778") << 13 << 0;
    QTest::newRow("NS428") << 70 << 0;
}

void TestNovaScotiaManager::pairing()
{
    QFETCH(int, type);
    QFETCH(int, partner);
    NSTaxManager manager;
    QCOMPARE(int(manager.FindRelatedForm1(ENUMTYPE_FORM(type))), partner);
}

void TestNovaScotiaManager::amountsByLineCode()
{
    Managed m({70});
    TaxData_NS_Tax* f = m.manager.ns428();
    f->fld_base_amount = 9414.90;
    f->fld_cpp_emp_rc269 = 12.0;
    f->fld_tuition = 800.0;
    double value = 5.0;
    QVERIFY(m.manager.getProvAmountClaimed(5804, value));
    QCOMPARE(value, 9414.90);
    QVERIFY(m.manager.getProvAmountClaimed(5824269, value));
    QCOMPARE(value, 12.0);
    QVERIFY(m.manager.getProvAmountClaimed(5856, value));
    QCOMPARE(value, 800.0);
    // Line 59200 reads as 0 without Nova Scotia Schedule 11; line 1 not at all.
    value = 5.0;
    QVERIFY(m.manager.getProvAmountClaimed(5920, value));
    QCOMPARE(value, 0.0);
    value = 5.0;
    QVERIFY(!m.manager.getProvAmountClaimed(11001, value));
    QCOMPARE(value, 0.0);
    QVERIFY(!m.manager.setProvAmountClaimed(11001, 900.0));
    QVERIFY(!m.manager.getProvAmountClaimed(5833, value));  // no adoption amount in Nova Scotia
    QCOMPARE(value, 0.0);

    m.manager.NewFormData(ENUMTYPE_FORM(73), true);
    QVERIFY(m.manager.setProvAmountClaimed(11001, 900.0));
    QCOMPARE(m.manager.nsSch11()->fld_1.value(), 900.0);
    QVERIFY(m.manager.getProvAmountClaimed(11001, value));
    QCOMPARE(value, 900.0);
    QVERIFY(!m.manager.setProvAmountClaimed(5804, 1.0));
    m.manager.nsSch11()->fld_20 = 1200.0;
    QVERIFY(m.manager.getProvAmountClaimed(5920, value));
    QCOMPARE(value, 1200.0);
}

void TestNovaScotiaManager::claimsTheReductionByCode()
{
    Managed m({70});
    int value = 7;
    QVERIFY(m.manager.getProvAmountClaimed(619501, value));
    QCOMPARE(value, 0);
    m.manager.ns428()->fld_bClaimLowIncCredit = 1;
    QVERIFY(m.manager.getProvAmountClaimed(619501, value));
    QCOMPARE(value, 1);
}

// The credits are all used when tax is left after them (line 56), by the margin.
void TestNovaScotiaManager::nonRefundableCreditsUsed_data()
{
    QTest::addColumn<double>("line56");
    QTest::addColumn<bool>("used");
    QTest::newRow("0.0089") << 0.0089 << false;
    QTest::newRow("0.009") << 0.009 << true;
    QTest::newRow("negative") << -1.0 << false;
}

void TestNovaScotiaManager::nonRefundableCreditsUsed()
{
    QFETCH(double, line56);
    QFETCH(bool, used);
    Managed m({70});
    // The line is held to the cent; the test sets its stored value as a file would.
    m.manager.ns428()->fld_before_AMT.readFromString(QString::number(line56, 'f', 4));
    QCOMPARE(m.manager.IsNonRefTaxCreditAllUsed(), used);
}

// A return without NS428 or NS479 (a form removed or never read): the hooks,
// codes and checks answer nothing and change nothing.
void TestNovaScotiaManager::hooksWithoutTheFormsDoNothing()
{
    Managed m({});
    TaxData_T1New t1;
    t1.fld_260 = 50000.0;
    t1.fld_ws_b31240 = 1;
    m.manager.setTaxFormInfo(&t1, nullptr);
    m.manager.CalcProvTax_BeforeExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kNoT2209,
                                         nullptr, nullptr);
    m.manager.CalcProvTax_AfterExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, kNoT2209, nullptr, nullptr,
                                        nullptr);
    m.manager.CalcProvCredit(&t1, nullptr, nullptr, kNoT2209);
    TaxData_T225 t225;
    QCOMPARE(m.manager.beforeCalcFormData(174, &t225), 0);
    QCOMPARE(m.manager.afterCalcFormData(174, &t225), 0);
    QCOMPARE(t1.fld_428.value(), 0.0);
    QCOMPARE(t1.fld_479.value(), 0.0);
    QVERIFY(!m.manager.IsNonRefTaxCreditAllUsed());
    double value = 1.0;
    QVERIFY(!m.manager.getProvAmountClaimed(5804, value));
    int flag = 1;
    QVERIFY(!m.manager.getProvAmountClaimed(619501, flag));
    std::list<CString> messages;
    m.manager.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(m.manager.AnyMsgBeforeNetfile(&t1, nullptr, messages));
    QVERIFY(messages.empty());
}

void TestNovaScotiaManager::interviewRecord()
{
    Managed m({70});
    auto* wiz = dynamic_cast<CWizData_NS*>(m.manager.NewWizardData());
    QVERIFY(wiz);
    QVERIFY(wiz->fields().empty());  // not stored
    wiz->fld_claimLowIncomeReduction = 1;
    wiz->fld_children = -2.0;
    wiz->Calculate02();
    QCOMPARE(wiz->fld_children.value(), 0.0);
    wiz->fld_children = 3.0;
    m.manager.ReadDataFromWizards();
    TaxData_NS_Tax* f = m.manager.ns428();
    QVERIFY(f->fld_bClaimLowIncCredit.isChecked());
    QCOMPARE(f->fld_6099.value(), 3.0);
    f->fld_6099 = 1.0;
    f->fld_bClaimLowIncCredit = 0;
    m.manager.WriteDataToWizards();
    QCOMPARE(wiz->fld_children.value(), 1.0);
    QVERIFY(!wiz->fld_claimLowIncomeReduction.isChecked());
    QVERIFY(m.manager.FreeWizardData());
    QVERIFY(!m.manager.wizard());
    m.manager.ReadDataFromWizards();  // nothing to read
    QCOMPARE(f->fld_6099.value(), 1.0);
}

void TestNovaScotiaManager::defaultsFromScheduleFive()
{
    Managed m({70});
    TaxData_Sch5 sch5;
    sch5.fld_ws_303_apply = 1;
    m.manager.SetTaxReturnDefaultValues(nullptr, &sch5);
    QVERIFY(m.manager.ns428()->fld_bclaimspouseamount.isChecked());
    m.manager.SetTaxReturnDefaultValues(nullptr, nullptr);
    QVERIFY(!m.manager.ns428()->fld_bclaimspouseamount.isChecked());
}

void TestNovaScotiaManager::disabilityClaimFollowsTheLastEditedForm()
{
    Managed m({70});
    TaxData_T1New t1;
    TaxData_NS_Tax* f = m.manager.ns428();
    t1.m_ws31600.fld_ws316_claim = 1;
    m.manager.ExchangeDataBeforeCalc(false, 1, &t1);
    QVERIFY(f->fld_5844.fld_ws5844_claim.isChecked());
    f->fld_5844.fld_ws5844_claim = 0;
    m.manager.ExchangeDataBeforeCalc(false, TaxData_NS_Tax::kType, &t1);
    QVERIFY(!t1.m_ws31600.fld_ws316_claim.isChecked());
    // A change of the interview moves nothing.
    t1.m_ws31600.fld_ws316_claim = 1;
    m.manager.ExchangeDataBeforeCalc(true, 1, &t1);
    QVERIFY(!f->fld_5844.fld_ws5844_claim.isChecked());
}

// T225 and T224 get the Nova Scotia tax left before them (lines 89 and 91) as
// their line 4, and NS428 takes their claims (lines 90 and 92):
//   line 89 = 3,000: T225 credit 2,500 -> claimed 2,500; line 91 = 500:
//   T224 credit 800 -> claimed 500. The next pass: Nova Scotia tax 3,000 -
//   2,500 - 500 = 0.
void TestNovaScotiaManager::investmentCreditsReduceTheNovaScotiaTax()
{
    Managed m({70});
    TaxData_NS_Tax* f = m.manager.ns428();
    f->fld_LSVC_Credit_After = 3000.0;
    f->CalculateBeforeInnoTaxCredit();
    f->CalculateBeforeVentureTaxCredit();
    TaxData_T225 t225;
    TaxData_T224 t224;
    t225.m_age = t224.m_age = 40;
    t225.fld_62250 = 2500.0;
    t224.fld_62300 = 800.0;
    for (TaxData_NSInvestmentCredit* form : {static_cast<TaxData_NSInvestmentCredit*>(&t225),
                                             static_cast<TaxData_NSInvestmentCredit*>(&t224)}) {
        m.manager.beforeCalcFormData(form->type(), form);
        form->Calculate01();
        m.manager.afterCalcFormData(form->type(), form);
    }
    QCOMPARE(t225.fld_line2.value(), 3000.0);
    QCOMPARE(t225.fld_Claim.value(), 2500.0);
    QCOMPARE(t224.fld_line2.value(), 500.0);
    QCOMPARE(t224.fld_Claim.value(), 500.0);
    QCOMPARE(f->fld_T225Credit.value(), 2500.0);
    QCOMPARE(f->fld_T224Credit.value(), 500.0);
    QVERIFY(f->m_t225Claimed && f->m_t224Claimed);
    f->CalculateBeforeVentureTaxCredit();
    f->CalculateTax();
    QCOMPARE(f->fld_NS_tax.value(), 0.0);
}

// Once the return has no T225 its claim leaves line 90 at the end of the pass;
// an amount typed while there is no T225 stays.
void TestNovaScotiaManager::investmentCreditOfARemovedFormGoes()
{
    Managed m({70});
    TaxData_T1New t1;
    t1.setMainTaxProvince(PROV_NS);
    TaxData_NS_Tax* f = m.manager.ns428();
    TaxData_T225 t225;
    t225.fld_62250 = 400.0;
    m.manager.CalcProvTax_AfterExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, kNoT2209, nullptr, nullptr,
                                        nullptr);
    f->fld_b4_T225 = 1000.0;
    m.manager.beforeCalcFormData(174, &t225);
    t225.Calculate01();
    m.manager.afterCalcFormData(174, &t225);
    m.manager.CalcProvCredit(&t1, nullptr, nullptr, kNoT2209);
    QCOMPARE(f->fld_T225Credit.value(), 400.0);
    // The next pass has no T225.
    m.manager.CalcProvTax_AfterExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, kNoT2209, nullptr, nullptr,
                                        nullptr);
    m.manager.CalcProvCredit(&t1, nullptr, nullptr, kNoT2209);
    QCOMPARE(f->fld_T225Credit.value(), 0.0);
    QVERIFY(!f->m_t225Claimed);
    f->fld_T225Credit = 150.0;  // typed
    m.manager.CalcProvTax_AfterExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, kNoT2209, nullptr, nullptr,
                                        nullptr);
    m.manager.CalcProvCredit(&t1, nullptr, nullptr, kNoT2209);
    QCOMPARE(f->fld_T225Credit.value(), 150.0);
}

// Two Nova Scotia spouses: each one's Schedule 2 takes the other's NS428
// amounts by line code.
void TestNovaScotiaManager::scheduleTwoTakesThePartnersAmounts()
{
    Managed a({70, 72});
    Managed b({70});
    TaxData_T1New t1a, t1b;
    a.manager.setTaxFormInfo(&t1a, nullptr);
    b.manager.setTaxFormInfo(&t1b, nullptr);
    TaxData_NS_Tax* spouse = b.manager.ns428();
    spouse->fld_age_amount = 5606.0;
    spouse->fld_pension_inc = 1173.0;
    spouse->fld_disability = 7341.0;
    spouse->fld_base_amount = 11481.0;
    spouse->fld_cpp_emp = 100.0;
    spouse->fld_cpp_emp_rc269 = 1.0;
    spouse->fld_cpp_self = 2.0;
    spouse->fld_ei = 3.0;
    spouse->fld_5829 = 4.0;
    spouse->fld_tuition = 600.0;
    a.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&b.manager);
    TaxData_NS_Sch2* s2 = a.manager.nsSch2();
    QCOMPARE(s2->fld_1.value(), 5606.0);
    QCOMPARE(s2->fld_2.value(), 1173.0);
    QCOMPARE(s2->fld_3.value(), 7341.0);
    QCOMPARE(s2->fld_SpF58040.value(), 11481.0);
    QCOMPARE(s2->fld_SpLine24.value(), 110.0);
    QCOMPARE(s2->fld_SpF58560.value(), 600.0);
    // Without its Schedule 2 the other spouse takes nothing, and without a partner nothing happens.
    b.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&a.manager);
    a.manager.ExchangeCoupledInfoForProvTax_MainlyS2(nullptr);
    QCOMPARE(s2->fld_1.value(), 5606.0);
}

// Nova Scotia Schedule 11 takes the federal tuition and months and, above the
// first bracket, the tax turned back into income at 8.79%: taxable income
// 59,435, tax 7,067.18 / 0.0879 = 80,400.23 (80,400.2275). Its claim is NS428
// line 58560.
void TestNovaScotiaManager::scheduleElevenFromTheFederalOne()
{
    Managed m({70, 73});
    TaxData_T1New t1;
    t1.setMainTaxProvince(PROV_NS);
    t1.fld_DOB = QDate(1990, 1, 1);
    t1.fld_260 = 59435.0;
    t1.fld_236 = 59435.0;
    t1.m_daysInYear = t1.m_residentDays = t1.m_bankruptDays = 366.0;
    m.manager.setTaxFormInfo(&t1, nullptr);
    TaxData_Sch11 sch11;
    sch11.fld_CurTuitionAmt = 6000.0;
    sch11.fld_ColC_Month_used = 8.0;  // line 32020 as the federal schedule counts it
    m.manager.CalcProvTax_BeforeExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, &sch11, nullptr, kNoT2209,
                                         nullptr, nullptr);
    TaxData_NS_Sch11* s11 = m.manager.nsSch11();
    QCOMPARE(s11->fld_2.value(), 6000.0);
    QCOMPARE(s11->fld_4.value(), 1600.0);
    QCOMPARE_MONEY(s11->fld_7, 80400.23);
    // Credits before tuition: 9,414.90 (basic with its supplement).
    QCOMPARE_MONEY(s11->fld_8, 9414.90);
    QCOMPARE_MONEY(s11->fld_13, 7600.0);
    QCOMPARE_MONEY(m.manager.ns428()->fld_tuition, 7600.0);
}

void TestNovaScotiaManager::returnChecks()
{
    Managed m({70});
    TaxData_NS_Tax* f = m.manager.ns428();
    TaxData_T1New t1;
    t1.fld_nMaritalStatus = kMarried;
    t1.fld_236 = 50000.0;
    t1.m_wsSpouseInc.fld_SpouseIncomeLine236 = 20000.0;
    f->fld_YoungChild_Amount = 1200.0;
    t1.fld_316 = 0.004;  // held to the cent: zero
    TaxData_Sch2 sch2;
    std::list<CString> messages;
    m.manager.Validate(messages, &t1, &sch2, nullptr, nullptr, nullptr, nullptr, nullptr);
    const std::list<CString> expected = {
        "Field 58230 of NS Tax must be claimed by the one who has lower net income if the tax payer has spouse.",
        "Please add both Federal and Provincial (Nova Scotia) Schedule 2 into tax return.",
    };
    QCOMPARE(messages, expected);

    f->fld_YoungChild_Amount = 0.0;
    t1.fld_316 = 9872.0;
    f->fld_6098 = 100.0;
    messages.clear();
    m.manager.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    const std::list<CString> expected2 = {
        "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of Provincial Tax Form "
        "at the same time.",
        "Field 62150 cannot be greater than field 34000 of Schedule 9.",
        "Field 6098 in NS tax form requires you or your spouse have a farming activity in the return.",
    };
    QCOMPARE(messages, expected2);
    // Donations of 100 on Schedule 9 line 34000 and a farm of the spouse's.
    TaxData_Sch9 sch9;
    sch9.fld_34000 = 100.0;
    f->fld_bSpouseHasFarmingIncome = 1;
    t1.fld_316 = 0.0;
    messages.clear();
    m.manager.Validate(messages, &t1, nullptr, nullptr, &sch9, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());
}

void TestNovaScotiaManager::coupleChecks()
{
    Managed a({70, 72});
    Managed b({70, 73});
    a.manager.ns428()->fld_bClaimLowIncCredit = 1;
    b.manager.ns428()->fld_bClaimLowIncCredit = 1;
    a.manager.nsSch2()->fld_4 = 1000.0;
    b.manager.nsSch11()->fld_20 = 1000.0;
    std::list<CString> messages;
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QCOMPARE(messages.size(), size_t(1));
    QCOMPARE(messages.front(), CString("You and your spouse or common-law partner can NOT claim low income tax "
                                       "reduction on provincial tax form 428 at the same time."));
    // Line 59090 above the spouse's line 59200.
    b.manager.ns428()->fld_bClaimLowIncCredit = 0;
    b.manager.nsSch11()->fld_20 = 999.99;
    messages.clear();
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QCOMPARE(messages.size(), size_t(1));
    QVERIFY(messages.front().startsWith("To claim an amount in field 59090"));
    messages.clear();
    a.manager.ValidateWithCoupled(messages, nullptr);
    QVERIFY(messages.empty());
}

void TestNovaScotiaManager::preFilingConfirmations()
{
    Managed m({70, 73});
    TaxData_NS_Tax* f = m.manager.ns428();
    TaxData_Sch11 sch11;
    sch11.fld_transferamt = 500.0;
    std::list<CString> messages;
    QVERIFY(m.manager.AnyMsgBeforeNetfile(nullptr, &sch11, messages));
    const std::list<CString> expected = {
        "You claimed a transfer amount in field 32700 in federal Schedule 11, however you didn't claim the relating "
        "field 59200 in provincial Schedule 11.",
        "Please confirm that you don't want to claim NS Low Income Tax Credit. e.g. Your spouse may choose to claim "
        "it, and only one person can claim.",
    };
    QCOMPARE(messages, expected);
    // Claimed by a person with a spouse: confirm that only one claims; without a spouse nothing to confirm.
    f->fld_bClaimLowIncCredit = 1;
    f->m_facts.hasSpouse = true;
    m.manager.nsSch11()->fld_20 = 500.0;
    messages.clear();
    m.manager.AnyMsgBeforeNetfile(nullptr, &sch11, messages);
    QCOMPARE(messages.size(), size_t(1));
    QVERIFY(messages.front().startsWith("Please confirm that you want to claim NS Low Income Tax Credit"));
    f->m_facts.hasSpouse = false;
    messages.clear();
    m.manager.AnyMsgBeforeNetfile(nullptr, &sch11, messages);
    QVERIFY(messages.empty());
}

void TestNovaScotiaManager::summaryBlock()
{
    Managed m({70, 72});
    TaxData_NS_Tax* f = m.manager.ns428();
    f->fld_base_amount = 9414.90;
    f->fld_spouse_transfer = 2314.0;
    f->fld_6099 = 2.0;
    f->fld_6197 = 300.0;
    m.manager.nsSch2()->fld_1 = 4141.0;
    m.manager.nsSch2()->fld_4 = 700.0;
    TaxData_T1KSNew summary;
    auto amount = [&summary](const char* name) {
        return dynamic_cast<CFloatField*>(summary.findField(QString::fromLatin1(name)))->value();
    };
    dynamic_cast<CFloatField*>(summary.findField("fld_5914"))->operator=(55.0);
    m.manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    QCOMPARE(amount("fld_5804"), 9414.90);
    QCOMPARE(amount("fld_5864"), 2314.0);
    QCOMPARE(amount("fld_6099"), 2.0);
    QCOMPARE(amount("fld_6197"), 300.0);
    QCOMPARE(amount("fld_5902"), 4141.0);
    QCOMPARE(amount("fld_5909"), 700.0);
    // Without Nova Scotia Schedule 11 the carry-forward is 0 and the tuition lines stay.
    QCOMPARE(amount("fld_Tuition_Unused_Prov"), 0.0);
    QCOMPARE(amount("fld_5914"), 55.0);
    m.manager.NewFormData(ENUMTYPE_FORM(73), true);
    m.manager.nsSch11()->fld_21 = 1234.0;
    m.manager.nsSch11()->fld_2 = 4000.0;
    m.manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    QCOMPARE(amount("fld_Tuition_Unused_Prov"), 1234.0);
    QCOMPARE(amount("fld_5914"), 4000.0);
}

QTEST_GUILESS_MAIN(TestNovaScotiaManager)
#include "tst_novascotia_manager.moc"
