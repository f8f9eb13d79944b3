// The Nunavut lines of the return summary: the Schedule 2 and 11 lines, under
// the names every province shares.
#include "NUTaxManager.h"
#include "ProvSummary.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"

void NUTaxManager::writeSummaryBlock(CTaxData_Form& summary)
{
    ProvSummary::schedule2(summary, nuSch2());
    ProvSummary::schedule11(summary, nuSch11(), "fld_5916", "fld_5918");
}
