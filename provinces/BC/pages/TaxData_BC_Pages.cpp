// The British Columbia forms' page lists; the caller owns the pages.
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Sch12.h"
#include "TaxData_BC_Tax.h"
#include "TaxForm_BC_Credit_tab1.h"
#include "TaxForm_BC_Credit_tab2.h"
#include "TaxForm_BC_Credit_tab3.h"
#include "TaxForm_BC_Sch12_tab1.h"
#include "TaxForm_BC_Tax_tab1.h"
#include "TaxForm_BC_Tax_tab2.h"
#include "TaxForm_BC_Tax_tab3.h"

int TaxData_BC_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_BC_Tax_tab1(1, this, parent));
    pages.push_back(new TaxForm_BC_Tax_tab2(2, this, parent));
    pages.push_back(new TaxForm_BC_Tax_tab3(3, this, parent));
    return 1;
}

int TaxData_BC_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_BC_Credit_tab1(1, this, parent));
    pages.push_back(new TaxForm_BC_Credit_tab2(2, this, parent));
    pages.push_back(new TaxForm_BC_Credit_tab3(3, this, parent));
    return 1;
}

int TaxData_BC_Sch12::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_BC_Sch12_tab1(1, this, parent));
    return 1;
}
