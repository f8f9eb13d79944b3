#pragma once
#include "SlipForm.h"

// T5003 statement of tax shelter information; boxes as entered.
class NATIONFORMS_EXPORT CSlipData_T5003 : public CSlipForm
{
public:
    CSlipData_T5003();

    CStringField box_title{0, "", 80, 65700};
    CFloatField box_3{0.0, 3, false, 65832, 0};
    CFloatField box_4{0.0, 4, false, 65832, 0};
    CFloatField box_5{0.0, 5, false, 65832, 0};
    CFloatField box_6{0.0, 6, false, 65832, 0};
    CFloatField box_7{0.0, 7, false, 65832, 0};
    CFloatField box_8{0.0, 8, false, 65832, 0};
    CFloatField box_9{0.0, 9, false, 65832, 0};
    CFloatField box_10{0.0, 10, false, 65832, 0};
    CFloatField box_11{0.0, 11};
    CFloatField box_13{0.0, 13, false, 65832, 0};
    CFloatField box_14{0.0, 14, false, 65832, 0};
};
