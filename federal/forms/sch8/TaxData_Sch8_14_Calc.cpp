// Schedule 8 for 2024: box A and its maxima, Part 3 (employment), Part 4
// (self-employment alone) and Part 5 (both), and the amounts for the T1.
#include "TaxData_Sch8_14.h"
#include "CppElections.h"
#include "Money.h"
#include <algorithm>

using namespace FederalFigures::CppEi;

namespace {

// A negative result (or minus zero) is 0.
double notBelowZero(double a) { return a > 0.0 ? a : 0.0; }
// Amounts smaller than the margin count as zero, so -0.005 is not a shortfall while -0.01 is.
// Without the margin, a rounding residue between paid and payable would open a shortfall branch.
bool isNegative(double a) { return a <= -kMoneyMargin; }
// 1 - 0.009: a month box counts as a month from here on.
constexpr double kFirstMonth = 1.0 - kMoneyMargin;

// One kind of employee contribution as claimed when another kind was short:
// what was paid, the shortfall, the part of another kind's excess that makes
// it up, what stays short, their sum, what a third kind moves in, and the claim.
struct Claim
{
    // All values start at zero because employmentClaims fills only those its branch needs. What it
    // leaves alone goes to the form as 0.
    double amount = 0.0, shortfall = 0.0, madeUp = 0.0, stillShort = 0.0, sum = 0.0, moved = 0.0, total = 0.0;
};

// The claims on employment contributions when they were not overpaid as a
// whole: Part 3b lines 32 to 50, which Part 5 repeats as lines 56 to 81.
// Lines 9 to 15 and 18 to 25 are those of Part 3.
struct EmploymentClaims
{
    Claim base, first, second;
};

// For each kind, paid less payable gives an excess or a shortfall. A kind that was not short is
// claimed at its payable amount. A kind that was short is claimed at what was paid, plus what the
// other kinds' excess makes up. Part 3b and Part 5 both copy the result line by line, so a change
// here changes both.
EmploymentClaims employmentClaims(double line9, double line10, double line11, double line12, double line14,
                                  double line15)
{
    // From here on a positive difference means too much was paid and a negative one too little.
    const double line18 = line9 - line11;
    const double line21 = line10 - line12;
    const double line22 = line18 + line21;
    const double line25 = line14 - line15;
    EmploymentClaims c;
    Claim& b = c.base;
    if (isNegative(line18)) {
        b.amount = line9;
        b.shortfall = -line18;
        // The first additional excess helps only as far as base needs it. With 30 short and an
        // excess of 20, madeUp is 20 and stillShort 10; with an excess of 50, madeUp is 30 and
        // stillShort 0.
        b.madeUp = IsPositiveAmount(line21) ? std::min(line21, b.shortfall) : 0.0;
        b.stillShort = b.shortfall - b.madeUp;
        b.sum = b.amount + b.madeUp;
        if (IsPositiveAmount(line25) && IsPositiveAmount(b.stillShort))
            b.moved = isNegative(line21) ? line25 * kCppBaseRate / kCppEmployeeRate : line25;
    } else {
        b.amount = b.sum = line11;
    }
    b.total = b.sum + b.moved;
    Claim& f = c.first;
    if (isNegative(line21)) {
        f.amount = line10;
        f.shortfall = -line21;
        f.madeUp = IsPositiveAmount(line18) ? std::min(line18, f.shortfall) : 0.0;
        f.stillShort = f.shortfall - f.madeUp;
        f.sum = f.amount + f.madeUp;
        if (IsPositiveAmount(f.stillShort) && IsPositiveAmount(line25))
            f.moved = line25 - b.moved;
        f.total = f.sum + f.moved;
    } else {
        f.amount = f.sum = f.total = line12;
    }
    Claim& t = c.second;
    if (isNegative(line25)) {
        t.amount = line14;
        t.shortfall = -line25;
        t.madeUp = IsPositiveAmount(line22) ? std::min(line22, t.shortfall) : 0.0;
    } else {
        t.amount = line15;
    }
    t.total = t.amount + t.madeUp;
    return c;
}

} // namespace

// Settles the month counts and prorates the yearly limits to box A. Calculate01 reads lines B to E
// and iSelfEmpMonths, so this has to run before it.
long TaxData_Sch8_14::mockCPPQPPMonthIfNeeded()
{
    // One set of flags goes to all three election helpers, so they work from the same view of
    // which questions are open.
    const CppElections::Asked asked{bCPT30AnswerNeeded, bF372Allowed, bF374Allowed};
    CppElections::clearUnasked(*this, asked);

    // The months of employment contributions, as the CPT30 answer leaves them.
    bool entryMayStand = bCPT30AnswerNeeded || (bDeceased && iCPPMonths <= 11) || fld_bCPT16E.isChecked();
    // entryMayStand is worked out before this call because its test for a deceased person reads
    // iCPPMonths, which is overwritten here.
    iCPPMonths = CppElections::monthsAfterCpt30(*this, asked, iCPPMonths);
    if (!entryMayStand)
        fld_overwrite_A = false;
    // Box A: an entry under "overwrite" stands unless it exceeds the months.
    if (!fld_overwrite_A.isChecked() || !(fld_A <= iCPPMonths))
        fld_A = iCPPMonths;
    // A negative entry becomes 0 and nothing above kMonths gets through. The clamped value is
    // written back so that the box shows the figure lines B to E are built on.
    const double a = std::clamp(fld_A.value(), 0.0, double(kMonths));
    fld_A = a;
    // Each limit is the yearly figure times A over kMonths, so an A of half of kMonths halves all
    // four. As a is a double and is multiplied in first, the division keeps its fraction.
    fld_YAMPE = kYampe * a / kMonths;                 // line B
    fld_YMPE = kYmpe * a / kMonths;                   // line C
    fld_BasicExemption = kBasicExemption * a / kMonths;  // line D
    fld_Max2ndAdnCntr = kSecondAdditionalBand * a / kMonths;  // line E

    // Box A is passed as whole months with any fraction cut off, so 7.5 goes in as 7, although
    // lines B to E use the 7.5.
    iSelfEmpMonths = CppElections::selfEmploymentMonths(*this, asked, int(a), iMonthsAfter70OrDeath);
    return 0;
}

// Self-employment earnings are prorated to the contributory months, but other earnings are added
// in full. With 12,000 and 1,000 and three quarters of kMonths, the result is 9,000 + 1,000 =
// 10,000. For a deceased person nothing is prorated, which gives 13,000.
double TaxData_Sch8_14::selfEmploymentEarnings() const
{
    if (bDeceased)
        return dSelfEmpEarnings + dOtherEarnings;
    return iSelfEmpMonths * dSelfEmpEarnings / kMonths + dOtherEarnings;
}

// Line 6 in the year the CPP retirement pension began: the exemption of the
// months before the pension, and of the later months as far as the earnings
// beyond the first months' maximum reach.
double TaxData_Sch8_14::firstRetirementYearExemption(double part5Line1) const
{
    // Counts the months from the election month to December, both included: month 10 gives 13 - 10
    // = 3. An entry in fld_372 takes precedence over the CPT30 month, and with neither the count
    // stays 0.
    double electionMonths = 0.0;
    if (IsNonZeroAmount(fld_372))
        electionMonths = 13 - fld_372;
    else if (fld_iCPT30Filed == kCpt30Stopped)
        electionMonths = 13 - fld_CPT30_Month;
    const int retirementMonths = kMonths - iMonthsBeforeRetirement;
    // Disability months come off the months before the pension, and the floor keeps the share at 0
    // if they outnumber them. The cast to double prevents a whole-number division, which would
    // drop the fraction.
    const double share = notBelowZero(double(iMonthsBeforeRetirement - iDisabilityMonths) / kMonths);
    const double earnings = part5Line1 + dT4EmploymentIncome;
    // The earnings do not reach the maximum of the months before the pension, so there is nothing
    // left for the later months to exempt.
    if (dFullYearYMPE * share > earnings)
        return kBasicExemption * share;
    // Only the larger of the two month counts is taken off, not their sum. The floor covers the
    // case where it exceeds the retirement months.
    const double later = notBelowZero(
        kBasicExemption * (retirementMonths - std::max(electionMonths, double(iMonthsAfter70OrDeath))) / kMonths);
    // If the first months give 1,000, the later ones could give 2,000, and earnings pass the first
    // months' maximum by 600, the exemption is 1,000 + 600 = 1,600.
    return kBasicExemption * share + std::min(later, earnings - dFullYearYMPE * share);
}

void TaxData_Sch8_14::calculatePart3(double part5Line1)
{
    fld_EmpPensionInc = std::min(fld_50339.value(), fld_YAMPE.value());       // line 2
    fld_RegMaxCppInc = fld_YMPE.value();                                       // line 3
    fld_2ndCPPInc = notBelowZero(fld_EmpPensionInc - fld_RegMaxCppInc);       // line 4
    fld_1stCPPInc = notBelowZero(fld_EmpPensionInc - fld_2ndCPPInc);          // line 5
    fld_BasicExmp = bFirstYearRetirement ? firstRetirementYearExemption(part5Line1)
                                         : fld_BasicExemption.value();         // line 6
    // An exemption larger than the earnings gives 0 rather than a negative base for the
    // contributions.
    fld_NetCPPInc = std::clamp(fld_1stCPPInc - fld_BasicExmp, 0.0, kBaseEarningsCeiling);  // line 7
    // Affects only the print field, which shows 1 when there was employment but no contribution.
    // The calculation goes on reading fld_50340 itself, so this 1 never enters an amount.
    const bool shownAsOne = IsZeroAmount(fld_50340)
        && (IsPositiveAmount(fld_50339) || bHasEmploymentIncome || bT4CPPExempt);
    fld_ws_50340_2dprint = shownAsOne ? 1.0 : fld_50340.value();
    fld_BaseCPPPaid_a = fld_50340.value();                                     // line 9
    fld_BaseCPPPaid = fld_50340 * kCppBaseRate / kCppEmployeeRate;
    fld_EnhCPPPaid = fld_50340 - fld_BaseCPPPaid;                              // line 10
    fld_BaseCPPPayable_a = fld_NetCPPInc.value();                              // line 11
    fld_BaseCPPPayable = fld_NetCPPInc * kCppBaseRate;
    fld_EnhCPPPayable_a = fld_NetCPPInc.value();                               // line 12
    fld_EnhCPPPayable = fld_NetCPPInc * kFirstAdditionalRate;
    fld_1stCPPPayable = fld_BaseCPPPayable + fld_EnhCPPPayable;               // line 13
    fld_ws_50341_2dprint = fld_50341.value();
    fld_2ndCPPPayable_a = fld_2ndCPPInc.value();                               // line 15
    fld_2ndCPPPayable = fld_2ndCPPInc * kSecondAdditionalRate;

    fld_part3_from9 = fld_BaseCPPPaid.value();                                 // line 16
    fld_part3_from11 = fld_BaseCPPPayable.value();                             // line 17
    fld_part3_BaseExtra = fld_part3_from9 - fld_part3_from11;                  // line 18
    fld_part3_from10 = fld_EnhCPPPaid.value();                                 // line 19
    fld_part3_from12 = fld_EnhCPPPayable.value();                              // line 20
    fld_part3_EnhExtra = fld_part3_from10 - fld_part3_from12;                  // line 21
    fld_part3_1stExtra = fld_part3_BaseExtra + fld_part3_EnhExtra;            // line 22
    fld_part3_from14 = fld_50341.value();                                      // line 23
    fld_part3_from15 = fld_2ndCPPPayable.value();                              // line 24
    fld_part3_2ndExtra = fld_part3_from14 - fld_part3_from15;                  // line 25
    fld_part3_ExtraPaid = fld_part3_1stExtra + fld_part3_2ndExtra;            // line 26

    CFloatField* part3a[] = {&fld_part3a_F30800, &fld_part3a_from20, &fld_part3a_from24,
                             &fld_part3a_F22215, &fld_part3a_ovrpmt};
    CFloatField* part3b[] = {&fld_part3b_line32, &fld_part3b_line33, &fld_part3b_line34, &fld_part3b_line35,
                             &fld_part3b_line36, &fld_part3b_line37, &fld_part3b_F30800, &fld_part3b_line39,
                             &fld_part3b_line40, &fld_part3b_line41, &fld_part3b_line42, &fld_part3b_line43,
                             &fld_part3b_line44, &fld_part3b_line45, &fld_part3b_line46, &fld_part3b_line47,
                             &fld_part3b_line48, &fld_part3b_line49, &fld_part3b_F22215};
    // Both halves are cleared first because only one is filled below; otherwise the other would
    // keep amounts from an earlier calculation.
    for (CFloatField* f : part3a)
        *f = 0.0;
    for (CFloatField* f : part3b)
        *f = 0.0;

    if (IsPositiveAmount(fld_part3_ExtraPaid)) {
        // Part 3a: more was deducted than required.
        fld_part3a_F30800 = fld_BaseCPPPayable.value();                        // line 27
        fld_part3a_from20 = fld_EnhCPPPayable.value();                         // line 28
        fld_part3a_from24 = fld_2ndCPPPayable.value();                         // line 29
        fld_part3a_F22215 = fld_part3a_from20 + fld_part3a_from24;             // line 30
        fld_part3a_ovrpmt = fld_part3_ExtraPaid.value();                       // line 31
        return;
    }

    // Part 3b: the contributions paid, a shortfall of one kind made up by an excess of another.
    const EmploymentClaims c = employmentClaims(fld_BaseCPPPaid, fld_EnhCPPPaid, fld_BaseCPPPayable,
                                                fld_EnhCPPPayable, fld_50341, fld_2ndCPPPayable);
    fld_part3b_line32 = c.base.amount;         // line 32
    fld_part3b_line33 = c.base.shortfall;      // line 33
    fld_part3b_line34 = c.base.madeUp;         // line 34
    fld_part3b_line35 = c.base.stillShort;     // line 35
    fld_part3b_line36 = c.base.sum;            // line 36
    fld_part3b_line37 = c.base.moved;          // line 37
    fld_part3b_F30800 = c.base.total;          // line 38
    fld_part3b_line39 = c.first.amount;        // line 39
    fld_part3b_line40 = c.first.shortfall;     // line 40
    fld_part3b_line41 = c.first.madeUp;        // line 41
    fld_part3b_line42 = c.first.stillShort;    // line 42
    fld_part3b_line43 = c.first.sum;           // line 43
    fld_part3b_line44 = c.first.moved;         // line 44
    fld_part3b_line45 = c.first.total;         // line 45
    fld_part3b_line46 = c.second.amount;       // line 46
    fld_part3b_line47 = c.second.shortfall;    // line 47
    fld_part3b_line48 = c.second.madeUp;       // line 48
    fld_part3b_line49 = c.second.total;        // line 49
    fld_part3b_F22215 = fld_part3b_line45 + fld_part3b_line49;                 // line 50
}

// Part 3 has to come first, because Part 4 takes its basic exemption and Part 5 most of its
// employment figures from it. Parts 4 and 5 are then both calculated every time, and the choice
// between them is made through their inputs.
long TaxData_Sch8_14::Calculate01()
{
    const double earnings = selfEmploymentEarnings();
    calculatePart3(earnings);
    const bool withEmployment = doWeUsePart3or5();
    // The same earnings go to exactly one of the two parts and the other gets 0, so they cannot be
    // charged twice and no old entry survives when employment income is added or removed.
    fld_Part4_PensionSelfInc = withEmployment ? 0.0 : earnings;   // Part 4 line 1
    fld_Part4_50373 = withEmployment ? 0.0 : dCPT20Line50373;     // Part 4 line 2
    fld_PensionSelfInc = withEmployment ? earnings : 0.0;         // Part 5 line 1
    fld_Part5_50373 = withEmployment ? dCPT20Line50373 : 0.0;     // Part 5 line 2
    fld_Part5_50399 = dCPT20Line50399;                            // Part 5 line 3
    calculatePart4();
    calculatePart5();
    return 0;
}

// Works on Part 3's scheme, but with doubled rates, as a self-employed person pays both the
// employee's and the employer's share.
void TaxData_Sch8_14::calculatePart4()
{
    fld_Part4_3 = notBelowZero(fld_Part4_PensionSelfInc + fld_Part4_50373);    // line 3
    fld_Part4_4 = std::min(fld_Part4_3.value(), fld_YAMPE.value());            // line 4
    fld_Part4_YMPE = fld_YMPE.value();                                         // line 5
    fld_Part4_2ndCPPCntr = notBelowZero(fld_Part4_4 - fld_Part4_YMPE);         // line 6
    fld_Part4_7 = notBelowZero(fld_Part4_4 - fld_Part4_2ndCPPCntr);            // line 7
    // The box counts from just under 1, so a stored 1 with a small rounding error still qualifies.
    // An entry left in the box has no effect unless the election is allowed.
    const bool revoked = fld_374 > kFirstMonth && isF374Allowed();
    fld_Part4_BasicExemption = revoked ? iSelfEmpMonths * kBasicExemption / kMonths
                                       : fld_BasicExmp.value();                // line 8
    fld_Part4_1stCPPCntr = std::clamp(fld_Part4_7 - fld_Part4_BasicExemption, 0.0, kBaseEarningsCeiling);  // line 9
    fld_Part4_BaseCPPPayble_a = fld_Part4_1stCPPCntr.value();                  // line 10
    // The cap keeps rounding in the rates or earnings from pushing the contribution past the
    // yearly maximum.
    fld_Part4_BaseCPPPayble = std::min(fld_Part4_1stCPPCntr * (2 * kCppBaseRate), kSelfEmployedBaseMaximum);
    fld_Part4_EnhCPPPayble_a = fld_Part4_1stCPPCntr.value();                   // line 11
    fld_Part4_EnhCPPPayble = std::min(fld_Part4_1stCPPCntr * (2 * kFirstAdditionalRate), kSelfEmployedFirstMaximum);
    fld_Part4_2ndCPPPayble_a = fld_Part4_2ndCPPCntr.value();                   // line 12
    fld_Part4_2ndCPPPayble = std::min(fld_Part4_2ndCPPCntr * (2 * kSecondAdditionalRate), kSelfEmployedSecondMaximum);
    fld_Part4_AdnCPPPayble = fld_Part4_EnhCPPPayble + fld_Part4_2ndCPPPayble;  // line 13
    fld_Part4_F42100 = fld_Part4_BaseCPPPayble + fld_Part4_AdnCPPPayble;       // line 14
    fld_Part4_From10 = fld_Part4_BaseCPPPayble.value();                        // line 15
    fld_Part4_F31000 = fld_Part4_BaseCPPPayble * 0.5;
    fld_Part4_From13 = fld_Part4_AdnCPPPayble.value();                         // line 16
    fld_Part4_F22200 = fld_Part4_F31000 + fld_Part4_From13;                    // line 17
}

void TaxData_Sch8_14::calculatePart5()
{
    const double line11P3 = fld_BaseCPPPayable, line9P3 = fld_BaseCPPPaid, line10P3 = fld_EnhCPPPaid,
                 line12P3 = fld_EnhCPPPayable, line14P3 = fld_50341, line15P3 = fld_2ndCPPPayable,
                 line21P3 = fld_part3_EnhExtra, line22P3 = fld_part3_1stExtra, line25P3 = fld_part3_2ndExtra,
                 line26P3 = fld_part3_ExtraPaid;

    // Earnings that the employee contributions already cover.
    fld_Part5_4 = fld_PensionSelfInc + fld_Part5_50373 + fld_Part5_50399;      // line 4
    fld_Part5_from8Part3 = fld_50340.value();                                  // line 5
    fld_Part5_line6 = PositivePart(line22P3);                                  // line 6
    fld_Part5_line7 = fld_Part5_from8Part3 - fld_Part5_line6;                  // line 7
    const bool baseShort = isNegative(line22P3) && IsPositiveAmount(line25P3);
    fld_Part5_line8 = baseShort ? -line22P3 : 0.0;                             // line 8
    fld_Part5_line9 = baseShort ? std::min(fld_Part5_line8.value(), line25P3) : 0.0;  // line 9
    fld_Part5_line10 = fld_Part5_line7 + fld_Part5_line9;                      // line 10
    fld_Part5_from10 = fld_Part5_line10.value();                               // line 11
    // Dividing by the employee rate turns the contributions back into the earnings they pay for.
    fld_Part5_line11 = fld_Part5_line10 * (1.0 / kCppEmployeeRate);
    fld_Part5_from14Part3 = line14P3;                                          // line 12
    fld_Part5_line13 = PositivePart(line25P3);                                 // line 13
    fld_Part5_line14 = fld_Part5_from14Part3 - fld_Part5_line13;               // line 14
    const bool secondShort = isNegative(line25P3) && IsPositiveAmount(line22P3);
    fld_Part5_line15 = secondShort ? -line25P3 : 0.0;                          // line 15
    fld_Part5_line16 = secondShort ? std::min(fld_Part5_line15.value(), line22P3) : 0.0;  // line 16
    fld_Part5_line17 = fld_Part5_line14 + fld_Part5_line16;                    // line 17
    fld_Part5_from17 = fld_Part5_line17.value();                               // line 18
    fld_Part5_line18 = fld_Part5_line17 / kSecondAdditionalRate;

    // Earnings subject to base and first additional contributions.
    fld_Part5_line19 = fld_Part5_4.value();                                    // line 19
    fld_Part5_from2Part3 = fld_EmpPensionInc.value();                          // line 20
    fld_Part5_line21 = fld_Part5_line19 + fld_Part5_from2Part3;                // line 21
    fld_Part5_YMPE = fld_YMPE.value();                                         // line 22
    fld_Part5_BasicExemption = fld_BasicExemption.value();                     // line 23
    fld_Part5_1stCPPInc = notBelowZero(fld_Part5_YMPE - fld_Part5_BasicExemption);  // line 24
    fld_Part5_1stCPPIncCovered = fld_Part5_line11.value();                     // line 25
    fld_Part5_1stCPPIncNotCovered = notBelowZero(fld_Part5_1stCPPInc - fld_Part5_1stCPPIncCovered);  // line 26
    // The charge cannot exceed the self-employment earnings, however much room is left.
    fld_Part5_line27 = std::min(fld_Part5_1stCPPIncNotCovered.value(), fld_Part5_4.value());  // line 27
    fld_Part5_from23 = fld_Part5_BasicExemption.value();                       // line 28
    fld_Part5_from1Part3 = fld_50339.value();                                  // line 29
    // The part of the basic exemption that employment earnings did not use up. It is negative once
    // those earnings exceed the exemption, which the branch below turns into 0.
    fld_Part5_line30 = fld_Part5_from23 - fld_Part5_from1Part3;                // line 30
    if (IsPositiveAmount(fld_Part5_line30)) {
        fld_Part5_TotalSelfInc = fld_Part5_4.value();                          // line 31
        fld_Part5_from24 = fld_Part5_1stCPPInc.value();                        // line 32
        fld_Part5_line33 = notBelowZero(fld_Part5_TotalSelfInc - fld_Part5_from24);  // line 33
        fld_Part5_line34 = notBelowZero(fld_Part5_line30 - fld_Part5_line33);  // line 34
    } else {
        for (CFloatField* f : {&fld_Part5_line30, &fld_Part5_TotalSelfInc, &fld_Part5_from24,
                               &fld_Part5_line33, &fld_Part5_line34})
            *f = 0.0;
    }
    fld_ErnSubj1stCntr = notBelowZero(fld_Part5_line27 - fld_Part5_line34);    // line 35

    // Earnings subject to second additional contributions.
    if (ExceedsAmount(fld_Part5_line21, fld_Part5_YMPE)) {
        fld_Part5_2ndMaxAdnCntr = fld_Max2ndAdnCntr.value();                   // line 36
        fld_Part5_from18 = fld_Part5_line18.value();                           // line 37
        fld_Part5_line38 = fld_Part5_2ndMaxAdnCntr - fld_Part5_from18;         // line 38
        fld_Part5_TotalSelfInc2 = fld_Part5_4.value();                         // line 39
        fld_Part5_from30 = fld_Part5_line30.value();                           // line 40
        fld_Part5_line41 = fld_Part5_TotalSelfInc2 - fld_Part5_from30;         // line 41
        fld_Part5_from35 = fld_ErnSubj1stCntr.value();                         // line 42
        fld_Part5_line43 = fld_Part5_line41 - fld_Part5_from35;                // line 43
        fld_ErnSubj2ndCntr = notBelowZero(std::min(fld_Part5_line38.value(), fld_Part5_line43.value()));  // line 44
    } else {
        for (CFloatField* f : {&fld_Part5_2ndMaxAdnCntr, &fld_Part5_from18, &fld_Part5_line38,
                               &fld_Part5_TotalSelfInc2, &fld_Part5_from30, &fld_Part5_line41,
                               &fld_Part5_from35, &fld_Part5_line43, &fld_ErnSubj2ndCntr})
            *f = 0.0;
    }

    // Contributions payable on the self-employment earnings.
    fld_Part5_BaseCPPPayble_a = fld_ErnSubj1stCntr.value();                    // line 45
    fld_Part5_BaseCPPPayble = std::min(fld_ErnSubj1stCntr * (2 * kCppBaseRate), kSelfEmployedBaseMaximum);
    fld_Part5_EnhCPPPayble_a = fld_ErnSubj1stCntr.value();                     // line 46
    fld_Part5_EnhCPPPayble = std::min(fld_ErnSubj1stCntr * (2 * kFirstAdditionalRate), kSelfEmployedFirstMaximum);
    fld_Part5_2ndCPPPayble_a = fld_ErnSubj2ndCntr.value();                     // line 47
    fld_Part5_2ndCPPPayble = std::min(fld_ErnSubj2ndCntr * (2 * kSecondAdditionalRate), kSelfEmployedSecondMaximum);
    fld_Part5_AdnCPPPayble = fld_Part5_EnhCPPPayble + fld_Part5_2ndCPPPayble;  // line 48
    fld_Part5_53 = fld_Part5_BaseCPPPayble + fld_Part5_AdnCPPPayble;           // line 49
    fld_Part5_ExtraPaid = notBelowZero(line26P3);                              // line 50
    fld_Part5_54 = fld_Part5_ExtraPaid * 2.0;
    fld_Part5_F42100 = fld_Part5_53 - fld_Part5_54;                            // line 51
    // Line 52: half of what the employee contributions paid beyond line 49,
    // never a negative amount.
    const bool overpaid = !IsPositiveAmount(fld_Part5_F42100);
    fld_Part5_44800_a = overpaid ? notBelowZero(-fld_Part5_F42100) : 0.0;
    fld_Part5_44800 = fld_Part5_44800_a * 0.5;

    // The contributions through employment, claimed as in Part 3b.
    const EmploymentClaims c = employmentClaims(line9P3, line10P3, line11P3, line12P3, line14P3, line15P3);
    fld_Part5_BasePaid = line9P3;                                              // line 53
    fld_Part5_BasePayable = line11P3;                                          // line 54
    fld_Part5_BaseExtra = fld_Part5_BasePaid - fld_Part5_BasePayable;          // line 55
    fld_Part5_line56 = c.base.amount;                                          // line 56
    fld_Part5_line57 = c.base.shortfall;                                       // line 57
    fld_Part5_line58 = c.base.madeUp;                                          // line 58
    fld_Part5_line59 = c.base.stillShort;                                      // line 59
    fld_Part5_line60 = c.base.sum;                                             // line 60
    fld_Part5_line61 = c.base.moved;                                           // line 61
    fld_Part5_30800 = c.base.total;                                            // line 62
    fld_Part5_EnhPaid = line10P3;                                              // line 63
    fld_Part5_EnhPayable = line12P3;                                           // line 64
    fld_Part5_EnhExtra = fld_Part5_EnhPaid - fld_Part5_EnhPayable;             // line 65
    fld_Part5_line66 = c.first.amount;                                         // line 66
    fld_Part5_line67 = c.first.shortfall;                                      // line 67
    fld_Part5_line68 = c.first.madeUp;                                         // line 68
    fld_Part5_line69 = c.first.stillShort;                                     // line 69
    fld_Part5_line70 = c.first.sum;                                            // line 70
    fld_Part5_line71 = c.first.moved;                                          // line 71
    fld_Part5_line72 = c.first.total;                                          // line 72
    fld_Part5_2ndPaid = line14P3;                                              // line 73
    fld_Part5_2ndPayable = line15P3;                                           // line 74
    fld_Part5_2ndExtra = fld_Part5_2ndPaid - fld_Part5_2ndPayable;             // line 75
    fld_Part5_line76 = c.second.amount;                                        // line 76
    fld_Part5_line77 = c.second.shortfall;                                     // line 77
    fld_Part5_line78 = c.second.madeUp;                                        // line 78
    fld_Part5_line79 = c.second.total;                                         // line 79
    fld_Part5_line80 = fld_Part5_line72.value();                               // line 80
    fld_Part5_F22215 = fld_Part5_line79 + fld_Part5_line80;                    // line 81

    // Credit and deduction for the self-employment contributions.
    fld_Part5_from45 = fld_Part5_BaseCPPPayble.value();                        // line 82
    fld_Part5_31000 = fld_Part5_from45 * 0.5;
    fld_Part5_from46 = fld_Part5_EnhCPPPayble.value();                         // line 83
    fld_Part5_79 = fld_Part5_from46 * 0.5;
    fld_Part5_80 = fld_Part5_31000 + fld_Part5_79;                             // line 84
    fld_Part5_26Part3 = notBelowZero(line26P3);                                // line 85
    fld_Part5_82 = fld_Part5_80 - fld_Part5_26Part3;                           // line 86
    fld_Part5_83a = std::min(fld_Part5_80.value(), fld_Part5_26Part3.value()); // amount A
    fld_Part5_83 = fld_Part5_83a * kCppBaseShareOnForm;                        // line 87
    fld_Part5_from83 = fld_Part5_83.value();                                   // line 88
    fld_Part5_85 = fld_Part5_83a - fld_Part5_from83;                           // line 89
    fld_Part5_86 = fld_Part5_79.value();                                       // line 90
    fld_Part5_87 = fld_Part5_31000.value();                                    // line 91
    fld_Part5_88 = fld_Part5_83.value();                                       // line 92
    fld_Part5_89 = notBelowZero(fld_Part5_87 - fld_Part5_88);                  // line 93
    fld_Part5_90 = fld_Part5_79.value();                                       // line 94
    fld_Part5_91 = fld_Part5_85.value();                                       // line 95
    fld_Part5_92 = notBelowZero(fld_Part5_90 - fld_Part5_91);                  // line 96
    fld_Part5_93a = fld_Part5_2ndCPPPayble.value();                            // line 97
    fld_Part5_93 = fld_Part5_93a * 0.5;
    fld_Part5_94 = fld_Part5_93.value();                                       // line 98
    fld_Part5_95 = isNegative(fld_Part5_82) ? -fld_Part5_82 : 0.0;             // line 99
    fld_Part5_96 = notBelowZero(fld_Part5_94 - fld_Part5_95);                  // line 100
    fld_Part5_22200 = fld_Part5_86 + fld_Part5_89 + fld_Part5_92 + fld_Part5_93 + fld_Part5_96;  // line 101
}

// Looks only at the two employment entries, not at calculated lines, so Calculate01 can ask it
// before Parts 4 and 5 are filled.
bool TaxData_Sch8_14::doWeUsePart3or5() const
{
    return IsPositiveAmount(fld_50340) || IsPositiveAmount(fld_50339);
}

bool TaxData_Sch8_14::doUsePart5WithSelfInc() const
{
    return doWeUsePart3or5() && IsPositiveAmount(fld_Part5_4);
}

bool TaxData_Sch8_14::isF372Allowed() const
{
    return bF372Allowed && fld_iSch8Filed == kNoElection;
}

bool TaxData_Sch8_14::isF374Allowed() const
{
    return bF374Allowed && (fld_iSch8Filed == kElectionInEffect || fld_iCPT30Filed == kCpt30StoppedBefore);
}

// Gives a yes or no as 1.0 or 0.0. Only base and first additional contributions are compared; a
// shortfall of second contributions does not show here.
double TaxData_Sch8_14::getEmpUnderDeduction() const
{
    return IsPositiveAmount(fld_1stCPPPayable - fld_50340) ? 1.0 : 0.0;
}

// Sets all six results on every path, so callers need not initialise them. It only picks from
// calculated fields, so Calculate01 must have run.
void TaxData_Sch8_14::getCPPRelatedAmounts(double& line30800, double& line44800, double& line22200,
                                            double& line22215, double& line31000, double& line42100) const
{
    if (!doWeUsePart3or5()) {
        line30800 = 0.0;
        line22215 = 0.0;
        line44800 = 0.0;
        line42100 = fld_Part4_F42100;
        line31000 = fld_Part4_F31000;
        line22200 = fld_Part4_F22200;
        return;
    }
    line42100 = 0.0;
    line22200 = 0.0;
    line31000 = 0.0;
    if (doUsePart5WithSelfInc()) {
        line42100 = PositivePart(fld_Part5_F42100);
        line31000 = fld_Part5_31000;
        line22200 = fld_Part5_22200;
        line30800 = fld_Part5_30800;
        line22215 = fld_Part5_F22215;
        line44800 = fld_Part5_44800;
    } else if (IsPositiveAmount(fld_part3_ExtraPaid)) {
        line30800 = fld_part3a_F30800;
        line22215 = fld_part3a_F22215;
        // Without self-employment earnings there is nothing to set the surplus against, so all of
        // it is the overpayment, neither doubled nor halved as in Part 5.
        line44800 = fld_part3a_ovrpmt;
    } else {
        line30800 = fld_part3b_F30800;
        line22215 = fld_part3b_F22215;
        line44800 = 0.0;
    }
}
