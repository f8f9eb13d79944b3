#pragma once
#include "ProvCreditAmounts.h"

class CProvincialTaxManager;
class TaxData_T1New;

// What every provincial Schedule 2 (amounts transferred from the spouse) takes
// from the person's return before it is worked, read once for all provinces.
struct ProvSchedule2Inputs
{
    bool canClaim = false;          // married or common-law, widowed in the year, or apart less than 90 days
    bool spouse65OrOver = false;
    bool spouseNotUnder18 = true;   // picks the cap of the disability amount
    double spouseNetIncome = 0.0;   // for the spouse's age amount
    double spouseAgeAmount = 0.0;   // line 1: the province's age amount on it, over a full year
    double spouseTaxableIncome = 0.0;  // line 6: by the province's brackets (its lowest rate above the first)
    double spouseTax = 0.0;         // the spouse's provincial tax on taxable income
    bool mayEnterAgeAmount = false;  // the spouse immigrated or emigrated, return not coupled: line 1 may be typed

    // `manager` is the person's own province manager (its brackets).
    static ProvSchedule2Inputs fromReturn(const TaxData_T1New& t1, CProvincialTaxManager& manager,
                                          const ProvCreditAmounts& amounts);
};
