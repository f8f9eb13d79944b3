// The British Columbia forms' page lists; the caller owns the pages.
#include "TaxData_BC_Tax.h"
#include "TaxForm_BC_Tax_tab1.h"

int TaxData_BC_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_BC_Tax_tab1(1, this, parent));
    return 1;
}
