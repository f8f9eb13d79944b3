#include "CWizData_SK.h"
#include "TaxData_SK_Tax.h"

CWizData_SK::CWizData_SK() : ProvInterviewTable(ENUMTYPE_TAXWIZARD(6)) {}

long CWizData_SK::Calculate02()
{
    for (CFloatField* f : std::initializer_list<CFloatField*>{&fld_wizPoliticalContributions, &fld_wizVentureCapitalSK, &fld_wizVentureCapitalFederal,
                           &fld_wizMineralExploration})
        f->floorAtZero();
    return 0;
}

const std::vector<ProvInterviewAnswer<CWizData_SK>>& CWizData_SK::answers()
{
    static const std::vector<ProvInterviewAnswer<CWizData_SK>> rows = {
        {&CWizData_SK::fld_wizPoliticalContributions, TaxData_SK_Tax::kType, "fld_6368"},
        {&CWizData_SK::fld_wizVentureCapitalSK, TaxData_SK_Tax::kType, "fld_vc_sk"},
        {&CWizData_SK::fld_wizVentureCapitalFederal, TaxData_SK_Tax::kType, "fld_vc_fed"},
        {&CWizData_SK::fld_wizMineralExploration, TaxData_SK_Tax::kType, "fld_mineralcredit"},
    };
    return rows;
}
