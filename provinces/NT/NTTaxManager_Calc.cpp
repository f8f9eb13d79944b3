// The Northwest Territories manager's calculation hooks: what the territorial
// forms take from the federal return, the order they are worked in, and what
// goes back to T1 lines 42800 and 47900.
#include "NTTaxManager.h"
#include "NorthwestTerritoriesFigures.h"
#include "ProvChecks.h"
#include "ProvSchedule11.h"
#include "ProvForeignTaxCredit.h"
#include "ProvSpouseExchange.h"
#include "ProvSplitIncomeTax.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
#include "TaxData_T1New.h"
#include "t1206/TaxData_T1206New.h"
#include "t691/TaxData_T691New.h"
#include "credits/TaxData_Sch11.h"
#include "credits/TaxData_Sch9.h"
#include "d1/TaxData_WS_D1.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch5.h"
#include "t1206/TaxData_T1206New.h"
#include "t691/TaxData_T691New.h"
#include <algorithm>

using namespace NorthwestTerritoriesFigures;

void NTTaxManager::take428Lines(TaxData_NT_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in)
{
    f.fld_pension_inc = std::min(kCredits.pensionMax, t1.fld_314.value());
    f.fld_ws_6152.fld_taxableOtherDividends = in.wsD1 ? in.wsD1->getF12010() : 0.0;
}

void NTTaxManager::fillSchedule11(TaxData_NT_Tax& f, const Prov428BeforeInputs& in)
{
    TaxData_NT_Sch11* s11 = ntSch11();
    // The federal schedule's lines as it files them (32010 and 32020 count the
    // months of the T2202 slips too).
    if (s11)
        ProvSchedule11::takeFederal(*s11, in.sch11);
    claimTuition(f, s11, kFirstBracketTop, kLowestRate, in.t1206);
}

void NTTaxManager::takeAfterExchangeLines(TaxData_NT_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in)
{
    f.fld_medexpense = t1.fld_33099.value();
    f.fld_5872 = t1.GetMedExpForLine331(kCredits.medicalRate, kMedOtherDepThreshold, kMedOtherDepMaxClaim);
    f.fld_61510 = ProvSplitIncomeTax::beforeCredits(in.t1206);
    f.fld_fromT691 = in.minimumTaxCarryOver();
    // The program holds no T2203: the whole income is the territory's.
    f.fld_t2203_nt_percent = 100.0;
}

void NTTaxManager::finishTax(TaxData_NT_Tax& f, TaxData_T1New&, const Prov428AfterInputs&) { f.CalculateTax(); }

double NTTaxManager::creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5*)
{
    TaxData_NT_Credit* credit = nt479();
    if (!credit)
        return 0.0;
    credit->fld_fromline236 = t1.fld_236.value();
    credit->fld_fromline250 = t1.fld_244 + t1.fld_250;
    credit->fld_6054 = t1.m_ws25600.fld_ws256_foreigninc_undertreaty + t1.m_ws25600.fld_ws256_15percentUSSecurity;
    credit->m_dLine25600Cap = t1.fld_256.value();
    credit->m_bHasSpouse = t1.HasSpouse();
    credit->m_bBankrupt = t1.IsBankrupt();
    credit->m_bUnder18 = t1.IsAgeUnder18();
    credit->Calculate01();
    return credit->fld_62510;
}
