#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// T1014-1, British Columbia training tax credit for employers:
// the basic, completion and enhanced credits of one apprentice's wages; the
// total goes to BC479 line 60560.
class CTaxData_BC_T1014_1 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_BC_T1014_1;
    CTaxData_BC_T1014_1();

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate01();

    // Red Seal wages and their lines came with file version 65961.
    struct FromRedSeal : CFloatField
    {
        FromRedSeal() : CFloatField(0.0, 0, false, 65961, 0) {}
        using CFloatField::operator=;
    };

    ProvField::Plain<> fld_6347;                // line 1 (63470), basic credit
    ProvField::Plain<> fld_6348;                // line 2 (63480), completion credit
    ProvField::Plain<> fld_6349;                // line 3 (63490), enhanced credit
    ProvField::Plain<> fld_FinalResult;         // line 4
    CStringField fld_EmployeeName{0, "", 160};
    CStringField fld_RegNumber{0, "", 40};
    CStringField fld_ProgName{0, "", 80};
    ProvField::Plain<> fld_part2_salary;        // line 5, wages of the year
    CNumberField fld_part2_rate{0.0, 0};        // line 6
    ProvField::Plain<> fld_6347_1;              // line 7
    ProvField::Plain<> fld_salary_part3level3;  // line 8
    CNumberField fld_part3_rate1{0.0, 0};       // line 9
    ProvField::Plain<> fld_part3_amt1;          // line 10
    ProvField::Plain<> fld_salary_part3level4;  // line 11
    CNumberField fld_part3_rate2{0.0, 0};       // line 12
    ProvField::Plain<> fld_part3_amt2;          // line 13
    ProvField::Plain<> fld_6348_1;              // line 14
    ProvField::Check fld_bClaimEnhCredit;       // Part 4 claimed
    ProvField::Plain<> fld_part4_salary_col1_notused;
    ProvField::Plain<> fld_part4_rate_col1_notused;
    ProvField::Plain<> fld_part4_amt_col1_notused;
    FromRedSeal fld_part4_salary_col2;          // line 20, Red Seal wages of the first 24 months
    struct RateFromRedSeal : CNumberField
    {
        RateFromRedSeal() : CNumberField(0.0, 0, false, 65961, 0) {}
        using CFloatField::operator=;
    };
    RateFromRedSeal fld_part4_rate_col2;        // line 21
    FromRedSeal fld_part4_amt_col2_notused;
    FromRedSeal fld_part4_line19;               // line 22
    ProvField::Plain<> fld_6347_2;              // line 15
    ProvField::Plain<> fld_6348_2;              // line 16
    ProvField::Plain<> fld_Part4Line13;         // line 17
    CNumberField fld_part4_rate{0.0, 0};        // line 18
    ProvField::Plain<> fld_Part4Line15;         // line 19
    ProvField::Plain<> fld_6349_1;              // line 23
};
