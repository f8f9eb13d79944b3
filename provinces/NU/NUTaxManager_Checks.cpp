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

constexpr int nu428 = TaxData_NU_Tax::kType;
constexpr int kYoungChildCode = 58230;
constexpr int kTuitionTransferredCode = 5920;

// Credits claimed on a federal and a Nunavut line together.
const PairedClaim kDisabilityClaim = disabilityClaim(nu428, "fld_disability");
const PairedClaim kMedicalClaim = medicalClaim(nu428, "fld_medexpense");

} // namespace

void NUTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                            TaxData_Sch9*, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    TaxData_NU_Tax* f = nu428();
    if (!t1 || !f)
        return;
    // Of a couple, the spouse with the lower net income claims the young children.
    const double spouseNetIncome = t1->m_wsSpouseInc.fld_SpouseIncomeLine236;
    if (t1->HasSpouse() && nonZero(f->fld_YoungChild_Amt) && nonZero(t1->fld_236)
        && exceeds(t1->fld_236, spouseNetIncome))
        messages.push_back(
            CString("Field 58230 on page 1 of NU Tax must be claimed by the spouse who has lower net income."));
    checkPairedClaim(messages, *t1, f, kDisabilityClaim);
    checkPairedClaim(messages, *t1, f, kMedicalClaim);
    TaxData_NU_Sch2* s2 = nuSch2();
    checkScheduleTwins(messages, PROV_NU, sch2, s2, sch11 != nullptr, nuSch11() != nullptr);
    if (s2 && nonZero(s2->fld_5900) && nonZero(f->fld_YoungChild_Amt))
        messages.push_back(CString(
            "Field 58230 (page 1 of NU Tax) and field 59000 (NU Schedule 2) cannot be claimed at the same time."));
}

void NUTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner)
{
    TaxData_NU_Tax* f = nu428();
    // Without the spouse's manager there is nothing to compare.
    if (!partner || !f)
        return;
    using ProvSpouseExchange::partnerAmount;
    TaxData_NU_Sch2* s2 = nuSch2();
    if (s2 && nonZero(s2->fld_4) && exceeds(s2->fld_4, partnerAmount(*partner, kTuitionTransferredCode)))
        messages.push_back(CString("To claim field 59090 in NU Schedule 2, field 59200 of your spouse's NU Schedule "
                                   "11 must be at least as large."));
    if (nonZero(f->fld_YoungChild_Amt) && nonZero(partnerAmount(*partner, kYoungChildCode)))
        messages.push_back(CString("You and your spouse can NOT claim field 58230 of NU Tax form at the same time."));
}

bool NUTaxManager::AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11* sch11, std::list<CString>& messages)
{
    warnTuitionTransfers(messages, sch11, nuSch11());
    return true;
}
