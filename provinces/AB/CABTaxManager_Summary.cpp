// The Alberta figures of the return summary.
#include "CABTaxManager.h"
#include "ProvSummary.h"
#include "TaxData_AB_Tax.h"

using namespace ProvSummary;

void CABTaxManager::writeOwnSummaryLines(CTaxData_Form& summary)
{
    if (const TaxData_AB_Tax* f = ab428()) {
        writeCommonSummaryLines(summary, *f);
        copy(summary, *f, {{"fld_5820", "fld_5820"}, {"fld_5840", "fld_5840"}});
        setZero(summary, {"fld_5860"});
    }
}
