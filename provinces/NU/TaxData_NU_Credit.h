#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// The Nunavut credits form: the cost of living tax credit (a
// share of the adjusted net income, with a supplement for single parents) and
// the political contribution tax credit, limited by the Nunavut tax the cost of
// living credit leaves. The total goes to T1 line 47900.
//
// The manager sets lines 1, 2, 4 and 17 and m_bBankrupt, then calls Calculate01.
class TaxData_NU_Credit : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_NU479;
    TaxData_NU_Credit();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();

    // ---- cost of living tax credit ----
    ProvField::Plain<> fld_Line236T1;          // line 1, T1 line 23600
    ProvField::Plain<> fld_Line250And244T1;    // line 2, T1 lines 24400 and 25000
    ProvField::Work<> fld_temp_3;              // line 3
    ProvField::Input<62450> fld_6054;          // line 4, treaty-exempt foreign income
    ProvField::Work<> fld_adj_netinc;          // line 5, adjusted net income
    ProvField::Work<> fld_fromline5_1;         // line 6
    CNumberField fld_basic_rate{0.0, 0};       // line 7
    ProvField::Work<> fld_basic_credit;        // line 8
    ProvField::Check fld_ApplyF6394;           // claims the supplement for single parents
    ProvField::Work<> fld_fromline5_2;         // line 9
    ProvField::Work<> fld_supple_baseamt;      // line 10
    ProvField::Work<> fld_supple_baseamt_after;  // line 11
    ProvField::Rate<> fld_supple_rate;         // line 12
    ProvField::Calc<63940, 3> fld_supple_credit;  // line 13
    ProvField::Calc<63990, 3> fld_63990;       // line 14, cost of living tax credit

    // ---- political contribution tax credit ----
    ProvField::Input<63991> fld_63991;         // line 15, contributions made in Nunavut
    ProvField::Plain<> fld_temp_8;             // line 16, credit before the tax limit
    ProvField::Work<> fld_NU_Tax;              // line 17, T1 line 42800
    ProvField::Work<> fld_6390_1;              // line 18
    ProvField::Work<> fld_temp_11;             // line 19
    ProvField::Work<> fld_polcredit;           // line 20
    ProvField::Work<> fld_NU_credit;           // line 21, to T1 line 47900
    ProvField::Work<> fld_Pol1;                // line 22, the contributions
    ProvField::Work<> fld_Pol2;                // line 24
    ProvField::Work<> fld_Pol3;                // line 26
    ProvField::Work<> fld_Pol4;                // line 28, the credit of line 16

    // ---- set by the manager before each calculation, not stored ----
    bool m_bBankrupt = false;

private:
    void calculateCostOfLivingCredit();
    void calculatePoliticalCredit();
};
