// The Prince Edward Island manager's calculation hooks: what the Prince Edward
// Island forms take from the federal return, the order they are worked in, and
// what goes back to T1 lines 42800 and 47900.
#include "PETaxManager.h"
#include "PrinceEdwardIslandFigures.h"
#include "ProvChecks.h"
#include "ProvForeignTaxCredit.h"
#include "ProvSplitIncomeTax.h"
#include "ProvSpouseExchange.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch11.h"
#include "credits/TaxData_Sch9.h"
#include "d1/TaxData_WS_D1.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch5.h"
#include "t1206/TaxData_T1206New.h"
#include "t691/TaxData_T691New.h"
#include <algorithm>

using namespace PrinceEdwardIslandFigures;

void PETaxManager::take428Lines(TaxData_PE_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in)
{
    // The adjusted family income of the low-income tax reduction, both columns
    // (lines 68, 69 and 71): its lines 69 and 71 count the UCCB alone.
    f.takeFamilyIncome(t1, t1.m_netIncomeForCredit - t1.m_foreclosureAmount,
                       t1.m_spouseNetIncome - t1.m_wsSpouseInc.fld_5230, true, ProvFamilyIncome::Lines::UccbOnly);

    f.fld_pension_inc = std::min(kCredits.pensionMax, t1.fld_314.value());
    // The other than eligible dividends come from worksheet D1 (none without it).
    f.fld_ws_6152.fld_taxableOtherDividends = in.wsD1 ? in.wsD1->getF12010() : 0.0;
    f.m_canClaimSpouse = t1.CanClaimSpouse();
    f.m_spouse65OrOver = t1.IsSpouseAgeNotUnder65();
    f.m_bankruptMonths = t1.GetBankruptMonthsInTaxYear();
}

// Schedule PE(S11): this year's amounts from the federal Schedule 11, the
// taxable income the lowest rate would tax, and the PE428 credits before
// tuition (line 34, the children's wellness amount included).
void PETaxManager::fillSchedule11(TaxData_PE_Tax& f, const Prov428BeforeInputs& in)
{
    TaxData_PE_Sch11* s11 = peSch11();
    if (!s11) {
        f.fld_tuition = 0.0;
        return;
    }
    if (in.sch11) {
        s11->fld_2 = in.sch11->getF59140();
        s11->fld_ColB_Edu_Month = in.sch11->fld_ColB_Month.value();
        s11->fld_ColC_Edu_Month = in.sch11->fld_ColC_Month.value();
        s11->m_bTicked32005 = in.sch11->fld_345.isChecked();
    } else {
        ProvField::setZero({&s11->fld_2, &s11->fld_ColB_Edu_Month, &s11->fld_ColC_Edu_Month});
    }
    s11->fld_7 = ProvChecks::exceeds(f.fld_t1_260, kFirstBracketTop) ? f.fld_tax_inc_tax / kLowestRate
                                                                     : f.fld_t1_260.value();
    if (in.t1206)
        s11->fld_7 += in.t1206->fld_ProvTOSITaxInc;
    s11->fld_8 = f.fld_after_58500.value();
    s11->Calculate01();
    f.fld_tuition = s11->fld_13.value();
}

void PETaxManager::takeAfterExchangeLines(TaxData_PE_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in)
{
    takeMedicalAndSplitIncome(f, t1, in);
    // The federal additional tax for minimum tax purposes (T691), none below 0.
    f.fld_fromT691 = in.minimumTaxCarryOver();
    // The program makes no multiple-jurisdiction form: all income is the province's.
    f.fld_t2203_pe_percent = 100.0;
}

// The volunteer firefighter tax credit is refundable.
double PETaxManager::creditsForLine47900(TaxData_T1New&, TaxData_Sch5*)
{
    const TaxData_PE_Tax* f = pe428();
    return f ? f->fld_6351.value() : 0.0;
}
