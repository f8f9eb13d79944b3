#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch10_tab2.h"

// Schedule 10 of earlier returns, Part C: lines 18 and 21 take typing, the others show what the file holds.
class NATIONFORMS_EXPORT TaxForm_Sch10_tab2 : public DesignerPage<Ui_TaxForm_Sch10_tab2>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
