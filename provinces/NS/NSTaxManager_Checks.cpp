// The Nova Scotia manager's checks across the federal and Nova Scotia forms,
// of one person's return, of a couple's, and the confirmations before filing.
#include "NSTaxManager.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch11.h"
#include "credits/TaxData_Sch9.h"

using namespace ProvChecks;

// Adds messages about Nova Scotia claims to the caller's list and changes nothing on the forms.
// The first two methods read the forms handed in through Checked, while the last looks up NS428
// itself; without an NS428 none of them adds anything. The young child message needs a spouse, a
// nonzero net income above the spouse's and a zero fld_UUCB, so equal incomes pass.
void NSTaxManager::checkBeforeClaims(std::list<CString>& messages, const Checked& in)
{
    const TaxData_NS_Tax* f = in.f;
    TaxData_T1New& t1 = in.t1;
    // The amount for young children goes to the spouse with the lower net income.
    if (f && t1.HasSpouse() && nonZero(f->fld_YoungChild_Amount) && nonZero(t1.fld_236)
        && exceeds(t1.fld_236, t1.m_wsSpouseInc.fld_SpouseIncomeLine236) && isZero(t1.fld_UUCB))
        messages.push_back(CString("Field 58230 of NS Tax must be claimed by the one who has lower net income if the "
                                   "tax payer has spouse."));
}

void NSTaxManager::checkFurther(std::list<CString>& messages, const Checked& in)
{
    const TaxData_NS_Tax* f = in.f;
    if (f && nonZero(f->fld_6098)) {
        if (exceeds(f->fld_6098, in.sch9 ? in.sch9->fld_34000.value() : 0.0))
            messages.push_back(format("%s cannot be greater than %s.", QStringLiteral("Field 62150"),
                                      QStringLiteral("field 34000 of Schedule 9")));
        // Either this person's own farming activity or the spouse box is enough.
        if (in.t1.m_farmingCount <= 0 && !f->fld_bSpouseHasFarmingIncome.isChecked())
            messages.push_back(CString(
                "Field 6098 in NS tax form requires you or your spouse have a farming activity in the return."));
    }
}

void NSTaxManager::warnBeforeFiling(std::list<CString>& messages, TaxData_T1New*, TaxData_Sch11*)
{
    const TaxData_NS_Tax* f = ns428();
    if (!f)
        return;
    if (f->fld_bClaimLowIncCredit.isChecked()) {
        // A claimant without a spouse has nobody to share the claim with, so no message is added.
        if (f->m_facts.hasSpouse)
            messages.push_back(CString("Please confirm that you want to claim NS Low Income Tax Credit, and acknowledge "
                                       "only one person in the family can claim it."));
    } else if (f->getMainTaxProvince() == PROV_NS) {
        messages.push_back(CString("Please confirm that you don't want to claim NS Low Income Tax Credit. e.g. Your "
                                   "spouse may choose to claim it, and only one person can claim."));
    }
}
