#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Wizard_General_tab1.h"

// The general interview's page: five yes/no questions, donations and other amounts.
class NATIONFORMS_EXPORT TaxForm_Wizard_General_tab1 : public DesignerPage<Ui_TaxForm_Wizard_General_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
