// RC381 for 2024: the months under each plan (Part 2), employment earnings
// split between the CPP and the QPP (Part 3 with 3a or 3b), self-employment
// and other earnings (Part 4), and the amounts for the T1.
#include "TaxData_RC381.h"
#include "CppElections.h"
#include "FederalFigures.h"
#include "Money.h"
#include <algorithm>

using namespace FederalFigures::CppEi;

namespace {

// A negative result (or minus zero) is 0.
double notBelowZero(double a) { return a > 0.0 ? a : 0.0; }
// Values between minus the margin and zero count as not negative, so the rounding residue left
// when two equal totals are subtracted does not open a shortfall branch.
bool isNegative(double a) { return a <= -kMoneyMargin; }
// The base share of a contribution, worked as the rate over the sum of rates.
double cppBaseShare(double a) { return a * kCppBaseRate / (kCppBaseRate + kFirstAdditionalRate); }
// Callers take the first additional part as the payment minus this share, so the two parts add
// back to the amount paid.
double qppBaseShare(double a) { return kQppBaseRate * a / (kQppBaseRate + kFirstAdditionalRate); }

// The claims on employment contributions of both plans when they were not
// overpaid as a whole: Part 3b lines 75 to 98, which Part 4 repeats as lines
// 79 to 112. The lines named are those of Part 3; rate is line 6.
struct EmploymentClaims
{
    // Base: paid, shortfall, made up by first additional, still short, their sum;
    // second additional moved in, its CPP and QPP parts and their base shares.
    double basePaid = 0, baseShortfall = 0, baseMadeUp = 0, baseStillShort = 0, baseSum = 0;
    // These stay zero when the base contributions are not short, so the first additional step can
    // subtract movedBase without testing whether anything was moved.
    double moved = 0, movedCpp = 0, movedQpp = 0, movedCppBase = 0, movedQppBase = 0, movedBase = 0;
    double baseTotal = 0;
    // First additional: paid, shortfall, made up by base, still short, sum, moved in, claim.
    double firstPaid = 0, firstShortfall = 0, firstMadeUp = 0, firstStillShort = 0, firstSum = 0;
    // What is left of the second additional excess once the base has taken its part.
    double firstMoved = 0, firstTotal = 0;
    // Second additional: paid, shortfall, made up, claim.
    double secondPaid = 0, secondShortfall = 0, secondMadeUp = 0, secondTotal = 0;
};

// Compares paid with payable at three levels and lets an excess at one level fill a shortfall at
// another. With base 90 paid of 100, first additional 26 of 20 and second 5 of 5, the base is
// short 10 and takes the 6 in excess. The claims are then 96, 20 and 5, which add up to the 121
// paid.
EmploymentClaims employmentClaims(double line49, double line52, double line56, double line59, double line64,
                                  double line67, double rate)
{
    // Sign convention for the differences that follow: positive means overpaid, negative means
    // short.
    const double line53 = line49 - line52;
    const double line60 = line56 - line59;
    // Net of base and first additional after they have offset each other. It limits what may later
    // be lent to the second additional, so the same excess is not used twice.
    const double line61 = line53 + line60;
    const double line68 = line64 - line67;
    EmploymentClaims c;
    if (isNegative(line53)) {
        c.basePaid = line49;
        c.baseShortfall = -line53;
        // The cap at the shortfall keeps the base claim from rising above the payable amount when
        // the first additional excess is the larger of the two.
        c.baseMadeUp = IsPositiveAmount(line60) ? std::min(line60, c.baseShortfall) : 0.0;
        c.baseStillShort = c.baseShortfall - c.baseMadeUp;
        c.baseSum = c.basePaid + c.baseMadeUp;
        c.moved = IsPositiveAmount(c.baseStillShort) && IsPositiveAmount(line68) ? line68 : 0.0;
        c.movedCpp = c.moved * rate;
        // Taken as the remainder, so that the CPP and QPP parts add up to the moved amount: 20
        // moved at a rate of 0.25 gives 5 and 15.
        c.movedQpp = c.moved - c.movedCpp;
        // If the first additional is short as well, the base keeps just its share by rate and the
        // rest is left for the first additional. If it is not short, the whole part goes to the
        // base. The CPP and QPP parts are tested separately because their base rates are separate
        // constants.
        if (IsPositiveAmount(c.movedCpp))
            c.movedCppBase = isNegative(line60) ? cppBaseShare(c.movedCpp) : c.movedCpp;
        if (IsPositiveAmount(c.movedQpp))
            c.movedQppBase = isNegative(line60) ? qppBaseShare(c.movedQpp) : c.movedQpp;
        c.movedBase = c.movedQppBase + c.movedCppBase;
        c.baseTotal = c.baseSum + c.movedBase;
    } else {
        // Paid in full or overpaid: the claim stops at the payable amount, and the shortfall and
        // moved lines keep their zero defaults.
        c.basePaid = c.baseSum = c.baseTotal = line52;
    }
    if (isNegative(line60)) {
        c.firstPaid = line56;
        c.firstShortfall = -line60;
        c.firstMadeUp = IsPositiveAmount(line53) ? std::min(line53, c.firstShortfall) : 0.0;
        c.firstStillShort = c.firstShortfall - c.firstMadeUp;
        c.firstSum = c.firstPaid + c.firstMadeUp;
        // Needs movedBase, so the base block has to run first. When the base was not short,
        // movedBase is zero and the whole excess comes here.
        if (IsPositiveAmount(c.firstStillShort) && IsPositiveAmount(line68))
            c.firstMoved = line68 - c.movedBase;
        c.firstTotal = c.firstSum + c.firstMoved;
    } else {
        c.firstPaid = c.firstSum = c.firstTotal = line59;
    }
    if (isNegative(line68)) {
        c.secondPaid = line64;
        c.secondShortfall = -line68;
        c.secondMadeUp = IsPositiveAmount(line61) ? std::min(line61, c.secondShortfall) : 0.0;
    } else {
        c.secondPaid = line67;
    }
    // In the branch without a shortfall secondMadeUp is still zero, so the claim equals the
    // payable amount.
    c.secondTotal = c.secondMadeUp + c.secondPaid;
    return c;
}

} // namespace

// Settles the months under each plan and prorates the yearly limits by them. Calculate01 reads
// these limits and m_selfEmpCPPMonths but does not refresh them, so this step has to come before
// it whenever the months or election answers change.
long TaxData_RC381::mockCPPQPPMonthIfNeeded()
{
    // One set of flags goes to all three CppElections calls. clearUnasked runs first, so the month
    // counts are worked out from the object as that step leaves it.
    const CppElections::Asked asked{m_cpt30AnswerNeeded, m_field372Allowed, m_field374Allowed};
    CppElections::clearUnasked(*this, asked);
    // m_cppMonths is both the input and the result here, and the tests below use the adjusted
    // count.
    m_cppMonths = CppElections::monthsAfterCpt30(*this, asked, m_cppMonths);
    // Lines A and B: an entry under "overwrite" stands unless it exceeds the months.
    if (!m_cpt30AnswerNeeded && !(m_deceased && m_cppMonths <= 11)) {
        // The overwrite boxes survive while the CPT30 answer is needed, or for a deceased person
        // with 11 CPP months or fewer. Otherwise both are cleared, and the two tests below put the
        // computed months back.
        fld_overwrite_A = false;
        fld_overwrite_B = false;
    }
    // With 8 months available, an entry of 6 stands while an entry of 10 is replaced by 8.
    if (!fld_overwrite_A.isChecked() || !(fld_A <= m_cppMonths))
        fld_A = m_cppMonths;
    // The QPP entry is held against m_qppMonths, which the CPT30 step above does not adjust.
    if (!fld_overwrite_B.isChecked() || !(fld_B <= m_qppMonths))
        fld_B = m_qppMonths;
    // The lower bound matters for entries: a negative number passes the test against the available
    // months and would make the prorated limits below negative.
    fld_A = std::clamp(fld_A.value(), 0.0, double(kMonths));
    fld_B = std::clamp(fld_B.value(), 0.0, double(kMonths));
    // Each limit is the yearly figure times months over kMonths, so half the months give half the
    // limit and zero months give zero. The CPP limits follow line A and the QPP limits line B, and
    // Part 3 relies on both sets being prorated in the same way.
    fld_YAMPE = kYampe * fld_A / kMonths;                           // line C
    fld_YMPE = kYmpe * fld_A / kMonths;                             // line D
    fld_BasicExemption = kBasicExemption * fld_A / kMonths;         // line E
    fld_Max2ndAdnCntr = kSecondAdditionalBand * fld_A / kMonths;    // line F
    fld_YAMPE_QPP = kYampe * fld_B / kMonths;                       // line G
    fld_YMPE_QPP = kYmpe * fld_B / kMonths;                         // line H
    fld_BasicExemption_QPP = kBasicExemption * fld_B / kMonths;     // line I
    fld_Max2ndAdnCntr_QPP = kSecondAdditionalBand * fld_B / kMonths;  // line J

    // Comes after line A is final. The cast drops a fraction, so an entry of 6.5 is passed on as 6
    // although the limits above were prorated with 6.5.
    m_selfEmpCPPMonths = CppElections::selfEmploymentMonths(*this, asked, int(fld_A.value()), m_monthsAfter70OrDeath);
    return 0;
}

// The order matters: the QPP step subtracts the CPP shares of the limits, the totals compare both
// plans, and Part 4 reads those totals. Parts 3 and 4 are both worked out on every run, and
// getCPPRelatedAmounts later picks which one is reported.
long TaxData_RC381::Calculate01()
{
    calculatePart3Cpp();
    calculatePart3Qpp();
    calculatePart3Totals();
    calculatePart3aOr3b();
    calculatePart4Earnings();
    calculatePart4Contributions();
    calculatePart4Employment();
    calculatePart4Halves();
    return 0;
}

// Scales the CPP limits to the CPP share of employment earnings, finds the earnings in the first
// and second bands, then sets what was paid beside what is payable. The QPP step reuses the scaled
// limits, so they have to be filled first.
void TaxData_RC381::calculatePart3Cpp()
{
    fld_TotalPensionInc = fld_50329 + fld_50339;                              // line 3
    fld_50339_1 = fld_50339.value();                                          // line 4
    fld_TotalPensionInc_1 = fld_TotalPensionInc.value();                      // line 5
    // Share of the employment earnings that falls under the CPP: 30,000 under the CPP and 10,000
    // under the QPP give 0.75. The same rate later divides any excess or shortfall between the
    // plans, in Part 3b and in Part 4.
    fld_CPPRate = div(fld_50339, fld_TotalPensionInc, 1.0);                   // line 6
    fld_CPPPart_YAMPE = fld_CPPRate * fld_YAMPE;                              // line 7
    fld_CPPPart_YMPE = fld_YMPE * fld_CPPRate;                                // line 8
    fld_CPPPart_BasicExemption = fld_BasicExemption * fld_CPPRate;            // line 9
    fld_CPPPart_Max2ndAdnCntr = fld_Max2ndAdnCntr * fld_CPPRate;              // line 10
    fld_IncSubjCPP = std::min(fld_50339.value(), fld_CPPPart_YAMPE.value());  // line 11
    if (ExceedsAmount(fld_TotalPensionInc, fld_YMPE)) {
        fld_IncSubjCPP_1 = fld_IncSubjCPP.value();                            // line 12
        fld_CPPPart_YMPE_1 = fld_CPPPart_YMPE.value();                        // line 13
        fld_IncCouldSubjCPP2ndCntr = notBelowZero(fld_IncSubjCPP - fld_CPPPart_YMPE);  // line 14
        fld_IncSubjCPP2ndCntr = std::min(fld_IncCouldSubjCPP2ndCntr.value(),
                                         fld_CPPPart_Max2ndAdnCntr.value());  // line 15
    } else {
        for (CFloatField* f : {&fld_IncSubjCPP_1, &fld_CPPPart_YMPE_1, &fld_IncCouldSubjCPP2ndCntr,
                               &fld_IncSubjCPP2ndCntr})
            *f = 0.0;
    }
    // Takes the second band out, so that the same earnings do not bear both the first and the
    // second contributions.
    fld_IncCouldSubj1stCPP = fld_IncSubjCPP - fld_IncSubjCPP2ndCntr;          // line 16
    fld_CPPIncExmp = fld_CPPPart_BasicExemption.value();                      // line 17
    // The exemption can be larger than low earnings; the floor then gives no contributory earnings
    // instead of a negative contribution.
    fld_NetCPPInc = notBelowZero(fld_IncCouldSubj1stCPP - fld_CPPIncExmp);    // line 18
    fld_Part3_CPPPaid_1 = fld_Part3_CPPPaid.value();                          // line 20
    fld_Part3_BaseCPPPaid = cppBaseShare(fld_Part3_CPPPaid);
    fld_EnhCPPPaid = fld_Part3_CPPPaid - fld_Part3_BaseCPPPaid;               // line 21
    fld_NetCPPInc_1 = fld_NetCPPInc.value();                                  // line 22
    // The fixed maximum caps the result even if the earnings times the rate come out slightly
    // above it.
    fld_BaseCPPPayable = std::min(fld_NetCPPInc * kCppBaseRate, kCppBaseMaximum);
    fld_NetCPPInc_2 = fld_NetCPPInc.value();                                  // line 23
    // Capped apart from the base, so either part can reach its own maximum.
    fld_EnhCPPPayable = std::min(kFirstAdditionalRate * fld_NetCPPInc, kFirstAdditionalMaximum);
    fld_1stCPPPayable = fld_EnhCPPPayable + fld_BaseCPPPayable;               // line 24
    fld_IncSubjCPP2ndCntr_1 = fld_IncSubjCPP2ndCntr.value();                  // line 26
    fld_2ndCPPPayable = fld_IncSubjCPP2ndCntr * kSecondAdditionalRate;
}

// Repeats the CPP steps for the QPP, but its limits are what the CPP share has left of the QPP
// figures. It has to run after calculatePart3Cpp, since old CPP shares would give wrong limits
// here.
void TaxData_RC381::calculatePart3Qpp()
{
    // The floor is needed when there are fewer QPP months than CPP months. With a full limit of
    // 80, a CPP share of 60 and half a year under the QPP, 40 minus 60 would be negative, so the
    // QPP limit is 0.
    fld_QPPPart_YAMPE = notBelowZero(fld_YAMPE_QPP - fld_CPPPart_YAMPE);      // line 27
    fld_QPPPart_YMPE = notBelowZero(fld_YMPE_QPP - fld_CPPPart_YMPE);         // line 28
    fld_QPPPart_BasicExemption = notBelowZero(fld_BasicExemption_QPP - fld_CPPPart_BasicExemption);  // line 29
    fld_QPPPart_Max2ndAdnCntr = notBelowZero(fld_Max2ndAdnCntr_QPP - fld_CPPPart_Max2ndAdnCntr);     // line 30
    fld_IncSubjQPP = std::min(fld_50329.value(), fld_QPPPart_YAMPE.value());  // line 31
    // Same total earnings as in the CPP step, but measured against the limit prorated by the QPP
    // months, so one plan can have a second band while the other has none.
    if (ExceedsAmount(fld_TotalPensionInc, fld_YMPE_QPP)) {
        fld_IncSubjQPP_1 = fld_IncSubjQPP.value();                            // line 32
        fld_QPPPart_YMPE_1 = fld_QPPPart_YMPE.value();                        // line 33
        fld_IncCouldSubjQPP2ndCntr = notBelowZero(fld_IncSubjQPP - fld_QPPPart_YMPE);  // line 34
        fld_IncSubjQPP2ndCntr = std::min(fld_IncCouldSubjQPP2ndCntr.value(),
                                         fld_QPPPart_Max2ndAdnCntr.value());  // line 35
    } else {
        for (CFloatField* f : {&fld_IncSubjQPP_1, &fld_QPPPart_YMPE_1, &fld_IncCouldSubjQPP2ndCntr,
                               &fld_IncSubjQPP2ndCntr})
            *f = 0.0;
    }
    fld_IncCouldSubj1stQPP = fld_IncSubjQPP - fld_IncSubjQPP2ndCntr;          // line 36
    fld_QPPIncExmp = fld_QPPPart_BasicExemption.value();                      // line 37
    fld_NetQPPInc = notBelowZero(fld_IncCouldSubj1stQPP - fld_QPPIncExmp);    // line 38
    fld_QPPPaid_1 = fld_QPPPaid.value();                                      // line 40
    // Uses the QPP rates, so an equal payment under the two plans need not split into the same
    // base and first additional parts.
    fld_BaseQPPPaid = qppBaseShare(fld_QPPPaid);
    fld_EnhQPPPaid = fld_QPPPaid - fld_BaseQPPPaid;                           // line 41
    fld_NetQPPInc_1 = fld_NetQPPInc.value();                                  // line 42
    fld_BaseQPPPayable = std::min(fld_NetQPPInc * kQppBaseRate, kQppBaseMaximum);
    fld_NetQPPInc_2 = fld_NetQPPInc.value();                                  // line 43
    fld_EnhQPPPayable = std::min(fld_NetQPPInc * kFirstAdditionalRate, kFirstAdditionalMaximum);
    fld_1stQPPPayable = fld_EnhQPPPayable + fld_BaseQPPPayable;               // line 44
    fld_IncSubjQPP2ndCntr_1 = fld_IncSubjQPP2ndCntr.value();                  // line 46
    fld_2ndQPPPayable = fld_IncSubjQPP2ndCntr * kSecondAdditionalRate;
}

// Adds both plans together and subtracts payable from paid at each level. The differences are left
// without a floor at zero on purpose: later steps read a negative value as a shortfall.
void TaxData_RC381::calculatePart3Totals()
{
    fld_BaseCPPPaid_1 = fld_Part3_BaseCPPPaid.value();                        // line 47
    fld_BaseQPPPaid_1 = fld_BaseQPPPaid.value();                              // line 48
    fld_TotalBasePaid = fld_BaseCPPPaid_1 + fld_BaseQPPPaid_1;                // line 49
    fld_BaseCPPPayable_1 = fld_BaseCPPPayable.value();                        // line 50
    fld_BaseQPPPayable_1 = fld_BaseQPPPayable.value();                        // line 51
    fld_TotalBasePayable = fld_BaseCPPPayable_1 + fld_BaseQPPPayable_1;       // line 52
    fld_ExtraBasePaid = fld_TotalBasePaid - fld_TotalBasePayable;             // line 53
    fld_EnhCPPPaid_1 = fld_EnhCPPPaid.value();                                // line 54
    fld_EnhQPPPaid_1 = fld_EnhQPPPaid.value();                                // line 55
    fld_TotalEnhPaid = fld_EnhCPPPaid_1 + fld_EnhQPPPaid_1;                   // line 56
    fld_EnhCPPPayable_1 = fld_EnhCPPPayable.value();                          // line 57
    fld_EnhQPPPayable_1 = fld_EnhQPPPayable.value();                          // line 58
    fld_TotalEnhPayable = fld_EnhCPPPayable_1 + fld_EnhQPPPayable_1;          // line 59
    fld_ExtraEnhPaid = fld_TotalEnhPaid - fld_TotalEnhPayable;                // line 60
    fld_Extra1stPaid = fld_ExtraBasePaid + fld_ExtraEnhPaid;                  // line 61
    // The second additional contributions are reported in their own fields, so unlike the first
    // ones they need no split by rates.
    fld_2ndCPPPaid_1 = fld_50341.value();                                     // line 62
    fld_2ndQPPPaid_1 = fld_50331.value();                                     // line 63
    fld_Total2ndPaid = fld_2ndCPPPaid_1 + fld_2ndQPPPaid_1;                   // line 64
    fld_2ndCPPPayable_1 = fld_2ndCPPPayable.value();                          // line 65
    fld_2ndQPPPayable_1 = fld_2ndQPPPayable.value();                          // line 66
    fld_Total2ndPayable = fld_2ndCPPPayable_1 + fld_2ndQPPPayable_1;          // line 67
    fld_Extra2ndPaid = fld_Total2ndPaid - fld_Total2ndPayable;                // line 68
    fld_EmpPaidExtra = fld_Extra1stPaid + fld_Extra2ndPaid;                   // line 69
}

// Fills one of the two parts and leaves the other at zero.
void TaxData_RC381::calculatePart3aOr3b()
{
    // These lists drive the clearing below. A field added to either part has to be added here too,
    // or it keeps its old value when the other part applies.
    CFloatField* part3a[] = {&fld_F30800_Part3a, &fld_From59, &fld_From67, &fld_F22215_Part3a,
                             &fld_F44800_Part3a};
    CFloatField* part3b[] = {&fld_Part3b_line75, &fld_Part3b_line76, &fld_Part3b_line77, &fld_Part3b_line78,
                             &fld_Part3b_line79, &fld_Part3b_line80, &fld_Part3b_line81, &fld_Part3b_line82,
                             &fld_Part3b_line83, &fld_Part3b_line84, &fld_Part3b_line85, &fld_F30800_Part3b,
                             &fld_Part3b_line87, &fld_From60Negative, &fld_Part3b_line89, &fld_Part3b_line90,
                             &fld_Part3b_line91, &fld_Part3b_line92, &fld_Part3b_line93, &fld_Part3b_line94,
                             &fld_Part3b_line95, &fld_Part3b_line96, &fld_Part3b_line97, &fld_F22215_Part3b};
    // Both parts are cleared before the choice, because a changed slip can move the result from
    // one part to the other between two calculations.
    for (CFloatField* f : part3a)
        *f = 0.0;
    for (CFloatField* f : part3b)
        *f = 0.0;
    if (usePart3aOtherwisePart3b()) {
        fld_F30800_Part3a = fld_TotalBasePayable.value();                     // line 70
        fld_From59 = fld_TotalEnhPayable.value();                             // line 71
        fld_From67 = fld_Total2ndPayable.value();                             // line 72
        fld_F22215_Part3a = fld_From59 + fld_From67;                          // line 73
        fld_F44800_Part3a = fld_EmpPaidExtra.value();                         // line 74
        return;
    }
    const EmploymentClaims c = employmentClaims(fld_TotalBasePaid, fld_TotalBasePayable, fld_TotalEnhPaid,
                                                fld_TotalEnhPayable, fld_Total2ndPaid, fld_Total2ndPayable,
                                                fld_CPPRate);
    fld_Part3b_line75 = c.basePaid;                                           // line 75
    fld_Part3b_line76 = c.baseShortfall;                                      // line 76
    fld_Part3b_line77 = c.baseMadeUp;                                         // line 77
    fld_Part3b_line78 = c.baseStillShort;                                     // line 78
    fld_Part3b_line79 = c.baseSum;                                            // line 79
    fld_Part3b_line80 = c.moved;                                              // line 80
    fld_Part3b_line81 = c.movedCpp;                                           // line 81
    fld_Part3b_line82 = c.movedQpp;                                           // line 82
    fld_Part3b_line83 = c.movedCppBase;                                       // line 83
    fld_Part3b_line84 = c.movedQppBase;                                       // line 84
    fld_Part3b_line85 = c.movedBase;                                          // line 85
    fld_F30800_Part3b = c.baseTotal;                                          // line 86
    fld_Part3b_line87 = c.firstPaid;                                          // line 87
    fld_From60Negative = c.firstShortfall;                                    // line 88
    fld_Part3b_line89 = c.firstMadeUp;                                        // line 89
    fld_Part3b_line90 = c.firstStillShort;                                    // line 90
    fld_Part3b_line91 = c.firstSum;                                           // line 91
    fld_Part3b_line92 = c.firstMoved;                                         // line 92
    fld_Part3b_line93 = c.firstTotal;                                         // line 93
    fld_Part3b_line94 = c.secondPaid;                                         // line 94
    fld_Part3b_line95 = c.secondShortfall;                                    // line 95
    fld_Part3b_line96 = c.secondMadeUp;                                       // line 96
    fld_Part3b_line97 = c.secondTotal;                                        // line 97
    fld_F22215_Part3b = fld_Part3b_line97 + fld_Part3b_line93;                // line 98
}

// Part 4 lines 1 to 42: the earnings, and the pensionable earnings that the
// employment contributions already cover. A Quebec resident's self-employment
// is for the Quebec return (QPP): nothing is counted here.
void TaxData_RC381::calculatePart4Earnings()
{
    const double rate = fld_CPPRate;
    const double line61P3 = fld_Extra1stPaid, line68P3 = fld_Extra2ndPaid;
    const bool quebec = getMainTaxProvince() == PROV_QC;
    // Self-employment earnings are prorated by the months found earlier, so 12,000 with 9 of 12
    // months counts as 9,000. For a deceased person the amount is taken as it stands, without the
    // month factor.
    const double selfEmployed = m_deceased ? m_selfEmpIncomeForCPP
                                           : m_selfEmpIncomeForCPP * m_selfEmpCPPMonths / kMonths;
    // The other earnings are added without proration.
    fld_PensionSelfInc = quebec ? 0.0 : m_otherEarningsForCPP + selfEmployed;              // line 1
    fld_373 = quebec ? 0.0 : m_cpt20Line50373;                                              // line 2
    fld_399 = !quebec && IsPositiveAmount(getUnderDeduction()) ? m_cpt20Line50399 : 0.0;    // line 3
    // A negative sum becomes zero, so that it does not reduce the earnings tested later.
    fld_Part4_TotalSelfInc = notBelowZero(fld_PensionSelfInc + fld_373 + fld_399);         // line 4

    fld_Part4_1stCPPPaid_1 = fld_Part3_CPPPaid.value();                       // line 5
    // The CPP share of an excess is taken off the payment, so that overpaid contributions do not
    // pass for covered earnings.
    fld_Part4_line6 = IsPositiveAmount(line61P3) ? line61P3 * rate : 0.0;     // line 6
    fld_Part4_line7 = fld_Part4_1stCPPPaid_1 - fld_Part4_line6;               // line 7
    // The first contributions are short while the second ones are overpaid: the second excess may
    // then cover the first shortfall, divided between the plans by the rate.
    const bool shortWithExtraSecond = isNegative(line61P3) && IsPositiveAmount(line68P3);
    fld_Part4_line8 = shortWithExtraSecond ? -line61P3 : 0.0;                 // line 8
    fld_Part4_line9 = fld_Part4_line8 * rate;                                 // line 9
    fld_Part4_line10 = shortWithExtraSecond ? line68P3 * rate : 0.0;          // line 10
    // The smaller of the shortfall and the excess, for the CPP. Short 8, over 4 and a rate of 0.75
    // give shares of 6 and 3, so 3 moves here; the QPP side compares 2 with 1 and moves 1, which
    // uses up the 4.
    fld_Part4_line11 = std::min(fld_Part4_line9.value(), fld_Part4_line10.value());  // line 11
    fld_Part4_line12 = fld_Part4_line11 + fld_Part4_line7;                    // line 12
    fld_Part4_line12_1 = fld_Part4_line12.value();                            // line 13
    // Divides by the sum of the two rates to turn contributions back into the earnings they pay
    // for.
    fld_Part4_line13 = fld_Part4_line12 * (1.0 / (kCppBaseRate + kFirstAdditionalRate));
    fld_1stQPPPaid_1 = fld_QPPPaid.value();                                   // line 14
    fld_Part4_line15 = IsPositiveAmount(line61P3) ? line61P3 : 0.0;           // line 15
    fld_Part4_line16 = IsPositiveAmount(line61P3) ? fld_Part4_line6.value() : 0.0;  // line 16
    fld_Part4_line17 = fld_Part4_line15 - fld_Part4_line16;                   // line 17
    fld_Part4_line18 = fld_1stQPPPaid_1 - fld_Part4_line17;                   // line 18
    if (shortWithExtraSecond) {
        fld_Part4_line19 = -line61P3;                                         // line 19
        fld_Part4_line20 = PositivePart(fld_Part4_line9);                     // line 20
        fld_Part4_line21 = fld_Part4_line19 - fld_Part4_line20;               // line 21
        fld_Part4_line22 = line68P3;                                          // line 22
        fld_Part4_line23 = PositivePart(fld_Part4_line11);                    // line 23
        fld_Part4_line24 = fld_Part4_line22 - fld_Part4_line23;               // line 24
        fld_Part4_line25 = std::min(fld_Part4_line21.value(), fld_Part4_line24.value());  // line 25
    } else {
        for (CFloatField* f : {&fld_Part4_line19, &fld_Part4_line20, &fld_Part4_line21, &fld_Part4_line22,
                               &fld_Part4_line23, &fld_Part4_line24, &fld_Part4_line25})
            *f = 0.0;
    }
    fld_Part4_line26 = fld_Part4_line25 + fld_Part4_line18;                   // line 26
    fld_Part4_Line26_1 = fld_Part4_line26.value();                            // line 27
    fld_Part4_line27 = fld_Part4_line26 * (1.0 / (kQppBaseRate + kFirstAdditionalRate));
    fld_Part4_PensionIncCalc = fld_Part4_line13 + fld_Part4_line27;           // line 28

    fld_Part4_2ndCPPPaid = fld_50341.value();                                 // line 29
    const bool secondOverpaid = IsPositiveAmount(line68P3);
    fld_Part4_line30 = secondOverpaid ? line68P3 : 0.0;                       // line 30
    fld_Part4_line31 = secondOverpaid ? rate * line68P3 : 0.0;                // line 31
    fld_Part4_line32 = fld_Part4_2ndCPPPaid - fld_Part4_line31;               // line 32
    fld_Part4_2ndQPPPaid = fld_50331.value();                                 // line 33
    fld_Part4_line34 = secondOverpaid ? line68P3 : 0.0;                       // line 34
    fld_Part4_line35 = PositivePart(fld_Part4_line31);                        // line 35
    fld_Part4_line36 = fld_Part4_line34 - fld_Part4_line35;                   // line 36
    fld_Part4_line37 = fld_Part4_2ndQPPPaid - fld_Part4_line36;               // line 37
    fld_Part4_line38 = fld_Part4_line32 + fld_Part4_line37;                   // line 38
    const bool secondShortWithExtraFirst = isNegative(line68P3) && IsPositiveAmount(line61P3);
    fld_Part4_line39 = secondShortWithExtraFirst ? -line68P3 : 0.0;           // line 39
    fld_Part4_line40 = secondShortWithExtraFirst ? std::min(line61P3, fld_Part4_line39.value()) : 0.0;  // line 40
    fld_Part4_line41 = fld_Part4_line40 + fld_Part4_line38;                   // line 41
    fld_Part4_line41_1 = fld_Part4_line41.value();                            // line 42
    fld_Part4_line42 = fld_Part4_line41 / kSecondAdditionalRate;
}

// Part 4 lines 43 to 78: the earnings subject to contributions, and the
// contributions payable on them (both halves).
void TaxData_RC381::calculatePart4Contributions()
{
    fld_Part4_From4 = fld_Part4_TotalSelfInc.value();                         // line 43
    fld_Part4_11Part3 = fld_IncSubjCPP.value();                               // line 44
    fld_Part4_31Part3 = fld_IncSubjQPP.value();                               // line 45
    fld_Part4_line46 = fld_Part4_31Part3 + (fld_Part4_From4 + fld_Part4_11Part3);  // line 46
    fld_Part4_DPart2 = fld_YMPE.value();                                      // line 47
    fld_Part4_EPart2 = fld_BasicExemption.value();                            // line 48
    // With no CPP months both figures are zero and so is the result. The upper bound keeps the
    // difference within the yearly ceiling.
    fld_Part4_MaxCPPIncAllowed = std::clamp(fld_Part4_DPart2 - fld_Part4_EPart2, 0.0, kBaseEarningsCeiling);  // line 49
    fld_Part4_PensionIncCalc_2 = fld_Part4_PensionIncCalc.value();            // line 50
    // Earnings already covered by employment contributions use up the ceiling first;
    // self-employment gets what remains, down to zero.
    fld_Part4_CPPIncRoom = notBelowZero(fld_Part4_MaxCPPIncAllowed - fld_Part4_PensionIncCalc_2);  // line 51
    fld_Part4_SelfIncCovered = std::min(fld_Part4_TotalSelfInc.value(), fld_Part4_CPPIncRoom.value());  // line 52
    fld_Part4_SelfIncCovered_1 = fld_Part4_SelfIncCovered.value();            // line 53
    if (ExceedsAmount(fld_Part4_EPart2, fld_TotalPensionInc)) {
        fld_Part4_BasicExemption = fld_Part4_EPart2.value();                  // line 54
        fld_Part4_TotalEmpInc = fld_TotalPensionInc.value();                  // line 55
        fld_Part4_line56 = fld_Part4_BasicExemption - fld_Part4_TotalEmpInc;  // line 56
        fld_Part4_TotalSelfInc_2 = fld_Part4_TotalSelfInc.value();            // line 57
        fld_Part4_line58 = fld_Part4_MaxCPPIncAllowed.value();                // line 58
        fld_Part4_line59 = notBelowZero(fld_Part4_TotalSelfInc_2 - fld_Part4_line58);  // line 59
        fld_Part4_line60 = notBelowZero(fld_Part4_line56 - fld_Part4_line59);  // line 60
    } else {
        for (CFloatField* f : {&fld_Part4_BasicExemption, &fld_Part4_TotalEmpInc, &fld_Part4_line56,
                               &fld_Part4_TotalSelfInc_2, &fld_Part4_line58, &fld_Part4_line59, &fld_Part4_line60})
            *f = 0.0;
    }
    fld_Part4_SelfIncSubj1stCPP = notBelowZero(fld_Part4_SelfIncCovered_1 - fld_Part4_line60);  // line 61
    // Second contributions are considered once all earnings together exceed the prorated limit,
    // even if the self-employment part alone would not.
    if (ExceedsAmount(fld_Part4_line46, fld_Part4_DPart2)) {
        fld_Part4_Max2ndAdnCntr = fld_Max2ndAdnCntr.value();                  // line 62
        fld_Part4_line63 = fld_Part4_line42.value();                          // line 63
        fld_Part4_line64 = notBelowZero(fld_Part4_Max2ndAdnCntr - fld_Part4_line63);  // line 64
        fld_Part4_TotalSelfInc_3 = fld_Part4_TotalSelfInc.value();            // line 65
        fld_Part4_line66 = fld_Part4_line56.value();                          // line 66
        fld_Part4_line67 = fld_Part4_TotalSelfInc_3 - fld_Part4_line66;       // line 67
        fld_Part4_line68 = fld_Part4_SelfIncSubj1stCPP.value();               // line 68
        fld_Part4_line69 = fld_Part4_line67 - fld_Part4_line68;               // line 69
        fld_Part4_SelfIncSubj2ndCPP = notBelowZero(std::min(fld_Part4_line64.value(), fld_Part4_line69.value()));  // line 70
    } else {
        for (CFloatField* f : {&fld_Part4_Max2ndAdnCntr, &fld_Part4_line63, &fld_Part4_line64,
                               &fld_Part4_TotalSelfInc_3, &fld_Part4_line66, &fld_Part4_line67, &fld_Part4_line68,
                               &fld_Part4_line69, &fld_Part4_SelfIncSubj2ndCPP})
            *f = 0.0;
    }

    fld_Part4_line61_1 = fld_Part4_SelfIncSubj1stCPP.value();                 // line 71
    // Doubled because a self-employed person owes both halves; calculatePart4Halves divides by two
    // again to separate them.
    fld_Part4_BaseCntrPayable = (fld_Part4_line61_1 * kCppBaseRate) * 2;
    fld_Part4_line61_2 = fld_Part4_SelfIncSubj1stCPP.value();                 // line 72
    fld_Part4_EnhCntrPayable = (fld_Part4_line61_2 * kFirstAdditionalRate) * 2;
    fld_Part4_66_1 = fld_Part4_SelfIncSubj2ndCPP.value();                     // line 73
    fld_Part4_2ndCntrPayable = (fld_Part4_66_1 * kSecondAdditionalRate) * 2;
    fld_Part4_AdnCntrPayable = fld_Part4_EnhCntrPayable + fld_Part4_2ndCntrPayable;  // line 74
    fld_Part4_TotalCntrPayable = fld_Part4_BaseCntrPayable + fld_Part4_AdnCntrPayable;  // line 75
    fld_Part4_CntrExtraIfPositive = fld_EmpPaidExtra.value() >= 0.0 ? fld_EmpPaidExtra.value() : 0.0;  // line 76
    fld_Part4_IncCovered = fld_Part4_CntrExtraIfPositive * 2.0;
    fld_Part4_ExtraCntrNeeded = fld_Part4_TotalCntrPayable - fld_Part4_IncCovered;  // line 77
    const bool payable = IsPositiveAmount(fld_Part4_ExtraCntrNeeded);
    fld_Part4_From77 = payable ? 0.0 : notBelowZero(-fld_Part4_ExtraCntrNeeded);    // line 78
    // Halved to undo the doubling of the excess: the -100 in the example above leads to a refund
    // of 50.
    fld_Part4_F44800 = fld_Part4_From77 * 0.5;
}

// Part 4 lines 79 to 112: the employment contributions claimed, as in Part 3b.
void TaxData_RC381::calculatePart4Employment()
{
    // Worked out again instead of copied from Part 3b, because those fields are zero whenever Part
    // 3a applies.
    const EmploymentClaims c = employmentClaims(fld_TotalBasePaid, fld_TotalBasePayable, fld_TotalEnhPaid,
                                                fld_TotalEnhPayable, fld_Total2ndPaid, fld_Total2ndPayable,
                                                fld_CPPRate);
    fld_Part4_BasePaid = fld_TotalBasePaid.value();                           // line 79
    fld_Part4_BasePayable = fld_TotalBasePayable.value();                     // line 80
    fld_Part4_BaseCntrExtr = fld_Part4_BasePaid - fld_Part4_BasePayable;      // line 81
    fld_Part4_line82 = c.basePaid;                                            // line 82
    fld_Part4_line83 = c.baseShortfall;                                       // line 83
    fld_Part4_line84 = c.baseMadeUp;                                          // line 84
    fld_Part4_line85 = c.baseStillShort;                                      // line 85
    fld_Part4_line86 = c.baseSum;                                             // line 86
    fld_Part4_line87 = c.moved;                                               // line 87
    fld_Part4_line88 = c.movedCpp;                                            // line 88
    fld_Part4_line89 = c.movedQpp;                                            // line 89
    fld_Part4_line90 = c.movedCppBase;                                        // line 90
    fld_Part4_line91 = c.movedQppBase;                                        // line 91
    fld_Part4_line92 = c.movedBase;                                           // line 92
    fld_Part4_F30800 = c.baseTotal;                                           // line 93
    fld_Part4_EnhPaid = fld_TotalEnhPaid.value();                             // line 94
    fld_Part4_EnhPayable = fld_TotalEnhPayable.value();                       // line 95
    fld_Part4_EnhCntrExtr = fld_Part4_EnhPaid - fld_Part4_EnhPayable;         // line 96
    fld_Part4_EnhClaim1 = c.firstPaid;                                        // line 97
    // A positive amount, zero when the first additional contributions are not short.
    fld_Part4_From96Positive = c.firstShortfall;                              // line 98
    fld_Part4_line99 = c.firstMadeUp;                                         // line 99
    fld_Part4_line100 = c.firstStillShort;                                    // line 100
    fld_Part4_EnhClaim2 = c.firstSum;                                         // line 101
    fld_Part4_line102 = c.firstMoved;                                         // line 102
    fld_Part4_line103 = c.firstTotal;                                         // line 103
    fld_Part4_2ndPaid = fld_Total2ndPaid.value();                             // line 104
    fld_Part4_2ndPayable = fld_Total2ndPayable.value();                       // line 105
    fld_Part4_2ndCntrExtr = fld_Part4_2ndPaid - fld_Part4_2ndPayable;         // line 106
    fld_Part4_line107 = c.secondPaid;                                         // line 107
    fld_Part4_106Positive = c.secondShortfall;                                // line 108
    fld_Part4_line109 = c.secondMadeUp;                                       // line 109
    fld_Part4_line110 = c.secondTotal;                                        // line 110
    fld_Part4_line111 = fld_Part4_line103.value();                            // line 111
    fld_Part4_F22215 = fld_Part4_line103 + fld_Part4_line110;                 // line 112
}

// Part 4 lines 113 to 132: the credit and the deduction for the
// self-employment contributions.
void TaxData_RC381::calculatePart4Halves()
{
    fld_Part4_BaseCntrPayable_1 = fld_Part4_BaseCntrPayable.value();          // line 113
    fld_Part4_F31000 = fld_Part4_BaseCntrPayable_1 * 0.5;
    fld_Part4_EnhCntrPayable_1 = fld_Part4_EnhCntrPayable.value();            // line 114
    fld_Part4_SelfIncEnhCPPCntrHalf = fld_Part4_EnhCntrPayable_1 * 0.5;
    fld_Part4_SelfIncFirstCPPCntrHalf = fld_Part4_F31000 + fld_Part4_SelfIncEnhCPPCntrHalf;  // line 115
    fld_Part4_EmpPaidExtraIfGT0 = fld_EmpPaidExtra.value() >= 0.0 ? fld_EmpPaidExtra.value() : 0.0;  // line 116
    fld_Part4_SelfInc1stPayable = fld_Part4_SelfIncFirstCPPCntrHalf - fld_Part4_EmpPaidExtraIfGT0;  // line 117
    fld_Part4_Max9899 = std::min(fld_Part4_SelfIncFirstCPPCntrHalf.value(), fld_Part4_EmpPaidExtraIfGT0.value());  // A
    fld_Part4_line118 = cppBaseShare(fld_Part4_Max9899);                      // line 118
    fld_Part4_line119 = fld_Part4_line118.value();                            // line 119
    fld_Part4_line120 = fld_Part4_Max9899 - fld_Part4_line118;                // line 120
    fld_Part4_line121 = fld_Part4_SelfIncEnhCPPCntrHalf.value();              // line 121
    fld_Part4_line122 = fld_Part4_F31000.value();                             // line 122
    fld_Part4_line123 = fld_Part4_line118.value();                            // line 123
    fld_Part4_line124 = fld_Part4_F31000 - fld_Part4_line118;                 // line 124
    fld_Part4_line125 = fld_Part4_SelfIncEnhCPPCntrHalf.value();              // line 125
    fld_Part4_line126 = fld_Part4_line120.value();                            // line 126
    fld_Part4_line127 = fld_Part4_SelfIncEnhCPPCntrHalf - fld_Part4_line120;  // line 127
    fld_Part4_From73 = fld_Part4_2ndCntrPayable.value();                      // line 128
    fld_Part4_line128 = fld_Part4_From73 * 0.5;
    fld_Part4_line129 = fld_Part4_line128.value();                            // line 129
    const bool excess = isNegative(fld_Part4_SelfInc1stPayable);
    fld_Part4_line130 = excess ? -fld_Part4_SelfInc1stPayable : 0.0;          // line 130
    fld_Part4_line131 = notBelowZero(excess ? fld_Part4_line128 + fld_Part4_SelfInc1stPayable
                                            : fld_Part4_line128.value());     // line 131
    // With halves of 100 for the base, 20 for the first additional and 8 for the second, and no
    // excess, this is 20 + 100 + 20 + 8 + 8 = 156: half the base and both halves of the additional
    // contributions.
    fld_Part4_F22200 = fld_Part4_line121 + fld_Part4_line124 + fld_Part4_line127 + fld_Part4_line128
                       + fld_Part4_line131;                                   // line 132
}

// Used both to fill the fields and to read them in getCPPRelatedAmounts, so the part that was
// filled is also the one reported.
bool TaxData_RC381::usePart3aOtherwisePart3b() const
{
    return IsPositiveAmount(fld_EmpPaidExtra);
}

bool TaxData_RC381::usePart3OtherwisePart4() const
{
    return getMainTaxProvince() == PROV_QC
           || (!IsPositiveAmount(fld_Part4_SelfIncSubj1stCPP) && !IsPositiveAmount(fld_Part4_SelfIncSubj2ndCPP));
}

double TaxData_RC381::getUnderDeduction() const
{
    return fld_EmpPaidExtra > 0.0 ? 0.0 : -fld_EmpPaidExtra;
}

// Needs both the flag for the field and the absence of a Schedule 8 election.
bool TaxData_RC381::isF372Allowed() const
{
    return m_field372Allowed && fld_iSch8Filed == kNoElection;
}

// Needs the flag together with either a Schedule 8 election in effect, or no such election and a
// CPT30 stopped before. In that second case field 372 can be allowed as well.
bool TaxData_RC381::isF374Allowed() const
{
    return m_field374Allowed
           && (fld_iSch8Filed == kElectionInEffect
               || (fld_iSch8Filed == kNoElection && fld_iCPT30Filed == kCpt30StoppedBefore));
}

// Hands the result of the part that applies to the T1 lines. It calculates no part itself, so both
// calculation steps must have run on the current data.
void TaxData_RC381::getCPPRelatedAmounts(double& line30800, double& line44800, double& line22200,
                                          double& line22215, double& line31000, double& line42100) const
{
    // These three are set to zero first because the Part 3 branches below do not fill them all.
    line42100 = 0.0;
    line22200 = 0.0;
    line44800 = 0.0;
    if (!usePart3OtherwisePart4()) {
        line42100 = notBelowZero(fld_Part4_ExtraCntrNeeded);
        line44800 = fld_Part4_F44800;
        line30800 = fld_Part4_F30800;
        line22215 = fld_Part4_F22215;
        line31000 = fld_Part4_F31000;
        line22200 = fld_Part4_F22200;
    } else if (usePart3aOtherwisePart3b()) {
        line30800 = fld_F30800_Part3a;
        line22215 = fld_F22215_Part3a;
        line44800 = fld_F44800_Part3a;
    } else {
        line30800 = fld_F30800_Part3b;
        line22215 = fld_F22215_Part3b;
    }
}
