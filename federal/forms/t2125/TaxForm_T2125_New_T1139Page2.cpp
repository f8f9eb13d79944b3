#include "TaxForm_T2125_New_T1139Page2.h"
#include "PageTables.h"
#include "TaxData_T2125_New.h"

using namespace PageTables;

void TaxForm_T2125_New_T1139Page2::AssociateFormData()
{
    if (!formAs<TaxData_T2125_New>())
        return;
    BaseTaxPage::AssociateFormData();
    setCalculated(*this, {
        {"fld_4_d", "Line A plus line D."},
        {"fld_4_f", "Line E minus line F."},
        {"fld_5_g", "Line 9946 of the statement."},
        {"fld_5_i", "Line H plus line I."},
        {"fld_5_k", "Line J minus line K."},
    });
}

bool TaxForm_T2125_New_T1139Page2::inUse() const
{
    auto* statement = formAs<TaxData_T2125_New>();
    return statement && statement->includesT1139();
}
