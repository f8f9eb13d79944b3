#include "TaxData_Sch8_14.h"
#include "CppEiPageFigures.h"
#include "TaxForm_Sch8_14_tab1.h"
#include "TaxForm_Sch8_14_tab2.h"
#include "TaxForm_Sch8_14_tab3.h"
#include "TaxForm_Sch8_14_tab4.h"
#include "TaxForm_Sch8_14_tab5.h"
#include "TaxForm_Sch8_14_tab6.h"
#include "TaxForm_Sch8_14_tab7.h"
#include "TaxForm_Sch8_14_tab8.h"

// The pages of Schedule 8 in tab order; the caller owns them.
int TaxData_Sch8_14::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch8_14_tab1(1, this, parent));
    pages.push_back(new TaxForm_Sch8_14_tab2(2, this, parent));
    pages.push_back(new TaxForm_Sch8_14_tab3(3, this, parent));
    pages.push_back(new TaxForm_Sch8_14_tab4(4, this, parent));
    pages.push_back(new TaxForm_Sch8_14_tab5(5, this, parent));
    pages.push_back(new TaxForm_Sch8_14_tab6(6, this, parent));
    pages.push_back(new TaxForm_Sch8_14_tab7(7, this, parent));
    pages.push_back(new TaxForm_Sch8_14_tab8(8, this, parent));
    for (BaseTaxPage* page : pages)
        fillCppEiPageFigures(page);
    return 1;
}
