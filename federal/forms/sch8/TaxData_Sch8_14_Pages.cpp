#include "TaxData_Sch8_14.h"

// The pages of Schedule 8 in tab order; the caller owns them.
int TaxData_Sch8_14::getUIPages(std::list<BaseTaxPage*>&, QWidget*)
{
    return 0;
}
