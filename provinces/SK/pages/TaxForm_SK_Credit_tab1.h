#pragma once
#include "DesignerPage.h"
#include "ui_TaxForm_SK_Credit_tab1.h"

// The Saskatchewan active families benefit: the family income from the returns
// and up to four children, each chosen from the return's dependants.
class TaxForm_SK_Credit_tab1 : public DesignerPage<Ui_TaxForm_SK_Credit_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    // The rows list the return's dependants as they are now.
    void GetDataFromDoc() override;

private slots:
    // A child chosen in a row: stored unless another row has that child.
    void onChildChosen(int index);

private:
    void fillChildLists();
};
