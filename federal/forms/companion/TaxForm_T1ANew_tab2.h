#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T1ANew_tab2.h"

// Page 2 of the loss carry-back request: lines C to M of Part 2, Parts 3 to 6
// with the claims for 2021 to 2023, and the certification.
class NATIONFORMS_EXPORT TaxForm_T1ANew_tab2 : public DesignerPage<Ui_TaxForm_T1ANew_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
