// The Yukon figures of the return summary.
#include "ProvSummary.h"
#include "TaxData_YT_Tax.h"
#include "YTTaxManager.h"

using namespace ProvSummary;

// Copies YT428 amounts into the summary, each pair giving the summary field first and the YT428
// field second.
void YTTaxManager::writeOwnSummaryLines(CTaxData_Form& summary)
{
    // Without a YT428 this method writes nothing, not even the zeros below.
    if (const TaxData_YT_Tax* f = yt428()) {
        copy(summary, *f,
             {{"fld_5804", "fld_base_amount"}, {"fld_5808", "fld_age_amount"}, {"fld_5812", "fld_spouse_amount"},
              {"fld_5816", "fld_dep_amount"}, {"fld_5824", "fld_cpp_emp"}, {"fld_5828", "fld_cpp_self"},
              {"fld_5832", "fld_ei"}, {"fld_5829", "fld_5829"}, {"fld_5836", "fld_pension_inc"},
              {"fld_5844", "fld_disability"}, {"fld_5848", "fld_5848"}, {"fld_5852", "fld_studentloan"},
              {"fld_5856", "fld_tuition"}, {"fld_5860", "fld_5860"}, {"fld_5864", "fld_spouse_transfer"},
              {"fld_5868", "fld_medexpense"}, {"fld_5872", "fld_5872"}, {"fld_5876", "fld_5876"},
              {"fld_5880", "fld_5880"}, {"fld_5884", "fld_5884"}, {"fld_6150", "fld_6150"}});
        // These two summary lines have no YT428 field in the list above, so they are cleared
        // explicitly.
        setZero(summary, {"fld_5820", "fld_5840"});
    }
}
