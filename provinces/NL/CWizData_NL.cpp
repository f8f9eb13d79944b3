#include "CWizData_NL.h"
#include "TaxData_NL_Tax.h"

CWizData_NL::CWizData_NL() : ProvInterviewTable(ENUMTYPE_TAXWIZARD(TAXWIZARD_PROVINCIAL)) {}

long CWizData_NL::Calculate02()
{
    fld_wizPoliticalContributions.floorAtZero();
    return 0;
}

const std::vector<ProvInterviewAnswer<CWizData_NL>>& CWizData_NL::answers()
{
    static const std::vector<ProvInterviewAnswer<CWizData_NL>> rows = {
        {&CWizData_NL::fld_wizPoliticalContributions, TaxData_NL_Tax::kType, "fld_6175"},
    };
    return rows;
}
