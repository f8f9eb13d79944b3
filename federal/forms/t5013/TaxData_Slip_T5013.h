#pragma once
#include "slips/SlipForm.h"

// T5013 statement of partnership income. The slip's amounts
// are the partner's; box_percent is the part of them claimed in this return,
// so that spouses can split one slip (the twin claims the rest). A new slip
// claims the whole slip, 100 %.
class NATIONFORMS_EXPORT TaxData_Slip_T5013 : public CSlipForm
{
    Q_OBJECT
public:
    static constexpr ENUMTYPE_SLIP kType = ENUMTYPE_SLIP(13);

    TaxData_Slip_T5013();
    // This object is the twin; changed is the copy the preparer just edited.
    void SyncSharedData(CTaxData_Form* changed) override;
    long Calculate02() override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    // A box times the claim.
    double claimed(const CFloatField& box) const { return box.value() * box_percent.value() / 100.0; }

    CStringField box_partnershipID{0, "", 20, 65536};
    CStringField box_taxshelterID{0, "", 20, 65925};
    CStringField box_name{0, "", 20, 65536};
    CStringField box_GSTNumber{0, "", 20, 65536};
    CBoolField box_m_isForeignSlip{0, 0};
    CFloatField box_18_notused{0.0, 18};
    CStringField box_IndustryCode{0, "", 20, 65536};
    CStringField box_Address{0, "", 120, 65536};
    CPercentField box_percent{100.0, 0, false, 65536};
    CFloatField box_30{false, 0.0, 30, false, 0, 0, 65536};
    CFloatField box_101{false, 0.0, 101, false, 0, 0, 65536};
    CFloatField box_103{false, 0.0, 103, false, 0, 0, 65536};
    CFloatField box_104{false, 0.0, 104, false, 0, 0, 65536};
    CFloatField box_107{false, 0.0, 107, false, 0, 0, 65536};
    CFloatField box_108{0.0, 108};
    CFloatField box_109{true, 0.0, 109, false, 0, 0, 65619};
    CFloatField box_113{false, 0.0, 113, false, 0, 0, 65536};
    CFloatField box_114{0.0, 114};
    CFloatField box_116{0.0, 116};
    CFloatField box_118{0.0, 118};
    CFloatField box_162{0.0, 162};
    CFloatField box_164{0.0, 164};
    CFloatField box_166{0.0, 166};
    CFloatField box_43{0.0, 43};
    CFloatField box_128{0.0, 128};
    CFloatField box_129{0.0, 129};
    CFloatField box_130{0.0, 130};
    CFloatField box_131{0.0, 131};
    CFloatField box_132{0.0, 132};
    CFloatField box_133{0.0, 133};
    CFloatField box_134{0.0, 134};
    CFloatField box_135{0.0, 135};
    CFloatField box_137{0.0, 137};
    CFloatField box_145{0.0, 145};
    CFloatField box_146{0.0, 146};
    CFloatField box_151{false, 0.0, 151, false, 0, 0, 65536};
    CFloatField box_168{0.0, 168};
    CFloatField box_171{0.0, 171};
    CFloatField box_172{0.0, 172};
    CFloatField box_210{0.0, 210};
    CFloatField box_236{0.0, 236};
};
