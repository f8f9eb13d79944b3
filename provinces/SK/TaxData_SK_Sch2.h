#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Saskatchewan Schedule 2, amounts transferred from the spouse or common-law
// partner (form type 82): the spouse's unused amounts for dependent children,
// age, senior supplement, pension income and disability, less the spouse's
// adjusted taxable income. Its result goes to SK428 line 58640. In a return
// prepared alone the spouse's amounts are typed; in a couple's return they come
// from the spouse's SK428.
class TaxData_SK_Sch2 : public CTaxData_Form
{
public:
    static constexpr int kType = 82;
    TaxData_SK_Sch2();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    void Warning(std::list<CString>& warnings) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();

    ProvField::Input<59010> fld_5901;               // line 1, spouse's amount for dependent children
    ProvField::Check fld_bclaimageamount_notused;
    ProvField::Check fld_overwrite_5902;
    ProvField::Input<59020> fld_5902;               // line 2, spouse's age amount
    ProvField::Check fld_overwrite_5903;
    ProvField::Input<59030> fld_5903;               // line 3, senior supplementary amount
    ProvField::Input<59050> fld_5905;               // line 4, pension income amount
    ProvField::Input<59070> fld_5907;               // line 5, disability amount
    ProvField::Calc<7, 0> fld_7;                    // line 6
    ProvField::Calc<0, 0> fld_SpF26000;             // spouse's Saskatchewan tax on taxable income
    ProvField::Plain<> fld_SpTaxInc;                // line 7, spouse's taxable income for the schedule
    ProvField::Plain<> fld_SpF58040;                // line 8
    ProvField::Plain<> fld_SpLine24;                // line 9, spouse's SK428 line 30
    ProvField::Plain<> fld_SpF58560;                // line 10
    ProvField::Calc<0, 0> fld_b4F59120;             // line 11
    ProvField::Calc<59120> fld_59120;               // line 12, spouse's adjusted taxable income
    ProvField::Calc<0, 0> fld_result;               // line 13

    // Set by the manager before each calculation, not stored.
    bool m_bCanClaimSch2 = false;
    double m_spouseNetIncome = 0.0;
    bool m_bSpouse65OrOlder = false;
    bool m_bSpouse18OrOlder = false;
    double m_spouseAgeAmount = 0.0;
};
