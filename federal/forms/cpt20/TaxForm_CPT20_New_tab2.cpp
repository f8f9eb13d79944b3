#include "TaxForm_CPT20_New_tab2.h"
#include "CppEiPageFigures.h"

void TaxForm_CPT20_New_tab2::AssociateFormData()
{
    fillCppEiPageFigures(this);
    BaseTaxPage::AssociateFormData();
}
