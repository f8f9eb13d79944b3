// The British Columbia forms' page lists; the caller owns the pages.
#include "CTaxData_BC_T1014.h"
#include "PageTabs.h"
#include "CTaxData_BC_T1014_1.h"
#include "CTaxData_T1231.h"
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_BC_Sch2.h"
#include "TaxData_BC_Sch12.h"
#include "TaxData_BC_Tax.h"
#include "TaxData_T1014_2.h"
#include "TaxData_T1356.h"
#include "TaxForm_BC_Credit_tab1.h"
#include "TaxForm_BC_Credit_tab2.h"
#include "TaxForm_BC_Credit_tab3.h"
#include "TaxForm_BC_Sch11_tab1.h"
#include "TaxForm_BC_Sch12_tab1.h"
#include "TaxForm_BC_Sch2_tab1.h"
#include "TaxForm_BC_T1014_1_tab1.h"
#include "TaxForm_BC_T1014_tab1.h"
#include "TaxForm_BC_T1014_tab2.h"
#include "TaxForm_T1014_2_tab1.h"
#include "TaxForm_T1231_tab1.h"
#include "TaxForm_T1356_tab1.h"
#include "TaxForm_BC_Tax_tab1.h"
#include "TaxForm_BC_Tax_tab2.h"
#include "TaxForm_BC_Tax_tab3.h"

namespace {

// A form of one page.
template <class Page>
int onePage(CTaxData_Form* form, std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new Page(1, form, parent));
    return 1;
}

} // namespace

void TaxData_BC_Tax::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_BC_Tax_tab1>(1, this);
    tabs.add<TaxForm_BC_Tax_tab2>(2, this);
    tabs.add<TaxForm_BC_Tax_tab3>(3, this);
}

void TaxData_BC_Credit::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_BC_Credit_tab1>(1, this);
    tabs.add<TaxForm_BC_Credit_tab2>(2, this);
    tabs.add<TaxForm_BC_Credit_tab3>(3, this);
}

int TaxData_BC_Sch12::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return onePage<TaxForm_BC_Sch12_tab1>(this, pages, parent);
}

int TaxData_BC_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return onePage<TaxForm_BC_Sch2_tab1>(this, pages, parent);
}

int TaxData_BC_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return onePage<TaxForm_BC_Sch11_tab1>(this, pages, parent);
}

int CTaxData_BC_T1014_1::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return onePage<TaxForm_BC_T1014_1_tab1>(this, pages, parent);
}

int TaxData_T1014_2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return onePage<TaxForm_T1014_2_tab1>(this, pages, parent);
}

int CTaxData_T1231::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return onePage<TaxForm_T1231_tab1>(this, pages, parent);
}

int TaxData_T1356::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return onePage<TaxForm_T1356_tab1>(this, pages, parent);
}

void CTaxData_BC_T1014::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_BC_T1014_tab1>(1, this);
    tabs.add<TaxForm_BC_T1014_tab2>(2, this);
}
