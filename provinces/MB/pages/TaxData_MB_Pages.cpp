// The Manitoba forms' pages, as tabs. T4164 ended and
// has no page.
#include "CTaxData_T1299.h"
#include "PageTabs.h"
#include "TaxData_MB_428A.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_MB_Tax.h"
#include "TaxData_T1005.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include "TaxData_T1294.h"
#include "TaxForm_MB_428A_tab1.h"
#include "TaxForm_MB_Credit_tab1.h"
#include "TaxForm_MB_Credit_tab2.h"
#include "TaxForm_MB_Credit_tab3.h"
#include "TaxForm_MB_Credit_tab4.h"
#include "TaxForm_MB_Credit_tab5.h"
#include "TaxForm_MB_Credit_tab6.h"
#include "TaxForm_MB_Sch11_tab1.h"
#include "TaxForm_MB_Sch2_tab1.h"
#include "TaxForm_MB_Tax_tab1.h"
#include "TaxForm_MB_Tax_tab2.h"
#include "TaxForm_MB_Tax_tab3.h"
#include "TaxForm_T1005_tab1.h"
#include "TaxForm_T1241New_tab1.h"
#include "TaxForm_T1256New_tab1.h"
#include "TaxForm_T1256_1_tab1.h"
#include "TaxForm_T1256_2_tab1.h"
#include "TaxForm_T1294_tab1.h"
#include "TaxForm_T1299_tab1.h"

namespace {

// The tabs of pages 1 to N of a form, in tab order.
template <class... Page, class Form>
void tabsInOrder(Form* form, PageTabs& tabs)
{
    int tab = 0;
    (tabs.add<Page>(++tab, form), ...);
}

} // namespace

void TaxData_MB_Tax::getPageTabs(PageTabs& tabs)
{
    tabsInOrder<TaxForm_MB_Tax_tab1, TaxForm_MB_Tax_tab2, TaxForm_MB_Tax_tab3>(this, tabs);
}

void TaxData_MB_Credit::getPageTabs(PageTabs& tabs)
{
    tabsInOrder<TaxForm_MB_Credit_tab1, TaxForm_MB_Credit_tab2, TaxForm_MB_Credit_tab3, TaxForm_MB_Credit_tab4,
                        TaxForm_MB_Credit_tab5, TaxForm_MB_Credit_tab6>(this, tabs);
}

void TaxData_MB_428A::getPageTabs(PageTabs& tabs)
{
    tabsInOrder<TaxForm_MB_428A_tab1>(this, tabs);
}

void TaxData_MB_Sch2::getPageTabs(PageTabs& tabs)
{
    tabsInOrder<TaxForm_MB_Sch2_tab1>(this, tabs);
}

void TaxData_MB_Sch11::getPageTabs(PageTabs& tabs)
{
    tabsInOrder<TaxForm_MB_Sch11_tab1>(this, tabs);
}

void TaxData_T1005::getPageTabs(PageTabs& tabs)
{
    tabsInOrder<TaxForm_T1005_tab1>(this, tabs);
}

void TaxData_T1241New::getPageTabs(PageTabs& tabs)
{
    tabsInOrder<TaxForm_T1241New_tab1>(this, tabs);
}

void TaxData_T1256New::getPageTabs(PageTabs& tabs)
{
    tabsInOrder<TaxForm_T1256New_tab1>(this, tabs);
}

void TaxData_T1256_1::getPageTabs(PageTabs& tabs)
{
    tabsInOrder<TaxForm_T1256_1_tab1>(this, tabs);
}

void TaxData_T1256_2::getPageTabs(PageTabs& tabs)
{
    tabsInOrder<TaxForm_T1256_2_tab1>(this, tabs);
}

void TaxData_T1294::getPageTabs(PageTabs& tabs)
{
    tabsInOrder<TaxForm_T1294_tab1>(this, tabs);
}

void CTaxData_T1299::getPageTabs(PageTabs& tabs)
{
    tabsInOrder<TaxForm_T1299_tab1>(this, tabs);
}
