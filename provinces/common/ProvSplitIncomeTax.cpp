/*
 * Passes a form 428's amounts through the person's T1206 and reads the split-income tax back;
 * without a T1206 the caller gets 0 or its own tax line.
 */
#include "ProvSplitIncomeTax.h"
#include "t1206/TaxData_T1206New.h"

namespace ProvSplitIncomeTax {

double beforeCredits(const TaxData_T1206New* t1206)
{
    return t1206 ? t1206->fld_prov_splittax_b4_credit.value() : 0.0;
}

double taxToUse(TaxData_T1206New* t1206, const FromForm428& form428)
{
    if (!t1206)
        return form428.taxLine;
    // All four go in before CalculateProvincial, whose result is read below.
    t1206->fld_F5844 = form428.disability;
    t1206->fld_F5848 = form428.disabilityTransfer;
    t1206->fld_20_a = form428.foreignTaxCredit;
    t1206->fld_linefrom_provtax = form428.taxLine;
    t1206->CalculateProvincial();
    return t1206->fld_prov_splitax.value();
}

} // namespace ProvSplitIncomeTax
