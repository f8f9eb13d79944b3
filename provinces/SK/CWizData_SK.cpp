#include "CWizData_SK.h"

CWizData_SK::CWizData_SK() : CTaxData_Form(ENUMTYPE_TAXWIZARD(6)) {}

long CWizData_SK::Calculate02()
{
    for (CFloatField* f : std::initializer_list<CFloatField*>{&fld_wizPoliticalContributions, &fld_wizVentureCapitalSK, &fld_wizVentureCapitalFederal,
                           &fld_wizMineralExploration})
        f->floorAtZero();
    return 0;
}
