// Refreshing the return summary (form 93) from the person's forms after a
// calculation pass: identification, main lines, benefits and schedules.
#include "Benefits.h"
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "TaxTypes.h"
#include "CProvincialTaxManager.h"
#include "Dependants.h"
#include "FederalFigures.h"
#include "FormFieldAccess.h"
#include "GstCreditClaim.h"
#include "IndividualTaxData.h"
#include "ProvinceHookForms.h"
#include "TaxData_Benefit_CAI.h"
#include "TaxData_T1New.h"
#include "companion/TaxData_T1KSNew.h"
#include "credits/TaxData_Sch11.h"
#include "schedules/TaxData_Sch5.h"
#include <QDate>
#include <algorithm>
#include <cmath>

using namespace FormFieldAccess;

namespace {

// Amounts below nine tenths of a cent count as nothing, so rounding noise such as 0.004 is zero
// while a real cent, 0.01, is not.
constexpr double kMargin = 0.009;
using FederalFigures::Summary::kRrspDollarLimit;
using FederalFigures::Summary::kRrspRate;
constexpr int kProvinceWithoutRuralSupplement = PROV_PE;

using Summary = TaxData_T1KSNew;
using T1 = TaxData_T1New;

// Every summary row that names a T1 field in its fourth column takes that
// field's value.
#define QL_COPY_PICK(arg, from, copy, ...) copy
// Chosen for a row that names no T1 field: it expands to nothing, so that summary field is left
// untouched.
#define QL_COPY_NONE(name, arg)
#define QL_COPY_ONE(name, arg, from) s.name = t.from;
// The row's trailing arguments push one of the two macros into the third slot of QL_COPY_PICK.
// With only `arg` the third slot holds QL_COPY_NONE; with `arg, from` everything shifts by one and
// it holds QL_COPY_ONE. The closing ~ keeps the variadic part from being empty.
#define QL_COPY_FROM_T1(kind, name, ...) QL_COPY_PICK(__VA_ARGS__, QL_COPY_ONE, QL_COPY_NONE, ~)(name, __VA_ARGS__)
void copyT1Lines(Summary& s, const T1& t) { QL_T1KS_FIELDS(QL_COPY_FROM_T1) }
#undef QL_COPY_FROM_T1
#undef QL_COPY_ONE
#undef QL_COPY_NONE
#undef QL_COPY_PICK

// Schedule lines copied by name from forms of other families, each group only
// when the return holds that form; without it the group is cleared.
struct Pair
{
    // Name of the field to fill in the summary; it often differs from the source name, as fld_353
    // takes fld_35200.
    const char* summary;
    const char* source;  // empty: always 0
};
struct ScheduleBlock
{
    int type;
    // An initializer_list only points at its elements. They last here because kSchedules is a
    // namespace-scope constant; a block copied from a temporary one would be left pointing at dead
    // elements.
    std::initializer_list<Pair> pairs;
};
// UpdateT1KS walks this table, so a new copied line needs only a new pair. The names are plain
// strings that the compiler cannot check against the forms.
const ScheduleBlock kSchedules[] = {
    {FORM_SCH2, {{"fld_351", "fld_351"}, {"fld_355", "fld_355"}, {"fld_357", "fld_357"}, {"fld_360", "fld_360"},
                 {"fld_353", "fld_35200"}, {"fld_361", "fld_35300"}}},
    {FORM_SCH3, {{"fld_106", "fld_106"}, {"fld_107", "fld_107"}, {"fld_109", "fld_109"}, {"fld_110", "fld_110"},
                 {"fld_123", "fld_123"}, {"fld_124", "fld_124"}, {"fld_154", "fld_154"}, {"fld_155", "fld_155"},
                 {"fld_131", "fld_13199"}, {"fld_132", "fld_13200"}, {"fld_136", "fld_13599"},
                 {"fld_138", "fld_13800"}, {"fld_151", "fld_15199"}, {"fld_153", "fld_15300"},
                 {"fld_158", "fld_158_netgain"}, {"fld_159", "fld_159_netgain"}, {"fld_161", "fld_16100"},
                 {"fld_174", "fld_17400"}, {"fld_176", "fld_17600"}, {"fld_178", "fld_17800"}, {"fld_173", ""},
                 {"fld_195", ""}}},
    {FORM_SCH7, {{"fld_240", "fld_240"}, {"fld_245", "fld_245"}, {"fld_246", "fld_246"}, {"fld_247", "fld_247"},
                 {"fld_262", "fld_262"}, {"fld_263", "fld_263"}, {"fld_259", "fld_259"}, {"fld_264", "fld_264"},
                 {"fld_unused_RRSP", "fld_Unused"}}},
    {FORM_SCH9, {{"fld_337", "fld_337"}, {"fld_339", "fld_339"}, {"fld_340", "fld_34000"}, {"fld_342", "fld_34200"}}},
    {FORM_SCH11, {{"fld_327", "fld_transferamt_used"}, {"fld_Tuition_Unused_Fed", "fld_carryforward"}}},
    {FORM_T1A, {{"fld_6625", "fld_6625"}, {"fld_6626", "fld_6626"}, {"fld_6627", "fld_6627"},
                {"fld_6630", "fld_6630"}, {"fld_6631", "fld_6631"}, {"fld_6632", "fld_6632"},
                {"fld_6642", "fld_6642"}, {"fld_6643", "fld_6643"}, {"fld_6644", "fld_6644"},
                {"fld_6648", "fld_6648"}, {"fld_6649", "fld_6649"}, {"fld_6650", "fld_6650"},
                {"fld_6636", "fld_66360"}, {"fld_6637", "fld_66370"}, {"fld_6638", "fld_66380"}}},
    {FORM_T1DD, {{"fld_460", "fld_460"}, {"fld_461", "fld_461"}, {"fld_462", "fld_462"}}},
};

// Works on the absolute value, so small negative amounts count as zero too.
bool isZero(double v) { return std::fabs(v) < kMargin; }

// Dependants under 19 at the end of the year (born after 2005).
int caiChildren(const DependantInfoStruct* deps)
{
    int n = 0;
    // Dependants are numbered from 1 to count() inclusive. A null list ends the loop at once and
    // gives 0.
    for (int i = 1; deps && i <= deps->count(); ++i) {
        const _OneDependantInfoStru* d = deps->dependant(i);
        // The conditional binds last, so the whole && chain decides between 1 and 0. Only the
        // birth year matters: with 2024 as the tax year, a birth in 2006 gives 18 and counts, one
        // in 2005 gives 19 and does not.
        n += d && d->isInUse() && d->birthDate.isValid() && kTaxYear - d->birthDate.year() < 19 ? 1 : 0;
    }
    return n;
}

// Takes a reference, so the caller must have checked that there is a dependant list; UpdateT1KS
// calls it only in the branch where `dependants` is set.
int infirmUnder18(const DependantInfoStruct& deps)
{
    int n = 0;
    for (int i = 1; i <= deps.count(); ++i) {
        const _OneDependantInfoStru* d = deps.dependant(i);
        n += d && d->isInUse() && d->IsInfirmOrDisabled() && d->age() < 18 ? 1 : 0;
    }
    return n;
}

double nextYearRrspLimit(const T1& t)
{
    // fld_220 is subtracted and the lines themselves may be losses, so the sum can fall below
    // zero; the next step then takes the limit as 0.
    const double earned = t.fld_101 + t.fld_104 + t.fld_122 + t.fld_126 + t.fld_128 + t.fld_135 + t.fld_137
                          + t.fld_139 + t.fld_141 + t.fld_143 - t.fld_220;
    const double limit = earned < 0.0 ? 0.0 : std::min(kRrspDollarLimit, kRrspRate * earned);
    // Amounts in fld_206 use up the limit but never turn it negative: a limit of 5,000 less 6,000
    // gives 0.
    return std::max(0.0, limit - t.fld_206);
}

// Fills the part of the summary that comes from the T1. The table-driven copy runs before the
// single assignments, so those win wherever both write the same field.
void copyReturn(Summary& s, const T1& t, int province)
{
    s.fld_iTaxProv = province;
    const TaxData_T1New::IdentityTexts& identity = t.identityTexts();
    s.FullName = identity.fullName;
    s.field_TP_name2 = identity.fullName;
    s.field_TP_name = identity.fullName;
    s.Addr = identity.address;
    s.Careof = "";
    copyT1Lines(s, t);
    s.SpouseIncomeLine236 = t.m_wsSpouseInc.fld_SpouseIncomeLine236.value();
    s.fld_5230 = t.m_wsSpouseInc.fld_5230.value();
    s.SpouseIncomeLine260 = t.m_wsSpouseInc.fld_SpouseIncomeLine260.value();
    s.fld_5229 = 0.0;
    s.field_taxyear = QString::number(kTaxYear);

    for (CFloatField* f : {&s.field_209, &s.field_248, &s.field_licensed_260, &s.field_449})
        *f = 0.0;
    // Becomes 0 only when fld_483 holds at least a cent; a zero or negative amount gives 1.
    s.IsRefund = t.fld_483 >= kMargin ? 0 : 1;
    // A percentage: 9,000 on an income of 60,000 gives 15. The zero test prevents a division by
    // zero for a return without income.
    s.field_taxrate = isZero(t.fld_150) ? 0.0 : t.fld_435 / t.fld_150 * 100.0;
    s.fld_RRSP_Limit_NextYear = nextYearRrspLimit(t);
}

} // namespace

double IndividualTaxData::summaryAdjustedNetIncome() const
{
    const T1* t = t1();
    return t ? t->fld_236 + t->m_ws23200.fld_ws232_RDSP_repayment - t->fld_125 : 0.0;
}

// May be null when the person has no such form; callers here test the result first.
TaxData_T1KSNew* IndividualTaxData::summary() const
{
    return findForm<TaxData_T1KSNew>(FORM_T1KS);
}

// Hands the provinces the outcome of the GST credit decision. It needs both the summary and the T1
// and does nothing when either is absent; the spouse argument is not used.
void IndividualTaxData::CalculateOtherBenefits(bool claimed, IndividualTaxData*)
{
    TaxData_T1KSNew* s = summary();
    T1* t = t1();
    if (s && t)
        provMgr.CalcBenefit(claimed, t, ProvinceHookForms::of(*this));
}

// Rebuilds the summary in a fixed order: T1 lines, capital loss, benefits, schedule lines, the
// provincial part and finally the summary's own calculation. Amounts without a source are mostly
// reset rather than skipped, because the form is reused from pass to pass and would otherwise show
// figures of a deleted form.
void IndividualTaxData::UpdateT1KS(bool copyPassword, IndividualTaxData* spousePerson)
{
    Summary* s = summary();
    if (!s)
        return;
    CalcTrace::note("UpdateT1KS");
    QString password;
    // The short-circuit matters: without copyPassword a pending change is not taken and stays for
    // a later call. A taken one goes to both spouses.
    if (copyPassword && s->takePasswordChange(password)) {
        setReadPassword(password);
        if (spousePerson) {
            spousePerson->setReadPassword(password);
            if (Summary* other = spousePerson->summary())
                other->setOpenedPassword(password);
        }
    }
    T1* t = t1();
    if (t)
        copyReturn(*s, *t, province);
    else
        s->resetT1Part();

    // Schedule 3 is required. With a T1A its carry-forward is used; otherwise a negative fld_19900
    // is shown as a positive loss, -500 becoming 500, and a gain leaves 0.
    s->fld_CapitalLoss = 0.0;
    if (CTaxData_Form* sch3 = GetFormData(FORM_SCH3, 0, false)) {
        if (CTaxData_Form* t1a = GetFormData(FORM_T1A, 0, false))
            s->fld_CapitalLoss = number(t1a, "fld_CapLossFrwd");
        else if (number(sch3, "fld_19900") < kMargin)
            s->fld_CapitalLoss = -number(sch3, "fld_19900");
    }

    // Benefits need the T1; without one this whole block is skipped.
    if (t) {
        const double own = summaryAdjustedNetIncome();
        const bool hasSpouse = t->HasSpouse();
        const double spouseIncome = hasSpouse ? t->m_wsSpouseInc.fld_SpouseIncomeLine236 + t->fld_spouse_RDSP_repayment
                                                    - t->fld_spouse_RDSP_income
                                              : 0.0;
        const double familyIncome = own + spouseIncome;

        // Cleared first, since the branches below set the credit only for the person who claims
        // it.
        s->fld_GST_credit = 0.0;
        s->fld_TrilliumBenefit = 0.0;
        s->fld_ProvChildBenefit = 0.0;
        const Summary* spouseSummary = spousePerson ? spousePerson->summary() : nullptr;
        // The values follow the declaration order of Side: eligible, switchSet, primary, income.
        // Three of them are bools, so a swap would still compile.
        GstCreditClaim::Side self{isBenefitEligible(spousePerson), s->fld_GST_switch.isChecked(), primarySide, own};
        // Without a separate person for the spouse, eligibility rests on the non-resident box and
        // no switch is set. The opposite primarySide lets just one side win a tie: at 30,000 each,
        // the primary person is the lower.
        GstCreditClaim::Side partner{spousePerson ? spousePerson->isBenefitEligible(this)
                                                  : !t->fld_bSpouseNonResident.isChecked(),
                                     spouseSummary && spouseSummary->fld_GST_switch.isChecked(), !primarySide,
                                     spouseIncome};
        bool claimed = false;
        const int children = dependants ? dependants->GetDepChildrenNumberForLine305() : 0;
        if (hasSpouse) {
            if (GstCreditClaim::claims(self, partner)) {
                // With a non-resident spouse the first child goes into the flag and the rest into
                // the count, so three children give true and 2. Otherwise the spouse is flagged
                // and all children are counted.
                s->fld_GST_credit = t->fld_bSpouseNonResident.isChecked()
                                        ? CalculateGSTCredit(own, false, spouseIncome, children > 0, children - 1)
                                        : CalculateGSTCredit(own, true, spouseIncome, false, children);
                claimed = true;
            }
        } else if (self.eligible && !self.switchSet) {
            // Other dependants add one at most: two children and three others make n 3, passed as
            // true and 2.
            const int n = children + (dependants && dependants->GetDepOtherThanChildrenNumberForLine305() > 0 ? 1 : 0);
            s->fld_GST_credit = CalculateGSTCredit(own, false, 0.0, n > 0, n - 1);
            claimed = true;
        }

        // The null test must come before the other branch, which dereferences `dependants`.
        if (s->fld_CCTB_switch.isChecked() || !dependants)
            s->fld_CCTB = 0.0;
        else
            s->fld_CCTB = CalculateCCB2016(province, dependants->GetDepChildrenNumberBetweenAges(0, 5),
                                           dependants->GetDepChildrenNumberBetweenAges(6, 17),
                                           infirmUnder18(*dependants), familyIncome);

        s->fld_cai_quarter = 0.0;
        // This switch turns the benefit on, whereas the CCTB switch above turns its amount off.
        if (t->isEligibleForCAI() && s->fld_CAI_switch.isChecked()) {
            // A temporary form, not part of the return: its inputs must all be set before
            // Calculate01, and only the result is kept.
            TaxData_Benefit_CAI cai;
            cai.SetDepInfo(dependants);
            cai.m_province = t->getMainTaxProvince();
            cai.m_spouse = hasSpouse && !t->fld_bSpouseNonResident.isChecked();
            const TaxData_Sch5* schedule5 = sch5();
            cai.m_eligibleDependant = !cai.m_spouse && schedule5 && schedule5->fld_idxDep > 0;
            cai.fld_b6012 = cai.m_eligibleDependant;
            // The eligible dependant is one of the children when there are any; the count never goes below 0.
            cai.fld_6013 = std::max(0, caiChildren(dependants) - (cai.m_eligibleDependant ? 1 : 0));
            cai.fld_b6014 = province != kProvinceWithoutRuralSupplement && !t->fld_nCliActInc.isChecked() ? 1 : 0;
            cai.m_age = t->GetAge();
            cai.Calculate01();
            s->fld_cai_quarter = cai.fld_cai.value();
        }
        // Runs whether or not the credit was claimed, but only once `claimed` is final.
        CalculateOtherBenefits(claimed, spousePerson);
    }

    // Every T1-M's unused amount, however many there are and however large.
    double moving = 0.0;
    // Each form is floored at 0 on its own, so one cannot reduce another: 500 less 300 and 100
    // less 400 give 200 together.
    for (STRUCT_FORMDATA_ITEM_2004* item : forms)
        if (item->type == FORM_T1M)
            moving += std::max(0.0, number(item->data, "fld_net_move_exp")
                                        - number(item->data, "fld_allowable_move_exp"));
    s->fld_T1M_CarryForward = moving;

    for (const ScheduleBlock& block : kSchedules) {
        CTaxData_Form* form = GetFormData(ENUMTYPE_FORM(block.type), 0, false);
        const Pair* pairs = block.pairs.begin();
        const size_t n = block.pairs.size();
        // Both lists run parallel to the pairs, so index i means the same line in each. `to` is
        // still read after the second lookup, which therefore must not invalidate it.
        const std::vector<CField*>& to = m_fieldTables.of(s, pairs, n, &Pair::summary);
        const std::vector<CField*>& from = m_fieldTables.of(form, pairs, n, &Pair::source);
        for (size_t i = 0; i < n; ++i) {
            if (form && *pairs[i].source)
                copy(to[i], from[i]);
            else
                clear(to[i]);
        }
    }
    // Follows the schedule loop. With Schedule 11 present only fld_320 is set here; fld_321 and
    // fld_322 are left as they stand.
    if (auto* sch11 = formCast<TaxData_Sch11>(GetFormData(FORM_SCH11, 0, false))) {
        s->fld_320 = sch11->getF59140();
    } else {
        s->fld_320 = 0.0;
        s->fld_321 = 0.0;
        s->fld_322 = 0.0;
    }
    // The date of this calculation, so it changes from day to day; without a T1A it is a null
    // date.
    s->fld_6655 = GetFormData(FORM_T1A, 0, false) ? QDate::currentDate() : QDate();
    for (CFloatField* f : {&s->fld_371, &s->fld_373, &s->fld_167, &s->fld_169, &s->fld_133, &s->fld_148,
                           &s->fld_443, &s->fld_446})
        *f = 0.0;
    s->fld_463 = 0;
    for (CStringField* f : {&s->fld_471, &s->fld_472, &s->fld_473})
        *f = "";

    // Must precede the provincial update, or it would wipe what that writes.
    s->clearProvincialPart();
    provMgr.UpdateT1KST2203(ProvinceHookForms::of(*this));
    CalcTrace::note("T1KS.Calculate01");
    // Comes last so that it works on the values set above.
    s->Calculate01();
}
