#include "CTaxData_T2222.h"
#include "DateUtil.h"
#include "Money.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include <algorithm>

using namespace FederalFigures::T2222;

namespace {

// A negative count or amount counts as 0; the checks name it.
double counted(double v)
{
    return std::max(0.0, v);
}

// Chart B: the lowest of columns 3, 4 and 5.
double lowestOf(const CTaxData_T2222::Trip& trip)
{
    return std::min({counted(trip.col3), counted(trip.col4), counted(trip.col5)});
}

} // namespace

int CTaxData_T2222::Calculate01()
{
    calculateResidency();
    calculateChartA();
    calculateTravel();
    fld_Residency_Deduction_1 = fld_Residency_Deduction;                    // line 17
    fld_Travel_Deduction_1 = fld_Travel_Deduction;                          // line 18
    fld_Total_Deduction = fld_Residency_Deduction_1 + fld_Travel_Deduction_1;  // line 19
    return 0;
}

void CTaxData_T2222::calculateResidency()
{
    // No zone holds more days than the year has.
    const double daysInYear = GetDaysInYear(kTaxYear);
    for (CNumberField* days : {&fld_ZoneA_Days, &fld_ZoneA_AddDays, &fld_ZoneB_Days, &fld_ZoneB_AddDays})
        days->capAt(daysInYear);

    fld_ZoneA_BasicAmt = counted(fld_ZoneA_Days) * kZoneADailyAmount;      // line 1
    fld_ZoneA_AddAmt = counted(fld_ZoneA_AddDays) * kZoneADailyAmount;     // line 2
    fld_6749 = fld_ZoneA_BasicAmt + fld_ZoneA_AddAmt;                      // line 3
    fld_ZoneA_Final = std::max(0.0, fld_6749 - fld_6757);                  // line 5
    fld_ZoneA_Final1 = fld_ZoneA_Final;
    fld_ZoneB_BasicAmt = counted(fld_ZoneB_Days) * kZoneBDailyAmount;      // line 6
    fld_ZoneB_AddAmt = counted(fld_ZoneB_AddDays) * kZoneBDailyAmount;     // line 7
    fld_6752 = fld_ZoneB_BasicAmt + fld_ZoneB_AddAmt;                      // line 8
    fld_ZoneB_Final = std::max(0.0, fld_6752 - fld_6759);                  // line 10
    fld_Zone_total = fld_ZoneA_Final + fld_ZoneB_Final;                    // line 11
    // A net loss leaves no room for the deduction, never a negative one.
    fld_Line236_Partial = std::max(0.0, fld_Line236 * kResidencyCapRate);  // line 12
    fld_Residency_Deduction = std::min(fld_Zone_total.value(), fld_Line236_Partial.value());  // line 13
}

void CTaxData_T2222::calculateChartA()
{
    // Row C: what each individual's travel allows in all (informational; the
    // claim is made in column 3 of Chart B).
    for (Individual& who : individuals) {
        double total = 0.0;
        for (const CFloatField& amount : who.amount)
            total += amount;
        who.total = total;
    }
}

void CTaxData_T2222::calculateTravel()
{
    double zoneA = 0.0;
    double zoneB = 0.0;
    for (Trip& trip : trips) {
        const double lowest = lowestOf(trip);
        trip.col6 = trip.zone.value() == kZoneA ? lowest : 0.0;
        trip.col7 = trip.zone.value() == kZoneB ? lowest : 0.0;
        zoneA += trip.col6;
        zoneB += trip.col7;
    }
    fld_A_total = zoneA;                                                  // line (A)
    fld_B_total = zoneB;                                                  // line (B)
    fld_6754 = fld_A_total;                                               // line 14
    fld_6756 = fld_B_total;                                               // line 15, before the half
    fld_6756_after = fld_6756 * kZoneBTravelRate;                         // line 15
    fld_Travel_Deduction = fld_6754 + fld_6756_after;                     // line 16
}

int CTaxData_T2222::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    const double daysInYear = GetDaysInYear(kTaxYear);
    const char* tooManyDays = "Total number of days lived in northern zone cannot be greater than 365/366 days.";
    if (ExceedsAmount(fld_ZoneA_Days, daysInYear))
        messages.push_back(tooManyDays);
    if (ExceedsAmount(fld_ZoneB_Days, daysInYear))
        messages.push_back(tooManyDays);
    if (ExceedsAmount(fld_ZoneB_Days + fld_ZoneA_Days, daysInYear))
        messages.push_back(tooManyDays);
    const struct
    {
        const CNumberField& days;
        int line;
    } dayLines[] = {{fld_ZoneA_Days, 1}, {fld_ZoneA_AddDays, 2}, {fld_ZoneB_Days, 6}, {fld_ZoneB_AddDays, 7}};
    for (const auto& d : dayLines)
        if (d.days.value() < 0.0)
            messages.push_back(QStringLiteral("Line %1 of T2222: the number of days cannot be negative; it counts as 0.")
                                   .arg(d.line));
    if (IsZeroAmount(fld_6749) && IsNonZeroAmount(fld_6757))
        messages.push_back("Field 6757 cannot be claimed if field 6749 is zero.");
    if (IsZeroAmount(fld_6752) && IsNonZeroAmount(fld_6759))
        messages.push_back("Field 6759 cannot be claimed if field 6752 is zero.");
    for (const Individual& who : individuals) {
        double total = 0.0;
        for (const CFloatField& amount : who.amount)
            total += amount;
        if (ExceedsAmount(total, kStandardTravelAmount)) {
            messages.push_back(withFigures(QStringLiteral("The total of row B for an individual in Chart A of T2222 "
                                                          "cannot be more than ${travelAmount}."),
                                           {{"travelAmount", kStandardTravelAmount}}));
            break;
        }
    }
    for (int n = 1; n <= kTrips; ++n) {
        const Trip& trip = trips[n - 1];
        if (trip.col3.value() < 0.0 || trip.col4.value() < 0.0 || trip.col5.value() < 0.0)
            messages.push_back(
                QStringLiteral("Trip %1 in Chart B of T2222: an amount in columns 3 to 5 cannot be negative; it counts as 0.")
                    .arg(n));
    }
    return int(messages.size() - before);
}
