// The Alberta figures of the return summary.
#include "CABTaxManager.h"
#include "ProvSummary.h"
#include "TaxData_AB_Sch11.h"
#include "TaxData_AB_Sch2.h"
#include "TaxData_AB_Tax.h"

using namespace ProvSummary;

void CABTaxManager::UpdateT1KST2203(TaxData_T1KSNew* t1ks, TaxData_T2203*, TaxData_Sch5*, TaxData_Sch9*)
{
    CTaxData_Form* summary = form(t1ks);
    if (!summary)
        return;
    if (const TaxData_AB_Tax* f = ab428()) {
        // The summary's credit lines carry the AB428 fields of the same names.
        for (const char* line : {"fld_5804", "fld_5808", "fld_5812", "fld_5816", "fld_5820", "fld_5824", "fld_5828",
                                 "fld_5832", "fld_5829", "fld_5836", "fld_5840", "fld_5844", "fld_5848", "fld_5852",
                                 "fld_5856", "fld_5864", "fld_5868", "fld_5872", "fld_5876", "fld_5880", "fld_5884",
                                 "fld_5896", "fld_6150"})
            copy(*summary, *f, {{line, line}});
        setZero(*summary, {"fld_5860"});
    }
    if (const TaxData_AB_Sch2* s2 = abSch2()) {
        setZero(*summary, {"fld_5901", "fld_5903", "fld_5909"});
        copy(*summary, *s2, {{"fld_5902", "fld_1"}, {"fld_5905", "fld_2"}, {"fld_5907", "fld_3"},
                             {"fld_5912", "fld_59120"}});
    }
    const TaxData_AB_Sch11* s11 = abSch11();
    set(*summary, "fld_Tuition_Unused_Prov", s11 ? s11->fld_21.value() : 0.0);
}
