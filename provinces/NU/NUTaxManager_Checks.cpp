// The Nunavut manager's checks across the federal and Nunavut forms, between the
// spouses' returns, and the warnings before filing.
#include "NUTaxManager.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"
#include "TaxData_T1New.h"

using namespace ProvChecks;

namespace {

constexpr int kYoungChildCode = 58230;
constexpr int kTuitionTransferredCode = 5920;

} // namespace

void NUTaxManager::checkBeforeClaims(std::list<CString>& messages, const Checked& in)
{
    TaxData_T1New& t1 = in.t1;
    // Of a couple, the spouse with the lower net income claims the young children.
    const double spouseNetIncome = t1.m_wsSpouseInc.fld_SpouseIncomeLine236;
    if (t1.HasSpouse() && nonZero(in.f->fld_YoungChild_Amt) && nonZero(t1.fld_236)
        && exceeds(t1.fld_236, spouseNetIncome))
        messages.push_back(
            CString("Field 58230 on page 1 of NU Tax must be claimed by the spouse who has lower net income."));
}

void NUTaxManager::checkFurther(std::list<CString>& messages, const Checked& in)
{
    const TaxData_NU_Sch2* s2 = nuSch2();
    if (s2 && nonZero(s2->fld_5900) && nonZero(in.f->fld_YoungChild_Amt))
        messages.push_back(CString(
            "Field 58230 (page 1 of NU Tax) and field 59000 (NU Schedule 2) cannot be claimed at the same time."));
}

void NUTaxManager::checkCoupleFurther(std::list<CString>& messages, CProvincialTaxManager& partner)
{
    const TaxData_NU_Tax* f = nu428();
    if (!f)
        return;
    using ProvSpouseExchange::partnerAmount;
    const TaxData_NU_Sch2* s2 = nuSch2();
    if (s2 && nonZero(s2->fld_4) && exceeds(s2->fld_4, partnerAmount(partner, kTuitionTransferredCode)))
        messages.push_back(CString("To claim field 59090 in NU Schedule 2, field 59200 of your spouse's NU Schedule "
                                   "11 must be at least as large."));
    if (nonZero(f->fld_YoungChild_Amt) && nonZero(partnerAmount(partner, kYoungChildCode)))
        messages.push_back(CString("You and your spouse can NOT claim field 58230 of NU Tax form at the same time."));
}
