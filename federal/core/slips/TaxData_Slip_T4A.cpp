#include "TaxData_Slip_T4A.h"

TaxData_Slip_T4A::TaxData_Slip_T4A() : CSlipForm(SLIP_T4A, "T4A")
{
    addBoxes({QL_BOX(box_title), QL_BOX(box_spouseofdeath), QL_BOX(box_isIndian), QL_BOX(box_15),
              QL_BOX(box_16), QL_BOX(box_18), QL_BOX(box_20), QL_BOX(box_22), QL_BOX(box_24),
              QL_BOX(box_28), QL_BOX(box_not_5345), QL_BOX(box_24_6810), QL_BOX(box_28_included),
              QL_BOX(box_ws_28_6811), QL_BOX(box_ws_28_6810), QL_BOX(box_28_F10400),
              QL_BOX(box_30), QL_BOX(box_30_NotIncome), QL_BOX(box_32), QL_BOX(box_fn_rpp),
              QL_BOX(box_32_CanNotClaimLine207), QL_BOX(box_34), QL_BOX(box_37), QL_BOX(box_40),
              QL_BOX(box_42), QL_BOX(box_46), QL_BOX(box_48), QL_BOX(box_104),
              QL_BOX(box_28_code04_researchexp), QL_BOX(box_105), QL_BOX(box_105_edueligible),
              QL_BOX(box_106), QL_BOX(box_107), QL_BOX(box_109), QL_BOX(box_117),
              QL_BOX(box_wageloss_premium_9916), QL_BOX(box_118), QL_BOX(box_119),
              QL_BOX(box_123), QL_BOX(box_124_iForZoneAorB), QL_BOX(box_124), QL_BOX(box_125),
              QL_BOX(box_127), QL_BOX(box_128), QL_BOX(box_129), QL_BOX(box_130),
              QL_BOX(box_131), QL_BOX(box_132), QL_BOX(box_133), QL_BOX(box_134),
              QL_BOX(box_135), QL_BOX(box_135_claimed), QL_BOX(box_136), QL_BOX(box_150),
              QL_BOX(box_152), QL_BOX(box_154), QL_BOX(box_156), QL_BOX(box_194),
              QL_BOX(box_196), QL_BOX(box_197), QL_BOX(box_198), QL_BOX(box_199),
              QL_BOX(box_200), QL_BOX(box_201), QL_BOX(box_202), QL_BOX(box_203),
              QL_BOX(box_204), QL_BOX(box_205), QL_BOX(box_210), QL_BOX(box_211)});
    setTitleField(box_title, SlipRules::TitleRule::AnyText);
    setInitialValues();
}

long TaxData_Slip_T4A::Calculate02()
{
    box_ws_28_6811 = 0.0;
    box_ws_28_6810 = 0.0;
    SlipRules::floorAtZero({&box_124});
    return 0;
}

int TaxData_Slip_T4A::Validate(unsigned char, std::list<CString>& messages)
{
    if (SlipRules::isDentalCodeAccepted(box_15))
        return 0;
    messages.push_back("Box 15 value can only be from '1' to '5'.");
    return 1;
}
