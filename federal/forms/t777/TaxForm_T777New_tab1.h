#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T777, page 1: the expense lines 1 to 17, the motor vehicle chart (line 3),
// the labour mobility chart (line 11) and the work-space-in-the-home chart
// (line 16), laid out from line tables.
class NATIONFORMS_EXPORT TaxForm_T777New_tab1 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T777New_tab1(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
