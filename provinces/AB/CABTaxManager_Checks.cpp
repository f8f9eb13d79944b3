// The Alberta manager's checks across the federal and Alberta forms.
#include "AlbertaFigures.h"
#include "CABTaxManager.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "ProvinceTables.h"
#include "TaxData_AB_Sch11.h"
#include "TaxData_AB_Sch2.h"
#include "TaxData_AB_Tax.h"
#include "TaxData_T1New.h"
#include "schedules/TaxData_Sch2.h"

using namespace ProvChecks;

namespace {

constexpr int ab428 = TaxData_AB_Tax::kType;

// Credits claimed on the federal and the Alberta form together.
const PairedClaim kPairedClaims[] = {
    disabilityClaim(ab428, "fld_5844"),
    medicalClaim(ab428, "fld_5868"),
};
const PairedClaim kAdoptionClaim = {
    "fld_313", ab428, "fld_5833",
    "You must claim adoption credit at field 31300 and line 58330 on page 1 of AB Tax at the same time."};

} // namespace

void CABTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                             TaxData_Sch9*, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    TaxData_AB_Tax* f = ab428();
    if (!t1)
        return;
    if (!t1->HasSpouse() && f && f->getMainTaxProvince() == PROV_AB)
        checkPairedClaim(messages, *t1, f, kAdoptionClaim);
    for (const PairedClaim& claim : kPairedClaims)
        checkPairedClaim(messages, *t1, f, claim);

    TaxData_AB_Sch2* s2 = abSch2();
    if ((sch2 != nullptr) != (s2 != nullptr)) {
        messages.push_back(format("Please add both Federal and Provincial (%s) Schedule 2 into tax return.",
                                  QString::fromUtf8(GetProvInfo(PROV_AB).name)));
    } else if (sch2 && s2) {
        if (nonZero(sch2->fld_355) != nonZero(s2->fld_2))
            messages.push_back(CString("Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must "
                                       "be claimed at the same time."));
        if (nonZero(sch2->fld_357) != nonZero(s2->fld_3))
            messages.push_back(CString("Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must "
                                       "be claimed at the same time."));
    }
    if ((sch11 != nullptr) != (abSch11() != nullptr))
        messages.push_back(CString(
            "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same time."));
}

void CABTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner)
{
    // Without the spouse's manager there is nothing to compare.
    if (!partner)
        return;
    using ProvSpouseExchange::partnerAmount;
    for (int child = 1; child <= 6; ++child) {
        const int code = 583300 + child;
        if (exceeds(partnerAmount(*this, code) + partnerAmount(*partner, code), AlbertaFigures::kCredits.adoptionMax))
            messages.push_back(format("The total of %s in both returns is more than %s.",
                                      QString::asprintf("field 58330 (adoption) for child %d", child),
                                      QString::asprintf("$%.2f", AlbertaFigures::kCredits.adoptionMax)));
    }
}
