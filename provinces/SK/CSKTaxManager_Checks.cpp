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

namespace {

constexpr int sk428Type = TaxData_SK_Tax::kType;

// Credits claimed on the federal and the Saskatchewan form together.
const PairedClaim kPairedClaims[] = {
    disabilityClaim(sk428Type, "fld_disability"),
    medicalClaim(sk428Type, "fld_medexpense"),
};

} // namespace

void CSKTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                             TaxData_Sch9*, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    TaxData_SK_Tax* f = sk428();
    if (f && t1)
        for (const PairedClaim& claim : kPairedClaims)
            checkPairedClaim(messages, *t1, f, claim);

    TaxData_SK_Sch2* s2 = skSch2();
    if ((sch2 != nullptr) != (s2 != nullptr)) {
        messages.push_back(format("Please add both Federal and Provincial (%s) Schedule 2 into tax return.",
                                  QString::fromUtf8(GetProvInfo(PROV_SK).name)));
    } else if (sch2 && s2) {
        if (nonZero(sch2->fld_355) != nonZero(s2->fld_5905))
            messages.push_back(CString("Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must "
                                       "be claimed at the same time."));
        if (nonZero(sch2->fld_357) != nonZero(s2->fld_5907))
            messages.push_back(CString("Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must "
                                       "be claimed at the same time."));
    }
    if (s2 && f && nonZero(s2->fld_5901) && nonZero(f->fld_5821))
        messages.push_back(CString("Field 58210 in form SK Tax and field 59010 in from SK Schedule 2 cannot be claimed "
                                   "at the same time. \nOnly one person of spouses/common-law partners can claim the "
                                   "amount."));
    if ((sch11 != nullptr) != (skSch11() != nullptr))
        messages.push_back(CString(
            "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same time."));
}

void CSKTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner)
{
    TaxData_SK_Tax* f = sk428();
    if (!f || !partner)
        return;
    if (f->fld_6370 >= kMargin && ProvSpouseExchange::partnerAmount(*partner, 58209) >= kMargin)
        messages.push_back(CString("Your spouse or common-law partner already claimed field 58210 in form SK Tax. The "
                                   "one whose has less taxable income (line 26000 in T1) should claim this credit; The "
                                   "other can claim any unused amount by completing SK Schedule 2."));
}
