#pragma once
#include "ProvFamilyIncome.h"
#include "ProvFieldKinds.h"
#include "ProvRequest.h"
#include "TaxDataForm.h"

class NetfileLines;

// Form MB479, Manitoba credits: the personal tax credit, the
// education property tax credit, the renters tax credit, the seniors school tax
// rebate and the school tax credit for homeowners (all times the social
// assistance factor), then the primary caregiver, fertility treatment, paid work
// experience, odour-control, green energy, book publishing, printing, community
// enterprise, employee share purchase and teaching expense credits. The total
// goes to T1 line 47900.
//
// The manager sets the plain members and lines 1, 2 and 4 of both columns,
// calls CalculateBeforeOdourCredit, puts in the results of T1294, T1299, T1256
// and T1256-2, then calls CalculateCredit (TaxData_MB_Credit_Calc.cpp).
class TaxData_MB_Credit : public CTaxData_Form,
                          public ProvFamilyIncome::Chart<ProvField::Plain<>, ProvField::Work<>, ProvField::Work<>>
{
public:
    static constexpr int kType = FORM_MB479;
    static constexpr int kRows = 4;
    TaxData_MB_Credit();
    void getPageTabs(PageTabs& tabs) override;

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    void CalculateBeforeOdourCredit();
    void CalculateCredit();
    bool CanClaimSpouseBasicCredit() const;
    // Whether the social assistance question must be answered: the person or
    // the spouse received social assistance, or the spouse's return is not known.
    bool _needF61255Option() const;

    // ---- family income, lines 1 to 6 (column 1 the person, column 2 the spouse) ----
    // The chart's lines (ProvFamilyIncome), then:
    CStringField fld_6089{6089, "", 120, 65536};   // spouse's address while living apart for medical reasons
    CBoolField fld_t1con_bF6089{60890, 0, 0, 1, 65537};

    // ---- personal tax credit, lines 7 to 19 ----
    ProvField::Check fld_bClaimPersonCredit;
    ProvField::Work<> fld_basic_credit;          // line 7
    ProvField::Plain<> fld_age_credit;           // line 8
    ProvField::Check fld_ws_bSpouseNonResident;
    ProvField::Plain<> fld_spouse_basic_credit;  // line 9
    ProvField::Check fld_ws_bCantClaimSpouseCredit;
    ProvField::Check fld_bClaimSpouseAgeCredit;
    ProvField::Plain<> fld_spouseage_basic_credit;  // line 10
    ProvField::Check fld_bClaimSpouseDisabilityCredit;
    ProvField::Plain<> fld_disability_spouse_credit;  // line 11
    ProvField::Calc<60900> fld_60900;            // line 12
    ProvField::Plain<> fld_dependant_credit;     // line 13
    ProvField::Input<60950> fld_6095;            // line 14, number of disability claims
    ProvField::Work<> fld_60950_credit;
    ProvField::Input<60970> fld_6097;            // line 15, number of disabled dependants 18 or older
    ProvField::Work<> fld_60970_credit;
    ProvField::Input<60999> fld_6099;            // line 16, number of dependent children
    ProvField::Work<> fld_60999_credit;
    ProvField::Calc<61050> fld_61050;            // line 17
    ProvField::Work<> fld_before_personal_credit_rate;  // line 18, from line 6
    ProvField::Plain<> fld_before_personal_credit;      // line 18
    ProvField::Work<> fld_personal_credit;       // line 19

    // ---- education property tax credit, lines 20 to 33 ----
    ProvField::Check fld_bClaimEduCredit;
    struct ResidenceRow
    {
        CStringField address{0, "", 120, 65536};         // column A
        ProvField::Plain<> days;                         // column B
        ProvField::Plain<> schoolTax;                    // column C
        CStringField sharedWith{0, "", 140, 65536};      // column D
        CStringField municipality{0, "", 100, 65536};    // column E
        CStringField rollNumber{0, "", 60, 65536};       // column F
    };
    ResidenceRow fld_residences[kRows];
    ProvField::Input<61120> fld_61120;           // line 20, net school taxes
    ProvField::Input<61140> fld_61140;           // line 21, advance received (allowed from the request)
    ProvField::Calc<61160> fld_61160;            // line 22
    ProvField::Work<> fld_after_61160;           // line 24
    ProvField::Work<> fld_adjusted_family_income_1;  // line 26, from line 6
    ProvField::Calc<27> fld_27;                  // line 26
    ProvField::Work<> fld_age65_edu_credit;      // line 27
    ProvField::Work<> fld_age_edu_credit;        // line 28
    ProvField::Calc<61163> fld_61163;            // days at the addresses
    ProvField::Rate<> fld_61163_rate;            // line 29
    ProvField::Work<> fld_after_61163;           // line 30
    ProvField::Work<> fld_min_25_29;             // line 31
    ProvField::Work<> fld_61140_1;               // line 32
    ProvField::Work<> fld_edu_credit;            // line 33

    // ---- renters tax credit, lines 34 to 45 ----
    struct RentRow
    {
        CStringField address{0, "", 120, 65536};
        ProvField::Plain<> rentPaid;
        ProvField::Plain<> months;
        CStringField sharedWith{0, "", 140, 65536};
        CStringField landlord{0, "", 100, 65536};
    };
    RentRow fld_rents[kRows];
    ProvField::Work<> fld_b4_61165;              // line 34
    ProvField::Plain<61165> fld_61165;           // line 35, rent paid
    ProvField::Work<> fld_FromLine6;             // line 37 base
    ProvField::Plain<> fld_Amt37;                // line 37
    ProvField::Work<> fld_Amt38;                 // line 38
    ProvField::Plain<> fld_Amt40;                // line 40
    ProvField::Plain<> fld_Amt41;                // line 41
    ProvField::Plain<61167> fld_61167;           // line 42, months rented
    ProvField::Plain<> fld_Amt43;                // line 43
    ProvField::Work<> fld_RenterTC;              // line 44
    ProvField::Work<> fld_after_RenterTC;        // line 45

    // ---- seniors school tax rebate, lines 46 to 58 ----
    ProvField::Work<> fld_after_RenterTC_1;      // line 46
    ProvField::Input<61170> fld_61170;           // line 47, gross school taxes
    ProvField::Work<> fld_after_61170;           // line 49
    ProvField::Work<> fld_Amt49;                 // line 50
    ProvField::Work<> fld_Amt50;                 // line 51
    ProvField::Work<> fld_FamIncome;             // line 52
    ProvField::Work<> fld_AfterBaseAmt;          // line 54
    ProvField::Work<> fld_B4SeniorSchTaxRebate;  // line 56
    ProvField::Work<> fld_SeniorSchTaxRebate;    // line 57
    ProvField::Work<> fld_AfterSeniorSchTaxRebate;    // line 58
    ProvField::Work<> fld_AfterSeniorSchTaxRebate_1;  // line 59

    // ---- school tax credit for homeowners, lines 59 to 77 ----
    ProvField::Check fld_bClaimSchCredit;
    ProvField::Work<> fld_AdjFamInc1;            // line 61
    ProvField::Work<> fld_after_AdjFamInc;       // line 63
    ProvField::Work<> fld_b4_61200;              // line 65
    ProvField::Input<61200> fld_61200;           // line 66
    ProvField::Work<> fld_allow_occu_cost;       // line 67
    ProvField::Work<> fld_Amt67;                 // line 68
    ProvField::Work<> fld_Amt68;                 // line 69
    ProvField::Work<> fld_seniro_rebate1;        // line 70
    ProvField::Work<> fld_before_6124;           // line 71
    ProvField::Calc<61240> fld_61240;            // line 72
    ProvField::Work<> fld_after_61240;           // line 73
    ProvField::Work<> fld_personal_credit_1;     // line 74
    ProvField::Work<> fld_before_61255;          // line 75
    CNumberField fld_61255{0.0, 61255};          // line 76, social assistance factor
    CNumberField fld_61255_forprint{0.0, 0};
    CIntField fld_61255_option{-1, 0};           // -1 none, 0 not received, 1 full year, 2 part of the year
    ProvField::Input<61255, 3> fld_61255_condensed;  // the factor as filed
    ProvField::Work<> fld_after_61255;           // line 77

    // ---- other credits, lines 78 to 99 ----
    ProvField::Work<> fld_b4_61260;              // line 78
    ProvField::Check fld_b61260;
    ProvField::Calc<61260, 3> fld_61260;         // line 79, primary caregiver
    ProvField::Work<> fld_after_61260;           // line 80
    ProvField::Input<61268> fld_61268;           // fertility treatment expenses
    ProvField::Work<> fld_61268a;                // line 81
    ProvField::Work<> fld_after_61268;           // line 82
    ProvField::Input<61310, 3> fld_6131;         // line 83, paid work experience
    ProvField::Work<> fld_after_coop_credit;     // line 84
    ProvField::Input<61340, 3> fld_61340;        // line 85, unused odour-control credit
    ProvField::Work<> fld_b4_61380;              // line 86
    ProvField::Input<61380, 3> fld_61380;        // line 87, T1294
    ProvField::Input<61390, 3> fld_61390;        // line 88
    ProvField::Work<> fld_after_6139;            // line 89
    ProvField::Work<> fld_b4_6143;               // line 90
    ProvField::Input<61430, 3> fld_6143;         // line 91, T1299
    ProvField::Work<> fld_after_6143;            // line 92
    ProvField::Plain<> fld_PrintIncome;          // printing revenue (entered)
    ProvField::Calc<61480, 3> fld_6148;          // line 93
    ProvField::Work<> fld_b4_6135;               // line 94
    ProvField::Input<61484, 3> fld_61484;        // line 95, T1256
    ProvField::Work<> fld_b4_6137;               // line 96
    ProvField::Input<61490, 3> fld_61490;        // line 97, T1256-2
    ProvField::Work<> fld_b4_61495;              // line 98
    ProvField::Input<61495, 3> fld_61495;        // teaching supplies expenses
    ProvField::Work<> fld_61495_credit;          // line 99
    ProvField::Work<> fld_mb_credit;             // Manitoba credits, to T1 line 47900
    // The advance typed on line 21.
    ProvRequest fld_61140_request{fld_61140, kCarryBackAndAdvanceRequestVersion};

    // ---- set by the manager before each calculation, not stored ----
    bool m_bHasSpouse = false;
    bool m_bWidowed = false;
    int m_nAge = 0;
    bool m_bAge65 = false;
    bool m_bAge55 = false;
    bool m_bSpouseAge65 = false;
    bool m_bSocialAssistance = false;          // T1 line 14500
    bool m_bSpouseNoSocialAssistance = false;  // the spouse's return shows none
    bool m_bSpouseSocialAssistance = false;    // the spouse's return shows some
    bool m_bEligibleDependant = false;
    double m_dPeriodDays = 366.0;
    double m_dDaysInYear = 366.0;

private:
    void registerFields();
    bool inManitoba() const;
    bool seniorInFamily() const { return m_bAge65 || m_bSpouseAge65; }
    bool separatedForMedicalReasons() const { return !fld_6089.str().trimmed().isEmpty(); }
    void familyIncome();
    void personalTaxCredit();
    void educationPropertyTaxCredit();
    void rentersTaxCredit();
    void seniorsSchoolTaxRebate();
    void schoolTaxCreditForHomeowners();
    void socialAssistanceFactor();
    void otherCreditsFirstPart();
    void writeSocialAssistanceFactor(NetfileLines& n) const;
};
