// The Manitoba forms' page lists; the caller owns the pages. T4164 ended and
// has no page.
#include "CTaxData_T1299.h"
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

// Pages 1 to N of a form, in tab order.
template <class... Page>
int pagesInOrder(CTaxData_Form* form, std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    int tab = 0;
    (pages.push_back(new Page(++tab, form, parent)), ...);
    return 1;
}

} // namespace

int TaxData_MB_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return pagesInOrder<TaxForm_MB_Tax_tab1, TaxForm_MB_Tax_tab2, TaxForm_MB_Tax_tab3>(this, pages, parent);
}

int TaxData_MB_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return pagesInOrder<TaxForm_MB_Credit_tab1, TaxForm_MB_Credit_tab2, TaxForm_MB_Credit_tab3, TaxForm_MB_Credit_tab4,
                        TaxForm_MB_Credit_tab5, TaxForm_MB_Credit_tab6>(this, pages, parent);
}

int TaxData_MB_428A::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return pagesInOrder<TaxForm_MB_428A_tab1>(this, pages, parent);
}

int TaxData_MB_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return pagesInOrder<TaxForm_MB_Sch2_tab1>(this, pages, parent);
}

int TaxData_MB_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return pagesInOrder<TaxForm_MB_Sch11_tab1>(this, pages, parent);
}

int TaxData_T1005::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return pagesInOrder<TaxForm_T1005_tab1>(this, pages, parent);
}

int TaxData_T1241New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return pagesInOrder<TaxForm_T1241New_tab1>(this, pages, parent);
}

int TaxData_T1256New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return pagesInOrder<TaxForm_T1256New_tab1>(this, pages, parent);
}

int TaxData_T1256_1::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return pagesInOrder<TaxForm_T1256_1_tab1>(this, pages, parent);
}

int TaxData_T1256_2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return pagesInOrder<TaxForm_T1256_2_tab1>(this, pages, parent);
}

int TaxData_T1294::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return pagesInOrder<TaxForm_T1294_tab1>(this, pages, parent);
}

int CTaxData_T1299::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return pagesInOrder<TaxForm_T1299_tab1>(this, pages, parent);
}
