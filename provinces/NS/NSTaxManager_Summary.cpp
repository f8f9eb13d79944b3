// The Nova Scotia figures of the return summary.
#include "NSTaxManager.h"
#include "ProvSummary.h"
#include "TaxData_NS_Tax.h"

using namespace ProvSummary;

void NSTaxManager::writeOwnSummaryLines(CTaxData_Form& summary)
{
    if (TaxData_NS_Tax* f = ns428()) {
        writeCommonSummaryLines(summary, *f);
        copy(summary, *f,
             {{"fld_5820", "fld_infirmdep_amount"}, {"fld_5840", "fld_caregiver"}, {"fld_6099", "fld_6099"},
              {"fld_6195", "fld_6195"}, {"fld_6197", "fld_6197"}, {"fld_6199", "fld_6199"}});
    }
}
