#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T2121, page 1: identification, internet business activities, the gross
// income and the supporting amounts of the return.
class NATIONFORMS_EXPORT TaxForm_T2121New_tab1 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T2121New_tab1(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;

private slots:
    void onFindIndustryCode();
};
