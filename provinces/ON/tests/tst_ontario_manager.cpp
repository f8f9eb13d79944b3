// The Ontario manager: factory, pairing, amounts by line code, interview record,
// calculation hooks on a T1 and the checks across forms.
#include "COntarioTaxManager.h"
#include "OntarioStoredForms.h"
#include "TaxData_ON428_A.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Tax.h"
#include "TaxData_T1New.h"
#include "schedules/TaxData_Sch2.h"
#include <QtTest>
#include <memory>

namespace {

// A manager holding the forms of the types given, as the document creates them.
struct Managed
{
    explicit Managed(std::initializer_list<int> types)
    {
        manager.setDepInfo(nullptr);
        for (int type : types)
            manager.NewFormData(ENUMTYPE_FORM(type), true);
    }
    ~Managed()
    {
        for (int type : {24, 25, 26, 27, 58, 106, 140, 142, 169, 170})
            if (CTaxData_Form* f = manager.keptForm(type))
                manager.FreeFormData(f, true);
    }
    COntarioTaxManager manager;
};

} // namespace

class TestOntarioManager : public QObject
{
    Q_OBJECT
private slots:
    void factoryKnowsOntarioFormsOnly();
    void freeingAnUnkeptFormKeepsTheKeptOne();
    void aFormFreedThroughTheOtherSpousesManagerIsFreedOnce();
    void pairing_data();
    void pairing();
    void amountsByLineCode();
    void interviewRecord();
    void disabilityClaimFollowsTheLastEditedForm();
    void hooksPutOntarioTaxOnLine42800AndCreditsOn47900();
    void pairedClaimChecks();
    void scheduleChecks();
    void coupledChecks();
    void preFilingWarning();
    void scheduleTwoTakesThePartnersAmounts();
    void benefitEstimatesInTheSummary();
};

void TestOntarioManager::factoryKnowsOntarioFormsOnly()
{
    Managed m({24});
    CTaxData_Form* on428 = m.manager.keptForm(24);
    QVERIFY(on428);
    QVERIFY(!m.manager.NewFormData(ENUMTYPE_FORM(45), true));  // Alberta's 428
    QCOMPARE(m.manager.keptForm(24), on428);
    QVERIFY(!m.manager.keptForm(45));
    TaxData_Sch2 federal;
    QVERIFY(!m.manager.FreeFormData(&federal, true));
}

void TestOntarioManager::freeingAnUnkeptFormKeepsTheKeptOne()
{
    Managed m({25});
    CTaxData_Form* kept = m.manager.keptForm(25);
    CTaxData_Form* loose = m.manager.NewFormData(ENUMTYPE_FORM(25), false);
    QVERIFY(loose && loose != kept);
    QVERIFY(m.manager.FreeFormData(loose, false));
    QCOMPARE(m.manager.keptForm(25), kept);
}

// Run under valgrind or LSan: nothing leaks and nothing is deleted twice.
void TestOntarioManager::aFormFreedThroughTheOtherSpousesManagerIsFreedOnce()
{
    auto a = std::make_unique<COntarioTaxManager>();
    auto b = std::make_unique<COntarioTaxManager>();
    CTaxData_Form* form = a->NewFormData(ENUMTYPE_FORM(25), true);
    a->NewFormData(ENUMTYPE_FORM(24), true);  // never handed back: released with its manager
    QVERIFY(b->FreeFormData(form, true));
    QVERIFY(!a->keptForm(25));
    a.reset();
    b.reset();
}

void TestOntarioManager::pairing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("partner");
    QTest::newRow("federal Schedule 2") << 3 << 26;
    QTest::newRow("federal Schedule 11") << 11 << 27;
    QTest::newRow("T778") << 13 << 170;
    QTest::newRow("Ontario Schedule 2") << 26 << 3;
    QTest::newRow("Ontario Schedule 11") << 27 << 11;
    QTest::newRow("ON479-A leads nowhere") << 170 << 0;
    QTest::newRow("T1") << 1 << 0;
}

void TestOntarioManager::pairing()
{
    QFETCH(int, type);
    QFETCH(int, partner);
    COntarioTaxManager manager;
    QCOMPARE(int(manager.FindRelatedForm1(ENUMTYPE_FORM(type))), partner);
}

void TestOntarioManager::amountsByLineCode()
{
    Managed m({24});
    double value = 5.0;
    QVERIFY(!m.manager.getProvAmountClaimed(11001, value));  // no Ontario Schedule 11
    QCOMPARE(value, 0.0);
    QVERIFY(!m.manager.setProvAmountClaimed(11001, 900.0));
    m.manager.NewFormData(ENUMTYPE_FORM(27), true);
    QVERIFY(m.manager.setProvAmountClaimed(11001, 900.0));
    QVERIFY(m.manager.getProvAmountClaimed(11001, value));
    QCOMPARE(value, 900.0);
    QVERIFY(!m.manager.setProvAmountClaimed(5804, 1.0));  // read only

    m.manager.on428()->fld_ws58330.fld_child3 = 4000.0;
    QVERIFY(m.manager.getProvAmountClaimed(583303, value));
    QCOMPARE(value, 4000.0);
    QVERIFY(!m.manager.getProvAmountClaimed(99999, value));
    QCOMPARE(value, 0.0);

    int flag = 7;
    QVERIFY(!m.manager.getProvAmountClaimed(61020, flag));  // no ON-BEN
    QCOMPARE(flag, 0);
    m.manager.NewFormData(ENUMTYPE_FORM(140), true);
    m.manager.onBen()->fld_OEPTC_apply = 1;
    QVERIFY(m.manager.getProvAmountClaimed(61020, flag));
    QCOMPARE(flag, 1);
}

void TestOntarioManager::interviewRecord()
{
    Managed m({25, 140});
    auto* wiz = dynamic_cast<CWizData_Ontario*>(m.manager.NewWizardData());
    QVERIFY(wiz);
    wiz->fld_wizSeparated = 1;
    wiz->fld_wizRentPaid = -50.0;
    wiz->fld_wizPoliticalContributions = 300.0;
    wiz->Calculate02();
    QCOMPARE(wiz->fld_wizRentPaid.value(), 0.0);
    m.manager.ReadDataFromWizards();
    TaxData_ON_BEN* ben = m.manager.onBen();
    QCOMPARE(ben->fld_6108.value(), 1);
    QCOMPARE(ben->fld_AddrF6108.str(), CString("enter spouse's address"));
    QCOMPARE(m.manager.on479()->fld_63110.value(), 300.0);
    ben->fld_AddrF6108 = "4 Bay St";
    wiz->fld_wizSeparated = 0;
    m.manager.ReadDataFromWizards();
    QCOMPARE(ben->fld_6108.value(), 0);
    QVERIFY(ben->fld_AddrF6108.str().isEmpty());
    ben->fld_6112 = 2100.0;
    m.manager.WriteDataToWizards();
    QCOMPARE(wiz->fld_wizPropertyTaxPaid.value(), 2100.0);
    QVERIFY(m.manager.FreeWizardData());
    QVERIFY(!m.manager.wizard());
}

void TestOntarioManager::disabilityClaimFollowsTheLastEditedForm()
{
    Managed m({24});
    TaxData_T1New t1;
    t1.m_ws31600.fld_ws316_claim = 1;
    m.manager.ExchangeDataBeforeCalc(false, 1, &t1);
    QVERIFY(m.manager.on428()->fld_5844.fld_ws5844_claim.isChecked());
    m.manager.on428()->fld_5844.fld_ws5844_claim = 0;
    m.manager.ExchangeDataBeforeCalc(true, 24, &t1);  // the interview changed: nothing
    QVERIFY(t1.m_ws31600.fld_ws316_claim.isChecked());
    m.manager.ExchangeDataBeforeCalc(false, 24, &t1);
    QVERIFY(!t1.m_ws31600.fld_ws316_claim.isChecked());
}

// A single person born 1980, taxable and net income 20,000, pension 2,000 on
// line 31400 (Ontario takes 1,714), political contributions 400.
//   tax 1,010.00; credits (12,399 + 1,714) x 5.05% = 712.71; 297.29
//   reduction 572 - 297.29 = 274.71; tax 22.58; premium at 20,000: 0
//   ON479: 75% x 400 = 300 on line 47900
void TestOntarioManager::hooksPutOntarioTaxOnLine42800AndCreditsOn47900()
{
    Managed m({24, 25});
    TaxData_T1New t1;
    t1.setMainTaxProvince(PROV_ON);
    t1.fld_DOB = QDate(1980, 5, 17);
    t1.fld_260 = 20000.0;
    t1.fld_236 = 20000.0;
    t1.fld_314 = 2000.0;
    t1.m_daysInYear = t1.m_residentDays = t1.m_bankruptDays = 366.0;
    for (int type : {24, 25})
        m.manager.keptForm(type)->setMainTaxProvince(PROV_ON);
    m.manager.on479()->fld_63110 = 400.0;
    m.manager.setTaxFormInfo(&t1, nullptr);
    const std::list<TaxData_T2209_2036*> none;
    m.manager.CalcProvTax_BeforeExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, none,
                                         nullptr, nullptr);
    TaxData_ON_Tax* f = m.manager.on428();
    QCOMPARE(f->fld_5836.value(), 1714.0);
    t1.fld_428 = 0.0;
    m.manager.CalcProvTax_AfterExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, none, nullptr, nullptr,
                                        nullptr);
    QVERIFY(qAbs(f->fld_6150 - 712.71) < 0.005);
    QVERIFY(qAbs(f->fld_reduction_claimed - 274.71) < 0.005);
    QVERIFY(qAbs(t1.fld_428 - 22.58) < 0.005);
    t1.fld_479 = 0.0;
    m.manager.CalcProvCredit(&t1, nullptr, nullptr, none);
    QVERIFY(qAbs(t1.fld_479 - 300.0) < 0.005);
    // A second pass gives the same lines.
    t1.fld_428 = 0.0;
    m.manager.CalcProvTax_AfterExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, none, nullptr, nullptr,
                                        nullptr);
    QVERIFY(qAbs(t1.fld_428 - 22.58) < 0.005);
    QVERIFY(m.manager.IsNonRefTaxCreditAllUsed());  // tax is left after the credits
}

void TestOntarioManager::pairedClaimChecks()
{
    Managed m({24});
    m.manager.on428()->setMainTaxProvince(PROV_ON);
    TaxData_T1New t1;
    t1.fld_nMaritalStatus = 5;  // single
    t1.fld_314 = 0.004;  // held to the cent: zero
    m.manager.on428()->fld_5836 = 1714.0;
    std::list<CString> messages;
    m.manager.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages.size(), size_t(1));
    QVERIFY(messages.front().startsWith("Pension income amount must be claimed"));

    // Adoption on the T1 only: a single person is told, a person with a spouse never.
    m.manager.on428()->fld_5836 = 0.0;
    t1.fld_313 = 3000.0;
    messages.clear();
    m.manager.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages.size(), size_t(1));
    t1.fld_nMaritalStatus = 0;  // married
    messages.clear();
    m.manager.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());
}

void TestOntarioManager::scheduleChecks()
{
    Managed m({24});
    TaxData_T1New t1;
    TaxData_Sch2 sch2;
    std::list<CString> messages;
    m.manager.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());
    m.manager.Validate(messages, &t1, &sch2, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, (std::list<CString>{"Please add both Federal and Provincial (Ontario) Schedule 2 into tax return."}));
    messages.clear();
    m.manager.NewFormData(ENUMTYPE_FORM(26), true);
    sch2.fld_355 = 500.0;
    m.manager.Validate(messages, &t1, &sch2, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages.size(), size_t(1));
    QVERIFY(messages.front().startsWith("Field 355 in Federal Schedule 2"));
}

void TestOntarioManager::coupledChecks()
{
    Managed a({24, 140});
    Managed b({24, 140});
    std::list<CString> messages;
    a.manager.ValidateWithCoupled(messages, nullptr);  // no spouse manager: nothing, no crash
    QVERIFY(messages.empty());

    a.manager.onBen()->fld_OEPTC_apply = 1;
    b.manager.onBen()->fld_OEPTC_apply = 1;
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QCOMPARE(messages.size(), size_t(1));
    a.manager.onBen()->fld_6108 = 1;
    b.manager.onBen()->fld_6108 = 1;
    messages.clear();
    a.manager.ValidateWithCoupled(messages, &b.manager);  // living apart involuntarily
    QVERIFY(messages.empty());

    a.manager.on428()->fld_ws58330.fld_child2 = 10000.0;
    // 2024 maximum per child 15,127: 10,000 + 5,127 is at it, a cent more is above.
    b.manager.on428()->fld_ws58330.fld_child2 = 5127.0;
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QVERIFY(messages.empty());
    b.manager.on428()->fld_ws58330.fld_child2 = 5127.01;
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QCOMPARE(messages, (std::list<CString>{"The total of field 58330 (adoption) for child 2 in both returns is more "
                                           "than $15127.00."}));
}

void TestOntarioManager::preFilingWarning()
{
    Managed m({140});
    TaxData_T1New t1;
    std::list<CString> messages;
    QVERIFY(m.manager.AnyMsgBeforeNetfile(&t1, nullptr, messages));
    QCOMPARE(messages, (std::list<CString>{"Please confirm you don't want to claim Ontario property and energy tax credit."}));
    m.manager.onBen()->fld_OEPTC_apply = 1;
    messages.clear();
    m.manager.AnyMsgBeforeNetfile(&t1, nullptr, messages);
    QVERIFY(messages.empty());
}

// The spouse's ON428: age 1,200, pension 1,714, disability 10,017, basic 12,399,
// CPP 800 + EI 300 (line 24: 1,100), tuition 0.
void TestOntarioManager::scheduleTwoTakesThePartnersAmounts()
{
    Managed own({24, 26});
    Managed partner({24});
    TaxData_T1New ownT1, partnerT1;
    own.manager.setTaxFormInfo(&ownT1, nullptr);
    partner.manager.setTaxFormInfo(&partnerT1, nullptr);
    TaxData_ON_Tax* p = partner.manager.on428();
    p->fld_AgeAmount = 1200.0;
    p->fld_5836 = 1714.0;
    p->fld_DisabilityAmt = 10017.0;
    p->fld_5804 = 12399.0;
    p->fld_5824 = 800.0;
    p->fld_5832 = 300.0;
    own.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&partner.manager);
    TaxData_ON_Sch2* s2 = own.manager.onSch2();
    QCOMPARE(s2->fld_1.value(), 1200.0);
    QCOMPARE(s2->fld_2.value(), 1714.0);
    QCOMPARE(s2->fld_3.value(), 10017.0);
    QCOMPARE(s2->fld_SpF58040.value(), 12399.0);
    QCOMPARE(s2->fld_SpLine24.value(), 1100.0);
    own.manager.ExchangeCoupledInfoForProvTax_MainlyS2(nullptr);  // no partner: nothing
}

// A summary form with the fields the plug-in fills.
class SummaryStandIn : public CTaxData_Form
{
public:
    SummaryStandIn() : CTaxData_Form(ENUMTYPE_FORM(93))
    {
        addField(fld_TrilliumBenefit, "fld_TrilliumBenefit");
        addField(fld_ProvChildBenefit, "fld_ProvChildBenefit");
        addField(fld_TrilliumBenefit_switch, "fld_TrilliumBenefit_switch");
        addField(fld_ProvChildBenefit_switch, "fld_ProvChildBenefit_switch");
        addField(fld_5804, "fld_5804");
        addField(fld_Tuition_Unused_Prov, "fld_Tuition_Unused_Prov");
    }
    CFloatField fld_TrilliumBenefit{0.0, 0};
    CFloatField fld_ProvChildBenefit{0.0, 0};
    CBoolField fld_TrilliumBenefit_switch{0};
    CBoolField fld_ProvChildBenefit_switch{0};
    CFloatField fld_5804{0.0, 0};
    CFloatField fld_Tuition_Unused_Prov{0.0, 0};
};

// Single, 30, rent 12,000, income 30,000: 877.36 (worked in tst_ontario_forms).
void TestOntarioManager::benefitEstimatesInTheSummary()
{
    Managed m({24, 140});
    TaxData_T1New t1;
    t1.fld_DOB = QDate(1994, 6, 1);
    TaxData_ON_BEN* ben = m.manager.onBen();
    ben->fld_OEPTC_apply = 1;
    ben->fld_6110 = 12000.0;
    ben->fld_adjusted_family_income = 30000.0;
    m.manager.on428()->fld_5804 = 12399.0;
    SummaryStandIn summary;
    m.manager.writeBenefitEstimates(summary, t1);
    QVERIFY(qAbs(summary.fld_TrilliumBenefit - 877.36) < 0.005);
    QCOMPARE(summary.fld_ProvChildBenefit.value(), 0.0);  // no children
    summary.fld_TrilliumBenefit_switch = 1;
    m.manager.writeBenefitEstimates(summary, t1);
    QCOMPARE(summary.fld_TrilliumBenefit.value(), 0.0);
    m.manager.writeSummaryBlock(summary);
    QCOMPARE(summary.fld_5804.value(), 12399.0);
    QCOMPARE(summary.fld_Tuition_Unused_Prov.value(), 0.0);
}

QTEST_GUILESS_MAIN(TestOntarioManager)
#include "tst_ontario_manager.moc"
