// The Newfoundland and Labrador block of the return summary.
#include "NLTaxManager.h"
#include "ProvSummary.h"
#include "TaxData_NL_Tax.h"

using namespace ProvSummary;

void NLTaxManager::writeOwnSummaryLines(CTaxData_Form& summary)
{
    if (TaxData_NL_Tax* f = nl428()) {
        writeCommonSummaryLines(summary, *f);
        copy(summary, *f, {{"fld_5820", "fld_infirmdep_amount"}, {"fld_5840", "fld_caregiver"}});
        setZero(summary, {"fld_6177", "fld_6178", "fld_6179", "fld_6180"});
        copy(summary, *f, {{"fld_6175", "fld_6175"}});
    }
}
