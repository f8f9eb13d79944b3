#pragma once
#include "SlipForm.h"

// T4A(P) statement of Canada or Quebec Pension Plan benefits.
class NATIONFORMS_EXPORT TaxData_Slip_T4AP : public CSlipForm
{
public:
    enum { kPlanCPP = 0, kPlanQPP = 1 };

    TaxData_Slip_T4AP();
    long Calculate02() override;
    void Warning(std::list<CString>& warnings) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    CStringField box_title{0, "", 80, 65536};
    CIntField box_IsCPP{-1, 0};
    CBoolField box_IsIndian{0, 0};
    CFloatField box_14{0.0, 14};
    CBoolField box_FirstYearRetirement{0, 0};
    CFloatField box_15{0.0, 15};
    CFloatField box_16{0.0, 16};
    CFloatField box_17{0.0, 17};
    CFloatField box_18{0.0, 18};
    CFloatField box_19{true, 0.0, 19, false, 0, 0, 66023};
    CFloatField box_20{0.0, 20};
    CFloatField box_21{0.0, 21};
    CFloatField box_22{0.0, 22};
    CFloatField box_qc_tax{0.0, 0};
    CFloatField box_23{0.0, 23};

    // The taxpayer's age, set by the calculation before warnings are asked for;
    // not stored. Starts at 0 so that a slip never reads an unset age.
    int m_age = 0;
};
