#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T2125_New_tab3.h"

// T2125, page 3: other amounts deductible from a partnership share, the
// business use of home, the other partners and the details of equity.
class NATIONFORMS_EXPORT TaxForm_T2125_New_tab3 : public DesignerPage<Ui_TaxForm_T2125_New_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
