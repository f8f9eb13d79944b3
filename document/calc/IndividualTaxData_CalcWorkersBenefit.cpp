// The Canada workers benefit in a person's calculation: Schedule 6 takes the
// advance payments from the RC210 slips (step 1) and the incomes from the T1
// (step 4), and gives the T1 lines 45300 and 41500 (step 5).
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "FormFieldAccess.h"
#include "Money.h"
#include "SlipTotals.h"
#include "sch6/TaxData_Sch6.h"
#include "t90/TaxData_T90.h"

namespace {
// A student for more than 13 weeks by Schedule 11's months of full-time study.
constexpr double kStudentMonths = 3.0;
}

int IndividualTaxData::calcWorkersBenefitFromSlips(const STRUCT_SLIPDATA_CALCULATION& s)
{
    int created = 0;
    const bool advances = IsNonZeroAmount(s.rc210_10) || IsNonZeroAmount(s.rc210_11);
    if (auto* sch6 = CalcSupport::formFor<TaxData_Sch6>(*this, FORM_SCH6, advances, created))
        sch6->setACWBAmounts(s.rc210_10, s.rc210_11);
    return created;
}

void IndividualTaxData::calcWorkersBenefitInputs(TaxData_T1New& t1)
{
    auto* sch6 = findForm<TaxData_Sch6>(FORM_SCH6);
    if (!sch6)
        return;
    sch6->m_bCommunalMember = t1.fld_m_bCommunal.isChecked();
    sch6->m_bSpouseNonResident = t1.fld_bSpouseNonResident.isChecked();
    sch6->m_nMaritalStatus = t1.fld_nMaritalStatus.value();
    sch6->fld_101and104 = t1.fld_101 + t1.fld_104;
    sch6->fld_383 = t1.fld_13010.value();
    sch6->fld_selfemp_inc = CalculatedSelfEmpIncomeForF5532();
    sch6->fld_236 = t1.m_netIncomeForCredit - t1.m_foreclosureAmount;
    sch6->fld_213 = t1.fld_213 + t1.m_ws23200.fld_ws232_RDSP_repayment;
    sch6->fld_117 = t1.fld_UUCB + t1.fld_125;
    sch6->fld_spouse_236 = t1.m_spouseNetIncome - t1.m_wsSpouseInc.fld_5230;
    sch6->fld_spouse_213 = t1.fld_SpouseUCCBRepayment + t1.fld_spouse_RDSP_repayment;
    sch6->fld_spouse_117 = t1.fld_SpouseUUCB + t1.fld_spouse_RDSP_income;
    // The tax-exempt amounts Schedule 6 may count: line 10105 and the T90's totals.
    sch6->m_dExemptWorkIncomeLimit = t1.fld_10105.value();
    sch6->m_dExemptNetIncomeLimit = t1.fld_10105.value();
    if (const auto* t90 = findForm<TaxData_T90>(FORM_T90)) {
        sch6->m_dExemptWorkIncomeLimit += t90->fld_10000.value();
        sch6->m_dExemptNetIncomeLimit += t90->fld_10026.value();
    }
}

void IndividualTaxData::calcWorkersBenefit(TaxData_T1New& t1)
{
    auto* sch6 = findForm<TaxData_Sch6>(FORM_SCH6);
    if (!sch6) {
        t1.fld_41500 = 0.0;
        t1.fld_453 = 0.0;
        return;
    }
    sch6->m_nMainTaxProvince = t1.getMainTaxProvince();
    const CTaxData_Form* sch11 = GetFormData(FORM_SCH11, 0, false);
    if (sch11 && sch6->fld_38100 != TaxData_Sch6::kYes
        && ExceedsAmount(FormFieldAccess::number(sch11, "fld_ColC_Month_used"), kStudentMonths))
        sch6->fld_student_13weeks = TaxData_Sch6::kYes;
    CalcTrace::note("Sch6.Calculate01");
    sch6->Calculate01();
    t1.fld_41500 = sch6->fld_41500.value();
    t1.fld_453 = sch6->fld_WITB.value();
}
