#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// RC268, contributions to a United States retirement plan as a cross-border
// commuter: the deduction (line 7, to line 20700) and the prescribed amount
// of the plan option chosen (line 7 of the second part, added to line 20600).
// The driver sets line 5 (Schedule 7) before Calculate.
class NATIONFORMS_EXPORT TaxData_RC268New : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kType = FORM_RC268;
    enum PlanOption { kNoOption = -1, kMoneyPurchase = 0, kDefinedBenefit = 1, kCombination = 2 };

    TaxData_RC268New();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    long Calculate() override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // Deduction
    CFloatField fld_1{0.0, 1};
    CFloatField fld_2{0.0, 2};
    CFloatField fld_5125{false, 0.0, 51205, true, 0, 1, 65536};
    CFloatField fld_RRSP_limit{0.0, 0};
    CFloatField fld_5{false, 0.0, 5, true, 0, 0, 65536};
    CFloatField fld_6{0.0, 6};
    CFloatField fld_F20700{false, 0.0, 0, true, 0, 0, 65536};
    // Prescribed amount
    CFloatField fld_yearlimit{false, 0.0, 0, true, 0, 0, 65536};
    CIntField fld_option{kNoOption, 0};
    CFloatField fld_line2{0.0, 0};
    CFloatField fld_line3_a{0.0, 0};
    CFloatField fld_line3{0.0, 0};
    CFloatField fld_line4{0.0, 0};
    CFloatField fld_line5_a{0.0, 0};
    CFloatField fld_line5{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_line6{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_5123{false, 0.0, 5123, true, 0, 0, 65536};
};
