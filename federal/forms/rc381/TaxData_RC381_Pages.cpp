#include "TaxData_RC381.h"
#include "CppEiPageFigures.h"
#include "PageFigures.h"
#include "PageTabs.h"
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

// The pages of RC381 in tab order.
void TaxData_RC381::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_RC381_tab1>(1, this);
    tabs.add<TaxForm_RC381_tab2>(2, this);
    tabs.add<TaxForm_RC381_tab3>(3, this);
    tabs.add<TaxForm_RC381_tab4>(4, this);
    tabs.add<TaxForm_RC381_tab5>(5, this);
    tabs.add<TaxForm_RC381_tab6>(6, this);
    tabs.add<TaxForm_RC381_tab7>(7, this);
    tabs.add<TaxForm_RC381_tab8>(8, this);
    tabs.add<TaxForm_RC381_tab9>(9, this);
    tabs.add<TaxForm_RC381_tab10>(10, this);
    setPageFigures(type(), &fillCppEiPageFigures);
}
