#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Schedule ON479-A, the childcare access and relief from expenses (CARE) credit:
// the rate for the family adjusted income applied to the
// person's child care expenses deduction. Its result is ON479 line 63050.
class TaxData_ON479_A : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_ON479_A;
    TaxData_ON479_A();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();
    void getPcnt();
    // The credit rate (per cent) for a family adjusted income.
    static double rateFor(double familyAdjustedIncome);

    ProvField::Check fld_ws_overwrite_23600_2;  // the spouse's net income is entered
    ProvField::Calc<23600, 0> fld_23600;         // line 1, person
    ProvField::Plain<> fld_23600_2;             // line 1, spouse
    ProvField::Calc<21400, 0> fld_21400;         // line 2, person
    ProvField::Plain<> fld_21400_2;             // line 2, spouse (code 63045)
    ProvField::Calc<23500, 0> fld_23500;         // line 3, person
    ProvField::Plain<> fld_23500_2;             // line 3, spouse
    ProvField::Work<> fld_AdjInc;               // line 4, person
    ProvField::Work<> fld_AdjInc_2;             // line 4, spouse (code 63047)
    ProvField::Work<> fld_FamAdjInc;            // line 5
    ProvField::Work<> fld_F21400;               // line 6
    CPercentField fld_pcnt{false, 0.0, 0, true, 0, 0, 65536};  // line 7
    ProvField::Work<> fld_result;               // line 8
};
