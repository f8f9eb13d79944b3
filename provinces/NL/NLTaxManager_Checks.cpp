// The Newfoundland and Labrador manager's checks across the federal and
// provincial forms, the couple's checks and the warnings before filing.
#include "CTaxData_T1272.h"
#include "NLTaxManager.h"
#include "NewfoundlandLabradorFigures.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "TaxData_NL_Credit.h"
#include "TaxData_NL_Sch11.h"
#include "TaxData_NL_Sch2.h"
#include "TaxData_NL_Tax.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch11.h"

using namespace ProvChecks;

namespace {

constexpr int nl428Type = TaxData_NL_Tax::kType;

// Adoption is claimed on both forms together by a person without a spouse
// (with one, the provincial worksheet splits it between the two returns).
const PairedClaim kAdoption = {
    "fld_313", nl428Type, "fld_adoption_exp",
    "You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 on page 1 of NL Tax at the "
    "same time."};

// Credits claimed on the federal and the provincial form together.
const PairedClaim kPairedClaims[] = {
    disabilityClaim(nl428Type, "fld_disability"),
    medicalClaim(nl428Type, "fld_medexpense"),
};

} // namespace

void NLTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                            TaxData_Sch9*, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    if (!t1)
        return;
    TaxData_NL_Tax* f = nl428();
    if (!t1->HasSpouse() && f && f->getMainTaxProvince() == PROV_NL)
        checkPairedClaim(messages, *t1, f, kAdoption);
    for (const PairedClaim& claim : kPairedClaims)
        checkPairedClaim(messages, *t1, f, claim);
    checkScheduleTwins(messages, PROV_NL, sch2, nlSch2(), sch11 != nullptr, nlSch11() != nullptr);
    CTaxData_T1272* directEquity = t1272();
    if (directEquity && nonZero(directEquity->fld_credit) && t1->IsAgeUnder18())
        messages.push_back(CString("Tax payer under age 18 can NOT claim amount at field 61770 in form T1272."));
}

void NLTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner)
{
    // Without the spouse's manager there is nothing to compare.
    if (!partner)
        return;
    using ProvSpouseExchange::partnerAmount;
    checkCoupleAdoption(messages, *this, *partner, NewfoundlandLabradorFigures::kCredits.adoptionMax);
    // The tuition designated by the spouse is checked against the spouse's
    // provincial Schedule 11 when the spouse's province answers for it.
    if (TaxData_NL_Sch2* s2 = nlSch2())
        checkDesignatedTuition(messages, s2->fld_4, *partner, true);
    const double ownActivity = amountOf(nlCredit(), "fld_62000");
    if (exceeds(ownActivity + partnerAmount(*partner, 62000), NewfoundlandLabradorFigures::kPhysicalActivityMax))
        messages.push_back(CString("The total amount of Physical Activity Expenses (field 62000) from the couple "
                                   "exceeds maximum $2,000."));
}

bool NLTaxManager::AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11* sch11, std::list<CString>& messages)
{
    warnTuitionTransfers(messages, sch11, nlSch11());
    return true;
}
