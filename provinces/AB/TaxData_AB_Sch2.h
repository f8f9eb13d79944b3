#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Alberta Schedule 2, amounts transferred from the spouse or common-law partner
// (form type 47): the spouse's unused age, pension and disability amounts less
// the spouse's adjusted taxable income. Its result, over the days this return
// covers, is AB428 line 58640.
class TaxData_AB_Sch2 : public CTaxData_Form
{
public:
    static constexpr int kType = 47;
    TaxData_AB_Sch2();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void Warning(std::list<CString>& warnings) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();

    ProvField::Check fld_bclaimageamount_notused;  // kept in the file, read by nothing
    ProvField::Check fld_overwrite_5902;           // keep the age amount typed on line 1
    ProvField::Input<59020> fld_1;                 // line 1, spouse's age amount
    ProvField::Input<59050> fld_2;                 // line 2, spouse's pension income amount
    ProvField::Input<59070> fld_3;                 // line 3, spouse's disability amount
    ProvField::Calc<5, 0> fld_5;                   // line 4
    ProvField::Work<> fld_SpF26000;                // spouse's taxable income (line 5, left)
    ProvField::Plain<> fld_SpTaxInc;               // line 5
    ProvField::Plain<> fld_SpF58040;               // line 6
    ProvField::Plain<> fld_SpLine24;               // line 7
    ProvField::Plain<> fld_SpF58560;               // line 8
    ProvField::Work<> fld_b4F59120;                // line 9
    ProvField::Calc<59120> fld_59120;              // line 10, spouse's adjusted taxable income
    ProvField::Work<> fld_result;                  // line 11

    // Set by the manager before each calculation, not stored.
    bool m_canClaim = false;
    bool m_spouse65OrOver = false;
    bool m_spouseNotUnder18 = true;
    double m_spouseNetIncome = 0.0;
    double m_spouseAgeAmount = 0.0;
};
