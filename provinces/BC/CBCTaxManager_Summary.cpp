// The British Columbia block of the return summary.
#include "CBCTaxManager.h"
#include "ProvSummary.h"
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Tax.h"

using namespace ProvSummary;

void CBCTaxManager::writeOwnSummaryLines(CTaxData_Form& summary)
{
    // The two forms are looked up separately: a return with only one of them still gets that
    // form's lines.
    if (TaxData_BC_Tax* f = bc428()) {
        writeCommonSummaryLines(summary, *f);
        // Zeroed after the common lines, so these two end at zero whatever was written before.
        setZero(summary, {"fld_5820", "fld_5840"});
    }
    // In each pair the first name is the summary's field and the second is BC479's: fld_6049 takes
    // fld_60490.
    if (TaxData_BC_Credit* credit = bc479()) {
        // The sales tax credit lines are the ones BC479 works out.
        copy(summary, *credit,
             {{"fld_6033", "fld_6033"}, {"fld_6035", "fld_6035"}, {"fld_6049", "fld_60490"}, {"fld_6050", "fld_60495"},
              {"fld_6051", "fld_6051"}, {"fld_6053", "fld_6053"}});
        setZero(summary, {"fld_6054", "fld_6089", "fld_6090", "fld_6095", "fld_6097", "fld_6099", "fld_6105",
                          "fld_6110", "fld_6112", "fld_6114", "fld_6116", "fld_6120", "fld_6122", "fld_6124",
                          "fld_6126", "fld_6130", "fld_6328", "fld_6329"});
        set(summary, "fld_6326", -1);
        setText(summary, "fld_6327", CString());
    }
}
