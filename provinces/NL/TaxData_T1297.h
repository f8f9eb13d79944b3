#pragma once
#include "NLEquityTaxCredit.h"

// Form T1297, Newfoundland and Labrador resort property investment tax credit:
// claimed against NL428 line 79, after the direct equity
// credit; the claim goes to line 80.
class TaxData_T1297 : public NLEquityTaxCredit
{
public:
    static constexpr int kType = FORM_NL_T1297;
    TaxData_T1297();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
};
