#include "TaxData_RC381.h"
#include "CppEiPageFigures.h"
#include "TaxForm_RC381_tab1.h"
#include "TaxForm_RC381_tab2.h"
#include "TaxForm_RC381_tab3.h"
#include "TaxForm_RC381_tab4.h"
#include "TaxForm_RC381_tab5.h"
#include "TaxForm_RC381_tab6.h"
#include "TaxForm_RC381_tab7.h"
#include "TaxForm_RC381_tab8.h"
#include "TaxForm_RC381_tab9.h"
#include "TaxForm_RC381_tab10.h"

// The pages of RC381 in tab order; the caller owns them.
int TaxData_RC381::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_RC381_tab1(1, this, parent));
    pages.push_back(new TaxForm_RC381_tab2(2, this, parent));
    pages.push_back(new TaxForm_RC381_tab3(3, this, parent));
    pages.push_back(new TaxForm_RC381_tab4(4, this, parent));
    pages.push_back(new TaxForm_RC381_tab5(5, this, parent));
    pages.push_back(new TaxForm_RC381_tab6(6, this, parent));
    pages.push_back(new TaxForm_RC381_tab7(7, this, parent));
    pages.push_back(new TaxForm_RC381_tab8(8, this, parent));
    pages.push_back(new TaxForm_RC381_tab9(9, this, parent));
    pages.push_back(new TaxForm_RC381_tab10(10, this, parent));
    for (BaseTaxPage* page : pages)
        fillCppEiPageFigures(page);
    return 1;
}
