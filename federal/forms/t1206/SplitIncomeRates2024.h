#pragma once
#include "Nationforms.h"

// The 2024 provincial and territorial rates of the split-income forms, one row
// per province (fractions). T1206 Part 3 works the provincial tax on split
// income with the first four; RC359 taxes an excess EPSP amount at the last.
// Quebec and "no province" have no provincial tax on split income.
struct ProvinceSplitIncomeRates
{
    double splitIncome;            // T1206 line 32: the top rate (Ontario's with its surtax built in)
    double lowest;                 // T1206 lines 33B and 37: the lowest rate
    double eligibleDividend;       // T1206 line 41: dividend tax credit rate, eligible dividends
    double otherDividend;          // T1206 line 44: the rate for other than eligible dividends
    double excessEpsp;             // RC359 line 9: 33% federal plus the top provincial rate
};

namespace SplitIncomeRates2024 {

// The row of an ENUMTYPE_PROVINCE. A number outside 0 to 13 (a damaged file
// can hold any) gets the row of no province.
NATIONFORMS_EXPORT const ProvinceSplitIncomeRates& forProvince(int province);

} // namespace SplitIncomeRates2024
