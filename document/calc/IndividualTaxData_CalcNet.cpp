// Steps 2 and 3 of a person's calculation: net and taxable income, credit schedules.
#include "AuxAmountForms.h"
#include "AuxFilingForms.h"
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "DateUtil.h"
#include "TaxTypes.h"
#include "Money.h"
#include "PreparerInfo.h"
#include "ProvinceTables.h"
#include "SlipTotals.h"
#include "FederalFigures.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch5.h"
#include <algorithm>

namespace {
// Line 21700 worksheet.
constexpr double kInclusionRatePercent = 100.0 * FederalFigures::kCapitalGainsInclusionRate;
}

void IndividualTaxData::calcNetAndTaxableIncome(TaxData_T1New& t1)
{
    CalcTrace::note("step2");
    // The income step's slip totals: no step between them changes a slip.
    STRUCT_SLIPDATA_CALCULATION fresh;
    const bool handed = m_slipTotalsCurrent && m_slipTotals;
    if (!handed)
        PrepareSlipsBeforeCalculate(fresh);
    const STRUCT_SLIPDATA_CALCULATION& totals = handed ? *m_slipTotals : fresh;
    CalcTrace::note("T1.CalculateTotalIncome");
    t1.CalculateTotalIncome(true);

    calcRrspDeduction(t1);
    if (auto* sch15 = findForm<TaxData_Sch15>(FORM_SCH15)) {
        sch15->fld_age = t1.GetAge();
        CalcTrace::note("Sch15.Calculate01");
        sch15->Calculate01();
        t1.fld_20805 = sch15->fld_20805.value();
    } else {
        t1.fld_20805 = 0.0;
    }
    calcDisabilitySupports(t1);
    calcMovingExpenses(t1);
    calcResourceExpenses(t1);
    t1.fld_ws_229_fromslip = totals.t4_77;
    t1.fld_ws_229_other = 0.0;
    calcEmploymentExpenses(t1, totals);
    t1.fld_317 = 0.0;
    t1.fld_42120 = 0.0;
    calcExcessEpsp(t1);
    calcClergyResidence(t1, totals);

    calcCppAndEi(t1, totals);
    CalculateT2209Adjust15Percent(t1);
    calcSplitIncome(t1);

    // Spouse-income working amounts.
    t1.m_spouseNetIncome = t1.m_wsSpouseInc.fld_SpouseIncomeLine236 + t1.m_wsSpouseInc.fld_5368.value();
    constexpr double kDividendGrossUpRatio = 0.33 / 0.15;
    t1.m_spouse5368Grossed = t1.m_wsSpouseInc.fld_5368 * kDividendGrossUpRatio;

    if (auto* t746 = findForm<TaxData_T746New>(FORM_T746)) {
        CalcTrace::note("T746.Calculate01");
        t746->Calculate01();
        t1.m_ws23200.fld_ws_232_otherslips_forms = t1.m_ws23200.fld_ws_232_otherslips_forms + t746->fld_deduction;
    }
    // Its deduction is the form's own line: nothing carries it to the return.
    if (auto* t777s = findForm<TaxData_T777Covid19>(FORM_T777S)) {
        CalcTrace::note("T777S.Calculate01");
        t777s->Calculate01();
    }
    calcForeignPensionPlans(t1, totals);

    CalcTrace::note("T1.CalculateNetIncomeBeforeF21700");
    t1.CalculateNetIncomeBeforeF21700();
    t1.m_ws21700.fld_ws_217_IR = kInclusionRatePercent;
    CalcTrace::note("T1.CalculateNetIncomeBeforeCCT");
    t1.CalculateNetIncomeBeforeCCT();
    calcChildCare(t1);
    t1.fld_ws_6782 = t1.fld_ws_6782 + t1.m_ws23200.fld_ws_232_6782;
    t1.fld_ws_6784 = t1.fld_ws_6784 + t1.m_ws23200.fld_ws_232_6784;
    t1.fld_ws_6786 = t1.fld_ws_6786 + t1.m_ws23200.fld_ws_232_6786;
    t1.m_amount68080 += t1.m_ws23200.fld_ws_232_6808;
    CalcTrace::note("T1.CalculateNetIncomeBeforeF23500");
    t1.CalculateNetIncomeBeforeF23500();
    calcForeignPensionNetIncome(t1);
    calcSocialBenefitsRepayment(t1, totals);
    CalcTrace::note("T1.CalculateNetIncomeAfterCCT");
    t1.CalculateNetIncomeAfterCCT(true);
    // Net income for credits comes from this pass's line 23600, never the last
    // pass's: the credits of this pass and the spouse's exchange read it.
    calcNetIncomeForCredit(t1);

    if (auto* t936 = findForm<TaxData_T936New>(FORM_T936)) {
        CalcTrace::note("T936.Calculate01");
        t936->Calculate01();
    }
    t1.m_ws24900.fld_ws_249_from5570 = 0.0;
    calcSecurityOptionsChart(t1);
    if (auto* t2048 = findForm<TaxData_T2048>(FORM_T2048)) {
        CalcTrace::note("T2048.Calculate01");
        t2048->Calculate01();
        t1.fld_25395 = t2048->fld_25395.value();
    } else {
        t1.fld_25395 = 0.0;
    }
    if (auto* t657 = findForm<TaxData_T657New>(FORM_T657)) {
        CalcTrace::note("T657.Calculate01");
        t657->Calculate01();
        t1.fld_254 = t657->fld_25400.value();
    } else {
        t1.fld_254 = 0.0;
    }
    calcNorthernResidents(t1);
    CalcTrace::note("T1.CalculateTaxableIncome");
    t1.CalculateTaxableIncome(true);
}

// ---- step 3: credits -------------------------------------------------------------

void IndividualTaxData::calcCredits(TaxData_T1New& t1)
{
    CalcTrace::note("step3");
    const CalcWorking& w = calcWorking;
    t1.m_residentDays = w.residentDays;
    t1.m_daysInYear = w.daysInYear;
    t1.m_bankruptDays = w.bankruptDays;
    t1.m_creditDays = std::min(w.bankruptDays, w.residentDays);
    // The basic personal and age amounts follow this pass's net income; Schedule 5
    // and the spouse's Schedule 2 read them before step 4 works out the rest.
    CalcTrace::note("T1.CalculateLine300ByWorkSheet");
    t1.CalculateLine300ByWorkSheet();
    CalcTrace::note("T1.CalculateLine301ByWorkSheet");
    t1.CalculateLine301ByWorkSheet();

    if (auto* sch5 = findForm<TaxData_Sch5>(FORM_SCH5)) {
        sch5->m_daysInCanada = w.residentDays;
        sch5->m_daysOfReturn = w.bankruptDays;
        sch5->m_daysProrated = t1.m_creditDays;
        sch5->m_daysInYear = w.daysInYear;
        sch5->m_uccbDesignated = t1.fld_185.value();
        sch5->m_bHasMaritalChange = t1.HasMaritalChange();
        sch5->fld_ws_maritalchange_date = t1.fld_ws_maritalchg_date.date();
        sch5->m_bHasSpouse = t1.HasSpouse();
        sch5->m_bCanClaimSpouse = t1.CanClaimSpouse();
        sch5->fld_SpouseIncomeLine236 = t1.getSpouseNetIncForSpouseCredit(true);
        sch5->m_basicPersonalAmount = t1.m_basicPersonalAmount;
        CalcTrace::note("Sch5.Calculate01");
        sch5->Calculate01();
        t1.fld_30425 = sch5->fld_F304Line5.value();
        t1.fld_30400 = sch5->fld_eqspouse_claim.value();
        t1.fld_30450 = sch5->fld_InfirmDep_claim.value();
    } else {
        t1.fld_30425 = 0.0;
        t1.fld_30400 = 0.0;
        t1.fld_30450 = 0.0;
    }
    calcTuition(t1);
    calcHomeAccessibility(t1);

    if (auto* sch2 = findForm<TaxData_Sch2>(FORM_SCH2)) {
        const double spouseIncome = t1.m_wsSpouseInc.fld_SpouseIncomeLine260.value();
        double spouseTax = 0.0;
        sch2->fld_tax_inc = TaxData_T1New::m_taxStairs.CalcAlgoForSpouseF260S2(spouseIncome, spouseTax);  // line 7
        sch2->fld_SpTaxInc = spouseTax;
        sch2->m_bCanClaimSch2 = t1.canClaimSch2();
        sch2->m_bFilledFromSpouse = false;  // the couple exchange sets it again
        sch2->m_bSpouseAge65 = t1.IsSpouseAgeNotUnder65();
        sch2->m_bSpouseAge18 = t1.IsSpouseAgeNotUnder18();
    }
}
