#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Wizard_Dependant_tab1.h"

// The dependants interview's page: twelve blocks of names, address, province,
// relationship, birth date, health and net income.
class NATIONFORMS_EXPORT TaxForm_Wizard_Dependant_tab1 : public DesignerPage<Ui_TaxForm_Wizard_Dependant_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    // Fills the three lists, then binds every box by name.
    void AssociateFormData() override;
};
