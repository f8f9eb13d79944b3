#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "PpgWizardPage.h"
#include "ui_WSOtherInterest_tab1.h"

// The worksheet of interest that no slip reports (line 7 of the line 12100 chart):
// bank, bond, trust and mortgage interest; the record adds them up.
class NATIONFORMS_EXPORT WSOtherInterest_tab1 : public DesignerPage<Ui_WSOtherInterest_tab1, PpgWizardPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
