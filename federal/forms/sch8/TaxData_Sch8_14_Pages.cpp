/*
 * Builds the form's eight tabs, handing each page this same data object, so all pages show and
 * edit one record. It then ties the form's type to the function that fills the page figures.
 */
#include "TaxData_Sch8_14.h"
#include "CppEiPageFigures.h"
#include "PageFigures.h"
#include "PageTabs.h"
#include "TaxForm_Sch8_14_tab1.h"
#include "TaxForm_Sch8_14_tab2.h"
#include "TaxForm_Sch8_14_tab3.h"
#include "TaxForm_Sch8_14_tab4.h"
#include "TaxForm_Sch8_14_tab5.h"
#include "TaxForm_Sch8_14_tab6.h"
#include "TaxForm_Sch8_14_tab7.h"
#include "TaxForm_Sch8_14_tab8.h"

// The pages of Schedule 8 in tab order.
void TaxData_Sch8_14::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_Sch8_14_tab1>(1, this);
    tabs.add<TaxForm_Sch8_14_tab2>(2, this);
    tabs.add<TaxForm_Sch8_14_tab3>(3, this);
    tabs.add<TaxForm_Sch8_14_tab4>(4, this);
    tabs.add<TaxForm_Sch8_14_tab5>(5, this);
    tabs.add<TaxForm_Sch8_14_tab6>(6, this);
    tabs.add<TaxForm_Sch8_14_tab7>(7, this);
    tabs.add<TaxForm_Sch8_14_tab8>(8, this);
    // Keyed by form type rather than by object, and set again on each call.
    setPageFigures(type(), &fillCppEiPageFigures);
}
