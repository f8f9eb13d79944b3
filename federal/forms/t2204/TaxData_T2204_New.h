#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// T2204: the employee's overpayment of EI premiums (line 45000) and the premiums
// for line 31200, from the T4 slips' EI amounts and Schedule 13's premiums.
class NATIONFORMS_EXPORT TaxData_T2204_New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2204_New();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    long Calculate() override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    // Quebec residents pay EI at Quebec's rate.
    bool useCalcForQC() const;

    CFloatField fld_part2_1{0.0, 0};  // line 1: total EI insurable earnings
    CBoolField fld_SelfEarning_overwrite{0, 0};
    CFloatField fld_part2_OtherEarning{0.0, 0};  // line 2: self-employment and other earnings
    CFloatField fld_part2_TotalEarning{false, 0.0, 0, true, 0, 0, 65536};  // line 3
    CFloatField fld_part2_PremiumDeducted1{0.0, 0};  // line 4: premiums deducted
    CFloatField fld_part2_Line10Sch13{0.0, 0};  // line 5: premiums payable on Schedule 13
    CFloatField fld_part2_TotalPremium{false, 0.0, 0, true, 0, 0, 65536};  // line 6
    CFloatField fld_Line3{false, 0.0, 0, true, 0, 0, 65536};  // line 3 on the line 7 row
    CFloatField fld_part2_7{false, 0.0, 0, true, 0, 0, 65536};  // line 7
    CFloatField fld_part2_8{false, 0.0, 0, true, 0, 0, 65536};  // line 8
    CFloatField fld_part2_PremiumDeducted{false, 0.0, 0, true, 0, 0, 65536};  // line 9
    CFloatField fld_Line1NonQC{false, 0.0, 0, true, 0, 0, 65536};  // line 1 on the line 10 row
    CFloatField fld_Line10{false, 0.0, 0, true, 0, 0, 65536};  // line 10: required outside Quebec
    CFloatField fld_Line1QC{false, 0.0, 0, true, 0, 0, 65536};  // line 1 on the line 11 row
    CFloatField fld_Line11{false, 0.0, 0, true, 0, 0, 65536};  // line 11: required in Quebec
    CFloatField fld_part2_RequiredPremium{false, 0.0, 0, true, 0, 0, 65536};  // line 12
    CFloatField fld_part2_11{false, 0.0, 0, true, 0, 0, 65536};  // line 13
    CFloatField fld_Line14{false, 0.0, 0, true, 0, 0, 65536};  // line 14
    CFloatField fld_part2_12{false, 0.0, 0, true, 0, 0, 65536};  // line 15: the overpayment
    CFloatField fld_F31200{false, 0.0, 0, true, 0, 0, 65536};  // line 16

    // ---- set by the driver before each calculation, never stored ----
    double m_t4InsurableEarnings = 0.0;  // box 24 total; the calculation caps it
    double m_t4PPIPPremiums = 0.0;       // box 55 total
    bool m_isQCEmployment = false;
    bool m_isAllT4EIExempt = false;
};
