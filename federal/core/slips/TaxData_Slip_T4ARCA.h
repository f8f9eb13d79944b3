#pragma once
#include "SlipForm.h"

// T4A-RCA statement of distributions from a retirement compensation arrangement.
class NATIONFORMS_EXPORT TaxData_Slip_T4ARCA : public CSlipForm
{
public:
    TaxData_Slip_T4ARCA();

    CStringField box_name{0, "", 120, 65536};
    CFloatField box_12{0.0, 12};
    CFloatField box_14{0.0, 14};
    CFloatField box_16{0.0, 16};
    CFloatField box_17{true, 0.0, 17, false, 0, 0, 66017};
    CFloatField box_18{0.0, 18};
    CFloatField box_20{0.0, 20};
    CFloatField box_22{0.0, 22};
};
