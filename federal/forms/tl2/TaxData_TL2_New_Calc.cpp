// The TL2 claim: the trip logs' column totals, then claim lines 1 to 12.
#include "TaxData_TL2_New.h"
#include <algorithm>

namespace {
constexpr double kMealRate = 0.5;          // Part 2A meals
constexpr double kLongHaulMealRate = 0.8;  // Part 2B meals of long-haul truck drivers

double total(const TaxData_TL2_New::TripLog& log, CFloatField TaxData_TL2_New::TripRow::*column)
{
    double sum = 0.0;
    for (const auto& row : log)
        sum += (*row).*column;
    return sum;
}
} // namespace

long TaxData_TL2_New::Calculate01()
{
    fld_meal_exp = total(m_part2A, &TripRow::mealCost);                    // (i)
    fld_lodge_exp = total(m_part2A, &TripRow::lodgingCost);                // (ii)
    fld_part2B_meal_exp = total(m_part2B, &TripRow::mealCost);             // (iii)
    fld_part2B_lodge_exp = total(m_part2B, &TripRow::lodgingCost);         // (iv)
    fld_8523 = fld_meal_exp;                                               // line 1
    fld_3 = std::max(0.0, fld_8523 - fld_after_8523);                      // line 3, before the rate
    fld_meal1 = fld_3 * kMealRate;                                         // line 3
    fld_8528 = fld_part2B_meal_exp;                                        // line 4
    fld_6 = std::max(0.0, fld_8528 - fld_after_8528);                      // line 6, before the rate
    fld_meal2 = fld_6 * kLongHaulMealRate;                                 // line 6
    fld_7 = fld_lodge_exp;                                                 // line 7
    fld_8 = fld_part2B_lodge_exp;                                          // line 8
    fld_9 = fld_7 + fld_8;                                                 // line 9
    fld_9200 = std::max(0.0, fld_9 - fld_before_9200);                     // line 11
    fld_total = fld_meal1 + fld_meal2 + fld_9200;                          // line 12
    return 0;
}
