#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

class Ui_TaxForm_Sch3_PrincipalResiDesgn;

// Schedule 3, Part 1: the principal residence designation (line 17900), the
// property-flipping question (17905) and its life events (17906). Everything
// binds by name: radio ids are the stored answers (0 to 3, 0 to 2).
class NATIONFORMS_EXPORT TaxForm_Sch3_PrincipalResiDesgn : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_Sch3_PrincipalResiDesgn(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Sch3_PrincipalResiDesgn(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
    ~TaxForm_Sch3_PrincipalResiDesgn() override;

private:
    Ui_TaxForm_Sch3_PrincipalResiDesgn* ui;
};
