#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form T1237, the Saskatchewan farm and small business capital gains tax
// credit: the Saskatchewan tax on taxable income less the tax on
// it with the eligible taxable capital gains taxed at the lowest rate
// (SK428 line 61499).
class TaxData_T1237New : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_SK_T1237;
    TaxData_T1237New();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    long Calculate() override;

    ProvField::Work<> fld_t1_260;        // taxable income, T1 line 26000
    ProvField::Plain<> fld_F10684Sch3;   // Schedule 3 line 10684
    ProvField::Plain<> fld_F10686Sch3;   // Schedule 3 line 10686
    ProvField::Plain<> fld_F10688Sch3;   // Schedule 3 line 10688
    ProvField::Plain<> fld_L15T2017;     // T2017 line 15 (typed)
    ProvField::Plain<> fld_F10700Sch3;   // Schedule 3 line 10700
    ProvField::Plain<> fld_F11000Sch3;   // Schedule 3 line 11000
    ProvField::Plain<> fld_F12400Sch3;   // Schedule 3 line 12400
    ProvField::Plain<> fld_Line9;
    ProvField::Plain<3> fld_3;           // T2017 reserves (lines 30 and 33)
    ProvField::Calc<0, 0> fld_Line11;
    ProvField::Calc<6, 0> fld_6;
    ProvField::Plain<> fld_t1_127;       // T1 line 12700
    ProvField::Plain<> fld_t1_253;       // T1 line 25300
    ProvField::Calc<13, 0> fld_13;
    ProvField::Calc<14, 0> fld_14;
    ProvField::Calc<0, 0> fld_t1_254;    // T1 line 25400
    ProvField::Calc<0, 0> fld_eligible;  // eligible taxable capital gains
    ProvField::Calc<0, 0> fld_taxinc_ex_capgain;
    ProvField::Calc<18, 0> fld_18;
    ProvField::Calc<0, 0> fld_baseamt;
    ProvField::Calc<20, 0> fld_20;
    CNumberField fld_rate{0.0, 0};
    ProvField::Calc<22, 0> fld_22;
    ProvField::Calc<0, 0> fld_threshold;
    ProvField::Calc<0, 0> fld_tax_ex_capgain;
    ProvField::Calc<25, 0> fld_25;
    ProvField::Calc<26, 0> fld_26;
    ProvField::Calc<28, 0> fld_28;
    ProvField::Calc<0, 0> fld_adjustedtax;
    ProvField::Calc<30, 0> fld_30;       // SK428 line 8
    ProvField::Calc<31, 0> fld_31;
    ProvField::Calc<0, 0> fld_taxcredit;  // the credit (SK428 line 58)
};
