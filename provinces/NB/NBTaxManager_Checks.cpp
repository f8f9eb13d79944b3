// The New Brunswick manager's checks across the federal and New Brunswick
// forms, and the return summary's New Brunswick figures.
#include "NBTaxManager.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "ProvSummary.h"
#include "TaxData_NB_Sch11.h"
#include "TaxData_NB_Sch2.h"
#include "TaxData_NB_Tax.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch11.h"

using namespace ProvChecks;

void NBTaxManager::checkFurther(std::list<CString>& messages, const Checked& in)
{
    const TaxData_NB_Sch11* s11 = nbSch11();
    if (in.sch11 && s11 && isZero(in.sch11->fld_transferamt) && nonZero(s11->fld_59200))
        messages.push_back(CString("To transfer a tuition/education amount to a supporting individual, it must be "
                                   "claimed in field 327 of Federal Schedule 11 and field 5920 of Provincial "
                                   "Schedule 11 at the same time."));
}

void NBTaxManager::writeOwnSummaryLines(CTaxData_Form& summary)
{
    if (TaxData_NB_Tax* f = nb428()) {
        writeCommonSummaryLines(summary, *f);
        ProvSummary::copy(summary, *f,
                          {{"fld_5820", "fld_infirmdep_amount"}, {"fld_5840", "fld_caregiver"}, {"fld_5860", "fld_58600"}});
    }
}
