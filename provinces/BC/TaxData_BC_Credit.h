#pragma once
#include "ProvFamilyIncome.h"
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form BC479, British Columbia credits: the sales tax credit on
// the adjusted net family income, the home renovation credit, the venture
// capital, mining exploration, clean buildings, training and shipbuilding
// credits, and the renter's credit. Line 42 goes to T1 line 47900.
class TaxData_BC_Credit : public CTaxData_Form,
                          public ProvFamilyIncome::Chart<ProvField::Plain<>, ProvField::Plain<>, ProvField::Calc<0, 0>,
                                                         ProvField::Calc<0, 0>>
{
public:
    static constexpr int kType = FORM_BC479;
    static constexpr int kRentRows = 3;
    TaxData_BC_Credit();

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void getPageTabs(PageTabs& tabs) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();

    // ---- sales tax credit (col 1 the person, col 2 the spouse) ----
    // Lines 1 to 6: the chart's lines (ProvFamilyIncome), the person's lines 1 to
    // 5 plain amounts, lines 1 and 6 stored under names of their own.
    CFloatField& fld_t1_236_after_F5230 = fld_t1_236;
    CFloatField& fld_spouse_t1_236_after_F5230 = fld_spouse_t1_236;
    CFloatField& fld_adjusted_family_inc = fld_adjusted_family_income;
    ProvField::Calc<0, 0> fld_after_adjusted_family_inc;  // line 7
    ProvField::Calc<0, 0> fld_inc_forsalecredit;       // line 8
    ProvField::Check fld_bClaimSaleTaxCredit;
    ProvField::Calc<60330> fld_6033;                   // line 9
    ProvField::Calc<60350> fld_6035;                   // line 10
    ProvField::Check fld_bCannotClaimSpouseCredit;
    ProvField::Check fld_bSpouseNonResident;
    ProvField::Calc<0, 0> fld_after_6035;              // line 11
    ProvField::Calc<0, 0> fld_inc_forsalecredit_1;     // line 12's copy of line 8
    ProvField::Calc<0, 0> fld_b4_salestc;              // line 12
    ProvField::Calc<0, 0> fld_saletc;                  // line 13
    // ---- home renovation credit ----
    CBoolField fld_6089{60890, 0, 0, 1, 65537};        // box 60890
    ProvField::Input<60480> fld_6048;                  // expenses of BC Schedule 12
    ProvField::Calc<0, 0> fld_6048_credit;             // line 14
    ProvField::Calc<0, 0> fld_Line15;                  // line 15
    // ---- venture capital, mining, clean buildings, training, shipbuilding ----
    ProvField::Calc<0, 0> fld_Line15_1;                // line 16
    ProvField::Plain<> fld_UnusedVC;                   // line 17
    ProvField::Input<60490, 3> fld_60490;              // line 18
    CStringField fld_60491{60491, "", 9};              // its certificate number
    ProvField::Input<60495, 3> fld_60495;              // line 20
    CStringField fld_60496{60496, "", 9};              // its certificate number
    ProvField::Calc<0, 0> fld_vc_credit;               // line 22
    ProvField::Input<60510, 3> fld_6051;               // line 23, mining exploration
    ProvField::Input<60530> fld_6053;                  // line 24
    ProvField::Input<60545, 3> fld_60545;              // line 25, clean buildings (T1356)
    ProvField::Input<60546, 3> fld_60546;              // line 26, the partnership's (T1356)
    ProvField::Calc<0, 0> fld_after_F60546;            // line 27
    ProvField::Input<60550> fld_6055;                  // line 28, training (T1014)
    ProvField::Input<60560, 3> fld_6056;               // line 29, training for employers (T1014-1)
    ProvField::Input<60570, 3> fld_60570;              // line 30, shipbuilding (T1014-2)
    ProvField::Calc<0, 0> fld_AfterF60570;             // line 31
    ProvField::Calc<0, 0> fld_Temp32;                  // line 32
    // ---- renter's credit ----
    ProvField::Calc<0, 0> fld_Temp32_1;                // line 33
    struct RentRow
    {
        CStringField address{0, "", 120};
        ProvField::Plain<> rent;
        ProvField::Plain<> months;
        CStringField landlord{0, "", 120};
    };
    RentRow fld_Rent[kRentRows];                       // fld_RentAddr_1 ... fld_Landlord_3
    ProvField::Calc<60575, 0> fld_60575;               // line 34, months rented
    ProvField::Calc<0, 0> fld_AdjFamnetInc;            // line 36
    ProvField::Calc<0, 0> fld_AfterBase;               // line 38
    ProvField::Calc<0, 0> fld_BeforeF60576;            // line 40
    ProvField::Calc<60576, 0> fld_60576;               // line 41, renter's credit
    ProvField::Calc<0, 0> fld_bc_credit;               // line 42

    // Set by the manager before each calculation, not stored.
    bool m_hasSpouse = false;
    int m_age = -1;
    bool m_isParent = false;  // a child of the person is among the return's dependants
    bool m_deceased = false;
    bool m_bankrupt = false;

private:
    bool inBritishColumbia() const;
    // 19 or older, or with a spouse, or a parent: who may claim the sales tax and renter's credits.
    bool mayClaimHouseholdCredits() const;
    void calculateSalesTaxCredit();
    void calculateRenterCredit();
};
