// The Saskatchewan lines of the return summary.
#include "CSKTaxManager.h"
#include "ProvSummary.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"

using namespace ProvSummary;

void CSKTaxManager::writeSummaryBlock(CTaxData_Form& summary)
{
    if (TaxData_SK_Tax* f = sk428()) {
        copy(summary, *f,
             {{"fld_5804", "fld_base_amount"}, {"fld_5808", "fld_age_amount"}, {"fld_5812", "fld_spouse_amount"},
              {"fld_5816", "fld_dep_amount"}, {"fld_5820", "fld_infirmdep_amount"}, {"fld_5821", "fld_5821"},
              {"fld_5822", "fld_5822"}, {"fld_5824", "fld_cpp_emp"}, {"fld_5828", "fld_cpp_self"},
              {"fld_5832", "fld_ei"}, {"fld_5829", "fld_5829"}, {"fld_5836", "fld_pension_inc"},
              {"fld_5840", "fld_caregiver"}, {"fld_5844", "fld_disability"}, {"fld_5848", "fld_disability_transfer"},
              {"fld_5852", "fld_studentloan"}, {"fld_5856", "fld_tuition"}, {"fld_5864", "fld_spouse_transfer"},
              {"fld_5868", "fld_medexpense"}, {"fld_5872", "fld_5872"}, {"fld_5876", "fld_5876"},
              {"fld_5880", "fld_5880"}, {"fld_5884", "fld_5884"}, {"fld_5896", "fld_5896"}, {"fld_6150", "fld_6150"},
              {"fld_6370", "fld_6370"}, {"fld_6355", "fld_6355"}, {"fld_6368", "fld_6368"},
              {"fld_6374", "fld_6374"}});
        setZero(summary, {"fld_5860", "fld_6360", "fld_6361", "fld_6362", "fld_6363"});
    }
    if (TaxData_SK_Sch2* s2 = skSch2()) {
        copy(summary, *s2,
             {{"fld_5901", "fld_5901"}, {"fld_5902", "fld_5902"}, {"fld_5903", "fld_5903"}, {"fld_5905", "fld_5905"},
              {"fld_5907", "fld_5907"}, {"fld_5912", "fld_59120"}});
        setZero(summary, {"fld_5909"});
    }
    TaxData_SK_Sch11* s11 = skSch11();
    if (s11)
        setZero(summary, {"fld_5914", "fld_5916", "fld_5918", "fld_5920"});
    set(summary, "fld_Tuition_Unused_Prov", s11 ? s11->fld_16.value() : 0.0);
}
