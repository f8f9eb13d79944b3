// The Newfoundland and Labrador manager: factory, pairing, amounts by line
// code, interview record, the disability claim, the checks across forms and
// across the couple, the spouse exchanges and the return summary.
#include "CTaxData_T1272.h"
#include "CWizData_NL.h"
#include "NLTestSupport.h"
#include "TaxData_NL_Sch11.h"
#include "TaxData_NL_Sch2.h"
#include "companion/TaxData_T1KSNew.h"
#include "credits/TaxData_Sch11.h"
#include "schedules/TaxData_Sch2.h"

using namespace NLTest;

class TestNLManager : public QObject
{
    Q_OBJECT
private slots:
    void factoryKnowsNewfoundlandLabradorFormsOnly();
    void freeingALooseCopyKeepsTheKeptForm();
    void catalogueDescription();
    void pairing_data();
    void pairing();
    void bracketsOfTheYear();
    void amountsByLineCode();
    void interviewRecord();
    void disabilityClaimFollowsTheLastEditedForm();
    void formsMissingCountAsNothing();
    void nonRefundableCreditsAllUsed();
    void pairedClaimChecks();
    void scheduleChecks();
    void directEquityCreditNotUnder18();
    void coupleChecks();
    void transferWarningsBeforeFiling();
    void scheduleTwoTakesThePartnersAmounts();
    void unusedReductionGoesToTheSpouseWhoDoesNotClaim();
    void summaryBlock();
};

void TestNLManager::factoryKnowsNewfoundlandLabradorFormsOnly()
{
    NLReturn r({});
    for (int type : kAllTypes) {
        CTaxData_Form* f = r.manager.NewFormData(ENUMTYPE_FORM(type), true);
        QVERIFY(f);
        QCOMPARE(f->type(), type);
        QCOMPARE(r.manager.keptForm(type), f);
    }
    QVERIFY(!r.manager.NewFormData(ENUMTYPE_FORM(41), true));  // British Columbia's 428
    TaxData_Sch2 federal;
    QVERIFY(!r.manager.FreeFormData(&federal, true));
}

// A temporary NL428 freed, even as one to forget, leaves the return's own in
// place; the return's own freed clears the shortcut.
void TestNLManager::freeingALooseCopyKeepsTheKeptForm()
{
    NLReturn r;
    CTaxData_Form* own = r.manager.keptForm(63);
    for (bool forget : {false, true}) {
        CTaxData_Form* temporary = r.manager.NewFormData(ENUMTYPE_FORM(63), false);
        QVERIFY(temporary && temporary != own);
        QVERIFY(r.manager.FreeFormData(temporary, forget));
        QCOMPARE(r.manager.keptForm(63), own);
    }
    r.income(59435.0, 59435.0);
    r.calculate();
    QCOMPARE_MONEY(r.t1.fld_428, 6112.60 - 941.17);
    QVERIFY(r.manager.FreeFormData(own, false));
    QVERIFY(!r.manager.keptForm(63));
    QVERIFY(!r.manager.nl428());
}

void TestNLManager::catalogueDescription()
{
    NLTaxManager manager;
    std::vector<ProvincialFormInfo> forms;
    manager.describeForms(forms);
    QCOMPARE(int(forms.size()), 7);
    auto row = [&forms](int type) {
        return *std::find_if(forms.begin(), forms.end(), [type](const ProvincialFormInfo& f) { return f.type == type; });
    };
    QCOMPARE(row(63).title, CString("NL428"));
    QCOMPARE(row(63).subject, CString("Newfoundland and Labrador Tax"));
    QVERIFY(row(63).createdByDefault && row(188).createdByDefault && row(63).usesDependants);
    QVERIFY(!row(63).addable && !row(188).addable);
    QVERIFY(row(64).addable && row(65).addable && row(108).addable && row(128).addable && row(129).addable);
    QCOMPARE(row(64).federalTwin, 3);
    QCOMPARE(row(65).federalTwin, 11);
}

void TestNLManager::pairing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("partner");
    QTest::newRow("federal Schedule 2") << 3 << 64;
    QTest::newRow("NL(S2)") << 64 << 3;
    QTest::newRow("federal Schedule 11") << 11 << 65;
    QTest::newRow("NL(S11)") << 65 << 11;
    QTest::newRow("NL428") << 63 << 0;
}

void TestNLManager::pairing()
{
    QFETCH(int, type);
    QFETCH(int, partner);
    NLTaxManager manager;
    QCOMPARE(int(manager.FindRelatedForm1(ENUMTYPE_FORM(type))), partner);
}

// The manager's brackets: tax at each threshold is the next level's tax below.
void TestNLManager::bracketsOfTheYear()
{
    NLTaxManager manager;
    manager.setDepInfo(nullptr);
    const auto& levels = manager.provTaxStairs().levels;
    QCOMPARE(int(levels.size()), 8);
    for (size_t i = 1; i < levels.size(); ++i) {
        const double upTo = levels[i - 1].taxBelow + (levels[i].threshold - levels[i - 1].threshold) * levels[i - 1].rate;
        QVERIFY2(qAbs(upTo - levels[i].taxBelow) < 0.01, qPrintable(QString::number(levels[i].threshold)));
    }
    std::list<double> thresholds;
    manager.GetIncomeThresholds(thresholds);
    QCOMPARE(thresholds, (std::list<double>{43198, 86395, 154244, 215943, 275870, 551739, 1103478}));
}

void TestNLManager::amountsByLineCode()
{
    NLReturn r;
    r.income(60000.0, 60000.0);
    r.t1.fld_308 = 3000.0;
    r.t1.fld_ws_b31240 = 1;
    r.t1.fld_214 = 1500.0;
    r.t1.m_wsAdoption.fld_child4 = 2500.0;
    r.credits().fld_Rows[0].amount = 700.0;
    r.calculate();
    auto amount = [&r](int code) {
        double value = 5.0;
        return r.manager.getProvAmountClaimed(code, value) ? value : -1.0;
    };
    QCOMPARE(amount(5804), 10818.0);
    QCOMPARE(amount(5824), 3000.0);
    QCOMPARE(amount(58316), 3000.0);
    QCOMPARE(amount(58320), 1500.0);
    QCOMPARE(amount(583304), 2500.0);
    QCOMPARE(amount(5833), 2500.0);
    QCOMPARE(amount(62000), 700.0);
    QCOMPARE(amount(618609), 0.0);
    // No NL(S11): the transfer answers 0, the unused amount does not answer.
    QCOMPARE(amount(5920), 0.0);
    QCOMPARE(amount(11001), -1.0);
    QVERIFY(!r.manager.setProvAmountClaimed(11001, 900.0));
    QCOMPARE(amount(63855), -1.0);
    int flag = 7;
    QVERIFY(r.manager.getProvAmountClaimed(618601, flag));
    QCOMPARE(flag, 1);  // a person alone claims the reduction

    r.manager.NewFormData(ENUMTYPE_FORM(65), true);
    QVERIFY(r.manager.setProvAmountClaimed(11001, 900.0));
    QCOMPARE(amount(11001), 900.0);
    QVERIFY(!r.manager.setProvAmountClaimed(5804, 1.0));  // read only
    r.manager.nlSch11()->fld_20 = 1200.0;
    QCOMPARE(amount(5920), 1200.0);
}

void TestNLManager::interviewRecord()
{
    NLReturn r;
    auto* wiz = dynamic_cast<CWizData_NL*>(r.manager.NewWizardData());
    QVERIFY(wiz);
    QVERIFY(wiz->fields().empty());  // nothing of it is stored
    wiz->fld_wizPoliticalContributions = -40.0;
    wiz->Calculate02();
    QCOMPARE(wiz->fld_wizPoliticalContributions.value(), 0.0);
    wiz->fld_wizPoliticalContributions = 250.0;
    r.manager.ReadDataFromWizards();
    QCOMPARE(r.nl428().fld_6175.value(), 250.0);
    r.nl428().fld_6175 = 420.0;
    r.manager.WriteDataToWizards();
    QCOMPARE(wiz->fld_wizPoliticalContributions.value(), 420.0);
    QVERIFY(r.manager.FreeWizardData());
    QVERIFY(!r.manager.nlWizard());
    r.manager.WriteDataToWizards();  // without the record: nothing
}

void TestNLManager::disabilityClaimFollowsTheLastEditedForm()
{
    NLReturn r;
    r.t1.m_ws31600.fld_ws316_claim = 1;
    r.manager.ExchangeDataBeforeCalc(false, 1, &r.t1);
    QVERIFY(r.nl428().fld_5844.fld_ws5844_claim.isChecked());
    r.nl428().fld_5844.fld_ws5844_claim = 0;
    r.manager.ExchangeDataBeforeCalc(true, 63, &r.t1);  // the interview changed: nothing
    QVERIFY(r.t1.m_ws31600.fld_ws316_claim.isChecked());
    r.manager.ExchangeDataBeforeCalc(false, 63, &r.t1);
    QVERIFY(!r.t1.m_ws31600.fld_ws316_claim.isChecked());
}

// Without NL428 or the credits form the hooks do nothing and the codes answer nothing.
void TestNLManager::formsMissingCountAsNothing()
{
    NLReturn r({});
    r.income(60000.0, 60000.0);
    r.calculate();
    QCOMPARE(r.t1.fld_428.value(), 0.0);
    QCOMPARE(r.t1.fld_479.value(), 0.0);
    double value = 1.0;
    QVERIFY(!r.manager.getProvAmountClaimed(5804, value));
    QVERIFY(!r.manager.IsNonRefTaxCreditAllUsed());
    std::list<CString> messages;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());
    r.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&r.manager);
    r.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&r.manager);
}

// Line 70 of 0.008 counts as nothing left; 0.009 as tax left.
void TestNLManager::nonRefundableCreditsAllUsed()
{
    NLReturn r;
    r.nl428().readFromStringMap({{QStringLiteral("fld_before_AMT"), QStringLiteral("0.008")}});
    QVERIFY(!r.manager.IsNonRefTaxCreditAllUsed());
    r.nl428().readFromStringMap({{QStringLiteral("fld_before_AMT"), QStringLiteral("0.009")}});
    QVERIFY(r.manager.IsNonRefTaxCreditAllUsed());
}

void TestNLManager::pairedClaimChecks()
{
    const CString adoption("You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 on page 1 "
                           "of NL Tax at the same time.");
    const CString disability("Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of "
                             "Provincial Tax Form at the same time.");
    NLReturn r;
    r.nl428().setMainTaxProvince(PROV_NL);
    r.t1.fld_316 = 7299.0;
    r.nl428().fld_adoption_exp = 3000.0;
    std::list<CString> messages;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, (std::list<CString>{adoption, disability}));
    // With a spouse the adoption expenses are split between the returns.
    messages.clear();
    r.spouse(10000.0);
    r.nl428().fld_disability = 7299.0;
    r.nl428().fld_medexpense = 500.0;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, std::list<CString>{"Medical expenses amount must be claimed in field 330 of Federal Schedule 1 "
                                          "and field 5868 of Provincial Tax Form at the same time."});
}

// Both Schedules 2 or neither, then lines 355 and 357 on both or neither;
// both Schedules 11 or neither.
void TestNLManager::scheduleChecks()
{
    NLReturn r;
    TaxData_Sch2 sch2;
    sch2.fld_355 = 500.0;
    std::list<CString> messages;
    r.manager.Validate(messages, &r.t1, &sch2, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, std::list<CString>{"Please add both Federal and Provincial (Newfoundland and Labrador) Schedule "
                                          "2 into tax return."});
    messages.clear();
    r.manager.NewFormData(ENUMTYPE_FORM(64), true);
    r.manager.Validate(messages, &r.t1, &sch2, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, std::list<CString>{"Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 "
                                          "must be claimed at the same time."});
    messages.clear();
    TaxData_Sch11 sch11;
    r.manager.nlSch2()->fld_2 = 500.0;
    r.manager.Validate(messages, &r.t1, &sch2, nullptr, nullptr, &sch11, nullptr, nullptr);
    QCOMPARE(messages, std::list<CString>{"Tuition and education amount must be claimed in Federal and Provincial "
                                          "Schedule 11 at the same time."});
}

void TestNLManager::directEquityCreditNotUnder18()
{
    NLReturn r({63, 188, 108});
    r.manager.t1272()->fld_credit = 1000.0;
    std::list<CString> messages;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());
    r.t1.fld_DOB = QDate(2008, 1, 1);
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, std::list<CString>{"Tax payer under age 18 can NOT claim amount at field 61770 in form T1272."});
}

// The couple's checks against the spouse's manager:
//   adoption of child 2: 7,300 + 7,300 = 14,600 is above 14,599; 7,299.50 each is not
//   tuition designated 800 needs more than 800 on the spouse's line 59200
//   physical activity 1,200 + 800 = 2,000 is the maximum; 1,200 + 800.01 is above
void TestNLManager::coupleChecks()
{
    NLReturn own({63, 188, 64});
    NLReturn other({63, 188, 65});
    own.spouse(10000.0);
    own.nl428().fld_ws58330.fld_child2 = 7300.0;
    other.nl428().fld_ws58330.fld_child2 = 7300.0;
    own.manager.nlSch2()->fld_4 = 800.0;
    other.manager.nlSch11()->fld_20 = 800.0;
    own.credits().fld_62000 = 1200.0;
    other.credits().fld_62000 = 800.01;
    std::list<CString> messages;
    own.manager.ValidateWithCoupled(messages, &other.manager);
    QCOMPARE(messages, (std::list<CString>{
                           "The total of field 58330 (adoption) for child 2 in both returns is more than $14599.00.",
                           "The total amount of Physical Activity Expenses (field 62000) from the couple exceeds "
                           "maximum $2,000."}));
    messages.clear();
    own.nl428().fld_ws58330.fld_child2 = 7299.5;
    other.nl428().fld_ws58330.fld_child2 = 7299.5;
    other.credits().fld_62000 = 800.0;
    other.manager.nlSch11()->fld_20 = 700.0;
    own.manager.ValidateWithCoupled(messages, &other.manager);
    QCOMPARE(messages, std::list<CString>{"To claim an amount in field 59090 of provincial Schedule 2, there has to "
                                          "be an even larger amount in field 59200 of spouse provincial Schedule 11."});
    messages.clear();
    own.manager.ValidateWithCoupled(messages, nullptr);
    QVERIFY(messages.empty());
}

void TestNLManager::transferWarningsBeforeFiling()
{
    NLReturn r({63, 188, 65});
    TaxData_Sch11 sch11;
    sch11.fld_transferamt_used = 1000.0;  // line 32700 as claimed
    std::list<CString> messages;
    QVERIFY(r.manager.AnyMsgBeforeNetfile(&r.t1, &sch11, messages));
    QCOMPARE(messages, std::list<CString>{"You claimed a transfer amount in field 32700 in federal Schedule 11, however "
                                          "you didn't claim the relating field 59200 in provincial Schedule 11."});
    messages.clear();
    sch11.fld_transferamt_used = 0.0;
    r.manager.nlSch11()->fld_20 = 1000.0;
    QVERIFY(r.manager.AnyMsgBeforeNetfile(&r.t1, &sch11, messages));
    QCOMPARE(messages, std::list<CString>{"You claimed a transfer amount in field 59200 in provincial Schedule 11, "
                                          "however you didn't claim the relating field 32700 in federal Schedule 11."});
    messages.clear();
    QVERIFY(r.manager.AnyMsgBeforeNetfile(&r.t1, nullptr, messages));
    QVERIFY(messages.empty());
}

// The spouse's NL428 amounts fill NL(S2): line 8 is the spouse's line 35 (CPP
// 2,796.75, EI 996.00, search and rescue 3,000, child care 1,500) = 8,292.75;
// a spouse of a province that knows none of the codes gives 0 throughout.
void TestNLManager::scheduleTwoTakesThePartnersAmounts()
{
    NLReturn own({63, 188, 64});
    own.spouse(40000.0);
    NLReturn other;
    other.income(40000.0, 40000.0);
    other.t1.fld_308 = 2796.75;
    other.t1.fld_312 = 996.0;
    other.t1.fld_ws_b31240 = 1;
    other.t1.fld_214 = 1500.0;
    other.t1.fld_314 = 800.0;
    other.calculate();
    own.manager.setTaxFormInfo(&own.t1, nullptr);
    own.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&other.manager);
    TaxData_NL_Sch2* s2 = own.manager.nlSch2();
    QCOMPARE_MONEY(s2->fld_SpF58040, 10818.0);
    QCOMPARE_MONEY(s2->fld_SpLine24, 8292.75);
    QCOMPARE_MONEY(s2->fld_2, 800.0);

    // What the spouse's return answers is not trusted: an age amount above
    // 6,905 counts as 6,905, a line-8 amount below 0 as none (the search and
    // rescue amount of -3,000 adds nothing: 8,292.75 - 3,000 = 5,292.75).
    other.nl428().fld_age_amount = 50000.0;
    other.nl428().fld_58316 = -3000.0;
    own.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&other.manager);
    QCOMPARE_MONEY(s2->fld_1, 6905.0);
    QCOMPARE_MONEY(s2->fld_SpLine24, 5292.75);

    CProvincialTaxManager elsewhere(PROV_AB);
    own.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&elsewhere);
    QCOMPARE(s2->fld_SpF58040.value(), 0.0);
    QCOMPARE(s2->fld_SpLine24.value(), 0.0);
    QCOMPARE(s2->fld_1.value(), 0.0);
}

// The one who claims the reduction takes nothing over; the other takes the
// claimant's line 108. Both claiming: neither takes anything. An amount below
// 0 from the other return counts as none, one above 1,518 as 1,518.
void TestNLManager::unusedReductionGoesToTheSpouseWhoDoesNotClaim()
{
    NLReturn a;
    NLReturn b;
    a.spouse(20000.0);
    b.spouse(20000.0);
    a.nl428().fld_bClaimLowIncCredit = 1;
    a.nl428().fld_temp85 = 647.33;
    b.nl428().fld_temp85 = 12.0;
    a.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&b.manager);
    b.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&a.manager);
    QCOMPARE(a.nl428().fld_6186.value(), 0.0);
    QCOMPARE_MONEY(b.nl428().fld_6186, 647.33);

    b.nl428().fld_bClaimLowIncCredit = 1;
    b.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&a.manager);
    QCOMPARE(b.nl428().fld_6186.value(), 0.0);

    b.nl428().fld_bClaimLowIncCredit = 0;
    a.nl428().fld_temp85 = -50.0;
    b.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&a.manager);
    QCOMPARE(b.nl428().fld_6186.value(), 0.0);
    // Nor more than the whole reduction of a couple, 974 + 544 = 1,518.
    a.nl428().fld_temp85 = 5000.0;
    b.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&a.manager);
    QCOMPARE_MONEY(b.nl428().fld_6186, 1518.0);
    b.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(nullptr);
}

void TestNLManager::summaryBlock()
{
    NLReturn r({63, 188, 64, 65});
    r.income(30000.0, 30000.0);
    r.spouse(5000.0);
    r.nl428().fld_6175 = 150.0;
    r.manager.nlSch11()->fld_1 = 4000.0;
    r.manager.nlSch2()->fld_4 = 300.0;
    r.calculate();
    TaxData_T1KSNew summary;
    summary.fld_6177 = 3.0;
    r.manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    QCOMPARE_MONEY(summary.fld_5804, 10818.0);
    QCOMPARE_MONEY(summary.fld_5856, r.nl428().fld_tuition);
    QCOMPARE_MONEY(summary.fld_5856, 4000.0);
    QCOMPARE_MONEY(summary.fld_5896, r.nl428().fld_35);
    QCOMPARE_MONEY(summary.fld_6150, r.nl428().fld_6150);
    QCOMPARE_MONEY(summary.fld_6175, 150.0);
    QCOMPARE(summary.fld_6177.value(), 0.0);
    QCOMPARE_MONEY(summary.fld_5909, 300.0);
    QCOMPARE_MONEY(summary.fld_5912, r.manager.nlSch2()->fld_59120);
    QCOMPARE_MONEY(summary.fld_Tuition_Unused_Prov, r.manager.nlSch11()->fld_21);
}

QTEST_GUILESS_MAIN(TestNLManager)
#include "tst_nl_manager.moc"
