#include "ProvSchedule11.h"
#include "t1206/TaxData_T1206New.h"

namespace ProvSchedule11 {

double incomeForLimit(double taxableIncome, double provincialTax, double firstBracketTop, double lowestRate,
                      const TaxData_T1206New* t1206)
{
    double income = ProvChecks::exceeds(taxableIncome, firstBracketTop) ? provincialTax / lowestRate : taxableIncome;
    if (t1206)
        income += t1206->fld_ProvTOSITaxInc.value();
    return income;
}

} // namespace ProvSchedule11
