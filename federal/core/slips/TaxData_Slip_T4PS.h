#pragma once
#include "SlipForm.h"

// T4PS statement of employees profit sharing plan allocations; boxes as entered.
class NATIONFORMS_EXPORT TaxData_Slip_T4PS : public CSlipForm
{
public:
    TaxData_Slip_T4PS();

    CStringField box_name{0, "", 80, 65536};
    CFloatField box_24{true, 0.0, 24, false, 0, 0, 65831};
    CFloatField box_25{true, 0.0, 25, false, 0, 0, 65831};
    CFloatField box_26{true, 0.0, 26, false, 0, 0, 65831};
    CFloatField box_30{0.0, 30};
    CFloatField box_31{0.0, 31};
    CFloatField box_32{true, 0.0, 32, false, 0, 0, 65831};
    CBoolField box_ws_bBox34Prd1{0, 0};
    CFloatField box_34{false, 0.0, 34, false, 0, 0, 65536};
    CFloatField box_35{0.0, 35};
    CFloatField box_36{0.0, 36};
    CFloatField box_37{0.0, 37};
    CFloatField box_38{false, 0.0, 38, false, 0, 0, 65536};
    CFloatField box_39{0.0, 39};
    CFloatField box_41{true, 0.0, 41, false, 0, 0, 66003};
};
