// MB479 line by line. The manager has set the plain members and lines 1, 2 and 4
// of both columns before CalculateBeforeOdourCredit, and the results of T1294,
// T1299, T1256 and T1256-2 before CalculateCredit.
#include "ManitobaFigures.h"
#include "Money.h"
#include "ProvChecks.h"
#include "TaxData_MB_Credit.h"
#include <algorithm>
#include <cmath>

using namespace ManitobaFigures;
using ProvChecks::exceeds;
using ProvField::atLeastZero;
using ProvField::setZero;

bool TaxData_MB_Credit::inManitoba() const { return getMainTaxProvince() == PROV_MB; }

void TaxData_MB_Credit::CalculateBeforeOdourCredit()
{
    familyIncome();
    personalTaxCredit();
    educationPropertyTaxCredit();
    rentersTaxCredit();
    seniorsSchoolTaxRebate();
    schoolTaxCreditForHomeowners();
    socialAssistanceFactor();
    otherCreditsFirstPart();
}

// Lines 1 to 6.
void TaxData_MB_Credit::familyIncome()
{
    const bool spouseNonResident = fld_ws_bSpouseNonResident.isChecked();
    if (!m_bHasSpouse || spouseNonResident)
        fld_6089 = "";
    if (separatedForMedicalReasons())
        fld_t1con_bF6089 = 1;
    // A spouse living apart for medical reasons, or not resident, brings no net
    // income and no UCCB or RDSP income; the spouse's repayments (line 2) still count.
    if (separatedForMedicalReasons() || (m_bHasSpouse && spouseNonResident))
        leaveOutSpouseIncome(LeftOut::IncomeOnly);
    if (spouseNonResident)
        fld_ws_bCantClaimSpouseCredit = 1;
    workOutFamilyIncome();                                                             // lines 3, 5 and 6
    fld_before_personal_credit_rate = fld_adjusted_family_income.value();
    fld_before_personal_credit = fld_adjusted_family_income * kPersonalReductionRate;  // line 18
}

// Lines 7 to 19.
void TaxData_MB_Credit::personalTaxCredit()
{
    if (!inManitoba())
        fld_bClaimPersonCredit = 0;
    if (!fld_bClaimPersonCredit.isChecked()) {
        setZero({&fld_basic_credit, &fld_age_credit, &fld_spouse_basic_credit, &fld_spouseage_basic_credit,
                 &fld_disability_spouse_credit, &fld_60900, &fld_dependant_credit, &fld_60950_credit,
                 &fld_60970_credit, &fld_60999_credit, &fld_61050, &fld_personal_credit, &fld_6095, &fld_6097,
                 &fld_6099});
        return;
    }
    const bool spouse = CanClaimSpouseBasicCredit();
    fld_basic_credit = kPersonalBasicCredit;                                 // line 7
    fld_age_credit = m_bAge65 ? kPersonalAgeCredit : 0.0;                     // line 8
    fld_spouse_basic_credit = spouse ? kPersonalBasicCredit : 0.0;           // line 9
    if (!(spouse && m_bSpouseAge65))
        fld_bClaimSpouseAgeCredit = 0;
    fld_spouseage_basic_credit = fld_bClaimSpouseAgeCredit.isChecked() ? kPersonalAgeCredit : 0.0;  // line 10
    if (!spouse)
        fld_bClaimSpouseDisabilityCredit = 0;
    fld_disability_spouse_credit =
        fld_bClaimSpouseDisabilityCredit.isChecked() ? kPersonalAgeCredit : 0.0;  // line 11
    fld_60900 = fld_ws_bSpouseNonResident.isChecked()
                    ? 0.0
                    : fld_spouse_basic_credit + fld_spouseage_basic_credit + fld_disability_spouse_credit;  // line 12
    fld_dependant_credit = m_bEligibleDependant ? kPersonalBasicCredit : 0.0;  // line 13
    fld_6095.floorAtZero();
    fld_6097.floorAtZero();
    fld_6099.floorAtZero();
    fld_60950_credit = fld_6095 * kPersonalAgeCredit;                          // line 14
    fld_60970_credit = fld_6097 * kPersonalDisabledDepCredit;                 // line 15
    fld_60999_credit = fld_6099 * kPersonalChildCredit;                       // line 16
    fld_61050 = fld_basic_credit + fld_age_credit + fld_60900 + fld_dependant_credit + fld_60950_credit
                + fld_60970_credit + fld_60999_credit;                       // line 17
    fld_personal_credit = atLeastZero(fld_61050 - fld_before_personal_credit);  // line 19
}

// Lines 20 to 33.
void TaxData_MB_Credit::educationPropertyTaxCredit()
{
    fld_adjusted_family_income_1 = fld_adjusted_family_income.value();
    fld_27 = fld_adjusted_family_income * kEduSeniorReductionRate;            // line 26
    if (!inManitoba())
        fld_bClaimEduCredit = 0;
    // Line 21: the advance typed, at most the cap. It stays while the credit is
    // not claimed, and counts again when the claim is ticked again.
    fld_61140_request.allow(kEduAdvanceMax);
    if (!fld_bClaimEduCredit.isChecked()) {
        setZero({&fld_61120, &fld_61160, &fld_after_61160, &fld_age65_edu_credit, &fld_age_edu_credit,
                 &fld_min_25_29, &fld_61140_1, &fld_edu_credit});
        return;
    }
    double schoolTaxes = 0.0;
    double days = 0.0;
    for (const ResidenceRow& r : fld_residences) {
        schoolTaxes += r.schoolTax;
        days += r.days;
    }
    fld_61120 = schoolTaxes;                                                  // line 20
    fld_61140_1 = fld_61140.value();                                          // line 32
    fld_61160 = fld_61140 + fld_61120;                                        // line 22
    fld_after_61160 = fld_61160 * kEduOccupancyShare;                         // line 24
    if (seniorInFamily()) {
        fld_age65_edu_credit = kEduSeniorBase - fld_27;                       // line 27
        fld_age_edu_credit = std::max(kEduCredit, fld_age65_edu_credit.value());  // line 28
    } else {
        fld_age65_edu_credit = 0.0;
        fld_age_edu_credit = kEduCredit;
    }
    fld_61163 = std::min(kDaysInYear, days);                                  // days at the addresses
    fld_61163_rate = div(fld_61163, kDaysInYear);                             // line 29
    fld_after_61163 = fld_61163_rate * fld_age_edu_credit;                    // line 30
    fld_min_25_29 = std::min(fld_after_61160.value(), fld_after_61163.value());  // line 31
    fld_edu_credit = atLeastZero(fld_min_25_29 - fld_61140);                  // line 33
}

// Lines 34 to 45: 43.75 a month, a senior's more when family income is low.
void TaxData_MB_Credit::rentersTaxCredit()
{
    fld_b4_61165 = fld_edu_credit.value();                                     // line 34
    double rent = 0.0;
    double months = 0.0;
    for (const RentRow& r : fld_rents) {
        rent += r.rentPaid;
        months += r.months;
    }
    fld_61165 = rent;                                                          // line 35
    if (seniorInFamily()) {
        fld_FromLine6 = fld_adjusted_family_income.value();
        fld_Amt37 = fld_FromLine6 * kRentSeniorReductionRate;                  // line 37
        if (exceeds(fld_Amt37, kRentSeniorReductionMax)) {
            fld_Amt37 = kRentSeniorReductionMax;
            fld_Amt38 = kRentSeniorBase - kRentSeniorReductionMax;
        } else {
            fld_Amt38 = kRentSeniorBase - fld_Amt37;                           // line 38
        }
        fld_Amt40 = fld_Amt38 / kRentMonths;                                   // line 40
        fld_Amt41 = std::max(fld_Amt40.value(), kRentMonthly);                 // line 41
    } else {
        setZero({&fld_FromLine6, &fld_Amt37, &fld_Amt38, &fld_Amt40});
        fld_Amt41 = kRentMonthly;
    }
    fld_61167 = std::min(kRentMonths, months);                                 // line 42
    fld_Amt43 = fld_61167 * fld_Amt41;                                         // line 43
    fld_RenterTC = std::min(fld_61165.value(), fld_Amt43.value());             // line 44
    fld_after_RenterTC = fld_RenterTC + fld_b4_61165;                          // line 45
}

// Lines 46 to 58.
void TaxData_MB_Credit::seniorsSchoolTaxRebate()
{
    fld_after_RenterTC_1 = fld_after_RenterTC.value();                                         // line 46
    fld_after_61170 = fld_61170 * kSeniorRebateShare;                                          // line 49
    fld_Amt49 = fld_min_25_29.value();                                                         // line 50
    fld_Amt50 = std::min(kSeniorRebateMax, atLeastZero(fld_after_61170 - fld_Amt49));         // line 51
    fld_FamIncome = fld_adjusted_family_income.value();                                        // line 52
    fld_AfterBaseAmt = atLeastZero(fld_FamIncome - kSeniorRebateThreshold);                    // line 54
    fld_B4SeniorSchTaxRebate = fld_AfterBaseAmt * kSeniorRebateReductionRate;                  // line 56
    const bool eligible = exceeds(kSeniorRebateIncomeLimit, fld_adjusted_family_income) && seniorInFamily();
    fld_SeniorSchTaxRebate = eligible ? atLeastZero(fld_Amt50 - fld_B4SeniorSchTaxRebate) : 0.0;  // line 57
    fld_AfterSeniorSchTaxRebate = fld_SeniorSchTaxRebate + fld_after_RenterTC;                 // line 58
}

// Lines 59 to 75. The credit is never more than its 87.50: a family income
// below 15,000 gives no more than the full amount.
void TaxData_MB_Credit::schoolTaxCreditForHomeowners()
{
    fld_AfterSeniorSchTaxRebate_1 = fld_AfterSeniorSchTaxRebate.value();      // line 59
    if (!inManitoba())
        fld_bClaimSchCredit = 0;
    if (!fld_bClaimSchCredit.isChecked()) {
        setZero({&fld_61200, &fld_allow_occu_cost, &fld_Amt67, &fld_Amt68, &fld_before_6124, &fld_61240});
    } else {
        if (m_bAge55) {
            fld_AdjFamInc1 = fld_adjusted_family_income.value();                                   // line 61
            fld_after_AdjFamInc = atLeastZero(fld_AdjFamInc1 - kHomeownerSchoolThreshold);         // line 63
            fld_b4_61200 = fld_after_AdjFamInc * kHomeownerSchoolReductionRate;                    // line 65
            fld_61200 = atLeastZero(kHomeownerSchoolCredit - fld_b4_61200);                        // line 66
        } else {
            setZero({&fld_AdjFamInc1, &fld_after_AdjFamInc, &fld_b4_61200, &fld_61200});
        }
        fld_allow_occu_cost = fld_after_61160.value();                                             // line 67
        fld_Amt67 = fld_min_25_29.value();                                                         // line 68
        fld_Amt68 = atLeastZero(fld_allow_occu_cost - fld_Amt67);                                  // line 69
        fld_seniro_rebate1 = fld_SeniorSchTaxRebate.value();                                       // line 70
        fld_before_6124 = atLeastZero(fld_Amt68 - fld_seniro_rebate1);                             // line 71
        fld_61240 = std::min(fld_before_6124.value(), fld_61200.value());                          // line 72
    }
    fld_after_61240 = fld_AfterSeniorSchTaxRebate + fld_61240;                // line 73
    fld_personal_credit_1 = fld_personal_credit.value();                      // line 74
    fld_before_61255 = fld_personal_credit_1 + fld_after_61240;               // line 75
}

// Lines 76 and 77. A question left unanswered while neither return shows
// social assistance counts as "not received", so that the credits of a person
// whose spouse's return is not known stay on screen; the check before filing
// still asks for the answer.
void TaxData_MB_Credit::socialAssistanceFactor()
{
    if (!inManitoba() || fld_61255 < 0.0)
        fld_61255 = 0.0;
    if (fld_61255 > kSocialAssistanceFactorMax)
        fld_61255 = kSocialAssistanceFactorMax;
    const int answer = fld_61255_option;
    if (answer < -1 || answer > 2)
        fld_61255_option = -1;
    if (!_needF61255Option()) {
        fld_61255_option = -1;
        fld_61255_condensed = 100.0;
        fld_61255 = 1.0;
    } else if (answer == 0) {
        fld_61255 = 1.0;
        fld_61255_condensed = 100.0;
    } else if (answer == 1) {
        fld_61255 = 0.0;
        fld_61255_condensed = 101.0;
    } else if (answer == 2) {
        fld_61255_condensed = std::floor((fld_61255 + 0.001) * 100.0);
    } else if (m_bSocialAssistance || m_bSpouseSocialAssistance) {
        fld_61255 = 0.0;
    } else {
        fld_61255 = 1.0;
        fld_61255_condensed = 100.0;
    }
    fld_61255_forprint = fld_61255.value();
    fld_after_61255 = fld_before_61255 * fld_61255;                           // line 77
}

// Lines 78 to 84.
void TaxData_MB_Credit::otherCreditsFirstPart()
{
    const bool manitoba = inManitoba();
    fld_b4_61260 = fld_after_61255.value();                                                  // line 78
    fld_61260 = manitoba && fld_b61260.isChecked() ? kPrimaryCaregiverCredit : 0.0;          // line 79
    fld_after_61260 = fld_b4_61260 + fld_61260;                                              // line 80
    double fertility = 0.0;
    if (!manitoba) {
        fld_61268 = 0.0;
    } else if (exceeds(fld_61268, kFertilityExpenseMax)) {
        fld_61268 = kFertilityExpenseMax;
        fertility = kFertilityCreditMax;
    } else {
        fertility = fld_61268 * kFertilityRate;
    }
    fld_61268a = std::min(kFertilityCreditMax, fertility * div(m_dPeriodDays, m_dDaysInYear));  // line 81
    fld_after_61268 = fld_61268a + fld_after_61260;                                          // line 82
    fld_after_coop_credit = fld_after_61268 + fld_6131;                                      // line 84
}

// Lines 85 to 99 and the Manitoba credits.
void TaxData_MB_Credit::CalculateCredit()
{
    const bool manitoba = inManitoba();
    fld_b4_61380 = fld_61340 + fld_after_coop_credit;                          // line 86
    if (manitoba)
        fld_after_6139 = fld_61380 + fld_61390;                                // line 89
    else
        setZero({&fld_61380, &fld_61390, &fld_after_6139});
    fld_b4_6143 = fld_b4_61380 + fld_after_6139;                               // line 90
    if (!manitoba)
        fld_6143 = 0.0;
    fld_after_6143 = fld_6143 + fld_b4_6143;                                   // line 92
    fld_6148 = manitoba ? fld_PrintIncome * kPrintingRate : 0.0;               // line 93
    fld_b4_6135 = fld_6148 + fld_after_6143;                                   // line 94
    fld_b4_6137 = fld_b4_6135 + fld_61484;                                     // line 96
    fld_b4_61495 = fld_b4_6137 + fld_61490;                                    // line 98
    if (exceeds(fld_61495, kTeachingExpenseMax))
        fld_61495 = kTeachingExpenseMax;
    fld_61495_credit = fld_61495 * kTeachingRate;                              // line 99
    fld_mb_credit = fld_b4_61495 + fld_61495_credit;                           // Manitoba credits
}
