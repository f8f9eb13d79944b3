#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// RC267, contributions to a United States retirement plan on a temporary
// assignment: the deduction (line 3, to line 20700) and the pension
// adjustment (line 8, added to line 20600).
class NATIONFORMS_EXPORT TaxData_RC267New : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kType = FORM_RC267;
    TaxData_RC267New();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    long Calculate() override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    CFloatField fld_contribution{0.0, 0};
    CFloatField fld_exclusion{0.0, 0};
    CFloatField fld_5124{false, 0.0, 51204, true, 0, 1, 65536};
    CFloatField fld_5122{true, 0.0, 51220, false, 0, 1, 65536};
    CFloatField fld_part2_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_PurchaseLimit{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_5123{false, 0.0, 51230, true, 0, 1, 65536};
};
