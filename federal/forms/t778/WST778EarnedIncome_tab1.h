#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "PpgWizardPage.h"
#include "ui_WST778EarnedIncome_tab1.h"

// The earned-income worksheet of T778 (id 600 of its earned-income box): the
// earned income the return gives, the preparer's adjustment, and their total.
class NATIONFORMS_EXPORT WST778EarnedIncome_tab1 : public DesignerPage<Ui_WST778EarnedIncome_tab1, PpgWizardPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
