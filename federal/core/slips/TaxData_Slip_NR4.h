#pragma once
#include "SlipForm.h"

// NR4 statement of amounts paid to non-residents.
class NATIONFORMS_EXPORT TaxData_Slip_NR4 : public CSlipForm
{
public:
    TaxData_Slip_NR4();
    long Calculate02() override;
    // The income code (box 14) may be left empty; when given it is two digits.
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    CStringField box_name{0, "", 80, 65536};
    CStringField box_curcy_name{0, "", 3, 65536};
    CNumberField box_curcy_rate{0.0, 0};
    CStringField box_14{14, "", 2, 65536};
    CFloatField box_16{0.0, 16};
    CFloatField box_17{0.0, 17};
    CStringField box_18{18, "", 8, 65536};
    CFloatField box_26{0.0, 26};
    CFloatField box_27{0.0, 27};

protected:
    void setInitialValues() override;
};
