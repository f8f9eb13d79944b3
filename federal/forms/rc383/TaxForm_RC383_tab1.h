#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RC383_tab1.h"

// RC383: tax-exempt earned income, the PRPP contributions made from it and the
// HBP and LLP repayments designated from them.
class NATIONFORMS_EXPORT TaxForm_RC383_tab1 : public DesignerPage<Ui_TaxForm_RC383_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
    void GetDataFromDoc() override;
};
