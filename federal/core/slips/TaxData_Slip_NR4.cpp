#include "TaxData_Slip_NR4.h"
#include "Checks.h"

TaxData_Slip_NR4::TaxData_Slip_NR4() : CSlipForm(SLIP_NR4, "NR4")
{
    addBoxes({QL_BOX(box_name), QL_BOX(box_curcy_name), QL_BOX(box_curcy_rate), QL_BOX(box_14),
              QL_BOX(box_16), QL_BOX(box_17), QL_BOX(box_18), QL_BOX(box_26), QL_BOX(box_27)});
    setInitialValues();
}

void TaxData_Slip_NR4::setInitialValues()
{
    box_curcy_name = "CAD";
    box_curcy_rate = 1.0;
}

long TaxData_Slip_NR4::Calculate02()
{
    box_curcy_rate = SlipRules::settledExchangeRate(box_curcy_name.str(), box_curcy_rate.value());
    return 0;
}

int TaxData_Slip_NR4::Validate(unsigned char, std::list<CString>& messages)
{
    const CString code = box_14.str().trimmed();
    if (code.isEmpty() || (code.length() == 2 && isNumericStr(code, false)))
        return 0;
    messages.push_back("The income code in box 14 of the NR4 slip must be two digits, such as 06.");
    return 1;
}
