// The credit schedules in a person's calculation: Schedules 9 and 11 take the
// slips' donations and T2202 totals in step 1; Schedules 11 and 12 give the T1
// lines 32300, 45350 and 31285 in step 3, Schedule 9 line 34900 in step 4; the
// Nova Scotia credits T225 and T224 are claimed in step 5 through the province
// plug-in's form hooks.
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "TaxTypes.h"
#include "Money.h"
#include "SlipTotals.h"
#include "FederalFigures.h"
#include "credits/TaxData_NSInvestmentCredit.h"
#include "credits/TaxData_Sch11.h"
#include "credits/TaxData_Sch12_2016.h"
#include "credits/TaxData_Sch9.h"

using CalcSupport::formFor;

namespace {
// Above the first bracket, line 11 of Schedule 11 is the tax turned back into income.
constexpr double kFirstBracketTop = FederalFigures::kBrackets[1].threshold;
} // namespace

int IndividualTaxData::calcCreditsFromSlips(const STRUCT_SLIPDATA_CALCULATION& s)
{
    int created = 0;
    // Schedule 9: T4 box 46 less its part given to government bodies, and
    // T4A box 46, are charitable donations; that part is line 32900's.
    const double government = s.t4_46_government;
    const double charities = s.t4_46 - government + s.t4a_46;
    const bool donations = IsNonZeroAmount(s.t4_46) || IsNonZeroAmount(s.t4a_46);
    if (auto* sch9 = formFor<TaxData_Sch9>(*this, FORM_SCH9, donations, created)) {
        sch9->fld_ws_1.fld_1_fromslip = charities;
        sch9->fld_ws_32900.fld_329_fromslip = government;
    }
    // Schedule 11: the T2202 slips' months and fees; any of them brings the schedule.
    const bool tuition = IsNonZeroAmount(s.t2202_monthsPartTime) || IsNonZeroAmount(s.t2202_monthsFullTime)
                         || IsNonZeroAmount(s.t2202_fees);
    if (auto* sch11 = formFor<TaxData_Sch11>(*this, FORM_SCH11, tuition, created)) {
        sch11->fld_ColB_Month_slips = s.t2202_monthsPartTime;
        sch11->fld_ColC_Month_slips = s.t2202_monthsFullTime;
        sch11->fld_320_slips = s.t2202_fees;
    }
    return created;
}

void IndividualTaxData::calcTuition(TaxData_T1New& t1)
{
    auto* sch11 = findForm<TaxData_Sch11>(FORM_SCH11);
    if (!sch11) {
        t1.fld_323 = 0.0;
        t1.fld_45350 = 0.0;
        return;
    }
    sch11->fld_BaseTax = t1.fld_after_basetax.value();
    const bool firstBracket = !ExceedsAmount(t1.fld_260, kFirstBracketTop);
    sch11->fld_TaxInc = firstBracket ? t1.fld_260.value() : t1.fld_after_basetax / FederalFigures::kCreditRate;
    // Split income taxed on T1206 counts too: its TOSI-adjusted taxable income (line 8A).
    sch11->fld_TaxInc += t1.m_tosiTaxableIncome;
    sch11->fld_TaxInc.floorAtZero();
    sch11->m_bCTCAllowed = t1.isClaimAllowed(PROV_NONE, 45350);
    sch11->fld_CreditsFromS1 = t1.creditsThrough31800();
    CalcTrace::note("Sch11.Calculate01");
    sch11->Calculate01();
    t1.fld_323 = sch11->fld_educlaim_amt.value();
    t1.fld_45350 = sch11->fld_45350_used.value();
}

void IndividualTaxData::calcDonations(TaxData_T1New& t1)
{
    auto* sch9 = findForm<TaxData_Sch9>(FORM_SCH9);
    if (!sch9) {
        t1.fld_349 = 0.0;
        return;
    }
    sch9->fld_236fromT1 = t1.fld_236.value();
    sch9->bDeceased = t1.IsDeceased();
    sch9->fld_TaxInc = t1.fld_260.value();
    CalcTrace::note("Sch9.Calculate01");
    sch9->Calculate01();
    t1.fld_349 = sch9->fld_TaxCredit.value();
}

void IndividualTaxData::calcHomeAccessibility(TaxData_T1New& t1)
{
    auto* sch12 = findForm<TaxData_Sch12_2016>(FORM_SCH12_HOME_ACCESSIBILITY);
    if (!sch12) {
        t1.fld_31285 = 0.0;
        return;
    }
    CalcTrace::note("Sch12HomeAccessibility.Calculate01");
    sch12->Calculate01();
    t1.fld_31285 = sch12->fld_HAEAmount.value();
}

void IndividualTaxData::calcNovaScotiaCredits(TaxData_T1New& t1)
{
    // T225 first: the Nova Scotia tax that T224 may reduce is after its credit.
    for (ENUMTYPE_FORM type : {FORM_T225, FORM_T224}) {
        auto* form = findForm<TaxData_NSInvestmentCredit>(type);
        if (!form)
            continue;
        form->m_age = t1.GetAge();
        form->m_taxFromProvince = false;
        provMgr.beforeCalcFormData(type, form);
        CalcTrace::note(type == FORM_T225 ? "T225.Calculate01" : "T224.Calculate01");
        form->Calculate01();
        provMgr.afterCalcFormData(type, form);
    }
}
