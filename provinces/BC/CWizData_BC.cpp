#include "CWizData_BC.h"

CWizData_BC::CWizData_BC() : CTaxData_Form(ENUMTYPE_TAXWIZARD(6)) {}

long CWizData_BC::Calculate02()
{
    ProvField::floorAtZero({&fld_wizVentureCapital, &fld_wizUnusedVentureCapital, &fld_wizMiningExploration,
                            &fld_wizPoliticalContributions, &fld_wizEmployeeShareOwnership,
                            &fld_wizEmployeeVentureCapital});
    return 0;
}
