#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Manitoba Schedule 2, amounts transferred from the spouse or common-law
// partner (form type 90): the spouse's Manitoba age, pension, disability and
// tuition amounts less the spouse's adjusted taxable income. The result goes to
// MB428 line 58640.
class TaxData_MB_Sch2 : public CTaxData_Form
{
public:
    static constexpr int kType = 90;
    TaxData_MB_Sch2();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    void Warning(std::list<CString>& warnings) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();

    ProvField::Check fld_bclaimageamount_notused;  // kept in the stream, never used
    ProvField::Check fld_overwrite_5902;    // keep the age amount entered on line 1
    ProvField::Input<59020> fld_1;          // line 1, spouse's age amount
    ProvField::Input<59050> fld_2;          // line 2, spouse's pension income amount
    ProvField::Input<59070> fld_3;          // line 3, spouse's disability amount
    ProvField::Input<59090> fld_4;          // line 4, tuition designated by the spouse
    ProvField::Calc<5> fld_5;               // line 5
    ProvField::Work<> fld_SpF26000;         // spouse's taxable income
    ProvField::Plain<6> fld_6;              // line 6, spouse's taxable income for this schedule
    ProvField::Plain<> fld_SpF58040;        // line 7, spouse's MB428 line 58040
    ProvField::Plain<> fld_SpLine24;        // line 8, spouse's MB428 line 28
    ProvField::Plain<> fld_SpF58560;        // line 9, spouse's MB428 line 58560
    ProvField::Work<> fld_b4F59120;         // line 10
    ProvField::Calc<59120> fld_59120;       // line 11, spouse's adjusted taxable income
    ProvField::Work<> fld_result;           // line 12, to MB428 line 58640

    // ---- set by the manager before each calculation, not stored ----
    bool m_bCanClaim = false;
    double m_dSpouseNetIncome = 0.0;
    bool m_bSpouseAge65 = false;
    bool m_bSpouseAge18 = true;
    double m_dSpouseAgeAmount = 0.0;
    // The spouse's Manitoba return gave lines 1 to 3 and 7 to 9 in this pass;
    // otherwise line 1 is worked from the spouse's net income and the others
    // are as entered.
    bool m_bFromPartner = false;
};
