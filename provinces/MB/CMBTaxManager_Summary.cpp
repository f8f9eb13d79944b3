// The Manitoba lines of the return summary, copied from the Manitoba forms after
// the calculation under the names every province shares.
#include "CMBTaxManager.h"
#include "ProvSummary.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Tax.h"

using namespace ProvSummary;

// A block whose form the return does not hold leaves its lines as they were,
// except the unused tuition, which is 0 without Manitoba Schedule 11.
void CMBTaxManager::writeOwnSummaryLines(CTaxData_Form& summary)
{
    if (TaxData_MB_Tax* f = mb428()) {
        writeCommonSummaryLines(summary, *f);
        copy(summary, *f,
             {{"fld_5820", "fld_infirmdep_amount"}, {"fld_5838", "fld_5839"}, {"fld_5833", "fld_adoption"},
              {"fld_5840", "fld_caregiver"}, {"fld_6080", "fld_60800"}});
        set(summary, "fld_6081", 0.0);
        copy(summary, *f, {{"fld_6083", "fld_60920"}, {"fld_6085", "fld_60830"}, {"fld_6140", "fld_61794"}});
    }
    if (TaxData_MB_Credit* credit = mb479()) {
        setZero(summary, {"fld_6033", "fld_6035", "fld_6049", "fld_6050", "fld_6051", "fld_6053", "fld_6054"});
        set(summary, "fld_6089", credit->fld_6089.str().trimmed().isEmpty() ? 0.0 : 1.0);
        copy(summary, *credit,
             {{"fld_6090", "fld_60900"}, {"fld_6095", "fld_6095"}, {"fld_6097", "fld_6097"}, {"fld_6099", "fld_6099"}});
        set(summary, "fld_6110", 0.0);
        copy(summary, *credit,
             {{"fld_6105", "fld_61050"}, {"fld_6112", "fld_61120"}, {"fld_6114", "fld_61140_1"},
              {"fld_6116", "fld_61160"}});
        set(summary, "fld_6122", 0.0);
        copy(summary, *credit, {{"fld_6120", "fld_61200"}});
        set(summary, "fld_6126", 0.0);
        copy(summary, *credit, {{"fld_6124", "fld_61240"}});
        set(summary, "fld_6326", -1.0);
        set(summary, "fld_6130", credit->fld_61255.value());
        setText(summary, "fld_6327", CString());
        setZero(summary, {"fld_6328", "fld_6329"});
    }
}
