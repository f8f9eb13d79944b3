#pragma once
#include "CInvestmentSlip.h"

// T3 statement of trust income allocations and designations.
class NATIONFORMS_EXPORT TaxData_Slip_T3 : public CInvestmentSlip
{
public:
    TaxData_Slip_T3();
    void ChangeToNewYearData(bool keepAll) override;
    long Calculate02() override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;

// A counted box and its registered claimed part.
#define QL_T3_BOX(n) \
    CFloatField box_##n{0.0, n}; \
    CFloatField box_##n##_percent{false, 0.0, 0, true, 0, 0, 65536};

    QL_T3_BOX(21)
    CBoolField box_21_5365{0, 0};
    QL_T3_BOX(22)
    QL_T3_BOX(23)
    QL_T3_BOX(24)
    CBoolField box_24_T2125{0, 0};
    QL_T3_BOX(25)
    QL_T3_BOX(26)
    CBoolField box_26_T2125{0, 0};
    CBoolField box_26_6810{0, 0};
    CBoolField box_26_53650{0, 0};
    QL_T3_BOX(30)
    CIntField box_iSmallBusinessOrFarm{-1, 0};
    QL_T3_BOX(31)
    QL_T3_BOX(32)
    QL_T3_BOX(33)
    QL_T3_BOX(34)
    QL_T3_BOX(35)
    QL_T3_BOX(37)
    QL_T3_BOX(38)
    QL_T3_BOX(39)
    QL_T3_BOX(49)
    QL_T3_BOX(50)
    QL_T3_BOX(51)
    QL_T3_BOX(52)
    QL_T3_BOX(53)
    QL_T3_BOX(54)
    QL_T3_BOX(55)
    QL_T3_BOX(56)
    QL_T3_BOX(57)
    QL_T3_BOX(58)
    QL_T3_BOX(59)
#undef QL_T3_BOX
};
