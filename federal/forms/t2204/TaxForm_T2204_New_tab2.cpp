#include "TaxForm_T2204_New_tab2.h"
#include "CppEiPageFigures.h"

void TaxForm_T2204_New_tab2::AssociateFormData()
{
    fillCppEiPageFigures(this);
    BaseTaxPage::AssociateFormData();
}
