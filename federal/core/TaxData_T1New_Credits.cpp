#include "DateUtil.h"
#include "Dependants.h"
#include "Money.h"
#include "FederalFigures.h"
#include "TaxData_T1New.h"
#include <algorithm>

using namespace FederalFigures;


double TaxData_T1New::prorate(double days, double daysInYear)
{
    return div(days, daysInYear, 0.0);
}

// ---- non-refundable credits, lines 30000 to 33800 ----

void TaxData_T1New::CalculateLine300ByWorkSheet()
{
    const double above = m_netIncomeForCredit - kBpaPhaseOutStart;
    double amount = kBpaMaximum;
    if (above >= 0.0) {
        const double extra = kBpaReducible - above / kBpaPhaseOutWidth * kBpaReducible;
        amount = extra < 0.0 ? kBpaMinimum : kBpaMinimum + extra;
    }
    m_basicPersonalAmount = RoundToCents(amount);  // the worksheet's result, a shown amount
    fld_300 = prorate(m_creditDays, m_daysInYear) * m_basicPersonalAmount;
}

void TaxData_T1New::CalculateLine301ByWorkSheet()
{
    m_ws30100.SetAgeParameter(kAgeAmountMax, kAgeAmountThreshold, kAgeAmountRate, m_residentDays,
                              m_bankruptDays, IsAgeNotUnder65(), getNetIncForCredit());
    m_ws30100.Calculate();
    fld_301 = m_ws30100.amount();
}

double TaxData_T1New::CalculateAgeAmount(bool eligible, double netIncome, int days, int daysInYear,
                                         double maxAmount, double threshold, double rate)
{
    return CWSAgeAmtData::ageAmount(eligible, netIncome, days, daysInYear, maxAmount, threshold,
                                    rate);
}

void TaxData_T1New::CalculateAdoptionAmount()
{
    fld_313 = m_wsAdoption.CalcResult(kAdoptionMaxPerChild);
}

void TaxData_T1New::CalculateLine316ByWorkSheet()
{
    fld_316 = m_ws31600.Calculate(m_under18, int(m_bankruptDays), int(m_daysInYear));
}

void TaxData_T1New::CalculateLine318ByWorkSheet()
{
    const double p = prorate(m_residentDays, m_daysInYear);
    const DependantInfoStruct* deps = GetDepInfo();
    double total = 0.0;
    for (CWSDisabilityTransferAmtData& ws : m_ws318Dep) {
        ws.SetF5848Parameter(kDisabilityBase * p, kDisabilitySupplementMax * p,
                             kDisabilityCareBase * p);
        int index = ws.fld_depIndex;
        if (deps) {
            deps->ValidateAndCorrectDepIndex(index);
            const _OneDependantInfoStru* d = deps->dependant(index);
            if (d)
                ws.fld_under18 = d->age() < 18 ? 1 : 0;
        } else {
            index = 0;
        }
        ws.fld_depIndex = index;
        ws.Calculate();
        total += ws.amount();
    }
    fld_318 = total * prorate(m_bankruptDays, m_daysInYear);
}

double TaxData_T1New::GetMedExpForLine330(double attendantCap, double attendantCapAtDeath,
                                          double vanCap, double movingCap) const
{
    const _MedExpInfoStruct& m = m_medExpInfo;
    const bool uncapped = m.fld_disabled_nodisablityclaim != 0;
    const double ownAttendantCap = m_deceased ? attendantCapAtDeath : attendantCap;
    auto attendant = [uncapped](double amount, double cap) {
        return uncapped ? amount : std::min(amount, cap);
    };

    double total = attendant(m.fld_medexp_attcare, ownAttendantCap) + std::min(m.fld_medexp_van, vanCap)
        + std::min(m.fld_medexp_move, movingCap) + m.fld_medexp_other + fld_ws_medexp_fromslip;
    // A spouse who cannot be claimed keeps the stored expenses, which count for nothing.
    if (CanClaimSpouse())
        total += attendant(m.fld_medexp_attcare_spouse, attendantCap) + std::min(m.fld_medexp_van_spouse, vanCap)
            + std::min(m.fld_medexp_move_spouse, movingCap) + m.fld_medexp_other_spouse;

    const DependantInfoStruct* deps = GetDepInfo();
    if (!deps)
        return total;
    const int count = std::min(m.fld_nDepNum, int(m.deps.size()));
    for (int i = 0; i < count; ++i) {
        const _OneDependantInfoStru* d = deps->dependant(i + 1);
        if (!d || !d->isInUse() || !d->IsMedExpForLine330())
            continue;
        const OneDepMedExpInfoStruct& e = m.deps[size_t(i)];
        total += attendant(e.fld_medexp_attcare, attendantCap) + std::min(e.fld_medexp_van, vanCap)
            + std::min(e.fld_medexp_move, movingCap) + e.fld_medexp_other;
    }
    return total;
}

double TaxData_T1New::GetMedExpForLine330() const
{
    return GetMedExpForLine330(kAttendantCareCap, kAttendantCareCapAtDeath, kVanAdaptationCap,
                               kMovingCap);
}

double TaxData_T1New::GetMedExpForLine331(double rate, double threshold, double maxClaim,
                                          double attendantCap, double vanCap,
                                          double movingCap) const
{
    const DependantInfoStruct* deps = GetDepInfo();
    if (!deps)
        return 0.0;
    const _MedExpInfoStruct& m = m_medExpInfo;
    const bool uncapped = m.fld_disabled_nodisablityclaim != 0;
    const int count = std::min(m.fld_nDepNum, int(m.deps.size()));
    double total = 0.0;
    for (int i = 0; i < count; ++i) {
        const _OneDependantInfoStru* d = deps->dependant(i + 1);
        if (!d || !d->isInUse() || d->IsMedExpForLine330())
            continue;
        const OneDepMedExpInfoStruct& e = m.deps[size_t(i)];
        const double expenses = std::min(e.fld_medexp_van, vanCap)
            + (uncapped ? e.fld_medexp_attcare : std::min(e.fld_medexp_attcare, attendantCap))
            + std::min(e.fld_medexp_move, movingCap) + e.fld_medexp_other;
        total += CWSMedicalExpAdjustmentData::claimFor(expenses, d->netIncome, threshold, rate,
                                                       maxClaim);
    }
    return total;
}

double TaxData_T1New::GetMedExpForLine331(double rate, double threshold, double maxClaim) const
{
    return GetMedExpForLine331(rate, threshold, maxClaim, kAttendantCareCap, kVanAdaptationCap,
                               kMovingCap);
}

void TaxData_T1New::CalculateLine330ByWorkSheet()
{
    fld_33099 = std::max(0.0, GetMedExpForLine330());
}

void TaxData_T1New::CalculateLine331ByWorkSheet()
{
    fld_33199 = std::max(0.0, GetMedExpForLine331(kMedicalRate, kMedicalThreshold, 0.0));
}

void TaxData_T1New::CalculateLine314ByWorkSheet()
{
    m_ws31400.Calculate();
    // A negative adjustment on the chart may not turn into a negative credit.
    fld_314 = std::clamp(m_ws31400.fld_ws314_A.value(), 0.0, kPensionAmountCap);
}

void TaxData_T1New::CalculateField338AndField410_414()
{
    CalculateLine300ByWorkSheet();
    CalculateLine301ByWorkSheet();

    // Line 30499: infirm children under 18; a typed number may only lower it,
    // never below none.
    const DependantInfoStruct* deps = GetDepInfo();
    const int infirmChildren = deps ? deps->GetDepChildrenNumberBetweenAges_Infirm(0, 17) : 0;
    if (!fld_ws_30499_overwrite.isChecked() || fld_30499 > infirmChildren)
        fld_30499 = infirmChildren;
    fld_30499.floorAtZero();
    fld_30500 = prorate(m_creditDays, m_daysInYear) * fld_30499 * kCaregiverChildAmount;

    CalculateAdoptionAmount();
    CalculateLine316ByWorkSheet();
    CalculateLine318ByWorkSheet();
    CalculateLine330ByWorkSheet();
    CalculateLine331ByWorkSheet();

    fld_T1F23600 = std::max(0.0, fld_T1F23600.value());
    fld_T1F23600_threshold = fld_T1F23600 * kMedicalRate;
    fld_330_a = std::min(fld_T1F23600_threshold.value(), kMedicalThreshold);
    fld_330_b = std::max(0.0, fld_33099 - fld_330_a);
    fld_332 = std::max(0.0, fld_330_b + fld_33199);  // line 33200

    fld_319.floorAtZero();

    if (getMainTaxProvince() != PROV_QC) {
        fld_31205 = 0.0;
        fld_31210 = 0.0;
        fld_31215 = 0.0;
    } else {
        fld_31205.capAt(kQppEmploymentCap);
    }

    fld_CAN_emp_amt.capAt(kCanadaEmploymentAmountCap);                    // line 31260
    fld_31220 = fld_ws_b31220.isChecked() ? kFirefighterAmount : 0.0;
    fld_31240 = fld_ws_b31240.isChecked() ? kSearchRescueAmount : 0.0;
    fld_31270.floorAtZero();
    fld_31270.capAt(kHomeBuyersAmountCap);

    fld_After_F30500 = fld_300 + fld_301 + fld_303 + fld_30400 + fld_30425 + fld_30450 + fld_30500;
    fld_After_F30500_1 = fld_After_F30500.value();

    fld_31350.floorAtZero();
    fld_31350.capAt(kDigitalNewsCap);
    // Line 32400 comes from its worksheet; a negative transfer there is none.
    fld_324 = std::max(0.0, m_ws32400.Calculate(prorate(m_creditDays, m_daysInYear)));

    fld_after_31350 = fld_308 + fld_308_rc269 + fld_310 + fld_312 + fld_317 + fld_31220
        + fld_31240 + fld_CAN_emp_amt + fld_31285 + fld_31270 + fld_313 + fld_31350;
    fld_after_31400 = fld_After_F30500 + fld_after_31350 + fld_314;
    fld_after_31800 = creditsThrough31800();
    fld_after_32600 = fld_after_31800 + fld_319 + fld_323 + fld_324 + fld_326;

    fld_335 = fld_after_32600 + fld_332;  // line 33500
    fld_338 = kCreditRate * fld_335;      // line 33800
}

double TaxData_T1New::creditsThrough31800() const
{
    return fld_300 + fld_301 + fld_303 + fld_30400 + fld_30425 + fld_30450 + fld_30500 + fld_308 + fld_308_rc269
        + fld_310 + fld_312 + fld_317 + fld_31220 + fld_31240 + fld_CAN_emp_amt + fld_31285 + fld_31270 + fld_313
        + fld_31350 + fld_314 + fld_316 + fld_318;
}

void TaxData_T1New::CalculateField350()
{
    fld_350 = std::max(0.0, fld_338 + fld_349);  // line 35000
    fld_350Maybe = fld_350.value();
}
