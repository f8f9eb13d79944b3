#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "PpgWizardPage.h"
#include "ui_WSForeignSource_tab1.h"

// The worksheet of foreign-source income (line 6 of the line 12100 chart): the
// slips' part, the part typed here and their total.
class NATIONFORMS_EXPORT WSForeignSource_tab1 : public DesignerPage<Ui_WSForeignSource_tab1, PpgWizardPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
