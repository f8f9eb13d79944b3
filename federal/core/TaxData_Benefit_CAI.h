#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"
#include <list>

class DependantInfoStruct;

// The climate action incentive of one person. Not kept among a return's forms:
// the return summary builds one, sets its inputs, calculates and reads fld_cai.
class NATIONFORMS_EXPORT TaxData_Benefit_CAI : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Benefit_CAI();

    long Calculate01();
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    bool isClaimed() const { return true; }

    // Dependants under 19 in 2024, one fewer when one of them is claimed as the
    // eligible dependant; never below 0.
    static int childCount(const DependantInfoStruct* deps, bool eligibleDependant);

    CIntField fld_bClaim{-1, 0};      // -1 unanswered, 1 not claimed
    CIntField fld_ws_bPrison{-1, 0};  // -1 unanswered, 0 confined more than 90 days
    CFloatField fld_6010{0.0, 60100};
    CBoolField fld_b6011{0, 0};
    CFloatField fld_6011{0.0, 60101};
    CBoolField fld_b6012{0, 0};
    CFloatField fld_6012{0.0, 60102};
    CFloatField fld_6013{0.0, 60103};
    CFloatField fld_line4{0.0, 0};
    CFloatField fld_line5{0.0, 0};
    CIntField fld_b6014{60104, -1, 0};  // non-zero (or -1): no rural supplement
    CFloatField fld_line6{0.0, 0};
    CFloatField fld_cai{0.0, 0};

    bool m_spouse = false;
    bool m_eligibleDependant = false;
    int m_age = 0;
    int m_province = PROV_NONE;
};
