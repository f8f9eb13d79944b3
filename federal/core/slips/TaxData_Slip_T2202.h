#pragma once
#include "SlipForm.h"

// T2202 tuition and enrolment certificate: four study periods and their totals.
class NATIONFORMS_EXPORT TaxData_Slip_T2202 : public CSlipForm
{
public:
    static constexpr int kPeriods = 4;

    TaxData_Slip_T2202();
    long Calculate02() override;

    struct Period
    {
        CStringField from{19, "", 7, 65536};
        CStringField to{20, "", 7, 65536};
        CNumberField monthsPartTime{0.0, 0};
        CNumberField monthsFullTime{0.0, 0};
        CFloatField fee{0.0, 0};
    };

    CStringField box_name{0, "", 80, 65536};
    CStringField box_11{11, "", 80, 65536};
    CStringField box_12{12, "", 80, 65536};
    CStringField box_course{0, "", 80, 65536};
    CStringField box_14{14, "", 80, 65536};
    CStringField box_15{15, "", 80, 65536};
    // Rows 1 to 4: box_From_k, box_To_k, box_MonthPT_k, box_MonthFT_k, box_Fee_k.
    Period period[kPeriods];
    CNumberField box_TotalMonthPT{true, 0.0, 0, true, 0, 0, 65536};
    CNumberField box_TotalMonthFT{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField box_TotalFee{true, 0.0, 0, true, 0, 0, 65536};
};
