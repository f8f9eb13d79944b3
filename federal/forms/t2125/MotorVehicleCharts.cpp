#include "MotorVehicleCharts.h"
#include "Money.h"
#include <algorithm>

using namespace MotorVehicle2024;

double MotorVehicleCharts::calculate()
{
    // Chart B: interest within the daily limit.
    if (IsZeroAmount(dailyInterestLimit))
        dailyInterestLimit = kDailyInterestLimit;
    interestLimit = dailyInterestLimit * interestDays;
    availableInterest = std::max(0.0, std::min(interestPaid.value(), interestLimit.value()));
    interest = availableInterest.value();                                         // line 4

    // Chart C: eligible leasing cost.
    const double withTax = salesTaxRate / 100.0 + 1.0;
    leaseCostBase = kLeaseCostBase;
    listPriceCompared = IsZeroAmount(leaseDays) ? 0.0 : std::max(withTax * kLeaseCostBase, listPrice.value());
    line24 = listPriceCompared * kLeaseListPriceShare;                           // line 24
    monthlyLeaseLimit = kMonthlyLeaseLimit;
    line25 = withTax * kMonthlyLeaseLimit * leaseDays / kDaysPerMonth;           // line 25
    line21Copy = leasePaidBefore.value();
    line26 = line25 - line21Copy;                                                // line 26
    capitalCostLimit = kCapitalCostLimit;
    line27 = div(withTax * kCapitalCostLimit * leaseCharges, line24, 0.0);       // line 27
    line28 = std::max(0.0, std::min(line26.value(), line27.value()));            // line 28
    leasing = line28.value();                                                    // line 8

    // Chart A
    totalExpenses = fuel + interest + insurance + licence + maintenance + leasing + electricity + other1 + other2;  // line 12
    businessKm.floorAtZero();
    totalKm.floorAtZero();
    // Business kilometres above the total count as all of them.
    const double businessShare = IsPositiveAmount(totalKm) ? std::min(1.0, businessKm / totalKm) : 0.0;
    businessPart = totalExpenses * businessShare;                                // line 13
    allowable = businessPart + parking + extraInsurance;                         // line 16
    return allowable;
}
