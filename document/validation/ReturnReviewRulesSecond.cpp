// Return-level review rules after the province plug-in's review.
#include "ReturnReview.h"
#include "AuxAmountForms.h"
#include "Checks.h"
#include "Dependants.h"
#include "ReviewForms.h"
#include "ProvinceTables.h"
#include "ReviewScope.h"
#include "cpt20/TaxData_CPT20_New.h"
#include "rc381/TaxData_RC381.h"
#include "sch8/TaxData_Sch8_14.h"
#include "sch6/TaxData_Sch6.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch3.h"
#include "schedules/TaxData_Sch5.h"

using namespace Review;
using ReturnReview::Scope;

namespace {

// Two separate checks share this function. The first needs only T1170 and a missing Schedule 3, so
// it comes before the early return for a return without Schedule 9.
void capitalGainsRules(Scope& s)
{
    CTaxData_Form* sch3 = s.form(FORM_SCH3);
    if (s.has(FORM_T1170) && !sch3)
        s.add("Please add form federal Schedule 3 to your tax return when you have form T1170 in tax return "
              "already.");
    CTaxData_Form* sch9 = s.form(FORM_SCH9);
    if (!sch9)
        return;
    // Stays true only while each listed line reads as zero, so one amount, say 500 in fld_13199,
    // is enough to silence both messages below. A missing Schedule 3 does not end the rule, which
    // means sch3 can be null here and the loop relies on amount() accepting a null form.
    bool gainsZero = true;
    for (const char* line : {"fld_109", "fld_13199", "fld_13200", "fld_13599", "fld_15199", "fld_15300",
                             "fld_158_netgain", "fld_159_netgain"})
        gainsZero = gainsZero && isZero(amount(sch3, line));
    if (nonZero(amount(sch9, "fld_337")) && gainsZero)
        s.add("You entered an amount in line 33700 of Schedule 9, please enter the related entry in schedule 3.");
    if (nonZero(amount(sch9, "fld_339")) && gainsZero)
        s.add("You entered an amount in line 33900 of Schedule 9, please enter the related fields in schedule 3.");
}

// Asks for the contribution form that the person's situation calls for, and adds at most one
// message because both branches test the same cppForm value.
void cppLinesRule(Scope& s)
{
    // The test is on the net of the six lines: 5000 on one and -2000 on another count as 3000.
    double lines = 0.0;
    for (const char* line : {"fld_122", "fld_135", "fld_137", "fld_139", "fld_141", "fld_143"})
        lines += s.t1Amount(line);
    // Nothing is asked of a bankrupt return, of one whose six lines net to zero, or of a person
    // with no CPP months left after the two slip figures are taken into account.
    if (s.t1.IsBankrupt() || isZero(lines)
        || s.person.GetCPPMonths(s.slipTotals.nonCppLargest23, s.slipTotals.nonCppLargest21) <= 0)
        return;
    // The contribution form as the slips and self-employment call for it, as in the first part's rule.
    const int cppForm = s.person.cppFormCalledFor(s.t1, s.slipTotals);
    // A cppForm value other than these two constants matches neither branch and adds nothing.
    if (cppForm == IndividualTaxData::kCppFormSch8 && !s.has(FORM_SCH8))
        s.add("Schedule 8 should be included in the tax return if field 122, 135, 137, 139, 141 or 143 of T1 is "
              "claimed.");
    else if (cppForm == IndividualTaxData::kCppFormRC381 && !s.has(FORM_RC381))
        s.add("Form RC381 is needed since field 12200, 13500, 13700, 13900, 14100 or 14300 of T1 is claimed.");
}

// T1212's amounts are found by their position in fields(), not by a fixed name: the position gives
// the field, whose name is then handed to amount(). Changing the order of the form's fields would
// make this rule test different amounts without any error.
void deferredOptionRules(Scope& s)
{
    CTaxData_Form* t1212 = s.form(FORM_T1212);
    // Indexes 1 and 2 are read below, so the form must hold at least three fields before valueAt
    // may be called.
    if (!t1212 || t1212->fields().size() < 3)
        return;
    // The second and third amounts of the form.
    auto valueAt = [t1212](size_t i) { return amount(t1212, t1212->fields()[i]->name().toLatin1().constData()); };
    CTaxData_Form* sch3 = s.form(FORM_SCH3);
    const char* text = "Field 65210 in form T1212 requires an entry at field 13200 of Schedule 3.";
    // A missing Schedule 3 counts as no supporting entry. When the schedule is there, an amount in
    // either field of the pair is enough.
    if (nonZero(valueAt(1)) && (!sch3 || (isZero(amount(sch3, "fld_10690")) && isZero(amount(sch3, "fld_10689")))))
        s.add(text);
    if (nonZero(valueAt(2)) && (!sch3 || (isZero(amount(sch3, "fld_13200")) && isZero(amount(sch3, "fld_13199")))))
        s.add(text);
}

// The amounts that slips and other forms support against T936's full amounts.
void investmentLossRules(Scope& s)
{
    // The cast gives null both when the form is absent and when it is of another class, so both
    // cases take the branch without T936.
    auto* t936 = dynamic_cast<TaxData_T936New*>(s.form(FORM_T936));
    const TaxData_T1New& t1 = s.t1;
    if (!t936) {
        // Without the form, only 68100 and 68110 are looked at. The return that follows is what
        // lets the comparisons further down use t936 without another null test.
        if (nonZero(t1.m_amount68100) || nonZero(t1.m_amount68110))
            s.add("Please include form T936 in the tax return since supporting field 68100/68110 is claimed for line "
                  "13000 of T1.");
        return;
    }
    CTaxData_Form* sch3 = s.form(FORM_SCH3);
    if (nonZero(t936->fld_68150) && (!sch3 || isZero(amount(sch3, "fld_17599") + amount(sch3, "fld_17600"))))
        s.add("Field 68150 in Chart A of form T936 can only be claimed if there is an entry at field 17599/17600 of "
              "Schedule 3.");
    // This comparison and the next two run one way: the amount gathered on the T1 side may not be
    // above the one on the form. 1200 gathered against 1000 on T936 adds a message, while 1000
    // against 1200 does not.
    if (exceeds(t1.m_amount68080, t936->fld_68080))
        s.add("The supporting field 68080 is claimed for field 23200 of T1, or in form T5013, T1163, and T2042. "
              "Please also enter the full amount of field 6808 in form T936.");
    if (exceeds(t1.m_amount68100, t936->fld_68100))
        s.add("The supporting field 68100 is claimed for line 13000, 25100 of form T1, or for box 26 of T3 tax slip, "
              "or box 24, 28 of T4A tax slip, or in form T5013, T1163, and T2042. Please also enter the full amount "
              "of field 68100 in form T936.");
    if (exceeds(t1.m_amount68110, t936->fld_68110))
        s.add("The supporting field 68110 is claimed for line 13000 of form T1, or for box 28 of T4A slip. Please "
              "also enter the full amount of field 68110 in form T936.");
    // Only the presence of Schedule 3 matters here. The amounts of 17599 and 17600 are compared
    // with 68140 in residenceDesignationRules, from the schedule's side.
    if (atLeastMargin(t936->fld_68140) && !sch3)
        s.add("Field 68140 of form T936 needs an amount in field 17600 of Schedule 3.");
    // Compared only when the form itself has an amount in 68150, a condition the three comparisons
    // above do not have.
    if (atLeastMargin(t936->fld_68150) && exceeds(t1.m_amount68150, t936->fld_68150))
        s.add("The supporting field 68150 is claimed for box 21 of T3 tax slip. Please also enter the full amount of "
              "field 68150 in form T936.");
}

// Holds the number of designation forms in the return against the answer given in field 17900.
// T2091 and T1255 count alike, so one of each makes two.
void residenceDesignationRules(Scope& s)
{
    const int designations = formCount(s.person, FORM_T2091) + formCount(s.person, FORM_T1255);
    CTaxData_Form* sch3 = s.form(FORM_SCH3);
    const char* unanswered = "Form T2091 is in the return, make sure field 17900 of Schedule 3 is properly answered.";
    // With no Schedule 3 there is no answer to compare, so a single designation is enough for the
    // message. Returning here also guarantees a non-null sch3 for the rest of the function.
    if (!sch3) {
        if (designations > 0)
            s.add(unanswered);
        return;
    }
    const double gains17600 = amount(sch3, "fld_17599") + amount(sch3, "fld_17600");
    auto* t936 = dynamic_cast<TaxData_T936New*>(s.form(FORM_T936));
    // A missing T936 is treated like one whose 68140 is too low. With gains of 800, a 68140 of 500
    // adds the message and one of 800 does not.
    if (atLeastMargin(gains17600) && (!t936 || below(t936->fld_68140, gains17600)))
        s.add("Field 17599/17600 of Schedule 3 requires a greater amount in field 68140 of Form T936.");
    // Answers 0 and 1 expect exactly one designation, and answer 2 expects two or more. Other
    // values mean the question is open, which matters only if a designation is present. For
    // example, answer 1 with one T2091 and one T1255 gives a count of 2 and adds the first
    // message.
    const int answer = whole(sch3, "fld_179");
    if ((answer == 0 || answer == 1) && designations != 1)
        s.add("There should be only one form T2091 in tax return according to Field 17900 of Schedule 3.");
    else if (answer == 2 && designations < 2)
        s.add("There should be two or more form T2091 in tax return according to Field 17900 of Schedule 3.");
    else if (answer != 0 && answer != 1 && answer != 2 && designations > 0)
        s.add(unanswered);
    // Line 17905 answered yes (0): the flipped property is business income.
    CString lifeEvents;
    // Field 17905 is a member of the concrete schedule class, hence the cast. The text in
    // lifeEvents is not used afterwards; the rule goes only by the call's return value, where 0
    // lets the message through.
    if (auto* schedule = dynamic_cast<TaxData_Sch3*>(sch3); schedule && schedule->fld_17905 == 0
        && !s.has(FORM_T2125) && schedule->getF17906LifeEvents(lifeEvents) == 0)
        s.add("Answer to feild 17905 of Schedule 3 requires a form T2125 to report property-flipping activities.");
}

// T936's lines, and the amounts that support them, against the T1 lines they come from.
void investmentLinesRules(Scope& s)
{
    // T936 is optional in this rule. A missing form leaves the three amounts at 0.0, and the
    // supporting amounts held on the T1 can still set off the checks by themselves.
    auto* t936 = dynamic_cast<TaxData_T936New*>(s.form(FORM_T936));
    const double f68080 = t936 ? t936->fld_68080.value() : 0.0, f68100 = t936 ? t936->fld_68100.value() : 0.0,
                 f68110 = t936 ? t936->fld_68110.value() : 0.0;
    // Each line is tested by itself and the first non-zero one ends the search. Amounts of
    // opposite sign therefore do not cancel, unlike the sum in cppLinesRule: 300 and -300 still
    // count as entries.
    auto allZero = [&s](std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            if (nonZero(s.t1Amount(line)))
                return false;
        return true;
    };
    // An amount on the form or on the T1 side is enough to need a matching line, and one non-zero
    // line out of the list satisfies it.
    if ((nonZero(f68080) || nonZero(s.t1.m_amount68080)) && allZero({"fld_141", "fld_143", "fld_232"}))
        s.add("Field 68080, in form T936 or reported as supporting field, requires an entry at field 14100, 14300 or "
              "23200 of form T1.");
    if ((nonZero(f68100) || nonZero(s.t1.m_amount68100))
        && allZero({"fld_114", "fld_115", "fld_130", "fld_141", "fld_143", "fld_251"}))
        s.add("Field 68100 in form T936 requires an entry of field 11400, 11500, 13000, 14100, 14300 or 25100 of form "
              "T1.");
    if ((nonZero(f68110) || nonZero(s.t1.m_amount68110)) && allZero({"fld_130"}))
        s.add("Field 68110 in form T936 can be claimed only when there is an amount at field 13000 of T1.");
}

// Either the ticked box or an exempt amount is enough to call for T90. The text has two gaps to
// fill, so it is completed here and pushed to the record directly.
void taxExemptRule(Scope& s)
{
    if ((s.t1.fld_bIndianAct.isChecked() || atLeastMargin(s.t1.m_exemptIncome)) && !s.has(FORM_T90))
        s.record.messages.push_back(ReviewText::fill("Please add form [%s] into return to %s.",
                                                     {QStringLiteral("T90"),
                                                      QStringLiteral("report tax-exempted income")}));
}

// Once Schedule 6 is found, the checks run one after another without returning, so one schedule
// can collect several messages.
void workersBenefitRules(Scope& s)
{
    CTaxData_Form* sch6 = s.form(FORM_SCH6);
    if (!sch6)
        return;
    // Both fields must be non-zero, so a schedule with only one of them filled is left alone
    // whatever the age.
    if (s.t1.GetAge() <= 18 && nonZero(amount(sch6, "fld_38100")) && nonZero(amount(sch6, "fld_38101")))
        s.add("Schedule 6 can not be claimed because you were under age 19 in the tax year.");
    // The immigrant and emigrant checks apply only when the schedule reports its first part as
    // going into NETFILE. They are not exclusive: a person who is both gets both messages.
    if (auto* schedule = dynamic_cast<TaxData_Sch6*>(sch6); schedule && schedule->isFirstPartInNetfile()) {
        if (ReturnReview::isNewImmigrant(s.t1))
            s.add("Please remove Schedule 6 for CWB because the tax payer is an immigrant in tax year.");
        if (s.t1.IsEmmigrant())
            s.add("Please remove Schedule 6 for CWB because the tax payer is an emigrant in tax year.");
    }
    // Field 38105 is a choice, not an amount: 0 and 1 are the two answers, and other values mean
    // it was left open.
    const int answer = whole(sch6, "fld_38105");
    CTaxData_Form* t90 = s.form(FORM_T90);
    const bool exemptAmounts = nonZero(amount(sch6, "fld_386")) || nonZero(amount(sch6, "fld_389"));
    // An open answer is a problem only if there is something exempt to include: field 10105, the
    // ticked box, or one of the schedule's own exempt amounts.
    if (answer != 0 && answer != 1
        && (nonZero(s.t1.fld_10105) || s.t1.fld_bIndianAct.isChecked() || exemptAmounts))
        s.add("Please answer, in field 38105 of Schedule 6, whether you want to include tax-exempt income into "
              "calculation.");
    // Answer 0 needs some exempt amount behind it. Field 10105, T90's 10000 or 10026, or the
    // schedule's own two fields will each do, and a missing T90 counts as having none.
    if (answer == 0 && isZero(s.t1.fld_10105)
        && (!t90 || (isZero(amount(t90, "fld_10000")) && isZero(amount(t90, "fld_10026")))) && !exemptAmounts)
        s.add("Field 38105 in schedule 6 requires at least an amount in field 10105/10000/10026/38107/38109.");
    // The validity test keeps a blank date of death from being read as an early one. A death on
    // June 30 of the tax year adds the message, one on July 1 does not, and a death in an earlier
    // year does whatever its month.
    const QDate death = s.t1.fld_DOD.date();
    if (s.t1.IsDeceased() && death.isValid()
        && (death.year() < kTaxYear || (death.year() == kTaxYear && death.month() <= 6)))
        s.add("Working Income Tax Benefit cannot be claimed because tax payer died before July 1st in the tax "
              "year. Remove form Schedule 6.");
}

void rrspRules(Scope& s)
{
    const double ws5508 = s.t1Amount("fld_ws_129.fld_ws_5508");
    const double ws5511 = s.t1Amount("fld_ws_129.fld_ws_5511");
    CTaxData_Form* sch7 = s.form(FORM_SCH7);
    // Computed before the test on sch7 because the minimum applies without Schedule 7 as well. It
    // relies on amount() accepting a null form.
    const double hbp = ws5508 + amount(sch7, "fld_246");
    const double llp = ws5511 + amount(sch7, "fld_262");
    if (sch7) {
        const double line24640 = amount(sch7, "fld_240");
        if (atLeastMargin(line24640)
            && exceeds(line24640, std::max(0.0, s.t1Amount("fld_130")) + s.t1Amount("fld_115") + s.t1Amount("fld_129")))
            s.add("Field 24640 in Schedule 7 cannot be greater than the total of fields 11500, 12900 and 13000 of T1.");
        const char* overAge = "Tax payer who aged over 71 in the tax year can NOT have a RRSP contribution.";
        if (s.t1.GetAge() > 71 && (atLeastMargin(amount(sch7, "fld_ws_2")) || atLeastMargin(amount(sch7, "fld_ws_3"))))
            s.add(overAge);
        const bool spouseContribution =
            atLeastMargin(amount(sch7, "fld_ws_spouse_2")) || atLeastMargin(amount(sch7, "fld_ws_spouse_3"));
        // The marital status and the spouse's age are tested separately, and both tests need a
        // spousal amount in at least one of the two worksheet fields.
        if (!s.t1.CanClaimSpouse() && spouseContribution)
            s.add("You entered spouse RRSP amount, however, your marital status is not married or common-law.");
        if (s.t1.GetSpouseAge() > 71 && spouseContribution)
            s.add(overAge);
    }
    // A blank or zero minimum asks for nothing. With a minimum of 1000, a worksheet amount of 400
    // and 500 in Schedule 7 make 900, and the message is added.
    if (atLeastMargin(s.t1.fld_RRSP_HBPRepay_LYA) && exceeds(s.t1.fld_RRSP_HBPRepay_LYA, hbp))
        s.add("RRSP HBP repayment doesn't meet the minimum requirement according to last year assessment.");
    if (atLeastMargin(s.t1Amount("fld_RRSP_LLPRepay_LYA")) && exceeds(s.t1Amount("fld_RRSP_LLPRepay_LYA"), llp))
        s.add("RRSP LLP repayment doesn't meet the minimum requirement according to last year assessment.");
}

// An election on T4 earnings (CPT20 line 17) is for a person whose CPP
// contributions on employment did not stop under a CPT30 election.
void cpt20Rule(Scope& s)
{
    auto* cpt20 = dynamic_cast<TaxData_CPT20_New*>(s.form(FORM_CPT20));
    // Having the form in the return is not enough; without the election on it there is nothing to
    // remove.
    if (!cpt20 || !cpt20->hadElectedF399IncomeToPayCPP())
        return;
    // These defaults are the outcome when neither contribution form below is usable: needed stays
    // false and no message follows.
    bool needed = false;
    int answer = -1;
    double deducted = 0.0;
    const int cppForm = s.person.cppFormCalledFor(s.t1, s.slipTotals);
    // A form is read only if it is both present and the one now called for. A Schedule 8 still in
    // the return while RC381 is called for is passed over, so its CPT30 answer has no effect.
    if (auto* sch8 = dynamic_cast<TaxData_Sch8_14*>(s.form(FORM_SCH8));
        sch8 && cppForm == IndividualTaxData::kCppFormSch8) {
        needed = sch8->bCPT30AnswerNeeded;
        answer = sch8->fld_iCPT30Filed;
        deducted = sch8->fld_50340;
    } else if (auto* rc381 = dynamic_cast<TaxData_RC381*>(s.form(FORM_RC381));
               rc381 && cppForm == IndividualTaxData::kCppFormRC381) {
        needed = rc381->m_cpt30AnswerNeeded;
        answer = rc381->fld_iCPT30Filed;
        deducted = rc381->fld_Part3_CPPPaid;
    }
    // Answers 0 and 3 ask for CPT20 to be removed outright. Answer 1 does so only when no
    // contribution was deducted, so answer 1 with 250 deducted keeps the form. None of this
    // applies unless the contribution form says its CPT30 answer is needed.
    if (needed && (answer == 0 || answer == 3 || (answer == 1 && isZero(deducted))))
        s.add1("Please remove %s.", "form CPT20");
}

// The RC383 check and the T2017 checks are independent. The first must not return early, or the
// second group would be skipped.
void prppAndResourceRules(Scope& s)
{
    CTaxData_Form* rc383 = s.form(FORM_RC383);
    CTaxData_Form* t90 = s.form(FORM_T90);
    const double total = amount(rc383, "fld_total");
    // A positive total with no T90 in the return fails just as a total above field 10000 does.
    if (rc383 && atLeastMargin(total) && (!t90 || exceeds(total, amount(t90, "fld_10000"))))
        s.add("The total of Field 58750 and 58810 from RC383 cannot be greater than the field 10000 of form T90.");

    CTaxData_Form* t2017 = s.form(FORM_T2017);
    if (!t2017)
        return;
    CTaxData_Form* sch3 = s.form(FORM_SCH3);
    // Completes the sentence shared by the three messages below, so each caller passes only the
    // place and, where there is one, the reason.
    auto shouldHave = [&s](const char* what) {
        s.record.messages.push_back(ReviewText::fill("There should be an amount in %s.", {QString::fromUtf8(what)}));
    };
    if (exceeds(amount(t2017, "fld_66844"), amount(t2017, "fld_66843")) && isZero(amount(sch3, "fld_10686")))
        shouldHave("field 10686 of schedule 3 since field 66844 is greater than field 66843");
    // The two inner tests are independent. With 66850 at 900 and 66883 at 600, empty fields 10684
    // and 66905 give two messages; with 66883 at zero, only 10684 can be asked for.
    if (exceeds(amount(t2017, "fld_66850"), amount(t2017, "fld_66883"))) {
        if (isZero(amount(sch3, "fld_10684")))
            shouldHave("field 10684 of schedule 3 since field 66850 is greater than field 66883 in form T2017");
        if (nonZero(amount(t2017, "fld_66883")) && isZero(amount(t2017, "fld_66905")))
            shouldHave("field 66905 of form T2017");
    }
}

// The farming income is looked for on the person as a whole, not read from T2043 itself.
void farmStatementRule(Scope& s)
{
    if (s.has(FORM_T2043) && !s.person.HaveFarmIncome())
        s.add("Form T2043 needs farming income in the return, otherwise, remove form T2043.");
}

// The month and day limits hold for both kinds of bankruptcy return. What follows the second
// bankruptcy test concerns the pre-bankrupt return only, which is the one IsBankrupt() marks.
void bankruptcyRules(Scope& s)
{
    const bool bankrupt = s.t1.IsBankrupt();
    if (bankrupt || s.t1.IsPostBankrupt()) {
        CTaxData_Form* sch11 = s.form(FORM_SCH11);
        const int months = s.t1.GetBankruptMonthsInTaxYear();
        // Each column is held against the limit separately: with 5 months available, a 6 in either
        // one adds the message, and it is added once even if both are over.
        if (sch11 && (whole(sch11, "fld_ColB_Month_used") > months || whole(sch11, "fld_ColC_Month_used") > months))
            s.add("Number of months in form Schedule 11 can NOT be more than the pre-bankrupt months in the tax year.");
        CTaxData_Form* t2222 = s.form(FORM_T2222);
        const int days = s.t1.GetBankruptDaysInTaxYear();
        bool tooMany = false;
        // Each of the four fields is compared with the limit individually, not as a sum. The null
        // test on t2222 comes only after the loop, so whole() has to accept a null form.
        for (const char* name : {"fld_ZoneA_Days", "fld_ZoneA_AddDays", "fld_ZoneB_Days", "fld_ZoneB_AddDays"})
            tooMany = tooMany || whole(t2222, name) > days;
        if (t2222 && tooMany)
            s.add("Number of days in form T2222 can NOT be greater than the pre-bankrupt days in the tax year.");
    }
    if (!bankrupt)
        return;
    // Repayments can be entered in two places, as rrspRules shows by adding them. The T1 worksheet
    // is tested here and Schedule 7 at the end, each with its own message.
    if (atLeastMargin(s.t1Amount("fld_ws_129.fld_ws_5508")) || atLeastMargin(s.t1Amount("fld_ws_129.fld_ws_5511")))
        s.add("Pre-bankrupt tax return cannot claim HBP repayment or LLP repayment amount at field 12900 on page 2 "
              "of T1.");
    if (s.has(FORM_SCH6))
        s.add("Pre-bankrupt tax return cannot claim Working Income Tax Benefit. Please remove tax form Schedule 6.");
    CTaxData_Form* sch7 = s.form(FORM_SCH7);
    if (sch7 && (atLeastMargin(amount(sch7, "fld_246")) || atLeastMargin(amount(sch7, "fld_262"))))
        s.add("Pre-bankrupt tax return cannot claim HBP repayment at field 24600 or LLP repayment at field 24620 "
              "in Schedule 7.");
}

// The first two checks apply to whichever spouse's return holds T1032. Those after the
// fld_IsPensioner test apply to the pensioner's return alone.
void pensionSplitRules(Scope& s)
{
    CTaxData_Form* t1032 = s.form(FORM_T1032);
    if (!t1032)
        return;
    if (!s.t1.canClaimT1032())
        s.add1("Please remove %s.", "T1032 of Split Pension Income, or confirm a separation with spouse for less "
                                    "than 90 days in the tax year on page 1 of T1");
    const CString spouseSin = s.t1.fld_SinNumOfSpouse.str();
    // remove() changes the string in place, hence the copy. It makes a number of nothing but
    // spaces count as missing, while CheckSIN still receives the entry as typed.
    CString compact = spouseSin;
    compact.remove(QLatin1Char(' '));
    // Nine zeros are refused by name because their digits sum to 0, which a mod-10 checksum alone
    // would accept.
    if (compact.isEmpty() || spouseSin.CompareNoCase(QStringLiteral("000000000")) == 0 || !CheckSIN(spouseSin))
        s.add("Please enter spouse social insurance number on page 1 of T1 as required by form T1032.");
    // Field value 0 marks the pensioner; with another value the comparisons against this T1's
    // lines are skipped.
    if (whole(t1032, "fld_IsPensioner") != 0)
        return;
    if (isZero(amount(t1032, "fld_68020")) && exceeds(amount(t1032, "fld_68026"), s.t1Amount("fld_130")))
        s.add("Field 68026 of form T1032 cannot be greater than field 13000 of T1.");
    if (exceeds(amount(t1032, "fld_68040") - amount(t1032, "fld_68050"), s.t1Amount("fld_437")))
        s.add("Field 43700 of T1 cannot be less than Field 68040 minus Field 68050 of form T1032.");
}

// The T1 lines act as upper limits for T1206's amounts. A form amount below its line passes, since
// the line may include income that is not on the form.
void splitIncomeRules(Scope& s)
{
    CTaxData_Form* t1206 = s.form(FORM_T1206);
    if (!t1206)
        return;
    const double f68330 = amount(t1206, "fld_6835"), f68340 = amount(t1206, "fld_6834");
    if (nonZero(f68330) && exceeds(f68330, s.t1Amount("fld_12000")))
        s.add("Field 68330 in form T1206 can NOT be greater than field 12000 of T1.");
    if (nonZero(f68340) && exceeds(f68340, s.t1Amount("fld_12010")))
        s.add("Field 68340 in form T1206 can NOT be greater than field 12010 of T1.");
    if (exceeds(amount(t1206, "fld_6836"), s.t1Amount("fld_232")))
        s.add("Field 68360 of form T1206 cannot be greater than field 23200 of T1.");
}

void disabilityFormRule(Scope& s)
{
    // Goes by the claim box in the T1's 31600 worksheet, not by an amount.
    if (s.has(FORM_T929) && !s.t1.m_ws31600.fld_ws316_claim.isChecked())
        s.add("Form T929 can be included in the tax return only when disability amount is claimed on field 316 of "
              "Schedule 1.");
}

void employmentExpenseRule(Scope& s)
{
    // One message covers the three forms, so having several of them in the return does not repeat
    // it.
    if (isZero(s.t1Amount("fld_229"))
        && (s.has(FORM_T777) || s.has(FORM_T777S) || s.has(FORM_TL2)))
        s.add("Please remove form T777/T777S or TL2 from the tax return, because there is no work expense claimed "
              "on line 22900 of T1.");
}

// Works in two modes. Without T691, the T1's supporting amounts must have a T1 line behind them.
// With it, T691's own amounts are held against those lines, and then the supporting amounts may
// not be above the form's.
void minimumTaxRules(Scope& s)
{
    const double line22100 = s.t1Amount("fld_221"), line22400 = s.t1Amount("fld_224"),
                 line23200 = s.t1Amount("fld_232"), line12200 = s.t1Amount("fld_122");
    const double ws6782 = s.t1Amount("fld_ws_6782"), ws6783 = s.t1Amount("fld_ws_6783"),
                 ws6784 = s.t1Amount("fld_ws_6784"), ws6786 = s.t1Amount("fld_ws_6786");
    const bool rental = s.person.HaveRentalIncome();
    CTaxData_Form* t691 = s.form(FORM_T691);
    if (!t691) {
        if (nonZero(ws6782) && isZero(line22100) && isZero(line23200))
            s.add("Claiming supporting field 67820 requires an amount at field 22100 or 23200 of form T1.");
        if (nonZero(ws6783) && !rental)
            s.add("Claiming supporting field 67830 requires an amount at line 12600 of T1.");
        if (nonZero(ws6784) && isZero(line12200) && isZero(line22100) && isZero(line23200))
            s.add("Claiming supporting field 67840 requires an amount at line 12200, 22100 or 23200 of T1.");
        if (nonZero(ws6786) && isZero(line22100) && isZero(line22400) && isZero(line23200))
            s.add("Claiming supporting field 67860 requires an amount at line 22100, 22400 or 23200 of T1.");
        // Ends the mode without the form; from here on t691 is known to be present.
        return;
    }
    const double f6782 = amount(t691, "fld_6782"), f6783 = amount(t691, "fld_6783"),
                 f6784 = amount(t691, "fld_6784"), f67860 = amount(t691, "fld_67860"),
                 f67922 = amount(t691, "fld_67922");
    if (nonZero(f6782) && isZero(line22100) && isZero(line23200))
        s.add("Field 67820 of form T691 requires an entry at field 22100 or 23200 of T1.");
    if (nonZero(f6783) && !rental)
        s.add("You cannot enter an amount at line 6783 in T691 while there is no amount claimed at line 12600 in T1.");
    if (nonZero(f6784) && isZero(line12200) && isZero(line22100) && isZero(line23200))
        s.add("You cannot enter an amount at line 6784 in T691 while there is no amount claimed at field 12200, "
              "22100 or 23200 in T1.");
    if (nonZero(f67860) && isZero(line22100) && isZero(line22400) && isZero(line23200))
        s.add("You cannot enter an amount at line 6786 in T691 while there is no amount claimed at line 22100, "
              "22400 or 23200 in T1.");
    if (nonZero(f67922) && exceeds(f67922, s.t1Amount("fld_253")))
        s.add("Field 67922 of form T691 cannot be greater than field 25300 of T1 return.");
    // From here the supporting amounts are compared with the form's. 700 entered on the T1 against
    // 500 on T691 adds a message; 500 against 700 does not, as the form may hold more.
    if (exceeds(ws6782, f6782))
        s.add("Supporting field 67820 for field 22100 or 23200 of T1 is entered, however the full amount of field "
              "6782 is NOT entered in Alternative Minimum Tax form T691.");
    if (exceeds(ws6783, f6783))
        s.add("Supporting field 67830 for field 12600 of T1 is entered, however the full amount of field 6783 is "
              "NOT entered in Alternative Minimum Tax form T691.");
    if (exceeds(ws6784, f6784))
        s.add("Supporting field 67840 for field 12200, 22100 or 23200 of T1 is entered, however the full amount of "
              "field 6784 is NOT entered in Alternative Minimum Tax form T691.");
    if (exceeds(ws6786, f67860))
        s.add("Supporting field 6786 for field 221, 224 or 232 is entered in T1 return, however the full amount of "
              "field 6786 is NOT entered in Alternative Minimum Tax form T691.");
}

void accumulatedIncomeRule(Scope& s)
{
    auto* t1172 = dynamic_cast<TaxData_T1172New*>(s.form(FORM_T1172));
    if (t1172 && exceeds(t1172->fld_aip_received + t1172->fld_68280.value(), s.t1Amount("fld_130")))
        s.add("Field 68270 and field 68280 in form T1172 cannot be greater than field 13000 of T1.");
}

void taxShelterRule(Scope& s)
{
    auto* t5004 = dynamic_cast<TaxData_T5004*>(s.form(FORM_T5004));
    // A form amount larger than the supporting one passes; only a shortfall on T5004 is reported.
    if (t5004 && exceeds(s.t1.m_amount67650, t5004->fld_loss_claimed))
        s.add("The supporting field 67650 is claimed for box 11 of T5003 slip, or for field 22400, 23200 of form T1, "
              "or in form T5013, T776, T1163, T2042, T2124, T2121. Please also enter the full amount of field 6765 in "
              "form T5004.");
}

void rentalLossRule(Scope& s)
{
    constexpr double kLossMargin = -0.01;
    if (s.t1Amount("fld_126") >= kLossMargin)
        return;
    // A return can hold several T776 statements, so the list is walked. The loss and the CCA claim
    // must be on the same statement: a loss on one and CCA on a profitable other do not match.
    for (STRUCT_FORMDATA_ITEM_2004* item : s.person.forms)
        if (item->type == FORM_T776 && amount(item->data, "fld_9946") < kLossMargin
            && atLeastMargin(amount(item->data, "fld_9936"))) {
            s.add("Please lower CCA claim amount (Field 9936) in Rental form T776, CCA claim cannot create/increase a "
                  "rental loss.");
            // Stops at the first match so that the message appears once, however many statements
            // qualify.
            return;
        }
}

void fishingRule(Scope& s)
{
    // Field 5345 is summed over the T2121 forms, so an amount on one of them is enough for the
    // whole return.
    double supported = 0.0;
    for (STRUCT_FORMDATA_ITEM_2004* item : s.person.forms)
        if (item->type == FORM_T2121)
            supported += amount(item->data, "fld_5345");
    if (s.has(FORM_T2121) && isZero(supported) && s.slipTotals.t4_14_fishingWithTax > 0.0)
        s.add("You reported income tax deducted in T4F tax slip, however, you didn't enter box 14 of the T4F slip as "
              "supporting field 5345 income with tax withheld at the bottom on page 1 of form T2121.");
    // Independent of the check above: here a T4 slip marked as fishing is held against the T1's
    // count of fishing activities.
    if (s.slipTotals.t4Fishing && s.t1.m_fishingCount == 0)
        s.add("You added fishing related T4 slip in tax return, you also need to add form T2121 to report the "
              "details of fishing activity.");
}

// Where the statements' postcodes and the main farmstead place the business.
void businessFormRules(Scope& s)
{
    // Takes the first three characters of the statement's postcode and asks whether they belong to
    // the person's province. The bytes are kept in a local because constData() points into them
    // during the call.
    auto inProvince = [&s](const CTaxData_Form* statement) {
        const QByteArray fsa = text(statement, "fld_postcode").left(3).toUtf8();
        return CPostCodeInfo::GetInstance()->IsPostCodeFromProv(fsa.constData(), ENUMTYPE_PROVINCE(s.person.province));
    };
    // Counts the statements ticked as placement agency income during the walk. The comparison with
    // the slips has to wait until the loop has seen the last form.
    int placementStatements = 0;
    for (STRUCT_FORMDATA_ITEM_2004* item : s.person.forms) {
        switch (item->type) {
        case FORM_T1163:
            // Compares with the T1's main tax province, while the postcode test uses the province
            // stored on the person.
            if (whole(item->data, "fld_farmsteadprov") != int(s.t1.getMainTaxProvince()))
                s.add("The province of main farmstead is not same as residence province on Dec. 31.");
            if (!inProvince(item->data))
                s.add("Postcode in form T1163 indicates you are NOT doing business in the tax province. Please correct "
                      "the postcode or the tax return is NOT eligible for NETFILE/EFILE service.");
            break;
        case FORM_T2042:
            if (!inProvince(item->data))
                s.add("Postcode in form T2042 indicates you are NOT doing business in the tax province. Please correct "
                      "the postcode or the tax return is NOT eligible for NETFILE/EFILE service.");
            break;
        // Commission statements share the T2125 handling, including the placement count; only the
        // wording of the postcode message differs.
        case FORM_T2125:
        case FORM_T2125_COMMISSION:
            placementStatements += flag(item->data, "fld_bPlacementAgencyIncome") ? 1 : 0;
            if (!inProvince(item->data))
                s.add(item->type == FORM_T2125
                          ? "Postcode in form T2125 indicates you are NOT doing business in the tax province. Please "
                            "correct the postcode or the tax return is NOT eligible for NETFILE/EFILE service."
                          : "Postcode in Commission form indicates you are NOT doing business in the tax province. "
                            "Please correct the postcode or the tax return is NOT eligible for NETFILE/EFILE service.");
            break;
        default:
            break;
        }
    }
    // Catches placement income ticked on a statement with no T4 slip to support it. The next check
    // is the reverse case, and since one needs a positive count and the other zero, they cannot
    // both apply.
    if (placementStatements > 0 && slipCount(s.person, SLIP_T4) == 0)
        s.record.messages.push_back(ReviewText::fill("There is no [%s] tax slip in the return.", {QStringLiteral("T4")}));
    if (placementStatements == 0 && s.slipTotals.t4PlacementAgency)
        s.add("You claimed placement agency income in T4 slip; however, you didn't report the income in any "
              "self-employment business form.");
}

// AgriStability and AgriInvest take T1163 in some provinces, T1273 in others.
void agriStabilityRule(Scope& s)
{
    // One form type is allowed per province, so a return holding both T1163 and T1273 gets at
    // least one message.
    const int allowed = GetCAISFormTypeFromProv(ENUMTYPE_PROVINCE(s.person.province));
    if (s.has(FORM_T1163) && allowed != FORM_T1163)
        s.add("Remove form T1163 since it's not allowed in this tax province.");
    if (s.has(FORM_T1273) && allowed != FORM_T1273)
        s.add("Remove form T1273 since it's not allowed in this tax province.");
}

// A single T1204 slip is enough to call for T2125, and the slip's amounts are not looked at.
void governmentContractRule(Scope& s)
{
    if (!s.has(FORM_T2125) && slipCount(s.person, SLIP_T1204) > 0)
        s.record.messages.push_back(ReviewText::fill("Tax form %s is needed because %s.",
                                                     {QStringLiteral("T2125"),
                                                      QStringLiteral("tax slip T1204 is entered into tax return")}));
}

} // namespace

// The rules have internal linkage, so this table is how they are reached from outside, and a new
// rule has no effect until it is listed here. They work only through the Scope passed in, and none
// reads messages added by another.
const std::vector<ReturnReview::Rule>& ReturnReview::secondPartRules()
{
    // Built on the first call and kept until the program ends, which makes it valid to return by
    // reference.
    static const std::vector<Rule> rules = {
        capitalGainsRules,
        cppLinesRule,
        deferredOptionRules,
        investmentLossRules,
        residenceDesignationRules,
        investmentLinesRules,
        taxExemptRule,
        workersBenefitRules,
        rrspRules,
        cpt20Rule,
        prppAndResourceRules,
        farmStatementRule,
        bankruptcyRules,
        pensionSplitRules,
        splitIncomeRules,
        minimumTaxRules,
        accumulatedIncomeRule,
        taxShelterRule,
        rentalLossRule,
        fishingRule,
        disabilityFormRule,
        employmentExpenseRule,
        businessFormRules,
        agriStabilityRule,
        governmentContractRule,
    };
    return rules;
}
