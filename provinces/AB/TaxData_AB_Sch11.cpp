#include "TaxData_AB_Sch11.h"
#include "pages/TaxForm_AB_Sch11_tab1.h"

TaxData_AB_Sch11::TaxData_AB_Sch11() : ProvUnusedSchedule11Form(kType, false)
{
    addFields({QL_FIELD(fld_1), QL_FIELD(fld_7), QL_FIELD(fld_8), QL_FIELD(fld_9), QL_FIELD(fld_13), QL_FIELD(fld_14),
               QL_FIELD(fld_15), QL_FIELD(fld_21)});
}

int TaxData_AB_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_AB_Sch11_tab1(1, this, parent));
    return 1;
}
