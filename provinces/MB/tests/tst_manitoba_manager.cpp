// The Manitoba manager: factory, pairing, amounts by line code, interview record,
// calculation hooks on a T1, the couple exchange, the checks and the summary lines.
#include "CMBTaxManager.h"
#include "CWizData_MB.h"
#include "ManitobaTestSupport.h"
#include "TaxData_MB_428A.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1New.h"
#include "companion/TaxData_T1KSNew.h"
#include "credits/TaxData_Sch11.h"
#include "d1/TaxData_WS_D1.h"
#include "schedules/TaxData_Sch2.h"
#include "t691/TaxData_T691New.h"

using namespace ManitobaTest;

namespace {

constexpr int kMarried = 0;
constexpr int kSingle = 5;
const std::list<TaxData_T2209_2036*> kNoT2209;

// A manager holding the forms of the types given, as the document creates them.
struct Managed
{
    explicit Managed(std::initializer_list<int> types)
    {
        manager.setDepInfo(nullptr);
        for (int type : types)
            if (CTaxData_Form* f = manager.NewFormData(ENUMTYPE_FORM(type), true))
                f->setMainTaxProvince(PROV_MB);
    }
    ~Managed()
    {
        for (int type : {60, 61, 87, 90, 91, 98, 114, 120, 126, 130, 132, 152, 211})
            if (CTaxData_Form* f = manager.keptForm(type))
                manager.FreeFormData(f, true);
    }
    CMBTaxManager manager;
};

// The forms every Manitoba return holds.
const std::initializer_list<int> kEveryReturn = {60, 61, 126};

// A full-year T1 of a person born on `born` with net and taxable income `income`.
void fillT1(TaxData_T1New& t1, QDate born, double income, int marital = kSingle)
{
    t1.setMainTaxProvince(PROV_MB);
    t1.fld_DOB = born;
    t1.fld_nMaritalStatus = marital;
    t1.fld_260 = income;
    t1.fld_236 = income;
    t1.m_netIncomeForCredit = income;
    t1.m_daysInYear = t1.m_residentDays = t1.m_bankruptDays = 366.0;
}

// The three hooks of a single person's calculation pass.
void runPass(CMBTaxManager& m, TaxData_T1New& t1, TaxData_Sch2* sch2 = nullptr, TaxData_Sch11* sch11 = nullptr)
{
    m.setTaxFormInfo(&t1, nullptr);
    m.CalcProvTax_BeforeExchData(&t1, sch2, nullptr, nullptr, nullptr, nullptr, sch11, nullptr, kNoT2209, nullptr,
                                 nullptr);
    t1.fld_428 = 0.0;
    m.CalcProvTax_AfterExchData(&t1, nullptr, sch2, nullptr, nullptr, nullptr, kNoT2209, nullptr, nullptr, nullptr);
    t1.fld_479 = 0.0;
    m.CalcProvCredit(&t1, nullptr, nullptr, kNoT2209);
}

// Another province's manager: it answers its own amounts under the common codes.
class OtherProvinceManager : public CProvincialTaxManager
{
public:
    OtherProvinceManager() : CProvincialTaxManager(PROV_ON) {}
    using CProvincialTaxManager::getProvAmountClaimed;
    bool getProvAmountClaimed(int code, double& value) override
    {
        value = code == 5808 ? 6054.0 : code == 5804 ? 12399.0 : 0.0;
        return code == 5808 || code == 5804;
    }
};

QStringList texts(const std::list<CString>& list)
{
    QStringList out;
    for (const CString& s : list)
        out << s;
    return out;
}

} // namespace

class TestManitobaManager : public QObject
{
    Q_OBJECT
private slots:
    void factoryKnowsManitobaFormsOnly();
    void aFormItDidNotMakeIsNotFreed();
    void pairing_data();
    void pairing();
    void amountsByLineCode();
    void interviewRecord();
    void newReturnDefaults();
    void disabilityClaimFollowsTheLastEditedForm();
    void brackets_data();
    void brackets();
    void employmentReturn();
    void pensionerReturn();
    void scheduleElevenFromTheFederalSchedule();
    void investmentCreditsLimitEachOther();
    void dividendsAndMinimumTaxFromTheFederalForms();
    void scheduleTwoTakesTheManitobaSpousesAmounts();
    void scheduleTwoOfASpouseInAnotherProvince();
    void equalNetIncomesGiveTheChildrenToOneReturn();
    void spouseSocialAssistance();
    void returnChecks();
    void scheduleChecks();
    void coupledChecks();
    void preFilingWarnings();
    void summaryLines();
};

void TestManitobaManager::factoryKnowsManitobaFormsOnly()
{
    Managed m({60});
    CTaxData_Form* mb428 = m.manager.keptForm(60);
    QVERIFY(mb428);
    QVERIFY(!m.manager.NewFormData(ENUMTYPE_FORM(24), true));  // Ontario's 428
    QVERIFY(!m.manager.NewFormData(ENUMTYPE_FORM(3), true));   // federal Schedule 2
    std::unique_ptr<CTaxData_Form> loose(m.manager.NewFormData(ENUMTYPE_FORM(60), false));
    QVERIFY(loose && loose.get() != mb428);
    QCOMPARE(m.manager.keptForm(60), mb428);
    QVERIFY(m.manager.FreeFormData(loose.release(), false));
    QCOMPARE(m.manager.keptForm(60), mb428);
    TaxData_Sch2 federal;
    QVERIFY(!m.manager.FreeFormData(&federal, true));
    // A kept T1256 freed: its lines are 0 on the next calculation.
    CTaxData_Form* ced = m.manager.NewFormData(ENUMTYPE_FORM(98), true);
    QVERIFY(m.manager.FreeFormData(ced, true));
    QVERIFY(!m.manager.t1256());
}

// An object of a Manitoba type that the plug-in did not make is the caller's
// to free: false, the kept form untouched.
void TestManitobaManager::aFormItDidNotMakeIsNotFreed()
{
    Managed m({60});
    auto stray = std::make_unique<TaxData_MB_Tax>();
    QVERIFY(!m.manager.FreeFormData(stray.get(), false));
    QVERIFY(m.manager.mb428());
}

void TestManitobaManager::pairing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("partner");
    QTest::newRow("federal Schedule 2") << 3 << 90;
    QTest::newRow("Manitoba Schedule 2") << 90 << 3;
    QTest::newRow("federal Schedule 11") << 11 << 91;
    QTest::newRow("Manitoba Schedule 11") << 91 << 11;
    QTest::newRow("MB428") << 60 << 0;
    QTest::newRow("T1") << 1 << 0;
}

void TestManitobaManager::pairing()
{
    QFETCH(int, type);
    QFETCH(int, partner);
    CMBTaxManager manager;
    QCOMPARE(int(manager.FindRelatedForm1(ENUMTYPE_FORM(type))), partner);
}

void TestManitobaManager::amountsByLineCode()
{
    Managed m(kEveryReturn);
    double amount = 5.0;
    QVERIFY(!m.manager.getProvAmountClaimed(11001, amount));  // no Manitoba Schedule 11
    QCOMPARE(amount, 0.0);
    amount = 5.0;
    QVERIFY(m.manager.getProvAmountClaimed(5920, amount));
    QCOMPARE(amount, 0.0);
    QVERIFY(!m.manager.setProvAmountClaimed(11001, 900.0));
    QVERIFY(!m.manager.setProvAmountClaimed(5804, 900.0));
    m.manager.NewFormData(ENUMTYPE_FORM(91), true);
    QVERIFY(m.manager.setProvAmountClaimed(11001, 900.0));
    QCOMPARE(m.manager.mbSch11()->fld_1.value(), 900.0);
    QVERIFY(m.manager.getProvAmountClaimed(11001, amount));
    QCOMPARE(amount, 900.0);

    m.manager.mb428()->fld_base_amount = 15780.0;
    m.manager.mb428()->fld_ws58330.fld_child3 = 2500.0;
    QVERIFY(m.manager.getProvAmountClaimed(5804, amount));
    QCOMPARE(amount, 15780.0);
    QVERIFY(m.manager.getProvAmountClaimed(583303, amount));
    QCOMPARE(amount, 2500.0);
    QVERIFY(!m.manager.getProvAmountClaimed(63855, amount));  // instalments: not Manitoba's
    QCOMPARE(amount, 0.0);

    int flag = 7;
    m.manager.mb479()->fld_bClaimPersonCredit = 1;
    QVERIFY(m.manager.getProvAmountClaimed(609001, flag));
    QCOMPARE(flag, 1);
    flag = 7;
    QVERIFY(!m.manager.getProvAmountClaimed(5804, flag));  // an amount code: the value stays
    QCOMPARE(flag, 7);
    m.manager.mb479()->m_bSocialAssistance = true;
    QVERIFY(m.manager.getProvAmountClaimed(14501, flag));
    QCOMPARE(flag, 1);

    CString text = "old";
    m.manager.mb479()->fld_6089 = "Portage la Prairie";
    QVERIFY(m.manager.getProvAmountClaimed(6089, text));
    QCOMPARE(QString(text), QStringLiteral("Portage la Prairie"));
    QVERIFY(!m.manager.getProvAmountClaimed(6090, text));
    QVERIFY(text.isEmpty());
}

void TestManitobaManager::interviewRecord()
{
    Managed m({60, 126});
    QVERIFY(m.manager.FreeWizardData());  // none yet
    auto* wiz = dynamic_cast<CWizData_MB*>(m.manager.NewWizardData());
    QVERIFY(wiz);
    QCOMPARE(wiz->type(), 6);
    QVERIFY(wiz->fields().empty());  // never stored
    // Without MB479 only MB428-A and MB428 are filled, both ways.
    wiz->m_dFamilyChildren = 2.0;
    wiz->m_dPoliticalContributions = 300.0;
    wiz->m_dSchoolTaxes = 900.0;
    m.manager.ReadDataFromWizards();
    QCOMPARE(m.manager.mb428A()->fld_60760.value(), 2.0);
    QCOMPARE(m.manager.mb428()->fld_61794.value(), 300.0);
    m.manager.mb428()->fld_60800 = -75.0;
    m.manager.WriteDataToWizards();
    QCOMPARE(wiz->m_dLabourFundCredit.value(), -75.0);
    QCOMPARE(wiz->m_dSchoolTaxes.value(), 900.0);  // MB479 absent: as it was
    wiz->Calculate02();
    QCOMPARE(wiz->m_dLabourFundCredit.value(), 0.0);
    QCOMPARE(m.manager.mb428()->fld_60800.value(), -75.0);
    QVERIFY(m.manager.FreeWizardData());
    QVERIFY(!m.manager.manitobaWizard());
}

void TestManitobaManager::newReturnDefaults()
{
    Managed single(kEveryReturn);
    TaxData_T1New t1;
    t1.fld_nMaritalStatus = kSingle;
    single.manager.SetTaxReturnDefaultValues(&t1, nullptr);
    TaxData_MB_Credit* c = single.manager.mb479();
    QVERIFY(c->fld_bClaimPersonCredit.isChecked() && c->fld_bClaimEduCredit.isChecked()
            && c->fld_bClaimSchCredit.isChecked());
    Managed married(kEveryReturn);
    t1.fld_nMaritalStatus = kMarried;
    married.manager.SetTaxReturnDefaultValues(&t1, nullptr);
    c = married.manager.mb479();
    QVERIFY(c->fld_bClaimPersonCredit.isChecked());
    QVERIFY(!c->fld_bClaimEduCredit.isChecked() && !c->fld_bClaimSchCredit.isChecked());
}

void TestManitobaManager::disabilityClaimFollowsTheLastEditedForm()
{
    Managed m({60});
    TaxData_T1New t1;
    t1.m_ws31600.fld_ws316_claim = 1;
    m.manager.ExchangeDataBeforeCalc(false, 1, &t1);
    QVERIFY(m.manager.mb428()->fld_5844.fld_ws5844_claim.isChecked());
    m.manager.mb428()->fld_5844.fld_ws5844_claim = 0;
    m.manager.ExchangeDataBeforeCalc(true, 60, &t1);  // an interview edit changes neither
    QVERIFY(t1.m_ws31600.fld_ws316_claim.isChecked());
    m.manager.ExchangeDataBeforeCalc(false, 60, &t1);
    QVERIFY(!t1.m_ws31600.fld_ws316_claim.isChecked());
}

// Tax on taxable income: 47,000 x 10.8% = 5,076.00; 5,076 + 53,000 x 12.75% =
// 11,833.50; 100,001: 11,833.50 + 0.174 = 11,833.674 -> 11,833.67;
// 120,000: 11,833.50 + 3,480 = 15,313.50.
void TestManitobaManager::brackets_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("tax");
    QTest::newRow("47,000") << 47000.0 << 5076.0;
    QTest::newRow("100,000") << 100000.0 << 11833.50;
    QTest::newRow("100,001") << 100001.0 << 11833.67;
    QTest::newRow("120,000") << 120000.0 << 15313.50;
}

void TestManitobaManager::brackets()
{
    QFETCH(double, income);
    QFETCH(double, tax);
    Managed m(kEveryReturn);
    TaxData_T1New t1;
    fillT1(t1, QDate(1984, 4, 4), income);
    runPass(m.manager, t1);
    QCOMPARE_MONEY(m.manager.mb428()->fld_tax_inc_tax, tax);
    std::list<double> thresholds;
    m.manager.GetIncomeThresholds(thresholds);
    QCOMPARE(thresholds, (std::list<double>{47000.0, 100000.0}));
}

// The T4 of 60,000 (worked in tst_manitoba_forms): Manitoba tax 4,547.60 on
// line 42800; MB479: 195 - 594.35 -> no credit on line 47900. Two passes give
// the same lines.
void TestManitobaManager::employmentReturn()
{
    Managed m(kEveryReturn);
    TaxData_T1New t1;
    fillT1(t1, QDate(1984, 4, 4), 59435.0);
    t1.fld_308 = 2796.75;
    t1.fld_312 = 996.0;
    m.manager.SetTaxReturnDefaultValues(&t1, nullptr);
    for (int pass = 0; pass < 2; ++pass) {
        runPass(m.manager, t1);
        QCOMPARE_MONEY(m.manager.mb428()->fld_6150, 2113.86);
        QCOMPARE_MONEY(m.manager.mb428A()->fld_familyreduction, 0.0);
        QCOMPARE_MONEY(t1.fld_428, 4547.60);
        QCOMPARE_MONEY(m.manager.mb479()->fld_before_personal_credit, 594.35);
        QCOMPARE_MONEY(t1.fld_479, 0.0);
    }
    QVERIFY(m.manager.IsNonRefTaxCreditAllUsed());
}

// Single, 70, pension 2,500 on line 31400, net = taxable 30,000:
//   age 3,728 - 15% x (30,000 - 27,749) = 3,728 - 337.65 = 3,390.35
//   pension 1,000; MB428-A 2,065 + 2,065 - 2,700 = 1,430.00
//   credits (15,780 + 3,390.35 + 1,000 + 1,430) = 21,600.35 x 10.8% = 2,332.84
//   tax 30,000 x 10.8% = 3,240.00 - 2,332.84 = 907.16 (line 42800)
//   MB479: 195 + 113 - 300 = 8.00 (line 47900); the school tax credit for
//   homeowners: 87.50 - 1% x 15,000 -> 0
void TestManitobaManager::pensionerReturn()
{
    Managed m(kEveryReturn);
    TaxData_T1New t1;
    fillT1(t1, QDate(1954, 3, 1), 30000.0);
    t1.fld_314 = 2500.0;
    m.manager.SetTaxReturnDefaultValues(&t1, nullptr);
    runPass(m.manager, t1);
    TaxData_MB_Tax* f = m.manager.mb428();
    QCOMPARE_MONEY(f->fld_pension_inc, 1000.0);
    QCOMPARE_MONEY(f->fld_age_amount, 3390.35);
    QCOMPARE_MONEY(f->fld_6147, 1430.0);
    QCOMPARE_MONEY(f->fld_5880, 21600.35);
    QCOMPARE_MONEY(f->fld_6150, 2332.84);
    QCOMPARE_MONEY(t1.fld_428, 907.16);
    QCOMPARE_MONEY(m.manager.mb479()->fld_61200, 0.0);
    QCOMPARE_MONEY(t1.fld_479, 8.0);
    // No volunteer boxes on the T1: no volunteer amounts.
    QCOMPARE(f->fld_5830.value(), 0.0);
    QCOMPARE(f->fld_5845.value(), 0.0);
}

// Taxable income 50,000: line 8 = 5,076 + 3,000 x 12.75% = 5,458.50, so
// Schedule 11 line 7 = 5,458.50 / 10.8% = 50,541.67; line 8 = 15,780 of credits.
// A student with 4 full-time months (1,600) and 2,000 of tuition: line 5 =
// 3,600, all claimed on MB428 line 58560. Without the federal schedule the
// months, the tuition and box 32005 go.
void TestManitobaManager::scheduleElevenFromTheFederalSchedule()
{
    Managed m({60, 61, 126, 91});
    TaxData_T1New t1;
    fillT1(t1, QDate(2000, 1, 1), 50000.0);
    TaxData_Sch11 federal;
    federal.fld_CurTuitionAmt = 2000.0;
    federal.fld_ColC_Month_used = 4.0;
    federal.fld_345 = 1;
    runPass(m.manager, t1, nullptr, &federal);
    TaxData_MB_Sch11* s11 = m.manager.mbSch11();
    QCOMPARE_MONEY(s11->fld_7, 50541.67);
    QCOMPARE_MONEY(s11->fld_8, 15780.0);
    QCOMPARE_MONEY(s11->fld_5, 3600.0);
    QVERIFY(s11->m_bTicked32005);
    QCOMPARE_MONEY(m.manager.mb428()->fld_tuition, 3600.0);
    runPass(m.manager, t1);
    QVERIFY(!s11->m_bTicked32005);
    QCOMPARE_MONEY(s11->fld_5, 0.0);
    QCOMPARE_MONEY(m.manager.mb428()->fld_tuition, 0.0);
}

// 20,000 of taxable income: tax 2,160.00; credits (15,780 + family tax benefit
// 2,065 - 1,800 = 265) = 16,045 x 10.8% = 1,732.86; 427.14 of Manitoba tax is
// left. T1256 claims 300 of last year's unused credit, T1241 the rest of the tax
// out of its 400 (427.14 - 300 = 127.14, leaving 272.86 unused), so no tax is
// left; T1256's slip credit of 1,000 is refundable.
void TestManitobaManager::investmentCreditsLimitEachOther()
{
    Managed m({60, 61, 126, 87, 98});
    TaxData_T1New t1;
    fillT1(t1, QDate(1984, 4, 4), 20000.0);
    TaxData_T1256New* ced = m.manager.t1256();
    ced->fld_line1 = 300.0;
    ced->fld_6845 = 1000.0;
    TaxData_T1241New* mineral = m.manager.t1241();
    mineral->fld_carryforward = 400.0;
    for (int pass = 0; pass < 2; ++pass)
        runPass(m.manager, t1);
    TaxData_MB_Tax* f = m.manager.mb428();
    QCOMPARE_MONEY(f->fld_6147, 265.0);
    QCOMPARE_MONEY(f->fld_b4_6083, 427.14);
    QCOMPARE_MONEY(f->fld_60830, 300.0);
    QCOMPARE_MONEY(f->fld_60920, 127.14);
    QCOMPARE_MONEY(mineral->fld_unused, 272.86);
    QCOMPARE_MONEY(t1.fld_428, 0.0);
    QCOMPARE_MONEY(m.manager.mb479()->fld_61484, 1000.0);
    QCOMPARE_MONEY(t1.fld_479, 1000.0);
    // Without T1256 its MB428 and MB479 lines are 0.
    QVERIFY(m.manager.FreeFormData(ced, true));
    runPass(m.manager, t1);
    QCOMPARE_MONEY(f->fld_60830, 0.0);
    QCOMPARE_MONEY(m.manager.mb479()->fld_61484, 0.0);
}

// Taxable income 40,000 with taxable dividends of 2,540 (1,380 eligible, 1,160
// other than eligible, line 12010 of worksheet D1) and a T691 whose minimum
// amount exceeds the basic federal tax by 1,000:
//   tax 40,000 x 10.8% = 4,320.00; credits 15,780 x 10.8% = 1,704.24
//   dividend credit 1,380 x 8% + 1,160 x 0.7835% = 110.40 + 9.0886 = 119.49
//   line 65 = 4,320.00 - (1,704.24 + 119.49) = 2,496.27
//   line 66 = 50% x 1,000 = 500.00; Manitoba tax 2,996.27, no foreign tax credit
void TestManitobaManager::dividendsAndMinimumTaxFromTheFederalForms()
{
    Managed m(kEveryReturn);
    TaxData_T1New t1;
    fillT1(t1, QDate(1984, 4, 4), 40000.0);
    t1.fld_12000 = 2540.0;
    TaxData_WS_D1 d1;
    d1.fld_NonElgDivGrossup = 1160.0;
    TaxData_T691New t691;
    t691.fld_MinAmt_2 = 3000.0;
    t691.fld_BasicFedTax_2 = 2000.0;
    m.manager.setTaxFormInfo(&t1, nullptr);
    m.manager.CalcProvTax_BeforeExchData(&t1, nullptr, nullptr, &d1, nullptr, nullptr, nullptr, nullptr, kNoT2209,
                                         &t691, nullptr);
    t1.fld_428 = 0.0;
    m.manager.CalcProvTax_AfterExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, kNoT2209, &t691, nullptr,
                                        nullptr);
    TaxData_MB_Tax* f = m.manager.mb428();
    QCOMPARE_MONEY(f->fld_6152, 119.49);
    QCOMPARE_MONEY(f->fld_before_AMT, 2496.27);
    QCOMPARE_MONEY(f->fld_minimum_tax, 500.0);
    QCOMPARE_MONEY(f->fld_foreign_tax_credit, 0.0);
    QCOMPARE_MONEY(t1.fld_428, 2996.27);
}

// Both in Manitoba, the partner 70 with the Manitoba age amount 3,728, basic
// 15,780, pension 1,000, CPP 500, EI 200, fitness 300, children's arts 100: this
// person's Schedule 2 takes 3,728, 1,000, 15,780 and line 8 = 500 + 200 + 300 +
// 100 = 1,100. This person
// immigrated (183 days of 366) and the partner did not: 3,728 / 2 = 1,864.
void TestManitobaManager::scheduleTwoTakesTheManitobaSpousesAmounts()
{
    Managed own({60, 61, 126, 90});
    Managed partner(kEveryReturn);
    TaxData_T1New ownT1, partnerT1;
    fillT1(ownT1, QDate(1956, 1, 1), 20000.0, kMarried);
    own.manager.setTaxFormInfo(&ownT1, nullptr);
    partner.manager.setTaxFormInfo(&partnerT1, nullptr);
    TaxData_MB_Tax* p = partner.manager.mb428();
    p->fld_age_amount = 3728.0;
    p->fld_base_amount = 15780.0;
    p->fld_pension_inc = 1000.0;
    p->fld_cpp_emp = 500.0;
    p->fld_ei = 200.0;
    p->fld_5839 = 300.0;
    p->fld_5841 = 100.0;
    own.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&partner.manager);
    TaxData_MB_Sch2* s2 = own.manager.mbSch2();
    QCOMPARE(s2->fld_1.value(), 3728.0);
    QCOMPARE(s2->fld_2.value(), 1000.0);
    QCOMPARE(s2->fld_SpF58040.value(), 15780.0);
    QCOMPARE(s2->fld_SpLine24.value(), 1100.0);
    QVERIFY(s2->m_bFromPartner);

    ownT1.fld_DOEntry = QDate(2024, 7, 2);
    ownT1.m_residentDays = 183.0;
    own.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&partner.manager);
    QCOMPARE(s2->fld_1.value(), 1864.0);
    partnerT1.fld_DOEntry = QDate(2024, 3, 1);
    own.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&partner.manager);
    QCOMPARE(s2->fld_1.value(), 3728.0);
    own.manager.ExchangeCoupledInfoForProvTax_MainlyS2(nullptr);  // no partner: nothing
}

// A spouse in another province: that province's amounts (Ontario's age amount
// 6,054, basic 12,399) do not fill Manitoba Schedule 2. Line 1 is the Manitoba
// age amount worked from the spouse's net income (70, 20,000: 3,728) and the
// lines the user entered stay.
void TestManitobaManager::scheduleTwoOfASpouseInAnotherProvince()
{
    Managed own({60, 61, 126, 90});
    OtherProvinceManager ontario;
    TaxData_T1New t1;
    fillT1(t1, QDate(1984, 4, 4), 40000.0, kMarried);
    t1.fld_DOBSpouse = QDate(1954, 2, 2);
    t1.m_spouseNetIncome = 20000.0;
    TaxData_MB_Sch2* s2 = own.manager.mbSch2();
    s2->setCoupledReturn(true);
    s2->fld_SpF58040 = 15780.0;
    s2->fld_SpLine24 = 4000.0;
    own.manager.setTaxFormInfo(&t1, nullptr);
    own.manager.CalcProvTax_BeforeExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           kNoT2209, nullptr, nullptr);
    own.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&ontario);
    t1.fld_428 = 0.0;
    own.manager.CalcProvTax_AfterExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, kNoT2209, nullptr,
                                          nullptr, nullptr);
    QVERIFY(!s2->m_bFromPartner);
    QCOMPARE(s2->fld_1.value(), 3728.0);
    QCOMPARE(s2->fld_SpF58040.value(), 15780.0);
    QCOMPARE(s2->fld_SpLine24.value(), 4000.0);
    // Another province answers no Manitoba social assistance code: none received.
    QVERIFY(own.manager.mb479()->m_bSpouseNoSocialAssistance);
}

// Spouses with the same net income (40,000) and two children: the children's
// lines of the family tax benefit go to one return (the lower social insurance
// number), not to neither.
void TestManitobaManager::equalNetIncomesGiveTheChildrenToOneReturn()
{
    DependantInfoStruct deps;
    fillDependants(deps, {{QDate(2015, 1, 1), 1, 0.0, false}, {QDate(2018, 1, 1), 1, 0.0, false}});
    Managed a(kEveryReturn);
    Managed b(kEveryReturn);
    a.manager.setDepInfo(&deps);
    b.manager.setDepInfo(&deps);
    TaxData_T1New ta, tb;
    fillT1(ta, QDate(1984, 4, 4), 40000.0, kMarried);
    fillT1(tb, QDate(1985, 5, 5), 40000.0, kMarried);
    ta.fld_SinNum = "046 454 286";
    ta.fld_SinNumOfSpouse = "130 692 544";
    tb.fld_SinNum = "130 692 544";
    tb.fld_SinNumOfSpouse = "046 454 286";
    ta.m_wsSpouseInc.fld_SpouseIncomeLine236 = 40000.0;
    tb.m_wsSpouseInc.fld_SpouseIncomeLine236 = 40000.0;
    runPass(a.manager, ta);
    runPass(b.manager, tb);
    QCOMPARE(a.manager.mb428A()->fld_60760.value(), 2.0);
    QCOMPARE(b.manager.mb428A()->fld_60760.value(), 0.0);
    // Without numbers, the elder claims.
    ta.fld_SinNumOfSpouse = "";
    tb.fld_SinNum = "";
    ta.fld_DOBSpouse = tb.fld_DOB.date();
    tb.fld_DOBSpouse = ta.fld_DOB.date();
    runPass(a.manager, ta);
    runPass(b.manager, tb);
    QCOMPARE(a.manager.mb428A()->fld_60760.value(), 2.0);
    QCOMPARE(b.manager.mb428A()->fld_60760.value(), 0.0);
    // The higher income claims in any case.
    tb.fld_236 = 40000.5;
    ta.m_wsSpouseInc.fld_SpouseIncomeLine236 = 40000.5;
    runPass(a.manager, ta);
    runPass(b.manager, tb);
    QCOMPARE(a.manager.mb428A()->fld_60760.value(), 0.0);
    QCOMPARE(b.manager.mb428A()->fld_60760.value(), 2.0);
}

// A married filer whose spouse's return shows social assistance must answer,
// and with no answer has no factor; the spouse, who received it, must answer too.
void TestManitobaManager::spouseSocialAssistance()
{
    Managed a(kEveryReturn);
    Managed b(kEveryReturn);
    TaxData_T1New ta, tb;
    fillT1(ta, QDate(1984, 4, 4), 10000.0, kMarried);
    fillT1(tb, QDate(1984, 4, 4), 5000.0, kMarried);
    tb.fld_145 = 5000.0;
    a.manager.mb479()->fld_bClaimPersonCredit = 1;
    b.manager.setTaxFormInfo(&tb, nullptr);
    b.manager.CalcProvTax_BeforeExchData(&tb, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kNoT2209,
                                         nullptr, nullptr);
    a.manager.setTaxFormInfo(&ta, nullptr);
    a.manager.CalcProvTax_BeforeExchData(&ta, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kNoT2209,
                                         nullptr, nullptr);
    a.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&b.manager);
    b.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&a.manager);
    a.manager.CalcProvCredit(&ta, nullptr, nullptr, kNoT2209);
    b.manager.CalcProvCredit(&tb, nullptr, nullptr, kNoT2209);
    QVERIFY(!a.manager.mb479()->m_bSpouseNoSocialAssistance);
    QVERIFY(a.manager.mb479()->_needF61255Option());
    QCOMPARE(a.manager.mb479()->fld_61255.value(), 0.0);
    QVERIFY(b.manager.mb479()->m_bSpouseNoSocialAssistance);
    QVERIFY(b.manager.mb479()->_needF61255Option());
}

void TestManitobaManager::returnChecks()
{
    DependantInfoStruct deps;
    fillDependants(deps, {{QDate(2014, 1, 1), 1, 0.0, false}, {QDate(2014, 6, 1), 1, 0.0, false}});
    Managed m(kEveryReturn);
    m.manager.setDepInfo(&deps);
    TaxData_T1New t1;
    fillT1(t1, QDate(1984, 4, 4), 40000.0);
    std::list<CString> messages;
    m.manager.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());

    TaxData_MB_Tax* f = m.manager.mb428();
    TaxData_MB_Credit* c = m.manager.mb479();
    t1.fld_313 = 500.0;             // adoption on the T1 only
    t1.fld_316 = 0.004;             // held as 0: claimed together with none
    f->fld_5841 = 1000.0;           // two children of 10: 1,000 is the limit
    f->fld_medexpense = 800.0;      // medical on MB428 only
    m.manager.mb428A()->fld_60700 = 2065.0;  // without a Manitoba Schedule 2
    c->fld_6131 = 300.0;            // co-op credit without self-employment
    c->fld_6148 = 150.0;            // printing credit without lines 122, 135, 137
    t1.fld_468 = 900.0;             // teaching supplies on the T1 only
    m.manager.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(texts(messages),
             QStringList({"You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 on page 1 "
                          "of MB Tax at the same time.",
                          "Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 "
                          "of Provincial Tax Form at the same time.",
                          "Field 60700 of MB-428A requires an amount at field 59020 in MB Schedule 2.",
                          "CO-OP credit at field 6131 on page 3 of MB Credit can NOT be claimed if there is no "
                          "self-employment income.",
                          "Field 6143 or 6148 in form MB Credit requires an entry at field 122, 135, or 137 on page 2 "
                          "of T1.",
                          "Field 61495 of MB Credit and Field 46800 of T1 should be claimed at the same time."}));
    // One cent above the children's arts limit; a person with a spouse is not told about adoption.
    f->fld_5841 = 1000.01;
    t1.fld_nMaritalStatus = kMarried;
    messages.clear();
    m.manager.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.front() == "According to dependant information, Field 58326 in MB tax form exceeds the limit.");
    QVERIFY(!texts(messages).join('\n').contains("adoption"));
    // Involuntary separation with spouse credits but no spouse amount on MB428.
    c->fld_60900 = 195.0;
    c->fld_6089 = "Dauphin";
    messages.clear();
    m.manager.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(texts(messages).contains("When there is an entry at field 6090 and involuntary separation applies in MB "
                                     "Credit, an entry for spousal amount at line 5812 on page 1 of MB Tax is required."));
}

void TestManitobaManager::scheduleChecks()
{
    Managed m(kEveryReturn);
    TaxData_T1New t1;
    TaxData_Sch2 sch2;
    TaxData_Sch11 sch11;
    std::list<CString> messages;
    m.manager.Validate(messages, &t1, &sch2, nullptr, nullptr, &sch11, nullptr, nullptr);
    QCOMPARE(texts(messages),
             QStringList({"Please add both Federal and Provincial (Manitoba) Schedule 2 into tax return.",
                          "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the "
                          "same time."}));
    m.manager.NewFormData(ENUMTYPE_FORM(90), true);
    m.manager.NewFormData(ENUMTYPE_FORM(91), true);
    sch2.fld_357 = 6000.0;
    messages.clear();
    m.manager.Validate(messages, &t1, &sch2, nullptr, nullptr, &sch11, nullptr, nullptr);
    QCOMPARE(texts(messages), QStringList({"Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 "
                                           "must be claimed at the same time."}));
}

void TestManitobaManager::coupledChecks()
{
    Managed a({60, 61, 126, 90});
    Managed b({60, 61, 126, 91});
    std::list<CString> messages;
    a.manager.ValidateWithCoupled(messages, nullptr);  // no spouse manager: nothing
    QVERIFY(messages.empty());
    a.manager.mb479()->fld_bClaimPersonCredit = 1;
    b.manager.mb479()->fld_bClaimPersonCredit = 1;
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QCOMPARE(texts(messages), QStringList({"You and your spouse or common-law partner can NOT claim personal tax "
                                           "credit on provincial credit form 479 at the same time."}));
    // Both living apart for medical reasons: both may claim; one address missing: not.
    a.manager.mb479()->fld_6089 = "Brandon";
    b.manager.mb479()->fld_6089 = "Thompson";
    messages.clear();
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QVERIFY(messages.empty());
    b.manager.mb479()->fld_6089 = "";
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QCOMPARE(messages.size(), size_t(1));
    a.manager.mb479()->fld_bClaimPersonCredit = 0;
    // Adoption of child 1: 6,000 in each return is more than 10,000; 5,000 each is not.
    a.manager.mb428()->fld_ws58330.fld_child1 = 5000.0;
    b.manager.mb428()->fld_ws58330.fld_child1 = 5000.0;
    messages.clear();
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QVERIFY(messages.empty());
    a.manager.mb428()->fld_ws58330.fld_child1 = 6000.0;
    b.manager.mb428()->fld_ws58330.fld_child1 = 6000.0;
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QCOMPARE(texts(messages), QStringList({"The total of field 58330 (adoption) for child 1 in both returns is more "
                                           "than $10000.00."}));
    // Tuition from the spouse above what the spouse's Schedule 11 transfers.
    a.manager.mb428()->fld_ws58330.fld_child1 = 0.0;
    a.manager.mbSch2()->fld_4 = 2000.0;
    b.manager.mbSch11()->fld_20 = 1500.0;
    messages.clear();
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QCOMPARE(texts(messages), QStringList({"To claim an amount in field 59090 of provincial Schedule 2, there has to "
                                           "be an even larger amount in field 59200 of spouse provincial Schedule 11."}));
    // Another province's manager answers none of the codes: nothing to compare.
    OtherProvinceManager ontario;
    a.manager.mbSch2()->fld_4 = 0.0;
    messages.clear();
    a.manager.ValidateWithCoupled(messages, &ontario);
    QVERIFY(messages.empty());
}

void TestManitobaManager::preFilingWarnings()
{
    Managed m({60, 61, 126, 91});
    TaxData_MB_Tax* f = m.manager.mb428();
    TaxData_MB_Credit* c = m.manager.mb479();
    std::list<CString> messages;
    QVERIFY(m.manager.AnyMsgBeforeNetfile(nullptr, nullptr, messages));
    QVERIFY(messages.empty());
    f->fld_disability = 6180.0;
    c->fld_bClaimPersonCredit = 1;
    c->m_bSocialAssistance = true;
    c->fld_61255_option = 2;
    c->fld_61255 = 0.25;
    c->fld_61120 = 900.0;
    TaxData_Sch11 federal;
    federal.fld_transferamt_used = 1000.0;
    m.manager.AnyMsgBeforeNetfile(nullptr, &federal, messages);
    QCOMPARE(texts(messages),
             QStringList({"You claimed disability amount, however field 6095 of disability credit on page 1 of MB479 "
                          "is zero.",
                          "Please confirm that you received social assistance benefit from Manitoba in tax year, and "
                          "box 14 of T5007(MB) slip shows an amount of 0.25 as your MB credit fraction.",
                          "You claimed a transfer amount in field 32700 in federal Schedule 11, however you didn't "
                          "claim the relating field 59200 in provincial Schedule 11.",
                          "Please confirm that tax payer didn't receive Manitoba education property tax credit advance "
                          "at field 61140 of MB credit."}));
    // No answer: no social assistance message; no federal Schedule 11: no transfer messages.
    c->fld_61255_option = -1;
    messages.clear();
    m.manager.AnyMsgBeforeNetfile(nullptr, nullptr, messages);
    QCOMPARE(messages.size(), size_t(2));
}

void TestManitobaManager::summaryLines()
{
    Managed m({60, 61, 126});
    TaxData_MB_Tax* f = m.manager.mb428();
    f->fld_base_amount = 15780.0;
    f->fld_5839 = 250.0;
    f->fld_60920 = 120.0;
    f->fld_60830 = 340.0;
    m.manager.mb479()->fld_6089 = "   ";
    m.manager.mb479()->fld_61255 = 1.0;
    TaxData_T1KSNew summary;
    CTaxData_Form& s = reinterpret_cast<CTaxData_Form&>(summary);
    auto value = [&s](const char* name) { return dynamic_cast<CFloatField*>(s.findField(name))->value(); };
    dynamic_cast<CFloatField*>(s.findField("fld_5914"))->operator=(77.0);
    dynamic_cast<CFloatField*>(s.findField("fld_5902"))->operator=(88.0);
    m.manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    QCOMPARE(value("fld_5804"), 15780.0);
    QCOMPARE(value("fld_5838"), 250.0);
    QCOMPARE(value("fld_6083"), 120.0);
    QCOMPARE(value("fld_6085"), 340.0);
    QCOMPARE(value("fld_6130"), 1.0);
    QCOMPARE(value("fld_Tuition_Unused_Prov"), 0.0);
    QCOMPARE(value("fld_5914"), 77.0);  // no Manitoba Schedule 11: as it was
    QCOMPARE(value("fld_5902"), 88.0);  // no Manitoba Schedule 2: as it was
    CField* separated = s.findField("fld_6089");
    CString text;
    separated->writeToString(text);
    QCOMPARE(QString(text), QStringLiteral("0"));
    m.manager.mb479()->fld_6089 = "Gimli";
    m.manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    separated->writeToString(text);
    QCOMPARE(QString(text), QStringLiteral("1"));
}

QTEST_GUILESS_MAIN(TestManitobaManager)
#include "tst_manitoba_manager.moc"
