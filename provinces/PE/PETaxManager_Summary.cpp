// The Prince Edward Island block of the return summary.
#include "PETaxManager.h"
#include "ProvSummary.h"
#include "TaxData_PE_Tax.h"

using namespace ProvSummary;

void PETaxManager::writeOwnSummaryLines(CTaxData_Form& summary)
{
    if (TaxData_PE_Tax* f = pe428()) {
        writeCommonSummaryLines(summary, *f);
        // Each pair gives the summary's field first and the PE428 field second: fld_6339 takes
        // fld_63370. The second must match a name from TaxData_PE_Tax::registerFields, so rename
        // both together.
        copy(summary, *f,
             {{"fld_5820", "fld_infirmdep_amount"}, {"fld_5840", "fld_caregiver"}, {"fld_5850", "fld_5850"},
              {"fld_6099", "fld_6099"}, {"fld_6338", "fld_6338"}, {"fld_6339", "fld_63370"},
              {"fld_6340", "fld_63390"}, {"fld_6341", "fld_63410"}, {"fld_6342", "fld_6342"}});
    }
}
