#include "TaxForm_Sch6_tab3.h"
#include "PageTables.h"

void TaxForm_Sch6_tab3::AssociateFormData()
{
    PageTables::setHints(*this, {
        {"fld_38120", "From box 10 of RC210 tax slip", 0},
        {"fld_38122", "From box 11 of RC210 tax slip", 0},
    });
    BaseTaxPage::AssociateFormData();
}
