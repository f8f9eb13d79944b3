#include "TaxData_Slip_T4AP.h"
#include "Money.h"

using namespace SlipRules;

TaxData_Slip_T4AP::TaxData_Slip_T4AP() : CSlipForm(SLIP_T4AP, "T4A(P)")
{
    addBoxes({QL_BOX(box_title), QL_BOX(box_IsCPP), QL_BOX(box_IsIndian), QL_BOX(box_14),
              QL_BOX(box_FirstYearRetirement), QL_BOX(box_15), QL_BOX(box_16), QL_BOX(box_17),
              QL_BOX(box_18), QL_BOX(box_19), QL_BOX(box_20), QL_BOX(box_21), QL_BOX(box_22),
              QL_BOX(box_qc_tax), QL_BOX(box_23)});
    setTitleField(box_title, TitleRule::AnyText);
}

long TaxData_Slip_T4AP::Calculate02()
{
    floorAtZero({&box_14, &box_15, &box_16, &box_17, &box_18, &box_19, &box_20});
    holdBetween(box_21, 0.0, 12.0);
    floorAtZero({&box_22});
    holdBetween(box_23, 0.0, 12.0);
    box_20 = box_14 + box_15 + box_16 + box_17 + box_18 + box_19.value();
    return 0;
}

void TaxData_Slip_T4AP::Warning(std::list<CString>& warnings)
{
    // Months of benefits in the year; a full year needs no confirmation.
    const int months = static_cast<int>(box_21 + box_23 + 0.05);
    if (months > 11)
        return;
    if (!box_FirstYearRetirement.isChecked() && m_age <= 69)
        warnings.push_back("Please confirm that this is NOT first year receiving CPP retirement benefit as indicated in T4A(P) slip");
    if (IsNonZeroAmount(box_16.value()) && IsZeroAmount(box_21.value()))
        warnings.push_back("Please confirm the number of months for disability benefits in box 21 of T4A(P) tax slip is zero.");
    if (IsNonZeroAmount(box_14.value()) && IsZeroAmount(box_23.value()))
        warnings.push_back("Please confirm the number of months for retirement benefits in box 23 of T4A(P) tax slip is zero.");
}

int TaxData_Slip_T4AP::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (box_IsCPP == -1)
        messages.push_back("Please specify the T4A(P) slip is from CPP or QPP benefit.");
    if (IsZeroAmount(box_16.value()) && IsNonZeroAmount(box_21.value()))
        messages.push_back("The number of months in box 21 on T4A(P) slip is not needed since no disability benefit is entered.");
    if (IsZeroAmount(box_14.value()) && IsNonZeroAmount(box_23.value()))
        messages.push_back("The number of months in box 23 on T4A(P) slip is not needed since no retirement benefit is entered.");
    return static_cast<int>(messages.size() - before);
}
