/*
 * Connects the New Brunswick interview's answers to the NB428 fields that hold them, through a
 * table of member pointers and field names, and clears out negative amounts when the record is
 * calculated.
 */
#include "CWizData_NB.h"
#include "TaxData_NB_Tax.h"
#include "ProvFieldKinds.h"

CWizData_NB::CWizData_NB() : ProvInterviewTable(ENUMTYPE_TAXWIZARD(6)) {}

long CWizData_NB::Calculate02()
{
    // The claim is a yes/no answer, so just the three amounts are floored.
    ProvField::floorAtZero({&fld_wizSpouseUnusedReduction, &fld_wizPoliticalContributions,
                            &fld_wizLabourSponsoredCredit});
    return 0;
}

const std::vector<ProvInterviewAnswer<CWizData_NB>>& CWizData_NB::answers()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<ProvInterviewAnswer<CWizData_NB>> rows = {
        {&CWizData_NB::fld_wizSpouseUnusedReduction, TaxData_NB_Tax::kType, "fld_6156"},
        {&CWizData_NB::fld_wizClaimLowIncomeReduction, TaxData_NB_Tax::kType, "fld_bClaimLowIncCredit"},
        {&CWizData_NB::fld_wizPoliticalContributions, TaxData_NB_Tax::kType, "fld_6155"},
        {&CWizData_NB::fld_wizLabourSponsoredCredit, TaxData_NB_Tax::kType, "fld_6167"},
    };
    return rows;
}
