#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "PpgWizardPage.h"
#include "ui_WST1032F68020_tab1.h"

// The worksheet of T1032 line 1 (code 68020): the pensioner's eligible pension
// income and the part a transferee under 65 cannot count.
class NATIONFORMS_EXPORT WST1032F68020_tab1 : public DesignerPage<Ui_WST1032F68020_tab1, PpgWizardPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
