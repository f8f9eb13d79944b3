#pragma once
#include "SlipForm.h"

// T4FHSA statement of first home savings account activity; boxes as entered.
class NATIONFORMS_EXPORT TaxData_Slip_T4FHSA : public CSlipForm
{
public:
    TaxData_Slip_T4FHSA();

    CStringField box_name{0, "", 120, 65536};
    CFloatField box_18{0.0, 18};
    CFloatField box_20{0.0, 20};
    CFloatField box_22{0.0, 22};
    CBoolField box_26_is_bene{0, 0};
    CFloatField box_24{0.0, 24};
    CFloatField box_26{0.0, 26};
    CFloatField box_28{0.0, 28};
    CFloatField box_30{0.0, 30};
    CFloatField box_32{0.0, 32};
    CFloatField box_34{0.0, 34};
    CFloatField box_36{0.0, 36};
    CFloatField box_38{0.0, 38};
};
