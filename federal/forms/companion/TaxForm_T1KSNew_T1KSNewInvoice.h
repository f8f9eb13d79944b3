#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

class Ui_TaxForm_T1KSNew_T1KSNewInvoice;

// The preparer's invoice: number, fee and seven further items with their
// "Tax N/A" marks, the sales tax rate and the totals the summary calculates.
class NATIONFORMS_EXPORT TaxForm_T1KSNew_T1KSNewInvoice : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T1KSNew_T1KSNewInvoice(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_T1KSNew_T1KSNewInvoice(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
    ~TaxForm_T1KSNew_T1KSNewInvoice() override;

private:
    Ui_TaxForm_T1KSNew_T1KSNewInvoice* ui;
};
