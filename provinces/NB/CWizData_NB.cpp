#include "CWizData_NB.h"
#include "ProvFieldKinds.h"

CWizData_NB::CWizData_NB() : CTaxData_Form(ENUMTYPE_TAXWIZARD(6)) {}

long CWizData_NB::Calculate02()
{
    ProvField::floorAtZero({&fld_wizSpouseUnusedReduction, &fld_wizPoliticalContributions,
                            &fld_wizLabourSponsoredCredit});
    return 0;
}
