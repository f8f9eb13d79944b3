#include "FormPages.h"
#include "TaxData_T2125_New.h"

// The pages are registered by the page code (RegisteredPages.cpp).
void TaxData_T2125_New::getPageTabs(PageTabs& tabs)
{
    FormPages::tabs(*this, tabs);
}
