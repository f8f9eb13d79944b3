#include "TaxData_Slip_T4E.h"
#include "Money.h"
#include "MyDataStream.h"
#include <QCoreApplication>

using namespace SlipRules;

TaxData_Slip_T4E::TaxData_Slip_T4E() : CSlipForm(SLIP_T4E, "T4E")
{
    addBoxes({QL_BOX(box_title), QL_BOX(box_IsIndian), QL_BOX(box_7), QL_BOX(box_14),
              QL_BOX(box_15), QL_BOX(box_17), QL_BOX(box_18), QL_BOX(box_20), QL_BOX(box_21),
              QL_BOX(box_22), QL_BOX(box_23), QL_BOX(box_24), QL_BOX(box_30),
              QL_BOX(box_30_F23210), QL_BOX(box_33), QL_BOX(box_36), QL_BOX(box_37)});
    setInitialValues();
}

void TaxData_Slip_T4E::Serialize(unsigned version, const CString& key, MyDataStream& ar)
{
    CSlipForm::Serialize(version, key, ar);
    // Older files kept only the total: the regular benefits are what remains of it.
    if (ar.IsLoading() && version <= kLastVersionWithoutBox15) {
        const double regular = box_14 - box_17 - box_21 - box_36.value();
        box_15 = regular < 0.0 ? 0.0 : regular;
    }
}

void TaxData_Slip_T4E::GetDisplayName(CString& name)
{
    CSlipForm::GetDisplayName(name);
    name = box_title.str().isEmpty()
        ? CString(QCoreApplication::translate("CTaxData_Form", "Employment Insurance Benefit"))
        : box_title.str();
}

long TaxData_Slip_T4E::Calculate02()
{
    box_7.capAt(100.0);
    const double parts = box_15 + box_17 + box_21 + box_36 + box_37.value();
    if (parts > box_14.value())
        box_14 = parts;
    if (box_18.value() > box_14.value())
        box_14 = box_18.value();
    box_30_F23210.capAt(box_30.value());
    return 0;
}

void TaxData_Slip_T4E::Warning(std::list<CString>& warnings)
{
    if (IsNonZeroAmount(box_14.value()) && IsZeroAmount(box_15.value()))
        warnings.push_back("Please confirm box 15 of T4E slip is zero, it affects field 23500 on page 3 of T1.");
}
