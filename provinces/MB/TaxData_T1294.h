#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form T1294, Manitoba green energy equipment tax credit, purchaser (form type
// 211): 15%, 7.5% and 10% of three kinds of equipment; line 4 is MB479 line 61380.
class TaxData_T1294 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_MB_T1294;
    TaxData_T1294();
    void getPageTabs(PageTabs& tabs) override;

    int Calculate01();

    ProvField::Plain<> fld_line1_a;  // green energy equipment, without geothermal pumps and solar thermal
    ProvField::Plain<> fld_line1;    // line 1
    ProvField::Plain<> fld_line2_a;  // geothermal heat pump made in Manitoba
    ProvField::Plain<> fld_line2;    // line 2
    ProvField::Plain<> fld_line3_a;  // solar thermal energy equipment
    ProvField::Plain<> fld_line3;    // line 3
    ProvField::Work<> fld_line4;     // line 4, the credit
};
