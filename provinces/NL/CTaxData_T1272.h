#pragma once
#include "NLEquityTaxCredit.h"

// Form T1272, Newfoundland and Labrador direct equity tax credit (form type
// 108): claimed against NL428 line 77; the claim goes to line 78.
class CTaxData_T1272 : public NLEquityTaxCredit
{
public:
    static constexpr int kType = FORM_NL_T1272;
    CTaxData_T1272();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
};
