#pragma once
#include "Nationforms.h"
#include "OtherWorksheets.h"
#include "TaxDataForm.h"

// T1032, the joint election to split pension income. Each spouse in the
// election holds one; fld_IsPensioner tells the side (0 the pensioner, 1 the
// pension transferee, -1 not chosen). The pensioner's identification and
// amounts are always in the first block, the transferee's in the second.
class NATIONFORMS_EXPORT TaxData_T1032_New : public CTaxData_Form
{
    Q_OBJECT
public:
    enum Side { kNoSide = -1, kPensioner = 0, kTransferee = 1 };

    TaxData_T1032_New();
    void getPageTabs(PageTabs& tabs) override;
    void Warning(std::list<CString>& warnings) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // The calculation driver sets the inputs, then calls these in this order.
    long CalculateMaxSplitInc();                // Steps 2 and 3, lines 1 to 22
    long CalculatePensionInc();                 // Step 4, lines 23 to 34
    long CalculateIncomeTax();                  // Step 5, lines 35 and 36
    // The split pension that does not count for the transferee's pension amount.
    double getF5344() const;
    long CalculateIncomeTaxAfterAdjustment();   // Step 5, lines 39 and 42

    bool isPensioner() const { return fld_IsPensioner == kPensioner; }
    bool isTransferee() const { return fld_IsPensioner == kTransferee; }

    CStringField fld_TaxYear{0, "", 4, 65536};
    CIntField fld_IsPensioner{-1, 0};
    // Step 1: pensioner, then transferee.
    CStringField fld_LastName{0, "", 40, 65536};
    CStringField fld_FirstName{0, "", 40, 65536};
    CStringField fld_SIN{0, "", 10, 65536};
    CStringField fld_Addr{0, "", 80, 65536};
    CStringField fld_Postcode{0, "", 10, 65536};
    CStringField fld_LastName2{0, "", 40, 65536};
    CStringField fld_FirstName2{0, "", 40, 65536};
    CStringField fld_SIN2{0, "", 10, 65536};
    CStringField fld_Addr2{0, "", 80, 65536};
    CStringField fld_Postcode2{0, "", 10, 65536};
    // Step 2
    CFloatField fld_68020{0.0, 68020};
    DataWST1032F68020 m_ws68020;
    CFloatField fld_68025{0.0, 68025};
    CFloatField fld_after_68025{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_68026{0.0, 68026};
    CFloatField fld_Line6{0.0, 0};
    CFloatField fld_Line7{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line7_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line8{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_68025_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_FromLine3{0.0, 0};
    CFloatField fld_FromLine8{0.0, 0};
    CFloatField fld_Line12{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_FromLine12{0.0, 0};
    CFloatField fld_Line15{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line16{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line17{false, 0.0, 0, true, 0, 0, 65536};
    CNumberField fld_68030{0.0, 68030};  // months
    CBoolField fld_bOverwriteMonth{0, 0, 0, 0, 65965};
    CFloatField fld_LineC_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line18_D{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_FullSplitPension{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_MaxSplitPension{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_MaxM{false, 0.0, 0, true, 0, 0, 65536};
    // Step 3
    CBoolField fld_E_overwrite{0, 0};
    CFloatField fld_ElectedSplitAmt{0.0, 0};
    // Step 4
    CFloatField fld_F68020{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ElectedAmt{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_FromLine8_2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_FromLine17{false, 0.0, 0, true, 0, 0, 65536};
    CNumberField fld_Line27{false, 0.0, 0, true, 0, 0, 65536};  // a ratio
    CFloatField fld_ElectedAmt_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line29{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line30_J{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_PensionIncAmtPensioner{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_LineL{false, 0.0, 0, true, 0, 0, 65536};
    CBoolField fld_ws_overwrite_line33{0, 0};
    CFloatField fld_Line33_M{0.0, 0};
    CFloatField fld_PensionIncAmtReceivingSpouse{false, 0.0, 0, true, 0, 0, 65536};
    CBoolField fld_LineM_review{0, 0};
    // Step 5
    CBoolField fld_6804_overwrite{0, 0};
    CFloatField fld_68040{0.0, 68040};
    CFloatField fld_ElectedSplitAmt_1{0.0, 0};
    CFloatField fld_68050{false, 0.0, 68050, true, 0, 0, 65536};
    CFloatField fld_LineC_2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_TaxPensioner{0.0, 0};
    CFloatField fld_68050_1{0.0, 0};
    CFloatField fld_Line437Pensioner{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_TaxPensionee{0.0, 0};
    CFloatField fld_68050_2{0.0, 0};
    CFloatField fld_Line437Pensionee{false, 0.0, 0, true, 0, 0, 65536};

    // Set by the calculation; not stored.
    double m_dPensionTaxDeducted = 0.0;  // tax on eligible pension, from the slips
    int m_nAge = -1;                     // of the person whose return holds the form
    int m_nSpouseAge = -1;

private:
    int transfereeAge() const;
    int pensionerAge() const;
};
