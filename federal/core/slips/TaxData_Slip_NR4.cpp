#include "TaxData_Slip_NR4.h"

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
