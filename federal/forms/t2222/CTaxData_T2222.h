#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"
#include <array>

// T2222, northern residents deductions: the residency deduction (Step 2), the
// travel deduction (Step 3) and their total (Step 4), which the T1 takes as
// line 25500. Lines 4 and 9 are the work-site benefits of the T4 and T4A slips,
// which the return's calculation puts in; line 12 takes the net income.
class NATIONFORMS_EXPORT CTaxData_T2222 : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kResidences = 4;
    static constexpr int kIndividuals = 4;  // Chart A
    static constexpr int kClaimants = 3;    // Chart A, row B, for each individual
    static constexpr int kTrips = 20;       // Chart B
    // Chart B's zone choice.
    enum TripZone { kNoZone = 0, kZoneA = 1, kZoneB = 2 };

    CTaxData_T2222();
    void getPageTabs(PageTabs& tabs) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    // The whole form; fld_Line236 is set first.
    int Calculate01();

    // Step 1: a place of residence (stored only; page 1 shows two).
    struct Residence
    {
        CStringField zone{"", 1};  // "A" or "B"
        CStringField address{"", 80};
        CIntField province{0, 0, 0, 0, 65752};
        CDateField from{QDate(), false, 0, 0, 65752};
        CDateField to{QDate(), false, 0, 0, 65752};
        CNumberField notUsedADays{0.0, 0};  // kept in the record, never set
        CNumberField notUsedBDays{0.0, 0};
    };
    // Chart A: an individual whose travel is claimed and who claims it.
    struct Individual
    {
        CStringField name{0, "", 50, kFirstFileVersion};
        std::array<CStringField, kClaimants> claimant{{{0, "", 50, kFirstFileVersion},
                                                      {0, "", 50, kFirstFileVersion},
                                                      {0, "", 50, kFirstFileVersion}}};
        std::array<CFloatField, kClaimants> amount;  // row B
        CFloatField total{0.0, 0};                      // row C
    };
    // Chart B: a trip.
    struct Trip
    {
        CIntField zone{0, 0, 0, 0, 65828};  // TripZone
        CStringField person{0, "", 80, 65828};   // column 1
        CStringField purpose{0, "", 80, 65828};  // column 2
        CFloatField col3{0.0, 0, false, 65828, 0};  // taxable travel benefit
        CFloatField col4{0.0, 0, false, 65828, 0};  // travel expenses
        CFloatField col5{0.0, 0, false, 65828, 0};  // lowest return airfare
        CFloatField col6{0.0, 0, false, 65828, 0};  // Zone A amount
        CFloatField col7{0.0, 0, false, 65828, 0};  // Zone B amount
    };

    std::array<Residence, kResidences> residences;
    std::array<Individual, kIndividuals> individuals;

    // ---- Step 2: residency deduction ----
    CNumberField fld_ZoneA_Days{0.0, 0, false, 65828, 0};       // line 1, days
    CFloatField fld_ZoneA_BasicAmt{0.0, 0, false, 65828, 0};    // line 1
    CNumberField fld_ZoneA_AddDays{0.0, 0, false, 65828, 0};    // line 2, days
    CFloatField fld_ZoneA_AddAmt{0.0, 0, false, 65828, 0};      // line 2
    CFloatField fld_6749{true, 0.0, 67490, false, 0, 1, 65828};  // line 3
    CFloatField fld_6757{true, 0.0, 67507, false, 0, 1, 65828};  // line 4: T4 box 31, T4A box 124, Zone A
    CFloatField fld_ZoneA_Final{0.0, 0, false, 65828, 0};       // line 5
    CFloatField fld_ZoneA_Final1{0.0, 0};                       // line 5, right-hand column
    CNumberField fld_ZoneB_Days{0.0, 0, false, 65828, 0};       // line 6, days
    CFloatField fld_ZoneB_BasicAmt{0.0, 0, false, 65828, 0};    // line 6
    CNumberField fld_ZoneB_AddDays{0.0, 0, false, 65828, 0};    // line 7, days
    CFloatField fld_ZoneB_AddAmt{0.0, 0, false, 65828, 0};      // line 7
    CFloatField fld_6752{true, 0.0, 67520, false, 0, 1, 65828};  // line 8
    CFloatField fld_6759{true, 0.0, 67529, false, 0, 1, 65828};  // line 9: the slips' Zone B benefits
    CFloatField fld_ZoneB_Final{0.0, 0, false, 65828, 0};       // line 10
    CFloatField fld_Zone_total{0.0, 0, false, 65828, 0};        // line 11
    CFloatField fld_Line236{0.0, 0, false, 65828, 0};           // line 12: net income (line 23600)
    CFloatField fld_Line236_Partial{0.0, 0, false, 65828, 0};   // line 12
    CFloatField fld_Residency_Deduction{0.0, 0, false, 65828, 0};  // line 13

    std::array<Trip, kTrips> trips;

    // ---- Step 3: travel deduction; Step 4 ----
    CFloatField fld_A_total{0.0, 0, false, 65828, 0};            // line (A)
    CFloatField fld_B_total{0.0, 0, false, 65828, 0};            // line (B)
    CFloatField fld_6754{true, 0.0, 67540, false, 0, 1, 65828};  // line 14
    CFloatField fld_6756{true, 0.0, 67560, false, 0, 1, 65828};  // line 15, before the 50%
    CFloatField fld_6756_after{0.0, 0, false, 65828, 0};         // line 15
    CFloatField fld_Travel_Deduction{0.0, 0, false, 65828, 0};   // line 16
    CFloatField fld_Residency_Deduction_1{0.0, 0, false, 65828, 0};  // line 17
    CFloatField fld_Travel_Deduction_1{0.0, 0, false, 65828, 0};     // line 18
    CFloatField fld_Total_Deduction{0.0, 0, false, 65828, 0};        // line 19, to line 25500

private:
    void calculateResidency();
    void calculateChartA();
    void calculateTravel();
};
