#pragma once

// The 2024 figures of the northern residents deductions (T2222). Checked against
// the agency's line 25500 pages for 2024 (residency amounts a day, standard
// travel amount) and the 2024 Form T2222.
namespace T2222Amounts2024 {

constexpr double kZoneADailyAmount = 11.00;  // lines 1 and 2, each a day
constexpr double kZoneBDailyAmount = 5.50;   // lines 6 and 7: half of Zone A's
constexpr double kResidencyCapRate = 0.20;   // line 12: 20% of net income
constexpr double kZoneBTravelRate = 0.50;    // line 15: half of the Zone B trips
// The standard travel amount: at most 1,200 for each individual for all trips
// of the year, shared among those who claim it (Chart A).
constexpr double kStandardTravelAmount = 1200.0;

}
