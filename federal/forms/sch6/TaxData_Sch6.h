#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// Schedule 6, the Canada workers benefit: the basic benefit (line 45300 with
// the supplement) and the disability supplement, and the advance payments to
// reconcile (line 41500). Answers hold 0 for Yes, 1 for No, -1 unanswered.
class NATIONFORMS_EXPORT TaxData_Sch6 : public CTaxData_Form
{
    Q_OBJECT
public:
    enum Answer { kYes = 0, kNo = 1, kNoAnswer = 2 };

    TaxData_Sch6();
    void getPageTabs(PageTabs& tabs) override;
    void Warning(std::list<CString>& warnings) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // The driver sets the inputs and members first.
    long Calculate01();
    // The RC210 totals: box 10 (basic) and box 11 (disability supplement).
    void setACWBAmounts(double basicPaid, double disabilityPaid);
    // Whether the Step 1 answers go into the filing.
    bool isFirstPartInNetfile() const;
    bool isEligibleForCWB() const;

    // Step 1
    CIntField fld_38100{38100, -1, 0, 1, 65536};
    CIntField fld_38101{38101, -1, 0, 1, 65536};
    CBoolField fld_bEverMarriedAfterJune30{0, 0};
    CIntField fld_38102{38102, -1, 0, 1, 65536};
    CIntField fld_38103{38103, -1, 0, 1, 65536};
    CIntField fld_38104{38104, -1, 0, 1, 65536};
    CIntField fld_38105{38105, -1, 0, 1, 65536};
    CIntField fld_student_13weeks{-1, 0};
    CIntField fld_inprison{-1, 0};
    CIntField fld_officer{-1, 0};
    // Part A, the person (column 1) and an eligible spouse (column 2)
    CFloatField fld_101and104{0.0, 0};
    CFloatField fld_spouse_101and104{0.0, 0};
    CFloatField fld_383{0.0, 383};
    CFloatField fld_384{true, 0.0, 38106, false, 0, 1, 65536};
    CBoolField fld_overwrite5{0, 0};
    CFloatField fld_selfemp_inc{0.0, 0};
    CFloatField fld_spouse_selfemp_inc{0.0, 0};
    CFloatField fld_385{0.0, 385};
    CFloatField fld_386{true, 0.0, 38107, false, 0, 1, 65536};
    CFloatField fld_after_385{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_38108{false, 0.0, 38108, true, 0, 0, 65536};
    CFloatField fld_t1con_38108{false, 0.0, 38108, true, 0, 1, 65536};
    CFloatField fld_working_inc{false, 0.0, 0, true, 0, 0, 65536};
    // Part B
    CFloatField fld_236{0.0, 236};
    CFloatField fld_spouse_236{0.0, 0};
    CFloatField fld_388{0.0, 388};
    CFloatField fld_389{false, 0.0, 38109, false, 0, 1, 65536};
    CFloatField fld_213{0.0, 213};
    CFloatField fld_spouse_213{0.0, 0};
    CFloatField fld_after_213{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_after_spouse_213{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_117{0.0, 117};
    CFloatField fld_spouse_117{0.0, 0};
    CFloatField fld_after_117{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_38110{false, 0.0, 38110, true, 0, 1, 65536};
    CFloatField fld_total_family_inc{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_2nd_earner_exemp{0.0, 0};
    CFloatField fld_adjfamily_inc{false, 0.0, 0, true, 0, 0, 65536};
    // Step 2, the basic benefit
    CFloatField fld_temp16{0.0, 0};
    CFloatField fld_baseamt_1{0.0, 0};
    CFloatField fld_after_baseamt_1{false, 0.0, 0, true, 0, 0, 65536};
    CNumberField fld_WITB_rate1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_temp20{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_temp21{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_temp22{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_adjfamily_inc_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_baseamt_2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_after_baseamt_2{false, 0.0, 0, true, 0, 0, 65536};
    CNumberField fld_WITB_rate2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_temp27{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_basicWITB{false, 0.0, 0, true, 0, 0, 65536};
    // Step 3, the disability supplement
    CFloatField fld_after_385_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_baseamt_3{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_after_baseamt_3{false, 0.0, 0, true, 0, 0, 65536};
    CNumberField fld_dis_rate1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_after_dis_rate1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_temp34{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_adjfamily_inc_2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_baseamt_4{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_after_baseamt_4{false, 0.0, 0, true, 0, 0, 65536};
    CNumberField fld_dis_rate2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_after_dis_rate2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_dis_WITB{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_WITB{false, 0.0, 0, true, 0, 0, 65536};
    // Step 4, advance payments
    CFloatField fld_Line43{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_38120{true, 0.0, 38120, false, 0, 3, 65536};
    CFloatField fld_38121{true, 0.0, 38121, false, 0, 3, 65536};
    CFloatField fld_AfterF38121{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_38122{true, 0.0, 38122, false, 0, 3, 65536};
    CFloatField fld_AfterF38122{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_41500{false, 0.0, 41500, true, 0, 0, 65536};

    // Set by the calculation before Calculate01; not stored.
    int m_nMainTaxProvince = PROV_NONE;
    int m_nMaritalStatus = -1;  // as the T1's: 0 married ... 5 single, -1 not known
    bool m_bSpouseNonResident = false;
    bool m_bCommunalMember = false;
    double m_dExemptWorkIncomeLimit = 0.0;  // upper limit of line 4 (fld_385)
    double m_dExemptNetIncomeLimit = 0.0;   // upper limit of line 8 (fld_388)
    double m_dBasicACWBPaid = 0.0;          // RC210 box 10, claimed or not

private:
    bool hasEligibleSpouse() const { return fld_38101 == kYes; }
    bool isFamily() const;
    void clearSpouseColumn();
};
