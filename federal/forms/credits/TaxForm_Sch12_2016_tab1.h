#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_Sch12_2016_tab1.h"

// Schedule 12: the fourteen expense rows and lines 2 to 4.
class NATIONFORMS_EXPORT TaxForm_Sch12_2016_tab1 : public DesignerPage<Ui_TaxForm_Sch12_2016_tab1>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
