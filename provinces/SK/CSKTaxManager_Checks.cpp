// The Saskatchewan manager's checks across the federal and Saskatchewan forms.
#include "CSKTaxManager.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "ProvinceTables.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"
#include "TaxData_T1New.h"
#include "schedules/TaxData_Sch2.h"

using namespace ProvChecks;

// takePartnerAmounts fills fld_5901 from the partner's amount 5821, so a nonzero value there
// beside this person's own fld_5821 means both are using it. With 500 and 1,000 the message is
// added; with either at 0 it isn't.
void CSKTaxManager::checkBetweenSchedules(std::list<CString>& messages, const Checked& in)
{
    const TaxData_SK_Sch2* s2 = skSch2();
    if (s2 && in.f && nonZero(s2->fld_5901) && nonZero(in.f->fld_5821))
        messages.push_back(CString("Field 58210 in form SK Tax and field 59010 in from SK Schedule 2 cannot be claimed "
                                   "at the same time. \nOnly one person of spouses/common-law partners can claim the "
                                   "amount."));
}

// Compares this person's fld_6370 with the partner's amount under code 58209. Both must reach
// kMargin, so a smaller remainder on either side doesn't count as a claim.
void CSKTaxManager::checkCoupleFurther(std::list<CString>& messages, CProvincialTaxManager& partner)
{
    const TaxData_SK_Tax* f = sk428();
    if (f && f->fld_6370 >= kMargin && ProvSpouseExchange::partnerAmount(partner, 58209) >= kMargin)
        messages.push_back(CString("Your spouse or common-law partner already claimed field 58210 in form SK Tax. The "
                                   "one whose has less taxable income (line 26000 in T1) should claim this credit; The "
                                   "other can claim any unused amount by completing SK Schedule 2."));
}
