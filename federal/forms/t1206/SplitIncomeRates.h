#pragma once
#include "Nationforms.h"

// The provincial and territorial rates of the split-income forms, one row per
// province (fractions). T1206 Part 3 works the provincial tax on split income
// with the first four; RC359 taxes an excess EPSP amount at the last.
struct ProvinceSplitIncomeRates
{
    double splitIncome;            // T1206 line 32: the top rate (Ontario's with its surtax built in)
    double lowest;                 // T1206 lines 33B and 37: the lowest rate
    double eligibleDividend;       // T1206 line 41: dividend tax credit rate, eligible dividends
    double otherDividend;          // T1206 line 44: the rate for other than eligible dividends
    double excessEpsp;             // RC359 line 9: 33% federal plus the top provincial rate
};

// Each province's row stands in its plug-in's figures header; the plug-in hands
// it over through the entry below when it is loaded, so this library holds only
// the federal rows: Quebec and "no province" have no provincial tax on split
// income here.
namespace SplitIncomeRates {

// The row of an ENUMTYPE_PROVINCE: the one its plug-in handed over, Quebec's
// federal row, else (no province, a province whose plug-in is not loaded, a
// number a damaged file holds) the row of no province.
NATIONFORMS_EXPORT ProvinceSplitIncomeRates forProvince(int province);

// Keeps a plug-in's row for its province (any thread; a number outside 1 to 13
// but Quebec is ignored).
NATIONFORMS_EXPORT void provide(int province, const ProvinceSplitIncomeRates& rates);

} // namespace SplitIncomeRates

// The second entry a province plug-in exports, unmangled, beside GetTaxManager:
//   extern "C" Q_DECL_EXPORT const ProvinceSplitIncomeRates* GetSplitIncomeRates();
// The loader hands the row to SplitIncomeRates::provide; a plug-in without it
// leaves its province on the row of no province.
using GetSplitIncomeRatesFunc = const ProvinceSplitIncomeRates* (*)();
constexpr const char* kGetSplitIncomeRatesSymbol = "GetSplitIncomeRates";

// Defines a plug-in's entry for its row: QL_EXPORT_SPLIT_INCOME_RATES(OntarioFigures::kSplitIncomeRates)
#define QL_EXPORT_SPLIT_INCOME_RATES(rates)                                   \
    extern "C" Q_DECL_EXPORT const ProvinceSplitIncomeRates* GetSplitIncomeRates() \
    {                                                                         \
        return &(rates);                                                      \
    }
