#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// Schedule 11: tuition, education and textbook amounts and the Canada training
// credit. Line 17 is T1 line 32300, line 5 T1 line 45350; line 25 becomes next
// year's line 9. The driver fills the T2202 totals, the tax and income lines
// of the T1, the credits claimed before this schedule and m_bCTCAllowed.
//
// Fees and months are kept as the preparer typed them; the T2202 slips' totals
// are filled anew at every calculation, so a corrected or removed slip changes
// what is claimed. What the schedule claims ("..._used") is worked out from
// both and is never stored. Readers of the claim (the T1, the provinces, the
// return summary) take the "_used" amounts.
class NATIONFORMS_EXPORT TaxData_Sch11 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch11();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;
    void Warning(std::list<CString>& warnings) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    long Calculate01();
    // Line 8, the current-year tuition amount, as last calculated.
    double getF59140() const { return fld_CurTuitionAmt.value(); }
    // Line 24 as it counts: the preparer's transfer, no more than line 23 and 5,000.
    double transferClaimed() const;

    bool m_bCTCAllowed = true;

    CFloatField fld_320{true, 0.0, 32000, false, 0, 1, 65536};
    CFloatField fld_half320{0.0, 0};
    CFloatField fld_CTC_limit{0.0, 0};
    CFloatField fld_CTC_avail{false, 0.0, 0, true, 0, 0, 65536};
    CBoolField fld_overwrite_45350{0, 0};
    CFloatField fld_45350{0.0, 45350};
    CFloatField fld_AvailTuitionAmt{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_32001{true, 0.0, 32001, false, 0, 1, 65536};
    CFloatField fld_CurTuitionAmt{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Unused{0.0, 0};
    CFloatField fld_TotalAmt{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_BaseTax{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_TaxInc{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_CreditsFromS1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line12{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_UnusedAmtInClaim{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line14{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_YearAmtInClaim{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_educlaim_amt{false, 0.0, 0, true, 0, 0, 65536};
    CBoolField fld_345{345, 0};
    CBoolField fld_overwrite_ColBMonth{0, 0};
    CFloatField fld_ColB_Month{true, 0.0, 32010, false, 0, 1, 65536};
    CBoolField fld_overwrite_ColCMonth{0, 0};
    CFloatField fld_ColC_Month{true, 0.0, 32020, false, 0, 1, 65536};
    CFloatField fld_Line11{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_educlaim_amt_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_total_unused{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_max_amt{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_18{false, 0.0, 18, true, 0, 0, 65536};
    CFloatField fld_MaxTransfer{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_transferamt{true, 0.0, 32700, false, 0, 1, 65536};
    CFloatField fld_carryforward{false, 0.0, 0, true, 0, 0, 65536};

    // Never stored: the T2202 totals (set by the driver) and what is claimed.
    CFloatField fld_320_slips{false, 0.0, 0, true, 0, 0, kNeverStoredVersion};
    CFloatField fld_320_used{false, 0.0, 0, true, 0, 0, kNeverStoredVersion};
    CNumberField fld_ColB_Month_slips{false, 0.0, 0, true, 0, 0, kNeverStoredVersion};
    CNumberField fld_ColB_Month_used{false, 0.0, 0, true, 0, 0, kNeverStoredVersion};
    CNumberField fld_ColC_Month_slips{false, 0.0, 0, true, 0, 0, kNeverStoredVersion};
    CNumberField fld_ColC_Month_used{false, 0.0, 0, true, 0, 0, kNeverStoredVersion};
    CFloatField fld_45350_used{false, 0.0, 0, true, 0, 0, kNeverStoredVersion};
    CFloatField fld_transferamt_used{false, 0.0, 0, true, 0, 0, kNeverStoredVersion};
};
