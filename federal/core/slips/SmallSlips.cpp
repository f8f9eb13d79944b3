#include "SmallSlips.h"

TaxData_Slip_RC62::TaxData_Slip_RC62() : CSlipForm(SLIP_RC62, "RC62")
{
    addBoxes({QL_BOX(box_10), QL_BOX(box_Is185), QL_BOX(box_12)});
}

TaxData_Slip_RC210::TaxData_Slip_RC210() : CSlipForm(SLIP_RC210, "RC210")
{
    addBoxes({QL_BOX(box_10), QL_BOX(box_11)});
}

TaxData_Slip_MBShelterAssist::TaxData_Slip_MBShelterAssist()
    : CSlipForm(SLIP_MBSHELTERASSIST, "Manitoba shelter benefit")
{
    addBoxes({QL_BOX(box_payer), QL_BOX(box_benefit)});
}

TaxData_Slip_PRPP::TaxData_Slip_PRPP() : CSlipForm(SLIP_PRPP, "PRPP")
{
    addBoxes({QL_BOX(box_ContractNumber), QL_BOX(box_Employer), QL_BOX(box_EmployeeAmtCurYear),
              QL_BOX(box_EmployeeAmtPriorYear), QL_BOX(box_EmployerAmt),
              QL_BOX(box_EmployeeAmtExemptIncCurYear), QL_BOX(box_EmployeeAmtExemptIncPriorYear),
              QL_BOX(box_ReportType)});
}

void TaxData_Slip_PRPP::GetDisplayName(CString& name)
{
    name = box_Employer.str();
    if (box_ContractNumber.str().isEmpty())
        return;
    if (!name.isEmpty())
        name += QLatin1Char(' ');
    name += QStringLiteral("Contract ") + box_ContractNumber.str();
}

TaxData_Slip_T1204::TaxData_Slip_T1204() : CSlipForm(SLIP_T1204, "T1204")
{
    addBoxes({QL_BOX(box_82), QL_BOX(box_84)});
}
