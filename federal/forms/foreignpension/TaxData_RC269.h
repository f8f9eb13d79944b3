#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// RC269, contributions to a foreign (non-United States) pension plan or social
// security arrangement. Part 1: the CPP the person would have paid on the
// Canadian earnings covered abroad gives the credit amount (line 51200, beside
// line 30800) and the deduction for the enhanced part (line 51201, taken off
// line 23400). Part 2: the deduction for a foreign employer plan (line 10, to
// line 20700) and the pension adjustment (line 51230, added to line 20600).
// The driver sets line 1 (T4 box 26) and lines 15 and 18 (T1 lines 30800 and
// 22215) before Calculate01.
class NATIONFORMS_EXPORT TaxData_RC269 : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kType = FORM_RC269;
    TaxData_RC269();
    void getPageTabs(PageTabs& tabs) override;
    long Calculate01();
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // Part 1
    CNumberField fld_cpp_months{0.0, 0};
    CFloatField fld_YAMPE{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_YMPE{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_BasicExempt{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_cpp_earning{0.0, 0};
    CFloatField fld_51180{true, 0.0, 51180, false, 0, 1, 65536};
    CFloatField fld_total_earning{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_pension_earning{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_YMPE1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_IncSubj2ndCPP{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line7{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_cpp_exempt{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_IncSubj1stCPP{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line9_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_BaseCPP{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line9_2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_EnhCPP{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line6_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_2ndCPP{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_AddnCPP{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_From10{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_F30800{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line16{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_From13{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_F22215{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line19{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_5119{true, 0.0, 51190, false, 0, 1, 65536};
    CFloatField fld_51200{false, 0.0, 51200, true, 0, 1, 65536};
    CFloatField fld_Line22{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_51201{false, 0.0, 51201, true, 0, 0, 65536};
    CFloatField fld_Line24{false, 0.0, 0, true, 0, 0, 65536};
    // Part 2
    CFloatField fld_5121{true, 0.0, 51210, false, 0, 1, 65536};
    CFloatField fld_Line20PartA{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line24PartA{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_partB_2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_partB_3{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_5122{true, 0.0, 51220, false, 0, 1, 65536};
    CFloatField fld_partB_4{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_partB_5{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_partB_6{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_partC_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_purchase_limit{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_5123{false, 0.0, 51230, true, 0, 1, 65536};
};
