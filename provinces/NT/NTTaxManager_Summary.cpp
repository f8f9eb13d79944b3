// The Northwest Territories figures of the return summary.
#include "NTTaxManager.h"
#include "ProvSummary.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"

using namespace ProvSummary;

void NTTaxManager::UpdateT1KST2203(TaxData_T1KSNew* t1ks, TaxData_T2203*, TaxData_Sch5*, TaxData_Sch9*)
{
    CTaxData_Form* summary = form(t1ks);
    if (!summary)
        return;
    if (const TaxData_NT_Sch2* s2 = ntSch2()) {
        setZero(*summary, {"fld_5901", "fld_5903"});
        copy(*summary, *s2, {{"fld_5902", "fld_1"}, {"fld_5905", "fld_2"}, {"fld_5907", "fld_3"},
                             {"fld_5909", "fld_4"}, {"fld_5912", "fld_59120"}});
    }
    if (const TaxData_NT_Sch11* s11 = ntSch11()) {
        copy(*summary, *s11, {{"fld_5914", "fld_2"}, {"fld_5916", "fld_3"}, {"fld_5918", "fld_4"},
                              {"fld_5920", "fld_20"}, {"fld_Tuition_Unused_Prov", "fld_21"}});
    } else {
        set(*summary, "fld_Tuition_Unused_Prov", 0.0);
    }
}
