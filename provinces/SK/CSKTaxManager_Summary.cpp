// The Saskatchewan lines of the return summary.
#include "CSKTaxManager.h"
#include "ProvSummary.h"
#include "TaxData_SK_Tax.h"

using namespace ProvSummary;

// Without an SK428 this writes nothing, not even the zeros.
void CSKTaxManager::writeOwnSummaryLines(CTaxData_Form& summary)
{
    if (TaxData_SK_Tax* f = sk428()) {
        writeCommonSummaryLines(summary, *f);
        // In each pair the summary's field comes first and the SK428 field second: fld_5820
        // receives fld_infirmdep_amount, and fld_5840 receives fld_caregiver.
        copy(summary, *f,
             {{"fld_5820", "fld_infirmdep_amount"}, {"fld_5821", "fld_5821"}, {"fld_5822", "fld_5822"},
              {"fld_5840", "fld_caregiver"}, {"fld_6370", "fld_6370"}, {"fld_6355", "fld_6355"},
              {"fld_6368", "fld_6368"}, {"fld_6374", "fld_6374"}});
        setZero(summary, {"fld_5860", "fld_6360", "fld_6361", "fld_6362", "fld_6363"});
    }
}
