// The Northwest Territories lines of the return summary: the Schedule 2 and 11
// lines, under the names every province shares.
#include "NTTaxManager.h"
#include "ProvSummary.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"

void NTTaxManager::UpdateT1KST2203(TaxData_T1KSNew* t1ks, TaxData_T2203*, TaxData_Sch5*, TaxData_Sch9*)
{
    CTaxData_Form* summary = ProvSummary::form(t1ks);
    if (!summary)
        return;
    ProvSummary::schedule2(*summary, ntSch2());
    ProvSummary::schedule11(*summary, ntSch11(), "fld_3", "fld_4");
}
