#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_RRSPContrib_tab1.h"

// The RRSP contributions interview's page; line 5 is the calculated total.
class NATIONFORMS_EXPORT TaxForm_RRSPContrib_tab1 : public DesignerPage<Ui_TaxForm_RRSPContrib_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
