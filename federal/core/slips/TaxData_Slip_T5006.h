#pragma once
#include "SlipForm.h"

// T5006 statement of registered labour-sponsored venture capital class A shares.
class NATIONFORMS_EXPORT TaxData_Slip_T5006 : public CSlipForm
{
public:
    TaxData_Slip_T5006();
    long Calculate02() override;

    CStringField box_name{0, "", 120, 65536};
    CStringField box_2{2, "", 120, 65536};
    CStringField box_3{3, "", 120, 65536};
    CStringField box_4{4, "", 120, 65536};
    CFloatField box_7{0.0, 7};
    CFloatField box_8{0.0, 8};
    CFloatField box_8_assis{0.0, 0};
    CFloatField box_9{0.0, 9};
    CFloatField box_10{0.0, 10};
    CFloatField box_10_assis{0.0, 0};
    CFloatField box_11{true, 0.0, 11, false, 0, 0, 66016};
};
