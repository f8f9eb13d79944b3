#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// Schedule 7: RRSP, PRPP and SPP contributions, transfers, HBP and LLP
// activities. Line 20 is the RRSP/PRPP deduction of T1 line 20800; line 23,
// the unused contributions, becomes next year's line 1.
class NATIONFORMS_EXPORT TaxData_Sch7 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch7();
    void getPageTabs(PageTabs& tabs) override;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;
    void Warning(std::list<CString>& warnings) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // The driver fills the PRPP amounts, the T4RSP withdrawals and line 12 first.
    long Calculate01();
    // Kept for callers of the repayment adjustment; it changes nothing.
    long adjustHBPLLPRepayment(double hbp, double llp);

    // Part A
    CFloatField fld_1{0.0, 1};
    CFloatField fld_ws_2{0.0, 0};
    CFloatField fld_ws_prpp_2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_spouse_2{0.0, 0};
    CFloatField fld_2_total{0.0, 0};
    CFloatField fld_ws_3{0.0, 0};
    CFloatField fld_ws_prpp_3{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_spouse_3{0.0, 0};
    CFloatField fld_3_total{0.0, 0};
    CFloatField fld_245{false, 0.0, 24500, true, 0, 1, 65536};
    CFloatField fld_5{false, 0.0, 5, true, 0, 0, 65536};
    // Part B
    CFloatField fld_TotalContr{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_246{true, 0.0, 24600, false, 0, 1, 65536};
    CFloatField fld_262{true, 0.0, 24620, false, 0, 1, 65536};
    CFloatField fld_TotalRepayment{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ContriAvail{false, 0.0, 0, true, 0, 0, 65536};
    // Part C
    CFloatField fld_10{0.0, 10};
    CFloatField fld_PRPPAmt{0.0, 0};
    CFloatField fld_After_PRPPAmt{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_rrsp_avail1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_240{true, 0.0, 24640, false, 0, 1, 65536};
    CFloatField fld_rrsp_avail2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_rrsp_avail3{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_after_240{0.0, 0};
    CBoolField fld_overwrite_13{0, 0};
    CFloatField fld_b4_20800{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_208{false, 0.0, 208, true, 0, 0, 65536};
    // Part D
    CFloatField fld_cont_avail{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_rrsp_dedt{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Unused{false, 0.0, 0, true, 0, 0, 65536};
    // Parts E and F
    CFloatField fld_247{true, 0.0, 24700, false, 0, 1, 65536};
    CBoolField fld_259{25900, 0, 0, 1, 65537};
    CFloatField fld_263{true, 0.0, 26300, false, 0, 1, 65536};
    CBoolField fld_264{26400, 0, 0, 1, 65537};
    CFloatField fld_267{true, 0.0, 26700, false, 0, 1, 65536};
};
