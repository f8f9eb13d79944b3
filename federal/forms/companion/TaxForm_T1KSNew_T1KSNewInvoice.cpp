/*
 * Builds the invoice page from its Designer layout, by tab number or by title, and leaves the data
 * handling to the base class.
 */
#include "TaxForm_T1KSNew_T1KSNewInvoice.h"
#include "ui_TaxForm_T1KSNew_T1KSNewInvoice.h"

TaxForm_T1KSNew_T1KSNewInvoice::TaxForm_T1KSNew_T1KSNewInvoice(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent), ui(new Ui_TaxForm_T1KSNew_T1KSNewInvoice)
{
    ui->setupUi(this);
}

TaxForm_T1KSNew_T1KSNewInvoice::TaxForm_T1KSNew_T1KSNewInvoice(const char* title, CTaxData_Form* form,
                                                               QWidget* parent)
    : BaseTaxPage(title, form, parent), ui(new Ui_TaxForm_T1KSNew_T1KSNewInvoice)
{
    ui->setupUi(this);
}

TaxForm_T1KSNew_T1KSNewInvoice::~TaxForm_T1KSNew_T1KSNewInvoice()
{
    // Frees only the holder of pointers; the widgets are children of the page and Qt deletes them.
    delete ui;
}
