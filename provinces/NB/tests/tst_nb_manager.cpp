// The New Brunswick manager: factory, pairing, amounts by line code, interview
// record, the claims kept in step with the T1, the spouse exchanges, the checks
// across forms and the return summary.
#include "CWizData_NB.h"
#include "NBTaxManager.h"
#include "ProvSummary.h"
#include "ProvTestReturn.h"
#include "TaxData_NB_Sch11.h"
#include "TaxData_NB_Sch12.h"
#include "TaxData_NB_Sch2.h"
#include "TaxData_NB_Tax.h"
#include "TaxData_T1258New.h"
#include "companion/TaxData_T1KSNew.h"
#include "credits/TaxData_Sch11.h"
#include "schedules/TaxData_Sch2.h"
#include <memory>

namespace {

using NBReturn = ProvTestReturn<NBTaxManager>;

double summaryAmount(TaxData_T1KSNew& summary, const char* field)
{
    return ProvSummary::get(*ProvSummary::form(&summary), field);
}

} // namespace

class TestNBManager : public QObject
{
    Q_OBJECT
private slots:
    void factoryKnowsNewBrunswickFormsOnly();
    void catalogueDescription();
    void freeingAWorkingCopyKeepsTheLiveForm();
    void freeingTheLiveFormForgetsIt();
    void pairing_data();
    void pairing();
    void amountsByLineCode();
    void interviewRecord();
    void claimsFollowTheLastEditedForm_data();
    void claimsFollowTheLastEditedForm();
    void scheduleTwoTakesThePartnersAmounts();
    void scheduleTwoTakesNoPartnerAmountBelowZeroNorAboveTheAgeMaximum();
    void partnerOfAnotherProvinceContributesWhatItKnows();
    void bothSpousesClaimingTheReductionTakeNothingOver();
    void pairedClaimChecks();
    void scheduleChecks();
    void coupledCheck();
    void transferWarningsBeforeFiling();
    void summaryLines();
    void creditsAllUsed();
};

void TestNBManager::factoryKnowsNewBrunswickFormsOnly()
{
    NBReturn r({62, 94, 95, 99, 153});
    QVERIFY(r.manager.nb428());
    QVERIFY(r.manager.nbSch2());
    QVERIFY(r.manager.nbSch11());
    QVERIFY(r.manager.t1258());
    QVERIFY(r.manager.nbSch12());
    QVERIFY(!r.manager.NewFormData(ENUMTYPE_FORM(24), true));  // Ontario's 428
    QVERIFY(!r.manager.keptForm(24));
    TaxData_Sch2 federal;
    QVERIFY(!r.manager.FreeFormData(&federal, true));
}

void TestNBManager::catalogueDescription()
{
    NBTaxManager manager;
    std::vector<ProvincialFormInfo> forms;
    manager.describeForms(forms);
    QCOMPARE(forms.size(), size_t(5));
    QCOMPARE(forms[0].title, CString("NB428"));
    QVERIFY(forms[0].createdByDefault && !forms[0].addable && forms[0].usesDependants);
    for (const ProvincialFormInfo& f : forms) {
        if (f.type == 94)
            QCOMPARE(f.federalTwin, 3);
        if (f.type == 95)
            QCOMPARE(f.federalTwin, 11);
        if (f.type != 62)
            QVERIFY(f.addable && !f.createdByDefault);
    }
}

// A temporary copy freed with "forget" set leaves the live form kept.
void TestNBManager::freeingAWorkingCopyKeepsTheLiveForm()
{
    NBReturn r({62});
    CTaxData_Form* live = r.manager.keptForm(62);
    CTaxData_Form* copy = r.manager.NewFormData(ENUMTYPE_FORM(62), false);
    QVERIFY(copy && copy != live);
    QCOMPARE(r.manager.keptForm(62), live);
    QVERIFY(r.manager.FreeFormData(copy, true));
    QCOMPARE(r.manager.keptForm(62), live);
    r.t1.fld_260 = 30000.0;
    r.calculate();
    QVERIFY(r.t1.fld_428 > 0.0);  // the live form still calculates
}

// The live form freed without "forget" is not kept any more: no dangling form.
void TestNBManager::freeingTheLiveFormForgetsIt()
{
    auto manager = std::make_unique<NBTaxManager>();
    CTaxData_Form* live = manager->NewFormData(ENUMTYPE_FORM(62), true);
    QVERIFY(manager->FreeFormData(live, false));
    QVERIFY(!manager->nb428());
    TaxData_T1New t1;
    manager->setTaxFormInfo(&t1, nullptr);
    const std::list<TaxData_T2209_2036*> none;
    manager->CalcProvTax_AfterExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, none, nullptr, nullptr,
                                       nullptr);
    QCOMPARE(t1.fld_428.value(), 0.0);
}

void TestNBManager::pairing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("partner");
    QTest::newRow("federal Schedule 2") << 3 << 94;
    QTest::newRow("federal Schedule 11") << 11 << 95;
    QTest::newRow("NB Schedule 2") << 94 << 3;
    QTest::newRow("NB Schedule 11") << 95 << 11;
    QTest::newRow("NB428") << 62 << 0;
    QTest::newRow("NB Schedule 12") << 153 << 0;
}

void TestNBManager::pairing()
{
    QFETCH(int, type);
    QFETCH(int, partner);
    NBTaxManager manager;
    QCOMPARE(int(manager.FindRelatedForm1(ENUMTYPE_FORM(type))), partner);
}

void TestNBManager::amountsByLineCode()
{
    NBReturn r({62});
    NBTaxManager& m = r.manager;
    double value = 5.0;
    QVERIFY(m.getProvAmountClaimed(5920, value));  // no NB(S11): nothing transferred
    QCOMPARE(value, 0.0);
    QVERIFY(!m.getProvAmountClaimed(11001, value));
    QVERIFY(!m.setProvAmountClaimed(11001, 900.0));
    r.add(95);
    QVERIFY(m.setProvAmountClaimed(11001, 900.0));
    QCOMPARE(m.nbSch11()->fld_1.value(), 900.0);
    m.nbSch11()->fld_59200 = 1200.0;
    QVERIFY(m.getProvAmountClaimed(5920, value));
    QCOMPARE(value, 1200.0);
    QVERIFY(!m.setProvAmountClaimed(5804, 1.0));  // read only

    const struct
    {
        int code;
        CFloatField& field;
    } codes[] = {{5804, m.nb428()->fld_base_amount}, {5808, m.nb428()->fld_age_amount},
                 {5824, m.nb428()->fld_cpp_emp},      {5824269, m.nb428()->fld_cpp_emp_rc269},
                 {5828, m.nb428()->fld_cpp_self},     {5829, m.nb428()->fld_5829},
                 {5832, m.nb428()->fld_ei},           {5836, m.nb428()->fld_pension_inc},
                 {5844, m.nb428()->fld_disability},   {5856, m.nb428()->fld_tuition},
                 {615609, m.nb428()->fld_unused_lowinccredit}};
    double amount = 10.0;
    for (const auto& c : codes) {
        c.field = amount;
        QVERIFY(m.getProvAmountClaimed(c.code, value));
        QCOMPARE(value, amount);
        amount += 10.0;
    }
    QVERIFY(!m.getProvAmountClaimed(5833, value));  // no adoption amount in New Brunswick
    QCOMPARE(value, 0.0);

    int flag = 7;
    QVERIFY(m.getProvAmountClaimed(615701, flag));
    QCOMPARE(flag, 0);
    m.nb428()->fld_bClaimLowIncCredit = 1;
    QVERIFY(m.getProvAmountClaimed(615701, flag));
    QCOMPARE(flag, 1);
    NBTaxManager without428;
    QVERIFY(!without428.getProvAmountClaimed(615701, flag));
    QCOMPARE(flag, 0);
}

void TestNBManager::interviewRecord()
{
    NBReturn r({62});
    auto* wiz = dynamic_cast<CWizData_NB*>(r.manager.NewWizardData());
    QVERIFY(wiz);
    wiz->fld_wizPoliticalContributions = -40.0;
    wiz->fld_wizLabourSponsoredCredit = 700.0;
    wiz->fld_wizSpouseUnusedReduction = 120.0;
    wiz->fld_wizClaimLowIncomeReduction = 1;
    wiz->Calculate02();
    QCOMPARE(wiz->fld_wizPoliticalContributions.value(), 0.0);
    r.manager.ReadDataFromWizards();
    TaxData_NB_Tax* f = r.manager.nb428();
    QCOMPARE(f->fld_6167.value(), 700.0);
    QCOMPARE(f->fld_6156.value(), 120.0);
    QVERIFY(f->fld_bClaimLowIncCredit.isChecked());
    f->fld_6155 = 450.0;
    r.manager.WriteDataToWizards();
    QCOMPARE(wiz->fld_wizPoliticalContributions.value(), 450.0);
    QVERIFY(r.manager.FreeWizardData());
    QVERIFY(!r.manager.wizard());
}

// The disability claim and the two volunteer amounts are claimed on the T1 and
// on NB428 alike: whichever form the user changed sets the other, both ways;
// a change made through the interview moves nothing.
void TestNBManager::claimsFollowTheLastEditedForm_data()
{
    QTest::addColumn<QString>("onT1");
    QTest::addColumn<QString>("onNB428");
    QTest::newRow("disability") << "fld_ws316_claim" << "fld_5844.fld_ws5844_claim";
    QTest::newRow("firefighters") << "fld_ws_b31220" << "fld_ws_b58315";
    QTest::newRow("search and rescue") << "fld_ws_b31240" << "fld_ws_b58316";
}

void TestNBManager::claimsFollowTheLastEditedForm()
{
    QFETCH(QString, onT1);
    QFETCH(QString, onNB428);
    NBReturn r({62});
    auto* t1Flag = dynamic_cast<CBoolField*>(onT1 == "fld_ws316_claim" ? &r.t1.m_ws31600.fld_ws316_claim
                                                                       : r.t1.findField(onT1));
    auto* nbFlag = dynamic_cast<CBoolField*>(r.manager.nb428()->findField(onNB428));
    QVERIFY(t1Flag && nbFlag);
    *t1Flag = 1;
    r.manager.ExchangeDataBeforeCalc(false, 1, &r.t1);
    QVERIFY(nbFlag->isChecked());
    *nbFlag = 0;
    r.manager.ExchangeDataBeforeCalc(true, 62, &r.t1);  // the interview changed: nothing
    QVERIFY(t1Flag->isChecked());
    r.manager.ExchangeDataBeforeCalc(false, 62, &r.t1);
    QVERIFY(!t1Flag->isChecked());
    *t1Flag = 1;
    r.manager.ExchangeDataBeforeCalc(false, 1, &r.t1);
    QVERIFY(nbFlag->isChecked());
    *t1Flag = 0;
    r.manager.ExchangeDataBeforeCalc(false, 1, &r.t1);
    QVERIFY(!nbFlag->isChecked());
}

// In a coupled return NB(S2) takes the spouse's own NB428 amounts: age, pension,
// disability, basic amount, CPP and EI (58240 with the RC269 part, 58280, 58300,
// 58305) and tuition.
void TestNBManager::scheduleTwoTakesThePartnersAmounts()
{
    NBReturn a({62, 94}), b({62});
    TaxData_NB_Tax* spouse = b.manager.nb428();
    spouse->fld_age_amount = 4000.0;
    spouse->fld_pension_inc = 1000.0;
    spouse->fld_disability = 9747.0;
    spouse->fld_base_amount = 13044.0;
    spouse->fld_cpp_emp = 1000.0;
    spouse->fld_cpp_emp_rc269 = 50.0;
    spouse->fld_cpp_self = 200.0;
    spouse->fld_ei = 300.0;
    spouse->fld_5829 = 25.0;
    spouse->fld_tuition = 600.0;
    a.manager.setTaxFormInfo(&a.t1, nullptr);
    a.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&b.manager);
    TaxData_NB_Sch2* s2 = a.manager.nbSch2();
    QCOMPARE(s2->fld_1.value(), 4000.0);
    QCOMPARE(s2->fld_2.value(), 1000.0);
    QCOMPARE(s2->fld_3.value(), 9747.0);
    QCOMPARE(s2->fld_SpF58040.value(), 13044.0);
    QCOMPARE(s2->fld_SpLine24.value(), 1575.0);
    QCOMPARE(s2->fld_SpF58560.value(), 600.0);
}

// What the spouse's plug-in answers is taken as untrusted: an amount below 0
// counts as none, and the age amount (line 1) is at most New Brunswick's 5,878
// whatever another province's figure.
//   age 7,000 -> 5,878; pension -50 -> 0; disability -9,747 -> 0; basic -13,044 -> 0
//   line 24: CPP -1,000 -> 0, EI 300: 300; tuition -600 -> 0
void TestNBManager::scheduleTwoTakesNoPartnerAmountBelowZeroNorAboveTheAgeMaximum()
{
    NBReturn a({62, 94}), b({62});
    TaxData_NB_Tax* spouse = b.manager.nb428();
    spouse->fld_age_amount = 7000.0;
    spouse->fld_pension_inc = -50.0;
    spouse->fld_disability = -9747.0;
    spouse->fld_base_amount = -13044.0;
    spouse->fld_cpp_emp = -1000.0;
    spouse->fld_ei = 300.0;
    spouse->fld_tuition = -600.0;
    a.manager.setTaxFormInfo(&a.t1, nullptr);
    a.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&b.manager);
    TaxData_NB_Sch2* s2 = a.manager.nbSch2();
    QCOMPARE(s2->fld_1.value(), 5878.0);
    QCOMPARE(s2->fld_2.value(), 0.0);
    QCOMPARE(s2->fld_3.value(), 0.0);
    QCOMPARE(s2->fld_SpF58040.value(), 0.0);
    QCOMPARE(s2->fld_SpLine24.value(), 300.0);
    QCOMPARE(s2->fld_SpF58560.value(), 0.0);
}

// A spouse whose plug-in knows none of the codes contributes 0 to every line.
void TestNBManager::partnerOfAnotherProvinceContributesWhatItKnows()
{
    NBReturn a({62, 94});
    CProvincialTaxManager stranger(PROV_QC);
    TaxData_NB_Sch2* s2 = a.manager.nbSch2();
    s2->fld_1 = 999.0;
    s2->fld_SpLine24 = 999.0;
    a.manager.setTaxFormInfo(&a.t1, nullptr);
    a.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&stranger);
    QCOMPARE(s2->fld_1.value(), 0.0);
    QCOMPARE(s2->fld_SpLine24.value(), 0.0);
    a.manager.nb428()->fld_6156 = 300.0;
    a.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&stranger);
    QCOMPARE(a.manager.nb428()->fld_6156.value(), 0.0);
}

void TestNBManager::bothSpousesClaimingTheReductionTakeNothingOver()
{
    NBReturn a({62}), b({62});
    for (NBReturn* r : {&a, &b}) {
        r->manager.nb428()->fld_bClaimLowIncCredit = 1;
        r->manager.nb428()->fld_6156 = 200.0;
        r->manager.nb428()->fld_unused_lowinccredit = 300.0;
    }
    a.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&b.manager);
    b.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&a.manager);
    QCOMPARE(a.manager.nb428()->fld_6156.value(), 0.0);
    QCOMPARE(b.manager.nb428()->fld_6156.value(), 0.0);
    std::list<CString> messages;
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QCOMPARE(messages.size(), size_t(1));
}

// Disability and medical expenses claimed on the federal and NB forms alike:
// 0.004 is held as 0 and counts as no claim; 0.01 against 0.01 agrees.
void TestNBManager::pairedClaimChecks()
{
    NBReturn r({62});
    r.t1.fld_316 = 9747.0;
    r.manager.nb428()->fld_disability = 0.004;
    std::list<CString> messages;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages.size(), size_t(1));
    QVERIFY(messages.front().startsWith("Disability amount must be claimed in field 316"));
    r.t1.fld_316 = 0.01;
    r.manager.nb428()->fld_disability = 0.01;
    r.t1.fld_33099 = 500.0;
    messages.clear();
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages.size(), size_t(1));
    QVERIFY(messages.front().startsWith("Medical expenses amount must be claimed in field 330"));

    // Without NB428 neither claim is checked.
    NBTaxManager without428;
    messages.clear();
    without428.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());
}

void TestNBManager::scheduleChecks()
{
    NBReturn r({62, 94});
    std::list<CString> messages;
    TaxData_Sch2 sch2;
    sch2.fld_357 = 2000.0;
    // NB(S2) without the federal schedule: only the message asking for both.
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages,
             (std::list<CString>{"Please add both Federal and Provincial (New Brunswick) Schedule 2 into tax return."}));
    messages.clear();
    r.manager.Validate(messages, &r.t1, &sch2, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, (std::list<CString>{"Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 "
                                           "must be claimed at the same time."}));

    TaxData_Sch11 sch11;
    r.add(95);
    r.manager.nbSch11()->fld_59200 = 500.0;
    messages.clear();
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, &sch11, nullptr, nullptr);
    QCOMPARE(messages.back(), CString("To transfer a tuition/education amount to a supporting individual, it must be "
                                      "claimed in field 327 of Federal Schedule 11 and field 5920 of Provincial "
                                      "Schedule 11 at the same time."));
}

void TestNBManager::coupledCheck()
{
    NBReturn a({62}), b({62});
    std::list<CString> messages;
    a.manager.nb428()->fld_bClaimLowIncCredit = 1;
    a.manager.ValidateWithCoupled(messages, &b.manager);
    a.manager.ValidateWithCoupled(messages, nullptr);
    QVERIFY(messages.empty());
    b.manager.nb428()->fld_bClaimLowIncCredit = 1;
    a.manager.ValidateWithCoupled(messages, &b.manager);
    QCOMPARE(messages, (std::list<CString>{"You and your spouse or common-law partner can NOT claim low income tax "
                                           "reduction on provincial tax form 428 at the same time."}));
}

void TestNBManager::transferWarningsBeforeFiling()
{
    NBReturn r({62, 95});
    TaxData_Sch11 sch11;
    std::list<CString> warnings;
    QVERIFY(r.manager.AnyMsgBeforeNetfile(&r.t1, &sch11, warnings));
    QVERIFY(warnings.empty());
    sch11.fld_transferamt = 800.0;
    QVERIFY(r.manager.AnyMsgBeforeNetfile(&r.t1, &sch11, warnings));
    QVERIFY(warnings.back().startsWith("You claimed a transfer amount in field 32700 in federal Schedule 11"));
    sch11.fld_transferamt = 0.0;
    r.manager.nbSch11()->fld_59200 = 800.0;
    QVERIFY(r.manager.AnyMsgBeforeNetfile(&r.t1, &sch11, warnings));
    QVERIFY(warnings.back().startsWith("You claimed a transfer amount in field 59200 in provincial Schedule 11"));
    QCOMPARE(warnings.size(), size_t(2));
    QVERIFY(r.manager.AnyMsgBeforeNetfile(&r.t1, nullptr, warnings));
    QCOMPARE(warnings.size(), size_t(2));
}

void TestNBManager::summaryLines()
{
    NBReturn r({62, 94, 95});
    TaxData_NB_Tax* f = r.manager.nb428();
    f->fld_base_amount = 13044.0;
    f->fld_infirmdep_amount = 5686.0;
    f->fld_caregiver = 1200.0;
    f->fld_6150 = 1700.0;
    r.manager.nbSch2()->fld_1 = 4000.0;
    r.manager.nbSch2()->fld_59120 = 1956.0;
    r.manager.nbSch11()->fld_CarryOver = 2500.0;
    TaxData_T1KSNew summary;
    r.manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    QCOMPARE(summaryAmount(summary, "fld_5804"), 13044.0);
    QCOMPARE(summaryAmount(summary, "fld_5820"), 5686.0);
    QCOMPARE(summaryAmount(summary, "fld_5840"), 1200.0);
    QCOMPARE(summaryAmount(summary, "fld_6150"), 1700.0);
    QCOMPARE(summaryAmount(summary, "fld_5902"), 4000.0);
    QCOMPARE(summaryAmount(summary, "fld_5912"), 1956.0);
    QCOMPARE(summaryAmount(summary, "fld_Tuition_Unused_Prov"), 2500.0);
}

void TestNBManager::creditsAllUsed()
{
    NBReturn r({62});
    QVERIFY(!r.manager.IsNonRefTaxCreditAllUsed());
    r.manager.nb428()->fld_before_6152 = 0.01;
    QVERIFY(r.manager.IsNonRefTaxCreditAllUsed());
    NBTaxManager without428;
    QVERIFY(!without428.IsNonRefTaxCreditAllUsed());
}

QTEST_GUILESS_MAIN(TestNBManager)
#include "tst_nb_manager.moc"
