/*
 * Ties the interview's answers to their PE428 field names in one table and floors the numeric ones
 * at zero.
 */
#include "CWizData_PE.h"
#include "TaxData_PE_Tax.h"

CWizData_PE::CWizData_PE() : ProvInterviewTable(ENUMTYPE_TAXWIZARD(6)) {}

long CWizData_PE::Calculate02()
{
    // The claim is a yes/no field, so it is left out.
    ProvField::floorAtZero({&unusedLowIncReductionFromSpouse, &numberOfChildren, &politicalContributions});
    return 0;
}

const std::vector<ProvInterviewAnswer<CWizData_PE>>& CWizData_PE::answers()
{
    // Built once, on the first call; member pointers let all instances share it.
    static const std::vector<ProvInterviewAnswer<CWizData_PE>> rows = {
        {&CWizData_PE::unusedLowIncReductionFromSpouse, TaxData_PE_Tax::kType, "fld_6342"},
        {&CWizData_PE::bClaimLowIncReduction, TaxData_PE_Tax::kType, "fld_bClaimLowIncCredit", true},
        {&CWizData_PE::numberOfChildren, TaxData_PE_Tax::kType, "fld_6099"},
        {&CWizData_PE::politicalContributions, TaxData_PE_Tax::kType, "fld_6338"},
    };
    return rows;
}
