// The T777 calculation in the order of the form: the capital cost allowance
// of page 2 (which line 25 needs), the motor vehicle chart, the expense lines,
// labour mobility, the work space in the home and the total.
#include "FederalFigures.h"
#include "Money.h"
#include "TaxData_T777New.h"
#include <algorithm>

namespace {
// Area A's classes and their rates (per cent).
struct ClassRate
{
    const char* text;
    double rate;
};
constexpr ClassRate kAreaAClasses[TaxData_T777New::kAreaARows] = {{"8", 20}, {"10", 30}, {"54", 30}, {"55", 40}};
constexpr double kClass101Rate = 30;
constexpr double kHalf = 0.5;
using FederalFigures::T777::kLabourMobilityLimit;
using FederalFigures::T777::kToolsLimit;
} // namespace

long TaxData_T777New::Calculate01()
{
    calcAreaA();
    fld_1777 = m_areaA[0].claim;                                  // line 13: class 8, musical instruments
    calcAreaB();
    calcMotorVehicle();
    fld_3 = fld_AllowableMotorExp;                                // line 3, from line 32
    fld_4 = fld_4a * kHalf;                                       // line 4
    fld_1770.capAt(kToolsLimit);                                  // line 9
    calcLabourMobility();
    fld_1771 = fld_labour_claim;                                  // line 11, from line 41
    fld_after_9973 = fld_1 + fld_2 + fld_3 + fld_4 + fld_5 + fld_6 + fld_7 + fld_8 + fld_1770 + fld_9 + fld_1771
                     + fld_1776 + fld_1777 + fld_9973;            // line 15
    calcWorkSpace();
    fld_9945 = fld_homeExpense;                                   // line 16, from line 54
    fld_9368 = fld_9945 + fld_after_9973;                         // line 17
    return 0;
}

void TaxData_T777New::calcAreaA()
{
    for (int n = 0; n < kAreaARows; ++n) {
        ClassRow& r = m_areaA[n];
        r.classText = kAreaAClasses[n].text;                                              // column 1
        r.additionsAiip.capAt(r.additions);                                                // column 4
        r.uccAfterChanges = r.additions + r.uccStart - r.proceeds;                         // column 6
        r.proceedsReducingAiip = std::max(0.0, r.proceeds - r.additions + r.additionsAiip); // column 7
        r.aiipAdjustment.floorAtZero();                                                    // column 8
        r.halfYearAdjustment = r.noHalfYear.isChecked()
                                   ? 0.0
                                   : std::max(0.0, kHalf * (r.additions - r.additionsAiip - r.proceeds));  // column 9
        r.baseAmount = r.uccAfterChanges + r.aiipAdjustment - r.halfYearAdjustment;        // column 10
        r.rate = kAreaAClasses[n].rate;                                                    // column 11
        // A negative base (more proceeds than the class held) allows no CCA;
        // the negative column 6 is recapture, which the checks report.
        const double maximum = std::max(0.0, r.rate * r.baseAmount / 100.0);
        if (r.claimEntered.isChecked())
            r.claim.capAt(maximum);                                                        // column 12
        else
            r.claim = maximum;
        r.claim.floorAtZero();
        r.uccEnd = std::max(0.0, r.uccAfterChanges - r.claim);                             // column 13
        r.recapture = std::max(0.0, -r.uccAfterChanges.value());
    }
}

void TaxData_T777New::calcAreaB()
{
    double total = 0.0;
    for (Vehicle& v : m_areaB) {
        // A vehicle without a date was acquired before this year.
        const int year = v.acquired.getYear();
        const bool sold = IsPositiveAmount(v.proceeds);
        v.classText = "10.1";                                                              // column 1
        if (year > kTaxYear) {
            // A later acquisition is a typing error: no CCA (the checks say so).
            v.baseAmount = 0.0;
        } else if (year < kTaxYear) {
            v.baseAmount = sold ? v.uccStart * kHalf : v.uccStart.value();                 // column 5
        } else {
            // Acquired this year: half the cost. An accelerated investment
            // incentive vehicle available for use after 2023 keeps only the
            // suspension of the half-year rule, so its base is the whole cost
            // (canada.ca, "Accelerated investment incentive").
            v.baseAmount = sold ? 0.0 : (v.aiip.isChecked() ? v.addition.value() : v.addition * kHalf);
        }
        v.rate = kClass101Rate;                                                            // column 6
        v.claim.capAt(kClass101Rate * v.baseAmount / 100.0);                               // column 7
        v.claim.floorAtZero();
        if (year > kTaxYear || v.proceeds > 0.0)                                           // column 8
            v.uccEnd = 0.0;
        else
            v.uccEnd = (year < kTaxYear ? v.uccStart : v.addition) - v.claim;
        total += v.claim;
    }
    fld_partB_9_4 = total;
}

void TaxData_T777New::calcMotorVehicle()
{
    fld_motor_7 = m_areaA[1].claim + m_areaA[2].claim + m_areaA[3].claim + fld_partB_9_4;  // line 25
    // Line 19 keeps what was typed; fewer total than employment kilometres
    // counts the employment kilometres as the total.
    fld_mileageRatio = div(fld_motor_1, std::max(fld_motor_1.value(), fld_motor_2.value()), 0.0);  // line 20
    fld_motor_11 = fld_motor_3 + fld_motor_4 + fld_motor_5 + fld_motor_6 + fld_motor_7 + fld_motor_8 + fld_motor_9
                   + fld_motor_10;                                                         // line 29
    fld_MotorEmpPortion = fld_mileageRatio * fld_motor_11;                                 // line 30
    fld_AllowableMotorExp = std::max(0.0, fld_MotorEmpPortion - fld_motor_13);             // line 32
}

void TaxData_T777New::calcLabourMobility()
{
    fld_labour_elgbexp = fld_labour_reloc + fld_labour_trans + fld_labour_meal + fld_labour_lodge;  // line 37
    fld_labour_HalfInc = fld_labour_EmpInc * kHalf;                                         // line 38
    fld_labour_Deduction = std::min(fld_labour_elgbexp.value(), fld_labour_HalfInc.value()); // line 39
    fld_labour_unused = fld_labour_elgbexp - fld_labour_Deduction;                         // line 40
    fld_labour_claim = std::min(fld_labour_Deduction.value(), kLabourMobilityLimit);       // line 41
}

void TaxData_T777New::calcWorkSpace()
{
    fld_home_6 = fld_home_1 + fld_home_2 + fld_home_3 + fld_home_4 + fld_home_5;          // line 47
    fld_home_8 = fld_home_6 * fld_ws_busi_pcnt / 100.0;                                    // line 48
    fld_home_10 = fld_home_8 + fld_home_9;                                                 // line 50
    if (!fld_ws_overwrite_11.isChecked())
        fld_home_11 = m_employmentIncome;                                                  // line 51
    // Line 52 holds line 15 at least, and shows it; a line 52 that is line 15
    // as the last calculation left it goes on following line 15, so an
    // expense taken off page 1 leaves no stale amount behind.
    const bool followsLine15 = IsZeroAmount(fld_home_12 - m_line52RaisedTo);
    if (followsLine15 || fld_home_12 < fld_after_9973)
        fld_home_12 = fld_after_9973.value();                                              // line 52
    m_line52RaisedTo = fld_after_9973.value();
    fld_home_13 = std::max(0.0, fld_home_11 - fld_home_12);                                // line 53
    fld_homeUnused = std::max(0.0, fld_home_10 - fld_home_13);                             // line 55
    fld_homeExpense = std::min(fld_home_10.value(), fld_home_13.value());                  // line 54
}
