/*
 * Keeps the interview's numbers from going negative and lists which of its answers are held on
 * NS428.
 */
#include "CWizData_NS.h"
#include "TaxData_NS_Tax.h"

CWizData_NS::CWizData_NS() : ProvInterviewTable(TAXWIZARD_PROVINCIAL) {}

long CWizData_NS::Calculate02()
{
    // The cast gives the braced list one pointer type, without which the loop would not compile.
    for (CFloatField* f : {&fld_amount1, &fld_amount2, &fld_amount3, &fld_amount4,
                           static_cast<CFloatField*>(&fld_children)})
        f->floorAtZero();
    return 0;
}

const std::vector<ProvInterviewAnswer<CWizData_NS>>& CWizData_NS::answers()
{
    static const std::vector<ProvInterviewAnswer<CWizData_NS>> rows = {
        {&CWizData_NS::fld_claimLowIncomeReduction, TaxData_NS_Tax::kType, "fld_bClaimLowIncCredit"},
        {&CWizData_NS::fld_children, TaxData_NS_Tax::kType, "fld_6099"},
    };
    return rows;
}
