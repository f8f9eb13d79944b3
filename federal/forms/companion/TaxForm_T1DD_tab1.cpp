/*
 * Builds the direct deposit page from its Designer layout and fills its province list when the
 * form's data is attached.
 */
#include "TaxForm_T1DD_tab1.h"
#include "ui_TaxForm_T1DD_tab1.h"

TaxForm_T1DD_tab1::TaxForm_T1DD_tab1(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent), ui(new Ui_TaxForm_T1DD_tab1)
{
    ui->setupUi(this);
}

TaxForm_T1DD_tab1::TaxForm_T1DD_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent), ui(new Ui_TaxForm_T1DD_tab1)
{
    ui->setupUi(this);
}

TaxForm_T1DD_tab1::~TaxForm_T1DD_tab1()
{
    delete ui;
}

void TaxForm_T1DD_tab1::AssociateFormData()
{
    // Filled before the base class associates the fields, so a stored province has an entry to
    // match.
    ui->fld_prov->LoadProvs();
    BaseTaxPage::AssociateFormData();
}
