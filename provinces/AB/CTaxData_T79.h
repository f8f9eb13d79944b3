#pragma once
#include "ProvCarriedCreditForm.h"

// Form T79: a 10% credit on the amount of the year and the one
// carried in, up to an annual limit; what the limit leaves is carried to the
// next year. Data only: no page, no filing lines; worked in every pass.
class CTaxData_T79 : public ProvCarriedCreditForm<CTaxData_T79>
{
public:
    static constexpr int kType = FORM_AB_T79;
    CTaxData_T79();

    long Calculate() override;

#define QL_T79_LINE(name) CFloatField name{0.0, 0, false, 65748, 0};
    QL_T79_LINE(fld_1)  // amount carried from the previous year
    QL_T79_LINE(fld_2)
    QL_T79_LINE(fld_3)
    QL_T79_LINE(fld_4)
    QL_T79_LINE(fld_5)
    QL_T79_LINE(fld_6)
    QL_T79_LINE(fld_7)   // total of lines 2 to 6
    QL_T79_LINE(fld_8)
    QL_T79_LINE(fld_9)   // line 7 less line 8
    QL_T79_LINE(fld_10)
    QL_T79_LINE(fld_11)  // line 9 less line 10
    QL_T79_LINE(fld_12)  // percentage, 0 to 100
    QL_T79_LINE(fld_13)  // line 11 x line 12
    CFloatField fld_5312{0.0, 5312};  // line 14: line 1 plus line 13
    QL_T79_LINE(fld_15)  // the rate
    QL_T79_LINE(fld_16)  // line 14 x the rate
    QL_T79_LINE(fld_17)  // the annual limit
    CFloatField fld_6006{0.0, 6006};  // line 18: the lesser of lines 16 and 17
    QL_T79_LINE(fld_19)
    QL_T79_LINE(fld_20)
    QL_T79_LINE(fld_21)
    QL_T79_LINE(fld_22)  // line 20 / the rate
    QL_T79_LINE(fld_23)  // carried to next year
#undef QL_T79_LINE
    // The unused credit carried to next year's return, and the line there that takes it.
    static constexpr auto kCarriedForward = &CTaxData_T79::fld_23;
    static constexpr auto kCarriedIn = &CTaxData_T79::fld_1;
};
