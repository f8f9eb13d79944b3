#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "PpgWizardPage.h"
#include "ui_WSF22100_tab1.h"

// The worksheet of the carrying charges of line 22100: the slips' part, the
// part typed here and their total.
class NATIONFORMS_EXPORT WSF22100_tab1 : public DesignerPage<Ui_WSF22100_tab1, PpgWizardPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
