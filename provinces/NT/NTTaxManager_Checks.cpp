// The Northwest Territories manager's spouse exchanges and its checks across
// the federal and territorial forms and the spouses' returns.
#include "NTTaxManager.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
#include "TaxData_T1New.h"

using namespace ProvChecks;

void NTTaxManager::checkCoupleFirst(std::list<CString>& messages, CProvincialTaxManager& partner)
{
    const TaxData_NT_Credit* credit = nt479();
    if (credit && credit->claimsSupplement() && ProvSpouseExchange::partnerFlag(partner, 605401) != 0)
        messages.push_back(CString("Only one spouse can claim NT Cost of Living Supplement in form NT479."));
}

void NTTaxManager::warnBeforeFiling(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch11*)
{
    const TaxData_NT_Credit* credit = nt479();
    if (!credit || !t1)
        return;
    const bool hasSpouse = t1->HasSpouse();
    // A person under 18 has no supplement to claim.
    if (!credit->claimsSupplement() && !credit->m_bUnder18)
        messages.push_back(CString("Please confirm that you didn't want to claim cost of living supplement in form "
                                   "NT Credit. \n\nOr maybe your spouse claims it for the family?"));
    if (credit->claimsSupplement() && hasSpouse) {
        messages.push_back(CString("Please confirm that only you claim the cost of living supplement in form NT "
                                   "Credit. Only one spouse may claim it for the family."));
        if (isZero(credit->fld_6248))
            messages.push_back(CString("Please confirm that your spouse's basic credit for self at line 62480 in "
                                       "form NT Credit is zero.\n\nDo you want to continue?"));
    }
}
