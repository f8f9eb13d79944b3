// The Prince Edward Island block of the return summary.
#include "PETaxManager.h"
#include "ProvSummary.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"

using namespace ProvSummary;

void PETaxManager::writeSummaryBlock(CTaxData_Form& summary)
{
    if (TaxData_PE_Tax* f = pe428()) {
        writeCommonSummaryLines(summary, *f);
        copy(summary, *f,
             {{"fld_5820", "fld_infirmdep_amount"}, {"fld_5840", "fld_caregiver"}, {"fld_5850", "fld_5850"},
              {"fld_6099", "fld_6099"}, {"fld_6338", "fld_6338"}, {"fld_6339", "fld_63370"},
              {"fld_6340", "fld_63390"}, {"fld_6341", "fld_63410"}, {"fld_6342", "fld_6342"}});
    }
    if (TaxData_PE_Sch2* s2 = peSch2()) {
        setZero(summary, {"fld_5901", "fld_5903"});
        copy(summary, *s2,
             {{"fld_5902", "fld_1"}, {"fld_5905", "fld_2"}, {"fld_5907", "fld_5907"}, {"fld_5909", "fld_4"},
              {"fld_5912", "fld_59120"}});
    }
    TaxData_PE_Sch11* s11 = peSch11();
    if (s11)
        copy(summary, *s11,
             {{"fld_5914", "fld_2"}, {"fld_5916", "fld_3"}, {"fld_5918", "fld_4"}, {"fld_5920", "fld_20"}});
    set(summary, "fld_Tuition_Unused_Prov", s11 ? s11->fld_21.value() : 0.0);
}
