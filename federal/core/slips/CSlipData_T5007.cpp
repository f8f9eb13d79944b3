#include "CSlipData_T5007.h"

CSlipData_T5007::CSlipData_T5007() : CSlipForm(SLIP_T5007, "T5007")
{
    addBoxes({QL_BOX(box_title), QL_BOX(prov), QL_BOX(fld_bIsIndian), QL_BOX(box_10),
              QL_BOX(box_11), QL_BOX(box_14)});
    setTitleField(box_title, SlipRules::TitleRule::AnyText);
}

long CSlipData_T5007::Calculate02()
{
    // Box 14 is a fraction.
    SlipRules::holdBetween(box_14, 0.0, 1.0);
    return 0;
}

int CSlipData_T5007::Validate(unsigned char, std::list<CString>& messages)
{
    if (prov != 0)
        return 0;
    messages.push_back("please select the province where this T5007 slip was issued from.");
    return 1;
}
