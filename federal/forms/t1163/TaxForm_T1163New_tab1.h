#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T1163, page 1: the participant, the contact person and farming information.
class NATIONFORMS_EXPORT TaxForm_T1163New_tab1 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T1163New_tab1(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
