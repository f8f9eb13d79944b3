// The British Columbia manager's calculation hooks: what the British Columbia
// forms take from the federal return, the order they are worked in, and what
// goes back to T1 lines 42800 and 47900.
#include "BritishColumbiaFigures.h"
#include "CBCTaxManager.h"
#include "CTaxData_BC_T1014.h"
#include "CTaxData_BC_T1014_1.h"
#include "CTaxData_T1231.h"
#include "Dependants.h"
#include "ProvChecks.h"
#include "ProvSchedule11.h"
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_BC_Sch12.h"
#include "TaxData_BC_Sch2.h"
#include "TaxData_BC_Tax.h"
#include "TaxData_T1014_2.h"
#include "TaxData_T1356.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch11.h"
#include "credits/TaxData_Sch9.h"
#include "d1/TaxData_WS_D1.h"
#include "schedules/TaxData_Sch5.h"
#include "t1206/TaxData_T1206New.h"
#include "t691/TaxData_T691New.h"
#include <algorithm>

using namespace BritishColumbiaFigures;
using ProvField::atLeastZero;

// The lesser of a tenth of the logging income and the logging tax, one third of it.
void CBCTaxManager::CalcLoggingCredit(TaxData_T1New* t1)
{
    TaxData_BC_Tax* f = bc428();
    if (!f || !t1)
        return;
    const DataWST1Logging& logging = t1->m_wsLogging;
    f->fld_logging_credit = std::min(kLoggingIncomeShare * atLeastZero(logging.fld_loggingincome),
                                     atLeastZero(logging.fld_loggingtax))
                            / kLoggingCreditDivisor;
}

void CBCTaxManager::take428Lines(TaxData_BC_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in)
{
    TaxData_Sch5* sch5 = in.sch5;
    f.fld_5830 = t1.fld_ws_b31220.isChecked() ? kVolunteerAmount : 0.0;
    f.fld_5845 = t1.fld_ws_b31240.isChecked() ? kVolunteerAmount : 0.0;
    f.fld_ws58330.copyFrom(t1.m_wsAdoption);
    f.fld_pension_inc = std::min(kCredits.pensionMax, t1.fld_314.value());
    // The other than eligible dividends come from worksheet D1 (none without it).
    f.fld_ws_6152.fld_taxableOtherDividends = in.wsD1 ? in.wsD1->getF12010() : 0.0;

    int caregiverForFirst = 0;
    if (sch5 && sch5->fld_ws_iF304Use303or305 == 305)
        caregiverForFirst = sch5->fld_idxDep;
    else if (sch5 && sch5->fld_ws_iF304Use303or305 == CWSInfirmDepAmtData::kSpouse)
        caregiverForFirst = CWSInfirmDepAmtData::kSpouse;
    f.fld_5817_dep[0].fld_depIndex = caregiverForFirst;
    for (int i = 1; i < 4; ++i)
        f.fld_5817_dep[i].fld_depIndex = sch5 ? sch5->infirmDep[i - 1].idx.value() : 0;
    f.fld_NetInc4Reduction = t1.m_netIncomeForCredit;
}

void CBCTaxManager::fillSchedule11(TaxData_BC_Tax& f, const Prov428BeforeInputs& in)
{
    TaxData_BC_Sch11* s11 = bcSch11();
    if (s11)
        s11->fld_59140 = in.sch11 ? in.sch11->getF59140() : 0.0;
    claimTuition(f, s11, kFirstBracketTop, kLowestRate, in.t1206);
}

void CBCTaxManager::takeAfterExchangeLines(TaxData_BC_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in)
{
    takeMedicalAndSplitIncome(f, t1, in);
    f.CalculateLine41();
    // The federal additional tax for minimum tax purposes (T691), none below 0.
    f.fld_fromT691 = in.minimumTaxCarryOver();
    f.CalculateLine47();
    // The program makes no multiple-jurisdiction form: all income is British Columbia's.
    f.fld_t2203_bc_percent = 100.0;
}

void CBCTaxManager::finishTax(TaxData_BC_Tax& f, TaxData_T1New&, const Prov428AfterInputs&)
{
    f.CalculateLine62();
    if (CTaxData_T1231* mining = t1231()) {
        mining->fld_7 = f.fld_after_emp_inv_credit.value();
        mining->Calculate01();
        f.fld_6881 = mining->fld_9.value();
    } else {
        f.fld_6881 = 0.0;
    }
    f.CalculateLine64();
}

// A parent: a son or daughter of the person is among the return's dependants.
bool CBCTaxManager::isParent() const
{
    if (!m_depInfo)
        return false;
    for (int i = 1; i <= m_depInfo->count(); ++i) {
        const _OneDependantInfoStru* d = m_depInfo->dependant(i);
        if (d && d->isInUse() && (d->relationship == 0 || d->relationship == 1))
            return true;
    }
    return false;
}

void CBCTaxManager::fillBC479(TaxData_BC_Credit& credit, const TaxData_T1New& t1)
{
    credit.fld_bSpouseNonResident = t1.fld_bSpouseNonResident.value();
    credit.m_hasSpouse = t1.HasSpouse();
    credit.m_age = t1.GetAge();
    credit.m_isParent = isParent();
    credit.m_deceased = t1.IsDeceased();
    credit.m_bankrupt = t1.IsBankrupt();
    // Lines 1, 2 and 4 of both columns: the net income with the post-bankruptcy part.
    credit.takeFamilyIncome(t1, t1.m_netIncomeForCredit - t1.m_foreclosureAmount + t1.fld_PostBankruptNetIncome,
                            t1.m_spouseNetIncome - t1.m_wsSpouseInc.fld_5230);
}

double CBCTaxManager::creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5*)
{
    TaxData_BC_Credit* credit = bc479();
    if (!credit)
        return 0.0;
    fillBC479(*credit, t1);
    // Each credit form is worked right before BC479 takes its result; a form
    // the return does not hold gives nothing.
    TaxData_BC_Sch12* renovation = bcSch12();
    if (renovation)
        renovation->Calculate01();
    credit->fld_6048 = renovation ? renovation->fld_RenoExpense.value() : 0.0;
    TaxData_T1356* cleanBuildings = t1356();
    if (cleanBuildings)
        cleanBuildings->Calculate01();
    credit->fld_60545 = cleanBuildings ? cleanBuildings->fld_60545.value() : 0.0;
    credit->fld_60546 = cleanBuildings ? cleanBuildings->fld_60546.value() : 0.0;
    CTaxData_BC_T1014* training = t1014();
    if (training)
        training->Calculate01();
    credit->fld_6055 = training ? training->fld_FinalResult.value() : 0.0;
    CTaxData_BC_T1014_1* employerTraining = t1014_1();
    if (employerTraining)
        employerTraining->Calculate01();
    credit->fld_6056 = employerTraining ? employerTraining->fld_FinalResult.value() : 0.0;
    TaxData_T1014_2* shipbuilding = t1014_2();
    if (shipbuilding)
        shipbuilding->Calculate01();
    credit->fld_60570 = shipbuilding ? shipbuilding->fld_TotalTC.value() : 0.0;
    credit->Calculate01();
    return credit->fld_bc_credit;
}
