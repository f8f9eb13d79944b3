// Return-level review rules up to the province plug-in's own review.
#include "ReturnReview.h"
#include "AuxAmountForms.h"
#include "Checks.h"
#include "Dependants.h"
#include "ReviewForms.h"
#include "ReviewScope.h"
#include "companion/CTaxData_T1DD.h"
#include "schedules/TaxData_Sch2.h"
#include "t2204/TaxData_T2204_New.h"
#include "schedules/TaxData_Sch5.h"

using namespace Review;
using ReturnReview::Scope;

namespace {

void slipRules(Scope& s)
{
    bool t3Told = false, t5Told = false;
    for (STRUCT_SLIPDATA_ITEM_2004* item : s.person.slips) {
        if (item->type == SLIP_T3 && !t3Told && isZero(amount(item->data, "box_percent"))) {
            s.add("There is a T3 slip which has sharing percentage set to 0. Please correct the sharing "
                  "percentage or remove the T3 slip.");
            t3Told = true;
        } else if (item->type == SLIP_T5 && !t5Told && isZero(amount(item->data, "box_percent"))) {
            s.add("There is a T5 slip which has sharing percentage set to 0. Please correct the sharing "
                  "percentage or remove the T5 slip.");
            t5Told = true;
        } else if (item->type == SLIP_T5013 && text(item->data, "box_partnershipID").length() <= 8
                   && text(item->data, "box_taxshelterID").length() <= 5) {
            s.add("Please complete partnership ID and/or tax shelter ID in T5013 slip.");
        }
    }
}

void efileRules(Scope& s)
{
    if (!(s.flags & ReturnReview::kEFile))
        return;
    if (!s.has(FORM_T183))
        s.add("Add form T183 - Information Return of Electronic Filing, to the tax return.");
    const EFilerSettings settings = efilerSettings();
    if (settings.id.trimmed().length() != 5)
        s.add("EFILER ID is missing or invalid in preference settings by menu Start | Preference.");
    if (settings.password.trimmed().length() <= 6)
        s.add("EFILER password is missing or invalid in preference settings by menu Start | Preference.");
    // The agency takes direct deposit account numbers of at most 12 digits.
    if (auto* deposit = dynamic_cast<CTaxData_T1DD*>(s.form(FORM_T1DD));
        deposit && deposit->fld_462.str().length() > CTaxData_T1DD::kAccountMaxDigits)
        s.add("The direct deposit account number cannot be filed electronically: it has more than 12 digits.");
}

void residencyRule(Scope& s)
{
    auto* schD = dynamic_cast<TaxData_T1248SchD*>(s.form(FORM_T1248_SCHD));
    if (!schD)
        return;
    CString text;
    if (schD->ValidateWithT1(s.flags, text, s.t1.fld_bUseForeignAddr.isChecked(), s.t1.m_factualResident,
                             s.t1.IsImmigrant(), s.t1.IsEmmigrant())
        > 0)
        s.record.messages.push_back(text);
}

void beneficiaryRules(Scope& s)
{
    if (!s.t1.fld_ws_bTaxBnfry.isChecked())
        return;
    if (slipCount(s.person, SLIP_T3) == 0 || !s.t1.IsDeceased())
        s.add("Tax beneficiary for deceased person requires a T3 slip in the return.");
    if (below(s.t1.fld_ws_52080, 1.5))
        s.add("Tax beneficiary amount (Field 52080) must be more than $1.");
}

void selfEmploymentProvinceRule(Scope& s)
{
    if (s.person.HaveSelfBusiness() && s.t1.fld_iProvSelfEmp == 0)
        s.add("Self-employment activity is claimed, please enter the province for self-employment on page 1 "
              "of form T1.");
}

// The contribution form the return calls for, and the one it does not need
// (kept by the calculation with what was typed on it). Worked from the slips
// as they stand, so a return reviewed before it is calculated is judged alike.
void cppFormRules(Scope& s)
{
    const bool sch8 = s.has(FORM_SCH8);
    const bool rc381 = s.has(FORM_RC381);
    const char* removeSch8 = "Schedule 8 is not needed, please remove it.";
    const char* removeRC381 = "Please remove form RC381, it's not needed.";
    switch (s.person.cppFormCalledFor(s.t1, s.slipTotals)) {
    case IndividualTaxData::kCppFormRC381:
        if (sch8)
            s.add(removeSch8);
        if (!rc381)
            s.add("Please add form RC381 to tax return to calculate CPP/QPP contribution.");
        break;
    case IndividualTaxData::kCppFormSch8:
        if (!sch8)
            s.add("Please add schedule 8 into tax return to calculate CPP contribution.");
        if (rc381)
            s.add(removeRC381);
        break;
    case IndividualTaxData::kCppFormNone:
        if (sch8)
            s.add(removeSch8);
        if (rc381)
            s.add(removeRC381);
        break;
    default:
        break;
    }
}

void spouseAmountRules(Scope& s)
{
    CTaxData_Form* sch5 = s.form(FORM_SCH5);
    if (whole(sch5, "fld_30300") != 0 && !s.t1.CanClaimSpouse())
        s.add("Spouse amount can be claimed if the marital status changed during the tax year. Marital status "
              "change is claimed on page 1 of form T1.");
    if (!sch5)
        return;
    if (whole(sch5, "fld_idxDep") > 0 && !flag(sch5, "fld_ws_ReconcileOrLivingApart") && s.t1.HasSpouse()
        && !s.t1.fld_m_bMarritalChange.isChecked())
        s.add("Tax payer's was married or living with common-law partner, to claim eligible dependant amount on "
              "line 30400 on Schedule 5, either (1)Tax payer's marital status changed during the tax year. Claim "
              "marital status change on page 1 of T1; or (2) Read the checkbox condition on top of Schedule 5.");
    const CString sin = text(sch5, "fld_eqspouse_sin").trimmed();
    if (!sin.isEmpty() && sin.CompareNoCase(QStringLiteral("000000000")) != 0
        && (sin.CompareNoCase(s.t1.fld_SinNum.str()) == 0 || sin.CompareNoCase(s.t1.fld_SinNumOfSpouse.str()) == 0))
        s.add("S.I.N. entered in field 55295 of schedule 5 cannot be identical to tax payer's or the spouse's S.I.N.");
}

void childrenRule(Scope& s)
{
    const int children = s.person.dependants ? s.person.dependants->GetDepChildrenNumberBetweenAges(0, 17) : 0;
    if (children < int(s.t1.fld_30499.value()))
        s.add("According to dependant information, you entered more children for field 30500.");
}

void pensionAmountRule(Scope& s)
{
    const double line31400 = s.t1Amount("fld_314");
    if (!atLeastMargin(line31400))
        return;
    CTaxData_Form* t1032 = s.form(FORM_T1032);
    const double elected = t1032 && whole(t1032, "fld_IsPensioner") == 0 ? amount(t1032, "fld_Line30_J") : 0.0;
    const double limit = s.t1Amount("fld_115") + s.t1Amount("fld_PensionSplitInc") + s.t1Amount("fld_129") - elected
                         - s.t1.m_amount53440 - s.t1Amount("fld_ws_129.fld_ws_5508")
                         - s.t1Amount("fld_ws_129.fld_ws_5511");
    if (exceeds(line31400, limit))
        s.add("Field 31400 of T1 is too much according to other entries in tax return.");
}

void schedule2Rules(Scope& s)
{
    CTaxData_Form* sch2 = s.form(FORM_SCH2);
    if (!sch2)
        return;
    if (!s.t1.canClaimSch2())
        s.add("Please remove Schedule 2 because tax payer is not married or living with common-law partner or "
              "widowed in tax year. You may need to claim a marital status change on page 1 of T1.");
    if (exceeds(amount(sch2, "fld_35300"), ReviewLimit::kLine36100Max))
        s.add("Field 36100 of Schedule 2 exceeds maximum amount allowed.");
}

void schedule8Rule(Scope& s)
{
    CTaxData_Form* sch8 = s.form(FORM_SCH8);
    if (sch8 && (atLeastMargin(amount(sch8, "fld_372")) || atLeastMargin(amount(sch8, "fld_374")))
        && isZero(s.t1Amount("fld_ws_5540")))
        s.add("Remove field 50372 or 50374 in schedule 8 since there is no CPP/QPP retirement benefit reported "
              "in T4A(P) slip.");
}

void schedule13Rules(Scope& s)
{
    CTaxData_Form* sch13 = s.form(FORM_SCH13);
    if (atLeastMargin(s.t1Amount("fld_317"))
        && (!sch13
            || (isZero(amount(sch13, "fld_5493")) && isZero(amount(sch13, "fld_5494"))
                && !s.t1.HasSelfEmploymentIncome())))
        s.add("Field 31217 requires an amount in Field 54493, or 54494 of Schedule 13 or a self-employment income.");
    if (!sch13)
        return;
    if (exceeds(amount(sch13, "fld_5493"), s.t1Amount("fld_101")))
        s.add("Field 54493 of Schedule 13 cannot be greater than field 10100 of T1.");
    CTaxData_Form* t90 = s.form(FORM_T90);
    const double ei = amount(sch13, "fld_5494");
    if (nonZero(ei) && (!t90 || exceeds(ei, amount(t90, "fld_10000"))))
        s.add("Field 54494 of Schedule 13 cannot be greater than field 10000 of form T90.");
    auto* t2204 = dynamic_cast<TaxData_T2204_New*>(s.form(FORM_T2204));
    if (nonZero(amount(sch13, "fld_ws_53550"))
        && (!t2204 || t2204->m_t4InsurableEarnings < 1.0 || !s.t1.HasSelfEmploymentIncome2(0)))
        s.add("Field 53550 in Schedule 13 requires at least one self-employment form and a T4 tax slip showing EI "
              "insurable earning.");
}

void slipTotalRules(Scope& s)
{
    CTaxData_Form* sch13 = s.form(FORM_SCH13);
    if (nonZero(s.slipTotals.t4_55) && (!sch13 || isZero(amount(sch13, "fld_5493"))))
        s.add("PPIP amount in box 55 of T4 slip requires an amount in field 54493 of Schedule 13.");
    // The message's "40 percent" is its long-standing text, not the share the
    // check allows, so the text is not built from it.
    if (s.person.province == PROV_QC
        && exceeds(s.t1Amount("fld_438"), ReviewLimit::kQuebecAbatementShareOfT4Tax * s.slipTotals.t4_22))
        s.add("Line 438 on page 4 of T1 cannot exceed 40 percent of the income tax deducted on Non-Quebec T4 slips.");
}

void trainingAndFhsaRules(Scope& s)
{
    const int age = s.t1.GetAge();
    const bool newImmigrant = ReturnReview::isNewImmigrant(s.t1);
    if (nonZero(s.t1Amount("fld_45350"))) {
        if (age < 26 || age > 65)
            s.add("Canada traing credit (Field 45350) cannot be claimed if tax payer's age is not between 26 and 65.");
        if (newImmigrant)
            s.add("Canada traing credit (Field 45350) cannot be claimed by a new immigrant tax payer.");
    }
    if (nonZero(s.t1Amount("fld_45355"))) {
        if (age < 18 && s.t1.HasSpouse() && s.t1.GetSpouseAge() < 18)
            s.add("Schedule 15 cannot be claimed if tax payer and spouse are both younger than 18.");
        if (age < 18 && !s.t1.HasSpouse())
            s.add("Schedule 15 cannot be claimed if tax payer's age is younger than 18 and doesn't have a spouse.");
        if (newImmigrant)
            s.add("Schedule 15 cannot be claimed by a new immigrant tax payer.");
    }
}

void childCareRule(Scope& s)
{
    CTaxData_Form* t778 = s.form(FORM_T778);
    if (!t778 || !s.t1.HasSpouse() || flag(t778, "fld_bOnlySupportPerson"))
        return;
    const double own = s.t1.getNetIncForCredit(s.t1.getMainTaxProvince());
    const double spouse = s.t1.getSpouseNetIncForSpouseCredit(false);
    const bool ownHigher = flag(t778, "fld_bIsHigherIncome");
    if ((!ownHigher && exceeds(own, spouse)) || (ownHigher && exceeds(spouse, own + amount(t778, "fld_result"))))
        s.add("The chekbox selection for who has higher net income in form T778 is wrongfully selected.");
}

void provinceRule(Scope& s)
{
    s.person.provMgr.Validate(s.record.messages, &s.t1, ProvinceHookForms::of(s.person));
}

} // namespace

const std::vector<ReturnReview::Rule>& ReturnReview::firstPartRules()
{
    static const std::vector<Rule> rules = {
        slipRules,
        efileRules,
        residencyRule,
        beneficiaryRules,
        selfEmploymentProvinceRule,
        cppFormRules,
        spouseAmountRules,
        childrenRule,
        pensionAmountRule,
        schedule2Rules,
        schedule8Rule,
        schedule13Rules,
        slipTotalRules,
        trainingAndFhsaRules,
        childCareRule,
        provinceRule,
    };
    return rules;
}
