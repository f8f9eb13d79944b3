// The family calculation: each person's seven steps, twice over, with the
// couple exchange after every step, then the return summaries.
#include "AuxAmountForms.h"
#include "CalcTrace.h"
#include "TaxTypes.h"
#include "FamilyTaxData.h"
#include "FormCast.h"
#include "credits/TaxData_Sch11.h"
#include "schedules/TaxData_Sch2.h"
#include "t778/TaxData_T778New.h"
#include "TaxData_T1New.h"

namespace {

constexpr int kPasses = 2;

template <class T> T* firstForm(IndividualTaxData& person, ENUMTYPE_FORM type)
{
    return formCast<T>(person.GetFormData(type, 0, false));
}

// Line 8 of the lower-income spouse's T778: what the higher-income spouse
// (shown first, a, when both say so) deducted on line 21400.
void exchangeChildCare(IndividualTaxData& a, IndividualTaxData& b)
{
    auto* ta = firstForm<TaxData_T778New>(a, FORM_T778);
    auto* tb = firstForm<TaxData_T778New>(b, FORM_T778);
    if (!ta || !tb)
        return;
    if (ta->fld_bIsHigherIncome.isChecked())
        tb->fld_8 = a.t1()->fld_214.value();
    else if (tb->fld_bIsHigherIncome.isChecked())
        ta->fld_8 = b.t1()->fld_214.value();
}

const char* const kExchangeNames[] = {"exchange0", "exchange1", "exchange2", "exchange3",
                                      "exchange4", "exchange5", "exchange6"};

} // namespace

void CFamilyTaxData::syncChangedTwin(CTaxData_Form* changed)
{
    IndividualTaxData* self = getCurIndvTaxData();
    if (!self || !getNonCurIndvTaxData())
        return;
    // The twin is looked up by its id only; a link whose twin is gone is dropped.
    if (changed->kind() == FROM_FORM) {
        if (self->GetSharedFormID(changed) <= 0)
            return;
        if (CTaxData_Form* twin = findFormTwin(changed))
            twin->SyncSharedData(changed);
        else
            self->SetSharedForm(changed, 0);
    } else if (changed->kind() == FROM_SLIP) {
        if (self->GetSharedSlipID(changed) <= 0)
            return;
        if (CTaxData_Form* twin = findSlipTwin(changed))
            twin->SyncSharedData(changed);
        else
            self->SetSharedSlip(changed, 0);
    }
}

namespace {

// Each person's forms indexed by type while the calculation runs.
class FormIndexOpen
{
public:
    explicit FormIndexOpen(std::initializer_list<IndividualTaxData*> people)
    {
        for (IndividualTaxData* p : people)
            if (p && m_count < 2)
                (m_people[m_count++] = p)->openFormIndex();
    }
    ~FormIndexOpen()
    {
        for (int i = 0; i < m_count; ++i)
            m_people[i]->closeFormIndex();
    }
    FormIndexOpen(const FormIndexOpen&) = delete;
    FormIndexOpen& operator=(const FormIndexOpen&) = delete;

private:
    IndividualTaxData* m_people[2] = {};
    int m_count = 0;
};

} // namespace

int CFamilyTaxData::Calculate(ENUMTYPE_FROM, CTaxData_Form* changed)
{
    const bool couple = IsCoupledReturn();
    const FormIndexOpen index{primary(), couple ? spouse() : nullptr};
    if (changed && couple)
        syncChangedTwin(changed);
    const bool wizardChanged = changed && changed->kind() == FROM_TAXWIZARD;
    const int changedType = changed ? changed->type() : 0;

    int result = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        const bool first = pass == 0;
        const bool last = pass == kPasses - 1;
        for (int s = IndividualTaxData::STEP_PREPARE; s <= IndividualTaxData::STEP_AFTER; ++s) {
            const auto step = IndividualTaxData::EnumCalculateStep(s);
            if (!couple) {
                CalcTrace::note("primary");
                result += primary()->Calculate(wizardChanged, changedType, step, first, last);
                continue;
            }
            const int cur = getCurIndv();
            CalcTrace::note(cur == kSpouse ? "spouse" : "primary");
            result += getCurIndvTaxData()->Calculate(wizardChanged, changedType, step, first, last);
            CalcTrace::note(cur == kSpouse ? "primary" : "spouse");
            result += getNonCurIndvTaxData()->Calculate(false, 0, step, first, last);
            ExchangeCoupledTaxData(step);
        }
    }
    // The return summaries, the shown person's first, from the last pass: no
    // step reads them.
    if (!couple) {
        primary()->UpdateT1KS(true, nullptr);
    } else {
        getCurIndvTaxData()->UpdateT1KS(true, getNonCurIndvTaxData());
        getNonCurIndvTaxData()->UpdateT1KS(false, getCurIndvTaxData());
    }
    return result;
}

void CFamilyTaxData::ExchangeCoupledTaxData(IndividualTaxData::EnumCalculateStep step)
{
    if (step < IndividualTaxData::STEP_PREPARE || step > IndividualTaxData::STEP_TAX_AFTER_EXCHANGE
        || !IsCoupledReturn())
        return;
    CalcTrace::note(kExchangeNames[step]);
    IndividualTaxData& a = *getCurIndvTaxData();
    IndividualTaxData& b = *getNonCurIndvTaxData();
    TaxData_T1New& ta = *a.t1();
    TaxData_T1New& tb = *b.t1();
    TaxData_T1New* const both[2][2] = {{&ta, &tb}, {&tb, &ta}};  // {to, from}

    switch (step) {
    case IndividualTaxData::STEP_PREPARE:
        for (const auto& pair : both) {
            TaxData_T1New& to = *pair[0];
            const TaxData_T1New& from = *pair[1];
            to.fld_FirstNameOfSpouse = from.fld_FirstName.str();
            to.fld_LastNameOfSpouse = from.fld_LastName.str();
            to.fld_SinNumOfSpouse = from.fld_SinNum.str();
            to.fld_DOBSpouse = from.fld_DOB.date();
            to.fld_SpouseDOEntry = from.fld_DOEntry.date();
        }
        exchangePensionSplitElection();
        break;

    case IndividualTaxData::STEP_INCOME: {
        for (const auto& pair : both) {
            TaxData_T1New& to = *pair[0];
            const TaxData_T1New& from = *pair[1];
            to.fld_SpouseUUCB = from.fld_UUCB.value();
            to.fld_SpouseUCCBRepayment = from.fld_213.value();
            to.fld_spouse_RDSP_income = from.fld_125.value();
            to.fld_spouse_RDSP_repayment = from.m_ws23200.fld_ws232_RDSP_repayment.value();
        }
        ta.fld_bSpouseSelfEmp = b.HaveSelfBusiness();
        tb.fld_bSpouseSelfEmp = a.HaveSelfBusiness();
        ta.m_ws12900.fld_ws_129_fromT2205 = 0.0;
        tb.m_ws12900.fld_ws_129_fromT2205 = 0.0;
        // A spousal plan's withdrawal is the contributor's income.
        IndividualTaxData* const people[2][2] = {{&a, &b}, {&b, &a}};  // {holder, spouse}
        for (const auto& pair : people) {
            auto* t2205 = firstForm<CTaxData_T2205>(*pair[0], FORM_T2205);
            if (!t2205)
                continue;
            TaxData_T1New& holder = *pair[0]->t1();
            TaxData_T1New& spouse = *pair[1]->t1();
            t2205->fld_spouse_name = spouse.fld_FirstName.str() + QLatin1Char(' ') + spouse.fld_LastName.str();
            // The holder's own part is already in the holder's income.
            const double contributor = t2205->fld_contributor_income.value();
            spouse.m_ws12900.fld_ws_129_fromT2205 = spouse.m_ws12900.fld_ws_129_fromT2205 + contributor;
            holder.m_ws12900.fld_ws_129_fromT2205 = holder.m_ws12900.fld_ws_129_fromT2205 - contributor;
        }
        exchangePensionSplitAmounts();
        break;
    }

    case IndividualTaxData::STEP_NET_TAXABLE:
        for (const auto& pair : both) {
            TaxData_T1New& to = *pair[0];
            const TaxData_T1New& from = *pair[1];
            to.m_wsSpouseInc.fld_SpouseIncomeLine236 = from.fld_236.value();
            to.m_spouseNetIncome = from.m_netIncomeForCredit;
            to.m_wsSpouseInc.fld_5368 = from.m_ws23200.fld_ws_232_6836.value();
            to.m_wsSpouseInc.fld_SpouseIncomeLine260 = from.fld_260.value();
            to.m_wsSpouseInc.fld_5230 = from.m_foreclosureAmount;
        }
        b.provMgr.ExchangeCoupledInfoAfterCalcTaxableIncome(&a.provMgr);
        exchangeChildCare(a, b);
        break;

    case IndividualTaxData::STEP_CREDITS: {
        IndividualTaxData* const order[2][2] = {{&b, &a}, {&a, &b}};  // {claimant, spouse}
        for (const auto& pair : order) {
            auto* sch2 = firstForm<TaxData_Sch2>(*pair[0], FORM_SCH2);
            if (!sch2)
                continue;
            const TaxData_T1New& self = *pair[0]->t1();
            const TaxData_T1New& from = *pair[1]->t1();
            // A spouse who arrived in 2024 takes the other's full-year amounts
            // for the days in Canada only.
            double share = 1.0;
            if (!from.shouldProrateAsImmigrant() && self.shouldProrateAsImmigrant()) {
                const int days = pair[0]->calcWorking.daysInYear;
                share = days ? double(pair[0]->calcWorking.residentDays) / days : 0.0;
            }
            sch2->m_bFilledFromSpouse = true;
            sch2->fld_35200 = from.fld_301 * share;
            sch2->fld_35300 = from.fld_30500 * share;
            sch2->fld_355 = from.fld_314.value();
            sch2->fld_357 = from.fld_316.value();
            sch2->fld_SpF30000 = from.fld_300.value();
            sch2->fld_SpLine24 = from.fld_after_31350.value();
            // The spouse's tuition claim, for the transfer of its unused part.
            auto* spouseSch11 = firstForm<TaxData_Sch11>(*pair[1], FORM_SCH11);
            sch2->fld_SpF32300 = spouseSch11 ? spouseSch11->fld_educlaim_amt.value() : 0.0;
        }
        break;
    }

    case IndividualTaxData::STEP_TAX_BEFORE_EXCHANGE:
        b.provMgr.ExchangeCoupledInfoForProvTax_MainlyS2(&a.provMgr);
        a.provMgr.ExchangeCoupledInfoForProvTax_MainlyS2(&b.provMgr);
        exchangePensionSplitTax();
        exchangeWorkersBenefit();
        break;

    case IndividualTaxData::STEP_TAX_AFTER_EXCHANGE:
        b.provMgr.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&a.provMgr);
        a.provMgr.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&b.provMgr);
        break;

    default:
        break;
    }
}
