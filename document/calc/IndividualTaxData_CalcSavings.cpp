// RRSP, PRPP and pension splitting in a person's calculation: Schedule 7,
// RC383 and T1032 take their slip amounts in step 1 and give the T1 its
// deductions and split pension.
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "Money.h"
#include "SlipTotals.h"
#include "sch7/TaxData_Sch7.h"

using CalcSupport::formFor;

int IndividualTaxData::calcSavingsFromSlips(TaxData_T1New&, const STRUCT_SLIPDATA_CALCULATION& s)
{
    int created = 0;
    // Schedule 7: PRPP receipts and T4RSP withdrawals always follow the slips.
    const bool prpp = IsPositiveAmount(s.prpp_employeePrior) || IsPositiveAmount(s.prpp_employeeCurrent);
    const bool withdrawals = IsNonZeroAmount(s.rsp_27_hbp) || IsNonZeroAmount(s.rsp_25_llp);
    if (auto* sch7 = formFor<TaxData_Sch7>(*this, FORM_SCH7, prpp || withdrawals, created)) {
        sch7->fld_ws_prpp_2 = s.prpp_employeePrior;
        sch7->fld_ws_prpp_3 = s.prpp_employeeCurrent;
        sch7->fld_247 = s.rsp_27_hbp;
        sch7->fld_263 = s.rsp_25_llp;
    }
    return created;
}

void IndividualTaxData::calcRrspDeduction(TaxData_T1New& t1)
{
    auto* sch7 = findForm<TaxData_Sch7>(FORM_SCH7);
    if (!sch7) {
        t1.fld_208 = 0.0;
        return;
    }
    sch7->fld_PRPPAmt = t1.fld_20810.value();
    CalcTrace::note("Sch7.Calculate01");
    sch7->Calculate01();
    t1.fld_208 = sch7->fld_208.value();
}
