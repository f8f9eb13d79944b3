#include "CWizData_NS.h"

CWizData_NS::CWizData_NS() : CTaxData_Form(TAXWIZARD_PROVINCIAL) {}

long CWizData_NS::Calculate02()
{
    for (CFloatField* f : {&fld_amount1, &fld_amount2, &fld_amount3, &fld_amount4,
                           static_cast<CFloatField*>(&fld_children)})
        f->floorAtZero();
    return 0;
}
