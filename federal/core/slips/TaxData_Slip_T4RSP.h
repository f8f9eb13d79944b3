#pragma once
#include "SlipForm.h"

// T4RSP statement of RRSP income; its boxes are used as entered.
class NATIONFORMS_EXPORT TaxData_Slip_T4RSP : public CSlipForm
{
public:
    TaxData_Slip_T4RSP();

    CStringField box_title{0, "", 80, 65696};
    CBoolField box_bSpouseDeath{0, 0, 0, 0, 66036};
    CBoolField box_bSpouseRRSP{0, 0, 0, 0, 66035};
    CFloatField box_16{0.0, 16};
    CFloatField box_18{0.0, 18};
    CFloatField box_20{0.0, 20};
    CFloatField box_22{0.0, 22};
    CIntField box_24{24, -1, 0, 0, 65832};
    CFloatField box_25{0.0, 25};
    CFloatField box_26{0.0, 26};
    CFloatField box_27{true, 0.0, 27, false, 0, 0, 65607};
    CFloatField box_28{false, 0.0, 28, false, 0, 0, 65536};
    CFloatField box_30{0.0, 30};
    CFloatField box_34{0.0, 34};
    CFloatField box_37{0.0, 37};
    CFloatField box_40{true, 0.0, 40, false, 0, 0, 65832};
};
