// The Alberta figures of the return summary.
#include "CABTaxManager.h"
#include "ProvSummary.h"
#include "TaxData_AB_Sch11.h"
#include "TaxData_AB_Sch2.h"
#include "TaxData_AB_Tax.h"

using namespace ProvSummary;

void CABTaxManager::writeSummaryBlock(CTaxData_Form& summary)
{
    if (const TaxData_AB_Tax* f = ab428()) {
        writeCommonSummaryLines(summary, *f);
        copy(summary, *f, {{"fld_5820", "fld_5820"}, {"fld_5840", "fld_5840"}});
        setZero(summary, {"fld_5860"});
    }
    if (const TaxData_AB_Sch2* s2 = abSch2()) {
        setZero(summary, {"fld_5901", "fld_5903", "fld_5909"});
        copy(summary, *s2, {{"fld_5902", "fld_1"}, {"fld_5905", "fld_2"}, {"fld_5907", "fld_3"},
                            {"fld_5912", "fld_59120"}});
    }
    const TaxData_AB_Sch11* s11 = abSch11();
    set(summary, "fld_Tuition_Unused_Prov", s11 ? s11->fld_21.value() : 0.0);
}
