// The Northwest Territories lines of the return summary: the Schedule 2 and 11
// lines, under the names every province shares.
#include "NTTaxManager.h"
#include "ProvSummary.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"

void NTTaxManager::writeSummaryBlock(CTaxData_Form& summary)
{
    ProvSummary::schedule2(summary, ntSch2());
    ProvSummary::schedule11(summary, ntSch11(), "fld_3", "fld_4");
}
