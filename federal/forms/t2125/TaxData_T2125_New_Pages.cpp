#include "FormPages.h"
#include "TaxData_T2125_New.h"

// The pages are registered by the page code (RegisteredPages.cpp).
int TaxData_T2125_New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return FormPages::append(*this, pages, parent);
}
