/*
 * Works out the training credit, the tuition claim, the transfer and the carryforward in one pass
 * through Calculate01, where most steps read fields set just above them. Typed entries and slip
 * totals are first merged into the "_used" fields, and the later lines, the validation and the
 * filing work from those. The year change turns what is left over into the next opening amount.
 */
#include "TaxData_Sch11.h"
#include "Money.h"
#include "Netfile.h"
#include "TaxForm_Sch11_tab1.h"
#include <algorithm>

namespace {
constexpr double kFeesForTrainingCredit = 0.5;  // line 2
constexpr double kTrainingCreditCap = 1250.0;   // line 3
constexpr double kTransferCap = 5000.0;         // lines 21 and 24
constexpr double kMonthsInYear = 12.0;

// Months enrolled: the slips' unless "overwrite" is ticked or there are none;
// a typed count then stands unless the slips hold more.
double monthsUsed(const CFloatField& typed, const CNumberField& slips, const CBoolField& overwrite)
{
    if (IsPositiveAmount(slips) && !overwrite.isChecked())
        return slips.value();
    // With 8 months on the slips and the box ticked, a typed 10 gives 10 but a typed 4 still gives
    // 8: the box can raise the count, not lower it.
    return std::max(typed.value(), slips.value());
}
} // namespace

TaxData_Sch11::TaxData_Sch11() : CTaxData_Form(FORM_SCH11)
{
    addFields({QL_FIELD(fld_320), QL_FIELD(fld_half320), QL_FIELD(fld_CTC_limit), QL_FIELD(fld_CTC_avail),
               QL_FIELD(fld_overwrite_45350), QL_FIELD(fld_45350), QL_FIELD(fld_AvailTuitionAmt),
               QL_FIELD(fld_32001), QL_FIELD(fld_CurTuitionAmt), QL_FIELD(fld_Unused), QL_FIELD(fld_TotalAmt),
               QL_FIELD(fld_BaseTax), QL_FIELD(fld_TaxInc), QL_FIELD(fld_CreditsFromS1), QL_FIELD(fld_Line12),
               QL_FIELD(fld_UnusedAmtInClaim), QL_FIELD(fld_Line14), QL_FIELD(fld_YearAmtInClaim),
               QL_FIELD(fld_educlaim_amt), QL_FIELD(fld_345), QL_FIELD(fld_overwrite_ColBMonth),
               QL_FIELD(fld_ColB_Month), QL_FIELD(fld_overwrite_ColCMonth), QL_FIELD(fld_ColC_Month),
               QL_FIELD(fld_Line11), QL_FIELD(fld_educlaim_amt_1), QL_FIELD(fld_total_unused),
               QL_FIELD(fld_max_amt), QL_FIELD(fld_18), QL_FIELD(fld_MaxTransfer), QL_FIELD(fld_transferamt),
               QL_FIELD(fld_carryforward)});
    // Not stored: what the slips give and what is claimed.
    addFields({QL_FIELD(fld_320_slips), QL_FIELD(fld_320_used), QL_FIELD(fld_ColB_Month_slips),
               QL_FIELD(fld_ColB_Month_used), QL_FIELD(fld_ColC_Month_slips), QL_FIELD(fld_ColC_Month_used),
               QL_FIELD(fld_45350_used), QL_FIELD(fld_transferamt_used)});
    addFieldOldName("fld_Unused", "fld_1");
    setStandardName("Schedule 11");
}

int TaxData_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch11_tab1(1, this, parent));
    return 1;
}

long TaxData_Sch11::Calculate01()
{
    fld_Unused.floorAtZero();                                                         // line 9
    fld_320.floorAtZero();
    // Fees have no overwrite box, so the larger amount wins: 3,000 typed against 4,200 on the
    // slips gives 4,200.
    fld_320_used = std::max(fld_320.value(), fld_320_slips.value());                 // line 1
    // Unlike the credit and transfer entries, typed months are corrected in place, so the field
    // itself changes to lie within 0 to 12.
    for (CFloatField* months : {&fld_ColB_Month, &fld_ColC_Month}) {
        months->floorAtZero();
        months->capAt(kMonthsInYear);
    }
    // The second limit is for the slips, whose total was not capped above: slips adding up to 16
    // months count as 12.
    fld_ColB_Month_used = std::clamp(monthsUsed(fld_ColB_Month, fld_ColB_Month_slips, fld_overwrite_ColBMonth),
                                     0.0, kMonthsInYear);
    fld_ColC_Month_used = std::clamp(monthsUsed(fld_ColC_Month, fld_ColC_Month_slips, fld_overwrite_ColCMonth),
                                     0.0, kMonthsInYear);
    fld_half320 = fld_320_used * kFeesForTrainingCredit;                              // line 2
    fld_CTC_limit.floorAtZero();                                                      // line 3
    fld_CTC_limit.capAt(kTrainingCreditCap);
    fld_CTC_avail = std::min(fld_CTC_limit.value(), fld_half320.value());             // line 4
    // Line 5: a typed credit stays as typed and counts up to line 4.
    if (!fld_overwrite_45350.isChecked())
        fld_45350 = m_bCTCAllowed ? fld_CTC_avail.value() : 0.0;
    fld_45350_used = m_bCTCAllowed ? std::clamp(fld_45350.value(), 0.0, fld_CTC_avail.value()) : 0.0;
    fld_AvailTuitionAmt = fld_320_used - fld_45350_used;                              // line 6
    fld_AvailTuitionAmt.floorAtZero();
    fld_CurTuitionAmt = fld_AvailTuitionAmt + fld_32001;                              // line 8
    fld_TotalAmt = fld_Unused + fld_CurTuitionAmt;                                    // line 10
    fld_Line12 = fld_TaxInc - fld_CreditsFromS1;                                      // line 13
    fld_Line12.floorAtZero();
    fld_UnusedAmtInClaim = std::min(fld_Unused.value(), fld_Line12.value());          // line 14
    fld_Line14 = fld_Line12 - fld_UnusedAmtInClaim;                                   // line 15
    fld_YearAmtInClaim = std::min(fld_CurTuitionAmt.value(), fld_Line14.value());     // line 16
    fld_educlaim_amt = fld_YearAmtInClaim + fld_UnusedAmtInClaim;                     // line 17
    fld_Line11 = fld_TotalAmt.value();                                                // line 18
    fld_educlaim_amt_1 = fld_educlaim_amt.value();                                    // line 19
    fld_total_unused = fld_TotalAmt - fld_educlaim_amt;                               // line 20
    fld_max_amt = std::min(fld_CurTuitionAmt.value(), kTransferCap);                  // line 21
    fld_18 = fld_YearAmtInClaim.value();                                              // line 22
    fld_MaxTransfer = fld_max_amt - fld_18;                                           // line 23
    fld_MaxTransfer.floorAtZero();
    fld_transferamt_used = transferClaimed();                                         // line 24
    fld_carryforward = fld_total_unused - fld_transferamt_used;                       // line 25
    return 0;
}

double TaxData_Sch11::transferClaimed() const
{
    // Line 23 can rise later: the entry stays and only the transfer is limited.
    return std::clamp(fld_transferamt.value(), 0.0, std::min(fld_MaxTransfer.value(), kTransferCap));
}

bool TaxData_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return IsPositiveAmount(fld_carryforward);
}

void TaxData_Sch11::ChangeToNewYearData(bool keepAll)
{
    fld_carryforward = fld_total_unused - transferClaimed();
    const double carried = fld_carryforward.value();
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        fld_Unused = carried;
}

void TaxData_Sch11::Warning(std::list<CString>& warnings)
{
    if (fld_overwrite_45350.isChecked() && IsNonZeroAmount(fld_45350 - fld_45350_used))
        warnings.push_back(QStringLiteral("The Canada training credit entered on line 5 of Schedule 11 is $%1, "
                                          "but $%2 can be claimed; $%2 goes on line 45350.")
                               .arg(fld_45350.value(), 0, 'f', 2)
                               .arg(fld_45350_used.value(), 0, 'f', 2));
    if (IsNonZeroAmount(fld_transferamt - fld_transferamt_used))
        warnings.push_back(QStringLiteral("The federal amount transferred on line 24 of Schedule 11 is $%1, "
                                          "but $%2 can be transferred; $%2 goes on line 32700.")
                               .arg(fld_transferamt.value(), 0, 'f', 2)
                               .arg(fld_transferamt_used.value(), 0, 'f', 2));
}

// Each count is already at most 12, but the two together can still be too many, such as 8 and 5
// making 13.
int TaxData_Sch11::Validate(unsigned char, std::list<CString>& messages)
{
    if (!ExceedsAmount(fld_ColB_Month_used + fld_ColC_Month_used, kMonthsInYear))
        return 0;
    messages.push_back("Total number of months for education cannot be greater than 12.");
    return 1;
}

// Fees, months and transfer are filed from the "_used" fields, so the filing follows the limits
// rather than the entries. Field 32005 is written only when its box is ticked.
void TaxData_Sch11::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(32000, fld_320_used, block);
    NETFILE_DOLLAR_FIELD_Func(32001, fld_32001, block);
    if (fld_345.isChecked())
        NETFILE_NUMERIC_VALUE_Func(32005, 1, block);
    NETFILE_DOLLAR_FIELD_Func(32010, fld_ColB_Month_used, block);
    NETFILE_DOLLAR_FIELD_Func(32020, fld_ColC_Month_used, block);
    NETFILE_DOLLAR_FIELD_Func(32700, fld_transferamt_used, block);
}
