/*
 * Works out a province's credit amounts from its figures in ProvCreditAmounts and the person's
 * circumstances in ProvReturnFacts. Nothing is kept here between calls: where a line has a
 * worksheet, the caller owns it, and the function sets its parameters, runs it and reads the
 * amount back. Several functions scale the dollar limits with toCanada going in and the finished
 * amount or total with toPeriod coming out. The eligible-dependant worksheet has to be calculated
 * before caregiver, which reads its index and amount.
 */
#include "Prov428Credits.h"
#include "CreditWorksheets.h"
#include "Dependants.h"
#include "ProvCreditWorksheets.h"
#include <algorithm>

namespace Prov428Credits {

double basicPersonal(const ProvCreditAmounts& a, const ProvReturnFacts& f)
{
    return f.toBasic(a.basicPersonal);
}

double ageAmount(CWSAgeAmtData& ws, const ProvCreditAmounts& a, const ProvReturnFacts& f)
{
    // The day counts go into the worksheet itself, so the result is returned without toPeriod;
    // adding it would prorate the amount twice.
    ws.SetAgeParameter(a.ageMax, a.ageThreshold, a.ageRate, f.daysInCanada, f.daysPeriod, f.age65OrOver,
                       f.netIncomeForCredit);
    ws.Calculate();
    return ws.amount();
}

double spouseAmount(const ProvCreditAmounts& a, const ProvReturnFacts& f, bool claimed, double spouseNetIncome,
                    double& baseOut)
{
    // Set before the early return, so the caller gets 0 rather than an old base when nothing is
    // claimed.
    baseOut = 0.0;
    if (!claimed || (!f.hasSpouse && !f.maritalChange))
        return 0.0;
    baseOut = f.toCanada(a.spouseBase);
    // If the day shares change nothing, a base of 10,000, a maximum of 9,000 and a net income of
    // 3,000 give 7,000; a net income of 500 gives 9,500, cut to 9,000.
    const double amount = std::max(0.0, baseOut - spouseNetIncome);
    return f.toPeriod(std::min(f.toCanada(a.spouseMax), amount));
}

double eligibleDependantWorksheet(CWSDepAmtData& ws, const ProvCreditAmounts& a, const ProvReturnFacts& f,
                                  const DependantInfoStruct* dependants)
{
    ws.setDependants(dependants);
    ws.SetParameter(f.toCanada(a.dependantBase), f.toCanada(a.dependantMax));
    ws.Calculate();
    return ws.amount();
}

double caregiver(CWSInfirmDepAmtData* worksheets, int count, const CWSDepAmtData& eligibleDependant,
                 const ProvCreditAmounts& a, const ProvReturnFacts& f, const DependantInfoStruct* dependants,
                 const CaregiverSpouse* spouse)
{
    double total = 0.0;
    for (int i = 0; i < count; ++i) {
        CWSInfirmDepAmtData& ws = worksheets[i];
        ws.setDependants(dependants);
        const bool forSpouse = ws.fld_depIndex == CWSInfirmDepAmtData::kSpouse;
        // Index 0 names no one. The worksheet still runs through the ordinary branch below, so its
        // stored results are refreshed too.
        if (forSpouse && !spouse)
            ws.fld_depIndex = 0;
        if (forSpouse && spouse) {
            ws.SetParameterAndF5816Info(f.toCanada(a.caregiverBase), f.toCanada(a.caregiverMax),
                                        CWSInfirmDepAmtData::kSpouse, spouse->spouseAmount);
            ws.setSpouseNetIncome(spouse->netIncome);
        } else {
            ws.SetParameterAndF5816Info(f.toCanada(a.caregiverBase), f.toCanada(a.caregiverMax),
                                        eligibleDependant.fld_depIndex, eligibleDependant.amount());
        }
        ws.Calculate();
        total += ws.amount();
    }
    // The period share is taken once, on the sum, since the worksheets work with unprorated
    // claims.
    return f.toPeriod(total);
}

double adoption(DataWSAdoptionExpense& ws, const ProvCreditAmounts& a) { return ws.CalcResult(a.adoptionMax); }

double pensionAmount(const ProvCreditAmounts& a, double line31400) { return std::min(a.pensionMax, line31400); }

double disabilitySelf(CWSDisabilityAmtData& ws, const ProvCreditAmounts& a, const ProvReturnFacts& f)
{
    // Set even when nothing is claimed, so the worksheet holds the current figures before the
    // early return.
    ws.SetF5844Parameter(a.disabilitySupplement, a.disabilityCareBase, f.under18);
    if (!ws.fld_ws5844_claim.isChecked())
        return 0.0;
    ws.Calculate();
    return f.toPeriod(a.disabilityBase + ws.supplement());
}

double disabilityTransfer(CWSDisabilityTransferAmtData* worksheets, int count, const ProvCreditAmounts& a,
                          const ProvReturnFacts& f, const DependantInfoStruct* dependants)
{
    double total = 0.0;
    for (int i = 0; i < count; ++i) {
        CWSDisabilityTransferAmtData& ws = worksheets[i];
        ws.SetF5848Parameter(f.toCanada(a.disabilityBase), f.toCanada(a.disabilitySupplement),
                             f.toCanada(a.disabilityCareBase));
        // A local copy is checked, and the worksheet's index is then overwritten with the accepted
        // one, or with 0 when no dependant is found.
        int index = ws.fld_depIndex;
        const _OneDependantInfoStru* d = nullptr;
        if (dependants && dependants->ValidateAndCorrectDepIndex(index))
            d = dependants->dependant(index);
        ws.fld_depIndex = d ? index : 0;
        ws.fld_under18 = d && d->age() < 18 ? 1 : 0;
        ws.Calculate();
        total += ws.amount();
    }
    return f.toPeriod(total);
}

double medicalThreshold(const ProvCreditAmounts& a, double netIncome)
{
    // At a rate of 0.03 and a cap of 2,500, an income of 50,000 gives 1,500, and 100,000 gives
    // 3,000, held to 2,500.
    const double share = a.medicalRate * netIncome;
    return share < 0.0 ? 0.0 : std::min(share, a.medicalCap);
}

double donationCreditLow(const ProvCreditAmounts& a, double firstPart) { return a.donationLowRate * firstPart; }

double donationCreditHigh(const ProvCreditAmounts& a, double rest) { return a.donationHighRate * rest; }

double dividendCredit(CWSDividendTaxCreditData& ws, const ProvCreditAmounts& a)
{
    // The rate for other dividends comes first; both are plain numbers, so swapping them would
    // still compile.
    ws.SetParameter(a.dividendOtherRate, a.dividendEligibleRate);
    ws.Calculate();
    return ws.credit();
}

} // namespace Prov428Credits

namespace Prov428Credits {

double dependantWorksheets(CWSInfirmDepAmtData* worksheets, int count, double base, double max,
                           int eligibleDepIndex, double eligibleDepAmount, const ProvReturnFacts& f,
                           const DependantInfoStruct* dependants)
{
    double total = 0.0;
    for (int i = 0; i < count; ++i) {
        worksheets[i].setDependants(dependants);
        // Each worksheet receives the same eligible-dependant index and amount, so that claim must
        // be final before this loop runs.
        worksheets[i].SetParameterAndF5816Info(f.toCanada(base), f.toCanada(max), eligibleDepIndex, eligibleDepAmount);
        worksheets[i].Calculate();
        total += worksheets[i].amount();
    }
    return f.toPeriod(total);
}

} // namespace Prov428Credits
