// The Northwest Territories manager: factory and kept forms, pairing, the
// default supplement claim, amounts by line code, the disability claim, the
// spouse exchanges, the checks across forms and spouses, and the summary.
#include "NTTestSupport.h"
#include "companion/TaxData_T1KSNew.h"
#include <map>
#include <memory>

using namespace NTTest;

namespace {

// A manager of another province that knows only the codes it is given, as the
// managers of provinces without a given line do.
class OtherManager : public CProvincialTaxManager
{
public:
    // Both maps are taken by value and moved in, so a test can write them as braces in place.
    // Without flags, every code asked for as an int is unknown. The base class is given PROV_NT
    // here as well.
    OtherManager(std::map<int, double> amounts, std::map<int, int> flags = {})
        : CProvincialTaxManager(PROV_NT), m_amounts(std::move(amounts)), m_flags(std::move(flags))
    {
    }
    // The value is zeroed before the lookup, so a caller that ignores the answer reads 0 for an
    // unknown code and not what its variable held before.
    bool getProvAmountClaimed(int lineCode, double& value) override
    {
        value = 0.0;
        auto it = m_amounts.find(lineCode);
        if (it == m_amounts.end())
            return false;
        value = it->second;
        return true;
    }
    // The type of the value argument picks the overload, and each overload looks in its own map. A
    // code listed in the flags is therefore still unknown when asked for as a double.
    bool getProvAmountClaimed(int lineCode, int& value) override
    {
        value = 0;
        auto it = m_flags.find(lineCode);
        if (it == m_flags.end())
            return false;
        value = it->second;
        return true;
    }
    using CProvincialTaxManager::getProvAmountClaimed;

private:
    std::map<int, double> m_amounts;
    std::map<int, int> m_flags;
};

// Starts from -1 so that a 0 coming back must have been written by the manager, also for a code it
// does not know. Pass known to tell an unknown code from a known amount of 0.
double amountByCode(CProvincialTaxManager& m, int code, bool* known = nullptr)
{
    double value = -1.0;
    const bool answered = m.getProvAmountClaimed(code, value);
    if (known)
        *known = answered;
    return value;
}

} // namespace

// Each test builds its own NTReturn, so no test depends on what another one left behind. Qt Test
// runs the private slots as tests and feeds a test from the slot with the same name plus _data, so
// such a pair must be renamed together.
class TestNTManager : public QObject
{
    Q_OBJECT
private slots:
    void factoryKnowsTheTerritorysFormsOnly();
    void keptFormsAreForgottenByIdentity();
    void catalogueDescription();
    void pairing_data();
    void pairing();
    void defaultSupplementClaim_data();
    void defaultSupplementClaim();
    void amountsByLineCode();
    void supplementClaimByCode();
    void disabilityClaimFollowsTheLastEditedForm();
    void missingFormsDoNothing();
    void scheduleTwoTakesThePartnersAmounts();
    void spousesBasicCreditIsExchanged();
    void crossFormChecks();
    void coupleChecks();
    void confirmationsBeforeFiling();
    void dependantChecks();
    void summaryLines();
};

void TestNTManager::factoryKnowsTheTerritorysFormsOnly()
{
    NTReturn r({});
    for (int type : kAllTypes) {
        // With true the manager keeps the form it makes: the same pointer must come back from
        // keptForm for that type.
        CTaxData_Form* f = r.manager.NewFormData(ENUMTYPE_FORM(type), true);
        QVERIFY(f);
        QCOMPARE(f->type(), type);
        QCOMPARE(r.manager.keptForm(type), f);
    }
    // A type that is not the territory's gives a null pointer, which callers have to check for.
    QVERIFY(!r.manager.NewFormData(ENUMTYPE_FORM(70), true));
    QVERIFY(!r.manager.NewFormData(ENUMTYPE_FORM(45), true));  // Alberta's 428
    TaxData_Sch2 federal;
    // The federal form lives on the stack, so the refusal must also mean that the manager did not
    // delete it.
    QVERIFY(!r.manager.FreeFormData(&federal, true));
}

// Freeing a loose copy, even asked to forget, keeps the kept form; freeing the
// kept form without "forget" still leaves no pointer to it behind.
void TestNTManager::keptFormsAreForgottenByIdentity()
{
    NTReturn r;
    CTaxData_Form* kept = r.manager.keptForm(67);
    // With false the new form belongs to the caller and does not replace the kept form of the same
    // type.
    CTaxData_Form* loose = r.manager.NewFormData(ENUMTYPE_FORM(67), false);
    QVERIFY(loose && loose != kept);
    QCOMPARE(r.manager.keptForm(67), kept);
    // The second argument asks the manager to forget the form, but what counts is the pointer, not
    // the type. Matching by type would drop the kept NT479 while it is still in use.
    QVERIFY(r.manager.FreeFormData(loose, true));
    QCOMPARE(r.manager.keptForm(67), kept);
    // The pointer in kept is dead from here on, so the checks that follow ask the manager again
    // and do not touch it.
    QVERIFY(r.manager.FreeFormData(kept, false));
    QVERIFY(!r.manager.keptForm(67));
    QVERIFY(!r.manager.nt479());
    r.calculate();  // the credit hook finds no form and does nothing
    QCOMPARE(r.t1.fld_479.value(), 0.0);
}

void TestNTManager::catalogueDescription()
{
    NTReturn r({});
    std::vector<ProvincialFormInfo> forms;
    r.manager.describeForms(forms);
    // A failed QCOMPARE leaves the test function, so the indexing below cannot run past a shorter
    // list. The order of the entries is part of what is checked.
    QCOMPARE(int(forms.size()), 4);
    QCOMPARE(forms[0].title, CString("NT428"));
    QVERIFY(forms[0].createdByDefault && forms[0].usesDependants && !forms[0].addable);
    QCOMPARE(forms[1].title, CString("NT479"));
    QVERIFY(forms[1].createdByDefault && !forms[1].addable);
    QCOMPARE(forms[2].title, CString("NT(S2)"));
    QVERIFY(!forms[2].createdByDefault && forms[2].addable);
    // The twin numbers, 3 here and 11 for NT(S11), are the same form types that FindRelatedForm1
    // gives in the pairing test, so the two must be changed together.
    QCOMPARE(forms[2].federalTwin, 3);
    QCOMPARE(forms[3].title, CString("NT(S11)"));
    QCOMPARE(forms[3].federalTwin, 11);
}

// Each pair is listed in both directions, since the lookup has to work from the federal and from
// the territorial form. A form without a partner gives 0.
void TestNTManager::pairing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("partner");
    QTest::newRow("NT(S2)") << 68 << 3;
    QTest::newRow("NT(S11)") << 69 << 11;
    QTest::newRow("federal Schedule 2") << 3 << 68;
    QTest::newRow("federal Schedule 11") << 11 << 69;
    QTest::newRow("T778") << 13 << 0;
    QTest::newRow("NT479") << 67 << 0;
}

void TestNTManager::pairing()
{
    QFETCH(int, type);
    NTReturn r({});
    // QTEST reads the expected column itself, so only the input is fetched. The result is cast to
    // int to match the type of that column.
    QTEST(int(r.manager.FindRelatedForm1(ENUMTYPE_FORM(type))), "partner");
}

void TestNTManager::defaultSupplementClaim_data()
{
    QTest::addColumn<int>("maritalStatus");
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("single adult") << 5 << QDate(1980, 5, 17) << true;
    // The two birth dates are one day apart and straddle the limit: at the end of 2024 the first
    // person is 18 and the second still 17.
    QTest::newRow("18 at the end of the year") << 5 << QDate(2006, 12, 31) << true;
    QTest::newRow("17 at the end of the year") << 5 << QDate(2007, 1, 1) << false;
    // The two statuses with a partner get no tick by default, whatever the age, because one spouse
    // at most may claim the supplement for the family.
    QTest::newRow("married") << 0 << QDate(1980, 5, 17) << false;
    QTest::newRow("common-law") << 1 << QDate(1980, 5, 17) << false;
    QTest::newRow("widowed") << 2 << QDate(1950, 5, 17) << true;
}

void TestNTManager::defaultSupplementClaim()
{
    QFETCH(int, maritalStatus);
    QFETCH(QDate, birth);
    NTReturn r;
    r.t1.fld_nMaritalStatus = maritalStatus;
    r.t1.fld_DOB = birth;
    // Status and birth date must be on the T1 before this call, because the default is worked out
    // from them at this moment.
    r.manager.SetTaxReturnDefaultValues(&r.t1, nullptr);
    QTEST(r.nt479().fld_bClaimCostLivingSupplement.isChecked(), "ticked");
}

void TestNTManager::amountsByLineCode()
{
    NTReturn r;
    r.income(60000.0, 60000.0);
    r.t1.fld_308 = 2000.0;
    r.t1.fld_308_rc269 = 300.0;
    r.t1.fld_310 = 400.0;
    r.t1.fld_312 = 900.0;
    r.t1.fld_317 = 50.0;
    r.t1.fld_314 = 700.0;
    r.nt428().fld_5844.fld_ws5844_claim = 1;
    // The basic amount, the disability amount and the NT479 credit are results of the calculation,
    // so it has to run before the codes are read.
    r.calculate();
    bool known = false;
    QCOMPARE_MONEY(amountByCode(r.manager, 5804, &known), 17373.0);
    QVERIFY(known);
    QCOMPARE_MONEY(amountByCode(r.manager, 5824), 2000.0);
    QCOMPARE_MONEY(amountByCode(r.manager, 5824269), 300.0);
    QCOMPARE_MONEY(amountByCode(r.manager, 5828), 400.0);
    QCOMPARE_MONEY(amountByCode(r.manager, 5829), 50.0);
    QCOMPARE_MONEY(amountByCode(r.manager, 5832), 900.0);
    QCOMPARE_MONEY(amountByCode(r.manager, 5836), 700.0);
    QCOMPARE_MONEY(amountByCode(r.manager, 5844), 14088.0);
    // NT479 line 62460: 762 + (60,000 - 48,000) x 1% = 882
    QCOMPARE_MONEY(amountByCode(r.manager, 6250), 882.0);
    QCOMPARE_MONEY(amountByCode(r.manager, 63855, &known), 0.0);
    // The helper started from -1, so the 0 above shows that the manager clears the value even when
    // it does not know the code.
    QVERIFY(!known);

    // Without NT(S11): 5920 answers 0, 11001 is not known and cannot be set.
    QCOMPARE_MONEY(amountByCode(r.manager, 5920, &known), 0.0);
    // A missing schedule still counts as a known answer of 0 here, unlike 11001 just below, where
    // the absence of the form makes the code unknown.
    QVERIFY(known);
    amountByCode(r.manager, 11001, &known);
    QVERIFY(!known);
    QVERIFY(!r.manager.setProvAmountClaimed(11001, 250.0));
    r.add(69);
    // The same call that was refused a moment ago succeeds once the form is there, and the amount
    // goes straight into its first line without a calculation.
    QVERIFY(r.manager.setProvAmountClaimed(11001, 250.0));
    QCOMPARE_MONEY(r.sch11NT().fld_1, 250.0);
    QCOMPARE_MONEY(amountByCode(r.manager, 11001), 250.0);
    // Being readable does not make a code settable: 5804 gave an amount above, yet setting it is
    // refused.
    QVERIFY(!r.manager.setProvAmountClaimed(5804, 1.0));
    r.sch11NT().fld_20 = 123.0;
    QCOMPARE_MONEY(amountByCode(r.manager, 5920), 123.0);
}

// Code 605401 answers whether the person claims the supplement: ticked, and 18 or older.
void TestNTManager::supplementClaimByCode()
{
    NTReturn r;
    int value = -1;
    // An unticked box is still an answer: the call returns true with 0. False is left for unknown
    // codes and for a return without NT479, as the end of this test shows.
    QVERIFY(r.manager.getProvAmountClaimed(605401, value));
    QCOMPARE(value, 0);
    r.nt479().fld_bClaimCostLivingSupplement = 1;
    r.calculate();
    QVERIFY(r.manager.getProvAmountClaimed(605401, value));
    QCOMPARE(value, 1);
    // Born on January 1, 2008, the person is 16 at the end of 2024. The test leaves the box alone,
    // so the age by itself turns the answer to 0.
    r.t1.fld_DOB = QDate(2008, 1, 1);
    r.calculate();
    QVERIFY(r.manager.getProvAmountClaimed(605401, value));
    QCOMPARE(value, 0);
    QVERIFY(!r.manager.getProvAmountClaimed(12345, value));
    NTReturn noCredit({66});
    QVERIFY(!noCredit.manager.getProvAmountClaimed(605401, value));
}

void TestNTManager::disabilityClaimFollowsTheLastEditedForm()
{
    NTReturn r;
    r.t1.m_ws31600.fld_ws316_claim = 1;
    // The second argument is the type of the form edited last and sets the direction of the copy:
    // 1 carries the T1's claim to NT428, 66 carries it back.
    r.manager.ExchangeDataBeforeCalc(false, 1, &r.t1);
    QVERIFY(r.nt428().fld_5844.fld_ws5844_claim.isChecked());
    r.nt428().fld_5844.fld_ws5844_claim = 0;
    // Had the T1 won here too, the box just cleared on NT428 would be ticked again and the user's
    // edit lost.
    r.manager.ExchangeDataBeforeCalc(false, 66, &r.t1);
    QVERIFY(!r.t1.m_ws31600.fld_ws316_claim.isChecked());
    // A change from an interview copies nothing.
    r.t1.m_ws31600.fld_ws316_claim = 1;
    r.manager.ExchangeDataBeforeCalc(true, 1, &r.t1);
    QVERIFY(!r.nt428().fld_5844.fld_ws5844_claim.isChecked());
}

void TestNTManager::missingFormsDoNothing()
{
    NTReturn r({});
    r.income(60000.0, 60000.0);
    r.calculate();
    QCOMPARE(r.t1.fld_428.value(), 0.0);
    QCOMPARE(r.t1.fld_479.value(), 0.0);
    // One list collects the messages of all three calls, so the single check for an empty list
    // covers them together.
    std::list<CString> messages;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    r.manager.ValidateWithCoupled(messages, nullptr);
    r.manager.AnyMsgBeforeNetfile(&r.t1, nullptr, messages);
    QVERIFY(messages.empty());
    // With no forms there is no credit left over, so the answer is true and not an error.
    QVERIFY(r.manager.IsNonRefTaxCreditAllUsed());
}

// The partner's NT428 amounts: 5808 age, 5836 pension, 5844 disability, 5804
// basic, line 23 = 5824 + 5824269 + 5828 + 5832 + 5829, 5856 tuition.
void TestNTManager::scheduleTwoTakesThePartnersAmounts()
{
    NTReturn r({66, 67, 68});
    r.married();
    // The exchange below receives only the partner's manager, so this person's own T1 is handed
    // over beforehand.
    r.manager.setTaxFormInfo(&r.t1, nullptr);
    OtherManager partner({{5808, 8000.0}, {5836, 1000.0}, {5844, 14088.0}, {5804, 17373.0}, {5824, 2000.0},
                          {5824269, 100.0}, {5828, 300.0}, {5832, 900.0}, {5829, 40.0}, {5856, 1500.0}});
    r.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&partner);
    TaxData_NT_Sch2& s = r.sch2NT();
    QCOMPARE_MONEY(s.fld_1, 8000.0);
    QCOMPARE_MONEY(s.fld_2, 1000.0);
    QCOMPARE_MONEY(s.fld_3, 14088.0);
    QCOMPARE_MONEY(s.fld_SpF58040, 17373.0);
    // The sum of the five codes: 2,000 + 100 + 300 + 900 + 40 = 3,340. Each part is different, so
    // one left out shows in the total.
    QCOMPARE_MONEY(s.fld_SpLine23, 3340.0);
    QCOMPARE_MONEY(s.fld_SpF58560, 1500.0);

    // A partner without an age amount: line 1 becomes 0.
    OtherManager young({{5804, 17373.0}});
    r.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&young);
    QCOMPARE_MONEY(s.fld_1, 0.0);

    // Only this person immigrated (183 days in Canada): 8,000 x 183 / 366 = 4,000.
    r.t1.fld_DOEntry = QDate(2024, 7, 2);
    r.t1.m_ws15000.fld_5292 = 0.0;
    r.t1.m_ws15000.fld_5293 = 0.0;
    r.t1.m_residentDays = 183.0;
    // Checks the setup itself first, so that a missing condition for prorating fails here and not
    // as a puzzling amount further down.
    QVERIFY(r.t1.shouldProrateAsImmigrant());
    r.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&partner);
    QCOMPARE_MONEY(s.fld_1, 4000.0);
}

void TestNTManager::spousesBasicCreditIsExchanged()
{
    NTReturn r;
    r.married();
    // The partner is asked for code 6250, its own basic credit, and the amount lands in field 6248
    // of this person's NT479.
    OtherManager partner({{6250, 300.0}});
    r.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&partner);
    QCOMPARE_MONEY(r.nt479().fld_6248, 300.0);
    // A partner that does not know the code must reset the field, otherwise the 300 from the
    // exchange before would stay.
    OtherManager none({});
    r.manager.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&none);
    QCOMPARE_MONEY(r.nt479().fld_6248, 0.0);
}

void TestNTManager::crossFormChecks()
{
    NTReturn r;
    // A consistent return is checked first, so that each message below can be put down to the one
    // change made before it.
    r.income(40000.0, 40000.0);
    r.calculate();
    std::list<CString> messages;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.empty());

    // Disability on the T1 only.
    r.t1.fld_316 = 9428.0;
    r.manager.Validate(messages, &r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, (std::list<CString>{CString(
        "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of Provincial Tax Form "
        "at the same time.")}));

    // The federal Schedule 2 without NT(S2): only the pairing message.
    messages.clear();
    r.t1.fld_316 = 0.0;
    TaxData_Sch2 sch2;
    sch2.fld_355 = 1000.0;
    // Left empty on purpose of the check: the tuition message depends on the federal form being
    // there without NT(S11), not on an amount in it.
    TaxData_Sch11 sch11;
    r.manager.Validate(messages, &r.t1, &sch2, nullptr, nullptr, &sch11, nullptr, nullptr);
    QCOMPARE(messages, (std::list<CString>{
                           CString("Please add both Federal and Provincial (Northwest Territories) Schedule 2 into tax "
                                   "return."),
                           CString("Tuition and education amount must be claimed in Federal and Provincial Schedule 11 "
                                   "at the same time.")}));

    // Both schedules 2: the pension amount on one only.
    messages.clear();
    // Adding the two territorial schedules removes both messages about missing partners. What
    // remains is the difference in amounts: 1,000 in field 355 against nothing in field 5905.
    r.add(68);
    r.add(69);
    r.manager.Validate(messages, &r.t1, &sch2, nullptr, nullptr, &sch11, nullptr, nullptr);
    QCOMPARE(messages, (std::list<CString>{CString(
        "Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be claimed at the same time.")}));
}

void TestNTManager::coupleChecks()
{
    NTReturn r({66, 67, 68});
    r.married();
    r.nt479().fld_bClaimCostLivingSupplement = 1;
    r.calculate();
    std::list<CString> messages;
    // This spouse knows no amounts at all, which does no harm here because no tuition transfer has
    // been designated yet.
    OtherManager claims({}, {{605401, 1}});
    r.manager.ValidateWithCoupled(messages, &claims);
    QCOMPARE(messages, (std::list<CString>{CString("Only one spouse can claim NT Cost of Living Supplement in form NT479.")}));
    messages.clear();
    // Knowing the code is not enough for a conflict: the spouse answers, but with 0.
    OtherManager doesNot({}, {{605401, 0}});
    r.manager.ValidateWithCoupled(messages, &doesNot);
    QVERIFY(messages.empty());

    // Tuition designated by the spouse: at most what the spouse transferred.
    r.sch2NT().fld_4 = 500.0;
    OtherManager transferred({{5920, 500.0}});
    r.manager.ValidateWithCoupled(messages, &transferred);
    QVERIFY(messages.empty());
    // One cent over the limit is enough. The equal amount of 500 passed just above, so the
    // comparison must let equality through.
    r.sch2NT().fld_4 = 500.01;
    r.manager.ValidateWithCoupled(messages, &transferred);
    QCOMPARE(messages, (std::list<CString>{CString(
        "To claim an amount in field 59090 of provincial Schedule 2, there has to be an even larger amount in field "
        "59200 of spouse provincial Schedule 11.")}));
    messages.clear();
    // The excess tuition and the ticked box are both still in place, but without a spouse's
    // manager there is nothing to compare them with.
    r.manager.ValidateWithCoupled(messages, nullptr);
    QVERIFY(messages.empty());
}

void TestNTManager::confirmationsBeforeFiling()
{
    const CString notClaimed("Please confirm that you didn't want to claim cost of living supplement in form NT "
                             "Credit. \n\nOr maybe your spouse claims it for the family?");
    const CString onlyYou("Please confirm that only you claim the cost of living supplement in form NT Credit. Only "
                          "one spouse may claim it for the family.");
    const CString spouseNil("Please confirm that your spouse's basic credit for self at line 62480 in form NT Credit "
                            "is zero.\n\nDo you want to continue?");
    NTReturn r;
    r.calculate();
    std::list<CString> messages;
    // The call returns true here although it added a message, so the list and not the return value
    // tells whether there is something to confirm.
    QVERIFY(r.manager.AnyMsgBeforeNetfile(&r.t1, nullptr, messages));
    QCOMPARE(messages, std::list<CString>{notClaimed});

    messages.clear();
    r.nt479().fld_bClaimCostLivingSupplement = 1;
    r.calculate();
    r.manager.AnyMsgBeforeNetfile(&r.t1, nullptr, messages);
    QVERIFY(messages.empty());

    // Marriage alone brings up both questions: the box is already ticked, and no exchange has
    // filled the spouse's basic credit, so it is still zero.
    r.married();
    r.calculate();
    r.manager.AnyMsgBeforeNetfile(&r.t1, nullptr, messages);
    QCOMPARE(messages, (std::list<CString>{onlyYou, spouseNil}));

    // A person under 18 has no supplement to confirm.
    messages.clear();
    // Status 5 is single, as in the rows for the default claim. The birth date makes the person 16
    // at the end of 2024.
    r.t1.fld_nMaritalStatus = 5;
    r.t1.fld_DOB = QDate(2008, 1, 1);
    r.calculate();
    r.manager.AnyMsgBeforeNetfile(&r.t1, nullptr, messages);
    QVERIFY(messages.empty());

    // Transfers on one Schedule 11 only.
    r.add(69);
    TaxData_Sch11 federal;
    // The two schedules are checked against each other in both directions: first the federal
    // transfer stands alone, then the territorial one.
    federal.fld_transferamt_used = 1000.0;
    r.manager.AnyMsgBeforeNetfile(&r.t1, &federal, messages);
    QCOMPARE(messages, (std::list<CString>{CString(
        "You claimed a transfer amount in field 32700 in federal Schedule 11, however you didn't claim the relating "
        "field 59200 in provincial Schedule 11.")}));
    messages.clear();
    federal.fld_transferamt_used = 0.0;
    // Set directly and not followed by a calculation, so the typed amount is what the check sees.
    r.sch11NT().fld_20 = 1000.0;
    r.manager.AnyMsgBeforeNetfile(&r.t1, &federal, messages);
    QCOMPARE(messages, (std::list<CString>{CString(
        "You claimed a transfer amount in field 59200 in provincial Schedule 11, however you didn't claim the "
        "relating field 32700 in federal Schedule 11.")}));
}

// Infirm rows (2, 2, 0): one "Same dependants" message; dependant 2 is 17 and
// does not qualify (twice). A parent born in 1959 (65) qualifies for the
// caregiver amount without being infirm; one born in 1960 (64) does not.
void TestNTManager::dependantChecks()
{
    NTReturn r;
    DependantInfoStruct& deps = r.dependants;
    // Dependants are numbered from 1, and the rows of the form hold these numbers, with 0 for an
    // empty row.
    deps.AllocData(4);
    deps.dependant(1)->birthDate = QDate(2006, 1, 1);
    deps.dependant(1)->infirm = 1;
    deps.dependant(2)->birthDate = QDate(2007, 1, 1);
    deps.dependant(2)->infirm = 1;
    deps.dependant(3)->birthDate = QDate(1959, 1, 1);
    deps.dependant(3)->relationship = 3;
    deps.dependant(4)->birthDate = QDate(1960, 1, 1);
    deps.dependant(4)->relationship = 3;
    TaxData_NT_Tax& f = r.nt428();
    // The rows hold nothing but numbers, so the form needs the list of dependants before it can
    // look up ages and relationships.
    f.SetDepInfo(&deps);
    std::list<CString> messages;
    f.fld_5820_dep[0].fld_depIndex = 1;
    // Validate returns how many messages it added. The two rows left at 0 are not reported as the
    // same dependant chosen twice.
    QCOMPARE(f.Validate(0, messages), 0);
    f.fld_5820_dep[0].fld_depIndex = 2;
    f.fld_5820_dep[1].fld_depIndex = 2;
    // Three messages: one for the repeated choice and one for each of the two rows. The numbers in
    // the last two are row numbers, as both rows name dependant 2.
    QCOMPARE(f.Validate(0, messages), 3);
    QCOMPARE(messages, (std::list<CString>{
                           CString("Same dependants were selected for field 58200 (Infirm dependant amount)."),
                           CString("Dependant 1 for field 58200/58175 is not qualified for infirm dependant amount."),
                           CString("Dependant 2 for field 58200/58175 is not qualified for infirm dependant amount.")}));
    messages.clear();
    f.fld_5820_dep[0].fld_depIndex = 0;
    f.fld_5820_dep[1].fld_depIndex = 0;
    f.fld_5840_dep[0].fld_depIndex = 3;
    QCOMPARE(f.Validate(0, messages), 0);
    // Dependant 4 sits in the third row, so the message speaks of "Dependant 3": it counts rows
    // from 1 and does not give the number chosen.
    f.fld_5840_dep[2].fld_depIndex = 4;
    QCOMPARE(f.Validate(0, messages), 1);
    QCOMPARE(messages.back(), CString("Dependant 3 for field 58400 is not qualified for the caregiver amount."));
    messages.clear();
    // A number past the four dependants held is reported as not qualified and must not be used to
    // reach into the list.
    f.fld_5840_dep[2].fld_depIndex = 9;  // beyond the dependants held
    f.fld_5820_dep[0].fld_depIndex = 1;
    // Dependant 1, infirm and 18, qualifies for both amounts, so the message about claiming the
    // same person in both fields comes without a complaint about this row.
    f.fld_5840_dep[1].fld_depIndex = 1;
    QCOMPARE(f.Validate(0, messages), 2);
    QCOMPARE(messages, (std::list<CString>{
                           CString("Dependant 3 for field 58400 is not qualified for the caregiver amount."),
                           CString("Field 58200 and 58400 cannot claim same dependant.")}));
}

void TestNTManager::summaryLines()
{
    NTReturn r({66, 67, 68, 69});
    TaxData_T1KSNew summary;
    CTaxData_Form* s = reinterpret_cast<CTaxData_Form*>(&summary);
    // Gives -1 for a field that is not found or is not a number field, so a misspelt name fails
    // even where 0 is expected.
    auto value = [s](const char* name) {
        auto* f = dynamic_cast<CFloatField*>(s->findField(QString::fromLatin1(name)));
        return f ? f->value() : -1.0;
    };
    TaxData_NT_Sch2& s2 = r.sch2NT();
    // Every line gets a different amount, so two lines copied to each other's place would show up.
    // No calculation follows, which would be free to replace these values.
    s2.fld_1 = 1.0;
    s2.fld_2 = 2.0;
    s2.fld_3 = 3.0;
    s2.fld_4 = 4.0;
    s2.fld_59120 = 5.0;
    TaxData_NT_Sch11& s11 = r.sch11NT();
    s11.fld_2 = 6.0;
    s11.fld_3 = 7.0;
    s11.fld_4 = 8.0;
    s11.fld_20 = 9.0;
    s11.fld_21 = 10.0;
    r.manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    const std::map<const char*, double> expected = {
        {"fld_5901", 0.0}, {"fld_5902", 1.0}, {"fld_5903", 0.0}, {"fld_5905", 2.0}, {"fld_5907", 3.0},
        {"fld_5909", 4.0}, {"fld_5912", 5.0}, {"fld_5914", 6.0}, {"fld_5916", 7.0}, {"fld_5918", 8.0},
        {"fld_5920", 9.0}, {"fld_Tuition_Unused_Prov", 10.0}};
    // Small whole numbers are exact as doubles, so plain equality will do. The field's name is
    // passed along to say which line failed.
    for (const auto& [name, amount] : expected)
        QVERIFY2(value(name) == amount, name);

    NTReturn bare({66});
    // The summary is reused with the values of the full return still in it. Without the schedules
    // the unused tuition is cleared, while the Schedule 2 lines are not touched.
    bare.manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    QCOMPARE(value("fld_Tuition_Unused_Prov"), 0.0);
    QCOMPARE(value("fld_5902"), 1.0);  // left as it was
}

// Supplies main for this test program. The include after it is needed because the Q_OBJECT class
// is declared in a source file, so its generated code has to be compiled here.
QTEST_MAIN(TestNTManager)
#include "tst_nt_manager.moc"
