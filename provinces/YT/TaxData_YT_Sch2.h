#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Yukon Schedule 2, amounts transferred from the spouse or common-law partner
// (form type 110): the spouse's unused age, caregiver, pension, disability and
// tuition amounts less the spouse's adjusted taxable income (line 59120). Its
// result, over the days this return covers, is YT428 line 58640.
class TaxData_YT_Sch2 : public CTaxData_Form
{
public:
    static constexpr int kType = 110;
    TaxData_YT_Sch2();

    void Warning(std::list<CString>& warnings) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate01();

    ProvField::Check fld_overwrite_5902;  // keep the age amount typed on line 1
    ProvField::Input<59020> fld_5902;     // line 1, spouse's age amount
    ProvField::Input<59040> fld_5904;     // line 2, caregiver amount for children under 18
    ProvField::Input<59050> fld_5905;     // line 3, pension income amount
    ProvField::Input<59070> fld_5907;     // line 4, disability amount
    ProvField::Input<59090> fld_5909;     // line 5, tuition designated by the spouse
    ProvField::Work<> fld_SubTotal;       // line 6
    ProvField::Work<> fld_SpF26000;       // the spouse's Yukon tax on taxable income, worked for line 7
    ProvField::Plain<> fld_SpTaxInc;      // line 7, the spouse's taxable income as the schedule takes it
    ProvField::Plain<> fld_SpF58040;      // line 8, spouse's YT428 line 58040
    ProvField::Plain<> fld_SpLine24;      // line 9, spouse's YT428 line 24
    ProvField::Plain<> fld_SpF58560;      // line 10, spouse's YT428 line 58560
    ProvField::Work<> fld_b4F59120;       // line 11
    ProvField::Calc<59120> fld_59120;     // line 12, spouse's adjusted taxable income
    ProvField::Work<> fld_result;         // line 13, to YT428 line 58640

    // ---- set by the manager before each calculation, not stored ----
    bool m_canClaimSch2 = false;
    double m_spouseNetIncome = 0.0;
    bool m_spouseAge65 = false;
    bool m_spouseAge18 = true;
    double m_spouseAgeAmount = 0.0;
};
