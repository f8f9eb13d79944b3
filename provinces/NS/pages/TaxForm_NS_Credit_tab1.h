#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_NS_Credit_tab1.h"

// Form NS479, the Nova Scotia credits: the volunteer firefighters and ground search and rescue
// tax credit, and the children's sports and arts tax credit.
class TaxForm_NS_Credit_tab1 : public DesignerPage<Ui_TaxForm_NS_Credit_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
