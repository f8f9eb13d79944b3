#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form NT479, Northwest Territories credits: the cost of living
// tax credit from the adjusted net income, and its supplement, claimed by one
// spouse for the family by a person 18 or older. Line 62510 goes to T1 line 47900.
class TaxData_NT_Credit : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_NT479;
    TaxData_NT_Credit();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();

    // The supplement is claimed: the box is ticked and the person may claim it.
    bool claimsSupplement() const { return fld_bClaimCostLivingSupplement.isChecked() && !m_bUnder18; }

    // ---- adjusted net income ----
    ProvField::Plain<> fld_fromline236;          // line 1, T1 line 23600
    ProvField::Plain<> fld_fromline250;          // line 2, T1 lines 24400 and 25000
    ProvField::Work<> fld_temp_3;                // line 3
    ProvField::Input<62450> fld_6054;            // line 4, foreign income exempt by treaty
    ProvField::Work<> fld_adjust_netinc;         // line 5, adjusted net income
    // ---- basic credit for self: the chart ----
    ProvField::Work<> fld_AdjInc;                // line 6
    ProvField::Work<> fld_IncThld6250;           // line 7
    ProvField::Work<> fld_MgnInc;                // line 8
    ProvField::Rate<> fld_Rate6250;              // line 9
    ProvField::Work<> fld_MgnAmount;             // line 10
    ProvField::Work<> fld_Base6250;              // line 11
    ProvField::Work<> fld_Amt6250;               // line 12
    ProvField::Input<62460> fld_62460;           // line 13, basic credit for self
    // ---- supplement ----
    ProvField::Check fld_bClaimCostLivingSupplement;
    ProvField::Work<> fld_basic_supplement;      // line 14
    ProvField::Input<62470> fld_6247;            // line 15
    ProvField::Work<> fld_6247_after;            // line 16
    ProvField::Plain<> fld_temp_10;              // line 17
    ProvField::Input<62480> fld_6248;            // line 18, spouse's basic credit for self
    ProvField::Work<> fld_temp_12;               // line 19
    ProvField::Calc<62490> fld_62490;            // line 20, supplement
    ProvField::Calc<62510> fld_62510;            // line 21, Northwest Territories credit

    // ---- set by the manager before each calculation, not stored ----
    double m_dLine25600Cap = 0.0;  // T1 line 25600: the most line 4 can be
    bool m_bHasSpouse = false;
    bool m_bBankrupt = false;
    bool m_bUnder18 = false;       // at the end of the year

private:
    void calculateChart(double adjustedNetIncome);
};
