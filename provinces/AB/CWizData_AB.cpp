#include "CWizData_AB.h"
#include "TaxData_AB_Tax.h"

CWizData_AB::CWizData_AB() : ProvInterviewTable(ENUMTYPE_TAXWIZARD(6)) {}

long CWizData_AB::Calculate02()
{
    fld_wizPoliticalContributions.floorAtZero();
    return 0;
}

const std::vector<ProvInterviewAnswer<CWizData_AB>>& CWizData_AB::answers()
{
    static const std::vector<ProvInterviewAnswer<CWizData_AB>> rows = {
        {&CWizData_AB::fld_wizPoliticalContributions, TaxData_AB_Tax::kType, "fld_6003"},
    };
    return rows;
}
