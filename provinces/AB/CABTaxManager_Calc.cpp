// The Alberta manager's calculation hooks: what the Alberta forms take from the
// federal return, the order they are worked in, and what goes back to T1 line
// 42800.
#include "AlbertaFigures.h"
#include "CABTaxManager.h"
#include "CTaxData_T79.h"
#include "ProvChecks.h"
#include "ProvSchedule11.h"
#include "ProvSplitIncomeTax.h"
#include "TaxData_AB_Sch11.h"
#include "TaxData_AB_Sch2.h"
#include "TaxData_AB_Tax.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch9.h"
#include "schedules/TaxData_Sch5.h"
#include "t1206/TaxData_T1206New.h"
#include "t691/TaxData_T691New.h"
#include <algorithm>

using namespace AlbertaFigures;

namespace {

// The further T1 lines AB428 takes as they stand; line 12010 is the taxable
// amount of other than eligible dividends that worksheet D1 works out.
const ProvT1Line kT1Lines[] = {
    {"fld_427FromS1", "fld_40427"},
    {"fld_ws_6152.fld_taxableDividends", "fld_12000"},
    {"fld_ws_6152.fld_taxableOtherDividends", "fld_12010"},
};

} // namespace

std::pair<const ProvT1Line*, size_t> CABTaxManager::t1Lines() const { return {kT1Lines, std::size(kT1Lines)}; }

void CABTaxManager::take428Lines(TaxData_AB_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in)
{
    // Without a spouse the adoption expenses are the federal ones; with one, the
    // Alberta worksheet keeps its own split.
    if (!t1.HasSpouse())
        f.fld_ws58330.copyFrom(t1.m_wsAdoption);
    f.fld_5836 = std::min(kCredits.pensionMax, t1.fld_314.value());
    f.fld_ws5836_4 = t1.m_ws25600.fld_ws256_15percentUSSecurity + t1.m_ws25600.fld_ws256_foreignpension;
    f.fld_6151 = ProvSplitIncomeTax::beforeCredits(in.t1206);
}

void CABTaxManager::fillSchedule11(TaxData_AB_Tax& f, const Prov428BeforeInputs& in)
{
    claimTuition(f, abSch11(), kFirstBracketTop, kLowestRate, in.t1206);
}

// The spouse's age amount counts from 0 (over this person's days in Canada
// when only this person is prorated as an immigrant or emigrant).
void CABTaxManager::takePartnerAmounts(TaxData_AB_Sch2&, ProvSpouseExchange::PartnerCreditAmounts& amounts,
                                       CProvincialTaxManager&)
{
    amounts.age = std::max(0.0, amounts.age);
}

void CABTaxManager::takeAfterExchangeLines(TaxData_AB_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in)
{
    f.fld_5868 = t1.fld_33099.value();
    f.fld_5872 = t1.GetMedExpForLine331(kCredits.medicalRate, kMedOtherDepThreshold, kMedOtherDepMaxClaim);
    f.CalculateLine39();
    f.fld_fromT691 = in.t691 ? in.t691->getProvAMTAmount() : 0.0;
    // The program holds no T2203: the whole income is Alberta's.
    f.fld_t2203_ab_percent = 100.0;
}

void CABTaxManager::finishTax(TaxData_AB_Tax& f, TaxData_T1New&, const Prov428AfterInputs&)
{
    if (CTaxData_T79* t79Form = t79())
        t79Form->Calculate();
    f.CalculateLine48();
}
